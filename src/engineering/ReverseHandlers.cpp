// The reverse group: the bindings and the handlers.

#include "engineering/ReverseHandlers.h"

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

// Milliseconds to samples at 48000 Hz, as a plain integer.
std::uint32_t reverseDelayLength(double ms) { return static_cast<std::uint32_t>(std::trunc(ms * 24.0 * 2.0)); }

// The modulation rate, 0.1 to 18 Hz, and its word: the rate per 1024
// samples of the 48000 Hz clock.
double reverseModRate(double v) { return logScale(v, 0.1, 18); }
// The result stays below 1 over the whole range: 18 Hz gives 1024 * 18 / 48000 = 0.384, and 0.1 Hz
// gives about 0.0021.
std::uint32_t reverseModRateWord(double v) { return fixedWord(1024.0 * reverseModRate(v) / kWetRate); }
// The rate scale, 1/512 to 1.
std::uint32_t reverseRateScaleWord(double v) { return fixedWord(knobFraction(v) * 0.998046875 + 0.001953125); }

// Loop corners (24000 Hz).
double loopBassFreq(double v) { return logScale(v, 40, 750); }
// Corner functions like this one serve twice, as the text of a table row and as the input of its
// word function, so the shown frequency and the sent word cannot drift apart.
double loopTrebleFreq(double v) { return logScale(v, 750, 8000); }
// The low passes use the inverted scale, where the other corners use logScale. The top, 12000 Hz,
// is half the loop's rate.
double reverseLoopLowPass(double v) { return logScaleInverted(v, 20, 12000); }
// The rate must be the one the filter runs at. A corner of 750 Hz is 1/32 of the loop's 24000 Hz
// but 1/64 of the wet path's 48000 Hz, so a word made with the wrong rate moves the corner.
std::uint32_t loopBassFreqWord(double v) { return fixedWord(onePole(loopBassFreq(v), kLoopRate)); }
std::uint32_t loopTrebleFreqWord(double v) { return fixedWord(onePole(loopTrebleFreq(v), kLoopRate)); }
std::uint32_t reverseLoopLowPassWord(double v) { return fixedWord(onePole(reverseLoopLowPass(v), kLoopRate)); }

// Wet shelf and injection corners (48000 Hz).
double wetBassFreq(double v) { return logScale(v, 40, 750); }
double wetTrebleFreq(double v) { return logScale(v, 750, 8000); }
// The top of 20000 Hz stays under half of the wet rate, 24000 Hz.
double reverseWetLowPass(double v) { return logScaleInverted(v, 100, 20000); }
std::uint32_t wetBassFreqWord(double v) { return fixedWord(onePole(wetBassFreq(v), kWetRate)); }
std::uint32_t wetTrebleFreqWord(double v) { return fixedWord(onePole(wetTrebleFreq(v), kWetRate)); }
// The corner comes from the shared wetHighPass, so a change to that function also changes this
// word.
std::uint32_t reverseWetHighPassWord(double v) { return fixedWord(onePole(wetHighPass(v), kWetRate)); }
std::uint32_t reverseWetLowPassWord(double v) { return fixedWord(onePole(reverseWetLowPass(v), kWetRate)); }

// Each row holds the control, its word index, the conversion from control value to word and, if
// given, the conversion to the number shown. Rows with three entries show no converted value. Some
// pairs run right before left (delay left 9, right 8), so do not renumber them by panel order. The
// indices used directly in the handlers below must not appear here.
const ValueRow kReverseValueRows[] = {
    {&P::m_reverse_time_scale, 2, fixedWord},
    {&P::m_reverse_delay_left, 9, reverseDelayLength},
    {&P::m_reverse_delay_right, 8, reverseDelayLength},
    {&P::m_reverse_pd_left, 12, fixedWord},
    {&P::m_reverse_pd_right, 11, fixedWord},
    {&P::m_reverse_pd_master, 10, fraction},
    {&P::m_reverse_mix, 0, rawKnobWord},
    {&P::m_reverse_diffusion, 13, rawKnobWord},
    {&P::m_reverse_output, 96, rawKnobWord},
    {&P::m_reverse_send, 95, rawKnobWord},
    {&P::m_reverse_reverb_level, 114, rawKnobWord},
    {&P::m_reverse_early_level, 115, rawKnobWord},
    {&P::m_reverse_loop_bass_level, 3, loopBassWord},
    {&P::m_reverse_loop_bass_freq, 4, loopBassFreqWord, loopBassFreq},
    {&P::m_reverse_loop_treble_level, 5, loopTrebleWord},
    {&P::m_reverse_loop_treble_freq, 6, loopTrebleFreqWord, loopTrebleFreq},
    {&P::m_reverse_loop_lp, 7, reverseLoopLowPassWord, reverseLoopLowPass},
    {&P::m_reverse_pd_hp, 103, preDelayHighPassWord, preDelayHighPass},
    {&P::m_reverse_pd_lp, 104, preDelayLowPassWord, preDelayLowPass},
    {&P::m_reverse_pd_left_left, 106, fixedWord},
    {&P::m_reverse_pd_left_right, 105, fixedWord},
    {&P::m_reverse_pd_right_left, 108, fixedWord},
    {&P::m_reverse_pd_right_right, 107, fixedWord},
    {&P::m_reverse_pd_feedback, 109, rawKnobWord},
    {&P::m_reverse_pd_io_mix, 113, rawKnobWord},
    {&P::m_reverse_ap1, 14, fixedWord},
    {&P::m_reverse_ap2, 15, fixedWord},
    {&P::m_reverse_ap3, 16, fixedWord},
    {&P::m_reverse_ap4, 17, fixedWord},
    {&P::m_reverse_diffusion_scale, 18, fixedWord},
    {&P::m_reverse_pd_diffusion_scale, 19, fixedWord},
    {&P::m_reverse_diffusion_tap_spacing, 20, fixedWord},
    {&P::m_reverse_pd_mod_depth, 21, depthWord},
    {&P::m_reverse_pd_mod_rate, 22, reverseModRateWord, reverseModRate},
    {&P::m_reverse_pd_mod_scale, 23, reverseRateScaleWord},
    {&P::m_reverse_pd_mod_offset, 24, phase},
    {&P::m_reverse_ap_mod_depth, 69, rawKnobWord},
    {&P::m_reverse_ap_mod_rate, 25, reverseModRateWord, reverseModRate},
    {&P::m_reverse_ap_mod_scale, 26, reverseRateScaleWord},
    {&P::m_reverse_ap_lr_offset, 27, phase},
    {&P::m_reverse_ap_lfo2, 28, phase},
    {&P::m_reverse_wet_bass_level, 97, shelfWord},
    {&P::m_reverse_wet_bass_freq, 98, wetBassFreqWord, wetBassFreq},
    {&P::m_reverse_wet_treble_level, 99, shelfWord},
    {&P::m_reverse_wet_treble_freq, 100, wetTrebleFreqWord, wetTrebleFreq},
    // The injection high pass shows nothing, unlike its low pass.
    {&P::m_reverse_wet_hp, 101, reverseWetHighPassWord},
    {&P::m_reverse_wet_lp, 102, reverseWetLowPassWord, reverseWetLowPass},
    {&P::m_reverse_left_input, 119, rawKnobWord},
    {&P::m_reverse_right_input, 120, rawKnobWord},
    {&P::m_reverse_left_direct, 124, rawKnobWord},
};

}  // namespace

