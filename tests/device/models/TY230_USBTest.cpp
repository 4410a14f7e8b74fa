// The controller pedal, model 230, against its emulator: identification and
// status, the chunked edit-buffer read, parameters, and the editor's polling
// thread sharing the device with the GUI thread.

#include "ControllerFixture.h"

#include "device/models/TY230_USB.h"
#include "sim/TY230Emulator.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace orvel::testing {
namespace {

using sim::Fault;

// Pairs a TY230_USB with an emulated pedal; device, emulator, transport, path and bed come from
// ControllerFixture. A test sets the emulator's state, calls one device method, then compares the
// return value, the device's fields and the reports recorded by sent() and replyTimeouts().
class TY230Test : public ControllerFixture<TY230_USB, sim::TY230Emulator> {
protected:
    // Takes the expected bytes from the emulator at the moment of the call, so the comparisons
    // need no sound data written into the tests.
    std::vector<std::uint8_t> sound() const { return emulator->currentSound(); }
};

TEST_F(TY230Test, ConstructorBuildsTheLocationsAndTheMemoryMap) {
    EXPECT_EQ(device->m_model, 230);
    EXPECT_EQ(device->m_name, "Hollet II Core");
    EXPECT_EQ(device->m_globalsSize, 10);
    EXPECT_EQ(device->m_firmwareImageSize, 0x6000);
    EXPECT_EQ(device->m_userPresetCount, 128);
    ASSERT_EQ(device->m_presetLocations.size(), 128u);
    // Samples both ends of the 128 locations and two inner ones; number 127, for instance, must
    // sit at 4096 * 127 = 520192.
    for (int n : {0, 1, 64, 127}) {
        const TYPresetLocation& location = device->m_presetLocations[static_cast<std::size_t>(n)];
        EXPECT_EQ(location.number, n);
        EXPECT_EQ(location.address, 4096 * n);
        EXPECT_EQ(location.kind, 0);
        EXPECT_TRUE(location.name.empty());
    }
    // ConfigBytes{} is the value-initialised default. Together with the empty record it shows that
    // construction exchanges nothing with the pedal; the bytes are filled by a later
    // identification.
    EXPECT_EQ(device->configBytes(), TY230_USB::ConfigBytes{});
    EXPECT_TRUE(sent().empty());
}

TEST_F(TY230Test, IdentificationReportsVersionAndStatus) {
    // Version, config bytes and preset number are set to values other than the 1.00, 1 to 7 and 0
    // that an untouched emulator reports, so a field that was not copied from the reply would
    // show.
    emulator->setFirmwareVersion(1, 3);
    emulator->setConfigBytes({10, 20, 30, 40, 50, 60, 70});
    emulator->setEdited(true);
    emulator->setCurrentPresetNumber(42);
    const auto reply = device->queryDeviceInfo();
    ASSERT_EQ(reply.size(), 38u);
    EXPECT_EQ(reply[0], '2');
    EXPECT_EQ(sent(), (std::vector<sim::Report>{outReport({0x45})}));
    EXPECT_EQ(replyTimeouts(), (std::vector<int>{1000}));
    EXPECT_FALSE(device->m_inBootMode);
    // The minor number counts hundredths: 1 and 3 give 1 + 3 / 100 = 1.03, and the text pads the 3
    // to two digits.
    EXPECT_DOUBLE_EQ(device->m_firmwareVersion, 1.03);
    EXPECT_EQ(device->m_firmwareText, "fw 1.03");
    // The one report sent was the 0x45 request, so the checksum has to come from the
    // identification reply itself and not from an edit-buffer read.
    EXPECT_EQ(device->m_presetChecksum, emulator->editBufferChecksum());
    EXPECT_TRUE(device->m_presetEdited);
    EXPECT_EQ(device->m_currentPreset, 42);
    EXPECT_EQ(device->configBytes(), (TY230_USB::ConfigBytes{10, 20, 30, 40, 50, 60, 70}));
}

TEST_F(TY230Test, BootLoaderAnswerSetsBootModeAndItsText) {
    emulator->setBootMode(true);
    emulator->setBootLoaderVersion(4);
    // Planted so that the last check can tell an untouched preset number from one overwritten by
    // the boot loader's answer.
    device->m_currentPreset = 5;
    // An empty result does not by itself mean failure: the exchange worked here and updated the
    // mode flag and the text, so a caller has to look at m_inBootMode as well.
    EXPECT_TRUE(device->queryDeviceInfo().empty());
    EXPECT_TRUE(device->m_inBootMode);
    EXPECT_EQ(device->m_firmwareVersion, 0.0);
    EXPECT_EQ(device->m_firmwareText, "boodloader v4");
    EXPECT_EQ(device->m_currentPreset, 5) << "the boot loader reports no status";
}

TEST_F(TY230Test, FailedIdentificationChangesNothing) {
    // One good identification first gives the fields known values to be compared with after the
    // failures.
    ASSERT_FALSE(device->queryDeviceInfo().empty());
    const int checksum = device->m_presetChecksum;
    // The pedal now reports a new version, new config bytes and a new preset, so a rejected reply
    // that was parsed all the same would change the fields compared below.
    emulator->setFirmwareVersion(9, 9);
    emulator->setConfigBytes({9, 9, 9, 9, 9, 9, 9});
    emulator->setCurrentPresetNumber(99);
    // Three failures: a reply with another code, one cut to 36 of its 38 bytes, and silence. The
    // fault is injected afresh on each pass, just ahead of the query it is meant for.
    for (const Fault& fault : {Fault::wrongReplyCode(0x75), Fault::shortReport(36), Fault::noReply()}) {
        transport->injectFault(path, fault);
        EXPECT_TRUE(device->queryDeviceInfo().empty());
        EXPECT_EQ(device->m_firmwareText, "fw 1.00");
        EXPECT_EQ(device->m_presetChecksum, checksum);
        EXPECT_EQ(device->m_currentPreset, 0);
        EXPECT_EQ(device->configBytes(), (TY230_USB::ConfigBytes{1, 2, 3, 4, 5, 6, 7}));
    }
}

TEST_F(TY230Test, EditBufferIsReadInChunksOf32) {
    emulator->setEdited(true);
    emulator->setCurrentPresetNumber(17);
    // 131 bytes make four chunks of 32 and one of 3. The 0xEE fill makes bytes that were not
    // written stand out.
    std::vector<std::uint8_t> buffer(131, 0xEE);
    // The result is 38 for 131 bytes here and for 64 bytes further down, so it signals success and
    // is no count of the bytes copied.
    EXPECT_EQ(device->readEditBuffer(buffer, 131), 38);
    EXPECT_EQ(buffer, sound());
    // The third byte of a request is the offset and the fourth the length: the offsets step by 32
    // up to 128, where the remaining 3 bytes are asked for.
    EXPECT_EQ(sent(), (std::vector<sim::Report>{outReport({0x75, 0, 0, 32}), outReport({0x75, 0, 32, 32}),
                                                outReport({0x75, 0, 64, 32}), outReport({0x75, 0, 96, 32}),
                                                outReport({0x75, 0, 128, 3})}));
    EXPECT_EQ(replyTimeouts(), (std::vector<int>(5, 1000)));
    // The edit-buffer read refreshes the edited flag and the preset number too; no identification
    // request was sent to bring them.
    EXPECT_TRUE(device->m_presetEdited);
    EXPECT_EQ(device->m_currentPreset, 17);

    transport->clearRecord();
    // 64 is an exact multiple of 32, so taking the last length as the bare remainder 64 % 32 = 0
    // would ask for nothing.
    std::vector<std::uint8_t> whole(64);
    EXPECT_EQ(device->readEditBuffer(whole, 64), 38);
    EXPECT_EQ(sent().back(), outReport({0x75, 0, 32, 32})) << "a whole last chunk stays 32";
    EXPECT_TRUE(std::equal(whole.begin(), whole.end(), sound().begin()));
}

TEST_F(TY230Test, EditBufferReplyCodeIsNotChecked) {
    // Lets two exchanges through, so that the third chunk's reply carries the code 'Q'. Since the
    // read accepts it, matching a reply to its request rests on the exchanges staying in order.
    bed.injectFaultAfter(2, Fault::wrongReplyCode('Q'));
    std::vector<std::uint8_t> buffer(131);
    EXPECT_EQ(device->readEditBuffer(buffer, 131), 38);
    EXPECT_EQ(buffer, sound());
}

TEST_F(TY230Test, EditBufferReadSucceedsOnlyWhenEveryChunkArrived) {
    // The emulator reports preset 3, not edited, while the device is given 77 and true below. A
    // failed read that stored its status early would therefore be noticed.
    emulator->setEdited(false);
    emulator->setCurrentPresetNumber(3);
    for (int chunk = 0; chunk < 5; ++chunk) {
        for (const Fault& fault : {Fault::cutReport(1), Fault::noReply()}) {
            SCOPED_TRACE(chunk);
            device->m_presetEdited = true;
            device->m_currentPreset = 77;
            std::vector<std::uint8_t> buffer(131, 0xEE);
            // With chunk 4 failing, 128 bytes have already arrived, yet the buffer must still hold
            // 0xEE throughout: the chunks have to be gathered apart from the destination and
            // copied after the last one is in.
            bed.injectFaultAfter(chunk, fault);
            // The exact failure value is left open here, 0 or negative, so a caller should test
            // for a positive result.
            EXPECT_LE(device->readEditBuffer(buffer, 131), 0);
            EXPECT_EQ(buffer, std::vector<std::uint8_t>(131, 0xEE)) << "the destination is untouched";
            EXPECT_TRUE(device->m_presetEdited);
            EXPECT_EQ(device->m_currentPreset, 77);
        }
    }
}

TEST_F(TY230Test, EditBufferReadFailsWhenAWriteFails) {
    for (int chunk = 0; chunk < 5; ++chunk) {
        SCOPED_TRACE(chunk);
        // A bed of its own for each pass, because the pass leaves its device unplugged.
        sim::EmulatedDevice<TY230_USB, sim::TY230Emulator> own{std::make_shared<sim::TY230Emulator>()};
        TY230_USB& unplugging = own.device();
        own.transport().unplugAfter(own.path(), chunk);  // the device is gone when this chunk is written
        unplugging.m_currentPreset = 77;
        std::vector<std::uint8_t> buffer(131, 0xEE);
        EXPECT_LE(unplugging.readEditBuffer(buffer, 131), 0);
        EXPECT_EQ(buffer, std::vector<std::uint8_t>(131, 0xEE));
        EXPECT_EQ(unplugging.m_currentPreset, 77);
    }
}

TEST_F(TY230Test, EditBufferLengthsThatCannotBeSentAreRefused) {
    std::vector<std::uint8_t> buffer(300, 0xEE);
    // A length of zero or below gives 0, while one that is too long gives -1; in both cases
    // nothing is sent.
    EXPECT_EQ(device->readEditBuffer(buffer, 0), 0);
    EXPECT_EQ(device->readEditBuffer(buffer, -5), 0);
    // 256 is the largest length: its eighth and last chunk starts at 224. A length of 257 would
    // need a ninth chunk at offset 256.
    EXPECT_EQ(device->readEditBuffer(buffer, 257), -1) << "offset 256 does not fit the offset byte";
    // The limit is the 100 bytes the span covers, not the 300 bytes of the vector behind it.
    EXPECT_EQ(device->readEditBuffer(std::span(buffer).first(100), 131), -1) << "longer than the destination";
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(buffer, std::vector<std::uint8_t>(300, 0xEE));

    EXPECT_EQ(device->readEditBuffer(buffer, 256), 38);
    EXPECT_EQ(sent().back(), outReport({0x75, 0, 224, 32}));
}

TEST_F(TY230Test, ParametersAreSentWithoutReply) {
    // With no reply to wait for, the result is that of the write: 39 for a report that went out,
    // -1 once the pedal is unplugged.
    EXPECT_EQ(device->setParam(0x21, 0x1234), 39);
    // The 16-bit value travels high byte first, 0x1234 as 0x12, 0x34.
    EXPECT_EQ(sent().back(), outReport({0x70, 0x21, 0x12, 0x34}));
    EXPECT_EQ(device->setParam32(0x22, 0x0A0B0C0Du), 39);
    // The 32-bit value travels the other way round, low byte first, so the two methods cannot
    // share one byte order.
    EXPECT_EQ(sent().back(), outReport({0x74, 0x22, 0x0D, 0x0C, 0x0B, 0x0A}));
    EXPECT_TRUE(replyTimeouts().empty());
    EXPECT_EQ(emulator->parameters(), (std::map<int, std::uint32_t>{{0x21, 0x1234}, {0x22, 0x0A0B0C0D}}));

    transport->unplug(path);
    EXPECT_EQ(device->setParam(1, 1), -1);
    EXPECT_EQ(device->setParam32(1, 1), -1);
}

// The editor's polling thread reads the edit buffer while the GUI thread
// identifies the device, in real time with replies that take a while: each
// exchange must read its own reply. The edit-buffer read takes any reply
// code, so an identification reply taken by it would show in the bytes.
TEST(TY230ThreadsTest, PollingAndIdentificationNeverTakeEachOthersReplies) {
    sim::ScopedFakeTransport transport;
    // The delay widens the time in which a reply is on its way and the other thread could take it.
    transport->setLatency(std::chrono::microseconds(100));
    auto emulator = std::make_shared<sim::TY230Emulator>();
    emulator->setFirmwareVersion(2, 5);
    const std::string path = transport->plug(emulator);
    TY230_USB device = sim::constructed<TY230_USB>(sim::constructionFor(*emulator, path));
    ASSERT_TRUE(device.open());
    // Both expectations are read before the second thread starts, and the emulator's settings are
    // not changed afterwards, so the two threads compare against constants.
    const std::vector<std::uint8_t> expected = emulator->currentSound();
    const std::uint16_t checksum = emulator->editBufferChecksum();

    std::atomic<bool> done{false};
    std::atomic<int> polls{0};
    std::atomic<int> badPolls{0};
    // The thread captures these locals by reference and must be joined before they go out of
    // scope. Nothing between its start and the join may leave the test early, so bad replies are
    // counted on both sides and judged at the end instead of being asserted on the spot.
    std::thread polling([&] {
        std::vector<std::uint8_t> buffer(131);
        while (!done) {
            if (device.readEditBuffer(buffer, 131) != 38 || buffer != expected) {
                ++badPolls;
            }
            ++polls;
            std::this_thread::sleep_for(std::chrono::microseconds(50));  // an editor polls, it does not spin
        }
    });
    // On a loaded machine the polling thread may start late: let it poll before identifying.
    const auto startBy = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The wait is bounded: if the thread has not polled after ten seconds the test goes on, and
    // the check on polls at the end decides.
    while (polls == 0 && std::chrono::steady_clock::now() < startBy) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    int badIdentifications = 0;
    for (int i = 0; i < 150; ++i) {
        const auto reply = device.queryDeviceInfo();
        // Bytes 32 and 33 hold the checksum, high byte first: 0x12 and 0x34 would read as 0x1234.
        // Code, version and checksum together tell the right reply from a chunk of sound.
        if (reply.size() != 38 || reply[0] != '2' || reply[1] != 2 || reply[2] != 5 ||
            (reply[32] << 8 | reply[33]) != checksum) {
            ++badIdentifications;
        }
    }
    // Has to come before the join, which would otherwise wait forever for the polling loop to end.
    done = true;
    polling.join();

    // Without at least one poll, the zero count of bad polls would prove nothing.
    EXPECT_GT(polls, 0);
    EXPECT_EQ(badPolls, 0);
    EXPECT_EQ(badIdentifications, 0);
    EXPECT_EQ(device.m_firmwareText, "fw 2.05");
}

}  // namespace
}  // namespace orvel::testing
