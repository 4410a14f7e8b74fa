// The expression controller pedal, model 163, against its emulator:
// identification, its own preset records, factory reset, output settings,
// globals and hardware options.

#include "ControllerFixture.h"

#include "device/models/TY163_USB.h"
#include "formats/Checksums.h"
#include "sim/TY163Emulator.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace orvel::testing {
namespace {

using sim::Fault;

// Runs the model 163 device class against an emulator and checks both sides: the fields and
// results the device gives, and the reports it sent or the flash it changed. Identification comes
// before the preset list, because it builds the locations that readAllPresets fills, while single
// records can be read by address without it. Faults are injected into the transport to fix what a
// failed exchange leaves behind. The helper below turns recorded read requests back into
// addresses, so that tests can compare the order of reads.
class TY163Test : public ControllerFixture<TY163_USB, sim::TY163Emulator> {
protected:
    // The flash addresses of the read requests sent since the record was cleared.
    std::vector<int> flashReadAddresses() const {
        // The address follows the command byte with its high byte first: 36 00 50 20 is a read at
        // 0x5020.
        std::vector<int> addresses;
        for (const auto& report : sent()) {
            if (report[0] == 0x36) {
                addresses.push_back(report[1] << 16 | report[2] << 8 | report[3]);
            }
        }
        return addresses;
    }
};

TEST_F(TY163Test, ConstructorSetsTheMemoryMapButNoLocations) {
    EXPECT_EQ(device->m_model, 163);
    EXPECT_EQ(device->m_name, "Hollet Expression Controller");
    EXPECT_EQ(device->m_firmwareImageSize, 0x6000);
    EXPECT_TRUE(device->m_hasVersionInfo);
    EXPECT_EQ(device->m_versionInfoAddress, 0x89000);
    EXPECT_EQ(device->m_waveformAddress, 0x8A000);
    EXPECT_EQ(device->m_globalsAddress, 0x9E000);
    EXPECT_EQ(device->m_userPresetCount, 128);
    // Presets start at flash address 0 with 4096 bytes each, so the 128 of them end at 0x80000,
    // below the version record at 0x89000 and the globals at 0x9E000.
    EXPECT_EQ(device->m_userPresetAddress, 0);
    EXPECT_EQ(device->m_globalsSize, 7);
    EXPECT_TRUE(device->m_presetLocations.empty()) << "identification builds them";
    EXPECT_TRUE(sent().empty());
}

TEST_F(TY163Test, IdentificationSetsVersionAndBuildsTheLocationsOnce) {
    emulator->setFirmwareVersion(1, 7);
    const auto reply = device->queryDeviceInfo();
    ASSERT_EQ(reply.size(), 38u);
    EXPECT_EQ(reply[0], '2');
    EXPECT_EQ(sent(), (std::vector<sim::Report>{outReport({0x45})}));
    EXPECT_DOUBLE_EQ(device->m_firmwareVersion, 1.07);
    EXPECT_EQ(device->m_firmwareText, "fw 1.07");
    EXPECT_FALSE(device->m_inBootMode);

    // The second identification uses another version, so stale values would show, and it would
    // leave 256 locations if the table were appended to.
    emulator->setFirmwareVersion(2, 10);
    EXPECT_FALSE(device->queryDeviceInfo().empty());
    EXPECT_DOUBLE_EQ(device->m_firmwareVersion, 2.1);
    EXPECT_EQ(device->m_firmwareText, "fw 2.10");
    ASSERT_EQ(device->m_presetLocations.size(), 128u) << "replaced, not extended";
    for (int n : {0, 1, 127}) {
        const TYPresetLocation& location = device->m_presetLocations[static_cast<std::size_t>(n)];
        EXPECT_EQ(location.number, n);
        EXPECT_EQ(location.address, 4096 * n);
        EXPECT_EQ(location.kind, 0);
        EXPECT_FALSE(location.valid);
    }
}

TEST_F(TY163Test, BootLoaderAnswerSetsBootModeAndItsText) {
    // The application answers first, so that there is a version number for the boot loader's
    // answer to clear.
    ASSERT_FALSE(device->queryDeviceInfo().empty());
    device->m_presetLocations.resize(3);  // marks what identification rebuilt
    emulator->setBootMode(true);
    emulator->setBootLoaderVersion(4);
    EXPECT_TRUE(device->queryDeviceInfo().empty());
    EXPECT_TRUE(device->m_inBootMode);
    EXPECT_EQ(device->m_firmwareVersion, 0.0);
    EXPECT_EQ(device->m_firmwareText, "boodloader v4");
    EXPECT_EQ(device->m_presetLocations.size(), 3u) << "only the application's answer builds the table";
}

TEST_F(TY163Test, FailedIdentificationChangesNothing) {
    emulator->setFirmwareVersion(1, 7);
    ASSERT_FALSE(device->queryDeviceInfo().empty());
    for (const Fault& fault : {Fault::wrongReplyCode('x'), Fault::noReply(), Fault::shortReport(20)}) {
        device->m_presetLocations.resize(3);
        // The pedal now reports 3.33, so a wrongly accepted answer would show in the version, and
        // a rebuilt table would have 128 entries instead of 3.
        emulator->setFirmwareVersion(3, 33);
        transport->injectFault(path, fault);
        EXPECT_TRUE(device->queryDeviceInfo().empty());
        EXPECT_EQ(device->m_firmwareText, "fw 1.07");
        EXPECT_DOUBLE_EQ(device->m_firmwareVersion, 1.07);
        EXPECT_FALSE(device->m_inBootMode);
        EXPECT_EQ(device->m_presetLocations.size(), 3u);
        // In step again for the next fault (a miss is resynchronised first).
        ASSERT_TRUE(device->readFlashChecked(0));
    }
    EXPECT_EQ(replyTimeouts().back(), 1000);
}

// Preset records of the model: magic BB 76, length little-endian, named flag at byte 6.
struct RecordCase {
    const char* name;
    std::size_t length;
    std::string presetName;
    std::vector<int> readOffsets;  // from the record's address, header first
};

TEST_F(TY163Test, ReadsItsOwnPresetRecords) {
    // Data starts 32 bytes after the header and is read in steps of 32, with the name directly
    // behind it. For 70 bytes that means reads at 32, 64 and 96, the last one holding 6 data
    // bytes, and the name at 32 + 70 = 102. A record of length 0 needs the header only.
    const std::vector<RecordCase> cases = {
        {"short unnamed", 20, "", {0, 32}},
        {"two blocks and a part, named", 70, "Swell", {0, 32, 64, 96, 102}},
        {"whole blocks", 64, "", {0, 32, 64}},
        {"empty", 0, "", {0}},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int address = 5 * 4096;
        emulator->storePreset(5, counting(c.length, 9), c.presetName);
        transport->clearRecord();
        TYPresetLocation location;
        // 300 bytes are more than any case stores, so a reader that overwrote the start without
        // cutting the rest would fail.
        location.data = counting(300);  // what an earlier read left behind
        location.hasName = true;
        ASSERT_TRUE(device->readPresetAt(address, location));
        EXPECT_TRUE(location.valid);
        EXPECT_EQ(location.data, counting(c.length, 9)) << "replaced by exactly the record's bytes";
        EXPECT_EQ(location.hasName, !c.presetName.empty());
        if (c.presetName.empty()) {
            EXPECT_TRUE(location.name.empty());
        } else {
            // The name keeps its padding to 32 characters: "Swell" is followed by 27 spaces. Tests
            // that need just the text therefore use StartsWith.
            EXPECT_EQ(location.name, wxString(c.presetName).Pad(32 - c.presetName.size()));
            EXPECT_EQ(location.nameBytes.size(), 32u);
        }
        std::vector<int> expected;
        for (int offset : c.readOffsets) {
            expected.push_back(address + offset);
        }
        // The comparison is exact, so an extra read fails as well, such as fetching a name for a
        // record whose flag says it has none.
        EXPECT_EQ(flashReadAddresses(), expected);
    }
}

TEST_F(TY163Test, OtherHeadersAreNoPresetRecord) {
    // The last header has the right magic but the length 0x0FF0, which is 4080; with the 32 bytes
    // before the data the record would end at 4112, past the 4096 of its sector.
    const std::vector<std::vector<std::uint8_t>> headers = {
        {0xEE, 0x37, 0x14, 0x00},  // the common preset record
        {0xBB, 0x88, 0x01, 0x00},  // the version record
        {0xFF, 0xFF, 0xFF, 0xFF},  // erased flash
        {0xBB, 0x76, 0xF0, 0x0F},  // a length that leaves the sector
    };
    for (const auto& header : headers) {
        // Erasing first removes the previous header, as the same sector serves all cases.
        emulator->flash().eraseSector(2);
        emulator->flash().load(2 * 4096, header);
        TYPresetLocation location;
        location.valid = true;
        location.data = {1, 2, 3};
        location.name = "Kept";
        location.hasName = true;
        EXPECT_FALSE(device->readPresetAt(2 * 4096, location));
        EXPECT_TRUE(location.valid) << "left as it was";
        EXPECT_EQ(location.data, (std::vector<std::uint8_t>{1, 2, 3}));
        EXPECT_EQ(location.name, "Kept");
        // The name flag is the one field that a refused header resets; validity, data and name
        // stay.
        EXPECT_FALSE(location.hasName);
    }
}

TEST_F(TY163Test, AFailedChunkLeavesTheRecordAsItWas) {
    // 70 bytes and a name make five reads, the header and four more, which is why the loop below
    // runs from 1 to 4.
    emulator->storePreset(1, counting(70), "Name");
    // Header, data at +32, +64 and +96, then the name: each read after the header fails once.
    for (int failing = 1; failing <= 4; ++failing) {
        for (const Fault& fault : {Fault::cutReport(1), Fault::noReply()}) {
            SCOPED_TRACE(failing);
            TYPresetLocation location;
            location.valid = true;
            location.data = {7, 7};
            location.name = "Old";
            bed.injectFaultAfter(failing, fault);
            EXPECT_FALSE(device->readPresetAt(4096, location));
            // Unlike a refused header, a record that starts well and then breaks off makes the
            // location invalid. Its data and name still stay whole, so the new bytes must not
            // reach the location before the last read has succeeded.
            EXPECT_FALSE(location.valid);
            EXPECT_EQ(location.data, (std::vector<std::uint8_t>{7, 7}));
            EXPECT_EQ(location.name, "Old");
        }
    }
    TYPresetLocation location;
    EXPECT_TRUE(device->readPresetAt(4096, location)) << "and the record itself is fine";
}

TEST_F(TY163Test, SavedPresetsReadBackThroughTheDevice) {
    const TY163_USB::OutputSettings record = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6, 7, 8};
    ASSERT_TRUE(device->writeOutputSettings(2, record));
    // The call passes only a number and a name; the settings come from what the pedal holds, so
    // the output has to be written before.
    ASSERT_TRUE(device->savePreset(9, "Heel"));
    TYPresetLocation location;
    ASSERT_TRUE(device->readPresetAt(9 * 4096, location));
    // A preset holds 7 outputs of 18 bytes, 126 in all, and output 2 starts at byte 36. The size
    // is asserted first because the comparison below takes 18 bytes from there without a check of
    // its own.
    ASSERT_EQ(location.data.size(), 7u * 18u);
    EXPECT_TRUE(std::equal(record.begin(), record.end(), location.data.begin() + 2 * 18));
    EXPECT_TRUE(location.name.StartsWith("Heel"));
    // This model reports no current preset: the result is -1 even right after preset 9 was saved.
    EXPECT_EQ(device->readCurrentPreset(), -1);
}

