// A scene, set-list and panel write under a fault at every step: the read of
// the block the record shares with the rest of its slot, each write block,
// the commit. Success is reported only when the controller holds the whole
// new record, the controller is told to take a record over only when it
// holds all of it, and no byte outside the record ever changes, whatever
// became of the write. A write whose shared block could not be read writes
// nothing. After every point the next clean write goes through.

#include "midi/ControllerMemory.h"

#include "device/models/TY165_USB.h"
#include "sim/EmulatedDevice.h"
#include "sim/FaultSweep.h"
#include "sim/Reports.h"
#include "sim/TY165Emulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace orvel::midi {
namespace {

using Bytes = std::vector<std::uint8_t>;
using sim::SweepPoint;
using testing::pattern;

constexpr std::size_t kBlock = 32;
constexpr std::size_t kNumberOffset = 2;
constexpr std::size_t kSetListCountOffset = 125;

struct RecordKind {
    const char* name;
    const MemoryRegion& region;
    int n;
    // Decodes the slot bytes as the record and writes it to slot n.
    std::function<bool(ControllerMemory&, const Bytes&, int)> write;
    // The record the slot bytes decode to, as it is stored.
    std::function<Bytes(const Bytes&, int)> encoded;
};

void PrintTo(const RecordKind& kind, std::ostream* os) { *os << kind.name; }

template <class Record>
Bytes encodedAs(const Bytes& slot, int n) {
    return Record::decode(slot, n)->encode();
}

const RecordKind kKinds[] = {
    {"Scene", kSceneRegion, 5,
     [](ControllerMemory& m, const Bytes& slot, int n) { return m.writeScene(n, *SceneRecord::decode(slot, n)); },
     &encodedAs<SceneRecord>},
    {"SetList", kSetListRegion, 9,
     [](ControllerMemory& m, const Bytes& slot, int n) { return m.writeSetList(n, *SetListRecord::decode(slot, n)); },
     &encodedAs<SetListRecord>},
    {"Panel", kPanelRegion, 62,
     [](ControllerMemory& m, const Bytes& slot, int n) { return m.writePanel(n, *PanelRecord::decode(slot, n)); },
     &encodedAs<PanelRecord>},
};

class ControllerMemoryFaultSweep : public ::testing::TestWithParam<RecordKind> {
protected:
    using TY165Emulator = sim::TY165Emulator;

    void SetUp() override {
        transport->setRecordLimit(0);
        const RecordKind& kind = GetParam();
        address = static_cast<std::size_t>(kind.region.address(kind.n));
        recordSize = static_cast<std::size_t>(kind.region.recordSize);
        // The old and the new slot differ in every byte, so any mix shows;
        // each holds its own number, and the set lists' entry counts are ones
        // a record can hold.
        Bytes oldSlot = pattern(static_cast<std::size_t>(kind.region.slotSize), 0x10);
        newSlot = pattern(static_cast<std::size_t>(kind.region.slotSize), 0x93);
        oldSlot[kNumberOffset] = static_cast<std::uint8_t>(kind.n);
        newSlot[kNumberOffset] = static_cast<std::uint8_t>(kind.n);
        if (&kind.region == &kSetListRegion) {
            oldSlot[kSetListCountOffset] = 3;
            newSlot[kSetListCountOffset] = 7;
        }
        // Everything around the slot, the rest of the slot included, holds
        // bytes of its own.
        image = pattern(TY165Emulator::kMemorySize, 0x21);
        std::copy(oldSlot.begin(), oldSlot.end(), image.begin() + static_cast<std::ptrdiff_t>(address));
        oldRecord = kind.encoded(oldSlot, kind.n);
        newRecord = kind.encoded(newSlot, kind.n);
        ASSERT_EQ(oldRecord, Bytes(oldSlot.begin(), oldSlot.begin() + static_cast<std::ptrdiff_t>(recordSize)));
    }

