// The Lo-Fi groups: the formant settings Create makes after the layout, the
// bindings and the handlers.

#include "engineering/LofiHandlers.h"

#include "engineering/EngineMath.h"
#include "engineering/HandlerHelpers.h"
#include "engineering/TY261_Test_Editor.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <wx/checkbox.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <type_traits>

using P = TY261_Test_Editor;

namespace orvel::engineering {

namespace {

// Algorithm choice positions whose engines use the swell gate and dry level.
constexpr int kLofiAlgorithm = 1;
constexpr int kTremoloAlgorithm = 4;

// The weights add up to 1, so 0 stays 0 and 1 stays 1 while the middle sags: 0.5 gives 0.1 + 0.2 =
// 0.3. This leaves finer control at the low end.
double lofiQuadratic(double x) { return 0.2 * x + 0.8 * x * x; }

// The added 0.01 keeps the time above zero: fraction 0 gives 0.01 and fraction 1 gives 1.0.
std::uint32_t tapTime(double v) { return fixedWord(0.99 * knobFraction(v) + 0.01); }
std::uint32_t tapDepth(double v) {
    // A plain integer and not a fixedWord: fraction 0.5 gives 40960 and fraction 1 gives 81920,
    // with any remainder cut off.
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(knobFraction(v) * 80.0 * 1024.0));
}
// The gain runs from 1.0 at 0 through 4.5 at 127 to 8.0 at 254, so the knob never attenuates.
std::uint32_t envelopeGain(double v) { return fixedWord(7.0 * v / 254.0 + 1.0); }
// The word falls as the knob rises: fraction 0 gives 1.0, 0.5 gives about 0.16 and 1 gives 0.01,
// so it never reaches zero.
std::uint32_t sampleRate(double v) {
    const double c = 1.0 - knobFraction(v);
    return fixedWord((0.8 * c * c * c + 0.2 * c * c) * 0.99 + 0.01);
}
// The cutoffs stand apart from their words because the table uses them twice, inside the word and
// as the row's own frequency entry; a changed range then reaches both.
double highCut(double v) { return logScaleInverted(v, 500, 10000); }
double lowCut(double v) { return logScale(v, 20, 12000); }
std::uint32_t highCutWord(double v) { return fixedWord(onePole(highCut(v), kEngineRate)); }
std::uint32_t lowCutWord(double v) { return fixedWord(onePole(lowCut(v), kEngineRate)); }
std::uint32_t noiseDepth(double v) { return fixedWord(5.0 * v / 254.0); }

// Each row ties a control to its parameter index and word function. Index 110 is also written by
// sendDrive, so the later of the two sends is the one that stands.
const ValueRow kLofiRows[] = {
    // Duck and Swell.
    {&P::m_pd_tap1, 6, tapTime},
    {&P::m_pd_tap2, 7, tapTime},
    {&P::m_pd_tap2_depth, 20, tapDepth},
    {&P::m_pd_crossfade, 10, raw},
    {&P::m_env_gain, 71, envelopeGain},
    {&P::m_swell_wet, 74, raw},
    {&P::m_swell_send, 75, raw},
    {&P::m_swell_mod, 76, raw},
    {&P::m_swell_speed, 77, raw},
    // Destructive.
    {&P::m_drive_comp, 110, fixed},
    {&P::m_srr, 79, sampleRate},
    {&P::m_clean_mix, 86, raw},
    {&P::m_lofi_high_cut, 87, highCutWord, highCut, "%5.2f"},
    {&P::m_lofi_low_cut, 88, lowCutWord, lowCut, "%5.2f"},
    {&P::m_lofi_mod_noise, 111, noiseDepth},
    // Vocal Formant levels.
    {&P::m_formant_a_level, 104, raw},
    {&P::m_formant_b_level, 105, raw},
    {&P::m_formant_c_level, 106, raw},
    {&P::m_formant_clean, 107, raw},
};

// The quantizer's masks by selection: n bits keep the top n of the 24-bit
// sample, a sticky bit clears one bit.
constexpr std::uint32_t kQuantizerMasks[] = {0xFFFFFFFF, 0xFFFF0000, 0xFFFE0000, 0xFFFC0000, 0xFFF80000,
                                             0xFFF00000, 0xFFFEFFFF, 0xFFFDFFFF, 0xFFFBFFFF, 0xFFF7FFFF};

// The index of a swell control under the current algorithm: `lofi` under
// Lo-Fi, `tremolo` under Tremolo, none (−1) otherwise.
int swellIndex(const P& panel, int lofi, int tremolo) {
    // With nothing selected GetSelection returns −1, which lands in the default branch; callers
    // must test for a negative index before sending.
    switch (panel.m_program_type->GetSelection()) {
        case kLofiAlgorithm:
            return lofi;
        case kTremoloAlgorithm:
            return tremolo;
        default:
            return -1;
    }
}

}  // namespace

