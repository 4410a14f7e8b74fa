// The pitch groups of the engineering panel driven as a user would: each
// control changed and its event raised, the words the emulated reverb
// receives, the log line, the stored words, the value text and the captions
// of the sequencer's steps.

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

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace orvel::test;
using P = TY261_Test_Editor;
using Word = SentWord;

// A just interval in cents as the pitch ratio less one.
std::uint32_t interval(double cents) { return fixedPoint(std::pow(2.0, cents / 1200.0) - 1.0); }

// Moves a slider and raises its event. `eventValue` is what the event
// carries; the handlers must read the slider instead.
void slide(wxSlider& slider, int v, std::optional<int> eventValue = std::nullopt) {
    // Setting the value from code does not raise the slider's event, so the event is made and sent
    // by hand below.
    slider.SetValue(v);
    wxCommandEvent event(wxEVT_SLIDER, slider.GetId());
    // Without an explicit eventValue the event agrees with the slider. Passing a different one,
    // such as 0 for a slider at 12, exposes a handler that takes its value from the event.
    event.SetInt(eventValue.value_or(v));
    raise(slider, event);
}

// Puts a scripted prompter in place for the length of each test, so a prompt is recorded and no
// dialog has to be answered.
class PitchControlsTest : public ::testing::Test {
protected:
    // Installing returns the prompter that was active, which is kept for the destructor.
    // m_prompter is declared before m_previous so that it is already constructed when its address
    // is handed over here; swapping the two members would break that.
    PitchControlsTest() : m_previous(orvel::installPrompter(&m_prompter)) {
        m_frame = new wxFrame(nullptr, wxID_ANY, "engineering");
    }
    ~PitchControlsTest() override {
        // The frame goes first and the old prompter comes back after it, so the scripted one is
        // still installed while the frame is being destroyed.
        m_frame->Destroy();
        orvel::installPrompter(m_previous);
    }

    orvel::test::ScriptedPrompter m_prompter;
    orvel::Prompter* m_previous;
    // Parent of the panels made in the tests. It is released through Destroy and not deleted
    // directly.
    wxFrame* m_frame;
};

// One change of one control: the words that go out (in order), what the
// value text shows afterwards (nullopt: unchanged) and the step caption that
// changes (step, text), every other caption keeping its text.
struct PitchChange {
    // Names the row in failure messages, which is the quickest way to find it among so many
    // similar entries.
    const char* what;
    std::function<void(P&)> act;
    // Every 0x71 word the change may send, as index and value. An empty list means that nothing is
    // sent and nothing is logged.
    std::vector<Word> words;
    // The exact text, padding included: the rate at 0 shows " 2.00" with a leading space.
    std::optional<const char*> shown = std::nullopt;
    std::optional<std::pair<int, const char*>> caption = std::nullopt;
};

