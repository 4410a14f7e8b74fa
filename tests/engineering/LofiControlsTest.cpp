// The Lo-Fi groups of the engineering panel driven as a user would: each
// control changed and its event raised, the words the emulated reverb
// receives, the log line, the stored words, the value text and the
// configuration text; the swell controls whose index follows the algorithm;
// the envelope; the three formant filters.

#include "base/Prompts.h"
#include "device/wxtyUsbDevice.h"
#include "engineering/AlgorithmPositions.h"
#include "engineering/GroupControlsFixture.h"
#include "engineering/PanelDriver.h"
#include "engineering/TY261_Test_Editor.h"
#include "sim/EmulatedDevice.h"
#include "sim/EmulatorCatalog.h"
#include "support/ScriptedPrompter.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/frame.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace orvel::test;
using P = TY261_Test_Editor;
using Word = SentWord;

// Runs a panel against an emulated pedal and compares what the pedal received with what the panel
// shows and stores. The fixture supplies the parent frame and swaps in a scripted prompter, so
// both tests can also demand that no prompt came up. The first test walks a table of control
// changes on one panel, whose state carries from row to row. The second works out band-pass
// coefficients on its own and expects them in a single report per change. Both note the length of
// the pedal's list of sent reports before acting and judge only what comes after it.
class LofiControlsTest : public ::testing::Test {
protected:
    // The prompter goes in before the frame or a panel exists, so a prompt raised while they are
    // built already reaches m_prompter. The one it replaces is kept for the destructor.
    LofiControlsTest() : m_previous(orvel::installPrompter(&m_prompter)) {
        m_frame = new wxFrame(nullptr, wxID_ANY, "engineering");
    }
    ~LofiControlsTest() override {
        m_frame->Destroy();
        // Has to happen before m_prompter is destroyed with the fixture; otherwise the installed
        // pointer would dangle into the next test.
        orvel::installPrompter(m_previous);
    }

    // The panel is a child of m_frame, which deletes it, so callers keep a plain pointer and must
    // not delete it themselves. The device stays with the caller's Pedal.
    TY261_Test_Editor* panelFor(wxtyUsbDevice* device) {
        return new TY261_Test_Editor(m_frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, device);
    }

    // Declared ahead of m_previous because members are initialised in declaration order: the
    // prompter is fully built by the time m_previous's initialiser installs it.
    orvel::test::ScriptedPrompter m_prompter;
    orvel::Prompter* m_previous;
    wxFrame* m_frame;
};

// One change of one control, under an algorithm: the words that go out (in
// order), what the value text shows afterwards and what the configuration
// text shows afterwards (nullopt: unchanged).
struct LofiChange {
    const char* what;
    // Selection index in m_program_type, picked before the change if it is not already current.
    int algorithm;
    std::function<void(P&)> act;
    // An empty list is a real expectation: nothing may be sent and the log line must stay
    // untouched. Most values are fixed point with 0x800000 as 1.0, so 0x400000 is 0.5 and
    // 0x4000000 is 8.0. The quantizer rows are bit masks instead: 8-bit clears the low 16 bits
    // (0xFFFF0000), 4-bit the low 20, while Sticky Bit 1 clears bit 16 alone and Sticky Bit 4 bit
    // 19 alone.
    std::vector<Word> words;
    std::optional<const char*> shown = std::nullopt;
    std::optional<const char*> configShown = std::nullopt;
};

