// "Common Controls" of the engineering panel driven as a user would: each
// control changed and its event raised, the words the emulated reverb
// receives, the log line, the stored words and the value text; the algorithm
// choice; the wet injection biquad.

#include "base/Prompts.h"
#include "device/wxtyUsbDevice.h"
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
#include <wx/statbox.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace {

using namespace orvel::test;
using P = TY261_Test_Editor;
using Word = SentWord;

// Each test gets its own scripted prompter and frame. The prompter is installed process-wide for
// the length of the test, so a dialog the panel asks for is recorded rather than shown.
class CommonControlsTest : public ::testing::Test {
protected:
    // installPrompter returns the prompter it replaces, kept for the destructor to put back.
    // m_prompter is declared ahead of m_previous and so is fully built before its address is
    // handed out; keep that member order.
    CommonControlsTest() : m_previous(orvel::installPrompter(&m_prompter)) {
        m_frame = new wxFrame(nullptr, wxID_ANY, "engineering");
    }
    ~CommonControlsTest() override {
        // A wx top-level window is released with Destroy, not delete. Its child panels go with it,
        // which is why no test deletes a panel.
        m_frame->Destroy();
        orvel::installPrompter(m_previous);
    }

    // The frame owns the returned panel. The device is only borrowed from the caller's Pedal.
    TY261_Test_Editor* panelFor(wxtyUsbDevice* device) {
        return new TY261_Test_Editor(m_frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, device);
    }

    orvel::test::ScriptedPrompter m_prompter;
    orvel::Prompter* m_previous;
    wxFrame* m_frame;
};

// One change of one control, under an algorithm: the words that go out (in
// order) and what the value text shows afterwards (nullopt: unchanged).
struct CommonChange {
    const char* what;
    // Index in the algorithm choice that must be selected before the change is made. Rows that
    // follow each other under the same algorithm do not pick it again.
    int algorithm;
    std::function<void(P&)> act;
    // Each word listed is also expected in the configuration buffer at its index, while the log
    // line shows just the last one. An empty list means that nothing is sent and the log text is
    // left alone.
    std::vector<Word> words;
    std::optional<const char*> shown;
};

