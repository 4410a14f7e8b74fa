// The list of local programming files and the update marks it gives the
// devices: header lines read by position, scrambled files read like plain
// ones, the folder made private when missing, and the marks of devices and
// hub pedals over plain device objects.

#include "documents/ProgrammingFileList.h"

#include "device/wxtySubDevice.h"
#include "device/wxtyUsbDevice.h"
#include "formats/ScrambledFile.h"
#include "support/ScriptedPrompter.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>
#include <wx/defs.h>

#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using orvel::test::ScopedTempHome;
using orvel::test::ScriptedPrompter;

// ---- Reading the header lines ----

struct HeaderCase {
    // Printed through SCOPED_TRACE, so a failing row names itself in the test output.
    const char* why;
    const char* text;
    // An empty optional means that the parser must return no entry, which is not the same as an
    // entry whose product id is 0.
    std::optional<ProgrammingFileEntry> expected;  // path left empty: filled in by the test
};

// The program flag is derived from the sign of the version: 2.3 sets it, while 0.0 and -1.0 leave
// it false and the number is still kept. The path stays empty because the test compares it on its
// own.
ProgrammingFileEntry entry(int productId, double firmware, double program) {
    return {productId, firmware, program > 0.0, program, wxString()};
}

// The product line is the anchor, and the next two non-empty lines are taken as firmware and
// program whatever they hold. In the row with "FW_VERSION=7.0" above "PRODUCT_ID=243", the 7.0 is
// passed over and the 1.05 below is read.
TEST(ProgrammingFileHeader, ReadsTheThreeLinesFromTheProductLineByPosition) {
    const HeaderCase cases[] = {
        {"the plain header", "PRODUCT_ID=240;\r\nFW_VERSION=1.10;\r\nPROGRAM_VERSION=0;\r\nSTART_DATA\r\n",
         entry(240, 1.10, 0.0)},
        {"a DSP program line counts as the program version", "PRODUCT_ID=262;\nFW_VERSION=1.20;\nDSP_PROGRAM=2.3;\n",
         entry(262, 1.20, 2.3)},
        {"lines before the product line are not looked at",
         "VERSION=9;\nFW_VERSION=7.0;\nPRODUCT_ID=243;\nFW_VERSION=1.05;\n", entry(243, 1.05, 0.0)},
        {"empty lines and lone carriage returns are dropped",
         "PRODUCT_ID=240;\r\n\r\n\n\rFW_VERSION=1.30;\r\r\nPROGRAM_VERSION=1.2", entry(240, 1.30, 1.2)},
        // Taken by position: the program line in the firmware place is no
        // firmware version, and the firmware line in the program place no
        // program version.
        {"lines in another order read as 0", "PRODUCT_ID=262;\nPROGRAM_VERSION=1.5;\nFW_VERSION=1.2;\n",
         entry(262, 0.0, 0.0)},
        {"a line of something else in the firmware place reads as 0", "PRODUCT_ID=262;\nSTART_DATA\nFW_VERSION=1.2;\n",
         entry(262, 0.0, 0.0)},
        {"a product line alone", "PRODUCT_ID=250;", entry(250, 0.0, 0.0)},
        {"digits after the number are not read", "PRODUCT_ID=248;x7\nFW_VERSION=1.14;beta 2\n", entry(248, 1.14, 0.0)},
        {"a damaged version gives 0", "PRODUCT_ID=249;\nFW_VERSION=v1.14;\nPROGRAM_VERSION=;\n", entry(249, 0.0, 0.0)},
        {"a product id that cannot be read gives 0", "PRODUCT_ID=abc;\nFW_VERSION=1.14;\n", entry(0, 1.14, 0.0)},
        {"a negative program version is no program", "PRODUCT_ID=260;\nFW_VERSION=1.0;\nPROGRAM_VERSION=-1;\n",
         entry(260, 1.0, -1.0)},
        {"no product line: no entry", "FW_VERSION=1.10;\nPROGRAM_VERSION=0;\nSTART_DATA\n", std::nullopt},
        {"an empty text: no entry", "", std::nullopt},
    };
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(c.why);
        const auto got = orvel::programmingFileEntryFromText(wxString::FromUTF8(c.text), "/f/a.tyxf");
        // An ASSERT ends the whole test on a mismatch, because the comparisons below dereference
        // both optionals.
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        // Both sides are empty here, so there is nothing more to compare in this row.
        if (!got) {
            continue;
        }
        EXPECT_EQ(got->productId, c.expected->productId);
        // Parsed text and a literal may differ in the last bits, so the versions are compared with
        // a tolerance of a few representable steps.
        EXPECT_DOUBLE_EQ(got->firmwareVersion, c.expected->firmwareVersion);
        EXPECT_DOUBLE_EQ(got->programVersion, c.expected->programVersion);
        // Checked apart from the version, since the row with -1 expects the number kept but the
        // flag false.
        EXPECT_EQ(got->hasProgram, c.expected->hasProgram);
        EXPECT_EQ(got->path, "/f/a.tyxf");
    }
}

