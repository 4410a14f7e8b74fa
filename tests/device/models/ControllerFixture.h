#pragma once
// A model's device object opened on its emulator, on the test bed: the fake
// clock installed, so that time-outs pass at once and are recorded, the
// object made by the product table for the emulator's product id. A fault
// can hit any step of an operation made of many requests through
// bed.injectFaultAfter.

#include "sim/EmulatedDevice.h"
#include "sim/Reports.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvel::testing {

template <class Device, class Emulator>
class ControllerFixture : public ::testing::Test {
protected:
    explicit ControllerFixture(std::shared_ptr<Emulator> model = std::make_shared<Emulator>())
        : bed(std::move(model)) {}

    std::vector<sim::Report> sent() const { return bed.sent(); }
    std::vector<int> replyTimeouts() const { return bed.replyTimeouts(); }

    sim::EmulatedDevice<Device, Emulator> bed;
    sim::FakeClock& clock = bed.clock();
    sim::FakeHidTransport* const transport = &bed.transport();
    const std::shared_ptr<Emulator> emulator = bed.sharedEmulator();
    const std::string path = bed.path();
    Device* const device = &bed.device();
};

}  // namespace orvel::testing
