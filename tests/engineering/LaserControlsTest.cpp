// "Laser Verb Controls" of the engineering panel driven as a user would, on
// an emulated reverb under the "Laser" algorithm: the words each control
// sends, the value text, the log line and the stored words; the two check
// boxes that share the cascade word; the mono chain and the plexor sharing
// their triple; the time curve following the Common Controls' warp choice;
// the analog dry test levels; a 24X-family pedal's wire indices.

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
#include <optional>
#include <utility>
#include <vector>

namespace {

using namespace orvel::test;
using P = TY261_Test_Editor;
using Word = SentWord;

// Tests that go through laserPanelFor run with the algorithm chosen; those that call panelFor
// directly drive the same Laser handlers without choosing it. The Pedal is a local of each test
// and has to outlive the use of the panel, which works on its device.
class LaserControlsTest : public GroupControlsTest {
protected:
    // A reverb's panel under "Laser".
    TY261_Test_Editor* laserPanelFor(Pedal& reverb) { return panelUnder(reverb, kLaser); }
};

// One panel and one pedal serve the whole table, so a row starts from the state the rows above it
// left. "Double lengths on under the cascade" expects {63, 4} because "cascade on" ran just before
// it; with the cascade off the same tick sends word 13 alone. A new row must not disturb a check
// box, spin or stored word that a later row counts on.
TEST_F(LaserControlsTest, EachControlSendsItsWordsToTheReverbLogsAndStoresThem) {
    // A row holds a name, an action, the words the action must send, then optionally the value
    // text and the words the buffer must hold although this action did not send them. Gains are
    // 28-bit two's complement with 23 fraction bits, cut toward zero: 1.5 is 0xC00000, 0.1 is
    // 838860.8 and so 0xCCCCC, −1 is 0x0F800000. A level knob counts as a fraction of 254, so its
    // off position, 255, is not zero but 255/254, or 0x808102.
    const std::vector<Change> changes = {
        // Scale and pre-delays.
        {"scale at 1.5", [](P& p) { spin(*p.m_laser_time_scale, 1.5); }, {{2, 0xC00000}}},
        {"scale at 0.1", [](P& p) { spin(*p.m_laser_time_scale, 0.1); }, {{2, 0xCCCCC}}},
        {"pre-delay left at 0.99", [](P& p) { spin(*p.m_laser_pd_left, 0.99); }, {{12, 0x7EB851}}},
        {"pre-delay right at 0.5", [](P& p) { spin(*p.m_laser_pd_right, 0.5); }, {{11, 0x400000}}},
        {"master pre-delay at 127", [](P& p) { turn(*p.m_laser_pd_master, 127); }, {{10, 0x400000}}},
        // Raw knob words.
        {"mix at 254", [](P& p) { turn(*p.m_laser_mix, 254); }, {{0, 0x800000}}},
        {"mix off", [](P& p) { turn(*p.m_laser_mix, 255); }, {{0, 0x808102}}},
        {"kill dry on", [](P& p) { tick(*p.m_laser_kill_dry, true); }, {{83, 0x0FFF9DB3}}},
        {"kill dry off", [](P& p) { tick(*p.m_laser_kill_dry, false); }, {{83, 0x800000}}},
        {"master diffusion at 127", [](P& p) { turn(*p.m_laser_diffusion, 127); }, {{20, 0x400000}}},
        {"output volume at 254", [](P& p) { turn(*p.m_laser_output, 254); }, {{40, 0x800000}}},
        {"reverb send at 127", [](P& p) { turn(*p.m_laser_send, 127); }, {{39, 0x400000}}},
        // The reverb level reaches 1.5.
        {"reverb level at 254", [](P& p) { turn(*p.m_laser_reverb_level, 254); }, {{65, 0xC00000}}},
        {"reverb level at 127", [](P& p) { turn(*p.m_laser_reverb_level, 127); }, {{65, 0x600000}}},
        {"reverb level at 0", [](P& p) { turn(*p.m_laser_reverb_level, 0); }, {{65, 0}}},
        {"early reflections at 127", [](P& p) { turn(*p.m_laser_early_level, 127); }, {{66, 0x400000}}},
        // Loop levels: the bass loop is −1 at 0, the treble loop follows its
        // curve down to −0.9375.
        {"loop bass level at 0", [](P& p) { turn(*p.m_laser_loop_bass_level, 0); }, {{3, 0x0F800000}}},
        {"loop bass level at 127", [](P& p) { turn(*p.m_laser_loop_bass_level, 127); }, {{3, 0x0FE80000}}},
        {"loop bass level at 254", [](P& p) { turn(*p.m_laser_loop_bass_level, 254); }, {{3, 0}}},
        {"loop treble level at 0", [](P& p) { turn(*p.m_laser_loop_treble_level, 0); }, {{5, 0x0F880000}}},
        {"loop treble level at 254", [](P& p) { turn(*p.m_laser_loop_treble_level, 254); }, {{5, 0}}},
        // Loop, pre-delay and wet corners at 24000 Hz, sent then shown.
        {"loop bass freq at 127", [](P& p) { turn(*p.m_laser_loop_bass_freq, 127); }, {{4, 0x7A52D5}}, "173.21"},
        {"loop treble freq at 0",
         [](P& p) { turn(*p.m_laser_loop_treble_freq, 0); },
         {{6, word(pole(750, 24000))}},
         "750.00"},
        // The loop low pass falls as the knob turns up; half the rate gives −1.
        {"loop low pass at 0", [](P& p) { turn(*p.m_laser_loop_lp, 0); }, {{7, 0x0F800000}}, "12000.00"},
        {"loop low pass at 254", [](P& p) { turn(*p.m_laser_loop_lp, 254); }, {{7, word(pole(400, 24000))}}, "400.00"},
        {"pre-delay high pass at 0", [](P& p) { turn(*p.m_laser_pd_hp, 0); }, {{47, 0x7F54DF}}, "20.00"},
        {"pre-delay high pass at 254",
         [](P& p) { turn(*p.m_laser_pd_hp, 254); },
         {{47, word(pole(8000, 24000))}},
         "8000.00"},
        {"pre-delay low pass at 0", [](P& p) { turn(*p.m_laser_pd_lp, 0); }, {{48, 0x0F800000}}, "12000.00"},
        {"pre-delay low pass at 254", [](P& p) { turn(*p.m_laser_pd_lp, 254); }, {{48, 0x7F54DF}}, "20.00"},
        // The falling scale's off position is one step past the top.
        {"pre-delay low pass off",
         [](P& p) { turn(*p.m_laser_pd_lp, 255); },
         {{48, word(pole(logStep(255, 20, 12000), 24000))}},
         "12306.05"},
        // The pre-delay input matrix, feedback, mix angle and in/out mix.
        {"left to left at 0.5", [](P& p) { spin(*p.m_laser_pd_left_left, 0.5); }, {{50, 0x400000}}},
        {"left to right at 0.25", [](P& p) { spin(*p.m_laser_pd_left_right, 0.25); }, {{49, 0x200000}}},
        {"right to left at 0.75", [](P& p) { spin(*p.m_laser_pd_right_left, 0.75); }, {{52, 0x600000}}},
        {"right to right at 1", [](P& p) { spin(*p.m_laser_pd_right_right, 1); }, {{51, 0x800000}}},
        {"pre-delay feedback at 254", [](P& p) { turn(*p.m_laser_pd_feedback, 254); }, {{53, 0x800000}}},
        {"left/right mix at 45",
         [](P& p) { spin(*p.m_laser_pd_mix, 45); },
         {{56, 0x5A8275}, {55, 0x5A827D}, {54, 0x0FA57D8B}}},
        {"left/right mix at 0", [](P& p) { spin(*p.m_laser_pd_mix, 0); }, {{56, 0}, {55, 0x800000}, {54, 0}}},
        {"in/out mix at 127", [](P& p) { turn(*p.m_laser_pd_io_mix, 127); }, {{57, 0x400000}}},
        // All-pass gains.
        {"chain all pass at 0.8", [](P& p) { spin(*p.m_laser_chain_ap, 0.8); }, {{21, 0x666666}}},
        {"pre-delay all pass at 0.5", [](P& p) { spin(*p.m_laser_pd_ap, 0.5); }, {{22, 0x400000}}},
        // The plexor's own angle uses 3.14159 for π: not exact at 90.
        {"plexor at 90",
         [](P& p) { spin(*p.m_laser_ap_fb_plex, 90); },
         {{60, 0x7FFFFF}, {59, 0xB}, {58, 0x0F800001}}},
        // Offset cascade and double lengths share word 63.
        {"cascade on", [](P& p) { tick(*p.m_laser_offset_cascade, true); }, {{63, 8}}},
        {"double lengths on under the cascade",
         [](P& p) { tick(*p.m_laser_double_lengths, true); },
         {{13, 1}, {63, 4}}},
        {"cascade off", [](P& p) { tick(*p.m_laser_offset_cascade, false); }, {{63, 0}}},
        {"double lengths off without the cascade",
         [](P& p) { tick(*p.m_laser_double_lengths, false); },
         {{13, 0}},
         std::nullopt,
         {{63, 0}}},
        {"double lengths on without the cascade",
         [](P& p) { tick(*p.m_laser_double_lengths, true); },
         {{13, 1}},
         std::nullopt,
         {{63, 0}}},
        {"cascade on with double lengths", [](P& p) { tick(*p.m_laser_offset_cascade, true); }, {{63, 4}}},
        {"double lengths off under the cascade",
         [](P& p) { tick(*p.m_laser_double_lengths, false); },
         {{13, 0}, {63, 8}}},
        // Mono chain: the exact 90-degree triple while checked; the plexor
        // then still sends its own triple and leaves the chain word alone.
        {"plexor at 45", [](P& p) { spin(*p.m_laser_ap_fb_plex, 45); }, {{60, 0x5A8275}, {59, 0x5A827D}, {58, 0x0FA57D8B}}},
        {"mono chain on",
         [](P& p) { tick(*p.m_laser_mono_chain, true); },
         {{61, 0x800000}, {60, 0x800000}, {59, 0}, {58, 0x0F800000}}},
        {"plexor at 45 under the mono chain",
         [](P& p) { spin(*p.m_laser_ap_fb_plex, 45); },
         {{60, 0x5A8275}, {59, 0x5A827D}, {58, 0x0FA57D8B}},
         std::nullopt,
         {{61, 0x800000}}},
        {"mono chain off with the plexor at 45",
         [](P& p) { tick(*p.m_laser_mono_chain, false); },
         {{61, 0}, {60, 0x5A8275}, {59, 0x5A827D}, {58, 0x0FA57D8B}}},
        {"mono chain off with the plexor at 0",
         [](P& p) {
             // SetValue raises no event, so the plexor comes to 0 without sending a triple of its
             // own. The mono chain handler then reads the angle from the control: word 60 is the
             // sine, 59 the cosine and 58 the negated sine, hence 0, 0x800000 and 0. At 45
             // degrees, with 3.14159 for π, the sine is 5931637 and the cosine 5931645, which is
             // why those two words differ by 8.
             p.m_laser_ap_fb_plex->SetValue(0);
             // The box is already clear from the row above, yet word 61 and the triple are
             // expected again: the handler answers the event, not a change of state.
             tick(*p.m_laser_mono_chain, false);
         },
         {{61, 0}, {60, 0}, {59, 0x800000}, {58, 0}}},
        // Lengths: the offsets are plain integers of 1024 per step.
        {"base master at 254", [](P& p) { turn(*p.m_laser_base_master, 254); }, {{14, 0x800000}}},
        {"offset master off", [](P& p) { turn(*p.m_laser_offset_master, 255); }, {{17, 0x808102}}},
        {"base length right at 0.5", [](P& p) { spin(*p.m_laser_base_right, 0.5); }, {{15, 0x400000}}},
        {"base length left at 0.25", [](P& p) { spin(*p.m_laser_base_left, 0.25); }, {{16, 0x200000}}},
        {"offset length right at 8", [](P& p) { spin(*p.m_laser_offset_right, 8); }, {{18, 0x2000}}},
        {"offset length right at 20", [](P& p) { spin(*p.m_laser_offset_right, 20); }, {{18, 0x5000}}},
        {"offset length left at 0", [](P& p) { spin(*p.m_laser_offset_left, 0); }, {{19, 0}}},
        {"offset length left at 13", [](P& p) { spin(*p.m_laser_offset_left, 13); }, {{19, 13312}}},
        // The three modulation blocks: depth 0..40960, rate 0.1..20 Hz per
        // 1024 samples of 48000 Hz, scale 1/1024..1, phase as a fraction of
        // a turn.
        {"pre-delay depth at 127", [](P& p) { turn(*p.m_laser_pd_depth, 127); }, {{26, 20480}}},
        {"pre-delay depth at 254", [](P& p) { turn(*p.m_laser_pd_depth, 254); }, {{26, 40960}}},
        {"pre-delay rate at 0", [](P& p) { turn(*p.m_laser_pd_rate, 0); }, {{27, 0x45E7}}, " 0.10"},
        {"pre-delay rate at 254", [](P& p) { turn(*p.m_laser_pd_rate, 254); }, {{27, 0x369D03}}, "20.00"},
        {"pre-delay rate scale at 0", [](P& p) { turn(*p.m_laser_pd_scale, 0); }, {{28, 0x2000}}},
        {"pre-delay phase at 180", [](P& p) { spin(*p.m_laser_pd_offset, 180); }, {{29, 0x400000}}},
        {"all-pass depth off", [](P& p) { turn(*p.m_laser_ap_depth, 255); }, {{30, 41121}}},
        {"all-pass rate at 127",
         [](P& p) { turn(*p.m_laser_ap_rate, 127); },
         {{31, word(1024 * std::sqrt(2.0) / 48000)}},
         " 1.41"},
        {"all-pass rate scale at 254", [](P& p) { turn(*p.m_laser_ap_scale, 254); }, {{32, 0x800000}}},
        {"all-pass phase at 45", [](P& p) { spin(*p.m_laser_ap_offset, 45); }, {{33, 0x100000}}},
        {"delay depth at 127", [](P& p) { turn(*p.m_laser_delay_depth, 127); }, {{34, 20480}}},
        {"delay rate at 0", [](P& p) { turn(*p.m_laser_delay_rate, 0); }, {{35, 0x45E7}}, " 0.10"},
        {"delay rate scale at 127",
         [](P& p) { turn(*p.m_laser_delay_scale, 127); },
         {{36, word(0.5 * 0.9990234375 + 0.0009765625)}}},
        {"delay phase at 90 whatever the all-pass phase",
         [](P& p) {
             // Moves the all-pass phase without an event, so word 33 keeps the 0x100000 stored by
             // the earlier row at 45 degrees (45/360 is 0.125). Had the delay handler read or
             // resent this control, 0x600000 for 270 degrees would turn up.
             p.m_laser_ap_offset->SetValue(270);
             // 90 degrees is a quarter of a turn, 0.25, and so 0x200000 in word 37.
             spin(*p.m_laser_delay_offset, 90);
         },
         {{37, 0x200000}},
         std::nullopt,
         {{33, 0x100000}}},
        // Wet shelves and injection filters at 24000 Hz.
        {"wet bass level at 0", [](P& p) { turn(*p.m_laser_wet_bass_level, 0); }, {{41, 0x0FA00000}}},
        {"wet bass level at 254", [](P& p) { turn(*p.m_laser_wet_bass_level, 254); }, {{41, 0x1800000}}},
        {"wet bass freq at 127", [](P& p) { turn(*p.m_laser_wet_bass_freq, 127); }, {{42, 0x7A52D5}}, "173.21"},
        {"wet treble level at 127", [](P& p) { turn(*p.m_laser_wet_treble_level, 127); }, {{43, 0}}},
        {"wet treble freq at 254",
         [](P& p) { turn(*p.m_laser_wet_treble_freq, 254); },
         {{44, word(pole(8000, 24000))}},
         "8000.00"},
        {"wet injection high pass at 0", [](P& p) { turn(*p.m_laser_wet_hp, 0); }, {{45, 0x7F54DF}}, "20.00"},
        {"wet injection low pass at 0", [](P& p) { turn(*p.m_laser_wet_lp, 0); }, {{46, 0x0F800000}}, "12000.00"},
        {"wet injection low pass at 254",
         [](P& p) { turn(*p.m_laser_wet_lp, 254); },
         {{46, word(pole(100, 24000))}},
         "100.00"},
        // The exciter's filters at 48000 Hz; its low passes rise with the
        // knob.
        {"pre-drive high pass at 0", [](P& p) { turn(*p.m_laser_hfe_pre_hp, 0); }, {{67, 0x7FAA53}}, "20.00"},
        {"pre-drive low pass at 0", [](P& p) { turn(*p.m_laser_hfe_pre_lp, 0); }, {{68, 0x7FAA53}}, "20.00"},
        {"pre-drive low pass at 254",
         [](P& p) { turn(*p.m_laser_hfe_pre_lp, 254); },
         {{68, word(pole(12000, 48000))}},
         "12000.00"},
        {"post drive high pass at 254",
         [](P& p) { turn(*p.m_laser_hfe_post_hp, 254); },
         {{69, word(pole(8000, 48000))}},
         "8000.00"},
        {"post drive low pass at 0", [](P& p) { turn(*p.m_laser_hfe_post_lp, 0); }, {{70, 0x7FAA53}}, "20.00"},
        {"post drive low pass at 254",
         [](P& p) { turn(*p.m_laser_hfe_post_lp, 254); },
         {{70, word(pole(12000, 48000))}},
         "12000.00"},
        {"distortion at 127", [](P& p) { turn(*p.m_laser_hfe_distortion, 127); }, {{71, 0x400000}}},
        {"odd drive at 254", [](P& p) { turn(*p.m_laser_hfe_odd, 254); }, {{72, 0x800000}}},
        {"even drive at 127", [](P& p) { turn(*p.m_laser_hfe_even, 127); }, {{73, 0x400000}}},
        {"drive at 2", [](P& p) { spin(*p.m_laser_hfe_drive, 2); }, {{74, 0x1000000}}},
        {"odd scale at 0.35", [](P& p) { spin(*p.m_laser_hfe_odd_drive, 0.35); }, {{75, 0x2CCCCC}}},
        {"even scale at 15.99", [](P& p) { spin(*p.m_laser_hfe_even_drive, 15.99); }, {{76, 0x7FEB851}}},
        // The input row.
        {"left input at 254", [](P& p) { turn(*p.m_laser_left_input, 254); }, {{77, 0x800000}}},
        {"right input at 127", [](P& p) { turn(*p.m_laser_right_input, 127); }, {{78, 0x400000}}},
        {"left direct off", [](P& p) { turn(*p.m_laser_left_direct, 255); }, {{82, 0x808102}}},
        {"use left on", [](P& p) { tick(*p.m_laser_use_left, true); }, {{79, 0x800000}}},
        {"use left off", [](P& p) { tick(*p.m_laser_use_left, false); }, {{79, 0}}},
        {"analog input", [](P& p) { pick(*p.m_laser_input_selection, 1); }, {{84, 0x800000}}},
        {"digital input", [](P& p) { pick(*p.m_laser_input_selection, 0); }, {{84, 0}}},
        {"no input selected", [](P& p) { pick(*p.m_laser_input_selection, wxNOT_FOUND); }, {}},
        // Handlers read their controls, whatever the event carries.
        {"switch event without a state",
         [](P& p) {
             // The cascade was left checked by the rows above and double lengths clear. Clearing
             // the box here without an event makes the control and the event below disagree.
             p.m_laser_offset_cascade->SetValue(false);
             wxCommandEvent event(wxEVT_CHECKBOX, p.m_laser_offset_cascade->GetId());
             // A check box event carries its state in this integer, and 1 means checked. A handler
             // that trusted it would send 8 in word 63; reading the control gives the expected 0.
             event.SetInt(1);
             raise(*p.m_laser_offset_cascade, event);
         },
         {{63, 0}}},
        {"angle event with a stale value",
         [](P& p) {
             // The control says 0 degrees while the event built next says 45, so the words sent
             // show which of the two the handler used.
             p.m_laser_ap_fb_plex->SetValue(0);
             // The last argument is the value the event carries. Taken at its word it would give
             // 0x5A8275, 0x5A827D and 0x0FA57D8B in place of the triple for 0 degrees.
             wxSpinDoubleEvent event(wxEVT_SPINCTRLDOUBLE, p.m_laser_ap_fb_plex->GetId(), 45);
             raise(*p.m_laser_ap_fb_plex, event);
         },
         {{60, 0}, {59, 0x800000}, {58, 0}}},
    };
    // The filter rows count on this model's rates: the loop, pre-delay and wet corners are worked
    // out at 24000 Hz, the exciter's at 48000 Hz. The same 20 Hz corner is therefore 0x7F54DF in
    // word 47 but 0x7FAA53 in word 67.
    Pedal pedal(orvel::sim::createEmulator("262"));
    P* panel = laserPanelFor(pedal);
    // Negative words in the table are cut toward zero before the sign is applied. "Kill dry on" is
    // −0.003: 25165.8 becomes 25165, and 0x10000000 less that is 0x0FFF9DB3. Frequency and rate
    // knobs move by equal ratios, so the middle position is the geometric mean of the ends: 0.1
    // and 20 Hz give the square root of 2, shown as 1.41.
    expectChanges(*panel, pedal, changes);
    // Right words alone would not reveal a question put to the user on the way, so the prompter is
    // checked as well.
    EXPECT_TRUE(m_prompter.requests().empty());
}

// The time curve follows the Common Controls' warp choice, shown before it
// is sent; the group's own warp choice has no say.
TEST_F(LaserControlsTest, TimeFollowsTheCommonWarpChoice) {
    // A pedal and panel of its own, so that the time word and both warp choices owe nothing to the
    // long table of the first test.
    Pedal pedal(orvel::sim::createEmulator("262"));
    P* panel = laserPanelFor(pedal);
    // The group's own choice on a curve that would give other words.
    panel->m_laser_time_warp->SetSelection(4);
    // The knob at 127 is 0.5 of its travel, which makes the curves easy to tell apart: linear
    // keeps 0.5, or 0x400000, while the cubic choice gives 0.1625, or 0x14CCCC, shown as 0.16. The
    // rows run in this order on one panel, each setting the common choice anew before the knob
    // turns.
    const std::vector<Change> changes = {
        {"linear at 127",
         [](P& p) {
             // Index 2 is the linear curve. It has to be picked before the knob turns, since the
             // time is worked out with the choice that stands at that moment.
             pick(*p.m_dlpt_time_warp, 2);
             turn(*p.m_laser_time, 127);
         },
         {{1, 0x400000}},
         "0.50"},
        {"cubic at 127",
         [](P& p) {
             // The knob already stands at 127 from the row above, so the curve alone accounts for
             // the new word.
             pick(*p.m_dlpt_time_warp, 0);
             turn(*p.m_laser_time, 127);
         },
         {{1, 0x14CCCC}},
         "0.16"},
        {"no warp selected",
         [](P& p) {
             // Clears the choice with no event. Without a curve the time falls to 0 in both the
             // word and the text, whatever the knob says.
             p.m_dlpt_time_warp->SetSelection(wxNOT_FOUND);
             // Far from 0 on purpose: under the linear curve 200 would read 0.79, so a 0 can only
             // come from the missing choice.
             turn(*p.m_laser_time, 200);
         },
         {{1, 0}},
         "0.00"},
        {"the group's own choice sends nothing", [](P& p) { pick(*p.m_laser_time_warp, 0); }, {}},
    };
    expectChanges(*panel, pedal, changes);
    EXPECT_TRUE(m_prompter.requests().empty());
}

// "Analog Dry" speaks to an open model-262 reverb's test levels directly:
// nothing logged or stored, and nothing at all otherwise.
TEST_F(LaserControlsTest, AnalogDryDrivesTheTestLevelsOfAnOpenReverbOnly) {
    // Of the three situations tried here, this is the one that must speak: a model 262, open, with
    // its panel under Laser. The closed device and the other model follow.
    Pedal reverb(orvel::sim::createEmulator("262"));
    P* panel = laserPanelFor(reverb);
    // The panel changes its buffer in place, so the comparison at the end needs a copy of the
    // bytes and not a view of them.
    const std::vector<std::uint8_t> before(panel->configBuffer.bytes().begin(), panel->configBuffer.bytes().end());
    // A marker text: if any turn below writes to the log, the marker is replaced or added to.
    panel->logText->ChangeValue("none");
    // Full travel maps to 192, so the level is the knob times 192/254: 127 gives 96, 254 gives 192
    // and 0 gives 0.
    for (const auto& [v, level] : {std::pair{127.0, 96}, {254.0, 192}, {0.0, 0}}) {
        // Taken afresh for each turn, so the search below sees the reports of this turn alone.
        const std::size_t from = reverb.sent().size();
        turn(*panel->m_laser_analog_dry, v);
        const auto reports = reportsWith(reverb, from, 0x79);
        // Stops here when the report is missing, since the next lines index into the first one.
        ASSERT_EQ(reports.size(), 1u) << v;
        EXPECT_EQ(reports[0][1], level) << v;
        // The level is sent twice in the report, and both bytes must follow the knob.
        EXPECT_EQ(reports[0][2], level) << v;
        // The search by 0x79 would overlook a report of another kind. The total shows that no
        // parameter word went along with the test levels.
        EXPECT_EQ(reverb.sent().size(), from + 1);
    }
    EXPECT_EQ(panel->logText->GetValue(), "none");
    // Compares the whole buffer byte by byte; both sides have the same length because the copy was
    // taken from this very buffer.
    EXPECT_TRUE(std::equal(before.begin(), before.end(), panel->configBuffer.bytes().begin()));

    // Clears only the flag the handler goes by. The emulated reverb stays in place, so its sent
    // reports can still be counted.
    reverb.device().m_isOpen = false;
    std::size_t from = reverb.sent().size();
    // The knob was left at 0 by the loop, so this is a real movement that would give level 96 on
    // an open device.
    turn(*panel->m_laser_analog_dry, 127);
    EXPECT_EQ(reverb.sent().size(), from);
    reverb.device().m_isOpen = true;

    // This pedal is open, so silence here is down to its model and not to a closed device.
    Pedal spring(orvel::sim::createEmulator("249"));
    P* springPanel = panelFor(&spring.device());
    // Counted after the panel is made, so whatever is sent while the panel is set up stays out of
    // the comparison.
    from = spring.sent().size();
    turn(*springPanel->m_laser_analog_dry, 127);
    EXPECT_EQ(spring.sent().size(), from);
    EXPECT_TRUE(m_prompter.requests().empty());
}

// A 24X-family pedal receives the word eight indices further on; the buffer
// keeps the group's own index.
TEST_F(LaserControlsTest, A24XPedalGetsTheWordEightIndicesFurtherOn) {
    // The same "249" model that stays silent for the analog dry levels does take parameter words,
    // only at shifted indices.
    Pedal pedal(orvel::sim::createEmulator("249"));
    P* panel = panelFor(&pedal.device());
    const std::size_t from = pedal.sent().size();
    // With double lengths clear the cascade alone makes the word 8, a value that is easy to find
    // in the report's last byte.
    tick(*panel->m_laser_offset_cascade, true);
    const auto reports = reportsWith(pedal, from, 0x71);
    ASSERT_EQ(reports.size(), 1u);
    // The checks below read up to index 6: the command byte, two bytes of id and four of value. A
    // shorter report must end the test before they run.
    ASSERT_GE(reports[0].size(), 7u);
    // A 24X-family 0x71: the id and the value big-endian, no extra byte.
    EXPECT_EQ((reports[0][1] << 8) | reports[0][2], 63 + 8);
    // The bytes are widened to unsigned 32 bits before the shifts, so that moving the top byte up
    // by 24 cannot run into a sign bit. The value 8 arrives as 0, 0, 0, 8.
    EXPECT_EQ((std::uint32_t{reports[0][3]} << 24) | (std::uint32_t{reports[0][4]} << 16) |
                  (std::uint32_t{reports[0][5]} << 8) | reports[0][6],
              8u);
    // The shift by eight belongs to the wire only. Index 71 in the report and index 63 in the
    // buffer stand for the same setting, so the buffer means the same thing for either family.
    EXPECT_EQ(panel->configBuffer.word(63), 8u);
    // One report in total, so the word is not sent a second time under its unshifted index.
    EXPECT_EQ(pedal.sent().size(), from + 1);
    EXPECT_TRUE(m_prompter.requests().empty());
}

}  // namespace
