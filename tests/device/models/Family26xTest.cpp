// What the three pedals of the 26X line do alike, run against each model's
// emulator: identification, the edit buffer in parts and its all-or-nothing
// read, the globals block, the MIDI map in flash, the program version and the
// current location.

#include "Pedal26xFixture.h"

#include "sim/EmulatorCatalog.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace orvel::testing {
namespace {

using sim::Fault;
using sim::Report;

// ---- Identification ----

TEST_P(PerPedalTest, IdentificationFillsTheMembersAndReturnsTheReply) {
    emulator->setFirmwareVersion(1, 24);
    emulator->setHardwareVersion(3);
    const auto reply = device->queryDeviceInfo();
    // The fatal check comes first because reply[0] is read next, and an empty reply, which is how
    // a failed identification is reported, has no such byte.
    ASSERT_EQ(reply.size(), 38u);
    EXPECT_EQ(reply[0], '2');
    // Comparing with a one-element list pins the bytes and also that identification costs a single
    // request; a retry or an extra query would fail here.
    EXPECT_EQ(sent(), std::vector<Report>{outReport({0x45})});
    EXPECT_EQ(replyTimeouts(), std::vector<int>{1000});
    EXPECT_FALSE(device->m_inBootMode);
    EXPECT_DOUBLE_EQ(device->m_firmwareVersion, 1.24);
    EXPECT_EQ(device->m_firmwareText, "fw 1.24");
    EXPECT_EQ(device->m_hardwareVersion, 3);
    EXPECT_EQ(device->m_globalsSize, static_cast<int>(emulator->globals().size()));
}

TEST_P(PerPedalTest, AFailedOrForeignIdentificationChangesNothing) {
    // A reply of another command, a cut report and silence.
    const std::vector<Fault> faults = {Fault::wrongReplyCode(';'), Fault::shortReport(20), Fault::noReply()};
    for (const Fault& fault : faults) {
        // Marker values are set afresh for each fault, so a reply that was applied in part before
        // being refused shows up as a changed member.
        device->m_firmwareText = wxString("before");
        device->m_hardwareVersion = 9;
        const wxString name = device->m_name;
        transport->injectFault(path, fault);
        EXPECT_TRUE(device->queryDeviceInfo().empty());
        EXPECT_EQ(device->m_firmwareText, "before");
        EXPECT_EQ(device->m_hardwareVersion, 9);
        EXPECT_EQ(device->m_name, name);
        EXPECT_FALSE(device->m_inBootMode);
    }
}

// A pedal whose identification reply carries mode byte 5: neither the
// application nor the boot loader.
class ModeFivePedal : public sim::DeviceEmulator {
public:
    ModeFivePedal() : DeviceEmulator(0x0200, L"mode five") {}
    std::vector<Report> handleOutputReport(const Report& /*report*/) override {
        // The reply opens with '2' like a genuine identification, so the reply code cannot be the
        // ground for refusal and the mode byte has to be. The sevens are non-zero so that a member
        // filled from them would differ from the zeros expected below.
        return {makeReply({'2', 5, 0, 7, 7, 7, 7})};
    }
};

TEST_P(PerPedalTest, AnUnknownModeByteChangesNothing) {
    const std::string odd = transport->plug(std::make_shared<ModeFivePedal>());
    // The second device object is created for the path of the mode-five pedal, so the fixture's
    // own device and emulator take no part. It is fresh, which is why the version members are
    // later expected to be zero still.
    auto other = GetParam().create(GetParam().productId, wxString::FromUTF8(odd));
    ASSERT_TRUE(other->open());
    other->m_firmwareText = wxString("before");
    const wxString name = other->m_name;
    const int model = other->m_model;
    EXPECT_TRUE(other->queryDeviceInfo().empty());
    EXPECT_EQ(other->m_firmwareText, "before");
    EXPECT_EQ(other->m_name, name);
    EXPECT_EQ(other->m_model, model);
    EXPECT_FALSE(other->m_inBootMode);
    EXPECT_DOUBLE_EQ(other->m_firmwareVersion, 0.0);
    EXPECT_EQ(other->m_hardwareVersion, 0);
}

// ---- Edit buffer ----

TEST_P(PerPedalTest, EditBufferTravelsInPartsOf32) {
    const int size = GetParam().editBufferSize;
    const auto sound = counting(static_cast<std::size_t>(size), 0x40);
    // A complete write returns 39 and a complete read 38, however many parts were needed. Failures
    // give zero, or for reads zero or less, so the sign alone separates the outcomes.
    EXPECT_EQ(GetParam().writeEditBuffer(*device, sound), 39);
    EXPECT_EQ(emulator->editBuffer(), sound);

    // On the wire: mode 0 then 1 (last part), offset, length, the part, zeros after it.
    const auto& parts = GetParam().partLengths;
    auto reports = sent();
    ASSERT_EQ(reports.size(), parts.size());
    int offset = 0;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        // With a 55-byte buffer cut into 32 and 23, the first report has mode 0, offset 0, length
        // 32 and the second mode 1, offset 32, length 23. The mode depends on the position in the
        // list, not on the length, so a full-sized last part would also carry 1.
        Report expected = outReport({0x76, static_cast<std::uint8_t>(k + 1 == parts.size() ? 1 : 0),
                                     static_cast<std::uint8_t>(offset), static_cast<std::uint8_t>(parts[k])});
        std::copy_n(sound.begin() + offset, parts[k], expected.begin() + 4);
        EXPECT_EQ(reports[k], expected) << "part " << k;
        offset += parts[k];
    }
    // Guards the expectation itself: part lengths that do not add up to the buffer size would
    // leave its tail uncompared.
    EXPECT_EQ(offset, size);

