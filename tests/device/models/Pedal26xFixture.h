#pragma once
// A 26X-line device object opened on its emulated pedal, on the test bed:
// the fake clock installed, so that time-outs pass at once and are recorded,
// the object made by the product table for the pedal's product id. PedalCase lets
// one test run against each of the three models through the commands whose
// names they share but which each class declares for its own buffer size.

#include "device/models/ProductTable.h"
#include "device/models/TY260_USB.h"
#include "device/models/TY262_USB.h"
#include "device/models/TY263_USB.h"
#include "sim/EmulatedDevice.h"
#include "sim/Family26xEmulator.h"
#include "sim/Reports.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvel::testing {

using Model = sim::Family26xEmulator::Model;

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
    return {.name = name,
            .model = model,
            .productId = productId,
            .editBufferSize = Device::kEditBufferSize,
            .partLengths = std::move(parts),
            .create =
                [](int id, const wxString& path) {
                    return sim::asClass<Family26xDevice>(
                        createDeviceForProduct({.productId = id, .path = path, .productString = "pedal"}));
                },
            .readEditBuffer = [](Family26xDevice& d,
                                 std::span<std::uint8_t> out) { return static_cast<Device&>(d).readEditBuffer(out); },
            .writeEditBuffer =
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
    void plug(const PedalCase& pedal) { plugModel(pedal.model, pedal.productId); }
    template <class Device>
    Device& plugAs(Model model, int productId) {
        plugModel(model, productId);
        auto* typed = dynamic_cast<Device*>(device);
        if (typed == nullptr) {
            throw std::logic_error("the product table made another class for product " + std::to_string(productId));
        }
        return *typed;
    }

    std::vector<sim::Report> sent() const { return bed.sent(); }
    std::vector<int> replyTimeouts() const { return bed.replyTimeouts(); }

    sim::EmulatedDevice<Family26xDevice, sim::Family26xEmulator> bed;
    sim::FakeClock& clock = bed.clock();
    sim::FakeHidTransport* const transport = &bed.transport();
    std::shared_ptr<sim::Family26xEmulator> emulator;
    std::string path;
    Family26xDevice* device = nullptr;  // the bed's

private:
    // The bed makes the object for the emulator's product id: the pedal's own.
    void plugModel(Model model, int productId) {
        device = &bed.plug(std::make_shared<sim::Family26xEmulator>(model));
        EXPECT_EQ(bed.emulator().productId(), productId);
        emulator = bed.sharedEmulator();
        path = bed.path();
    }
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
