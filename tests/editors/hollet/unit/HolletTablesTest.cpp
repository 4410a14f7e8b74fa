// The controller core's tables: which parameter number carries each field of
// each output, how the record's bytes are read, the tempo conversion both
// ways and the list texts.

#include "editors/hollet/HolletTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

namespace orvel::hollet {
namespace {

using F = OutputField;

// Every output's parameters, written out as the device numbers them; -1
// where the output has no such field.
TEST(HolletTables, ParameterMapOfAllSevenOutputs) {
    // Columns: enabled, invert, minimum, maximum, MIDI channel, message,
    // shape, depth, centre, sync, beat division.
    const int expected[kOutputCount][kFieldCount] = {
        {0, 1, 2, 3, -1, -1, 4, 5, 6, 7, 8},          {9, 10, 11, 12, -1, -1, 13, 14, 15, 16, 17},
        {18, 19, 20, 21, -1, -1, 22, 23, 24, 25, 26}, {27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37},
        {38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48}, {49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59},
        {60, 61, 62, 63, -1, -1, 64, 65, 66, 67, 68},
    };
    std::set<int> ids;
    for (int output = 0; output < kOutputCount; ++output) {
        for (int field = 0; field < kFieldCount; ++field) {
            SCOPED_TRACE(::testing::Message() << "output " << output + 1 << " field " << field);
            const int id = parameterId(output, static_cast<F>(field));
            EXPECT_EQ(id, expected[output][field]);
            EXPECT_EQ(hasField(output, static_cast<F>(field)), id >= 0);
            if (id >= 0) {
                EXPECT_TRUE(ids.insert(id).second) << "parameter " << id << " twice";
            }
        }
    }
    // Nine per expression output, eleven per MIDI output.
    EXPECT_EQ(ids.size(), 70u - 1u) << "69 output parameters; the tempo period is the 70th binding";
    EXPECT_FALSE(ids.contains(kTapTempoParam));
    EXPECT_EQ(parameterId(-1, F::depth), -1);
    EXPECT_EQ(parameterId(kOutputCount, F::depth), -1);
}

// Each field reads its own byte of its own output's record, signed where
// the field says so.
TEST(HolletTables, FieldsReadTheirRecordBytes) {
    std::vector<std::uint8_t> buffer(kEditBufferSize, 0);
    for (int output = 0; output < kOutputCount; ++output) {
        for (std::size_t byte = 0; byte < kRecordSize; ++byte) {
            buffer[recordOffset(output) + byte] = static_cast<std::uint8_t>(10 * output + byte);
        }
    }
    struct Case {
        F field;
        int byte;
    };
    const Case cases[] = {{F::enabled, 0}, {F::invert, 1},    {F::minimum, 2},      {F::maximum, 3},
                          {F::center, 4},  {F::depth, 5},     {F::messageType, 6},  {F::midiChannel, 7},
                          {F::shape, 8},   {F::syncToLfo, 9}, {F::beatDivision, 10}};
    for (int output = 0; output < kOutputCount; ++output) {
        for (const Case& c : cases) {
            EXPECT_EQ(fieldValue(buffer, output, c.field), 10 * output + c.byte)
                << "output " << output + 1 << " byte " << c.byte;
        }
    }
    // 255 and 200 are negative in the signed fields, large in the others.
    buffer[recordOffset(6) + 10] = 255;
    buffer[recordOffset(4) + 7] = 200;
    buffer[recordOffset(4) + 5] = 200;
    EXPECT_EQ(fieldValue(buffer, 6, F::beatDivision), -1);
    EXPECT_EQ(fieldValue(buffer, 4, F::midiChannel), -56);
    EXPECT_EQ(fieldValue(buffer, 4, F::depth), 200);
    // A short buffer reads as zeros, never past its end.
    EXPECT_EQ(fieldValue(std::vector<std::uint8_t>(20, 9), 6, F::depth), 0);
}

TEST(HolletTables, TempoConvertsBothWays) {
    struct ToPeriod {
        double bpm;
        std::uint32_t period;
    };
    for (const ToPeriod& c : {ToPeriod{120.0, 1'000'000}, ToPeriod{10.0, 12'000'000}, ToPeriod{400.0, 300'000},
                              ToPeriod{120.5, 995'850}, ToPeriod{0.0, 0}, ToPeriod{-5.0, 0}}) {
        EXPECT_EQ(periodFromBpm(c.bpm), c.period) << c.bpm << " BPM";
    }
    EXPECT_DOUBLE_EQ(bpmFromPeriod(1'000'000), 120.0);
    EXPECT_DOUBLE_EQ(bpmFromPeriod(12'000'000), 10.0);
    EXPECT_DOUBLE_EQ(bpmFromPeriod(300'000), 400.0);
    EXPECT_TRUE(std::isinf(bpmFromPeriod(0)));

    // The period sits little-endian at bytes 126-129.
    std::vector<std::uint8_t> buffer(kEditBufferSize, 0);
    buffer[126] = 0x40;
    buffer[127] = 0x42;
    buffer[128] = 0x0F;
    buffer[129] = 0x00;
    buffer[130] = 0xFF;  // not part of it
    EXPECT_EQ(tapPeriod(buffer), 1'000'000u);
    EXPECT_EQ(tapPeriod(std::vector<std::uint8_t>(129, 0xFF)), 0u) << "a buffer too short to hold it";
}

TEST(HolletTables, ListTexts) {
    const auto& messages = messageItems();
    ASSERT_EQ(messages.size(), 130u);
    EXPECT_EQ(messages[0], "CC   0");
    EXPECT_EQ(messages[7], "CC   7");
    EXPECT_EQ(messages[42], "CC  42");
    EXPECT_EQ(messages[127], "CC 127");
    EXPECT_EQ(messages[128], "Pitch Wheel");
    EXPECT_EQ(messages[129], "Aftertouch");

    ASSERT_EQ(shapeItems().size(), 8u);
    EXPECT_EQ(shapeItems()[kInitialShape], "Linear");
    EXPECT_EQ(shapeItems()[7], "Step");
    ASSERT_EQ(beatDivisionItems().size(), 6u);
    EXPECT_EQ(beatDivisionItems()[kInitialBeatDivision], "Quarter");
    EXPECT_EQ(beatDivisionItems().front(), "Sixteenth");
    EXPECT_EQ(beatDivisionItems().back(), "Whole");
}

// Window ids lead back to their output and field, and to nothing else.
TEST(HolletTables, ControlIdsLeadBackToTheirField) {
    std::set<int> ids;
    for (int output = 0; output < kOutputCount; ++output) {
        for (int field = 0; field < kFieldCount; ++field) {
            const int id = controlId(output, static_cast<F>(field));
            ASSERT_TRUE(ids.insert(id).second);
            const auto at = controlAt(id);
            ASSERT_TRUE(at.has_value());
            EXPECT_EQ(at->output, output);
            EXPECT_EQ(static_cast<int>(at->field), field);
        }
        EXPECT_FALSE(controlAt(levelId(output)).has_value());
    }
    for (const int other : {kBpmId, kTapTempoId, kCurvePanelId, kScrolledWindowId, kFirstOutputId - 1}) {
        EXPECT_FALSE(controlAt(other).has_value()) << other;
        EXPECT_FALSE(ids.contains(other)) << other;
    }
}

}  // namespace
}  // namespace orvel::hollet