    transport->clearRecord();
    // Set on the emulator only after the write. The device sends nothing but the part requests
    // checked below, so the edited flag and location 17 must reach it in the replies to those.
    emulator->setEdited(true);
    emulator->setCurrentLocation(17);
    std::vector<std::uint8_t> read(static_cast<std::size_t>(size), 0);
    EXPECT_EQ(GetParam().readEditBuffer(*device, read), 38);
    EXPECT_EQ(read, sound);
    EXPECT_TRUE(device->m_presetEdited);
    EXPECT_EQ(device->m_currentPreset, 17);
    reports = sent();
    ASSERT_EQ(reports.size(), parts.size());
    offset = 0;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        // The second byte stays 0 for the last part too; a read request does not mark the end as a
        // write does.
        EXPECT_EQ(reports[k],
                  outReport({0x75, 0, static_cast<std::uint8_t>(offset), static_cast<std::uint8_t>(parts[k])}));
        offset += parts[k];
    }
    // Each part gets its own three-second wait, rather than one wait shared by the whole buffer.
    EXPECT_EQ(replyTimeouts(), std::vector<int>(parts.size(), 3000));
}

TEST_P(PerPedalTest, AnEditBufferReadSucceedsOnlyWhenEveryPartArrived) {
    const int size = GetParam().editBufferSize;
    // Edited and 99 differ from the false and 5 given to the device before each read, so state
    // taken from a part that did arrive cannot go unnoticed.
    emulator->setEdited(true);
    emulator->setCurrentLocation(99);
    struct Failure {
        const char* what;
        std::function<void(sim::FakeHidTransport&, const std::string&)> inject;
    };
    // Four seconds is chosen against the three-second wait for a part: the read has given up by
    // the time the reply turns up.
    const std::vector<Failure> failures = {
        {"no reply", [](auto& t, const auto& p) { t.injectFault(p, Fault::noReply()); }},
        {"short report", [](auto& t, const auto& p) { t.injectFault(p, Fault::shortReport(30)); }},
        {"reply after the time-out",
         [](auto& t, const auto& p) { t.injectFault(p, Fault::lateReply(std::chrono::seconds(4))); }},
    };
    for (std::size_t step = 0; step < GetParam().partLengths.size(); ++step) {
        for (const Failure& failure : failures) {
            SCOPED_TRACE(::testing::Message() << failure.what << " in part " << step);
            // Let the parts before the failing one through.
            if (step > 0) {
                // A late reply with zero delay is an ordinary reply that uses up one place in the
                // fault queue. For step 1, the reply to part 0 passes and the failure queued next
                // hits part 1.
                transport->injectFault(path, Fault::lateReply({}), static_cast<int>(step));
            }
            failure.inject(*transport, path);
            // The 0xAA fill must survive even when only the last part fails, so a read may not
            // copy parts into the caller's buffer as they come in; it has to hold them back until
            // it has them all.
            std::vector<std::uint8_t> destination(static_cast<std::size_t>(size), 0xAA);
            device->m_presetEdited = false;
            device->m_currentPreset = 5;
            EXPECT_LE(GetParam().readEditBuffer(*device, destination), 0);
            EXPECT_EQ(destination, std::vector<std::uint8_t>(static_cast<std::size_t>(size), 0xAA));
            EXPECT_FALSE(device->m_presetEdited);
            EXPECT_EQ(device->m_currentPreset, 5);
            // Once a late reply has arrived, the next read drains it and
            // takes its own.
            clock.advance(std::chrono::seconds(5));
            // The clock has now passed the four-second delay, so the stale reply is already
            // waiting when this read begins and would be taken for part 0 if it were not
            // discarded.
            std::vector<std::uint8_t> next(static_cast<std::size_t>(size), 0);
            EXPECT_EQ(GetParam().readEditBuffer(*device, next), 38);
            EXPECT_EQ(next, emulator->editBuffer());
        }
    }
}

