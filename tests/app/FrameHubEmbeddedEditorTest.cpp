// The real hub editor in the main window with the pedal editor it embeds
// below a selected cell: a 240 on port 0, a two-engine delay on port 1 and a
// 244 on port 2, stored as one scene and recalled by picking its row. Each
// pedal gets its real editor; the two-engine delay's is linked both ways
// with the hub editor (engaged state shown, engage changes reported).

#include "app/FrameWithDevices.h"
#include "app/OrvelDesktopFrame.h"
#include "app/PresetTexts.h"
#include "cloud/CloudRecords.h"
#include "device/HubSceneRecords.h"
#include "device/models/TY164_USB.h"
#include "device/ui/PresetViewer.h"
#include "documents/HubSceneDocument.h"
#include "documents/PedalEngineDescription.h"
#include "documents/PresetDocument.h"
#include "documents/PresetKeyTables.h"
#include "editors/distortion_spring/DistortionSpringEditors.h"
#include "editors/kit/EditorRegistry.h"
#include "editors/kit/HubEditorDelegates.h"
#include "editors/kit/HubEditorHeaderPanel.h"
#include "editors/kit/wxtyKitEditor.h"
#include "editors/modulation/ModulationEditors.h"
#include "editors/velmora_dravmor/DravmorLayout.h"
#include "editors/velmora_dravmor/TY263_Dravmor_Editor.h"
#include "editors/velmora_dravmor/VelmoraEditors.h"
#include "hub/HubEditorEvents.h"
#include "hub/HubSceneCell.h"
#include "hub/TY164_Hub_Editor.h"
#include "sim/FakeHidTransport.h"
#include "sim/TY164Emulator.h"
#include "support/GuiTest.h"
#include "support/ScriptedPrompter.h"
#include "widgets/CustomControlEvents.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyAuiNoteBook.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyImageButton.h"

#include <gtest/gtest.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/weakref.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using orvel::sim::TY164Emulator;
using orvel::test::flushToolkitEvents;
using orvel::test::kHubModel;
using orvel::test::presetTextFromSeed;

// Follows a press on a scene cell through the real window: the cell raises a request, the hub
// editor passes it on as an event, and the frame answers by embedding a pedal editor below the
// cell or opening a page. The fixture records each request on its way and lets it go on to the
// frame. Tests then compare the places that hold a pedal's state, namely the cell, the scene
// document, the embedded editor's block and the emulated hub, and read the transport's record for
// what was sent. Requests are queued, so flushToolkitEvents must run before their result is
// checked.
constexpr const char* kTwoEngineEditorClass = "TY263_Dravmor_Editor";
constexpr int kSceneLocation = 6;
constexpr const char* kSceneName = "Three Pedals";
// In the two-engine delay this byte carries engine A's flag in bit 6 and engine B's in bit 7. In
// other models the same index is an ordinary setting that an engage change must leave alone.
constexpr std::size_t kEngagedFlagsParam = 45;
// The stored byte 45 of the two-engine delay: engine flags clear, low bits set,
// so a change that touches more than bits 6 and 7 shows.
constexpr std::uint8_t kStoredFlagsByte = 0x15;

// The two-engine delay's engine panels, engine A's and engine B's.
wxtyCustomPanel& enginePanel(TY263_Dravmor_Editor& editor, int engine) {
    // Returns a reference into the editor, with no null check, so callers first assert that the
    // editor exists and use the panel while it is alive.
    return *editor.m_engines[static_cast<std::size_t>(engine)].panel;
}

// A knob of the editor showing a value its block does not hold: a refresh
// of the controls (or a scene show, which ends in one) puts the block's back.
constexpr double kOffBlockKnobValue = 3;
wxtyColorKnob& probeKnob(TY263_Dravmor_Editor& editor) { return *editor.m_engines[orvel::dravmor::kEngineA].time; }

std::vector<std::uint8_t> pattern(int productId, std::uint8_t seed) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(TY164Emulator::settingsSize(productId)));
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Neighbouring bytes differ and stay below 0x80. With seed 5, byte 0 is 5 and byte 10 is
        // (5 + 130) & 0x7F = 7, so shifted or swapped settings show in a comparison.
        bytes[i] = static_cast<std::uint8_t>((seed + i * 13) & 0x7F);
    }
    return bytes;
}

// A parameter of a pedal entry that travels as 7-bit pairs.
std::uint8_t entryParam(const std::vector<std::uint8_t>& entry, std::size_t index) {
    // The pairs start at byte 5, high bit first and low seven bits after it. Parameter 45 sits in
    // bytes 95 and 96: a nonzero byte 95 and 0x55 in byte 96 give 0xD5.
    return static_cast<std::uint8_t>((entry.at(5 + 2 * index) != 0 ? 0x80 : 0) | entry.at(6 + 2 * index));
}

