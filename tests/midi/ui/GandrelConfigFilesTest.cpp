// The foot-controller editor's import and export buttons on an emulated
// controller: export writes what a page shows, byte for byte as the file
// format has it; import stores a file into the location the user picks,
// writes it to the controller at once and reads it back. Files that are not
// of the kind, damaged or too large are refused with the kind's message and
// change nothing. Every test works in a folder of its own.

#include "GandrelDeviceBed.h"
#include "GandrelMemory.h"
#include "midi/MidiMacroMessage.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace image = orvel::sim::controller_image;
using Bytes = std::vector<std::uint8_t>;
using Lines = std::vector<std::string>;
using Rows = std::vector<std::pair<std::string, std::string>>;
using orvel::sim::Report;
using orvel::test::choose;
using orvel::test::describe;
using orvel::test::kMacroSize;
using orvel::test::kPanelSize;
using orvel::test::kSceneSize;
using orvel::test::kSetListSize;
using orvel::test::macroAddress;
using orvel::test::panelAddress;
using orvel::test::sceneAddress;
using orvel::test::ScriptedPrompter;
using orvel::test::setListAddress;
using orvel::test::slice;
using orvel::test::storedName;

// click() uses these ids twice: to find the button below the editor window, and as the id of the
// event it sends. They have to equal the ids the editor gives its buttons.
constexpr int kImportScene = 10091;
constexpr int kExportScene = 10092;
constexpr int kImportList = 10093;
constexpr int kExportList = 10094;
constexpr int kImportMacro = 10095;
constexpr int kExportMacro = 10096;
constexpr int kImportPanel = 10089;
constexpr int kExportPanel = 10090;