TEST_F(LofiControlsTest, EachControlSendsItsWordsToTheReverbLogsAndStoresThem) {
    // Knobs run from 0 to 254, with 255 as the off position, and the expected words scale by
    // position / 254. For the taps that is 0.99 * position / 254 + 0.01: 127 gives 0.505 and 254
    // gives exactly 1.0. Position 255 goes through the same arithmetic, hence 0x808102, which is
    // 255 / 254. The high cut runs backwards, 10000 Hz at 0 down to 500 Hz at 254, and its off
    // position shows 500 * 20^(255/254) = 10118.64.
    const std::vector<LofiChange> changes = {
        // Duck and Swell.
        {"tap 1 at its top", kOrsolo, [](P& p) { turn(*p.m_pd_tap1, 254); }, {{6, 0x800000}}},
        {"tap 1 off", kOrsolo, [](P& p) { turn(*p.m_pd_tap1, 255); }, {{6, word(0.99 * 255 / 254 + 0.01)}}},
        {"tap 2 at 0", kOrsolo, [](P& p) { turn(*p.m_pd_tap2, 0); }, {{7, word(0.01)}}},
        {"tap 2 at 127", kOrsolo, [](P& p) { turn(*p.m_pd_tap2, 127); }, {{7, word(0.505)}}},
        {"tap 2 mod at its top", kOrsolo, [](P& p) { turn(*p.m_pd_tap2_depth, 254); }, {{20, 81920}}},
        {"tap 2 mod at 127", kOrsolo, [](P& p) { turn(*p.m_pd_tap2_depth, 127); }, {{20, 40960}}},
        {"tap crossfade", kOrsolo, [](P& p) { turn(*p.m_pd_crossfade, 127); }, {{10, 0x400000}}},
        {"envelope gain at 0", kOrsolo, [](P& p) { turn(*p.m_env_gain, 0); }, {{71, 0x800000}}},
        {"envelope gain at its top", kOrsolo, [](P& p) { turn(*p.m_env_gain, 254); }, {{71, 0x4000000}}},
        {"swell wet", kLofi, [](P& p) { turn(*p.m_swell_wet, 254); }, {{74, 0x800000}}},
        {"swell send", kLofi, [](P& p) { turn(*p.m_swell_send, 127); }, {{75, 0x400000}}},
        {"swell mod", kLofi, [](P& p) { turn(*p.m_swell_mod, 0); }, {{76, 0}}},
        {"swell rate off", kLofi, [](P& p) { turn(*p.m_swell_speed, 255); }, {{77, 0x808102}}},
        {"swell gate under Lo-Fi", kLofi, [](P& p) { spin(*p.m_env_gate, 0.5); }, {{109, 0x400000}}},
        {"swell gate under Tremolo", kTremolo, [](P& p) { spin(*p.m_env_gate, 0.25); }, {{94, 0x200000}}},
        {"swell gate under Orsolo", kOrsolo, [](P& p) { spin(*p.m_env_gate, 0.75); }, {}},
        {"swell gate under Pitch Single", kPitchSingle, [](P& p) { spin(*p.m_env_gate, 0.5); }, {}},
        {"swell dry under Lo-Fi", kLofi, [](P& p) { turn(*p.m_swell_dry, 127); }, {{108, 0x400000}}},
        {"swell dry under Tremolo", kTremolo, [](P& p) { turn(*p.m_swell_dry, 254); }, {{93, 0x800000}}},
        {"swell dry under Orsolo", kOrsolo, [](P& p) { turn(*p.m_swell_dry, 254); }, {}},
        {"swell dry under Hall", kHallL, [](P& p) { turn(*p.m_swell_dry, 127); }, {}},
        // The envelope: mode and swell time through the envelope update.
        {"envelope Swell, time at its top",
         kOrsolo,
         [](P& p) {
             // The knob is set without raising its event, so the three words expected here come
             // from the mode pick alone. The envelope rows after this one rely on the mode left
             // behind: Swell for the time at 0, Duck for the time at 127.
             p.m_env_attack->SetValue(254);
             pick(*p.m_env_mode, 0);
         },
         {{70, word(0.0001)}, {73, word(0.0002)}, {72, word(0.00001)}}},
        {"swell time at 0",
         kOrsolo,
         [](P& p) { turn(*p.m_env_attack, 0); },
         {{70, word(0.0001)}, {73, word(0.0002)}, {72, word(0.00005)}}},
        {"envelope Duck",
         kOrsolo,
         [](P& p) { pick(*p.m_env_mode, 1); },
         {{70, word(0.001)}, {73, word(0.00002)}, {72, word(0.0001)}}},
        {"swell time counts nothing in Duck",
         kOrsolo,
         [](P& p) { turn(*p.m_env_attack, 127); },
         {{70, word(0.001)}, {73, word(0.00002)}, {72, word(0.0001)}}},
        // Destructive (under Lo-Fi, whose block holds indices up to 114).
        {"quantizer Off", kLofi, [](P& p) { pick(*p.m_quantizer, 0); }, {{78, 0xFFFFFFFF}}},
        {"quantizer 8-bit", kLofi, [](P& p) { pick(*p.m_quantizer, 1); }, {{78, 0xFFFF0000}}},
        {"quantizer 6-bit", kLofi, [](P& p) { pick(*p.m_quantizer, 3); }, {{78, 0xFFFC0000}}},
        {"quantizer 4-bit", kLofi, [](P& p) { pick(*p.m_quantizer, 5); }, {{78, 0xFFF00000}}},
        {"quantizer Sticky Bit 1", kLofi, [](P& p) { pick(*p.m_quantizer, 6); }, {{78, 0xFFFEFFFF}}},
        {"quantizer Sticky Bit 3", kLofi, [](P& p) { pick(*p.m_quantizer, 8); }, {{78, 0xFFFBFFFF}}},
        {"quantizer Sticky Bit 4", kLofi, [](P& p) { pick(*p.m_quantizer, 9); }, {{78, 0xFFF7FFFF}}},
        {"quantizer without selection", kLofi, [](P& p) { pick(*p.m_quantizer, wxNOT_FOUND); }, {{78, 0xFFFFFFFF}}},
        {"drive compensation spin", kLofi, [](P& p) { spin(*p.m_drive_comp, 0.5); }, {{110, 0x400000}}},
        {"sample rate at 0", kLofi, [](P& p) { turn(*p.m_srr, 0); }, {{79, 0x800000}}},
        {"sample rate at its top", kLofi, [](P& p) { turn(*p.m_srr, 254); }, {{79, word(0.01)}}},
        {"drive at 0", kLofi, [](P& p) { turn(*p.m_drive, 0); }, {{80, 0x800000}, {110, 0x400000}}},
        {"drive at its top", kLofi, [](P& p) { turn(*p.m_drive, 254); }, {{80, word(15.999)}, {110, word(0.05)}}},
        {"symmetry at 127", kLofi, [](P& p) { turn(*p.m_symmetry, 127); }, {{81, 0x1400000}, {82, 0x333333}}},
        {"symmetry at 0", kLofi, [](P& p) { turn(*p.m_symmetry, 0); }, {{81, 0x800000}, {82, 0x800000}}},
        {"clean mix", kLofi, [](P& p) { turn(*p.m_clean_mix, 254); }, {{86, 0x800000}}},
        {"high cut at its top",
         kLofi,
         [](P& p) { turn(*p.m_lofi_high_cut, 254); },
         {{87, word(pole(500, 48000))}},
         "500.00"},
        {"high cut at 0",
         kLofi,
         [](P& p) { turn(*p.m_lofi_high_cut, 0); },
         {{87, word(pole(10000, 48000))}},
         "10000.00"},
        {"high cut off",
         kLofi,
         [](P& p) { turn(*p.m_lofi_high_cut, 255); },
         {{87, word(pole(logStep(255, 500, 10000), 48000))}},
         "10118.64"},
        {"low cut at 0", kLofi, [](P& p) { turn(*p.m_lofi_low_cut, 0); }, {{88, word(pole(20, 48000))}}, "20.00"},
        {"low cut at its top",
         kLofi,
         [](P& p) { turn(*p.m_lofi_low_cut, 254); },
         {{88, word(pole(12000, 48000))}},
         "12000.00"},
        {"noise depth", kLofi, [](P& p) { turn(*p.m_lofi_mod_noise, 254); }, {{111, 0x2800000}}},
        {"noise filter at 0",
         kLofi,
         [](P& p) { turn(*p.m_lofi_mod_noise_filter, 0); },
         {{112, word(0.9998)}, {113, word((1 - 0.9998) * 8)}},
         std::nullopt,
         "0.999800"},
        {"noise filter at its top",
         kLofi,
         [](P& p) { turn(*p.m_lofi_mod_noise_filter, 254); },
         {{112, word(0.99995)}, {113, word((1 - 0.99995) * 8)}},
         std::nullopt,
         "0.999950"},
        {"sine in modulation", kLofi, [](P& p) { tick(*p.m_lofi_mod_sine, true); }, {{114, 0x800000}}},
        {"sine out of modulation", kLofi, [](P& p) { tick(*p.m_lofi_mod_sine, false); }, {{114, 0}}},
        // Vocal Formant levels.
        {"filter A level", kLofi, [](P& p) { turn(*p.m_formant_a_level, 127); }, {{104, 0x400000}}},
        {"filter B level", kLofi, [](P& p) { turn(*p.m_formant_b_level, 254); }, {{105, 0x800000}}},
        {"filter C level", kLofi, [](P& p) { turn(*p.m_formant_c_level, 0); }, {{106, 0}}},
        {"formant clean mix off", kLofi, [](P& p) { turn(*p.m_formant_clean, 255); }, {{107, 0x808102}}},
    };
    // One pedal and one panel serve the whole table, so reordering rows can change what a later
    // row sees.
    Pedal pedal(orvel::sim::createEmulator("262"));
    P* panel = panelFor(&pedal.device());
    for (const LofiChange& c : changes) {
        SCOPED_TRACE(c.what);
        // Done before the texts are reset and the reports counted, so whatever the algorithm
        // change sends or displays is not charged to the row.
        if (panel->m_program_type->GetSelection() != c.algorithm) {
            pick(*panel->m_program_type, c.algorithm);
        }
        // Marker texts make an untouched field distinguishable from one rewritten with its old
        // content. ChangeValue sets them without raising a text event.
        panel->valueText->ChangeValue("unchanged");
        panel->configText->ChangeValue("unchanged");
        panel->logText->ChangeValue("none");
        const std::size_t from = pedal.sent().size();
        c.act(*panel);
        // The sent list is read only after this wait; reading it earlier could miss words still on
        // their way.
        panel->WaitForSends();
        EXPECT_EQ(wordsSent(pedal, from), c.words);
        // wordsSent picks out word reports only; the total count catches any other kind of report
        // and shows that each word travels in a report of its own.
        EXPECT_EQ(pedal.sent().size(), from + c.words.size()) << "reports besides the words";
        EXPECT_EQ(panel->valueText->GetValue(), wxString::FromUTF8(c.shown.value_or("unchanged")));
        EXPECT_EQ(panel->configText->GetValue(), wxString::FromUTF8(c.configShown.value_or("unchanged")));
        for (const Word& w : c.words) {
            // Reads the stored copy by the same index that was sent, so a word sent to one index
            // but stored at another fails here.
            EXPECT_EQ(panel->configBuffer.word(w.index), w.value) << w.index;
        }
        if (c.words.empty()) {
            EXPECT_EQ(panel->logText->GetValue(), "none");
        } else {
            char line[48];
            // Only the last word of a change is left on the log line. Drive at 0 sends indices 80
            // and 110, so the line reads "400000, 0.50". Masks are printed as unsigned numbers
            // too: quantizer Off gives "ffffffff, 512.00".
            std::snprintf(line, sizeof line, "%x, %0.2f", c.words.back().value, c.words.back().value / 8388608.0);
            EXPECT_EQ(panel->logText->GetValue(), line);
        }
    }
    EXPECT_TRUE(m_prompter.requests().empty());
}

