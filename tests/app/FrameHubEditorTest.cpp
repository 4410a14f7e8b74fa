// The main window with the real hub scene editor (not the other app tests'
// stand-in), on an emulated hub with two pedals and two stored scenes: a
// scene row picked in the pane opens the editor on that scene and recalls it
// on the hub, a later row is recalled through the open editor, a scene file
// imported for a listed row reaches the editor's view and the hub's scene
// list, an attached pedal added in the editor comes with its settings, and
// none of the hub's operations writes a report from the GUI thread.

#include "app/FrameWithDevices.h"
#include "app/OrvelDesktopFrame.h"
#include "device/models/TY164_USB.h"
#include "documents/HubSceneDocument.h"
#include "documents/SceneFile.h"
#include "editors/kit/EditorRegistry.h"
#include "hub/TY164_Hub_Editor.h"
#include "sim/TY164Emulator.h"
#include "support/GuiTest.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>
#include <wx/listbox.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using orvel::sim::TY164Emulator;
using orvel::test::kHubModel;

// Runs the main window against an emulated hub and compares three views of the same scene: the
// cells in the editor, the frame's scene document and the state the emulator holds. SetUp plugs
// the pedals and stores the scenes before the frame opens, then selects the hub so that clickRow
// has its scene rows to pick. Tests act through rows, button events or direct frame calls, let
// flushToolkitEvents run what was queued where needed, and then check. The emulator object is
// shared with the frame's devices, so a test reads the hub's side directly.
class FrameHubEditor : public orvel::test::FrameWithDevices {
protected:
    void SetUp() override {
        orvel::registerHubEditor();
        hubEmulator->plugPedal(0, 244, 3);
        hubEmulator->plugPedal(2, 263, 5, 18, 2);
        // The stored scenes are built from the plugged pedals, so plugging has to come first.
        // Scene 4 holds one pedal and scene 9 both, which lets a recall of the wrong row show in
        // the cells as well as in the title.
        hubEmulator->storeScene(4, "Clean Four", {hubEmulator->pedal(0)});
        hubEmulator->storeScene(9, "Lead Nine", {hubEmulator->pedal(0), hubEmulator->pedal(2)});
        FrameWithDevices::open({hubEmulator});
        hub = dynamic_cast<TY164_USB*>(device(kHubModel));
        // A fatal failure in SetUp keeps the test body from running, so the tests use hub without
        // checking it again.
        ASSERT_NE(hub, nullptr);
        manager->SelectDevice(hub);
        ASSERT_EQ(pane->m_device, hub);
    }
    void TearDown() override {
        FrameWithDevices::TearDown();
        // The registration is made outside the fixture object and would outlast it. The empty
        // factory takes its place, so a later test in the same process does not start with this
        // one.
        orvel::registerEditorFactory(orvel::kHubEditorClass, {});
    }