TEST_P(PerPedalTest, AnEditBufferReadStopsAtTheFirstFailedPart) {
    transport->injectFault(path, Fault::noReply());
    std::vector<std::uint8_t> destination(static_cast<std::size_t>(GetParam().editBufferSize), 0);
    EXPECT_LE(GetParam().readEditBuffer(*device, destination), 0);
    // Only the request for part 0 went out. Asking for the rest would cost a further wait per part
    // for a result that is already lost.
    EXPECT_EQ(sent().size(), 1u);
}

TEST_P(PerPedalTest, AnEditBufferReadFailsWhenTheDeviceIsGone) {
    // Unplugged after the first request reached it: the second write fails.
    transport->unplugAfter(path, 1);
    std::vector<std::uint8_t> destination(static_cast<std::size_t>(GetParam().editBufferSize), 0xAA);
    device->m_currentPreset = 5;
    EXPECT_LE(GetParam().readEditBuffer(*device, destination), 0);
    // Byte 0 is where the first part would land, the one part whose request got through.
    EXPECT_EQ(destination[0], 0xAA);
    EXPECT_EQ(device->m_currentPreset, 5);
}

TEST_P(PerPedalTest, EditBufferCommandsRefuseAShortBuffer) {
    const auto size = static_cast<std::size_t>(GetParam().editBufferSize);
    // One byte too few is the tightest case: 54 bytes for a 55-byte buffer. The size must be
    // checked before the first report, or a write would leave the pedal with half a sound.
    std::vector<std::uint8_t> small(size - 1, 0xAA);
    EXPECT_LE(GetParam().readEditBuffer(*device, small), 0);
    EXPECT_EQ(GetParam().writeEditBuffer(*device, small), 0);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(small, std::vector<std::uint8_t>(size - 1, 0xAA));
}

TEST_P(PerPedalTest, AFailedEditBufferWriteStopsAndReportsZero) {
    transport->unplugAfter(path, 1);
    // Zero means that the write was not completed, not that nothing was sent: the first part had
    // already gone out.
    EXPECT_EQ(GetParam().writeEditBuffer(*device, counting(static_cast<std::size_t>(GetParam().editBufferSize))), 0);
    EXPECT_EQ(sent().size(), 1u);
}

// ---- Current location ----

TEST_P(PerPedalTest, CurrentLocationNeedsFirmware118) {
    emulator->setCurrentLocation(42);
    // The two versions sit on either side of the limit, which is inclusive. Below it the method
    // answers -1 without any traffic.
    device->m_firmwareVersion = 1.17;
    EXPECT_EQ(device->readCurrentPreset(), -1);
    EXPECT_TRUE(sent().empty());

    device->m_firmwareVersion = 1.18;
    EXPECT_EQ(device->readCurrentPreset(), 42);
    EXPECT_EQ(device->m_currentPreset, 42);

    // A failed read reports no location rather than the one seen before.
    transport->injectFault(path, Fault::noReply());
    // Moving the pedal to 43 keeps the possible results apart: 42 would be the remembered
    // location, 43 a fresh one and -1 the failure. The member still keeps 42, so callers must go
    // by the return value.
    emulator->setCurrentLocation(43);
    EXPECT_EQ(device->readCurrentPreset(), -1);
    EXPECT_EQ(device->m_currentPreset, 42);
}

// ---- Globals ----

