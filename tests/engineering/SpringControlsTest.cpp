// "Yelvin Controls" of the engineering panel driven as a user would, on an
// emulated reverb: the words each control sends, the value text, the log
// line and the stored words; the preset shapes locking and freeing the
// envelope knobs; the drive's two curves and a 24X-family pedal's shifted
// indices; the analog dry test levels; the post-drive high cut that sends
// nothing; the treble loop's scale spins; the wet injection biquad.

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

// The "Outboard Spring" block holds every index the group writes (0-171).
constexpr std::size_t kOutboardSpringBlock = 688;
// The spring engine designs its one-pole filters at 16000 Hz.
constexpr double kSpringRate = 16000.0;

// The wide-parameter words a 24X-family pedal received since report `from`:
// its reports carry the index at bytes 1-2 and the word at 3-6.
std::vector<SentWord> pedalWordsSent(Pedal& pedal, std::size_t from) {
    // The result keeps the order in which the pedal received the reports. Callers compare it whole
    // with an expected list, so a swapped pair, a missing word or an extra one fails the
    // comparison.
    std::vector<SentWord> words;
    // This is a copy, so the loop runs over a fixed snapshot even if the pedal receives more while
    // it is being read.
    const auto sent = pedal.sent();
    // A `from` equal to or beyond the number of reports gives an empty list, which is the right
    // answer for an action that sent nothing.
    for (std::size_t i = from; i < sent.size(); ++i) {
        const auto& r = sent[i];
        // The length test comes first because bytes up to r[6] are read below. Reports that are
        // shorter or start with another byte are skipped silently, so this helper says nothing
        // about other kinds of traffic.
        if (r.size() >= 7 && r[0] == 0x71) {
            // Both numbers are big-endian. The bytes 71 00 08 00 64 C9 93 give index 8 and word
            // 0x0064C993. The word's bytes are widened to 32 bits unsigned before shifting,
            // because a top byte of 0x80 or more shifted left by 24 would not fit a signed int.
            words.push_back({(r[1] << 8) | r[2], (std::uint32_t{r[3]} << 24) | (std::uint32_t{r[4]} << 16) |
                                                     (std::uint32_t{r[5]} << 8) | r[6]});
        }
    }
    return words;
}

// Adds one shortcut to the shared group fixture, for tests that need a reverb panel already
// switched to the spring program. Tests on a "249" pedal or on no pedal call panelFor directly,
// without choosing a program.
class SpringControlsTest : public GroupControlsTest {
protected:
    // A reverb's panel under "Outboard Spring".
    TY261_Test_Editor* springPanelFor(Pedal& reverb) { return panelUnder(reverb, kOutboardSpring); }
};

