#pragma once
// What the groups' handlers share: the engine's unity word, the clocks the
// one-pole filters are designed at, the time word's index, the plain word
// conversions, the corner curves more than one group draws alike with their
// words, the value text and the angle and switch senders, and the tremolo
// shapes. A group whose curve or word differs keeps its own, named after the
// group.

#include "engineering/EngineMath.h"
#include "engineering/TY261_Test_Editor.h"
#include "widgets/ToolkitWrappers.h"

#include <wx/checkbox.h>
#include <wx/string.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace orvel::engineering {

// 1.0 in the engine's fixed point: a switch's "on" word and the analog input.
inline constexpr std::uint32_t kUnity = 0x800000;

// The clocks the one-pole filters are designed at: the reverb loops' and
// the wet paths' and DSP's.
inline constexpr double kLoopRate = 24000.0;
inline constexpr double kWetRate = 48000.0;
inline constexpr double kEngineRate = 48000.0;

// The time word's parameter index.
inline constexpr int kTimeIndex = 1;

inline std::uint32_t raw(double v) { return rawKnobWord(v); }
inline std::uint32_t fixed(double v) { return fixedWord(v); }
// Integer part toward zero; the low 32 bits go out.
inline std::uint32_t truncated(double x) { return static_cast<std::uint32_t>(static_cast<std::int64_t>(x)); }

inline std::uint32_t fraction(double v) { return fixedWord(knobFraction(v)); }
// Degrees as a fraction of a full turn.
inline std::uint32_t phase(double degrees) { return fixedWord(phaseFraction(degrees)); }

inline std::uint32_t loopBassWord(double v) { return fixedWord(loopBassLevel(v)); }
// The treble loop without an off position: 0 gives −0.9375 like the curve,
// not −1.
inline std::uint32_t loopTrebleWord(double v) { return fixedWord(trebleCutLevel(v)); }
inline std::uint32_t shelfWord(double v) { return fixedWord(shelfLevel(v)); }
inline std::uint32_t rateScaleWord(double v) { return fixedWord(rateScale(v)); }
inline std::uint32_t envelopeWord(double v) { return fixedWord(envelopeTime(v)); }

// Corners the groups draw alike.
inline double bassFreq(double v) { return logScale(v, 40, 750); }
inline double trebleFreq(double v) { return logScale(v, 750, 8000); }
inline double highPass(double v) { return logScale(v, 20, 8000); }
inline double preDelayHighPass(double v) { return logScale(v, 20, 8000); }
inline double wetHighPass(double v) { return logScale(v, 20, 8000); }
inline double preDelayLowPass(double v) { return logScaleInverted(v, 20, 12000); }
inline double wetLowPass(double v) { return logScaleInverted(v, 100, 12000); }

// Their words where the loop clock (24000 Hz) designs the filter.
inline std::uint32_t bassFreqWord(double v) { return fixedWord(onePole(bassFreq(v), kLoopRate)); }
inline std::uint32_t trebleFreqWord(double v) { return fixedWord(onePole(trebleFreq(v), kLoopRate)); }
inline std::uint32_t preDelayHighPassWord(double v) { return fixedWord(onePole(preDelayHighPass(v), kLoopRate)); }
inline std::uint32_t preDelayLowPassWord(double v) { return fixedWord(onePole(preDelayLowPass(v), kLoopRate)); }
inline std::uint32_t wetLowPassWord(double v) { return fixedWord(onePole(wetLowPass(v), kLoopRate)); }

// `value` printed with `format` into the panel's value text.
inline void show(TY261_Test_Editor& panel, const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    panel.valueText->ChangeValue(wxString::FromUTF8(text));
}

// sin, cos and −sin of the angle, to `first`, first − 1 and first − 2.
inline void sendAngle(TY261_Test_Editor& panel, double degrees, int first) {
    const std::array<std::uint32_t, 3> words = angleWords(degrees);
    for (int i = 0; i < 3; ++i) {
        panel.SendParam(first - i, words[static_cast<std::size_t>(i)]);
    }
}

// `on` while the check box is ticked, 0 otherwise.
inline void sendSwitch(TY261_Test_Editor& panel, wxCheckBox* TY261_Test_Editor::*member, int index, std::uint32_t on) {
    panel.SendParam(index, (panel.*member)->GetValue() ? on : 0u);
}

// Attack, release and duty cycle of each entry of the shape list, in its
// order.
struct Shape {
    double attack;
    double release;
    double dutyCycle;
};
inline constexpr Shape kShapes[] = {
    {0.7, 0.35, 0.4},    // Opto
    {0.3, 0.3, 0.3},     // Smooth
    {7.0, 7.0, 0.5},     // Square
    {10.0, 0.15, 0.1},   // Attack
    {0.08, 10.0, 0.93},  // Reverse
};

}  // namespace orvel::engineering