// ---- Reading the folder ----

void writeBytes(const fs::path& path, const std::string& bytes) {
    // Binary mode keeps "\r\n" and scrambled bytes exactly as given. The stream closes when the
    // function returns, so the bytes are on disk before the folder is listed.
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// The text is taken by value because scrambleBytes changes the buffer in place; the caller's
// string stays plain. The length does not change.
std::string scrambled(std::string bytes) {
    scrambleBytes(std::span<std::uint8_t>(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()));
    return bytes;
}

// Expected and listed paths are compared as wxString, so the tests turn each path into one with
// this same conversion.
wxString pathText(const fs::path& path) { return wxString::FromUTF8(path.string()); }

// Members are built in the order they are declared: the temporary home comes first, since the
// folder path is derived from it. The folder itself is not created here; a test that needs it
// makes it.
class ProgrammingFolderTest : public ::testing::Test {
protected:
    ScopedTempHome home;
    ScriptedPrompter prompts;
    fs::path folder = home.path() / "files";
    // The trailing slash matches the form that programmingFileFolder() returns, which is what the
    // loader is given as its folder text.
    wxString folderText() const { return pathText(folder) + "/"; }
};

// The START_DATA line serves two ends: it closes the header, and the scrambling test looks for it
// to tell plain bytes from scrambled ones.
constexpr const char* kPlain =
    "PRODUCT_ID=262;\r\nFW_VERSION=1.25;\r\nDSP_PROGRAM=3.1;\r\nSTART_DATA\r\nPROGRAM;1;5000;...\r\nEND_DATA\r\n";

// The same content is stored twice, once plain and once scrambled, so the two entries may differ
// in nothing but their path. The prefixes "a-" and "b-" fix their order in the list.
TEST_F(ProgrammingFolderTest, AScrambledFileIsListedLikeAPlainOne) {
    fs::create_directories(folder);
    writeBytes(folder / "a-plain.tyxf", kPlain);
    const std::string hidden = scrambled(kPlain);
    // Guards the test itself: if scrambling left the text readable, the second file would be just
    // another plain one and the comparison below would prove nothing.
    ASSERT_EQ(hidden.find("START_DATA"), std::string::npos);
    writeBytes(folder / "b-scrambled.tyxf", hidden);

    const auto entries = orvel::loadProgrammingFileList(folderText());

    // Must stop the test on a wrong count, because entries[0] and entries[1] are indexed further
    // down.
    ASSERT_EQ(entries.size(), 2u);
    for (const ProgrammingFileEntry& e : entries) {
        SCOPED_TRACE(e.path);
        EXPECT_EQ(e.productId, 262);
        EXPECT_DOUBLE_EQ(e.firmwareVersion, 1.25);
        EXPECT_DOUBLE_EQ(e.programVersion, 3.1);
        EXPECT_TRUE(e.hasProgram);
    }
    EXPECT_EQ(entries[0].path, pathText(folder / "a-plain.tyxf"));
    EXPECT_EQ(entries[1].path, pathText(folder / "b-scrambled.tyxf"));
    EXPECT_TRUE(prompts.requests().empty());
}

// Each file carries its own product id, so the ids in the result tell which files were taken and
// in what order.
TEST_F(ProgrammingFolderTest, ListsOnlyReadableTyxfFilesInTheOrderOfTheirNames) {
    fs::create_directories(folder / "folder.tyxf");  // a folder, not a file
    // Written in the order c, a, b, so a list in order of creation would give 243, 241, 242 and
    // fail.
    writeBytes(folder / "c.tyxf", "PRODUCT_ID=243;\nFW_VERSION=1.3;\nPROGRAM_VERSION=0;\nSTART_DATA\n");
    writeBytes(folder / "a.tyxf", "PRODUCT_ID=241;\nFW_VERSION=1.1;\nPROGRAM_VERSION=0;\nSTART_DATA\n");
    writeBytes(folder / "b.tyxf", "PRODUCT_ID=242;\nFW_VERSION=1.2;\nPROGRAM_VERSION=0;\nSTART_DATA\n");
    // This file and the ".bak" one have a header that would parse, so it is their names alone that
    // keep them out; 244 or 245 in the result would show which one slipped in.
    writeBytes(folder / "notes.txt", "PRODUCT_ID=244;\nFW_VERSION=1.4;\nSTART_DATA\n");
    writeBytes(folder / "a.tyxf.bak", "PRODUCT_ID=245;\nFW_VERSION=1.5;\nSTART_DATA\n");
    writeBytes(folder / "empty.tyxf", "");
    writeBytes(folder / "no-product.tyxf", "FW_VERSION=1.6;\nSTART_DATA\n");
    // Descrambles to noise: no product line, so nothing.
    writeBytes(folder / "noise.tyxf", "random bytes that are neither plain nor scrambled");

    const auto entries = orvel::loadProgrammingFileList(folderText());

    std::vector<int> products;
    for (const ProgrammingFileEntry& e : entries) {
        products.push_back(e.productId);
    }
    // One comparison covers the count, the order and the absence of the six other directory
    // entries.
    EXPECT_EQ(products, (std::vector<int>{241, 242, 243}));
}

TEST_F(ProgrammingFolderTest, AMissingFolderIsCreatedForTheUserAlone) {
    // The test makes none of these three levels itself, so the loader has to create the parents as
    // well as the last folder.
    const fs::path nested = home.path() / "data" / "OrvelDesktop" / "hardware update";
    const mode_t previousMask = umask(0);  // the mode must come from the program, not from the mask
    const auto entries = orvel::loadProgrammingFileList(pathText(nested) + "/");
    // The mask belongs to the whole process, so it is put back before an ASSERT below can leave
    // the test early.
    umask(previousMask);

    EXPECT_TRUE(entries.empty());
    ASSERT_TRUE(fs::is_directory(nested));
    struct stat info {};
    // If stat failed, info would still hold zeros and the mode check below would be meaningless,
    // so the test stops here.
    ASSERT_EQ(stat(nested.c_str(), &info), 0);
    // The 0777 mask drops the file type bits from st_mode. With the process mask at 0, a folder
    // made with the usual default mode would show 0777; 0700 appears only when the mode is asked
    // for or set explicitly.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_TRUE(prompts.requests().empty());
}

TEST_F(ProgrammingFolderTest, AFolderThatCannotBeCreatedIsToldAndListsNothing) {
    // Below a plain file no folder can be made, whoever runs the test.
    writeBytes(home.path() / "blocker", "a file");
    const wxString unreachable = pathText(home.path() / "blocker" / "hardware update") + "/";
    // The reply has to be scripted before the call, because the message is shown while the loader
    // is running.
    prompts.answerMessage(wxOK);

    const auto entries = orvel::loadProgrammingFileList(unreachable);

    EXPECT_TRUE(entries.empty());
    // Exactly one message, and a stop if there is none, since the first request is read right
    // after.
    ASSERT_EQ(prompts.requests().size(), 1u);
    const ScriptedPrompter::Request& shown = prompts.requests()[0];
    EXPECT_EQ(shown.kind, ScriptedPrompter::Kind::Message);
    // The folder text appears in the message just as it was passed in, with its trailing slash.
    EXPECT_EQ(shown.message, "Couldn't find or create path:\r\n" + unreachable);
    EXPECT_EQ(shown.caption, "Message");
    EXPECT_EQ(shown.style, wxOK | wxCENTRE);
}

// The folder must be worked out from the environment on each call: the rows change XDG_DATA_HOME
// inside one process, and a remembered first answer would fail the row with "/srv/data".
TEST(ProgrammingFileFolderPath, FollowsTheUsersDataFolder) {
    ScopedTempHome home;
    const wxString homeText = pathText(home.path());
    EXPECT_EQ(orvel::programmingFileFolder(), homeText + "/.local/share/OrvelDesktop/hardware update/");

    struct Case {
        const char* why;
        const char* dataHome;  // null: unset
        wxString expected;
    };
    const Case cases[] = {
        {"an absolute data folder is used", "/srv/data", "/srv/data/OrvelDesktop/hardware update/"},
        {"a relative one is ignored", "relative/data", homeText + "/.local/share/OrvelDesktop/hardware update/"},
        {"an empty one is ignored", "", homeText + "/.local/share/OrvelDesktop/hardware update/"},
        {"without one, the home's", nullptr, homeText + "/.local/share/OrvelDesktop/hardware update/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Null and "" are different rows: setenv with "" leaves the variable present but empty,
        // and unsetenv removes it. The last argument 1 lets a row overwrite the value left by the
        // row before it.
        if (c.dataHome != nullptr) {
            setenv("XDG_DATA_HOME", c.dataHome, 1);
        } else {
            unsetenv("XDG_DATA_HOME");
        }
        EXPECT_EQ(orvel::programmingFileFolder(), c.expected);
    }
    // ScopedTempHome puts the variable back.
}

// ---- Device marks ----

struct Marks {
    // These flags and the file name mirror the device's own fields and serve as both the state
    // before and the state after. The update flag is not simply the other two combined: the row
    // with an older firmware ends with program true and update false.
    bool update = false;
    bool firmware = false;
    bool program = false;
    // An empty string rather than null, because it is assigned to the device's file name and
    // compared with it.
    const char* file = "";
};

struct DeviceState {
    // The defaults let a row give just the leading values it needs: {240, 0x0300, 1.05} leaves the
    // program at 0.0 and the boot loader off.
    int model = 240;
    // Kept apart from the model because it can decide which files count: model 260 goes by the
    // files for 261 when this is 515, and by those for 260 when it is 512.
    int productId = 0x0300;
    double firmware = 1.0;
    double program = 0.0;
    bool bootMode = false;
};

struct File {
    int productId;
    double firmware;
    double program;
    const char* path;
};

struct MarkCase {
    const char* why;
    DeviceState device;
    Marks before;
    std::vector<File> files;
    Marks after;
    // The expected return value. In these rows it is true exactly where the update flag differs
    // between before and after; a change of file name or program mark alone does not set it, as
    // the row with a newer firmware and an older program shows.
    bool repaint;
};

// Keeps the order of the rows, because the marks depend on it: the first file can stay chosen or
// be replaced by a later one. The program flag follows the same rule as in entry().
std::vector<ProgrammingFileEntry> entriesOf(const std::vector<File>& files) {
    std::vector<ProgrammingFileEntry> entries;
    for (const File& f : files) {
        entries.push_back({f.productId, f.firmware, f.program > 0.0, f.program, f.path});
    }
    return entries;
}

// Files are weighed one after the other against the best seen so far. For a device at 1.0, the
// files 1.15 then 1.20 end at the second, while 1.20 then 1.15 stay at the first.
TEST(DeviceUpdateMarks, FollowTheNewestFileForTheDevicesProduct) {
    const Marks none{};
    // Each field differs from its default, so a row that expects "stale" back proves that nothing
    // was written, and a row that expects a change shows which fields were.
    const Marks stale{true, true, true, "/old.tyxf"};
    const MarkCase cases[] = {
        {"a newer firmware marks the device with that file",
         {240, 0x0300, 1.05},
         none,
         {{240, 1.10, 0.0, "/hw/240.tyxf"}},
         {true, true, false, "/hw/240.tyxf"},
         true},
        {"the same firmware marks nothing", {240, 0x0300, 1.10}, none, {{240, 1.10, 0.0, "/hw/240.tyxf"}}, none, false},
        // The program mark is cleared only by a file with a program above the
        // best one seen, and this file has none.
        {"an older firmware clears the update and firmware marks",
         {240, 0x0300, 1.10},
         stale,
         {{240, 1.05, 0.0, "/hw/240.tyxf"}},
         {false, false, true, ""},
         true},
        // 1 + 14 / 100 and the text "1.14" differ in the last bit.
        {"a version read from a byte equals the same version read as text",
         {249, 0x0302, 1.0 + 14 / 100.0},
         none,
         {{249, 1.14, 0.0, "/hw/249.tyxf"}},
         none,
         false},
        {"a device in its boot loader keeps its marks",
         {240, 0x0300, 1.05, 0.0, true},
         stale,
         {{240, 9.0, 9.0, "/hw/240.tyxf"}},
         stale,
         false},
        {"a device in its boot loader stays unmarked",
         {240, 0x0300, 1.05, 0.0, true},
         none,
         {{240, 9.0, 0.0, "/hw/240.tyxf"}},
         none,
         false},
        {"without a file for its product the marks stay",
         {240, 0x0300, 1.05},
         stale,
         {{241, 9.0, 0.0, "/hw/241.tyxf"}},
         stale,
         false},
        {"product 515 goes by the files for 261",
         {260, 515, 1.20},
         none,
         {{260, 1.50, 0.0, "/hw/260.tyxf"}, {261, 1.30, 0.0, "/hw/261.tyxf"}},
         {true, true, false, "/hw/261.tyxf"},
         true},
        {"model 260 on its own product goes by the files for 260",
         {260, 512, 1.20},
         none,
         {{261, 1.30, 0.0, "/hw/261.tyxf"}, {260, 1.50, 0.0, "/hw/260.tyxf"}},
         {true, true, false, "/hw/260.tyxf"},
         true},
        {"of two newer files the first stays chosen when the second is older",
         {240, 0x0300, 1.0},
         none,
         {{240, 1.20, 0.0, "/hw/a.tyxf"}, {240, 1.15, 0.0, "/hw/b.tyxf"}},
         {true, true, false, "/hw/a.tyxf"},
         true},
        {"a later file newer than the first replaces it",
         {240, 0x0300, 1.0},
         none,
         {{240, 1.15, 0.0, "/hw/a.tyxf"}, {240, 1.20, 0.0, "/hw/b.tyxf"}},
         {true, true, false, "/hw/b.tyxf"},
         true},
        {"a newer program alone marks the program",
         {262, 513, 1.20, 2.0},
         none,
         {{262, 1.20, 2.1, "/hw/262.tyxf"}},
         {true, false, true, "/hw/262.tyxf"},
         true},
        {"newer in both marks both",
         {262, 513, 1.20, 2.0},
         none,
         {{262, 1.30, 2.1, "/hw/262.tyxf"}},
         {true, true, true, "/hw/262.tyxf"},
         true},
        {"a newer firmware with an older program marks the firmware only",
         {262, 513, 1.20, 2.0},
         stale,
         {{262, 1.30, 1.0, "/hw/262.tyxf"}},
         {true, true, false, "/hw/262.tyxf"},
         false},
        // The first file offers the program, the second only a firmware that
        // is newer than the first's: the second is chosen, while the program
        // mark the first set stays.
        {"the chosen file brings its own pair of versions",
         {262, 513, 1.20, 2.0},
         none,
         {{262, 1.20, 2.5, "/hw/program.tyxf"}, {262, 1.30, 0.0, "/hw/firmware.tyxf"}},
         {true, true, true, "/hw/firmware.tyxf"},
         true},
        {"an older file after a newer one keeps the mark",
         {240, 0x0300, 1.10},
         none,
         {{240, 1.20, 0.0, "/hw/new.tyxf"}, {240, 1.00, 0.0, "/hw/old.tyxf"}},
         {true, true, false, "/hw/new.tyxf"},
         true},
        {"a file whose product could not be read is for no device",
         {0, 0, 0.5},
         none,
         {{0, 1.0, 1.0, "/hw/unreadable.tyxf"}},
         none,
         false},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.why);
        // A new device for each row, so no mark carries over from the row before.
        wxtyUsbDevice device;
        device.m_model = c.device.model;
        device.m_productId = c.device.productId;
        device.m_firmwareVersion = c.device.firmware;
        device.m_programVersion = c.device.program;
        device.m_inBootMode = c.device.bootMode;
        // The old marks have to be in place before the call, since refreshUpdateMarks changes the
        // device itself and compares with what it finds there.
        device.m_updateAvailable = c.before.update;
        device.m_firmwareUpdateAvailable = c.before.firmware;
        device.m_programUpdateAvailable = c.before.program;
        device.m_updateFileName = c.before.file;

        const bool repaint = orvel::refreshUpdateMarks(device, entriesOf(c.files));

        EXPECT_EQ(device.m_updateAvailable, c.after.update);
        EXPECT_EQ(device.m_firmwareUpdateAvailable, c.after.firmware);
        EXPECT_EQ(device.m_programUpdateAvailable, c.after.program);
        EXPECT_EQ(device.m_updateFileName, c.after.file);
        EXPECT_EQ(repaint, c.repaint);
    }
}

// ---- Pedal marks ----

struct PedalState {
    int productId;
    // Hundredths above 1: byte 10 stands for 1 + 10/100 = 1.10 and byte 5 for 1.05, not 1.5. So a
    // file with 1.10 is newer than byte 5 and equal to byte 10.
    int firmwareByte;
    bool marked;
};

struct PedalCase {
    const char* why;
    std::vector<PedalState> pedals;
    std::vector<File> files;
    // One value for each pedal, in port order, with empty ports included.
    std::vector<bool> after;
    bool repaint;
};

// Pedals differ from devices in that the first file for the product settles the mark. Byte 13 is
// 1.13, so with 1.12 listed before 1.20 the pedal stays unmarked although the second file is
// newer.
TEST(PedalUpdateMarks, ComparePedalFirmwareAsOnePointByteWithTheFirstFileForItsProduct) {
    const PedalCase cases[] = {
        {"byte 10 is 1.10: marked by 1.14", {{249, 10, false}}, {{249, 1.14, 0.0, "/hw/249.tyxf"}}, {true}, true},
        {"byte 14 is 1.14: not marked by 1.14", {{249, 14, false}}, {{249, 1.14, 0.0, "/hw/249.tyxf"}}, {false}, false},
        {"byte 5 is 1.05: marked by 1.10", {{248, 5, false}}, {{248, 1.10, 0.0, "/hw/248.tyxf"}}, {true}, true},
        // The hub's own mark changes (and asks for the repaint), no pedal's.
        {"a newer hub firmware marks no pedal",
         {{249, 10, false}, {248, 3, false}},
         {{164, 9.0, 0.0, "/hw/164.tyxf"}},
         {false, false},
         true},
        {"a marked pedal does not mark the pedals after it",
         {{249, 10, false}, {248, 3, false}, {250, 1, false}},
         {{249, 1.14, 0.0, "/hw/249.tyxf"}},
         {true, false, false},
         true},
        {"each pedal by its own product",
         {{249, 10, false}, {248, 20, false}},
         {{248, 1.14, 0.0, "/hw/248.tyxf"}, {249, 1.14, 0.0, "/hw/249.tyxf"}},
         {true, false},
         true},
        {"the first file for the product decides",
         {{249, 13, false}},
         {{249, 1.12, 0.0, "/hw/old.tyxf"}, {249, 1.20, 0.0, "/hw/new.tyxf"}},
         {false},
         false},
        {"a mark goes when the file is no longer newer",
         {{249, 14, true}},
         {{249, 1.14, 0.0, "/hw/249.tyxf"}},
         {false},
         true},
        {"a pedal without a file keeps its mark", {{249, 10, true}}, {{248, 1.5, 0.0, "/hw/248.tyxf"}}, {true}, false},
        {"an empty port is for no file", {{0, 0, false}}, {{0, 1.5, 0.0, "/hw/unreadable.tyxf"}}, {false}, false},
    };
    for (const PedalCase& c : cases) {
        SCOPED_TRACE(c.why);
        wxtyUsbDevice hub;
        hub.m_model = 164;
        hub.m_productId = 0x0400;
        // One row alone has a file for product 164, at 9.0 against this 1.18. In the others the
        // hub's own mark cannot move, so the return value speaks for the pedals.
        hub.m_firmwareVersion = 1.18;
        hub.m_hasSubDevices = true;
        int port = 0;
        for (const PedalState& p : c.pedals) {
            // Product 0 stands for an empty port, which is built with the shorter constructor that
            // takes no product, port or firmware byte.
            auto* pedal = p.productId == 0
                              ? new wxtySubDevice(1.0, 210, 26, 15, 0)
                              : new wxtySubDevice(p.productId, port, 0, p.firmwareByte, false, 1.0, 210, 26, 15, 0);
            pedal->m_updateAvailable = p.marked;
            hub.m_subDevices.push_back(pedal);
            // Counted for empty ports too, so the port number stays equal to the index in the
            // hub's list.
            ++port;
        }

        // A single call handles the hub and its pedals, and its result covers a change in either.
        const bool repaint = orvel::refreshUpdateMarks(hub, entriesOf(c.files));

        std::vector<bool> marks;
        for (const wxtySubDevice* pedal : hub.m_subDevices) {
            marks.push_back(pedal->m_updateAvailable);
        }
        EXPECT_EQ(marks, c.after);
        EXPECT_EQ(repaint, c.repaint);
    }
}

TEST(PedalUpdateMarks, AHubInItsBootLoaderStillMarksItsPedals) {
    // The boot loader stops the hub's own comparison only.
    wxtyUsbDevice hub;
    hub.m_model = 164;
    hub.m_firmwareVersion = 1.0;
    // The file for 164 offers 2.0 against the hub's 1.0, so it is boot mode alone that keeps the
    // hub unmarked.
    hub.m_inBootMode = true;
    hub.m_hasSubDevices = true;
    hub.m_subDevices.push_back(new wxtySubDevice(249, 0, 0, 10, false, 1.0, 210, 26, 15, 0));

    // The true result comes from the pedal: byte 10 is 1.10, below 1.14, while the hub's own mark
    // stays false.
    EXPECT_TRUE(
        orvel::refreshUpdateMarks(hub, entriesOf({{164, 2.0, 0.0, "/hw/164.tyxf"}, {249, 1.14, 0.0, "/hw/249.tyxf"}})));
    EXPECT_FALSE(hub.m_updateAvailable);
    EXPECT_TRUE(hub.m_subDevices[0]->m_updateAvailable);
}

TEST(DeviceUpdateMarks, AListOfDevicesAsksForARepaintWhenAnyOfThemChanged) {
    wxtyUsbDevice current;
    current.m_model = 240;
    current.m_firmwareVersion = 1.20;
    wxtyUsbDevice old;
    old.m_model = 241;
    old.m_firmwareVersion = 1.00;
    const auto entries = entriesOf({{240, 1.20, 0.0, "/hw/240.tyxf"}, {241, 1.20, 0.0, "/hw/241.tyxf"}});

    // The list holds an unchanged device, a null pointer and then the changed one. The null has to
    // be skipped, and the change in the last place still has to reach the result.
    EXPECT_TRUE(orvel::refreshUpdateMarks({&current, nullptr, &old}, entries));
    EXPECT_FALSE(current.m_updateAvailable);
    EXPECT_TRUE(old.m_updateAvailable);
    // The marks set by the first call already agree with the files, so a repeated call must leave
    // them and report nothing.
    EXPECT_FALSE(orvel::refreshUpdateMarks({&current, &old}, entries)) << "nothing changed the second time";
}

}  // namespace
