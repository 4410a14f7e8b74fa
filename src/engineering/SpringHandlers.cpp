// The spring group: the bindings, the preset shapes and the handlers.

#include "engineering/SpringHandlers.h"

#include "device/models/TY262_USB.h"
#include "engineering/EngineMath.h"
#include "engineering/HandlerHelpers.h"
#include "engineering/TY261_Test_Editor.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <wx/checkbox.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <iterator>

namespace orvel::engineering {

namespace {

using P = TY261_Test_Editor;

// The sample rate behind every one-pole corner in this group. It also explains the 16 samples per
// millisecond in `springDelayLength` and the 8000 Hz upper limit of the filters, which is half of
// this rate. The LFO words count from 48000 Hz instead.
constexpr double kSpringRate = 16000.0;

// The indices the preset shapes share with the envelope knobs.
constexpr int kSpringAttackIndex = 33;
constexpr int kSpringReleaseIndex = 34;
// These three indices are written from two places, the knobs' rows in the table and
// `sendSpringShape`. Sharing the constants keeps both on the same words.
constexpr int kSpringDutyCycleIndex = 35;

std::uint32_t poleWord(double f) { return fixedWord(onePole(f, kSpringRate)); }
// Maps 0 to 0 and 1 to 1 but rises slowly at first: 0.5 gives 0.1 + 0.2 = 0.3.
double springQuadratic(double x) { return x * 0.2 + x * x * 0.8; }

// The result is a whole number of samples, not a fixed-point word: 10 ms gives 160.
std::uint32_t springDelayLength(double ms) { return truncated(ms * 16.0); }
// Here the word is the time in seconds as fixed point, so 250 ms is sent as 0.25. It cannot be
// exchanged with `springDelayLength`, though both take milliseconds.
std::uint32_t preDelayLength(double ms) { return fixedWord(ms / 1000.0); }
// A whole number in steps of 1/1024 sample: a depth of 2 samples gives 2048.
std::uint32_t modulationDepth(double samples) { return truncated(samples * 1024.0); }
// Hz as a fraction of the DSP's 48000 Hz clock, times 1024.
std::uint32_t lfoRate(double hz) { return fixedWord(hz / 48000.0 * 1024.0); }
// The factor is exactly 1/1024, so a scale of 512 is sent as 0.5.
std::uint32_t lfoScale(double v) { return fixedWord(v * 0.0009765625); }

// Kept apart from `lowPassWord` so that a table row can show the frequency in Hz while sending the
// coefficient made from the same number.
double lowPass(double v) { return logScaleInverted(v, 100, 8000); }
double springWetLowPass(double v) { return logScaleInverted(v, 20, 8000); }
std::uint32_t lowPassWord(double v) { return poleWord(lowPass(v)); }
std::uint32_t springHighPassWord(double v) { return poleWord(highPass(v)); }

// Used for display only. The knob's 0, 127 and 254 give -12, 0 and +12 dB.
double shelfGainDb(double v) { return v * 24.0 / 254.0 - 12.0; }
// The tremolo rate, 1 to 10 Hz.
double tremoloRate(double v) { return springQuadratic(knobFraction(v)) * 9.0 + 1.0; }

// Each row gives the knob, the index, the function that makes the word and, where needed, a second
// function and a format for the value shown. The tremolo rate's divisor 46.875 is 48000 / 1024, so
// it uses the same unit as `lfoRate`: a knob fraction of 0.5 gives 0.3 * 9 + 1 = 3.7 Hz and a word
// of about 0.0789.
const ValueRow kSpringValueRows[] = {
    {&P::m_spring_time_scale, 2, fixed},
    {&P::m_spring_delay_sr, 4, springDelayLength},
    {&P::m_spring_delay_sl, 5, springDelayLength},
    {&P::m_spring_delay_lr, 7, springDelayLength},
    {&P::m_spring_delay_ll, 8, springDelayLength},
    {&P::m_spring_mix, 0, raw},
    {&P::m_spring_diffusion, 13, [](double v) { return fixedWord(knobFraction(v) * 0.99); }},
    {&P::m_spring_output, 45, raw},
    {&P::m_spring_master_pd, 9,
     [](double v) {
         const double x = knobFraction(v);
         return fixedWord(x * x * 0.8 + 0.2 * x);
     }},
    {&P::m_spring_pd_feedback, 90, raw},
    {&P::m_spring_pd_center, 10, preDelayLength},
    {&P::m_spring_pd_right, 11, preDelayLength},
    {&P::m_spring_pd_left, 12, preDelayLength},
    {&P::m_spring_pd_mod_center, 14, modulationDepth},
    {&P::m_spring_pd_mod_right, 15, modulationDepth},
    {&P::m_spring_pd_mod_left, 16, modulationDepth},
    {&P::m_spring_pd_mod_master, 163, raw},
    {&P::m_spring_pd_center_lowpass, 62, lowPassWord, lowPass},
    {&P::m_spring_pd_center_highpass, 65, springHighPassWord, highPass},
    {&P::m_spring_pd_right_lowpass, 63, lowPassWord, lowPass},
    {&P::m_spring_pd_right_highpass, 66, springHighPassWord, highPass},
    {&P::m_spring_pd_left_lowpass, 64, lowPassWord, lowPass},
    {&P::m_spring_pd_left_highpass, 67, springHighPassWord, highPass},
    {&P::m_spring_ap_master_mod, 19, raw},
    {&P::m_spring_ap1_mod, 17, fixed},
    {&P::m_spring_ap2_mod, 18, fixed},
    {&P::m_spring_lfo_center_rate, 20, lfoRate},
    {&P::m_spring_lfo_right_rate, 21, lfoRate},
    {&P::m_spring_lfo_left_rate, 22, lfoRate},
    {&P::m_spring_lfo_center_scale, 23, lfoScale},
    {&P::m_spring_lfo_right_scale, 24, lfoScale},
    {&P::m_spring_lfo_left_scale, 25, lfoScale},
    {&P::m_spring_pd_send, 43, raw},
    {&P::m_spring_reverb_send, 44, raw},
    {&P::m_spring_reverb_level, 49, raw},
    {&P::m_spring_loop_bass_level, 50, [](double v) { return fixedWord(loopBassLevel(v)); }, loopBassLevel, "%1.2f"},
    {&P::m_spring_loop_treble_level, 53, [](double v) { return fixedWord(loopTrebleLevel(v)); }, loopTrebleLevel,
     "%1.2f"},
    {&P::m_spring_wet_bass_level, 56, [](double v) { return fixedWord(shelfLevel(v)); }, shelfLevel, "%1.2f"},
    // The same gain as the bass shelf, shown in dB.
    {&P::m_spring_wet_treble_level, 59, [](double v) { return fixedWord(shelfLevel(v)); }, shelfGainDb, "%1.2f"},
    {&P::m_spring_wet_hp, 69, springHighPassWord, highPass},
    {&P::m_spring_wet_lp, 68, [](double v) { return poleWord(springWetLowPass(v)); }, springWetLowPass},
    {&P::m_spring_trem_rate, 29, [](double v) { return fixedWord(tremoloRate(v) / 46.875); }, tremoloRate},
    {&P::m_spring_trem_scale, 30, [](double v) { return fixedWord(rateScale(v)); }},
    {&P::m_spring_trem_lr_offset, 32, raw},
    {&P::m_spring_trem_attack, kSpringAttackIndex, [](double v) { return fixedWord(envelopeTime(v)); }},
    {&P::m_spring_trem_release, kSpringReleaseIndex, [](double v) { return fixedWord(envelopeTime(v)); }},
    {&P::m_spring_trem_duty_cycle, kSpringDutyCycleIndex,
     [](double v) { return fixedWord(knobFraction(v) * 0.98 + 0.01); }},
    {&P::m_spring_trem_depth, 36, raw},
    {&P::m_spring_dist_mix, 170, raw},
    {&P::m_spring_dist_dry, 171, raw},
    {&P::m_spring_left_input, 151, raw},
    {&P::m_spring_right_input, 152, raw},
    {&P::m_spring_stereo_blend, 155, raw},
    {&P::m_spring_left_direct, 156, raw},
};

// Words 122, 123 and 124 of each dispersion setting: plain integers.
constexpr std::uint32_t kDispersion[][3] = {
    {0, 0, 16},    // Normal
    {0, 15, 16},   // Less
    {14, 15, 16},  // Even Less
};

// The position in the list is itself the word, so the order of the choice's entries is part of
// what the engine receives: the third entry sends 2.
void sendSelection(P& panel, wxtyChoice* P::*member, int index) {
    // No selection (−1) goes out as all ones.
    panel.SendParam(index, static_cast<std::uint32_t>((panel.*member)->GetSelection()));
}

// A one-pole corner from a knob: the coefficient p, then the gain
// (1 − p) / 2 (a low shelf) or (1 + p) / 2 (a high shelf), then f shown.
void sendShelfPair(P& panel, double f, int index, bool highShelf) {
    // With p = 0.9 the gain is 0.05 for a low shelf and 0.95 for a high one. The two words take
    // `index` and the one after it, so a caller passing 51 also writes 52.
    const double p = onePole(f, kSpringRate);
    panel.SendParam(index, fixedWord(p));
    panel.SendParam(index + 1, fixedWord((highShelf ? 1.0 + p : 1.0 - p) * 0.5));
    show(panel, "%5.2f", f);
}

}  // namespace

// The view points at a table with static lifetime, so the caller may keep it.
std::span<const ValueRow> springValueRows() { return kSpringValueRows; }

void sendSpringTime(P& panel) {
    // The knob is read together with the warp choice, so the same position gives another time
    // under another curve. A change of the choice alone reaches this word only when this function
    // runs again.
    const double t = timeWarp(panel.m_spring_time->GetValue(), panel.m_dlpt_time_warp->GetSelection());
    // The curve's value shows before the word goes out.
    show(panel, "%1.2f", t);
    panel.SendParam(1, fixedWord(t));
}

void sendSpringKillDry(P& panel) {
    // A ticked box sends a small negative value rather than zero, and an unticked one sends full
    // level.
    panel.SendParam(157, fixedWord(panel.m_spring_kill_dry->GetValue() ? -0.003 : 1.0));
}

void sendSpringAnalogDry(P& panel) {
    // The cast gives null both when there is no device and when it is another model. In either
    // case, or while the device is not open, nothing is sent.
    auto* reverb = dynamic_cast<TY262_USB*>(panel.device);
    if (reverb == nullptr || !reverb->m_isOpen.load()) {
        return;
    }
    // Scales 0 to 254 onto 0 to 192 and drops the fraction, so 127 gives 96. The result fits in a
    // byte.
    const auto level =
        static_cast<std::uint8_t>(static_cast<int>(panel.m_spring_analog_dry->GetValue() / 254.0 * 192.0));
    // The level is worked out beforehand and captured by value, so the device call does not touch
    // the panel's controls. The device pointer is captured too and must still be valid when the
    // call runs.
    panel.RunOnDevice([reverb, level] { static_cast<void>(reverb->setTestLevels(level, level)); });
}

// The word for "on" is the plain integer 1 here, while the left input and mono/stereo switches
// send `kUnity`. The two are different words.
void sendSpringDispersion(P& panel) { sendSwitch(panel, &P::m_spring_dispersion, 121, 1); }

void sendSpringDispersionOption(P& panel) {
    const int selection = panel.m_spring_dispersion_option->GetSelection();
    // Guards the table lookup. With no selection (-1) the three words simply keep their last
    // values, unlike `sendSelection`, which sends the -1 on.
    if (selection < 0 || selection >= static_cast<int>(std::size(kDispersion))) {
        return;
    }
    for (int i = 0; i < 3; ++i) {
        // Selection 1, for example, sends 0, 15 and 16 to 122, 123 and 124.
        panel.SendParam(122 + i, kDispersion[selection][i]);
    }
}

void sendSpringCrosstalk(P& panel) {
    // `angleWords` returns the sine first, but the engine takes the cosine at the lower index, so
    // the two are crossed over here.
    const auto words = angleWords(panel.m_spring_crosstalk->GetValue());
    panel.SendParam(125, words[1]);  // cosine
    panel.SendParam(126, words[0]);  // sine
}

void sendSpringCenterLock(P& panel) { sendSelection(panel, &P::m_spring_center_lock, 26); }
void sendSpringRightLock(P& panel) { sendSelection(panel, &P::m_spring_lfo_right_lock, 27); }

void sendSpringEarlyLevel(P& panel) {
    // One knob feeds two indices. Converting it once keeps both words identical.
    const std::uint32_t word = rawKnobWord(panel.m_spring_early_level->GetValue());
    panel.SendParam(47, word);
    panel.SendParam(48, word);
}

void sendSpringLoopBassFreq(P& panel) {
    sendShelfPair(panel, logScale(panel.m_spring_loop_bass_freq->GetValue(), 40, 230), 51, false);
}

void sendSpringLoopTrebleFreq(P& panel) {
    // With the lower end above the upper one the scale simply runs downward.
    const double lo = panel.spring_freq_min->GetValue();
    // Both ends are read anew on each call, so the range in force is whatever the two spins show
    // at that moment.
    const double hi = panel.spring_freq_max->GetValue();
    sendShelfPair(panel, logScale(panel.m_spring_loop_treble_freq->GetValue(), lo, hi), 54, true);
}

void sendSpringWetBassFreq(P& panel) {
    // Writes 57 and 58. This range ends at 750 Hz, where the treble shelf's range begins.
    sendShelfPair(panel, logScale(panel.m_spring_wet_bass_freq->GetValue(), 40, 750), 57, false);
}

void sendSpringWetTrebleFreq(P& panel) {
    sendShelfPair(panel, logScale(panel.m_spring_wet_treble_freq->GetValue(), 750, 8000), 60, true);
}

// The three tremolo switches use 37, 39 and 40. Index 38 has no switch in this group and is set to
// zero by the send-all list.
void sendSpringTremoloInputDry(P& panel) { sendSwitch(panel, &P::m_spring_trem_sw_dry, 37, 1); }
void sendSpringTremoloWetSignal(P& panel) { sendSwitch(panel, &P::m_spring_trem_sw_wet, 39, 1); }
void sendSpringTremoloFinalMix(P& panel) { sendSwitch(panel, &P::m_spring_trem_sw_mix, 40, 1); }

void sendSpringShape(P& panel) {
    const int selection = panel.m_spring_shapes->GetSelection();
    // Covers -1 for no selection as well as an entry beyond the table. The envelope then keeps the
    // words it had.
    if (selection < 0 || selection >= static_cast<int>(std::size(kShapes))) {
        return;
    }
    const Shape& shape = kShapes[selection];
    // The shape's values go straight to the words and the knobs are not moved. Their positions are
    // kept, so switching the shapes off can bring the earlier envelope back.
    panel.SendParam(kSpringAttackIndex, fixedWord(shape.attack));
    panel.SendParam(kSpringReleaseIndex, fixedWord(shape.release));
    panel.SendParam(kSpringDutyCycleIndex, fixedWord(shape.dutyCycle));
}

void sendSpringUseShapes(P& panel) {
    const bool useShapes = panel.m_spring_use_shapes->GetValue();
    for (wxtyColorKnob* knob :
         {panel.m_spring_trem_attack, panel.m_spring_trem_release, panel.m_spring_trem_duty_cycle}) {
        // The knobs are locked while a shape is in force, since moving one would overwrite part of
        // it.
        knob->Enable(!useShapes);
    }
    if (useShapes) {
        sendSpringShape(panel);
        return;
    }
    // The knobs' own words, in the order of their indices.
    for (const ValueRow& row : kSpringValueRows) {
        // Picks the three rows out of the table rather than repeating their formulas, so a re-sent
        // word is worked out exactly as when the knob is turned.
        if (row.index == kSpringAttackIndex || row.index == kSpringReleaseIndex || row.index == kSpringDutyCycleIndex) {
            panel.SendValueRow(row);
        }
    }
}

void sendSpringDrive(P& panel) {
    // At a fraction of 0.5, `t` is 0.075 + 0.0875 = 0.1625. The drive word is then 0.3 * 14.999 +
    // 1, about 5.5, with a level of about 0.246. On the 24X family the same position gives 3.1 and
    // 0.33. At zero both drive and level are 1 on either device.
    const double x = knobFraction(panel.m_spring_drive->GetValue());
    const double c = 1.0 - x;
    const double t = c * c * 0.3 + c * c * c * 0.7;
    // The 24X-family pedal's drive stage tops out lower and keeps more level.
    const double d = panel.deviceIs24X ? 7.0 : 14.999;
    const double m = panel.deviceIs24X ? t * 0.8 + 0.2 : t * 0.9 + 0.1;
    panel.SendParam(164, fixedWord(springQuadratic(x) * d + 1.0));
    // This is also the index of the distortion mix knob, so whichever of the two was sent last
    // sets the level.
    panel.SendParam(170, fixedWord(m));
    show(panel, "%1.2f", m);
}

void sendSpringSymmetry(P& panel) {
    // The spin's range starts at 1, so the inverse is always defined.
    const double s = panel.m_spring_sym->GetValue();
    // The two words belong together and must be sent as a pair: 2.0 goes out as 2.0 and 0.5.
    panel.SendParam(165, fixedWord(s));
    panel.SendParam(166, fixedWord(1.0 / s));
}

void sendSpringUseLeft(P& panel) { sendSwitch(panel, &P::m_spring_use_left, 153, kUnity); }
void sendSpringMonoStereo(P& panel) { sendSwitch(panel, &P::m_spring_mono_stereo, 154, kUnity); }

void sendSpringInputSelection(P& panel) {
    // The selection is matched explicitly, so no selection, or an entry beyond the second, leaves
    // the word as it is.
    switch (panel.m_spring_input_selection->GetSelection()) {
        case 0:
            panel.SendParam(158, 0);
            return;
        case 1:
            panel.SendParam(158, kUnity);
            return;
        default:
            return;
    }
}

}  // namespace orvel::engineering