// All rows run in order on one panel and one pedal, so the state left by a row is there for the
// next. That is intended for rows such as the phase spins, where two controls write the same word
// in turn and each must send its own value.
TEST_F(PitchControlsTest, EachControlSendsItsWordsToTheReverbLogsAndStoresThem) {
    // Values are 23-bit fixed point. An octave up is a ratio of 2 less one, 1.0 or 0x800000; an
    // octave down is -0.5, 0x0FC00000 in 28 bits. A knob gives v/254, so 127 is 0x400000 and 255
    // goes slightly past one, to 0x808102. Pre-delay phases are divided by 225 and tap phases by
    // 90. Step i of the sequencer writes word 76 + i, and entry n of the step count sends 2^n - 1,
    // so entry 4 sends 15.
    const std::vector<PitchChange> changes = {
        // Detune box.
        {"detune at its start", [](P& p) { spin(*p.m_ps_detune, 7.01955); }, {{70, 0x3FFFFF}}},
        {"detune an octave down", [](P& p) { spin(*p.m_ps_detune, -12); }, {{70, 0x0FC00000}}},
        {"detune two octaves up", [](P& p) { spin(*p.m_ps_detune, 24); }, {{70, 0x1800000}}},
        {"region 4800", [](P& p) { spin(*p.m_pitch_region, 4800); }, {{71, 4915200}, {92, 0xDA740D}}},
        {"region 24000", [](P& p) { spin(*p.m_pitch_region, 24000); }, {{71, 24576000}, {92, 0x2BB0CF}}},
        {"region 0", [](P& p) { spin(*p.m_pitch_region, 0); }, {{71, 0}, {92, 0}}},
        {"pitch pre-delay", [](P& p) { turn(*p.m_ps_pd, 127); }, {{8, 0x400000}}},
        {"pitch pre-delay off", [](P& p) { turn(*p.m_ps_pd, 255); }, {{8, 0x808102}}},
        {"normal pre-delay", [](P& p) { turn(*p.m_ps_normal_pd, 254); }, {{6, 0x800000}}},
        {"cross-fade", [](P& p) { turn(*p.m_ps_pd_cf, 127); }, {{15, 0x400000}}},
        {"feedback at its top", [](P& p) { turn(*p.m_ps_feedback, 254); }, {{47, word(0.99)}}},
        {"feedback at 127", [](P& p) { turn(*p.m_ps_feedback, 127); }, {{47, word(0.495)}}},
        {"mod depth at its top", [](P& p) { turn(*p.m_ps_mod, 254); }, {{21, 97280}}},
        {"mod depth at 127", [](P& p) { turn(*p.m_ps_mod, 127); }, {{21, 29184}}},
        {"low pass at its top", [](P& p) { turn(*p.m_pitch_low_pass, 254); }, {{93, word(pole(250, 48000))}}, "250.00"},
        {"low pass at 0", [](P& p) { turn(*p.m_pitch_low_pass, 0); }, {{93, word(pole(5000, 48000))}}, "5000.00"},
        // Both phase spins of each kind: each sends its own value.
        {"double pre-delay phase", [](P& p) { spin(*p.m_pitch_double_pd_phase, 90); }, {{23, word(0.4)}}},
        {"pre-delay phase", [](P& p) { spin(*p.m_pd_phase, 45); }, {{23, word(0.2)}}},
        {"double pre-delay phase again", [](P& p) { spin(*p.m_pitch_double_pd_phase, 180); }, {{23, word(0.8)}}},
        {"pre-delay phase at its top", [](P& p) { spin(*p.m_pd_phase, 225); }, {{23, 0x800000}}},
        {"double tap phase", [](P& p) { spin(*p.m_pitch_double_ps_phase, 90); }, {{22, 0x800000}}},
        {"tap phase", [](P& p) { spin(*p.m_ps_phase, 45); }, {{22, 0x400000}}},
        {"double tap phase again", [](P& p) { spin(*p.m_pitch_double_ps_phase, 18); }, {{22, word(0.2)}}},

        // Sequencer box.
        {"sequencer on", [](P& p) { tick(*p.m_pitch_seq_enable, true); }, {{73, 1}}},
        {"sequencer off", [](P& p) { tick(*p.m_pitch_seq_enable, false); }, {{73, 0}}},
        {"sixteen steps", [](P& p) { pick(*p.m_pitch_seq_steps, 4); }, {{75, 15}}},
        {"one step", [](P& p) { pick(*p.m_pitch_seq_steps, 0); }, {{75, 0}}},
        {"four steps", [](P& p) { pick(*p.m_pitch_seq_steps, 2); }, {{75, 3}}},
        {"no step count", [](P& p) { pick(*p.m_pitch_seq_steps, wxNOT_FOUND); }, {{75, 0xFFFFFFFF}}},
        {"portamento", [](P& p) { spin(*p.m_pitch_portamento, 0.9); }, {{96, word(0.9)}}},
        {"portamento at its top", [](P& p) { spin(*p.m_pitch_portamento, 0.99999); }, {{96, word(0.99999)}}},
        {"rate at 0", [](P& p) { turn(*p.m_pitch_seq_rate, 0); }, {{74, word(2.0 / 48000)}}, " 2.00"},
        {"rate at its top", [](P& p) { turn(*p.m_pitch_seq_rate, 254); }, {{74, word(20.0 / 48000)}}, "20.00"},
        {"step 3 a fifth up", [](P& p) { slide(*p.m_pitch_seq[3], 7); }, {{79, 0x400024}}, {}, {{3, "7"}}},
        {"step 3 an octave down", [](P& p) { slide(*p.m_pitch_seq[3], -12); }, {{79, 0x0FC00000}}, {}, {{3, "-12"}}},
        {"step 3 beyond the octave", [](P& p) { slide(*p.m_pitch_seq[3], 19); }, {{79, 0x1000048}}, {}, {{3, "19"}}},
        {"step 3 two octaves up", [](P& p) { slide(*p.m_pitch_seq[3], 24); }, {{79, 0x1800000}}, {}, {{3, "24"}}},
        {"step 3 at 0", [](P& p) { slide(*p.m_pitch_seq[3], 0); }, {{79, 0}}, {}, {{3, "0"}}},
        {"first step a half step up",
         [](P& p) { slide(*p.m_pitch_seq[0], 1); },
         {{76, interval(111.73)}},
         {},
         {{0, "1"}}},
        {"last step a fourth down",
         [](P& p) { slide(*p.m_pitch_seq[15], -5); },
         {{91, interval(-498.04)}},
         {},
         {{15, "-5"}}},
        {"step 8 two octaves down", [](P& p) { slide(*p.m_pitch_seq[8], -24); }, {{84, word(-0.75)}}, {}, {{8, "-24"}}},
        {"step read from its slider, not the event",
         [](P& p) { slide(*p.m_pitch_seq[10], 12, 0); },
         {{86, 0x800000}},
         {},
         {{10, "12"}}},
        {"a timer slider", [](P& p) { slide(*p.m_timer_slider_2, 7); }, {}},

        // Double box.
        {"pitch 1 an octave up", [](P& p) { spin(*p.m_pitch_double_detune_1, 12); }, {{70, 0x800000}}},
        {"pitch 1 at 0", [](P& p) { spin(*p.m_pitch_double_detune_1, 0); }, {{70, 0}}},
        {"pitch 2 at its start", [](P& p) { spin(*p.m_pitch_double_detune_2, 12); }, {{72, 0x800000}}},
        {"pitch 2 an octave down", [](P& p) { spin(*p.m_pitch_double_detune_2, -12); }, {{72, 0x0FC00000}}},
        {"double portamento", [](P& p) { spin(*p.m_pitch_double_portamento, 0.8); }, {{80, word(0.8)}}},
        {"double region 4800", [](P& p) { spin(*p.m_pitch_double_region, 4800); }, {{71, 4915200}, {73, 0xDA}}},
        {"double region 1", [](P& p) { spin(*p.m_pitch_double_region, 1); }, {{71, 1024}, {73, 0x100000}}},
        {"double region 0", [](P& p) { spin(*p.m_pitch_double_region, 0); }, {{71, 0}, {73, 0}}},
        {"pre-delay 1 at 0", [](P& p) { turn(*p.m_pitch_double_ps1_pd, 0); }, {{8, word(0.01)}}},
        {"pre-delay 1 at its top", [](P& p) { turn(*p.m_pitch_double_ps1_pd, 254); }, {{8, 0x800000}}},
        {"pre-delay 2 at 127", [](P& p) { turn(*p.m_pitch_double_ps2_pd, 127); }, {{9, word(0.505)}}},
        {"double normal pre-delay at 0", [](P& p) { turn(*p.m_pitch_double_pd, 0); }, {{6, word(0.01)}}},
        {"crossfade", [](P& p) { turn(*p.m_pitch_double_ps_crossfade, 254); }, {{15, 0x800000}}},
        {"feedback 1", [](P& p) { turn(*p.m_pitch_double_ps1_feedback, 127); }, {{47, 0x400000}}},
        {"feedback 2", [](P& p) { turn(*p.m_pitch_double_ps2_feedback, 254); }, {{77, 0x800000}}},
        {"master feedback", [](P& p) { turn(*p.m_pitch_double_master_feedback, 127); }, {{76, 0x400000}}},
        {"double mod depth at its top", [](P& p) { turn(*p.m_pitch_double_ps_mod, 254); }, {{21, 40960}}},
        {"double mod depth at 127", [](P& p) { turn(*p.m_pitch_double_ps_mod, 127); }, {{21, 20480}}},
        {"level 1 at 0", [](P& p) { turn(*p.m_pitch_double_ps1_level, 0); }, {{13, 0}}},
        {"level 2 off", [](P& p) { turn(*p.m_pitch_double_ps2_level, 255); }, {{14, 0x808102}}},
        {"low pass 1 at its top",
         [](P& p) { turn(*p.m_pitch_double_ps1_lp, 254); },
         {{74, word(pole(500, 48000))}},
         "500.00"},
        {"low pass 1 off",
         [](P& p) { turn(*p.m_pitch_double_ps1_lp, 255); },
         {{74, word(pole(500 * std::pow(20.0, 255 / 254.0), 48000))}},
         "10118.64"},
        {"low pass 2 at 0",
         [](P& p) { turn(*p.m_pitch_double_ps2_lp, 0); },
         {{75, word(pole(10000, 48000))}},
         "10000.00"},
    };
    // The pedal comes before the panel because the panel is given the pedal's device when it is
    // constructed.
    Pedal pedal(orvel::sim::createEmulator("262"));
    P* panel =
        new TY261_Test_Editor(m_frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, &pedal.device());
    // Must come before the table: the sequencer's step words lie beyond the buffer the panel
    // starts with. Whatever this choice sends is not counted, as each row takes its own starting
    // point.
    pick(*panel->m_program_type, 2);
    for (const PitchChange& c : changes) {
        SCOPED_TRACE(c.what);
        // Marker texts that no handler writes. They make it possible to tell a field left alone
        // from one rewritten with the same content.
        panel->valueText->ChangeValue("unchanged");
        panel->logText->ChangeValue("none");
        // The captions are read before the change, and only the one the row names is replaced. The
        // result is what all sixteen must show afterwards.
        std::array<wxString, 16> captions;
        for (std::size_t i = 0; i < captions.size(); ++i) {
            captions[i] = panel->t_seq_label[i]->GetLabel();
        }
        if (c.caption) {
            captions[static_cast<std::size_t>(c.caption->first)] = c.caption->second;
        }
        // Taken just before the action, so the words compared below belong to this row and not to
        // an earlier one.
        const std::size_t from = pedal.sent().size();
        c.act(*panel);
        // Words leave on the panel's sender thread, so reading the pedal or the stored words too
        // early could miss some. The drivers already wait after their event; this also covers an
        // action that does not end in one.
        panel->WaitForSends();
        // The whole list is compared, so an extra word, a missing one or a different order fails.
        EXPECT_EQ(wordsSent(pedal, from), c.words);
        EXPECT_EQ(panel->valueText->GetValue(), wxString::FromUTF8(c.shown.value_or("unchanged")));
        // All sixteen captions are checked even for rows that touch no step, so a handler that
        // writes to a neighbour's caption is noticed.
        for (std::size_t i = 0; i < captions.size(); ++i) {
            EXPECT_EQ(panel->t_seq_label[i]->GetLabel(), captions[i]) << "caption of step " << i;
        }
        // Checked at once because later rows reuse the same indexes: word 73, for example, belongs
        // to the sequencer's switch and also to the double region. At the end of the table only
        // the last writer's value would remain.
        for (const Word& w : c.words) {
            EXPECT_EQ(panel->configBuffer.word(w.index), w.value) << w.index;
        }
        if (c.words.empty()) {
            EXPECT_EQ(panel->logText->GetValue(), "none");
        } else {
            char line[48];
            // Only the last word of a change is logged, so region 4800 gives "da740d, 1.71" from
            // word 92. The number is the raw word divided by 2^23 without regard to sign, so an
            // octave down, 0x0FC00000, reads "fc00000, 31.50".
            std::snprintf(line, sizeof line, "%x, %0.2f", c.words.back().value, c.words.back().value / 8388608.0);
            EXPECT_EQ(panel->logText->GetValue(), line);
        }
    }
    // Checked once for the whole table: none of the changes may have asked the user anything.
    EXPECT_TRUE(m_prompter.requests().empty());
}

