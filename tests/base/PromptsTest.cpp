// The prompt interface without a display: the stand-in that answers when no
// prompter is installed, and the scripted prompter the other tests use.

#include "base/Prompts.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// The toolkit's string array has no list constructor.
wxArrayString strings(std::initializer_list<const char*> texts) {
    wxArrayString array;
    // Items keep the order of the list, so an index passed to or returned by a single choice
    // counts from 0 in the order written here.
    for (const char* text : texts) {
        array.Add(text);
    }
    return array;
}

using orvel::test::ScriptedPrompter;

// Closing a box has to answer with a button the box offers, and the least committing one: Cancel
// wins over No, and No over OK. A style of 0 names no button and counts as a plain OK box, and
// icon bits do not change the answer.
TEST(PromptsTest, ClosingAMessageBoxAnswersItsMostCautiousButton) {
    struct Case {
        long style;
        int closed;
    };
    const Case cases[] = {
        {0, wxOK},
        {wxOK | wxICON_ERROR, wxOK},
        {wxYES_NO, wxNO},
        {wxYES_NO | wxICON_QUESTION, wxNO},
        {wxYES_NO | wxCANCEL, wxCANCEL},
        {wxOK | wxCANCEL, wxCANCEL},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(orvel::cancelAnswer(c.style), c.closed) << "style 0x" << std::hex << c.style;
    }
}

TEST(PromptsTest, WithoutAnInstalledPrompterEveryRequestIsDeclined) {
    orvel::Prompter& standIn = orvel::prompter();
    // The box offers No as well, but Cancel is the more cautious answer, as in the table of the
    // test above.
    EXPECT_EQ(standIn.message("Delete?", "Presets", wxYES_NO | wxCANCEL), wxCANCEL);
    EXPECT_FALSE(standIn.askYesNo("Overwrite?", "Presets"));
    // A declined text entry is nullopt, not the old name and not an empty string, so a caller can
    // tell a cancel from a cleared field.
    EXPECT_EQ(standIn.textEntry("Name", "Rename", "old"), std::nullopt);
    // The preselected index 1 is not taken as an answer: declining gives -1, which is no valid
    // index.
    EXPECT_EQ(standIn.singleChoice("Pick", "Slot", strings({"A", "B"}), 1), -1);
    // File dialogs report a cancel as an empty path, and the suggested name must not leak into the
    // result.
    EXPECT_EQ(standIn.openFile("Open", "/tmp", "a.pre", "*.pre", orvel::kFileMustExist), "");
    EXPECT_EQ(standIn.saveFile("Save", "/tmp", "a.pre", "*.pre", orvel::kFileOverwritePrompt), "");
    // Work behind a progress window the user cannot see runs to its end.
    auto progress = standIn.progress("Backup", "Reading", 10, orvel::kProgressCanAbort);
    EXPECT_TRUE(progress->update(5, "half"));
    EXPECT_TRUE(progress->pulse());
}

TEST(PromptsTest, InstallingReturnsThePreviousPrompterAndNullRestoresTheStandIn) {
    // The tests compare addresses, since what matters is which object is installed, not how it
    // answers.
    orvel::Prompter& standIn = orvel::prompter();
    {
        ScriptedPrompter scripted;
        EXPECT_EQ(&orvel::prompter(), &scripted);
        ScriptedPrompter inner;
        EXPECT_EQ(&orvel::prompter(), &inner);
        // Leaving its scope gives the prompter it replaced back.
    }
    EXPECT_EQ(&orvel::prompter(), &standIn);

    ScriptedPrompter scripted;
    // The return value is the prompter that was current until now, which lets a caller put it back
    // later.
    EXPECT_EQ(orvel::installPrompter(nullptr), &scripted);
    EXPECT_EQ(&orvel::prompter(), &standIn);
    // Installing `scripted` again leaves it current when its scope ends, as its own construction
    // did.
    EXPECT_EQ(orvel::installPrompter(&scripted), &standIn);
}

