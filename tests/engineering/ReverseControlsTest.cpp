// "Reverse Controls" of the engineering panel driven as a user would, on an
// emulated reverb under the "Reverse" algorithm: the words each control
// sends, the value text, the log line and the stored words; the time curve
// following the Common Controls' warp choice; the analog dry test levels; a
// 24X-family pedal's wire indices; the two controls that send nothing.

#include "device/wxtyUsbDevice.h"
#include "engineering/AlgorithmPositions.h"
#include "engineering/GroupControlsFixture.h"
#include "engineering/PanelDriver.h"
#include "engineering/TY261_Test_Editor.h"
#include "sim/EmulatedDevice.h"
#include "sim/EmulatorCatalog.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace {

using namespace orvel::test;
using P = TY261_Test_Editor;
using Word = SentWord;

// Shared fixture for the tests below. The helper pins the algorithm to kReverse, and the tests
// that attach an emulated 262 start from it. The tests that need a 249 pedal or no device at all
// call panelFor directly, so those panels are not put under "Reverse" by this fixture.
class ReverseControlsTest : public GroupControlsTest {
protected:
    // A reverb's panel under "Reverse".
    TY261_Test_Editor* reversePanelFor(Pedal& reverb) { return panelUnder(reverb, kReverse); }
};

// Most expected words are fixed-point fractions with 0x800000 as 1.0, cut off rather than rounded:
// 0.99 * 8388608 is 8304721.92 and goes out as 0x7EB851, which is 8304721. Negative values wrap in
// 28 bits, so −1 is 0x10000000 − 0x800000 = 0x0F800000, and the kill-dry word 0x0FFF9DB3 is about
// −0.003. Delay lengths and the pre-delay modulation depth are plain integers instead.
TEST_F(ReverseControlsTest, EachControlSendsItsWordsToTheReverbLogsAndStoresThem) {
    // Each row holds a label, the user action, the expected index and word pairs in sending order
    // and, where given, the text shown. Plain level knobs divide their position by 254, so 127
    // gives 0.5 or 0x400000. The off position 255 is not clamped: 255/254 of 0x800000 is 0x808102.
    // An empty list means that the action must send nothing, as with wxNOT_FOUND for the input
    // selection.
    const std::vector<Change> changes = {
        // Time scale and delay lengths; the lengths are samples at 48 per ms,
        // as plain integers.
        {"scale at 0.99", [](P& p) { spin(*p.m_reverse_time_scale, 0.99); }, {{2, 0x7EB851}}},
        {"scale at 1.5", [](P& p) { spin(*p.m_reverse_time_scale, 1.5); }, {{2, 0xC00000}}},
        {"reverse left at 57", [](P& p) { spin(*p.m_reverse_delay_left, 57); }, {{9, 2736}}},
        {"reverse left at 57.25", [](P& p) { spin(*p.m_reverse_delay_left, 57.25); }, {{9, 2748}}},
        {"reverse left at 150", [](P& p) { spin(*p.m_reverse_delay_left, 150); }, {{9, 7200}}},
        {"reverse right at 45", [](P& p) { spin(*p.m_reverse_delay_right, 45); }, {{8, 2160}}},
        {"reverse right at 20.02", [](P& p) { spin(*p.m_reverse_delay_right, 20.02); }, {{8, 960}}},
        // Pre-delays.
        {"pre-delay left at 0.96", [](P& p) { spin(*p.m_reverse_pd_left, 0.96); }, {{12, 0x7AE147}}},
        {"pre-delay right at 0.93", [](P& p) { spin(*p.m_reverse_pd_right, 0.93); }, {{11, 0x770A3D}}},
        {"master pre-delay at 127", [](P& p) { turn(*p.m_reverse_pd_master, 127); }, {{10, 0x400000}}},
        {"master pre-delay at 254", [](P& p) { turn(*p.m_reverse_pd_master, 254); }, {{10, 0x800000}}},
        // Raw knob words.
        {"mix at 127", [](P& p) { turn(*p.m_reverse_mix, 127); }, {{0, 0x400000}}},
        {"mix at 254", [](P& p) { turn(*p.m_reverse_mix, 254); }, {{0, 0x800000}}},
        {"mix off", [](P& p) { turn(*p.m_reverse_mix, 255); }, {{0, 0x808102}}},
        {"kill dry on", [](P& p) { tick(*p.m_reverse_kill_dry, true); }, {{125, 0x0FFF9DB3}}},
        {"kill dry off", [](P& p) { tick(*p.m_reverse_kill_dry, false); }, {{125, 0x800000}}},
        {"master diffusion at 127", [](P& p) { turn(*p.m_reverse_diffusion, 127); }, {{13, 0x400000}}},
        {"output volume at 254", [](P& p) { turn(*p.m_reverse_output, 254); }, {{96, 0x800000}}},
        {"reverb send at 127", [](P& p) { turn(*p.m_reverse_send, 127); }, {{95, 0x400000}}},
        {"reverb level at 254", [](P& p) { turn(*p.m_reverse_reverb_level, 254); }, {{114, 0x800000}}},
        {"early reflections off", [](P& p) { turn(*p.m_reverse_early_level, 255); }, {{115, 0x808102}}},
        // Loop levels: the bass loop is −1 at 0, the treble loop follows its
        // curve down to −0.9375.
        {"loop bass level at 0", [](P& p) { turn(*p.m_reverse_loop_bass_level, 0); }, {{3, 0x0F800000}}},
        {"loop bass level at 127", [](P& p) { turn(*p.m_reverse_loop_bass_level, 127); }, {{3, 0x0FE80000}}},
        {"loop bass level at 254", [](P& p) { turn(*p.m_reverse_loop_bass_level, 254); }, {{3, 0}}},
        {"loop treble level at 0", [](P& p) { turn(*p.m_reverse_loop_treble_level, 0); }, {{5, 0x0F880000}}},
        {"loop treble level at 127", [](P& p) { turn(*p.m_reverse_loop_treble_level, 127); }, {{5, 0x0FA00000}}},
        {"loop treble level at 254", [](P& p) { turn(*p.m_reverse_loop_treble_level, 254); }, {{5, 0}}},
        // Loop and pre-delay corners at 24000 Hz, sent then shown.
        {"loop bass freq at 127", [](P& p) { turn(*p.m_reverse_loop_bass_freq, 127); }, {{4, 0x7A52D5}}, "173.21"},
        {"loop bass freq at 0",
         [](P& p) { turn(*p.m_reverse_loop_bass_freq, 0); },
         {{4, word(pole(40, 24000))}},
         "40.00"},
        {"loop treble freq at 0",
         [](P& p) { turn(*p.m_reverse_loop_treble_freq, 0); },
         {{6, word(pole(750, 24000))}},
         "750.00"},
        {"loop treble freq at 254",
         [](P& p) { turn(*p.m_reverse_loop_treble_freq, 254); },
         {{6, word(pole(8000, 24000))}},
         "8000.00"},
        // Half the 24000 Hz rate: the coefficient is −1.
        {"loop low pass at 0", [](P& p) { turn(*p.m_reverse_loop_lp, 0); }, {{7, 0x0F800000}}, "12000.00"},
        {"loop low pass at 254", [](P& p) { turn(*p.m_reverse_loop_lp, 254); }, {{7, word(pole(20, 24000))}}, "20.00"},
        {"pre-delay high pass at 0", [](P& p) { turn(*p.m_reverse_pd_hp, 0); }, {{103, 0x7F54DF}}, "20.00"},
        {"pre-delay high pass at 127",
         [](P& p) { turn(*p.m_reverse_pd_hp, 127); },
         {{103, word(pole(400, 24000))}},
         "400.00"},
        {"pre-delay low pass at 0", [](P& p) { turn(*p.m_reverse_pd_lp, 0); }, {{104, 0x0F800000}}, "12000.00"},
        // The falling scale's off position is one step past the top.
        {"pre-delay low pass off",
         [](P& p) { turn(*p.m_reverse_pd_lp, 255); },
         {{104, word(pole(logStep(255, 20, 12000), 24000))}},
         "12306.05"},
        // The pre-delay input matrix and feedback.
        {"left to left at 0.5", [](P& p) { spin(*p.m_reverse_pd_left_left, 0.5); }, {{106, 0x400000}}},
        {"left to right at 1", [](P& p) { spin(*p.m_reverse_pd_left_right, 1); }, {{105, 0x800000}}},
        {"right to left at 0.25", [](P& p) { spin(*p.m_reverse_pd_right_left, 0.25); }, {{108, 0x200000}}},
        {"right to right at 0.75", [](P& p) { spin(*p.m_reverse_pd_right_right, 0.75); }, {{107, 0x600000}}},
        {"pre-delay feedback at 254", [](P& p) { turn(*p.m_reverse_pd_feedback, 254); }, {{109, 0x800000}}},
        // Angle triples: sin, cos, −sin, with π as 3.14159.
        {"left/right mix at 45",
         [](P& p) { spin(*p.m_reverse_pd_mix, 45); },
         {{112, 0x5A8275}, {111, 0x5A827D}, {110, 0x0FA57D8B}}},
        {"left/right mix at 90",
         [](P& p) { spin(*p.m_reverse_pd_mix, 90); },
         {{112, 0x7FFFFF}, {111, 0xB}, {110, 0x0F800001}}},
        {"left/right mix at 0", [](P& p) { spin(*p.m_reverse_pd_mix, 0); }, {{112, 0}, {111, 0x800000}, {110, 0}}},
        {"in/out mix at 127", [](P& p) { turn(*p.m_reverse_pd_io_mix, 127); }, {{113, 0x400000}}},
        // All-pass and diffusion scales.
        {"all pass main at 0.62", [](P& p) { spin(*p.m_reverse_ap1, 0.62); }, {{14, 0x4F5C28}}},
        {"all pass pre-delay at 0.5", [](P& p) { spin(*p.m_reverse_ap2, 0.5); }, {{15, 0x400000}}},
        {"all pass INT at 0.6", [](P& p) { spin(*p.m_reverse_ap3, 0.6); }, {{16, 0x4CCCCC}}},
        {"all pass INT pre-delay at 1", [](P& p) { spin(*p.m_reverse_ap4, 1); }, {{17, 0x800000}}},
        {"diffusion main at 0.99", [](P& p) { spin(*p.m_reverse_diffusion_scale, 0.99); }, {{18, 0x7EB851}}},
        {"diffusion pre-delay at 0.4", [](P& p) { spin(*p.m_reverse_pd_diffusion_scale, 0.4); }, {{19, 0x333333}}},
        {"tap length scale at 0.3", [](P& p) { spin(*p.m_reverse_diffusion_tap_spacing, 0.3); }, {{20, 0x266666}}},
        // Pre-delay modulation: depth 0..40960, rate 0.1..18 Hz per 1024
        // samples of 48000 Hz, scale 1/512..1, phase as a fraction of a turn.
        {"pre-delay mod depth at 127", [](P& p) { turn(*p.m_reverse_pd_mod_depth, 127); }, {{21, 20480}}},
        {"pre-delay mod depth at 254", [](P& p) { turn(*p.m_reverse_pd_mod_depth, 254); }, {{21, 40960}}},
        {"pre-delay mod depth off", [](P& p) { turn(*p.m_reverse_pd_mod_depth, 255); }, {{21, 41121}}},
        {"mod rate at 0", [](P& p) { turn(*p.m_reverse_pd_mod_rate, 0); }, {{22, 0x45E7}}, " 0.10"},
        {"mod rate at 254", [](P& p) { turn(*p.m_reverse_pd_mod_rate, 254); }, {{22, 0x3126E9}}, "18.00"},
        {"mod rate scale at 0", [](P& p) { turn(*p.m_reverse_pd_mod_scale, 0); }, {{23, 0x4000}}},
        {"mod rate scale at 254", [](P& p) { turn(*p.m_reverse_pd_mod_scale, 254); }, {{23, 0x800000}}},
        {"phase offset at 90", [](P& p) { spin(*p.m_reverse_pd_mod_offset, 90); }, {{24, 0x200000}}},
        {"phase offset at 45", [](P& p) { spin(*p.m_reverse_pd_mod_offset, 45); }, {{24, 0x100000}}},
        // All-pass modulation.
        {"all pass mod depth at 127", [](P& p) { turn(*p.m_reverse_ap_mod_depth, 127); }, {{69, 0x400000}}},
        {"all pass mod rate at 0", [](P& p) { turn(*p.m_reverse_ap_mod_rate, 0); }, {{25, 0x45E7}}, " 0.10"},
        {"all pass mod rate at 127",
         [](P& p) { turn(*p.m_reverse_ap_mod_rate, 127); },
         {{25, word(1024 * std::sqrt(1.8) / 48000)}},
         " 1.34"},
        {"all pass mod scale at 254", [](P& p) { turn(*p.m_reverse_ap_mod_scale, 254); }, {{26, 0x800000}}},
        {"all pass mod scale at 127",
         [](P& p) { turn(*p.m_reverse_ap_mod_scale, 127); },
         {{26, word(0.5 * 0.998046875 + 0.001953125)}}},
        {"all pass left-right at 90", [](P& p) { spin(*p.m_reverse_ap_lr_offset, 90); }, {{27, 0x200000}}},
        {"LFO 2 at 60", [](P& p) { spin(*p.m_reverse_ap_lfo2, 60); }, {{28, 0x155555}}},
        // Wet shelves and injection filters at 48000 Hz.
        {"wet bass level at 0", [](P& p) { turn(*p.m_reverse_wet_bass_level, 0); }, {{97, 0x0FA00000}}},
        {"wet bass level at 127", [](P& p) { turn(*p.m_reverse_wet_bass_level, 127); }, {{97, 0}}},
        {"wet bass level at 254", [](P& p) { turn(*p.m_reverse_wet_bass_level, 254); }, {{97, 0x1800000}}},
        {"wet bass freq at 0", [](P& p) { turn(*p.m_reverse_wet_bass_freq, 0); }, {{98, 0x7F54DF}}, "40.00"},
        {"wet treble level at 0", [](P& p) { turn(*p.m_reverse_wet_treble_level, 0); }, {{99, 0x0FA00000}}},
        {"wet treble freq at 254",
         [](P& p) { turn(*p.m_reverse_wet_treble_freq, 254); },
         {{100, word(pole(8000, 48000))}},
         "8000.00"},
        {"wet injection high pass at 0", [](P& p) { turn(*p.m_reverse_wet_hp, 0); }, {{101, 0x7FAA53}}},
        {"wet injection low pass at 0", [](P& p) { turn(*p.m_reverse_wet_lp, 0); }, {{102, 0x0FB61963}}, "20000.00"},
        {"wet injection low pass at 254", [](P& p) { turn(*p.m_reverse_wet_lp, 254); }, {{102, 0x7E55D9}}, "100.00"},
        // The output mix reads its knob position as degrees.
        {"output mix at 127",
         [](P& p) { turn(*p.m_reverse_reverb_out_mix, 127); },
         {{118, 0x6639B9}, {117, 0x0FB2F7C7}, {116, 0x0F99C647}}},
        {"output mix at 90",
         [](P& p) { turn(*p.m_reverse_reverb_out_mix, 90); },
         {{118, 0x7FFFFF}, {117, 0xB}, {116, 0x0F800001}}},
        {"output mix off",
         [](P& p) { turn(*p.m_reverse_reverb_out_mix, 255); },
         {{118, word(std::sin(radians(255)))},
          {117, word(std::cos(radians(255)))},
          {116, word(-std::sin(radians(255)))}}},
        // The input row.
        {"left input at 254", [](P& p) { turn(*p.m_reverse_left_input, 254); }, {{119, 0x800000}}},
        {"right input at 127", [](P& p) { turn(*p.m_reverse_right_input, 127); }, {{120, 0x400000}}},
        {"left direct off", [](P& p) { turn(*p.m_reverse_left_direct, 255); }, {{124, 0x808102}}},
        {"use left on", [](P& p) { tick(*p.m_reverse_use_left, true); }, {{121, 0x800000}}},
        {"use left off", [](P& p) { tick(*p.m_reverse_use_left, false); }, {{121, 0}}},
        {"analog input", [](P& p) { pick(*p.m_reverse_input_selection, 1); }, {{126, 0x800000}}},
        {"digital input", [](P& p) { pick(*p.m_reverse_input_selection, 0); }, {{126, 0}}},
        {"no input selected", [](P& p) { pick(*p.m_reverse_input_selection, wxNOT_FOUND); }, {}},
        // Handlers read their control, whatever the event carries.
        {"knob event with a stale value",
         [](P& p) {
             // The knob is placed at 254 first, so that the control and the event raised below
             // disagree and the resulting word shows which of them was read.
             p.m_reverse_mix->SetValue(254);
             // The event claims position 0. A handler that trusted it would send 0, while reading
             // the knob gives 254/254, the expected 0x800000.
             wxSpinDoubleEvent event(wxEVT_COLOR_KNOB_CHANGED, p.m_reverse_mix->GetId(), 0);
             raise(*p.m_reverse_mix, event);
         },
         {{0, 0x800000}}},
        {"angle event with a stale value",
         [](P& p) {
             // The control sits at 0 degrees while the event will say 45, and the two angles give
             // different triples.
             p.m_reverse_pd_mix->SetValue(0);
             // Taking 45 from the event would give 0x5A8275 as the sine word. The expected triple
             // 0, 0x800000, 0 is the sine, cosine and negated sine of 0 degrees, the control's own
             // value.
             wxSpinDoubleEvent event(wxEVT_SPINCTRLDOUBLE, p.m_reverse_pd_mix->GetId(), 45);
             raise(*p.m_reverse_pd_mix, event);
         },
         {{112, 0}, {111, 0x800000}, {110, 0}}},
        {"switch event without a state",
         [](P& p) {
             // Setting a wxCheckBox from code raises no wxEVT_CHECKBOX, so the handler runs only
             // through the explicit raise below.
             p.m_reverse_kill_dry->SetValue(true);
             // A fresh wxCommandEvent carries the integer 0, which IsChecked reads as unticked. A
             // handler relying on it would send the "off" word 0x800000 instead of 0x0FFF9DB3.
             wxCommandEvent event(wxEVT_CHECKBOX, p.m_reverse_kill_dry->GetId());
             raise(*p.m_reverse_kill_dry, event);
         },
         {{125, 0x0FFF9DB3}}},
    };
    // One pedal and one panel serve the whole table, so a control keeps the position an earlier
    // row gave it. A new row should set whatever it depends on.
    Pedal pedal(orvel::sim::createEmulator("262"));
    P* panel = reversePanelFor(pedal);
    expectChanges(*panel, pedal, changes);
    // None of the changes above may have asked the user anything. The check comes once, after the
    // table, because the prompter collects its requests over the whole test.
    EXPECT_TRUE(m_prompter.requests().empty());
}