// One line for each started block of 32 bytes, in the form describe() gives a report, so that the
// result compares with wire(). 33 bytes at 0x0100 give "read 0100" and "read 0120"; a length of 1
// gives the single block at `address`.
Lines blocks(const char* what, int address, int bytes) {
    Lines lines;
    for (int at = 0; at < bytes; at += 32) {
        char line[24];
        std::snprintf(line, sizeof line, "%s %04X", what, address + at);
        lines.emplace_back(line);
    }
    return lines;
}
// The read of the last block, which a record shorter than its slot shares
// with the bytes after it; the write keeps those bytes as read.
Lines sharedBlockRead(int address, int bytes) { return blocks("read", address + bytes / 32 * 32, 1); }
// Joins expected reports in the order they go over the wire. The left side is taken by value, so a
// chain of sums leaves its operands unchanged.
Lines operator+(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A configuration file of `kind` ("scene", "list", "macro", "panel") as the
// program prints it: one value element per line inside the data element,
// the notes element holding one blank, tab indents, line feeds, and the
// empty line the printer ends with.
std::string configFile(const std::string& kind, const Rows& rows) {
    std::string text = "<gandrel_" + kind + ">\n\t<gandrel_" + kind + "_data>\n";
    for (const auto& [element, value] : rows) {
        // Values go in as they are, without escaping, so a row must not hold "<" or "&" unless the
        // file is meant to be malformed.
        text += "\t\t<" + element + ">" + value + "</" + element + ">\n";
    }
    return text + "\t</gandrel_" + kind + "_data>\n\t<gandrel_" + kind + "_notes> </gandrel_" + kind +
           "_notes>\n</gandrel_" + kind + ">\n\n";
}

// Panel 0 of the programmed controller with its footswitches, in export
// order. The tempo spin shows whole beats, so the stored 96.5 goes out as
// the page shows it. Footswitch names go out as the boxes hold them, blank
// and all; footswitch 4's channel shows 16 and is written as stored, 15.
Rows panel0Rows() {
    Rows rows{{"panel_name", "Panel 0"},   {"panel_setup_enable", "true"}, {"panel_setup_id", "2"},
              {"panel_exp_cc", "4"},       {"panel_exp_min", "10"},        {"panel_exp_max", "100"},
              {"panel_midi_channel", "3"}, {"panel_tempo", "96.000000"},   {"panel_clock_enable", "true"},
              {"panel_tap_enable", "true"}};
    const char* const fields[] = {"name",      "action",     "state",      "message_type", "midi_channel", "data_on_0",
                                  "data_on_1", "data_off_0", "data_off_1", "macro_on",     "macro_off"};
    const std::vector<std::vector<std::string>> footswitches = {
        {"A1 ", "0", "1", "0", "0", "20", "127", "20", "0", "0", "0"},
        {"B2 ", "1", "0", "1", "4", "12", "0", "13", "0", "0", "0"},
        {"C3 ", "2", "0", "3", "9", "0", "0", "0", "0", "1", "2"},
        {"D4 ", "3", "1", "2", "15", "60", "100", "60", "0", "0", "0"},
    };
    // Ten panel rows and 4 x 11 footswitch rows make 54. Field i of footswitch f, both counted
    // from 0, is row 10 + 11 * f + i, so footswitch 3's midi_channel is row 10 + 22 + 4 = 36. The
    // round-trip test changes rows by such an index, so a new row in front of them moves its
    // targets.
    for (std::size_t f = 0; f < footswitches.size(); ++f) {
        for (std::size_t i = 0; i < std::size(fields); ++i) {
            rows.emplace_back("footswitch_" + std::to_string(f + 1) + "_" + fields[i], footswitches[f][i]);
        }
    }
    return rows;
}

// The text of the first `element` in a file's text; nothing without one.
std::optional<std::string> elementText(const std::string& file, const std::string& element) {
    // The brackets are part of what is searched for, so "name" does not match inside
    // "<scene_name>". An element written with attributes is not found.
    const std::string open = "<" + element + ">";
    const std::size_t from = file.find(open);
    const std::size_t to = file.find("</" + element + ">");
    if (from == std::string::npos || to == std::string::npos) {
        return std::nullopt;
    }
    return file.substr(from + open.size(), to - from - open.size());
}

std::string readText(const fs::path& path) {
    // Binary mode keeps every byte as it is in the file, which the comparisons with whole file
    // texts rely on. The check is an EXPECT because an ASSERT cannot be used in a function that
    // returns a value; a file that does not open is reported and reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return std::string(std::istreambuf_iterator<char>(in), {});
}
// The stream is a temporary, closed at the end of the statement, so the text is flushed before an
// import opens the file. An existing file is cut to nothing first, which lets loops reuse one
// name.
void writeText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
wxString wx(const fs::path& path) { return wxString::FromUTF8(path.string()); }

// Each kind's buttons, its extension and what a file that is not one of it
// is answered with.
struct Kind {
    const char* name;  // as the file's elements call it
    int importId;
    int exportId;
    const char* extension;
    const char* invalidText;
    // A pointer to the editor's member, applied as editor->*kind.selector, so that one loop can
    // serve four different combo boxes.
    wxComboBox* GandrelMain::*selector;
};
// The test for long names takes the scene as entry 0 and the macro as entry 2, so the order
// matters. The replacement test also expects as many files as there are entries here.
const Kind kKinds[] = {
    {"scene", kImportScene, kExportScene, ".gdsc", "Please Select a valid Scene file!", &GandrelMain::m_scene_select},
    {"list", kImportList, kExportList, ".gdlc", "Please Select a valid List file!", &GandrelMain::m_list_select},
    {"macro", kImportMacro, kExportMacro, ".gdmc", "Please Select a valid Macro file!", &GandrelMain::m_macro_select},
    {"panel", kImportPanel, kExportPanel, ".gdpc", "Please Select a valid Panel file!", &GandrelMain::m_panel_select},
};

// Runs each test against an open editor, an emulated controller and a scripted prompter. A test
// queues the answers to the dialogs, clicks a button and then compares three things: the reports
// sent and the prompts asked since mark(), the emulator's memory, and what the controls show.
class GandrelConfigFilesTest : public orvel::test::GandrelDeviceBed {
protected:
    void SetUp() override {
        GandrelDeviceBed::SetUp();
        // Reserved bytes are not in the files: an imported scene takes those
        // of the scene shown before, never the destination's own.
        emulator->loadMemory(sceneAddress(0), {0xA1, 0xA2});
        // Bytes 42 and 43 lie between a scene's channel at 41 and its tempo at 44. They are loaded
        // before open(), so the scene shown at the start already has them, and they differ between
        // scenes 0 and 7 so that a test can tell whose bytes were written.
        emulator->loadMemory(sceneAddress(0) + 42, {0xA3, 0xA4});
        emulator->loadMemory(sceneAddress(7), {0xB1, 0xB2});
        emulator->loadMemory(sceneAddress(7) + 42, {0xB3, 0xB4});
        fs::create_directories(folder);
        open();
        // Leaves the traffic and prompts of opening the editor out of what wire() and asked()
        // return.
        mark();
    }
    void TearDown() override {
        std::error_code ignored;
        // A test may end early with the folder still read-only, and then its entries could not be
        // removed. The error_code overloads keep a failed cleanup from throwing.
        fs::permissions(folder, fs::perms::owner_all, ignored);
        fs::remove_all(folder, ignored);
        GandrelDeviceBed::TearDown();
    }

    fs::path file(const std::string& name) const { return folder / name; }

    // The handler runs to its end inside ProcessEvent(), dialogs included, so every answer has to
    // be queued before the call. A failed ASSERT here leaves only this helper; the test itself
    // goes on.
    void click(int id) {
        wxWindow* button = wxWindow::FindWindowById(id, editor);
        ASSERT_NE(button, nullptr) << id;
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    }
    void exportTo(int id, const fs::path& path) {
        prompter.answerSaveFile(wx(path));
        click(id);
    }
    // Answers are queued in the order the import asks: first the file, then the location. A
    // destination of -1 stands for a cancelled choice. Tests whose file is refused queue their own
    // answers and call click(), because no location is asked for there.
    void importFrom(int id, const fs::path& path, int destination) {
        prompter.answerOpenFile(wx(path));
        prompter.answerChoice(destination);
        click(id);
    }
    // Writes `text` to a file and imports it into `destination`.
    void importText(int id, const std::string& name, const std::string& text, int destination) {
        writeText(file(name), text);
        importFrom(id, file(name), destination);
    }

    // Clears nothing: it notes how long both logs are now, and wire() and asked() return what
    // comes after that point. Call it again after any preparation that sends reports or asks
    // something.
    void mark() {
        markedAt = bed.sent().size();
        requestsAt = prompter.requests().size();
    }
    // Every report sent since mark().
    Lines wire() const {
        // Kept in a local so that both iterators of the loop belong to the same vector.
        const std::vector<Report> all = bed.sent();
        Lines lines;
        for (auto r = all.begin() + static_cast<std::ptrdiff_t>(markedAt); r != all.end(); ++r) {
            lines.push_back(describe(*r));
        }
        return lines;
    }
    // The kinds of the prompts asked since mark().
    std::vector<ScriptedPrompter::Kind> asked() const {
        std::vector<ScriptedPrompter::Kind> kinds;
        for (std::size_t i = requestsAt; i < prompter.requests().size(); ++i) {
            kinds.push_back(prompter.requests()[i].kind);
        }
        return kinds;
    }
    // Needs at least one prompt to have been asked, since back() on an empty list is undefined. It
    // looks at the whole log, not just at the part after mark().
    const ScriptedPrompter::Request& lastRequest() const { return prompter.requests().back(); }

    // These four read the emulator's memory, so they show what reached the controller and not the
    // editor's working copy.
    Bytes scene(int n) const { return emulator->memory(sceneAddress(n), kSceneSize); }
    Bytes setList(int n) const { return emulator->memory(setListAddress(n), kSetListSize); }
    Bytes macro(int n) const { return emulator->memory(macroAddress(n), kMacroSize); }
    Bytes panel(int n) const { return emulator->memory(panelAddress(n), kPanelSize); }

    // The process id keeps test programs running at the same time apart, and the test's name keeps
    // the tests of one process apart. The fixture is constructed anew for each test, while that
    // test is the current one, so the name is available here.
    const fs::path folder =
        fs::temp_directory_path() / ("gandrel-config-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::size_t markedAt = 0;
    std::size_t requestsAt = 0;
};

using Asked = std::vector<ScriptedPrompter::Kind>;
constexpr auto kOpenFile = ScriptedPrompter::Kind::OpenFile;
constexpr auto kSaveFile = ScriptedPrompter::Kind::SaveFile;
constexpr auto kChoice = ScriptedPrompter::Kind::SingleChoice;
constexpr auto kMessage = ScriptedPrompter::Kind::Message;

// ---- Export ----

TEST_F(GandrelConfigFilesTest, ExportWritesEachPageAsTheFileFormatHasIt) {
    // The selectors show the stored names padded to their field; the files
    // carry them without the blanks.
    ASSERT_EQ(editor->m_scene_select->GetValue(), wxString("Verse 0") + wxString(' ', 25));
    ASSERT_EQ(editor->m_fs4_channel->GetValue(), 16);
    // Spelled out line by line, so that this case checks the layout without configFile(), which
    // builds the other three expected texts.
    const std::string scene0 =
        "<gandrel_scene>\n"
        "\t<gandrel_scene_data>\n"
        "\t\t<scene_name>Verse 0</scene_name>\n"
        "\t\t<scene_exp_cc>11</scene_exp_cc>\n"
        "\t\t<scene_exp_min>5</scene_exp_min>\n"
        "\t\t<scene_exp_max>120</scene_exp_max>\n"
        "\t\t<scene_message_type>2</scene_message_type>\n"
        "\t\t<scene_macro_id>3</scene_macro_id>\n"
        "\t\t<scene_midi_channel>9</scene_midi_channel>\n"
        "\t\t<scene_tempo>132.000000</scene_tempo>\n"
        "\t\t<scene_clock_enable>true</scene_clock_enable>\n"
        "\t</gandrel_scene_data>\n"
        "\t<gandrel_scene_notes> </gandrel_scene_notes>\n"
        "</gandrel_scene>\n"
        "\n";
    const Rows panel0 = panel0Rows();
    ASSERT_EQ(panel0.size(), 54u);
    struct Case {
        int exportId;
        const char* name;
        std::string expected;
    };
    const Case cases[] = {
        {kExportScene, "scene.gdsc", scene0},
        {kExportList, "list.gdlc", configFile("list", {{"list_name", "Setlist 0"}, {"list_data", "5, 7, 12"}})},
        // A Program Change goes out with its unused second data byte.
        {kExportMacro, "macro.gdmc",
         configFile("macro", {{"macro_name", "Macro 0"},
                              {"macro_data", "C0, 5, 0"},
                              {"macro_data", "B1, 7, 64"},
                              {"macro_data", "99, 24, 7F"}})},
        {kExportPanel, "panel.gdpc", configFile("panel", panel0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exportTo(c.exportId, file(c.name));
        // The whole text is compared, so order, indents, line feeds and the empty last line all
        // count.
        EXPECT_EQ(readText(file(c.name)), c.expected);
    }
    // Export only reads the page.
    EXPECT_EQ(wire(), Lines{});
    // Four copies of one entry: each export asks for a file name and nothing else. As the names
    // already have an extension and no such file exists yet, there is no question about replacing.
    EXPECT_EQ(asked(), Asked(4, kSaveFile));
}

// For the scene kind, "scene-bare" has to become "scene-bare.gdsc" with no file under the bare
// name, while "scene.txt" stays as typed and does not turn into "scene.txt.gdsc".
TEST_F(GandrelConfigFilesTest, APathWithoutExtensionGetsTheKindsOwnAndAnyOtherIsKept) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        const std::string bare = std::string(kind.name) + "-bare";
        exportTo(kind.exportId, file(bare));
        EXPECT_FALSE(fs::exists(file(bare)));
        ASSERT_TRUE(fs::exists(file(bare + kind.extension)));
        EXPECT_TRUE(readText(file(bare + kind.extension)).starts_with("<gandrel_" + std::string(kind.name) + ">"));

        const std::string text = std::string(kind.name) + ".txt";
        exportTo(kind.exportId, file(text));
        ASSERT_TRUE(fs::exists(file(text)));
        EXPECT_FALSE(fs::exists(file(text + kind.extension)));
    }
}

// The dialog asked about the name as typed; the file the extension completes
// it to is asked about before it is replaced.
TEST_F(GandrelConfigFilesTest, AnExistingFileANameWithoutExtensionStandsForIsReplacedOnlyAfterAYes) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        const std::string name = std::string(kind.name) + "-kept";
        const fs::path target = file(name + kind.extension);
        writeText(target, "older\n");

        // Marks on each pass, so that asked() holds the prompts of this one export and requestsAt
        // is the index of its save dialog.
        mark();
        prompter.answerMessage(wxNO);
        exportTo(kind.exportId, file(name));
        EXPECT_EQ(asked(), (Asked{kSaveFile, kMessage}));
        EXPECT_EQ(
            lastRequest().message,
            wxString::Format("A file named \"%s\" already exists. Do you want to replace it?", name + kind.extension));
        // The first request after mark() is the save dialog, whose message is its title; the
        // question about replacing has to carry the same title as its caption.
        EXPECT_EQ(lastRequest().caption, prompter.requests()[requestsAt].message) << "the dialog's title";
        EXPECT_EQ(readText(target), "older\n");
        EXPECT_FALSE(fs::exists(file(name))) << "nothing written";

        // The same name again, this time with a yes: the older text has to give way to a real
        // export.
        prompter.answerMessage(wxYES);
        exportTo(kind.exportId, file(name));
        EXPECT_TRUE(readText(target).starts_with("<gandrel_" + std::string(kind.name) + ">"));
    }
    // One file for each kind and nothing else: neither the names without extension nor a leftover
    // of writing may stay in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), std::ssize(kKinds));
}

