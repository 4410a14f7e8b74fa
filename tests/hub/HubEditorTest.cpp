// The hub editor's scene view on a real display, with the hub emulator on a
// fake clock: its window tree, a new scene, scenes recalled from the hub (and
// what a failed or refused recall leaves alone), the dark colours, the scroll
// bars and scene files.

#include "hub/TY164_Hub_Editor.h"

#include "base/ResourceFolder.h"
#include "device/HubSceneRecords.h"
#include "device/models/TY164_USB.h"
#include "documents/HubSceneDocument.h"
#include "documents/PedalEngineDescription.h"
#include "documents/PresetKeyTables.h"
#include "documents/SceneFile.h"
#include "editors/kit/EditorRegistry.h"
#include "sim/EmulatedHub.h"
#include "sim/TY164Emulator.h"
#include "ui/AppearanceManager.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyImageView.h"

#include "support/GuiTest.h"
#include "support/LayoutCheck.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/weakref.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using orvel::sim::Report;
using orvel::sim::TY164Emulator;
using orvel::test::flushToolkitEvents;

// These are command bytes as they stand first in a report; the tests compare them with report[0]
// of what was sent and, in the reply filters, of what was requested.
constexpr std::uint8_t kRecall = 0x43;
constexpr std::uint8_t kSceneName = 0x44;
constexpr std::uint8_t kReadScene = 0x48;

// The sum wraps at 256: seed 243 gives 243, 16 (272 - 256), 45 (301 - 256) and so on. As 29 is
// odd, no value repeats within 256 bytes, so a shifted or swapped byte shows up in a comparison.
std::vector<std::uint8_t> pattern(std::size_t n, std::uint8_t seed) {
    std::vector<std::uint8_t> bytes(n);
    for (std::size_t i = 0; i < n; ++i) {
        bytes[i] = static_cast<std::uint8_t>(seed + i * 29);
    }
    return bytes;
}

// The channel counts from 0, so 4 means channel 5. The settings' seed is the product id cut to a
// byte (263 becomes 7), which gives the models different settings.
TY164Emulator::Pedal storedPedal(int productId, std::uint8_t channel, std::uint8_t engaged = 1) {
    TY164Emulator::Pedal pedal;
    pedal.productId = productId;
    pedal.midiChannel = channel;
    pedal.engaged = engaged;
    pedal.settings =
        pattern(static_cast<std::size_t>(TY164Emulator::settingsSize(productId)), static_cast<std::uint8_t>(productId));
    return pedal;
}

// A scene pedal whose settings are a pattern over the model's whole block.
HUB_PEDAL_DATA patternedScenePedal(int productId, std::uint8_t channel, std::uint8_t engaged) {
    HUB_PEDAL_DATA pedal;
    pedal.productId = static_cast<std::uint16_t>(productId);
    pedal.midiChannel = channel;
    pedal.engaged = engaged;
    // A model without a key table is recorded as a failure, yet the pedal is still returned,
    // without settings: an ASSERT cannot be used in a function that returns a value, hence the
    // separate null check before the table is read.
    const orvel::PresetKeyTable* table = orvel::presetKeyTableForModel(productId);
    EXPECT_NE(table, nullptr) << productId;
    if (table != nullptr) {
        EXPECT_TRUE(pedal.setParameters(pattern(table->blockSize, static_cast<std::uint8_t>(productId))));
    }
    return pedal;
}

// What the view shows: the title and, per cell, whether it is shown and the
// product id and slot it shows (0 and -1 for a hidden cell).
struct SceneView {
    wxString title;
    std::vector<int> productIds;
    std::vector<int> slots;
    // Lets a test compare the title and all cells in one EXPECT_EQ, where a difference prints both
    // views through the operator below.
    bool operator==(const SceneView&) const = default;
};

// Used by the test framework when a comparison fails; the Chorus scene prints as "Chorus" cells
// 243@0 250@1 0@-1 0@-1 0@-1. It indexes both lists with one counter, so they must be equally
// long, which viewOf() ensures by adding to both for each cell.
std::ostream& operator<<(std::ostream& out, const SceneView& view) {
    out << '"' << view.title.utf8_string() << "\" cells";
    for (std::size_t i = 0; i < view.productIds.size(); ++i) {
        out << ' ' << view.productIds[i] << '@' << view.slots[i];
    }
    return out;
}

// Drives a real hub editor in a shown frame against an emulated hub. A test puts scenes straight
// into the emulator, clears the report record with forget(), acts on the editor, and then compares
// three sides: what was sent, what the document holds and what the cells show. The editor is bound
// to the document member by InitScene() during set-up, and some tests bind it to another document
// later.
class HubEditorTest : public ::testing::Test {
protected:
    // The order matters: the resource folder and the light appearance are set before the editor is
    // built, and the editor is registered before the factory is asked for it. If the assertion
    // fails, the test body is skipped but TearDown() still runs; the frame exists by then, so it
    // can be destroyed.
    void SetUp() override {
        orvel::setResourceFolderOverride(ORVEL_SOURCE_RESOURCES);
        AppearanceManager::getInstance().appearanceChanged(false);
        frame = new wxFrame(nullptr, wxID_ANY, "hub editor", wxDefaultPosition, wxSize(900, 700));
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        frame->SetSizer(sizer);
        orvel::registerHubEditor();
        orvel::EditorCreation creation;
        creation.parent = frame;
        creation.device = &bed.hub();
        creation.model = 164;
        editor = dynamic_cast<TY164_Hub_Editor*>(orvel::createHubEditor(creation));
        ASSERT_NE(editor, nullptr);
        sizer->Add(editor, 1, wxEXPAND);
        frame->Show();
        editor->InitScene(&document);
        frame->Layout();
        flushToolkitEvents();
    }
    // The appearance manager is shared by all tests of the process, so a test that left it dark
    // must not pass that on. A top-level window is not deleted at once by Destroy(); flushing the
    // events gives the deletion its turn while the document and the hub still exist.
    void TearDown() override {
        AppearanceManager::getInstance().appearanceChanged(false);
        frame->Destroy();
        flushToolkitEvents();
    }

