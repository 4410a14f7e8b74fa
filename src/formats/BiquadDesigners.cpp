/*
 * Computes the five coefficients of a second-order filter from its frequency, width or slope, and
 * gains. Except for the band pass, each designer takes the shared sine, cosine and gain terms from
 * common(), forms six raw coefficients and lets normalise() divide them by a0. The band pass works
 * from a tangent instead and divides by its own denominator. No state is kept between calls, so
 * they may come in any order.
 */
#include "formats/BiquadDesigners.h"

#include <algorithm>
#include <cmath>

namespace {

// These rounded values of 2*pi and pi belong to the coefficients' definition:
// keep them as written rather than full-precision pi, so the coefficients stay
// exactly what the devices have always been sent.
constexpr double kTwoPi = 6.28318530718;
constexpr double kPi = 3.14159265359;

struct Common {
    double w0;
    double cosW0;
    double sinW0;
    double A;  // square root of the linear gain
    double G;  // linear output gain
};

// w0 is the angle per sample: 12000 Hz at 48000 Hz gives about pi/2. `gain` is divided by 40
// because the peaking and shelf formulas apply A twice: 20 dB gives A = 3.162 and A * A = 10.
Common common(double gain, double f, double outputGain, double fs) {
    const double w0 = f * kTwoPi / fs;
    return {w0, std::cos(w0), std::sin(w0), std::pow(10.0, gain / 40.0), std::pow(10.0, outputGain / 20.0)};
}

// 2Q, with 0.02 in place of it when Q is 0.
double twoQ(double Q) { return Q == 0 ? 0.02 : 2 * Q; }

// Only the feedback terms change sign with `invert`; the b terms stay as they are. a0 must not be
// 0.
BiquadCoefficients normalise(double a0, double a1, double a2, double b0, double b1, double b2, bool invert) {
    BiquadCoefficients c{a1 / a0, a2 / a0, b0 / a0, b1 / a0, b2 / a0};
    if (invert) {
        c.a1 = -c.a1;
        c.a2 = -c.a2;
    }
    return c;
}

// Shared by the Q and slope forms, which differ only in beta. The gain is G * A * A at 0 Hz and
// falls to G at half the sample rate.
BiquadCoefficients lowShelf(const Common& c, double beta, bool invert) {
    const double A = c.A;
    const double a0 = (A + 1) + (A - 1) * c.cosW0 + beta;
    const double a1 = -2 * ((A - 1) + (A + 1) * c.cosW0);
    const double a2 = (A + 1) + (A - 1) * c.cosW0 - beta;
    const double b0 = c.G * A * ((A + 1) - (A - 1) * c.cosW0 + beta);
    const double b1 = 2 * c.G * A * ((A - 1) - (A + 1) * c.cosW0);
    const double b2 = c.G * A * ((A + 1) - (A - 1) * c.cosW0 - beta);
    return normalise(a0, a1, a2, b0, b1, b2, invert);
}

}  // namespace

BiquadCoefficients biquadPeaking(bool invert, double gain, double f, double Q, double outputGain, double fs) {
    const Common c = common(gain, f, outputGain, fs);
    // The floor keeps the division finite: Q = 0 gives sinW0 / 0.02. With a gain of 0 dB, A is 1
    // and the filter only scales by G.
    const double alpha = c.sinW0 / (2 * std::max(Q, 0.01));
    const double a0 = 1 + alpha / c.A;
    const double a1 = -2 * c.cosW0;
    const double a2 = 1 - alpha / c.A;
    const double b0 = c.G * (1 + alpha * c.A);
    const double b1 = -2 * c.G * c.cosW0;
    const double b2 = c.G * (1 - alpha * c.A);
    return normalise(a0, a1, a2, b0, b1, b2, invert);
}

BiquadCoefficients biquadLowShelf(bool invert, double gain, double f, double Q, double outputGain, double fs) {
    const Common c = common(gain, f, outputGain, fs);
    const double beta = 2 * std::sqrt(c.A) * c.sinW0 / twoQ(Q);
    return lowShelf(c, beta, invert);
}

BiquadCoefficients biquadLowShelfSlope(double gain, double f, double S, double outputGain, double fs) {
    const Common c = common(gain, f, outputGain, fs);
    const double slope = S == 0 ? 0.01 : S;
    const double A = c.A;
    // For S above 0 and up to 1 the root's argument is positive, since A * A + 1 exceeds (A - 1)
    // squared by 2A. A larger S must not bring it below 0, or the result is NaN.
    const double beta = c.sinW0 * std::sqrt((A * A + 1) / slope - (A - 1) * (A - 1));
    return lowShelf(c, beta, false);
}

// The low shelf mirrored in frequency: cosW0 changes sign throughout, and so do a1 and b1 as a
// whole. The boost therefore sits at the top of the band.
BiquadCoefficients biquadHighShelf(bool invert, double gain, double f, double Q, double outputGain, double fs) {
    const Common c = common(gain, f, outputGain, fs);
    const double A = c.A;
    const double beta = 2 * std::sqrt(A) * c.sinW0 / twoQ(Q);
    const double a0 = (A + 1) - (A - 1) * c.cosW0 + beta;
    const double a1 = 2 * ((A - 1) - (A + 1) * c.cosW0);
    const double a2 = (A + 1) - (A - 1) * c.cosW0 - beta;
    const double b0 = c.G * A * ((A + 1) + (A - 1) * c.cosW0 + beta);
    const double b1 = -2 * c.G * A * ((A - 1) + (A + 1) * c.cosW0);
    const double b2 = c.G * A * ((A + 1) + (A - 1) * c.cosW0 - beta);
    return normalise(a0, a1, a2, b0, b1, b2, invert);
}

BiquadCoefficients biquadLowPass(double f, double Q, double outputGain, double fs) {
    const Common c = common(0, f, outputGain, fs);
    const double alpha = c.sinW0 / twoQ(Q);
    // At a quarter of the sample rate with G = 1 the raw b terms are 0.5, 1 and 0.5.
    const double b1 = c.G * (1 - c.cosW0);
    return normalise(1 + alpha, -2 * c.cosW0, 1 - alpha, b1 / 2, b1, b1 / 2, false);
}

BiquadCoefficients biquadHighPass(double f, double Q, double outputGain, double fs) {
    const Common c = common(0, f, outputGain, fs);
    const double alpha = c.sinW0 / twoQ(Q);
    // b1 is negative and the outer terms are minus half of it, so the three sum to 0 and a
    // constant input is blocked.
    const double b1 = -c.G * (1 + c.cosW0);
    return normalise(1 + alpha, -2 * c.cosW0, 1 - alpha, -b1 / 2, b1, -b1 / 2, false);
}

BiquadCoefficients biquadBandPass(double f, double Q, double /*g*/, double fs) {
    const double K = std::tan(f * kPi / fs);
    // Q is used as given and must not be 0. With K = 1 and Q = 1, n is 3, b0 is 1/3 and b2 is
    // -1/3.
    const double n = 1 + K / Q + K * K;
    const double b0 = (K / Q) / n;
    return {2 * (K * K - 1) / n, (1 - K / Q + K * K) / n, b0, 0.0, -b0};
}