// Runs one table of user actions against a single panel and a single emulated reverb. Because the
// rows share that panel, a row may rest on a value left by the panel's start or by an earlier row.
// The Linear time row, for example, sets no warp itself and so has to stay ahead of the Cubic one.
TEST_F(SpringControlsTest, EachControlSendsItsWordsToTheReverbLogsAndStoresThem) {
    // Knob position 255 lies one step past the 254 that ends the scale, so this corner is above
    // 8000: 100 · 80^(255/254) is about 8139.21. The low pass falls from 8000 at 0 to 100 at 254,
    // yet at 255 it does not go on below 100 but jumps to this value, as the "center low pass off"
    // row expects.
    const double lowPassTop = logStep(255, 100, 8000);
    // The corner goes through logStep instead of being written as 6500, so that the expected word
    // carries the same kind of rounding as a computed scale end. A tiny difference in the corner
    // could otherwise change the last bit of the word.
    const double trebleTop = pole(logStep(254, 2400, 6500), kSpringRate);
    // A row gives a name, an action, the expected index and word pairs and, where the value text
    // matters, that text. Fractions have 23 fractional bits: 1.0 is 0x800000 and 0.5 is 0x400000.
    // Negative fractions are cut to 28 bits, so -1.0 is 0x0F800000, while the integer -1 of the
    // locks keeps all 32 bits. Knobs reach full scale at 254 and are not capped there: mix at 255
    // gives 255/254, or 0x808102. Delay lengths are integers at 16 per unit, so 22 gives 352.
    const std::vector<Change> changes = {
        // Time: the curve of the Common Controls' warp choice; the group's own
        // choice sends nothing and changes nothing.
        {"own time warp alone", [](P& p) { pick(*p.m_spring_time_warp, 0); }, {}},
        {"time 127, Linear", [](P& p) { turn(*p.m_spring_time, 127); }, {{1, 0x400000}}, "0.50"},
        {"time 127, Cubic",
         [](P& p) {
             // The warp is set with SetSelection, which raises no event, so the expected word can
             // come only from the knob's move. Position 0 is Cubic here: the middle of the knob
             // gives 0x14CCCC, about 0.1625, shown as 0.16, against 0.50 on the Linear curve.
             p.m_dlpt_time_warp->SetSelection(0);
             turn(*p.m_spring_time, 127);
         },
         {{1, 0x14CCCC}},
         "0.16"},
        {"time 127, Inv. Quad",
         [](P& p) {
             p.m_dlpt_time_warp->SetSelection(3);
             // The choice has to be in place before the knob turns, since the time handler looks
             // it up at that moment. The same middle position now gives 0.7.
             turn(*p.m_spring_time, 127);
         },
         {{1, word(0.7)}},
         "0.70"},
        {"time without a warp selected",
         [](P& p) {
             // With nothing selected there is no curve to apply. The knob stands at the end of its
             // scale, so the expected 0 cannot be mistaken for the result of a low knob position.
             p.m_dlpt_time_warp->SetSelection(wxNOT_FOUND);
             turn(*p.m_spring_time, 254);
         },
         {{1, 0}},
         "0.00"},
        {"time scale", [](P& p) { spin(*p.m_spring_time_scale, 1.5); }, {{2, 0xC00000}}},
        {"short right at its start", [](P& p) { spin(*p.m_spring_delay_sr, 22); }, {{4, 352}}},
        {"short right at its top", [](P& p) { spin(*p.m_spring_delay_sr, 750); }, {{4, 12000}}},
        {"short left", [](P& p) { spin(*p.m_spring_delay_sl, 10); }, {{5, 160}}},
        {"long right", [](P& p) { spin(*p.m_spring_delay_lr, 31); }, {{7, 496}}},
        {"long left", [](P& p) { spin(*p.m_spring_delay_ll, 750); }, {{8, 12000}}},
        {"mix at its start", [](P& p) { turn(*p.m_spring_mix, 200); }, {{0, 0x0064C993}}},
        {"mix at 127", [](P& p) { turn(*p.m_spring_mix, 127); }, {{0, 0x400000}}},
        {"mix at 254", [](P& p) { turn(*p.m_spring_mix, 254); }, {{0, 0x800000}}},
        {"mix off", [](P& p) { turn(*p.m_spring_mix, 255); }, {{0, 0x808102}}},
        {"kill dry on", [](P& p) { tick(*p.m_spring_kill_dry, true); }, {{157, 0x0FFF9DB3}}},
        {"kill dry off", [](P& p) { tick(*p.m_spring_kill_dry, false); }, {{157, 0x800000}}},
        {"diffusion", [](P& p) { turn(*p.m_spring_diffusion, 254); }, {{13, word(0.99)}}},
        {"output", [](P& p) { turn(*p.m_spring_output, 127); }, {{45, 0x400000}}},
        // Dispersion: a switch and three plain integers.
        {"dispersion off", [](P& p) { tick(*p.m_spring_dispersion, false); }, {{121, 0}}},
        {"dispersion on", [](P& p) { tick(*p.m_spring_dispersion, true); }, {{121, 1}}},
        {"dispersion Even Less",
         [](P& p) { pick(*p.m_spring_dispersion_option, 2); },
         {{122, 14}, {123, 15}, {124, 16}}},
        {"dispersion Less", [](P& p) { pick(*p.m_spring_dispersion_option, 1); }, {{122, 0}, {123, 15}, {124, 16}}},
        {"dispersion Normal", [](P& p) { pick(*p.m_spring_dispersion_option, 0); }, {{122, 0}, {123, 0}, {124, 16}}},
        {"no dispersion setting", [](P& p) { pick(*p.m_spring_dispersion_option, wxNOT_FOUND); }, {}},
        // Crosstalk: cosine then sine, with π taken as 3.14159.
        {"crosstalk at its start",
         [](P& p) { spin(*p.m_spring_crosstalk, 27); },
         {{125, 0x00720C81}, {126, 0x003A1C59}}},
        {"crosstalk at 90", [](P& p) { spin(*p.m_spring_crosstalk, 90); }, {{125, 0xB}, {126, 0x7FFFFF}}},
        {"crosstalk at 0", [](P& p) { spin(*p.m_spring_crosstalk, 0); }, {{125, 0x800000}, {126, 0}}},
        // Handlers read their control, whatever the event carries.
        {"crosstalk event with a stale value",
         [](P& p) {
             // The control holds 90 while the event carries 0. A handler that trusted the event
             // would send 0x800000 and 0, as in the row for 0 above. The expected 0xB is the
             // cosine of 90 degrees with the shortened π: about 0.0000013, which is 11 once scaled
             // by 0x800000.
             p.m_spring_crosstalk->SetValue(90);
             wxSpinDoubleEvent event(wxEVT_SPINCTRLDOUBLE, p.m_spring_crosstalk->GetId(), 0);
             raise(*p.m_spring_crosstalk, event);
         },
         {{125, 0xB}, {126, 0x7FFFFF}}},
        // Pre-delays.
        {"master pre-delay at 127", [](P& p) { turn(*p.m_spring_master_pd, 127); }, {{9, word(0.3)}}},
        {"master pre-delay at 254", [](P& p) { turn(*p.m_spring_master_pd, 254); }, {{9, 0x800000}}},
        {"pre-delay feedback", [](P& p) { turn(*p.m_spring_pd_feedback, 127); }, {{90, 0x400000}}},
        {"center pre-delay at its start", [](P& p) { spin(*p.m_spring_pd_center, 900); }, {{10, 0x733333}}},
        {"right pre-delay", [](P& p) { spin(*p.m_spring_pd_right, 1000); }, {{11, 0x800000}}},
        {"left pre-delay", [](P& p) { spin(*p.m_spring_pd_left, 500); }, {{12, 0x400000}}},
        {"center modulation at its top", [](P& p) { spin(*p.m_spring_pd_mod_center, 20); }, {{14, 20480}}},
        {"right modulation", [](P& p) { spin(*p.m_spring_pd_mod_right, 1); }, {{15, 1024}}},
        {"left modulation", [](P& p) { spin(*p.m_spring_pd_mod_left, 3); }, {{16, 3072}}},
        {"pre-delay mod master", [](P& p) { turn(*p.m_spring_pd_mod_master, 127); }, {{163, 0x400000}}},
        // Pre-delay filters: corners at 16000 Hz, the low pass falling.
        {"center low pass at 0", [](P& p) { turn(*p.m_spring_pd_center_lowpass, 0); }, {{62, 0x0F800000}}, "8000.00"},
        {"center low pass at 254", [](P& p) { turn(*p.m_spring_pd_center_lowpass, 254); }, {{62, 0x7B11D2}}, "100.00"},
        {"center low pass off",
         [](P& p) { turn(*p.m_spring_pd_center_lowpass, 255); },
         {{62, word(pole(lowPassTop, kSpringRate))}},
         "8139.21"},
        {"center high pass at 0", [](P& p) { turn(*p.m_spring_pd_center_highpass, 0); }, {{65, 0x7EFFA5}}, "20.00"},
        {"center high pass at 127",
         [](P& p) { turn(*p.m_spring_pd_center_highpass, 127); },
         {{65, 0x6D5284}},
         "400.00"},
        {"right low pass", [](P& p) { turn(*p.m_spring_pd_right_lowpass, 254); }, {{63, 0x7B11D2}}, "100.00"},
        {"right high pass", [](P& p) { turn(*p.m_spring_pd_right_highpass, 127); }, {{66, 0x6D5284}}, "400.00"},
        {"left low pass", [](P& p) { turn(*p.m_spring_pd_left_lowpass, 0); }, {{64, 0x0F800000}}, "8000.00"},
        {"left high pass", [](P& p) { turn(*p.m_spring_pd_left_highpass, 0); }, {{67, 0x7EFFA5}}, "20.00"},
        // Modulation.
        {"all-pass master modulation", [](P& p) { turn(*p.m_spring_ap_master_mod, 254); }, {{19, 0x800000}}},
        {"all-pass filter 1", [](P& p) { spin(*p.m_spring_ap1_mod, 0.85); }, {{17, word(0.85)}}},
        {"all-pass filter 2", [](P& p) { spin(*p.m_spring_ap2_mod, 0.5); }, {{18, 0x400000}}},
        {"center LFO at its bottom", [](P& p) { spin(*p.m_spring_lfo_center_rate, 0.1); }, {{20, 0x45E7}}},
        {"center LFO at its top", [](P& p) { spin(*p.m_spring_lfo_center_rate, 20); }, {{20, 0x369D03}}},
        {"right LFO", [](P& p) { spin(*p.m_spring_lfo_right_rate, 20); }, {{21, 0x369D03}}},
        {"left LFO", [](P& p) { spin(*p.m_spring_lfo_left_rate, 0.1); }, {{22, 0x45E7}}},
        {"center scaling at 1", [](P& p) { spin(*p.m_spring_lfo_center_scale, 1); }, {{23, 0x2000}}},
        {"center scaling at 1024", [](P& p) { spin(*p.m_spring_lfo_center_scale, 1024); }, {{23, 0x800000}}},
        {"right scaling", [](P& p) { spin(*p.m_spring_lfo_right_scale, 512); }, {{24, 0x400000}}},
        {"left scaling", [](P& p) { spin(*p.m_spring_lfo_left_scale, 1); }, {{25, 0x2000}}},
        // The locks send their position; none is −1, all ones.
        {"center lock to right", [](P& p) { pick(*p.m_spring_center_lock, 2); }, {{26, 2}}},
        {"center lock none", [](P& p) { pick(*p.m_spring_center_lock, wxNOT_FOUND); }, {{26, 0xFFFFFFFF}}},
        {"right lock to left", [](P& p) { pick(*p.m_spring_lfo_right_lock, 1); }, {{27, 1}}},
        {"right lock none", [](P& p) { pick(*p.m_spring_lfo_right_lock, wxNOT_FOUND); }, {{27, 0xFFFFFFFF}}},
        // Sends and levels.
        {"pre-delay send", [](P& p) { turn(*p.m_spring_pd_send, 254); }, {{43, 0x800000}}},
        {"reverb send", [](P& p) { turn(*p.m_spring_reverb_send, 127); }, {{44, 0x400000}}},
        {"early reflections", [](P& p) { turn(*p.m_spring_early_level, 127); }, {{47, 0x400000}, {48, 0x400000}}},
        {"reverb level", [](P& p) { turn(*p.m_spring_reverb_level, 254); }, {{49, 0x800000}}},
        // The loop.
        {"loop bass level at 0", [](P& p) { turn(*p.m_spring_loop_bass_level, 0); }, {{50, 0x0F800000}}, "-1.00"},
        {"loop bass level at 127", [](P& p) { turn(*p.m_spring_loop_bass_level, 127); }, {{50, word(-0.1875)}}, "-0.19"},
        {"loop bass level at 254", [](P& p) { turn(*p.m_spring_loop_bass_level, 254); }, {{50, 0}}, "0.00"},
        {"loop bass freq at 127",
         [](P& p) { turn(*p.m_spring_loop_bass_freq, 127); },
         {{51, 0x7B446C}, {52, 0x25DC9}},
         "95.92"},
        {"loop treble level at 0", [](P& p) { turn(*p.m_spring_loop_treble_level, 0); }, {{53, 0x0F800000}}, "-1.00"},
        {"loop treble level at 127",
         [](P& p) { turn(*p.m_spring_loop_treble_level, 127); },
         {{53, word(-0.75)}},
         "-0.75"},
        {"loop treble freq at 0",
         [](P& p) { turn(*p.m_spring_loop_treble_freq, 0); },
         {{54, 0x2996F7}, {55, 0x54CB7B}},
         "2400.00"},
        {"loop treble freq at 254",
         [](P& p) { turn(*p.m_spring_loop_treble_freq, 254); },
         {{54, word(trebleTop)}, {55, word((1 + trebleTop) * 0.5)}},
         "6500.00"},
        // The wet shelves: the treble shelf's level shows in dB.
        {"bass shelf level at 0", [](P& p) { turn(*p.m_spring_wet_bass_level, 0); }, {{56, 0x0FA00000}}, "-0.75"},
        {"bass shelf level at 127", [](P& p) { turn(*p.m_spring_wet_bass_level, 127); }, {{56, 0}}, "0.00"},
        {"bass shelf level at 254", [](P& p) { turn(*p.m_spring_wet_bass_level, 254); }, {{56, 0x1800000}}, "3.00"},
        {"treble shelf level at 0", [](P& p) { turn(*p.m_spring_wet_treble_level, 0); }, {{59, 0x0FA00000}}, "-12.00"},
        {"treble shelf level at 127", [](P& p) { turn(*p.m_spring_wet_treble_level, 127); }, {{59, 0}}, "0.00"},
        {"treble shelf level at 254", [](P& p) { turn(*p.m_spring_wet_treble_level, 254); }, {{59, 0x1800000}}, "12.00"},
        {"bass shelf freq at 0",
         [](P& p) { turn(*p.m_spring_wet_bass_freq, 0); },
         {{57, word(pole(40, kSpringRate))}, {58, word((1 - pole(40, kSpringRate)) * 0.5)}},
         "40.00"},
        {"treble shelf freq at 0",
         [](P& p) { turn(*p.m_spring_wet_treble_freq, 0); },
         {{60, word(pole(750, kSpringRate))}, {61, word((1 + pole(750, kSpringRate)) * 0.5)}},
         "750.00"},
        // Wet injection: the high pass rising, the low pass falling.
        {"wet high pass at 0", [](P& p) { turn(*p.m_spring_wet_hp, 0); }, {{69, 0x7EFFA5}}, "20.00"},
        {"wet low pass at 0", [](P& p) { turn(*p.m_spring_wet_lp, 0); }, {{68, 0x0F800000}}, "8000.00"},
        {"wet low pass at 254", [](P& p) { turn(*p.m_spring_wet_lp, 254); }, {{68, 0x7EFFA5}}, "20.00"},
        // Tremolo.
        {"tremolo rate at 127", [](P& p) { turn(*p.m_spring_trem_rate, 127); }, {{29, 0xA1A7C}}, " 3.70"},
        {"tremolo rate at 254", [](P& p) { turn(*p.m_spring_trem_rate, 254); }, {{29, 0x1B4E81}}, "10.00"},
        {"tremolo rate scale at 0", [](P& p) { turn(*p.m_spring_trem_scale, 0); }, {{30, 0x2000}}},
        {"tremolo rate scale at 254", [](P& p) { turn(*p.m_spring_trem_scale, 254); }, {{30, 0x800000}}},
        {"stereo spread", [](P& p) { turn(*p.m_spring_trem_lr_offset, 127); }, {{32, 0x400000}}},
        {"attack at 0", [](P& p) { turn(*p.m_spring_trem_attack, 0); }, {{33, 0x100000}}},
        {"attack at 254", [](P& p) { turn(*p.m_spring_trem_attack, 254); }, {{33, 0x7FFDF3B}}},
        {"release at 127", [](P& p) { turn(*p.m_spring_trem_release, 127); }, {{34, word(envelope(0.5))}}},
        {"duty cycle at 127", [](P& p) { turn(*p.m_spring_trem_duty_cycle, 127); }, {{35, 0x400000}}},
        {"duty cycle at 0", [](P& p) { turn(*p.m_spring_trem_duty_cycle, 0); }, {{35, word(0.01)}}},
        {"tremolo depth", [](P& p) { turn(*p.m_spring_trem_depth, 254); }, {{36, 0x800000}}},
        // The "Apply Tremolo:" switches are plain 1 and 0.
        {"tremolo on input dry", [](P& p) { tick(*p.m_spring_trem_sw_dry, true); }, {{37, 1}}},
        {"tremolo on wet signal", [](P& p) { tick(*p.m_spring_trem_sw_wet, true); }, {{39, 1}}},
        {"tremolo on final mix", [](P& p) { tick(*p.m_spring_trem_sw_mix, true); }, {{40, 1}}},
        {"tremolo off input dry", [](P& p) { tick(*p.m_spring_trem_sw_dry, false); }, {{37, 0}}},
        {"tremolo off final mix", [](P& p) { tick(*p.m_spring_trem_sw_mix, false); }, {{40, 0}}},
        // Drive stage (a model-262 reverb: the 26X curve).
        {"drive at 0", [](P& p) { turn(*p.m_spring_drive, 0); }, {{164, 0x800000}, {170, 0x800000}}, "1.00"},
        {"drive at 254", [](P& p) { turn(*p.m_spring_drive, 254); }, {{164, 0x7FFDF3B}, {170, 0xCCCCC}}, "0.10"},
        {"symmetry at its start", [](P& p) { spin(*p.m_spring_sym, 2.5); }, {{165, 0x1400000}, {166, 0x333333}}},
        {"symmetry at 1", [](P& p) { spin(*p.m_spring_sym, 1); }, {{165, 0x800000}, {166, 0x800000}}},
        {"symmetry at 5", [](P& p) { spin(*p.m_spring_sym, 5); }, {{165, 0x2800000}, {166, word(0.2)}}},
        {"distortion mix", [](P& p) { turn(*p.m_spring_dist_mix, 127); }, {{170, 0x400000}}},
        {"dry mix", [](P& p) { turn(*p.m_spring_dist_dry, 254); }, {{171, 0x800000}}},
        // The input row.
        {"left input", [](P& p) { turn(*p.m_spring_left_input, 254); }, {{151, 0x800000}}},
        {"right input", [](P& p) { turn(*p.m_spring_right_input, 127); }, {{152, 0x400000}}},
        {"stereo blend, whatever the common one holds",
         [](P& p) {
             // The common knob is put at the opposite end from the group's knob. A handler reading
             // the wrong one would send 0 instead of 0x800000.
             p.m_stereo_blend->SetValue(0);
             turn(*p.m_spring_stereo_blend, 254);
         },
         {{155, 0x800000}}},
        {"left direct", [](P& p) { turn(*p.m_spring_left_direct, 127); }, {{156, 0x400000}}},
        {"use left on", [](P& p) { tick(*p.m_spring_use_left, true); }, {{153, 0x800000}}},
        {"use left off", [](P& p) { tick(*p.m_spring_use_left, false); }, {{153, 0}}},
        {"mono on", [](P& p) { tick(*p.m_spring_mono_stereo, true); }, {{154, 0x800000}}},
        {"mono off", [](P& p) { tick(*p.m_spring_mono_stereo, false); }, {{154, 0}}},
        {"analog input", [](P& p) { pick(*p.m_spring_input_selection, 1); }, {{158, 0x800000}}},
        {"digital input", [](P& p) { pick(*p.m_spring_input_selection, 0); }, {{158, 0}}},
        {"no input selected", [](P& p) { pick(*p.m_spring_input_selection, wxNOT_FOUND); }, {}},
    };
    // The pedal is declared before the panel that uses its device. The model matters too: index
    // 164 and its makeup at 170 follow a curve that depends on the pedal family, and the drive
    // rows above hold the figures for this one.
    Pedal reverb(orvel::sim::createEmulator("262"));
    P* panel = springPanelFor(reverb);
    expectChanges(*panel, reverb, changes);
    // None of the actions may have led to a question or message for the user. The other tests end
    // with the same check.
    EXPECT_TRUE(m_prompter.requests().empty());
}

