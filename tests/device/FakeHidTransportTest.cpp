// The fake HID transport must behave like hidapi wherever the device classes
// can tell the difference, or tests against it prove nothing.

#include "device/Vendor.h"
#include "sim/FakeClock.h"
#include "sim/FakeHidTransport.h"
#include "sim/ScriptedDevice.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>

namespace orvel::sim {
namespace {

using namespace std::chrono_literals;

class FakeTransportTest : public ::testing::Test {
protected:
    std::shared_ptr<ScriptedDevice> plugScripted(std::uint16_t productId = 0x0302) {
        auto device = std::make_shared<ScriptedDevice>(productId, L"Test pedal");
        path = transport->plug(device);
        return device;
    }

    // A 39-byte request as the device classes build it: report ID 0, then the command.
    static std::array<std::uint8_t, 39> request(std::initializer_list<std::uint8_t> bytes) {
        std::array<std::uint8_t, 39> buffer{};
        std::copy(bytes.begin(), bytes.end(), buffer.begin() + 1);
        return buffer;
    }

    int writeRequest(HidHandle* handle, std::initializer_list<std::uint8_t> bytes) {
        auto buffer = request(bytes);
        return hidTransport().write(handle, buffer.data(), buffer.size());
    }

    int readReply(HidHandle* handle, int timeoutMs = 1000) {
        reply.fill(0);
        return hidTransport().read(handle, reply.data(), reply.size(), timeoutMs);
    }

    FakeClock clock;
    ScopedDeviceClock useClock{clock};
    ScopedFakeTransport transport;
    std::string path;
    std::array<std::uint8_t, 39> reply{};
};

TEST_F(FakeTransportTest, EnumerationListsPluggedDevicesUntilUnplugged) {
    plugScripted(0x0302);
    auto other = std::make_shared<ScriptedDevice>(0x0262, L"Other pedal");
    const std::string otherPath = transport->plug(other);
    auto foreign = std::make_shared<ScriptedDevice>(0x0001, L"Foreign");
    foreign->setVendorId(0x1234);
    transport->plug(foreign);

    auto listed = hidTransport().enumerate(kTessalyVendorId);
    ASSERT_EQ(listed.size(), 2u) << "only the maker's devices are listed";
    EXPECT_EQ(listed[0].path, path);
    EXPECT_EQ(listed[0].vendorId, kTessalyVendorId);
    EXPECT_EQ(listed[0].productId, 0x0302);
    EXPECT_EQ(listed[0].product, L"Test pedal");
    EXPECT_EQ(listed[1].path, otherPath);

    EXPECT_EQ(hidTransport().enumerate(kTessalyVendorId, 0x0262).size(), 1u) << "product filter";

    transport->unplug(path);
    listed = hidTransport().enumerate(kTessalyVendorId);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].path, otherPath);
}

TEST_F(FakeTransportTest, WriteReachesTheEmulatorWithoutReportIdAndItsReplyIsRead) {
    auto device = plugScripted();
    device->on({0x45}, {'2', 0x01, 0x0A});
    HidHandle* handle = hidTransport().open(path);
    ASSERT_NE(handle, nullptr);

    EXPECT_EQ(writeRequest(handle, {0x45, 0x07}), 39);
    ASSERT_EQ(device->received().size(), 1u);
    EXPECT_EQ(device->received()[0].size(), 38u) << "report ID 0 is not sent to the device";
    EXPECT_EQ(device->received()[0][1], 0x07);

    EXPECT_EQ(readReply(handle), 38);
    EXPECT_EQ(reply[0], '2');
    EXPECT_EQ(reply[2], 0x0A);
    EXPECT_TRUE(clock.sleeps().empty()) << "a reply that is there is read without waiting";
    hidTransport().close(handle);
}

// Two test beds at once: a second fake installed while a device of the
// first is open. The device's reports are still recorded, and its replies
// timed, by the transport it was plugged into; the second records nothing.
TEST_F(FakeTransportTest, ADeviceKeepsItsTransportWhenAnotherIsInstalledOverIt) {
    auto device = plugScripted();
    device->on({0x45}, {'2'});
    HidHandle* handle = hidTransport().open(path);
    ASSERT_NE(handle, nullptr);
    {
        ScopedFakeTransport second;
        second->setLatency(5s);  // not the first's: a reply of the first comes at once
        EXPECT_EQ(writeRequest(handle, {0x45}), 39);
        EXPECT_EQ(readReply(handle, 0), 38);
        EXPECT_EQ(transport->outputReports(path).size(), 1u);
        EXPECT_TRUE(second->outputReports(path).empty());
    }
    EXPECT_EQ(writeRequest(handle, {0x45}), 39);
    EXPECT_EQ(transport->outputReports(path).size(), 2u);
    hidTransport().close(handle);
}

