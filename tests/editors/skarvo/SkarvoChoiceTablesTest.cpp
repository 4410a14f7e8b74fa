// The Skarvo editor's choice lists and tables as data: a row index is the
// value sent to the pedal and kept in presets, so a missing, doubled or
// reordered row shifts every value after it. The tables below pin each
// list's size, ends and start row, the rows whose text is easy to "correct"
// by mistake, and the rules the long lists follow row by row.

#include "editors/skarvo/SkarvoChoiceTables.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace orvel::skarvo;

struct ListShape {
    const ChoiceTable* list;
    std::size_t rows;
    const char* first;
    const char* last;
    std::optional<int> initialRow;
};

TEST(SkarvoChoiceTables, EveryListsSizeEndsAndStartRow) {
    const std::vector<ListShape> shapes{
        {&kCompressorModeList, 2, "Compressor", "Expander", 0},
        {&kCompressorLocationList, 2, "Pre-Distortion", "Post-Distortion", 0},
        {&kSoftKneeWidthList, 6, "OFF", "15dB", 0},
        {&kBandSplitList, 37, "10-band 1 (Guitar)", "10-band 14 NN Bass 3", 0},
        {&kCleanOptionList, 11, "Distortion Input", "Band 10 Output", 0},
        {&kDistortionTypeList, 45, "0 Clean", "44 Mininum Fold", 1},
        {&kDriveShapeList, 8, "Select Preset...", "Curve Down", 0},
        {&kMidpointAdjustmentList, 15, "-10.5 dB", "+10.5 dB", 7},
        {&kMultibandTremoloPositionList, 3, "OFF", "Post-Distortion", 2},
        {&kPhasePatternList, 40, "4 Pattern", "3 Scramble 2", 0},
        {&kWaveformList, 2, "Sine", "Attack/Release", 0},
        {&kLfoDivisionList, 6, "Whole", "Sixteenth", 2},
        {&kChannelSyncList, 17, "Sync OFF", "1:16", 1},
        // Same rows as the multiband position, but it starts on "OFF".
        {&kEnvelopeToVolumeList, 3, "OFF", "Post-Distortion", 0},
        {&kInputHighPassList, 43, "10.0 Hz", "250.0 Hz", 0},
        {&kEnvelopeInputList, 2, "Input 1", "Input 2", 0},
        // These four show their build-time label until the first refresh.
        {&kRoutingList, 6, "Auto-Detect", "Mono->Stereo->Mono", std::nullopt},
        {&kKnobAssignmentList, 58, "Default", "LFO To Balance", std::nullopt},
        {&kControlSourceList, 4, "OFF", "Remote Expression (Hub/MIDI)", std::nullopt},
        {&kControlOptionList, 57, "Master Drive Ch 1", "LFO To Balance", std::nullopt},
    };
    for (const ListShape& shape : shapes) {
        const ChoiceTable& list = *shape.list;
        SCOPED_TRACE(list.name);
        ASSERT_EQ(list.rows.size(), shape.rows);
        EXPECT_STREQ(list.rows.front(), shape.first);
        EXPECT_STREQ(list.rows.back(), shape.last);
        EXPECT_EQ(list.initialRow, shape.initialRow);
        for (const char* row : list.rows) {
            ASSERT_NE(row, nullptr);
            EXPECT_NE(*row, '\0');
        }
    }
}

struct RowCase {
    const ChoiceTable* list;
    std::size_t row;
    const char* text;
};