TEST_P(PerPedalTest, GlobalsAreReadFromTheSettingsBlock) {
    const auto globals = emulator->globals();
    const int n = static_cast<int>(globals.size());
    const auto read = device->readGlobals(n);
    ASSERT_EQ(read.size(), globals.size());
    // A reply carries 37 bytes; the 262's 39-byte block ends in two zeros.
    for (std::size_t i = 0; i < read.size(); ++i) {
        // For a 39-byte block, bytes 0 to 36 come from the reply and bytes 37 and 38 are filled
        // with zero, so the result has the size asked for although its end was not read.
        EXPECT_EQ(read[i], i < 37 ? globals[i] : 0) << "byte " << i;
    }
    // The command byte is the one edit buffer reads use; the 1 after it selects the settings block
    // instead. The length travels in a single byte.
    EXPECT_EQ(sent(), std::vector<Report>{outReport({0x75, 0x01, 0x00, static_cast<std::uint8_t>(n)})});
    EXPECT_EQ(replyTimeouts(), std::vector<int>{1000});
}

TEST_P(PerPedalTest, FailedGlobalsReadIsEmpty) {
    for (const Fault& fault : {Fault::noReply(), Fault::shortReport(10)}) {
        transport->injectFault(path, fault);
        EXPECT_TRUE(device->readGlobals(26).empty());
        EXPECT_EQ(device->readGlobals(26).size(), 26u) << "the next read is answered";
    }
    // The reads above left their requests in the record, which must be emptied before the check
    // that refused sizes send nothing. A size of 256 would wrap to 0 in the one-byte length.
    transport->clearRecord();
    EXPECT_TRUE(device->readGlobals(0).empty());
    EXPECT_TRUE(device->readGlobals(256).empty());
    EXPECT_TRUE(sent().empty());
}

// ---- MIDI map ----

std::vector<std::uint8_t> someMap() {
    std::vector<std::uint8_t> map(128, 255);
    for (std::size_t cc = 0; cc < 128; cc += 3) {
        // Controller 0 gets id 1, 3 gets 2 and so on up to 126, which gets 43. The ids differ from
        // each other, so a block of the map stored or read at the wrong place does not compare
        // equal.
        map[cc] = static_cast<std::uint8_t>(cc / 3 + 1);
    }
    return map;
}

TEST_P(PerPedalTest, MidiMapIsTheUserMapWhenThereElseTheDefault) {
    const auto defaultMap = device->readMidiMap();
    ASSERT_EQ(defaultMap.size(), 128u);
    EXPECT_EQ(defaultMap[1], 1);
    EXPECT_EQ(defaultMap[127], 255);
    // The address goes high byte first, so 00 60 00 is 0x6000, the user map. No record is there
    // yet, so the second request turns to the default map at 0x5000.
    EXPECT_EQ(sent().front(), outReport({0x36, 0x00, 0x60, 0x00}));
    EXPECT_EQ(sent()[1], outReport({0x36, 0x00, 0x50, 0x00}));

    emulator->loadMidiMap(0x6000, someMap());
    EXPECT_EQ(device->readMidiMap(), someMap());

    // Neither record there.
    emulator->flash().eraseSector(5);
    // A sector is 0x1000 bytes, so sector 5 holds the default map at 0x5000 and sector 6 the user
    // map at 0x6000.
    emulator->flash().eraseSector(6);
    EXPECT_TRUE(device->readMidiMap().empty());
}

TEST_P(PerPedalTest, AFailedMidiMapReadIsEmpty) {
    emulator->loadMidiMap(0x6000, someMap());
    // The header, then each of the four data reads in turn.
    for (int failing = 0; failing < 5; ++failing) {
        SCOPED_TRACE(failing);
        if (failing > 0) {
            // With failing at 3, the header and two data replies pass and the third data read goes
            // unanswered. The map must then come back empty, not cut to the 64 bytes already read.
            transport->injectFault(path, Fault::lateReply({}), failing);
        }
        transport->injectFault(path, Fault::noReply());
        EXPECT_TRUE(device->readMidiMap().empty());
    }
}

TEST_P(PerPedalTest, AnUnreadableUserMapDoesNotFallBackToTheDefault) {
    // Showing the default map after a failed read would let the editor write
    // it over the user's own.
    emulator->loadMidiMap(0x6000, someMap());
    transport->injectFault(path, Fault::noReply());
    EXPECT_TRUE(device->readMidiMap().empty());
    // A single request shows that the default map was not even asked for. Only an answered read
    // that finds no record leads to the fallback; an unanswered one ends the call.
    EXPECT_EQ(sent().size(), 1u);
}

