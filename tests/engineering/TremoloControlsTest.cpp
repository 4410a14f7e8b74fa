// "Tremolo Controls" of the engineering panel driven as a user would, on an
// emulated reverb under the "Tremolo" algorithm: the words each control
// sends, the value text, the log line and the stored words, and the preset
// shapes locking and freeing the attack, release and duty-cycle knobs.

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

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

namespace {

using namespace orvel::test;
using P = TY261_Test_Editor;
using Word = SentWord;

// Selection index that the test picks in m_program_type, so it has to follow the order of that
// list.
constexpr int kTremoloAlgorithm = 4;

// Sets the three envelope knobs without an event, as a user left them.
void leaveEnvelope(P& p, double attack, double release, double duty) {
    // These are raw knob positions, not envelope values: 127 is the middle of the 0 to 254 travel.
    // Since no event is raised here, the positions show up in sent words only once something else
    // makes the panel read the knobs.
    p.m_trem_attack->SetValue(attack);
    p.m_trem_release->SetValue(release);
    p.m_trem_duty_cycle->SetValue(duty);
}

// Swaps in a scripted prompter for the length of one test and owns the frame that the panel is
// built in.
class TremoloControlsTest : public ::testing::Test {
protected:
    // Members initialise in declaration order, so m_prompter is already constructed when its
    // address is installed. Keep it declared before m_previous.
    TremoloControlsTest() : m_previous(orvel::installPrompter(&m_prompter)) {
        m_frame = new wxFrame(nullptr, wxID_ANY, "engineering");
    }
    ~TremoloControlsTest() override {
        // The frame is told to go while the scripted prompter is still installed.
        m_frame->Destroy();
        // The earlier prompter goes back before m_prompter is destroyed with the fixture,
        // otherwise the installed pointer would dangle into the next test.
        orvel::installPrompter(m_previous);
    }