TEST(SkarvoChoiceTables, RowsShownExactlyAtTheirIndex) {
    const std::vector<RowCase> cases{
        // Capital "B" in this one row only.
        {&kBandSplitList, 8, "10-Band 9 (Full Octave 1)"},
        {&kBandSplitList, 13, "1-band (no split)"},
        {&kDistortionTypeList, 44, "44 Mininum Fold"},
        // The two "LFO To Morph" rows differ only by position; a knob stores row + 1.
        {&kControlOptionList, 9, "LFO To Morph"},
        {&kControlOptionList, 35, "LFO To Morph"},
        {&kKnobAssignmentList, 10, "LFO To Morph"},
        {&kKnobAssignmentList, 36, "LFO To Morph"},
        // Knob value 1 and control-option value 0 name the same parameter.
        {&kKnobAssignmentList, 1, "Master Drive Ch 1"},
        {&kControlOptionList, 0, "Master Drive Ch 1"},
        // Where the input high-pass steps change.
        {&kInputHighPassList, 0, "10.0 Hz"},
        {&kInputHighPassList, 28, "80.0 Hz"},
        {&kInputHighPassList, 29, "85.0 Hz"},
        {&kInputHighPassList, 32, "100.0 Hz"},
        {&kInputHighPassList, 33, "110.0 Hz"},
        {&kInputHighPassList, 38, "160.0 Hz"},
        {&kInputHighPassList, 39, "180.0 Hz"},
        {&kInputHighPassList, 42, "250.0 Hz"},
        {&kMidpointAdjustmentList, 7, "0 dB"},
        {&kLfoDivisionList, 2, "Quarter"},
        {&kLfoDivisionList, 4, "Triplet"},
        {&kChannelSyncList, 1, "1:1"},
        {&kPhasePatternList, 21, "1 Strum Up"},
        {&kRoutingList, 4, "Cascade Channel 1->2"},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(std::string(c.list->name) + " row " + std::to_string(c.row));
        ASSERT_LT(c.row, c.list->rows.size());
        EXPECT_STREQ(c.list->rows[c.row], c.text);
    }
}