void TY261_Test_Editor::BindSpringControls() {
    namespace eng = orvel::engineering;
    // Takes care of every control that has a row in the table. The ones bound below need more than
    // one word, another control's value, a switch or a call to the device.
    BindValueRows(eng::springValueRows());
    // Adapts a free function that takes the panel to the callback `BindSend` expects. The function
    // pointer is captured by value, because the callback outlives this method.
    const auto on = [this](wxWindow* control, void (*send)(TY261_Test_Editor&)) {
        BindSend(control, [this, send] { send(*this); });
    };
    on(m_spring_time, eng::sendSpringTime);
    on(m_spring_kill_dry, eng::sendSpringKillDry);
    on(m_spring_analog_dry, eng::sendSpringAnalogDry);
    on(m_spring_dispersion, eng::sendSpringDispersion);
    on(m_spring_dispersion_option, eng::sendSpringDispersionOption);
    on(m_spring_crosstalk, eng::sendSpringCrosstalk);
    on(m_spring_center_lock, eng::sendSpringCenterLock);
    on(m_spring_lfo_right_lock, eng::sendSpringRightLock);
    on(m_spring_early_level, eng::sendSpringEarlyLevel);
    on(m_spring_loop_bass_freq, eng::sendSpringLoopBassFreq);
    on(m_spring_loop_treble_freq, eng::sendSpringLoopTrebleFreq);
    on(m_spring_wet_bass_freq, eng::sendSpringWetBassFreq);
    on(m_spring_wet_treble_freq, eng::sendSpringWetTrebleFreq);
    on(m_spring_trem_sw_dry, eng::sendSpringTremoloInputDry);
    on(m_spring_trem_sw_wet, eng::sendSpringTremoloWetSignal);
    on(m_spring_trem_sw_mix, eng::sendSpringTremoloFinalMix);
    on(m_spring_drive, eng::sendSpringDrive);
    on(m_spring_sym, eng::sendSpringSymmetry);
    on(m_spring_use_left, eng::sendSpringUseLeft);
    on(m_spring_mono_stereo, eng::sendSpringMonoStereo);
    on(m_spring_input_selection, eng::sendSpringInputSelection);
    // The four controls describe one filter, so a change to any of them runs the same update,
    // which is also the one the send-all list calls. The list type is spelled out because the
    // controls' own pointer types may differ.
    for (wxWindow* control : std::initializer_list<wxWindow*>{m_spring_wet_biquad_type, m_spring_wet_biquad_freq,
                                                              m_spring_wet_biquad_q, m_spring_wet_biquad_boost}) {
        BindSend(control, [this] { UpdateSpringWetBiquad(); });
    }
    // The shapes and their switch are served by the static event table.
    // "Post Drive High Cut" gets nothing: no word of the engine is known to
    // be its own, and the drive's words must stay the drive's. The group's
    // own time-warp choice has no effect (the time curve follows the Common
    // Controls' choice); the treble loop's two scale ends send nothing and
    // count from the knob's next move.
}

// Entry point for the static event table. The work is in a free function that reads the switch
// from the panel, so the event itself is not needed.
void TY261_Test_Editor::OnSpringUseShapes(wxCommandEvent& /*event*/) { orvel::engineering::sendSpringUseShapes(*this); }

void TY261_Test_Editor::OnSpringShape(wxCommandEvent& /*event*/) { orvel::engineering::sendSpringShape(*this); }
