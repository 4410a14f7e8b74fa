// The main window's answers to the "Presets" pane's list and file requests,
// with an emulated phaser and hub plugged in: what a selected or
// double-clicked row makes the device, its editor and the hub editor do,
// which file dialogs Import and Export show and what reaches the imports and
// the exported files, how a stored hub scene clears (or keeps) the unsaved
// marks, and that Refresh lists the device again.

#include "app/FrameWithDevices.h"
#include "app/HubEditorStandIn.h"
#include "app/OrvelDesktopFrame.h"
#include "app/PresetTexts.h"
#include "app/SaveAsDialogAnswer.h"
#include "app/WrittenFiles.h"
#include "base/Prompts.h"
#include "device/PresetLabels.h"
#include "device/models/TY164_USB.h"
#include "device/ui/PresetViewer.h"
#include "device/ui/wxtyUsbManager.h"
#include "documents/HubSceneDocument.h"
#include "documents/PresetDocument.h"
#include "documents/PresetKeyTables.h"
#include "documents/SceneFile.h"
#include "editors/kit/EditorRegistry.h"
#include "editors/kit/wxtyEditorBase.h"
#include "sim/EmulatorCatalog.h"
#include "sim/FakeHidTransport.h"
#include "sim/TY164Emulator.h"
#include "support/GuiTest.h"
#include "support/ScriptedPrompter.h"
#include "widgets/wxtyAuiNoteBook.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/listbox.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using orvel::sim::TY164Emulator;
using orvel::test::fileText;
using orvel::test::kHubModel;
using orvel::test::presetTextHolding;
using orvel::test::ScriptedPrompter;

// The model number picks the phaser's key table and is the id its pages are added under; it is
// also spelled out as "241" where the emulator is created, so the two must change together.
constexpr int kPhaserModel = 241;
// Both recall commands are matched against the first byte of an output report, and the byte after
// it is the location. sentTo relies on this layout.
constexpr std::uint8_t kRecallPreset = 0x77;
constexpr std::uint8_t kRecallScene = 0x43;
constexpr const char* kPhaserEditorClass = "TY24X_Modulation_Editor";
// Compared with the prompt as a whole, so the line break and the spacing are part of the
// expectation.
constexpr const char* kChangedSceneQuestion =
    "The current scene has been modified. Would you like to save these changes?\r\nPress Cancel to proceed without "
    "saving.";

// A parameter block of the model's size that its keys carry unchanged.
std::vector<std::uint8_t> patternBlock(int model) {
    // The table is dereferenced unchecked, so this works for a model that has a key table and for
    // no other.
    std::vector<std::uint8_t> block(orvel::presetKeyTableForModel(model)->blockSize);
    for (std::size_t i = 0; i < block.size(); ++i) {
        // Each byte stays within 0 to 63. Because 7 and 64 share no factor, the first 64 bytes all
        // differ: index 0 gives 3, index 1 gives 10, index 9 gives 66 & 63 = 2. A block that was
        // shifted or had two bytes swapped would therefore not compare equal.
        block[i] = static_cast<std::uint8_t>((i * 7 + 3) & 0x3F);
    }
    return block;
}

// The phaser's editor as the frame sees it: it records what the frame asks of
// it and writes a fixed block under the phaser's keys. It is never polled, so
// every read it records is one the frame asked for.
class PhaserEditor : public wxtyEditorBase {
public:
    ~PhaserEditor() override { StopPolling(); }
    void StartPolling() override {}

    // The call is recorded before the base class handles it, so the entries show the state in
    // which the frame made the request, not the state after the recall.
    int RecallDevicePreset(int location) override {
        recalls.push_back(location);
        // An editor without a watched list also records false, the same value as a disabled list.
        // The tests that check this vector therefore need watch() to have been called on the
        // editor first.
        listEnabledAtRecall.push_back(watchedList != nullptr && watchedList->IsEnabled());
        return wxtyEditorBase::RecallDevicePreset(location);
    }
    // The base class is not called. What is kept is the location of the latest recall on record
    // when the read was requested, or -1 if there was none, which is how a test sees that the
    // recall came before the read.
    void ReadDevicePreset() override { readsAfter.push_back(lastRecall ? lastRecall() : -1); }
    // Keeps just the product id of the preset it is handed and applies no parameters, so an import
    // test can tell that the file reached this editor and for which model.
    void LoadPresetXml(rapidxml::xml_node<>* node) override { loadedModels.push_back(orvel::presetProductId(node)); }
    // The output depends on nothing but the block and the key table, which lets the export test
    // compare the whole file with presetTextHolding for the same block.
    void SavePresetXml(rapidxml::xml_document<>& document, rapidxml::xml_node<>* node) override {
        orvel::writePresetKeys(*orvel::presetKeyTableForModel(kPhaserModel), document, node, block);
    }

    std::vector<std::uint8_t> block = patternBlock(kPhaserModel);
    std::vector<int> recalls;
    std::vector<bool> listEnabledAtRecall;
    // For each read: the location the device was last asked to recall.
    std::vector<int> readsAfter;
    std::vector<int> loadedModels;
    // This and lastRecall are filled in by watch(). The pointer is borrowed from the pane and is
    // not deleted here.
    wxWindow* watchedList = nullptr;
    std::function<int()> lastRecall;
};