// Building the panel sends nothing and leaves every step caption at "1",
// whatever its slider holds; the first move of a step shows its value.
TEST_F(PitchControlsTest, StepCaptionsReadOneUntilTheirSliderMoves) {
    Pedal pedal(orvel::sim::createEmulator("262"));
    // Counted after the pedal exists and before the panel does, so everything sent while the panel
    // is built falls into the range checked below.
    const std::size_t before = pedal.sent().size();
    P* panel =
        new TY261_Test_Editor(m_frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, &pedal.device());
    // wordsSent picks out 0x71 words only, so this says that construction sends no parameter
    // words. Reports with other commands are not looked at.
    EXPECT_TRUE(wordsSent(pedal, before).empty());
    for (std::size_t i = 0; i < 16; ++i) {
        EXPECT_EQ(panel->t_seq_label[i]->GetLabel(), "1") << i;
    }
    // Slider 2 starts at 12 while its caption reads "1", which shows that the caption is not taken
    // from the slider at the start. The move below relies on this value.
    ASSERT_EQ(panel->m_pitch_seq[2]->GetValue(), 12);
    // The step words lie beyond the buffer the panel starts with.
    pick(*panel->m_program_type, 2);
    // Taken after the program type is chosen, so that words sent by that choice do not count as
    // the slider's.
    const std::size_t from = pedal.sent().size();
    // The slider is moved to the value it already holds. The event alone has to send the word and
    // update the caption, with no comparison against an earlier value.
    slide(*panel->m_pitch_seq[2], 12);
    // Step 2 writes word 76 + 2 = 78, and twelve half steps are an octave up, 1.0 or 0x800000.
    EXPECT_EQ(wordsSent(pedal, from), (std::vector<Word>{{78, 0x800000}}));
    EXPECT_EQ(panel->t_seq_label[2]->GetLabel(), "12");
}

}  // namespace