// The time curve follows the Common Controls' warp choice, shown before it
// is sent; the group's own warp choice has no say, and choosing a warp sends
// nothing until the knob moves.
TEST_F(ReverseControlsTest, TimeFollowsTheCommonWarpChoice) {
    Pedal pedal(orvel::sim::createEmulator("262"));
    P* panel = reversePanelFor(pedal);
    // The group's own choice on a curve that would give other words.
    panel->m_reverse_time_warp->SetSelection(4);
    // The rows depend on their order. "cubic at 254" picks no warp and relies on the choice left
    // by the row before it; moved behind the inverse quadratic row, it would no longer test the
    // cubic curve. Each row expects a single word at index 1, so the picks inside the actions must
    // not add one.
    const std::vector<Change> changes = {
        {"linear at 127",
         [](P& p) {
             // The warp is chosen before the knob is turned, since the curve is applied when the
             // knob moves. Linear maps 127 to 127/254 = 0.5, which is 0x400000 and shown as 0.50.
             pick(*p.m_dlpt_time_warp, 2);
             turn(*p.m_reverse_time, 127);
         },
         {{1, 0x400000}},
         "0.50"},
        {"cubic at 127",
         [](P& p) {
             // The same knob position under another curve gives 0x14CCCC, or 1363148/8388608 =
             // 0.1625. The text shows it with two decimals as 0.16, while the word keeps the full
             // precision.
             pick(*p.m_dlpt_time_warp, 0);
             turn(*p.m_reverse_time, 127);
         },
         {{1, 0x14CCCC}},
         "0.16"},
        {"cubic at 254", [](P& p) { turn(*p.m_reverse_time, 254); }, {{1, 0x800000}}, "1.00"},
        {"inverse quadratic at 127",
         [](P& p) {
             // Here position 127 lands above the linear half: 0x599999 is 0.7 cut off to a whole
             // step.
             pick(*p.m_dlpt_time_warp, 3);
             turn(*p.m_reverse_time, 127);
         },
         {{1, 0x599999}},
         "0.70"},
        {"no warp selected",
         [](P& p) {
             // The selection is cleared directly rather than through pick, so that just the state
             // of the choice changes before the knob is turned.
             p.m_dlpt_time_warp->SetSelection(wxNOT_FOUND);
             // Position 200 is well away from zero on the knob, so the expected word 0 and the
             // text 0.00 come from the absent warp and not from the knob position.
             turn(*p.m_reverse_time, 200);
         },
         {{1, 0}},
         "0.00"},
    };
    expectChanges(*panel, pedal, changes);
    EXPECT_TRUE(m_prompter.requests().empty());
}

