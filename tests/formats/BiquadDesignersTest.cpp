// The designers are checked against an independent double-precision reference:
// the magnitude response |H(e^jw)| at the frequencies where the textbook filters
// have a known gain, and the whole response against the textbook (cookbook)
// formulas evaluated with full-precision pi. The designers use 2*pi and pi
// rounded to 12 significant digits, which moves w0 by about 1e-12 relative, far
// inside the stated tolerance.

#include "formats/BiquadDesigners.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <string>

namespace {

// Relative tolerance of every comparison with the reference.
constexpr double kTolerance = 1e-9;
constexpr double kPi = std::numbers::pi;
// omega() uses this rate, so each designer call below has to pass it too; with another one the
// checked frequencies would no longer be the designed ones.
constexpr double kFs = 48000;

// Evaluates the transfer function on the unit circle, with w in radians per sample: 0 is DC and π
// is Nyquist. The leading 1.0 in the denominator stands for a0, so the coefficients must be
// normalized and a1 and a2 must carry the denominator's signs; negated ones go through inverted()
// first.
double magnitude(const BiquadCoefficients& c, double w) {
    const std::complex<double> z1 = std::polar(1.0, -w);
    const std::complex<double> z2 = z1 * z1;
    return std::abs((c.b0 + c.b1 * z1 + c.b2 * z2) / (1.0 + c.a1 * z1 + c.a2 * z2));
}

double omega(double f) { return 2 * kPi * f / kFs; }
double dbToLinear(double db) { return std::pow(10.0, db / 20); }

// Compares with a tolerance relative to the expected value (absolute near 0).
void expectClose(double actual, double expected, const std::string& what) {
    // An expected 3.981 allows 3.98e-9 either way, an expected 0 allows 1e-9. Without the max() a
    // zero at DC or Nyquist would have to be hit exactly.
    EXPECT_NEAR(actual, expected, kTolerance * std::max(1.0, std::abs(expected))) << what;
}

// Turns the result of a designer called with its first flag true back into the usual signs, so
// both variants can be held against each other. Works on its own copy.
BiquadCoefficients inverted(BiquadCoefficients c) {
    c.a1 = -c.a1;
    c.a2 = -c.a2;
    return c;
}

// Textbook reference, written independently of the designers, from the cookbook
// forms: alpha = sin(w0)/(2Q), shelves with 2*sqrt(A)*alpha, band pass through the
// pre-warped K = tan(w0/2), full-precision pi.
BiquadCoefficients reference(double a0, double a1, double a2, double b0, double b1, double b2) {
    // a0 comes first in the arguments but has no place in the result: dividing by it makes it 1.
    // The result lists feedback before feedforward.
    return {a1 / a0, a2 / a0, b0 / a0, b1 / a0, b2 / a0};
}

// At the centre only the alpha terms count, and their ratio is A², the full gain. G scales just
// the numerator and so shifts the whole response.
BiquadCoefficients referencePeaking(double gain, double f, double Q, double out) {
    const double w0 = omega(f), A = std::pow(10.0, gain / 40), G = dbToLinear(out);
    const double alpha = std::sin(w0) / (2 * Q);
    return reference(1 + alpha / A, -2 * std::cos(w0), 1 - alpha / A, G * (1 + alpha * A), G * -2 * std::cos(w0),
                     G * (1 - alpha * A));
}

// twoSqrtAAlphaOverSin is 2*sqrt(A)*alpha with the sine divided out; the sine is multiplied back
// in here. The Q and slope forms differ only in that factor, which lets them share this function.
BiquadCoefficients referenceShelf(bool high, double gain, double f, double twoSqrtAAlphaOverSin, double out) {
    const double w0 = omega(f), A = std::pow(10.0, gain / 40), G = dbToLinear(out);
    const double c = std::cos(w0), k = twoSqrtAAlphaOverSin * std::sin(w0);
    const double s = high ? -1 : 1;  // the high shelf is the low shelf with cos w0 negated, b1 and a1 flipped
    return reference((A + 1) + s * (A - 1) * c + k, -2 * s * ((A - 1) + s * (A + 1) * c), (A + 1) + s * (A - 1) * c - k,
                     G * A * ((A + 1) - s * (A - 1) * c + k), 2 * s * G * A * ((A - 1) - s * (A + 1) * c),
                     G * A * ((A + 1) - s * (A - 1) * c - k));
}

BiquadCoefficients referenceLowShelfQ(bool high, double gain, double f, double Q, double out) {
    const double A = std::pow(10.0, gain / 40);
    return referenceShelf(high, gain, f, 2 * std::sqrt(A) / (2 * Q), out);
}

BiquadCoefficients referenceLowShelfS(double gain, double f, double S, double out) {
    // Cookbook: alpha = sin(w0)/2 * sqrt((A + 1/A)(1/S - 1) + 2).
    const double A = std::pow(10.0, gain / 40);
    // A slope of 1 leaves 0.5 * sqrt(2) = 0.7071, the same as Q = 0.7071; smaller slopes make the
    // root larger and the shelf gentler. Above 1 the first term turns negative, and with a large
    // gain the root is no longer real.
    const double alphaOverSin = 0.5 * std::sqrt((A + 1 / A) * (1 / S - 1) + 2);
    return referenceShelf(false, gain, f, 2 * std::sqrt(A) * alphaOverSin, out);
}

BiquadCoefficients referencePass(bool high, double f, double Q, double out) {
    const double w0 = omega(f), G = dbToLinear(out), c = std::cos(w0);
    const double alpha = std::sin(w0) / (2 * Q);
    // At DC the low pass's numerator sums to 4b = 2(1 - c), the same as its denominator, so G
    // alone remains; the high pass's alternating signs cancel to 0 there.
    const double b = high ? (1 + c) / 2 : (1 - c) / 2;
    return reference(1 + alpha, -2 * c, 1 - alpha, G * b, G * (high ? -2 * b : 2 * b), G * b);
}

// At the centre s = j, where s^2 + 1 vanishes and leaves a gain of 1. There is no output gain
// parameter because the designer is expected to ignore the one it is given.
BiquadCoefficients referenceBandPass(double f, double Q) {
    // Bilinear transform of H(s) = (s/Q) / (s^2 + s/Q + 1) with s = (1/K)(1 - z^-1)/(1 + z^-1).
    const double K = std::tan(omega(f) / 2);
    return reference(1 + K / Q + K * K, 2 * (K * K - 1), 1 - K / Q + K * K, K / Q, 0, -K / Q);
}

void expectSameResponse(const BiquadCoefficients& actual, const BiquadCoefficients& expected, const std::string& what) {
    expectClose(actual.a1, expected.a1, what + " a1");
    expectClose(actual.a2, expected.a2, what + " a2");
    expectClose(actual.b0, expected.b0, what + " b0");
    expectClose(actual.b1, expected.b1, what + " b1");
    expectClose(actual.b2, expected.b2, what + " b2");
    // Fifteen frequencies, evenly spaced on a logarithmic scale from 10 Hz to about 16.8 kHz.
    for (double f = 10; f < kFs / 2; f *= 1.7) {
        expectClose(magnitude(actual, omega(f)), magnitude(expected, omega(f)), what + " at " + std::to_string(f));
    }
}

struct Setting {
    double gain;
    double f;
    // The Q for all designers but the sloped shelf, which takes its slopes from a list in its
    // test.
    double q;
    double out;
};
const Setting kSettings[] = {{12, 1000, 0.707, 0}, {-9, 120, 2.5, -3}, {6, 9000, 0.4, 4.5}, {-18, 40, 1, 0}};

TEST(BiquadDesignersTest, PeakingHasItsGainAtTheCentreAndUnityAtTheEnds) {
    for (const Setting& s : kSettings) {
        const std::string what = "peaking " + std::to_string(s.gain) + " dB at " + std::to_string(s.f);
        const BiquadCoefficients c = biquadPeaking(false, s.gain, s.f, s.q, s.out, kFs);
        // Decibels add where linear gains multiply: the second setting has -9 - 3 = -12 dB at the
        // centre, a factor of 0.251.
        expectClose(magnitude(c, omega(s.f)), dbToLinear(s.gain + s.out), what + " centre");
        expectClose(magnitude(c, 0), dbToLinear(s.out), what + " DC");
        expectClose(magnitude(c, kPi), dbToLinear(s.out), what + " Nyquist");
        expectSameResponse(c, referencePeaking(s.gain, s.f, s.q, s.out), what);
        expectSameResponse(inverted(biquadPeaking(true, s.gain, s.f, s.q, s.out, kFs)), c, what + " inverted");
    }
}

TEST(BiquadDesignersTest, ShelvesReachTheirGainAtOneEndAndHalfOfItInDbAtTheCorner) {
    for (const Setting& s : kSettings) {
        const std::string what = std::to_string(s.gain) + " dB at " + std::to_string(s.f);
        // For the second setting full is -12 dB or 0.251, half is -4.5 - 3 = -7.5 dB or 0.422, and
        // flat is -3 dB or 0.708.
        const double full = dbToLinear(s.gain + s.out), half = dbToLinear(s.gain / 2 + s.out), flat = dbToLinear(s.out);

        const BiquadCoefficients low = biquadLowShelf(false, s.gain, s.f, s.q, s.out, kFs);
        expectClose(magnitude(low, 0), full, "low shelf DC " + what);
        expectClose(magnitude(low, omega(s.f)), half, "low shelf corner " + what);
        expectClose(magnitude(low, kPi), flat, "low shelf Nyquist " + what);
        expectSameResponse(low, referenceLowShelfQ(false, s.gain, s.f, s.q, s.out), "low shelf " + what);
        expectSameResponse(inverted(biquadLowShelf(true, s.gain, s.f, s.q, s.out, kFs)), low, "low shelf inverted");

        const BiquadCoefficients high = biquadHighShelf(false, s.gain, s.f, s.q, s.out, kFs);
        expectClose(magnitude(high, 0), flat, "high shelf DC " + what);
        expectClose(magnitude(high, omega(s.f)), half, "high shelf corner " + what);
        expectClose(magnitude(high, kPi), full, "high shelf Nyquist " + what);
        expectSameResponse(high, referenceLowShelfQ(true, s.gain, s.f, s.q, s.out), "high shelf " + what);
        expectSameResponse(inverted(biquadHighShelf(true, s.gain, s.f, s.q, s.out, kFs)), high, "high shelf inverted");

        // Slopes up to 1 keep the root in referenceLowShelfS() real for any gain. The corner stays
        // at half the gain in dB, because the slope changes the steepness and not the midpoint.
        for (const double slope : {0.3, 0.7, 1.0}) {
            const BiquadCoefficients sloped = biquadLowShelfSlope(s.gain, s.f, slope, s.out, kFs);
            const std::string at = "slope " + std::to_string(slope) + " " + what;
            expectClose(magnitude(sloped, 0), full, "low shelf DC " + at);
            expectClose(magnitude(sloped, omega(s.f)), half, "low shelf corner " + at);
            expectClose(magnitude(sloped, kPi), flat, "low shelf Nyquist " + at);
            expectSameResponse(sloped, referenceLowShelfS(s.gain, s.f, slope, s.out), "low shelf " + at);
        }
    }
}

TEST(BiquadDesignersTest, PassFiltersHaveQTimesTheirGainAtTheCorner) {
    for (const Setting& s : kSettings) {
        const std::string what = "Q " + std::to_string(s.q) + " at " + std::to_string(s.f);
        const double G = dbToLinear(s.out);

        const BiquadCoefficients low = biquadLowPass(s.f, s.q, s.out, kFs);
        expectClose(magnitude(low, 0), G, "low pass DC " + what);
        // Q 0.707 without output gain is the familiar -3 dB; the second setting gives 2.5 × 0.708
        // = 1.77, a resonant peak.
        expectClose(magnitude(low, omega(s.f)), s.q * G, "low pass corner " + what);
        expectClose(magnitude(low, kPi), 0, "low pass Nyquist " + what);
        expectSameResponse(low, referencePass(false, s.f, s.q, s.out), "low pass " + what);

        const BiquadCoefficients high = biquadHighPass(s.f, s.q, s.out, kFs);
        expectClose(magnitude(high, 0), 0, "high pass DC " + what);
        expectClose(magnitude(high, omega(s.f)), s.q * G, "high pass corner " + what);
        expectClose(magnitude(high, kPi), G, "high pass Nyquist " + what);
        expectSameResponse(high, referencePass(true, s.f, s.q, s.out), "high pass " + what);

        const BiquadCoefficients band = biquadBandPass(s.f, s.q, s.out, kFs);
        // s.out is passed in, yet the expected gain is 1 even for the settings where it is -3 or
        // 4.5 dB.
        expectClose(magnitude(band, omega(s.f)), 1, "band pass centre " + what);
        expectClose(magnitude(band, 0), 0, "band pass DC " + what);
        expectClose(magnitude(band, kPi), 0, "band pass Nyquist " + what);
        expectSameResponse(band, referenceBandPass(s.f, s.q), "band pass " + what);
        expectSameResponse(biquadBandPass(s.f, s.q, -40, kFs), band, "band pass ignores g");
    }
}

TEST(BiquadDesignersTest, PeakingWithoutGainIsFlat) {
    // A gain of 0 dB makes A = 1, so alpha * A equals alpha / A and the numerator matches the
    // denominator.
    const BiquadCoefficients c = biquadPeaking(false, 0, 2500, 1.3, 0, kFs);
    EXPECT_DOUBLE_EQ(c.b0, 1);
    EXPECT_DOUBLE_EQ(c.b1, c.a1);
    EXPECT_DOUBLE_EQ(c.b2, c.a2);
}

// A Q (or slope) of 0 from an editor would divide by zero: the designers take a
// small floor instead, and the result is a usable, finite filter.
TEST(BiquadDesignersTest, ZeroOrTinyQUsesTheFloor) {
    // Both calls should reach the same arithmetic once the floor applies, so the comparison is
    // EXPECT_DOUBLE_EQ, within four units in the last place, and not kTolerance.
    const auto same = [](const BiquadCoefficients& a, const BiquadCoefficients& b, const char* what) {
        EXPECT_DOUBLE_EQ(a.a1, b.a1) << what;
        EXPECT_DOUBLE_EQ(a.a2, b.a2) << what;
        EXPECT_DOUBLE_EQ(a.b0, b.b0) << what;
        EXPECT_DOUBLE_EQ(a.b1, b.b1) << what;
        EXPECT_DOUBLE_EQ(a.b2, b.b2) << what;
        // Two equal infinities would pass the comparisons above; an infinity or NaN in any one
        // coefficient makes this sum non-finite.
        EXPECT_TRUE(std::isfinite(a.a1 + a.a2 + a.b0 + a.b1 + a.b2)) << what;
    };
    // Peaking is also tried with a Q above 0 but below the floor: 0.001 has to give the same
    // filter as 0.01.
    same(biquadPeaking(false, 6, 1000, 0.001, 0, kFs), biquadPeaking(false, 6, 1000, 0.01, 0, kFs), "peaking 0.001");
    same(biquadPeaking(false, 6, 1000, 0, 0, kFs), biquadPeaking(false, 6, 1000, 0.01, 0, kFs), "peaking 0");
    same(biquadLowPass(1000, 0, 0, kFs), biquadLowPass(1000, 0.01, 0, kFs), "low pass");
    same(biquadHighPass(1000, 0, 0, kFs), biquadHighPass(1000, 0.01, 0, kFs), "high pass");
    same(biquadLowShelf(false, 6, 1000, 0, 0, kFs), biquadLowShelf(false, 6, 1000, 0.01, 0, kFs), "low shelf");
    same(biquadHighShelf(false, 6, 1000, 0, 0, kFs), biquadHighShelf(false, 6, 1000, 0.01, 0, kFs), "high shelf");
    // The slope has the same floor of 0.01, without which its 1/S would be infinite.
    same(biquadLowShelfSlope(6, 1000, 0, 0, kFs), biquadLowShelfSlope(6, 1000, 0.01, 0, kFs), "sloped shelf");
}

}  // namespace
