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
// to the report that failed with the rest still erased. Success is reported
// only when the block is whole, and the pedal is told only then.
//
// Reading checks the header's length and sum against the map behind it, so
// a cut block, like any block whose length or sum is wrong, reads as a
// damaged user map with the factory map (or none) in its place: never as the
// user's map with its unwritten controllers unassigned.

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
using State = MidiMapRead::State;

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
        ASSERT_EQ(device->readMidiMapChecked().state, State::User) << "nothing in EEPROM reads as damaged";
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

    int cutBlocks = 0;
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
        // What the next read finds: the old map, the new one when the block
        // is whole, no user map in an erased block, and a damaged one in a
        // block cut short; the factory map shows for the last two.
        State state = State::User;
        std::vector<std::uint8_t> shown = oldMap();
        if (held == newBlock) {
            shown = newMap();
        } else if (held != oldBlock) {
            state = *units == 0 ? State::NoUserMap : State::Damaged;
            shown = factoryMap;
            cutBlocks += *units == 0 ? 0 : 1;
        }
        const MidiMapRead read = device->readMidiMapChecked();
        ASSERT_EQ(read.state, state);
        ASSERT_EQ(read.map, shown);
        ASSERT_EQ(device->readMidiMap(), shown) << "the plain read goes by the same map";
        ASSERT_TRUE(device->writeMidiMapChecked(newMap())) << "the next write";
        ASSERT_EQ(device->readMidiMap(), newMap());
    }
    EXPECT_GT(cutBlocks, 0) << "no point of the sweep left a block cut short";
}

// ---- Reading a damaged block ----

// What can be wrong with the user block of newMap(): a write cut short at
// each of its steps, a length other than the map's, a sum that does not add
// up. Each reads as damaged, never as the user's map.
struct Damage {
    const char* what;
    std::function<void(std::vector<std::uint8_t>& block)> apply;
};