std::string formatted(const char* format, double value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The long numeric lists follow a rule row by row; a typo or a dropped row
// in the middle breaks it even where the ends still match.
TEST(SkarvoChoiceTables, NumericListsFollowTheirSteps) {
    struct Segment {
        std::size_t firstRow, lastRow;
        double firstHz, stepHz;
    };
    const std::vector<Segment> highPass{{0, 28, 10.0, 2.5}, {29, 32, 85.0, 5.0}, {33, 38, 110.0, 10.0}};
    for (const Segment& s : highPass) {
        for (std::size_t row = s.firstRow; row <= s.lastRow; ++row) {
            EXPECT_EQ(kInputHighPassList.rows[row],
                      formatted("%.1f Hz", s.firstHz + s.stepHz * static_cast<double>(row - s.firstRow)))
                << "input high-pass row " << row;
        }
    }

    // 1.5 dB steps around row 7; whole numbers without a decimal, a sign above 0.
    for (std::size_t row = 0; row < kMidpointAdjustmentList.rows.size(); ++row) {
        const double db = (static_cast<double>(row) - 7) * 1.5;
        const bool whole = db == static_cast<double>(static_cast<int>(db));
        const std::string expected =
            formatted(db > 0 ? (whole ? "+%.0f dB" : "+%.1f dB") : (whole ? "%.0f dB" : "%.1f dB"), db);
        EXPECT_EQ(kMidpointAdjustmentList.rows[row], expected) << "midpoint row " << row;
    }

    for (std::size_t row = 1; row < kChannelSyncList.rows.size(); ++row) {
        EXPECT_EQ(kChannelSyncList.rows[row], "1:" + std::to_string(row)) << "channel sync row " << row;
    }

    // A distortion type's value is the number its name begins with.
    for (std::size_t row = 0; row < kDistortionTypeList.rows.size(); ++row) {
        EXPECT_EQ(std::string(kDistortionTypeList.rows[row]).rfind(std::to_string(row) + " ", 0), 0u)
            << kDistortionTypeList.rows[row];
    }
}

TEST(SkarvoAssignableParams, RawBytesNamedAsTheAssignmentLists) {
    const std::vector<AssignableParam> params = assignableParams();
    ASSERT_EQ(params.size(), 57u);
    ASSERT_EQ(kControlOptionList.rows.size(), params.size());
    ASSERT_EQ(kKnobAssignmentList.rows.size(), params.size() + 1);
    EXPECT_STREQ(kKnobAssignmentList.rows[0], "Default");
    for (std::size_t r = 0; r < params.size(); ++r) {
        SCOPED_TRACE("assignable row " + std::to_string(r));
        EXPECT_EQ(params[r].valueKind, kAssignableRaw);
        EXPECT_EQ(params[r].minimum, 0);
        EXPECT_EQ(params[r].maximum, 254);
        EXPECT_EQ(params[r].name.utf8_string(), kControlOptionList.rows[r]);
        EXPECT_STREQ(kKnobAssignmentList.rows[r + 1], kControlOptionList.rows[r]);
    }
}

// Rows 26-51 repeat rows 0-25 for channel 2: numbers plus 61, "Ch 1" becomes
// "Ch 2" ("LFO To Morph" has no channel in its text); rows 52-56 are common.
TEST(SkarvoAssignableParams, ChannelTwoRowsMirrorChannelOne) {
    const std::vector<AssignableParam> params = assignableParams();
    ASSERT_EQ(params.size(), 57u);
    for (std::size_t r = 0; r < 26; ++r) {
        const AssignableParam& one = params[r];
        const AssignableParam& two = params[r + 26];
        SCOPED_TRACE(one.name.utf8_string());
        EXPECT_EQ(two.parameterNumber, one.parameterNumber + 61);
        std::string expected = one.name.utf8_string();
        if (const auto at = expected.rfind(" Ch 1"); at != std::string::npos) expected.replace(at, 5, " Ch 2");
        EXPECT_EQ(two.name.utf8_string(), expected);
    }
    EXPECT_EQ(params[9].parameterNumber, 11);
    EXPECT_EQ(params[35].parameterNumber, 72);
    const std::vector<std::pair<const char*, int>> common{{"Envelope Input Gain", 123},
                                                          {"Envelope Attack", 124},
                                                          {"Balance", 125},
                                                          {"Envelope To Balance", 126},
                                                          {"LFO To Balance", 127}};
    for (std::size_t i = 0; i < common.size(); ++i) {
        EXPECT_EQ(params[52 + i].name.utf8_string(), common[i].first);
        EXPECT_EQ(params[52 + i].parameterNumber, common[i].second);
    }
}

TEST(SkarvoBandSplit, ZeroFrequenciesAreSkippedWhereverTheyStand) {
    struct Case {
        const char* what;
        std::array<double, 10> padded;
        std::vector<double> kept;
    };
    const std::vector<Case> cases{
        {"all zero", {}, {}},
        {"leading zero is no terminator", {0, 100, 200}, {100, 200}},
        {"zero between frequencies", {100, 0, 0, 300, 0, 500}, {100, 300, 500}},
        {"last place used", {0, 0, 0, 0, 0, 0, 0, 0, 0, 18000}, {18000}},
        {"all ten", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    for (const Case& c : cases) {
        const BandSplitPreset preset("name", true, c.padded);
        EXPECT_EQ(preset.frequencies, c.kept) << c.what;
    }
}

TEST(SkarvoBandSplit, PresetsFollowTheListRowByRow) {
    const std::vector<BandSplitPreset> presets = bandSplitPresets();
    ASSERT_EQ(presets.size(), 37u);
    ASSERT_EQ(kBandSplitList.rows.size(), presets.size());

    struct Expected {
        std::size_t row;
        bool multiband;
        std::vector<double> frequencies;
    };
    const std::vector<Expected> rows{
        {0, true, {98, 138, 192, 273, 377, 544, 770, 1089, 1530, 2175}},
        {8, true, {30, 60, 120, 240, 480, 960, 1920, 3840, 7680, 15000}},
        // One band: the display gets only its 20 Hz and 20000 Hz ends.
        {13, false, {}},
        {14, false, {100}},
        {23, false, {50, 110, 3200}},
        // Eight bands: the padding zeros of the last two must not survive.
        {24, true, {37.5, 56, 75, 112, 150, 225, 300, 425}},
        {25, true, {600, 850, 1200, 1700, 2400, 3400, 4800, 6800}},
        {26, true, {31.8, 45, 63.6, 90, 127, 180, 255, 360, 509, 720}},
        {36, true, {30, 60, 120, 205, 325, 575, 1050, 2200, 5000, 15000}},
    };
    for (const Expected& e : rows) {
        SCOPED_TRACE("band-split row " + std::to_string(e.row));
        EXPECT_EQ(presets[e.row].multiband, e.multiband);
        EXPECT_EQ(presets[e.row].frequencies, e.frequencies);
    }

    // Rows 13-23 hold split points (bands = points + 1), the others one
    // frequency per band; either way 1 to 10 bands, frequencies rising.
    for (std::size_t r = 0; r < presets.size(); ++r) {
        const BandSplitPreset& preset = presets[r];
        SCOPED_TRACE(preset.name.utf8_string());
        EXPECT_EQ(preset.name.utf8_string(), kBandSplitList.rows[r]);
        EXPECT_EQ(preset.multiband, r < 13 || r > 23);
        const std::size_t bands = preset.frequencies.size() + (preset.multiband ? 0 : 1);
        EXPECT_GE(bands, 1u);
        EXPECT_LE(bands, 10u);
        for (std::size_t i = 1; i < preset.frequencies.size(); ++i) {
            EXPECT_LT(preset.frequencies[i - 1], preset.frequencies[i]);
        }
    }
}

}  // namespace
