// The filter sections' words, checked against the designer formulas worked
// out here on their own, and the envelope words.

#include "engineering/FilterSections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace orvel::engineering {
namespace {

// The engine's fixed-point word, written out: 23 fraction bits, negative
// values as 28-bit two's complement.
std::uint32_t word(double x) {
    if (x >= 0) {
        return static_cast<std::uint32_t>(static_cast<std::int64_t>(x * 8388608.0));
    }
    // The magnitude is scaled and cut before the sign returns, and the mask drops the top four
    // bits: -0.5 gives 4194304, negated 0xFFC00000, masked 0x0FC00000.
    return static_cast<std::uint32_t>(-static_cast<std::int64_t>(-x * 8388608.0)) & 0x0FFFFFFFu;
}

// Coefficients already divided by a0, with the feedback signs of the denominator 1 + a1 z^-1 + a2
// z^-2.
struct Five {
    double a1, a2, b0, b1, b2;
};

// The words go in another order than the fields, feedforward first, and the feedback pair is
// negated before the conversion, because that is how sectionWords() is expected to deliver it.
std::array<std::uint32_t, 5> wordsOf(const Five& c) {
    return {word(c.b0), word(c.b1), word(c.b2), word(-c.a1), word(-c.a2)};
}

// q = 0 is taken as 0.01, hence the 0.02 in place of 2q. The rounded 2π matters: the words are
// compared bit for bit, and a finer constant could tip a cut value by one.
Five lowPass(double f, double q, double g, double fs) {
    const double w = 6.28318530718 * f / fs;
    const double alpha = std::sin(w) / (q == 0 ? 0.02 : 2 * q);
    const double a0 = 1 + alpha;
    const double b1 = std::pow(10.0, g / 20) * (1 - std::cos(w)) / a0;
    return {-2 * std::cos(w) / a0, (1 - alpha) / a0, b1 / 2, b1, b1 / 2};
}

Five highPass(double f, double q, double g, double fs) {
    const double w = 6.28318530718 * f / fs;
    const double alpha = std::sin(w) / (q == 0 ? 0.02 : 2 * q);
    const double a0 = 1 + alpha;
    const double b1 = -std::pow(10.0, g / 20) * (1 + std::cos(w)) / a0;
    return {-2 * std::cos(w) / a0, (1 - alpha) / a0, -b1 / 2, b1, -b1 / 2};
}

// q divides without a floor, so it must not be 0. There is no boost parameter, since this type
// ignores the boost.
Five bandPass(double f, double q, double fs) {
    const double k = std::tan(3.14159265359 * f / fs);
    const double n = 1 / (1 + k / q + k * k);
    const double b0 = k / q * n;
    return {2 * (k * k - 1) * n, (1 - k / q + k * k) * n, b0, 0, -b0};
}

// a is the square root of the linear gain. It multiplies alpha in the numerator and divides it in
// the denominator, so the centre gain is a²: 6 dB gives a ≈ 1.4125 and a gain of 1.995. The boost
// comes first in the arguments, unlike in lowPass, and a swap would still compile.
Five peaking(double g, double f, double q, double fs) {
    const double a = std::pow(10.0, g / 40);
    const double w = 6.28318530718 * f / fs;
    const double alpha = std::sin(w) / (2 * std::max(q, 0.01));
    const double a0 = 1 + alpha / a;
    const double d = 1 / a0;
    return {-2 * std::cos(w) / a0, (1 - alpha / a) / a0, d * (1 + alpha * a), -2 * d * std::cos(w),
            d * (1 - alpha * a)};
}

Five lowShelf(double g, double f, double s, double fs) {
    const double a = std::pow(10.0, g / 40);
    const double w = 6.28318530718 * f / fs;
    const double c = std::cos(w);
    // At s = 1 the root's argument reduces to 2a, and for s between 0 and 1 it is larger, so the
    // root stays real.
    const double beta = std::sin(w) * std::sqrt((a * a + 1) / (s == 0 ? 0.01 : s) - (a - 1) * (a - 1));
    const double a0 = (a + 1) + (a - 1) * c + beta;
    return {-2 * ((a - 1) + (a + 1) * c) / a0, ((a + 1) + (a - 1) * c - beta) / a0,
            a * ((a + 1) - (a - 1) * c + beta) / a0, 2 * a * ((a - 1) - (a + 1) * c) / a0,
            a * ((a + 1) - (a - 1) * c - beta) / a0};
}

TEST(FilterSectionsTest, EachTypeStoresItsDesignAsFiveWords) {
    const double f = 1000, q = 0.7, g = 6;
    // b0 = 1.0 and the rest 0: the output equals the input.
    const std::array<std::uint32_t, 5> bypass = {0x800000, 0, 0, 0, 0};
    const struct {
        int type;
        double fs;
        // Highest type the section accepts; a type above it gives the bypass words, as type 6 does
        // with a limit of 5.
        int lastType;
        std::array<std::uint32_t, 5> expected;
    } cases[] = {
        {0, 48000, 6, bypass},
        {-1, 48000, 6, bypass},
        {7, 48000, 6, bypass},
        {1, 48000, 6, wordsOf(lowPass(f, q, g, 48000))},
        {2, 48000, 6, wordsOf(highPass(f, q, g, 48000))},
        {3, 48000, 6, wordsOf(lowShelf(g, f, q, 48000))},
        {4, 48000, 6, wordsOf(lowShelf(g, f, q, 48000))},  // no high shelf of its own
        {5, 48000, 6, wordsOf(bandPass(f, q, 48000))},
        {6, 48000, 6, wordsOf(peaking(g, f, q, 48000))},
        {6, 16000, 5, bypass},  // a section without peaking passes through
        {1, 16000, 5, wordsOf(lowPass(f, q, g, 16000))},
        {6, 24000, 6, wordsOf(peaking(g, f, q, 24000))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " at " << c.fs);
        EXPECT_EQ(sectionWords(designSection(c.type, f, q, g, c.fs, c.lastType)), c.expected);
    }
}

TEST(FilterSectionsTest, BandPassIgnoresTheBoostAndRatesDiffer) {
    EXPECT_EQ(sectionWords(designSection(5, 800, 2, -12, 48000, 6)),
              sectionWords(designSection(5, 800, 2, 12, 48000, 6)));
    EXPECT_NE(sectionWords(designSection(1, 800, 2, 0, 48000, 6)), sectionWords(designSection(1, 800, 2, 0, 24000, 6)));
}

TEST(FilterSectionsTest, NegativeCoefficientsAre28BitWordsAndTheDeviceGetsTheFeedbackNegated) {
    const BiquadCoefficients designed = designSection(2, 1000, 0.7, 0, 48000, 6);
    // Without a negative b1 the range check on words[1] would prove nothing.
    ASSERT_LT(designed.b1, 0);
    const auto words = sectionWords(designed);
    // Bit 27 is the sign of a 28-bit word, so negative values start at 0x8000000.
    EXPECT_GE(words[1], 0x8000000u);
    EXPECT_LE(words[1], 0xFFFFFFFu);
    const BiquadCoefficients sent = engineCoefficients(designed);
    EXPECT_EQ(sent.a1, -designed.a1);
    EXPECT_EQ(sent.a2, -designed.a2);
    EXPECT_EQ(sent.b0, designed.b0);
    EXPECT_EQ(sent.b1, designed.b1);
    EXPECT_EQ(sent.b2, designed.b2);
}

TEST(FilterSectionsTest, EnvelopeWordsBySwellAndDuck) {
    const struct {
        int mode;
        // Changes only the third word, and only in mode 0: 0 gives 0.00005 there and 254 gives
        // 0.00001.
        double v;
        std::array<std::uint32_t, 3> words;  // 70, 73, 72
    } cases[] = {
        {0, 0, {word(0.0001), word(0.0002), word(0.00005)}},
        {0, 254, {word(0.0001), word(0.0002), word(0.00001)}},
        {1, 0, {word(0.001), word(0.00002), word(0.0001)}},
        {1, 254, {word(0.001), word(0.00002), word(0.0001)}},  // the swell time counts only for the swell
        {2, 100, {0, 0, 0}},
        {-1, 100, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " v " << c.v);
        EXPECT_EQ(envelopeWords(c.mode, c.v), c.words);
    }
    // Pins the helper to fixed numbers, since the expected words above all come from it: 0.0001 ×
    // 2^23 = 838.86, cut to 838.
    EXPECT_EQ(word(0.0001), 838u);
    EXPECT_EQ(word(0.00005), 419u);
}

}  // namespace
}  // namespace orvel::engineering
