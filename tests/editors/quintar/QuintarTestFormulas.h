#pragma once
// The effect groups' numbers computed straight from their defining formulas,
// independently of the editor's code: the fixed-point word, the logarithmic
// taper and the second-order stage designs at 48000 Hz (gain 0 dB out, not
// inverted).

#include "formats/BiquadDesigners.h"
#include "formats/FixedPoint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace orvel::test::formulas {

inline constexpr double kFs = 48000.0;

inline std::uint32_t word(double x) { return static_cast<std::uint32_t>(encodeFixed28(x)); }

// The word of x worked out here, not by the program's encoder: x * 2^23
// truncated toward zero, a negative x in 28-bit two's complement.
inline std::uint32_t truncatedWord(double x) {
    constexpr double kOne = 8388608.0;  // 2^23
    if (x >= 0) {
        return static_cast<std::uint32_t>(static_cast<std::int64_t>(x * kOne));
    }
    return static_cast<std::uint32_t>(-static_cast<std::int64_t>(-x * kOne)) & 0x0FFFFFFFu;
}

// min x 2^(ln(max / min) / ln 2 / 254 x step), step the value's low byte.
inline double taper(double value, double min, double max) {
    const int step = static_cast<int>(value) & 0xFF;
    return min * std::pow(2.0, std::log(max / min) / std::log(2.0) / 254.0 * step);
}

inline double w0Of(double hertz) { return 6.28318530718 * hertz / kFs; }

inline BiquadCoefficients peaking(double gainDb, double hertz, double q) {
    const double A = std::pow(10.0, gainDb / 40.0);
    const double w0 = w0Of(hertz);
    const double alpha = std::sin(w0) / (2.0 * std::max(q, 0.01));
    const double a0 = 1.0 + alpha / A;
    return {-2.0 * std::cos(w0) / a0, (1.0 - alpha / A) / a0, (1.0 + alpha * A) / a0, -2.0 * std::cos(w0) / a0,
            (1.0 - alpha * A) / a0};
}

inline BiquadCoefficients lowShelf(double gainDb, double hertz, double q) {
    const double A = std::pow(10.0, gainDb / 40.0);
    const double w0 = w0Of(hertz);
    const double c = std::cos(w0);
    const double alpha = std::sin(w0) / (2.0 * q);
    const double beta = 2.0 * std::sqrt(A) * alpha;
    const double a0 = (A + 1) + (A - 1) * c + beta;
    return {-2.0 * ((A - 1) + (A + 1) * c) / a0, ((A + 1) + (A - 1) * c - beta) / a0,
            A * ((A + 1) - (A - 1) * c + beta) / a0, 2.0 * A * ((A - 1) - (A + 1) * c) / a0,
            A * ((A + 1) - (A - 1) * c - beta) / a0};
}

inline BiquadCoefficients highShelf(double gainDb, double hertz, double q) {
    const double A = std::pow(10.0, gainDb / 40.0);
    const double w0 = w0Of(hertz);
    const double c = std::cos(w0);
    const double alpha = std::sin(w0) / (2.0 * q);
    const double beta = 2.0 * std::sqrt(A) * alpha;
    const double a0 = (A + 1) - (A - 1) * c + beta;
    return {2.0 * ((A - 1) - (A + 1) * c) / a0, ((A + 1) - (A - 1) * c - beta) / a0,
            A * ((A + 1) + (A - 1) * c + beta) / a0, -2.0 * A * ((A - 1) + (A + 1) * c) / a0,
            A * ((A + 1) + (A - 1) * c - beta) / a0};
}

inline BiquadCoefficients lowPass(double hertz, double q) {
    const double w0 = w0Of(hertz);
    const double alpha = std::sin(w0) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    const double b1 = (1.0 - std::cos(w0)) / a0;
    return {-2.0 * std::cos(w0) / a0, (1.0 - alpha) / a0, b1 / 2.0, b1, b1 / 2.0};
}

inline BiquadCoefficients highPass(double hertz, double q) {
    const double w0 = w0Of(hertz);
    const double alpha = std::sin(w0) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    const double b1 = -(1.0 + std::cos(w0)) / a0;
    return {-2.0 * std::cos(w0) / a0, (1.0 - alpha) / a0, -b1 / 2.0, b1, -b1 / 2.0};
}

inline BiquadCoefficients halvedB1(BiquadCoefficients c) {
    c.b1 /= 2.0;
    return c;
}

}  // namespace orvel::test::formulas