// Fixture with the hub scene already open in its editor when a test starts. The window pointers
// are plain ones that the fixture does not delete; a test that removes the hub editor also clears
// its pointer.
class FrameHubEmbeddedEditor : public orvel::test::FrameWithDevices {
protected:
    void SetUp() override {
        // The factories have to be in place before the scene row is picked further down, since
        // that opens the hub editor, and before a cell press asks for a pedal's editor.
        orvel::registerHubEditor();
        orvel::registerModulationEditors();
        orvel::registerDistortionSpringEditors();
        orvel::registerVelmoraDravmorEditors();
        std::vector<std::uint8_t> twoEngine = pattern(263, 5);
        // The pattern would put (5 + 585) & 0x7F = 0x4E here, which has bit 6 set and so would
        // already flag engine A. The fixed byte starts both flags clear.
        twoEngine[kEngagedFlagsParam] = kStoredFlagsByte;
        hubEmulator->plugPedal(0, 240, 2, 18, 1, pattern(240, 1));
        hubEmulator->plugPedal(1, 263, 4, 18, 1, twoEngine);
        hubEmulator->plugPedal(2, 244, 6, 18, 1, pattern(244, 9));
        hubEmulator->storeScene(kSceneLocation, kSceneName,
                                {hubEmulator->pedal(0), hubEmulator->pedal(1), hubEmulator->pedal(2)});
        // A pedal on USB of its own, to be the current device instead of the hub.
        FrameWithDevices::open({hubEmulator, orvel::sim::createEmulator("244")});
        hub = dynamic_cast<TY164_USB*>(device(kHubModel));
        ASSERT_NE(hub, nullptr);
        // The hub must be the current device before the scene row is picked, as the rows belong to
        // the hub.
        manager->SelectDevice(hub);
        pickSceneRow();
        editor = hubPage();
        ASSERT_NE(editor, nullptr);
        document = frame->GetHubSceneDocument();
        ASSERT_EQ(document->scene()->name, kSceneName);
        // Every request the hub editor raises, seen before the frame acts on it.
        editor->Bind(wxEVT_HUB_EDIT_SCENE_PEDAL, [this](wxCommandEvent& event) {
            if (const auto* request = dynamic_cast<const HubEditPedalRequest*>(event.GetClientObject())) {
                // Kept by value, so tests can read the request after its event is gone.
                requests.push_back(*request);
            }
            // Without Skip the event would end at this recorder and the frame would not get the
            // request.
            event.Skip();
        });
    }
    void TearDown() override {
        FrameWithDevices::TearDown();
        // Empties the factories registered in SetUp, by class name. An editor class added to the
        // registrations needs its name here too, or it stays registered for later tests in the
        // process.
        for (const char* name :
             {orvel::kHubEditorClass, "TY24X_Modulation_Editor", "TY24X_Tremolo_Editor", "TY24X_Distortion_Editor",
              "TY24X_Spring_Editor", "TY260_Velmora_Editor", kTwoEngineEditorClass}) {
            orvel::registerEditorFactory(name, {});
        }
    }

    void pickSceneRow() { clickRow(kSceneLocation); }
    TY164_Hub_Editor* hubPage() const {
        // Searches the pages instead of taking the selected one, because tests here open pedal
        // pages beside the hub editor and change the current device.
        for (std::size_t i = 0; i < notebook->GetPageCount(); ++i) {
            if (auto* page = dynamic_cast<TY164_Hub_Editor*>(notebook->GetPage(i))) {
                return page;
            }
        }
        return nullptr;
    }
    // Slots without a pedal have cells too, which the tests of empty slots use; at() throws for a
    // slot beyond the list.
    HubSceneCell* cell(int slot) const { return editor->GetCells().at(static_cast<std::size_t>(slot)); }

