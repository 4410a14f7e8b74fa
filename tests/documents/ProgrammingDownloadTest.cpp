// Programming files against the emulated pedals: the header check, the
// firmware download through the boot loader and the program download into
// flash with its verification report. The fake clock records every pause and
// lets time-outs pass at once; the scripted prompt layer records the progress
// window's steps and every message.

#include "device/models/TY164_USB.h"
#include "device/models/TY263_USB.h"
#include "documents/ProgrammingDownload.h"
#include "formats/Checksums.h"
#include "sim/EmulatedDevice.h"
#include "sim/Family26xEmulator.h"
#include "sim/FaultSweep.h"
#include "sim/Reports.h"
#include "sim/TY164Emulator.h"
#include "support/ScriptedPrompter.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace orvel::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;
using test::ScriptedPrompter;
using Step = ScriptedPrompter::ProgressStep;
using namespace std::chrono_literals;

// The command is the first byte of a report. FaultyPedal picks the reports it spoils by these
// values, and the tests compare whole sequences of them through commandsOf and countOf.
constexpr std::uint8_t kCmdWriteFlash = 0x35;
constexpr std::uint8_t kCmdIdentify = 0x45;
constexpr std::uint8_t kCmdEnterBoot = 0xA0;
constexpr std::uint8_t kCmdEraseFirmware = 0xA1;
constexpr std::uint8_t kCmdExitBoot = 0xA4;
constexpr std::uint8_t kCmdFirmwareSum = 0xA7;
constexpr std::uint8_t kCmdBeginFirmware = 0xAA;
constexpr std::uint8_t kCmdFirmwareBlock = 0xAC;

// A 263 whose flash can be made to take one write wrongly, and which can hang:
// after a given number of reports it neither acts on nor answers anything.
class FaultyPedal final : public sim::Family26xEmulator {
public:
    FaultyPedal() : Family26xEmulator(Model::Dravmor) {}

    // Faults are tried in a fixed order: the hang first, then a flash write, then a firmware
    // block. A spoiled report is a changed copy handed to the base emulator, so the pedal stores
    // the wrong byte while still handling the command in the normal way. That leaves the fault to
    // be found by verification and not by a missing reply.
    std::vector<sim::Report> handleOutputReport(const sim::Report& report) override {
        {
            // Reports of a download do not come from the test's own thread, while the tests arm
            // and clear the faults from it, so the fault fields are touched under this lock. The
            // ordinary path releases it before calling the base class; the two spoiling paths call
            // the base class with it held.
            std::lock_guard lock(m_faultMutex);
            // The count moves only while a hang is armed, because of the short circuit. With
            // hangAfter(2) the first two reports see 0 and 1 and pass; the third sees 2 and is
            // swallowed, as is each one after it until hangAfter is called again.
            if (m_hangAfter >= 0 && m_seen++ >= m_hangAfter) {
                return {};
            }
            // The address is sent high byte first: a write to 0x0B020 carries 0x00, 0xB0, 0x20 in
            // bytes 1 to 3. The match is on the start address of a write, so an address in the
            // middle of a longer write spoils nothing. The fault stays armed and hits repeated
            // writes to that address too.
            if (!report.empty() && m_corruptFlashAt >= 0 && report[0] == kCmdWriteFlash &&
                ((report[1] << 16) | (report[2] << 8) | report[3]) == m_corruptFlashAt) {
                sim::Report changed = report;
                changed[5] ^= 0x01;  // the first data byte of the write loses a bit
                return Family26xEmulator::handleOutputReport(changed);
            }
            // Blocks are counted from 0, and only while this fault is armed. With
            // corruptFirmwareBlock(1) the first block compares 0 with 1 and passes, the second
            // matches and is spoiled, and later blocks have moved past the number, so one arming
            // spoils one block.
            if (!report.empty() && m_corruptFirmwareBlock >= 0 && report[0] == kCmdFirmwareBlock &&
                m_firmwareBlocks++ == m_corruptFirmwareBlock) {
                sim::Report changed = report;
                changed[6] ^= 0x01;  // the block's first byte
                return Family26xEmulator::handleOutputReport(changed);
            }
        }
        return Family26xEmulator::handleOutputReport(report);
    }

    // The device stops after `reports` more reports; -1 lets it run again.
    void hangAfter(int reports) {
        std::lock_guard lock(m_faultMutex);
        m_hangAfter = reports;
        // Restarting the count makes the limit relative to this call, whatever the pedal handled
        // earlier.
        m_seen = 0;
    }
    void corruptFlashWriteAt(int address) {
        std::lock_guard lock(m_faultMutex);
        m_corruptFlashAt = address;
    }
    // Block numbers start at 0 from the next firmware block after this call. Passing -1 disarms
    // the fault, which a test that reuses the pedal for a further download has to do.
    void corruptFirmwareBlock(int block) {
        std::lock_guard lock(m_faultMutex);
        m_corruptFirmwareBlock = block;
        m_firmwareBlocks = 0;
    }

private:
    std::mutex m_faultMutex;
    // In all three settings -1 means off, since 0 is a usable value for each: hang at once, flash
    // address 0, first firmware block.
    int m_hangAfter = -1;
    int m_seen = 0;
    int m_corruptFlashAt = -1;
    int m_corruptFirmwareBlock = -1;
    int m_firmwareBlocks = 0;
};