class FramePresetPane : public orvel::test::FrameWithDevices {
protected:
    // The scenes are stored before the devices are plugged in, so the first listing already has
    // them. Rows count from 0 and their labels from 1: location 4 is listed as "005: Clean Four"
    // and location 9 as "010: Lead Nine".
    void SetUp() override {
        hubEmulator->storeScene(4, "Clean Four", {});
        hubEmulator->storeScene(9, "Lead Nine", {});
        // The factory captures this fixture and reaches the pane through watch(), so it can run
        // only after open() has built the frame, and it has to be unregistered before the fixture
        // goes away.
        orvel::registerEditorFactory(kPhaserEditorClass, [this](const orvel::EditorCreation& creation) {
            auto* editor = new PhaserEditor();
            editor->Create(creation.parent, creation.id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
            editor->SetDevice(creation.device);
            // Connected before the editor is handed back, because opening an editor by
            // double-click leads to a read that must already be able to look up the last recall.
            watch(*editor);
            return static_cast<wxtyEditorBase*>(editor);
        });
        orvel::registerEditorFactory(orvel::kHubEditorClass, [](const orvel::EditorCreation& creation) {
            auto* editor = new HubEditorStandIn();
            editor->Create(creation.parent, creation.id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
            editor->SetDevice(creation.device);
            return static_cast<wxtyEditorBase*>(editor);
        });
    }

    // The empty factories replace the ones from SetUp after the base class has torn down its part.
    // Left registered, the phaser's factory would keep a pointer to a destroyed fixture for the
    // tests that follow.
    void TearDown() override {
        FrameWithDevices::TearDown();
        orvel::registerEditorFactory(kPhaserEditorClass, {});
        orvel::registerEditorFactory(orvel::kHubEditorClass, {});
    }

    // The phaser and the hub plugged in, `selected` shown in the pane.
    void open(int selected) {
        FrameWithDevices::open({phaserEmulator, hubEmulator});
        phaser = device(kPhaserModel);
        hub = dynamic_cast<TY164_USB*>(device(kHubModel));
        ASSERT_NE(phaser, nullptr);
        ASSERT_NE(hub, nullptr);
        document = frame->GetHubSceneDocument();
        manager->SelectDevice(device(selected));
        ASSERT_EQ(pane->m_device, device(selected));
        // At least four rows, so that the small fixed row numbers used on the phaser (0, 1 and 2)
        // are sure to exist.
        ASSERT_GT(pane->m_presetList->GetCount(), 3u);
        // Has to stay the last step: plugging in and listing the devices may send reports, and the
        // tests count from here, several of them expecting none at all.
        transport->clearRecord();
    }

    // Ties an editor to the pane's list and to the transport's record. The lookup runs at the time
    // of the read, so it covers what was sent since the last clearRecord() and gives -1 when no
    // recall is among it.
    void watch(PhaserEditor& editor) {
        editor.watchedList = pane->m_presetList;
        editor.lastRecall = [this] {
            const std::vector<int> sent = sentTo(phaser, kRecallPreset);
            return sent.empty() ? -1 : sent.back();
        };
    }
    // The page is put into the notebook directly and not through the registered factory, so the
    // class name and the watch() call that the factory route would bring are supplied here by
    // hand.
    PhaserEditor* addPhaserPage() {
        auto* editor = dynamic_cast<PhaserEditor*>(addPage<PhaserEditor>(phaser, kPhaserModel, "Nelvo Phaser"));
        editor->m_editorClass = kPhaserEditorClass;
        watch(*editor);
        return editor;
    }
    // Goes through the frame's own OpenHubEditor, and so through the factory. The check is an
    // EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value;
    // callers that use the page check it for null themselves.
    HubEditorStandIn* openHubPage() {
        auto* page = dynamic_cast<HubEditorStandIn*>(frame->OpenHubEditor(hub));
        EXPECT_NE(page, nullptr);
        return page;
    }
    // With no page open the notebook reports wxNOT_FOUND, which would turn into a huge index in
    // the cast, so it is answered with null first.
    wxWindow* selectedPage() const {
        const int selection = notebook->GetSelection();
        return selection == wxNOT_FOUND ? nullptr : notebook->GetPage(static_cast<std::size_t>(selection));
    }

    // The byte after `command` in every report of that command the device got.
    std::vector<int> sentTo(wxtyUsbDevice* target, std::uint8_t command) const {
        std::vector<int> values;
        for (const auto& report : transport->outputReports(target->m_path.ToStdString())) {
            // The size check protects the read of the second byte; a report holding the command
            // alone is skipped. The order of sending is kept, which is why back() is the latest
            // recall.
            if (report.size() > 1 && report[0] == command) {
                values.push_back(report[1]);
            }
        }
        return values;
    }
    // Counts reports of whatever command, so 0 means the device was left entirely alone, a
    // stronger statement than an empty result from sentTo.
    std::size_t reportsTo(wxtyUsbDevice* target) const {
        return transport->outputReports(target->m_path.ToStdString()).size();
    }

    // The user picks a row of the list (-1: none) or double-clicks it; the
    // pane's own handlers send the requests.
    void doubleClickRow(int row) { clickRow(row, wxEVT_LISTBOX_DCLICK); }
    // ProcessEvent runs the pane's handler before it returns. Requests that the pane queues from
    // there are still pending afterwards, so tests of Save flush or wait for the toolkit's events.
    void pressButton(int id) {
        wxCommandEvent press(wxEVT_BUTTON, id);
        pane->GetEventHandler()->ProcessEvent(press);
    }
    // As the pane sends "Export": the device, the row and its stored name.
    void sendExport(wxtyUsbDevice* target, int row, const wxString& name) {
        wxCommandEvent event(wxEVT_PRESET_VIEWER_EXPORT, pane->GetId());
        event.SetEventObject(target);
        event.SetInt(row);
        event.SetString(name);
        pane->GetEventHandler()->ProcessEvent(event);
    }

    // Translates a row to the location number sent to the device. at() throws on a row outside the
    // list, so a wrong row ends the test instead of reading past the end.
    int number(int row) const { return pane->m_locations.at(static_cast<std::size_t>(row)).number; }
    wxString rowText(int row) const { return pane->m_presetList->GetString(static_cast<unsigned>(row)); }
    wxString path(const std::string& name) const { return wxString::FromUTF8((home.path() / name).string()); }
    static wxString workingFolder() { return wxGetCwd() + "/"; }

    // Requests pile up over a whole test and are not cleared between the cases of a loop. Loops
    // therefore look at back() or at the count taken before the action, and the totals after a
    // loop cover all its cases.
    ScriptedPrompter prompter;
    // Kept by the fixture as well as handed to the transport, so a test can store scenes before
    // plugging in and ask the hub afterwards what it really recalled or committed.
    std::shared_ptr<orvel::sim::DeviceEmulator> phaserEmulator = orvel::sim::createEmulator("241");
    std::shared_ptr<TY164Emulator> hubEmulator = std::make_shared<TY164Emulator>();
    // These three stay null until open() has run. They point at objects obtained from the frame
    // and its devices, and the fixture does not delete them.
    wxtyUsbDevice* phaser = nullptr;
    TY164_USB* hub = nullptr;
    HubSceneDocument* document = nullptr;
};

// ---- Selecting and double-clicking rows ----

TEST_F(FramePresetPane, ARowOfADeviceWithAnEditorPageIsRecalledThroughThatPageWhichComesForward) {
    open(kPhaserModel);
    // A page of another device takes index 0. Selecting it before the click gives the phaser's
    // page something to come forward from; alone in the notebook it would be in front anyway.
    addPage(nullptr, 262, "Oskaran Reverb - Offline");
    PhaserEditor* editor = addPhaserPage();
    notebook->SetSelection(0);
    const int lastRow = static_cast<int>(pane->m_locations.size()) - 1;
    // The phaser's rows are not its location numbers: the user presets come
    // after the toggle positions.
    ASSERT_NE(number(0), 0);

    // The first and the last row stand for the two groups, a toggle position and a user preset.
    // With one group alone, a mix-up between row and location number could go unnoticed.
    for (const int row : {0, lastRow}) {
        SCOPED_TRACE(row);
        notebook->SetSelection(0);
        // Marked as edited on purpose, so that the checks below prove the recall clears the mark
        // on the editor and on the device. The recorders are emptied because the second pass
        // expects exactly one entry again.
        editor->SetPresetEdited(true);
        editor->recalls.clear();
        editor->listEnabledAtRecall.clear();
        transport->clearRecord();

        clickRow(row);
        EXPECT_EQ(editor->recalls, std::vector<int>{number(row)});
        EXPECT_EQ(sentTo(phaser, kRecallPreset), std::vector<int>{number(row)});
        EXPECT_EQ(editor->listEnabledAtRecall, std::vector<bool>{false}) << "the list waits for the recall";
        EXPECT_TRUE(pane->m_presetList->IsEnabled());
        EXPECT_EQ(selectedPage(), editor);
        EXPECT_FALSE(editor->IsPresetEdited());
        EXPECT_FALSE(phaser->m_presetEdited.load());
    }
    EXPECT_EQ(notebook->GetPageCount(), 2u);
}

TEST_F(FramePresetPane, WithoutAnEditorPageTheDeviceRecallsTheRowAndNoRowSendsNothing) {
    open(kPhaserModel);
    struct Case {
        const char* what;
        bool page;
        int row;
        bool recalled;
    };
    const Case cases[] = {
        {"no page, first row", false, 0, true},
        {"no page, third row", false, 2, true},
        {"no page, no row", false, -1, false},
        {"a page, no row", true, -1, false},
    };
    // The cases share one frame and a page stays once it is added, so the case with a page has to
    // come last. Placed earlier it would give the "no page" cases a page to recall through.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PhaserEditor* editor = c.page ? addPhaserPage() : nullptr;
        transport->clearRecord();

        clickRow(c.row);
        if (c.recalled) {
            EXPECT_EQ(sentTo(phaser, kRecallPreset), std::vector<int>{number(c.row)});
        } else {
            // Both devices are checked, since a click that picks no row must not fall through to
            // the one the pane is not showing.
            EXPECT_EQ(reportsTo(phaser), 0u);
            EXPECT_EQ(reportsTo(hub), 0u);
        }
        if (editor != nullptr) {
            EXPECT_TRUE(editor->recalls.empty());
        }
        EXPECT_EQ(notebook->GetPageCount(), c.page ? 1u : 0u) << "a selection opens no editor";
        EXPECT_TRUE(pane->m_presetList->IsEnabled());
    }
}

TEST_F(FramePresetPane, AHubSceneWithoutTheHubEditorIsRecalledAndTheHubEditorOpensOnIt) {
    open(kHubModel);
    // The page records one recall and the hub receives one, although an editor is opened on the
    // way: opening it must not lead to a second recall of the same scene.
    const int location = pane->m_scenes.at(9).location;

    clickRow(9);
    EXPECT_EQ(sentTo(hub, kRecallScene), std::vector<int>{location});
    EXPECT_EQ(hubEmulator->recalledScene(), location);
    ASSERT_EQ(notebook->GetPageCount(), 1u);
    auto* hubPage = dynamic_cast<HubEditorStandIn*>(selectedPage());
    ASSERT_NE(hubPage, nullptr);
    EXPECT_EQ(hubPage->m_device, hub);
    EXPECT_EQ(hubPage->recalledLocations, std::vector<int>{location});
    EXPECT_TRUE(prompter.requests().empty()) << "an unchanged scene asks nothing";
    EXPECT_TRUE(pane->m_presetList->IsEnabled());
}

TEST_F(FramePresetPane, AChangedHubSceneIsOfferedForSavingBeforeTheNextSceneIsRecalled) {
    open(kHubModel);
    HUB_SCENE_DATA* scene = document->newNamedScene("Warm Lead");
    // Location 4 already holds a scene, so the changed one has a place of its own, and answer 0
    // stores it there without a further dialog for the location.
    scene->location = 4;
    document->setModified(true);

    prompter.answerChoice(0);  // into its own location
    clickRow(9);

    ASSERT_EQ(prompter.requests().size(), 1u);
    EXPECT_EQ(prompter.requests()[0].kind, ScriptedPrompter::Kind::SingleChoice);
    EXPECT_EQ(prompter.requests()[0].message, kChangedSceneQuestion);
    EXPECT_EQ(hubEmulator->lastCommitMode(4), 0) << "the changed scene was stored";
    const auto reports = transport->outputReports(hub->m_path.ToStdString());
    std::size_t recall = 0;
    // Finds the first recall among the reports. An index above 0 means that something was sent
    // ahead of it, here the store; an index equal to the size means there was no recall, which is
    // ruled out before the entry is read.
    while (recall < reports.size() && reports[recall][0] != kRecallScene) {
        ++recall;
    }
    ASSERT_LT(recall, reports.size());
    EXPECT_GT(recall, 0u) << "the scene was stored before the recall";
    EXPECT_EQ(reports[recall][1], 9);
    EXPECT_EQ(hubEmulator->recalledScene(), 9);
    EXPECT_TRUE(pane->m_presetList->IsEnabled());
}

TEST_F(FramePresetPane, AChangedHubSceneThatWasNotStoredStaysAndTheClickedSceneIsNotRecalled) {
    open(kHubModel);
    HubEditorStandIn* hubPage = openHubPage();
    ASSERT_NE(hubPage, nullptr);
    const std::string hubPath = hub->m_path.ToStdString();
    enum class Fault { HubSilent, SceneRefused, NoLocationChosen };
    struct Case {
        const char* what;
        int location;  // of the changed scene
        int choice;
        Fault fault;
        int rowAfter;
    };
    // The first four cases return to row 4, the changed scene's own row. The last scene has
    // location 255 and so no row, and although its choice is 0 like "own location", it ends up in
    // the location dialog.
    const Case cases[] = {
        {"own location, the hub does not confirm", 4, 0, Fault::HubSilent, 4},
        {"own location, a pedal no scene entry holds", 4, 0, Fault::SceneRefused, 4},
        {"another location, the hub does not confirm", 4, 1, Fault::HubSilent, 4},
        {"another location, the dialog cancelled", 4, 1, Fault::NoLocationChosen, 4},
        {"never stored, the dialog cancelled", 255, 0, Fault::NoLocationChosen, wxNOT_FOUND},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The user was on the changed scene's row.
        document->setModified(false);
        // The last case skips this click, so the list still stands where the case before left it,
        // on row 4. Its expected wxNOT_FOUND thus follows from the scene's location and not from
        // the row that was selected earlier.
        if (c.location < 128) {
            clickRow(c.location);
        }
        // Made after the click on its row, so that recalling row 4 can neither replace the edited
        // scene nor run into the question about unsaved changes.
        HUB_SCENE_DATA* scene = document->newNamedScene("Warm Lead");
        scene->location = static_cast<std::uint8_t>(c.location);
        scene->pedals[0].productId = 262;
        scene->pedals[0].midiChannel = 3;
        scene->pedals[0].paramCount = 40;
        // No transport fault is set for this case. The scene itself is what cannot be stored,
        // because of a pedal with as many parameters as HUB_PEDAL_DATA can hold, so the failure
        // has to be noticed without the hub falling silent.
        if (c.fault == Fault::SceneRefused) {
            scene->pedals[0].productId = 249;
            scene->pedals[0].paramCount = HUB_PEDAL_DATA::kParamCapacity;
        }
        // A copy by value, because `scene` points into the document: comparing through the pointer
        // would compare the scene with itself and miss a change made in place.
        const HUB_SCENE_DATA edited = *scene;
        document->setModified(true);
        hubPage->SetPresetEdited(true);
        hubPage->recalledLocations.clear();
        const int recalledBefore = hubEmulator->recalledScene();
        // Cleared after the click on row 4, whose recall would otherwise be counted as one made
        // over the changed scene. The write fault is set later still, since that click needs a hub
        // that answers.
        transport->clearRecord();
        if (c.fault == Fault::HubSilent) {
            transport->failWriteAfter(hubPath, 0);
        }

        prompter.answerChoice(c.choice);
        // A cancelled dialog is the user's own decision and brings no message, so an answer is
        // prepared only for the cases in which storing was tried and failed.
        if (c.fault != Fault::NoLocationChosen) {
            prompter.answerMessage(wxOK);  // told that the hub did not take it
        }
        const std::function<int(wxtySaveAsDialog&)> cancel = [](wxtySaveAsDialog&) { return wxID_CANCEL; };
        // Lives until the end of the pass, so it is in place while the click below runs the
        // dialog. Row 12 is neither the scene's own location nor the clicked one.
        orvel::test::SaveAsDialogAnswer answer(c.fault == Fault::NoLocationChosen ? cancel : orvel::test::pickRow(12));
        clickRow(9);
        // Lifted before the checks, so that the next case can recall row 4 and the final click can
        // reach the hub.
        transport->clearFaults(hubPath);

        EXPECT_TRUE(sentTo(hub, kRecallScene).empty()) << "nothing recalled over the changed scene";
        EXPECT_EQ(hubEmulator->recalledScene(), recalledBefore);
        EXPECT_TRUE(hubPage->recalledLocations.empty());
        ASSERT_NE(document->scene(), nullptr);
        EXPECT_EQ(*document->scene(), edited) << "the edits are intact";
        EXPECT_TRUE(document->isModified());
        EXPECT_TRUE(hubPage->IsPresetEdited());
        EXPECT_EQ(pane->m_presetList->GetSelection(), c.rowAfter);
        EXPECT_EQ(pane->m_lastSelection, c.rowAfter);
        if (c.rowAfter != wxNOT_FOUND) {
            EXPECT_EQ(rowText(c.rowAfter), "005: Clean Four*") << "still marked as changed";
        }
        EXPECT_EQ(rowText(9), "010: Lead Nine");
        EXPECT_TRUE(pane->m_presetList->IsEnabled());
    }

    // Once the changes are dropped the clicked scene is recalled as usual.
    prompter.answerChoice(-1);
    // The answer -1 is the question's Cancel, which by its own text goes on without saving. What
    // is dropped is the scene of the last case, still marked as modified at this point.
    clickRow(9);
    EXPECT_EQ(hubPage->recalledLocations, std::vector<int>{9}) << "through the hub editor's page";
    EXPECT_EQ(rowText(4), "005: Clean Four") << "the mark went with the selection";
}

TEST_F(FramePresetPane, DoubleClickingOpensAnEditorOnlyWhenTheDeviceHasNone) {
    open(kPhaserModel);

    doubleClickRow(1);
    ASSERT_EQ(notebook->GetPageCount(), 1u);
    auto* editor = dynamic_cast<PhaserEditor*>(notebook->GetPage(0));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->m_device, phaser);
    EXPECT_EQ(sentTo(phaser, kRecallPreset), std::vector<int>{number(1)});
    // The entry is the location on record at the time of the read. A read made ahead of the recall
    // would have left -1 here.
    EXPECT_EQ(editor->readsAfter, std::vector<int>{number(1)}) << "one read, of the preset the device recalled";

