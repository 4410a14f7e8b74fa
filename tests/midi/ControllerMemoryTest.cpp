// The foot-controller editor's memory service against the controller's
// emulator: which blocks a read asks for, that a slot missing a block is no
// record, that a record is committed only when every block of it went
// through, and that a record shorter than its last block leaves the rest of
// that block as it was.

#include "midi/ControllerMemory.h"

#include "device/models/TY165_USB.h"
#include "sim/EmulatedDevice.h"
#include "sim/Reports.h"
#include "sim/TY165Emulator.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvel::midi {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Command = sim::TY165Emulator::Command;
using testing::outReport;
using testing::pattern;

sim::Report longReport(std::initializer_list<std::uint8_t> head) { return outReport(head, 64); }

// Builds the block read the device is expected to send: command 0xB0, the address with its high
// byte first, then the length. For 0x1FE0 the head is B0 1F E0 20.
sim::Report readRequest(int address) {
    return longReport({0xB0, static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address), 32});
}

// The address of each request with the command byte `command` among
// `reports`, in order.
std::vector<int> addressesOf(std::uint8_t command, const std::vector<sim::Report>& reports) {
    std::vector<int> addresses;
    for (const sim::Report& r : reports) {
        if (r[0] == command) {
            addresses.push_back(r[1] << 8 | r[2]);
        }
    }
    return addresses;
}
std::vector<int> writeAddresses(const std::vector<sim::Report>& reports) { return addressesOf(0xB1, reports); }
std::vector<int> readAddresses(const std::vector<sim::Report>& reports) { return addressesOf(0xB0, reports); }

// Members are initialised in the order they are declared, and both emulator and memory refer into
// bed, so bed has to stay the first of the three.
class ControllerMemoryTest : public ::testing::Test {
protected:
    // Lets `alter` change the replies to the index-th request (from 0) with
    // the command byte `command`.
    void alterReply(std::uint8_t command, int index, std::function<void(std::vector<sim::Report>&)> alter) {
        // The counter is shared because the filter's captures are const. The command is tested
        // before the increment, so only requests with that command are counted, and the count runs
        // on past index, so a single request is altered. Every call of alterReply starts a fresh
        // count from the next request.
        auto seen = std::make_shared<int>(0);
        emulator->setReplyFilter([=](const sim::Report& request, std::vector<sim::Report>& replies) {
            if (!request.empty() && request[0] == command && (*seen)++ == index) {
                alter(replies);
            }
        });
    }
    // Clearing the replies leaves the request unanswered, whereas refuse keeps a reply of the same
    // length with its first byte zeroed. The write tests depend on the difference: a refusal does
    // not stop the blocks after it, silence does.
    static void drop(std::vector<sim::Report>& replies) { replies.clear(); }
    static void refuse(std::vector<sim::Report>& replies) { replies.at(0).at(0) = 0x00; }

    std::vector<sim::Report> sent() const { return bed.sent(); }

    sim::EmulatedDevice<TY165_USB, sim::TY165Emulator> bed{std::make_shared<sim::TY165Emulator>()};
    sim::TY165Emulator* const emulator = &bed.emulator();
    ControllerMemory memory{bed.device()};
};

// Scene 3 starts at 3 * 64 = 0x00C0. Its encoded record is 48 bytes and ends in the middle of the
// second block, yet both blocks of the 64-byte slot must be asked for.
TEST_F(ControllerMemoryTest, ReadingASceneAsksForItsWholeSlot) {
    SceneRecord stored;
    stored.setName("Intro");
    stored.tempo = 120.5f;
    emulator->loadMemory(64 * 3, stored.encode());

    const auto scene = memory.readScene(3);
    ASSERT_TRUE(scene);
    EXPECT_EQ(sent(), (std::vector<sim::Report>{readRequest(0x00C0), readRequest(0x00E0)}));
    // The number was never set on the stored record; it comes from the slot asked for. The name
    // comes back over its whole 32-character field, five letters and 27 blanks.
    EXPECT_EQ(scene->number, 3);
    EXPECT_EQ(scene->nameText(), wxString("Intro").Pad(27));
    EXPECT_EQ(scene->tempo, 120.5f);
}

