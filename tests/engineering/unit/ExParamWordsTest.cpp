// The extended pages' conversion of a row's value into its words, against
// the engine's reference values, and the spring page's rows as the engine
// lists its parameters.

#include "engineering/ExParamPages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace orvel::engineering {

// googletest calls this overload for failure messages, so a mismatch reads as {77, 0x599999}. It
// is found by argument-dependent lookup, which does not search the unnamed namespace below, so it
// has to stay out here. The closing std::dec is needed because std::hex sticks to the stream and
// would turn later numbers into hex.
void PrintTo(const ExParamWord& w, std::ostream* os) {
    *os << "{" << w.index << ", 0x" << std::hex << w.word << std::dec << "}";
}

namespace {

using Kind = ExParamKind;
using Words = std::vector<ExParamWord>;

// A fraction is scaled by 2^23 and cut: 0.7 × 8388608 = 5872025.6, sent as 5872025 or 0x599999. An
// angle gives two words in the same scale, the cosine first; the sine's index is one further on
// for a mix angle and two for a phase angle. For 90° the rounded π leaves a cosine of about
// 1.33e-6, which scales to 11.1 and is sent as 0xB.
TEST(ExParamWords, EachKindSendsItsWordsInOrder) {
    const struct Case {
        const char* what;
        Kind kind;
        // Index of the first word; for the angle kinds that is the cosine's, and the sine's
        // follows from it.
        int index;
        // In the unit of the kind: degrees for the angles, a list position for a choice, otherwise
        // the plain number or fraction.
        double v;
        Words expected;
    } cases[] = {
        {"fraction: spring row 2 at 0.7", Kind::Fraction, 77, 0.7, {{77, 0x599999}}},
        {"fraction at the spring maximum 1.5", Kind::Fraction, 75, 1.5, {{75, 0xC00000}}},
        {"fraction at 1", Kind::Fraction, 140, 1.0, {{140, 0x800000}}},
        {"fraction at 0", Kind::Fraction, 140, 0.0, {{140, 0}}},
        {"a negative fraction is 28-bit two's complement", Kind::Fraction, 3, -0.5, {{3, 0x0FC00000}}},
        {"integer: spring row 40 at 48", Kind::Integer, 129, 48, {{129, 48}}},
        {"integer is cut toward zero", Kind::Integer, 129, 48.99, {{129, 48}}},
        {"integer at its maximum", Kind::Integer, 138, 1000, {{138, 1000}}},
        // 3.14159 instead of π: the cosine of 45° comes out above the sine.
        {"mix angle 45", Kind::MixAngle, 70, 45, {{70, 0x5A827D}, {71, 0x5A8275}}},
        {"mix angle 90: a cosine just above 0", Kind::MixAngle, 70, 90, {{70, 0xB}, {71, 0x7FFFFF}}},
        {"mix angle 0", Kind::MixAngle, 92, 0, {{92, 0x800000}, {93, 0}}},
        {"phase angle 30: the sine two further on", Kind::PhaseAngle, 32, 30, {{32, 0x6ED9ED}, {34, 0x3FFFFC}}},
        {"phase angle 180: a negative cosine and a sine just above 0",
         Kind::PhaseAngle,
         32,
         180,
         {{32, 0xF800001}, {34, 0x16}}},
        {"choice: the position", Kind::Choice, 39, 3, {{39, 3}}},
        {"choice: the first item", Kind::Choice, 40, 0, {{40, 0}}},
        // 0.7 × 43200 is just below 30240 in double precision.
        {"tap length 0.7", Kind::TapLength, 149, 0.7, {{149, 30239}}},
        {"tap length 0.5", Kind::TapLength, 142, 0.5, {{142, 21600}}},
        {"tap length 1", Kind::TapLength, 154, 1.0, {{154, 43200}}},
        {"tap length 0", Kind::TapLength, 141, 0.0, {{141, 0}}},
        {"no such kind", static_cast<Kind>(6), 10, 1.0, {}},
    };
    for (const Case& c : cases) {
        // An expectation rather than an assertion, so one wrong case does not hide those after it.
        EXPECT_EQ(exParamWords(c.kind, c.index, c.v), c.expected) << c.what;
    }
}

// Whole-number kinds saturate instead of wrapping, whatever value reaches
// them.
TEST(ExParamWords, WholeNumbersOutsideThirtyTwoBitsSaturate) {
    // 1e12 is above the largest signed 32-bit value, 2147483647, and so stops at 0x7FFFFFFF.
    EXPECT_EQ(exParamWords(Kind::Integer, 1, 1e12), (Words{{1, 0x7FFFFFFF}}));
    // The lower limit is -2147483648, whose bit pattern as an unsigned word is 0x80000000; whole
    // numbers are not masked to 28 bits as negative fractions are.
    EXPECT_EQ(exParamWords(Kind::Integer, 1, -1e12), (Words{{1, 0x80000000}}));
    // The limit applies after scaling: 1e9 itself fits 32 bits, but 1e9 × 43200 = 4.32e13 does
    // not.
    EXPECT_EQ(exParamWords(Kind::TapLength, 1, 1e9), (Words{{1, 0x7FFFFFFF}}));
}

// ---- The spring page's rows ----

struct SpringExpectedRow {
    // Zero-based position in springExRows(), used directly as a subscript, so it must stay below
    // 55.
    int row;
    const char* name;
    int index;
    Kind kind;
    // For whole-number rows this is the number itself, such as 48 for row 40, not a share of the
    // range.
    double defaultValue;
    wxColour colour;
    // An empty text and a single space are different values here, and the test tells them apart.
    const char* description;
};

// Rows at the edges of the colour and description bands, the one with the
// odd capital, the first and last whole-number rows, and the last row.
const SpringExpectedRow kSpringSamples[] = {
    {0, "Left Input to Center Pre-Delay", 75, Kind::Fraction, 0, {79, 129, 189}, "what does this do???"},
    {2, "Left Input to Left Pre-Delay", 77, Kind::Fraction, 0.7, {79, 129, 189}, "what does this do???"},
    {5, "Right Input to Left Pre-Delay", 80, Kind::Fraction, 0, {79, 129, 189}, "what does this do???"},
    {6, "Left Feedback to Center Pre-Delay", 81, Kind::Fraction, 0, {120, 170, 230}, " "},
    {8, "Left Feedback to Left Pre-Delay", 83, Kind::Fraction, 0.9, {120, 170, 230}, " "},
    {12, "Center Feedback to Center Pre-Delay", 87, Kind::Fraction, 0, {120, 170, 230}, ""},
    {14, "Center Feedback to Left Pre-Delay", 89, Kind::Fraction, 0, {120, 170, 230}, " "},
    {15, "Left Pre-Delay to Right Injector", 92, Kind::Fraction, 0, {221, 194, 4}, " "},
    {18, "RIght Pre-Delay to Left Injector", 96, Kind::Fraction, 0, {221, 194, 4}, " "},
    {20, "Center Pre-Delay to Left Injector", 99, Kind::Fraction, 0, {221, 194, 4}, " "},
    {21, "Left Feedback to Right Injector", 101, Kind::Fraction, 0, {128, 128, 128}, " "},
    {22, "Left Feedback to Left Injector", 102, Kind::Fraction, 1, {128, 128, 128}, " "},
    {26, "Center Feedback to Left Injector", 108, Kind::Fraction, 0, {128, 128, 128}, " "},
    {27, "Right to Injector Short Center", 109, Kind::Fraction, 0, {113, 0, 225}, " "},
    {32, "Left to Injector Short Left", 114, Kind::Fraction, 0.7, {113, 0, 225}, " "},
    {33, "Right to Injector Long Center", 115, Kind::Fraction, 0, {128, 128, 64}, " "},
    {38, "Left to Injector Long Left", 120, Kind::Fraction, 0.7, {128, 128, 64}, " "},
    {39, "All Pass Long 1 Right", 128, Kind::Integer, 0, {215, 107, 0}, " "},
    {40, "All Pass Long 1 Left", 129, Kind::Integer, 48, {215, 107, 0}, " "},
    {46, "All Pass Short 2 Left", 138, Kind::Integer, 72, {215, 107, 0}, " "},
    {47, "Output A to Wet Right", 140, Kind::Fraction, 0, {0, 128, 128}, " "},
    {54, "Output D to Wet Left", 150, Kind::Fraction, 0, {0, 128, 128}, " "},
};

// Every row's parameter index, in page order.
const int kSpringIndices[] = {75,  76,  77,  78,  79,  80,  81,  82,  83,  84,  85,  86,  87,  88,
                              89,  92,  93,  95,  96,  98,  99,  101, 102, 104, 105, 107, 108, 109,
                              110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 128, 129, 131,
                              132, 134, 135, 137, 138, 140, 141, 143, 144, 146, 147, 149, 150};

// The rows that do not start at 0.
const std::map<int, double> kSpringDefaults = {
    {2, 0.7},  {4, 0.7}, {8, 0.9}, {10, 0.9}, {22, 1},  {23, 1},   {28, 0.7}, {32, 0.7}, {34, 0.7},
    {38, 0.7}, {40, 48}, {41, 33}, {43, 39},  {46, 72}, {48, 0.7}, {50, 0.7}, {51, 0.7}, {53, 0.7},
};

TEST(SpringExRows, FiftyFiveRowsAsTheEngineListsThem) {
    const std::vector<ExParamInfo> rows = springExRows();
    // Has to be an assertion: the samples index rows up to 54, and the second loop reads
    // kSpringIndices once per row, so another count would run past the end of one or the other.
    ASSERT_EQ(rows.size(), 55u);
    for (const SpringExpectedRow& e : kSpringSamples) {
        SCOPED_TRACE(e.row);
        const ExParamInfo& r = rows[static_cast<std::size_t>(e.row)];
        EXPECT_EQ(r.name, wxString::FromUTF8(e.name));
        EXPECT_EQ(r.paramIndex, e.index);
        EXPECT_EQ(r.kind, e.kind);
        EXPECT_DOUBLE_EQ(r.defaultValue, e.defaultValue);
        EXPECT_EQ(r.colour, e.colour);
        EXPECT_EQ(r.description, wxString::FromUTF8(e.description));
    }
    std::set<wxString> names;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const ExParamInfo& r = rows[i];
        EXPECT_EQ(r.paramIndex, kSpringIndices[i]);
        // Only the all-pass lengths are whole numbers.
        EXPECT_EQ(r.kind, i >= 39 && i <= 46 ? Kind::Integer : Kind::Fraction);
        // A row missing from the map is expected to start at 0: row 41 finds 33, row 42 finds
        // nothing.
        const auto d = kSpringDefaults.find(static_cast<int>(i));
        EXPECT_DOUBLE_EQ(r.defaultValue, d != kSpringDefaults.end() ? d->second : 0.0);
        EXPECT_EQ(r.minValue, 0.0);
        // The range stays 0 to 1 on the whole-number rows too, although row 40 starts at 48, so
        // maxValue does not bound the default.
        EXPECT_EQ(r.maxValue, 1.0);
        EXPECT_TRUE(r.choices.empty());
        EXPECT_TRUE(r.colour.IsOk());
        EXPECT_EQ(r.colour.Alpha(), wxALPHA_OPAQUE);
        EXPECT_EQ(r.description, i <= 5 ? "what does this do???" : i == 12 ? "" : " ");
        // insert() reports false in second when the name is already in the set, so a duplicate
        // fails at its later row.
        EXPECT_TRUE(names.insert(r.name).second) << "name given twice: " << r.name;
    }
}

}  // namespace
}  // namespace orvel::engineering