// The preset shapes: a shape sends its three envelope words whether or not
// the shapes are in use; using them locks the three knobs, and giving them
// up frees the knobs and sends the knobs' own words again.
TEST_F(SpringControlsTest, PresetShapesLockTheEnvelopeKnobsAndGiveBackTheirWords) {
    // Pairs a change with the state the three envelope knobs must be in once it has been made.
    // Words and locking are kept apart because they do not go together: a shape can send words
    // while the knobs stay free, and the knobs can lock with no word sent.
    struct Step {
        Change change;
        bool envelopeEnabled;
    };
    // The order of these steps is part of the test, since each starts from the checkbox, shape and
    // knob values the one before it left. Indices 33, 34 and 35 are attack, release and duty
    // cycle. The Attack shape, for instance, sends 10.0, 0.15 and 0.1, and the knobs stay enabled
    // because the checkbox is still off.
    const std::vector<Step> steps = {
        {{"Attack while the shapes are off",
          [](P& p) { pick(*p.m_spring_shapes, 3); },
          {{33, 0x5000000}, {34, 0x133333}, {35, 0xCCCCC}}},
         true},
        {{"shapes on with Opto",
          [](P& p) {
              // The shape is selected without an event, so the three words must come from ticking
              // the box: 0.7, 0.35 and 0.4 for Opto. This shows that switching the shapes on
              // applies the shape already chosen, with no second pick needed.
              p.m_spring_shapes->SetSelection(0);
              tick(*p.m_spring_use_shapes, true);
          },
          {{33, 0x599999}, {34, 0x2CCCCC}, {35, 0x333333}}},
         false},
        {{"Reverse while the shapes are on",
          [](P& p) { pick(*p.m_spring_shapes, 4); },
          {{33, word(0.08)}, {34, 0x5000000}, {35, word(0.93)}}},
         false},
        // The knobs were left at attack 0, release 254, duty cycle 127.
        {{"shapes off",
          [](P& p) { tick(*p.m_spring_use_shapes, false); },
          {{33, 0x100000}, {34, 0x7FFDF3B}, {35, 0x400000}}},
         true},
        {{"shapes on without a shape",
          [](P& p) {
              // Locking depends on the checkbox alone. With no shape to take words from, nothing
              // is sent, and the pedal keeps the knob words it got in the step before, but the
              // knobs are disabled all the same.
              p.m_spring_shapes->SetSelection(wxNOT_FOUND);
              tick(*p.m_spring_use_shapes, true);
          },
          {}},
         false},
        {{"no shape chosen", [](P& p) { pick(*p.m_spring_shapes, wxNOT_FOUND); }, {}}, false},
        {{"shapes off, the knobs moved meanwhile",
          [](P& p) {
              // The locked knobs are given new values from code, each at the opposite end from
              // before or at a new place. Unticking the box must send what the knobs hold now:
              // 15.999 for attack, 0.125 for release and 0.99 for duty cycle. A copy saved at the
              // time of locking would give the earlier words instead.
              p.m_spring_trem_attack->SetValue(254);
              p.m_spring_trem_release->SetValue(0);
              p.m_spring_trem_duty_cycle->SetValue(254);
              tick(*p.m_spring_use_shapes, false);
          },
          {{33, 0x7FFDF3B}, {34, 0x100000}, {35, word(0.99)}}},
         true},
    };
    Pedal reverb(orvel::sim::createEmulator("262"));
    P* panel = springPanelFor(reverb);
    // These starting values reappear in the "shapes off" step as 0x100000, 0x7FFDF3B and 0x400000.
    // Since they differ, a handler that mixed up two of the knobs would send the wrong words and
    // be noticed.
    panel->m_spring_trem_attack->SetValue(0);
    panel->m_spring_trem_release->SetValue(254);
    panel->m_spring_trem_duty_cycle->SetValue(127);
    // The panel starts with the shapes unused and the knobs free.
    ASSERT_FALSE(panel->m_spring_use_shapes->GetValue());
    // The steps mean little from another starting state, so a failure here ends the test.
    // IsThisEnabled reports the knob's own flag, whereas IsEnabled would also turn false when a
    // parent window is disabled.
    ASSERT_TRUE(panel->m_spring_trem_attack->IsThisEnabled());
    for (const Step& s : steps) {
        // The steps go in one at a time, not as a whole table, because the knobs' enabled state
        // has to be looked at between them.
        expectChanges(*panel, reverb, {s.change});
        SCOPED_TRACE(s.change.what);
        EXPECT_EQ(panel->m_spring_trem_attack->IsThisEnabled(), s.envelopeEnabled);
        EXPECT_EQ(panel->m_spring_trem_release->IsThisEnabled(), s.envelopeEnabled);
        EXPECT_EQ(panel->m_spring_trem_duty_cycle->IsThisEnabled(), s.envelopeEnabled);
        // The shapes lock only the envelope.
        EXPECT_TRUE(panel->m_spring_trem_rate->IsThisEnabled());
        EXPECT_TRUE(panel->m_spring_trem_depth->IsThisEnabled());
    }
    // The knobs kept their values while locked.
    EXPECT_EQ(panel->m_spring_trem_attack->GetValue(), 254.0);
    EXPECT_TRUE(m_prompter.requests().empty());
}