    void reset() { emulator->loadMemory(0, image); }
    bool write() {
        ControllerMemory memory(bed.device());
        return GetParam().write(memory, newSlot, GetParam().n);
    }
    Bytes heldRecord() const { return emulator->memory(address, recordSize); }
    // The whole memory with the record's bytes left out.
    Bytes outsideRecord(const Bytes& memory) const {
        Bytes outside(memory.begin(), memory.begin() + static_cast<std::ptrdiff_t>(address));
        outside.insert(outside.end(), memory.begin() + static_cast<std::ptrdiff_t>(address + recordSize), memory.end());
        return outside;
    }
    std::size_t commits() const { return emulator->commands().size(); }

    sim::EmulatedDevice<TY165_USB, TY165Emulator> bed{std::make_shared<TY165Emulator>()};
    sim::FakeHidTransport* const transport = &bed.transport();
    TY165Emulator* const emulator = &bed.emulator();
    std::size_t address = 0;
    std::size_t recordSize = 0;
    Bytes newSlot;
    Bytes image;
    Bytes oldRecord;
    Bytes newRecord;
};

TEST_P(ControllerMemoryFaultSweep, SuccessAndTheCommitOnlyForAWholeRecordAndNothingOutsideItChanges) {
    reset();
    bool clean = false;
    const sim::OperationSize size = sim::measure(*transport, [&] { clean = write(); });
    ASSERT_TRUE(clean);
    ASSERT_EQ(heldRecord(), newRecord);
    const int blocks = static_cast<int>((recordSize + kBlock - 1) / kBlock);
    ASSERT_EQ(size.answered, 1 + blocks + 1) << "the shared block's read, the blocks, the commit";
    ASSERT_EQ(size.reports, size.answered);
    const Bytes outside = outsideRecord(image);

    for (const SweepPoint& point : sim::sweepPoints(size)) {
        SCOPED_TRACE(sim::describe(point));
        reset();
        const std::size_t commitsBefore = commits();
        const std::size_t writesBefore = emulator->memoryWrites().size();
        sim::inject(*transport, bed.path(), point);
        const bool reported = write();

        const Bytes held = heldRecord();
        ASSERT_EQ(outsideRecord(emulator->memory(0, TY165Emulator::kMemorySize)), outside)
            << "the write changed bytes outside its record";
        if (reported) {
            ASSERT_EQ(held, newRecord) << "success reported for a record the controller does not hold";
        }
        if (commits() != commitsBefore) {
            ASSERT_EQ(held, newRecord) << "the controller was told to take over a half-written record";
        }
        for (std::size_t from = 0; from < recordSize; from += kBlock) {
            const auto part = [&](const Bytes& record) {
                const std::size_t to = std::min(recordSize, from + kBlock);
                return Bytes(record.begin() + static_cast<std::ptrdiff_t>(from),
                             record.begin() + static_cast<std::ptrdiff_t>(to));
            };
            ASSERT_TRUE(part(held) == part(oldRecord) || part(held) == part(newRecord))
                << "block at " << from << " holds bytes of neither record";
        }
        // The first reply and the first report are the shared block's read.
        if (point.index == 0) {
            ASSERT_EQ(emulator->memoryWrites().size(), writesBefore)
                << "written although the shared block was not read";
        }

        transport->clearFaults(bed.path());
        if (point.fault == sim::SweepFault::UnplugAfter) {
            bed.plug(bed.sharedEmulator(), bed.path());
        }
        reset();
        ASSERT_TRUE(write()) << "the next write";
        ASSERT_EQ(heldRecord(), newRecord);
        ASSERT_EQ(outsideRecord(emulator->memory(0, TY165Emulator::kMemorySize)), outside);
    }
}

INSTANTIATE_TEST_SUITE_P(Records, ControllerMemoryFaultSweep, ::testing::ValuesIn(kKinds),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace orvel::midi
