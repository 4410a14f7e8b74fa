// "Plate Controls" of the engineering panel driven as a user would, on an
// emulated reverb under the "Plate" algorithm: the words each control sends,
// the value text, the log line and the stored words; the time curve
// following the group's own warp choice ("Plate Quad" included) and a change
// of curve re-sending the time word; the analog dry test levels.

#include "engineering/AlgorithmPositions.h"
#include "engineering/GroupControlsFixture.h"
#include "engineering/PanelDriver.h"
#include "engineering/TY261_Test_Editor.h"
#include "sim/EmulatorCatalog.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

using namespace orvel::test;
using P = TY261_Test_Editor;

// The loop bass level just above its bottom: −0.9375 minus the cut gain's
// excess over 1 (about −0.9266).
std::uint32_t cutLevelAt(double v) {
    const double g = std::pow(2.0, ((254 - v) * 24 / 254 - 24) / 6);
    return word(-0.9375 - (g - 1));
}
// The LFO rate's word at 48000 / 1024 updates per second.
std::uint32_t lfoWord(double hz) { return word(hz / 46.875); }

using PlateControlsTest = GroupControlsTest;

TEST_F(PlateControlsTest, EachControlSendsItsWordsToTheReverbLogsAndStoresThem) {
    const std::vector<Change> changes = {
        // Scale and the pre-delay block.
        {"scale at 1.5", [](P& p) { spin(*p.m_plate_time_scale, 1.5); }, {{2, 0xC00000}}},
        {"scale at 0.1", [](P& p) { spin(*p.m_plate_time_scale, 0.1); }, {{2, 0xCCCCC}}},
        {"master pre-delay at 127", [](P& p) { turn(*p.m_plate_pd_master, 127); }, {{38, 0x400000}}},
        {"master pre-delay off", [](P& p) { turn(*p.m_plate_pd_master, 255); }, {{38, 0x808102}}},
        {"pre-delay left at 0.99", [](P& p) { spin(*p.m_plate_pd_left, 0.99); }, {{40, 0x7EB851}}},
        {"pre-delay right at 0.5", [](P& p) { spin(*p.m_plate_pd_right, 0.5); }, {{39, 0x400000}}},
        {"in/out crossfade at 0.25", [](P& p) { spin(*p.m_plate_pd_cf, 0.25); }, {{88, 0x200000}}},
        {"pre-delay feedback at 254", [](P& p) { turn(*p.m_plate_pd_fb, 254); }, {{84, 0x800000}}},
        // The feedback mix angle: sin, cos, −sin with π as 3.14159, so 45
        // degrees gives a sine and cosine that differ and 90 is not exact.
        {"feedback mix at 45",
         [](P& p) { spin(*p.m_plate_pd_fb_mix, 45); },
         {{87, 0x5A8275}, {86, 0x5A827D}, {85, 0x0FA57D8B}}},
        {"feedback mix at 90",
         [](P& p) { spin(*p.m_plate_pd_fb_mix, 90); },
         {{87, 0x7FFFFF}, {86, 0xB}, {85, 0x0F800001}}},
        {"feedback mix at 0", [](P& p) { spin(*p.m_plate_pd_fb_mix, 0); }, {{87, 0}, {86, 0x800000}, {85, 0}}},
        // Mix, kill dry, diffusion and the all-pass gains.
        {"mix at 254", [](P& p) { turn(*p.m_plate_mix, 254); }, {{0, 0x800000}}},
        {"mix at 0", [](P& p) { turn(*p.m_plate_mix, 0); }, {{0, 0}}},
        {"kill dry on", [](P& p) { tick(*p.m_plate_kill_dry, true); }, {{107, 0x0FFF9DB3}}},
        {"kill dry off", [](P& p) { tick(*p.m_plate_kill_dry, false); }, {{107, 0x800000}}},
        {"master diffusion at 127", [](P& p) { turn(*p.m_plate_diffusion, 127); }, {{41, 0x400000}}},
        {"long all pass at 0.99", [](P& p) { spin(*p.m_plate_dif_ap_long, 0.99); }, {{42, 0x7EB851}}},
        {"short all pass at 0.5", [](P& p) { spin(*p.m_plate_dif_ap_short, 0.5); }, {{43, 0x400000}}},
        {"loop all pass at 0", [](P& p) { spin(*p.m_plate_dif_ap_loop, 0); }, {{44, 0}}},
        {"pre-delay all pass at 0.75", [](P& p) { spin(*p.m_plate_dif_ap_pd, 0.75); }, {{45, 0x600000}}},
        {"output volume at 254", [](P& p) { turn(*p.m_plate_output, 254); }, {{71, 0x800000}}},
        // The pre-delay input matrix: each pair's indices run right to left.
        {"left to left at 0.5", [](P& p) { spin(*p.m_plate_pd_left_left, 0.5); }, {{81, 0x400000}}},
        {"left to right at 0.25", [](P& p) { spin(*p.m_plate_pd_left_right, 0.25); }, {{80, 0x200000}}},
        {"right to left at 0.75", [](P& p) { spin(*p.m_plate_pd_right_left, 0.75); }, {{83, 0x600000}}},
        {"right to right at 1", [](P& p) { spin(*p.m_plate_pd_right_right, 1); }, {{82, 0x800000}}},
        {"reverb delay scale at 1", [](P& p) { spin(*p.m_plate_delay_scale, 1); }, {{8, 0x800000}}},
        {"long all-pass scale at 0.1", [](P& p) { spin(*p.m_plate_long_ap_scale, 0.1); }, {{9, 0xCCCCC}}},
        {"mixing plexor at 45",
         [](P& p) { spin(*p.m_plate_reverb_plexor, 45); },
         {{96, 0x5A8275}, {95, 0x5A827D}, {94, 0x0FA57D8B}}},
        {"mixing plexor at 90",
         [](P& p) { spin(*p.m_plate_reverb_plexor, 90); },
         {{96, 0x7FFFFF}, {95, 0xB}, {94, 0x0F800001}}},
        // Pre-delay modulation: depth 0..40960, rate 0.1..10 Hz (shown),
        // rate scale 1/512..1, phase as a fraction of a turn.
        {"pre-delay depth at 127", [](P& p) { turn(*p.m_plate_pd_mod_depth, 127); }, {{46, 20480}}},
        {"pre-delay depth at 254", [](P& p) { turn(*p.m_plate_pd_mod_depth, 254); }, {{46, 40960}}},
        {"pre-delay rate at 0", [](P& p) { turn(*p.m_plate_pd_mod_rate, 0); }, {{47, 0x45E7}}, " 0.10"},
        {"pre-delay rate at 254", [](P& p) { turn(*p.m_plate_pd_mod_rate, 254); }, {{47, 0x1B4E81}}, "10.00"},
        {"pre-delay rate scale at 0", [](P& p) { turn(*p.m_plate_pd_mod_scale, 0); }, {{48, 0x4000}}},
        {"pre-delay rate scale at 254", [](P& p) { turn(*p.m_plate_pd_mod_scale, 254); }, {{48, 0x800000}}},
        {"pre-delay phase at 90", [](P& p) { spin(*p.m_plate_pd_mod_offset, 90); }, {{49, 0x200000}}},
        // All-pass modulation: its depth is a plain knob word.
        {"all-pass depth at 127", [](P& p) { turn(*p.m_plate_ap_mod_depth, 127); }, {{68, 0x400000}}},
        {"all-pass depth at 254", [](P& p) { turn(*p.m_plate_ap_mod_depth, 254); }, {{68, 0x800000}}},
        // (0.05 + 0.225) × 9.9 + 0.1 = 2.8225 Hz.
        {"all-pass rate at 127", [](P& p) { turn(*p.m_plate_ap_mod_rate, 127); }, {{50, lfoWord(2.8225)}}, " 2.82"},
        {"all-pass rate scale at 127",
         [](P& p) { turn(*p.m_plate_ap_mod_scale, 127); },
         {{51, word(0.5 * 0.998046875 + 0.001953125)}}},
        {"all-pass phase at 45", [](P& p) { spin(*p.m_plate_ap_mod_offset, 45); }, {{52, 0x100000}}},
        {"reverb send at 127", [](P& p) { turn(*p.m_plate_send, 127); }, {{70, 0x400000}}},
        // Loop levels: the bass cut is −1 at 0 only, the treble cut follows
        // its curve down to −0.9375.
        {"loop bass level at 0", [](P& p) { turn(*p.m_plate_loop_bass_level, 0); }, {{3, 0x0F800000}}},
        {"loop bass level at 1", [](P& p) { turn(*p.m_plate_loop_bass_level, 1); }, {{3, cutLevelAt(1)}}},
        {"loop bass level at 127", [](P& p) { turn(*p.m_plate_loop_bass_level, 127); }, {{3, 0x0FE80000}}},
        {"loop bass level at 254", [](P& p) { turn(*p.m_plate_loop_bass_level, 254); }, {{3, 0}}},
        {"loop treble level at 0", [](P& p) { turn(*p.m_plate_loop_treble_level, 0); }, {{5, 0x0F880000}}},
        {"loop treble level at 127", [](P& p) { turn(*p.m_plate_loop_treble_level, 127); }, {{5, 0x0FA00000}}},
        {"loop treble level at 254", [](P& p) { turn(*p.m_plate_loop_treble_level, 254); }, {{5, 0}}},
        // Loop and pre-delay corners at 24000 Hz, sent then shown.
        {"loop bass freq at 127", [](P& p) { turn(*p.m_plate_loop_bass_freq, 127); }, {{4, 0x7A52D5}}, "173.21"},
        {"loop bass freq at 0",
         [](P& p) { turn(*p.m_plate_loop_bass_freq, 0); },
         {{4, word(pole(40, 24000))}},
         "40.00"},
        {"loop treble freq at 0",
         [](P& p) { turn(*p.m_plate_loop_treble_freq, 0); },
         {{6, word(pole(750, 24000))}},
         "750.00"},
        // A rising knob's off position is one step past the top.
        {"loop treble freq off",
         [](P& p) { turn(*p.m_plate_loop_treble_freq, 255); },
         {{6, word(pole(logStep(255, 750, 8000), 24000))}},
         "8074.90"},
        // The loop low pass falls as the knob turns up; its off position is
        // one step past the top too.
        {"loop low pass at 0",
         [](P& p) { turn(*p.m_plate_loop_lp, 0); },
         {{7, word(pole(8000, 24000))}},
         "8000.00"},
        {"loop low pass at 254",
         [](P& p) { turn(*p.m_plate_loop_lp, 254); },
         {{7, word(pole(2500, 24000))}},
         "2500.00"},
        {"loop low pass off",
         [](P& p) { turn(*p.m_plate_loop_lp, 255); },
         {{7, word(pole(logStep(255, 2500, 8000), 24000))}},
         "8036.72"},
        {"pre-delay high pass at 0", [](P& p) { turn(*p.m_plate_pd_hp, 0); }, {{78, 0x7F54DF}}, "20.00"},
        {"pre-delay high pass at 254",
         [](P& p) { turn(*p.m_plate_pd_hp, 254); },
         {{78, word(pole(8000, 24000))}},
         "8000.00"},
        // 12000 Hz is half the rate: the coefficient is −1.
        {"pre-delay low pass at 0", [](P& p) { turn(*p.m_plate_pd_lp, 0); }, {{79, 0x0F800000}}, "12000.00"},
        {"pre-delay low pass at 254", [](P& p) { turn(*p.m_plate_pd_lp, 254); }, {{79, 0x7F54DF}}, "20.00"},
        // Wet shelves (±12 dB) and injection filters at 48000 Hz.
        {"wet bass level at 0", [](P& p) { turn(*p.m_plate_wet_bass_level, 0); }, {{72, 0x0FA00000}}},
        {"wet bass level at 127", [](P& p) { turn(*p.m_plate_wet_bass_level, 127); }, {{72, 0}}},
        {"wet bass level at 254", [](P& p) { turn(*p.m_plate_wet_bass_level, 254); }, {{72, 0x1800000}}},
        {"wet bass freq at 127",
         [](P& p) { turn(*p.m_plate_wet_bass_freq, 127); },
         {{73, word(pole(std::sqrt(40.0 * 750.0), 48000))}},
         "173.21"},
        {"wet treble level at 0", [](P& p) { turn(*p.m_plate_wet_treble_level, 0); }, {{74, 0x0FA00000}}},
        {"wet treble level at 254", [](P& p) { turn(*p.m_plate_wet_treble_level, 254); }, {{74, 0x1800000}}},
        {"wet treble freq at 254",
         [](P& p) { turn(*p.m_plate_wet_treble_freq, 254); },
         {{75, word(pole(8000, 48000))}},
         "8000.00"},
        // The injection high pass leaves the value text alone.
        {"wet injection high pass at 0", [](P& p) { turn(*p.m_plate_wet_hp, 0); }, {{76, 0x7FAA53}}},
        {"wet injection high pass at 254",
         [](P& p) { turn(*p.m_plate_wet_hp, 254); },
         {{76, word(pole(8000, 48000))}}},
        {"wet injection low pass at 0",
         [](P& p) { turn(*p.m_plate_wet_lp, 0); },
         {{77, word(pole(20000, 48000))}},
         "20000.00"},
        {"wet injection low pass at 254",
         [](P& p) { turn(*p.m_plate_wet_lp, 254); },
         {{77, word(pole(100, 48000))}},
         "100.00"},
        // The metallicizer's mix runs to 5.
        {"metallicizer mix at 254", [](P& p) { turn(*p.m_plate_metal_mix, 254); }, {{97, 0x2800000}}},
        {"metallicizer mix at 127", [](P& p) { turn(*p.m_plate_metal_mix, 127); }, {{97, 0x1400000}}},
        {"metallicizer mix at 0", [](P& p) { turn(*p.m_plate_metal_mix, 0); }, {{97, 0}}},
        // Levels and the early section; the early low pass is the last
        // word of the plate's buffer.
        {"reverb level at 254", [](P& p) { turn(*p.m_plate_reverb_level, 254); }, {{89, 0x800000}}},
        {"early reflections at 127", [](P& p) { turn(*p.m_plate_early_level, 127); }, {{90, 0x400000}}},
        {"early low pass at 0",
         [](P& p) { turn(*p.m_plate_early_lp, 0); },
         {{113, word(pole(10000, 24000))}},
         "10000.00"},
        {"early low pass at 254",
         [](P& p) { turn(*p.m_plate_early_lp, 254); },
         {{113, word(pole(1000, 24000))}},
         "1000.00"},
        {"early mix pre-delay at 1", [](P& p) { spin(*p.m_plate_pd_out, 1); }, {{91, 0x800000}}},
        {"early mix AP 2 at 0.5", [](P& p) { spin(*p.m_plate_ap2_out, 0.5); }, {{92, 0x400000}}},
        {"early mix AP 4 at 0.25", [](P& p) { spin(*p.m_plate_ap4_out, 0.25); }, {{93, 0x200000}}},
        // The input row.
        {"left input at 254", [](P& p) { turn(*p.m_plate_left_input, 254); }, {{101, 0x800000}}},
        {"right input at 127", [](P& p) { turn(*p.m_plate_right_input, 127); }, {{102, 0x400000}}},
        {"left direct off", [](P& p) { turn(*p.m_plate_left_direct, 255); }, {{106, 0x808102}}},
        {"use left on", [](P& p) { tick(*p.m_plate_use_left, true); }, {{103, 0x800000}}},
        {"use left off", [](P& p) { tick(*p.m_plate_use_left, false); }, {{103, 0}}},
        {"analog input", [](P& p) { pick(*p.m_plate_input_selection, 1); }, {{108, 0x800000}}},
        {"digital input", [](P& p) { pick(*p.m_plate_input_selection, 0); }, {{108, 0}}},
        {"no input selected", [](P& p) { pick(*p.m_plate_input_selection, wxNOT_FOUND); }, {}, std::nullopt,
         {{108, 0}}},
        // Handlers read their controls, whatever the event carries.
        {"switch event without a state",
         [](P& p) {
             p.m_plate_kill_dry->SetValue(true);
             wxCommandEvent event(wxEVT_CHECKBOX, p.m_plate_kill_dry->GetId());
             event.SetInt(0);
             raise(*p.m_plate_kill_dry, event);
         },
         {{107, 0x0FFF9DB3}}},
        {"angle event with a stale value",
         [](P& p) {
             p.m_plate_pd_fb_mix->SetValue(0);
             wxSpinDoubleEvent event(wxEVT_SPINCTRLDOUBLE, p.m_plate_pd_fb_mix->GetId(), 45);
             raise(*p.m_plate_pd_fb_mix, event);
         },
         {{87, 0}, {86, 0x800000}, {85, 0}}},
    };
    Pedal pedal(orvel::sim::createEmulator("262"));
    P* panel = panelUnder(pedal, kPlate);
    expectChanges(*panel, pedal, changes);
    EXPECT_TRUE(m_prompter.requests().empty());
}