void setLe16(std::vector<std::uint8_t>& block, std::size_t at, int value) {
    block[at] = static_cast<std::uint8_t>(value);
    block[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

Damage cutAfter(const char* what, std::size_t units) {
    return {what, [units](std::vector<std::uint8_t>& block) {
                std::fill(block.begin() + static_cast<std::ptrdiff_t>(32 * units), block.end(), std::uint8_t{0xFF});
            }};
}

const Damage kDamages[] = {
    cutAfter("cut after the header", 1),
    cutAfter("cut after two of the four map chunks", 3),
    cutAfter("cut before the last map chunk", 4),
    {"length 127", [](auto& block) { setLe16(block, 2, 127); }},
    {"length 129", [](auto& block) { setLe16(block, 2, 129); }},
    {"length 0", [](auto& block) { setLe16(block, 2, 0); }},
    {"length 128 + 256 (the high byte set)", [](auto& block) { setLe16(block, 2, 128 + 256); }},
    {"the sum one too high", [](auto& block) { setLe16(block, 4, byteSum16(newMap()) + 1); }},
    {"the sum of another map", [](auto& block) { setLe16(block, 4, byteSum16(oldMap())); }},
    {"a map byte other than the one summed", [](auto& block) { block[32 + 77] ^= 0x04; }},
    {"the last map byte other than the one summed", [](auto& block) { block[32 + 127] ^= 0x80; }},
};

std::vector<std::uint8_t> damagedBlock(const Damage& damage) {
    std::vector<std::uint8_t> block = mapBlock(newMap());
    damage.apply(block);
    return block;
}

TEST_P(FlashMidiMapFaultSweep, ADamagedUserBlockReadsAsDamagedWithTheFactoryMapOrNone) {
    // Where the factory map lives: whole, erased, or damaged itself.
    struct Factory {
        const char* what;
        std::function<void(sim::FlashMemory&)> put;
        std::vector<std::uint8_t> shown;
    };
    std::vector<std::uint8_t> damagedFactory = mapBlock(factoryMap);
    damagedFactory[32] ^= 0x01;
    const Factory factories[] = {
        {"the factory map whole", [&](sim::FlashMemory& f) { f.load(kFactoryBlock, mapBlock(factoryMap)); },
         factoryMap},
        {"no factory map", [](sim::FlashMemory&) {}, {}},
        {"the factory map damaged too", [&](sim::FlashMemory& f) { f.load(kFactoryBlock, damagedFactory); }, {}},
    };
    for (const Factory& factory : factories) {
        SCOPED_TRACE(factory.what);
        flash().eraseSector(kFactoryBlock / 4096);
        factory.put(flash());
        for (const Damage& damage : kDamages) {
            SCOPED_TRACE(damage.what);
            flash().eraseSector(kUserBlock / 4096);
            flash().load(kUserBlock, damagedBlock(damage));
            transport->clearRecord();

            const MidiMapRead read = device->readMidiMapChecked();
            EXPECT_EQ(read.state, State::Damaged);
            EXPECT_EQ(read.map, factory.shown);
            EXPECT_EQ(device->readMidiMap(), factory.shown);
            const std::vector<Report> reached = transport->outputReports(path);
            EXPECT_TRUE(std::all_of(reached.begin(), reached.end(), [](const Report& r) { return r[0] == 0x36; }))
                << "a read of a damaged map wrote to the pedal";
            EXPECT_EQ(userBlock(), damagedBlock(damage)) << "the damaged block is left as it is";
        }

        // Beside them: a whole block is the user's, a missing one no user map.
        flash().eraseSector(kUserBlock / 4096);
        flash().load(kUserBlock, mapBlock(newMap()));
        MidiMapRead read = device->readMidiMapChecked();
        EXPECT_EQ(read.state, State::User);
        EXPECT_EQ(read.map, newMap());
        flash().eraseSector(kUserBlock / 4096);
        read = device->readMidiMapChecked();
        EXPECT_EQ(read.state, State::NoUserMap);
        EXPECT_EQ(read.map, factory.shown);
    }
}

// A fault at any step of reading a damaged block: the read fails with no map,
// or finds the damage; it never gives the damaged map, nor the factory map
// as the user's.
TEST_P(FlashMidiMapFaultSweep, AFaultWhileReadingADamagedBlockNeverGivesAMapAsTheUsers) {
    for (const Damage& damage : {kDamages[1], kDamages[7]}) {
        SCOPED_TRACE(damage.what);
        flash().eraseSector(kUserBlock / 4096);
        flash().load(kUserBlock, damagedBlock(damage));
        MidiMapRead clean;
        const sim::OperationSize size = sim::measure(*transport, [&] { clean = device->readMidiMapChecked(); });
        ASSERT_EQ(clean.state, State::Damaged);
        ASSERT_EQ(clean.map, factoryMap);
        ASSERT_EQ(size.answered, 10) << "both blocks, header and map";

        for (const SweepPoint& point : sim::sweepPoints(size)) {
            SCOPED_TRACE(sim::describe(point));
            sim::inject(*transport, path, point);
            const MidiMapRead read = device->readMidiMapChecked();
            if (read.state == State::Failed) {
                EXPECT_TRUE(read.map.empty()) << "a failed read gave a map";
            } else {
                EXPECT_EQ(read.state, State::Damaged);
                EXPECT_EQ(read.map, factoryMap);
            }
            transport->clearFaults(path);
            if (point.fault == sim::SweepFault::UnplugAfter) {
                device = &bed.plug(emulator, path);
            }
            const MidiMapRead next = device->readMidiMapChecked();
            EXPECT_EQ(next.state, State::Damaged) << "the next read";
            EXPECT_EQ(next.map, factoryMap);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pedals, FlashMidiMapFaultSweep,
                         ::testing::Values(model270(), family26x("Model262", Model::Oskaran),
                                           family26x("Model263", Model::Dravmor)),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace orvel::testing
