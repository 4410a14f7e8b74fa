// The laser group: the bindings and the handlers.

#include "engineering/LaserHandlers.h"

#include "device/models/TY262_USB.h"
#include "engineering/EngineMath.h"
#include "engineering/HandlerHelpers.h"
#include "engineering/TY261_Test_Editor.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <wx/checkbox.h>

#include <cmath>
#include <cstdint>

namespace orvel::engineering {

namespace {

using P = TY261_Test_Editor;

// Used just for the exciter's corners. The laser's other corner words, those of the wet path
// included, are designed at kLoopRate.
constexpr double kExciterRate = 48000.0;

// Parameter indices the functions below write.
constexpr int kDoubleLengthsIndex = 13;
// The highest of three indices, since sendAngle counts down: sin goes to 56, cos to 55 and -sin to
// 54.
constexpr int kPreDelayMixIndex = 56;
// Also the top of a descending triple, 60 to 58, which sendLaserPlexor and sendLaserMonoChain both
// write.
constexpr int kPlexorIndex = 60;
constexpr int kMonoChainIndex = 61;
constexpr int kCascadeIndex = 63;
constexpr int kLaserUseLeftIndex = 79;
constexpr int kLaserKillDryIndex = 83;
constexpr int kLaserInputSelectionIndex = 84;

// The reverb level reaches 1.5 at the top of the knob.
std::uint32_t reverbLevelWord(double v) { return fixedWord(v / 254.0 * 1.5); }
// Offset lengths: a plain integer of 1024 per step.
std::uint32_t offsetLength(double v) { return static_cast<std::uint32_t>(std::trunc(v * 1024.0)); }

// The modulation rate, 0.1 to 20 Hz, and its word: the rate per 1024
// samples of the 48000 Hz clock.
double laserModRate(double v) { return logScale(v, 0.1, 20); }
// At the top of the knob, 20 Hz gives 1024 * 20 / 48000, about 0.427; at the bottom, 0.1 Hz gives
// about 0.0021.
std::uint32_t laserModRateWord(double v) { return fixedWord(1024.0 * laserModRate(v) / 48000.0); }

// Loop and high pass corners (24000 Hz) the other groups do not share.
double laserLoopLowPass(double v) { return logScaleInverted(v, 400, 12000); }
std::uint32_t laserLoopLowPassWord(double v) { return fixedWord(onePole(laserLoopLowPass(v), kLoopRate)); }
// Same 20 to 8000 Hz curve as exciterHighPassWord, but for the 24000 Hz clock, so the two are not
// interchangeable even at equal knob positions.
std::uint32_t laserHighPassWord(double v) { return fixedWord(onePole(highPass(v), kLoopRate)); }

// Exciter corners (48000 Hz); both low passes rise with the knob.
double exciterLowPass(double v) { return logScale(v, 20, 12000); }
std::uint32_t exciterHighPassWord(double v) { return fixedWord(onePole(highPass(v), kExciterRate)); }
std::uint32_t exciterLowPassWord(double v) { return fixedWord(onePole(exciterLowPass(v), kExciterRate)); }

// Each row holds a control, its parameter index and the function that makes the word. The optional
// fourth entry is the curve in Hz, and it must be the one the word function uses, or the figure
// and the word would disagree. Controls that need several words, another control's state or a
// device call are bound singly in BindLaserControls.
const ValueRow kLaserRows[] = {
    {&P::m_laser_time_scale, 2, fixedWord},
    {&P::m_laser_pd_left, 12, fixedWord},
    {&P::m_laser_pd_right, 11, fixedWord},
    {&P::m_laser_pd_master, 10, rawKnobWord},
    {&P::m_laser_mix, 0, rawKnobWord},
    {&P::m_laser_diffusion, 20, rawKnobWord},
    {&P::m_laser_output, 40, rawKnobWord},
    {&P::m_laser_send, 39, rawKnobWord},
    {&P::m_laser_reverb_level, 65, reverbLevelWord},
    {&P::m_laser_early_level, 66, rawKnobWord},
    {&P::m_laser_loop_bass_level, 3, loopBassWord},
    {&P::m_laser_loop_bass_freq, 4, bassFreqWord, bassFreq},
    {&P::m_laser_loop_treble_level, 5, loopTrebleWord},
    {&P::m_laser_loop_treble_freq, 6, trebleFreqWord, trebleFreq},
    {&P::m_laser_loop_lp, 7, laserLoopLowPassWord, laserLoopLowPass},
    {&P::m_laser_pd_hp, 47, laserHighPassWord, highPass},
    {&P::m_laser_pd_lp, 48, preDelayLowPassWord, preDelayLowPass},
    {&P::m_laser_pd_left_left, 50, fixedWord},
    {&P::m_laser_pd_left_right, 49, fixedWord},
    {&P::m_laser_pd_right_left, 52, fixedWord},
    {&P::m_laser_pd_right_right, 51, fixedWord},
    {&P::m_laser_pd_feedback, 53, rawKnobWord},
    {&P::m_laser_pd_io_mix, 57, rawKnobWord},
    {&P::m_laser_chain_ap, 21, fixedWord},
    {&P::m_laser_pd_ap, 22, fixedWord},
    {&P::m_laser_base_master, 14, rawKnobWord},
    {&P::m_laser_offset_master, 17, rawKnobWord},
    {&P::m_laser_base_right, 15, fixedWord},
    {&P::m_laser_base_left, 16, fixedWord},
    {&P::m_laser_offset_right, 18, offsetLength},
    {&P::m_laser_offset_left, 19, offsetLength},
    {&P::m_laser_pd_depth, 26, depthWord},
    {&P::m_laser_pd_rate, 27, laserModRateWord, laserModRate},
    {&P::m_laser_pd_scale, 28, rateScaleWord},
    {&P::m_laser_pd_offset, 29, phase},
    {&P::m_laser_ap_depth, 30, depthWord},
    {&P::m_laser_ap_rate, 31, laserModRateWord, laserModRate},
    {&P::m_laser_ap_scale, 32, rateScaleWord},
    {&P::m_laser_ap_offset, 33, phase},
    {&P::m_laser_delay_depth, 34, depthWord},
    {&P::m_laser_delay_rate, 35, laserModRateWord, laserModRate},
    {&P::m_laser_delay_scale, 36, rateScaleWord},
    {&P::m_laser_delay_offset, 37, phase},
    {&P::m_laser_wet_bass_level, 41, shelfWord},
    {&P::m_laser_wet_bass_freq, 42, bassFreqWord, bassFreq},
    {&P::m_laser_wet_treble_level, 43, shelfWord},
    {&P::m_laser_wet_treble_freq, 44, trebleFreqWord, trebleFreq},
    {&P::m_laser_wet_hp, 45, laserHighPassWord, highPass},
    {&P::m_laser_wet_lp, 46, wetLowPassWord, wetLowPass},
    {&P::m_laser_hfe_pre_hp, 67, exciterHighPassWord, highPass},
    {&P::m_laser_hfe_pre_lp, 68, exciterLowPassWord, exciterLowPass},
    {&P::m_laser_hfe_distortion, 71, rawKnobWord},
    {&P::m_laser_hfe_drive, 74, fixedWord},
    {&P::m_laser_hfe_odd, 72, rawKnobWord},
    {&P::m_laser_hfe_odd_drive, 75, fixedWord},
    {&P::m_laser_hfe_even, 73, rawKnobWord},
    {&P::m_laser_hfe_even_drive, 76, fixedWord},
    {&P::m_laser_hfe_post_hp, 69, exciterHighPassWord, highPass},
    {&P::m_laser_hfe_post_lp, 70, exciterLowPassWord, exciterLowPass},
    {&P::m_laser_left_input, 77, rawKnobWord},
    {&P::m_laser_right_input, 78, rawKnobWord},
    {&P::m_laser_left_direct, 82, rawKnobWord},
};

// Off without the cascade; with it, a step of 4 for doubled lengths and 8
// otherwise.
std::uint32_t cascadeWord(const P& panel) {
    // The switch wins over the lengths: off gives 0 either way, on gives 4 with doubled lengths
    // and 8 without. These are plain integers, not fixed-point words.
    if (!panel.m_laser_offset_cascade->GetValue()) {
        return 0;
    }
    return panel.m_laser_double_lengths->GetValue() ? 4u : 8u;
}

}  // namespace

// The span refers to a static array, so it stays valid for the whole run.
std::span<const ValueRow> laserValueRows() { return kLaserRows; }

void sendLaserTime(P& panel) {
    const double t = timeWarp(panel.m_laser_time->GetValue(), panel.m_dlpt_time_warp->GetSelection());
    // The curve's value shows before the word goes out.
    show(panel, "%1.2f", t);
    panel.SendParam(kTimeIndex, fixedWord(t));
}

void sendLaserKillDry(P& panel) {
    // Ticked sends a slightly negative level, -0.003, and not 0.
    panel.SendParam(kLaserKillDryIndex, fixedWord(panel.m_laser_kill_dry->GetValue() ? -0.003 : 1.0));
}

void sendLaserAnalogDry(P& panel) {
    // The cast gives null both for no device and for another model, so one test covers the two
    // cases; the open flag is read only after it.
    auto* reverb = dynamic_cast<TY262_USB*>(panel.device);
    if (reverb == nullptr || !reverb->m_isOpen.load()) {
        return;
    }
    // Scales 0 to 254 onto 0 to 192 and drops the fraction: 127 gives 96, and 100 gives 75.
    const auto level =
        static_cast<std::uint8_t>(static_cast<int>(panel.m_laser_analog_dry->GetValue() / 254.0 * 192.0));
    // The knob was read above, so the job carries copies of the level and the pointer and doesn't
    // touch the panel. Both channels get the same level, and the result is discarded.
    panel.RunOnDevice([reverb, level] { static_cast<void>(reverb->setTestLevels(level, level)); });
}

void sendLaserPreDelayMix(P& panel) { sendAngle(panel, panel.m_laser_pd_mix->GetValue(), kPreDelayMixIndex); }

void sendLaserPlexor(P& panel) { sendAngle(panel, panel.m_laser_ap_fb_plex->GetValue(), kPlexorIndex); }

void sendLaserOffsetCascade(P& panel) { panel.SendParam(kCascadeIndex, cascadeWord(panel)); }

void sendLaserDoubleLengths(P& panel) {
    panel.SendParam(kDoubleLengthsIndex, panel.m_laser_double_lengths->GetValue() ? 1u : 0u);
    // The cascade step depends on the length switch just sent, so it goes out again, after it.
    // With the cascade off its word is 0 in both cases and needs no resend.
    if (panel.m_laser_offset_cascade->GetValue()) {
        panel.SendParam(kCascadeIndex, cascadeWord(panel));
    }
}

void sendLaserMonoChain(P& panel) {
    if (!panel.m_laser_mono_chain->GetValue()) {
        panel.SendParam(kMonoChainIndex, 0);
        // Switching the chain on overwrote the plexor's three words, so switching it off has to
        // put back those of the plexor control's current angle.
        sendLaserPlexor(panel);
        return;
    }
    // The exact triple of a 90-degree plexor (sin 1, cos 0, −sin −1) behind
    // the chain word; the plexor's own triple, with its rounded π, is not
    // exact.
    panel.SendParam(kMonoChainIndex, kUnity);
    // Same indices and order as sendAngle would use: sin to 60, cos to 59, -sin to 58.
    panel.SendParam(kPlexorIndex, kUnity);
    panel.SendParam(kPlexorIndex - 1, 0);
    panel.SendParam(kPlexorIndex - 2, fixedWord(-1.0));
}

void sendLaserUseLeft(P& panel) {
    panel.SendParam(kLaserUseLeftIndex, panel.m_laser_use_left->GetValue() ? kUnity : 0u);
}

void sendLaserInputSelection(P& panel) {
    // Just the first two entries have a word, 0 and unity; any other selection, including none
    // (-1), sends nothing.
    switch (panel.m_laser_input_selection->GetSelection()) {
        case 0:
            panel.SendParam(kLaserInputSelectionIndex, 0);
            return;
        case 1:
            panel.SendParam(kLaserInputSelectionIndex, kUnity);
            return;
        default:
            return;
    }
}

}  // namespace orvel::engineering

