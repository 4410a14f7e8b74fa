// The base commands on the wire, flash blocks and the boot loader, against the
// flash device emulator.

#include "DeviceFixture.h"

#include "formats/Checksums.h"

#include <gtest/gtest.h>

#include <functional>

namespace orvel::testing {
namespace {

using sim::Report;

// ---- Every base command, byte for byte ----

struct WireCase {
    // Also becomes the test's name through the generator at the end of the list, so it must be
    // unique and hold only letters, digits and underscores, as GoogleTest demands.
    const char* name;
    // Returns void, so a command's own result is dropped here; the cases judge nothing but the
    // bytes. Return values are checked in the tests further down.
    std::function<void(wxtyUsbDevice&)> send;
    Report expected;  // the output report as the device receives it
};

// Builds a preset save report: the head gives the first three bytes and the name field is laid
// over the bytes from 3 on. The copy has no bound of its own, so callers pass a field of exactly
// 32 bytes, which ends at byte 34.
Report withName(std::initializer_list<std::uint8_t> head, const std::string& field) {
    Report report = outReport(head);
    std::copy(field.begin(), field.end(), report.begin() + 3);
    return report;
}

// The payload starts at byte 6, and whatever it does not cover stays as outReport filled it. The
// copy takes the payload whole, which is why the 40-byte case passes only the 32 bytes it expects
// to go out.
Report firmwareBlockReport(const std::vector<std::uint8_t>& payload) {
    Report report = outReport({0xAC});
    std::copy(payload.begin(), payload.end(), report.begin() + 6);
    return report;
}

// Each parameter gets a freshly built fixture, so sent() holds the reports of that one command.
class WireFormatTest : public DeviceFixture, public ::testing::WithParamInterface<WireCase> {};

TEST_P(WireFormatTest, SendsExactlyTheseBytes) {
    GetParam().send(*device);
    const auto reports = sent();
    // ASSERT rather than EXPECT, because reports[0] below must not be reached with an empty list.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], GetParam().expected);
}

// Neighbouring values differ, so a wrong source offset shows at once: offset 2 with count 3 must
// give 0x12, 0x13, 0x14.
const std::vector<std::uint8_t> kWriteData = {0x10, 0x11, 0x12, 0x13, 0x14, 0x15};

// Note the byte orders the cases fix: flash addresses and checksum lengths travel high byte first
// (0x012345 as 01 23 45), while a sector number travels low byte first (0x0180 as 80 01). In
// writeFlash the arguments after the address are the count and then the offset into the data; the
// count is sent, the offset only selects the bytes.
INSTANTIATE_TEST_SUITE_P(
    BaseCommands, WireFormatTest,
    ::testing::Values(
        WireCase{
            .name = "enterBootMode", .send = [](auto& d) { d.enterBootMode(); }, .expected = outReport({0xA0, 0xA6})},
        WireCase{.name = "eraseFirmware", .send = [](auto& d) { d.eraseFirmware(); }, .expected = outReport({0xA1})},
        WireCase{.name = "beginFirmwareWrite",
                 .send = [](auto& d) { d.beginFirmwareWrite(); },
                 .expected = outReport({0xAA})},
        WireCase{.name = "writeFirmwareBlock",
                 .send = [](auto& d) { d.writeFirmwareBlock(counting(32)); },
                 .expected = firmwareBlockReport(counting(32))},
        WireCase{.name = "writeFirmwareBlockLong",
                 .send = [](auto& d) { d.writeFirmwareBlock(counting(40)); },
                 .expected = firmwareBlockReport(counting(32))},
        WireCase{.name = "writeFirmwareBlockShortIsPadded",
                 .send =
                     [](auto& d) {
                         // Three bytes are still one complete report; the expected side leaves the
                         // rest of the block as outReport made it, so stray bytes after the
                         // payload would fail the comparison.
                         d.writeFirmwareBlock({1, 2, 3});
                     },
                 .expected = firmwareBlockReport({1, 2, 3})},
        WireCase{.name = "readFirmwareChecksum",
                 .send = [](auto& d) { d.readFirmwareChecksum(); },
                 .expected = outReport({0xA7})},
        WireCase{.name = "exitBootMode", .send = [](auto& d) { d.exitBootMode(); }, .expected = outReport({0xA4})},
        WireCase{.name = "resetDevice", .send = [](auto& d) { d.resetDevice(); }, .expected = outReport({0xA5})},
        WireCase{.name = "readFlashChecksum",
                 .send = [](auto& d) { d.readFlashChecksum(0x012345, 0x001000); },
                 .expected = outReport({0x39, 0x01, 0x23, 0x45, 0x00, 0x10, 0x00})},
        WireCase{.name = "sendCommand3A", .send = [](auto& d) { d.sendCommand3A(); }, .expected = outReport({0x3A})},
        WireCase{.name = "eraseFlashSectorLowByteFirst",
                 .send = [](auto& d) { d.eraseFlashSector(0x0180); },
                 .expected = outReport({0x38, 0x80, 0x01})},
        WireCase{.name = "writeFlash",
                 .send = [](auto& d) { d.writeFlash(kWriteData, 0x0A0B0C, 3, 2); },
                 .expected = outReport({0x35, 0x0A, 0x0B, 0x0C, 0x03, 0x12, 0x13, 0x14})},
        WireCase{.name = "readFlash",
                 .send = [](auto& d) { d.readFlash(0x123456); },
                 .expected = outReport({0x36, 0x12, 0x34, 0x56})},
        WireCase{.name = "factoryReset", .send = [](auto& d) { d.factoryReset(); }, .expected = outReport({0x6B})},
        WireCase{
            .name = "recallPreset", .send = [](auto& d) { d.recallPreset(5); }, .expected = outReport({0x77, 0x05})},
        WireCase{.name = "savePresetNamed",
                 .send = [](auto& d) { d.savePreset(5, "Lead"); },
                 .expected = withName({0x6E, 0x05, 0x01}, "Lead" + std::string(28, ' '))},
        WireCase{.name = "savePresetUnnamed",
                 .send = [](auto& d) { d.savePreset(5, ""); },
                 .expected = outReport({0x6E, 0x05, 0x00})},
        WireCase{.name = "savePresetLongNameIsCut",
                 .send = [](auto& d) { d.savePreset(5, wxString('N', 40)); },
                 .expected = withName({0x6E, 0x05, 0x01}, std::string(32, 'N'))},
        WireCase{.name = "savePresetUtf8CutAtByte32",
                 .send =
                     [](auto& d) {
                         // The name has five characters but seven UTF-8 bytes, and the field is
                         // measured in bytes: 7 + 25 blanks = 32. The literal is split before the
                         // "e" because that letter is a hex digit and would otherwise be read as
                         // part of the \x9F escape.
                         d.savePreset(5, wxString::FromUTF8("Gr\xC3\xB6\xC3\x9F"
                                                            "e"));
                     },
                 .expected = withName({0x6E, 0x05, 0x01},
                                      "Gr\xC3\xB6\xC3\x9F"
                                      "e" +
                                          std::string(25, ' '))}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

class FlashCommandsTest : public DeviceFixture {};

TEST_F(FlashCommandsTest, CommandsWithoutReplyReturnTheWriteResult) {
    EXPECT_EQ(device->exitBootMode(), 39);
    EXPECT_EQ(device->resetDevice(), 39);
    EXPECT_EQ(device->recallPreset(0), 39);
    EXPECT_EQ(device->sendCommand3A(), 39);
    // Unplugging comes last, since the writes after it fail: commands that hand on the write
    // result then give -1, and writeFirmwareBlock, which returns a bool, gives false.
    transport->unplug(path);
    EXPECT_EQ(device->exitBootMode(), -1);
    EXPECT_FALSE(device->writeFirmwareBlock(counting(32)));
}

TEST_F(FlashCommandsTest, BaseOperationsWithoutBehaviourSendNothing) {
    EXPECT_TRUE(device->queryDeviceInfo().empty());
    EXPECT_EQ(device->readCurrentPreset(), -1);
    EXPECT_TRUE(device->readMidiMap().empty());
    EXPECT_TRUE(device->readEeprom(0, 32).empty());
    EXPECT_TRUE(device->readDspMemory(0x100, 1).empty());
    EXPECT_TRUE(device->writeBackup().empty());
    // These two calls have no result to look at, so the empty record of sent reports is the only
    // evidence that they did nothing.
    device->writeMidiMap(std::vector<std::uint8_t>(128, 255));
    device->writeEeprom(0, 4, {1, 2, 3, 4});
    EXPECT_TRUE(sent().empty());
}

TEST_F(FlashCommandsTest, FirmwareDownloadThroughTheBootLoader) {
    EXPECT_FALSE(device->eraseFirmware()) << "the application does not erase its own firmware";
    // The order matters from here on: the erase is accepted only in boot mode, the blocks go into
    // the erased image, and the checksum is read before exitBootMode leaves the loader.
    ASSERT_TRUE(device->enterBootMode());
    EXPECT_TRUE(emulator->inBootMode());
    ASSERT_TRUE(device->eraseFirmware());
    EXPECT_EQ(device->beginFirmwareWrite(), 39);
    const auto image = counting(96, 0xF0);
    // The image is 96 bytes, exactly three blocks of 32, so at + 32 never passes the end. Another
    // image size that is not a multiple of 32 would need a shorter last slice.
    for (std::size_t at = 0; at < image.size(); at += 32) {
        ASSERT_TRUE(device->writeFirmwareBlock({image.begin() + at, image.begin() + at + 32}));
    }
    EXPECT_EQ(emulator->firmware(), image);
    // Compared as an optional, so a failed read cannot pass for a sum. The expected value is the
    // 16-bit byte sum of the same image that was sent.
    EXPECT_EQ(device->readFirmwareChecksumChecked(), std::optional<std::uint16_t>(byteSum16(image)));
    EXPECT_EQ(device->exitBootMode(), 39);
    EXPECT_FALSE(emulator->inBootMode());
}

TEST_F(FlashCommandsTest, ChecksumReadsTellAFailureFromASumOfZero) {
    // Zeros have to be loaded first: erased flash reads 0xFF, and 64 of those would sum to 16320
    // instead of the genuine 0 this test needs.
    loadFlash(0x1000, std::vector<std::uint8_t>(64, 0));
    EXPECT_EQ(device->readFlashChecksumChecked(0x1000, 64), std::optional<std::uint16_t>(0));
    // A fault is expected to spoil one exchange only; nothing clears it, yet the next checks
    // inject a new one and enterBootMode below must succeed.
    transport->injectFault(path, sim::Fault::wrongReplyCode('x'));
    EXPECT_EQ(device->readFlashChecksumChecked(0x1000, 64), std::nullopt);
    transport->injectFault(path, sim::Fault::noReply());
    EXPECT_EQ(device->readFlashChecksum(0x1000, 64), 0) << "the plain form still reads 0 on failure";

    ASSERT_TRUE(device->enterBootMode());
    ASSERT_TRUE(device->eraseFirmware());
    // No block has been written since the erase, so 0 is a real answer here and must arrive as a
    // value, not as nullopt.
    EXPECT_EQ(device->readFirmwareChecksumChecked(), std::optional<std::uint16_t>(0)) << "empty image";
    transport->injectFault(path, sim::Fault::wrongReplyCode('7'));
    EXPECT_EQ(device->readFirmwareChecksumChecked(), std::nullopt);
}

TEST_F(FlashCommandsTest, WriteFlashRefusesCountsBeyondTheRequestOrTheData) {
    const auto data = counting(40);
    // The data has 40 bytes and one request carries 1 to 32. Counts 33 and 0 break the request's
    // limit, 32 + 9 = 41 passes the end of the data, and a negative offset is refused even with a
    // count of 1.
    EXPECT_EQ(device->writeFlash(data, 0, 33, 0), -1);
    EXPECT_EQ(device->writeFlash(data, 0, 0, 0), -1);
    EXPECT_EQ(device->writeFlash(data, 0, 32, 9), -1) << "offset + count beyond the data";
    EXPECT_EQ(device->writeFlash(data, 0, 1, -1), -1);
    // Must stand before the accepted write below, which does send a report.
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(device->writeFlash(data, 0, 32, 8), 39) << "exactly up to the end";
    // Offset 8 picks source bytes 8 to 39, but they land at flash address 0: the offset moves the
    // source, not the target.
    EXPECT_EQ(emulator->flash().read(0, 32), std::vector<std::uint8_t>(data.begin() + 8, data.end()));
}

// ---- Flash blocks ----

Report flashWrite(int address, std::vector<std::uint8_t> bytes) {
    // The three address bytes go high byte first, so 0x7020 becomes 00 70 20, followed by the
    // count; the data starts at byte 5. The copy is unchecked, and callers keep to at most 32
    // bytes.
    Report report = outReport({0x35, static_cast<std::uint8_t>(address >> 16), static_cast<std::uint8_t>(address >> 8),
                               static_cast<std::uint8_t>(address), static_cast<std::uint8_t>(bytes.size())});
    std::copy(bytes.begin(), bytes.end(), report.begin() + 5);
    return report;
}

// Copies n bytes from position at. There is no range check, so the caller must make sure that at +
// n stays within the vector.
std::vector<std::uint8_t> slice(const std::vector<std::uint8_t>& v, std::size_t at, std::size_t n) {
    return {v.begin() + static_cast<std::ptrdiff_t>(at), v.begin() + static_cast<std::ptrdiff_t>(at + n)};
}

TEST_F(FlashCommandsTest, MidiMapBlockIsOneEraseAHeaderAndFourChunks) {
    // 128 bytes make four full chunks. The 32-byte header sits at the block's own address, which
    // moves the data to 0x7020, and the sector number is 0x7000 / 4096 = 7.
    const auto map = counting(128, 0x40);
    const int sum = byteSum16(map);
    ASSERT_TRUE(device->writeFlashBlock(map, 0x7000, 128, 0xCF92, true, {}, false));

    // Header layout: the tag in bytes 0 and 1 high byte first, then the length and the byte sum,
    // both low byte first. The length 128 is 0x80 with byte 3 left at 0.
    std::vector<std::uint8_t> header(32, 0);
    header[0] = 0xCF;
    header[1] = 0x92;
    header[2] = 0x80;
    header[4] = static_cast<std::uint8_t>(sum);
    header[5] = static_cast<std::uint8_t>(sum >> 8);
    const std::vector<Report> expected = {
        outReport({0x38, 0x07, 0x00}),          flashWrite(0x7000, header),
        flashWrite(0x7020, slice(map, 0, 32)),  flashWrite(0x7040, slice(map, 32, 32)),
        flashWrite(0x7060, slice(map, 64, 32)), flashWrite(0x7080, slice(map, 96, 32)),
    };
    // Comparing the whole list fixes the order as well: the erase has to come before the first
    // write, or it would wipe what was just stored.
    EXPECT_EQ(sent(), expected);
    EXPECT_EQ(emulator->flash().writesOverUnerased(), 0);
}

TEST_F(FlashCommandsTest, NamedBlockCountsAndSumsOnlyTheDataBeforeTheName) {
    // 40 data bytes plus a 32-byte name give the 72 passed as length. The header must still say 40
    // and sum those 40 alone, while all 72 bytes are stored behind it.
    auto data = counting(40);
    const auto name = std::vector<std::uint8_t>(32, 'x');
    data.insert(data.end(), name.begin(), name.end());
    // The erase argument is false, so the four reports counted below are writes only, and the
    // block lands in flash that is still erased.
    ASSERT_TRUE(device->writeFlashBlock(data, 0x9000, 72, 0xEE37, false, {}, true));

    const auto reports = sent();
    ASSERT_EQ(reports.size(), 4u) << "header, two full chunks and one of 8";
    const auto stored = emulator->flash().read(0x9000, 32 + 72);
    const int sum = byteSum16(counting(40));
    // Byte 6 is 1 to mark that a name follows; in the unnamed block of the test above it stays 0.
    EXPECT_EQ(slice(stored, 0, 8), (std::vector<std::uint8_t>{0xEE, 0x37, 40, 0, static_cast<std::uint8_t>(sum),
                                                              static_cast<std::uint8_t>(sum >> 8), 1, 0}));
    EXPECT_EQ(slice(stored, 32, 72), data);
    // The last chunk begins 64 bytes into the data, behind the 32-byte header, at 0x9060.
    EXPECT_EQ(reports[3], flashWrite(0x9000 + 32 + 64, slice(data, 64, 8)));
}

TEST_F(FlashCommandsTest, ErasesEverySectorTheBlockOccupies) {
    struct Case {
        int length;
        int sectors;
    };
    // The header counts towards the space: 4064 + 32 = 4096 just fills one sector and 4065 needs a
    // second; likewise 8160 + 32 = 8192 fills two and 8161 needs a third.
    for (const Case c : {Case{1, 1}, Case{4064, 1}, Case{4065, 2}, Case{8160, 2}, Case{8161, 3}}) {
        // Without this, the erases of the previous case would be counted again.
        transport->clearRecord();
        ASSERT_TRUE(device->writeFlashBlock(counting(static_cast<std::size_t>(c.length)), 0x40000, c.length, 0xEE37,
                                            true, {}, false));
        int erases = 0;
        for (const Report& r : sent()) {
            if (r[0] == 0x38) {
                // 0x40000 / 4096 = 0x40, and the low byte of the sector number comes first in the
                // report, so r[1] runs 0x40, 0x41, 0x42.
                EXPECT_EQ(r[1], 0x40 + erases) << "consecutive sectors from the block's own";
                ++erases;
            }
        }
        EXPECT_EQ(erases, c.sectors) << "length " << c.length;
    }
    // All cases write to the same address, so a sector that was not erased again would show here
    // as a write over old data.
    EXPECT_EQ(emulator->flash().writesOverUnerased(), 0);
}

TEST_F(FlashCommandsTest, RawBlockHasNoHeaderAndReadsAsNoPreset) {
    const auto data = counting(50);
    // With the tag 0xFFFF no header is written. The three reports are the erase and chunks of 32
    // and 18 bytes.
    ASSERT_TRUE(device->writeFlashBlock(data, kPresetArea, 50, 0xFFFF, true, {}, false));
    const auto reports = sent();
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[1], flashWrite(kPresetArea, slice(data, 0, 32))) << "data starts at the address itself";
    EXPECT_EQ(emulator->flash().read(kPresetArea, 50), data);

    TYPresetLocation location;
    location.valid = true;
    EXPECT_FALSE(device->readPresetAt(kPresetArea, location));
}

// The header's parameter bytes: where they start and what each kind adds.
TEST_F(FlashCommandsTest, ParameterBytesFollowTheLengthAndChecksum) {
    // Expected bytes: 0x1234 as 34 12, each byte parameter as itself, -2 as the four bytes FE FF
    // FF FF, and 1.0f as its IEEE pattern 0x3F800000, low byte first. The bool between b2 and b3
    // adds nothing, so 14 bytes remain.
    wxtyParamUshort knob(0x1234);
    wxtyParamByte b1(1), b2(2), b3(3), b4(4);
    wxtyParamBool ignored(true);
    wxtyParamInt minusTwo(-2);
    wxtyParamFloat one(1.0f);
    // The list borrows pointers to the locals above and keeps their order; that order decides
    // where each value lands in the header.
    const std::vector<wxtyParamBase*> list = {&knob, &b1, &b2, &ignored, &b3, &b4, &minusTwo, &one};
    const std::vector<std::uint8_t> bytes = {0x34, 0x12, 1, 2, 3, 4, 0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x80, 0x3F};

    struct Case {
        int model;
        bool named;
        std::size_t from;
    };
    // Parameters start at byte 6 unless that byte is taken by the name flag. It is taken for a
    // named block, where it is 1, and for model 270 even without a name, where it is 0.
    for (const Case c : {Case{.model = 262, .named = false, .from = 6}, Case{.model = 270, .named = false, .from = 7},
                         Case{.model = 262, .named = true, .from = 7}}) {
        device->m_model = c.model;
        ASSERT_TRUE(device->writeFlashBlock(counting(64), 0x50000, 64, 0xC0DE, true, list, c.named));
        const auto header = emulator->flash().read(0x50000, 32);
        EXPECT_EQ(slice(header, c.from, bytes.size()), bytes) << "model " << c.model << " named " << c.named;
        if (c.from == 7) {
            EXPECT_EQ(header[6], c.named ? 1 : 0);
        }
        // The rest of the 32-byte header must be zero: 12 bytes when the parameters start at 6, 11
        // when they start at 7.
        EXPECT_EQ(slice(header, c.from + bytes.size(), 32 - c.from - bytes.size()),
                  std::vector<std::uint8_t>(32 - c.from - bytes.size(), 0));
    }
}

TEST_F(FlashCommandsTest, RefusedBlocksSendNothing) {
    // Owns the parameters while sevenInts only borrows them. Growth of this vector moves the
    // unique_ptrs but not the objects behind them, so the borrowed pointers stay good.
    std::vector<std::unique_ptr<wxtyParamInt>> ints;
    std::vector<wxtyParamBase*> sevenInts;  // 28 bytes: more than the header's 26 free bytes
    for (int i = 0; i < 7; ++i) {
        ints.push_back(std::make_unique<wxtyParamInt>(-1));
        sevenInts.push_back(ints.back().get());
    }
    // Each call breaks a single condition, and each must be refused before the sector erase, or
    // old flash content would be lost for a block that never gets written.
    EXPECT_FALSE(device->writeFlashBlock(counting(10), 0x60000, 11, 0xEE37, true, {}, false)) << "length > data";
    EXPECT_FALSE(device->writeFlashBlock(counting(10), 0x60000, -1, 0xEE37, true, {}, false));
    EXPECT_FALSE(device->writeFlashBlock(counting(20), 0x60000, 20, 0xEE37, true, {}, true)) << "no room for a name";
    EXPECT_FALSE(device->writeFlashBlock(counting(10), 0x60000, 10, 0xEE37, true, sevenInts, false));
    EXPECT_FALSE(device->writeFlashBlock(counting(10), 0x60000, 10, 0xEE37, true, {nullptr}, false));
    EXPECT_TRUE(sent().empty());

    // The largest lists that fit: 26 bytes from byte 6, 25 from byte 7.
    wxtyParamUshort two(0xBEEF);
    wxtyParamByte one(0x77);
    // Six ints take 24 bytes. With the ushort that is 26, filling bytes 6 to 31; with the single
    // byte it is 25, filling bytes 7 to 31 behind the name flag.
    std::vector<wxtyParamBase*> fits(sevenInts.begin(), sevenInts.begin() + 6);
    fits.push_back(&two);
    EXPECT_TRUE(device->writeFlashBlock(counting(10), 0x60000, 10, 0xEE37, true, fits, false));
    // The ints are -1 and look like erased flash, so the last parameter is the one whose bytes
    // tell whether the list was written to its end.
    EXPECT_EQ(emulator->flash().read(0x60000 + 30, 2), (std::vector<std::uint8_t>{0xEF, 0xBE}));
    fits.back() = &one;
    EXPECT_TRUE(device->writeFlashBlock(counting(40), 0x60000, 40, 0xEE37, true, fits, true));
    EXPECT_EQ(emulator->flash().read(0x60000 + 31, 1), (std::vector<std::uint8_t>{0x77}));
}

TEST_F(FlashCommandsTest, FactoryResetErasesThePresets) {
    // Without these bytes the area would read 0xFF anyway and the test would pass with no erase at
    // all.
    loadFlash(kPresetArea, {0xEE, 0x37, 0x01});
    EXPECT_TRUE(device->factoryReset());
    EXPECT_EQ(emulator->factoryResets(), 1);
    EXPECT_EQ(emulator->flash().read(kPresetArea, 2), (std::vector<std::uint8_t>{0xFF, 0xFF}));
}

}  // namespace
}  // namespace orvel::testing