// A 24X-family pedal gets its own drive curve, and every word of the group
// on the wire eight indices further on; the buffer keeps the group's own
// indices.
TEST_F(SpringControlsTest, TheDriveCurveAndTheWireIndicesFollowThePedalFamily) {
    // Holds what differs between the two families: the shift added to an index on the wire, the
    // two words for the drive at 254, and the text shown then. The text is the makeup value, so a
    // makeup of 0x199999 reads "0.20".
    struct Family {
        const char* emulator;
        int offset;
        std::uint32_t drive;
        std::uint32_t makeup;
        const char* shown;
    };
    // At full drive the "262" expects 15.999 with a makeup of 0.1, and the "249" expects 8.0 with
    // 0.2. Both curves start from 1.0 and 1.0 at drive 0, so only the upper end tells them apart.
    for (const Family& f :
         {Family{"262", 0, 0x7FFDF3B, 0xCCCCC, "0.10"}, Family{"249", 8, 0x4000000, 0x199999, "0.20"}}) {
        SCOPED_TRACE(f.emulator);
        Pedal pedal(orvel::sim::createEmulator(f.emulator));
        P* panel = panelFor(&pedal.device());
        // Only the reverb has to be switched to the spring program. The "249" panel is used just
        // as it opens.
        if (f.offset == 0) {
            pick(*panel->m_program_type, kOutboardSpring);
        }
        // The table is built inside the loop because its first row takes the drive words and the
        // text of the current family. Indices are the group's own, and the shift for the wire is
        // added later. "unchanged" marks the controls that must leave the value text alone.
        const struct {
            const char* what;
            std::function<void(P&)> act;
            std::vector<Word> stored;
            const char* shown;
        } changes[] = {
            {"drive at 254", [](P& p) { turn(*p.m_spring_drive, 254); }, {{164, f.drive}, {170, f.makeup}}, f.shown},
            {"drive at 0", [](P& p) { turn(*p.m_spring_drive, 0); }, {{164, 0x800000}, {170, 0x800000}}, "1.00"},
            {"mix", [](P& p) { turn(*p.m_spring_mix, 200); }, {{0, 0x64C993}}, "unchanged"},
            {"dry mix", [](P& p) { turn(*p.m_spring_dist_dry, 254); }, {{171, 0x800000}}, "unchanged"},
            {"analog input", [](P& p) { pick(*p.m_spring_input_selection, 1); }, {{158, 0x800000}}, "unchanged"},
        };
        for (const auto& c : changes) {
            SCOPED_TRACE(c.what);
            // A marker text is written before the action, so a control that shows nothing can be
            // told from one that shows the same text as before. ChangeValue raises no text event,
            // unlike SetValue.
            panel->valueText->ChangeValue("unchanged");
            // Taken before the action, so reports from opening the panel, choosing the program or
            // running earlier rows stay out of the comparison.
            const std::size_t from = pedal.sent().size();
            c.act(*panel);
            panel->WaitForSends();
            std::vector<Word> onWire;
            // One stored list serves two checks. On the "249" the drive word belongs at 164 in the
            // buffer but at 172 on the wire, so a shift applied in the wrong place fails one of
            // them.
            for (const Word& w : c.stored) {
                onWire.push_back({w.index + f.offset, w.value});
                EXPECT_EQ(panel->configBuffer.word(w.index), w.value) << w.index;
            }
            // The two families are read with different helpers because their reports are laid out
            // differently. The lists must match in length and order as well as in content.
            EXPECT_EQ(f.offset == 0 ? wordsSent(pedal, from) : pedalWordsSent(pedal, from), onWire);
            EXPECT_EQ(panel->valueText->GetValue(), c.shown);
        }
        // The panel is told to go while its pedal still exists, since the pedal ends with this
        // pass of the loop. The next family gets a fresh pair.
        panel->Destroy();
    }
    EXPECT_TRUE(m_prompter.requests().empty());
}

