// The Brovel Compressor (252): its tables and the ten level readings of its
// identification.

#include "FamilyFixture.h"

#include "device/DefaultMidiMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvel::testing {
namespace {

// The 31 rows are seven for compressor A, seven for compressor B and 17 shared or remote ones. The
// location builder gets no labels here, unlike for models with named banks.
TEST(TY252Tables, UnlabelledLocationsAndThirtyOneRows) {
    const auto device = makeFamilyDevice(productIdOfModel(252));
    EXPECT_EQ(locationsOf(device->m_presetLocations), presetMemoryLocations());
    EXPECT_TRUE(device->m_factoryLocations.empty());

    const std::vector<Row> rows = rowsOf(*device);
    ASSERT_EQ(rows.size(), 31u);
    const std::vector<Row> compressorA = {
        {6, "Ratio A"},
        {9, "Threshold A"},
        {12, "Attack A"},
        {15, "Release A"},
        {18, "Output A"},
        {21, "Mix A"},
        {24, "Side Chain High Pass A"},
    };
    EXPECT_EQ(std::vector<Row>(rows.begin(), rows.begin() + 7), compressorA);
    // Compressor B: A's id + 34, "B" for "A".
    for (std::size_t i = 0; i < 7; ++i) {
        std::string name = rows[i].name;
        // Only the last character is replaced, which works because each of the seven names checked
        // above ends in "A". "Ratio A" with id 6 becomes "Ratio B" with id 40, and the last pair
        // goes from 24 to 58.
        name.back() = 'B';
        EXPECT_EQ(rows[7 + i], (Row{rows[i].id + 34, name}));
    }
    const std::vector<Row> rest = {
        {68, "A/B Crossfade"},
        {71, "Channel 1 Input Gain"},
        {72, "Channel 2 Input Gain"},
        {73, "Bass Level"},
        {74, "Bass Frequency"},
        {75, "Mid Level"},
        {76, "Mid Frequency"},
        {77, "Treble (Tone) Level"},
        {78, "Treble Frequency"},
        {81, "Noise Gate"},
        {249, "Remote Expression Pedal", 100},
        {251, "Engaged/Bypass", 102},
        {254, "Preset Recall (OFF)", 103},
        {253, "Preset Recall (ON)", 104},
        {252, "Engaged/Bypass Toggle", 105},
        {247, "Increment Preset", 106},
        {248, "Decrement Preset", 107},
    };
    EXPECT_EQ(std::vector<Row>(rows.begin() + 14, rows.end()), rest);
}

TEST(TY252Tables, MidiMapResetHasNoTapTempo) {
    const auto device = makeFamilyDevice(productIdOfModel(252));
    // Pairs are controller number, then parameter id, the reverse of the order in the rows: row
    // 249 with controller 100 appears as {100, 249}. The table has no row 250, so controller 93
    // gets no entry.
    EXPECT_EQ(defaultMidiMap(device->m_paramInfos),
              midiMapWith({{100, 249}, {102, 251}, {103, 254}, {104, 253}, {105, 252}, {106, 247}, {107, 248}}));
}

class TY252Identification : public FamilyFixture {};

TEST_F(TY252Identification, CounterEditedFlagAndPresetFromTheReply) {
    plug(252);
    pedal->setHardwareByte(2);
    pedal->setPresetIndex(42);
    pedal->setEdited(true);
    // 513 is 0x0201; its bytes differ, so reading them in the wrong order would give 258.
    pedal->setPresetChangeCounter(513);
    ASSERT_EQ(device->queryDeviceInfo().size(), 38u);
    EXPECT_EQ(identifiedState(*device), (IdentifiedState{252, 2, 42, true, 513}));
}

// Each level is the top 24 bits of a DSP word, times 192 dB. The tenth
// group starts at byte 36 and would need a 39th byte: its low byte is 0.
TEST_F(TY252Identification, TenLevelReadingsTheLastWithoutItsLowByte) {
    plug(252);
    // The first nine words end in a zero byte, so cutting them to 24 bits loses nothing. The tenth
    // carries 0xFF in the byte that does not fit in the reply: read in full it would give about
    // -190.5, while with that byte as 0 it is 0x0F800000, or -192.
    const std::uint32_t words[10] = {0x00800000, 0x0F800000, 0x00400000, 0x0FC00000, 0x00200000,
                                     0x00000000, 0x00100000, 0x0FF00000, 0x00080000, 0x0F80FF00};
    const double expected[10] = {192.0, -192.0, 96.0, -96.0, 48.0, 0.0, 24.0, -24.0, 12.0, -192.0};
    // All ten words are set before the single query, so one reply has to carry them all and a
    // reading stored at the wrong index is noticed.
    for (int k = 0; k < 10; ++k) {
        pedal->setLevelWord(k, words[k]);
    }
    ASSERT_EQ(device->queryDeviceInfo().size(), 38u);
    const auto& brovel = dynamic_cast<TY252_USB&>(*device);
    for (std::size_t k = 0; k < 10; ++k) {
        EXPECT_DOUBLE_EQ(brovel.m_levels[k], expected[k]) << "reading " << k + 1;
    }
}

}  // namespace
}  // namespace orvel::testing