TEST_F(TY163Test, PresetListFindsTheStoredRecordsAndTheProgramVersion) {
    emulator->storePreset(0, counting(126), "First");
    emulator->storePreset(64, counting(10));
    emulator->storePreset(127, counting(33), "Last");
    // This is the version record at the address the constructor sets. Its bytes 5 and 7 hold 1 and
    // 5, read further down as 1.05.
    emulator->flash().load(0x89000, std::vector<std::uint8_t>{0xBB, 0x88, 0, 0, 0x00, 0x01, 0x00, 0x05});
    // Without identification the location table is empty and readAllPresets would have nothing to
    // fill.
    ASSERT_FALSE(device->queryDeviceInfo().empty());
    device->readAllPresets();
    std::vector<int> valid;
    for (const TYPresetLocation& location : device->m_presetLocations) {
        if (location.valid) {
            valid.push_back(location.number);
        }
    }
    EXPECT_EQ(valid, (std::vector<int>{0, 64, 127}));
    EXPECT_EQ(device->m_presetLocations[127].data, counting(33));
    EXPECT_TRUE(device->m_presetLocations[127].name.StartsWith("Last"));
    EXPECT_DOUBLE_EQ(device->readFirmwareVersion(), 1.05);
}

TEST_F(TY163Test, FactoryResetErasesPresetsGlobalsAndSector160UnderOneLock) {
    emulator->storePreset(0, counting(40));
    emulator->storePreset(127, counting(40));
    emulator->flash().load(0x9E000, counting(7));
    transport->clearRecord();

    // Another thread's requests must not fall between two erases.
    std::atomic<bool> done{false};
    // The other thread keeps sending globals requests, which would land between two erases if the
    // lock were released after each sector.
    std::thread other([&] {
        while (!done) {
            device->readGlobals();
        }
    });
    const bool reset = device->factoryReset();
    done = true;
    // Join before any check that can leave the test: destroying a thread that is still joinable
    // ends the program.
    other.join();

    EXPECT_TRUE(reset);
    std::vector<int> sectors;
    std::vector<std::size_t> positions;
    const auto reports = sent();
    for (std::size_t i = 0; i < reports.size(); ++i) {
        if (reports[i][0] == 0x38) {
            // The sector number travels low byte first, unlike the address in a flash read.
            sectors.push_back(reports[i][1] | reports[i][2] << 8);
            positions.push_back(i);
        }
    }
    std::vector<int> expected;
    for (int s = 0; s < 128; ++s) {
        expected.push_back(s);
    }
    // Sector 158 is 0x9E000 / 4096, the globals.
    expected.push_back(158);
    expected.push_back(160);
    EXPECT_EQ(sectors, expected);
    ASSERT_FALSE(positions.empty());
    // 130 erases in a row span 129 positions from first to last; a single foreign report among
    // them would make it 130.
    EXPECT_EQ(positions.back() - positions.front(), 129u) << "the erases came one after the other";
    EXPECT_EQ(emulator->flash().read(0, 2), (std::vector<std::uint8_t>{0xFF, 0xFF}));
    EXPECT_EQ(emulator->flash().read(127 * 4096, 2), (std::vector<std::uint8_t>{0xFF, 0xFF}));
    EXPECT_EQ(emulator->flash().read(0x9E000, 2), (std::vector<std::uint8_t>{0xFF, 0xFF}));
}

