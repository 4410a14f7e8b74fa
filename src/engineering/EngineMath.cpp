/*
 * Turns control values into the engine's numbers and packs them into 32-bit words. familyWords
 * picks a table entry by the Family value; that entry scales the value, largely through the
 * helpers above it, and encodes the result. Most words go through fixedWord, while raw knob, depth
 * and delay words are truncated to integers instead. No state is kept between calls, so their
 * order is free.
 */
#include "engineering/EngineMath.h"

#include "formats/FixedPoint.h"
#include "formats/Interpolation.h"

#include <cmath>
#include <cstdlib>
#include <iterator>

namespace orvel::engineering {

namespace {

constexpr double kKnobSteps = 254.0;
constexpr double kTwoPi = 6.28318530718;
// Coarser than half of kTwoPi; deriving one from the other would change the computed values.
constexpr double kPi = 3.14159;

// Wraps instead of clamping: 256 gives 0 and -1 gives 255.
int lowByte(double v) { return static_cast<int>(std::trunc(v)) & 0xFF; }

}  // namespace

double knobFraction(double v) { return v / kKnobSteps; }

std::uint32_t rawKnobWord(double v) {
    return static_cast<std::uint32_t>(std::trunc(lowByte(v) / kKnobSteps * 8388608.0));
}

double logScale(double v, double lo, double hi) { return logInterpolate(lowByte(v), 254, lo, hi); }

// Subtracts before truncating, so v = 0.5 becomes 253.5 and then step 253.
double logScaleInverted(double v, double lo, double hi) { return logInterpolate(lowByte(254.0 - v), 254, lo, hi); }

// Gives 1 at f = 0 and falls to about 0 at a quarter of fs; fs must not be 0.
double onePole(double f, double fs) {
    const double w = kTwoPi * f / fs;
    return std::cos(w) / (std::sin(w) + 1.0);
}

// The weights of each curve add up to 1, so all five run from 0 to 1. Cases 3 and 4 are cases 1
// and 0 turned end for end: at v = 127, case 0 gives 0.1625 and case 4 gives 0.8375.
double timeWarp(double v, int selection) {
    const double x = knobFraction(v);
    const double c = (kKnobSteps - v) / kKnobSteps;
    switch (selection) {
        case 0:
            return x * x * 0.3 + x * x * x * 0.7;
        case 1:
            return x * 0.2 + x * x * 0.8;
        case 2:
            return x;
        case 3:
            return 1.0 - (c * 0.2 + c * c * 0.8);
        case 4:
            return 1.0 - (c * c * 0.3 + c * c * c * 0.7);
        default:
            return 0.0;
    }
}

// Only exactly 0 is off. Just above it the level jumps to about -0.9375, then climbs quickly at
// first: -0.1875 at 127, 0 at 254.
double loopBassLevel(double v) {
    if (v == 0.0) {
        return -1.0;
    }
    return -0.9375 - (std::pow(2.0, ((kKnobSteps - v) * 24.0 / kKnobSteps - 24.0) / 6.0) - 1.0);
}

double loopTrebleLevel(double v) {
    if (v == 0.0) {
        return -1.0;
    }
    return trebleCutLevel(v);
}

double trebleCutLevel(double v) { return std::pow(2.0, (v * 24.0 / kKnobSteps - 24.0) / 6.0) - 1.0; }

double phaseFraction(double degrees) { return degrees / 360.0; }

double shelfLevel(double v) { return std::pow(2.0, (v * 24.0 / kKnobSteps - 12.0) / 6.0) - 1.0; }

// Scaling to 1..10 keeps the logarithm within 0..1, so times run from 0.125 to 15.999.
double envelopeTime(double v) { return std::log10(knobFraction(v) * 9.0 + 1.0) * 15.874 + 0.125; }

// The offset keeps the rate above zero. The family of the same name has its own formula with a
// floor of 1/512.
double rateScale(double v) { return knobFraction(v) * 0.9990234375 + 0.0009765625; }

std::array<std::uint32_t, 3> angleWords(double degrees) {
    const double a = degrees * kPi / 180.0;
    return {fixedWord(std::sin(a)), fixedWord(std::cos(a)), fixedWord(-std::sin(a))};
}

std::uint32_t depthWord(double v) { return static_cast<std::uint32_t>(std::trunc(knobFraction(v) * 40.0 * 1024.0)); }

double stepCents(int h) {
    // The just ratios 16/15, 9/8, 6/5, 5/4, 4/3, 7/5, 3/2, 8/5, 5/3, 9/5,
    // 15/8 and 2/1, in cents to two decimals.
    static constexpr double kCents[] = {111.73, 203.91, 315.64, 386.31, 498.04,  582.51,
                                        701.96, 813.69, 884.36, 996.09, 1088.27, 1200.0};
    const int n = std::abs(h);
    if (n == 0 || n > 24) {
        return 0.0;
    }
    // Steps past the octave reuse the table: 13 gives 111.73 + 1200 = 1311.73.
    const double cents = n <= 12 ? kCents[n - 1] : kCents[n - 13] + 1200.0;
    return h < 0 ? -cents : cents;
}

std::uint32_t fixedWord(double x) { return static_cast<std::uint32_t>(encodeFixed28(x)); }

namespace {

using FamilyFn = FamilyWords (*)(double v, const FamilyRange& range);

FamilyWords one(std::uint32_t word, double shown = 0.0) { return {{word, 0, 0}, 1, shown}; }

FamilyWords onePoleWords(double f, const FamilyRange& range) { return one(fixedWord(onePole(f, range.fs)), f); }

// Indexed by Family; the static_assert below keeps the two in step.
constexpr FamilyFn kFamilies[] = {
    // rawKnob
    [](double v, const FamilyRange&) { return one(rawKnobWord(v)); },
    // spin
    [](double s, const FamilyRange&) { return one(fixedWord(s)); },
    // onePoleRising
    [](double v, const FamilyRange& r) { return onePoleWords(logScale(v, r.lo, r.hi), r); },
    // onePoleFalling
    [](double v, const FamilyRange& r) { return onePoleWords(logScaleInverted(v, r.lo, r.hi), r); },
    // lfoRate: 48000 / 1024 = 46.875 samples' worth per second.
    [](double v, const FamilyRange&) {
        const double x = knobFraction(v);
        // At mid-knob, 0.05 + 0.225 = 0.275, giving 2.8225 Hz.
        const double rate = (0.1 * x + 0.9 * x * x) * 9.9 + 0.1;
        return one(fixedWord(rate / 46.875), rate);
    },
    // rateScale
    [](double v, const FamilyRange&) { return one(fixedWord(knobFraction(v) * 0.998046875 + 0.001953125)); },
    // phaseFraction
    [](double s, const FamilyRange&) { return one(fixedWord(phaseFraction(s))); },
    // rotation
    [](double s, const FamilyRange&) {
        return FamilyWords{angleWords(s), 3, 0.0};
    },
    // modulationDepth
    [](double v, const FamilyRange&) { return one(depthWord(v)); },
    // cutLevel
    [](double v, const FamilyRange&) { return one(fixedWord(loopBassLevel(v))); },
    // trebleCut
    [](double v, const FamilyRange&) { return one(fixedWord(trebleCutLevel(v))); },
    // shelfLevel
    [](double v, const FamilyRange&) { return one(fixedWord(shelfLevel(v))); },
    // delayLength
    [](double s, const FamilyRange&) { return one(static_cast<std::uint32_t>(std::trunc(s * 24.0))); },
    // twoWordOnePole
    [](double v, const FamilyRange& r) {
        const double f = logScale(v, r.lo, r.hi);
        const double c = onePole(f, r.fs);
        return FamilyWords{{fixedWord(c), fixedWord((1.0 - c) * 0.5), 0}, 2, f};
    },
    // spread
    [](double v, const FamilyRange&) { return one(fixedWord(v / 180.0)); },
};
// Compares sizes only, so entries must be put in enum order by hand, and spread must stay the last
// enumerator.
static_assert(std::size(kFamilies) == static_cast<std::size_t>(Family::spread) + 1);

}  // namespace

// The index is unchecked, so family must be a declared enumerator. The one-pole families need a
// filled range, as the default fs of 0 would be a divisor.
FamilyWords familyWords(Family family, double v, const FamilyRange& range) {
    return kFamilies[static_cast<std::size_t>(family)](v, range);
}

}  // namespace orvel::engineering