// Time at 127 on each curve of the group's own warp choice, in choice order:
// the curve's value shows before the word goes out. Picking a curve re-sends
// the time word at once; the Common Controls' warp choice has no say.
TEST_F(PlateControlsTest, TimeFollowsTheGroupsOwnWarpChoice) {
    Pedal pedal(orvel::sim::createEmulator("262"));
    P* panel = panelUnder(pedal, kPlate);
    // The common choice on a curve that would give other words.
    panel->m_dlpt_time_warp->SetSelection(0);
    panel->m_plate_time->SetValue(127);

    struct Curve {
        const char* name;
        double value;
        const char* shown;
    };
    // In double precision "Plate Quad" at 127 is 0.77499999…, shown 0.77.
    const Curve curves[] = {
        {"cubic", 0.1625, "0.16"},          {"quadratic", 0.3, "0.30"},        {"linear", 0.5, "0.50"},
        {"inverse quadratic", 0.7, "0.70"}, {"inverse cubic", 0.8375, "0.84"}, {"plate quad", 0.775, "0.77"},
    };
    std::vector<Change> changes;
    for (int i = 0; i < 6; ++i) {
        const Curve& c = curves[i];
        changes.push_back({c.name, [i](P& p) { pick(*p.m_plate_time_warp, i); }, {{1, word(c.value)}}, c.shown});
        changes.push_back({c.name, [](P& p) { turn(*p.m_plate_time, 127); }, {{1, word(c.value)}}, c.shown});
    }
    const std::vector<Change> ends = {
        // Only "Plate Quad" starts above 0: a quarter of the way.
        {"plate quad at 0", [](P& p) { turn(*p.m_plate_time, 0); }, {{1, 0x200000}}, "0.25"},
        {"plate quad at 254", [](P& p) { turn(*p.m_plate_time, 254); }, {{1, 0x800000}}, "1.00"},
        {"inverse cubic at 0 by a curve change",
         [](P& p) {
             p.m_plate_time->SetValue(0);
             pick(*p.m_plate_time_warp, 4);
         },
         {{1, 0}},
         "0.00"},
        {"cubic at 254",
         [](P& p) {
             p.m_plate_time_warp->SetSelection(0);
             turn(*p.m_plate_time, 254);
         },
         {{1, 0x800000}},
         "1.00"},
        {"no curve selected",
         [](P& p) {
             p.m_plate_time_warp->SetSelection(wxNOT_FOUND);
             turn(*p.m_plate_time, 200);
         },
         {{1, 0}},
         "0.00"},
        {"the common warp choice sends no plate time", [](P& p) { pick(*p.m_dlpt_time_warp, 1); }, {}},
    };
    changes.insert(changes.end(), ends.begin(), ends.end());
    expectChanges(*panel, pedal, changes);
    EXPECT_TRUE(m_prompter.requests().empty());
}