TEST_F(TY163Test, FactoryResetTriesEveryEraseAndReportsAFailure) {
    bed.injectFaultAfter(40, Fault::wrongReplyCode('x'));
    EXPECT_FALSE(device->factoryReset());
    std::size_t erases = 0;
    for (const auto& report : sent()) {
        erases += report[0] == 0x38 ? 1 : 0;
    }
    // 128 preset sectors and the two others: the failure on the way is remembered for the result
    // but does not stop the remaining erases.
    EXPECT_EQ(erases, 130u);
}

TEST_F(TY163Test, FirmwareChecksumComesWithItsOwnReplyCode) {
    // The order matters: boot mode first, then the erase, then the block whose byte sum the pedal
    // reports.
    ASSERT_TRUE(device->enterBootMode());
    ASSERT_TRUE(device->eraseFirmware());
    const auto block = counting(32, 100);
    ASSERT_TRUE(device->writeFirmwareBlock(block));
    transport->clearRecord();
    EXPECT_EQ(device->readFirmwareChecksumChecked(), std::optional<std::uint16_t>(byteSum16(block)));
    EXPECT_EQ(device->readFirmwareChecksum(), byteSum16(block));
    EXPECT_EQ(sent().front(), outReport({0xA7}));

    transport->injectFault(path, Fault::wrongReplyCode('5'));  // the common devices' code
    EXPECT_EQ(device->readFirmwareChecksumChecked(), std::nullopt);
    transport->injectFault(path, Fault::noReply());
    // The plain call returns 0 on failure, which is also a possible checksum; only the checked
    // call can tell the two apart.
    EXPECT_EQ(device->readFirmwareChecksum(), 0);
}