// Intel HEX data records of 16 bytes with running addresses and checksums.
std::string hexRecords(const Bytes& image) {
    std::string text;
    for (std::size_t offset = 0; offset < image.size(); offset += 16) {
        // The sum starts with the length byte and both address bytes; the record type is 00 and
        // adds nothing. Sixteen zero bytes at offset 0x0010 give 0x10 + 0x00 + 0x10 = 0x20, so the
        // record ends in E0, which brings the total to 0 modulo 256.
        unsigned sum = 0x10 + ((offset >> 8) & 0xFF) + (offset & 0xFF);
        char field[16];
        // The length field is fixed at 10 hex, so the image size has to be a multiple of 16 for
        // the last record to be valid. The images used here range from 48 to 25600 bytes and all
        // satisfy that.
        std::snprintf(field, sizeof field, ":10%04X00", static_cast<unsigned>(offset & 0xFFFF));
        text += field;
        for (std::size_t k = 0; k < 16 && offset + k < image.size(); ++k) {
            std::snprintf(field, sizeof field, "%02X", image[offset + k]);
            text += field;
            sum += image[offset + k];
        }
        // The outer mask matters when the low byte of the sum is 0: 0x100 - 0 would print as three
        // digits, while the mask turns it into 00.
        std::snprintf(field, sizeof field, "%02X\r\n", (0x100 - (sum & 0xFF)) & 0xFF);
        text += field;
    }
    return text;
}

// SIZE counts the bytes of the image and not the characters of the hex text: 64 bytes are four
// records under SIZE=64. It is passed apart from the image, and the tests that need the two to
// disagree build their record themselves.
std::string firmwareRecord(const Bytes& image, std::size_t sizeLine) {
    return "START_DATA\r\nFIRMWARE;\r\nSIZE=" + std::to_string(sizeLine) + ";\r\n" + hexRecords(image) + "END_DATA\r\n";
}

// The version numbers come back as single bytes in the flash block that holdsProgram expects at
// 0x4000. FW_VERSION=1.10 becomes 1 and 10, so the part after the point is a whole number and not
// a decimal fraction; DSP_PROGRAM=2.3 shows up as the 2 and the 3 in bytes 5 and 7.
std::string versionRecord(int product = 263) {
    return "START_DATA\r\nVERSION_INFO;\r\nPRODUCT_ID=" + std::to_string(product) +
           ";\r\nFW_VERSION=1.10;\r\nDSP_PROGRAM=2.3;\r\nEND_DATA\r\n";
}

// A data text of hex bytes, "0x" written as the files do.
std::string hexBytes(const Bytes& bytes) {
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        char field[8];
        // The comma goes in front of each value but the first, so the list has no trailing comma:
        // {1, 2} becomes 0x01,0x02. The closing semicolon is added by sizedRecord.
        std::snprintf(field, sizeof field, "%s0x%02X", i == 0 ? "" : ",", bytes[i]);
        text += field;
    }
    return text;
}

std::string sizedRecord(const std::string& kind, const Bytes& data) {
    return "START_DATA\r\n" + kind + ";\r\nSIZE=" + std::to_string(data.size()) + ";\r\n" + hexBytes(data) +
           ";\r\nEND_DATA\r\n";
}

// The program records of the tests: a version record and three DSP blocks of
// different sizes.
struct ProgramFile {
    Bytes program0;
    Bytes program1;
    Bytes param0;
    // The order of the records fixes the block numbers the download shows: the version record is
    // block 0, the two PROGRAM records are 1 and 2, and PARAM is 3. The verification report counts
    // within each kind instead, giving Program 0, Program 1 and Param 0.
    std::string text() const {
        return versionRecord() + sizedRecord("PROGRAM", program0) + sizedRecord("PROGRAM", program1) +
               sizedRecord("PARAM", param0);
    }
};

ProgramFile programFile(std::uint8_t seed) {
    // Each block gets its own seed: 0x20 leads to 0x20, 0x21 and 0x22. The casts bring the int
    // sums back to a byte, so a seed of 0xFF would wrap to 0x00 for the second block.
    return {pattern(200, seed), pattern(300, static_cast<std::uint8_t>(seed + 1)),
            pattern(64, static_cast<std::uint8_t>(seed + 2))};
}

// These are the starts of the blocks in flash. A block's data begins 32 bytes later, behind its
// header, so program0 is read back from 0x0A020 and param0 from 0x28020.
constexpr int kProgramAddress = 0x0A000;
constexpr int kParamAddress = 0x28000;
// The second PROGRAM block starts at the end of the first one's sector span.
constexpr int kProgram1Address = kProgramAddress + 4096;

Bytes flashAt(const sim::FlashDeviceEmulator& emulator, int address, std::size_t length) {
    // The bytes are taken straight from the emulated flash without sending a report, so looking at
    // them changes neither the recorded traffic nor the count of an armed hang.
    return emulator.flash().read(static_cast<std::size_t>(address), length);
}

// This judges the flash independently of the report that downloadProgram writes. It covers the
// version bytes and the data of the three blocks but not their 32-byte headers. The version bytes
// are the same for each ProgramFile, so only the DSP blocks can tell which of two files was
// written last.
bool holdsProgram(const sim::FlashDeviceEmulator& emulator, const ProgramFile& file) {
    const Bytes version = {0xBB, 0x88, 1, 10, 0, 2, 0, 3};
    return flashAt(emulator, 0x4000, version.size()) == version &&
           flashAt(emulator, kProgramAddress + 32, file.program0.size()) == file.program0 &&
           flashAt(emulator, kProgram1Address + 32, file.program1.size()) == file.program1 &&
           flashAt(emulator, kParamAddress + 32, file.param0.size()) == file.param0;
}

