// "Create Backup" and "Load Backup" of the foot controller against its
// emulator, through the scripted prompt layer: the dialogs, texts and
// progress in order, the file byte for byte, a read or write that fails
// part-way, files that are no whole backup (refused before the controller
// hears anything) and the user or the controller backing out.

#include "documents/GandrelMemoryBackup.h"

#include "BackupTestSupport.h"
#include "base/Clock.h"
#include "device/models/TY165_USB.h"
#include "sim/ControllerMemoryImage.h"
#include "sim/EmulatedDevice.h"
#include "sim/TY165Emulator.h"
#include "support/ScriptedPrompter.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace orvel {
namespace {

using orvel::sim::controller_image::backupFileText;

namespace fs = std::filesystem;
using sim::Report;
using sim::TY165Emulator;
using test::fileText;
using test::kProgressStyle;
using test::ScriptedPrompter;
using test::writeText;
using test::wx;
using Bytes = std::vector<std::uint8_t>;
using Kind = ScriptedPrompter::Kind;
using Step = ScriptedPrompter::ProgressStep;

// These are the first bytes of the reports sent to the controller. The tests tell a transfer's
// parts by them: one begin, then one read or write per 32-byte line, then one end.
constexpr std::uint8_t kBegin = 0xB7;
constexpr std::uint8_t kEnd = 0xB8;
constexpr std::uint8_t kRead = 0xB0;
constexpr std::uint8_t kWrite = 0xB1;
constexpr int kSettingsAddress = 0x7FC0;
constexpr long kMessageStyle = wxOK | wxCENTRE;
constexpr const char* kWildcard = "Gandrel Backup Files (*.gdbf)|*.gdbf";
// Also used by the message hooks to tell the opening question from a later error message, so it
// has to match the shown text exactly.
constexpr const char* kLoadQuestion =
    "Loading a Gandrel Backup File will overwrite all current settings.\r\nWould you like to proceed?";

// A global settings block away from anything an empty memory holds.
const Bytes kSettings{0x05, 0x01, 0x00, 0x02, 0x03, 0x01, 0x00, 0x0F, 0xE8, 0x03, 0x10,
                      0x02, 0x7F, 0x01, 0x00, 0x01, 0x04, 0x00, 0x2A, 0x00, 0x01, 0x3C};

// Every byte depends on its address, so a line lost, doubled or moved shows.
Bytes distinctBytes(int seed) {
    // Since i * 7 alone would repeat every 256 bytes, the second term shifts each block: address 0
    // holds 0 and address 256 holds 13 for seed 0. The seed adds the same amount everywhere, so
    // two of the seeds used here give memories that differ at every address, and a line that was
    // not loaded cannot match by chance.
    Bytes bytes(TY165Emulator::kMemorySize);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 7 + (i >> 8) * 13 + static_cast<std::size_t>(seed));
    }
    return bytes;
}

// The programmed controller over a memory of distinct bytes, with its
// settings block.
void programme(TY165Emulator& emulator) {
    // The order matters: each step writes over the one before, so the settings block goes in last
    // and stands whatever the image put at its address.
    emulator.loadMemory(0, distinctBytes(0));
    sim::controller_image::fill(emulator);
    emulator.loadMemory(kSettingsAddress, kSettings);
}

// Gives the 64 upper-case digits of one 32-byte line without a line end, so that a test can add
// separators of its own.
std::string hexLine(const Bytes& memory, std::size_t line) {
    std::string text;
    for (std::size_t i = 0; i < 32; ++i) {
        // Two digits and the terminating zero that snprintf writes.
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02X", memory[line * 32 + i]);
        text += pair;
    }
    return text;
}

// The command bytes of the reports the controller received, in order.
std::vector<std::uint8_t> codes(const std::vector<Report>& reports) {
    std::vector<std::uint8_t> out;
    for (const Report& r : reports) out.push_back(r.at(0));
    return out;
}

std::size_t reportsWithCode(const std::vector<Report>& reports, std::uint8_t code) {
    std::size_t n = 0;
    for (const Report& r : reports) n += r.at(0) == code ? 1 : 0;
    return n;
}