TEST_F(FakeTransportTest, AfterUnplugWriteReadAndOpenFailLikeHidapi) {
    auto device = plugScripted();
    device->on({0x45}, {'2'});
    HidHandle* handle = hidTransport().open(path);
    ASSERT_NE(handle, nullptr);
    ASSERT_EQ(writeRequest(handle, {0x45}), 39);  // reply queued, then the device leaves

    transport->unplug(path);
    EXPECT_EQ(readReply(handle), -1) << "queued input is gone with the device";
    EXPECT_EQ(writeRequest(handle, {0x45}), -1);
    EXPECT_EQ(hidTransport().open(path), nullptr);
    EXPECT_FALSE(hidTransport().errorText(handle).empty());

    // The same path plugged again is a new device: the old handle stays dead.
    transport->plug(std::make_shared<ScriptedDevice>(), path);
    EXPECT_EQ(writeRequest(handle, {0x45}), -1);
    HidHandle* fresh = hidTransport().open(path);
    EXPECT_NE(fresh, nullptr);
    hidTransport().close(fresh);
    hidTransport().close(handle);
}

// As hidapi fails when the user may not open the device: the device is still
// listed, only its opens fail, until the permissions are fixed.
TEST_F(FakeTransportTest, ARefusedPathFailsToOpenUntilLetThrough) {
    plugScripted();
    transport->refuseOpen(path);
    EXPECT_EQ(hidTransport().open(path), nullptr);
    EXPECT_FALSE(hidTransport().errorText(nullptr).empty());
    EXPECT_EQ(hidTransport().enumerate(kTessalyVendorId).size(), 1u);

    transport->refuseOpen(path, false);
    HidHandle* handle = hidTransport().open(path);
    EXPECT_NE(handle, nullptr);
    EXPECT_EQ(hidTransport().open("sim:nowhere"), nullptr);
    EXPECT_EQ(transport->opens(), 3) << "refused and failed opens count too";
    hidTransport().close(handle);
}

TEST_F(FakeTransportTest, TimeOutIsRecordedOnTheClockWithoutWaiting) {
    plugScripted();  // no rules: nothing is ever answered
    HidHandle* handle = hidTransport().open(path);
    ASSERT_EQ(writeRequest(handle, {0xA1}), 39);

    const auto realStart = std::chrono::steady_clock::now();
    EXPECT_EQ(readReply(handle, 5000), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - realStart, 1s);

    ASSERT_EQ(clock.sleeps().size(), 1u);
    EXPECT_EQ(clock.sleeps()[0], 5000ms);
    EXPECT_EQ(clock.elapsed(), 5000ms);
    ASSERT_EQ(transport->readCalls().size(), 1u);
    EXPECT_EQ(transport->readCalls()[0].timeoutMs, 5000);
    EXPECT_EQ(transport->readCalls()[0].result, 0);
    hidTransport().close(handle);
}

TEST_F(FakeTransportTest, LatencyDelaysEachReply) {
    auto device = plugScripted();
    device->on({0x36}, {';'});
    transport->setLatency(1ms);
    HidHandle* handle = hidTransport().open(path);
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(writeRequest(handle, {0x36}), 39);
        ASSERT_EQ(readReply(handle), 38);
    }
    EXPECT_EQ(clock.elapsed(), 3ms);
    hidTransport().close(handle);
}