// What the page shows is what goes out, whether or not it reached the
// controller: names typed without Enter, and a channel choice.
TEST_F(GandrelConfigFilesTest, ExportTakesTheValuesShownNotThoseStored) {
    // ChangeValue() sets the text without raising a text event, and SetSelection() raises none
    // either. No handler gets a chance to store these values, so the controls and the controller
    // now differ.
    editor->m_scene_select->ChangeValue("Typed  Intro");
    editor->m_list_select->ChangeValue("Encore");
    editor->m_macro_select->ChangeValue("Pad On  ");
    editor->m_panel_select->ChangeValue("Live Set");
    editor->m_fs2_name->ChangeValue("Zq");
    // Item 16 follows the sixteen channels at 0 to 15, and the file carries the item's index,
    // hence the "16" expected below.
    editor->m_panel_midi_channel->SetSelection(16);
    ASSERT_EQ(editor->m_panel_midi_channel->GetStringSelection(), "Use Default");
    struct Case {
        int exportId;
        const char* name;
        const char* element;
        const char* text;
    };
    // The two blanks inside "Typed  Intro" stay, while those at the end of "Pad On  " are dropped.
    // Footswitch 4 was not touched and still goes out as 15.
    const Case cases[] = {
        {kExportScene, "a.gdsc", "scene_name", "Typed  Intro"},
        {kExportList, "b.gdlc", "list_name", "Encore"},
        {kExportMacro, "c.gdmc", "macro_name", "Pad On"},
        {kExportPanel, "d.gdpc", "panel_name", "Live Set"},
        {kExportPanel, "d.gdpc", "footswitch_2_name", "Zq"},
        {kExportPanel, "d.gdpc", "panel_midi_channel", "16"},
        {kExportPanel, "d.gdpc", "footswitch_4_midi_channel", "15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        // The panel's four cases look into one file, so it is exported for the first of them and
        // read again for the others.
        if (!fs::exists(file(c.name))) {
            exportTo(c.exportId, file(c.name));
        }
        EXPECT_EQ(elementText(readText(file(c.name)), c.element), c.text);
    }
    EXPECT_EQ(wire(), Lines{});
}

TEST_F(GandrelConfigFilesTest, AFailedExportSaysWhyAndLeavesTheOlderFile) {
    // Permission bits do not hold root back, so the export would succeed and there would be no
    // failure to look at.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root writes into a read-only folder";
    }
    const std::string older = "an older scene file\n";
    writeText(file("kept.gdsc"), older);
    // The folder can still be listed and entered, but no entry can be created, renamed or removed
    // in it. kept.gdsc itself stays writable, so the failure expected here relies on the export
    // needing a new entry in the folder and not writing straight into the old file.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    prompter.answerMessage(wxOK);

    exportTo(kExportScene, file("kept.gdsc"));

    ASSERT_EQ(asked(), (Asked{kSaveFile, kMessage}));
    EXPECT_EQ(lastRequest().caption, "File Error");
    EXPECT_TRUE(lastRequest().message.Contains(wx(file("kept.gdsc")))) << lastRequest().message;
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(readText(file("kept.gdsc")), older);
    // Just the older file is left; a failed export may not leave a partly written one beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// ---- Import of scenes ----

TEST_F(GandrelConfigFilesTest, AnExportedSceneImportedIntoSevenIsStoredWrittenAndReadBack) {
    exportTo(kExportScene, file("scene.gdsc"));
    // The import has to reproduce scene 0's whole record, its reserved bytes included. Only byte 2
    // differs, as it holds the number of the record's own location.
    Bytes expected = scene(0);
    expected[2] = 7;
    // Makes sure the location does not already hold the expected bytes, as the comparison after
    // the import would otherwise prove nothing.
    ASSERT_NE(scene(7), expected);
    // Taken before the import, which renames entry 7; the location dialog has to offer the names
    // as they were when it was asked.
    const wxArrayString offered = editor->m_scene_select->GetStrings();
    mark();

    importFrom(kImportScene, file("scene.gdsc"), 7);

    EXPECT_EQ(scene(7), expected);
    // The order matters: the shared last block is read first so that its other bytes can be
    // written back, then all blocks are written, then the commit names location 7, and the read of
    // the whole record comes last, so it shows what was stored.
    EXPECT_EQ(wire(), sharedBlockRead(sceneAddress(7), kSceneSize) + blocks("write", sceneAddress(7), kSceneSize) +
                          Lines{"commit B2 7 1 0"} + blocks("read", sceneAddress(7), kSceneSize));
    ASSERT_EQ(asked(), (Asked{kOpenFile, kChoice}));
    const ScriptedPrompter::Request& choice = lastRequest();
    EXPECT_EQ(choice.message, "Please select a location for this imported Scene...");
    EXPECT_EQ(choice.caption, "Scene Import");
    EXPECT_EQ(choice.choices, offered);
    // Scene names also appear on the set list page, and both lists have to follow the import.
    EXPECT_EQ(editor->m_scene_select->GetString(7), "Verse 0");
    EXPECT_EQ(editor->m_list_value_name->GetString(7), "Verse 0");
    EXPECT_EQ(editor->m_scene_select->GetSelection(), 7);
    EXPECT_EQ(editor->m_currentScene, 7);
    EXPECT_TRUE(editor->SceneHeld());
    EXPECT_EQ(editor->m_scene_exp_cc->GetValue(), image::kScene0.expressionCc);
}

// A name longer than its field is stored cut to it; the selectors show it
// as stored, as they show a name typed into them.
TEST_F(GandrelConfigFilesTest, AnImportedNameLongerThanItsFieldShowsAsStored) {
    // 40 characters, longer than either field. The scene keeps the first 32, up to the digit 5,
    // and the macro keeps the first 10, "ABCDEFGHIJ".
    const std::string longName = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd";
    struct Case {
        const Kind& kind;
        const char* nameElement;
        int width;
    };
    const Case cases[] = {{kKinds[0], "scene_name", 32}, {kKinds[2], "macro_name", 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind.name);
        importText(c.kind.importId, std::string("long") + c.kind.extension,
                   configFile(c.kind.name, {{c.nameElement, longName}}), 3);
        const Bytes stored = c.kind.importId == kImportScene ? scene(3) : macro(3);
        // In scene and macro records alike the name starts at byte 3, so one comparison serves
        // both.
        EXPECT_EQ(slice(stored, 3, c.width), storedName(longName, static_cast<std::size_t>(c.width)));
        EXPECT_EQ((editor->*c.kind.selector)->GetString(3), longName.substr(0, static_cast<std::size_t>(c.width)));
    }
}

// Whatever the first element is called, it names the scene; a later
// "scene_name" is only an unknown value.
TEST_F(GandrelConfigFilesTest, TheFirstChildNamesASceneAndTheValuesMayComeInAnyOrder) {
    importText(kImportScene, "any-order.gdsc",
               configFile("scene", {{"title", "Solo"},
                                    {"scene_clock_enable", "false"},
                                    {"scene_tempo", "90.5"},
                                    {"scene_midi_channel", "16"},
                                    {"scene_name", "Not This"},
                                    {"scene_exp_max", "99"},
                                    {"scene_macro_id", "8"},
                                    {"scene_exp_min", "1"},
                                    {"scene_message_type", "1"},
                                    {"scene_exp_cc", "20"}}),
               3);

    const Bytes stored = scene(3);
    EXPECT_EQ(slice(stored, 3, 32), storedName("Solo", 32));
    // From byte 35 on: controller 20, minimum 1, maximum 99, message type 1, macro 8, clock off,
    // channel 16. The file lists them in another order, so each value has to be placed by its
    // element's name.
    EXPECT_EQ(slice(stored, 35, 7), (Bytes{20, 1, 99, 1, 8, 0, 16}));
    // The tempo is stored as a 32-bit float, low byte first: 90.5 is 0x42B50000 and becomes 00 00
    // B5 42. Shifting the bits out gives these bytes whatever the byte order of the machine that
    // runs the test.
    const auto tempo = std::bit_cast<std::uint32_t>(90.5f);
    EXPECT_EQ(slice(stored, 44, 4),
              (Bytes{static_cast<std::uint8_t>(tempo), static_cast<std::uint8_t>(tempo >> 8),
                     static_cast<std::uint8_t>(tempo >> 16), static_cast<std::uint8_t>(tempo >> 24)}));
    EXPECT_EQ(editor->m_scene_select->GetString(3), "Solo");
    EXPECT_EQ(editor->m_scene_midi_channel->GetStringSelection(), "Use Default");
}

// Each case imports into scene 3 over scene 0 as the working copy, whose
// clock is on and whose expression controller is 11.
TEST_F(GandrelConfigFilesTest, SceneValuesAreReadAsTheDeviceTakesThem) {
    struct Case {
        const char* element;
        std::optional<std::string> text;  // no element at all
        int offset;
        std::uint8_t stored;
    };
    // Of the clock texts only the exact "true" turns the clock on; the other three store 0
    // although the working copy has it on. Numbers keep their low eight bits: 300 - 256 = 44, and
    // -1 becomes 255. An absent element or a text that is no number leaves the working copy's 11.
    const Case cases[] = {
        {"scene_clock_enable", "true", 40, 1},  {"scene_clock_enable", "True", 40, 0},
        {"scene_clock_enable", "1", 40, 0},     {"scene_clock_enable", "yes", 40, 0},
        {"scene_exp_cc", "300", 35, 44},        {"scene_exp_cc", "-1", 35, 255},
        {"scene_exp_cc", std::nullopt, 35, 11}, {"scene_exp_cc", "abc", 35, 11},
    };
    // The cases depend on these two values: with the clock already off, a stored 0 would not show
    // that the file had switched it off.
    ASSERT_EQ(scene(0)[40], 1);
    ASSERT_EQ(scene(0)[35], 11);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.element) + " " + c.text.value_or("missing"));
        // An import leaves its destination shown, so without this each pass would start from the
        // scene 3 of the pass before and take its fallback values from there.
        choose(editor->m_scene_select, 0);
        Rows rows{{"scene_name", "Values"}};
        if (c.text) {
            rows.emplace_back(c.element, *c.text);
        }
        importText(kImportScene, "value.gdsc", configFile("scene", rows), 3);
        EXPECT_EQ(scene(3)[c.offset], c.stored);
    }
}

