// The distortion editor's value labels as pure functions of the knob values:
// the formula table with the knobs' ends, centres and the points where a
// rule changes (the exact zero of the bass and mid gain, its absence on the
// treble, the falling clean high cut, the low cut's "OFF").

#include "editors/distortion_spring/DistortionLabels.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using orvel::kBassBand;
using orvel::kMidBand;
using orvel::kTrebleBand;

struct LabelCase {
    const char* what;
    std::function<std::string()> label;
    const char* expected;
};

TEST(DistortionLabels, FormulaTable) {
    const std::vector<LabelCase> cases{
        {"bass shelf 0", [] { return orvel::bandFrequencyLabel(0, kBassBand); }, "23 Hz"},
        {"bass shelf 127", [] { return orvel::bandFrequencyLabel(127, kBassBand); }, "92 Hz"},
        {"bass shelf 255", [] { return orvel::bandFrequencyLabel(255, kBassBand); }, "375 Hz"},
        {"mid 0", [] { return orvel::bandFrequencyLabel(0, kMidBand); }, "80 Hz"},
        {"mid 127", [] { return orvel::bandFrequencyLabel(127, kMidBand); }, "686 Hz"},
        {"mid 255", [] { return orvel::bandFrequencyLabel(255, kMidBand); }, "6000 Hz"},
        {"treble shelf 0", [] { return orvel::bandFrequencyLabel(0, kTrebleBand); }, "750 Hz"},
        {"treble shelf 127", [] { return orvel::bandFrequencyLabel(127, kTrebleBand); }, "2983 Hz"},
        {"treble shelf 255", [] { return orvel::bandFrequencyLabel(255, kTrebleBand); }, "12000 Hz"},
        // A frequency knob's value is cut to its low 8 bits first.
        {"bass shelf 383 reads as 127", [] { return orvel::bandFrequencyLabel(383, kBassBand); }, "92 Hz"},
        {"Q 0", [] { return orvel::qLabel(0); }, "0.50"},
        {"Q 127", [] { return orvel::qLabel(127); }, "2.72"},
        {"Q 255", [] { return orvel::qLabel(255); }, "15.00"},
        {"clean high cut 0", [] { return orvel::cleanHighCutLabel(0); }, "20000 Hz"},
        {"clean high cut 127", [] { return orvel::cleanHighCutLabel(127); }, "982 Hz"},
        {"clean high cut 255", [] { return orvel::cleanHighCutLabel(255); }, "47 Hz"},
        {"low cut 0", [] { return orvel::lowCutLabel(0); }, "OFF"},
        {"low cut 1", [] { return orvel::lowCutLabel(1); }, "12 Hz"},
        {"low cut 28", [] { return orvel::lowCutLabel(28); }, "80 Hz"},
        {"bass gain 0", [] { return orvel::bandLevelLabel(127, 0, kBassBand); }, "92 Hz\r\n-20.00 dB"},
        {"bass gain 126", [] { return orvel::bandLevelLabel(127, 126, kBassBand); }, "92 Hz\r\n-0.24 dB"},
        {"bass gain 127 is exactly 0", [] { return orvel::bandLevelLabel(127, 127, kBassBand); }, "92 Hz\r\n0.00 dB"},
        {"bass gain 128", [] { return orvel::bandLevelLabel(127, 128, kBassBand); }, "92 Hz\r\n0.08 dB"},
        {"bass gain 255", [] { return orvel::bandLevelLabel(127, 255, kBassBand); }, "92 Hz\r\n20.00 dB"},
        {"mid gain 127 is exactly 0", [] { return orvel::bandLevelLabel(0, 127, kMidBand); }, "80 Hz\r\n0.00 dB"},
        {"treble +12dB at 255", [] { return orvel::trebleLevelLabel(255, 255, 4); }, "12000 Hz\r\n12.00 dB"},
        {"treble +12dB at 127, no exact zero", [] { return orvel::trebleLevelLabel(255, 127, 4); },
         "12000 Hz\r\n-4.06 dB"},
        {"treble no boost at 255", [] { return orvel::trebleLevelLabel(0, 255, 0); }, "750 Hz\r\n0.00 dB"},
        {"treble +20dB at 255", [] { return orvel::trebleLevelLabel(0, 255, 6); }, "750 Hz\r\n20.00 dB"},
        {"treble bottom whatever the boost", [] { return orvel::trebleLevelLabel(0, 0, 6); }, "750 Hz\r\n-20.00 dB"},
        {"treble without a boost selection", [] { return orvel::trebleLevelLabel(0, 255, -1); }, "750 Hz\r\n0.00 dB"},
    };
    for (const LabelCase& c : cases) {
        EXPECT_EQ(c.label(), c.expected) << c.what;
    }
}

// Each boost maximum item puts the treble knob's top at its own gain.
TEST(DistortionLabels, TrebleTopFollowsEveryBoostItem) {
    const std::vector<double> tops{0, 3, 6, 9, 12, 15, 20};
    for (int item = 0; item < static_cast<int>(tops.size()); ++item) {
        EXPECT_NEAR(orvel::trebleLevelDb(255, item), tops[static_cast<std::size_t>(item)], 1e-9) << item;
    }
}

}  // namespace