    // A press on the cell's picture; the frame then answers the request.
    void pressCell(int slot) {
        wxMouseEvent press(wxEVT_LEFT_DOWN);
        press.SetEventObject(cell(slot)->thumbnailView);
        cell(slot)->thumbnailView->GetEventHandler()->ProcessEvent(press);
        flushToolkitEvents();
    }
    // A whole click (down and up) on a window.
    static void click(wxWindow* window) {
        // The window is not touched after the flush, because the handlers that run there may hide
        // or replace it.
        for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
            wxMouseEvent event(type);
            event.SetEventObject(window);
            window->GetEventHandler()->ProcessEvent(event);
        }
        flushToolkitEvents();
    }
    static void pressButton(wxWindow* button) {
        // Does not flush, so the tests that use it check what the handlers have done by the time
        // ProcessEvent returns.
        wxCommandEvent event(wxEVT_BUTTON, button->GetId());
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    }
    static void changeChannel(HubSceneCell* target, double shown) {
        // The control is given the value as well as the event, so the two agree whichever one a
        // handler reads. The shown number is one above the stored channel: 10 shown becomes 9 in
        // the document.
        target->channelControl->SetValue(shown);
        wxSpinDoubleEvent event(wxEVT_SPINCTRLDOUBLE, HubSceneCell::kChannelId, shown);
        event.SetEventObject(target->channelControl);
        target->channelControl->GetEventHandler()->ProcessEvent(event);
    }

    TY263_Dravmor_Editor* twoEngineEditor() const {
        // Gives null both when nothing is embedded and when the embedded editor is another
        // model's.
        return dynamic_cast<TY263_Dravmor_Editor*>(editor->GetEmbeddedEditor());
    }
    // The writes the hub got (pedal records and parameter pass-throughs),
    // once what the editor queued has gone out; reads are left out.
    void expectWritesToHub(TY263_Dravmor_Editor& embedded, const std::vector<std::uint8_t>& expected) const {
        // Queued writes go out later, so reading the record without waiting could miss some and
        // pass or fail by timing.
        embedded.WaitForSends();
        std::vector<std::uint8_t> commands;
        for (const orvel::sim::Report& report : sentToHub()) {
            const std::uint8_t command = report.at(0);
            // Keeps just these commands, in the order sent. The comparison is exact, so an
            // additional write, a missing one or a changed order fails.
            if (command == 0x6D || command == 0x6E || command == 0x6F || command == 0x70 || command == 0x71) {
                commands.push_back(command);
            }
        }
        EXPECT_EQ(commands, expected);
    }
    // The pedal editors in the scene view, shown or hidden.
    int editorsInView() const {
        int count = 0;
        for (const wxWindow* child : editor->m_scrollWindow->GetChildren()) {
            // Hidden editors count as well, so a replaced editor left behind in the view would
            // make the count 2.
            count += dynamic_cast<const wxtyEditorBase*>(child) != nullptr ? 1 : 0;
        }
        return count;
    }
    wxWindow* viewRow(int row) const {
        const wxSizerItem* item = editor->m_scrollSizer->GetItem(static_cast<std::size_t>(row));
        // Null for a row that has no item or whose item is not a window.
        return item != nullptr ? item->GetWindow() : nullptr;
    }
    // Filters by the hub's path, so reports to the 244 on its own USB connection are not counted.
    std::vector<orvel::sim::Report> sentToHub() const { return transport->outputReports(hub->m_path.ToStdString()); }
    std::string writeFile(const std::string& name, const std::string& text) {
        const std::filesystem::path path = home.path() / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    std::shared_ptr<TY164Emulator> hubEmulator = std::make_shared<TY164Emulator>();
    TY164_USB* hub = nullptr;
    // Belongs to the notebook while it is a page there. It dangles once that page is deleted,
    // hence the resets to null in the tests that do so.
    TY164_Hub_Editor* editor = nullptr;
    HubSceneDocument* document = nullptr;
    // Grows with each request raised; a test that wants to count from a certain point clears it or
    // notes its size first.
    std::vector<HubEditPedalRequest> requests;
    // Any question nobody scripted fails the test.
    orvel::test::ScriptedPrompter prompter;
};