// Passes every question on to the scripted prompter and then lets the test
// act on what was just answered: the controller leaving after a question,
// or what had been sent when a message came up.
class WatchingPrompter final : public Prompter {
public:
    // Puts itself in front of the scripted prompter and remembers which prompter was installed
    // before. The destructor puts that one back, so an object of this class has to be declared
    // after the ScriptedPrompter it wraps and go out of scope before it.
    explicit WatchingPrompter(ScriptedPrompter& inner) : m_inner(inner), m_previous(installPrompter(this)) {}
    ~WatchingPrompter() override { installPrompter(m_previous); }
    // A copy would reinstall the previous prompter when destroyed, while the first object was
    // still meant to be in place.
    WatchingPrompter(const WatchingPrompter&) = delete;
    WatchingPrompter& operator=(const WatchingPrompter&) = delete;

    std::function<void(const wxString& message)> afterMessage;

    int message(const wxString& message, const wxString& caption, long style) override {
        // The answer is taken first and the hook runs before it is returned. The code under test
        // is still waiting inside its call at that point, so whatever the hook changes is in force
        // when that code goes on.
        const int answer = m_inner.message(message, caption, style);
        if (afterMessage) afterMessage(message);
        return answer;
    }
    // Questions of the other kinds pass through unchanged and run no hook.
    std::optional<wxString> textEntry(const wxString& message, const wxString& caption, const wxString& value,
                                      long style) override {
        return m_inner.textEntry(message, caption, value, style);
    }
    int singleChoice(const wxString& message, const wxString& caption, const wxArrayString& choices, int selection,
                     long style) override {
        return m_inner.singleChoice(message, caption, choices, selection, style);
    }
    wxString openFile(const wxString& message, const wxString& folder, const wxString& file, const wxString& wildcard,
                      long style) override {
        return m_inner.openFile(message, folder, file, wildcard, style);
    }
    wxString saveFile(const wxString& message, const wxString& folder, const wxString& file, const wxString& wildcard,
                      long style) override {
        return m_inner.saveFile(message, folder, file, wildcard, style);
    }
    std::unique_ptr<Progress> progress(const wxString& title, const wxString& message, int maximum,
                                       long style) override {
        return m_inner.progress(title, message, maximum, style);
    }
    void aboutBox(const AboutBox& about) override { m_inner.aboutBox(about); }

private:
    ScriptedPrompter& m_inner;
    Prompter* m_previous;
};

class GandrelMemoryBackup : public ::testing::Test {
protected:
    // Every test starts from the programmed memory; a test that loops over cases has to programme
    // again itself if a case changes the memory.
    GandrelMemoryBackup() { programme(bed.emulator()); }

    fs::path file(const std::string& name) const { return home.path() / name; }
    wxString homeFolder() const { return wx(home.path()) + "/"; }
    // Returns a copy, so a snapshot taken before an operation stays as it was while the emulator's
    // memory changes.
    Bytes memory() const { return bed.emulator().memory(0, TY165Emulator::kMemorySize); }
    std::vector<Report> sent() const { return bed.sent(); }
    // The files in the home folder, to see that no temporary one was left.
    std::vector<std::string> homeFiles() const {
        // Directory order is not specified, so the result is only compared with an empty list or a
        // single name.
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(home.path())) {
            if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
        }
        return names;
    }
    // Drops the controller's reply to the request of `code` at `address`.
    void dropReplyAt(std::uint8_t code, int address) {
        bed.emulator().setReplyFilter([=](const Report& request, std::vector<Report>& replies) {
            if (request.at(0) == code && (request.at(1) << 8 | request.at(2)) == address) replies.clear();
        });
    }
    // A load answered with OK and `path`.
    MemoryBackupImport load(ScriptedPrompter& prompts, const fs::path& path) {
        // Scripts only the opening question and the file dialog. A test that expects an error
        // message as well has to queue one more OK before calling this.
        prompts.answerMessage(wxOK);
        prompts.answerOpenFile(wx(path));
        return ImportMemoryBackup(&bed.device());
    }

    // Members are built in this order and destroyed in reverse, so the temporary home exists
    // before the emulated device and outlives it.
    test::ScopedTempHome home;
    sim::EmulatedDevice<TY165_USB, TY165Emulator> bed{std::make_shared<TY165Emulator>()};
};

