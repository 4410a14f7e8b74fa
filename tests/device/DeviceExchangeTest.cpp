// The request/reply exchange every device command goes through: stale input,
// wrong and late replies, time-outs, faults and two threads sharing a device.

#include "DeviceFixture.h"

#include "sim/ScriptedDevice.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <thread>

namespace orvel::testing {
namespace {

using namespace std::chrono_literals;
using sim::Fault;

class ExchangeTest : public DeviceFixture {};

TEST_F(ExchangeTest, WrongReplyCodeFailsThatExchangeOnly) {
    transport->injectFault(path, Fault::wrongReplyCode('x'));
    EXPECT_FALSE(device->eraseFlashSector(3));
    EXPECT_TRUE(device->eraseFlashSector(3)) << "the next exchange is not disturbed";

    transport->injectFault(path, Fault::wrongReplyCode('x'));
    EXPECT_EQ(device->readFlashChecksumChecked(0, 32), std::nullopt);
    EXPECT_EQ(device->readFlashChecksumChecked(0, 32), std::optional<std::uint16_t>(32 * 0xFF));
}

TEST_F(ExchangeTest, FlashReadTakesAnyReplyCode) {
    loadFlash(0x100, counting(32));
    transport->injectFault(path, Fault::wrongReplyCode('?'));
    EXPECT_EQ(device->readFlash(0x100), counting(32));
}

TEST_F(ExchangeTest, LateReplyOfATimedOutExchangeIsNotTheNextReply) {
    loadFlash(0x000, std::vector<std::uint8_t>(32, 0xAA));
    loadFlash(0x100, std::vector<std::uint8_t>(32, 0xBB));

    transport->injectFault(path, Fault::lateReply(1500ms));
    EXPECT_EQ(device->readFlashChecked(0x000), std::nullopt) << "timed out after 1000 ms";
    clock.advance(1s);  // now the late reply of the first read sits in the input queue

    // A flash read takes any reply code, so only draining keeps the late
    // reply of address 0 from being taken as the data of address 0x100.
    EXPECT_EQ(device->readFlash(0x100), std::vector<std::uint8_t>(32, 0xBB));
    EXPECT_EQ(device->readFlash(0x100), std::vector<std::uint8_t>(32, 0xBB)) << "and nothing stale is left";
}

class ResyncTest : public DeviceFixture {
protected:
    ResyncTest() {
        loadFlash(0x000, std::vector<std::uint8_t>(32, 0xAA));
        loadFlash(0x100, std::vector<std::uint8_t>(32, 0xBB));
        loadFlash(0x200, std::vector<std::uint8_t>(32, 0xCC));
    }
    static std::optional<std::array<std::uint8_t, 32>> filled(std::uint8_t value) {
        std::array<std::uint8_t, 32> bytes;
        bytes.fill(value);
        return bytes;
    }
    // The commands sent since the last clearRecord, in order.
    std::vector<std::uint8_t> commands() const {
        std::vector<std::uint8_t> out;
        for (const auto& report : sent()) {
            out.push_back(report[0]);
        }
        return out;
    }
};

// A flash read takes any reply code and its reply carries no address, so a
// reply that comes after its read gave up, however late, must never be the
// data of a later read. Every delay from on time to three times the half
// second a device used to be given for its stragglers, beyond the time-out.
TEST_F(ResyncTest, ALateReplyNeverAnswersALaterRequestWhateverItsDelay) {
    for (int delayMs = 0; delayMs <= 1000 + 3 * 500; delayMs += 50) {
        SCOPED_TRACE(::testing::Message() << "reply " << delayMs << " ms late");
        transport->injectFault(path, Fault::lateReply(std::chrono::milliseconds(delayMs)));
        const auto first = device->readFlashChecked(0x000);
        if (first) {
            EXPECT_EQ(first, filled(0xAA));
        }
        EXPECT_EQ(first.has_value(), delayMs <= 1000) << "the read waits 1000 ms for its reply";
        // Each later read gets its own bytes: the late reply is dropped.
        EXPECT_EQ(device->readFlashChecked(0x100), filled(0xBB));
        EXPECT_EQ(device->readFlashChecked(0x200), filled(0xCC));
        EXPECT_EQ(device->readFlashChecked(0x100), filled(0xBB));
    }
}

// After a miss one probe goes out before the next request and everything
// before its reply is dropped; a device back in step is sent no probe.
TEST_F(ResyncTest, OneProbeAfterAMissAndNoneOnceInStep) {
    transport->injectFault(path, Fault::lateReply(3000ms));
    EXPECT_EQ(device->readFlashChecked(0x000), std::nullopt);
    transport->clearRecord();
    const auto before = clock.elapsed();
    EXPECT_EQ(device->readFlashChecked(0x100), filled(0xBB));
    EXPECT_EQ(commands(), (std::vector<std::uint8_t>{0x39, 0x36})) << "a checksum over no bytes, then the read";
    EXPECT_EQ(sent()[0], outReport({0x39}));
    EXPECT_EQ(clock.elapsed() - before, 2000ms) << "until the late reply and the probe's came";

    transport->clearRecord();
    EXPECT_TRUE(device->readFlashChecked(0x200));
    EXPECT_EQ(commands(), (std::vector<std::uint8_t>{0x36}));
}

// A reply lost for good costs no wait: the probe is answered at once.
TEST_F(ResyncTest, AReplyThatNeverComesCostsOneProbe) {
    transport->injectFault(path, Fault::noReply());
    EXPECT_EQ(device->readFlashChecked(0x000), std::nullopt);
    const auto before = clock.elapsed();
    EXPECT_TRUE(device->readFlashChecked(0x100));
    EXPECT_EQ(clock.elapsed(), before);
}

// The probe must not be of the kind whose reply is owed: a late checksum
// reply would pass for the probe's own and the probe's reply then answer the
// next checksum. An owed checksum is probed with the identification.
TEST_F(ResyncTest, AnOwedChecksumIsProbedWithTheIdentification) {
    loadFlash(0x40, {0x01, 0x02});
    transport->injectFault(path, Fault::lateReply(1500ms));
    EXPECT_EQ(device->readFlashChecksumChecked(0, 32), std::nullopt);
    transport->clearRecord();
    EXPECT_EQ(device->readFlashChecksumChecked(0x40, 2), std::optional<std::uint16_t>(3));
    EXPECT_EQ(commands(), (std::vector<std::uint8_t>{0x45, 0x39}));
}

// A device that stopped answering is not sent requests while it is out of
// step: each one costs the probe's wait and fails, and a probe of another
// kind follows one that went unanswered. Once it answers again it is in step.
TEST_F(ResyncTest, ASilentDeviceIsNotSentRequestsUntilItAnswersAProbe) {
    transport->injectFault(path, Fault::noReply(), 3);  // the read and the next two probes
    EXPECT_EQ(device->readFlashChecked(0x000), std::nullopt);
    transport->clearRecord();
    const auto before = clock.elapsed();
    EXPECT_EQ(device->readFlashChecked(0x100), std::nullopt);
    EXPECT_EQ(device->readFlashChecked(0x100), std::nullopt);
    EXPECT_EQ(clock.elapsed() - before, 4000ms);
    EXPECT_EQ(commands(), (std::vector<std::uint8_t>{0x39, 0x45})) << "only probes went out";
    EXPECT_EQ(device->readFlashChecked(0x100), filled(0xBB));
}

// Requests without reply are no victims of a late reply: they go out
// without a probe, and the next exchange still resynchronises.
TEST_F(ResyncTest, ARequestWithoutReplyGoesOutAndTheNextExchangeProbes) {
    transport->injectFault(path, Fault::lateReply(1500ms));
    EXPECT_EQ(device->readFlashChecked(0x000), std::nullopt);
    transport->clearRecord();
    EXPECT_GT(device->writeFlash({0x00}, 0x300, 1, 0), 0);
    EXPECT_EQ(device->readFlashChecked(0x100), filled(0xBB));
    EXPECT_EQ(commands(), (std::vector<std::uint8_t>{0x35, 0x39, 0x36}));
}

TEST_F(ExchangeTest, ReportsTheDeviceSentOnItsOwnAreDrainedBeforeARequest) {
    transport->pushInput(path, outReport({'7'}));
    transport->pushInput(path, outReport({'9', 0x12, 0x34}));
    // Without the drain the queued '9' report would answer this checksum read.
    loadFlash(0x40, {0x01, 0x02});
    EXPECT_EQ(device->readFlashChecksumChecked(0x40, 2), std::optional<std::uint16_t>(3));
}

TEST_F(ExchangeTest, ShortOrMissingReplyFailsWithoutHarm) {
    transport->injectFault(path, Fault::shortReport(10));
    EXPECT_FALSE(device->enterBootMode());
    transport->injectFault(path, Fault::noReply());
    EXPECT_FALSE(device->eraseFlashSector(1));
    EXPECT_TRUE(device->eraseFlashSector(1)) << "in step again after one probe";
    transport->injectFault(path, Fault::shortReport(37));
    EXPECT_EQ(device->readFlashChecked(0), std::nullopt) << "one byte short is short";
    transport->injectFault(path, Fault::shortReport(37));
    EXPECT_EQ(device->readFlash(0), std::vector<std::uint8_t>(32, 0));
    EXPECT_TRUE(device->m_isOpen) << "a failed exchange does not close the device";
    EXPECT_TRUE(device->enterBootMode());
}

// Each command waits for its reply as long as its device may take.
struct TimeoutCase {
    const char* name;
    std::function<bool(wxtyUsbDevice&)> failsAsExpected;
    int timeoutMs;
};

class TimeoutTest : public ::testing::TestWithParam<TimeoutCase> {
protected:
    // A scripted device without rules answers nothing.
    sim::EmulatedDevice<wxtyUsbDevice, sim::ScriptedDevice> silent{std::make_shared<sim::ScriptedDevice>(0x0100),
                                                                   &makeDevice<wxtyUsbDevice>};
};

TEST_P(TimeoutTest, SilentDeviceFailsAfterTheCommandsTimeout) {
    EXPECT_TRUE(GetParam().failsAsExpected(silent.device()));
    EXPECT_EQ(silent.clock().sleeps(),
              std::vector<sim::FakeClock::duration>{std::chrono::milliseconds(GetParam().timeoutMs)});
    EXPECT_EQ(silent.transport().readCalls().back().timeoutMs, GetParam().timeoutMs);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, TimeoutTest,
    ::testing::Values(
        TimeoutCase{"readFlash", [](wxtyUsbDevice& d) { return d.readFlash(0) == std::vector<std::uint8_t>(32, 0); },
                    1000},
        TimeoutCase{"eraseFlashSector", [](wxtyUsbDevice& d) { return !d.eraseFlashSector(0); }, 1000},
        TimeoutCase{"readFlashChecksum", [](wxtyUsbDevice& d) { return d.readFlashChecksum(0, 4) == 0; }, 1000},
        TimeoutCase{"enterBootMode", [](wxtyUsbDevice& d) { return !d.enterBootMode(); }, 1000},
        TimeoutCase{"readFirmwareChecksum", [](wxtyUsbDevice& d) { return d.readFirmwareChecksum() == 0; }, 1000},
        TimeoutCase{"savePreset", [](wxtyUsbDevice& d) { return !d.savePreset(1, "x"); }, 1000},
        TimeoutCase{"eraseFirmware", [](wxtyUsbDevice& d) { return !d.eraseFirmware(); }, 5000},
        TimeoutCase{"factoryReset", [](wxtyUsbDevice& d) { return !d.factoryReset(); }, 10000}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// ---- Two threads ----

// Holds the first flash write of a block until the other thread is on its way
// to the device, so that an exchange without the lock would land in the block.
class SlowWritingEmulator : public sim::FlashDeviceEmulator {
public:
    SlowWritingEmulator() : FlashDeviceEmulator(0x0101, L"Test pedal") {}

    std::promise<void> firstWrite;
    std::atomic<bool> otherThreadStarted{false};

protected:
    std::optional<std::vector<sim::Report>> handleModelCommand(const sim::Report& report) override {
        if (report[0] == 0x35 && !m_signalled) {
            m_signalled = true;
            firstWrite.set_value();
            for (int i = 0; i < 1000 && !otherThreadStarted; ++i) {
                std::this_thread::sleep_for(1ms);
            }
            std::this_thread::sleep_for(20ms);
        }
        return std::nullopt;
    }

private:
    bool m_signalled = false;
};

class TwoThreadTest : public DeviceFixture {
protected:
    TwoThreadTest() : DeviceFixture(std::make_shared<SlowWritingEmulator>()) {}
    SlowWritingEmulator& slow() { return static_cast<SlowWritingEmulator&>(*emulator); }
};

TEST_F(TwoThreadTest, AnotherThreadsExchangeWaitsForTheWholeBlock) {
    const auto data = counting(4096 - 32);  // header and 127 chunks: a whole sector
    loadFlash(0x30000, {0x5A});
    std::future<void> started = slow().firstWrite.get_future();

    bool written = false;
    std::thread writer([&] { written = device->writeFlashBlock(data, 0x10000, 4064, 0xEE37, true, {}, false); });
    started.wait();
    std::vector<std::uint8_t> other;
    std::thread reader([&] {
        slow().otherThreadStarted = true;
        other = device->readFlash(0x30000);
    });
    writer.join();
    reader.join();

    EXPECT_TRUE(written);
    ASSERT_EQ(other.size(), 32u);
    EXPECT_EQ(other[0], 0x5A) << "the other thread got its own reply";
    const auto reports = sent();
    ASSERT_EQ(reports.size(), 1u + 1u + 127u + 1u);
    EXPECT_EQ(reports[0][0], 0x38);
    for (std::size_t i = 1; i <= 128; ++i) {
        EXPECT_EQ(reports[i][0], 0x35) << "report " << i << " of the block";
    }
    EXPECT_EQ(reports.back()[0], 0x36) << "the other exchange came after the last chunk";
    EXPECT_EQ(emulator->flash().read(0x10020, 4064), data);
}

// Writes sent without the I/O mutex (hub pass-through, foot-controller
// memory commands) hold only the write mutex; an exchange's own write must
// wait for it too, or the two reports could interleave on the device.
TEST_F(ExchangeTest, ExchangeWritesWaitForTheWriteMutex) {
    std::unique_lock held(device->m_writeMutex);
    std::vector<std::uint8_t> read;
    std::thread reader([&] { read = device->readFlash(0x30000); });
    std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(sent().empty()) << "the request went out while another write held the device";
    held.unlock();
    reader.join();
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0][0], 0x36);
    EXPECT_EQ(read.size(), 32u);
}

// ---- Unplugged in the middle of a block ----

// Counts every write the device code attempts, including those that fail.
class CountingTransport final : public HidTransport {
public:
    explicit CountingTransport(HidTransport& inner) : m_inner(inner) {}
    std::atomic<int> writes{0};

