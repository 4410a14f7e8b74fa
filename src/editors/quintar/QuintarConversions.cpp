/*
 * Stateless arithmetic from control positions to processor words; a cut filter's word chains
 * logStep(), onePole() and enc(), in that order.
 */
#include "editors/quintar/QuintarConversions.h"

#include "formats/FixedPoint.h"
#include "formats/Interpolation.h"

#include <cmath>

namespace orvel::quintar {

std::uint32_t enc(double x) { return static_cast<std::uint32_t>(encodeFixed28(x)); }

std::uint32_t flag(bool on) { return on ? kFlagOn : 0; }

double ratioOf(double value) { return value / 254.0; }

double logStep(double value, double min, double max) {
    // The low byte wraps: 256 becomes step 0 and -1 becomes 255.
    const int step = static_cast<int>(value) & 0xFF;
    return logInterpolate(step, 254, min, max);
}

double onePole(double hertz, double sampleRate) {
    const double w = hertz * 6.28318530718 / sampleRate;
    return std::cos(w) / (1.0 + std::sin(w));
}

}  // namespace orvel::quintar