TEST_P(PerPedalTest, MidiMapWriteStoresTheRecordAndTellsThePedal) {
    const std::vector<std::uint8_t> map(128, 255);
    EXPECT_TRUE(device->writeMidiMapChecked(map));
    const auto reports = sent();
    // One erase, one header, four map parts and the closing command make seven. The read-back
    // requests come on top, so the closing command is found with back() and not by index.
    ASSERT_GE(reports.size(), 7u);
    EXPECT_EQ(reports[0], outReport({0x38, 0x06, 0x00}));  // erase sector 6
    // Header: id CF 92, length 128 and the sum 128·255 = 0x7F80, both low byte first.
    EXPECT_EQ(reports[1], outReport({0x35, 0x00, 0x60, 0x00, 32, 0xCF, 0x92, 0x80, 0x00, 0x80, 0x7F}));
    for (int k = 0; k < 4; ++k) {
        // The map follows its 32-byte header, so the parts go to 0x6020, 0x6040, 0x6060 and
        // 0x6080; only the low address byte changes.
        Report expected = outReport({0x35, 0x00, 0x60, static_cast<std::uint8_t>(0x20 + 32 * k), 32});
        std::fill_n(expected.begin() + 5, 32, 255);
        EXPECT_EQ(reports[2 + static_cast<std::size_t>(k)], expected);
    }
    // The command comes after the read-back, so the pedal is told to reload only once the stored
    // map has been compared.
    EXPECT_EQ(reports.back(), outReport({0x78}));
    EXPECT_EQ(emulator->midiMapReloads(), 1);
    // Stays zero only if the sector was erased before the header and the map were written to it.
    EXPECT_EQ(emulator->flash().writesOverUnerased(), 0);
    EXPECT_EQ(device->readMidiMap(), map);

    EXPECT_TRUE(device->writeMidiMapChecked(someMap()));
    EXPECT_EQ(device->readMidiMap(), someMap());

    // The form without an outcome stores the same way.
    device->writeMidiMap(map);
    EXPECT_EQ(device->readMidiMap(), map);
    // Three writes, three reloads: the form without an outcome tells the pedal as well.
    EXPECT_EQ(emulator->midiMapReloads(), 3);
}

TEST_P(PerPedalTest, AMidiMapWriteThatDidNotStickIsReportedAndThePedalNotTold) {
    emulator->setFlashWriteProtected(true);
    EXPECT_FALSE(device->writeMidiMapChecked(someMap()));
    EXPECT_EQ(emulator->midiMapReloads(), 0);
    // Looks at the wire as well as at the emulator's counter, so a command that was sent but had
    // no effect would also be caught.
    EXPECT_NE(sent().back(), outReport({0x78}));
}

TEST_P(PerPedalTest, AFailedMidiMapStepIsReported) {
    // The erase unanswered, then a failed read-back.
    transport->injectFault(path, Fault::noReply());
    EXPECT_FALSE(device->writeMidiMapChecked(someMap()));
    // The erase request is the only report: without its answer the sector may still hold the old
    // record, so nothing may be written over it.
    EXPECT_EQ(sent().size(), 1u);

    transport->clearRecord();
    // Erase answered; the header read-back after the five writes gets no reply.
    transport->injectFault(path, Fault::lateReply({}), 1);
    // Passing one reply is enough to reach the read-back, because the five writes in between are
    // not answered and use up no queued fault.
    transport->injectFault(path, Fault::noReply());
    EXPECT_FALSE(device->writeMidiMapChecked(someMap()));
    EXPECT_EQ(emulator->midiMapReloads(), 0);
}

TEST_P(PerPedalTest, AMidiMapOfAnotherSizeIsRefused) {
    // One byte below and one above the required 128. The refusal has to come before the erase, or
    // the map already stored would be lost.
    EXPECT_FALSE(device->writeMidiMapChecked(std::vector<std::uint8_t>(127, 1)));
    EXPECT_FALSE(device->writeMidiMapChecked(std::vector<std::uint8_t>(129, 1)));
    EXPECT_TRUE(sent().empty());
}

// ---- Program version ----

