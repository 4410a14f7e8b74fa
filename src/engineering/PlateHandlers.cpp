// The plate group: the bindings and the handlers.

#include "engineering/PlateHandlers.h"

#include "device/models/TY262_USB.h"
#include "engineering/EngineMath.h"
#include "engineering/HandlerHelpers.h"
#include "engineering/TY261_Test_Editor.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <wx/checkbox.h>

#include <cstdint>

namespace orvel::engineering {

namespace {

using P = TY261_Test_Editor;
using F = Family;

// Word indices for the handlers that are not rows. They must stay clear of the indices in
// kPlateRows: both paths write to the same parameter space, so a shared number would let two
// controls overwrite each other.
constexpr int kMetallicizerMixIndex = 97;
constexpr int kPlateUseLeftIndex = 103;
constexpr int kPlateKillDryIndex = 107;
constexpr int kPlateInputSelectionIndex = 108;

// The "Plate Quad" position of the warp choice, after the five shared
// curves.
constexpr int kPlateQuad = 5;

// Two decimals in at least five places, so 750 reads "750.00" and 0.1 reads " 0.10". A row without
// a format leaves the value text alone.
constexpr const char* kShown = "%5.2f";

// Each row names the control, its conversion family, the word indices, an optional range with its
// filter rate, and an optional text format. The fields go by position, which is why the LFO rate
// rows need an empty {} for the range before kShown. Left and right indices often run against
// panel order (left 40, right 39), so copy them with care.
const FamilyRow kPlateRows[] = {
    {&P::m_plate_time_scale, F::spin, {2}},
    {&P::m_plate_pd_master, F::rawKnob, {38}},
    {&P::m_plate_pd_left, F::spin, {40}},
    {&P::m_plate_pd_right, F::spin, {39}},
    {&P::m_plate_pd_cf, F::spin, {88}},
    {&P::m_plate_pd_fb, F::rawKnob, {84}},
    {&P::m_plate_pd_fb_mix, F::rotation, {87, 86, 85}},
    {&P::m_plate_mix, F::rawKnob, {0}},
    {&P::m_plate_diffusion, F::rawKnob, {41}},
    {&P::m_plate_dif_ap_long, F::spin, {42}},
    {&P::m_plate_dif_ap_short, F::spin, {43}},
    {&P::m_plate_dif_ap_loop, F::spin, {44}},
    {&P::m_plate_dif_ap_pd, F::spin, {45}},
    {&P::m_plate_output, F::rawKnob, {71}},
    {&P::m_plate_pd_left_left, F::spin, {81}},
    {&P::m_plate_pd_left_right, F::spin, {80}},
    {&P::m_plate_pd_right_left, F::spin, {83}},
    {&P::m_plate_pd_right_right, F::spin, {82}},
    {&P::m_plate_delay_scale, F::spin, {8}},
    {&P::m_plate_long_ap_scale, F::spin, {9}},
    {&P::m_plate_reverb_plexor, F::rotation, {96, 95, 94}},
    {&P::m_plate_pd_mod_depth, F::modulationDepth, {46}},
    {&P::m_plate_pd_mod_rate, F::lfoRate, {47}, {}, kShown},
    {&P::m_plate_pd_mod_scale, F::rateScale, {48}},
    {&P::m_plate_pd_mod_offset, F::phaseFraction, {49}},
    // Unlike the pre-delay's, the all-pass depth is a plain knob word.
    {&P::m_plate_ap_mod_depth, F::rawKnob, {68}},
    {&P::m_plate_ap_mod_rate, F::lfoRate, {50}, {}, kShown},
    {&P::m_plate_ap_mod_scale, F::rateScale, {51}},
    {&P::m_plate_ap_mod_offset, F::phaseFraction, {52}},
    {&P::m_plate_send, F::rawKnob, {70}},
    {&P::m_plate_loop_bass_level, F::cutLevel, {3}},
    {&P::m_plate_loop_bass_freq, F::onePoleRising, {4}, {40, 750, kLoopRate}, kShown},
    {&P::m_plate_loop_treble_level, F::trebleCut, {5}},
    {&P::m_plate_loop_treble_freq, F::onePoleRising, {6}, {750, 8000, kLoopRate}, kShown},
    {&P::m_plate_loop_lp, F::onePoleFalling, {7}, {2500, 8000, kLoopRate}, kShown},
    {&P::m_plate_pd_hp, F::onePoleRising, {78}, {20, 8000, kLoopRate}, kShown},
    {&P::m_plate_pd_lp, F::onePoleFalling, {79}, {20, 12000, kLoopRate}, kShown},
    {&P::m_plate_wet_bass_level, F::shelfLevel, {72}},
    {&P::m_plate_wet_bass_freq, F::onePoleRising, {73}, {40, 750, kWetRate}, kShown},
    {&P::m_plate_wet_treble_level, F::shelfLevel, {74}},
    {&P::m_plate_wet_treble_freq, F::onePoleRising, {75}, {750, 8000, kWetRate}, kShown},
    // The injection high pass leaves the value text alone.
    {&P::m_plate_wet_hp, F::onePoleRising, {76}, {20, 8000, kWetRate}},
    {&P::m_plate_wet_lp, F::onePoleFalling, {77}, {100, 20000, kWetRate}, kShown},
    {&P::m_plate_reverb_level, F::rawKnob, {89}},
    {&P::m_plate_early_level, F::rawKnob, {90}},
    {&P::m_plate_early_lp, F::onePoleFalling, {113}, {1000, 10000, kLoopRate}, kShown},
    {&P::m_plate_pd_out, F::spin, {91}},
    {&P::m_plate_ap2_out, F::spin, {92}},
    {&P::m_plate_ap4_out, F::spin, {93}},
    {&P::m_plate_left_input, F::rawKnob, {101}},
    {&P::m_plate_right_input, F::rawKnob, {102}},
    {&P::m_plate_left_direct, F::rawKnob, {106}},
};

// The time curve of knob value v for the warp choice's selection.
double timeCurve(double v, int selection) {
    // An empty choice gives wxNOT_FOUND (-1), which also takes this branch, so timeWarp has to
    // cope with it.
    if (selection != kPlateQuad) {
        return timeWarp(v, selection);
    }
    // A gentler inverse quadratic that starts a quarter of the way up.
    const double c = (254.0 - v) / 254.0;
    // At v = 0, c is 1 and the result is 1 - 0.75 = 0.25. At 127, c is 0.5, the bracket is 0.1 +
    // 0.2 = 0.3 and the result 0.775. At 254, c is 0 and the result 1.
    return 1.0 - 0.75 * (0.2 * c + 0.8 * c * c);
}

}  // namespace

// The span views the static table without copying it, so it stays valid for as long as the program
// runs.
std::span<const FamilyRow> plateFamilyRows() { return kPlateRows; }

// Reads both the knob and the choice afresh, so either control can trigger it and the word still
// matches the pair.
void sendPlateTime(P& panel) {
    const double t = timeCurve(panel.m_plate_time->GetValue(), panel.m_plate_time_warp->GetSelection());
    // The curve's value shows before the word goes out.
    show(panel, "%1.2f", t);
    panel.SendParam(kTimeIndex, fixedWord(t));
}

// Ticked sends a small negative value, -0.003, rather than zero; unticked sends 1.0.
void sendPlateKillDry(P& panel) {
    panel.SendParam(kPlateKillDryIndex, fixedWord(panel.m_plate_kill_dry->GetValue() ? -0.003 : 1.0));
}

void sendPlateAnalogDry(P& panel) {
    auto* reverb = dynamic_cast<TY262_USB*>(panel.device);
    // The cast gives null both for no device and for another model, so either case ends here
    // quietly, as does a closed device.
    if (reverb == nullptr || !reverb->m_isOpen.load()) {
        return;
    }
    // Scales 254 to 192 and cuts off the fraction: 127 gives 96, and 100 gives 75.59, hence 75. A
    // knob value of 255 still gives 192, well inside a byte.
    const auto level =
        static_cast<std::uint8_t>(static_cast<int>(panel.m_plate_analog_dry->GetValue() / 254.0 * 192.0));
    // The level is captured by value, so the job reads no widget when it runs. Both channels get
    // the same level, and the call's result is dropped.
    panel.RunOnDevice([reverb, level] { static_cast<void>(reverb->setTestLevels(level, level)); });
}

void sendPlateMetallicizerMix(P& panel) {
    // The stretch by five comes before the conversion to a word, so a knob fraction of 0.2 sends
    // 1.0.
    panel.SendParam(kMetallicizerMixIndex, fixedWord(knobFraction(panel.m_plate_metal_mix->GetValue()) * 5.0));
}

void sendPlateUseLeft(P& panel) {
    panel.SendParam(kPlateUseLeftIndex, panel.m_plate_use_left->GetValue() ? kUnity : 0u);
}

void sendPlateInputSelection(P& panel) {
    switch (panel.m_plate_input_selection->GetSelection()) {
        case 0:
            panel.SendParam(kPlateInputSelectionIndex, 0);
            return;
        case 1:
            panel.SendParam(kPlateInputSelectionIndex, kUnity);
            return;
        // With nothing selected the index is -1, and the word last sent stays in force.
        default:
            return;
    }
}

}  // namespace orvel::engineering

// Call this once the group's controls exist: their pointers are read here and handed on at once.
void TY261_Test_Editor::BindPlateControls() {
    namespace eng = orvel::engineering;
    BindFamilyRows(eng::plateFamilyRows());
    // The inner callback copies the panel pointer and the function pointer, so it can outlive this
    // local helper. It passes no event on; each handler reads its controls itself.
    const auto on = [this](wxWindow* control, void (*send)(TY261_Test_Editor&)) {
        BindSend(control, [this, send] { send(*this); });
    };
    on(m_plate_time, eng::sendPlateTime);
    // A change of curve re-sends the time word at once.
    on(m_plate_time_warp, eng::sendPlateTime);
    on(m_plate_kill_dry, eng::sendPlateKillDry);
    on(m_plate_analog_dry, eng::sendPlateAnalogDry);
    on(m_plate_metal_mix, eng::sendPlateMetallicizerMix);
    on(m_plate_use_left, eng::sendPlateUseLeft);
    on(m_plate_input_selection, eng::sendPlateInputSelection);
}