// "Analog Dry" speaks to an open model-262 reverb's test levels directly:
// nothing logged or stored, and nothing at all otherwise.
TEST_F(ReverseControlsTest, AnalogDryDrivesTheTestLevelsOfAnOpenReverbOnly) {
    Pedal reverb(orvel::sim::createEmulator("262"));
    P* panel = reversePanelFor(reverb);
    // A copy of the buffer's bytes, not a view of them: the comparison after the loop needs the
    // values from before the knob was turned.
    const std::vector<std::uint8_t> before(panel->configBuffer.bytes().begin(), panel->configBuffer.bytes().end());
    // A marker text, so that a log line written by any of the turns below would replace or extend
    // it and be noticed.
    panel->logText->ChangeValue("none");
    // Pairs of knob position and expected level byte. The scale is 192 at 254, so 127 gives
    // 127/254 * 192 = 96. Unlike the level knobs in the table test, the off position 255 does not
    // go past the top but stays at 192. The first pair is spelled out because it gives the braced
    // list its element type.
    for (const auto& [v, level] : {std::pair{127.0, 96}, {254.0, 192}, {255.0, 192}, {0.0, 0}}) {
        // Marks where this turn's reports begin, so that those of earlier turns and of the panel's
        // set-up are not counted.
        const std::size_t from = reverb.sent().size();
        turn(*panel->m_reverse_analog_dry, v);
        // The reports are read straight after the turn, with no WaitForSends in between, so this
        // control's report must already be recorded when its handler returns.
        const auto reports = reportsWith(reverb, from, 0x79);
        // This has to be an ASSERT: the next lines index reports[0], which would be out of bounds
        // if nothing had been sent.
        ASSERT_EQ(reports.size(), 1u) << v;
        // The same level is expected in both bytes, 1 and 2, for one knob position.
        EXPECT_EQ(reports[0][1], level) << v;
        EXPECT_EQ(reports[0][2], level) << v;
        // The total may grow by one only. Together with the count of 0x79 reports this rules out
        // an extra report of another kind, such as a parameter word.
        EXPECT_EQ(reverb.sent().size(), from + 1);
    }
    EXPECT_EQ(panel->logText->GetValue(), "none");
    // With three iterators std::equal compares as many bytes as the snapshot holds, so the buffer
    // must still be at least that long.
    EXPECT_TRUE(std::equal(before.begin(), before.end(), panel->configBuffer.bytes().begin()));

    // Only the open flag changes; panel and pedal stay connected. The same turn to 127 that gave
    // level 96 above must now send nothing, so the handler has to look at the flag and not just at
    // the presence of a device.
    reverb.device().m_isOpen = false;
    std::size_t from = reverb.sent().size();
    turn(*panel->m_reverse_analog_dry, 127);
    EXPECT_EQ(reverb.sent().size(), from);
    reverb.device().m_isOpen = true;

    // An open pedal of another model. Being open is not enough for the handler to send: the model
    // must match as well.
    Pedal spring(orvel::sim::createEmulator("249"));
    P* springPanel = panelFor(&spring.device());
    from = spring.sent().size();
    turn(*springPanel->m_reverse_analog_dry, 127);
    EXPECT_EQ(spring.sent().size(), from);

    // A panel without a device. There is no list of sent reports to count here, so the log marker
    // stands in as the observable result, and the turn must also get through without touching a
    // null device.
    P* unattached = panelFor(nullptr);
    unattached->logText->ChangeValue("none");
    turn(*unattached->m_reverse_analog_dry, 127);
    EXPECT_EQ(unattached->logText->GetValue(), "none");
    EXPECT_TRUE(m_prompter.requests().empty());
}