// A view of the static table; nothing is copied or owned by the caller.
std::span<const ValueRow> reverseValueRows() { return kReverseValueRows; }

void sendReverseTime(P& panel) {
    // Passes the selection straight to timeWarp, without the extra curve that the plate group
    // adds. BindReverseControls ties this handler to the knob only, so a change of curve does not
    // come here through this group's bindings.
    const double t = timeWarp(panel.m_reverse_time->GetValue(), panel.m_dlpt_time_warp->GetSelection());
    // The curve's value shows before the word goes out.
    show(panel, "%1.2f", t);
    panel.SendParam(1, fixedWord(t));
}

void sendReverseKillDry(P& panel) {
    // The same two values as the plate's kill dry, sent to this engine's own index.
    panel.SendParam(125, fixedWord(panel.m_reverse_kill_dry->GetValue() ? -0.003 : 1.0));
}

void sendReverseAnalogDry(P& panel) {
    auto* reverb = dynamic_cast<TY262_USB*>(panel.device);
    // No device, another model and a closed device all end here without a message.
    if (reverb == nullptr || !reverb->m_isOpen.load()) {
        return;
    }
    // Truncates after scaling 254 to 192, so 127 gives 96 and 64 gives 48.38, hence 48.
    const auto level =
        static_cast<std::uint8_t>(static_cast<int>(panel.m_reverse_analog_dry->GetValue() / 254.0 * 192.0));
    // The level was read from the knob beforehand and is captured by value, so the job itself
    // reads no control.
    panel.RunOnDevice([reverb, level] { static_cast<void>(reverb->setTestLevels(level, level)); });
}

// Both mixes are angles and go through sendAngle, not through a row, since a row carries one index
// and one conversion.
void sendReversePreDelayMix(P& panel) { sendAngle(panel, panel.m_reverse_pd_mix->GetValue(), 112); }

void sendReverseOutputMix(P& panel) { sendAngle(panel, panel.m_reverse_reverb_out_mix->GetValue(), 118); }

// Sends full unity or zero, with no value in between.
void sendReverseUseLeft(P& panel) { panel.SendParam(121, panel.m_reverse_use_left->GetValue() ? kUnity : 0u); }

void sendReverseInputSelection(P& panel) {
    switch (panel.m_reverse_input_selection->GetSelection()) {
        case 0:
            panel.SendParam(126, 0);
            return;
        case 1:
            panel.SendParam(126, kUnity);
            return;
        // An empty selection is -1 and sends nothing, so the engine keeps its last input choice.
        default:
            return;
    }
}

}  // namespace orvel::engineering

// The controls must exist before this runs, because their pointers are passed on immediately.
void TY261_Test_Editor::BindReverseControls() {
    namespace eng = orvel::engineering;
    BindValueRows(eng::reverseValueRows());
    // The stored callback holds its own copies of the panel pointer and the function pointer, so
    // it does not depend on this helper once the function returns.
    const auto on = [this](wxWindow* control, void (*send)(TY261_Test_Editor&)) {
        BindSend(control, [this, send] { send(*this); });
    };
    on(m_reverse_time, eng::sendReverseTime);
    on(m_reverse_kill_dry, eng::sendReverseKillDry);
    on(m_reverse_analog_dry, eng::sendReverseAnalogDry);
    on(m_reverse_pd_mix, eng::sendReversePreDelayMix);
    on(m_reverse_reverb_out_mix, eng::sendReverseOutputMix);
    on(m_reverse_use_left, eng::sendReverseUseLeft);
    on(m_reverse_input_selection, eng::sendReverseInputSelection);
    // The group's own time-warp choice has no effect (the time curve follows
    // the Common Controls' choice), and no index or conversion of "LFO 3" is
    // known: both are kept (and saved with the configuration) but send
    // nothing. The page's rows are bound by the page.
}
