// The Skarvo (250) and Skarvo Bass (251): their tables and the counter,
// edited flag and level readings of their identification.

#include "FamilyFixture.h"

#include "device/DefaultMidiMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvel::testing {
namespace {

// Row lists are compared in full here, so the later table tests can build model 250 alone and
// still hold for 251. The six labels go to the shared location builder, and both devices must give
// its result in the same order.
TEST(TY250Tables, BothProductIdsBuildTheSameTables) {
    const auto skarvo = makeFamilyDevice(productIdOfModel(250));
    const auto bass = makeFamilyDevice(productIdOfModel(251));
    const std::vector<Location> locations = presetMemoryLocations(
        {"(Circle) ", "(Triangle) ", "(Square) ", "(Circle Alt) ", "(Triangle Alt) ", "(Square Alt) "});
    EXPECT_EQ(locationsOf(skarvo->m_presetLocations), locations);
    EXPECT_EQ(locationsOf(bass->m_presetLocations), locations);
    EXPECT_TRUE(skarvo->m_factoryLocations.empty());
    EXPECT_EQ(rowsOf(*bass), rowsOf(*skarvo));
}

// The 65 rows are 26 for channel 1, 26 for channel 2 and a tail of 13. The size is asserted first
// because the fixed indexes and iterator ranges below would run past a shorter vector.
TEST(TY250Tables, SixtyFiveRowsInEditorOrder) {
    const std::vector<Row> rows = rowsOf(*makeFamilyDevice(productIdOfModel(250)));
    ASSERT_EQ(rows.size(), 65u);
    const std::vector<Row> firstEight = {
        {0, "Master Drive Ch1"}, {1, "Master Level Ch1"}, {2, "Bass Ch1"},         {4, "Mid Ch1"},
        {6, "Treble Ch1"},       {8, "Noise Gate Ch1"},   {58, "Wet/Dry Mix Ch1"}, {9, "Morph Ch1"},
    };
    EXPECT_EQ(std::vector<Row>(rows.begin(), rows.begin() + 8), firstEight);
    EXPECT_EQ(rows[25], (Row{54, "Multi-band Tremolo Depth Ch1"}));
    // Channel 2 repeats channel 1 with id + 61 and "Ch2" for "Ch1".
    for (std::size_t i = 0; i < 26; ++i) {
        // A name without "Ch1" stays as it is and only its id moves: row 9, "LFO To Morph" with id
        // 11, must come back as row 35 with id 72. A new channel 1 parameter therefore needs its
        // twin 26 rows later, or these bounds must change.
        std::string name = rows[i].name;
        if (const auto at = name.find("Ch1"); at != std::string::npos) {
            name.replace(at, 3, "Ch2");
        }
        EXPECT_EQ(rows[26 + i], (Row{rows[i].id + 61, name}));
    }
    // The editor lists two rows of one name, its 10th and 36th.
    EXPECT_EQ(rows[9], (Row{11, "LFO To Morph"}));
    EXPECT_EQ(rows[35], (Row{72, "LFO To Morph"}));
    // The third value of a row is the MIDI controller that the reset map ties to that id. Rows
    // written without it expect the default of Row.
    const std::vector<Row> tail = {
        {123, "Envelope Input Gain"},
        {124, "Envelope Attack"},
        {125, "Balance"},
        {126, "Envelope To Balance"},
        {127, "LFO To Balance"},
        {250, "Remote Tap Tempo", 93},
        {249, "Remote Expression Pedal", 100},
        {251, "Engaged/Bypass", 102},
        {254, "Preset Recall (OFF)", 103},
        {253, "Preset Recall (ON)", 104},
        {252, "Engaged/Bypass Toggle", 105},
        {247, "Increment Preset", 106},
        {248, "Decrement Preset", 107},
    };
    EXPECT_EQ(std::vector<Row>(rows.begin() + 52, rows.end()), tail);
}

TEST(TY250Tables, MidiMapResetAssignsTheRemoteFunctions) {
    EXPECT_EQ(defaultMidiMap(makeFamilyDevice(productIdOfModel(250))->m_paramInfos), remoteFunctionsMap());
}

class TY250Identification : public FamilyFixture {};

TEST_F(TY250Identification, CounterEditedFlagAndPresetFromTheReply) {
    plug(251);
    // Each value differs from the others, so fields stored in the wrong place show up. 127 is the
    // highest preset index, and 0xBEEF has two unlike bytes, so a swapped counter would read
    // 0xEFBE.
    pedal->setHardwareByte(3);
    pedal->setPresetIndex(127);
    pedal->setEdited(true);
    pedal->setPresetChangeCounter(0xBEEF);
    ASSERT_EQ(device->queryDeviceInfo().size(), 38u);
    EXPECT_EQ(identifiedState(*device), (IdentifiedState{251, 3, 127, true, 0xBEEF}));
    // Only the flag changes before the second query, which shows that a later reply can clear it
    // as well as set it.
    pedal->setEdited(false);
    device->queryDeviceInfo();
    EXPECT_FALSE(device->m_presetEdited);
}

// Each level is a DSP word (1.0 = 0x800000) times 192 dB.
TEST_F(TY250Identification, LevelReadingsOfBothChannels) {
    struct Case {
        std::uint32_t word1;
        std::uint32_t word2;
        double level1;
        double level2;
    };
    // Words with the top of their 28 bits set are negative: 0x0FF00000 less 0x10000000 is
    // -0x100000, which is -0.125, and times 192 gives -24. The two channels get different values
    // in each case, so a mix-up of the readings fails.
    const Case cases[] = {
        {0x00800000, 0x0F800000, 192.0, -192.0},  // +1.0 and a negative 28-bit word, -1.0
        {0x00400000, 0x00000000, 96.0, 0.0},
        {0x0FF00000, 0x00100000, -24.0, 24.0},
    };
    plug(250);
    for (const Case& c : cases) {
        pedal->setLevelWord(0, c.word1);
        pedal->setLevelWord(1, c.word2);
        ASSERT_EQ(device->queryDeviceInfo().size(), 38u);
        // The levels belong to the model class, so the base pointer has to be cast down; the
        // assertion ends the test before a null result is used.
        auto* skarvo = dynamic_cast<TY250_USB*>(device);
        ASSERT_NE(skarvo, nullptr);
        EXPECT_DOUBLE_EQ(skarvo->m_levels[0], c.level1);
        EXPECT_DOUBLE_EQ(skarvo->m_levels[1], c.level2);
    }
}

TEST_F(TY250Identification, FailedAnswerKeepsTheLevels) {
    plug(250);
    pedal->setLevelWord(0, 0x00800000);
    device->queryDeviceInfo();
    // The pedal's level is changed before the fault, so the old 192 can remain only if the 20-byte
    // answer is dropped. With the word left alone, a kept level and a newly read one would look
    // the same.
    pedal->setLevelWord(0, 0);
    transport->injectFault(path, sim::Fault::shortReport(20));
    EXPECT_TRUE(device->queryDeviceInfo().empty());
    EXPECT_DOUBLE_EQ(dynamic_cast<TY250_USB&>(*device).m_levels[0], 192.0);
}

}  // namespace
}  // namespace orvel::testing