// ---- Import of panels ----

// Panel 0's export with "Use Default" and footswitch 3 on the last channel
// goes into panel 9 and comes out again unchanged: each of the 54 values
// survives the controller, and a stored 15 shows as channel 16.
TEST_F(GandrelConfigFilesTest, APanelFileRoundTripsThroughTheController) {
    Rows rows = panel0Rows();
    // The rows are changed by index below, so their names are checked first; a shifted table then
    // fails here and not in some later comparison.
    ASSERT_EQ(rows[6].first, "panel_midi_channel");
    ASSERT_EQ(rows[36].first, "footswitch_3_midi_channel");
    rows[6].second = "16";
    rows[36].second = "15";
    const std::string text = configFile("panel", rows);
    // Starts from panel 0's record and changes just what the file says differently: the location
    // in byte 2, the tempo, the panel's channel and footswitch 3's channel.
    Bytes expected = panel(0);
    expected[2] = 9;
    // Panel 0 stores 96.5 but its file says 96.000000, so the tempo bytes change as well: 96.0 is
    // 0x42C00000, stored as 00 00 C0 42.
    const auto tempo = std::bit_cast<std::uint32_t>(96.0f);
    for (int i = 0; i < 4; ++i) {
        expected[44 + i] = static_cast<std::uint8_t>(tempo >> (8 * i));
    }
    expected[48] = 16;
    expected[78 + 4] = 15;

    importText(kImportPanel, "in.gdpc", text, 9);

    EXPECT_EQ(panel(9), expected);
    EXPECT_EQ(editor->m_panel_select->GetString(9), "Panel 0");
    EXPECT_EQ(editor->m_panel_select->GetSelection(), 9);
    EXPECT_EQ(editor->m_currentPanel, 9);
    EXPECT_EQ(editor->m_panel_midi_channel->GetStringSelection(), "Use Default");
    EXPECT_EQ(editor->m_fs3_channel->GetValue(), 16);
    EXPECT_EQ(editor->m_fs4_channel->GetValue(), 16);

    // The import has made panel 9 the page shown, so this export writes what came back from the
    // controller.
    exportTo(kExportPanel, file("out.gdpc"));
    EXPECT_EQ(readText(file("out.gdpc")), text);
}