TEST_F(TY163Test, OutputSettingsTravelWholeAndFailuresLeaveTheDestination) {
    TY163_USB::OutputSettings record;
    for (std::size_t i = 0; i < record.size(); ++i) {
        record[i] = static_cast<std::uint8_t>(0x40 + i);
    }
    ASSERT_TRUE(device->writeOutputSettings(6, record));
    EXPECT_EQ(emulator->outputSettings(6), record);
    // After the command come the output's index and the length 18, so the settings themselves
    // start at byte 3.
    sim::Report write = outReport({0x40, 6, 18});
    std::copy(record.begin(), record.end(), write.begin() + 3);
    EXPECT_EQ(sent().back(), write);
    // As no reply is read, a true result from the write says that the report went out, not that
    // the pedal took it.
    EXPECT_TRUE(replyTimeouts().empty()) << "no reply is awaited";

    TY163_USB::OutputSettings read{};
    ASSERT_TRUE(device->readOutputSettings(6, read));
    EXPECT_EQ(read, record);
    EXPECT_EQ(sent().back(), outReport({0x41, 6}));

    // A report of 19 bytes is still too short for the 18 settings and what precedes them, and it
    // must not be copied in part.
    for (const Fault& fault : {Fault::wrongReplyCode('!'), Fault::shortReport(19), Fault::noReply()}) {
        TY163_USB::OutputSettings untouched;
        untouched.fill(0xEE);
        transport->injectFault(path, fault);
        EXPECT_FALSE(device->readOutputSettings(6, untouched));
        EXPECT_EQ(untouched[0], 0xEE);
        EXPECT_EQ(untouched[17], 0xEE);
    }
}

