// The main window's question before another hub scene replaces a changed
// one, against the emulated hub: what it offers, what each answer stores on
// the hub and shows in the "Presets" pane, and that a write the hub does not
// confirm is never taken for a save.

#include "app/FrameWithDevices.h"
#include "app/HubEditorStandIn.h"
#include "app/MyApp.h"
#include "app/OrvelDesktopFrame.h"
#include "app/SaveAsDialogAnswer.h"
#include "device/models/TY164_USB.h"
#include "device/ui/PresetViewer.h"
#include "device/ui/SettleManager.h"
#include "device/ui/wxtySaveAsDialog.h"
#include "device/ui/wxtyUsbManager.h"
#include "documents/HubSceneDocument.h"
#include "editors/kit/wxtyEditorBase.h"
#include "sim/EmulatorCatalog.h"
#include "sim/FakeHidTransport.h"
#include "sim/TY164Emulator.h"
#include "support/GuiTest.h"
#include "support/ScriptedPrompter.h"
#include "support/TempHome.h"
#include "widgets/wxtyAuiNoteBook.h"

#include <gtest/gtest.h>
#include <wx/listbox.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using orvel::sim::TY164Emulator;
using orvel::test::ScriptedPrompter;

// Cancel in this question means go on and discard: the tests answer it with -1 and then expect the
// marks cleared and the row restored, not the edit kept.
constexpr const char* kQuestion =
    "The current scene has been modified. Would you like to save these changes?\r\nPress Cancel to proceed without "
    "saving.";
// This choice comes last, so its index depends on the scene: 0 when the scene has no location on
// the hub (255), 1 when its own location is offered first. The scripted answers below rely on
// that.
constexpr const char* kSaveElsewhere = "Save to a different location...";
// Where the hub keeps a scene's name in its scene image, and how long it is.
constexpr std::size_t kImageNameOffset = 669;
// Counted in bytes, not characters; a shorter name is filled up with blanks to this length.
constexpr std::size_t kImageNameSize = 32;

// Runs the frame against one emulated hub whose scenes the test can read back byte by byte. A test
// marks a scene as changed, queues the prompter's answers, calls PromptSaveChangedScene and then
// compares three places: the emulator's storage, the pane's rows and the document's flags.
class ChangedScenePrompt : public orvel::test::FrameWithDevices {
protected:
    // Runs before any frame exists, so the pane already lists these two scenes when a test opens
    // it. Locations count from 0 and rows are labelled from 1: location 4 shows as "005: Clean
    // Four". The tests use 12, 20 and 30 as empty locations.
    void SetUp() override {
        emulator->storeScene(4, "Clean Four", {});
        emulator->storeScene(9, "Lead Nine", {});
    }

    // Opens the frame with the hub (and any other emulators), selects the hub
    // and, when asked, opens a hub editor page whose scene is marked edited.
    void open(bool withHubPage = true, const std::vector<std::string>& others = {}) {
        std::vector<std::shared_ptr<orvel::sim::DeviceEmulator>> devices{emulator};
        for (const std::string& name : others) {
            devices.push_back(orvel::sim::createEmulator(name));
        }
        // Qualified because this class's own open hides the base class's overloads.
        FrameWithDevices::open(devices);
        document = frame->GetHubSceneDocument();
        hub = dynamic_cast<TY164_USB*>(device(164));
        // A failed ASSERT in this helper leaves only the helper; the calling test would still go
        // on.
        ASSERT_NE(hub, nullptr);
        hubPath = hub->m_path.ToStdString();
        // The question is asked only while the hub is the selected device, so selection is part of
        // the setup.
        manager->SelectDevice(hub);
        ASSERT_EQ(pane->m_scenes.size(), static_cast<std::size_t>(TY164Emulator::kScenes));
        if (withHubPage) {
            hubPage = addPage<HubEditorStandIn>(hub, 0, "Hub");
            // Marked edited here so that a test can see whether an answer clears the mark or
            // leaves it.
            hubPage->SetPresetEdited(true);
            ASSERT_EQ(frame->findEditorForDevice(hub, 0), hubPage);
        }
        // Drops whatever opening and selecting sent, so that reportsToHub() counts only what the
        // test itself causes.
        transport->clearRecord();
    }

