// The conversion families the later engine groups send through, against the
// engine's reference words: each family's words bit for bit, how many it
// sends, and the number the value text shows for the frequency and rate
// families. The edge cases are the ones a knob can reach: 0, the middle, 254,
// a knob put into its off state (255) and a fractional value.

#include "engineering/EngineMath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace orvel::engineering {
namespace {

// The filter ranges the groups use, with their sample rates.
constexpr FamilyRange kLoopBass{40, 750, 24000};
constexpr FamilyRange kWetBass{40, 750, 48000};
constexpr FamilyRange kLoopLowPass{2500, 8000, 24000};
constexpr FamilyRange kEarlyLowPass{1000, 10000, 24000};
constexpr FamilyRange kPreDelayLowPass{20, 12000, 24000};
constexpr FamilyRange kPhaserHighPass{20, 1000, 24000};

struct FamilyCase {
    const char* what;
    Family family;
    double value;
    FamilyRange range;
    std::vector<std::uint32_t> words;
    // The value text as "%5.2f" shows the family's number; nullptr for the
    // families that show nothing.
    const char* shown = nullptr;
};

std::string asShown(double shown) {
    char text[32];
    std::snprintf(text, sizeof text, "%5.2f", shown);
    return text;
}

TEST(EngineFamilies, WordsCountAndShownNumberMatchTheReferenceValues) {
    const FamilyCase cases[] = {
        // A raw knob word is scaled from the truncated low byte, not encoded.
        {"raw at 0", Family::rawKnob, 0, {}, {0}},
        {"raw at 127", Family::rawKnob, 127, {}, {0x400000}},
        {"raw at 254", Family::rawKnob, 254, {}, {0x800000}},
        {"raw in the off state", Family::rawKnob, 255, {}, {0x808102}},
        {"raw truncates a fraction first", Family::rawKnob, 127.9, {}, {0x400000}},

        {"spin 1.0", Family::spin, 1.0, {}, {0x800000}},
        {"spin 1.5", Family::spin, 1.5, {}, {0xC00000}},
        {"spin 0.62", Family::spin, 0.62, {}, {0x4F5C28}},
        {"spin 0", Family::spin, 0, {}, {0}},

        {"rising at 0 is lo", Family::onePoleRising, 0, kLoopBass, {0x7EAAA3}, "40.00"},
        {"rising at 127", Family::onePoleRising, 127, kLoopBass, {0x7A52D5}, "173.21"},
        {"rising truncates a fraction first", Family::onePoleRising, 127.9, kLoopBass, {0x7A52D5}, "173.21"},
        {"rising at 48000 Hz", Family::onePoleRising, 0, kWetBass, {0x7F54DF}, "40.00"},
        {"rising at 254 is hi", Family::onePoleRising, 254, kPhaserHighPass, {0x6237C5}, "1000.00"},
        // Step 255: 40 × (750/40)^(255/254) = 758.71 Hz.
        {"rising in the off state is one step past hi", Family::onePoleRising, 255, kLoopBass, {0x68CD92}, "758.71"},
        {"falling at 0 is hi", Family::onePoleFalling, 0, kEarlyLowPass, {0xFB61963}, "10000.00"},
        {"falling at 254 is lo", Family::onePoleFalling, 254, kEarlyLowPass, {0x6237C5}, "1000.00"},
        // 12000 Hz at 24000 Hz: the coefficient is −1.
        {"falling at half the sample rate", Family::onePoleFalling, 0, kPreDelayLowPass, {0xF800000}, "12000.00"},
        // byte(254 − 255) = 255: 2500 × (8000/2500)^(255/254) = 8036.72 Hz.
        {"falling in the off state is one step past hi",
         Family::onePoleFalling,
         255,
         kLoopLowPass,
         {0xFDD0AD1},
         "8036.72"},

        {"LFO rate at 0 is 0.1 Hz", Family::lfoRate, 0, {}, {0x45E7}, " 0.10"},
        {"LFO rate at 127", Family::lfoRate, 127, {}, {0x7B512}, " 2.82"},
        {"LFO rate at 254 is 10 Hz", Family::lfoRate, 254, {}, {0x1B4E81}, "10.00"},

        {"rate scale at 0 is 1/512", Family::rateScale, 0, {}, {0x4000}},
        {"rate scale at 127", Family::rateScale, 127, {}, {0x402000}},
        {"rate scale at 254 is 1", Family::rateScale, 254, {}, {0x800000}},

        {"phase 0", Family::phaseFraction, 0, {}, {0}},
        {"phase 30", Family::phaseFraction, 30, {}, {0xAAAAA}},
        {"phase 90 is a quarter turn", Family::phaseFraction, 90, {}, {0x200000}},

        // π is 3.14159: at 45 degrees the sine is a little below the cosine,
        // at 90 the cosine a little above 0.
        {"rotation 45", Family::rotation, 45, {}, {0x5A8275, 0x5A827D, 0xFA57D8B}},
        {"rotation 90", Family::rotation, 90, {}, {0x7FFFFF, 0xB, 0xF800001}},
        {"rotation 0", Family::rotation, 0, {}, {0, 0x800000, 0}},

        {"depth at 0", Family::modulationDepth, 0, {}, {0}},
        {"depth at 127", Family::modulationDepth, 127, {}, {20480}},
        {"depth at 254", Family::modulationDepth, 254, {}, {40960}},

        // −1 at 0 exactly; the formula itself would give −0.9375 there.
        {"cut level at 0", Family::cutLevel, 0, {}, {0xF800000}},
        {"cut level at 1 is -0.92664", Family::cutLevel, 1, {}, {0xF8963BE}},
        {"cut level at 127 is -0.1875", Family::cutLevel, 127, {}, {0xFE80000}},
        {"cut level at 254", Family::cutLevel, 254, {}, {0}},

        // No off position: −0.9375 at 0.
        {"treble cut at 0", Family::trebleCut, 0, {}, {0xF880000}},
        {"treble cut at 127 is -0.75", Family::trebleCut, 127, {}, {0xFA00000}},
        {"treble cut at 254", Family::trebleCut, 254, {}, {0}},

        {"shelf at 0 is -0.75", Family::shelfLevel, 0, {}, {0xFA00000}},
        {"shelf at 127", Family::shelfLevel, 127, {}, {0}},
        {"shelf at 254 is 3", Family::shelfLevel, 254, {}, {0x1800000}},

        // 24 samples per unit, truncated, as an integer word.
        {"length 181", Family::delayLength, 181, {}, {4344}},
        {"length 200", Family::delayLength, 200, {}, {4800}},
        {"length 64.3", Family::delayLength, 64.3, {}, {1543}},
        {"length 64", Family::delayLength, 64, {}, {1536}},

        // The coefficient, then (1 − c) / 2.
        {"two-word at 0", Family::twoWordOnePole, 0, kLoopBass, {0x7EAAA3, 0xAAAE}, "40.00"},
        {"two-word at 127", Family::twoWordOnePole, 127, kLoopBass, {0x7A52D5, 0x2D695}, "173.21"},
        {"two-word at 48000 Hz", Family::twoWordOnePole, 0, kWetBass, {0x7F54DF, 0x5590}, "40.00"},

        // v / 180 as the knob stands: not truncated, not over 254.
        {"spread at 0", Family::spread, 0, {}, {0}},
        {"spread at 127", Family::spread, 127, {}, {0x5A4FA4}},
        {"spread at 127.5", Family::spread, 127.5, {}, {0x5AAAAA}},
        {"spread in the off state is 1.4167", Family::spread, 255, {}, {0xB55555}},
    };
    for (const FamilyCase& c : cases) {
        SCOPED_TRACE(c.what);
        const FamilyWords got = familyWords(c.family, c.value, c.range);
        EXPECT_EQ(got.count, static_cast<int>(c.words.size()));
        const int sent = std::clamp(got.count, 0, static_cast<int>(got.words.size()));
        EXPECT_EQ(std::vector<std::uint32_t>(got.words.begin(), got.words.begin() + sent), c.words);
        if (c.shown != nullptr) {
            EXPECT_EQ(asShown(got.shown), c.shown);
        } else {
            EXPECT_EQ(got.shown, 0.0);
        }
    }
}

}  // namespace
}  // namespace orvel::engineering
