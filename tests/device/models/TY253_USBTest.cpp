// The Quintar Lo-Fi (253): locations without a parameter table, and the
// packed preset byte of its identification.

#include "FamilyFixture.h"

#include "device/DefaultMidiMap.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvel::testing {
namespace {

TEST(TY253Tables, LocationsButNoParameters) {
    const auto device = makeFamilyDevice(TY24X_USB::kProductId253);
    EXPECT_EQ(locationsOf(device->m_presetLocations), presetMemoryLocations());
    EXPECT_TRUE(device->m_factoryLocations.empty());
    EXPECT_TRUE(device->m_paramInfos.empty());
    EXPECT_EQ(defaultMidiMap(device->m_paramInfos), std::vector<std::uint8_t>(128, 255));
}

class TY253Identification : public FamilyFixture {};

// Byte 3 is the hardware byte here, byte 37 the preset (bits 0-6) with the
// edited flag (bit 7), bytes 35-36 the counter; the model number stays.
TEST_F(TY253Identification, PackedPresetByteAndHardwareInByte3) {
    plug(253);
    pedal->setHardwareByte(0x40);
    pedal->setPresetIndex(5);
    pedal->setEdited(true);  // byte 37 = 0x85
    pedal->setPresetChangeCounter(0x0102);
    const std::vector<std::uint8_t> reply = device->queryDeviceInfo();
    ASSERT_EQ(reply.size(), 38u);
    EXPECT_EQ(reply[37], 0x85);
    EXPECT_EQ(identifiedState(*device), (IdentifiedState{253, 0x40, 5, true, 0x0102}));

    pedal->setPresetIndex(127);
    pedal->setEdited(false);
    device->queryDeviceInfo();
    EXPECT_EQ(device->m_currentPreset, 127);
    EXPECT_FALSE(device->m_presetEdited);
}

}  // namespace
}  // namespace orvel::testing