TEST_F(TY163Test, GlobalsAreTheHardwareOptionsAndEmptyOnFailure) {
    // The two wide values go out low byte first, 0x0102 as 02 01, and channel 5 goes out as 4.
    EXPECT_EQ(device->sendHardwareOptions(0x0102, 0x0304, 5, 1, 1), 39);
    EXPECT_EQ(sent().back(), outReport({0x42, 0x02, 0x01, 0x04, 0x03, 4, 1, 1}));
    // The result is the seven option bytes without the reply code, in the order in which they were
    // sent.
    EXPECT_EQ(device->readGlobals(), (std::vector<std::uint8_t>{0x02, 0x01, 0x04, 0x03, 4, 1, 1}));
    EXPECT_EQ(sent().back(), outReport({0x43}));

    // An 8-byte report is refused like a missing one, so a caller gets either all seven bytes or
    // none.
    for (const Fault& fault : {Fault::wrongReplyCode('2'), Fault::shortReport(8), Fault::noReply()}) {
        transport->injectFault(path, fault);
        EXPECT_TRUE(device->readGlobals().empty()) << "never zeros that look like settings";
    }
}

TEST_F(TY163Test, MidiChannelIsSentFromZeroAndKeptInRange) {
    // The channel is lowered by one and limited to 0 to 15: 17 would become 16 and is sent as 15,
    // while 0 and -4 would fall below zero and are sent as 0.
    const std::vector<std::pair<int, std::uint8_t>> channels = {{1, 0}, {10, 9}, {16, 15}, {0, 0}, {17, 15}, {-4, 0}};
    for (const auto& [channel, sentByte] : channels) {
        EXPECT_EQ(device->sendHardwareOptions(0, 1023, channel, 0, 0), 39);
        EXPECT_EQ(sent().back()[5], sentByte) << "channel " << channel;
    }
}

}  // namespace
}  // namespace orvel::testing