    TY164_Hub_Editor* hubPage() const {
        const int selection = notebook->GetSelection();
        return selection == wxNOT_FOUND
                   ? nullptr
                   : dynamic_cast<TY164_Hub_Editor*>(notebook->GetPage(static_cast<std::size_t>(selection)));
    }
    // The product ids the shown cells show, in cell order.
    static std::vector<int> shownPedals(const TY164_Hub_Editor& editor) {
        // A cell counts when it is shown and has a pedal; hidden or empty cells are skipped, so
        // the result may be shorter than the cell list. "Lead Nine" gives {244, 263}, "Clean Four"
        // just {244}.
        std::vector<int> shown;
        for (const HubSceneCell* cell : editor.GetCells()) {
            if (cell->IsShown() && cell->pedalData) {
                shown.push_back(cell->pedalData->productId);
            }
        }
        return shown;
    }
    std::string writeFile(const std::string& name, const std::string& text) {
        const std::filesystem::path path = home.path() / name;
        // The unnamed stream is destroyed at the end of this statement, so the file is flushed and
        // closed before its path is handed out. Binary mode keeps line ends as they are in the
        // text.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    std::shared_ptr<TY164Emulator> hubEmulator = std::make_shared<TY164Emulator>();
    TY164_USB* hub = nullptr;
    // Answers are queued here before the action that asks for them.
    orvel::test::ScriptedPrompter prompter;
};

TEST_F(FrameHubEditor, PickedScenesAreShownAndRecalledOnTheHub) {
    clickRow(9);
    TY164_Hub_Editor* editor = hubPage();
    ASSERT_NE(editor, nullptr) << "the hub editor opens on the picked scene";
    EXPECT_EQ(editor->m_sceneTitle->GetLabel(), "Lead Nine");
    EXPECT_EQ(shownPedals(*editor), (std::vector<int>{244, 263}));
    EXPECT_EQ(hubEmulator->recalledScene(), 9);
    EXPECT_EQ(editor->GetCurrentSceneLocation(), 9);

    // Picked second on purpose: the editor is open by now, so the same pointer and a page count of
    // 1 prove that no second page was made.
    clickRow(4);
    EXPECT_EQ(hubPage(), editor) << "the open editor recalls the next row";
    EXPECT_EQ(editor->m_sceneTitle->GetLabel(), "Clean Four");
    EXPECT_EQ(shownPedals(*editor), std::vector<int>{244});
    EXPECT_EQ(hubEmulator->recalledScene(), 4);
    EXPECT_EQ(notebook->GetPageCount(), 1u);
}

TEST_F(FrameHubEditor, AnImportedSceneFileReachesTheViewAndTheHubsSceneList) {
    HubSceneDocument file;
    HUB_SCENE_DATA* scene = file.newNamedScene("Imported Jam");
    // Neither plugged pedal is a 243, so a cell showing 243 can have it from the file alone. The
    // fields must be set before sceneFileText turns the document into text.
    scene->pedals[0].productId = 243;
    scene->pedals[0].midiChannel = 4;
    scene->pedals[0].engaged = 1;

    frame->ImportSceneFile("jam.scn", writeFile("jam.scn", orvel::sceneFileText(file)), 7);

    TY164_Hub_Editor* editor = hubPage();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->m_sceneTitle->GetLabel(), "Imported Jam");
    EXPECT_EQ(shownPedals(*editor), std::vector<int>{243});
    const HUB_SCENE_DATA& listed = hub->m_scenes.at(7);
    EXPECT_EQ(listed.name, "Imported Jam");
    EXPECT_EQ(listed.location, 7);
    EXPECT_EQ(listed.pedalCount, 1);
    EXPECT_EQ(listed.pedals[0].productId, 243);
    EXPECT_TRUE(frame->GetHubSceneDocument()->isModified());
    EXPECT_EQ(hubEmulator->recalledScene(), -1) << "an import sends nothing to the hub";
}

TEST_F(FrameHubEditor, AnAttachedPedalAddedInTheEditorIsReadThroughTheHub) {
    clickRow(4);
    TY164_Hub_Editor* editor = hubPage();
    ASSERT_NE(editor, nullptr);
    // Copied before the button press, so the comparison below is with what the pedal held before
    // the editor read it.
    const TY164Emulator::Pedal attached = hubEmulator->pedal(2);

    prompter.answerChoice(12);  // "Dravmor Delay+Reverb", attached on port 2
    wxCommandEvent press(wxEVT_BUTTON, TY164_Hub_Editor::kAddPedalId);
    editor->GetEventHandler()->ProcessEvent(press);
    orvel::test::flushToolkitEvents();

    EXPECT_EQ(shownPedals(*editor), (std::vector<int>{244, 263}));
    // Scene 4 fills slot 0 with its one pedal, so the added one lands in slot 1. Its channel 5 and
    // engaged value 2 are those given to plugPedal in SetUp.
    const HUB_PEDAL_DATA* added = frame->GetHubSceneDocument()->slot(1);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->midiChannel, 5);
    EXPECT_EQ(added->engaged, 2);
    // The vector is cut to paramCount bytes, and comparing vectors compares lengths too, so a
    // wrong count fails here as well as a wrong byte.
    EXPECT_EQ(std::vector<std::uint8_t>(added->params.begin(), added->params.begin() + added->paramCount),
              attached.settings)
        << "the attached pedal's settings were read";
    EXPECT_TRUE(editor->IsPresetEdited());
}

