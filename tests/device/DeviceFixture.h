#pragma once
// A device object opened on an emulated device of the maker, with the fake
// clock installed so that time-outs pass at once and are recorded.

#include "device/wxtyUsbDevice.h"
#include "sim/FakeClock.h"
#include "sim/FakeHidTransport.h"
#include "sim/FlashDeviceEmulator.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace orvel::testing {

inline constexpr int kPresetArea = 0x20000;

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

class DeviceFixture : public ::testing::Test {
protected:
    explicit DeviceFixture(std::shared_ptr<sim::FlashDeviceEmulator> model = nullptr)
        : emulator(model ? std::move(model) : std::make_shared<sim::FlashDeviceEmulator>(0x0101, L"Test pedal")) {
        emulator->setPresetArea(kPresetArea, 8);
        path = transport->plug(emulator);
        this->device =
            std::make_unique<wxtyUsbDevice>(0x0101, wxString::FromUTF8(path), "Test pedal", 0, 220, 1.0, 45, 10, 10);
        EXPECT_TRUE(this->device->open());
    }

    void loadFlash(int address, const std::vector<std::uint8_t>& bytes) {
        emulator->flash().load(static_cast<std::size_t>(address), bytes);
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
    std::shared_ptr<sim::FlashDeviceEmulator> emulator;
    std::string path;
    std::unique_ptr<wxtyUsbDevice> device;  // declared last: closes its handle before the transport goes
};

}  // namespace orvel::testing