// ---- Import of set lists ----

TEST_F(GandrelConfigFilesTest, SetListEntriesAreTheNumbersBetweenCommas) {
    std::string ninetyOne;
    std::vector<int> firstNinety;
    // Builds a text with one number more than a set list holds, and next to it the 90 entries
    // expected to be kept.
    for (int entry = 1; entry <= 91; ++entry) {
        ninetyOne += (entry > 1 ? ", " : "") + std::to_string(entry);
        if (entry <= 90) {
            firstNinety.push_back(entry);
        }
    }
    struct Case {
        const char* what;
        std::string listData;
        std::vector<int> entries;
    };
    // An empty text means no entries, not a single 0, whereas an empty piece between two commas
    // does count as an entry of 0. Of 91 numbers the last is dropped.
    const Case cases[] = {
        {"three", "3, 5, 7", {3, 5, 7}},
        {"none", "", {}},
        {"an empty piece", "3,,7", {3, 0, 7}},
        {"ninety-one", ninetyOne, firstNinety},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set list 0's entries (5, 7, 12) are in the working copy each time.
        choose(editor->m_list_select, 0);
        // Choosing the list above may itself cause traffic, which must not count as part of the
        // import.
        mark();
        importText(kImportList, "list.gdlc", configFile("list", {{"list_name", "Tour"}, {"list_data", c.listData}}), 4);

        // All 90 entry bytes are compared, with zeros after the entries given. In the case without
        // entries this shows that the 5, 7 and 12 of the working copy are gone.
        Bytes entries(90, 0);
        std::copy(c.entries.begin(), c.entries.end(), entries.begin());
        const Bytes stored = setList(4);
        EXPECT_EQ(slice(stored, 3, 90), entries);
        // The count sits behind the name: entries take bytes 3 to 92, the name 93 to 124, and the
        // count is byte 125.
        EXPECT_EQ(stored[125], c.entries.size());
        EXPECT_EQ(slice(stored, 93, 32), storedName("Tour", 32));
        EXPECT_EQ(editor->m_list_listbox->GetCount(), c.entries.size());
        EXPECT_EQ(editor->m_list_select->GetString(4), "Tour");
        EXPECT_EQ(editor->m_list_select->GetSelection(), 4);
        EXPECT_EQ(wire(), sharedBlockRead(setListAddress(4), kSetListSize) +
                              blocks("write", setListAddress(4), kSetListSize) + Lines{"commit B3 4 1 0"} +
                              blocks("read", setListAddress(4), kSetListSize));
    }
}

