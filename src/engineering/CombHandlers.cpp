// The comb group: the bindings and the handlers.

#include "engineering/CombHandlers.h"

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
using F = Family;

constexpr double kRate = 24000.0;

// Parameter indices the functions below write.
constexpr int kCombUseLeftIndex = 92;
// The words of the functions below stay out of kCombRows. An index used in both places would let
// two controls overwrite each other's word.
constexpr int kCombKillDryIndex = 96;
constexpr int kCombInputSelectionIndex = 97;

// Corner ranges of the one-pole filters.
constexpr FamilyRange kHighPass{20, 8000, kRate};
// The top corner of 12000 Hz is half of kRate, the highest frequency a filter at that rate can
// represent.
constexpr FamilyRange kPreDelayLowPass{100, 12000, kRate};
constexpr FamilyRange kCombLowPass{1000, 10000, kRate};
// Shared by the bass filter inside the combs and the wet bass shelf, so a change moves both knobs'
// ranges. It ends at 750 Hz, where kTreble begins.
constexpr FamilyRange kBass{40, 750, kRate};
constexpr FamilyRange kTreble{750, 8000, kRate};
constexpr FamilyRange kWetLowPass{100, 12000, kRate};
constexpr FamilyRange kPhaserHighPass{20, 1000, kRate};

// A printf format with two decimals and a width of at least five: 0.5 becomes " 0.50" and 120
// becomes "120.00".
constexpr const char* kFrequency = "%5.2f";

// Each row names a control, its conversion family and the word indices it fills, then a corner
// range and a display format where the family needs them. The LFO rows write {} for the range only
// to reach the format behind it. Indices do not follow the panel: the left pre-delay is 16 and the
// right one 15. Where a row lists several indices, as the feedback mix does with 44, 43, 42, their
// order is part of the data.
const FamilyRow kCombRows[] = {
    {&P::m_comb_time_scale, F::spin, {2}},
    {&P::m_comb_pd_master, F::rawKnob, {14}},
    {&P::m_comb_pd_left, F::spin, {16}},
    {&P::m_comb_pd_right, F::spin, {15}},
    {&P::m_comb_pd_cf, F::spin, {45}},
    {&P::m_comb_pd_fb, F::rawKnob, {41}},
    {&P::m_comb_pd_fb_mix, F::rotation, {44, 43, 42}},
    // The feedback filters show nothing.
    {&P::m_comb_pd_fb_hp, F::onePoleRising, {35}, kHighPass},
    {&P::m_comb_pd_fb_lp, F::onePoleFalling, {36}, kPreDelayLowPass},
    {&P::m_comb_mix, F::rawKnob, {0}},
    {&P::m_comb_diffusion, F::rawKnob, {17}},
    {&P::m_comb_dif_long, F::spin, {18}},
    {&P::m_comb_dif_comb, F::spin, {20}},
    {&P::m_comb_dif_pd, F::spin, {19}},
    {&P::m_comb_output, F::rawKnob, {27}},
    {&P::m_comb_pd_left_left, F::spin, {38}},
    {&P::m_comb_pd_left_right, F::spin, {37}},
    {&P::m_comb_pd_right_left, F::spin, {40}},
    {&P::m_comb_pd_right_right, F::spin, {39}},
    {&P::m_comb_pd_mod_depth, F::modulationDepth, {21}},
    {&P::m_comb_pd_mod_rate, F::lfoRate, {22}, {}, kFrequency},
    {&P::m_comb_pd_mod_scale, F::rateScale, {23}},
    {&P::m_comb_pd_mod_offset, F::phaseFraction, {24}},
    {&P::m_comb_long_ap_scale, F::spin, {7}},
    // The lengths interleave by side: right 1, left 1, right 2, … from 8.
    {&P::m_comb_long_ap_L1, F::delayLength, {9}},
    {&P::m_comb_long_ap_L2, F::delayLength, {11}},
    {&P::m_comb_long_ap_L3, F::delayLength, {13}},
    {&P::m_comb_long_ap_R1, F::delayLength, {8}},
    {&P::m_comb_long_ap_R2, F::delayLength, {10}},
    {&P::m_comb_long_ap_R3, F::delayLength, {12}},
    {&P::m_comb_comb_low_pass, F::onePoleFalling, {3}, kCombLowPass, kFrequency},
    {&P::m_comb_comb_bass_freq, F::twoWordOnePole, {4, 5}, kBass, kFrequency},
    {&P::m_comb_comb_bass_level, F::cutLevel, {6}},
    {&P::m_comb_send, F::rawKnob, {26}},
    {&P::m_comb_wet_bass_level, F::shelfLevel, {29}},
    {&P::m_comb_wet_bass_freq, F::onePoleRising, {30}, kBass, kFrequency},
    {&P::m_comb_wet_treble_level, F::shelfLevel, {31}},
    {&P::m_comb_wet_treble_freq, F::onePoleRising, {32}, kTreble, kFrequency},
    {&P::m_comb_wet_hp, F::onePoleRising, {33}, kHighPass, kFrequency},
    {&P::m_comb_wet_lp, F::onePoleFalling, {34}, kWetLowPass, kFrequency},
    {&P::m_comb_hfe_mix, F::rawKnob, {28}},
    {&P::m_comb_scale, F::rawKnob, {46}},
    {&P::m_comb_reverb_level, F::rawKnob, {69}},
    {&P::m_comb_early_level, F::rawKnob, {70}},
    {&P::m_comb_phaser_ap, F::spin, {82}},
    {&P::m_comb_phaser_depth, F::rawKnob, {83}},
    {&P::m_comb_phaser_rate, F::lfoRate, {84}, {}, kFrequency},
    {&P::m_comb_phaser_scale, F::rateScale, {85}},
    {&P::m_comb_phaser_lr_offset, F::spread, {86}},
    {&P::m_comb_phaser_feedback, F::rawKnob, {87}},
    {&P::m_comb_phaser_hp, F::onePoleRising, {88}, kPhaserHighPass, kFrequency},
    {&P::m_comb_phaser_mix, F::rawKnob, {89}},
    {&P::m_comb_left_input, F::rawKnob, {90}},
    {&P::m_comb_right_input, F::rawKnob, {91}},
    {&P::m_comb_left_direct, F::rawKnob, {95}},
};

}  // namespace