// The analog dry knob speaks to an open model-262 reverb's test levels
// directly: nothing logged or stored, and nothing at all otherwise.
TEST_F(SpringControlsTest, AnalogDryDrivesTheTestLevelsOfAnOpenReverbOnly) {
    Pedal reverb(orvel::sim::createEmulator("262"));
    P* panel = springPanelFor(reverb);
    // The whole stored block is copied rather than a few words, so that a write at an unexpected
    // index is caught too.
    const std::vector<std::uint8_t> before(panel->configBuffer.bytes().begin(), panel->configBuffer.bytes().end());
    panel->logText->ChangeValue("none");
    // The level follows the knob in proportion up to 192: 127/254 · 192 is 96. Position 255 would
    // come to 192.76, and the expected level is still 192.
    for (const auto& [v, level] : {std::pair{127.0, 96}, {254.0, 192}, {255.0, 192}, {0.0, 0}}) {
        const std::size_t from = reverb.sent().size();
        turn(*panel->m_spring_analog_dry, v);
        const auto reports = reportsWith(reverb, from, 0x79);
        // Exactly one report must have gone out, and the test stops here otherwise because
        // reports[0] is read next. It carries the same level twice, in bytes 1 and 2.
        ASSERT_EQ(reports.size(), 1u) << v;
        EXPECT_EQ(reports[0][1], level) << v;
        EXPECT_EQ(reports[0][2], level) << v;
        // The total count rules out a report of another kind beside the 0x79 one. It is read
        // straight after the turn, without WaitForSends, so this test needs the report to be out
        // by the time the handler returns.
        EXPECT_EQ(reverb.sent().size(), from + 1);
    }
    EXPECT_EQ(panel->logText->GetValue(), "none");
    EXPECT_TRUE(std::equal(before.begin(), before.end(), panel->configBuffer.bytes().begin()));

    // Only the flag is changed: the emulated reverb stays attached to the panel, which shows that
    // the handler checks for an open device and not just for a device. The flag is set back once
    // the check is done.
    reverb.device().m_isOpen = false;
    std::size_t from = reverb.sent().size();
    turn(*panel->m_spring_analog_dry, 127);
    EXPECT_EQ(reverb.sent().size(), from);
    reverb.device().m_isOpen = true;

    // This pedal is left open but is of the other family, so the model alone has to hold the
    // report back. Comparing the full count covers reports of every kind.
    Pedal spring(orvel::sim::createEmulator("249"));
    P* springPanel = panelFor(&spring.device());
    from = spring.sent().size();
    turn(*springPanel->m_spring_analog_dry, 127);
    EXPECT_EQ(spring.sent().size(), from);

    // With no device at all there is no report list to look at. The turn must get through without
    // one, and the log line is the one trace that can be checked.
    P* unattached = panelFor(nullptr);
    unattached->logText->ChangeValue("none");
    turn(*unattached->m_spring_analog_dry, 127);
    EXPECT_EQ(unattached->logText->GetValue(), "none");
    EXPECT_TRUE(m_prompter.requests().empty());
}