// Checks the fields that every kind of request is compared on; folder, file name, wildcard and
// maximum are left to the tests where they apply.
void expectRequest(const ScriptedPrompter::Request& request, Kind kind, const wxString& message,
                   const wxString& caption, long style) {
    EXPECT_EQ(request.kind, kind);
    EXPECT_EQ(request.message, message);
    EXPECT_EQ(request.caption, caption);
    EXPECT_EQ(request.style, style);
}

// The bar moves at most every 50 ms of the device clock and shows where the
// work ended: with every reply 1 ms late, one step per 50 lines and the last.
// `value(k)` is the bar after line k.
void expectPacedSteps(const ScriptedPrompter::ProgressWindow& window, int lines, Clock::duration took,
                      const std::function<int(int)>& value) {
    // The allowed number of steps follows from the time taken. For 2048 lines in 2050 ms, 2050 /
    // 50 gives at least 41 steps, and the upper bound of 43 leaves room for the first step and the
    // closing one.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(took).count();
    // Without the latency the clock would hardly move and the bounds below would mean little. A
    // failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_GE(ms, lines) << "every reply came 1 ms late";
    EXPECT_LE(window.steps.size(), static_cast<std::size_t>(ms / 50 + 2)) << "more often than every 50 ms";
    EXPECT_GE(window.steps.size(), static_cast<std::size_t>(ms / 50)) << "the bar must keep moving";
    ASSERT_FALSE(window.steps.empty());
    EXPECT_EQ(window.steps.front(), (Step{value(0), ""}));
    EXPECT_EQ(window.steps.back(), (Step{value(lines - 1), ""})) << "the last step shows where the work ended";
    for (std::size_t k = 1; k < window.steps.size(); ++k) {
        EXPECT_LE(window.steps[k - 1].value, window.steps[k].value) << k;
    }
}

// ---- Create Backup ----

TEST_F(GandrelMemoryBackup, AnExportIsTheWholeMemoryLineByLine) {
    const fs::path path = file("gandrel.gdbf");
    ScriptedPrompter prompts;
    prompts.answerSaveFile(wx(path));
    prompts.answerMessage(wxOK);
    // The delay makes the device clock advance with every reply; expectPacedSteps needs that to
    // judge the pace of the bar.
    bed.transport().setLatency(std::chrono::milliseconds(1));
    const auto before = bed.clock().elapsed();
    ExportMemoryBackup(&bed.device());
    const auto took = bed.clock().elapsed() - before;

    const std::string text = fileText(path);
    // 2048 lines of 64 digits plus carriage return and line feed: 2048 * 66 = 135168.
    EXPECT_EQ(text.size(), 135168u);
    EXPECT_EQ(text, backupFileText(memory()));
    EXPECT_EQ(text.substr(1022 * 66, 44), "050100020301000FE80310027F01000104002A00013C")
        << "line 1022 starts with the settings";
    EXPECT_EQ(homeFiles(), std::vector<std::string>{"gandrel.gdbf"});

    const auto& requests = prompts.requests();
    ASSERT_EQ(requests.size(), 3u);
    expectRequest(requests[0], Kind::SaveFile, "Export Memory Contents to File", "", kFileOverwritePrompt);
    EXPECT_EQ(requests[0].folder, homeFolder());
    EXPECT_EQ(requests[0].value, "");
    EXPECT_EQ(requests[0].wildcard, kWildcard);
    expectRequest(requests[1], Kind::Progress, "Creating Backup..." + wxString(' ', 32), "Memory Backup",
                  kProgressStyle);
    EXPECT_EQ(requests[1].maximum, 100);
    expectRequest(requests[2], Kind::Message, "Backup File Created Successfully!", "Backup Status", kMessageStyle);

    // One step per 20 lines, full from line 2000 on, shown at most every 50 ms.
    const ScriptedPrompter::ProgressWindow& window = prompts.progressWindow(0);
    // The cap is needed for the last lines: 2047 / 20 is 102, which would be past the bar's
    // maximum of 100.
    expectPacedSteps(window, 2048, took, [](int k) { return std::min(k / 20, 100); });
    EXPECT_EQ(window.steps.back().value, 100);
    EXPECT_FALSE(window.open);

    // Begin transfer, the 2048 reads in address order, end transfer.
    const std::vector<Report> reports = sent();
    ASSERT_EQ(reports.size(), 2050u);
    EXPECT_EQ(reports.front().at(0), kBegin);
    EXPECT_EQ(reports.back().at(0), kEnd);
    for (std::size_t k = 0; k < 2048; ++k) {
        // Index 0 is the begin report, so line k is at k + 1. The last address is 2047 * 32 =
        // 65504, which still fits the two address bytes.
        const Report& read = reports[k + 1];
        ASSERT_EQ(read.at(0), kRead);
        ASSERT_EQ(read.at(1) << 8 | read.at(2), static_cast<int>(k * 32)) << "line " << k;
    }
}