    TY164Emulator& emulator() { return bed.emulator(); }
    // Gives copies in sending order. The emptiness check comes first because report[0] must not be
    // read from an empty report.
    std::vector<Report> sentWith(std::uint8_t command) const {
        std::vector<Report> reports;
        for (const Report& report : bed.sent()) {
            if (!report.empty() && report[0] == command) {
                reports.push_back(report);
            }
        }
        return reports;
    }
    // Call it right before the action under test; otherwise reports from set-up or an earlier
    // recall count towards that action.
    void forget() { bed.transport().clearRecord(); }

    SceneView view() const { return viewOf(*editor); }
    // Static, so that tests with a second editor can use it too. A hidden cell gives 0 and -1 even
    // if it still holds pedal data, while a shown cell without data would give 0 with its real
    // slot, so the two cannot be confused.
    static SceneView viewOf(const TY164_Hub_Editor& shownBy) {
        SceneView shown;
        shown.title = shownBy.m_sceneTitle->GetLabel();
        for (const HubSceneCell* cell : shownBy.GetCells()) {
            const bool visible = cell->IsShown();
            shown.productIds.push_back(visible && cell->pedalData ? cell->pedalData->productId : 0);
            shown.slots.push_back(visible ? cell->slotIndex : -1);
        }
        return shown;
    }

    // A plain pedal editor embedded below cell `slot`; its weak reference
    // empties once the hub editor lets it go.
    wxWeakRef<wxtyEditorBase> embedPedalEditor(int slot) {
        // Built in two steps, object first and window second, with the hub editor's own scroll
        // window as the parent.
        auto* pedalEditor = new wxtyEditorBase();
        pedalEditor->Create(editor->GetPedalEditorParent(), wxID_ANY, wxDefaultPosition, wxSize(200, 80),
                            wxBORDER_NONE);
        editor->ShowPedalEditor(pedalEditor, slot);
        flushToolkitEvents();
        EXPECT_EQ(editor->GetEmbeddedEditor(), pedalEditor);
        // The weak reference turns null when the window is destroyed, so a test can ask whether
        // the editor is gone without touching a dangling pointer.
        return wxWeakRef<wxtyEditorBase>(pedalEditor);
    }

    // Stores scene 3 "Chorus" (model 243 on channel 5, model 250 on channel 2)
    // and recalls it.
    void recallChorus() {
        emulator().storeScene(3, "Chorus", {storedPedal(243, 4), storedPedal(250, 1, 0)});
        // A failed ASSERT here leaves only this helper, not the test that called it.
        ASSERT_EQ(editor->RecallDevicePreset(3), 1);
        flushToolkitEvents();
        ASSERT_EQ(view().productIds, (std::vector<int>{243, 250, 0, 0, 0}));
    }

    // Members are destroyed in reverse order, so the emulated hub, declared first, outlives the
    // document. The frame and the editor are plain pointers: the frame is destroyed in TearDown()
    // and takes the editor, its child, with it.
    orvel::sim::EmulatedHub bed;
    HubSceneDocument document;
    wxFrame* frame = nullptr;
    TY164_Hub_Editor* editor = nullptr;
};

// ---- Creation and window tree ----

TEST(HubEditorClass, IsCreatedByNameWithoutAWindow) {
    // Creation by class name goes through the toolkit's run-time class information and runs the
    // default constructor alone. With no parent window to own the object, the unique_ptr has to
    // delete it.
    std::unique_ptr<wxObject> object(wxCreateDynamicObject("TY164_Hub_Editor"));
    auto* editor = dynamic_cast<TY164_Hub_Editor*>(object.get());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetHandle(), nullptr);
    EXPECT_EQ(editor->m_mainPanel, nullptr);
    EXPECT_TRUE(editor->GetCells().empty());
    EXPECT_EQ(editor->GetCurrentSceneLocation(), -1);
    // Both lists are filled by the constructor already, before any window exists, and are equally
    // long.
    EXPECT_EQ(editor->m_pedalModelNames.size(), 25u);
    EXPECT_EQ(editor->m_pedalProductIds.size(), 25u);
    // A windowless editor has nothing to recolour.
    AppearanceManager::getInstance().appearanceChanged(true);
    AppearanceManager::getInstance().appearanceChanged(false);
}