    // With the editor open the selection that came with the click recalled
    // the row already.
    transport->clearRecord();
    doubleClickRow(2);
    EXPECT_EQ(reportsTo(phaser), 0u);
    EXPECT_EQ(notebook->GetPageCount(), 1u);
    EXPECT_EQ(editor->readsAfter.size(), 1u);
    // Nothing clears this vector in the test, so it covers the first double-click too: that recall
    // was sent by the device itself before the page took over, not through the new editor.
    EXPECT_TRUE(editor->recalls.empty());
}

// The window keeps painting through every command of the pane that talks to
// a device: each exchange is made from a worker, none from the GUI thread,
// and the device ends as it did when the GUI thread made them.
TEST_F(FramePresetPane, ThePanesCommandsTalkToTheDeviceFromAWorker) {
    open(kPhaserModel);
    struct Case {
        const char* what;
        int selected;
        std::function<void()> act;
        std::function<void()> check;
    };
    // The cases run in order on one frame. The hub editor that the third case opens is still there
    // for the two after it, so "without the hub editor" holds for that case because it comes first
    // among the hub's.
    const std::vector<Case> cases{
        {"a pedal row selected without a page", kPhaserModel, [&] { clickRow(2); },
         [&] { EXPECT_EQ(sentTo(phaser, kRecallPreset), std::vector<int>{number(2)}); }},
        {"a pedal row double-clicked", kPhaserModel, [&] { doubleClickRow(1); },
         [&] {
             EXPECT_EQ(sentTo(phaser, kRecallPreset), std::vector<int>{number(1)});
             auto* editor = dynamic_cast<PhaserEditor*>(selectedPage());
             ASSERT_NE(editor, nullptr);
             EXPECT_EQ(editor->readsAfter, std::vector<int>{number(1)});
             // Closes the phaser's page again, so that the hub cases start from an empty notebook.
             notebook->DeletePage(0);
         }},
        {"a hub scene selected without the hub editor", kHubModel, [&] { clickRow(9); },
         [&] { EXPECT_EQ(hubEmulator->recalledScene(), pane->m_scenes.at(9).location); }},
        {"a changed scene saved before the next one", kHubModel,
         [&] {
             HUB_SCENE_DATA* scene = document->newNamedScene("Warm Lead");
             scene->location = 4;
             document->setModified(true);
             prompter.answerChoice(0);
             clickRow(9);
         },
         [&] {
             EXPECT_EQ(hubEmulator->lastCommitMode(4), 0);
             EXPECT_EQ(hubEmulator->recalledScene(), 9);
         }},
        {"the hub scene saved from the pane", kHubModel,
         [&] {
             clickRow(4);
             document->newNamedScene("Stored Four")->location = 4;
             document->setModified(true);
             pressButton(PresetViewer::kSaveId);
             // Flushed within the action, not in the check, so that a report sent while a queued
             // Save request is handled still falls between the two counts.
             orvel::test::flushToolkitEvents();
         },
         [&] {
             EXPECT_EQ(orvel::trimmedSceneName(hub->readSceneName(4)), "Stored Four");
             EXPECT_FALSE(document->isModified());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        manager->SelectDevice(device(c.selected));
        // Keeps a scene left unsaved by an earlier case from raising the save question, for which
        // no answer would be prepared.
        document->setModified(false);
        transport->clearRecord();
        // Taken after the device was selected, so the listing is not counted. The difference is
        // used because the counter is not reset here.
        const std::uint64_t before = transport->guiThreadReportCount();
        c.act();
        EXPECT_EQ(transport->guiThreadReportCount() - before, 0u);
        // Runs after the comparison on purpose: a check may itself talk to the device from this
        // thread, as the one that calls readSceneName(4) does, and that must not count against the
        // command.
        c.check();
        EXPECT_TRUE(pane->m_presetList->IsEnabled());
    }
}

// ---- Import ----

TEST_F(FramePresetPane, ImportAsksForASceneFileForTheHubEditorAndAPresetFileOtherwise) {
    open(kHubModel);
    HubEditorStandIn* hubPage = openHubPage();
    PhaserEditor* phaserPage = addPhaserPage();
    struct Case {
        wxWindow* selected;
        const char* message;
        const char* wildcard;
    };
    // The selected page is the one thing that differs between the cases, so it is what decides
    // between a scene file and a preset file.
    const Case cases[] = {
        {hubPage, "Import Scene from File...", "Preset Files (*.scn)|*.scn"},
        {phaserPage, "Import Preset from File...", "Preset Files (*.pre)|*.pre"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        notebook->SetSelection(static_cast<std::size_t>(notebook->GetPageIndex(c.selected)));
        // Copied before the dialog, because the document's scene would be changed in place by an
        // import.
        const HUB_SCENE_DATA sceneBefore = *document->scene();
        prompter.answerOpenFile("");  // Cancel
        pressButton(PresetViewer::kImportId);

        const ScriptedPrompter::Request& asked = prompter.requests().back();
        EXPECT_EQ(asked.kind, ScriptedPrompter::Kind::OpenFile);
        EXPECT_EQ(asked.message, c.message);
        EXPECT_EQ(asked.wildcard, c.wildcard);
        EXPECT_EQ(asked.folder, workingFolder());
        EXPECT_EQ(asked.value, "");
        EXPECT_EQ(asked.style, orvel::kFileMustExist);
        EXPECT_EQ(*document->scene(), sceneBefore);
        EXPECT_EQ(hubPage->targetLocation, -2) << "Cancel imports nothing";
        EXPECT_TRUE(phaserPage->loadedModels.empty());
    }
    EXPECT_EQ(prompter.requests().size(), 2u);
    EXPECT_EQ(notebook->GetPageCount(), 2u);
}

TEST_F(FramePresetPane, AChosenFileIsImportedForTheSelectedRow) {
    // A scene file into the hub editor, for the hub's row.
    open(kHubModel);
    // A separate document serves to write the file, so the frame's own scene does not carry the
    // name "From File" before the import brings it in.
    HubSceneDocument sceneFile;
    sceneFile.newNamedScene("From File");
    ASSERT_TRUE(orvel::writeSceneFile(home.path() / "from.scn", sceneFile));
    HubEditorStandIn* hubPage = openHubPage();
    // Setting the selection from code sends no list event in wxWidgets, so nothing is recalled.
    // Import has to take its target from the list's current row.
    pane->m_presetList->SetSelection(12);
    prompter.answerOpenFile(path("from.scn"));
    pressButton(PresetViewer::kImportId);
    EXPECT_EQ(hubPage->targetLocation, 12);
    EXPECT_EQ(document->scene()->name, "From File");
    EXPECT_TRUE(rowText(12).Contains("From File")) << rowText(12);

    // A preset file into the phaser's editor, for the phaser's row.
    manager->SelectDevice(phaser);
    PhaserEditor* phaserPage = addPhaserPage();
    notebook->SetSelection(static_cast<std::size_t>(notebook->GetPageIndex(phaserPage)));
    // The temporary stream is destroyed at the end of this statement, which closes the file, so it
    // is complete before Import opens it.
    std::ofstream(home.path() / "Sweep.pre", std::ios::binary)
        << presetTextHolding(kPhaserModel, patternBlock(kPhaserModel));
    pane->m_presetList->SetSelection(1);
    prompter.answerOpenFile(path("Sweep.pre"));
    pressButton(PresetViewer::kImportId);
    EXPECT_EQ(phaserPage->loadedModels, std::vector<int>{kPhaserModel});
    // The file's text was made from a model and a block alone, so the name in the row comes from
    // the file name: "Sweep.pre" is listed as "Sweep".
    EXPECT_TRUE(rowText(1).Contains("Sweep")) << rowText(1);
}

TEST_F(FramePresetPane, ImportWithoutAnEditorPageOpensTheHubEditorOnlyForTheHub) {
    open(kPhaserModel);
    // No answer is prepared, since no dialog may appear. The phaser has an editor factory
    // registered as well, so the empty notebook shows that Import leaves it unused.
    pressButton(PresetViewer::kImportId);
    EXPECT_TRUE(prompter.requests().empty()) << "nothing to import into";
    EXPECT_EQ(notebook->GetPageCount(), 0u);

    HubSceneDocument sceneFile;
    sceneFile.newNamedScene("Opened For It");
    ASSERT_TRUE(orvel::writeSceneFile(home.path() / "opened.scn", sceneFile));
    manager->SelectDevice(hub);
    prompter.answerOpenFile(path("opened.scn"));
    pressButton(PresetViewer::kImportId);
    ASSERT_EQ(prompter.requests().size(), 1u);
    EXPECT_EQ(prompter.requests()[0].message, "Import Scene from File...");
    ASSERT_EQ(notebook->GetPageCount(), 1u);
    auto* hubPage = dynamic_cast<HubEditorStandIn*>(selectedPage());
    ASSERT_NE(hubPage, nullptr);
    // The new page works on the frame's own document, so the scene read from the file is the one
    // that Save and Export handle later.
    EXPECT_EQ(hubPage->document, document);
    EXPECT_EQ(document->scene()->name, "Opened For It");
}

// ---- Export ----

TEST_F(FramePresetPane, ExportWritesTheOpenEditorsSceneOrPresetUnderTheDialogsName) {
    open(kHubModel);
    HubEditorStandIn* hubPage = openHubPage();
    PhaserEditor* phaserPage = addPhaserPage();
    HUB_SCENE_DATA* scene = document->newNamedScene("Two Pedals");
    scene->location = 4;
    HUB_PEDAL_DATA delay;
    delay.productId = 260;
    delay.midiChannel = 3;
    delay.engaged = 1;
    HUB_PEDAL_DATA reverb;
    reverb.productId = 262;
    reverb.midiChannel = 7;
    // Pedals take the slots in the order they are added: the delay becomes slot 0 and the reverb
    // slot 1, which leaves slot 2 empty for the check on the file.
    ASSERT_TRUE(document->addPedal(delay));
    ASSERT_TRUE(document->addPedal(reverb));
    // An older file is replaced whole.
    std::ofstream(home.path() / "scene.scn") << "old";

    struct Case {
        const char* what;
        wxtyUsbDevice* device;
        wxString name;
        std::string file;
        const char* message;
        const char* wildcard;
        std::function<void(const std::string&)> check;
    };
    // The hub's row is named "Clean Four" while the edited scene is "Two Pedals". The dialog must
    // suggest the first and the file must contain the second, so the two names cannot be confused
    // unnoticed.
    const Case cases[] = {
        {"the hub's scene", hub, "Clean Four", "scene.scn", "Export Scene to File...", "Scene Files (*.scn)|*.scn",
         [&](const std::string& text) {
             orvel::SceneFileDocument file;
             ASSERT_EQ(file.read(text), orvel::SceneReadStatus::ok);
             ASSERT_NE(file.scene(), nullptr) << "a vandrimel_scene element";
             const std::optional<HUB_SCENE_DATA> read = HubSceneDocument::readXml(file.scene());
             ASSERT_TRUE(read);
             EXPECT_EQ(read->name, "Two Pedals");
             EXPECT_EQ(read->location, 4);
             for (std::size_t slot = 0; slot < 2; ++slot) {
                 // Compared with the live scene through the pointer taken above, so the slots
                 // follow whatever the document holds when the export is made.
                 EXPECT_EQ(read->pedals[slot].productId, scene->pedals[slot].productId);
                 EXPECT_EQ(read->pedals[slot].midiChannel, scene->pedals[slot].midiChannel);
                 EXPECT_EQ(read->pedals[slot].engaged, scene->pedals[slot].engaged);
             }
             EXPECT_TRUE(read->pedals[2].isEmpty());
         }},
        {"the phaser's preset", phaser, "Phase Sweep", "phaser.pre", "Export Preset to File...",
         "Preset Files (*.pre)|*.pre",
         [&](const std::string& text) {
             orvel::PresetDocument file;
             ASSERT_EQ(file.read(text), orvel::PresetReadStatus::ok);
             EXPECT_EQ(file.productId(), kPhaserModel) << "the model number, not the USB product id";
             EXPECT_EQ(text, presetTextHolding(kPhaserModel, phaserPage->block)) << "the editor's keys, nothing else";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompter.answerSaveFile(path(c.file));
        sendExport(c.device, 0, c.name);

        const ScriptedPrompter::Request& asked = prompter.requests().back();
        EXPECT_EQ(asked.kind, ScriptedPrompter::Kind::SaveFile);
        EXPECT_EQ(asked.message, c.message);
        EXPECT_EQ(asked.wildcard, c.wildcard);
        EXPECT_EQ(asked.folder, workingFolder());
        EXPECT_EQ(asked.value, c.name);
        EXPECT_EQ(asked.style, orvel::kFileOverwritePrompt);
        c.check(fileText(home.path() / c.file));
    }
    EXPECT_EQ(prompter.requests().size(), 2u) << "no message after a written file";
    EXPECT_EQ(hubPage->document, document);
}

TEST_F(FramePresetPane, AFailedExportIsToldAndLeavesWhatWasThereUnchanged) {
    open(kPhaserModel);
    addPhaserPage();
    const std::filesystem::path folder = home.path() / "folder.pre";
    // The folder is given a file so that it is not empty and a loss of its content would show, not
    // just its removal.
    std::filesystem::create_directory(folder);
    std::ofstream(folder / "inside.pre") << "kept";
    // An ordinary file used as if it were a folder: a path below it cannot be created, so this
    // export fails at the parent while the first one fails at the target itself.
    const std::filesystem::path inTheWay = home.path() / "plain";
    std::ofstream(inTheWay) << "kept too";

    struct Case {
        const char* what;
        std::filesystem::path target;
    };
    const Case cases[] = {
        {"the target is a folder", folder},
        {"the target's folder is a file", inTheWay / "phaser.pre"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompter.answerSaveFile(wxString::FromUTF8(c.target.string()));
        prompter.answerMessage(wxOK);
        sendExport(phaser, 0, "Phase Sweep");

        const ScriptedPrompter::Request& told = prompter.requests().back();
        EXPECT_EQ(told.kind, ScriptedPrompter::Kind::Message);
        EXPECT_EQ(told.caption, "Export Failed");
        EXPECT_FALSE(told.message.empty());
        EXPECT_EQ(told.style, wxOK | wxCENTRE | wxICON_ERROR);
        EXPECT_TRUE(std::filesystem::is_directory(folder));
        EXPECT_EQ(fileText(folder / "inside.pre"), "kept");
        EXPECT_EQ(fileText(inTheWay), "kept too");
    }
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++entries;
    }
    EXPECT_EQ(entries, 1u) << "no temporary file is left beside the target";
}

TEST_F(FramePresetPane, ExportWritesNothingOnCancelOrWithoutTheDevicesEditor) {
    open(kPhaserModel);
    // A default-constructed iterator is the end of a directory walk, so this counts the entries.
    // It is compared with a later count because the folder need not be empty to begin with.
    const auto filesBefore = std::distance(std::filesystem::directory_iterator(home.path()), {});

    sendExport(phaser, 0, "Phase Sweep");
    EXPECT_TRUE(prompter.requests().empty()) << "no editor to export from";

    addPhaserPage();
    // An empty path is the answer for Cancel. The dialog is reached this time because the phaser
    // now has a page.
    prompter.answerSaveFile("");
    sendExport(phaser, 0, "Phase Sweep");
    ASSERT_EQ(prompter.requests().size(), 1u);
    EXPECT_EQ(prompter.requests()[0].kind, ScriptedPrompter::Kind::SaveFile);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.path()), {}), filesBefore);
}

// ---- Storing the hub scene ----

TEST_F(FramePresetPane, AStoredSceneClearsEveryUnsavedMarkAndARefusedOneKeepsThem) {
    open(kHubModel);
    HubEditorStandIn* hubPage = openHubPage();
    int editedEvents = 0;
    // The handler passes the event on with Skip(), so counting it does not keep it from the
    // handlers that would otherwise receive it.
    hubPage->Bind(wxEVT_EDITOR_PRESET_EDITED, [&](wxCommandEvent& event) {
        ++editedEvents;
        event.Skip();
    });
    struct Case {
        const char* what;
        bool saveAs;
        bool stored;
    };
    const Case cases[] = {
        {"Save, stored", false, true},
        {"Save, refused", false, false},
        {"Save As, stored", true, true},
        {"Save As, refused", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HUB_SCENE_DATA* scene = document->newNamedScene("Warm Lead");
        scene->location = 4;
        document->setModified(true);
        pane->UpdateListItem(4, true);
        hubPage->SetPresetEdited(true);
        // Delivers what marking the scene has queued before the counter is set back to 0.
        // Otherwise those events would arrive later and be counted as caused by the store.
        orvel::test::flushToolkitEvents();
        ASSERT_TRUE(hub->m_presetEdited.load());
        // The marks are confirmed first; without them, the cases that expect them cleared would
        // pass even if nothing happened.
        ASSERT_TRUE(rowText(4).EndsWith("*"));
        editedEvents = 0;
        const int nameRefreshes = hubPage->sceneNameRefreshes;

        int calls = 0;
        std::optional<HUB_SCENE_DATA> copy;
        HUB_SCENE_DATA* given = nullptr;
        std::shared_ptr<wxClientData> request;
        if (c.saveAs) {
            request = std::make_shared<PresetViewerStoreSceneAs>([&](HUB_SCENE_DATA* current) {
                ++calls;
                given = current;
                return c.stored;
            });
        } else {
            request = std::make_shared<PresetViewerStoreScene>([&](HUB_SCENE_DATA current) {
                ++calls;
                copy = current;
                current.name = "Changed By The Store";
                return c.stored;
            });
        }
        // wxQueueEvent takes over the event and returns at once, and the request is shared with
        // it. The handler runs later from the event loop, so the variables captured by reference
        // have to outlive the wait below.
        wxQueueEvent(pane, new PresetViewerRequestEvent(
                               c.saveAs ? wxEVT_PRESET_VIEWER_STORE_SCENE_AS : wxEVT_PRESET_VIEWER_STORE_SCENE,
                               pane->GetId(), request));
        ASSERT_TRUE(orvel::test::waitForToolkit([&] { return calls > 0; }));
        // The wait ends as soon as the callback has been entered, but the marks depend on what it
        // returns. This lets the rest of the handling finish before they are checked.
        orvel::test::flushToolkitEvents();

        EXPECT_EQ(calls, 1);
        if (c.saveAs) {
            EXPECT_EQ(given, document->scene()) << "Save As gets the scene itself";
        } else {
            ASSERT_TRUE(copy);
            EXPECT_EQ(*copy, *document->scene());
            EXPECT_EQ(document->scene()->name, "Warm Lead") << "Save gets a copy";
        }
        EXPECT_EQ(document->isModified(), !c.stored);
        // The callback stores nothing in the hub, so the row keeps the name "Clean Four" either
        // way and just the asterisk tells the outcomes apart.
        EXPECT_EQ(rowText(4), c.stored ? "005: Clean Four" : "005: Clean Four*");
        EXPECT_EQ(hubPage->IsPresetEdited(), !c.stored);
        EXPECT_EQ(hub->m_presetEdited.load(), !c.stored);
        EXPECT_EQ(editedEvents, 0) << "the marks were redrawn already";
        // The counter grows over the whole test, so the difference is taken. One refresh is
        // expected for a successful Save As and none in the other three cases.
        EXPECT_EQ(hubPage->sceneNameRefreshes - nameRefreshes, c.saveAs && c.stored ? 1 : 0);
    }
}

// ---- Refresh ----

TEST_F(FramePresetPane, ASceneNamedWithBlanksOnlyIsListedAndSavedOverAsAStoredScene) {
    hubEmulator->storeScene(20, "", {});  // the hub keeps 32 blanks as its name
    open(kHubModel);
    struct Case {
        const char* what;
        int row;
        wxString listed;
        bool asksForName;
    };
    // Both rows would look empty if judged by the name alone. The flag separates them: row 20
    // holds a scene and is listed with nothing after "021: ", while row 21 holds none.
    const Case cases[] = {
        {"named with blanks only", 20, "021: ", false},
        {"no scene stored", 21, "022: --empty--", true},
    };
    // The rows are checked as first listed and again after Refresh, so both ways of filling the
    // list must treat a blank name alike.
    for (const bool refreshed : {false, true}) {
        SCOPED_TRACE(refreshed ? "after Refresh" : "as the hub was listed");
        if (refreshed) {
            pressButton(PresetViewer::kRefreshId);
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            EXPECT_EQ(rowText(c.row), c.listed);
            EXPECT_EQ(pane->m_scenes.at(static_cast<std::size_t>(c.row)).emptyFlag, c.asksForName ? 1 : 0);
        }
    }

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clickRow(c.row);
        HUB_SCENE_DATA* scene = document->newNamedScene("Warm Lead");
        scene->location = static_cast<std::uint8_t>(c.row);
        document->setModified(true);
        // The count before Save is also the index of the first new request. The comparison of
        // sizes below guards that index for the case in which nothing is asked.
        const std::size_t asked = prompter.requests().size();
        if (c.asksForName) {
            prompter.answerText(wxString("Warm Lead"));
        }

        pressButton(PresetViewer::kSaveId);
        // Save is carried out after the button handler returns, so the test waits until the hub
        // reports a commit for this row before it looks at the mode.
        ASSERT_TRUE(orvel::test::waitForToolkit([&] { return hubEmulator->lastCommitMode(c.row) >= 0; }));
        EXPECT_EQ(hubEmulator->lastCommitMode(c.row), 2);
        const bool askedForName =
            prompter.requests().size() > asked && prompter.requests()[asked].kind == ScriptedPrompter::Kind::TextEntry;
        EXPECT_EQ(askedForName, c.asksForName) << "a stored scene is saved over under the scene's own name";
    }
}

TEST_F(FramePresetPane, RefreshListsTheSelectedDeviceAgain) {
    open(kPhaserModel);
    const wxArrayString rows = pane->m_presetList->GetStrings();

    pressButton(PresetViewer::kRefreshId);
    EXPECT_EQ(pane->m_device, phaser);
    EXPECT_EQ(pane->m_presetList->GetStrings(), rows);
    EXPECT_EQ(pane->m_locations.size(), phaser->m_presetLocations.size());
    // open() cleared the record as its last step and nothing but Refresh has run since, so the
    // reports counted here are its own.
    EXPECT_GT(reportsTo(phaser), 0u) << "read from the device, not from what the pane held";
}

}  // namespace
