// A flash block write under a fault at every step: every erase reply and
// every output report of the write gets each fault kind. The write stops at
// the first erase or write that fails and reports failure, so nothing is
// ever programmed over flash that was not erased; and the next write puts
// the whole block in flash, where the device reads it back unchanged.

#include "FamilyFixture.h"

#include "device/StoredRecords.h"
#include "formats/Checksums.h"
#include "sim/FaultSweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace orvel::testing {
namespace {

using sim::SweepFault;
using sim::SweepPoint;

struct Block {
    const char* name;
    int address;
    int dataLength;  // the name's 32 bytes come on top for a named block
    std::uint16_t id;
    bool named;
    int sectors;  // what the block occupies, header included
};

void PrintTo(const Block& block, std::ostream* os) { *os << block.name; }

class FlashWriteFaultSweep : public FamilyFixture, public ::testing::WithParamInterface<Block> {
protected:
    void SetUp() override {
        plug(252);
        transport->setRecordLimit(0);
    }

    std::vector<std::uint8_t> data() const {
        const Block& block = GetParam();
        std::vector<std::uint8_t> bytes = pattern(static_cast<std::size_t>(block.dataLength), 3);
        if (block.named) {
            const std::string name = "Sweep Lead";
            std::vector<std::uint8_t> field(kStoredNameSize, ' ');
            std::copy(name.begin(), name.end(), field.begin());
            bytes.insert(bytes.end(), field.begin(), field.end());
        }
        return bytes;
    }
    bool write(const std::vector<std::uint8_t>& bytes) {
        const Block& block = GetParam();
        return device->writeFlashBlock(bytes, block.address, static_cast<int>(bytes.size()), block.id, true, {},
                                       block.named);
    }
    std::size_t area() const { return static_cast<std::size_t>(GetParam().sectors) * sim::FlashMemory::kSectorSize; }
    // The sectors as an earlier record left them: nothing erased, so a write
    // that skipped its erase shows as a write over unerased flash.
    void fillWithAnOldRecord() {
        pedal->flash().load(static_cast<std::size_t>(GetParam().address), pattern(area(), 0x5A));
    }
    std::vector<std::uint8_t> stored() const {
        return pedal->flash().read(static_cast<std::size_t>(GetParam().address), area());
    }
    // The header and data as the device reads them back, 32 bytes a request.
    std::vector<std::uint8_t> readBack(std::size_t length) {
        std::vector<std::uint8_t> bytes;
        for (std::size_t at = 0; at < length; at += kFlashChunkSize) {
            const auto chunk = device->readFlashChecked(GetParam().address + static_cast<int>(at));
            if (!chunk) {
                ADD_FAILURE() << "read at offset " << at << " failed";
                return {};
            }
            bytes.insert(bytes.end(), chunk->begin(), chunk->end());
        }
        bytes.resize(length);
        return bytes;
    }
};

TEST_P(FlashWriteFaultSweep, EveryStepFaultedStopsWithoutWritingOverUnerasedFlashAndTheNextWriteIsWhole) {
    const Block& block = GetParam();
    const std::vector<std::uint8_t> bytes = data();
    const std::size_t written = kBlockHeaderSize + bytes.size();

    fillWithAnOldRecord();
    bool cleanWrite = false;
    const sim::OperationSize size = sim::measure(*transport, [&] { cleanWrite = write(bytes); });
    ASSERT_TRUE(cleanWrite);
    const std::vector<std::uint8_t> clean = stored();
    ASSERT_EQ(std::vector<std::uint8_t>(clean.begin() + kBlockHeaderSize, clean.begin() + written), bytes);
    ASSERT_EQ(size.answered, block.sectors) << "only the erases are answered";
    ASSERT_EQ(size.reports, block.sectors + 1 + (static_cast<int>(bytes.size()) + 31) / 32);
    const std::vector<std::uint8_t> cleanReadBack = readBack(written);
    ASSERT_EQ(cleanReadBack, std::vector<std::uint8_t>(clean.begin(), clean.begin() + written));
    const std::optional<std::uint16_t> cleanSum =
        static_cast<std::uint16_t>(byteSum16(std::vector<std::uint8_t>(clean.begin(), clean.begin() + written)));

    for (const SweepPoint& point : sim::sweepPoints(size)) {
        SCOPED_TRACE(sim::describe(point));
        fillWithAnOldRecord();
        const int overUnerased = pedal->flash().writesOverUnerased();
        const std::uint64_t before = transport->outputReportCount();

        sim::inject(*transport, path, point);
        const bool reported = write(bytes);
        const auto seen = static_cast<int>(transport->outputReportCount() - before);

        ASSERT_EQ(pedal->flash().writesOverUnerased(), overUnerased) << "a write over flash that was not erased";
        // An erase is acknowledged by its reply alone, and every reply fault
        // takes it (the late one misses the erase's one-second time-out); a
        // lost report is a lost erase or a lost part of the block.
        ASSERT_FALSE(reported);
        // Reply n is erase n, the n-th report; nothing goes out after the step that failed.
        const int expectedSeen = sim::hitsAReply(point.fault) ? point.index + 1 : point.index;
        ASSERT_EQ(seen, expectedSeen) << "the write goes on past a failed step";

        transport->clearFaults(path);
        if (point.fault == SweepFault::UnplugAfter) {
            device = &bed.plug(pedal, path);
        }
        fillWithAnOldRecord();
        ASSERT_TRUE(write(bytes)) << "the next write";
        ASSERT_EQ(stored(), clean);
        // A reply fault may leave a reply on its way, which must answer none
        // of the reads; after a lost report the sum read shows the exchanges
        // are clean.
        if (sim::hitsAReply(point.fault)) {
            ASSERT_EQ(readBack(written), cleanReadBack) << "the block as the device reads it";
        } else {
            ASSERT_EQ(device->readFlashChecksumChecked(block.address, static_cast<int>(written)), cleanSum);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Blocks, FlashWriteFaultSweep,
                         ::testing::Values(Block{"TwoSectors", 0x40000, 4100, 0xCF92, false, 2},
                                           Block{"NamedPreset", 0x85000, 40, 0xEE37, true, 1}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace orvel::testing