TEST_F(HubEditorTest, FullConstructorBuildsTheIdsNamesAndCaptions) {
    auto* built = new TY164_Hub_Editor(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
    using orvel::test::ExpectedWindow;
    // Without a label argument the row's label stays unset, so the row describes a window by id,
    // class and name alone.
    auto row = [](int id, const char* className, const char* name, const char* label = nullptr) {
        ExpectedWindow r;
        r.id = id;
        r.className = className;
        r.name = name;
        if (label != nullptr) {
            r.label = label;
        }
        return r;
    };
    // Both captions carry id 5105 with the same class and name, so only their labels tell these
    // two rows apart.
    const std::vector<ExpectedWindow> table = {
        row(10001, "wxtyPanel", "panel"),
        row(5105, "wxtyStaticText", "staticText", "Scene Viewer:"),
        row(5105, "wxtyStaticText", "staticText", "Scene Name"),
        row(10008, "wxtyButton", "button", "Read All Pedals"),
        row(30165, "wxtyPanel", "panel"),
        row(10002, "wxtyScrolledWindow", "scrolledWindow"),
        row(10004, "wxtyButton", "button", "Create Scene"),
        row(10006, "wxtyButton", "button", "Add New Pedal"),
        row(10007, "wxtyButton", "button", "Delete Pedal"),
    };
    const auto mismatches = orvel::test::checkLayout(*built, table);
    EXPECT_TRUE(mismatches.empty()) << orvel::test::describeMismatches(mismatches) << "\n"
                                    << orvel::test::dumpLayout(*built);
    EXPECT_TRUE(built->GetCells().empty()) << "the cells come with the scene";
    EXPECT_EQ(built->m_device, nullptr);
    EXPECT_EQ(built->m_scenePanel->GetParent(), built->m_mainPanel);
    EXPECT_EQ(built->m_scrollWindow->GetParent(), built->m_scenePanel);
    EXPECT_EQ(built->GetPedalEditorParent(), built->m_scrollWindow);
    built->Destroy();
    flushToolkitEvents();

    // The factory's editor is the same class, on the given device.
    EXPECT_TRUE(orvel::isHubEditorPage(editor));
    EXPECT_EQ(editor->m_device, &bed.hub());
}

// ---- A new scene ----

TEST_F(HubEditorTest, InitSceneShowsANewSceneInFiveHiddenCellsAndAsksTheHubNothing) {
    // Again on a fresh document and editor, with the report record cleared first.
    forget();
    // The document is declared before the second editor and that editor is destroyed at the end of
    // the test, so it does not outlive the document it shows.
    HubSceneDocument fresh;
    auto* second = new TY164_Hub_Editor(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, &bed.hub());
    second->InitScene(&fresh);
    flushToolkitEvents();

    EXPECT_TRUE(bed.sent().empty()) << "a new scene is nothing the hub is asked about";
    EXPECT_EQ(second->m_sceneTitle->GetLabel(), "New Scene");
    ASSERT_NE(fresh.scene(), nullptr);
    EXPECT_EQ(fresh.scene()->name, "New Scene");
    // A new scene carries 255, which lies outside the hub's locations 0 to 127; a recalled scene
    // carries the location it came from.
    EXPECT_EQ(fresh.scene()->location, 255);
    EXPECT_EQ(fresh.scene()->pedalCount, 0);
    ASSERT_EQ(second->GetCells().size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const HubSceneCell* cell = second->GetCells()[static_cast<std::size_t>(i)];
        SCOPED_TRACE(i);
        EXPECT_EQ(cell->GetId(), 14510 + i);
        EXPECT_EQ(cell->GetParent(), second->m_scrollWindow);
        EXPECT_EQ(cell->slotIndex, i);
        EXPECT_FALSE(cell->IsShown());
        // The panel is dereferenced for a hidden cell of an empty scene, so it has to exist before
        // the cell has shown a pedal.
        EXPECT_FALSE(cell->contentPanel->IsShown());
    }
    EXPECT_EQ(second->GetSelectedCell(), nullptr);
    second->Destroy();
    flushToolkitEvents();
}

// ---- Recalling scenes from the hub ----

TEST_F(HubEditorTest, RecallShowsTheStoredSceneAndRecallsItOnTheHub) {
    // Each case starts from the same full state: Chorus recalled from location 3, its second cell
    // selected and a pedal editor embedded. An expected value of "nothing" therefore shows that
    // the recall cleared something, not that it was empty from the start.
    struct Case {
        const char* what;
        std::function<void(TY164Emulator&)> store;
        int location;
        int result;
        bool recalled;
        SceneView shown;
        std::uint8_t documentLocation;
    };
    const std::vector<int> none{0, 0, 0, 0, 0};
    const std::vector<int> hidden{-1, -1, -1, -1, -1};
    // An empty location is a result of its own: the recall returns 0 and sends the hub no recall
    // command, yet the view changes to a new scene. The refused recalls further down also return 0
    // but leave the view alone.
    const Case cases[] = {
        {"empty location", [](TY164Emulator&) {}, 9, 0, false, {"New Scene", none, hidden}, 255},
        {"name with trailing blanks",
         [](TY164Emulator& hub) { hub.storeScene(12, "Solo  lead  ", {storedPedal(247, 3)}); },
         12,
         1,
         true,
         {"Solo  lead", {247, 0, 0, 0, 0}, {0, -1, -1, -1, -1}},
         12},
        {"name of blanks only",
         [](TY164Emulator& hub) {
             hub.storeScene(20, "", {storedPedal(241, 0), storedPedal(263, 7, 3)});
         },
         20,
         1,
         true,
         {"", {241, 263, 0, 0, 0}, {0, 1, -1, -1, -1}},
         20},
        {"slots packed to the front",
         [](TY164Emulator& hub) {
             // The image is built by hand to leave gaps: slots 0 and 2 stay zero, slots 1 and 3
             // hold models 240 and 263, and slot 4 holds an entry for model 150. The expected view
             // has 240 and 263 moved to cells 0 and 1 and shows nothing for 150.
             std::vector<std::uint8_t> image(TY164Emulator::kSceneImageSize, 0);
             const auto put = [&image](std::size_t slot, const std::vector<std::uint8_t>& entry) {
                 // Entries start 4 bytes into the image, one kEntrySize apart, so slot 3 begins at
                 // 4 + 3 * kEntrySize. The copy does not check its length; a longer entry would
                 // run into the next slot.
                 std::copy(entry.begin(), entry.end(),
                           image.begin() + 4 + static_cast<std::ptrdiff_t>(TY164Emulator::kEntrySize * slot));
             };
             put(1, TY164Emulator::pedalEntry(storedPedal(240, 2)));
             put(3, TY164Emulator::pedalEntry(storedPedal(263, 6, 2)));
             put(4, {orvel::hubPortCode(150), 1, 0, 1, 0});
             const std::string name = "Packed";
             std::copy(name.begin(), name.end(), image.begin() + 669);
             // The name field spans bytes 669 to 700, 32 in all. "Packed" fills the first 6 and
             // blanks the other 26, which the expected title no longer has.
             std::fill(image.begin() + 669 + static_cast<std::ptrdiff_t>(name.size()), image.begin() + 701, ' ');
             image[702] = 40;
             hub.storeSceneImage(40, image);
         },
         40,
         1,
         true,
         {"Packed", {240, 263, 0, 0, 0}, {0, 1, -1, -1, -1}},
         40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        recallChorus();
        editor->SceneCellSelected(editor->GetCells()[1]);
        const wxWeakRef<wxtyEditorBase> embedded = embedPedalEditor(1);
        flushToolkitEvents();
        ASSERT_EQ(editor->GetSelectedCell(), editor->GetCells()[1]);
        c.store(emulator());
        // Cleared after Chorus was recalled; otherwise that recall's own command would be found
        // below and the empty location would seem to have been recalled.
        forget();

        EXPECT_EQ(editor->RecallDevicePreset(c.location), c.result);
        flushToolkitEvents();

        EXPECT_EQ(!sentWith(kRecall).empty(), c.recalled);
        // Without a recall command the hub stays on scene 3, where recallChorus() put it.
        EXPECT_EQ(emulator().recalledScene(), c.recalled ? c.location : 3);
        EXPECT_EQ(view(), c.shown);
        ASSERT_NE(document.scene(), nullptr);
        EXPECT_EQ(document.scene()->name, c.shown.title);
        EXPECT_EQ(document.scene()->location, c.documentLocation);
        // The editor remembers the location asked for even when it is empty: in the first case it
        // reports 9 while the document's scene says 255.
        EXPECT_EQ(editor->GetCurrentSceneLocation(), c.location);
        EXPECT_FALSE(document.isModified());
        // What the cells show is the document's scene, slot by slot.
        for (std::size_t i = 0; i < 5; ++i) {
            if (c.shown.productIds[i] != 0) {
                // The cell's copy is compared as a whole, so a wrong channel, engaged state or
                // settings byte fails here although view() looks only at ids and slots.
                EXPECT_EQ(*editor->GetCells()[i]->pedalData, document.scene()->pedals[i]) << i;
            } else {
                EXPECT_TRUE(document.scene()->pedals[i].isEmpty()) << i;
            }
        }
        EXPECT_EQ(editor->GetEmbeddedEditor(), nullptr);
        EXPECT_EQ(embedded.get(), nullptr) << "the pedal editor of the previous scene is gone";
        EXPECT_EQ(editor->GetSelectedCell(), nullptr);
        EXPECT_EQ(document.selectedPedal(), -1);
        for (const HubSceneCell* cell : editor->GetCells()) {
            EXPECT_FALSE(cell->selected);
        }
    }
}

// The two cases break the exchange at different points. With a packet lost, the name was answered
// and the read began; with the name unanswered, no read is sent at all. Either way the recall
// returns 0, the hub gets no recall command and the old scene stays in the document, the view and
// the current location.
TEST_F(HubEditorTest, RecallThatDoesNotReadWholeLeavesTheSceneAsItWas) {
    struct Case {
        const char* what;
        TY164Emulator::ReplyFilter filter;
        bool sceneRead;  // whether the scene's read was under way
    };
    const Case cases[] = {
        {"a scene packet lost",
         [](const Report& request, std::vector<Report>& replies) {
             // Removes the seventh reply of a scene read. The size check keeps the erase within
             // range and leaves shorter answers whole.
             if (request[0] == kReadScene && replies.size() > 6) {
                 replies.erase(replies.begin() + 6);
             }
         },
         true},
        {"the name never answered",
         [](const Report& request, std::vector<Report>& replies) {
             if (request[0] == kSceneName) {
                 replies.clear();
             }
         },
         false},
    };
    recallChorus();
    emulator().storeScene(7, "Bridge", {storedPedal(245, 9), storedPedal(226, 1), storedPedal(249, 2)});
    // A copy, not a reference: the document's scene could be replaced by the recall, and the
    // comparison needs the state from before.
    const HUB_SCENE_DATA before = *document.scene();
    const SceneView shown = view();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        emulator().setReplyFilter(c.filter);
        forget();

        EXPECT_EQ(editor->RecallDevicePreset(7), 0);
        flushToolkitEvents();

        EXPECT_EQ(!sentWith(kReadScene).empty(), c.sceneRead);
        EXPECT_TRUE(sentWith(kRecall).empty());
        EXPECT_EQ(emulator().recalledScene(), 3);
        EXPECT_EQ(*document.scene(), before);
        EXPECT_EQ(view(), shown);
        EXPECT_EQ(editor->GetCurrentSceneLocation(), 3);
        // The filter would otherwise stay in force for the next case and for the complete recall
        // after the loop.
        emulator().setReplyFilter(nullptr);
    }

    // The next recall of that scene reads it whole.
    EXPECT_EQ(editor->RecallDevicePreset(7), 1);
    EXPECT_EQ(view(), (SceneView{"Bridge", {245, 226, 249, 0, 0}, {0, 1, 2, -1, -1}}));
}

// Locations outside 0 to 127, a closed hub and a hub in its boot loader are turned down without a
// single report. The scene, the view and the current location 3 have to survive all of these.
TEST_F(HubEditorTest, RecallRefusedBeforeAnythingIsSent) {
    struct Case {
        const char* what;
        int location;
        std::function<void(TY164_USB&)> state;
        bool dropsEmbeddedEditor;
    };
    const Case cases[] = {
        {"location 128", 128, [](TY164_USB&) {}, false},
        {"location -1", -1, [](TY164_USB&) {}, false},
        {"hub closed", 5, [](TY164_USB& hub) { hub.m_isOpen = false; }, true},
        {"hub in its boot loader", 5, [](TY164_USB& hub) { hub.m_inBootMode = true; }, true},
    };
    recallChorus();
    // Location 5 holds a real scene, so an unchanged view in the closed and boot loader cases
    // comes from the refusal and not from an empty location.
    emulator().storeScene(5, "Outro", {storedPedal(262, 3)});
    emulator().storeScene(0, "First", {storedPedal(262, 3)});
    const HUB_SCENE_DATA before = *document.scene();
    const SceneView shown = view();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const wxWeakRef<wxtyEditorBase> embedded = embedPedalEditor(0);
        c.state(bed.hub());
        forget();

        EXPECT_EQ(editor->RecallDevicePreset(c.location), 0);
        flushToolkitEvents();

        // Both flags are put back before the checks, whichever of them the case changed, so the
        // next case starts with a working hub.
        bed.hub().m_isOpen = true;
        bed.hub().m_inBootMode = false;
        EXPECT_TRUE(bed.sent().empty());
        EXPECT_EQ(*document.scene(), before);
        EXPECT_EQ(view(), shown);
        EXPECT_EQ(editor->GetCurrentSceneLocation(), 3);
        // When the hub cannot be reached the embedded pedal editor is dropped even though the
        // scene stays; the weak reference shows that it was really destroyed and not just
        // detached.
        if (c.dropsEmbeddedEditor) {
            EXPECT_EQ(editor->GetEmbeddedEditor(), nullptr);
            EXPECT_EQ(embedded.get(), nullptr);
        }
    }
    // The lowest and highest locations are the hub's.
    EXPECT_EQ(editor->RecallDevicePreset(0), 1);
    EXPECT_EQ(editor->m_sceneTitle->GetLabel(), "First");
    // A scene with a name but no pedals still counts as stored: the recall returns 1, where an
    // empty location returns 0.
    emulator().storeScene(127, "Last", {});
    EXPECT_EQ(editor->RecallDevicePreset(127), 1);
    EXPECT_EQ(editor->m_sceneTitle->GetLabel(), "Last");
}