// ---- Import of macros ----

// Macro 0's export: its messages come back byte for byte, the Program
// Change in its two bytes.
TEST_F(GandrelConfigFilesTest, AnExportedMacroIsWrittenWithoutCommitAndRenamedInEveryMacroList) {
    exportTo(kExportMacro, file("macro.gdmc"));
    Bytes expected = macro(0);
    expected[2] = 6;
    // Messages start at byte 13, after the ten bytes of the name, and byte 63 counts the message
    // bytes in use: 2 + 3 + 3 = 8. The file writes the Program Change as "C0, 5, 0", so its third
    // value has to be dropped again for the count to stay 8.
    ASSERT_EQ(slice(expected, 13, 8), Bytes(image::kMacro0Messages.begin(), image::kMacro0Messages.end()));
    ASSERT_EQ(expected[63], 8);
    mark();

    importFrom(kImportMacro, file("macro.gdmc"), 6);

    EXPECT_EQ(macro(6), expected);
    // Unlike scenes and set lists, a macro is written with no read ahead of it and no commit after
    // it.
    EXPECT_EQ(wire(), blocks("write", macroAddress(6), kMacroSize) + blocks("read", macroAddress(6), kMacroSize));
    EXPECT_EQ(editor->m_macro_select->GetSelection(), 6);
    EXPECT_EQ(editor->m_macro_listbox->GetCount(), 3u);
    EXPECT_EQ(editor->m_currentMacro, 6);
    // The controls are of different classes, so the list's type is given explicitly as their
    // common base. Scenes, panels and footswitches refer to macros by number, and their lists have
    // to show the new name at that number too.
    for (wxItemContainer* list : std::initializer_list<wxItemContainer*>{
             editor->m_macro_select, editor->m_scene_macro_id, editor->m_panel_setup_id, editor->m_fs1_macro_on,
             editor->m_fs4_macro_off}) {
        EXPECT_EQ(list->GetString(6), "Macro 0");
    }
}