TEST_F(GandrelMemoryBackup, AFailedReadKeepsTheOlderBackupAndEndsTheTransfer) {
    const fs::path path = file("gandrel.gdbf");
    // An existing file shows that the export does not touch its target until the whole memory has
    // been read.
    writeText(path, "an older backup");
    dropReplyAt(kRead, 700 * 32);
    ScriptedPrompter prompts;
    WatchingPrompter watch(prompts);
    // Starts as true so that the check below also fails if no message ever came up. The hook then
    // records whether the progress window was already closed when the error was shown.
    bool windowOpenAtMessage = true;
    watch.afterMessage = [&](const wxString&) { windowOpenAtMessage = prompts.progressWindow(0).open; };
    prompts.answerSaveFile(wx(path));
    prompts.answerMessage(wxOK);
    ExportMemoryBackup(&bed.device());

    const auto& requests = prompts.requests();
    ASSERT_EQ(requests.size(), 3u);
    expectRequest(requests[2], Kind::Message, "Unable to Read Data from Device.", "Backup Error", kMessageStyle);
    EXPECT_FALSE(windowOpenAtMessage);
    // The bar stops at the last line read, 699.
    EXPECT_EQ(prompts.progressWindow(0).steps.back(), (Step{699 / 20, ""}));
    EXPECT_EQ(fileText(path), "an older backup");
    EXPECT_EQ(homeFiles(), std::vector<std::string>{"gandrel.gdbf"}) << "no temporary file is left";
    const std::vector<Report> reports = sent();
    EXPECT_EQ(reportsWithCode(reports, kRead), 701u) << "nothing is read after the failed line";
    EXPECT_EQ(reports.back().at(0), kEnd);
}

TEST_F(GandrelMemoryBackup, AFileThatCannotBeCreatedIsReportedAfterTheTransfer) {
    // The parent folder does not exist, so creating the file has to fail. The progress window
    // still comes before the error, which shows that the controller is read first.
    const fs::path path = file("missing") / "gandrel.gdbf";
    ScriptedPrompter prompts;
    prompts.answerSaveFile(wx(path));
    prompts.answerMessage(wxOK);
    ExportMemoryBackup(&bed.device());

    ASSERT_EQ(prompts.requests().size(), 3u);
    expectRequest(prompts.requests()[2], Kind::Message, "Unable to Create Backup File.", "Backup Error", kMessageStyle);
    EXPECT_FALSE(prompts.progressWindow(0).open);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(sent().back().at(0), kEnd);
}