// The hub's operations in the order a user goes through them, each leaving
// the scene and the hub as it always did while not one report is written
// from the GUI thread.
TEST_F(FrameHubEditor, TheHubsOperationsWriteNoReportFromTheGuiThread) {
    // Looks the editor up at each press, so it must not run before a step has opened one.
    const auto press = [this](int id) {
        wxCommandEvent event(wxEVT_BUTTON, id);
        hubPage()->GetEventHandler()->ProcessEvent(event);
    };
    struct Step {
        const char* name;
        std::function<void()> run;
        std::function<void()> check;
        bool talks = true;  // false: its read runs on a thread of its own, maybe not yet
    };
    // The order matters. The first step opens the editor the others use, scene 4 leaves slot 1
    // free for the added pedal, and the cell step then opens that pedal, hence 263. Moving or
    // dropping a step changes what later checks find.
    const Step steps[] = {
        {"picking a scene row", [this] { clickRow(9); },
         [this] {
             ASSERT_NE(hubPage(), nullptr);
             EXPECT_EQ(hubPage()->m_sceneTitle->GetLabel(), "Lead Nine");
             EXPECT_EQ(shownPedals(*hubPage()), (std::vector<int>{244, 263}));
             EXPECT_EQ(hubEmulator->recalledScene(), 9);
         }},
        {"picking a row through the open editor", [this] { clickRow(4); },
         [this] {
             EXPECT_EQ(hubPage()->m_sceneTitle->GetLabel(), "Clean Four");
             EXPECT_EQ(hubEmulator->recalledScene(), 4);
         }},
        {"Add New Pedal",
         [&] {
             prompter.answerChoice(12);  // the two-engine delay, attached on port 2
             press(TY164_Hub_Editor::kAddPedalId);
         },
         [this] {
             EXPECT_EQ(shownPedals(*hubPage()), (std::vector<int>{244, 263}));
             const HUB_PEDAL_DATA* added = frame->GetHubSceneDocument()->slot(1);
             ASSERT_NE(added, nullptr);
             EXPECT_EQ(std::vector<std::uint8_t>(added->params.begin(), added->params.begin() + added->paramCount),
                       hubEmulator->pedal(2).settings);
         }},
        {"Read All Pedals", [&] { press(TY164_Hub_Editor::kReadAllId); },
         [this] {
             const HUB_PEDAL_DATA* first = frame->GetHubSceneDocument()->slot(0);
             ASSERT_NE(first, nullptr);
             EXPECT_EQ(std::vector<std::uint8_t>(first->params.begin(), first->params.begin() + first->paramCount),
                       hubEmulator->pedal(0).settings);
         }},
        {"a cell opening its pedal's editor below it",
         [this] { hubPage()->SceneCellSelected(hubPage()->GetCells()[1]); },
         [this] {
             ASSERT_NE(hubPage()->GetEmbeddedEditor(), nullptr);
             EXPECT_EQ(hubPage()->GetEmbeddedEditor()->m_productId, 263);
         },
         false},
        {"bypassing a pedal in its cell", [this] { hubPage()->SceneCellEngagedChanged(hubPage()->GetCells()[0], 0); },
         [this] { EXPECT_EQ(hubEmulator->pedal(0).engaged, 0); }},
        {"the port's channel menu",
         [this] {
             // The menu acts on the selected port, so it is set first. The item's id is the base
             // id plus the channel: base + 7 asks for channel 7, and the pedal on port 2 goes from
             // 5 to 7.
             hub->m_selectedSubDevice = 2;
             wxCommandEvent item(wxEVT_MENU, OrvelDesktopFrame::kPortChannelMenuId + 7);
             frame->ProcessWindowEvent(item);
         },
         [this] {
             EXPECT_EQ(hubEmulator->pedal(2).midiChannel, 7);
             EXPECT_EQ(hub->port(2)->midiChannel, 7);
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Both counters run on across the steps, so each step is judged by the difference from the
        // values taken just before it.
        const std::uint64_t written = transport->outputReportCount();
        const std::uint64_t fromGui = transport->guiThreadReportCount();
        step.run();
        orvel::test::flushToolkitEvents();
        if (step.talks) {
            EXPECT_GT(transport->outputReportCount(), written) << "the step talked to the hub";
        }
        EXPECT_EQ(transport->guiThreadReportCount(), fromGui) << "a report left the GUI thread";
        step.check();
    }
}

}  // namespace