// A 24X-family pedal receives every word eight indices further on; the
// buffer keeps the group's own indices.
TEST_F(ReverseControlsTest, A24XPedalGetsEachWordEightIndicesFurtherOn) {
    Pedal pedal(orvel::sim::createEmulator("249"));
    P* panel = panelFor(&pedal.device());
    // The stored words carry the group's own indices, and the wire indices are derived from them
    // in the loop. That keeps the shift of eight in one place and lets a single list check both
    // the buffer and the reports.
    const struct {
        const char* what;
        std::function<void(P&)> act;
        std::vector<Word> stored;
    } changes[] = {
        {"mix at 254", [](P& p) { turn(*p.m_reverse_mix, 254); }, {{0, 0x800000}}},
        {"analog input", [](P& p) { pick(*p.m_reverse_input_selection, 1); }, {{126, 0x800000}}},
        {"left/right mix at 45",
         [](P& p) { spin(*p.m_reverse_pd_mix, 45); },
         {{112, 0x5A8275}, {111, 0x5A827D}, {110, 0x0FA57D8B}}},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        const std::size_t from = pedal.sent().size();
        c.act(*panel);
        // Sending may still be under way when the action returns, so the reports are read only
        // after this wait. Without it the lists could be compared too early.
        panel->WaitForSends();
        // A 24X-family 0x71: the id and the value big-endian, no extra byte.
        std::vector<Word> onWire;
        // Collects just the parameter reports made since the mark. The last check of the loop
        // compares this number with the total, so other kinds of report cannot slip by.
        const auto reports = reportsWith(pedal, from, 0x71);
        for (const Bytes& r : reports) {
            // The decoding below reads up to r[6], so a shorter report has to end the test before
            // it is indexed.
            ASSERT_GE(r.size(), 7u);
            // Bytes 1 and 2 form the index, and bytes 3 to 6 the value, highest byte first. For
            // "mix at 254" that is 00 08 and 00 80 00 00, giving index 8 and 0x800000. The value
            // bytes are widened to 32 unsigned bits before shifting, because a plain byte is
            // promoted to int and a high one shifted by 24 would reach the sign bit.
            onWire.push_back({(r[1] << 8) | r[2], (std::uint32_t{r[3]} << 24) | (std::uint32_t{r[4]} << 16) |
                                                      (std::uint32_t{r[5]} << 8) | r[6]});
        }
        std::vector<Word> expected;
        for (const Word& w : c.stored) {
            // The value is carried over unchanged and the index alone moves: the angle triple
            // stored at 112, 111 and 110 is expected on the wire at 120, 119 and 118.
            expected.push_back({w.index + 8, w.value});
            // The buffer is looked up with the unshifted index, so a shift applied before storing
            // would fail here even if the wire were right.
            EXPECT_EQ(panel->configBuffer.word(w.index), w.value) << w.index;
        }
        // Compares the vectors as a whole, so the order of the words counts, as does a missing or
        // repeated one.
        EXPECT_EQ(onWire, expected);
        EXPECT_EQ(pedal.sent().size(), from + reports.size());
    }
    EXPECT_TRUE(m_prompter.requests().empty());
}