    std::vector<HidDeviceInfo> enumerate(std::uint16_t v, std::uint16_t p) override { return m_inner.enumerate(v, p); }
    HidHandle* open(const std::string& path) override { return m_inner.open(path); }
    int write(HidHandle* h, const std::uint8_t* d, std::size_t n) override {
        ++writes;
        return m_inner.write(h, d, n);
    }
    int read(HidHandle* h, std::uint8_t* d, std::size_t n, int t) override { return m_inner.read(h, d, n, t); }
    void close(HidHandle* h) override { m_inner.close(h); }
    std::wstring errorText(HidHandle* h) override { return m_inner.errorText(h); }

private:
    HidTransport& m_inner;
};

class UnplugTest : public DeviceFixture {
protected:
    UnplugTest() {
        auto owned = std::make_unique<CountingTransport>(*transport);
        counter = owned.get();
        fake = installHidTransport(std::move(owned));
    }
    ~UnplugTest() override {
        installHidTransport(std::move(fake));  // hands the fake back to the bed, which closes the device on it
    }
    CountingTransport* counter;
    std::unique_ptr<HidTransport> fake;
};

TEST_F(UnplugTest, BlockWriteStopsAtTheFirstFailedWrite) {
    transport->unplugAfter(path, 4);  // the erase, the header and two chunks arrive
    EXPECT_FALSE(device->writeFlashBlock(counting(200), 0x8000, 200, 0xEE37, true, {}, false));
    EXPECT_EQ(sent().size(), 4u);
    EXPECT_EQ(counter->writes, 5) << "one failed write, then nothing more was tried";
    EXPECT_FALSE(device->eraseFlashSector(8)) << "the gone device fails, it does not crash";
}

TEST_F(UnplugTest, FailedEraseWritesNothing) {
    transport->injectFault(path, Fault::noReply());
    EXPECT_FALSE(device->writeFlashBlock(counting(5000), 0x8000, 5000, 0xCF92, true, {}, false));
    EXPECT_EQ(sent().size(), 1u) << "only the first erase went out";
    EXPECT_EQ(counter->writes, 1);
}

}  // namespace
}  // namespace orvel::testing