TEST(ScriptedPrompterTest, AnswersEachKindFromItsOwnQueueAndRecordsTheRequests) {
    ScriptedPrompter scripted;
    // Answers of one kind are used first in, first out: wxYES goes to the askYesNo below, and wxOK
    // to the later "Done." message box.
    scripted.answerMessage(wxYES);
    scripted.answerMessage(wxOK);
    scripted.answerText(wxString("Clean Boost"));
    // A nullopt scripts a cancelled text entry, as the empty path further down scripts a cancelled
    // save dialog.
    scripted.answerText(std::nullopt);
    scripted.answerChoice(2);
    scripted.answerOpenFile("/home/u/in.pre");
    scripted.answerSaveFile("");

    // The calls go through the installed prompter, the way application code reaches it, and not
    // through `scripted` directly.
    orvel::Prompter& prompter = orvel::prompter();
    // Asked out of the order scripted: each kind takes its own answers.
    EXPECT_EQ(prompter.textEntry("Preset name:", "Rename", "Old"), wxString("Clean Boost"));
    // A yes/no question is a message box underneath: it draws on the message queue, turns wxYES
    // into true and is recorded as Kind::Message with wxYES_NO added to the style passed.
    EXPECT_TRUE(prompter.askYesNo("Replace the preset?", "Presets", wxICON_WARNING));
    EXPECT_EQ(prompter.singleChoice("Slot:", "Store", strings({"1", "2", "3"}), 0), 2);
    EXPECT_EQ(prompter.message("Done.", "Backup", wxOK | wxICON_INFORMATION), wxOK);
    EXPECT_EQ(prompter.textEntry("Preset name:", "Rename", "Other", wxOK | wxCANCEL), std::nullopt);
    EXPECT_EQ(prompter.openFile("Import", "/home/u", "", "Presets (*.pre)|*.pre", orvel::kFileMustExist),
              "/home/u/in.pre");
    EXPECT_EQ(prompter.saveFile("Export", "/home/u", "out.pre", "*.pre", orvel::kFileOverwritePrompt), "");

    using Kind = ScriptedPrompter::Kind;
    const auto& requests = scripted.requests();
    // An ASSERT, because the lines below index up to requests[6] and must not run on a shorter
    // list.
    ASSERT_EQ(requests.size(), 7u);
    EXPECT_EQ(requests[0].kind, Kind::TextEntry);
    // The field `value` holds what the window started with: the initial text here, the suggested
    // file name for the save dialog at the end.
    EXPECT_EQ(requests[0].value, "Old");
    // The first text entry passed no style, so the default is recorded; the second one,
    // requests[4], shows that an explicit style replaces it.
    EXPECT_EQ(requests[0].style, orvel::kTextEntryStyle);
    EXPECT_EQ(requests[1].kind, Kind::Message);
    EXPECT_EQ(requests[1].message, "Replace the preset?");
    EXPECT_EQ(requests[1].caption, "Presets");
    EXPECT_EQ(requests[1].style, wxYES_NO | wxICON_WARNING);
    EXPECT_EQ(requests[2].kind, Kind::SingleChoice);
    EXPECT_EQ(requests[2].choices, (strings({"1", "2", "3"})));
    EXPECT_EQ(requests[2].selection, 0);
    EXPECT_EQ(requests[2].style, orvel::kSingleChoiceStyle);
    EXPECT_EQ(requests[3].style, wxOK | wxICON_INFORMATION);
    EXPECT_EQ(requests[4].style, wxOK | wxCANCEL);
    EXPECT_EQ(requests[5].kind, Kind::OpenFile);
    EXPECT_EQ(requests[5].message, "Import");
    EXPECT_EQ(requests[5].folder, "/home/u");
    EXPECT_EQ(requests[5].wildcard, "Presets (*.pre)|*.pre");
    EXPECT_EQ(requests[5].style, orvel::kFileMustExist);
    EXPECT_EQ(requests[6].kind, Kind::SaveFile);
    EXPECT_EQ(requests[6].value, "out.pre");
}