// The span views a static array, so callers may keep it for as long as the program runs.
std::span<const FamilyRow> combFamilyRows() { return kCombRows; }

// Reads the knob and the curve choice afresh on each call, so it does not matter which of the two
// changed. The time scale spin plays no part here; it has its own row and its own word (2).
void sendCombTime(P& panel) {
    // No curve selected gives 0, as timeWarp does for any selection outside
    // the five curves.
    const double t = timeWarp(panel.m_comb_time->GetValue(), panel.m_comb_time_warp->GetSelection());
    // The curve's value shows before the word goes out.
    show(panel, "%1.2f", t);
    panel.SendParam(kTimeIndex, fixedWord(t));
}

void sendCombKillDry(P& panel) {
    // A ticked box sends the word for -0.003, not for exactly 0; a clear one sends full dry level.
    panel.SendParam(kCombKillDryIndex, fixedWord(panel.m_comb_kill_dry->GetValue() ? -0.003 : 1.0));
}

void sendCombAnalogDry(P& panel) {
    // The cast yields null both when there is no device and when the device is another model, so
    // one test covers both before the open flag is read.
    auto* reverb = dynamic_cast<TY262_USB*>(panel.device);
    if (reverb == nullptr || !reverb->m_isOpen.load()) {
        return;
    }
    // Scales a reading of 254 to a level of 192, dropping the fraction: 127 gives 96, and 100
    // gives 75.59 and so 75. A reading of 255 gives 192.75, which still ends at 192.
    const auto level = static_cast<std::uint8_t>(static_cast<int>(panel.m_comb_analog_dry->GetValue() / 254.0 * 192.0));
    // Pointer and level are captured by value, so the call does not depend on this function's
    // locals.
    panel.RunOnDevice([reverb, level] { static_cast<void>(reverb->setTestLevels(level, level)); });
}

void sendCombUseLeft(P& panel) { panel.SendParam(kCombUseLeftIndex, panel.m_comb_use_left->GetValue() ? kUnity : 0u); }

void sendCombInputSelection(P& panel) {
    switch (panel.m_comb_input_selection->GetSelection()) {
        case 0:
            panel.SendParam(kCombInputSelectionIndex, 0);
            return;
        case 1:
            panel.SendParam(kCombInputSelectionIndex, kUnity);
            return;
        // With nothing selected the position is wxNOT_FOUND (-1); no word goes out, so this call
        // leaves the last one sent in place.
        default:
            return;
    }
}

}  // namespace orvel::engineering

void TY261_Test_Editor::BindCombControls() {
    namespace eng = orvel::engineering;
    // Covers the controls that are rows; the ones bound below are those whose words or device
    // calls need a function of their own.
    BindFamilyRows(eng::combFamilyRows());
    // The inner lambda copies the function pointer because the parameter is gone once this helper
    // returns. It also holds the panel's address, so the binding must not outlive the panel.
    const auto on = [this](wxWindow* control, void (*send)(TY261_Test_Editor&)) {
        BindSend(control, [this, send] { send(*this); });
    };
    on(m_comb_time, eng::sendCombTime);
    // A new curve re-sends the time word at once.
    on(m_comb_time_warp, eng::sendCombTime);
    on(m_comb_kill_dry, eng::sendCombKillDry);
    on(m_comb_analog_dry, eng::sendCombAnalogDry);
    on(m_comb_use_left, eng::sendCombUseLeft);
    on(m_comb_input_selection, eng::sendCombInputSelection);
}