// A cell builds its content when it first shows a pedal, or else on an idle
// turn of the program, one cell per turn, and keeps it: the cells of a new
// scene have none, a recall gives content to the cells it shows, and later
// scenes reuse it.
TEST_F(HubEditorTest, CellsGetTheirContentWithTheirFirstPedalOrWhenIdleAndKeepIt) {
    HubSceneDocument fresh;
    auto* second = new TY164_Hub_Editor(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, &bed.hub());
    second->InitScene(&fresh);
    const auto built = [second] {
        std::vector<bool> has;
        for (const HubSceneCell* cell : second->GetCells()) {
            has.push_back(cell->HasContent());
        }
        return has;
    };
    // The thumbnail's address stands for the cell's content: if a cell rebuilt its windows, the
    // pointer would differ from the one noted earlier.
    const auto thumbnails = [second] {
        std::vector<const wxWindow*> views;
        for (const HubSceneCell* cell : second->GetCells()) {
            views.push_back(cell->thumbnailView);
        }
        return views;
    };
    // No events are flushed between InitScene() and this check, as idle turns would already have
    // built content. The single ProcessIdle() call then gives exactly one turn, and one cell gains
    // content.
    EXPECT_EQ(built(), (std::vector<bool>{false, false, false, false, false}));
    wxTheApp->ProcessIdle();
    EXPECT_EQ(built(), (std::vector<bool>{true, false, false, false, false})) << "one cell per idle turn";

    struct Step {
        const char* what;
        int location;
        std::function<void(TY164Emulator&)> store;
        SceneView shown;
    };
    // The number of pedals goes 3, 0, 1, 5, so cells are shown, hidden and shown again, and the
    // last step also uses cells that have shown no pedal before.
    const Step steps[] = {
        {"three pedals",
         11,
         [](TY164Emulator& hub) {
             hub.storeScene(11, "Three", {storedPedal(263, 2, 1), storedPedal(245, 0), storedPedal(220, 9)});
         },
         {"Three", {263, 245, 220, 0, 0}, {0, 1, 2, -1, -1}}},
        {"an empty location", 9, [](TY164Emulator&) {}, {"New Scene", {0, 0, 0, 0, 0}, {-1, -1, -1, -1, -1}}},
        {"one pedal",
         12,
         [](TY164Emulator& hub) { hub.storeScene(12, "One", {storedPedal(241, 4)}); },
         {"One", {241, 0, 0, 0, 0}, {0, -1, -1, -1, -1}}},
        {"five pedals",
         13,
         [](TY164Emulator& hub) {
             hub.storeScene(13, "Five",
                            {storedPedal(240, 0), storedPedal(244, 1), storedPedal(247, 2), storedPedal(260, 3),
                             storedPedal(263, 4, 3)});
         },
         {"Five", {240, 244, 247, 260, 263}, {0, 1, 2, 3, 4}}},
    };
    std::vector<const wxWindow*> kept;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.store(emulator());
        // The result is not compared because it differs by step: 0 for the empty location, 1 for
        // the others. The checks that follow run before any flush, so the content of the shown
        // cells must come from the recall itself and not from idle turns.
        second->RecallDevicePreset(step.location);
        EXPECT_EQ(viewOf(*second), step.shown);
        for (std::size_t i = 0; i < 5; ++i) {
            const HubSceneCell* cell = second->GetCells()[i];
            if (step.shown.productIds[i] == 0) {
                continue;
            }
            ASSERT_TRUE(cell->HasContent()) << i;
            EXPECT_TRUE(cell->contentPanel->IsShown()) << i;
            EXPECT_EQ(*cell->pedalData, fresh.scene()->pedals[i]) << i;
            EXPECT_EQ(cell->engineText->GetLabel(), orvel::pedalEngineDescription(*cell->pedalData)) << i;
            // The scene stores the channel from 0 and the control shows it from 1: stored channel
            // 2 of model 263 reads as 3.
            EXPECT_EQ(cell->channelControl->GetValue(), cell->pedalData->midiChannel + 1) << i;
        }
        // Content once built stays: a later scene shows in the same windows.
        const std::vector<const wxWindow*> now = thumbnails();
        // The list is empty in the first step, so nothing is compared there. A null entry is a
        // cell that had no content when the list was taken, and it is free to gain some now.
        for (std::size_t i = 0; i < kept.size(); ++i) {
            if (kept[i] != nullptr) {
                EXPECT_EQ(now[i], kept[i]) << i;
            }
        }
        kept = now;
        flushToolkitEvents();
        EXPECT_EQ(built(), (std::vector<bool>{true, true, true, true, true})) << "the idle turns built the rest";
    }
    second->Destroy();
    flushToolkitEvents();
}

