// "Hall L Controls" of the engineering panel driven as a user would, on an
// emulated reverb under the "Hall L" algorithm: the words each control
// sends, the value text, the log line and the stored words; the delay-length
// factors; the time curve following the Common Controls' warp choice; the
// analog dry test levels; a 24X-family pedal's wire indices.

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

// Adds only the choice of algorithm to the group fixture: hallPanelFor puts the panel under kHallL
// before a test touches a control. A test that needs a panel without that choice calls panelFor
// instead, as the analog dry test does for its second pedal. m_prompter also comes from the base,
// and each test here ends by checking that no prompt was requested.
class HallControlsTest : public GroupControlsTest {
protected:
    // A reverb's panel under "Hall L".
    TY261_Test_Editor* hallPanelFor(Pedal& reverb) { return panelUnder(reverb, kHallL); }
};

// One pedal and one panel serve the whole table, so the rows run as a single session and each
// starts from the settings the rows before it left. Pairs such as "kill dry on" and "kill dry off"
// lean on that order; check the neighbours before moving or removing a row.
TEST_F(HallControlsTest, EachControlSendsItsWordsToTheReverbLogsAndStoresThem) {
    // A row holds its label, the action, the words expected in sending order and, where given, the
    // value text. Most values are fixed point with 0x800000 as 1, cut off rather than rounded: 0.7
    // × 8388608 = 5872025.6 gives 0x599999. Negative values are 28-bit two's complement, so −1 is
    // 0x0F800000. Knobs divide by 254, which puts the off position 255 slightly above full scale:
    // 255/254 gives 0x808102, and on the 0..40960 depth scale 41121. An empty word list means the
    // action must send nothing.
    const std::vector<Change> changes = {
        // Scale and delay lengths; the lengths count 24 × 1024 per ms.
        {"scale at 1.5", [](P& p) { spin(*p.m_hall_time_scale, 1.5); }, {{2, 0xC00000}}},
        {"reverb left 1 at 100", [](P& p) { spin(*p.m_hall_delay_left1, 100); }, {{4, 0x258000}}},
        {"reverb right 1 at 20", [](P& p) { spin(*p.m_hall_delay_right1, 20); }, {{3, 0x78000}}},
        {"reverb left 2 at 300", [](P& p) { spin(*p.m_hall_delay_left2, 300); }, {{6, 0x708000}}},
        {"reverb right 2 at 150", [](P& p) { spin(*p.m_hall_delay_right2, 150); }, {{5, 0x384000}}},
        // Pre-delays.
        {"pre-delay left at 0.5", [](P& p) { spin(*p.m_hall_pd_left, 0.5); }, {{9, 0x400000}}},
        {"pre-delay right at 1", [](P& p) { spin(*p.m_hall_pd_right, 1); }, {{8, 0x800000}}},
        {"master pre-delay at 127", [](P& p) { turn(*p.m_hall_pd_master, 127); }, {{7, 0x400000}}},
        // Raw knob words and the kill dry switch.
        {"mix at 127", [](P& p) { turn(*p.m_hall_mix, 127); }, {{0, 0x400000}}},
        {"mix at 254", [](P& p) { turn(*p.m_hall_mix, 254); }, {{0, 0x800000}}},
        {"mix off", [](P& p) { turn(*p.m_hall_mix, 255); }, {{0, 0x808102}}},
        {"kill dry on", [](P& p) { tick(*p.m_hall_kill_dry, true); }, {{137, 0x0FFF9DB3}}},
        {"kill dry off", [](P& p) { tick(*p.m_hall_kill_dry, false); }, {{137, 0x800000}}},
        {"diffusion off", [](P& p) { turn(*p.m_hall_diffusion, 255); }, {{10, 0x808102}}},
        // All-pass and diffusion scales.
        {"all pass main at 0.5", [](P& p) { spin(*p.m_hall_main_ap, 0.5); }, {{11, 0x400000}}},
        {"all pass PD at 0.99", [](P& p) { spin(*p.m_hall_pd_ap, 0.99); }, {{12, 0x7EB851}}},
        {"dif time scale at 0.3", [](P& p) { spin(*p.m_hall_dif_time_scale, 0.3); }, {{13, 0x266666}}},
        {"dif PD scale at 0.7", [](P& p) { spin(*p.m_hall_dif_pd_scale, 0.7); }, {{14, 0x599999}}},
        {"output volume at 127", [](P& p) { turn(*p.m_hall_output, 127); }, {{61, 0x400000}}},
        // Modulation depths (0..40960) and depth scales (raw words).
        {"pre-delay mod depth at 127", [](P& p) { turn(*p.m_hall_pd_mod_depth, 127); }, {{15, 20480}}},
        {"pre-delay AP depth at 254", [](P& p) { turn(*p.m_hall_pd_ap_depth, 254); }, {{16, 40960}}},
        {"delay depth scale at 254", [](P& p) { turn(*p.m_hall_delay_depth_scale, 254); }, {{17, 0x800000}}},
        {"delay 1 depth off", [](P& p) { turn(*p.m_hall_delay1_depth, 255); }, {{18, 41121}}},
        {"delay 2 depth at 127", [](P& p) { turn(*p.m_hall_delay2_depth, 127); }, {{19, 20480}}},
        {"AP depth scale at 127", [](P& p) { turn(*p.m_hall_ap_depth_scale, 127); }, {{20, 0x400000}}},
        {"AP1 depth at 254", [](P& p) { turn(*p.m_hall_ap1_depth, 254); }, {{21, 40960}}},
        {"AP2 depth at 0", [](P& p) { turn(*p.m_hall_ap2_depth, 0); }, {{22, 0}}},
        // The pre-delay input matrix and feedback.
        {"left to left at 0.5", [](P& p) { spin(*p.m_hall_pd_left_left, 0.5); }, {{82, 0x400000}}},
        {"left to right at 1", [](P& p) { spin(*p.m_hall_pd_left_right, 1); }, {{81, 0x800000}}},
        {"right to left at 0.25", [](P& p) { spin(*p.m_hall_pd_right_left, 0.25); }, {{84, 0x200000}}},
        {"right to right at 0.75", [](P& p) { spin(*p.m_hall_pd_right_right, 0.75); }, {{83, 0x600000}}},
        {"pre-delay feedback at 254", [](P& p) { turn(*p.m_hall_pd_feedback, 254); }, {{85, 0x800000}}},
        // Angle triples: sin, cos, −sin, with π as 3.14159.
        {"left/right mix at 45",
         [](P& p) { spin(*p.m_hall_pd_mix, 45); },
         {{88, 0x5A8275}, {87, 0x5A827D}, {86, 0x0FA57D8B}}},
        {"left/right mix at 90",
         [](P& p) { spin(*p.m_hall_pd_mix, 90); },
         {{88, 0x7FFFFF}, {87, 0xB}, {86, 0x0F800001}}},
        {"left/right mix at 0", [](P& p) { spin(*p.m_hall_pd_mix, 0); }, {{88, 0}, {87, 0x800000}, {86, 0}}},
        // Pre-delay filters at 24000 Hz, sent then shown.
        {"pre-delay high pass at 0", [](P& p) { turn(*p.m_hall_pd_hp, 0); }, {{80, 0x7F54DF}}, "20.00"},
        {"pre-delay low pass at 0", [](P& p) { turn(*p.m_hall_pd_lp, 0); }, {{79, 0x0F800000}}, "12000.00"},
        // The falling scale's off position is one step past the top.
        {"pre-delay low pass off",
         [](P& p) { turn(*p.m_hall_pd_lp, 255); },
         {{79, word(pole(logStep(255, 20, 12000), 24000))}},
         "12306.05"},
        // Modulation rates 0.1..10 Hz, per 1024 samples of 48000 Hz.
        {"mod rate left at 0", [](P& p) { turn(*p.m_hall_lfo_rate_left, 0); }, {{24, 0x45E7}}, " 0.10"},
        {"mod rate left at 254", [](P& p) { turn(*p.m_hall_lfo_rate_left, 254); }, {{24, 0x1B4E81}}, "10.00"},
        {"mod rate right at 127",
         [](P& p) { turn(*p.m_hall_lfo_rate_right, 127); },
         {{23, word(1024 * ((0.05 + 0.225) * 9.9 + 0.1) / 48000)}},
         " 2.82"},
        {"lock to left on", [](P& p) { tick(*p.m_hall_lfo_lock_right, true); }, {{29, 1}}},
        {"lock to left off", [](P& p) { tick(*p.m_hall_lfo_lock_right, false); }, {{29, 0}}},
        // Sends and levels; "Early Reflections" shares 101 with the test knob.
        {"reverb send at 127", [](P& p) { turn(*p.m_hall_send, 127); }, {{60, 0x400000}}},
        {"reverb level at 254", [](P& p) { turn(*p.m_hall_reverb_level, 254); }, {{62, 0x800000}}},
        {"early reflections off", [](P& p) { turn(*p.m_hall_early_level, 255); }, {{101, 0x808102}}},
        // Loop levels: the bass loop is −1 at 0, the treble loop follows its
        // curve down to −0.9375.
        {"loop bass level at 0", [](P& p) { turn(*p.m_hall_loop_bass_level, 0); }, {{63, 0x0F800000}}},
        {"loop bass level at 1", [](P& p) { turn(*p.m_hall_loop_bass_level, 1); }, {{63, 0x0F8963BE}}},
        {"loop bass level at 254", [](P& p) { turn(*p.m_hall_loop_bass_level, 254); }, {{63, 0}}},
        {"loop treble level at 0", [](P& p) { turn(*p.m_hall_loop_treble_level, 0); }, {{65, 0x0F880000}}},
        {"loop treble level at 254", [](P& p) { turn(*p.m_hall_loop_treble_level, 254); }, {{65, 0}}},
        // Loop corners at 24000 Hz.
        {"loop bass freq at 127", [](P& p) { turn(*p.m_hall_loop_bass_freq, 127); }, {{64, 0x7A52D5}}, "173.21"},
        {"loop treble freq at 254",
         [](P& p) { turn(*p.m_hall_loop_treble_freq, 254); },
         {{66, word(pole(8000, 24000))}},
         "8000.00"},
        {"loop low pass at 0", [](P& p) { turn(*p.m_hall_loop_lp, 0); }, {{67, 0x0F800000}}, "12000.00"},
        {"loop low pass at 254",
         [](P& p) { turn(*p.m_hall_loop_lp, 254); },
         {{67, word(pole(1200, 24000))}},
         "1200.00"},
        // Wet shelves and injection filters, also at 24000 Hz.
        {"wet bass level at 0", [](P& p) { turn(*p.m_hall_wet_bass_level, 0); }, {{68, 0x0FA00000}}},
        {"wet bass level at 127", [](P& p) { turn(*p.m_hall_wet_bass_level, 127); }, {{68, 0}}},
        {"wet bass level at 254", [](P& p) { turn(*p.m_hall_wet_bass_level, 254); }, {{68, 0x1800000}}},
        {"wet bass freq at 127", [](P& p) { turn(*p.m_hall_wet_bass_freq, 127); }, {{69, 0x7A52D5}}, "173.21"},
        {"wet treble level at 254", [](P& p) { turn(*p.m_hall_wet_treble_level, 254); }, {{70, 0x1800000}}},
        {"wet treble freq at 0",
         [](P& p) { turn(*p.m_hall_wet_treble_freq, 0); },
         {{71, word(pole(750, 24000))}},
         "750.00"},
        {"wet injection high pass at 0", [](P& p) { turn(*p.m_hall_wet_hp, 0); }, {{78, 0x7F54DF}}, "20.00"},
        {"wet injection low pass at 0", [](P& p) { turn(*p.m_hall_wet_lp, 0); }, {{77, 0x0F800000}}, "12000.00"},
        {"wet injection low pass at 254",
         [](P& p) { turn(*p.m_hall_wet_lp, 254); },
         {{77, word(pole(100, 24000))}},
         "100.00"},
        // Tremolo: rate 0.1..20 Hz, scale 1/1024..1, envelope times, duty.
        {"tremolo depth at 254", [](P& p) { turn(*p.m_hall_trem_depth, 254); }, {{117, 0x800000}}},
        {"tremolo rate at 0", [](P& p) { turn(*p.m_hall_trem_rate, 0); }, {{110, 0x45E7}}, " 0.10"},
        {"tremolo rate at 254", [](P& p) { turn(*p.m_hall_trem_rate, 254); }, {{110, 0x369D03}}, "20.00"},
        {"tremolo rate scale at 0", [](P& p) { turn(*p.m_hall_trem_scale, 0); }, {{111, 0x2000}}},
        {"tremolo rate scale at 254", [](P& p) { turn(*p.m_hall_trem_scale, 254); }, {{111, 0x800000}}},
        {"stereo spread at 127", [](P& p) { turn(*p.m_hall_trem_lr_offset, 127); }, {{113, 0x400000}}},
        {"tremolo attack at 0", [](P& p) { turn(*p.m_hall_trem_attack, 0); }, {{114, 0x100000}}},
        {"tremolo attack at 254", [](P& p) { turn(*p.m_hall_trem_attack, 254); }, {{114, word(15.874 + 0.125)}}},
        {"tremolo release at 0", [](P& p) { turn(*p.m_hall_trem_release, 0); }, {{115, 0x100000}}},
        {"duty cycle at 0", [](P& p) { turn(*p.m_hall_trem_duty_cycle, 0); }, {{116, 0x147AE}}},
        {"duty cycle at 254", [](P& p) { turn(*p.m_hall_trem_duty_cycle, 254); }, {{116, 0x7EB851}}},
        {"apply to input dry", [](P& p) { tick(*p.m_hall_trem_sw_dry, true); }, {{118, 1}}},
        {"apply to reverb send", [](P& p) { tick(*p.m_hall_trem_sw_send, true); }, {{119, 1}}},
        {"apply to wet signal", [](P& p) { tick(*p.m_hall_trem_sw_wet, true); }, {{120, 1}}},
        {"apply to final mix", [](P& p) { tick(*p.m_hall_trem_sw_mix, true); }, {{121, 1}}},
        {"not to final mix", [](P& p) { tick(*p.m_hall_trem_sw_mix, false); }, {{121, 0}}},
        // Phaser; its high pass runs at 48000 Hz.
        {"phaser depth at 127", [](P& p) { turn(*p.m_hall_phaser_depth, 127); }, {{124, 0x400000}}},
        {"phaser rate at 254", [](P& p) { turn(*p.m_hall_phaser_rate, 254); }, {{125, 0x369D03}}, "20.00"},
        {"phaser rate scale at 254", [](P& p) { turn(*p.m_hall_phaser_scale, 254); }, {{126, 0x800000}}},
        {"phaser spread at 0", [](P& p) { turn(*p.m_hall_phaser_lr_offset, 0); }, {{127, 0}}},
        {"phaser feedback at 254", [](P& p) { turn(*p.m_hall_phaser_feedback, 254); }, {{128, 0x733333}}},
        {"phaser high pass at 0", [](P& p) { turn(*p.m_hall_phaser_hp, 0); }, {{129, 0x7FAA53}}, "20.00"},
        {"phaser high pass at 254",
         [](P& p) { turn(*p.m_hall_phaser_hp, 254); },
         {{129, word(pole(2000, 48000))}},
         "2000.00"},
        {"phaser mix at 254", [](P& p) { turn(*p.m_hall_phaser_mix, 254); }, {{130, 0x800000}}},
        // The output mix reads its knob position as degrees.
        {"output mix at 90",
         [](P& p) { turn(*p.m_hall_reverb_out_mix, 90); },
         {{99, 0x7FFFFF}, {98, 0xB}, {97, 0x0F800001}}},
        {"output mix off",
         [](P& p) { turn(*p.m_hall_reverb_out_mix, 255); },
         {{99, word(std::sin(radians(255)))}, {98, word(std::cos(radians(255)))}, {97, word(-std::sin(radians(255)))}}},
        // The test knob: a quarter turn, cosine to 101, sine to 103 and 107.
        {"test knob at 0", [](P& p) { turn(*p.m_hall_test_knob, 0); }, {{101, 0x800000}, {103, 0}, {107, 0}}},
        {"test knob at 254",
         [](P& p) { turn(*p.m_hall_test_knob, 254); },
         {{101, 0}, {103, 0x800000}, {107, 0x800000}}},
        // The input row.
        {"left input at 254", [](P& p) { turn(*p.m_hall_left_input, 254); }, {{131, 0x800000}}},
        {"right input at 127", [](P& p) { turn(*p.m_hall_right_input, 127); }, {{132, 0x400000}}},
        {"left direct off", [](P& p) { turn(*p.m_hall_left_direct, 255); }, {{136, 0x808102}}},
        {"use left on", [](P& p) { tick(*p.m_hall_use_left, true); }, {{133, 0x800000}}},
        {"use left off", [](P& p) { tick(*p.m_hall_use_left, false); }, {{133, 0}}},
        {"analog input", [](P& p) { pick(*p.m_hall_input_selection, 1); }, {{138, 0x800000}}},
        {"digital input", [](P& p) { pick(*p.m_hall_input_selection, 0); }, {{138, 0}}},
        {"no input selected", [](P& p) { pick(*p.m_hall_input_selection, wxNOT_FOUND); }, {}},
        // The group's own warp choice sends nothing.
        {"group time warp", [](P& p) { pick(*p.m_hall_time_warp, 4); }, {}},
    };
    // The "262" emulator receives words under the group's own indices, so the indices in the table
    // serve for both the wire and the buffer. A "249" would shift the wire indices by eight, which
    // the last test covers.
    Pedal pedal(orvel::sim::createEmulator("262"));
    P* panel = hallPanelFor(pedal);
    // All rows are carried out here, against the same panel and pedal; nothing above this call has
    // moved a control yet, since the table only stores the actions.
    expectChanges(*panel, pedal, changes);
    EXPECT_TRUE(m_prompter.requests().empty());
}

