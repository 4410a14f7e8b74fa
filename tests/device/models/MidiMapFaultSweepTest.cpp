// The checked MIDI map write under a fault at every step, in both forms.
//
// EEPROM (models 248-253): four quarter writes without reply, then the map
// is read back. The EEPROM has no transaction and the quarters are written
// whatever became of the one before, so after a failure each quarter holds
// its old or its new bytes; success is reported only when the pedal holds
// the new map.
//
// Flash (model 270 and the 26X line): the sector is erased, header and map
// written, the block read back, and only then is the pedal told to take the
// map. Nothing goes out after a failed step, so the block holds the old map,
// or the erased sector (the factory map reads instead), or the new block up
// to the report that failed with the rest still erased. Reading does not
// check the header's sum, so such a cut block reads as the new map with its
// unwritten controllers unassigned (0xFF); success is reported only when the
// block is whole, and the pedal is told only then.

#include "FamilyFixture.h"
#include "Pedal26xFixture.h"

#include "sim/FaultSweep.h"
#include "sim/FlashDeviceEmulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvel::testing {
namespace {

using sim::Report;
using sim::SweepPoint;

constexpr std::size_t kMapSize = 128;
constexpr std::size_t kQuarter = 32;

// Two maps that differ in every byte, so any mix of them shows.
std::vector<std::uint8_t> oldMap() { return pattern(kMapSize, 0x10); }
std::vector<std::uint8_t> newMap() { return pattern(kMapSize, 0x93); }

// ---- EEPROM form ----

class EepromMidiMapFaultSweep : public FamilyFixture, public ::testing::WithParamInterface<int> {
protected:
    static constexpr int kMapAddress = 128;
    const std::vector<std::uint8_t> lowerHalf = pattern(128, 0x5A);

    void reset() {
        pedal->loadEeprom(0, lowerHalf);
        pedal->loadEeprom(kMapAddress, oldMap());
    }
    std::vector<std::uint8_t> eeprom(std::size_t from, std::size_t count) const {
        const auto bytes = pedal->eeprom();
        return {bytes.begin() + static_cast<std::ptrdiff_t>(from),
                bytes.begin() + static_cast<std::ptrdiff_t>(from + count)};
    }
    std::vector<std::uint8_t> heldMap() const { return eeprom(kMapAddress, kMapSize); }
};

TEST_P(EepromMidiMapFaultSweep, SuccessOnlyWhenThePedalHoldsTheNewMapAndEachQuarterIsOldOrNew) {
    plug(GetParam());
    transport->setRecordLimit(0);
    reset();
    bool clean = false;
    const sim::OperationSize size = sim::measure(*transport, [&] { clean = device->writeMidiMapChecked(newMap()); });
    ASSERT_TRUE(clean);
    ASSERT_EQ(heldMap(), newMap());
    ASSERT_EQ(size.answered, 4) << "the read-back of four quarters";
    ASSERT_EQ(size.reports, 8);

    for (const SweepPoint& point : sim::sweepPoints(size)) {
        SCOPED_TRACE(sim::describe(point));
        reset();
        sim::inject(*transport, path, point);
        const bool reported = device->writeMidiMapChecked(newMap());

        const std::vector<std::uint8_t> held = heldMap();
        const std::vector<std::uint8_t> was = oldMap();
        const std::vector<std::uint8_t> now = newMap();
        if (reported) {
            ASSERT_EQ(held, now) << "success reported for a map the pedal does not hold";
        }
        for (std::size_t q = 0; q < kMapSize / kQuarter; ++q) {
            const auto from = static_cast<std::ptrdiff_t>(q * kQuarter);
            const auto quarter = [from](const std::vector<std::uint8_t>& map) {
                return std::vector<std::uint8_t>(map.begin() + from, map.begin() + from + kQuarter);
            };
            ASSERT_TRUE(quarter(held) == quarter(was) || quarter(held) == quarter(now))
                << "quarter " << q << " holds bytes of neither map";
        }
        ASSERT_EQ(eeprom(0, 128), lowerHalf) << "the map write reached outside the map";

        transport->clearFaults(path);
        if (point.fault == sim::SweepFault::UnplugAfter) {
            device = &bed.plug(pedal, path);
        }
        ASSERT_EQ(device->readMidiMap(), held) << "the next read shows what the pedal holds";
        ASSERT_TRUE(device->writeMidiMapChecked(newMap())) << "the next write";
        ASSERT_EQ(device->readMidiMap(), newMap());
    }
}

INSTANTIATE_TEST_SUITE_P(Models, EepromMidiMapFaultSweep, ::testing::Values(249, 252),
                         [](const auto& testCase) { return "Model" + std::to_string(testCase.param); });

// ---- Flash form ----

constexpr int kUserBlock = 0x6000;
constexpr int kFactoryBlock = 0x5000;
constexpr std::size_t kBlockSize = 32 + kMapSize;  // header and map
constexpr std::size_t kUnits = kBlockSize / 32;    // the reports that write it

// How many 32-byte units of `block` the flash holds when it holds them in
// order and the rest erased; nothing when it holds anything else.
std::optional<std::size_t> unitsWritten(const std::vector<std::uint8_t>& flash,
                                        const std::vector<std::uint8_t>& block) {
    for (std::size_t k = 0; k <= kUnits; ++k) {
        std::vector<std::uint8_t> expected(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(32 * k));
        expected.resize(kBlockSize, 0xFF);
        if (flash == expected) {
            return k;
        }
    }
    return std::nullopt;
}

struct FlashCase {
    const char* name;
    std::function<std::shared_ptr<sim::FlashDeviceEmulator>()> make;
    // How often the pedal was told to take the map from flash.
    std::function<int(sim::FlashDeviceEmulator&)> told;
};

void PrintTo(const FlashCase& c, std::ostream* os) { *os << c.name; }

FlashCase model270() {
    return {"Model270", [] { return std::make_shared<sim::TY24XEmulator>(270); },
            [](sim::FlashDeviceEmulator& e) { return static_cast<sim::TY24XEmulator&>(e).midiMapNotifications(); }};
}
FlashCase family26x(const char* name, Model model) {
    return {name, [model] { return std::make_shared<sim::Family26xEmulator>(model); },
            [](sim::FlashDeviceEmulator& e) { return static_cast<sim::Family26xEmulator&>(e).midiMapReloads(); }};
}

class FlashMidiMapFaultSweep : public ::testing::TestWithParam<FlashCase> {
protected:
    void SetUp() override {
        emulator = GetParam().make();
        device = &bed.plug(emulator);
        path = bed.path();
        flash().eraseSector(kFactoryBlock / 4096);
        flash().load(kFactoryBlock, mapBlock(factoryMap));
    }
    sim::FlashMemory& flash() { return emulator->flash(); }
    void reset() {
        flash().eraseSector(kUserBlock / 4096);
        flash().load(kUserBlock, mapBlock(oldMap()));
    }
    std::vector<std::uint8_t> userBlock() { return flash().read(kUserBlock, kBlockSize); }
    int told() { return GetParam().told(*emulator); }