// A recall asks the hub for the name, reads the scene and recalls it, in that
// order and all from the worker; a location the hub holds no scene for gets
// only the name's question.
TEST_F(HubEditorTest, RecallAsksTheHubInOrderFromTheWorker) {
    emulator().storeScene(6, "Verse", {storedPedal(244, 2), storedPedal(263, 3, 3)});
    struct Case {
        int location;
        int result;
        std::vector<std::uint8_t> commands;  // each command once, in the order first sent
    };
    const Case cases[] = {
        {6, 1, {kSceneName, kReadScene, kRecall}},
        {30, 0, {kSceneName}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        forget();
        // The count is taken before the recall and must be the same after it, so none of the
        // reports may come from the GUI thread.
        const std::uint64_t onGui = bed.transport().guiThreadReportCount();
        EXPECT_EQ(editor->RecallDevicePreset(c.location), c.result);
        EXPECT_EQ(bed.transport().guiThreadReportCount(), onGui);
        std::vector<std::uint8_t> commands;
        for (const Report& report : bed.sent()) {
            // Only neighbouring repeats are folded: a name question, several reads and a recall
            // become three entries. A command that came back after another one would add a further
            // entry and fail the comparison.
            if (!report.empty() && (commands.empty() || commands.back() != report[0])) {
                commands.push_back(report[0]);
            }
        }
        EXPECT_EQ(commands, c.commands);
    }
    // The second case asked for an empty location, so the editor shows a new scene while the hub
    // itself stays on scene 6.
    EXPECT_EQ(view(), (SceneView{"New Scene", {0, 0, 0, 0, 0}, {-1, -1, -1, -1, -1}}));
    EXPECT_EQ(emulator().recalledScene(), 6);
}

// ---- Appearance ----

TEST_F(HubEditorTest, DarkAppearanceRecoloursThePanelsAndTheCells) {
    recallChorus();
    HubSceneCell* engagedCell = editor->GetCells()[0];
    ASSERT_EQ(engagedCell->pedalData->engaged, 1);
    // Kept for the end of the test, to show that going back to light restores the same colour and
    // not merely a different one.
    const wxColour lightButton = engagedCell->engageButtonA->GetBackgroundColour();

    AppearanceManager::getInstance().appearanceChanged(true);
    flushToolkitEvents();
    EXPECT_EQ(editor->m_mainPanel->GetBackgroundColour(), wxColour(52, 52, 52));
    EXPECT_EQ(editor->m_scrollWindow->GetBackgroundColour(), wxColour(23, 23, 23));
    EXPECT_EQ(editor->m_scenePanel->GetBackgroundColour(), wxColour(23, 23, 23));
    EXPECT_EQ(engagedCell->engageButtonA->GetBackgroundColour(), wxColour(0, 160, 20));
    // The second Chorus pedal, model 250, was stored with engaged 0, so it takes the grey and not
    // the green of the first cell.
    EXPECT_EQ(editor->GetCells()[1]->engageButtonA->GetBackgroundColour(), wxColour(80, 80, 80)) << "bypassed";

    // A scene read while dark is shown in the dark colours.
    emulator().storeScene(8, "Night", {storedPedal(242, 0)});
    // No appearance change is announced after this recall; the cell has to pick the dark colours
    // from the current state.
    ASSERT_EQ(editor->RecallDevicePreset(8), 1);
    EXPECT_EQ(editor->GetCells()[0]->engageButtonA->GetBackgroundColour(), wxColour(0, 160, 20));

    AppearanceManager::getInstance().appearanceChanged(false);
    flushToolkitEvents();
    EXPECT_EQ(editor->m_mainPanel->GetBackgroundColour(), wxColour(236, 236, 236));
    EXPECT_EQ(editor->m_scrollWindow->GetBackgroundColour(), wxColour(226, 226, 226));
    // The cell now shows model 242 instead of 243, but storedPedal() makes it engaged too, so the
    // light colour noted earlier still applies.
    EXPECT_EQ(editor->GetCells()[0]->engageButtonA->GetBackgroundColour(), lightButton);
}

TEST_F(HubEditorTest, AppearanceChangeReachesNoDestroyedEditor) {
    auto* second = new TY164_Hub_Editor(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, &bed.hub());
    HubSceneDocument other;
    second->InitScene(&other);
    second->Destroy();
    flushToolkitEvents();
    // The sanitizer fails the run if a listener of the destroyed editor is called.
    AppearanceManager::getInstance().appearanceChanged(true);
    AppearanceManager::getInstance().appearanceChanged(false);
    EXPECT_EQ(editor->m_mainPanel->GetBackgroundColour(), wxColour(236, 236, 236)) << "the live editor still follows";
}

// ---- Scroll bars ----

TEST_F(HubEditorTest, ScrollBarsShowOnlyWhileTheCellsDoNotFit) {
    HUB_SCENE_DATA full;
    full.name = "Full";
    for (const int id : {240, 241, 242, 243, 244}) {
        // The ids run from 240 to 244, so subtracting 240 gives slots 0 to 4 and fills all five.
        full.pedals[static_cast<std::size_t>(id - 240)].productId = static_cast<std::uint16_t>(id);
    }
    frame->SetSize(600, 250);
    flushToolkitEvents();
    // The scene is put straight into the document, without the hub, so the view has to be
    // refreshed by hand.
    document.setScene(full);
    editor->RefreshSceneView();
    flushToolkitEvents();
    wxtyScrolledWindow* scroll = editor->m_scrollWindow;
    EXPECT_TRUE(scroll->IsScrollbarShown(wxVERTICAL));
    EXPECT_GT(scroll->GetVirtualSize().GetHeight(), scroll->GetClientSize().GetHeight());
    scroll->Scroll(0, 10);
    flushToolkitEvents();
    // Makes sure the view really scrolled; without that, the position (0, 0) expected at the end
    // would prove nothing.
    ASSERT_GT(scroll->GetViewStart().y, 0);

    HUB_SCENE_DATA one;
    one.name = "One";
    one.pedals[0].productId = 247;
    // The frame grows and the scene shrinks to one cell. Both bars must go, and the earlier scroll
    // position must be reset with them.
    frame->SetSize(600, 900);
    flushToolkitEvents();
    document.setScene(one);
    editor->RefreshSceneView();
    flushToolkitEvents();
    EXPECT_FALSE(scroll->IsScrollbarShown(wxVERTICAL));
    EXPECT_FALSE(scroll->IsScrollbarShown(wxHORIZONTAL));
    EXPECT_EQ(scroll->GetViewStart(), wxPoint(0, 0));
}

// ---- Scene files ----

class HubEditorSceneFileTest : public HubEditorTest {
protected:
    // The scene with each pedal's settings as a file can carry them: only the
    // bytes and bits its model's keys name, the rest zero.
    static HUB_SCENE_DATA keyedSettings(const HUB_SCENE_DATA& scene) {
        // Writes the scene to a scratch document and reads it back, so the key tables themselves
        // decide which settings survive.
        HubSceneDocument scratch;
        scratch.setScene(scene);
        orvel::SceneFileDocument carried;
        scratch.writeXml(carried.xml(), carried.create());
        // Starts from a copy of the scene and replaces only the settings, so the name, location,
        // channels and engaged states stay as given. If the read fails, the loop does not run and
        // the copy is returned unchanged.
        HUB_SCENE_DATA keyed = scene;
        const std::optional<HUB_SCENE_DATA> read = HubSceneDocument::readXml(carried.scene());
        EXPECT_TRUE(read.has_value());
        for (std::size_t i = 0; read && i < HUB_SCENE_DATA::kPedalSlots; ++i) {
            keyed.pedals[i].params = read->pedals[i].params;
            // A slot with a pedal needs at least five non-zero bytes, or the later comparisons
            // would have little to compare. For an empty slot the limit is -1, which a count of 0
            // passes.
            EXPECT_GT(std::ranges::count_if(keyed.pedals[i].parameters(), [](std::uint8_t b) { return b != 0; }),
                      keyed.pedals[i].isEmpty() ? -1 : 4)
                << "settings worth carrying in slot " << i;
        }
        return keyed;
    }

    // The base set-up comes first, as it creates the editor and binds it to the document used
    // here.
    void SetUp() override {
        HubEditorTest::SetUp();
        HUB_SCENE_DATA scene;
        scene.name = "Live set";
        scene.location = 255;
        scene.pedals[0] = patternedScenePedal(243, 4, 1);
        scene.pedals[1] = patternedScenePedal(263, 15, 3);
        scene.pedals[2] = patternedScenePedal(250, 0, 0);
        // The raw pattern also sets bits that no key names, and saving would drop them. Reduced
        // beforehand, the document's scene can be compared byte for byte with what is loaded.
        document.setScene(keyedSettings(scene));
        editor->RefreshSceneView();
        element = file.create();
        editor->SavePresetXml(file.xml(), element);
    }

    // The XML nodes belong to this object's document, so `element` is valid only as long as `file`
    // is; as members they live through the whole test.
    orvel::SceneFileDocument file;
    rapidxml::xml_node<>* element = nullptr;
};

TEST_F(HubEditorSceneFileTest, SavedSceneLoadsBackIntoAFreshDocument) {
    HubSceneDocument fresh;
    // Binds the editor to another document, so the fixture's own document keeps the saved scene
    // for the comparison.
    editor->InitScene(&fresh);
    editor->LoadPresetXml(element);
    flushToolkitEvents();

    ASSERT_NE(fresh.scene(), nullptr);
    const HUB_SCENE_DATA& loaded = *fresh.scene();
    const HUB_SCENE_DATA& saved = *document.scene();
    EXPECT_EQ(loaded.name, "Live set");
    EXPECT_EQ(loaded.pedalCount, 3);
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(loaded.pedals[i].productId, saved.pedals[i].productId);
        EXPECT_EQ(loaded.pedals[i].midiChannel, saved.pedals[i].midiChannel);
        EXPECT_EQ(loaded.pedals[i].engaged, saved.pedals[i].engaged);
        EXPECT_TRUE(std::ranges::equal(loaded.pedals[i].parameters(), saved.pedals[i].parameters()));
    }
    EXPECT_TRUE(fresh.isModified()) << "a loaded scene is not on the hub yet";
    EXPECT_EQ(view(), (SceneView{"Live set", {243, 263, 250, 0, 0}, {0, 1, 2, -1, -1}}));
}

