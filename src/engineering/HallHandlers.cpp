// The hall group: the bindings and the handlers.

#include "engineering/HallHandlers.h"

#include "device/models/TY262_USB.h"
#include "engineering/EngineMath.h"
#include "engineering/HandlerHelpers.h"
#include "engineering/TY261_Test_Editor.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <wx/checkbox.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace orvel::engineering {

namespace {

using P = TY261_Test_Editor;

constexpr double kPhaserRate = 48000.0;

// Milliseconds in the engine's delay units (24 × 1024 per millisecond).
std::uint32_t hallDelayLength(double ms) { return static_cast<std::uint32_t>(std::trunc(ms * 24.0 * 1024.0)); }

// The modulation rate, 0.1 to 10 Hz on a mostly quadratic curve, and its
// word: the rate per 1024 samples of the 48000 Hz clock.
double hallModRate(double v) {
    const double x = knobFraction(v);
    return (x * 0.1 + x * x * 0.9) * 9.9 + 0.1;
}
std::uint32_t hallModRateWord(double v) { return fixedWord(1024.0 * hallModRate(v) / 48000.0); }

// The tremolo's and phaser's rate, 0.1 to 20 Hz on a log scale.
double effectRate(double v) { return logScale(v, 0.1, 20); }
std::uint32_t effectRateWord(double v) { return fixedWord(effectRate(v) * 1024.0 / 48000.0); }

// Corners of the 24000 Hz filters the other groups do not share.
double hallLoopLowPass(double v) { return logScaleInverted(v, 1200, 12000); }
std::uint32_t loopPole(double f) { return fixedWord(onePole(f, kLoopRate)); }
std::uint32_t hallLoopLowPassWord(double v) { return loopPole(hallLoopLowPass(v)); }
std::uint32_t wetHighPassWord(double v) { return loopPole(wetHighPass(v)); }

// The phaser's high pass runs at 48000 Hz.
double phaserHighPass(double v) { return logScale(v, 20, 2000); }
std::uint32_t phaserHighPassWord(double v) { return fixedWord(onePole(phaserHighPass(v), kPhaserRate)); }

const ValueRow kHallValueRows[] = {
    {&P::m_hall_time_scale, 2, fixedWord},
    {&P::m_hall_delay_left1, 4, hallDelayLength},
    {&P::m_hall_delay_right1, 3, hallDelayLength},
    {&P::m_hall_delay_left2, 6, hallDelayLength},
    {&P::m_hall_delay_right2, 5, hallDelayLength},
    {&P::m_hall_pd_left, 9, fixedWord},
    {&P::m_hall_pd_right, 8, fixedWord},
    {&P::m_hall_pd_master, 7, fraction},
    {&P::m_hall_mix, 0, rawKnobWord},
    {&P::m_hall_diffusion, 10, rawKnobWord},
    {&P::m_hall_main_ap, 11, fixedWord},
    {&P::m_hall_pd_ap, 12, fixedWord},
    {&P::m_hall_dif_time_scale, 13, fixedWord},
    {&P::m_hall_dif_pd_scale, 14, fixedWord},
    {&P::m_hall_output, 61, rawKnobWord},
    {&P::m_hall_pd_mod_depth, 15, depthWord},
    {&P::m_hall_pd_ap_depth, 16, depthWord},
    {&P::m_hall_delay_depth_scale, 17, rawKnobWord},
    {&P::m_hall_delay1_depth, 18, depthWord},
    {&P::m_hall_delay2_depth, 19, depthWord},
    {&P::m_hall_ap_depth_scale, 20, rawKnobWord},
    {&P::m_hall_ap1_depth, 21, depthWord},
    {&P::m_hall_ap2_depth, 22, depthWord},
    {&P::m_hall_pd_left_left, 82, fixedWord},
    {&P::m_hall_pd_left_right, 81, fixedWord},
    {&P::m_hall_pd_right_left, 84, fixedWord},
    {&P::m_hall_pd_right_right, 83, fixedWord},
    {&P::m_hall_pd_feedback, 85, rawKnobWord},
    {&P::m_hall_pd_hp, 80, preDelayHighPassWord, preDelayHighPass},
    {&P::m_hall_pd_lp, 79, preDelayLowPassWord, preDelayLowPass},
    {&P::m_hall_lfo_rate_left, 24, hallModRateWord, hallModRate},
    {&P::m_hall_lfo_rate_right, 23, hallModRateWord, hallModRate},
    {&P::m_hall_send, 60, rawKnobWord},
    {&P::m_hall_reverb_level, 62, rawKnobWord},
    {&P::m_hall_early_level, 101, rawKnobWord},
    {&P::m_hall_loop_bass_level, 63, loopBassWord},
    {&P::m_hall_loop_bass_freq, 64, bassFreqWord, bassFreq},
    {&P::m_hall_loop_treble_level, 65, loopTrebleWord},
    {&P::m_hall_loop_treble_freq, 66, trebleFreqWord, trebleFreq},
    {&P::m_hall_loop_lp, 67, hallLoopLowPassWord, hallLoopLowPass},
    {&P::m_hall_wet_bass_level, 68, shelfWord},
    {&P::m_hall_wet_bass_freq, 69, bassFreqWord, bassFreq},
    {&P::m_hall_wet_treble_level, 70, shelfWord},
    {&P::m_hall_wet_treble_freq, 71, trebleFreqWord, trebleFreq},
    {&P::m_hall_wet_hp, 78, wetHighPassWord, wetHighPass},
    {&P::m_hall_wet_lp, 77, wetLowPassWord, wetLowPass},
    {&P::m_hall_trem_depth, 117, rawKnobWord},
    {&P::m_hall_trem_rate, 110, effectRateWord, effectRate},
    {&P::m_hall_trem_scale, 111, rateScaleWord},
    {&P::m_hall_trem_lr_offset, 113, rawKnobWord},
    {&P::m_hall_trem_attack, 114, envelopeWord},
    {&P::m_hall_trem_release, 115, envelopeWord},
    {&P::m_hall_trem_duty_cycle, 116, [](double v) { return fixedWord(knobFraction(v) * 0.98 + 0.01); }},
    {&P::m_hall_phaser_depth, 124, rawKnobWord},
    {&P::m_hall_phaser_rate, 125, effectRateWord, effectRate},
    {&P::m_hall_phaser_scale, 126, rateScaleWord},
    {&P::m_hall_phaser_lr_offset, 127, rawKnobWord},
    {&P::m_hall_phaser_feedback, 128, [](double v) { return fixedWord(v * 0.9 / 254.0); }},
    {&P::m_hall_phaser_hp, 129, phaserHighPassWord, phaserHighPass},
    {&P::m_hall_phaser_mix, 130, rawKnobWord},
    {&P::m_hall_left_input, 131, rawKnobWord},
    {&P::m_hall_right_input, 132, rawKnobWord},
    {&P::m_hall_left_direct, 136, rawKnobWord},
};

}  // namespace

