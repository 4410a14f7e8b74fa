#pragma once
// A 26X-line device object opened on its emulated pedal, with the fake clock
// installed so that time-outs pass at once and are recorded. PedalCase lets
// one test run against each of the three models through the commands whose
// names they share but which each class declares for its own buffer size.

#include "device/models/TY260_USB.h"
#include "device/models/TY262_USB.h"
#include "device/models/TY263_USB.h"
#include "sim/FakeClock.h"
#include "sim/FakeHidTransport.h"
#include "sim/Family26xEmulator.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace orvel::testing {

using Model = sim::Family26xEmulator::Model;

// An output report as the device receives it: 38 bytes starting with `head`.
inline sim::Report outReport(std::initializer_list<std::uint8_t> head) {
    sim::Report report(head);
    report.resize(38, 0);
    return report;
}

inline std::vector<std::uint8_t> counting(std::size_t n, std::uint8_t first = 1) {
    std::vector<std::uint8_t> bytes(n);
    for (std::size_t i = 0; i < n; ++i) {
        bytes[i] = static_cast<std::uint8_t>(first + i);
    }
    return bytes;
}

struct PedalCase {
    const char* name;
    Model model;
    int productId;
    int editBufferSize;
    std::vector<int> partLengths;  // of an edit-buffer read or write
    std::function<std::unique_ptr<Family26xDevice>(int productId, const wxString& path)> create;
    std::function<int(Family26xDevice&, std::span<std::uint8_t>)> readEditBuffer;
    std::function<int(Family26xDevice&, std::span<const std::uint8_t>)> writeEditBuffer;
};

template <class Device>
PedalCase pedalCase(const char* name, Model model, int productId, std::vector<int> parts) {
    return {name,
            model,
            productId,
            Device::kEditBufferSize,
            std::move(parts),
            [](int id, const wxString& path) {
                return std::make_unique<Device>(id, path, "pedal", 0, 220, 1.0, 45, 10, 10);
            },
            [](Family26xDevice& d, std::span<std::uint8_t> out) { return static_cast<Device&>(d).readEditBuffer(out); },
            [](Family26xDevice& d, std::span<const std::uint8_t> in) {
                return static_cast<Device&>(d).writeEditBuffer(in);
            }};
}

inline std::vector<PedalCase> allPedals() {
    return {pedalCase<TY260_USB>("Velmora", Model::Velmora, 512, {32, 23}),
            pedalCase<TY262_USB>("Oskaran", Model::Oskaran, 513, {32, 29}),
            pedalCase<TY263_USB>("Dravmor", Model::Dravmor, 514, {32, 25})};
}

inline std::string pedalName(const ::testing::TestParamInfo<PedalCase>& info) { return info.param.name; }

// gtest prints a failing case by its name instead of its bytes.
inline void PrintTo(const PedalCase& pedal, std::ostream* out) { *out << pedal.name; }

class PedalFixture {
protected:
    void plug(const PedalCase& pedal) {
        emulator = std::make_shared<sim::Family26xEmulator>(pedal.model);
        path = transport->plug(emulator);
        device = pedal.create(pedal.productId, wxString::FromUTF8(path));
        ASSERT_TRUE(device->open());
    }
    template <class Device>
    Device& plugAs(Model model, int productId) {
        emulator = std::make_shared<sim::Family26xEmulator>(model);
        path = transport->plug(emulator);
        device = std::make_unique<Device>(productId, wxString::FromUTF8(path), "pedal", 0, 220, 1.0, 45, 10, 10);
        EXPECT_TRUE(device->open());
        return static_cast<Device&>(*device);
    }

    std::vector<sim::Report> sent() const { return transport->outputReports(path); }
    // Timed reads only: the drain before each request reads with time-out 0.
    std::vector<int> replyTimeouts() const {
        std::vector<int> timeouts;
        for (const auto& call : transport->readCalls()) {
            if (call.timeoutMs != 0) {
                timeouts.push_back(call.timeoutMs);
            }
        }
        return timeouts;
    }

    sim::FakeClock clock;
    sim::ScopedDeviceClock useClock{clock};
    sim::ScopedFakeTransport transport;
    std::shared_ptr<sim::Family26xEmulator> emulator;
    std::string path;
    std::unique_ptr<Family26xDevice> device;  // declared last: closes its handle before the transport goes
};

class PerPedalTest : public PedalFixture, public ::testing::TestWithParam<PedalCase> {
protected:
    void SetUp() override { plug(GetParam()); }
};

template <class Device, Model kModel, int kProductId>
class OnePedalTest : public PedalFixture, public ::testing::Test {
protected:
    void SetUp() override { pedal = &plugAs<Device>(kModel, kProductId); }
    Device* pedal = nullptr;
};

}  // namespace orvel::testing