TEST_F(CommonControlsTest, EachControlSendsItsWordsToTheReverbLogsAndStoresThem) {
    // Words are fixed point with 0x800000 as 1.0. A knob runs from 0 to 254, so 127 gives 127/254
    // = 0.5, or 0x400000. The position 255 is a separate off state: 255/254 in the same scale is
    // 0x808102. The rows share one panel and run in order, so what a row sets stays set for the
    // rows after it.
    const std::vector<CommonChange> changes = {
        {"mix at 127", 0, [](P& p) { turn(*p.m_mix, 127); }, {{0, 0x400000}}, std::nullopt},
        {"mix off", 0, [](P& p) { turn(*p.m_mix, 255); }, {{0, 0x808102}}, std::nullopt},
        {"high damping at 254", 0, [](P& p) { turn(*p.m_hf_damping, 254); }, {{4, 0}}, std::nullopt},
        {"high damping off", 0, [](P& p) { turn(*p.m_hf_damping, 255); }, {{4, 0x808102}}, std::nullopt},
        {"time linear", 0, [](P& p) { turn(*p.m_time, 127); }, {{1, 0x400000}}, "0.50"},
        {"time inverse quadratic",
         0,
         [](P& p) {
             // SetSelection raises no event, so the one word sent comes from the knob's handler,
             // which takes the warp into account: the same 127 that gave 0.50 in the row before
             // now gives 0.70. The warp stays at 3 afterwards, so the linear row has to come
             // first.
             p.m_dlpt_time_warp->SetSelection(3);
             turn(*p.m_time, 127);
         },
         {{1, word(0.7)}},
         "0.70"},
        {"time scale", 0, [](P& p) { spin(*p.m_time_scale, 1.5); }, {{2, 0xC00000}}, std::nullopt},
        {"pre-delay", 0, [](P& p) { turn(*p.m_pre_delay, 254); }, {{5, 0x800000}}, std::nullopt},
        {"direct mix", 0, [](P& p) { spin(*p.m_pre_pd_mix, 0.25); }, {{11, 0x200000}}, std::nullopt},
        {"low damping", 0, [](P& p) { turn(*p.m_lf_damping, 254); }, {{3, word(-0.9375)}}, "-0.94"},
        {"diffusion", 0, [](P& p) { turn(*p.m_diffusion, 254); }, {{54, 0x800000}}, std::nullopt},
        {"output", 0, [](P& p) { turn(*p.m_output, 127); }, {{30, 0x400000}}, std::nullopt},
        {"loop all-pass", 0, [](P& p) { spin(*p.m_dlpt_ap_loop, 0.5); }, {{57, 0x400000}}, std::nullopt},
        {"reverb mod depth", 0, [](P& p) { turn(*p.m_reverb_mod, 254); }, {{18, 97280}}, std::nullopt},
        {"mod rate", 0, [](P& p) { turn(*p.m_mod_rate, 254); }, {{16, word(10.0 / 46.875)}}, "10.00"},
        {"mod rate scale", 0, [](P& p) { turn(*p.m_mod_rate_scale, 0); }, {{17, word(0.0009765625)}}, std::nullopt},
        {"send", 0, [](P& p) { turn(*p.m_send, 254); }, {{29, 0x800000}}, std::nullopt},
        {"pre-delay feedback", 0, [](P& p) { turn(*p.m_pd_feedback, 127); }, {{45, 0x400000}}, std::nullopt},
        {"feedback low cut", 0, [](P& p) { turn(*p.m_pd_highpass, 0); }, {{48, word(pole(40, 48000))}}, "40.00"},
        {"feedback high cut", 0, [](P& p) { turn(*p.m_pd_lowpass, 254); }, {{49, word(pole(500, 48000))}}, "500.00"},
        {"bass shelf level", 0, [](P& p) { turn(*p.m_bass_shelf_level, 127); }, {{33, 0}}, " 0.00"},
        {"treble shelf level", 0, [](P& p) { turn(*p.m_treble_shelf_level, 254); }, {{35, 0x1800000}}, std::nullopt},
        {"treble shelf freq",
         0,
         [](P& p) { turn(*p.m_treble_shelf_freq, 0); },
         {{36, word(pole(750, 48000))}},
         "750.00"},
        {"wet low pass at 254", 0, [](P& p) { turn(*p.m_wet_lp1, 254); }, {{37, word(pole(100, 48000))}}, "100.00"},
        {"wet low pass off",
         0,
         [](P& p) { turn(*p.m_wet_lp2, 255); },
         {{38, word(pole(logStep(255, 100, 10000), 48000))}},
         "10182.96"},
        {"left input", 0, [](P& p) { turn(*p.m_left_input, 254); }, {{58, 0x800000}}, std::nullopt},
        {"left direct", 0, [](P& p) { turn(*p.m_left_direct, 127); }, {{63, 0x400000}}, std::nullopt},
        {"kill dry on", 0, [](P& p) { tick(*p.m_kill_dry, true); }, {{64, 0x0FFF9DB3}}, std::nullopt},
        {"kill dry off", 0, [](P& p) { tick(*p.m_kill_dry, false); }, {{64, 0x800000}}, std::nullopt},
        {"high damping coefficient",
         0,
         [](P& p) { spin(*p.m_hf_damp_coeff, 0.65); },
         {{52, word(0.65)}, {53, word(-0.65)}},
         std::nullopt},
        {"room Stage", 0, [](P& p) { pick(*p.m_sub_type, 2); }, {{27, 9}}, std::nullopt},
        {"room -empty-", 0, [](P& p) { pick(*p.m_sub_type, 11); }, {{27, 11}}, std::nullopt},
        {"room under Echo", 5, [](P& p) { pick(*p.m_sub_type, 2); }, {{27, 12}}, std::nullopt},
        {"cutoff under Orsolo",
         0,
         [](P& p) { pick(*p.m_lf_damp_cutoff, 2); },
         {{70, word(0.96)}, {71, word(0.02)}},
         std::nullopt},
        {"cutoff under Echo",
         5,
         [](P& p) { pick(*p.m_lf_damp_cutoff, 0); },
         {{70, word(0.99)}, {71, word(0.005)}},
         std::nullopt},
        {"cutoff under Pitch Single",
         2,
         [](P& p) { pick(*p.m_lf_damp_cutoff, 1); },
         {{94, word(0.98)}, {95, word(0.01)}},
         std::nullopt},
        {"cutoff under Pitch Double",
         3,
         [](P& p) { pick(*p.m_lf_damp_cutoff, 2); },
         {{78, word(0.96)}, {79, word(0.02)}},
         std::nullopt},
        {"cutoff under Lo-Fi", 1, [](P& p) { pick(*p.m_lf_damp_cutoff, 2); }, {}, std::nullopt},
        {"cutoff under Tremolo", 4, [](P& p) { pick(*p.m_lf_damp_cutoff, 2); }, {}, std::nullopt},
        {"input scale under Orsolo", 0, [](P& p) { tick(*p.m_dif_in_scale, false); }, {{72, 0x800000}}, std::nullopt},
        {"pre-delay scale under Echo", 5, [](P& p) { tick(*p.m_dif_pd_scale, true); }, {{73, 0}}, std::nullopt},
        {"input scale under Hall", 8, [](P& p) { tick(*p.m_dif_in_scale, false); }, {}, std::nullopt},
        {"phase Normal",
         0,
         [](P& p) { pick(*p.m_phase_mode, 0); },
         {{24, 64}, {25, 0x0FC00000}, {26, 0x6ED9E8}},
         std::nullopt},
        {"phase Octant", 0, [](P& p) { pick(*p.m_phase_mode, 3); }, {{24, 32}, {25, 0x800000}, {26, 0}}, std::nullopt},
        {"test control", 0, [](P& p) { turn(*p.m_reverb_feedback, 0); }, {{31, 0x800000}, {32, 0}}, std::nullopt},
        {"second test control at its top",
         0,
         [](P& p) { turn(*p.m_test_control2, 255); },
         {{38, word(pole(logStep(255, 2000, 10000), 48000))}, {4, 0x808102}},
         "10063.56"},
        {"use left", 0, [](P& p) { tick(*p.m_use_left, true); }, {{60, 0x800000}}, std::nullopt},
        {"mono off", 0, [](P& p) { tick(*p.m_mono_stereo, false); }, {{61, 1}}, std::nullopt},
        {"mono on", 0, [](P& p) { tick(*p.m_mono_stereo, true); }, {{61, 0}}, std::nullopt},
        {"analog input", 0, [](P& p) { pick(*p.m_input_selection, 1); }, {{65, 0x800000}}, std::nullopt},
        {"digital input", 0, [](P& p) { pick(*p.m_input_selection, 0); }, {{65, 0}}, std::nullopt},
        {"time warp alone", 0, [](P& p) { pick(*p.m_dlpt_time_warp, 4); }, {}, std::nullopt},
    };
    // One emulated reverb and one panel serve the whole table, so each row is also tried on a
    // panel that has already been used.
    Pedal pedal(orvel::sim::createEmulator("262"));
    P* panel = panelFor(&pedal.device());
    for (const CommonChange& c : changes) {
        SCOPED_TRACE(c.what);
        // Picking an algorithm runs its handler, which has effects of its own. It is done before
        // the marks are written and the reports counted, and skipped when the algorithm is already
        // selected.
        if (panel->m_program_type->GetSelection() != c.algorithm) {
            pick(*panel->m_program_type, c.algorithm);
        }
        // Both texts get a mark that no handler writes, so a text left alone can be told from one
        // rewritten with the same value. ChangeValue, unlike SetValue, raises no text event.
        panel->valueText->ChangeValue("unchanged");
        panel->logText->ChangeValue("none");
        // The reports received so far. Only those after this point belong to the row.
        const std::size_t from = pedal.sent().size();
        c.act(*panel);
        // Words go out on the panel's sender thread, so reading the pedal's reports without this
        // wait could miss some of them.
        panel->WaitForSends();
        EXPECT_EQ(wordsSent(pedal, from), c.words);
        EXPECT_EQ(panel->valueText->GetValue(), wxString::FromUTF8(c.shown.value_or("unchanged")));
        // The words of a row have different indexes, so none overwrites another and all of them
        // can still be read back here.
        for (const Word& w : c.words) {
            EXPECT_EQ(panel->configBuffer.word(w.index), w.value) << w.index;
        }
        if (c.words.empty()) {
            EXPECT_EQ(panel->logText->GetValue(), "none");
        } else {
            char line[48];
            // Hexadecimal without leading zeros, then the word divided by 2^23. "phase Normal"
            // ends with 0x6ED9E8, which is 7264744 / 8388608 = 0.866, so the line reads "6ed9e8,
            // 0.87".
            std::snprintf(line, sizeof line, "%x, %0.2f", c.words.back().value, c.words.back().value / 8388608.0);
            EXPECT_EQ(panel->logText->GetValue(), line);
        }
    }
    // No dialog in the whole table. A word stored outside the configuration buffer would have
    // asked for a message and shown up here.
    EXPECT_TRUE(m_prompter.requests().empty());
}