// "Post Drive High Cut" has no word of its own: moving it sends, logs,
// stores and shows nothing, and the drive's words stay the drive's.
TEST_F(SpringControlsTest, PostDriveHighCutLeavesThePedalAndTheBufferAlone) {
    Pedal reverb(orvel::sim::createEmulator("262"));
    P* panel = springPanelFor(reverb);
    // The drive is moved first so that 164 and 170 hold known values other than zero. The markers
    // and the copy of the buffer come after it, because this turn writes to all three places
    // itself.
    turn(*panel->m_spring_drive, 254);
    panel->logText->ChangeValue("none");
    panel->valueText->ChangeValue("unchanged");
    const std::vector<std::uint8_t> before(panel->configBuffer.bytes().begin(), panel->configBuffer.bytes().end());
    const std::size_t from = reverb.sent().size();
    // Covers both ends of the scale, its middle and the extra position 255, which some other knobs
    // treat in a special way.
    for (const double v : {0.0, 127.0, 254.0, 255.0}) {
        turn(*panel->m_spring_dist_high_cut, v);
    }
    EXPECT_EQ(reverb.sent().size(), from);
    EXPECT_EQ(panel->logText->GetValue(), "none");
    EXPECT_EQ(panel->valueText->GetValue(), "unchanged");
    EXPECT_TRUE(std::equal(before.begin(), before.end(), panel->configBuffer.bytes().begin()));
    // The comparison above would also pass if the drive had stored nothing in the first place.
    // These two checks show that its words for 254 were there and are still there.
    EXPECT_EQ(panel->configBuffer.word(164), 0x7FFDF3Bu);
    EXPECT_EQ(panel->configBuffer.word(170), 0xCCCCCu);
    EXPECT_TRUE(m_prompter.requests().empty());
}