    orvel::test::ScriptedPrompter m_prompter;
    orvel::Prompter* m_previous;
    wxFrame* m_frame;
};

// One change, run after the rows before it on the same panel: the words that
// go out (in order), what the value text shows afterwards (nullopt:
// unchanged), and whether the attack, release and duty-cycle knobs take input
// afterwards.
struct TremoloChange {
    const char* what;
    std::function<void(P&)> act;
    // The last entry also decides the expected log line, so the order matters beyond the
    // comparison with the sent words.
    std::vector<Word> words;
    std::optional<const char*> shown;
    // Defaults to true, so only the rows that leave the shapes switched on have to say false.
    bool envelopeEnabled = true;
};

TEST_F(TremoloControlsTest, EachControlSendsItsWordsToTheReverbLogsAndStoresThem) {
    // Words are fixed point with 0x800000 as 1.0, and a knob's full travel is 254 steps, so 127
    // gives 0x400000. Position 255 simply continues the scale: 255/254 of 0x800000 is 0x808102.
    // The rate is exponential, 20^(position/254): 1.00 at 0, 4.47 at 127, 20.00 at 254, and it is
    // divided by 46.875 before it is sent. Attack and release start at 0x100000, which is 0.125,
    // and some shapes exceed 1.0: 0x3800000 is 7.0 and 0x5000000 is 10.0.
    const std::vector<TremoloChange> changes = {
        {"swell depth at 254", [](P& p) { turn(*p.m_trem_swell_depth, 254); }, {{78, 0x800000}}, std::nullopt},
        {"swell rate at 127", [](P& p) { turn(*p.m_trem_swell_rate, 127); }, {{79, 0x400000}}, std::nullopt},
        {"swell rate off", [](P& p) { turn(*p.m_trem_swell_rate, 255); }, {{79, 0x808102}}, std::nullopt},
        {"rate at 0", [](P& p) { turn(*p.m_trem_rate, 0); }, {{80, 0x2BB0C}}, " 1.00"},
        {"rate at 127", [](P& p) { turn(*p.m_trem_rate, 127); }, {{80, word(std::sqrt(20.0) / 46.875)}}, " 4.47"},
        {"rate at 254", [](P& p) { turn(*p.m_trem_rate, 254); }, {{80, word(20 / 46.875)}}, "20.00"},
        // One step past the top of the scale.
        {"rate off",
         [](P& p) { turn(*p.m_trem_rate, 255); },
         {{80, word(20 * std::pow(20.0, 1 / 254.0) / 46.875)}},
         "20.24"},
        {"rate scale at 0", [](P& p) { turn(*p.m_trem_rate_scale, 0); }, {{81, 0x2000}}, std::nullopt},
        {"rate scale at 254", [](P& p) { turn(*p.m_trem_rate_scale, 254); }, {{81, 0x800000}}, std::nullopt},
        {"sync to main LFO on", [](P& p) { tick(*p.m_trem_lfo_sync, true); }, {{82, 0x800000}}, std::nullopt},
        {"sync to main LFO off", [](P& p) { tick(*p.m_trem_lfo_sync, false); }, {{82, 0}}, std::nullopt},
        {"stereo spread at 127", [](P& p) { turn(*p.m_trem_lr_offset, 127); }, {{83, 0x400000}}, std::nullopt},
        {"attack at 0", [](P& p) { turn(*p.m_trem_attack, 0); }, {{84, 0x100000}}, std::nullopt},
        {"attack at 254", [](P& p) { turn(*p.m_trem_attack, 254); }, {{84, word(15.999)}}, std::nullopt},
        {"release at 127", [](P& p) { turn(*p.m_trem_release, 127); }, {{85, word(envelope(0.5))}}, std::nullopt},
        {"duty cycle at 254", [](P& p) { turn(*p.m_trem_duty_cycle, 254); }, {{86, 0x800000}}, std::nullopt},
        {"depth at 0", [](P& p) { turn(*p.m_trem_depth, 0); }, {{87, 0}}, std::nullopt},
        {"input dry on", [](P& p) { tick(*p.m_trem_sw_dry, true); }, {{88, 0x800000}}, std::nullopt},
        {"reverb send on", [](P& p) { tick(*p.m_trem_sw_send, true); }, {{89, 0x800000}}, std::nullopt},
        {"wet signal on", [](P& p) { tick(*p.m_trem_sw_wet, true); }, {{90, 0x800000}}, std::nullopt},
        {"final mix on", [](P& p) { tick(*p.m_trem_sw_mix, true); }, {{91, 0x800000}}, std::nullopt},
        {"reverb loop on", [](P& p) { tick(*p.m_trem_sw_loop, true); }, {{92, 0x800000}}, std::nullopt},
        {"input dry off", [](P& p) { tick(*p.m_trem_sw_dry, false); }, {{88, 0}}, std::nullopt},
        {"reverb loop off", [](P& p) { tick(*p.m_trem_sw_loop, false); }, {{92, 0}}, std::nullopt},
        // Handlers read their control, whatever the event carries.
        {"knob event with a stale value",
         [](P& p) {
             p.m_trem_depth->SetValue(254);
             // The event says 0 while the knob stands at 254. A handler trusting the event would
             // send 0 instead of the expected 0x800000.
             wxSpinDoubleEvent event(wxEVT_COLOR_KNOB_CHANGED, p.m_trem_depth->GetId(), 0);
             raise(*p.m_trem_depth, event);
         },
         {{87, 0x800000}},
         std::nullopt},
        {"switch event without a state",
         [](P& p) {
             p.m_trem_sw_mix->SetValue(false);
             wxCommandEvent event(wxEVT_CHECKBOX, p.m_trem_sw_mix->GetId());
             // The event claims checked while the box is cleared, so a handler trusting it would
             // send 0x800000 instead of 0.
             event.SetInt(1);
             raise(*p.m_trem_sw_mix, event);
         },
         {{91, 0}},
         std::nullopt},
        // The shapes send whether or not they are in use; the knobs stay free.
        {"Opto chosen while the shapes are off",
         [](P& p) { pick(*p.m_trem_shapes, 0); },
         {{84, word(0.7)}, {85, word(0.35)}, {86, word(0.4)}},
         std::nullopt},
        {"Smooth chosen while the shapes are off",
         [](P& p) { pick(*p.m_trem_shapes, 1); },
         {{84, word(0.3)}, {85, word(0.3)}, {86, word(0.3)}},
         std::nullopt},
        {"Reverse chosen while the shapes are off",
         [](P& p) { pick(*p.m_trem_shapes, 4); },
         {{84, word(0.08)}, {85, 0x5000000}, {86, word(0.93)}},
         std::nullopt},
        {"no shape selected", [](P& p) { pick(*p.m_trem_shapes, wxNOT_FOUND); }, {}, std::nullopt},
        {"shapes on with Square",
         [](P& p) {
             // Positions differ from those the earlier rows left (254, 127, 254), so the words
             // expected when the shapes go off can only come from these knobs.
             leaveEnvelope(p, 0, 254, 127);
             // SetSelection raises no event, so the three words must come from ticking the box,
             // which reads the current selection.
             p.m_trem_shapes->SetSelection(2);
             tick(*p.m_trem_use_shapes, true);
         },
         {{84, 0x3800000}, {85, 0x3800000}, {86, 0x400000}},
         std::nullopt,
         false},
        {"Attack chosen while the shapes are on",
         [](P& p) { pick(*p.m_trem_shapes, 3); },
         {{84, 0x5000000}, {85, word(0.15)}, {86, word(0.1)}},
         std::nullopt,
         false},
        // The knobs' own words come back: attack 0, release 254, duty 127.
        {"shapes off",
         [](P& p) { tick(*p.m_trem_use_shapes, false); },
         {{84, 0x100000}, {85, word(15.999)}, {86, 0x400000}},
         std::nullopt},
        {"shapes on without a shape selected",
         [](P& p) {
             // With nothing selected there is no shape to send, yet ticking the box still locks
             // the knobs.
             p.m_trem_shapes->SetSelection(wxNOT_FOUND);
             tick(*p.m_trem_use_shapes, true);
         },
         {},
         std::nullopt,
         false},
        {"shapes off again, the knobs moved meanwhile",
         [](P& p) {
             // Moved while locked, and to other positions than before, so switching the shapes off
             // must read the knobs afresh rather than restore remembered values.
             leaveEnvelope(p, 127, 0, 0);
             tick(*p.m_trem_use_shapes, false);
         },
         {{84, word(envelope(0.5))}, {85, 0x100000}, {86, 0}},
         std::nullopt},
    };
    // Declared ahead of the panel, which is given the address of its device.
    Pedal pedal(orvel::sim::createEmulator("262"));
    // The panel is a child of m_frame, which deletes it, so the test must not.
    P* panel =
        new TY261_Test_Editor(m_frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, &pedal.device());
    pick(*panel->m_program_type, kTremoloAlgorithm);
    for (const TremoloChange& c : changes) {
        SCOPED_TRACE(c.what);
        // Markers the panel would not write itself, so an untouched text can be told from a
        // rewritten one. They are reset for each row because the panel is shared.
        panel->valueText->ChangeValue("unchanged");
        panel->logText->ChangeValue("none");
        // Rows share one growing record of sent words, so only those after this position belong to
        // the current row.
        const std::size_t from = pedal.sent().size();
        c.act(*panel);
        // Everything below reads the outcome, so the sends must have finished first.
        panel->WaitForSends();
        // Compares the whole list, so an extra, missing or reordered word fails the row.
        EXPECT_EQ(wordsSent(pedal, from), c.words);
        EXPECT_EQ(panel->valueText->GetValue(), wxString::FromUTF8(c.shown.value_or("unchanged")));
        for (const Word& w : c.words) {
            EXPECT_EQ(panel->configBuffer.word(w.index), w.value) << w.index;
        }
        // A row that sends nothing must not log either, so the marker has to survive.
        if (c.words.empty()) {
            EXPECT_EQ(panel->logText->GetValue(), "none");
        } else {
            char line[48];
            // Only the last word of a row is expected in the log, as hex and as a fraction of
            // 0x800000. Square ends with 0x400000, giving "400000, 0.50".
            std::snprintf(line, sizeof line, "%x, %0.2f", c.words.back().value, c.words.back().value / 8388608.0);
            EXPECT_EQ(panel->logText->GetValue(), line);
        }
        // Checked after every row, so a control that locks or frees the envelope by mistake is
        // caught at the row that did it.
        EXPECT_EQ(panel->m_trem_attack->IsThisEnabled(), c.envelopeEnabled);
        EXPECT_EQ(panel->m_trem_release->IsThisEnabled(), c.envelopeEnabled);
        EXPECT_EQ(panel->m_trem_duty_cycle->IsThisEnabled(), c.envelopeEnabled);
        // The shapes lock only the envelope.
        EXPECT_TRUE(panel->m_trem_lr_offset->IsThisEnabled());
        EXPECT_TRUE(panel->m_trem_depth->IsThisEnabled());
    }
    // Covers the whole run: none of the changes may have asked the user anything.
    EXPECT_TRUE(m_prompter.requests().empty());
}

}  // namespace