TEST_F(ControllerMemoryTest, ARecordIsCommittedOnlyWhenEveryBlockWentThrough) {
    // Scene 3: the read of its last block (0x00E0), the blocks 0x00C0 and
    // 0x00E0, the commit.
    struct Row {
        const char* what;
        std::uint8_t command;  // the request whose reply is altered; 0: none
        int index;
        void (*alter)(std::vector<sim::Report>&);
        bool reported;
        std::vector<int> blocks;  // the write requests that went out
        bool committed;
    };
    const auto cut = [](std::vector<sim::Report>& replies) { replies.at(0).resize(20); };
    // A refused block is still an answer, so the next block goes out and only the commit is
    // withheld. A missing or shortened acknowledgement ends the transfer, which is why those
    // first-block rows list 0x00C0 alone. Without the shared block there is nothing to fill the
    // rest of 0x00E0 with, so no block is written. In the last row the emulator has taken the
    // commit and only its reply is lost: the record is committed, yet the write reports failure.
    const std::vector<Row> rows{
        {"every block acknowledged", 0, 0, nullptr, true, {0x00C0, 0x00E0}, true},
        {"first block refused", 0xB1, 0, refuse, false, {0x00C0, 0x00E0}, false},
        {"second block refused", 0xB1, 1, refuse, false, {0x00C0, 0x00E0}, false},
        {"first block unanswered", 0xB1, 0, drop, false, {0x00C0}, false},
        {"second block unanswered", 0xB1, 1, drop, false, {0x00C0, 0x00E0}, false},
        {"first acknowledgement cut short", 0xB1, 0, cut, false, {0x00C0}, false},
        {"the shared block not read", 0xB0, 0, drop, false, {}, false},
        {"the shared block cut short", 0xB0, 0, cut, false, {}, false},
        {"the commit unanswered", 0xB2, 0, drop, false, {0x00C0, 0x00E0}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        bed.transport().clearRecord();
        if (row.alter != nullptr) {
            alterReply(row.command, row.index, row.alter);
        } else {
            emulator->setReplyFilter(nullptr);
        }
        // The emulator's command list keeps growing from row to row, unlike the transport's
        // record, so commits are counted as a difference.
        const std::size_t commitsBefore = emulator->commands().size();
        SceneRecord scene;
        scene.setName("Intro");
        EXPECT_EQ(memory.writeScene(3, scene), row.reported);
        const auto reports = sent();
        // The 48-byte scene covers all of 0x00C0 but only the first 16 bytes of 0x00E0, so the
        // other 16 have to be read first. The read is expected in every row because it precedes
        // the writes and is sent even when its reply gets lost.
        EXPECT_EQ(readAddresses(reports), std::vector<int>{0x00E0});
        EXPECT_EQ(writeAddresses(reports), row.blocks);
        EXPECT_EQ(emulator->commands().size() - commitsBefore, row.committed ? 1u : 0u)
            << "a commit after a block that did not go through makes the controller take a half-written scene";
        if (row.committed) {
            EXPECT_EQ(reports.back(), longReport({0xB2, 3, 1}));
        }
    }
}

TEST_F(ControllerMemoryTest, EachRecordGoesOutInItsBlocksWithItsOwnCommit) {
    struct Row {
        const char* what;
        std::function<bool(ControllerMemory&)> write;
        std::vector<int> reads;  // the block the record shares with the rest of its slot
        std::vector<int> blocks;
        std::vector<Command> commits;
    };
    // Addresses are the region's start plus number times slot size: set list 4 is at 0x2000 + 4 *
    // 128 = 0x2200, panel 63 at 0x4000 + 63 * 128 = 0x5F80. A set list has 126 bytes and a panel
    // 108, so the fourth block of each is only partly theirs and is read first. A macro needs
    // neither that read nor a commit.
    const std::vector<Row> rows{
        {"scene 127",
         [](ControllerMemory& m) { return m.writeScene(127, SceneRecord{}); },
         {0x1FE0},
         {0x1FC0, 0x1FE0},
         {{0xB2, {127, 1, 0}}}},
        {"set list 4",
         [](ControllerMemory& m) { return m.writeSetList(4, SetListRecord{}); },
         {0x2260},
         {0x2200, 0x2220, 0x2240, 0x2260},
         {{0xB3, {4, 1, 0}}}},
        {"panel 63",
         [](ControllerMemory& m) { return m.writePanel(63, PanelRecord{}); },
         {0x5FE0},
         {0x5F80, 0x5FA0, 0x5FC0, 0x5FE0},
         {{0xB5, {63, 1, 0}}}},
        {"macro 126", [](ControllerMemory& m) { return m.writeMacro(126, MacroRecord{}); }, {}, {0x7F80, 0x7FA0}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        bed.transport().clearRecord();
        const std::size_t commandsBefore = emulator->commands().size();
        EXPECT_TRUE(row.write(memory));
        EXPECT_EQ(readAddresses(sent()), row.reads);
        EXPECT_EQ(writeAddresses(sent()), row.blocks);
        const auto commands = emulator->commands();
        EXPECT_EQ(std::vector<Command>(commands.begin() + static_cast<std::ptrdiff_t>(commandsBefore), commands.end()),
                  row.commits);
        // The total rules out reports of any other kind, which the address filters above would
        // pass over.
        EXPECT_EQ(sent().size(), row.reads.size() + row.blocks.size() + row.commits.size());
    }

    bed.transport().clearRecord();
    EXPECT_TRUE(memory.writePanel(2, PanelRecord{}));
    EXPECT_EQ(sent().back(), longReport({0xB5, 2, 1, 0}));

    alterReply(0xB1, 1, refuse);
    EXPECT_FALSE(memory.writeMacro(5, MacroRecord{})) << "a macro returns its write's result";
}

TEST_F(ControllerMemoryTest, RecordsSurviveAReadAndWriteAndTheRestOfTheirSlotIsKept) {
    struct Row {
        const char* what;
        const MemoryRegion& region;
        int n;
        std::function<bool(ControllerMemory&, int)> copy;  // reads record n and writes it back
    };
    const std::vector<Row> rows{
        {"scene", kSceneRegion, 5, [](ControllerMemory& m, int n) { return m.writeScene(n, *m.readScene(n)); }},
        {"set list", kSetListRegion, 6,
         [](ControllerMemory& m, int n) { return m.writeSetList(n, *m.readSetList(n)); }},
        {"panel", kPanelRegion, 7, [](ControllerMemory& m, int n) { return m.writePanel(n, *m.readPanel(n)); }},
        {"macro", kMacroRegion, 8, [](ControllerMemory& m, int n) { return m.writeMacro(n, *m.readMacro(n)); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const int address = row.region.address(row.n);
        Bytes slot = pattern(static_cast<std::size_t>(row.region.slotSize), 0x81);
        // The 64-byte scene and macro slots have no byte 125, hence the size check. A set list's
        // count above 90 would be written back as 90 and break the comparison; in the panel slot
        // this byte lies past the 108-byte record and just has to survive.
        if (slot.size() > 125) {
            slot[125] = 3;  // a set list's entry count that the record can hold
        }
        emulator->loadMemory(static_cast<std::size_t>(address), slot);

        EXPECT_TRUE(row.copy(memory, row.n));

        Bytes expected = slot;
        expected[2] = static_cast<std::uint8_t>(row.n);
        EXPECT_EQ(emulator->memory(static_cast<std::size_t>(address), expected.size()), expected)
            << "every byte of the record as read, and the bytes after it in its slot as they were";

        // Unchanged bytes after the record could also mean that their block was never written. The
        // last write's address shows that it was: scene 5 starts at 0x0140, so that write goes to
        // 0x0140 + 64 - 32 = 0x0160.
        const auto writes = emulator->memoryWrites();
        const auto& last = writes.back();
        EXPECT_EQ(last.address, address + row.region.slotSize - 32);
    }
}

TEST_F(ControllerMemoryTest, ASlotMissingABlockIsNoRecord) {
    emulator->loadMemory(0, pattern(0x8000, 1));
    struct Row {
        const char* what;
        int blocks;
        std::function<bool(ControllerMemory&)> read;  // whether a record came
    };
    const std::vector<Row> rows{
        {"scene", 2, [](ControllerMemory& m) { return m.readScene(1).has_value(); }},
        {"set list", 4, [](ControllerMemory& m) { return m.readSetList(1).has_value(); }},
        {"panel", 4, [](ControllerMemory& m) { return m.readPanel(1).has_value(); }},
        {"macro", 2, [](ControllerMemory& m) { return m.readMacro(1).has_value(); }},
        {"macro name", 2, [](ControllerMemory& m) { return m.readName(kMacroRegion, 1).has_value(); }},
    };
    for (const Row& row : rows) {
        for (int k = 0; k < row.blocks; ++k) {
            SCOPED_TRACE(std::string(row.what) + " block " + std::to_string(k));
            alterReply(0xB0, k, drop);
            EXPECT_FALSE(row.read(memory));
            alterReply(0xB0, k, [](std::vector<sim::Report>& replies) { replies.at(0).resize(20); });
            EXPECT_FALSE(row.read(memory)) << "a block cut short";
        }
        // With the filter gone the same slot must read, which ties the failures above to the
        // altered replies and not to the stored bytes.
        emulator->setReplyFilter(nullptr);
        EXPECT_TRUE(row.read(memory)) << row.what;
    }
}

// A device whose reads bring back only their first block.
class FirstBlockOnly : public TY165_USB {
public:
    // Ignores the requested length, so callers get 32 bytes where a slot has 64 or 128. The bytes
    // are the letter A, which would pass as name text, so the length alone has to make the read
    // fail.
    std::vector<std::uint8_t> readEeprom(int /*address*/, int /*length*/) override { return Bytes(32, 0x41); }
};

TEST(ControllerMemoryShortRead, FewerBytesThanTheSlotAreNoData) {
    FirstBlockOnly device;
    ControllerMemory memory(device);
    EXPECT_FALSE(memory.readScene(0));
    EXPECT_FALSE(memory.readSetList(0));
    EXPECT_FALSE(memory.readPanel(0));
    EXPECT_FALSE(memory.readMacro(0));
    EXPECT_FALSE(memory.readName(kSceneRegion, 0)) << "although the name lies in the first block";
}

TEST_F(ControllerMemoryTest, NamesAreReadOneWholeSlotAtATime) {
    for (int n = 0; n < kMacroRegion.count; ++n) {
        MacroRecord macro;
        macro.setName("M" + std::to_string(n));
        emulator->loadMemory(static_cast<std::size_t>(kMacroRegion.address(n)), macro.encode());
    }
    // Each macro takes two reads: macros 0 to 9 use indexes 0 to 19, and macro 10 uses 20 and 21.
    // The loss may cost only that one name.
    alterReply(0xB0, 2 * 10 + 1, drop);  // the second block of macro 10

    const auto names = memory.readNames(kMacroRegion);
    ASSERT_EQ(names.size(), 127u);
    EXPECT_EQ(names[0], wxString("M0").Pad(8));
    EXPECT_EQ(names[126], wxString("M126").Pad(6));
    EXPECT_FALSE(names[10]) << "the slot that did not come back whole leaves its name as it was";
    EXPECT_TRUE(names[11]);

    // Only the reads: after the lost block the device is also sent a
    // request that brings it back in step.
    std::vector<sim::Report> reports;
    for (const sim::Report& r : sent()) {
        if (r[0] == 0xB0) {
            reports.push_back(r);
        }
    }
    // 127 macros of two blocks make 254 reads, so the lost one is neither repeated nor the end of
    // the run. Reads 252 and 253 belong to macro 126, at 0x6000 + 126 * 64 = 0x7F80.
    ASSERT_EQ(reports.size(), 254u);
    EXPECT_EQ(reports[252], readRequest(0x7F80));
    EXPECT_EQ(reports[253], readRequest(0x7FA0)) << "the last read stops before the global settings";

    bed.transport().clearRecord();
    emulator->setReplyFilter(nullptr);
    SetListRecord list;
    list.setName("Friday");
    emulator->loadMemory(static_cast<std::size_t>(kSetListRegion.address(2)), list.encode());
    // A set list's name occupies bytes 93 to 124 of its slot, across the third and fourth blocks,
    // and all four blocks are read to get it.
    EXPECT_EQ(memory.readName(kSetListRegion, 2), wxString("Friday").Pad(26));
    EXPECT_EQ(sent().size(), 4u);
}

// The regions adjoin, so a number one too high would land in the next one: scene 128 would be at
// 128 * 64 = 0x2000, the first set list; set list 64 at 0x4000, the first panel; panel 64 at
// 0x6000, the first macro. The writes must not even send the read of the shared block.
TEST_F(ControllerMemoryTest, NumbersOutsideARegionSendNothing) {
    EXPECT_FALSE(memory.readScene(128));
    EXPECT_FALSE(memory.readSetList(-1));
    EXPECT_FALSE(memory.readPanel(64));
    EXPECT_FALSE(memory.readMacro(127)) << "where a macro 127 would lie are the global settings";
    EXPECT_FALSE(memory.readName(kSceneRegion, 200));
    EXPECT_FALSE(memory.writeScene(128, SceneRecord{}));
    EXPECT_FALSE(memory.writeSetList(64, SetListRecord{}));
    EXPECT_FALSE(memory.writePanel(-1, PanelRecord{}));
    EXPECT_FALSE(memory.writeMacro(127, MacroRecord{}));
    EXPECT_TRUE(sent().empty());
}

}  // namespace
}  // namespace orvel::midi