// "Analog Dry" speaks to an open model-262 reverb's test levels directly:
// nothing logged or stored, and nothing at all otherwise.
TEST_F(PlateControlsTest, AnalogDryDrivesTheTestLevelsOfAnOpenReverbOnly) {
    Pedal reverb(orvel::sim::createEmulator("262"));
    P* panel = panelUnder(reverb, kPlate);
    const std::vector<std::uint8_t> before(panel->configBuffer.bytes().begin(), panel->configBuffer.bytes().end());
    panel->logText->ChangeValue("none");
    panel->valueText->ChangeValue("none");
    for (const auto& [v, level] : {std::pair{127.0, 96}, {254.0, 192}, {255.0, 192}, {0.0, 0}}) {
        const std::size_t from = reverb.sent().size();
        turn(*panel->m_plate_analog_dry, v);
        const auto reports = reportsWith(reverb, from, 0x79);
        ASSERT_EQ(reports.size(), 1u) << v;
        EXPECT_EQ(reports[0][1], level) << v;
        EXPECT_EQ(reports[0][2], level) << v;
        EXPECT_EQ(reverb.sent().size(), from + 1) << v;
    }
    EXPECT_EQ(panel->logText->GetValue(), "none");
    EXPECT_EQ(panel->valueText->GetValue(), "none");
    EXPECT_TRUE(std::equal(before.begin(), before.end(), panel->configBuffer.bytes().begin()));

    reverb.device().m_isOpen = false;
    std::size_t from = reverb.sent().size();
    turn(*panel->m_plate_analog_dry, 127);
    EXPECT_EQ(reverb.sent().size(), from);
    reverb.device().m_isOpen = true;

    // A spring pedal is not a model-262 reverb.
    Pedal spring(orvel::sim::createEmulator("249"));
    P* springPanel = panelFor(&spring.device());
    from = spring.sent().size();
    turn(*springPanel->m_plate_analog_dry, 127);
    EXPECT_EQ(spring.sent().size(), from);
    EXPECT_TRUE(m_prompter.requests().empty());
}

}  // namespace