// The control pointers are read here, so the controls must already exist when this runs.
void TY261_Test_Editor::BindLaserControls() {
    namespace eng = orvel::engineering;
    BindValueRows(eng::laserValueRows());
    // The inner lambda copies this and the function pointer, so it can outlive the local helper.
    // The sender reads the control's state when it runs, not at binding time.
    const auto on = [this](wxWindow* control, void (*send)(TY261_Test_Editor&)) {
        BindSend(control, [this, send] { send(*this); });
    };
    on(m_laser_time, eng::sendLaserTime);
    on(m_laser_kill_dry, eng::sendLaserKillDry);
    on(m_laser_analog_dry, eng::sendLaserAnalogDry);
    on(m_laser_pd_mix, eng::sendLaserPreDelayMix);
    on(m_laser_ap_fb_plex, eng::sendLaserPlexor);
    on(m_laser_offset_cascade, eng::sendLaserOffsetCascade);
    on(m_laser_mono_chain, eng::sendLaserMonoChain);
    on(m_laser_double_lengths, eng::sendLaserDoubleLengths);
    on(m_laser_use_left, eng::sendLaserUseLeft);
    on(m_laser_input_selection, eng::sendLaserInputSelection);
    // The group's own time-warp choice has no effect: the time curve follows
    // the Common Controls' choice.
}