TEST_F(FrameHubEmbeddedEditor, ASelectedCellGetsItsPedalsEditorRightBelowItAndOnlyOnce) {
    struct Step {
        int slot;
        int productId;
        bool newEditor;
    };
    const Step steps[] = {
        {0, 240, true},
        {0, 240, false},  // the selected cell again
        {2, 244, true},
        {1, 263, true},
    };
    // A weak reference turns null when its window is destroyed, which is how the loop tells a
    // replaced editor from one that is merely hidden. It starts null, so the first step passes
    // that check without an earlier editor.
    wxWeakRef<wxtyEditorBase> previous;
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "slot " << step.slot);
        const std::size_t requestsBefore = requests.size();
        pressCell(step.slot);

        wxtyEditorBase* embedded = editor->GetEmbeddedEditor();
        ASSERT_NE(embedded, nullptr);
        // Pressing the selected cell again must raise no request, so the editor there keeps its
        // state instead of being built anew.
        EXPECT_EQ(requests.size(), requestsBefore + (step.newEditor ? 1 : 0));
        if (step.newEditor) {
            EXPECT_TRUE(requests.back().openInHubEditor);
            EXPECT_EQ(requests.back().slotIndex, step.slot);
            EXPECT_EQ(requests.back().productId, step.productId);
            EXPECT_EQ(previous.get(), nullptr) << "the editor it replaced is gone";
        } else {
            EXPECT_EQ(embedded, previous.get());
        }
        EXPECT_EQ(embedded->m_productId, step.productId);
        EXPECT_EQ(embedded->m_hubSceneSlot, step.slot);
        EXPECT_EQ(editorsInView(), 1);
        // Rows count from 0 and the cells come first in slot order, so the editor of slot 2 sits
        // in row 3 and the cell itself stays in row 2.
        EXPECT_EQ(editor->GetEmbeddedRow(), step.slot + 1);
        EXPECT_EQ(viewRow(step.slot), cell(step.slot));
        EXPECT_EQ(viewRow(step.slot + 1), embedded) << "the editor sits right after its cell";
        EXPECT_EQ(editor->GetSelectedCell(), cell(step.slot));
        EXPECT_EQ(document->selectedPedal(), step.slot);
        for (int other = 0; other < 3; ++other) {
            EXPECT_EQ(cell(other)->selected, other == step.slot) << "cell " << other;
        }
        // Sized to its content: the editor's own window has nothing hidden,
        // the scene view scrolls instead.
        wxWindow* inner = embedded->GetScrolledWindow();
        ASSERT_NE(inner, nullptr);
        auto* innerScroll = dynamic_cast<wxScrolledWindow*>(inner);
        ASSERT_NE(innerScroll, nullptr);
        // Asks the inner window to scroll; staying at (0, 0) shows it has no range to scroll in.
        innerScroll->Scroll(0, 50);
        EXPECT_EQ(innerScroll->GetViewStart(), wxPoint(0, 0));
        EXPECT_TRUE(editor->m_scrollWindow->IsScrollbarShown(wxVERTICAL));
        previous = embedded;
    }
}

TEST_F(FrameHubEmbeddedEditor, TheCloseButtonHidesTheEditorAndDropsTheSelection) {
    pressCell(0);
    // Held weakly, so the test can see that closing only hides the editor and that the next cell
    // press destroys it. A plain pointer could not tell the two apart.
    wxWeakRef<wxtyEditorBase> closed = editor->GetEmbeddedEditor();
    ASSERT_NE(closed.get(), nullptr);
    HubEditorHeaderPanel* header = closed->GetHubHeader();
    ASSERT_NE(header, nullptr);

    // A whole click: the close button shares its id with "Create Scene",
    // whose question would fail the test if the click reached it.
    click(header->GetCloseButton());

    ASSERT_NE(closed.get(), nullptr) << "kept until the next editor replaces it";
    EXPECT_FALSE(closed->IsShown());
    // Closing resets the row, the selected cell and the document's selected pedal together; -1
    // stands for none in the row and in the document.
    EXPECT_EQ(editor->GetEmbeddedRow(), -1);
    EXPECT_EQ(editor->GetSelectedCell(), nullptr);
    EXPECT_FALSE(cell(0)->selected);
    EXPECT_EQ(document->selectedPedal(), -1);
    EXPECT_TRUE(prompter.requests().empty());

    pressCell(0);
    EXPECT_EQ(closed.get(), nullptr) << "the hidden editor went with the new one";
    ASSERT_NE(editor->GetEmbeddedEditor(), nullptr);
    EXPECT_TRUE(editor->GetEmbeddedEditor()->IsShown());
    EXPECT_EQ(editorsInView(), 1);
    EXPECT_EQ(viewRow(1), editor->GetEmbeddedEditor());
    EXPECT_EQ(document->selectedPedal(), 0);
}