// Each of the wet injection filter's four controls designs the section at
// 24000 Hz from all four current values: one biquad report to the reverb at
// 72 and five stored words, nothing on the log line.
TEST_F(HallControlsTest, EveryWetInjectionFilterControlWritesTheSection) {
    // f, q and gainDb are the section's complete settings once act has run, not just the value
    // that act changes. The expected words are computed from all three, so a handler that read
    // only its own control would fail.
    struct Action {
        const char* control;
        std::function<void(P&)> act;
        double f, q, gainDb;
    };
    // The rows build on each other. The type comes first because each later row expects a low
    // pass, and a changed value stays: the 3000 Hz of the second row still holds in the third and
    // fourth, and the Q of 1.5 in the fourth. The first row's Q of 0.7 and boost of 0 are the
    // starting values of the spins, so they must follow if the layout's starts change.
    const Action actions[] = {
        {"type Low Pass", [](P& p) { pick(*p.m_hall_wet_biquad_type, 1); }, 2000, 0.7, 0},
        {"frequency", [](P& p) { spin(*p.m_hall_wet_biquad_freq, 3000); }, 3000, 0.7, 0},
        {"Q", [](P& p) { spin(*p.m_hall_wet_biquad_q, 1.5); }, 3000, 1.5, 0},
        {"boost", [](P& p) { spin(*p.m_hall_wet_biquad_boost, 6); }, 3000, 1.5, 6},
    };
    Pedal reverb(orvel::sim::createEmulator("262"));
    P* panel = hallPanelFor(reverb);
    // Moves the frequency off its starting 1000 Hz before the first report is counted, so the
    // first row proves that choosing a type reads the spin's current value.
    panel->m_hall_wet_biquad_freq->SetValue(2000);
    for (const Action& a : actions) {
        SCOPED_TRACE(a.control);
        // The coefficients are worked out for 24000 Hz, the rate the group's reverb filters use;
        // the same corner designed for 48000 Hz would give other words.
        const auto words = lowPassWords(a.f, a.q, a.gainDb, 24000);
        const Bytes expected = biquadReport(72, words);
        // "none" is a marker: any line the handler wrote to the log would replace it, so finding
        // it again at the end of the pass shows that nothing was logged.
        panel->logText->ChangeValue("none");
        // The pedal keeps every report since it was made, so the count before the action marks
        // where this action's reports begin.
        const std::size_t from = reverb.sent().size();
        a.act(*panel);
        // The pedal's list is read only after this wait; read sooner, it could lack a report that
        // is still on its way.
        panel->WaitForSends();
        const auto reports = reportsWith(reverb, from, 0x73);
        // This has to stop the test on failure, because the checks below index reports[0]. A
        // filter change must arrive as one 0x73 report carrying the whole section, not as five
        // separate words.
        ASSERT_EQ(reports.size(), 1u);
        // Counts reports of every kind, so a stray single-word report beside the biquad report is
        // caught even though the filter by 0x73 would hide it.
        EXPECT_EQ(reverb.sent().size(), from + 1);
        // The report may be longer than the expected bytes, so only its beginning is compared. The
        // length is asserted first because the iterator range on the next line would otherwise run
        // past the end of a short report.
        ASSERT_GE(reports[0].size(), expected.size());
        EXPECT_EQ(Bytes(reports[0].begin(), reports[0].begin() + static_cast<long>(expected.size())), expected);
        // The five coefficients occupy consecutive indices, 72 to 76, in the same order as in the
        // report.
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(panel->configBuffer.word(72 + i), words[static_cast<std::size_t>(i)]) << i;
        }
        EXPECT_EQ(panel->logText->GetValue(), "none");
    }
    // Back to "Off-Bypassed": the section passes through.
    pick(*panel->m_hall_wet_biquad_type, 0);
    // With the first coefficient at 1 (0x800000) and the other four at 0, the output equals the
    // input. Frequency 3000, Q 1.5 and boost 6 are still set at this point, so the bypass must
    // disregard them.
    EXPECT_EQ(panel->configBuffer.word(72), 0x800000u);
    for (int i = 1; i < 5; ++i) {
        EXPECT_EQ(panel->configBuffer.word(72 + i), 0u) << i;
    }
    EXPECT_TRUE(m_prompter.requests().empty());
}