    const std::vector<std::uint8_t> factoryMap = pattern(kMapSize, 0x21);
    sim::EmulatedDevice<wxtyUsbDevice, sim::FlashDeviceEmulator> bed;
    sim::FakeHidTransport* const transport = &bed.transport();
    std::shared_ptr<sim::FlashDeviceEmulator> emulator;
    std::string path;
    wxtyUsbDevice* device = nullptr;
};

TEST_P(FlashMidiMapFaultSweep, NothingAfterAFailedStepAndThePedalIsToldOnlyOfAWholeBlock) {
    const std::vector<std::uint8_t> oldBlock = mapBlock(oldMap());
    const std::vector<std::uint8_t> newBlock = mapBlock(newMap());
    reset();
    ASSERT_EQ(device->readMidiMap(), oldMap());
    bool clean = false;
    const sim::OperationSize size = sim::measure(*transport, [&] { clean = device->writeMidiMapChecked(newMap()); });
    ASSERT_TRUE(clean);
    ASSERT_EQ(userBlock(), newBlock);
    ASSERT_EQ(told(), 1);
    ASSERT_EQ(size.answered, 1 + static_cast<int>(kUnits)) << "the erase and the read-back";
    ASSERT_EQ(size.reports, 2 + 2 * static_cast<int>(kUnits)) << "erase, writes, reads, the pedal told";

    for (const SweepPoint& point : sim::sweepPoints(size)) {
        SCOPED_TRACE(sim::describe(point));
        reset();
        transport->clearRecord();
        const int toldBefore = told();
        const int overUnerased = flash().writesOverUnerased();
        sim::inject(*transport, path, point);
        const bool reported = device->writeMidiMapChecked(newMap());

        const std::vector<std::uint8_t> held = userBlock();
        const std::vector<Report> reached = transport->outputReports(path);
        const bool eraseFailed = point.index == 0;  // the first answered request and the first report
        ASSERT_EQ(flash().writesOverUnerased(), overUnerased) << "written over flash that was not erased";
        if (eraseFailed) {
            ASSERT_TRUE(std::none_of(reached.begin(), reached.end(), [](const Report& r) { return r[0] == 0x35; }))
                << "written after an erase that was not confirmed";
        }
        if (!sim::hitsAReply(point.fault)) {
            ASSERT_EQ(reached.size(), static_cast<std::size_t>(point.index))
                << "reports went out after the one that failed";
        }
        const std::optional<std::size_t> units = unitsWritten(held, newBlock);
        ASSERT_TRUE(held == oldBlock || units) << "the block holds neither the old one nor a part of the new";
        if (reported) {
            ASSERT_EQ(held, newBlock) << "success reported for a block the flash does not hold";
            ASSERT_EQ(told(), toldBefore + 1);
        } else {
            ASSERT_EQ(told(), toldBefore) << "the pedal was told of a map that may not be whole";
        }

        transport->clearFaults(path);
        if (point.fault == sim::SweepFault::UnplugAfter) {
            device = &bed.plug(emulator, path);
        }
        // What the next read shows: the old map, the factory map for an
        // erased block, or the new one as far as it was written.
        std::vector<std::uint8_t> shown = oldMap();
        if (held != oldBlock && *units == 0) {
            shown = factoryMap;
        } else if (held != oldBlock) {
            shown = newMap();
            std::fill(shown.begin() + static_cast<std::ptrdiff_t>(32 * (*units - 1)), shown.end(), std::uint8_t{0xFF});
        }
        ASSERT_EQ(device->readMidiMap(), shown);
        ASSERT_TRUE(device->writeMidiMapChecked(newMap())) << "the next write";
        ASSERT_EQ(device->readMidiMap(), newMap());
    }
}

INSTANTIATE_TEST_SUITE_P(Pedals, FlashMidiMapFaultSweep,
                         ::testing::Values(model270(), family26x("Model262", Model::Oskaran),
                                           family26x("Model263", Model::Dravmor)),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace orvel::testing