    // The hub editor's scene, changed since it was loaded from `location`.
    HUB_SCENE_DATA& editScene(const wxString& name, int location) {
        // Each call starts a new scene in the document, so a case in a loop does not inherit the
        // scene of the case before. The returned reference is the document's own scene: changes
        // made through it are what gets saved.
        HUB_SCENE_DATA* scene = document->newNamedScene(name);
        scene->location = static_cast<std::uint8_t>(location);
        // Without this flag the frame asks nothing.
        document->setModified(true);
        return *scene;
    }

    // As a scene file loaded for a row leaves it: the row shows the file's
    // name and the document remembers what the row showed before.
    void loadFileForRow(int row, const wxString& fileName) {
        // The old name and flag have to be copied into the document before SetImportedSceneName
        // changes the row, since this reference looks at that same row.
        const HUB_SCENE_DATA& before = pane->m_scenes[static_cast<std::size_t>(row)];
        document->m_rowRestorePending = true;
        document->m_rowSavedName = before.name;
        document->m_rowSavedEmptyFlag = before.emptyFlag;
        pane->SetImportedSceneName(row, fileName);
    }

    // The name bytes the hub holds at a location; empty when it holds no scene.
    std::string storedName(int location) const {
        const auto image = emulator->sceneImage(location);
        if (!image) return {};
        // Returns all 32 bytes with their trailing blanks, so callers compare with padded(name)
        // and not with the bare name.
        return {image->begin() + kImageNameOffset, image->begin() + kImageNameOffset + kImageNameSize};
    }
    // The name may have at most kImageNameSize bytes, as the subtraction is unsigned. "Clean Four"
    // has 10 bytes and gets 22 blanks.
    static std::string padded(const std::string& name) { return name + std::string(kImageNameSize - name.size(), ' '); }

    wxString rowText(int row) const { return pane->m_presetList->GetString(static_cast<unsigned>(row)); }
    // Counts output reports on the hub's path only; a test that must rule out traffic to every
    // device looks at transport->recorded() instead.
    std::size_t reportsToHub() const { return transport->outputReports(hubPath).size(); }
    const ScriptedPrompter::Request& question() const { return prompter.requests().at(0); }

    ScriptedPrompter prompter;
    // Created with the fixture, so that SetUp can store scenes in it and the test can still
    // inspect it after the frame has written.
    std::shared_ptr<TY164Emulator> emulator = std::make_shared<TY164Emulator>();
    std::string hubPath;
    HubSceneDocument* document = nullptr;
    TY164_USB* hub = nullptr;
    // The notebook owns the page; a test that deletes the page must reset this pointer.
    wxtyEditorBase* hubPage = nullptr;
};