TEST_F(FrameHubEmbeddedEditor, TheHeaderShowsTheSceneAndTheNewWindowButtonMovesThePedalToAPageOfItsOwn) {
    for (int slot : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "slot " << slot);
        pressCell(slot);
        wxtyEditorBase* embedded = editor->GetEmbeddedEditor();
        ASSERT_NE(embedded, nullptr);
        HubEditorHeaderPanel* header = embedded->GetHubHeader();
        ASSERT_NE(header, nullptr);
        EXPECT_TRUE(header->GetNewWindowButton()->IsShown());
        EXPECT_TRUE(header->GetCloseButton()->IsShown());
        EXPECT_EQ(header->GetTitleText()->GetLabel(), "Orvel Hub | Showing Settings From: ");
        EXPECT_EQ(header->GetSubtitleText()->GetLabel(), kSceneName);

        const int productId = embedded->m_productId;
        const std::size_t pagesBefore = notebook->GetPageCount();
        // The cell press has already recorded its own request to embed. Clearing here leaves
        // exactly the one from the new window button, with openInHubEditor false.
        requests.clear();
        click(header->GetNewWindowButton());

        ASSERT_EQ(requests.size(), 1u);
        EXPECT_FALSE(requests[0].openInHubEditor);
        EXPECT_EQ(requests[0].productId, productId);
        EXPECT_EQ(requests[0].slotIndex, slot);
        ASSERT_EQ(notebook->GetPageCount(), pagesBefore + 1);
        // A new page is added at the end, so its index is the page count from before the click.
        auto* page = dynamic_cast<wxtyEditorBase*>(notebook->GetPage(pagesBefore));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->m_productId, productId);
        EXPECT_EQ(page->m_hubSceneSlot, slot);
        // The pointer may still be used here because a closed editor is kept until another one
        // replaces it.
        EXPECT_FALSE(embedded->IsShown()) << "the split editor closed";
        EXPECT_EQ(editor->GetEmbeddedRow(), -1);
        EXPECT_EQ(editor->GetSelectedCell(), nullptr);
    }
    EXPECT_TRUE(prompter.requests().empty());
}

TEST_F(FrameHubEmbeddedEditor, TheTwoEngineCellsEngageButtonsSetTheEngineFlagsBeforeThePedalIsWritten) {
    pressCell(1);
    TY263_Dravmor_Editor* embedded = twoEngineEditor();
    ASSERT_NE(embedded, nullptr);
    ASSERT_EQ(embedded->GetBlock()[kEngagedFlagsParam], kStoredFlagsByte) << "the editor shows the scene's pedal";
    struct Press {
        int buttonId;
        std::uint8_t engaged;
        std::uint8_t flagsByte;
    };
    // The stored byte is 1 (engine A).
    const Press presses[] = {
        {HubSceneCell::kEngageBId, 3, kStoredFlagsByte | 0xC0},
        {HubSceneCell::kEngageAId, 2, kStoredFlagsByte | 0x80},
        {HubSceneCell::kEngageBId, 0, kStoredFlagsByte},
        {HubSceneCell::kEngageAId, 1, kStoredFlagsByte | 0x40},
    };
    for (const Press& press : presses) {
        SCOPED_TRACE(testing::Message() << "engaged " << int(press.engaged));
        // Cleared per press, so the write list below belongs to this press alone.
        transport->clearRecord();
        pressButton(press.buttonId == HubSceneCell::kEngageAId ? static_cast<wxWindow*>(cell(1)->engageButtonA)
                                                               : static_cast<wxWindow*>(cell(1)->engageButtonB));
        const HUB_PEDAL_DATA& slot = *document->slot(1);
        EXPECT_EQ(slot.engaged, press.engaged);
        EXPECT_EQ(slot.params[kEngagedFlagsParam], press.flagsByte);
        const std::vector<std::uint8_t> written = hubEmulator->lastPedalWrite();
        // The size is asserted before bytes are read by index, so a missing write ends the test
        // instead of reading past the end.
        ASSERT_EQ(written.size(), TY164Emulator::kEntrySize);
        EXPECT_EQ(written[3], press.engaged);
        EXPECT_EQ(entryParam(written, kEngagedFlagsParam), press.flagsByte) << "the pedal got the flags";
        EXPECT_EQ(hubEmulator->pedal(1).settings.at(kEngagedFlagsParam), press.flagsByte);
        const bool engineA = press.engaged == 1 || press.engaged == 3;
        const bool engineB = press.engaged == 2 || press.engaged == 3;
        // The editor shows it and sends nothing: the hub editor wrote the pedal.
        EXPECT_EQ(embedded->GetBlock()[kEngagedFlagsParam], press.flagsByte);
        EXPECT_EQ(enginePanel(*embedded, orvel::dravmor::kEngineA).IsOn(), engineA);
        EXPECT_EQ(enginePanel(*embedded, orvel::dravmor::kEngineB).IsOn(), engineB);
        // One full pedal record and no more: if the embedded editor also sent its new flags,
        // further commands would show up here.
        expectWritesToHub(*embedded, {0x6D, 0x6E, 0x6E, 0x6E, 0x6E, 0x6E, 0x6F});
    }
    EXPECT_TRUE(document->isModified());
    EXPECT_TRUE(editor->IsPresetEdited());
}

