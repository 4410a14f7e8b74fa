// The equaliser read-outs of the one-knob pedals: each row is a knob value
// and the text the editor shows for it.

#include "editors/kit/EqLabels.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// The text is rounded, not cut: -0.078 becomes "-0.08". The decimal point follows the C locale,
// and the expected texts need a dot.
std::string twoDecimals(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

TEST(EqLabels, LevelInDecibels) {
    struct Case {
        int level;
        bool exactZeroAtCentre;
        const char* shown;
    };
    // The expected values lie on a straight line from -20 to 20 over 255 steps: 200 * 40 / 255 -
    // 20 = 11.37. No whole step hits zero, as 127 gives -0.08, hence the flag.
    const Case cases[] = {
        {0, true, "-20.00"},   {255, true, "20.00"},
        {127, true, "0.00"},    // bass and mid bands: the centre reads exactly 0
        {127, false, "-0.08"},  // treble: no such rule
        {126, true, "-0.24"},   // the rule holds for the centre alone
        {200, false, "11.37"}, {0, false, "-20.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Comparing at two decimals keeps tiny floating-point differences from failing a row.
        EXPECT_EQ(twoDecimals(orvel::eqLevelDb(c.level, c.exactZeroAtCentre)), c.shown);
    }
}

TEST(EqLabels, BandFrequenciesAreCutToWholeHertz) {
    struct Case {
        const char* band;
        orvel::EqBandRange range;
        int step;
        int hertz;
    };
    // Equal steps multiply the frequency by equal ratios: mid at 127 is 80 * 75^(127/255) =
    // 686.98, which is cut to 686 where rounding would give 687.
    const Case cases[] = {
        {"bass", orvel::kBassBand, 0, 23},          {"bass", orvel::kBassBand, 127, 92},
        {"bass", orvel::kBassBand, 255, 375},       {"mid", orvel::kMidBand, 0, 80},
        {"mid", orvel::kMidBand, 127, 686},         {"mid", orvel::kMidBand, 255, 6000},
        {"treble", orvel::kTrebleBand, 0, 750},     {"treble", orvel::kTrebleBand, 127, 2983},
        {"treble", orvel::kTrebleBand, 255, 12000},
    };
    for (const Case& c : cases) {
        // Steps repeat across the bands, so the trace needs both to identify a row.
        SCOPED_TRACE(std::string(c.band) + " " + std::to_string(c.step));
        EXPECT_EQ(orvel::eqFrequencyHz(c.step, c.range), c.hertz);
    }
}

TEST(EqLabels, Texts) {
    struct Case {
        // A std::string here makes EXPECT_EQ compare characters; two char pointers would be
        // compared by address.
        std::string shown;
        const char* expected;
    };
    const Case cases[] = {
        {orvel::eqFrequencyText(92), "92 Hz"},
        {orvel::eqLevelText(375, 20), "375 Hz\r\n20.00 dB"},
        {orvel::eqLevelText(2983, orvel::eqLevelDb(127, false)), "2983 Hz\r\n-0.08 dB"},
        {orvel::lowCutText(0), "OFF"},
        {orvel::lowCutText(1), "12 Hz"},  // 12.5 cut
        {orvel::lowCutText(28), "80 Hz"},
        {orvel::qText(0), "0.50"},
        {orvel::qText(64), "1.17"},
        {orvel::qText(127), "2.72"},
        {orvel::qText(255), "15.00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.shown, c.expected);
    }
}

}  // namespace