std::span<const ValueRow> hallValueRows() { return kHallValueRows; }

void sendHallTime(P& panel) {
    const double t = timeWarp(panel.m_hall_time->GetValue(), panel.m_dlpt_time_warp->GetSelection());
    // The curve's value shows before the word goes out.
    show(panel, "%1.2f", t);
    panel.SendParam(1, fixedWord(t));
}

void sendHallKillDry(P& panel) { panel.SendParam(137, fixedWord(panel.m_hall_kill_dry->GetValue() ? -0.003 : 1.0)); }

void sendHallAnalogDry(P& panel) {
    auto* reverb = dynamic_cast<TY262_USB*>(panel.device);
    if (reverb == nullptr || !reverb->m_isOpen.load()) {
        return;
    }
    const auto level = static_cast<std::uint8_t>(static_cast<int>(panel.m_hall_analog_dry->GetValue() / 254.0 * 192.0));
    panel.RunOnDevice([reverb, level] { static_cast<void>(reverb->setTestLevels(level, level)); });
}

void sendHallTestKnob(P& panel) {
    const double a = panel.m_hall_test_knob->GetValue() / 254.0 * 1.570796326795;
    panel.SendParam(101, fixedWord(std::cos(a)));
    const std::uint32_t sine = fixedWord(std::sin(a));
    panel.SendParam(103, sine);
    panel.SendParam(107, sine);
}

void sendHallPreDelayMix(P& panel) { sendAngle(panel, panel.m_hall_pd_mix->GetValue(), 88); }

void sendHallOutputMix(P& panel) { sendAngle(panel, panel.m_hall_reverb_out_mix->GetValue(), 99); }