// The two unlabelled spins are the ends of the treble loop's scale: changing
// them sends nothing, and the knob's next move uses them, downward too.
TEST_F(SpringControlsTest, TheTrebleLoopScaleSpinsTakeEffectAtTheKnobsNextMove) {
    // The rows build on one another: the spins set the ends, and the knob rows after them show the
    // result. Index 54 gets the pole for the corner and 55 gets half of one plus that pole. With
    // ends of 100 and 7000 the middle of the knob is their geometric mean, √(100 · 7000) = 836.66.
    const std::vector<Change> changes = {
        {"lower end", [](P& p) { spin(*p.spring_freq_min, 100); }, {}},
        {"upper end", [](P& p) { spin(*p.spring_freq_max, 7000); }, {}},
        {"knob at 0",
         [](P& p) { turn(*p.m_spring_loop_treble_freq, 0); },
         {{54, word(pole(100, kSpringRate))}, {55, word((1 + pole(100, kSpringRate)) * 0.5)}},
         "100.00"},
        {"knob at 254",
         [](P& p) { turn(*p.m_spring_loop_treble_freq, 254); },
         {{54, word(pole(logStep(254, 100, 7000), kSpringRate))},
          {55, word((1 + pole(logStep(254, 100, 7000), kSpringRate)) * 0.5)}},
         "7000.00"},
        {"knob at 127",
         [](P& p) { turn(*p.m_spring_loop_treble_freq, 127); },
         {{54, word(pole(logStep(127, 100, 7000), kSpringRate))},
          {55, word((1 + pole(logStep(127, 100, 7000), kSpringRate)) * 0.5)}},
         "836.66"},
        {"lower end above the upper",
         [](P& p) {
             // The lower end is now above the upper one, and the ends must not be swapped or
             // refused. The scale simply runs the other way, from 8000 at 0 to 1000 at 254. A
             // corner of 8000 is half the filter rate, where the pole comes to -1 and the word at
             // 55 to about 0.
             spin(*p.spring_freq_min, 8000);
             spin(*p.spring_freq_max, 1000);
         },
         {}},
        {"knob at 0 on the downward scale",
         [](P& p) { turn(*p.m_spring_loop_treble_freq, 0); },
         {{54, word(pole(8000, kSpringRate))}, {55, word((1 + pole(8000, kSpringRate)) * 0.5)}},
         "8000.00"},
        {"knob at 254 on the downward scale",
         [](P& p) { turn(*p.m_spring_loop_treble_freq, 254); },
         {{54, word(pole(logStep(254, 8000, 1000), kSpringRate))},
          {55, word((1 + pole(logStep(254, 8000, 1000), kSpringRate)) * 0.5)}},
         "1000.00"},
    };
    Pedal reverb(orvel::sim::createEmulator("262"));
    P* panel = springPanelFor(reverb);
    expectChanges(*panel, reverb, changes);
    EXPECT_TRUE(m_prompter.requests().empty());
}

