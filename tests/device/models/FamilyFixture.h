#pragma once
// A 24X-family device object opened on the family emulator, built by product
// id as the device manager builds it, with the fake clock installed so that
// time-outs pass at once and are recorded.

#include "device/models/ProductTable.h"
#include "device/models/TY248_USB.h"
#include "device/models/TY249_USB.h"
#include "device/models/TY24X_USB.h"
#include "device/models/TY250_USB.h"
#include "device/models/TY252_USB.h"
#include "device/models/TY253_USB.h"
#include "device/models/TY270_USB.h"
#include "sim/FakeClock.h"
#include "sim/FakeHidTransport.h"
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

// The class the device manager picks for a product id, with its card
// geometry; null for a product outside the family.
inline std::unique_ptr<TY24X_USB> makeFamilyDevice(int productId, const std::string& path = "test-path") {
    DeviceConstruction construction;
    construction.productId = productId;
    construction.path = wxString::FromUTF8(path);
    construction.productString = "Test pedal";
    std::unique_ptr<wxtyUsbDevice> device = createDeviceForProduct(construction);
    if (dynamic_cast<TY24X_USB*>(device.get()) == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<TY24X_USB>(static_cast<TY24X_USB*>(device.release()));
}

// An output report as the pedal receives it: 38 bytes starting with `head`.
inline sim::Report request(std::initializer_list<std::uint8_t> head) {
    sim::Report report(head);
    report.resize(38, 0);
    return report;
}

inline std::vector<std::uint8_t> pattern(std::size_t n, std::uint8_t first = 1) {
    std::vector<std::uint8_t> bytes(n);
    for (std::size_t i = 0; i < n; ++i) {
        bytes[i] = static_cast<std::uint8_t>(first + 7 * i);
    }
    return bytes;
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
        path = transport->plug(pedal);
        device = makeFamilyDevice(pedal->productId(), path);
        ASSERT_NE(device, nullptr);
        ASSERT_TRUE(device->open());
        if (model < 248) {
            device->m_model = model;
        }
        device->m_firmwareVersion = firmware;
    }

    std::vector<sim::Report> sent() const { return transport->outputReports(path); }
    // Timed reads of the plugged pedal only: the drain before each request
    // reads with time-out 0.
    std::vector<int> replyTimeouts() const {
        std::vector<int> timeouts;
        for (const auto& call : transport->readCalls()) {
            if (call.path == path && call.timeoutMs != 0) {
                timeouts.push_back(call.timeoutMs);
            }
        }
        return timeouts;
    }
    // Queues faults so that the next `count` replies arrive untouched.
    void passReplies(int count) {
        transport->injectFault(path, sim::Fault::lateReply(sim::FakeClock::duration::zero()), count);
    }

    sim::FakeClock clock;
    sim::ScopedDeviceClock useClock{clock};
    sim::ScopedFakeTransport transport;
    std::shared_ptr<sim::TY24XEmulator> pedal;
    std::string path;
    std::unique_ptr<TY24X_USB> device;  // declared last: closes its handle before the transport goes
};

}  // namespace orvel::testing