std::span<const ValueRow> lofiValueRows() { return kLofiRows; }

void sendEnvelopeGate(P& panel) {
    if (const int index = swellIndex(panel, 109, 94); index >= 0) {
        panel.SendParam(index, fixedWord(panel.m_env_gate->GetValue()));
    }
}

void sendSwellDry(P& panel) {
    if (const int index = swellIndex(panel, 108, 93); index >= 0) {
        panel.SendParam(index, rawKnobWord(panel.m_swell_dry->GetValue()));
    }
}

void sendQuantizer(P& panel) {
    const int selection = panel.m_quantizer->GetSelection();
    // No selection (−1) or an entry beyond the table falls back to the first mask, which passes
    // all bits; without the test the array would be read out of bounds. As an example, 0xFFFF0000
    // clears the low 16 of 24 bits and leaves 8.
    const bool known = selection >= 0 && selection < static_cast<int>(std::size(kQuantizerMasks));
    panel.SendParam(78, known ? kQuantizerMasks[selection] : kQuantizerMasks[0]);
}

void sendDrive(P& panel) {
    const double x = knobFraction(panel.m_drive->GetValue());
    const double c = 1.0 - x;
    // One knob drives two words in opposite directions: fraction 0 sends 1.0 and 0.5, fraction 0.5
    // about 5.5 and 0.084, fraction 1 sends 15.999 and 0.05. The second falls as the drive grows.
    panel.SendParam(80, fixedWord(lofiQuadratic(x) * 14.999 + 1.0));
    panel.SendParam(110, fixedWord((0.8 * c * c * c * c + 0.2 * c * c * c) * 0.45 + 0.05));
}

void sendSymmetry(P& panel) {
    // s stays between 1 and 4, so the division is defined and the two words multiply to 1: at 127
    // they are 2.5 and 0.4.
    const double s = 3.0 * panel.m_symmetry->GetValue() / 254.0 + 1.0;
    panel.SendParam(81, fixedWord(s));
    panel.SendParam(82, fixedWord(1.0 / s));
}

void sendNoiseFilter(P& panel) {
    // k moves only from 0.9998 to 0.99995, and the second word follows it from 0.0016 down to
    // 0.0004. Hence the six decimals of "%f" below; two would show 1.00 throughout.
    const double k = lofiQuadratic(knobFraction(panel.m_lofi_mod_noise_filter->GetValue())) * 0.00015 + 0.9998;
    panel.SendParam(112, fixedWord(k));
    panel.SendParam(113, fixedWord((1.0 - k) * 8.0));
    char text[64];
    std::snprintf(text, sizeof text, "%f", k);
    panel.configText->ChangeValue(wxString::FromUTF8(text));
}

void sendModSine(P& panel) { panel.SendParam(114, panel.m_lofi_mod_sine->GetValue() ? 0x800000u : 0u); }

}  // namespace orvel::engineering

