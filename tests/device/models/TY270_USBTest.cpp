// The Zorb (270): its tables, the MIDI map its defaults give, and the
// firmware-gated fields of its identification.

#include "FamilyFixture.h"

#include "device/DefaultMidiMap.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace orvel::testing {
namespace {

TEST(TY270Tables, LocationsAndTheFirstAndLastRows) {
    const auto device = makeFamilyDevice(TY24X_USB::kProductId270);
    EXPECT_EQ(locationsOf(device->m_presetLocations), presetMemoryLocations());
    EXPECT_TRUE(device->m_factoryLocations.empty());

    const std::vector<Row> rows = rowsOf(*device);
    ASSERT_EQ(rows.size(), 120u);
    const std::vector<Row> first = {
        {0, "Master Volume (Output)", 0},
        {1, "Input 1 Trim", 1},
        {2, "Input 2 Trim", 2},
        {3, "Channel 1, Band 1 - Level", 3},
    };
    EXPECT_EQ(std::vector<Row>(rows.begin(), rows.begin() + 4), first);
    const std::vector<Row> last = {
        {99, "Enable External Control"},      {247, "Preset Decrement", 80},       {248, "Preset Increment", 82},
        {246, "Enable/Disable Tuner", 83},    {245, "Tuner Input Select"},         {249, "Remote Switch Function", 94},
        {250, "Remote Expression", 100},      {251, "Bypass/Engage", 101},         {252, "Toggle Bypass/Engage", 102},
        {253, "Recall Preset Bypassed", 103}, {254, "Recall Preset Engaged", 104},
    };
    EXPECT_EQ(std::vector<Row>(rows.end() - 11, rows.end()), last);
}

// Positions 70-77 (counted from 1): phases, mutes, constant-Q switches, gains.
TEST(TY270Tables, ChannelSwitchesInEditorOrder) {
    const std::vector<Row> rows = rowsOf(*makeFamilyDevice(TY24X_USB::kProductId270));
    ASSERT_EQ(rows.size(), 120u);
    const std::vector<Row> switches = {
        {100, "Channel 1 Phase"},   {101, "Channel 2 Phase"},      {112, "Channel 1 Mute"},
        {113, "Channel 2 Mute"},    {110, "Channel 1 Constant Q"}, {111, "Channel 2 Constant Q"},
        {69, "Channel 1 Gain", 69}, {70, "Channel 2 Gain", 70},
    };
    EXPECT_EQ(std::vector<Row>(rows.begin() + 69, rows.begin() + 77), switches);
    const std::vector<Row> types = {
        {63, "Channel 1, Band 1 Type"},  {64, "Channel 1, Band 10 Type"}, {65, "Channel 2, Band 1 Type"},
        {66, "Channel 2, Band 10 Type"}, {67, "Channel 1 Config"},        {68, "Channel 2 Config"},
    };
    EXPECT_EQ(std::vector<Row>(rows.begin() + 63, rows.begin() + 69), types);
    EXPECT_EQ(rows[83], (Row{77, "Gate Source"}));
    EXPECT_EQ(rows[84], (Row{78, "Channel 1 Input High Pass", 71}));
}

// Every band's rows carry the ids of their formula and the band in the name.
TEST(TY270Tables, BandRowsFollowTheirIdFormulas) {
    const std::vector<Row> rows = rowsOf(*makeFamilyDevice(TY24X_USB::kProductId270));
    ASSERT_EQ(rows.size(), 120u);
    struct Kind {
        const char* suffix;
        int firstId;
        std::size_t firstPosition;
        bool defaultIsId;
    };
    for (const Kind& kind : {Kind{" - Level", 3, 3, true}, Kind{" - Frequency", 23, 23, true},
                             Kind{" - Q", 43, 43, true}, Kind{" - High Res. Level", 128, 89, false}}) {
        for (int c = 1; c <= 2; ++c) {
            for (int b = 1; b <= 10; ++b) {
                const int offset = 10 * (c - 1) + (b - 1);
                const int id = kind.firstId + offset;
                const std::string name = "Channel " + std::to_string(c) + ", Band " + std::to_string(b) + kind.suffix;
                EXPECT_EQ(rows[kind.firstPosition + static_cast<std::size_t>(offset)],
                          (Row{id, name, kind.defaultIsId ? id : -1}));
            }
        }
    }
    std::set<int> ids;
    for (const Row& row : rows) {
        EXPECT_TRUE(ids.insert(row.id).second) << "id " << row.id << " twice";
        EXPECT_NE(row.id, 255);
    }
}

TEST(TY270Tables, MidiMapResetAssigns77Controllers) {
    std::vector<std::uint8_t> expected = midiMapWith({{69, 69},
                                                      {70, 70},
                                                      {71, 78},
                                                      {72, 79},
                                                      {73, 80},
                                                      {80, 247},
                                                      {82, 248},
                                                      {83, 246},
                                                      {94, 249},
                                                      {100, 250},
                                                      {101, 251},
                                                      {102, 252},
                                                      {103, 253},
                                                      {104, 254}});
    for (int cc = 0; cc <= 62; ++cc) {
        expected[static_cast<std::size_t>(cc)] = static_cast<std::uint8_t>(cc);
    }
    const std::vector<std::uint8_t> map = defaultMidiMap(makeFamilyDevice(TY24X_USB::kProductId270)->m_paramInfos);
    EXPECT_EQ(map, expected);
    EXPECT_EQ(std::count_if(map.begin(), map.end(), [](std::uint8_t id) { return id != 255; }), 77);
}

class TY270Identification : public FamilyFixture {};

// From firmware 1.16 byte 37 packs the preset with the edited flag and the
// counter sits in 35-36; before it byte 37 is the preset alone.
TEST_F(TY270Identification, PresetByteAndCounterFromFirmware116) {
    struct Case {
        int minor;
        int pedalPreset;  // what the pedal puts in byte 37 (with edited, from 1.16)
        IdentifiedState expected;
    };
    const Case cases[] = {
        {15, 133, {270, 0x20, 133, false, 77}},  // byte 37 = 0x85: all preset
        {16, 5, {270, 0x20, 5, true, 0x0304}},   // byte 37 = 0x85: preset 5, edited
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minor);
        plug(270);
        device->m_presetChecksum = 77;
        device->m_presetEdited = false;
        pedal->setFirmware(1, c.minor);
        pedal->setHardwareByte(0x20);
        pedal->setPresetIndex(c.pedalPreset);
        pedal->setEdited(true);
        pedal->setPresetChangeCounter(0x0304);
        const std::vector<std::uint8_t> reply = device->queryDeviceInfo();
        ASSERT_EQ(reply.size(), 38u);
        EXPECT_EQ(reply[37], 0x85);
        EXPECT_EQ(identifiedState(*device), c.expected);
    }
}

// The Zorb's boot loader answers from version 2, and a reply of another code
// leaves boot mode as it was.
TEST_F(TY270Identification, BootLoaderVersion2AndAForeignCodeKeepsBootMode) {
    plug(270);
    pedal->setBootMode(true);
    pedal->setBootLoaderVersion(2);
    EXPECT_TRUE(device->queryDeviceInfo().empty());
    EXPECT_TRUE(device->m_inBootMode);
    EXPECT_EQ(device->m_name.load(), "Zorb");
    EXPECT_EQ(device->m_firmwareText.load(), "bootloader v2");
    EXPECT_EQ(device->m_model, 270);

    transport->injectFault(path, sim::Fault::wrongReplyCode('C'));
    EXPECT_TRUE(device->queryDeviceInfo().empty());
    EXPECT_TRUE(device->m_inBootMode);
}

}  // namespace
}  // namespace orvel::testing