// The step a setRange call leaves.
Step rangeStep(int maximum) { return {.value = -1, .message = wxString(), .range = maximum}; }

std::vector<std::uint8_t> commandsOf(const std::vector<sim::Report>& reports) {
    std::vector<std::uint8_t> commands;
    for (const sim::Report& report : reports) {
        // An empty report is entered as 0, which is none of the commands above, so the result
        // stays as long as the list of reports and an unexpected empty one shows up in a sequence
        // comparison.
        commands.push_back(report.empty() ? 0 : report[0]);
    }
    return commands;
}

int countOf(const std::vector<sim::Report>& reports, std::uint8_t command) {
    const std::vector<std::uint8_t> commands = commandsOf(reports);
    return static_cast<int>(std::count(commands.begin(), commands.end(), command));
}

class ProgrammingDownloadTest : public ::testing::Test {
protected:
    wxString write(const std::string& name, const std::string& text) {
        const std::filesystem::path file = home.path() / name;
        // Binary mode keeps the CR LF pairs exactly as built; text mode on Windows would write
        // each LF as another CR LF. The stream is a temporary that closes at the end of this
        // statement, so the file is complete before its path is returned.
        std::ofstream(file, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
        return wxString::FromUTF8(file.string());
    }
    std::unique_ptr<Progress> openProgress() { return prompts.progress("Update", "", 100, 0); }
    // Window 0 is the first progress window opened through prompts, so openProgress has to run
    // before this is used.
    const std::vector<Step>& steps() const { return prompts.progressWindow(0).steps; }
    std::vector<ScriptedPrompter::Request> messages() const {
        std::vector<ScriptedPrompter::Request> found;
        for (const auto& request : prompts.requests()) {
            // Opening a progress window is recorded as a request as well, so the messages have to
            // be picked out by kind before they can be counted.
            if (request.kind == ScriptedPrompter::Kind::Message) {
                found.push_back(request);
            }
        }
        return found;
    }

    test::ScopedTempHome home;
    ScriptedPrompter prompts;
    // The order of these members matters: the pedal must exist before the bed that takes it, and
    // the bed before the device pointer read from it. The test keeps its own share of the pedal to
    // plant faults and to inspect what it stored, even when the bed plugs it in again.
    std::shared_ptr<FaultyPedal> pedal = std::make_shared<FaultyPedal>();
    sim::EmulatedDevice<TY263_USB, FaultyPedal> bed{pedal};
    TY263_USB* device = &bed.device();
};

// ---- Header check ----

TEST_F(ProgrammingDownloadTest, HeaderCheckMatchesTheWholeProductNumberAndAsksOnlyForExactBetaMarks) {
    struct Case {
        const char* what;
        std::string text;
        int expected;
        int answer;  // to the message shown; 0: none shown
        bool usable;
        const char* caption;  // of the message shown; nullptr: none
    };
    const Case cases[] = {
        {"its own product", versionRecord(262), 262, 0, true, nullptr},
        {"another product", versionRecord(262), 263, wxOK, false, kFileMismatchCaption},
        // A plain search for "PRODUCT_ID=26" would find it in a file for 262.
        {"a prefix of the product", versionRecord(262), 26, wxOK, false, kFileMismatchCaption},
        {"capital beta mark is no beta", versionRecord(262) + "BETA_VERSION=TRUE;\r\n", 262, 0, true, nullptr},
        {"beta, user agrees", versionRecord(262) + "BETA_VERSION=true;\r\n", 262, wxYES, true, kBetaCaption},
        {"beta, user declines", versionRecord(262) + "BETA_VERSION=true;\r\n", 262, wxNO, false, kBetaCaption},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The header check is not handed a prompter, so its questions go to the one in force. A
        // fresh one for each case starts with no requests, which lets the checks below count from
        // zero.
        ScriptedPrompter local;
        if (c.answer != 0) {
            local.answerMessage(c.answer);
        }
        EXPECT_EQ(checkProgrammingFileHeader(write("header.tyxf", c.text), c.expected), c.usable);
        if (c.caption == nullptr) {
            EXPECT_TRUE(local.requests().empty());
        } else {
            // This has to be an ASSERT: with no request recorded, the index on the next line would
            // reach past the end.
            ASSERT_EQ(local.requests().size(), 1u);
            EXPECT_EQ(local.requests()[0].caption, c.caption);
        }
    }
}

TEST_F(ProgrammingDownloadTest, HeaderCheckOfAFileThatCannotBeOpenedSaysFileError) {
    prompts.answerMessage(wxOK);
    EXPECT_FALSE(checkProgrammingFileHeader(wxString::FromUTF8((home.path() / "missing.tyxf").string()), 263));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].message, kFileMismatchText);
}

// ---- Program download ----