void TY261_Test_Editor::ApplyFormantSettings() {
    struct Formant {
        wxtyChoice* type;
        wxtySpinCtrlDouble* q;
        double start;
        wxtySpinCtrlDouble* boost;
    };
    // The structs only borrow the panel's pointers, so the controls must already exist. The range
    // is set before the value because a spin limits its value to the range in force.
    for (const Formant& f : {Formant{m_formant_a_type, m_formant_a_q, 5.384, m_formant_a_boost},
                             Formant{m_formant_b_type, m_formant_b_q, 17.428, m_formant_b_boost},
                             Formant{m_formant_c_type, m_formant_c_q, 16.25, m_formant_c_boost}}) {
        f.type->SetSelection(5);
        // Decimals before values: each spin holds its value as shown.
        f.q->SetRange(0.1, 20);
        f.q->SetIncrement(0.01);
        f.q->SetDigits(2);
        f.q->SetValue(f.start);
        f.boost->SetRange(-12, 12);
        f.boost->SetIncrement(0.01);
        f.boost->SetDigits(2);
        f.boost->SetValue(0);
    }
}

void TY261_Test_Editor::BindLofiControls() {
    namespace eng = orvel::engineering;
    // Handlers are bound on the panel and matched by the child's id, since command events travel
    // up to the parent. `send` is captured by copy because the handler outlives this function.
    const auto onChoice = [this](wxWindow* control, auto send) {
        Bind(
            wxEVT_CHOICE, [this, send](wxCommandEvent&) { send(*this); }, control->GetId());
    };
    const auto onCheck = [this](wxWindow* control, auto send) {
        Bind(
            wxEVT_CHECKBOX, [this, send](wxCommandEvent&) { send(*this); }, control->GetId());
    };
    const auto onKnob = [this](wxWindow* control, auto send) {
        Bind(
            wxEVT_COLOR_KNOB_CHANGED, [this, send](wxSpinDoubleEvent&) { send(*this); }, control->GetId());
    };
    const auto onSpin = [this](wxWindow* control, auto send) {
        Bind(
            wxEVT_SPINCTRLDOUBLE, [this, send](wxSpinDoubleEvent&) { send(*this); }, control->GetId());
    };
    const auto envelope = [](P& p) { p.UpdateEnvelopeMode(); };
    onChoice(m_env_mode, envelope);
    onKnob(m_env_attack, envelope);
    onSpin(m_env_gate, eng::sendEnvelopeGate);
    onKnob(m_swell_dry, eng::sendSwellDry);
    onChoice(m_quantizer, eng::sendQuantizer);
    onKnob(m_drive, eng::sendDrive);
    onKnob(m_symmetry, eng::sendSymmetry);
    onKnob(m_lofi_mod_noise_filter, eng::sendNoiseFilter);
    onCheck(m_lofi_mod_sine, eng::sendModSine);

    struct Section {
        wxtyChoice* type;
        wxtySpinCtrlDouble* freq;
        wxtySpinCtrlDouble* q;
        wxtySpinCtrlDouble* boost;
        void (P::*update)();
    };
    for (const Section& s :
         {Section{m_formant_a_type, m_formant_a_freq, m_formant_a_q, m_formant_a_boost, &P::UpdateFormantFilterA},
          Section{m_formant_b_type, m_formant_b_freq, m_formant_b_q, m_formant_b_boost, &P::UpdateFormantFilterB},
          Section{m_formant_c_type, m_formant_c_freq, m_formant_c_q, m_formant_c_boost, &P::UpdateFormantFilterC}}) {
        // The member pointer is copied into the lambda because the Section list is gone once the
        // loop ends, while the handlers stay bound.
        const auto update = [u = s.update](P& p) { (p.*u)(); };
        onChoice(s.type, update);
        for (wxtySpinCtrlDouble* spin : {s.freq, s.q, s.boost}) {
            onSpin(spin, update);
        }
    }

    // The controls bound by hand above have no row in the table; a control in both places would
    // get two handlers.
    BindValueRows(eng::lofiValueRows());
}
