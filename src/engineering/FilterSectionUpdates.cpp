// The panel's biquad filter sections and the Lo-Fi envelope: read the
// controls, design, write to an open reverb, store.

#include "device/models/TY262_USB.h"
#include "engineering/FilterSections.h"
#include "engineering/TY261_Test_Editor.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

// One section: its four controls, the last type it designs (5 without
// "Peaking"), the rate it designs at, and the first of its five DSP
// addresses (also its first word index).
struct TY261_Test_Editor::BiquadSection {
    wxtyChoice* TY261_Test_Editor::*type;
    wxtySpinCtrlDouble* TY261_Test_Editor::*frequency;
    wxtySpinCtrlDouble* TY261_Test_Editor::*q;
    wxtySpinCtrlDouble* TY261_Test_Editor::*boost;
    int lastType;
    double rate;
    int base;
};

using P = TY261_Test_Editor;

void TY261_Test_Editor::UpdateSection(const BiquadSection& section) {
    const double f = (this->*section.frequency)->GetValue();
    const double q = (this->*section.q)->GetValue();
    const double g = (this->*section.boost)->GetValue();
    const int type = (this->*section.type)->GetSelection();
    const auto designed = orvel::engineering::designSection(type, f, q, g, section.rate, section.lastType);
    if (TY262_USB* reverb = openReverb()) {
        RunOnDevice([reverb, base = static_cast<std::uint16_t>(section.base),
                     coefficients = orvel::engineering::engineCoefficients(designed)] {
            static_cast<void>(reverb->writeBiquad(base, 0, coefficients));
        });
    }
    const auto words = orvel::engineering::sectionWords(designed);
    for (std::size_t i = 0; i < words.size(); ++i) {
        StoreConfigWord(section.base + static_cast<int>(i), words[i]);
    }
}

void TY261_Test_Editor::UpdateCommonBiquad() {
    static const BiquadSection section{
        &P::m_biquad_type, &P::m_biquad_freq, &P::m_biquad_q, &P::m_biquad_boost, 6, 48000, 40};
    UpdateSection(section);
}

void TY261_Test_Editor::UpdateFormantFilterA() {
    static const BiquadSection section{
        &P::m_formant_a_type, &P::m_formant_a_freq, &P::m_formant_a_q, &P::m_formant_a_boost, 5, 48000, 89};
    UpdateSection(section);
}

void TY261_Test_Editor::UpdateFormantFilterB() {
    static const BiquadSection section{
        &P::m_formant_b_type, &P::m_formant_b_freq, &P::m_formant_b_q, &P::m_formant_b_boost, 5, 48000, 94};
    UpdateSection(section);
}

void TY261_Test_Editor::UpdateFormantFilterC() {
    static const BiquadSection section{
        &P::m_formant_c_type, &P::m_formant_c_freq, &P::m_formant_c_q, &P::m_formant_c_boost, 5, 48000, 99};
    UpdateSection(section);
}

void TY261_Test_Editor::UpdateSpringWetBiquad() {
    static const BiquadSection section{&P::m_spring_wet_biquad_type,
                                       &P::m_spring_wet_biquad_freq,
                                       &P::m_spring_wet_biquad_q,
                                       &P::m_spring_wet_biquad_boost,
                                       5,
                                       16000,
                                       70};
    UpdateSection(section);
}

void TY261_Test_Editor::UpdateHallWetBiquad() {
    static const BiquadSection section{&P::m_hall_wet_biquad_type,
                                       &P::m_hall_wet_biquad_freq,
                                       &P::m_hall_wet_biquad_q,
                                       &P::m_hall_wet_biquad_boost,
                                       6,
                                       24000,
                                       72};
    UpdateSection(section);
}

void TY261_Test_Editor::UpdateEnvelopeMode() {
    const auto words = orvel::engineering::envelopeWords(m_env_mode->GetSelection(), m_env_attack->GetValue());
    SendParam(70, words[0]);
    SendParam(73, words[1]);
    SendParam(72, words[2]);
}