struct FaultCase {
    const char* name;
    Fault fault;
    int expectedLength;         // what the first read after the request returns
    std::uint8_t expectedCode;  // first byte when a report was read
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class FaultInjectionTest : public FakeTransportTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(FaultInjectionTest, FaultHitsOneExchangeAndTheNextIsClean) {
    const FaultCase& c = GetParam();
    auto device = plugScripted();
    device->on({0x39}, {'9', 0x12, 0x34});
    transport->injectFault(path, c.fault);
    HidHandle* handle = hidTransport().open(path);

    ASSERT_EQ(writeRequest(handle, {0x39}), 39);
    EXPECT_EQ(readReply(handle), c.expectedLength);
    if (c.expectedLength > 0) {
        EXPECT_EQ(reply[0], c.expectedCode);
    }

    // The next exchange is not faulted (a late reply may still be queued ahead of it).
    clock.advance(10s);
    ASSERT_EQ(writeRequest(handle, {0x39}), 39);
    int n = readReply(handle);
    if (c.fault.kind == Fault::Kind::LateReply) {
        ASSERT_EQ(n, 38) << "the late reply arrived while nobody was waiting and is still queued";
        n = readReply(handle);
    }
    EXPECT_EQ(n, 38);
    EXPECT_EQ(reply[0], '9');
    hidTransport().close(handle);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FaultInjectionTest,
    ::testing::Values(
        FaultCase{.name = "NoReply", .fault = Fault::noReply(), .expectedLength = 0, .expectedCode = 0},
        FaultCase{.name = "LateReply", .fault = Fault::lateReply(1500ms), .expectedLength = 0, .expectedCode = 0},
        FaultCase{
            .name = "WrongReplyCode", .fault = Fault::wrongReplyCode('k'), .expectedLength = 38, .expectedCode = 'k'},
        FaultCase{.name = "ShortReport", .fault = Fault::shortReport(20), .expectedLength = 20, .expectedCode = '9'},
        FaultCase{.name = "CutReport", .fault = Fault::cutReport(1), .expectedLength = 37, .expectedCode = '9'},
        FaultCase{.name = "PassReply", .fault = Fault::passReply(), .expectedLength = 38, .expectedCode = '9'}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Passed replies count only requests that have a reply, as the faults do:
// three passed replies put the fault on the fourth reply, however many
// commands without reply go out in between.
TEST_F(FakeTransportTest, PassedRepliesMoveTheNextFaultToALaterReply) {
    auto device = plugScripted();
    device->on({0x39}, {'9'}).silentOn({0x70});
    transport->injectFault(path, Fault::passReply(), 3);
    transport->injectFault(path, Fault::noReply());
    HidHandle* handle = hidTransport().open(path);
    std::vector<int> lengths;
    for (int i = 0; i < 5; ++i) {
        ASSERT_EQ(writeRequest(handle, {0x70}), 39);
        ASSERT_EQ(writeRequest(handle, {0x39}), 39);
        lengths.push_back(readReply(handle));
    }
    EXPECT_EQ(lengths, (std::vector<int>{38, 38, 38, 0, 38}));
    hidTransport().close(handle);
}

// A reply cut by a number of bytes loses them whatever its length, and
// cutting more than there is leaves an empty report, not a wrapped length.
TEST_F(FakeTransportTest, CutReportShortensTheReplyItHits) {
    auto device = plugScripted();
    device->on({0x39}, {'9'});
    transport->injectFault(path, Fault::cutReport(5));
    transport->injectFault(path, Fault::cutReport(100));
    HidHandle* handle = hidTransport().open(path);
    ASSERT_EQ(writeRequest(handle, {0x39}), 39);
    EXPECT_EQ(readReply(handle), 33);
    ASSERT_EQ(writeRequest(handle, {0x39}), 39);
    EXPECT_EQ(readReply(handle, 0), 0);
    hidTransport().close(handle);
}

// A reply of no bytes at all (an emulator's empty answer) reads as zero
// bytes, leaves the caller's buffer alone and is still recorded.
TEST_F(FakeTransportTest, AnEmptyReplyReadsAsNoBytes) {
    plugScripted();
    transport->pushInput(path, Report{});
    HidHandle* handle = hidTransport().open(path);
    reply.fill(0xA5);
    EXPECT_EQ(hidTransport().read(handle, reply.data(), reply.size(), 0), 0);
    EXPECT_EQ(reply[0], 0xA5);
    const auto log = transport->recorded();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].direction, RecordedReport::Direction::In);
    EXPECT_TRUE(log[0].bytes.empty());
    hidTransport().close(handle);
}

TEST_F(FakeTransportTest, LateReplyArrivesAfterTheTimeOutAndWaitsInTheQueue) {
    auto device = plugScripted();
    device->on({0x39}, {'9'});
    transport->injectFault(path, Fault::lateReply(1500ms));
    HidHandle* handle = hidTransport().open(path);
    ASSERT_EQ(writeRequest(handle, {0x39}), 39);
    EXPECT_EQ(readReply(handle, 1000), 0);
    EXPECT_EQ(readReply(handle, 0), 0) << "not there yet at 1000 ms";
    EXPECT_EQ(readReply(handle, 1000), 38) << "arrives at 1500 ms, within the second wait";
    EXPECT_EQ(clock.elapsed(), 1500ms);
    hidTransport().close(handle);
}

// A device answers in order: a late reply holds back the prompt reply to the
// request after it. Delivered by arrival time instead, the prompt reply would
// overtake it and a test could never see a straggler answer a later request.
TEST_F(FakeTransportTest, LateReplyHoldsBackTheRepliesBehindIt) {
    auto device = plugScripted();
    device->on({0x39}, {'9'}).on({0x36}, {'6'});
    transport->injectFault(path, Fault::lateReply(1500ms));
    HidHandle* handle = hidTransport().open(path);
    ASSERT_EQ(writeRequest(handle, {0x39}), 39);
    EXPECT_EQ(readReply(handle, 1000), 0);
    ASSERT_EQ(writeRequest(handle, {0x36}), 39);
    ASSERT_EQ(readReply(handle, 1000), 38);
    EXPECT_EQ(reply[0], '9') << "the straggler comes first";
    EXPECT_EQ(clock.elapsed(), 1500ms) << "and the prompt reply did not come before it";
    ASSERT_EQ(readReply(handle, 0), 38);
    EXPECT_EQ(reply[0], '6');
    hidTransport().close(handle);
}

TEST_F(FakeTransportTest, UnplugAfterNReportsCutsTheDeviceOffMidway) {
    auto device = plugScripted();
    device->silentOn({0x35});
    transport->unplugAfter(path, 3);
    HidHandle* handle = hidTransport().open(path);
    EXPECT_EQ(writeRequest(handle, {0x35, 1}), 39);
    EXPECT_EQ(writeRequest(handle, {0x35, 2}), 39);
    EXPECT_EQ(writeRequest(handle, {0x35, 3}), 39);
    EXPECT_EQ(writeRequest(handle, {0x35, 4}), -1);
    EXPECT_EQ(device->received().size(), 3u);
    EXPECT_FALSE(transport->isPlugged(path));
    EXPECT_TRUE(hidTransport().enumerate(kTessalyVendorId).empty());
    hidTransport().close(handle);
}

TEST_F(FakeTransportTest, InputQueueKeepsTheNewestThirtyReports) {
    plugScripted();
    for (std::uint8_t i = 0; i < 35; ++i) {
        transport->pushInput(path, Report(38, i));
    }
    HidHandle* handle = hidTransport().open(path);
    ASSERT_EQ(readReply(handle, 0), 38);
    EXPECT_EQ(reply[0], 5) << "the five oldest were dropped";
    int count = 1;
    while (readReply(handle, 0) > 0) {
        ++count;
    }
    EXPECT_EQ(count, 30);
    hidTransport().close(handle);
}

TEST_F(FakeTransportTest, RecorderKeepsEveryReportInOrder) {
    auto device = plugScripted();
    device->on({0x45}, {'2'}).silentOn({0x76});
    HidHandle* handle = hidTransport().open(path);
    writeRequest(handle, {0x76, 1});
    writeRequest(handle, {0x45});
    readReply(handle);

    auto log = transport->recorded();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].direction, RecordedReport::Direction::Out);
    EXPECT_EQ(log[0].bytes[0], 0x76);
    EXPECT_EQ(log[1].bytes[0], 0x45);
    EXPECT_EQ(log[2].direction, RecordedReport::Direction::In);
    EXPECT_EQ(log[2].bytes[0], '2');
    EXPECT_EQ(transport->outputReports(path).size(), 2u);
    hidTransport().close(handle);
}

