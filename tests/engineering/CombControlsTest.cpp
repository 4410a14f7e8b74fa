// "Comb Controls" of the engineering panel driven as a user would, on an
// emulated reverb under the "Comb" algorithm: the words each control sends,
// the value text, the log line and the stored words; the spins that start
// at a rounded value; the time curve following the group's own warp choice;
// the analog dry test levels.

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

constexpr double kFs = 24000;

// Raises a spin's change event without touching its value, as the panel
// does for a spin that was never moved.
void resend(wxSpinCtrlDouble& control) {
    wxSpinDoubleEvent event(wxEVT_SPINCTRLDOUBLE, control.GetId(), control.GetValue());
    raise(control, event);
}

using CombControlsTest = GroupControlsTest;

TEST_F(CombControlsTest, EachControlSendsItsWordsToTheReverbLogsAndStoresThem) {
    const std::vector<Change> changes = {
        // Scale and pre-delays.
        {"scale at 1.5", [](P& p) { spin(*p.m_comb_time_scale, 1.5); }, {{2, 0xC00000}}},
        {"scale at 0.1", [](P& p) { spin(*p.m_comb_time_scale, 0.1); }, {{2, 0xCCCCC}}},
        {"master pre-delay at 127", [](P& p) { turn(*p.m_comb_pd_master, 127); }, {{14, 0x400000}}},
        {"pre-delay left at 0.99", [](P& p) { spin(*p.m_comb_pd_left, 0.99); }, {{16, 0x7EB851}}},
        {"pre-delay right at 0.5", [](P& p) { spin(*p.m_comb_pd_right, 0.5); }, {{15, 0x400000}}},
        {"in/out crossfade at 0.25", [](P& p) { spin(*p.m_comb_pd_cf, 0.25); }, {{45, 0x200000}}},
        {"pre-delay feedback at 254", [](P& p) { turn(*p.m_comb_pd_fb, 254); }, {{41, 0x800000}}},
        // The feedback's left/right mix: sin, cos, −sin with 3.14159 for π.
        {"feedback mix at 45",
         [](P& p) { spin(*p.m_comb_pd_fb_mix, 45); },
         {{44, 0x5A8275}, {43, 0x5A827D}, {42, 0x0FA57D8B}}},
        {"feedback mix at 90",
         [](P& p) { spin(*p.m_comb_pd_fb_mix, 90); },
         {{44, 0x7FFFFF}, {43, 0xB}, {42, 0x0F800001}}},
        {"feedback mix at 30",
         [](P& p) { spin(*p.m_comb_pd_fb_mix, 30); },
         {{44, word(std::sin(radians(30)))}, {43, word(std::cos(radians(30)))}, {42, word(-std::sin(radians(30)))}}},
        {"feedback mix at 0", [](P& p) { spin(*p.m_comb_pd_fb_mix, 0); }, {{44, 0}, {43, 0x800000}, {42, 0}}},
        // The feedback filters (20..8000 Hz rising, 100..12000 Hz falling)
        // leave the value text alone.
        {"PD HP at 0", [](P& p) { turn(*p.m_comb_pd_fb_hp, 0); }, {{35, 0x7F54DF}}},
        {"PD HP at 254", [](P& p) { turn(*p.m_comb_pd_fb_hp, 254); }, {{35, word(pole(8000, kFs))}}},
        {"PD LP at 0", [](P& p) { turn(*p.m_comb_pd_fb_lp, 0); }, {{36, 0x0F800000}}},
        {"PD LP at 254", [](P& p) { turn(*p.m_comb_pd_fb_lp, 254); }, {{36, word(pole(100, kFs))}}},
        {"PD LP off", [](P& p) { turn(*p.m_comb_pd_fb_lp, 255); }, {{36, word(pole(logStep(255, 100, 12000), kFs))}}},
        // Mix and kill dry.
        {"mix at 254", [](P& p) { turn(*p.m_comb_mix, 254); }, {{0, 0x800000}}},
        {"mix off", [](P& p) { turn(*p.m_comb_mix, 255); }, {{0, 0x808102}}},
        {"mix at 0", [](P& p) { turn(*p.m_comb_mix, 0); }, {{0, 0}}},
        {"kill dry on", [](P& p) { tick(*p.m_comb_kill_dry, true); }, {{96, 0x0FFF9DB3}}},
        {"kill dry off", [](P& p) { tick(*p.m_comb_kill_dry, false); }, {{96, 0x800000}}},
        // Diffusion.
        {"master diffusion at 127", [](P& p) { turn(*p.m_comb_diffusion, 127); }, {{17, 0x400000}}},
        {"long all-pass diffusion at 0.5", [](P& p) { spin(*p.m_comb_dif_long, 0.5); }, {{18, 0x400000}}},
        {"comb diffusion at 0.99", [](P& p) { spin(*p.m_comb_dif_comb, 0.99); }, {{20, 0x7EB851}}},
        {"pre-delay diffusion at 0", [](P& p) { spin(*p.m_comb_dif_pd, 0); }, {{19, 0}}},
        {"output volume at 254", [](P& p) { turn(*p.m_comb_output, 254); }, {{27, 0x800000}}},
        // The pre-delay input matrix.
        {"left to left at 0.5", [](P& p) { spin(*p.m_comb_pd_left_left, 0.5); }, {{38, 0x400000}}},
        {"left to right at 0.25", [](P& p) { spin(*p.m_comb_pd_left_right, 0.25); }, {{37, 0x200000}}},
        {"right to left at 0.75", [](P& p) { spin(*p.m_comb_pd_right_left, 0.75); }, {{40, 0x600000}}},
        {"right to right at 1", [](P& p) { spin(*p.m_comb_pd_right_right, 1); }, {{39, 0x800000}}},
        // Pre-delay modulation: depth 0..40960, rate 0.1..10 Hz shown,
        // scale 1/512..1, phase as a fraction of a turn.
        {"modulation depth at 127", [](P& p) { turn(*p.m_comb_pd_mod_depth, 127); }, {{21, 20480}}},
        {"modulation depth at 254", [](P& p) { turn(*p.m_comb_pd_mod_depth, 254); }, {{21, 40960}}},
        {"modulation rate at 0", [](P& p) { turn(*p.m_comb_pd_mod_rate, 0); }, {{22, 0x45E7}}, " 0.10"},
        {"modulation rate at 254", [](P& p) { turn(*p.m_comb_pd_mod_rate, 254); }, {{22, 0x1B4E81}}, "10.00"},
        // r = (0.05 + 0.225) × 9.9 + 0.1 = 2.8225.
        {"modulation rate at 127",
         [](P& p) { turn(*p.m_comb_pd_mod_rate, 127); },
         {{22, word(2.8225 / 46.875)}},
         " 2.82"},
        {"modulation rate scale at 0", [](P& p) { turn(*p.m_comb_pd_mod_scale, 0); }, {{23, 0x4000}}},
        {"modulation rate scale at 254", [](P& p) { turn(*p.m_comb_pd_mod_scale, 254); }, {{23, 0x800000}}},
        {"modulation phase at 90", [](P& p) { spin(*p.m_comb_pd_mod_offset, 90); }, {{24, 0x200000}}},
        {"modulation phase at 45", [](P& p) { spin(*p.m_comb_pd_mod_offset, 45); }, {{24, 0x100000}}},
        // Long all-passes: the scale, then lengths of 24 samples a unit as
        // plain integers, right 1 at 8, left 1 at 9 and so on to left 3 at
        // 13.
        {"long all-pass scale at 0.5", [](P& p) { spin(*p.m_comb_long_ap_scale, 0.5); }, {{7, 0x400000}}},
        {"left 1 at 181", [](P& p) { spin(*p.m_comb_long_ap_L1, 181); }, {{9, 4344}}},
        {"left 2 at 200", [](P& p) { spin(*p.m_comb_long_ap_L2, 200); }, {{11, 4800}}},
        {"left 3 at 1", [](P& p) { spin(*p.m_comb_long_ap_L3, 1); }, {{13, 24}}},
        {"right 1 at 0", [](P& p) { spin(*p.m_comb_long_ap_R1, 0); }, {{8, 0}}},
        {"right 2 at 100", [](P& p) { spin(*p.m_comb_long_ap_R2, 100); }, {{10, 2400}}},
        {"right 3 at 2", [](P& p) { spin(*p.m_comb_long_ap_R3, 2); }, {{12, 48}}, std::nullopt, {{13, 24}}},
        // Filters in the combs: the low pass falls from 10000 to 1000 Hz.
        {"comb low pass at 0", [](P& p) { turn(*p.m_comb_comb_low_pass, 0); }, {{3, 0x0FB61963}}, "10000.00"},
        {"comb low pass at 254", [](P& p) { turn(*p.m_comb_comb_low_pass, 254); }, {{3, 0x6237C5}}, "1000.00"},
        // Off: one step past the top of the scale.
        {"comb low pass off",
         [](P& p) { turn(*p.m_comb_comb_low_pass, 255); },
         {{3, word(pole(logStep(255, 1000, 10000), kFs))}},
         "10091.07"},
        // The bass frequency sends c, then (1 − c) / 2.
        {"comb bass frequency at 0",
         [](P& p) { turn(*p.m_comb_comb_bass_freq, 0); },
         {{4, 0x7EAAA3}, {5, 0xAAAE}},
         "40.00"},
        {"comb bass frequency at 127",
         [](P& p) { turn(*p.m_comb_comb_bass_freq, 127); },
         {{4, 0x7A52D5}, {5, 0x2D695}},
         "173.21"},
        {"comb bass frequency at 254",
         [](P& p) { turn(*p.m_comb_comb_bass_freq, 254); },
         {{4, word(pole(750, kFs))}, {5, word((1 - pole(750, kFs)) * 0.5)}},
         "750.00"},
        {"comb bass gain at 0", [](P& p) { turn(*p.m_comb_comb_bass_level, 0); }, {{6, 0x0F800000}}},
        // One step up leaves the exception at 0: −0.9375 − (2^(−4/254) − 1).
        {"comb bass gain at 1",
         [](P& p) { turn(*p.m_comb_comb_bass_level, 1); },
         {{6, word(-0.9375 - (std::pow(2.0, (253 * 24.0 / 254 - 24) / 6) - 1))}}},
        {"comb bass gain at 127", [](P& p) { turn(*p.m_comb_comb_bass_level, 127); }, {{6, 0x0FE80000}}},
        {"comb bass gain at 254", [](P& p) { turn(*p.m_comb_comb_bass_level, 254); }, {{6, 0}}},
        {"reverb send at 127", [](P& p) { turn(*p.m_comb_send, 127); }, {{26, 0x400000}}},
        // Wet shelves and injection filters, all at 24000 Hz.
        {"wet bass level at 0", [](P& p) { turn(*p.m_comb_wet_bass_level, 0); }, {{29, 0x0FA00000}}},
        {"wet bass level at 127", [](P& p) { turn(*p.m_comb_wet_bass_level, 127); }, {{29, 0}}},
        {"wet bass level at 254", [](P& p) { turn(*p.m_comb_wet_bass_level, 254); }, {{29, 0x1800000}}},
        {"wet bass freq at 127", [](P& p) { turn(*p.m_comb_wet_bass_freq, 127); }, {{30, 0x7A52D5}}, "173.21"},
        {"wet treble level at 0", [](P& p) { turn(*p.m_comb_wet_treble_level, 0); }, {{31, 0x0FA00000}}},
        {"wet treble freq at 0",
         [](P& p) { turn(*p.m_comb_wet_treble_freq, 0); },
         {{32, word(pole(750, kFs))}},
         "750.00"},
        {"wet treble freq at 254",
         [](P& p) { turn(*p.m_comb_wet_treble_freq, 254); },
         {{32, word(pole(8000, kFs))}},
         "8000.00"},
        // Unlike the feedback's high pass, the injection high pass shows.
        {"wet injection high pass at 0", [](P& p) { turn(*p.m_comb_wet_hp, 0); }, {{33, 0x7F54DF}}, "20.00"},
        {"wet injection high pass at 127",
         [](P& p) { turn(*p.m_comb_wet_hp, 127); },
         {{33, word(pole(400, kFs))}},
         "400.00"},
        {"wet injection low pass at 0", [](P& p) { turn(*p.m_comb_wet_lp, 0); }, {{34, 0x0F800000}}, "12000.00"},
        {"wet injection low pass at 254",
         [](P& p) { turn(*p.m_comb_wet_lp, 254); },
         {{34, word(pole(100, kFs))}},
         "100.00"},
        // Special comb controls and levels: raw knob words.
        {"HFE mix at 127", [](P& p) { turn(*p.m_comb_hfe_mix, 127); }, {{28, 0x400000}}},
        {"comb scale at 254", [](P& p) { turn(*p.m_comb_scale, 254); }, {{46, 0x800000}}},
        {"reverb level at 254", [](P& p) { turn(*p.m_comb_reverb_level, 254); }, {{69, 0x800000}}},
        {"early reflections at 127", [](P& p) { turn(*p.m_comb_early_level, 127); }, {{70, 0x400000}}},
        // The phaser.
        {"phaser all pass at 0.5", [](P& p) { spin(*p.m_comb_phaser_ap, 0.5); }, {{82, 0x400000}}},
        {"phaser depth at 254", [](P& p) { turn(*p.m_comb_phaser_depth, 254); }, {{83, 0x800000}}},
        {"phaser rate at 0", [](P& p) { turn(*p.m_comb_phaser_rate, 0); }, {{84, 0x45E7}}, " 0.10"},
        {"phaser rate at 254", [](P& p) { turn(*p.m_comb_phaser_rate, 254); }, {{84, 0x1B4E81}}, "10.00"},
        {"phaser rate scale at 0", [](P& p) { turn(*p.m_comb_phaser_scale, 0); }, {{85, 0x4000}}},
        {"phaser rate scale at 127",
         [](P& p) { turn(*p.m_comb_phaser_scale, 127); },
         {{85, word(0.5 * 0.998046875 + 0.001953125)}}},
        // The spread is v / 180, neither truncated nor over 254.
        {"stereo spread at 127", [](P& p) { turn(*p.m_comb_phaser_lr_offset, 127); }, {{86, 0x5A4FA4}}},
        {"stereo spread off", [](P& p) { turn(*p.m_comb_phaser_lr_offset, 255); }, {{86, 0xB55555}}},
        {"stereo spread at 0", [](P& p) { turn(*p.m_comb_phaser_lr_offset, 0); }, {{86, 0}}},
        {"phaser feedback at 127", [](P& p) { turn(*p.m_comb_phaser_feedback, 127); }, {{87, 0x400000}}},
        {"phaser high pass at 254", [](P& p) { turn(*p.m_comb_phaser_hp, 254); }, {{88, 0x6237C5}}, "1000.00"},
        {"phaser high pass at 0", [](P& p) { turn(*p.m_comb_phaser_hp, 0); }, {{88, 0x7F54DF}}, "20.00"},
        {"phaser mix at 254", [](P& p) { turn(*p.m_comb_phaser_mix, 254); }, {{89, 0x800000}}},
        // The input row.
        {"left input at 254", [](P& p) { turn(*p.m_comb_left_input, 254); }, {{90, 0x800000}}},
        {"right input at 127", [](P& p) { turn(*p.m_comb_right_input, 127); }, {{91, 0x400000}}},
        {"left direct off", [](P& p) { turn(*p.m_comb_left_direct, 255); }, {{95, 0x808102}}},
        {"use left on", [](P& p) { tick(*p.m_comb_use_left, true); }, {{92, 0x800000}}},
        {"use left off", [](P& p) { tick(*p.m_comb_use_left, false); }, {{92, 0}}},
        {"analog input", [](P& p) { pick(*p.m_comb_input_selection, 1); }, {{97, 0x800000}}},
        {"digital input", [](P& p) { pick(*p.m_comb_input_selection, 0); }, {{97, 0}}},
        {"analog input again", [](P& p) { pick(*p.m_comb_input_selection, 1); }, {{97, 0x800000}}},
        {"no input selected",
         [](P& p) { pick(*p.m_comb_input_selection, wxNOT_FOUND); },
         {},
         std::nullopt,
         {{97, 0x800000}}},
        // Handlers read their controls, whatever the event carries.
        {"check box event with a stale state",
         [](P& p) {
             p.m_comb_kill_dry->SetValue(true);
             wxCommandEvent event(wxEVT_CHECKBOX, p.m_comb_kill_dry->GetId());
             event.SetInt(0);
             raise(*p.m_comb_kill_dry, event);
         },
         {{96, 0x0FFF9DB3}}},
        {"knob event with a stale value",
         [](P& p) {
             p.m_comb_comb_bass_freq->SetValue(0);
             wxSpinDoubleEvent event(wxEVT_COLOR_KNOB_CHANGED, p.m_comb_comb_bass_freq->GetId(), 127);
             raise(*p.m_comb_comb_bass_freq, event);
         },
         {{4, 0x7EAAA3}, {5, 0xAAAE}},
         "40.00"},
    };
    Pedal pedal(orvel::sim::createEmulator("262"));
    P* panel = panelUnder(pedal, kComb);
    expectChanges(*panel, pedal, changes);
    EXPECT_TRUE(m_prompter.requests().empty());
}