// The band-pass design worked out here: K = tan(pi f / fs), n = 1 / (1 + K/Q +
// K^2); b0 = K/Q n, b1 = 0, b2 = -b0, a1 = 2 (K^2 - 1) n, a2 = (1 - K/Q + K^2)
// n. The engine takes b0, b1, b2, -a1, -a2.
std::vector<std::uint32_t> bandPassWords(double f, double q) {
    // For filter A, f = 700 and q = 5.38 give k = 0.04585 and n = 0.98949, so b0 = 0.00843, a1 =
    // -1.97482 and a2 = 0.98314.
    const double k = std::tan(3.14159265359 * f / 48000.0);
    const double n = 1 / (1 + k / q + k * k);
    const double b0 = k / q * n;
    const double a1 = 2 * (k * k - 1) * n;
    const double a2 = (1 - k / q + k * k) * n;
    // The signs of a1 and a2 are flipped here, so filter A's fourth word stands for about +1.975
    // and its fifth for about -0.983.
    return {word(b0), word(0), word(-b0), word(-a1), word(-a2)};
}

// Each of a formant filter's four controls runs that filter's band pass at
// the values Create left (Q held at two decimals: 5.38, 17.43, 16.25): one
// biquad report to the reverb at the filter's base and five stored words,
// nothing on the log line. The boost changes nothing in a band pass.
TEST_F(LofiControlsTest, EveryFormantControlWritesItsFilterAtTheHeldQ) {
    using Spin = wxtySpinCtrlDouble* P::*;
    struct Filter {
        const char* name;
        // First of five consecutive indices: A takes 89 to 93, B 94 to 98, C 99 to 103. Indices
        // have meaning only within an algorithm; under Tremolo 93 and 94 are the swell dry and
        // gate.
        int base;
        double frequency;
        double heldQ;
        // Pointers to members let one loop drive the same control on each of the three filters.
        wxtyChoice* P::*type;
        Spin freq, q, boost;
    };
    const Filter filters[] = {
        {"A", 89, 700, 5.38, &P::m_formant_a_type, &P::m_formant_a_freq, &P::m_formant_a_q, &P::m_formant_a_boost},
        {"B", 94, 1220, 17.43, &P::m_formant_b_type, &P::m_formant_b_freq, &P::m_formant_b_q, &P::m_formant_b_boost},
        {"C", 99, 2600, 16.25, &P::m_formant_c_type, &P::m_formant_c_freq, &P::m_formant_c_q, &P::m_formant_c_boost},
    };
    // The Lo-Fi block's size in bytes; a fresh block before each change shows
    // that the change itself stored the words.
    constexpr std::size_t kLofiBlock = 460;
    Pedal pedal(orvel::sim::createEmulator("262"));
    P* panel = panelFor(&pedal.device());
    // The filter indices belong to the Lo-Fi block, so the algorithm is chosen before any filter
    // control is touched.
    pick(*panel->m_program_type, kLofi);
    for (const Filter& f : filters) {
        const auto words = bandPassWords(f.frequency, f.heldQ);
        const Bytes expected = biquadReport(f.base, words);
        // Frequency and Q are set to the values already held, so all four actions must yield the
        // same words. The lambdas capture by reference and run within this iteration, while f is
        // still alive.
        const std::vector<std::pair<const char*, std::function<void()>>> actions = {
            {"type", [&] { pick(*(panel->*f.type), 5); }},
            {"frequency", [&] { spin(*(panel->*f.freq), f.frequency); }},
            {"Q", [&] { spin(*(panel->*f.q), f.heldQ); }},
            {"boost", [&] { spin(*(panel->*f.boost), 6); }},
        };
        for (const auto& [control, act] : actions) {
            SCOPED_TRACE(std::string("filter ") + f.name + ", " + control);
            panel->logText->ChangeValue("none");
            // 460 bytes are 115 four-byte words, indices 0 to 114, enough for the highest filter
            // index, 103. Without the replacement, words stored by the previous action would
            // satisfy the check.
            panel->configBuffer.replace(kLofiBlock);
            const std::size_t from = pedal.sent().size();
            act();
            const auto reports = reportsWith(pedal, from, 0x73);
            // Fatal on failure, because reports[0] is used right after.
            ASSERT_EQ(reports.size(), 1u);
            EXPECT_EQ(pedal.sent().size(), from + 1);
            // The report may be longer than the expected bytes, so only its leading part is
            // compared; this check keeps the iterator range below within bounds.
            ASSERT_GE(reports[0].size(), expected.size());
            EXPECT_EQ(Bytes(reports[0].begin(), reports[0].begin() + static_cast<long>(expected.size())), expected);
            for (int i = 0; i < 5; ++i) {
                EXPECT_EQ(panel->configBuffer.word(f.base + i), words[static_cast<std::size_t>(i)]) << i;
            }
            EXPECT_EQ(panel->logText->GetValue(), "none");
        }
    }
    EXPECT_TRUE(m_prompter.requests().empty());
}

}  // namespace