TEST_F(HubEditorSceneFileTest, LoadedSceneTakesTheTargetLocationInTheHubsSceneList) {
    // Fills the hub's scene list with its 128 entries; the load replaces one of them, so entry 5
    // has to exist first.
    ASSERT_TRUE(bed.hub().loadSceneNames());
    ASSERT_EQ(bed.hub().m_scenes.size(), 128u);
    HubSceneDocument fresh;
    editor->InitScene(&fresh);
    editor->SetTargetLocation(5);
    editor->LoadPresetXml(element);

    const HUB_SCENE_DATA& entry = bed.hub().m_scenes[5];
    EXPECT_EQ(entry, *fresh.scene());
    EXPECT_EQ(entry.name, "Live set");
    // The saved scene had location 255; the loaded one takes the target location, both in the list
    // and, by the comparison above, in the document.
    EXPECT_EQ(entry.location, 5);
    EXPECT_EQ(entry.pedalCount, 3);
    EXPECT_EQ(entry.pedals[1].productId, 263);
    EXPECT_EQ(entry.pedals[1].engaged, 3);
    EXPECT_EQ(entry.notes, fresh.scene()->notes);
    EXPECT_EQ(entry.emptyFlag, 0);
    EXPECT_EQ(bed.hub().m_scenes[4].location, 4) << "the neighbours stay";
    // No scene was stored in the emulator, so entry 6 is still marked empty while entry 5 has lost
    // that mark.
    EXPECT_EQ(bed.hub().m_scenes[6].emptyFlag, 1);
}