// A factor applies to the lengths the panel was created with (61, 57, 52,
// 50 ms): the spins take the product in whole milliseconds within 20..300
// without raising their own events, then four words go out, both left
// lengths first.
TEST_F(HallControlsTest, DelayLengthFactorsScaleTheCreationLengths) {
    Pedal pedal(orvel::sim::createEmulator("262"));
    P* panel = hallPanelFor(pedal);
    // The two lists differ in order: spins run left 1, right 1, left 2, right 2, while words go
    // out as 4, 6, 3, 5, which is left 1, left 2, right 1, right 2. The second word therefore
    // belongs to the third spin. The order of the cases matters as well: after 6.0 has put all
    // spins at 300, factor 1.0 must bring back 61, 57, 52 and 50, which it could not do if it
    // multiplied the current values.
    const struct {
        const char* what;
        int item;
        std::vector<double> spins;  // left 1, right 1, left 2, right 2
        std::vector<Word> words;
    } cases[] = {
        {"6.0 holds all four at 300",
         7,
         {300, 300, 300, 300},
         {{4, 0x708000}, {6, 0x708000}, {3, 0x708000}, {5, 0x708000}}},
        {"1.0 restores the creation lengths",
         1,
         {61, 57, 52, 50},
         {{4, 0x16E000}, {6, 0x138000}, {3, 0x156000}, {5, 0x12C000}}},
        // 40.26, 37.62, 34.32 and 33 ms kept as whole milliseconds.
        {"0.66 rounds to whole milliseconds",
         0,
         {40, 38, 34, 33},
         {{4, 40 * 24576}, {6, 34 * 24576}, {3, 38 * 24576}, {5, 33 * 24576}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        panel->logText->ChangeValue("none");
        const std::size_t from = pedal.sent().size();
        pick(*panel->m_hall_delay_lengths, c.item);
        // Compares the entire list, so both the order and the number of words count. A spin that
        // raised its own event while being set would add a fifth word and fail here.
        EXPECT_EQ(wordsSent(pedal, from), c.words);
        // Taken from the spins themselves: for 6.0, 61 × 6 = 366 is held at 300, while 50 × 6
        // lands on 300 exactly. For 0.66, 37.62 becomes 38 and the word is 38 × 24576, so the spin
        // and the word agree on the rounded length.
        const std::vector<double> spins = {
            panel->m_hall_delay_left1->GetValue(), panel->m_hall_delay_right1->GetValue(),
            panel->m_hall_delay_left2->GetValue(), panel->m_hall_delay_right2->GetValue()};
        EXPECT_EQ(spins, c.spins);
        for (const Word& w : c.words) {
            EXPECT_EQ(panel->configBuffer.word(w.index), w.value) << w.index;
        }
        // Four words go out but the log keeps only the line of the last one, index 5, the right 2
        // length.
        EXPECT_EQ(panel->logText->GetValue(), logLine(c.words.back().value));
    }
    // No selection: nothing.
    const std::size_t from = pedal.sent().size();
    // The last case left "0.66" selected, so this clears a real selection; the handler must cope
    // with an index of −1 instead of looking up a factor with it.
    pick(*panel->m_hall_delay_lengths, wxNOT_FOUND);
    EXPECT_EQ(pedal.sent().size(), from);
    EXPECT_TRUE(m_prompter.requests().empty());
}

// The time curve follows the Common Controls' warp choice, shown before it
// is sent; the group's own warp choice has no say.
TEST_F(HallControlsTest, TimeFollowsTheCommonWarpChoice) {
    Pedal pedal(orvel::sim::createEmulator("262"));
    P* panel = hallPanelFor(pedal);
    // Entry 4, "Inv. Cubic", differs from each warp the rows choose, so a handler reading this
    // control by mistake would give other values.
    panel->m_hall_time_warp->SetSelection(4);
    // Each action settles the common warp before turning the knob, because the turn is what
    // computes the word; the choice itself must add no word. At 127 the position is 127/254 = 0.5.
    // Linear gives 0.5, or 0x400000. Cubic gives 0.1 × 0.5 + 0.9 × 0.125 = 0.1625, or 0x14CCCC,
    // shown as "0.16"; a bare cube would be 0.125. With no warp selected the result is 0 even at
    // knob position 200.
    const std::vector<Change> changes = {
        {"linear at 127",
         [](P& p) {
             pick(*p.m_dlpt_time_warp, 2);
             turn(*p.m_hall_time, 127);
         },
         {{1, 0x400000}},
         "0.50"},
        {"cubic at 127",
         [](P& p) {
             pick(*p.m_dlpt_time_warp, 0);
             turn(*p.m_hall_time, 127);
         },
         {{1, 0x14CCCC}},
         "0.16"},
        {"no warp selected",
         [](P& p) {
             p.m_dlpt_time_warp->SetSelection(wxNOT_FOUND);
             turn(*p.m_hall_time, 200);
         },
         {{1, 0}},
         "0.00"},
    };
    expectChanges(*panel, pedal, changes);
    EXPECT_TRUE(m_prompter.requests().empty());
}

// "Analog Dry" speaks to an open model-262 reverb's test levels directly:
// nothing logged or stored, and nothing at all otherwise.
TEST_F(HallControlsTest, AnalogDryDrivesTheTestLevelsOfAnOpenReverbOnly) {
    Pedal reverb(orvel::sim::createEmulator("262"));
    P* panel = hallPanelFor(reverb);
    // A copy, not a view, since the live buffer is compared with it after the knob has been
    // turned.
    const std::vector<std::uint8_t> before(panel->configBuffer.bytes().begin(), panel->configBuffer.bytes().end());
    panel->logText->ChangeValue("none");
    // The level is the knob position scaled to 192 at 254: 127 gives 96. The off position 255 must
    // not exceed 192. The level goes out twice in the 0x79 report, in bytes 1 and 2.
    for (const auto& [v, level] : {std::pair{127.0, 96}, {254.0, 192}, {255.0, 192}, {0.0, 0}}) {
        const std::size_t from = reverb.sent().size();
        turn(*panel->m_hall_analog_dry, v);
        const auto reports = reportsWith(reverb, from, 0x79);
        ASSERT_EQ(reports.size(), 1u) << v;
        EXPECT_EQ(reports[0][1], level) << v;
        EXPECT_EQ(reports[0][2], level) << v;
        EXPECT_EQ(reverb.sent().size(), from + 1);
    }
    EXPECT_EQ(panel->logText->GetValue(), "none");
    EXPECT_TRUE(std::equal(before.begin(), before.end(), panel->configBuffer.bytes().begin()));

    // Only the open flag changes, with the reverb still the panel's device, so the silence that
    // follows is due to that flag alone.
    reverb.device().m_isOpen = false;
    std::size_t from = reverb.sent().size();
    turn(*panel->m_hall_analog_dry, 127);
    EXPECT_EQ(reverb.sent().size(), from);
    reverb.device().m_isOpen = true;

    // This pedal is open but of another model, which tests the model condition separately from the
    // open one. No algorithm is chosen here: the knob exists even while the hall box is hidden, so
    // it can still be turned.
    Pedal spring(orvel::sim::createEmulator("249"));
    P* springPanel = panelFor(&spring.device());
    from = spring.sent().size();
    turn(*springPanel->m_hall_analog_dry, 127);
    EXPECT_EQ(spring.sent().size(), from);
    EXPECT_TRUE(m_prompter.requests().empty());
}

// A 24X-family pedal receives every word eight indices further on; the
// buffer keeps the group's own indices.
TEST_F(HallControlsTest, A24XPedalGetsEachWordEightIndicesFurtherOn) {
    Pedal pedal(orvel::sim::createEmulator("249"));
    P* panel = hallPanelFor(pedal);
    // The stored words use the group's indices; the wire indices are derived from them below.
    // Index 0 must arrive as 8 and 137 as 145. The kill dry word also has a non-zero top byte, so
    // it shows that all four value bytes are carried.
    const struct {
        const char* what;
        std::function<void(P&)> act;
        std::vector<Word> stored;
    } changes[] = {
        {"mix at 254", [](P& p) { turn(*p.m_hall_mix, 254); }, {{0, 0x800000}}},
        {"kill dry on", [](P& p) { tick(*p.m_hall_kill_dry, true); }, {{137, 0x0FFF9DB3}}},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        const std::size_t from = pedal.sent().size();
        c.act(*panel);
        panel->WaitForSends();
        std::vector<Word> onWire;
        const auto reports = reportsWith(pedal, from, 0x71);
        for (const Bytes& r : reports) {
            // A word report needs seven bytes: the report id, two for the index and four for the
            // value, high byte first. Kill dry thus has index bytes 00 91 and value bytes 0F FF 9D
            // B3. The value bytes are widened to 32 bits unsigned before shifting, since a byte of
            // 0x80 or more shifted by 24 would not fit a signed int.
            ASSERT_GE(r.size(), 7u);
            onWire.push_back({(r[1] << 8) | r[2], (std::uint32_t{r[3]} << 24) | (std::uint32_t{r[4]} << 16) |
                                                      (std::uint32_t{r[5]} << 8) | r[6]});
        }
        std::vector<Word> expected;
        for (const Word& w : c.stored) {
            // Only the wire side is shifted; the buffer is checked at the unshifted index, so a
            // shift applied before storing would fail here.
            expected.push_back({w.index + 8, w.value});
            EXPECT_EQ(panel->configBuffer.word(w.index), w.value) << w.index;
        }
        EXPECT_EQ(onWire, expected);
        // Together with the comparison above, this shows that the word reports were the only
        // traffic.
        EXPECT_EQ(pedal.sent().size(), from + reports.size());
    }
    EXPECT_TRUE(m_prompter.requests().empty());
}

}  // namespace
