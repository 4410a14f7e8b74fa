// The reverse page's rows as the reverse engine lists its parameters: names,
// indices, kinds, defaults, the name labels' colour bands and the two rows
// that explain the mixing angle.

#include "engineering/ExParamPages.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace orvel::engineering {
namespace {

using Kind = ExParamKind;

constexpr std::size_t kReverseRows = 66;

// Every row's parameter index (the cosine word's for the angles), in page
// order.
const int kReverseIndices[kReverseRows] = {
    29,  30,  31,  32,  33,  34,  35,  36,      // tap weights
    37,  38,  39,  40,                          // reverb feedback
    41,  42,  43,  44,  45,  46,  47,  48,      // tap low passes
    49,  50,  51,  52,  53,  54,  55,  56, 57,  // one-pole 1 all-pass
    58,  59,  60,  61,  62,  63,  64,  65, 66,  // one-pole 2 all-pass
    67,  68,                                    // pre-delay all-pass
    70,  72,  74,  76,                          // early/late plexor
    78,  80,  82,  84,  86,  88,  90,  92,      // left/right plexor
    142, 144, 146, 148, 150, 152, 154,          // tap lengths, left
    141, 143, 145, 147, 149, 151, 153,          // tap lengths, right
};

// The name labels' colours, band by band.
struct Band {
    std::size_t first;
    std::size_t last;
    wxColour colour;
};
const Band kBands[] = {
    {0, 7, {79, 129, 189}},  {8, 11, {120, 170, 230}},  {12, 19, {221, 194, 4}}, {20, 28, {128, 128, 128}},
    {29, 37, {113, 0, 225}}, {38, 38, {128, 128, 128}}, {39, 39, {113, 0, 225}}, {40, 43, {128, 128, 64}},
    {44, 51, {215, 107, 0}}, {52, 65, {210, 95, 40}},
};

wxColour reverseColourOf(std::size_t row) {
    for (const Band& b : kBands) {
        if (row >= b.first && row <= b.last) {
            return b.colour;
        }
    }
    return wxNullColour;
}

Kind reverseKindOf(std::size_t row) {
    if (row <= 39) {
        return Kind::Fraction;
    }
    return row <= 51 ? Kind::MixAngle : Kind::TapLength;
}

wxString descriptionOf(std::size_t row) {
    if (row == 40) {
        return "Enter 0 - 90 angle, 0 = no mixing,";
    }
    if (row == 41) {
        return "45 = max mixing, 90 = reversed?";
    }
    return row <= 7 || row == 42 || row == 43 ? "" : " ";
}

// Rows across the kinds and at the edges of the colour and description
// bands, each written out whole.
struct ReverseExpectedRow {
    std::size_t row;
    const char* name;
    int index;
    Kind kind;
    double defaultValue;
    wxColour colour;
    const char* description;
};
const ReverseExpectedRow kSamples[] = {
    {0, "Tap Weight 0", 29, Kind::Fraction, 0.05, {79, 129, 189}, ""},
    {7, "Tap Weight 7", 36, Kind::Fraction, 1, {79, 129, 189}, ""},
    {8, "Reverb Feedback Weight 0", 37, Kind::Fraction, 0, {120, 170, 230}, " "},
    {11, "Reverb Feedback Weight 6", 40, Kind::Fraction, 0, {120, 170, 230}, " "},
    {12, "Tap 0 Lowpass Filter", 41, Kind::Fraction, 0.7, {221, 194, 4}, " "},
    {19, "Tap 7 Lowpass Filter", 48, Kind::Fraction, 0, {221, 194, 4}, " "},
    {20, "One Pole 1 All Pass Base 0", 49, Kind::Fraction, 0.95, {128, 128, 128}, " "},
    {28, "One Pole 1 All Pass Base 8", 57, Kind::Fraction, 0.59, {128, 128, 128}, " "},
    {29, "One Pole 2 All Pass Base 0", 58, Kind::Fraction, 0.61, {113, 0, 225}, " "},
    {37, "One Pole 2 All Pass Base 8", 66, Kind::Fraction, 0.94, {113, 0, 225}, " "},
    {38, "Pre-Delay 1 All Pass", 67, Kind::Fraction, 0.2, {128, 128, 128}, " "},
    {39, "Pre-Delay 2 All Pass", 68, Kind::Fraction, 0.6, {113, 0, 225}, " "},
    {40, "Early/Late Plexor Mixing 07", 70, Kind::MixAngle, 0, {128, 128, 64}, "Enter 0 - 90 angle, 0 = no mixing,"},
    {41, "Early/Late Plexor Mixing 16", 72, Kind::MixAngle, 0, {128, 128, 64}, "45 = max mixing, 90 = reversed?"},
    {42, "Early/Late Plexor Mixing 25", 74, Kind::MixAngle, 0, {128, 128, 64}, ""},
    {43, "Early/Late Plexor Mixing 34", 76, Kind::MixAngle, 0, {128, 128, 64}, ""},
    {44, "Left/Right Plexor Mixing 0", 78, Kind::MixAngle, 0, {215, 107, 0}, " "},
    {51, "Left/Right Plexor Mixing 7", 92, Kind::MixAngle, 0, {215, 107, 0}, " "},
    {52, "Tap 1 Length Left", 142, Kind::TapLength, 0.15, {210, 95, 40}, " "},
    {58, "Tap 7 Length Left", 154, Kind::TapLength, 0.99, {210, 95, 40}, " "},
    {59, "Tap 1 Length Right", 141, Kind::TapLength, 0.12, {210, 95, 40}, " "},
    {63, "Tap 5 Length Right", 149, Kind::TapLength, 0.7, {210, 95, 40}, " "},
    {65, "Tap 7 Length Right", 153, Kind::TapLength, 0.98, {210, 95, 40}, " "},
};

TEST(ReverseExRows, SixtySixRowsAsTheEngineListsThem) {
    const std::vector<ExParamInfo> rows = reverseExRows();
    ASSERT_EQ(rows.size(), kReverseRows);
    for (const ReverseExpectedRow& e : kSamples) {
        SCOPED_TRACE("row " + std::to_string(e.row));
        const ExParamInfo& r = rows[e.row];
        EXPECT_EQ(r.name, wxString::FromUTF8(e.name));
        EXPECT_EQ(r.paramIndex, e.index);
        EXPECT_EQ(r.kind, e.kind);
        EXPECT_DOUBLE_EQ(r.defaultValue, e.defaultValue);
        EXPECT_EQ(r.colour, e.colour);
        EXPECT_EQ(r.description, wxString::FromUTF8(e.description));
    }
    std::set<wxString> names;
    for (std::size_t i = 0; i < kReverseRows; ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        const ExParamInfo& r = rows[i];
        EXPECT_EQ(r.paramIndex, kReverseIndices[i]);
        EXPECT_EQ(r.kind, reverseKindOf(i));
        EXPECT_EQ(r.colour, reverseColourOf(i));
        EXPECT_EQ(r.colour.Alpha(), wxALPHA_OPAQUE);
        EXPECT_EQ(r.description, descriptionOf(i));
        // The angles run to 90 and every row starts inside its control's
        // range, yet the rows all say 0 to 1.
        EXPECT_EQ(r.minValue, 0.0);
        EXPECT_EQ(r.maxValue, 1.0);
        EXPECT_GE(r.defaultValue, 0.0);
        EXPECT_LE(r.defaultValue, 1.0);
        EXPECT_TRUE(r.choices.empty());
        EXPECT_TRUE(names.insert(r.name).second) << "name given twice: " << r.name;
    }
}

}  // namespace
}  // namespace orvel::engineering