// Spins whose start text has more decimals than they show hold the rounded
// value and send it: left 3 of the long all-passes starts at 64 (1536
// samples, not 64.3's 1543), the diffusion gains at 0.62.
TEST_F(CombControlsTest, SpinsSendTheRoundedValueTheyStartAt) {
    Pedal pedal(orvel::sim::createEmulator("262"));
    P* panel = panelUnder(pedal, kComb);
    const std::vector<Change> changes = {
        {"left 3 at its start", [](P& p) { resend(*p.m_comb_long_ap_L3); }, {{13, 1536}}},
        {"long all-pass diffusion at its start", [](P& p) { resend(*p.m_comb_dif_long); }, {{18, 0x4F5C28}}},
        {"comb diffusion at its start", [](P& p) { resend(*p.m_comb_dif_comb); }, {{20, 0x4F5C28}}},
        {"pre-delay diffusion at its start", [](P& p) { resend(*p.m_comb_dif_pd); }, {{19, 0x4F5C28}}},
    };
    expectChanges(*panel, pedal, changes);
}

// The time curve follows the group's own warp choice, shown before it is
// sent; a new curve re-sends the word at once. The Common Controls' choice
// has no say.
TEST_F(CombControlsTest, TimeFollowsTheGroupsOwnWarpChoice) {
    Pedal pedal(orvel::sim::createEmulator("262"));
    P* panel = panelUnder(pedal, kComb);
    pick(*panel->m_dlpt_time_warp, 2);
    const std::vector<Change> changes = {
        {"cubic at 127",
         [](P& p) {
             p.m_comb_time_warp->SetSelection(0);
             turn(*p.m_comb_time, 127);
         },
         {{1, word(0.1625)}},
         "0.16"},
        // With the knob untouched, each curve in turn: 0.2x + 0.8x²,
        // x, 1 − (0.2c + 0.8c²), 1 − (0.3c² + 0.7c³) at x = c = 0.5.
        {"quadratic", [](P& p) { pick(*p.m_comb_time_warp, 1); }, {{1, word(0.3)}}, "0.30"},
        {"linear", [](P& p) { pick(*p.m_comb_time_warp, 2); }, {{1, 0x400000}}, "0.50"},
        {"inverse quadratic", [](P& p) { pick(*p.m_comb_time_warp, 3); }, {{1, word(0.7)}}, "0.70"},
        {"inverse cubic", [](P& p) { pick(*p.m_comb_time_warp, 4); }, {{1, word(0.8375)}}, "0.84"},
        {"inverse cubic at 0", [](P& p) { turn(*p.m_comb_time, 0); }, {{1, 0}}, "0.00"},
        {"inverse quadratic at 0", [](P& p) { pick(*p.m_comb_time_warp, 3); }, {{1, 0}}, "0.00"},
        {"cubic at 0", [](P& p) { pick(*p.m_comb_time_warp, 0); }, {{1, 0}}, "0.00"},
        {"cubic at 254", [](P& p) { turn(*p.m_comb_time, 254); }, {{1, 0x800000}}, "1.00"},
        // x = 200/254: 0.3x² + 0.7x³.
        {"cubic at 200",
         [](P& p) { turn(*p.m_comb_time, 200); },
         {{1, word(0.3 * (200 / 254.0) * (200 / 254.0) + 0.7 * std::pow(200 / 254.0, 3))}},
         "0.53"},
        {"the common choice sends nothing here",
         [](P& p) { pick(*p.m_dlpt_time_warp, 4); },
         {},
         std::nullopt,
         {{1, word(0.3 * (200 / 254.0) * (200 / 254.0) + 0.7 * std::pow(200 / 254.0, 3))}}},
        {"no curve selected",
         [](P& p) {
             p.m_comb_time_warp->SetSelection(wxNOT_FOUND);
             turn(*p.m_comb_time, 127);
         },
         {{1, 0}},
         "0.00"},
    };
    expectChanges(*panel, pedal, changes);
    EXPECT_TRUE(m_prompter.requests().empty());
}

