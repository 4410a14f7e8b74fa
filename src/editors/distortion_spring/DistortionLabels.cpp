/*
 * Computes the texts under the distortion editor's knobs: each label function reduces its knob
 * value to an integer, turns that into a frequency, gain or Q, and hands it to a shared text
 * formatter.
 */
#include "editors/distortion_spring/DistortionLabels.h"

#include "formats/Interpolation.h"

#include <array>
#include <cmath>

namespace orvel {

namespace {

constexpr int kKnobSteps = 255;
constexpr double kCleanHighCutLowestHz = 20000;
constexpr double kCleanHighCutHighestHz = 47.1;
// The treble gain's span by boost maximum item: the knob's top reads span − 20 dB.
constexpr std::array<int, 7> kTrebleSpans{20, 23, 26, 29, 32, 35, 40};

}  // namespace

// A value of 300.7 becomes 300 and then 44, and -1 becomes 255.
int labelStep(double knobValue) { return static_cast<int>(std::trunc(knobValue)) & 0xFF; }

double trebleLevelDb(int level, int boostItem) {
    const bool known = boostItem >= 0 && static_cast<std::size_t>(boostItem) < kTrebleSpans.size();
    const int span = kTrebleSpans[known ? static_cast<std::size_t>(boostItem) : 0];
    // Item 4 at level 255 gives 255 × 32 / 255 − 20 = 12 dB.
    return static_cast<double>(level) * span / kKnobSteps - 20;
}

int cleanHighCutHz(int step) {
    // The end points are named by knob step, not by size. The cast drops the fraction, so 47.1
    // shows as 47.
    return static_cast<int>(logInterpolate(step, kKnobSteps, kCleanHighCutLowestHz, kCleanHighCutHighestHz));
}

std::string bandFrequencyLabel(double frequencyKnob, const EqBandRange& band) {
    return eqFrequencyText(eqFrequencyHz(labelStep(frequencyKnob), band));
}

std::string bandLevelLabel(double frequencyKnob, double levelKnob, const EqBandRange& band) {
    // Unlike the frequency, the level is truncated but not masked to 8 bits.
    return eqLevelText(eqFrequencyHz(labelStep(frequencyKnob), band),
                       eqLevelDb(static_cast<int>(levelKnob), /*exactZeroAtCentre=*/true));
}

std::string trebleLevelLabel(double frequencyKnob, double levelKnob, int boostItem) {
    return eqLevelText(eqFrequencyHz(labelStep(frequencyKnob), kTrebleBand),
                       trebleLevelDb(static_cast<int>(levelKnob), boostItem));
}

std::string qLabel(double qKnob) { return qText(labelStep(qKnob)); }

std::string cleanHighCutLabel(double knob) { return eqFrequencyText(cleanHighCutHz(labelStep(knob))); }

std::string lowCutLabel(double knob) { return lowCutText(static_cast<int>(knob)); }

}  // namespace orvel