TEST_F(ProgrammingDownloadTest, ProgramDownloadWritesEveryRecordAndVerifiesEachBlock) {
    const ProgramFile file = programFile(0x20);
    const wxString path = write("program.tyxf", file.text());
    auto progress = openProgress();
    prompts.answerMessage(wxOK);
    wxString report;

    EXPECT_TRUE(downloadProgram(path, device, *progress, true, &report));

    EXPECT_EQ(report,
              "DSP Program 0 Flash Flash Verification: OK!\n"
              "DSP Program 1 Flash Flash Verification: OK!\n"
              "DSP Param 0 Flash Flash Verification: OK!\n");
    EXPECT_TRUE(holdsProgram(*pedal, file));
    const Bytes version = {0xBB, 0x88, 1, 10, 0, 2, 0, 3};
    // This repeats a part of holdsProgram on purpose of detail: a mismatch here prints the bytes,
    // where the bool above can only say that something differs.
    EXPECT_EQ(flashAt(*pedal, 0x4000, 8), version);
    // The range is one step for each of the four records plus one for the verification, so the bar
    // runs from 0 to 4 under a range of 5.
    const std::vector<Step> expected = {
        rangeStep(5),
        {0, kPreparingText},
        {0, "Downloading Block 0..."},
        {1, "Downloading Block 1..."},
        {2, "Downloading Block 2..."},
        {3, "Downloading Block 3..."},
        {4, kVerifyingText},
    };
    EXPECT_EQ(steps(), expected);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].caption, kWritingResultsCaption);
    EXPECT_EQ(messages()[0].message, report);
}

TEST_F(ProgrammingDownloadTest, ABlockThatReachedTheFlashWronglyFailsAfterAllRecordsWereWritten) {
    const ProgramFile file = programFile(0x40);
    // The address is the first data byte of the second PROGRAM block, 0x0B000 + 32 = 0x0B020, so
    // its header arrives intact and the damage is in the data alone.
    pedal->corruptFlashWriteAt(kProgram1Address + 32);
    auto progress = openProgress();
    wxString report;

    EXPECT_FALSE(downloadProgram(write("program.tyxf", file.text()), device, *progress, false, &report));

    // The failure line gives the sum of what the flash holds first and the sum of the file's data
    // second. Both are computed here from the file, with the same flipped bit that the pedal
    // applies.
    Bytes damaged = file.program1;
    damaged[0] ^= 0x01;
    EXPECT_EQ(report, wxString::Format("DSP Program 0 Flash Flash Verification: OK!\n"
                                       "DSP Program 1 Flash Flash Verification: Fail checksum=%d %d\n"
                                       "DSP Param 0 Flash Flash Verification: OK!\n",
                                       byteSum16(damaged), byteSum16(file.program1)));
    // The record after the bad one was written all the same.
    EXPECT_EQ(flashAt(*pedal, kParamAddress + 32, file.param0.size()), file.param0);
    EXPECT_TRUE(messages().empty()) << "no message without showMessages";
}

TEST_F(ProgrammingDownloadTest, AVersionRecordThatDidNotLandFailsTheDownload) {
    // The version record has no verification line of its own; a device that
    // kept a damaged one would otherwise pass for updated.
    const ProgramFile file = programFile(0x40);
    // The first byte of the version block is flipped from 0xBB to 0xBA. The DSP blocks are
    // untouched, so the failure can come from the version check alone.
    pedal->corruptFlashWriteAt(0x4000);
    auto progress = openProgress();
    wxString report;

    EXPECT_FALSE(downloadProgram(write("program.tyxf", file.text()), device, *progress, false, &report));
    EXPECT_EQ(report,
              "Version Information Flash Verification: Fail\n"
              "DSP Program 0 Flash Flash Verification: OK!\n"
              "DSP Program 1 Flash Flash Verification: OK!\n"
              "DSP Param 0 Flash Flash Verification: OK!\n");
}

TEST_F(ProgrammingDownloadTest, AFileWithoutProgramRecordsWritesNothingAndSucceedsWithAnEmptyReport) {
    const wxString path = write("firmware.tyxf", firmwareRecord(pattern(64), 64));
    auto progress = openProgress();
    prompts.answerMessage(wxOK);
    // The text starts as something other than empty, so the check below proves that the download
    // clears the report and does not merely leave it alone.
    wxString report = "unchanged";

    EXPECT_TRUE(downloadProgram(path, device, *progress, true, &report));

    EXPECT_EQ(report, "");
    EXPECT_TRUE(bed.sent().empty());
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].caption, kWritingResultsCaption);
}

TEST_F(ProgrammingDownloadTest, AMalformedRecordRefusesTheDownloadBeforeAnythingIsSent) {
    struct Case {
        const char* what;
        std::string param;  // the PARAM record that spoils an otherwise good file
    };
    const Case cases[] = {
        {"one digit that is no hex digit", "START_DATA\r\nPARAM;\r\nSIZE=4;\r\n0x01,0x0G,0x03,0x04;\r\nEND_DATA\r\n"},
        {"one value short", "START_DATA\r\nPARAM;\r\nSIZE=4;\r\n0x01,0x02,0x03;\r\nEND_DATA\r\n"},
        {"a negative size", "START_DATA\r\nPARAM;\r\nSIZE=-4;\r\n0x01;\r\nEND_DATA\r\n"},
    };
    const ProgramFile file = programFile(0x60);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedPrompter local;
        auto progress = local.progress("Update", "", 100, 0);
        // The bed is shared by all cases, so the record is emptied first and bed.sent() covers the
        // current case alone.
        bed.transport().clearRecord();
        wxString report;

        // The two good records stand before the bad one. That nothing is sent therefore shows that
        // the whole file is parsed first, since sending record by record would already have
        // written blocks 0 and 1.
        const std::string text = versionRecord() + sizedRecord("PROGRAM", file.program0) + c.param;
        EXPECT_FALSE(downloadProgram(write("bad.tyxf", text), device, *progress, false, &report));

        EXPECT_TRUE(bed.sent().empty());
        EXPECT_TRUE(report.StartsWith("Block 2 (PARAM)")) << report;
        // Three records and the verification give a range of 4. The bar stops at the preparing
        // step because no block is reached.
        const std::vector<Step> expected = {rangeStep(4), {0, kPreparingText}};
        EXPECT_EQ(local.progressWindow(0).steps, expected);
    }
}