// The analog dry knob speaks to the reverb's test levels directly: nothing
// logged or stored, and nothing at all without an open reverb.
TEST_F(CommonControlsTest, AnalogDryDrivesTheTestLevelsOfAnOpenReverbOnly) {
    Pedal reverb(orvel::sim::createEmulator("262"));
    P* panel = panelFor(&reverb.device());
    // Copied before the first turn, so the comparison further down notices any word the knob might
    // store.
    const std::vector<std::uint8_t> before(panel->configBuffer.bytes().begin(), panel->configBuffer.bytes().end());
    // The level is the knob's share of 192: 127/254 gives 96 and 254 gives the full 192. The off
    // position 255 gives 192 as well, not a level above it.
    for (const auto& [v, level] : {std::pair{127.0, 96}, {254.0, 192}, {255.0, 192}, {0.0, 0}}) {
        const std::size_t from = reverb.sent().size();
        turn(*panel->m_analog_dry, v);
        const auto reports = reportsWith(reverb, from, 0x79);
        // Fatal, because the next lines index the first report.
        ASSERT_EQ(reports.size(), 1u) << v;
        EXPECT_EQ(reports[0][1], level);
        EXPECT_EQ(reports[0][2], level);
        // The total has grown by one, so no report of another kind went out beside the level
        // report.
        EXPECT_EQ(reverb.sent().size(), from + 1);
    }
    EXPECT_EQ(panel->logText->GetValue(), "");
    // Compared after all four turns, so one stored word anywhere in the buffer would fail it.
    EXPECT_TRUE(std::equal(before.begin(), before.end(), panel->configBuffer.bytes().begin()));

    // Clearing the flag makes the device look closed while the emulator stays attached, so a
    // report sent by mistake would still be counted.
    reverb.device().m_isOpen = false;
    const std::size_t from = reverb.sent().size();
    turn(*panel->m_analog_dry, 127);
    EXPECT_EQ(reverb.sent().size(), from);
    // The device counts as open again before the pedal is taken down.
    reverb.device().m_isOpen = true;

    // An open pedal of another family: being open is not enough, since the test levels belong to
    // the reverb.
    Pedal spring(orvel::sim::createEmulator("249"));
    P* springPanel = panelFor(&spring.device());
    const std::size_t springFrom = spring.sent().size();
    turn(*springPanel->m_analog_dry, 127);
    EXPECT_EQ(spring.sent().size(), springFrom);
}

}  // namespace