// 16 three-byte messages and a Start make 49 bytes; the Stop would make 50,
// and nothing after it fits either.
TEST_F(GandrelConfigFilesTest, AMacroFileOfSixtyBytesStoresWhatStaysBelowFifty) {
    Rows rows{{"macro_name", "Long"}};
    Bytes kept;
    for (int i = 0; i < 16; ++i) {
        rows.emplace_back("macro_data", "B0, 7, 64");
        kept.insert(kept.end(), {0xB0, 0x07, 0x64});
    }
    rows.emplace_back("macro_data", "FA");
    kept.push_back(0xFA);
    rows.emplace_back("macro_data", "FC");
    // Five messages of two bytes bring the file to 48 + 1 + 1 + 10 = 60 bytes.
    for (int i = 0; i < 5; ++i) {
        rows.emplace_back("macro_data", "C0, 5");
    }
    prompter.answerMessage(wxOK);

    importText(kImportMacro, "long.gdmc", configFile("macro", rows), 2);

    // The limit is reported once for the whole file, although six messages are left out, and only
    // after the location has been chosen.
    ASSERT_EQ(asked(), (Asked{kOpenFile, kChoice, kMessage}));
    EXPECT_EQ(lastRequest().caption, "Macro Limit!");
    EXPECT_EQ(lastRequest().message, orvel::midi::kMacroLimitText);
    const Bytes stored = macro(2);
    EXPECT_EQ(slice(stored, 13, 49), kept);
    EXPECT_EQ(stored[63], 49);
    // The list shows one row for each message kept: sixteen Control Changes and the Start.
    EXPECT_EQ(editor->m_macro_listbox->GetCount(), 17u);
}

