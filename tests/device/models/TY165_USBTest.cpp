// The MIDI foot controller, model 165, against its emulator: 64-byte
// identification, 65-byte memory, commit and boot-loader requests, and the
// edges of its 64 KB memory.

#include "ControllerFixture.h"

#include "device/models/TY165_USB.h"
#include "formats/Checksums.h"
#include "sim/TY165Emulator.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <future>

namespace orvel::testing {
namespace {

using namespace std::chrono_literals;
using sim::Fault;
using Command = sim::TY165Emulator::Command;

// A request as the device receives it: 64 bytes (65 with the report ID).
sim::Report longReport(std::initializer_list<std::uint8_t> head) { return outReport(head, 64); }

std::vector<std::uint8_t> memoryPattern(std::size_t n, std::uint8_t seed) {
    std::vector<std::uint8_t> bytes(n);
    for (std::size_t i = 0; i < n; ++i) {
        bytes[i] = static_cast<std::uint8_t>(seed + i * 13 + (i >> 8));
    }
    return bytes;
}

class TY165Test : public ControllerFixture<TY165_USB, sim::TY165Emulator> {};

TEST_F(TY165Test, ConstructorNamesTheModel) {
    EXPECT_EQ(device->m_model, 165);
    EXPECT_EQ(device->m_name, "Gandrel");
    EXPECT_EQ(device->m_firmwareImageSize, 0xE000);
    EXPECT_TRUE(sent().empty());
}

TEST_F(TY165Test, IdentificationUses64ByteReports) {
    emulator->setFirmwareVersion(1, 7);
    const auto reply = device->queryDeviceInfo();
    ASSERT_EQ(reply.size(), 63u) << "reply bytes 0-62";
    EXPECT_EQ(reply[0], '2');
    EXPECT_EQ(sent(), (std::vector<sim::Report>{outReport({0x45}, 63)})) << "a 64-byte buffer with its report ID";
    EXPECT_EQ(replyTimeouts(), (std::vector<int>{1000}));
    EXPECT_FALSE(device->m_inBootMode);
    EXPECT_DOUBLE_EQ(device->m_firmwareVersion, 1.07);
    EXPECT_EQ(device->m_firmwareText, "fw 1.07");

    emulator->setFirmwareVersion(2, 12);
    EXPECT_FALSE(device->queryDeviceInfo().empty());
    EXPECT_DOUBLE_EQ(device->m_firmwareVersion, 2.12);
    EXPECT_EQ(device->m_firmwareText, "fw 2.12");
}

TEST_F(TY165Test, BootLoaderAnswerOnlySetsBootMode) {
    emulator->setFirmwareVersion(1, 20);
    ASSERT_FALSE(device->queryDeviceInfo().empty());
    emulator->setBootMode(true);
    EXPECT_TRUE(device->queryDeviceInfo().empty());
    EXPECT_TRUE(device->m_inBootMode);
    EXPECT_EQ(device->m_firmwareText, "fw 1.20");
    EXPECT_DOUBLE_EQ(device->m_firmwareVersion, 1.2);
}

TEST_F(TY165Test, FailedIdentificationChangesNothing) {
    emulator->setFirmwareVersion(1, 5);
    ASSERT_FALSE(device->queryDeviceInfo().empty());
    emulator->setFirmwareVersion(7, 7);
    for (const Fault& fault : {Fault::wrongReplyCode('x'), Fault::shortReport(3), Fault::noReply()}) {
        transport->injectFault(path, fault);
        EXPECT_TRUE(device->queryDeviceInfo().empty());
        EXPECT_EQ(device->m_firmwareText, "fw 1.05");
        EXPECT_FALSE(device->m_inBootMode);
    }
}

TEST_F(TY165Test, MemoryIsReadIn32ByteBlocks) {
    const auto whole = memoryPattern(0x10000, 3);
    emulator->loadMemory(0, whole);
    EXPECT_EQ(device->readEeprom(0, 2048 * 32), whole);
    EXPECT_EQ(sent().size(), 2048u);

    transport->clearRecord();
    const auto scene = device->readEeprom(0x0040, 48);
    EXPECT_EQ(scene, std::vector<std::uint8_t>(whole.begin() + 0x40, whole.begin() + 0x80)) << "rounded up to 64";
    EXPECT_EQ(sent(),
              (std::vector<sim::Report>{longReport({0xB0, 0x00, 0x40, 32}), longReport({0xB0, 0x00, 0x60, 32})}));
    EXPECT_EQ(replyTimeouts(), (std::vector<int>{1000, 1000}));

    EXPECT_EQ(device->readEeprom(0xFFE0, 32), std::vector<std::uint8_t>(whole.end() - 32, whole.end()));
}

TEST_F(TY165Test, AFailedBlockFailsTheWholeRead) {
    emulator->loadMemory(0, memoryPattern(256, 1));
    for (int block = 0; block < 4; ++block) {
        // 20 bytes cannot hold a block; 0xB1 acknowledges a write, it brings no data.
        for (const Fault& fault : {Fault::shortReport(20), Fault::wrongReplyCode(0xB1), Fault::noReply()}) {
            SCOPED_TRACE(block);
            bed.injectFaultAfter(block, fault);
            EXPECT_TRUE(device->readEeprom(0, 128).empty()) << "no shifted or partial data";
        }
    }
    EXPECT_EQ(device->readEeprom(0, 128).size(), 128u);
}

TEST_F(TY165Test, ALateMemoryReplyIsNotTakenForTheNextBlock) {
    emulator->loadMemory(0x1000, std::vector<std::uint8_t>(32, 0xAA));
    emulator->loadMemory(0x2000, std::vector<std::uint8_t>(32, 0xBB));
    transport->injectFault(path, Fault::lateReply(1500ms));
    EXPECT_TRUE(device->readEeprom(0x1000, 32).empty());
    clock.advance(1s);  // the late 0xAA block now waits in the input queue
    EXPECT_EQ(device->readEeprom(0x2000, 32), std::vector<std::uint8_t>(32, 0xBB));
}

TEST_F(TY165Test, MemoryOutsideIts64KBIsRefused) {
    struct Range {
        int address;
        int length;
    };
    for (const Range r : {Range{0xFFE0, 33}, Range{0xFFFF, 1}, Range{0x10000, 1}, Range{-32, 32}, Range{0, 0x10001},
                          Range{0, 0}, Range{0, -1}, Range{32, INT_MAX}}) {
        SCOPED_TRACE(r.address);
        EXPECT_TRUE(device->readEeprom(r.address, r.length).empty());
        if (r.length > 0 && r.length <= 0x10001) {
            EXPECT_FALSE(device->writeMemory(r.address, std::vector<std::uint8_t>(static_cast<std::size_t>(r.length))));
        }
    }
    EXPECT_TRUE(sent().empty()) << "nothing reaches the device";
}

TEST_F(TY165Test, MemoryWritesAnnounceWholeBlocksAndZeroTheTail) {
    const auto record = memoryPattern(48, 7);  // a scene record in its 64-byte slot
    emulator->loadMemory(0x0140, std::vector<std::uint8_t>(64, 0x55));
    EXPECT_TRUE(device->writeMemory(0x0140, record));
    const auto reports = sent();
    ASSERT_EQ(reports.size(), 2u);
    sim::Report first = longReport({0xB1, 0x01, 0x40, 32});
    std::copy_n(record.begin(), 32, first.begin() + 4);
    sim::Report second = longReport({0xB1, 0x01, 0x60, 32});
    std::copy_n(record.begin() + 32, 16, second.begin() + 4);
    EXPECT_EQ(reports[0], first);
    EXPECT_EQ(reports[1], second);
    auto expected = record;
    expected.resize(64, 0);
    EXPECT_EQ(emulator->memory(0x0140, 64), expected);

    transport->clearRecord();
    EXPECT_TRUE(device->writeMemory(0x100, {}));
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(device->writeMemory(0xFFE0, memoryPattern(32, 1)));
    EXPECT_EQ(emulator->memory(0xFFE0, 32), memoryPattern(32, 1));
}

TEST_F(TY165Test, AWrongAcknowledgementStillSendsTheRestButAMissingOneStops) {
    transport->injectFault(path, Fault::wrongReplyCode(0xB0));
    EXPECT_FALSE(device->writeMemory(0, memoryPattern(48, 1)));
    EXPECT_EQ(sent().size(), 2u);

    transport->clearRecord();
    transport->injectFault(path, Fault::noReply());
    EXPECT_FALSE(device->writeMemory(0, memoryPattern(96, 1)));
    EXPECT_EQ(sent().size(), 1u);
}

TEST_F(TY165Test, CommitsAreAcknowledgedWithB2) {
    EXPECT_TRUE(device->commitScene(5, 1));
    EXPECT_TRUE(device->commitList(63, 1));
    EXPECT_TRUE(device->commitPanel(2, 1, 0));
    EXPECT_EQ(sent(), (std::vector<sim::Report>{longReport({0xB2, 5, 1}), longReport({0xB3, 63, 1}),
                                                longReport({0xB5, 2, 1, 0})}));
    EXPECT_EQ(emulator->commands(), (std::vector<Command>{{0xB2, {5, 1, 0}}, {0xB3, {63, 1, 0}}, {0xB5, {2, 1, 0}}}));

    for (std::uint8_t code : {0xB3, 0xB5, 0xB1}) {
        transport->injectFault(path, Fault::wrongReplyCode(code));
        EXPECT_FALSE(device->commitList(1, 1));
        transport->injectFault(path, Fault::wrongReplyCode(code));
        EXPECT_FALSE(device->commitPanel(1, 1, 0));
    }
    transport->injectFault(path, Fault::noReply());
    EXPECT_FALSE(device->commitScene(1, 1));
}

TEST_F(TY165Test, OneShotCommandsAwaitNoReply) {
    EXPECT_TRUE(device->beginTransfer());
    EXPECT_TRUE(device->setOption(1));
    EXPECT_TRUE(device->saveSettings());
    EXPECT_TRUE(device->endTransfer());
    EXPECT_EQ(sent(), (std::vector<sim::Report>{longReport({0xB7}), longReport({0xB6, 0, 1}), longReport({0xB4}),
                                                longReport({0xB8})}));
    EXPECT_TRUE(replyTimeouts().empty());
}

TEST_F(TY165Test, ClosedDeviceSendsNothing) {
    TY165_USB closed = sim::constructed<TY165_USB>(sim::constructionFor(*emulator, path));
    EXPECT_TRUE(closed.readEeprom(0, 32).empty());
    EXPECT_FALSE(closed.writeMemory(0, memoryPattern(32, 1)));
    EXPECT_FALSE(closed.commitScene(0, 1));
    EXPECT_FALSE(closed.commitList(0, 1));
    EXPECT_FALSE(closed.commitPanel(0, 1, 0));
    EXPECT_FALSE(closed.saveSettings());
    EXPECT_FALSE(closed.setOption(1));
    EXPECT_FALSE(closed.beginTransfer());
    EXPECT_FALSE(closed.endTransfer());
    EXPECT_FALSE(closed.enterBootMode());
    EXPECT_FALSE(closed.eraseFirmware());
    EXPECT_EQ(closed.readFirmwareChecksum(), 0);
    EXPECT_TRUE(closed.queryDeviceInfo().empty());
    EXPECT_TRUE(sent().empty());
}

TEST_F(TY165Test, FirmwareUpdateRunsInLongReports) {
    ASSERT_TRUE(device->enterBootMode());
    EXPECT_TRUE(emulator->inBootMode());
    ASSERT_TRUE(device->eraseFirmware());
    EXPECT_EQ(device->beginFirmwareWrite(), 65);
    const auto first = memoryPattern(32, 1);
    const auto second = memoryPattern(20, 9);  // padded with zeros to 32
    ASSERT_TRUE(device->writeFirmwareBlock(first));
    ASSERT_TRUE(device->writeFirmwareBlock(second));
    auto image = first;
    image.insert(image.end(), second.begin(), second.end());
    image.resize(64, 0);
    EXPECT_EQ(emulator->firmware(), image);
    EXPECT_EQ(device->readFirmwareChecksumChecked(), std::optional<std::uint16_t>(byteSum16(image)));
    EXPECT_EQ(device->readFirmwareChecksum(), byteSum16(image));
    EXPECT_EQ(device->exitBootMode(), 65);
    EXPECT_FALSE(emulator->inBootMode());

    const auto reports = sent();
    ASSERT_EQ(reports.size(), 8u);
    for (const auto& report : reports) {
        EXPECT_EQ(report.size(), 64u);
    }
    EXPECT_EQ(reports[0], longReport({0xA0, 0xA6}));
    EXPECT_EQ(reports[1], longReport({0xA1}));
    EXPECT_EQ(reports[2], longReport({0xAA}));
    sim::Report block = longReport({0xAC});
    std::copy(first.begin(), first.end(), block.begin() + 6);
    EXPECT_EQ(reports[3], block);
    EXPECT_EQ(reports[6], longReport({0xA7}));
    EXPECT_EQ(reports[7], longReport({0xA4}));
    EXPECT_EQ(replyTimeouts(), (std::vector<int>{1000, 3000, 1000, 1000}));

    EXPECT_EQ(device->resetDevice(), 65);
    EXPECT_EQ(sent().back(), longReport({0xA5}));
}

TEST_F(TY165Test, FirmwareEraseWaitsThreeSecondsForItsReply) {
    ASSERT_TRUE(device->enterBootMode());
    transport->injectFault(path, Fault::lateReply(2900ms));
    EXPECT_TRUE(device->eraseFirmware());
    transport->injectFault(path, Fault::noReply());
    const auto before = clock.elapsed();
    EXPECT_FALSE(device->eraseFirmware());
    EXPECT_EQ(clock.elapsed() - before, 3000ms);
    transport->injectFault(path, Fault::wrongReplyCode('3'));
    EXPECT_FALSE(device->eraseFirmware());
}

TEST_F(TY165Test, BootLoaderFailuresAreReported) {
    transport->injectFault(path, Fault::wrongReplyCode('2'));
    EXPECT_FALSE(device->enterBootMode());
    ASSERT_TRUE(device->enterBootMode());
    transport->injectFault(path, Fault::noReply());
    EXPECT_EQ(device->readFirmwareChecksumChecked(), std::nullopt);
    transport->unplug(path);
    EXPECT_FALSE(device->writeFirmwareBlock(memoryPattern(32, 1)));
    EXPECT_EQ(device->beginFirmwareWrite(), -1);
    EXPECT_EQ(device->exitBootMode(), -1);
    EXPECT_EQ(device->resetDevice(), -1);
}

// A device the device list dropped keeps its handle but is no longer open:
// the boot-loader commands that wait for a reply send nothing to it.
TEST_F(TY165Test, BootLoaderExchangesNeedTheOpenFlag) {
    device->m_isOpen = false;
    EXPECT_FALSE(device->enterBootMode());
    EXPECT_FALSE(device->eraseFirmware());
    EXPECT_EQ(device->readFirmwareChecksumChecked(), std::nullopt);
    EXPECT_EQ(device->readFirmwareChecksum(), 0);
    EXPECT_TRUE(sent().empty());
    device->m_isOpen = true;
    EXPECT_TRUE(device->enterBootMode());
}

// Leaving the boot loader and resetting do not wait for a thread that holds
// the I/O mutex.
TEST_F(TY165Test, BootExitAndResetDoNotWaitForTheIoMutex) {
    ASSERT_TRUE(device->enterBootMode());
    std::promise<void> locked;
    std::promise<void> release;
    std::thread holder([&] {
        std::lock_guard lock(device->m_ioMutex);
        locked.set_value();
        release.get_future().wait();
    });
    locked.get_future().wait();
    auto sends = std::async(std::launch::async, [&] { return device->exitBootMode() + device->resetDevice(); });
    const bool finished = sends.wait_for(5s) == std::future_status::ready;
    release.set_value();
    holder.join();
    EXPECT_TRUE(finished);
    EXPECT_EQ(sends.get(), 2 * 65);
    EXPECT_FALSE(emulator->inBootMode());
}

// Memory and commit commands are sent without the I/O mutex: another thread
// holding it does not hold them up.
TEST_F(TY165Test, MemoryCommandsDoNotWaitForTheIoMutex) {
    emulator->loadMemory(0x200, memoryPattern(32, 5));
    std::promise<void> locked;
    std::promise<void> release;
    std::thread holder([&] {
        std::lock_guard lock(device->m_ioMutex);
        locked.set_value();
        release.get_future().wait();
    });
    locked.get_future().wait();
    auto read = std::async(std::launch::async, [&] {
        const bool ok = device->readEeprom(0x200, 32) == memoryPattern(32, 5) &&
                        device->writeMemory(0x300, memoryPattern(32, 6)) && device->commitScene(1, 1) &&
                        device->saveSettings();
        return ok;
    });
    const bool finished = read.wait_for(5s) == std::future_status::ready;
    release.set_value();
    holder.join();
    EXPECT_TRUE(finished);
    EXPECT_TRUE(read.get());
}

}  // namespace
}  // namespace orvel::testing