TEST_F(GandrelMemoryBackup, AnExportStopsBeforeTheControllerWithoutADeviceOrAFile) {
    struct Case {
        const char* name;
        bool open;
        std::vector<Kind> requests;
        wxString message;
    };
    const Case cases[] = {
        {"device closed", false, {Kind::Message}, "Please Connect a Gandrel via USB!"},
        {"file dialog cancelled", true, {Kind::SaveFile}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew for each case, because the first one leaves the device closed.
        bed.device().m_isOpen = c.open;
        ScriptedPrompter prompts;
        if (c.open) {
            // An empty path stands for a cancelled file dialog. With the device closed no file is
            // asked for, so that case needs an answer to the message instead.
            prompts.answerSaveFile("");
        } else {
            prompts.answerMessage(wxOK);
        }
        ExportMemoryBackup(&bed.device());
        std::vector<Kind> kinds;
        for (const auto& request : prompts.requests()) kinds.push_back(request.kind);
        EXPECT_EQ(kinds, c.requests);
        if (!c.message.empty()) {
            expectRequest(prompts.requests()[0], Kind::Message, c.message, "No Device Found", kMessageStyle);
        }
        // Not even a begin report may have gone out, so no end is owed to the controller.
        EXPECT_TRUE(sent().empty());
        EXPECT_TRUE(homeFiles().empty());
    }
}

// ---- Load Backup ----

TEST_F(GandrelMemoryBackup, ALoadWritesTheFileIntoTheMemory) {
    // Another seed than the programmed memory's, so the comparison below can only hold if the
    // lines of the file were really written.
    const Bytes loaded = distinctBytes(101);
    const fs::path path = file("loaded.gdbf");
    writeText(path, backupFileText(loaded));
    ScriptedPrompter prompts;
    bed.transport().setLatency(std::chrono::milliseconds(1));
    const auto before = bed.clock().elapsed();
    const MemoryBackupImport result = load(prompts, path);
    const auto took = bed.clock().elapsed() - before;

    EXPECT_TRUE(result.written);
    EXPECT_TRUE(result.fileConfirmed);
    EXPECT_TRUE(memory() == loaded);

    const auto& requests = prompts.requests();
    // The question, the file dialog and the progress window: unlike an export, a successful load
    // ends silently.
    ASSERT_EQ(requests.size(), 3u) << "no closing message";
    expectRequest(requests[0], Kind::Message, kLoadQuestion, "Load Memory Backup", wxOK | wxCANCEL | wxCENTRE);
    expectRequest(requests[1], Kind::OpenFile, "Import Memory Contents from File", "", 0);
    EXPECT_EQ(requests[1].folder, homeFolder());
    EXPECT_EQ(requests[1].value, "");
    EXPECT_EQ(requests[1].wildcard, kWildcard);
    expectRequest(requests[2], Kind::Progress, "Loading Backup to Device..." + wxString(' ', 22), "Load Memory Backup",
                  kProgressStyle);
    EXPECT_EQ(requests[2].maximum, 100);

    // The bar follows the address written, so it ends at 65,536 / 820.
    const ScriptedPrompter::ProgressWindow& window = prompts.progressWindow(0);
    expectPacedSteps(window, 2048, took, [](int k) { return (k + 1) * 32 / 820; });
    EXPECT_EQ(window.steps.back().value, 79);
    EXPECT_FALSE(window.open);

    // Begin transfer, the 2048 writes in address order, end transfer; no commit.
    const std::vector<Report> reports = sent();
    ASSERT_EQ(reports.size(), 2050u);
    EXPECT_EQ(reports.front().at(0), kBegin);
    EXPECT_EQ(reports.back().at(0), kEnd);
    EXPECT_EQ(reportsWithCode(reports, kWrite), 2048u);
    // The emulator's own record of writes is checked besides the reports, so that both the order
    // sent and the addresses understood are covered.
    const auto writes = bed.emulator().memoryWrites();
    ASSERT_EQ(writes.size(), 2048u);
    for (std::size_t k = 0; k < writes.size(); ++k) ASSERT_EQ(writes[k].address, k * 32);
}

TEST_F(GandrelMemoryBackup, ALoadTakesTheEditsATextEditorMakes) {
    const Bytes loaded = distinctBytes(55);
    std::string lower = backupFileText(loaded);
    // The cast to unsigned char is required by tolower, which is undefined for negative values;
    // line ends pass through unchanged.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Puts an empty line at the top and, after every data line, an empty line and one holding a
    // single blank, so both kinds of blank line must be skipped without counting towards the 2048.
    std::string blankLines = "\r\n";
    for (std::size_t line = 0; line < 2048; ++line) blankLines += hexLine(loaded, line) + "\r\n\n \r\n";
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"line feeds only", backupFileText(loaded, "\n")},
        {"blank lines", blankLines},
        {"lower-case digits", lower},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores the old memory for each case; otherwise the first load would leave the expected
        // bytes behind and the later cases would pass without writing anything.
        programme(bed.emulator());
        const fs::path path = file("edited.gdbf");
        writeText(path, c.text);
        ScriptedPrompter prompts;
        EXPECT_TRUE(load(prompts, path).written);
        EXPECT_TRUE(memory() == loaded);
    }
}