TEST_F(GandrelConfigFilesTest, MacroMessagesThatAreNotValidAreSkipped) {
    struct Case {
        const char* what;
        Rows data;
        Bytes messages;
    };
    // A bad message is skipped by itself and the ones after it still count: B0 and C1 leave 3 + 2
    // = 5 bytes. The second case follows an import that left messages in the working copy, and its
    // 0 shows that a file without messages empties the macro instead of keeping those.
    const Case cases[] = {
        {"not hex and a System Exclusive without its end",
         {{"macro_data", "B0, 7, 64"}, {"macro_data", "ZZ"}, {"macro_data", "F0, 43, 10"}, {"macro_data", "C1, 9"}},
         {0xB0, 0x07, 0x64, 0xC1, 0x09}},
        {"no messages at all", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rows rows{{"macro_name", "Skips"}};
        rows.insert(rows.end(), c.data.begin(), c.data.end());
        importText(kImportMacro, "skips.gdmc", configFile("macro", rows), 4);

        const Bytes stored = macro(4);
        EXPECT_EQ(slice(stored, 3, 10), storedName("Skips", 10));
        EXPECT_EQ(slice(stored, 13, static_cast<int>(c.messages.size())), c.messages);
        EXPECT_EQ(stored[63], c.messages.size());
        EXPECT_EQ(editor->m_macro_select->GetString(4), "Skips");
    }
    // Looks at the page after the last case, the macro without messages.
    EXPECT_EQ(editor->m_macro_listbox->GetCount(), 0u);
}

TEST_F(GandrelConfigFilesTest, CancellingTheDestinationKeepsTheShownMacro) {
    const wxArrayString rows = editor->m_macro_listbox->GetStrings();
    ASSERT_EQ(rows.size(), 3u);
    const wxArrayString names = editor->m_macro_select->GetStrings();
    const Bytes before = macro(0);
    // A valid file whose name and message differ from macro 0's, so anything taken over before the
    // location is chosen would show in the checks below.
    writeText(file("macro.gdmc"), configFile("macro", {{"macro_name", "Other"}, {"macro_data", "FA"}}));

    importFrom(kImportMacro, file("macro.gdmc"), -1);

    EXPECT_EQ(asked(), (Asked{kOpenFile, kChoice}));
    EXPECT_EQ(wire(), Lines{});
    EXPECT_EQ(editor->m_macro_listbox->GetStrings(), rows);
    // The rows and the message list behind them are separate, so both have to be unchanged;
    // otherwise the page would show one macro and a later edit would work on another.
    EXPECT_EQ(editor->m_macroMessages.size(), 3u);
    EXPECT_EQ(editor->m_currentMacro, 0);
    EXPECT_EQ(editor->m_macro_select->GetStrings(), names);
    EXPECT_EQ(macro(0), before);
}

// ---- Files that are not of the kind ----

TEST_F(GandrelConfigFilesTest, AFileWithoutExtensionIsRefusedBeforeItIsRead) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        // A good file but for its name.
        writeText(file("no-extension"), configFile(kind.name, {{"name", "Good"}}));
        // No location is queued, because the refusal has to come before that question.
        prompter.answerOpenFile(wx(file("no-extension")));
        prompter.answerMessage(wxOK);
        mark();

        click(kind.importId);

        ASSERT_EQ(asked(), (Asked{kOpenFile, kMessage}));
        EXPECT_EQ(lastRequest().message, kind.invalidText);
        EXPECT_EQ(lastRequest().caption, "File Error");
        EXPECT_EQ(wire(), Lines{});
    }
}

// Each file is one of the kind but for one fault.
TEST_F(GandrelConfigFilesTest, DamagedOversizedAndTooDeepFilesAreRefusedAndChangeNothing) {
    struct Fault {
        const char* what;
        // A plain function pointer is enough, since the lambdas below capture nothing; each builds
        // its text for the kind it is given.
        std::string (*text)(const std::string& kind);
    };
    const Fault faults[] = {
        {"not well-formed",
         [](const std::string& kind) {
             std::string text = configFile(kind, {{"name", "Damaged"}});
             // Takes "</g" out of the closing tag, so that what remains is mere text and the data
             // element is never closed.
             text.erase(text.find("</gandrel_" + kind + "_data>"), 3);
             return text;
         }},
        {"over a mebibyte",
         [](const std::string& kind) {
             std::string text = configFile(kind, {{"name", "Large"}});
             // The padding goes into the notes, where it keeps the file well-formed. It is
             // 1,048,576 bytes long by itself, so the elements around it push the file over the
             // limit.
             text.insert(text.find("</gandrel_" + kind + "_notes>"), std::string(1024 * 1024, 'x'));
             return text;
         }},
        {"nested 40 deep",
         [](const std::string& kind) {
             std::string deep;
             // As many closing tags as opening ones, so the depth is the only thing wrong with the
             // file.
             for (int i = 0; i < 40; ++i) deep += "<n>";
             for (int i = 0; i < 40; ++i) deep += "</n>";
             std::string text = configFile(kind, {{"name", "Deep"}});
             text.insert(text.find("</gandrel_" + kind + "_notes>"), deep);
             return text;
         }},
    };
    for (const Fault& fault : faults) {
        for (const Kind& kind : kKinds) {
            SCOPED_TRACE(std::string(fault.what) + ", " + kind.name);
            wxComboBox* selector = editor->*kind.selector;
            // Copies taken before the click, to be compared with the selector after the refusal.
            const wxArrayString items = selector->GetStrings();
            const int selection = selector->GetSelection();
            // The extension is the right one, so the refusal has to come from the contents and not
            // from the name.
            const std::string name = std::string("bad") + kind.extension;
            writeText(file(name), fault.text(kind.name));
            prompter.answerOpenFile(wx(file(name)));
            prompter.answerMessage(wxOK);
            mark();

            click(kind.importId);

            // The file is refused before any location is asked for, so the user never picks a
            // place for a file that cannot be imported.
            ASSERT_EQ(asked(), (Asked{kOpenFile, kMessage}));
            EXPECT_EQ(lastRequest().message, kind.invalidText);
            EXPECT_EQ(lastRequest().caption, "File Error");
            EXPECT_EQ(wire(), Lines{});
            EXPECT_EQ(selector->GetStrings(), items);
            EXPECT_EQ(selector->GetSelection(), selection);
        }
    }
}

}  // namespace