TEST_F(ProgrammingDownloadTest, AConfigurationRecordCarriesItsHeaderValuesAndSetsTheConfigurationSize) {
    // 263: DSP address, DSP program, dry path; data word-swapped.
    const std::string text =
        "START_DATA\r\nCONFIG;\r\nLOCATION=1;\r\nSIZE=8;\r\nDSP_ADDRESS=4660;\r\nNAME=Hall;\r\nDSP_PROGRAM=7;\r\n"
        "DRY_PATH=1;\r\n0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08;\r\nEND_DATA\r\n";
    auto progress = openProgress();
    wxString report;

    EXPECT_TRUE(downloadProgram(write("config.tyxf", text), device, *progress, false, &report));

    EXPECT_EQ(report, "Configuration 1 Flash Verification: OK!\n");
    EXPECT_EQ(device->m_configSize, 8);
    // LOCATION=1 selects the second slot, and slots are 4096 bytes apart, so the block lies one
    // such step past the configuration address.
    const int block = device->m_configAddress + 4096;
    // After the two mark bytes the values stand low byte first: size 8 as 8, 0, then the checksum,
    // then DSP_ADDRESS 4660 = 0x1234 as 0x34, 0x12. The DSP program 7 and the dry path 1 take one
    // byte each. The two checksum bytes are 0 here and filled in below.
    const Bytes header = {0xBB, 0xA5, 8, 0, 0, 0, 0x34, 0x12, 7, 1};
    Bytes expectedHeader = header;
    // Each group of four bytes is stored in reverse, so 1, 2, 3, 4 becomes 4, 3, 2, 1. The sum is
    // 36 in either order, which puts 0x24 and 0 into header bytes 4 and 5.
    const Bytes data = {4, 3, 2, 1, 8, 7, 6, 5};
    const int sum = byteSum16(data);
    expectedHeader[4] = static_cast<std::uint8_t>(sum);
    expectedHeader[5] = static_cast<std::uint8_t>(sum >> 8);
    EXPECT_EQ(flashAt(*pedal, block, header.size()), expectedHeader);
    EXPECT_EQ(flashAt(*pedal, block + 32, data.size()), data);
}

// ---- Firmware download ----

std::vector<std::chrono::milliseconds> milliseconds(const std::vector<Clock::duration>& sleeps) {
    std::vector<std::chrono::milliseconds> ms;
    for (Clock::duration d : sleeps) {
        ms.push_back(std::chrono::duration_cast<std::chrono::milliseconds>(d));
    }
    return ms;
}

TEST_F(ProgrammingDownloadTest, FirmwareSequenceAndPausesFollowTheBootCheckSetting) {
    constexpr int kBlocks = 3;
    // A firmware block carries 32 bytes, so this image of 96 bytes makes exactly three blocks.
    const Bytes image = pattern(32 * kBlocks, 0x31);
    const wxString path = write("firmware.tyxf", firmwareRecord(image, image.size()));
    for (const bool checkBoot : {true, false}) {
        SCOPED_TRACE(checkBoot ? "boot checked" : "boot not checked");
        ScriptedPrompter local;
        auto progress = local.progress("Update", "", 100, 0);
        device->m_firmwareImageSize = static_cast<int>(image.size());
        device->m_checkBootDuringUpdate = checkBoot;
        device->m_blockDelay = 7;
        bed.transport().clearRecord();
        // The clock keeps its pauses across both passes, unlike the transport record cleared
        // above, so the earlier ones are skipped by their count.
        const std::size_t sleepsBefore = bed.clock().sleeps().size();

        EXPECT_TRUE(downloadFirmware(path, *device, *progress, false));

        std::vector<std::uint8_t> commands = {kCmdEnterBoot};
        // These four pauses occur in both passes. The block delay of 7 ms is set in both too, but
        // it appears only with the boot check, as the second pause of each block. That makes ten
        // pauses with the check and four without.
        std::vector<std::chrono::milliseconds> pauses = {200ms, 100ms, 100ms, 100ms};
        if (checkBoot) {
            commands.insert(commands.end(), {kCmdIdentify, kCmdEraseFirmware, kCmdIdentify, kCmdBeginFirmware});
            for (int b = 0; b < kBlocks; ++b) {
                commands.insert(commands.end(), {kCmdIdentify, kCmdFirmwareBlock});
                pauses.insert(pauses.end(), {10ms, 7ms});
            }
        } else {
            commands.insert(commands.end(), {kCmdEraseFirmware, kCmdBeginFirmware});
            commands.insert(commands.end(), kBlocks, kCmdFirmwareBlock);
        }
        commands.insert(commands.end(), {kCmdFirmwareSum, kCmdExitBoot});
        EXPECT_EQ(commandsOf(bed.sent()), commands);
        // The list is held in one variable so that both iterators below belong to the same vector.
        const std::vector<Clock::duration> sleeps = bed.clock().sleeps();
        EXPECT_EQ(milliseconds({sleeps.begin() + static_cast<std::ptrdiff_t>(sleepsBefore), sleeps.end()}), pauses);
        EXPECT_EQ(pedal->firmware(), image);
        EXPECT_TRUE(local.requests().size() == 1) << "only the progress window; no message without showMessages";
    }
}