TEST_F(HubEditorSceneFileTest, WithoutATargetOrAHubTheSceneListStays) {
    ASSERT_TRUE(bed.hub().loadSceneNames());
    const std::vector<HUB_SCENE_DATA> listed = bed.hub().m_scenes;

    HubSceneDocument noTarget;
    editor->InitScene(&noTarget);
    // -1 means no target: the scene is loaded into the document and keeps location 255, and the
    // hub's list is not touched.
    editor->SetTargetLocation(-1);
    editor->LoadPresetXml(element);
    EXPECT_EQ(bed.hub().m_scenes, listed);
    ASSERT_NE(noTarget.scene(), nullptr);
    EXPECT_EQ(noTarget.scene()->name, "Live set");
    EXPECT_EQ(noTarget.scene()->location, 255);

    HubSceneDocument offline;
    // Created without a device. The target location 5 is set but there is no list to write to; the
    // scene still has to reach the document and the title.
    auto* unplugged = new TY164_Hub_Editor(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
    unplugged->InitScene(&offline);
    unplugged->SetTargetLocation(5);
    unplugged->LoadPresetXml(element);
    EXPECT_EQ(bed.hub().m_scenes, listed);
    ASSERT_NE(offline.scene(), nullptr);
    EXPECT_EQ(offline.scene()->name, "Live set");
    EXPECT_EQ(offline.scene()->pedalCount, 3);
    EXPECT_EQ(unplugged->m_sceneTitle->GetLabel(), "Live set");
    unplugged->Destroy();
    flushToolkitEvents();
}

TEST_F(HubEditorSceneFileTest, UnreadableSceneElementChangesNothing) {
    ASSERT_TRUE(bed.hub().loadSceneNames());
    const std::vector<HUB_SCENE_DATA> listed = bed.hub().m_scenes;
    rapidxml::xml_node<>* info = firstXmlChild(element, orvel::kSceneInfoName);
    ASSERT_NE(info, nullptr);
    rapidxml::xml_node<>* location = firstXmlChild(info, "scene_location");
    ASSERT_NE(location, nullptr);
    // The XML library stores the pointer and does not copy the text, so the value must outlive the
    // node; a string literal does.
    location->value("300");

    // Cleared first, so that a set flag afterwards could only come from the refused load.
    document.setModified(false);
    const HUB_SCENE_DATA before = *document.scene();
    const SceneView shown = view();
    // With a valid target set, an unchanged list shows that the element was refused as a whole,
    // not that there was nowhere to put it.
    editor->SetTargetLocation(5);
    editor->LoadPresetXml(element);
    flushToolkitEvents();

    EXPECT_EQ(*document.scene(), before);
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(view(), shown);
    EXPECT_EQ(bed.hub().m_scenes, listed);
}

}  // namespace