void sendHallLockToLeft(P& panel) { sendSwitch(panel, &P::m_hall_lfo_lock_right, 29, 1); }
void sendHallTremoloInputDry(P& panel) { sendSwitch(panel, &P::m_hall_trem_sw_dry, 118, 1); }
void sendHallTremoloSend(P& panel) { sendSwitch(panel, &P::m_hall_trem_sw_send, 119, 1); }
void sendHallTremoloWet(P& panel) { sendSwitch(panel, &P::m_hall_trem_sw_wet, 120, 1); }
void sendHallTremoloFinalMix(P& panel) { sendSwitch(panel, &P::m_hall_trem_sw_mix, 121, 1); }
void sendHallUseLeft(P& panel) { sendSwitch(panel, &P::m_hall_use_left, 133, kUnity); }

void sendHallInputSelection(P& panel) {
    switch (panel.m_hall_input_selection->GetSelection()) {
        case 0:
            panel.SendParam(138, 0);
            return;
        case 1:
            panel.SendParam(138, kUnity);
            return;
        default:
            return;
    }
}

void sendHallDelayLengths(P& panel) {
    // The engine's order: both left lengths, then both right ones.
    for (const auto& [member, index] : {std::pair{&P::m_hall_delay_left1, 4}, std::pair{&P::m_hall_delay_left2, 6},
                                        std::pair{&P::m_hall_delay_right1, 3}, std::pair{&P::m_hall_delay_right2, 5}}) {
        panel.SendParam(index, hallDelayLength((panel.*member)->GetValue()));
    }
}

}  // namespace orvel::engineering

void TY261_Test_Editor::BindHallControls() {
    namespace eng = orvel::engineering;
    BindValueRows(eng::hallValueRows());
    const auto on = [this](wxWindow* control, void (*send)(TY261_Test_Editor&)) {
        BindSend(control, [this, send] { send(*this); });
    };
    on(m_hall_time, eng::sendHallTime);
    on(m_hall_kill_dry, eng::sendHallKillDry);
    on(m_hall_analog_dry, eng::sendHallAnalogDry);
    on(m_hall_test_knob, eng::sendHallTestKnob);
    on(m_hall_pd_mix, eng::sendHallPreDelayMix);
    on(m_hall_lfo_lock_right, eng::sendHallLockToLeft);
    on(m_hall_trem_sw_dry, eng::sendHallTremoloInputDry);
    on(m_hall_trem_sw_send, eng::sendHallTremoloSend);
    on(m_hall_trem_sw_wet, eng::sendHallTremoloWet);
    on(m_hall_trem_sw_mix, eng::sendHallTremoloFinalMix);
    on(m_hall_reverb_out_mix, eng::sendHallOutputMix);
    on(m_hall_use_left, eng::sendHallUseLeft);
    on(m_hall_input_selection, eng::sendHallInputSelection);
    for (wxWindow* control :
         {static_cast<wxWindow*>(m_hall_wet_biquad_type), static_cast<wxWindow*>(m_hall_wet_biquad_freq),
          static_cast<wxWindow*>(m_hall_wet_biquad_q), static_cast<wxWindow*>(m_hall_wet_biquad_boost)}) {
        BindSend(control, [this] { UpdateHallWetBiquad(); });
    }
    // The group's own time-warp choice has no effect (the time curve follows
    // the Common Controls' choice). The delay-length choice is in the static
    // event table; the page's rows are bound by the page.
}

void TY261_Test_Editor::OnHallDelayLengths(wxCommandEvent& /*event*/) {
    const int selection = m_hall_delay_lengths->GetSelection();
    if (selection == wxNOT_FOUND) {
        return;
    }
    double factor = 0.0;
    // The items are written with a decimal point whatever the user's locale.
    if (!m_hall_delay_lengths->GetString(static_cast<unsigned>(selection)).ToCDouble(&factor)) {
        return;
    }
    // Every factor applies to the lengths the panel was created with. The
    // spins hold whole milliseconds within their range and are set without
    // raising their own events, so only the four words below go out.
    const std::array<wxtySpinCtrlDouble*, 4> spins{m_hall_delay_left1, m_hall_delay_right1, m_hall_delay_left2,
                                                   m_hall_delay_right2};
    for (std::size_t i = 0; i < spins.size(); ++i) {
        wxtySpinCtrlDouble* spin = spins[i];
        const double scale = std::pow(10.0, spin->GetDigits());
        const double ms = std::round(hallDelayBase[i] * factor * scale) / scale;
        spin->SetValue(std::clamp(ms, spin->GetMin(), spin->GetMax()));
    }
    orvel::engineering::sendHallDelayLengths(*this);
}