// Each of the wet injection filter's four controls designs the section at
// 16000 Hz from all four current values: one biquad report to the reverb at
// 70 and five stored words, nothing on the log line.
TEST_F(SpringControlsTest, EveryWetInjectionFilterControlWritesTheSection) {
    // The three numbers are the filter's full state after the action, not just the value the
    // action sets. This is how the test shows that a handler reads the other controls as well as
    // its own.
    struct Action {
        const char* control;
        std::function<void(P&)> act;
        double f, q, gainDb;
    };
    // The actions add up, so their order matters: the boost row still expects the 3000 and 1.5 set
    // by the two rows before it. A Q of 0.7 and a boost of 0 are what the panel must start with,
    // since no step sets them.
    const Action actions[] = {
        {"type Low Pass", [](P& p) { pick(*p.m_spring_wet_biquad_type, 1); }, 2000, 0.7, 0},
        {"frequency", [](P& p) { spin(*p.m_spring_wet_biquad_freq, 3000); }, 3000, 0.7, 0},
        {"Q", [](P& p) { spin(*p.m_spring_wet_biquad_q, 1.5); }, 3000, 1.5, 0},
        {"boost", [](P& p) { spin(*p.m_spring_wet_biquad_boost, 6); }, 3000, 1.5, 6},
    };
    Pedal reverb(orvel::sim::createEmulator("262"));
    P* panel = springPanelFor(reverb);
    // Gives the first action a known frequency. It is set before a filter type is picked, so that
    // pick has to collect the 2000 from the control.
    panel->m_spring_wet_biquad_freq->SetValue(2000);
    for (const Action& a : actions) {
        SCOPED_TRACE(a.control);
        const auto words = lowPassWords(a.f, a.q, a.gainDb, kSpringRate);
        const Bytes expected = biquadReport(70, words);
        panel->logText->ChangeValue("none");
        // A fresh block shows that the change itself stored the words.
        panel->configBuffer.replace(kOutboardSpringBlock);
        const std::size_t from = reverb.sent().size();
        a.act(*panel);
        panel->WaitForSends();
        const auto reports = reportsWith(reverb, from, 0x73);
        ASSERT_EQ(reports.size(), 1u);
        // Together with the check above, this means that the single biquad report is everything
        // the action sent. The five words do not also go out one by one.
        EXPECT_EQ(reverb.sent().size(), from + 1);
        // The report may be longer than the expected bytes, so only its beginning is compared. The
        // length is asserted first because the range built on the next line would otherwise run
        // past the end of a shorter report.
        ASSERT_GE(reports[0].size(), expected.size());
        EXPECT_EQ(Bytes(reports[0].begin(), reports[0].begin() + static_cast<long>(expected.size())), expected);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(panel->configBuffer.word(70 + i), words[static_cast<std::size_t>(i)]) << i;
        }
        EXPECT_EQ(panel->logText->GetValue(), "none");
    }
    // Back to "Off-Bypassed": the section passes through.
    pick(*panel->m_spring_wet_biquad_type, 0);
    // The buffer still holds the low-pass words of the boost action, so these values prove that
    // picking the type rewrote the section. Frequency, Q and boost keep their last settings, and
    // this type ignores them: the first word is 1.0 and the other four are 0.
    EXPECT_EQ(panel->configBuffer.word(70), 0x800000u);
    for (int i = 1; i < 5; ++i) {
        EXPECT_EQ(panel->configBuffer.word(70 + i), 0u) << i;
    }
    EXPECT_TRUE(m_prompter.requests().empty());
}

}  // namespace