TEST_F(FrameHubEmbeddedEditor, AnotherModelsEngageButtonWritesItsSettingsUnchanged) {
    pressCell(1);  // the two-engine delay's editor stays embedded
    TY263_Dravmor_Editor* embedded = twoEngineEditor();
    ASSERT_NE(embedded, nullptr);
    // A copy, because the slot is changed in place by the press. Its byte 45 is (9 + 585) & 0x7F =
    // 0x52, with bit 6 set, so treating it as engine flags would turn it into 0x12 and fail the
    // comparison.
    const HUB_PEDAL_DATA before = *document->slot(2);
    const std::vector<std::uint8_t> editorBlock(embedded->GetBlock().begin(), embedded->GetBlock().end());
    const bool engineA = enginePanel(*embedded, orvel::dravmor::kEngineA).IsOn();
    const bool engineB = enginePanel(*embedded, orvel::dravmor::kEngineB).IsOn();

    pressButton(cell(2)->engageButtonA);

    const HUB_PEDAL_DATA& slot = *document->slot(2);
    EXPECT_EQ(slot.engaged, 0);
    EXPECT_TRUE(slot.params == before.params) << "byte 45 is one of this pedal's settings";
    const std::vector<std::uint8_t> written = hubEmulator->lastPedalWrite();
    ASSERT_EQ(written.size(), TY164Emulator::kEntrySize);
    EXPECT_EQ(written[3], 0);
    EXPECT_EQ(hubEmulator->pedal(2).settings,
              std::vector<std::uint8_t>(before.params.begin(), before.params.begin() + before.paramCount));
    // Another pedal's state is not the delay's.
    EXPECT_EQ(std::vector<std::uint8_t>(embedded->GetBlock().begin(), embedded->GetBlock().end()), editorBlock);
    EXPECT_EQ(enginePanel(*embedded, orvel::dravmor::kEngineA).IsOn(), engineA);
    EXPECT_EQ(enginePanel(*embedded, orvel::dravmor::kEngineB).IsOn(), engineB);
}

TEST_F(FrameHubEmbeddedEditor, AChannelChangeReachesOnlyTheEditorOfThatSlotAndNothingIsSent) {
    pressCell(1);
    TY263_Dravmor_Editor* embedded = twoEngineEditor();
    ASSERT_NE(embedded, nullptr);
    const int channelBefore = embedded->m_midiChannel;
    const double knobShown = probeKnob(*embedded).GetValue();
    struct Case {
        int slot;
        bool reachesEditor;
    };
    // The foreign slot goes first, while the editor still has its original channel to compare
    // with. The editor's own slot then has to change both the channel and the controls.
    for (const Case c : {Case{2, false}, Case{1, true}}) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot);
        transport->clearRecord();
        // Puts the knob off its block value again for each case: if it reads 3 afterwards there
        // was no refresh, and if it reads the earlier value there was one.
        probeKnob(*embedded).SetValue(kOffBlockKnobValue);

        changeChannel(cell(c.slot), 10);

        EXPECT_EQ(document->slot(c.slot)->midiChannel, 9);
        EXPECT_EQ(embedded->m_midiChannel, c.reachesEditor ? 9 : channelBefore);
        EXPECT_EQ(probeKnob(*embedded).GetValue(), c.reachesEditor ? knobShown : kOffBlockKnobValue)
            << "the controls refreshed only for its own slot";
        EXPECT_TRUE(sentToHub().empty());
        EXPECT_TRUE(document->isModified());
    }
}

TEST_F(FrameHubEmbeddedEditor, AnEngineEngagedInTheEditorShowsOnItsCell) {
    pressCell(1);
    TY263_Dravmor_Editor* embedded = twoEngineEditor();
    ASSERT_NE(embedded, nullptr);
    ASSERT_EQ(embedded->GetDravmorToHubDelegate(), editor);
    ASSERT_EQ(document->selectedPedal(), 1);

    // The stored flags have neither engine: engaging B leaves B alone.
    wxtyCustomPanel& panelB = enginePanel(*embedded, orvel::dravmor::kEngineB);
    // The panel is switched first and the event raised after it, so the handler finds the panel in
    // its new state.
    panelB.SetOn(true);
    raiseControlEvent(panelB, wxEVT_CUSTOM_PANEL_SWITCH, 1);
    // The pedal's write goes through the editor's send queue, so the emulator is looked at after
    // the queue has emptied.
    embedded->WaitForSends();

    EXPECT_EQ(cell(1)->pedalData->engaged, 2);
    EXPECT_EQ(cell(1)->engageButtonA->GetLabel(), "Bypassed");
    EXPECT_EQ(cell(1)->engageButtonB->GetLabel(), "Engaged");
    EXPECT_EQ(cell(0)->engageButtonA->GetLabel(), "Engaged") << "other models keep their state";
    EXPECT_EQ(cell(2)->engageButtonA->GetLabel(), "Engaged");
    EXPECT_EQ(hubEmulator->pedal(1).engaged, 2) << "the pedal was written";

    click(embedded->GetHubHeader()->GetCloseButton());
    EXPECT_EQ(embedded->GetDravmorToHubDelegate(), nullptr) << "a closed editor no longer reports";
}