// The group's own time-warp choice and "LFO 3" have no handler: changing
// them sends, logs, stores and shows nothing.
TEST_F(ReverseControlsTest, TheGroupsTimeWarpAndLfo3SendNothing) {
    Pedal pedal(orvel::sim::createEmulator("262"));
    P* panel = reversePanelFor(pedal);
    // Taken once, before the first change, and compared once after the last, so it covers the four
    // changes together. A failure there does not tell which of them wrote to the buffer.
    const std::vector<std::uint8_t> before(panel->configBuffer.bytes().begin(), panel->configBuffer.bytes().end());
    const struct {
        const char* what;
        // The rows carry no expected words, unlike the other tables, since the outcome is the same
        // for each: no report and both texts left alone.
        std::function<void(P&)> act;
    } changes[] = {
        {"time warp Cubic", [](P& p) { pick(*p.m_reverse_time_warp, 0); }},
        {"time warp Inv. Cubic", [](P& p) { pick(*p.m_reverse_time_warp, 4); }},
        {"LFO 3 at 0", [](P& p) { spin(*p.m_reverse_ap_lfo3, 0); }},
        {"LFO 3 at 120", [](P& p) { spin(*p.m_reverse_ap_lfo3, 120); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        // The markers are written anew for each change, so a text altered by one row is reported
        // under that row and does not make the following ones fail too.
        panel->valueText->ChangeValue("unchanged");
        panel->logText->ChangeValue("none");
        const std::size_t from = pedal.sent().size();
        c.act(*panel);
        // Waiting matters although nothing is expected: a word still on its way would otherwise
        // arrive after the count below and go unnoticed.
        panel->WaitForSends();
        // Compares the total and not one kind of report, so a report of any sort fails the row.
        EXPECT_EQ(pedal.sent().size(), from);
        EXPECT_EQ(panel->valueText->GetValue(), "unchanged");
        EXPECT_EQ(panel->logText->GetValue(), "none");
    }
    EXPECT_TRUE(std::equal(before.begin(), before.end(), panel->configBuffer.bytes().begin()));
    EXPECT_TRUE(m_prompter.requests().empty());
}

}  // namespace
