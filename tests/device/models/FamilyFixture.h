#pragma once
// A 24X-family device object opened on the family emulator, built by product
// id as the device list builds it, on the test bed: the fake clock installed,
// so that time-outs pass at once and are recorded.

#include "device/models/ProductTable.h"
#include "device/models/TY248_USB.h"
#include "device/models/TY249_USB.h"
#include "device/models/TY24X_USB.h"
#include "device/models/TY250_USB.h"
#include "device/models/TY252_USB.h"
#include "device/models/TY253_USB.h"
#include "device/models/TY270_USB.h"
#include "formats/Checksums.h"
#include "sim/EmulatedDevice.h"
#include "sim/Reports.h"
#include "sim/TY24XEmulator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace orvel::testing {

// The object the device list makes for a product id, unopened; null when the
// product is no member of the family.
inline std::unique_ptr<TY24X_USB> makeFamilyDevice(int productId, const std::string& path = "test-path") {
    return sim::asClass<TY24X_USB>(createDeviceForProduct(
        {.productId = productId, .path = wxString::FromUTF8(path), .productString = "Test pedal"}));
}

// A parameter row and a preset location as plain values, so whole lists
// compare against literal expectations and print readably when they differ.
struct Row {
    int id;
    std::string name;
    int cc = -1;
    bool operator==(const Row&) const = default;
};
inline void PrintTo(const Row& row, std::ostream* os) { *os << row.id << " \"" << row.name << "\" (" << row.cc << ")"; }

inline std::vector<Row> rowsOf(const wxtyUsbDevice& device) {
    std::vector<Row> rows;
    for (const TYParamInfo* info : device.m_paramInfos) {
        rows.push_back({info->paramId, info->name.utf8_string(), info->defaultCC});
    }
    return rows;
}

struct Location {
    int number;
    int kind;
    std::string name;
    std::string label;
    int address;
    int readOnly = 0;
    bool operator==(const Location&) const = default;
};
inline void PrintTo(const Location& l, std::ostream* os) {
    *os << l.number << " kind " << l.kind << " \"" << l.name << "\" label \"" << l.label << "\" at 0x" << std::hex
        << l.address << std::dec << (l.readOnly ? " read-only" : "");
}

// The fields a table builds; also checks that nothing else was set.
inline std::vector<Location> locationsOf(const std::vector<TYPresetLocation>& list) {
    std::vector<Location> locations;
    for (const TYPresetLocation& l : list) {
        EXPECT_FALSE(l.valid);
        EXPECT_FALSE(l.hasName);
        EXPECT_TRUE(l.data.empty());
        EXPECT_TRUE(l.nameBytes.empty());
        EXPECT_EQ(l.version, 0);
        locations.push_back({l.number, l.kind, l.name.utf8_string(), l.label.utf8_string(), l.address, l.readOnly});
    }
    return locations;
}

// The user locations of a 128-preset model: 0-127 at 0x80000 + n·0x1000,
// named "B", of kind 0, with `labels` on the first locations.
inline std::vector<Location> presetMemoryLocations(const std::vector<std::string>& labels = {}) {
    std::vector<Location> locations;
    for (int n = 0; n < 128; ++n) {
        const auto i = static_cast<std::size_t>(n);
        locations.push_back({n, 0, "B", i < labels.size() ? labels[i] : "", 0x80000 + n * 0x1000});
    }
    return locations;
}

// A 128-byte MIDI map: 255 (unassigned) except the given controller -> id pairs.
inline std::vector<std::uint8_t> midiMapWith(std::initializer_list<std::pair<int, int>> assignments) {
    std::vector<std::uint8_t> map(128, 255);
    for (const auto& [cc, id] : assignments) {
        map[static_cast<std::size_t>(cc)] = static_cast<std::uint8_t>(id);
    }
    return map;
}

// A MIDI map's block in flash, as a checked write leaves it: id CF 92 (CF and
// another `idLow` is no map block), the map's length and byte sum low byte
// first, the rest of the 32-byte header zero, then the map.
inline std::vector<std::uint8_t> mapBlock(const std::vector<std::uint8_t>& map, std::uint8_t idLow = 0x92) {
    std::vector<std::uint8_t> block(32, 0);
    block[0] = 0xCF;
    block[1] = idLow;
    block[2] = static_cast<std::uint8_t>(map.size());
    block[3] = static_cast<std::uint8_t>(map.size() >> 8);
    const int sum = byteSum16(map);
    block[4] = static_cast<std::uint8_t>(sum);
    block[5] = static_cast<std::uint8_t>(sum >> 8);
    block.insert(block.end(), map.begin(), map.end());
    return block;
}

// The remote functions' default map of models 248 to 251.
inline std::vector<std::uint8_t> remoteFunctionsMap() {
    return midiMapWith({{93, 250}, {100, 249}, {102, 251}, {103, 254}, {104, 253}, {105, 252}, {106, 247}, {107, 248}});
}

// What identification of a 128-preset model reads: the device fields it may write.
struct IdentifiedState {
    int model;
    int hardware;
    int preset;
    bool edited;
    int counter;
    bool operator==(const IdentifiedState&) const = default;
};
inline void PrintTo(const IdentifiedState& s, std::ostream* os) {
    *os << "model " << s.model << ", hardware " << s.hardware << ", preset " << s.preset << ", edited " << s.edited
        << ", counter " << s.counter;
}
inline IdentifiedState identifiedState(const wxtyUsbDevice& device) {
    return {device.m_model, device.m_hardwareVersion, device.m_currentPreset, device.m_presetEdited,
            device.m_presetChecksum};
}

class FamilyFixture : public ::testing::Test {
protected:
    // Plugs a pedal of `model` and opens the device object for its product id.
    // Identification is not part of these tests: the one-knob models get the
    // model number and firmware it would have found.
    void plug(int model, double firmware = 1.20) {
        pedal = std::make_shared<sim::TY24XEmulator>(model);
        device = &bed.plug(pedal);
        path = bed.path();
        if (model < 248) {
            device->m_model = model;
        }
        device->m_firmwareVersion = firmware;
    }

    // The plugged pedal's reports and timed reads only.
    std::vector<sim::Report> sent() const { return bed.sent(); }
    std::vector<int> replyTimeouts() const { return bed.replyTimeouts(); }
    // Lets the next `count` replies arrive untouched, so that a fault queued
    // after them hits a later step.
    void passReplies(int count) { bed.injectFault(sim::Fault::passReply(), count); }

    sim::EmulatedDevice<TY24X_USB, sim::TY24XEmulator> bed;
    sim::FakeClock& clock = bed.clock();
    sim::FakeHidTransport* const transport = &bed.transport();
    std::shared_ptr<sim::TY24XEmulator> pedal;
    std::string path;
    TY24X_USB* device = nullptr;  // the bed's
};

}  // namespace orvel::testing