TEST_F(GandrelMemoryBackup, AFileThatIsNoWholeBackupWritesNothingAndSaysNothing) {
    const std::string good = backupFileText(distinctBytes(9));
    // Works on a copy and replaces just the 64 digits of one line. The line end stays, so a
    // shorter body gives a short line and leaves the number of lines at 2048.
    const auto withLine = [&good](std::size_t line, const std::string& body) {
        std::string text = good;
        return text.replace(line * 66, 64, body);
    };
    struct Case {
        const char* name;
        std::string text;
    };
    // The line count is tried one below and one above 2048. The 2 MiB text is a good backup padded
    // with empty lines, which a load otherwise skips, so its size is what makes it unacceptable.
    const Case cases[] = {
        {"2047 lines", good.substr(66)},
        {"2049 lines", good + good.substr(0, 66)},
        {"a line of 63 digits", withLine(1500, good.substr(1500 * 66, 63))},
        // The last line, so a check that ran line by line during the writes
        // would have sent nearly the whole file first.
        {"a pair that is not hex", withLine(2047, "G0" + good.substr(2047 * 66 + 2, 62))},
        {"2 MiB", good + std::string(2 * 1024 * 1024 - good.size(), '\n')},
    };
    const Bytes before = memory();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = file("broken.gdbf");
        writeText(path, c.text);
        ScriptedPrompter prompts;
        const MemoryBackupImport result = load(prompts, path);
        EXPECT_FALSE(result.written);
        // fileConfirmed tells that the user got as far as choosing a file, whatever its content;
        // it is false only where the load was backed out of earlier. The same holds below for a
        // path that does not exist.
        EXPECT_TRUE(result.fileConfirmed);
        EXPECT_EQ(prompts.requests().size(), 2u) << "the question and the file dialog only";
        EXPECT_TRUE(sent().empty());
        EXPECT_TRUE(memory() == before);
    }
    ScriptedPrompter prompts;
    EXPECT_TRUE(load(prompts, file("missing.gdbf")).fileConfirmed);
    EXPECT_EQ(prompts.requests().size(), 2u);
    EXPECT_TRUE(sent().empty());
}

TEST_F(GandrelMemoryBackup, AFailedWriteStopsThereAndIsReportedAfterTheTransfer) {
    // The write of line 500 never reaches the controller, or reaches it and
    // is refused: either way line 501 is never sent.
    struct Case {
        const char* name;
        bool reachesController;
    };
    const Case cases[] = {{"write fails", false}, {"acknowledgement missing", true}};
    const Bytes loaded = distinctBytes(77);
    const fs::path path = file("loaded.gdbf");
    writeText(path, backupFileText(loaded));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The memory is restored and the record cleared for each case, since the first one has
        // already overwritten 500 lines and its reports would be counted again.
        programme(bed.emulator());
        const Bytes before = memory();
        bed.transport().clearRecord();
        if (c.reachesController) {
            dropReplyAt(kWrite, 500 * 32);
        } else {
            // Removes any reply filter, so this case does not depend on what ran before it.
            bed.emulator().setReplyFilter({});
            bed.transport().failWriteAfter(bed.path(), 501);  // begin transfer and lines 0..499
        }
        ScriptedPrompter prompts;
        WatchingPrompter watch(prompts);
        std::vector<std::uint8_t> sentAtMessage;
        // Skips the opening question, so the list stays empty unless the error message appears. It
        // holds what had been sent by that moment, which shows that the end report went out before
        // the user was told.
        watch.afterMessage = [&](const wxString& message) {
            if (message != kLoadQuestion) sentAtMessage = codes(sent());
        };
        prompts.answerMessage(wxOK);  // one OK more than load() scripts: the error message
        const MemoryBackupImport result = load(prompts, path);

        EXPECT_FALSE(result.written);
        EXPECT_TRUE(result.fileConfirmed);
        // The question, the file dialog, the progress window and the error message.
        ASSERT_EQ(prompts.requests().size(), 4u);
        expectRequest(prompts.requests()[3], Kind::Message, "Unable to Write Data to Device.", "Load Backup Error",
                      kMessageStyle);
        ASSERT_FALSE(sentAtMessage.empty());
        EXPECT_EQ(sentAtMessage.back(), kEnd) << "the transfer ended before the message";
        EXPECT_FALSE(prompts.progressWindow(0).open);
        EXPECT_EQ(prompts.progressWindow(0).steps.back().value, 500 * 32 / 820);

        const std::size_t written = c.reachesController ? 501 : 500;
        const Bytes now = memory();
        // The memory must split cleanly there, at byte 16032 or 16000: the file's bytes before it
        // and the old contents after it.
        EXPECT_TRUE(std::equal(now.begin(), now.begin() + written * 32, loaded.begin()));
        EXPECT_TRUE(std::equal(now.begin() + written * 32, now.end(), before.begin() + written * 32));
        const std::vector<Report> reports = sent();
        EXPECT_EQ(reportsWithCode(reports, kWrite), c.reachesController ? 501u : 500u);
        EXPECT_EQ(reports.back().at(0), kEnd);
    }
}