// "Analog Dry" speaks to an open model-262 reverb's test levels directly:
// nothing logged or stored, and nothing at all otherwise.
TEST_F(CombControlsTest, AnalogDryDrivesTheTestLevelsOfAnOpenReverbOnly) {
    Pedal reverb(orvel::sim::createEmulator("262"));
    P* panel = panelUnder(reverb, kComb);
    const std::vector<std::uint8_t> before(panel->configBuffer.bytes().begin(), panel->configBuffer.bytes().end());
    panel->logText->ChangeValue("none");
    panel->valueText->ChangeValue("unchanged");
    for (const auto& [v, level] : {std::pair{127.0, 96}, {254.0, 192}, {255.0, 192}, {0.0, 0}}) {
        const std::size_t from = reverb.sent().size();
        turn(*panel->m_comb_analog_dry, v);
        const auto reports = reportsWith(reverb, from, 0x79);
        ASSERT_EQ(reports.size(), 1u) << v;
        EXPECT_EQ(reports[0][1], level) << v;
        EXPECT_EQ(reports[0][2], level) << v;
        EXPECT_EQ(reverb.sent().size(), from + 1);
    }
    EXPECT_EQ(panel->logText->GetValue(), "none");
    EXPECT_EQ(panel->valueText->GetValue(), "unchanged");
    EXPECT_TRUE(std::equal(before.begin(), before.end(), panel->configBuffer.bytes().begin()));

    reverb.device().m_isOpen = false;
    std::size_t from = reverb.sent().size();
    turn(*panel->m_comb_analog_dry, 127);
    EXPECT_EQ(reverb.sent().size(), from);
    reverb.device().m_isOpen = true;

    Pedal spring(orvel::sim::createEmulator("249"));
    P* springPanel = panelFor(&spring.device());
    from = spring.sent().size();
    turn(*springPanel->m_comb_analog_dry, 127);
    EXPECT_EQ(spring.sent().size(), from);

    // No device at all.
    P* bare = panelFor(nullptr);
    turn(*bare->m_comb_analog_dry, 127);
    EXPECT_TRUE(m_prompter.requests().empty());
}

}  // namespace
