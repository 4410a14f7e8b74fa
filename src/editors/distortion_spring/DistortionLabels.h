#pragma once
// The value labels of the distortion editor as pure functions of the knob
// values: the shelf and centre frequencies, the channel gains, the Q, the
// clean path's high cut and the input low cut. The equaliser bands share the
// modulation family's read-outs (EqLabels); what is the distortion pedal's
// own is here: the treble gain, whose top follows the boost maximum, and the
// clean high cut, which falls as its knob turns up.

#include "editors/kit/EqLabels.h"

#include <string>

namespace orvel {

// A frequency or Q knob's value as the formulas take it: truncated to an
// integer, its low 8 bits.
int labelStep(double knobValue);

// The treble gain in dB: level × T / 255 − 20, T being 20, 23, 26, 29, 32,
// 35 or 40 for boost maximum items 0-6 (an item outside them counts as 0,
// "no boost"). No exact zero at the centre, unlike the bass and mid bands.
double trebleLevelDb(int level, int boostItem);
// The clean path's high cut in whole Hz: 20000 at 0 down to 47 at 255.
int cleanHighCutHz(int step);

// The texts under the knobs ("%d Hz", "%d Hz\r\n%.2f dB", "%.2f", "OFF").
std::string bandFrequencyLabel(double frequencyKnob, const EqBandRange& band);
// A bass or mid band's level: the band's frequency and the gain, 127 exactly 0.
std::string bandLevelLabel(double frequencyKnob, double levelKnob, const EqBandRange& band);
std::string trebleLevelLabel(double frequencyKnob, double levelKnob, int boostItem);
std::string qLabel(double qKnob);
std::string cleanHighCutLabel(double knob);
std::string lowCutLabel(double knob);

}  // namespace orvel