TEST_F(GandrelMemoryBackup, ALoadBacksOutBeforeTheControllerHearsAnything) {
    // The four points at which a load ends before its first report, in the user's hands or because
    // the controller is not there.
    enum class Answer { CancelQuestion, CancelFile, ClosedAtStart, GoneAfterQuestion };
    struct Case {
        const char* name;
        Answer answer;
        std::vector<Kind> requests;
        wxString message;  // the last request's, when it is a message
        wxString caption;
    };
    const Case cases[] = {
        {"question cancelled", Answer::CancelQuestion, {Kind::Message}, "", ""},
        {"file dialog cancelled", Answer::CancelFile, {Kind::Message, Kind::OpenFile}, "", ""},
        {"device closed",
         Answer::ClosedAtStart,
         {Kind::Message},
         "Please Connect a Gandrel to your computer via USB.",
         "Device Not Connected"},
        {"device gone after the question",
         Answer::GoneAfterQuestion,
         {Kind::Message, Kind::Message},
         "Please Connect a Gandrel via USB!",
         "No Device Found"},
    };
    const Bytes before = memory();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Also reopens the device for each case, so that one case leaving it closed cannot decide
        // the next.
        bed.device().m_isOpen = c.answer != Answer::ClosedAtStart;
        ScriptedPrompter prompts;
        WatchingPrompter watch(prompts);
        switch (c.answer) {
            case Answer::CancelQuestion:
                prompts.answerMessage(wxCANCEL);
                break;
            case Answer::CancelFile:
                prompts.answerMessage(wxOK);
                prompts.answerOpenFile("");
                break;
            case Answer::ClosedAtStart:
                // Answers the message about the missing device; in this case the overwrite
                // question is not asked.
                prompts.answerMessage(wxOK);
                break;
            case Answer::GoneAfterQuestion:
                // One OK for the question and one for the message that follows it.
                prompts.answerMessage(wxOK);
                prompts.answerMessage(wxOK);
                // Closes the device after the question has been answered but before the load sees
                // the answer, so the load has to check the device a second time. No file dialog
                // may follow.
                watch.afterMessage = [&](const wxString& message) {
                    if (message == kLoadQuestion) bed.device().m_isOpen = false;
                };
                break;
        }
        const MemoryBackupImport result = ImportMemoryBackup(&bed.device());
        EXPECT_FALSE(result.written);
        // False in all four cases, in contrast to a file that was chosen and then refused.
        EXPECT_FALSE(result.fileConfirmed);
        std::vector<Kind> kinds;
        for (const auto& request : prompts.requests()) kinds.push_back(request.kind);
        EXPECT_EQ(kinds, c.requests);
        if (!c.message.empty()) {
            expectRequest(prompts.requests().back(), Kind::Message, c.message, c.caption, kMessageStyle);
        }
        EXPECT_TRUE(sent().empty());
        EXPECT_TRUE(memory() == before);
    }
}