TEST_F(ProgrammingDownloadTest, FirmwareOfTheDeviceImageSizeMovesTheBarBlockByBlock) {
    // 0x6400 is 25600 bytes, which at 32 bytes a block makes the 800 blocks counted below. The
    // bar's range is one more than that, 801, so it ends at 800 without being full.
    const Bytes image = pattern(0x6400, 0x05);
    device->m_firmwareImageSize = 0x6400;
    device->m_checkBootDuringUpdate = false;
    auto progress = openProgress();
    prompts.answerMessage(wxOK);

    EXPECT_TRUE(
        downloadFirmware(write("firmware.tyxf", firmwareRecord(image, image.size())), *device, *progress, true, -1));

    EXPECT_EQ(countOf(bed.sent(), kCmdFirmwareBlock), 800);
    std::vector<Step> expected = {rangeStep(801), {0, kFirmwareStartText}};
    for (int b = 1; b <= 800; ++b) {
        expected.push_back({b, ""});
    }
    EXPECT_EQ(steps(), expected);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].caption, kFirmwareDoneCaption);
}

TEST_F(ProgrammingDownloadTest, FirmwareDownloadFailsWhereTheDeviceOrItsChecksumLetsItDown) {
    constexpr int kBlocks = 4;
    enum class Trouble { BootLoaderLost, WrongBlock, ChecksumNotRead };
    struct Case {
        const char* what;
        Bytes image;
        Trouble trouble;
        int blocksSent;
    };
    const Case cases[] = {
        {"boot loader lost before block 2", pattern(32 * kBlocks, 0x11), Trouble::BootLoaderLost, 2},
        {"a block arrived wrongly", pattern(32 * kBlocks, 0x11), Trouble::WrongBlock, kBlocks},
        // The image sums to 0, which an unchecked failed read would give too.
        {"checksum not read, image summing to 0", Bytes(32 * kBlocks, 0), Trouble::ChecksumNotRead, kBlocks},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedPrompter local;
        auto progress = local.progress("Update", "", 100, 0);
        device->m_firmwareImageSize = 32 * kBlocks;
        device->m_checkBootDuringUpdate = true;
        bed.transport().clearRecord();
        // Replies in order: enter, identify, erase, identify, one identify
        // per block, then the checksum.
        switch (c.trouble) {
            case Trouble::BootLoaderLost:
                // Four replies come before the first block, then one identify reply for block 0
                // and one for block 1. The seventh reply, to the identify ahead of block 2, is
                // lost, so two blocks have been sent.
                bed.injectFaultAfter(4 + 2, sim::Fault::noReply());
                break;
            case Trouble::WrongBlock:
                // This is the second block. No reply tells of the damage, so all four blocks go
                // out and the checksum read at the end is what fails the download.
                pedal->corruptFirmwareBlock(1);
                break;
            case Trouble::ChecksumNotRead:
                // The four opening replies and one identify for each of the four blocks get
                // through; the ninth reply, the checksum, is lost.
                bed.injectFaultAfter(4 + kBlocks, sim::Fault::noReply());
                break;
        }

        EXPECT_FALSE(downloadFirmware(write("firmware.tyxf", firmwareRecord(c.image, c.image.size())), *device,
                                      *progress, true));

        EXPECT_EQ(countOf(bed.sent(), kCmdFirmwareBlock), c.blocksSent);
        EXPECT_EQ(countOf(bed.sent(), kCmdExitBoot), 0) << "the device stays in its boot loader";
        EXPECT_EQ(local.requests().size(), 1u) << "failures after entering the boot loader show nothing";
        // Pedal and transport outlive the case, so both kinds of fault are cleared here; otherwise
        // they could strike in the next case.
        pedal->corruptFirmwareBlock(-1);
        bed.transport().clearFaults(bed.path());
    }
}