TEST_F(FrameHubEmbeddedEditor, APresetAppliedToASlotShowsOnItsCellAndInTheEmbeddedEditor) {
    pressCell(2);
    auto* embedded = dynamic_cast<wxtyKitEditor*>(editor->GetEmbeddedEditor());
    ASSERT_NE(embedded, nullptr);
    const wxString engineBefore = cell(2)->engineText->GetLabel();
    // Every byte a value the pattern of the stored scene does not hold.
    const std::string text = presetTextFromSeed(244, 3);
    orvel::PresetDocument parsed;
    ASSERT_EQ(parsed.read(text), orvel::PresetReadStatus::ok);
    const orvel::PresetKeyTable* table = orvel::presetKeyTableForModel(244);
    // The expected bytes are read from the preset text here, apart from the frame's own route, so
    // both ways have to agree.
    std::vector<std::uint8_t> block(table->blockSize, 0);
    ASSERT_TRUE(orvel::readPresetKeys(*table, parsed.preset(), block));

    WebPresetManager::Preset preset;
    preset.name = "Downloaded";
    preset.productID = 244;
    preset.presetFile = std::make_shared<WebPresetManager::File>();
    preset.presetFile->name = "downloaded.pre";
    preset.presetFile->localPath = writeFile("downloaded.pre", text);
    prompter.answerMessage(wxYES);
    // The answers are queued in the order the questions come. Choice 0 means slot 2 because the
    // choices are the pedals the preset fits, and slot 2 holds the scene's one 244.
    prompter.answerChoice(0);  // the overdrive in slot 2
    wxCommandEvent loaded(wxEVT_PRESET_VIEWER_WEB_PRESET_LOADED, OrvelDesktopFrame::kPresetViewerId);
    loaded.SetInt(1);
    loaded.SetEventObject(pane);
    // The event carries a bare pointer to the local preset. That holds because ProcessEvent
    // handles it before returning, while the preset is still in scope; a queued event would need
    // another owner.
    loaded.SetClientData(&preset);
    frame->GetEventHandler()->ProcessEvent(loaded);
    flushToolkitEvents();

    const HUB_PEDAL_DATA& slot = *document->slot(2);
    ASSERT_TRUE(std::equal(block.begin(), block.end(), slot.params.begin())) << "the slot took the preset";
    EXPECT_EQ(cell(2)->engineText->GetLabel(), orvel::pedalEngineDescription(slot));
    EXPECT_NE(cell(2)->engineText->GetLabel(), engineBefore);
    // The size comes first because std::equal with three iterators trusts the second range to be
    // long enough.
    ASSERT_GE(embedded->GetBlock().size(), block.size());
    EXPECT_TRUE(std::equal(block.begin(), block.end(), embedded->GetBlock().begin()))
        << "the embedded editor shows the slot's new settings";
}

TEST_F(FrameHubEmbeddedEditor, TheWheelOverTheEmbeddedEditorScrollsTheSceneView) {
    pressCell(0);
    wxtyEditorBase* embedded = editor->GetEmbeddedEditor();
    ASSERT_NE(embedded, nullptr);
    auto* inner = dynamic_cast<wxScrolledWindow*>(embedded->GetScrolledWindow());
    ASSERT_NE(inner, nullptr);
    // Without a scrollbar the view would have nowhere to go and the test would prove nothing.
    ASSERT_TRUE(editor->m_scrollWindow->IsScrollbarShown(wxVERTICAL));
    const wxPoint viewBefore = editor->m_scrollWindow->GetViewStart();
    const wxPoint innerBefore = inner->GetViewStart();

    for (int turn = 0; turn < 4; ++turn) {
        wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
        wheel.SetEventObject(inner);
        // A rotation of -120 with a delta of 120 is one notch down, at three lines a notch; four
        // turns ask for twelve lines. The view's start must grow while the inner window's stays.
        wheel.m_wheelRotation = -120;
        wheel.m_wheelDelta = 120;
        wheel.m_linesPerAction = 3;
        wheel.m_wheelAxis = wxMOUSE_WHEEL_VERTICAL;
        inner->GetEventHandler()->ProcessEvent(wheel);
    }
    flushToolkitEvents();

    EXPECT_GT(editor->m_scrollWindow->GetViewStart().y, viewBefore.y);
    EXPECT_EQ(inner->GetViewStart(), innerBefore);
}

