// The hall page's rows as the hall engine lists its parameters: names,
// indices, kinds, defaults, ranges, the LFO sources the choice rows offer and
// the name labels' colour bands.

#include "engineering/ExParamPages.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace orvel::engineering {
namespace {

using Kind = ExParamKind;

constexpr std::size_t kHallRows = 42;

// Every row's parameter index (the cosine word's for the phases), in page
// order.
const int kHallIndices[kHallRows] = {
    32,  31,  36,  35,                                         // LFO phases
    40,  39,  42,  41,  44,  43,  46,  45,  48,  47,  50, 49,  // modulation sources
    53,  52,  55,  54,  58,  57,                               // coefficient modulation sources
    51,  56,                                                   // coefficient modulation depths
    90,  89,  92,  91,  94,  93,  96,  95,                     // pre-delays into the injectors
    100, 101, 102, 103, 104, 105, 106, 107, 108, 109,          // outputs into the wet signal
};

// Every row's default, in page order (the choices' positions of the item
// selected at first).
const double kHallDefaults[kHallRows] = {
    30, 15, 120, 105,                          // LFO phases
    0,  2,  1,   3,   5, 6, 6, 5, 7, 4, 4, 7,  // modulation sources
    3,  1,  5,   6,   2, 1,                    // coefficient modulation sources
    0,  0,                                     // coefficient modulation depths
    0,  0,  0,   0,   1, 0, 0, 1,              // pre-delays into the injectors
    0,  1,  0,   1,   1, 0, 0, 1, 1, 0,        // outputs into the wet signal
};

Kind hallKindOf(std::size_t row) {
    if (row <= 3) {
        return Kind::PhaseAngle;
    }
    return row <= 21 ? Kind::Choice : Kind::Fraction;
}

// The name labels' colours, band by band.
wxColour hallColourOf(std::size_t row) {
    if (row <= 3) {
        return {79, 129, 189};
    }
    if (row <= 21) {
        return {120, 170, 230};
    }
    if (row <= 23) {
        return {215, 107, 0};
    }
    if (row <= 31) {
        return {221, 194, 4};
    }
    return {128, 128, 128};
}

double hallMaximumOf(std::size_t row) {
    if (hallKindOf(row) == Kind::Choice) {
        return 7;
    }
    return row == 22 || row == 23 ? 0.5 : 1;
}

TEST(HallExRows, TheEightLfoSourcesInTheEnginesOrderOnEveryChoiceRow) {
    const std::vector<wxString> sources = {
        "0 - LFO H Right/Left", "1 - LFO H Left/Right", "2 - LFO I Right/Left", "3 - LFO I Left/Right",
        "4 - LFO J Right/Left", "5 - LFO J Left/Right", "6 - LFO K Right/Left", "7 - LFO K Left/Right",
    };
    const std::vector<ExParamInfo> rows = hallExRows();
    ASSERT_EQ(rows.size(), kHallRows);
    for (std::size_t i = 0; i < kHallRows; ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        if (hallKindOf(i) != Kind::Choice) {
            EXPECT_TRUE(rows[i].choices.empty());
            continue;
        }
        EXPECT_EQ(std::vector<wxString>(rows[i].choices.begin(), rows[i].choices.end()), sources);
    }
}

// Rows across the kinds and at the edges of the colour and range bands, each
// written out whole.
TEST(HallExRows, FortyTwoRowsAsTheEngineListsThem) {
    const struct ExpectedRow {
        std::size_t row;
        const char* name;
        int index;
        Kind kind;
        double defaultValue;
        double maxValue;
        wxColour colour;
        const char* description;
    } samples[] = {
        {0, "LFO J Left Phase", 32, Kind::PhaseAngle, 30, 1, {79, 129, 189}, ""},
        {3, "LFO K Right Phase", 35, Kind::PhaseAngle, 105, 1, {79, 129, 189}, ""},
        {4, "Delay 1 Mod LFO Source Left", 40, Kind::Choice, 0, 7, {120, 170, 230}, " "},
        {5, "Delay 1 Mod LFO Source Right", 39, Kind::Choice, 2, 7, {120, 170, 230}, " "},
        {21, "Pre-Delay All Pass 2 Coeff Mod LFO Source Right", 57, Kind::Choice, 1, 7, {120, 170, 230}, " "},
        {22, "All Pass Coeff Mod Depth", 51, Kind::Fraction, 0, 0.5, {215, 107, 0}, " "},
        {23, "All Pass Pre-Delay Coeff Mod Depth", 56, Kind::Fraction, 0, 0.5, {215, 107, 0}, " "},
        {24, "Left Pre-Delay Input to Left Injector", 90, Kind::Fraction, 0, 1, {221, 194, 4}, " "},
        {31, "Right Pre-Delay Output to Right Injector", 95, Kind::Fraction, 1, 1, {221, 194, 4}, " "},
        {32, "Out A to Wet Other Side", 100, Kind::Fraction, 0, 1, {128, 128, 128}, " "},
        {41, "Out E to Wet Same Side", 109, Kind::Fraction, 0, 1, {128, 128, 128}, " "},
    };
    const std::vector<ExParamInfo> rows = hallExRows();
    ASSERT_EQ(rows.size(), kHallRows);
    for (const ExpectedRow& e : samples) {
        SCOPED_TRACE("row " + std::to_string(e.row));
        const ExParamInfo& r = rows[e.row];
        EXPECT_EQ(r.name, wxString::FromUTF8(e.name));
        EXPECT_EQ(r.paramIndex, e.index);
        EXPECT_EQ(r.kind, e.kind);
        EXPECT_DOUBLE_EQ(r.defaultValue, e.defaultValue);
        EXPECT_EQ(r.minValue, 0.0);
        EXPECT_EQ(r.maxValue, e.maxValue);
        EXPECT_EQ(r.colour, e.colour);
        EXPECT_EQ(r.description, wxString::FromUTF8(e.description));
    }
    std::set<wxString> names;
    for (std::size_t i = 0; i < kHallRows; ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        const ExParamInfo& r = rows[i];
        EXPECT_EQ(r.paramIndex, kHallIndices[i]);
        EXPECT_EQ(r.kind, hallKindOf(i));
        EXPECT_DOUBLE_EQ(r.defaultValue, kHallDefaults[i]);
        EXPECT_EQ(r.colour, hallColourOf(i));
        EXPECT_EQ(r.colour.Alpha(), wxALPHA_OPAQUE);
        EXPECT_EQ(r.description, i <= 3 ? wxString("") : wxString(" "));
        EXPECT_EQ(r.minValue, 0.0);
        // The phases' rows keep the fraction's maximum; their controls run to
        // 360 whatever the row says.
        EXPECT_EQ(r.maxValue, hallMaximumOf(i));
        EXPECT_TRUE(names.insert(r.name).second) << "name given twice: " << r.name;
    }
}

}  // namespace
}  // namespace orvel::engineering
