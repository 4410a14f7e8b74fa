#pragma once
// The conversions the engineering panel's handlers share, from a control's
// value to the reverb engine's numbers: knob fractions and raw knob words,
// log frequency scales, one-pole coefficients, the time-warp curves, shelf
// and loop levels, envelope times, rate scales, the angle triple, the
// modulation depth and the pitch sequencer's just intervals. All arithmetic
// is in double precision in the order the engine's tools used, so the words
// come out bit for bit as the engine expects.

#include <array>
#include <cstdint>

namespace orvel::engineering {

// The knob fraction v / 254 (not truncated).
double knobFraction(double v);
// The raw knob word: v truncated, low 8 bits, as a fraction of 254 times
// 2^23, truncated (127 → 0x400000, 254 → 0x800000, 255 → 0x808102).
std::uint32_t rawKnobWord(double v);
// A frequency on a log scale from lo to hi as the knob turns up (L) or down
// (Li: v = 255 gives one step past hi).
double logScale(double v, double lo, double hi);
double logScaleInverted(double v, double lo, double hi);
// The one-pole coefficient of a corner frequency f at sample rate fs.
double onePole(double f, double fs);
// The time-warp curve of knob value v for the warp choice's selection
// (0 cubic, 1 quadratic, 2 linear, 3 inverse quadratic, 4 inverse cubic;
// anything else 0).
double timeWarp(double v, int selection);
// Levels: the loop's bass and treble (−1 at 0), and a shelf's (±12 dB as a
// linear gain minus one).
double loopBassLevel(double v);
double loopTrebleLevel(double v);
double shelfLevel(double v);
// The treble level of a loop without an off position: −0.9375 at 0, −0.75
// at 127 and 0 at 254 (loopTrebleLevel is this with −1 at 0).
double trebleCutLevel(double v);
// Degrees as a fraction of a full turn.
double phaseFraction(double degrees);
// The envelope time of a knob value.
double envelopeTime(double v);
// The rate scale, 1/1024 to 1.
double rateScale(double v);
// sin, cos and −sin of an angle in degrees (π taken as 3.14159), as the
// three fixed-point words the engine reads.
std::array<std::uint32_t, 3> angleWords(double degrees);
// The modulation depth word, 0 to 40960.
std::uint32_t depthWord(double v);
// The interval of a sequencer step of h semitones (−24 to 24) in cents, from
// the just ratios; 0 for 0.
double stepCents(int h);
// The fixed-point word of a real (28-bit two's complement when negative).
std::uint32_t fixedWord(double x);

// The conversion families of the later engine groups: each turns a control's
// value into one to three words. Knob families read the knob's value, spin
// families the spin's.
enum class Family {
    rawKnob,          // rawKnobWord
    spin,             // the spin's value as a fixed-point word
    onePoleRising,    // one-pole coefficient, lo at 0 up to hi at 254
    onePoleFalling,   // one-pole coefficient, hi at 0 down to lo at 254
    lfoRate,          // 0.1 to 10 Hz, as a rate per 1024 samples at 48000 Hz
    rateScale,        // 1/512 to 1
    phaseFraction,    // degrees as a fraction of a turn
    rotation,         // sin, cos and −sin of the spin's degrees
    modulationDepth,  // depthWord
    cutLevel,         // loopBassLevel: −1 at 0, 0 at 254
    trebleCut,        // −0.9375 at 0 (no off position), 0 at 254
    shelfLevel,       // shelfLevel: −0.75 at 0, 3 at 254
    delayLength,      // 24 samples per unit, truncated, as an integer word
    twoWordOnePole,   // rising one-pole c, then (1 − c) / 2
    spread,           // v / 180, the knob value as it stands
};

// The frequency range and sample rate of the one-pole families.
struct FamilyRange {
    double lo = 0.0;
    double hi = 0.0;
    double fs = 0.0;
};

// A family's words, in the order they are sent, and the number the value
// text shows for it (the corner frequency or the LFO rate; 0 otherwise).
struct FamilyWords {
    std::array<std::uint32_t, 3> words{};
    int count = 1;
    double shown = 0.0;
};

FamilyWords familyWords(Family family, double v, const FamilyRange& range = {});

}  // namespace orvel::engineering