TEST_F(FrameHubEmbeddedEditor, SlotsWithoutAPedalChangeNothing) {
    pressCell(1);
    TY263_Dravmor_Editor* embedded = twoEngineEditor();
    ASSERT_NE(embedded, nullptr);
    // Both marks are reset after the editor is open, so a mark found later was set by one of the
    // actions.
    document->setModified(false);
    editor->SetPresetEdited(false);
    const HUB_SCENE_DATA before = *document->scene();
    const std::vector<std::uint8_t> editorBlock(embedded->GetBlock().begin(), embedded->GetBlock().end());
    // A scene show would refresh the editor's controls and put the block's value back.
    probeKnob(*embedded).SetValue(kOffBlockKnobValue);
    transport->clearRecord();

    // The scene fills slots 0 to 2, so these cover an empty slot, a number with no pedal behind
    // it, a negative one and no cell at all. Nothing is reset between them, so a change made by
    // one would also fail the later checks.
    const std::vector<std::pair<const char*, std::function<void()>>> actions = {
        {"refresh of slot 7", [&] { editor->RefreshPedalCell(7); }},
        {"refresh of slot -1", [&] { editor->RefreshPedalCell(-1); }},
        {"refresh of empty slot 3", [&] { editor->RefreshPedalCell(3); }},
        {"engaged from empty cell 3", [&] { editor->SceneCellEngagedChanged(cell(3), 1); }},
        {"channel from empty cell 4", [&] { editor->SceneCellChannelChanged(cell(4), 9); }},
        {"engaged from no cell", [&] { editor->SceneCellEngagedChanged(nullptr, 3); }},
    };
    for (const auto& [why, act] : actions) {
        SCOPED_TRACE(why);
        act();
        flushToolkitEvents();
        EXPECT_TRUE(*document->scene() == before);
        EXPECT_FALSE(document->isModified());
        EXPECT_FALSE(editor->IsPresetEdited());
        EXPECT_EQ(probeKnob(*embedded).GetValue(), kOffBlockKnobValue) << "the editor was not shown the scene";
        EXPECT_EQ(std::vector<std::uint8_t>(embedded->GetBlock().begin(), embedded->GetBlock().end()), editorBlock);
        EXPECT_TRUE(sentToHub().empty());
    }
}

// ---- Requests the frame leaves alone ----

TEST_F(FrameHubEmbeddedEditor, ARequestOfAHubEditorNoLongerOpenIsDroppedWithItsEditor) {
    const std::size_t pagesBefore = notebook->GetPageCount();
    editor->SceneCellSelected(cell(0));  // queued, not yet handled
    // Deleting the page before the flush is the point of the test: the request is still waiting
    // when its editor goes.
    notebook->DeletePage(static_cast<std::size_t>(notebook->GetPageIndex(editor)));
    // The pointer would dangle now, and hubPage looks through the notebook afresh instead.
    editor = nullptr;
    flushToolkitEvents();

    EXPECT_EQ(notebook->GetPageCount(), pagesBefore - 1);
    EXPECT_EQ(hubPage(), nullptr);
}

TEST_F(FrameHubEmbeddedEditor, ARequestOfAHubEditorTakenOffTheNotebookOpensNothing) {
    editor->SceneCellSelected(cell(0));
    // Off the notebook but alive: its queued request still reaches the frame.
    ASSERT_TRUE(notebook->RemovePage(static_cast<std::size_t>(notebook->GetPageIndex(editor))));
    flushToolkitEvents();

    EXPECT_EQ(requests.size(), 1u) << "the request was raised";
    EXPECT_EQ(editor->GetEmbeddedEditor(), nullptr);
    EXPECT_EQ(editorsInView(), 0);
    EXPECT_EQ(notebook->GetPageCount(), 0u);
    editor->Destroy();
    editor = nullptr;
}

TEST_F(FrameHubEmbeddedEditor, ARequestWhileAnotherDeviceIsCurrentOpensNothing) {
    // The 244 on its own USB connection, not the one on the hub's port 2.
    wxtyUsbDevice* pedal = device(244);
    ASSERT_NE(pedal, nullptr);
    manager->SelectDevice(pedal);
    flushToolkitEvents();
    ASSERT_EQ(manager->GetSelectedDevice(), pedal);
    ASSERT_EQ(hubPage(), editor) << "the hub editor stays open";
    const std::size_t pages = notebook->GetPageCount();

    pressCell(0);

    // The count separates the two halves: the cell did raise its request, and the frame left it
    // unanswered because the hub was not the current device.
    EXPECT_EQ(requests.size(), 1u) << "the request was raised";
    EXPECT_EQ(editor->GetEmbeddedEditor(), nullptr);
    EXPECT_EQ(editorsInView(), 0);
    EXPECT_EQ(notebook->GetPageCount(), pages);
}

}  // namespace