// The controller is read and written on a worker: the GUI thread writes no
// report. A controller unplugged part-way ends the work at once with the
// error message of a failed line, after the transfer was ended.
TEST_F(GandrelMemoryBackup, TheControllerIsTalkedToOffTheGuiThreadAndAnUnplugEndsTheWork) {
    const fs::path loadFile = file("loaded.gdbf");
    writeText(loadFile, backupFileText(distinctBytes(5)));
    struct Case {
        const char* name;
        int unplugAfter;  // reports; -1: stays plugged
        std::function<void(ScriptedPrompter&)> run;
        wxString lastMessage;
    };
    // The lambdas capture by reference and use whichever emulator is plugged in when they run, so
    // they can be built once, before the loop.
    const auto exportTo = [&](ScriptedPrompter& prompts) {
        prompts.answerSaveFile(wx(file("exported.gdbf")));
        prompts.answerMessage(wxOK);
        ExportMemoryBackup(&bed.device());
    };
    const auto loadIt = [&](ScriptedPrompter& prompts) { load(prompts, loadFile); };
    const auto loadAndFail = [&](ScriptedPrompter& prompts) {
        prompts.answerMessage(wxOK);  // the question; the error message below
        load(prompts, loadFile);
    };
    const Case cases[] = {
        {"backup", -1, exportTo, "Backup File Created Successfully!"},
        {"load", -1, loadIt, kLoadQuestion},  // a whole load says nothing after its question
        {"backup unplugged", 300, exportTo, "Unable to Read Data from Device."},
        {"load unplugged", 300, loadAndFail, "Unable to Write Data to Device."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new emulator for each case, because an unplugged one is gone and a loaded one no
        // longer holds the programmed memory.
        bed.plug(std::make_shared<TY165Emulator>());
        programme(bed.emulator());
        if (c.unplugAfter >= 0) {
            // The count includes the begin report, so the controller leaves after 299 lines, in
            // the middle of the transfer.
            bed.transport().unplugAfter(bed.path(), c.unplugAfter);
        }
        ScriptedPrompter prompts;
        // The counters run on from case to case, so they are compared with their values from
        // before the run.
        const std::uint64_t guiReports = bed.transport().guiThreadReportCount();
        const std::uint64_t reports = bed.transport().outputReportCount();
        const auto before = bed.clock().elapsed();
        c.run(prompts);

        // Makes the next check meaningful: an unchanged GUI thread count would also hold if
        // nothing had been sent at all.
        EXPECT_GT(bed.transport().outputReportCount(), reports);
        EXPECT_EQ(bed.transport().guiThreadReportCount(), guiReports);
        wxString lastMessage;
        for (const ScriptedPrompter::Request& request : prompts.requests()) {
            // Looks for messages only, because a whole load ends with the progress window as its
            // last request and its last message is then the opening question.
            if (request.kind == Kind::Message) lastMessage = request.message;
        }
        EXPECT_EQ(lastMessage, c.lastMessage);
        ASSERT_EQ(prompts.progressWindowCount(), 1u);
        EXPECT_FALSE(prompts.progressWindow(0).open);
        if (c.unplugAfter >= 0) {
            // Measured on the device clock: waiting for replies that cannot come would push it on,
            // so a small difference shows that the work stopped at the unplug.
            EXPECT_LT(bed.clock().elapsed() - before, std::chrono::seconds(1)) << "no time-out after the unplug";
            EXPECT_EQ(sent().size(), static_cast<std::size_t>(c.unplugAfter)) << "nothing reaches a gone controller";
        }
    }
}

TEST_F(GandrelMemoryBackup, AnExportLoadsBackIntoAnotherController) {
    const fs::path path = file("round.gdbf");
    {
        // The block ends the first scripted prompter before the second one is created.
        ScriptedPrompter prompts;
        prompts.answerSaveFile(wx(path));
        prompts.answerMessage(wxOK);
        ExportMemoryBackup(&bed.device());
    }
    // Has to be copied before the next line, because memory() reads whichever emulator is plugged
    // in.
    const Bytes exported = memory();
    // This emulator is not programmed, so the matching contents, settings block included, must
    // come from the file.
    bed.plug(std::make_shared<TY165Emulator>());
    ScriptedPrompter prompts;
    EXPECT_TRUE(load(prompts, path).written);
    EXPECT_TRUE(memory() == exported);
}

}  // namespace
}  // namespace orvel