TEST_F(ProgrammingDownloadTest, DamagedOrMismatchedFirmwareIsRefusedBeforeTheBootLoaderIsEntered) {
    const Bytes image = pattern(128, 0x70);
    const std::string good = firmwareRecord(image, image.size());
    const std::string records = hexRecords(image);
    // Here the size and the records are given separately, so a case can make them disagree or use
    // a size that firmwareRecord would not be asked for.
    const auto withRecords = [](const std::string& size, const std::string& lines) {
        return "START_DATA\r\nFIRMWARE;\r\nSIZE=" + size + ";\r\n" + lines + "END_DATA\r\n";
    };
    std::string changedDigit = good;
    // In the first record, position 9 starts the data, so position 12 is the low digit of the
    // second data byte. A 0 becomes 1 and anything else becomes 0, so the digit is sure to change,
    // and the record's own checksum no longer fits.
    changedDigit[good.find(":10") + 12] = changedDigit[good.find(":10") + 12] == '0' ? '1' : '0';
    struct Case {
        const char* what;
        std::string text;
        int expectedSize;
    };
    // Each case breaks one rule and keeps the others. 160 is a whole number of blocks but not the
    // file's 128; 48 agrees with the expected size but is one and a half blocks; cutting at the
    // last colon leaves seven sound records, 112 bytes under SIZE=128.
    const Case cases[] = {
        {"another size than the device's", good, 160},
        {"a size that is not whole blocks", withRecords("48", hexRecords(pattern(48))), 48},
        {"no FIRMWARE record", versionRecord(), 128},
        {"no END_DATA after it", good.substr(0, good.find("END_DATA")), 128},
        {"one changed digit", changedDigit, 128},
        {"one record missing", withRecords("128", records.substr(0, records.rfind(':'))), 128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedPrompter local;
        // An answer is needed although showMessages is false below: a refusal before the boot
        // loader is entered shows its message regardless. Request 0 is then the progress window
        // and request 1 the message.
        local.answerMessage(wxOK);
        auto progress = local.progress("Update", "", 100, 0);
        bed.transport().clearRecord();

        EXPECT_FALSE(downloadFirmware(write("firmware.tyxf", c.text), *device, *progress, false, c.expectedSize));

        EXPECT_TRUE(bed.sent().empty());
        ASSERT_EQ(local.requests().size(), 2u);
        EXPECT_EQ(local.requests()[1].message, kFirmwareSizeMismatchText);
        EXPECT_EQ(local.requests()[1].caption, kDataMismatchCaption);
        EXPECT_TRUE(local.progressWindow(0).steps.empty());
    }
}

TEST(ProgrammingDownloadHubTest, TheHubStaysInItsBootLoaderAfterASuccessfulDownload) {
    test::ScopedTempHome home;
    ScriptedPrompter prompts;
    sim::EmulatedDevice<TY164_USB, sim::TY164Emulator> bed(std::make_shared<sim::TY164Emulator>());
    const Bytes image = pattern(96, 0x23);
    const std::filesystem::path file = home.path() / "hub.tyxf";
    const std::string text = firmwareRecord(image, image.size());
    std::ofstream(file, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
    auto progress = prompts.progress("Update", "", 100, 0);

    // The expected size is passed outright, 96 bytes or three blocks, so the device's own image
    // size setting does not come into it.
    EXPECT_TRUE(downloadFirmware(wxString::FromUTF8(file.string()), bed.device(), *progress, false, 96));

    EXPECT_EQ(bed.emulator().firmware(), image);
    // The 263 gets the exit command as the last step of a good download; for this device success
    // ends with the checksum and no exit is sent.
    EXPECT_EQ(countOf(bed.sent(), kCmdExitBoot), 0);
    EXPECT_TRUE(bed.emulator().inBootMode());
}

// ---- Faults at every report ----

enum class Stop { Hang, Unplug };

class ProgrammingSweepTest : public ProgrammingDownloadTest {
protected:
    // Stops the device after `reports` more reports, the way the pass asks.
    void stopAfter(Stop stop, int reports) {
        // A hang is made in the emulator, so the device stays present but silent. An unplug is
        // made in the transport, where the device itself disappears.
        if (stop == Stop::Hang) {
            pedal->hangAfter(reports);
        } else {
            bed.transport().unplugAfter(bed.path(), reports);
        }
    }
    // The device back as it was: running again, or plugged in again.
    void heal(Stop stop) {
        pedal->hangAfter(-1);
        bed.transport().clearFaults(bed.path());
        if (stop == Stop::Unplug) {
            // Plugging in yields a new device object, so the old pointer must be replaced. The
            // pedal is the same one, so its flash and firmware survive, which the sweeps rely on
            // when they compare contents afterwards.
            device = &bed.plug(pedal, bed.path());
        }
        // Settings made on an earlier device object do not carry over to a new one. The image size
        // is restored here; the boot check setting is left to the callers, which set it again
        // after healing.
        device->m_firmwareImageSize = kImageSize;
    }

    static constexpr int kImageSize = 4 * 32;
};

TEST_F(ProgrammingSweepTest, DownloadsTalkToTheDeviceOffTheGuiThreadAndAnUnplugEndsThemWithinASecond) {
    const Bytes image = pattern(kImageSize, 0x4D);
    const Bytes checkedImage = pattern(kImageSize, 0x6E);
    const ProgramFile file = programFile(0x30);
    const wxString imagePath = write("image.tyxf", firmwareRecord(image, image.size()));
    const wxString checkedPath = write("checked.tyxf", firmwareRecord(checkedImage, checkedImage.size()));
    const wxString programPath = write("program.tyxf", file.text());
    auto progress = openProgress();
    struct Case {
        const char* what;
        // The lambdas reach device through the test object at the time they run, not when the
        // table is built, so they use the new device object after each heal.
        std::function<bool()> download;
        std::function<bool()> holds;
    };
    const Case cases[] = {
        {"firmware, boot loader checked",
         [&] {
             // This overrides the false that the loop sets before each download, so this case
             // alone runs with the boot check.
             device->m_checkBootDuringUpdate = true;
             return downloadFirmware(checkedPath, *device, *progress, false);
         },
         [&] { return pedal->firmware() == checkedImage; }},
        {"firmware", [&] { return downloadFirmware(imagePath, *device, *progress, false); },
         [&] { return pedal->firmware() == image; }},
        {"program", [&] { return downloadProgram(programPath, device, *progress, false); },
         [&] { return holdsProgram(*pedal, file); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        heal(Stop::Unplug);
        device->m_checkBootDuringUpdate = false;
        // The test's thread stands for the GUI thread: the one that made the transport.
        const std::uint64_t fromGui = bed.transport().guiThreadReportCount();
        bool clean = false;
        // The clean run serves two purposes: it shows that the download works, and it counts the
        // reports from which the halfway point of the unplug is taken.
        const sim::OperationSize size = sim::measure(bed.transport(), [&] { clean = c.download(); });
        EXPECT_TRUE(clean);
        EXPECT_TRUE(c.holds());
        EXPECT_EQ(bed.transport().guiThreadReportCount(), fromGui) << "a report left the GUI thread";

        // Unplugged halfway, the download fails at once instead of waiting
        // out time-outs and pauses for a device that is gone.
        heal(Stop::Unplug);
        device->m_checkBootDuringUpdate = false;
        // Without this the search for the last outgoing report could find one from the clean run.
        bed.transport().clearRecord();
        stopAfter(Stop::Unplug, size.reports / 2);
        EXPECT_FALSE(c.download());
        const std::vector<sim::RecordedReport> recorded = bed.transport().recorded();
        const auto last = std::find_if(recorded.rbegin(), recorded.rend(), [](const sim::RecordedReport& report) {
            return report.direction == sim::RecordedReport::Direction::Out;
        });
        ASSERT_NE(last, recorded.rend());
        // The clock is the fake one, so this measures the waiting the code asked for after its
        // last report, not the real running time. Waiting out time-outs for a missing device would
        // push it past the second.
        EXPECT_LE(bed.clock().now() - last->time, Clock::duration(1s));
    }
    heal(Stop::Unplug);
}

TEST_F(ProgrammingSweepTest, FirmwareDownloadSucceedsOnlyWithTheWholeImageInTheDevice) {
    const Bytes image = pattern(kImageSize, 0x41);
    const Bytes other = pattern(kImageSize, 0x92);
    const wxString imagePath = write("image.tyxf", firmwareRecord(image, image.size()));
    const wxString otherPath = write("other.tyxf", firmwareRecord(other, other.size()));
    auto progress = openProgress();
    bed.transport().setRecordLimit(0);
    for (const bool checkBoot : {true, false}) {
        for (const Stop stop : {Stop::Hang, Stop::Unplug}) {
            heal(stop);
            device->m_checkBootDuringUpdate = checkBoot;
            bool clean = false;
            const sim::OperationSize size =
                sim::measure(bed.transport(), [&] { clean = downloadFirmware(imagePath, *device, *progress, false); });
            // The sweep is built on this count of reports, and a failed run would give one that is
            // too small.
            ASSERT_TRUE(clean);
            int succeeded = 0;
            // With n equal to the full count, no report of the download is held back. A hang
            // leaves two successes: at that n and at one less, where just the exit command is
            // swallowed. An unplug leaves one, since at one less the exit command can no longer be
            // sent.
            for (int n = 0; n <= size.reports; ++n) {
                SCOPED_TRACE((checkBoot ? "boot checked, " : "") +
                             std::string(stop == Stop::Hang ? "hangs" : "unplugged") + " after " + std::to_string(n));
                // Another image is loaded in full before each attempt, so finding the wanted image
                // afterwards cannot be a leftover of an earlier round.
                ASSERT_TRUE(downloadFirmware(otherPath, *device, *progress, false));
                stopAfter(stop, n);
                if (downloadFirmware(imagePath, *device, *progress, false)) {
                    ++succeeded;
                    EXPECT_EQ(pedal->firmware(), image);
                }
                heal(stop);
                device->m_checkBootDuringUpdate = checkBoot;
            }
            // The last report leaves the boot loader and gets no reply: a
            // device that stops only then has its whole image, verified.
            EXPECT_EQ(succeeded, stop == Stop::Hang ? 2 : 1);
        }
    }
}

TEST_F(ProgrammingSweepTest, ProgramDownloadSucceedsOnlyWithEveryBlockInTheFlash) {
    ProgramFile file = programFile(0x10);
    // A block that sums to 0: a failed checksum read must not pass for it.
    file.param0.assign(file.param0.size(), 0);
    // Both files carry the same version record, so the difference that holdsProgram can see lies
    // in the DSP blocks.
    const ProgramFile other = programFile(0x90);
    const wxString filePath = write("file.tyxf", file.text());
    const wxString otherPath = write("other.tyxf", other.text());
    auto progress = openProgress();
    bed.transport().setRecordLimit(0);
    for (const Stop stop : {Stop::Hang, Stop::Unplug}) {
        heal(stop);
        bool clean = false;
        const sim::OperationSize size =
            sim::measure(bed.transport(), [&] { clean = downloadProgram(filePath, device, *progress, false); });
        ASSERT_TRUE(clean);
        int succeeded = 0;
        // The last value of n lets the whole download through and is where the hanging device
        // gives its single success. At any smaller n at least one request goes unanswered, and
        // that has to fail the download.
        for (int n = 0; n <= size.reports; ++n) {
            SCOPED_TRACE(std::string(stop == Stop::Hang ? "hangs" : "unplugged") + " after " + std::to_string(n));
            // The flash is brought to the other file's content first, so a success that wrote too
            // little would leave foreign blocks for holdsProgram to find.
            ASSERT_TRUE(downloadProgram(otherPath, device, *progress, false));
            stopAfter(stop, n);
            if (downloadProgram(filePath, device, *progress, false)) {
                ++succeeded;
                EXPECT_TRUE(holdsProgram(*pedal, file));
            }
            heal(stop);
        }
        // Only the device that hangs after its last reply verified the
        // download; an unplug after the last request takes its reply along.
        EXPECT_EQ(succeeded, stop == Stop::Hang ? 1 : 0);
    }
}

}  // namespace
}  // namespace orvel::testing