TEST(ScriptedPrompterTest, ProgressWindowsRecordTheirStepsAndCancelWhereScripted) {
    ScriptedPrompter scripted;
    // The 3 counts steps, not progress values, and a pulse is a step too: update(1), pulse(), then
    // update(2) is the third and returns false.
    scripted.cancelProgressAt(3);
    using Step = ScriptedPrompter::ProgressStep;
    {
        auto progress = orvel::prompter().progress("Restore", "Writing presets", 4, orvel::kProgressCanAbort);
        EXPECT_TRUE(progress->update(1, "Preset 1"));
        EXPECT_TRUE(progress->pulse());
        EXPECT_FALSE(progress->update(2, "Preset 2"));
        EXPECT_FALSE(progress->update(3));  // stays cancelled
        // A cancel does not close the window; it stays open until the progress object is destroyed
        // at the end of this block.
        EXPECT_TRUE(scripted.progressWindow(0).open);
    }
    // The record belongs to the scripted prompter and outlives the window, so the steps can be
    // read after it closed.
    const auto& cancelled = scripted.progressWindow(0);
    EXPECT_FALSE(cancelled.open);
    // A pulse is recorded with the value -1, and a step without a message with an empty one. Steps
    // after the cancel are still recorded.
    EXPECT_EQ(cancelled.steps, (std::vector<Step>{{1, "Preset 1"}, {-1, ""}, {2, "Preset 2"}, {3, ""}}));
    // The window's record keeps only the index of its request; caption, message, maximum and style
    // are found in the common request list.
    const auto& request = scripted.requests().at(cancelled.request);
    EXPECT_EQ(request.caption, "Restore");
    EXPECT_EQ(request.message, "Writing presets");
    EXPECT_EQ(request.maximum, 4);
    EXPECT_EQ(request.style, orvel::kProgressCanAbort);

    // A window with no script runs to its end.
    auto plain = orvel::prompter().progress("Backup", "Reading", 2, 0);
    EXPECT_TRUE(plain->update(2, "Done"));
    // Closed windows still count: the cancelled one and `plain` make 2.
    EXPECT_EQ(scripted.progressWindowCount(), 2u);
}

// EXPECT_NONFATAL_FAILURE passes only if its block gives exactly one non-fatal failure containing
// the text. Each block therefore owns its prompter, so that failures reported when the prompter is
// destroyed are caught too, as in the last case, which only scripts answers and asks nothing.
TEST(ScriptedPrompterTest, MistakesOfTheCodeUnderTestFailTheTest) {
    // A question nobody scripted is answered as a closed window.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompter scripted;
            EXPECT_EQ(orvel::prompter().message("Erase all?", "Device", wxYES_NO | wxCANCEL), wxCANCEL);
        },
        "no answer scripted for the message box captioned \"Device\" saying \"Erase all?\"");
    // The inner EXPECT_EQ has to hold, as its failure would be a second one and break the outer
    // check.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompter scripted;
            EXPECT_EQ(orvel::prompter().singleChoice("Slot:", "Store", strings({"1"}), 0), -1);
        },
        "no answer scripted for the single choice");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompter scripted;
            EXPECT_EQ(orvel::prompter().saveFile("Export", "", "", "*.pre", 0), "");
        },
        "no answer scripted for the save file dialog");
    // An answer the window does not offer.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompter scripted;
            scripted.answerMessage(wxYES);
            orvel::prompter().message("Saved.", "Presets", wxOK);
        },
        "is not a button of the message box");
    // Three items have the indexes 0 to 2, so 3 is the first one out of range.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompter scripted;
            scripted.answerChoice(3);
            orvel::prompter().singleChoice("Slot:", "Store", strings({"1", "2", "3"}), 0);
        },
        "is not an item of the single choice");
    // A progress value past the maximum.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompter scripted;
            orvel::prompter().progress("Backup", "Reading", 10, 0)->update(11);
        },
        "progress value 11 outside 0..10");
    // A question that was expected but never asked.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompter scripted;
            scripted.answerMessage(wxOK);
            scripted.answerOpenFile("/tmp/a.pre");
        },
        "scripted answers never asked for: 1 message, 0 text, 0 choice, 1 open file");
}

