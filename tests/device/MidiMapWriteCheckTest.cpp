// The checked MIDI map write of the device base: a map counts as stored only
// when the device gives it back.

#include "device/wxtyUsbDevice.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A device whose map lives in memory; it may drop what it is given.
class MapKeepingDevice : public wxtyUsbDevice {
public:
    std::vector<std::uint8_t> readMidiMap() override { return stored; }
    void writeMidiMap(std::vector<std::uint8_t> map) override {
        if (keeps) {
            stored = std::move(map);
        }
    }

    std::vector<std::uint8_t> stored;
    bool keeps = true;
};

TEST(MidiMapWriteCheck, CountsOnlyAMapTheDeviceGivesBack) {
    const std::vector<std::uint8_t> map(128, 7);

    MapKeepingDevice keeping;
    EXPECT_TRUE(keeping.writeMidiMapChecked(map));

    MapKeepingDevice dropping;
    dropping.keeps = false;
    dropping.stored = std::vector<std::uint8_t>(128, 255);
    EXPECT_FALSE(dropping.writeMidiMapChecked(map));

    // An empty map reads like a failed read: never a success.
    EXPECT_FALSE(keeping.writeMidiMapChecked({}));

    // A device without a map stores nothing.
    wxtyUsbDevice plain;
    EXPECT_FALSE(plain.writeMidiMapChecked(map));
}

}  // namespace