TEST_F(ChangedScenePrompt, OffersTheScenesOwnLocationOnlyWhenItHasOneOnTheHub) {
    open();
    struct Case {
        int location;
        std::vector<wxString> choices;
    };
    // 0 and 127 check the ends: location 0 is a real location and must not pass for "none", and
    // the label adds one, so 127 reads "128". Only 255 removes the first choice.
    const Case cases[] = {
        {255, {kSaveElsewhere}},  // never stored on the hub
        {4, {"Save scene to current location: 005 Warm Lead", kSaveElsewhere}},
        {0, {"Save scene to current location: 001 Warm Lead", kSaveElsewhere}},
        {127, {"Save scene to current location: 128 Warm Lead", kSaveElsewhere}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        editScene("Warm Lead", c.location);
        prompter.answerChoice(-1);
        frame->PromptSaveChangedScene();
        // Requests pile up over the cases, so the latest one belongs to this round.
        const ScriptedPrompter::Request& asked = prompter.requests().back();
        EXPECT_EQ(asked.kind, ScriptedPrompter::Kind::SingleChoice);
        EXPECT_EQ(asked.message, kQuestion);
        EXPECT_EQ(asked.caption, "Warning Scene Changed");
        EXPECT_EQ(asked.style, orvel::kSingleChoiceStyle);
        EXPECT_EQ(asked.selection, 0);
        EXPECT_EQ(std::vector<wxString>(asked.choices.begin(), asked.choices.end()), c.choices);
    }
    EXPECT_EQ(reportsToHub(), 0u) << "a cancelled question writes nothing";
}

TEST_F(ChangedScenePrompt, SavingInTheOwnLocationStoresTheSceneAndClearsTheMarks) {
    open();
    editScene("Warm Lead", 4);
    // Leaves a restore pending for row 4. The save has to drop it, or a later Cancel could bring
    // "Clean Four" back over a row that now holds "Warm Lead".
    loadFileForRow(4, "Warm Lead");
    prompter.answerChoice(0);
    frame->PromptSaveChangedScene();

    EXPECT_EQ(storedName(4), padded("Warm Lead"));
    // The emulator reports -1 for a location that has had no commit, so 0 also proves that the
    // write was completed.
    EXPECT_EQ(emulator->lastCommitMode(4), 0);
    EXPECT_EQ(pane->m_scenes[4].name, "Warm Lead") << "the row already showed the stored scene's name";
    EXPECT_FALSE(document->m_rowRestorePending);
    EXPECT_FALSE(hubPage->IsPresetEdited());
    EXPECT_EQ(prompter.requests().size(), 1u) << "no message after a confirmed write";

    // Without the hub editor's page the scene is stored all the same.
    frame->GetNotebook()->DeletePage(0);
    // DeletePage destroyed the editor, so the pointer is no longer valid.
    hubPage = nullptr;
    ASSERT_EQ(frame->findEditorForDevice(hub, 0), nullptr);
    editScene("Bright Nine", 9);
    prompter.answerChoice(0);
    frame->PromptSaveChangedScene();
    EXPECT_EQ(storedName(9), padded("Bright Nine"));
    EXPECT_EQ(emulator->lastCommitMode(9), 0);
}

TEST_F(ChangedScenePrompt, CancelGivesARowLoadedFromAFileItsFormerNameAndEmptyFlagBack) {
    open();
    struct Case {
        const char* what;
        int row;
        wxString restored;
    };
    // One row held a scene and one was empty. The empty one shows that the flag comes back
    // together with the name: its text must read "--empty--" again, not a blank or the file's
    // name.
    const Case cases[] = {
        {"a stored scene's row", 9, "010: Lead Nine"},
        {"an empty location's row", 20, "021: --empty--"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy, not a reference, because loadFileForRow is about to change this very row.
        const HUB_SCENE_DATA before = pane->m_scenes[static_cast<std::size_t>(c.row)];
        editScene("From File", c.row);
        loadFileForRow(c.row, "From File");
        // "010: From File" is 14 characters long; Left(14) ignores anything that may follow the
        // name. The check makes sure there is something to undo before Cancel is answered.
        ASSERT_EQ(rowText(c.row).Left(14), wxString::Format("%03d: From File", c.row + 1));
        hubPage->SetPresetEdited(true);

        prompter.answerChoice(-1);
        frame->PromptSaveChangedScene();
        const HUB_SCENE_DATA& after = pane->m_scenes[static_cast<std::size_t>(c.row)];
        EXPECT_EQ(after.name, before.name);
        EXPECT_EQ(after.emptyFlag, before.emptyFlag);
        EXPECT_EQ(rowText(c.row), c.restored);
        EXPECT_FALSE(document->m_rowRestorePending);
        EXPECT_FALSE(hubPage->IsPresetEdited());
    }
    // Cancelling repairs the pane and the flags without sending the hub anything.
    EXPECT_EQ(reportsToHub(), 0u);
}

TEST_F(ChangedScenePrompt, CancelRestoresOnlyAPendingRowThatThePaneHas) {
    open();
    // The whole list is compared, so a name restored into the wrong row would be noticed too.
    const wxArrayString rowsBefore = pane->m_presetList->GetStrings();
    struct Case {
        const char* what;
        int location;
        bool pending;
    };
    // Each case fails one condition for a restore: nothing pending, no location, or a row number
    // the list does not have. The last two must not index the rows with 255 or 200.
    const Case cases[] = {
        {"nothing was loaded for the row", 4, false},
        {"the scene has no location on the hub", 255, true},
        {"a location past the pane's rows", 200, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        editScene("Loose", c.location);
        document->m_rowRestorePending = c.pending;
        // A name no row has, so that a wrongly performed restore shows up in the list.
        document->m_rowSavedName = "Should Not Show";
        document->m_rowSavedEmptyFlag = 0;
        prompter.answerChoice(-1);
        frame->PromptSaveChangedScene();
        EXPECT_EQ(pane->m_presetList->GetStrings(), rowsBefore);
        // The pending mark is dropped even where no row could be restored, so it cannot act on a
        // later scene.
        EXPECT_FALSE(document->m_rowRestorePending);
    }
}

TEST_F(ChangedScenePrompt, SavingInAnotherLocationStoresTheSceneThereAndShowsItInThatRow) {
    open();
    // With no location of its own, the scene is offered only the save elsewhere, hence answer 0
    // below.
    editScene("Warm Lead", 255);
    prompter.answerChoice(0);
    // Has to exist before the prompt: the dialog opens and is answered inside
    // PromptSaveChangedScene.
    orvel::test::SaveAsDialogAnswer answer(orvel::test::nameAndPickRow(12, "Warm Lead Two"));
    frame->PromptSaveChangedScene();

    ASSERT_EQ(answer.shown, 1);
    EXPECT_EQ(answer.title, "Save Preset As...");
    EXPECT_EQ(answer.prefilledName, "Warm Lead");
    EXPECT_EQ(answer.preselectedRow, wxNOT_FOUND);
    ASSERT_EQ(answer.rows.size(), pane->m_scenes.size());
    EXPECT_EQ(answer.rows[4], "005: Clean Four");
    EXPECT_EQ(answer.rows[12], "013: --empty--");

    EXPECT_EQ(storedName(12), padded("Warm Lead Two"));
    EXPECT_EQ(emulator->lastCommitMode(12), 0);
    const HUB_SCENE_DATA& row = pane->m_scenes[12];
    // The pane's copy of the row takes on the target location and a cleared empty flag, so the
    // list is right without reading the hub again.
    EXPECT_EQ(row.location, 12);
    EXPECT_EQ(row.emptyFlag, 0);
    EXPECT_EQ(rowText(12), "013: Warm Lead Two");
    // Stripped because trailing blanks may fill up the name in the document.
    EXPECT_EQ(document->scene()->name.Strip(wxString::trailing), "Warm Lead Two");
    EXPECT_FALSE(hubPage->IsPresetEdited());
    EXPECT_EQ(prompter.requests().size(), 1u) << "no message after a confirmed write";
}

TEST_F(ChangedScenePrompt, ANewNameKeepsWholeCharactersWithinTheHubs32Bytes) {
    open();
    const wxUniChar e(0xE9);       // two bytes in UTF-8
    const wxUniChar euro(0x20AC);  // three bytes
    struct Case {
        const char* what;
        wxString typed;
        wxString kept;
    };
    // The limit is 32 bytes of UTF-8, and a character that would cross it is dropped whole. "a"
    // and 15 two-byte letters make 31 bytes, and a 16th would need 33; ten three-byte signs make
    // 30, and an eleventh would need 33.
    const Case cases[] = {
        {"plain text is cut at 32", wxString('x', 40), wxString('x', 32)},
        {"two-byte letters after an odd start", "a" + wxString(e, 20), "a" + wxString(e, 15)},
        {"three-byte signs leave two bytes free", wxString(euro, 11), wxString(euro, 10)},
        {"a short name stays", "Short", "Short"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        editScene("Before", 255);
        prompter.answerChoice(0);
        // Every case saves to row 30, over the name of the case before. "Short" comes last, so its
        // blanks must also overwrite the longer name stored earlier.
        orvel::test::SaveAsDialogAnswer answer(orvel::test::nameAndPickRow(30, c.typed));
        frame->PromptSaveChangedScene();
        ASSERT_EQ(answer.shown, 1);

        const std::string stored = storedName(30);
        const wxScopedCharBuffer kept = c.kept.utf8_str();
        const std::string keptBytes(kept.data(), kept.length());
        // Guards the call to padded below, which needs a name of at most 32 bytes.
        ASSERT_LE(keptBytes.size(), kImageNameSize);
        EXPECT_EQ(stored, padded(keptBytes)) << "the hub holds whole characters, blank-padded";
        EXPECT_EQ(rowText(30), "031: " + c.kept);
    }
}

TEST_F(ChangedScenePrompt, NoTargetInTheSaveAsDialogSavesNothingAndKeepsTheChangedScene) {
    open();
    struct Case {
        const char* what;
        std::function<int(wxtySaveAsDialog&)> answer;
    };
    // Each case gives half an answer. Cancel comes with row 12 selected, so a selection alone must
    // not count; Save comes with a name but no row, so there is nowhere to write.
    const Case cases[] = {
        {"Cancel",
         [](wxtySaveAsDialog& dialog) {
             dialog.m_locationList->SetSelection(12);
             return wxID_CANCEL;
         }},
        {"Save without a row",
         [](wxtySaveAsDialog& dialog) {
             dialog.m_nameCtrl->SetValue("Nowhere");
             return wxID_OK;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        editScene("Warm Lead", 4);
        loadFileForRow(4, "Warm Lead");
        hubPage->SetPresetEdited(true);
        const wxArrayString rowsBefore = pane->m_presetList->GetStrings();
        const std::size_t asked = prompter.requests().size();

        // The scene has location 4, so index 1 is the save elsewhere.
        prompter.answerChoice(1);
        orvel::test::SaveAsDialogAnswer answer(c.answer);
        // A false result tells the caller to keep the current scene. Backing out of the dialog
        // therefore differs from Cancel in the question, which discards the changes.
        EXPECT_FALSE(frame->PromptSaveChangedScene()) << "the changed scene must not be replaced";
        ASSERT_EQ(answer.shown, 1);
        EXPECT_EQ(reportsToHub(), 0u);
        EXPECT_EQ(pane->m_presetList->GetStrings(), rowsBefore) << "not saved, and not discarded either";
        // The restore stays pending, so a later Cancel in the question can still give the row its
        // former name.
        EXPECT_TRUE(document->m_rowRestorePending);
        EXPECT_TRUE(hubPage->IsPresetEdited());
        EXPECT_TRUE(document->isModified());
        EXPECT_EQ(document->scene()->name, "Warm Lead");
        EXPECT_EQ(prompter.requests().size(), asked + 1) << "the user backed out: nothing to tell";
    }
}

TEST_F(ChangedScenePrompt, AWriteTheHubDoesNotConfirmOrThatIsRefusedChangesNothingAndIsReported) {
    open();
    // The scene write is a begin report, the data reports and the commit.
    constexpr int kCommitAfter = static_cast<int>(TY164_USB::kScenePackets) + 1;
    // No failing report: the scene itself is refused before anything is sent.
    constexpr int kSceneRefused = -1;
    struct Case {
        const char* what;
        int choice;
        int reportsBeforeFailure;
    };
    // Both ways of saving meet the same three failures: the first report, the commit after all
    // data has gone out, and a scene refused before sending. The commit case matters most, as the
    // hub has by then received everything but the confirmation.
    const Case cases[] = {
        {"own location, first report", 0, 0},          {"own location, commit", 0, kCommitAfter},
        {"own location, refused", 0, kSceneRefused},   {"another location, first report", 1, 0},
        {"another location, commit", 1, kCommitAfter}, {"another location, refused", 1, kSceneRefused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HUB_SCENE_DATA& scene = editScene("Warm Lead", 4);
        // The scene is a reference into the document, so these settings are in the scene that the
        // frame tries to write.
        if (c.reportsBeforeFailure == kSceneRefused) {
            // Settings no scene entry can hold.
            HUB_PEDAL_DATA& pedal = scene.pedals[0];
            pedal.productId = 249;
            pedal.paramCount = HUB_PEDAL_DATA::kParamCapacity;
        } else {
            // The number counts the reports that still succeed: 0 fails the first one, while
            // kCommitAfter lets the begin and all data reports through and fails the commit.
            transport->failWriteAfter(hubPath, c.reportsBeforeFailure);
        }
        loadFileForRow(4, "Warm Lead");
        hubPage->SetPresetEdited(true);
        const wxArrayString rowsBefore = pane->m_presetList->GetStrings();
        const HUB_SCENE_DATA rowBefore = pane->m_scenes[12];
        // Copied after the pedal settings were changed, so the comparison below covers the refused
        // scene as well.
        const HUB_SCENE_DATA edited = scene;
        const std::size_t asked = prompter.requests().size();
        transport->clearRecord();

        prompter.answerChoice(c.choice);
        // Queued after the choice, because the error message follows the question.
        prompter.answerMessage(wxOK);
        // Set up in every case, though only choice 1 opens the dialog; for choice 0 its count has
        // to stay 0.
        orvel::test::SaveAsDialogAnswer answer(orvel::test::nameAndPickRow(12, "Elsewhere"));
        EXPECT_FALSE(frame->PromptSaveChangedScene()) << "the changed scene must not be replaced";
        // Lifts the fault so that it cannot reach into the next case.
        transport->clearFaults(hubPath);

        // Exactly two requests: the question and the error message.
        ASSERT_EQ(prompter.requests().size(), asked + 2);
        const ScriptedPrompter::Request& told = prompter.requests().back();
        EXPECT_EQ(told.kind, ScriptedPrompter::Kind::Message);
        EXPECT_EQ(told.message, "The scene could not be saved to the hub.");
        EXPECT_EQ(told.caption, "Save Scene");
        EXPECT_EQ(told.style, wxOK | wxICON_ERROR);
        EXPECT_EQ(pane->m_presetList->GetStrings(), rowsBefore);
        EXPECT_EQ(pane->m_scenes[12], rowBefore);
        EXPECT_TRUE(document->m_rowRestorePending);
        EXPECT_TRUE(hubPage->IsPresetEdited());
        EXPECT_EQ(document->scene()->name, "Warm Lead");
        EXPECT_EQ(document->scene()->pedals, edited.pedals);
        EXPECT_TRUE(document->isModified());
        if (c.reportsBeforeFailure == kSceneRefused) {
            EXPECT_EQ(reportsToHub(), 0u);
        }
        EXPECT_EQ(answer.shown, c.choice == 1 ? 1 : 0);
        EXPECT_EQ(emulator->lastCommitMode(4), -1) << "the hub committed nothing";
        EXPECT_EQ(emulator->lastCommitMode(12), -1);
        // Even when all data reports had arrived, location 4 keeps its old scene, because nothing
        // was committed.
        EXPECT_EQ(storedName(4), padded("Clean Four"));
        EXPECT_EQ(storedName(12), "");
    }
}

TEST_F(ChangedScenePrompt, AsksNothingWithoutChangesOrWhenAnotherDeviceIsSelected) {
    open(true, {"262"});
    struct Case {
        const char* what;
        int model;
        bool modified;
    };
    // Each case removes one of the two conditions for asking: a modified scene, and the hub as the
    // selected device.
    const Case cases[] = {
        {"the hub's scene is unchanged", 164, false},
        {"a pedal is selected", 262, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        manager->SelectDevice(manager->FindDeviceByModel(c.model));
        editScene("Warm Lead", 4);
        // Comes after editScene, which always sets the flag.
        document->setModified(c.modified);
        document->m_rowRestorePending = true;
        // Cleared after SelectDevice, so that traffic from the selection is not counted against
        // the prompt.
        transport->clearRecord();

        frame->PromptSaveChangedScene();
        EXPECT_TRUE(prompter.requests().empty());
        // Looks at the traffic to every device, since the pedal must not be written to either.
        EXPECT_TRUE(transport->recorded().empty());
        // When nothing is asked, nothing is decided: the pending restore and both edit marks stay
        // as they were.
        EXPECT_TRUE(document->m_rowRestorePending);
        EXPECT_TRUE(hubPage->IsPresetEdited());
        EXPECT_EQ(document->isModified(), c.modified);
    }
}

}  // namespace