// A save of kind ".ocfg": the name as chosen in the dialog, what is on disk,
// the answer to an overwrite question if one is to come, and the file the
// save then writes (empty: nothing). A name the dialog already saw whole was
// asked about there; only a name the extension completes is asked about
// here, and only when that file exists.
TEST(PromptsTest, ASaveNameCompletedByItsExtensionIsAskedAboutWhenThatFileExists) {
    namespace fs = std::filesystem;
    // mkdtemp replaces the six X characters in place, so the template has to be a writable string.
    std::string pattern = (fs::temp_directory_path() / "orvel-save-XXXXXX").string();
    const fs::path folder = ::mkdtemp(pattern.data());
    ASSERT_FALSE(folder.empty());
    // Each temporary stream is destroyed at the end of its statement, which flushes and closes the
    // file before the cases look at it.
    std::ofstream(folder / "studio.ocfg") << "kept";
    std::ofstream(folder / "notes.txt") << "kept";
    std::ofstream(folder / "plain") << "kept";
    // The link's target does not exist. The "link" case still expects a question, so a name taken
    // by a dangling link counts as existing.
    fs::create_symlink(folder / "nowhere", folder / "link.ocfg");
    const auto at = [&folder](const char* name) { return wxString::FromUTF8((folder / name).string()); };

    struct Case {
        const char* chosen;  // under the folder; null: the dialog was cancelled
        long style;
        int answer;  // 0: no question
        const char* written;
    };
    // For example, "studio" becomes "studio.ocfg", which exists, so the answer decides: wxYES
    // gives the path, wxNO an empty one. With style 0 the same name passes unasked. "notes.txt"
    // already has an extension and gets no second one.
    const Case cases[] = {
        {nullptr, orvel::kFileOverwritePrompt, 0, nullptr},
        {"fresh", orvel::kFileOverwritePrompt, 0, "fresh.ocfg"},
        {"studio", orvel::kFileOverwritePrompt, wxYES, "studio.ocfg"},
        {"studio", orvel::kFileOverwritePrompt, wxNO, nullptr},
        {"studio", 0, 0, "studio.ocfg"},
        {"studio.ocfg", orvel::kFileOverwritePrompt, 0, "studio.ocfg"},
        {"notes.txt", orvel::kFileOverwritePrompt, 0, "notes.txt"},
        // The file without the extension is not the one written.
        {"plain", orvel::kFileOverwritePrompt, 0, "plain.ocfg"},
        {"link", orvel::kFileOverwritePrompt, wxNO, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen != nullptr ? c.chosen : "(cancelled)");
        // A fresh prompter for each case keeps answers apart: a question in a case that scripts
        // none fails, and so does a scripted answer that is never asked for.
        ScriptedPrompter scripted;
        if (c.answer != 0) {
            scripted.answerMessage(c.answer);
        }
        const wxString chosen = c.chosen != nullptr ? at(c.chosen) : wxString();
        const wxString written = c.written != nullptr ? at(c.written) : wxString();
        EXPECT_EQ(orvel::completeSavePath(chosen, ".ocfg", "Export Configuration to File...", c.style), written);
        ASSERT_EQ(scripted.requests().size(), c.answer != 0 ? 1u : 0u);
        if (c.answer != 0) {
            const ScriptedPrompter::Request& question = scripted.requests()[0];
            EXPECT_EQ(question.kind, ScriptedPrompter::Kind::Message);
            // The question names the completed file, extension included, but not its folder.
            EXPECT_EQ(question.message,
                      wxString::Format("A file named \"%s\" already exists. Do you want to replace it?",
                                       wxString(c.chosen) + ".ocfg"));
            EXPECT_EQ(question.caption, "Export Configuration to File...");
            EXPECT_EQ(question.style, wxYES_NO | wxNO_DEFAULT | wxICON_WARNING) << "Enter keeps the file";
        }
    }
    // The error_code overload does not throw on a file system error, so a failed cleanup does not
    // fail the test.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

}  // namespace
