#pragma once
// A device object of the base class opened on the flash device emulator, on
// the test bed: the fake clock installed, so that time-outs pass at once and
// are recorded. The base class has no row in the product table (product
// 0x0101 is no model), so the bed makes it directly.

#include "device/models/ProductTable.h"
#include "device/wxtyUsbDevice.h"
#include "sim/EmulatedDevice.h"
#include "sim/FlashDeviceEmulator.h"
#include "sim/Reports.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvel::testing {

inline constexpr int kPresetArea = 0x20000;

class DeviceFixture : public ::testing::Test {
protected:
    explicit DeviceFixture(std::shared_ptr<sim::FlashDeviceEmulator> model = nullptr)
        : bed(withPresetArea(model ? std::move(model)
                                   : std::make_shared<sim::FlashDeviceEmulator>(0x0101, L"Test pedal")),
              &makeDevice<wxtyUsbDevice>) {}

    void loadFlash(int address, const std::vector<std::uint8_t>& bytes) {
        emulator->flash().load(static_cast<std::size_t>(address), bytes);
    }
    std::vector<sim::Report> sent() const { return bed.sent(); }
    std::vector<int> replyTimeouts() const { return bed.replyTimeouts(); }

    sim::EmulatedDevice<wxtyUsbDevice, sim::FlashDeviceEmulator> bed;
    sim::FakeClock& clock = bed.clock();
    sim::FakeHidTransport* const transport = &bed.transport();
    const std::shared_ptr<sim::FlashDeviceEmulator> emulator = bed.sharedEmulator();
    const std::string path = bed.path();
    wxtyUsbDevice* device = &bed.device();  // the bed's; a test that plugs again points it at the new one

private:
    static std::shared_ptr<sim::FlashDeviceEmulator> withPresetArea(std::shared_ptr<sim::FlashDeviceEmulator> model) {
        model->setPresetArea(kPresetArea, 8);
        return model;
    }
};

}  // namespace orvel::testing