TEST_P(PerPedalTest, ProgramVersionComesFromTheVersionRecord) {
    EXPECT_DOUBLE_EQ(device->readFirmwareVersion(), 1.03);
    EXPECT_DOUBLE_EQ(device->m_programVersion, 1.03);
    EXPECT_EQ(sent(), std::vector<Report>{outReport({0x36, 0x00, 0x40, 0x00})});

    // A failed read keeps the known version.
    transport->injectFault(path, Fault::noReply());
    // The return value is 0.0 both for a failed read and for a missing record; only the member
    // tells them apart.
    EXPECT_DOUBLE_EQ(device->readFirmwareVersion(), 0.0);
    EXPECT_DOUBLE_EQ(device->m_programVersion, 1.03);

    // Bytes without the record's id are no version.
    std::vector<std::uint8_t> noRecord(32, 0);
    noRecord[5] = 2;
    emulator->flash().load(0x4000, noRecord);
    EXPECT_DOUBLE_EQ(device->readFirmwareVersion(), 0.0);
    // An answered read without a record clears the member, whereas the failed read above left 1.03
    // in place.
    EXPECT_DOUBLE_EQ(device->m_programVersion, 0.0);
}

// ---- Threads ----

TEST_P(PerPedalTest, PollingAndIdentificationNeverTakeEachOthersReplies) {
    // The editor's polling thread reads the edit buffer while the GUI thread
    // identifies the pedal: each exchange must read its own reply.
    emulator->setCurrentLocation(7);
    // Taken before the polling thread starts, so the emulator's buffer is not read here while the
    // other thread is using it.
    const auto sound = emulator->editBuffer();
    std::atomic<bool> stop{false};
    std::atomic<int> badReads{0};
    std::atomic<int> reads{0};
    std::thread poll([&] {
        std::vector<std::uint8_t> buffer(static_cast<std::size_t>(GetParam().editBufferSize));
        while (!stop) {
            // A reply taken by the wrong thread shows either as a return value other than 38 or as
            // foreign bytes in the buffer. Request and reply therefore have to form one undivided
            // exchange on the shared device.
            if (GetParam().readEditBuffer(*device, buffer) != 38 || buffer != sound) {
                ++badReads;
            }
            ++reads;
            std::this_thread::yield();  // a tight loop would starve the other thread of the lock
        }
    });
    // Failures are counted and checked after the join. A fatal assertion in between would leave
    // the function with the thread still joinable, which ends the whole program.
    int badIdentifications = 0;
    for (int i = 0; i < 500; ++i) {
        const auto reply = device->queryDeviceInfo();
        if (reply.size() != 38 || reply[0] != '2') {
            ++badIdentifications;
        }
    }
    // Makes sure that polling really ran, even if the thread was slow to start. Bad reads count
    // towards the 50 as well, so the wait also ends when reads fail.
    while (reads < 50) {
        std::this_thread::yield();
    }
    // Must precede the join, since the polling loop has no other way out.
    stop = true;
    poll.join();
    EXPECT_EQ(badIdentifications, 0);
    EXPECT_EQ(badReads, 0);
    // Read only after the join, because until then the polling thread may be writing this member.
    EXPECT_EQ(device->m_currentPreset, 7);
}

// Runs every PerPedalTest above once for each entry of allPedals(), with pedalName supplying the
// suffix of the test's name.
INSTANTIATE_TEST_SUITE_P(Pedals26x, PerPedalTest, ::testing::ValuesIn(allPedals()), pedalName);

// ---- The emulated launcher ----

TEST(Family26xCatalog, TheLauncherPlugsEachModelByItsNumber) {
    struct Entry {
        const char* name;
        std::uint16_t productId;
        std::size_t editBufferSize;
    };
    // The 260 and 260b share a buffer size and differ here only in product id, so the id is what
    // shows that the right one was made.
    const Entry entries[] = {{"260", 512, 55}, {"260b", 515, 55}, {"262", 513, 61}, {"263", 514, 57}};
    for (const Entry& entry : entries) {
        // The cast gives null for an emulator of another family as well as for a null result, so
        // the one check below covers both before the pointer is used.
        const auto emulator = std::dynamic_pointer_cast<sim::Family26xEmulator>(sim::createEmulator(entry.name));
        ASSERT_NE(emulator, nullptr) << entry.name;
        EXPECT_EQ(emulator->productId(), entry.productId);
        EXPECT_EQ(emulator->editBuffer().size(), entry.editBufferSize);
    }
}

}  // namespace
}  // namespace orvel::testing
