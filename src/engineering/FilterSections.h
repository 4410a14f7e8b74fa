#pragma once
// The engineering panel's biquad filter sections and envelope words, without
// the panel: which coefficients a section's type designs, the five words the
// engine stores for them, and the three envelope coefficients of the Lo-Fi
// swell and duck.

#include "formats/BiquadDesigners.h"

#include <array>
#include <cstdint>

namespace orvel::engineering {

// A section's filter types by the type choice's selection.
enum class SectionType {
    bypass = 0,
    lowPass = 1,
    highPass = 2,
    lowShelf = 3,
    highShelf = 4,
    bandPass = 5,
    peaking = 6
};

// The coefficients for type `type` at frequency f, Q (or shelf slope) q and
// boost g dB, designed at fs. A section without "Peaking" (`lastType` 5)
// passes through at 6 as at 0, −1 or any other number. "High Shelf" is the
// low shelf design (the engine's section has no separate high shelf) and
// band pass ignores the boost.
BiquadCoefficients designSection(int type, double f, double q, double g, double fs, int lastType);

// The coefficients as the device's biquad command takes them: the feedback
// terms negated, as the engine adds them.
BiquadCoefficients engineCoefficients(const BiquadCoefficients& designed);

// The five words of a section, in the order they are stored from its base:
// b0, b1, b2, −a1, −a2, each as a fixed-point word.
std::array<std::uint32_t, 5> sectionWords(const BiquadCoefficients& designed);

// The envelope words for indices 70, 73 and 72 (in that order) for envelope
// mode `mode` (0 swell, 1 duck, anything else all zero) and swell time knob
// value v (counts only for the swell).
std::array<std::uint32_t, 3> envelopeWords(int mode, double v);

}  // namespace orvel::engineering