TEST_F(FakeTransportTest, BoundedRecorderKeepsTheNewestEntriesAndCountsEveryReport) {
    auto device = plugScripted();
    device->silentOn({0x76});
    HidHandle* handle = hidTransport().open(path);
    transport->setRecordLimit(2);
    for (std::uint8_t i = 1; i <= 4; ++i) {
        writeRequest(handle, {0x76, i});
        readReply(handle, 0);
    }
    auto log = transport->recorded();
    ASSERT_EQ(log.size(), 2u) << "the oldest reports went first";
    EXPECT_EQ(log[0].bytes[1], 3);
    EXPECT_EQ(log[1].bytes[1], 4);
    EXPECT_EQ(transport->readCalls().size(), 2u);
    EXPECT_EQ(transport->outputReportCount(), 4u);

    transport->setRecordLimit(0);  // a launcher running for hours keeps no log at all
    writeRequest(handle, {0x76, 5});
    readReply(handle, 0);
    EXPECT_TRUE(transport->recorded().empty());
    EXPECT_TRUE(transport->readCalls().empty());
    EXPECT_EQ(transport->outputReportCount(), 5u);
    hidTransport().close(handle);
}

TEST(ScriptedDeviceTest, FirstMatchingRuleAnswersUntilUsedUp) {
    ScriptedDevice device;
    device.on({0x45}, {'2', 1}, 1).on({0x45}, {'2', 2}).on({0x36, 0x00}, {0xAA});
    EXPECT_EQ(device.handleOutputReport({0x45})[0][1], 1);
    EXPECT_EQ(device.handleOutputReport({0x45})[0][1], 2);
    EXPECT_EQ(device.handleOutputReport({0x45})[0][1], 2);
    EXPECT_EQ(device.handleOutputReport({0x36, 0x00, 0x10})[0].size(), 38u) << "replies are padded";
    EXPECT_TRUE(device.handleOutputReport({0x36, 0x01}).empty()) << "no rule, no reply";
    EXPECT_TRUE(device.handleOutputReport({0x36}).empty()) << "a request shorter than the prefix does not match";
}

}  // namespace
}  // namespace orvel::sim
