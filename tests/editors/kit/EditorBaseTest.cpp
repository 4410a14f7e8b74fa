// The editor base apart from its polling loop: creation by class name and
// defaults, the announcements it queues and where they arrive, the device
// link, the mouse pause, finding the editor of a window, the appearance
// colours, and the hub header and scene helpers.

#include "EditorTestBed.h"
#include "Pedal262.h"
#include "device/models/TY164_USB.h"
#include "documents/HubSceneDocument.h"
#include "editors/kit/HubEditorHeaderPanel.h"
#include "editors/kit/wxtyEditorBase.h"
#include "sim/EmulatedDevice.h"
#include "sim/EmulatorCatalog.h"
#include "support/GuiTest.h"
#include "ui/AppearanceManager.h"
#include "widgets/PollingPauseTarget.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyImageButton.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

using orvel::sim::DeviceEmulator;
using orvel::test::EditorProbe;
using orvel::test::pedal262;
using orvel::test::Pedal262Bed;
using orvel::test::TestEditor;
using HubBed = orvel::sim::EmulatedDevice<TY164_USB, DeviceEmulator>;

// One queued announcement as the frame received it.
struct Heard {
    wxEventType type;
    int id;
    // Carries the preset location for a current-preset event and the scene slot for a hub pedal
    // change.
    int value;
    // Differs by event type: the editor for an edited change, the device for a current preset and
    // null for a hub pedal change.
    wxObject* object;
};

// Gives each test a light appearance, a fresh frame and a probe shared with its editors.
// Announcements are queued rather than delivered at once, so a test acts on an editor, calls
// drainHeard() and then compares what the frame received. Editors are children of the frame and go
// with it in TearDown() unless a test deletes them earlier.
class EditorFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The appearance manager is a singleton whose state outlasts a test, so it is put back to
        // light here and again in TearDown(), which keeps the colour checks independent of test
        // order.
        AppearanceManager::getInstance().appearanceChanged(false);
        frame = new wxFrame(nullptr, wxID_ANY, "editor", wxDefaultPosition, wxSize(400, 300));
        const auto hear = [this](wxCommandEvent& event) {
            // Only command events climb from a window to its parents by default, so an
            // announcement of another kind could be missed by a parent that listens for it.
            EXPECT_TRUE(event.IsCommandEvent());
            heard.push_back({event.GetEventType(), event.GetId(), event.GetInt(), event.GetEventObject()});
        };
        frame->Bind(wxEVT_EDITOR_PRESET_EDITED, hear);
        frame->Bind(wxEVT_EDITOR_CURRENT_PRESET, hear);
        frame->Bind(wxEVT_EDITOR_HUB_PEDAL_CHANGED, hear);
        // Bound so that a refresh escaping from the editor is recorded and upsets the event counts
        // the tests expect.
        frame->Bind(wxEVT_EDITOR_REFRESH, hear);
    }
    void TearDown() override {
        frame->Destroy();
        // Destroy() only schedules a top-level window for deletion. The idle pass carries it out,
        // so the frame and its editors are gone before the appearance is reset and before the
        // fixture's members are destroyed.
        wxTheApp->ProcessIdle();
        AppearanceManager::getInstance().appearanceChanged(false);
    }

    // Without a device the editor is an offline one. The frame owns the result, but a test may
    // delete it early, since a wx window removes itself from its parent when destroyed.
    TestEditor* makeEditor(wxtyUsbDevice* device = nullptr) { return new TestEditor(frame, probe, device); }

    // What reached the frame since the last call, after the queue ran.
    std::vector<Heard> drainHeard() {
        // The queue has to run before the list is taken. The exchange then leaves the list empty,
        // so each call returns only what arrived since the one before.
        orvel::test::flushToolkitEvents();
        return std::exchange(heard, {});
    }

    // Shared ownership lets the test read the counts and thread ids whatever the lifetime of the
    // editor that recorded them.
    std::shared_ptr<EditorProbe> probe = std::make_shared<EditorProbe>();
    wxFrame* frame = nullptr;
    std::vector<Heard> heard;
};

// ---- Creation, state and announcements ----

using EditorBase = EditorFixture;

TEST_F(EditorBase, IsCreatedByClassNameWithItsDefaults) {
    // Goes through wx's run-time class information, which default-constructs the object without
    // creating a window. The getters below are therefore checked on an editor that has no parent
    // yet.
    std::unique_ptr<wxObject> object(wxCreateDynamicObject("wxtyEditorBase"));
    auto* editor = wxDynamicCast(object.get(), wxtyEditorBase);
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->IsOffline());
    EXPECT_EQ(editor->m_productId, 0);
    EXPECT_EQ(editor->m_midiChannel, 0);
    EXPECT_FALSE(editor->IsPresetEdited());
    EXPECT_EQ(editor->GetCurrentPreset(), -1);
    EXPECT_EQ(editor->m_sceneDocument, nullptr);
    EXPECT_EQ(editor->m_hubPortIndex, -1);
    EXPECT_EQ(editor->m_hubSceneSlot, -1);
    EXPECT_FALSE(editor->IsPolling());
    EXPECT_FALSE(editor->IsPollingPaused());
    EXPECT_EQ(editor->GetPollDelayMs(), -1);
    EXPECT_EQ(editor->GetPollElapsedMs(), 0);
    EXPECT_EQ(editor->GetPollTickMs(), 50);
    EXPECT_EQ(editor->GetPollPeriodMs(), 250);
    EXPECT_EQ(editor->GetHubHeader(), nullptr);
    EXPECT_EQ(editor->GetScrolledWindow(), nullptr);

    // The second step of two-step creation. If it fails, the assertion leaves the test while the
    // unique_ptr still owns the object and deletes it.
    ASSERT_TRUE(editor->Create(frame, 4711, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE));
    EXPECT_EQ(editor->GetName(), "panel");
    EXPECT_EQ(editor->GetParent(), frame);
    object.release();  // the frame owns the window now
}

TEST_F(EditorBase, PresetEditedIsAnnouncedOnChangesOnlyAndCopiedToTheDevice) {
    Pedal262Bed bed(pedal262());
    TestEditor* editor = makeEditor(&bed.device());
    const bool sequence[] = {false, true, true, false, false, true};
    // An editor starts out unedited, so the first false is silent. After that only a flip counts:
    // false to true, true to false and false to true give the three events at positions 1, 3 and
    // 5.
    const int expectedEvents[] = {0, 1, 0, 1, 0, 1};
    for (std::size_t i = 0; i < std::size(sequence); ++i) {
        SCOPED_TRACE(i);
        editor->SetPresetEdited(sequence[i]);
        // Checked before the queue runs: the device's copy is current as soon as SetPresetEdited()
        // returns, while the announcement is still waiting.
        EXPECT_EQ(bed.device().m_presetEdited.load(), sequence[i]);
        const std::vector<Heard> events = drainHeard();
        ASSERT_EQ(events.size(), static_cast<std::size_t>(expectedEvents[i]));
        if (!events.empty()) {
            EXPECT_EQ(events[0].type, wxEVT_EDITOR_PRESET_EDITED);
            EXPECT_EQ(events[0].id, editor->GetId());
            EXPECT_EQ(events[0].object, editor);
        }
    }
}

TEST_F(EditorBase, AReadAnnouncesEditedStateAndCurrentPresetAndRefreshesOnTheGuiThread) {
    Pedal262Bed bed(pedal262());
    // Both values differ from a new editor's defaults, unedited and -1, so a single read has two
    // changes to announce.
    bed.emulator().setEdited(true);
    bed.emulator().setCurrentLocation(7);
    TestEditor* editor = makeEditor(&bed.device());

    editor->ReadDevicePreset();
    EXPECT_EQ(probe->refreshes(), 0) << "refreshes wait for the queue";
    std::vector<Heard> events = drainHeard();
    ASSERT_EQ(events.size(), 2u) << "the refresh stays with the editor";
    EXPECT_EQ(events[0].type, wxEVT_EDITOR_PRESET_EDITED);
    EXPECT_EQ(events[1].type, wxEVT_EDITOR_CURRENT_PRESET);
    EXPECT_EQ(events[1].value, 7);
    // The event object is the device that was read, while the id below is still the editor's.
    EXPECT_EQ(events[1].object, &bed.device());
    EXPECT_EQ(events[1].id, editor->GetId());
    EXPECT_EQ(probe->refreshes(), 1);
    EXPECT_EQ(editor->GetCurrentPreset(), 7);

    // Nothing changed on the pedal: only the refresh.
    editor->ReadDevicePreset();
    EXPECT_TRUE(drainHeard().empty());
    EXPECT_EQ(probe->refreshes(), 2);
}

TEST_F(EditorBase, HubPedalChangeIsAnnouncedForTheHubOnly) {
    {
        TestEditor* offline = makeEditor();
        offline->NotifyHubPedalChanged();
        EXPECT_TRUE(drainHeard().empty());
    }
    {
        Pedal262Bed bed(pedal262());
        TestEditor* pedal = makeEditor(&bed.device());
        // A valid slot is set so that the silence comes from the device not being the hub, not
        // from a missing slot.
        pedal->m_hubSceneSlot = 2;
        pedal->NotifyHubPedalChanged();
        EXPECT_TRUE(drainHeard().empty());
        // Deleted inside the block, so the editor does not outlive the device it was given.
        delete pedal;
    }
    HubBed hub(orvel::sim::createEmulator("164"));
    TestEditor* editor = makeEditor(&hub.device());
    editor->m_hubSceneSlot = 3;
    editor->NotifyHubPedalChanged();
    const std::vector<Heard> events = drainHeard();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, wxEVT_EDITOR_HUB_PEDAL_CHANGED);
    EXPECT_EQ(events[0].value, 3);
    // With no event object, a receiver can tell the sender only by the id.
    EXPECT_EQ(events[0].object, nullptr);
    EXPECT_EQ(events[0].id, editor->GetId());
    delete editor;
}

TEST_F(EditorBase, RecallsAPresetLocationOnTheDeviceAndNothingOffline) {
    TestEditor* offline = makeEditor();
    // Zero means nothing was sent; with a device the result is positive.
    EXPECT_EQ(offline->RecallDevicePreset(5), 0);

    Pedal262Bed bed(pedal262());
    TestEditor* editor = makeEditor(&bed.device());
    EXPECT_GT(editor->RecallDevicePreset(5), 0);
    const auto sent = bed.sent();
    // The recall is exactly one message, with the location unchanged in its second byte.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][0], 0x77);
    EXPECT_EQ(sent[0][1], 5);
    delete editor;
}

TEST_F(EditorBase, MousePressOnThePanelPausesAndReleaseResumesBothPassedOn) {
    TestEditor* editor = makeEditor();
    // The press has to come first: an editor starts unpaused, so a release on its own would pass
    // without resuming anything.
    for (const auto& [type, paused] : {std::pair{wxEVT_LEFT_DOWN, true}, std::pair{wxEVT_LEFT_UP, false}}) {
        wxMouseEvent event(type);
        event.SetEventObject(editor);
        editor->HandleWindowEvent(event);
        EXPECT_EQ(editor->IsPollingPaused(), paused);
        // A skipped event goes on to the default handling, so the pause does not swallow the
        // click.
        EXPECT_TRUE(event.GetSkipped());
    }
}

TEST_F(EditorBase, FindsTheNearestEnclosingEditorOfAWindow) {
    // The nesting is frame, outer, outer's content, inner, inner's content, knob. A search from
    // the knob passes both editors and must stop at the inner one, while the panel outside has
    // only the frame above it.
    TestEditor* outer = makeEditor();
    auto* inner = new TestEditor(outer->content, probe);
    auto* knob = new wxtyPanel(inner->content, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "panel");
    auto* outside = new wxtyPanel(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "panel");

    EXPECT_EQ(findEnclosingEditor(knob), inner);
    // An editor counts as its own enclosing editor.
    EXPECT_EQ(findEnclosingEditor(inner), inner);
    EXPECT_EQ(findEnclosingEditor(outer->content), outer);
    EXPECT_EQ(findEnclosingEditor(outside), nullptr);
    EXPECT_EQ(findEnclosingEditor(frame), nullptr);
    EXPECT_EQ(findEnclosingEditor(nullptr), nullptr);

    // What a control of the widget set finds and pauses is the same editor.
    PollingPauseTarget* target = findPollingPauseTarget(knob);
    // The cast brings both sides to the same base type, so the comparison is of one and the same
    // subobject.
    ASSERT_EQ(target, static_cast<PollingPauseTarget*>(inner));
    target->SetPollingPaused(true);
    EXPECT_TRUE(inner->IsPollingPaused());
    EXPECT_FALSE(outer->IsPollingPaused());
    target->SetPollingPaused(false);
    EXPECT_FALSE(inner->IsPollingPaused());
}

// A colour knob dragged inside an editor holds that editor's polling still
// until the drag ends, by a release or by losing the mouse to another window.
TEST_F(EditorBase, AColourKnobPausesItsEditorWhileDragged) {
    TestEditor* editor = makeEditor();
    frame->Show();  // the knob takes the mouse while dragged, which needs a shown window
    orvel::test::flushToolkitEvents();
    auto* knob = new wxtyColorKnob(editor->content, wxID_ANY, wxPoint(10, 10), wxSize(60, 50), 0, 0, 254, 127);
    // Hands the event straight to the knob's handlers, so the result can be checked as soon as the
    // call returns.
    const auto mouse = [knob](wxEventType type) {
        wxMouseEvent event(type);
        event.SetPosition(wxPoint(30, 25));
        event.SetEventObject(knob);
        knob->HandleWindowEvent(event);
    };
    mouse(wxEVT_LEFT_DOWN);
    EXPECT_TRUE(editor->IsPollingPaused());
    mouse(wxEVT_LEFT_UP);
    EXPECT_FALSE(editor->IsPollingPaused());

    mouse(wxEVT_LEFT_DOWN);
    EXPECT_TRUE(editor->IsPollingPaused());
    // No button release follows a lost capture, so handling this event is what has to resume
    // polling; without it the editor would stay paused.
    wxMouseCaptureLostEvent lost(knob->GetId());
    lost.SetEventObject(knob);
    knob->HandleWindowEvent(lost);
    EXPECT_FALSE(editor->IsPollingPaused());
}

TEST_F(EditorBase, HeaderColoursFollowTheAppearance) {
    TestEditor* editor = makeEditor();
    struct Case {
        bool dark;
        wxColour background;
        wxColour button;
        wxColour text;
    };
    const Case cases[] = {
        {true, wxColour(100, 100, 100), wxColour(100, 100, 100), wxColour(255, 255, 255)},
        {false, wxColour(255, 255, 255), wxColour(255, 255, 255), wxColour(0, 0, 0)},
    };
    for (const Case& c : cases) {
        // The new colours are expected as soon as this returns, with no queue to run in between.
        AppearanceManager::getInstance().appearanceChanged(c.dark);
        EXPECT_EQ(editor->IsDarkAppearance(), c.dark);
        EXPECT_EQ(editor->GetHeaderBackgroundColour(), c.background);
        EXPECT_EQ(editor->GetHeaderButtonColour(), c.button);
        EXPECT_EQ(editor->GetHeaderTextColour(), c.text);
        EXPECT_EQ(editor->GetHeaderTextColour().Alpha(), 255);
    }
}

TEST_F(EditorBase, AnAppearanceChangeAfterDestructionReachesNothing) {
    TestEditor* editor = makeEditor();
    // Deleted here rather than left to TearDown(), because the appearance must change after the
    // editor is gone.
    delete editor;
    // A listener left behind would write into the freed editor (the address
    // sanitizer reports it).
    AppearanceManager::getInstance().appearanceChanged(true);
    AppearanceManager::getInstance().appearanceChanged(false);
    SUCCEED();
}

// ---- The hub header and the scene slot ----

class EditorHubHeader : public EditorFixture {
protected:
    // As a fixture member the hub is destroyed after TearDown(), so it outlives the editors the
    // frame deletes there.
    HubBed hub{orvel::sim::createEmulator("164")};
};

TEST_F(EditorHubHeader, IsNotAddedForAnEditorOffTheHub) {
    TestEditor* offline = makeEditor();
    offline->CreateHubHeader();
    EXPECT_EQ(offline->GetHubHeader(), nullptr);
    // The one item is the editor's content, so no header or empty placeholder was inserted.
    EXPECT_EQ(offline->GetSizer()->GetItemCount(), 1u);
    delete offline;

    Pedal262Bed bed(pedal262());
    TestEditor* pedal = makeEditor(&bed.device());
    pedal->CreateHubHeader();
    EXPECT_EQ(pedal->GetHubHeader(), nullptr);
    EXPECT_EQ(pedal->GetSizer()->GetItemCount(), 1u);
    auto* grid = dynamic_cast<wxFlexGridSizer*>(pedal->GetSizer());
    ASSERT_NE(grid, nullptr);
    // With no header the content is still in row 0, which must keep taking the extra height.
    EXPECT_TRUE(grid->IsRowGrowable(0));
    delete pedal;
}

TEST_F(EditorHubHeader, GoesAboveTheContentWhichKeepsTheExtraHeight) {
    TestEditor* editor = makeEditor(&hub.device());
    editor->CreateHubHeader();
    HubEditorHeaderPanel* header = editor->GetHubHeader();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->GetId(), 5105);
    EXPECT_EQ(header->GetParent(), editor);

    auto* grid = dynamic_cast<wxFlexGridSizer*>(editor->GetSizer());
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->GetItemCount(), 2u);
    EXPECT_EQ(grid->GetItem(std::size_t{0})->GetWindow(), header);
    EXPECT_EQ(grid->GetItem(std::size_t{0})->GetProportion(), 0);
    EXPECT_TRUE(grid->GetItem(std::size_t{0})->GetFlag() & wxEXPAND);
    EXPECT_EQ(grid->GetItem(std::size_t{1})->GetWindow(), editor->content);
    // The header pushes the content from row 0 to row 1, and the growable row has to move with it.
    // Otherwise the header would stretch and the content would keep its minimum height.
    EXPECT_FALSE(grid->IsRowGrowable(0));
    EXPECT_TRUE(grid->IsRowGrowable(1));

    // The title is a fixed lead-in. The scene name goes into the bold subtitle, which stays empty
    // until one is set.
    EXPECT_EQ(header->GetTitleText()->GetLabel(), "Orvel Hub | Showing Settings From: ");
    EXPECT_EQ(header->GetSubtitleText()->GetLabel(), "");
    EXPECT_EQ(header->GetTitleText()->GetFont().GetPointSize(), 12);
    EXPECT_EQ(header->GetTitleText()->GetFont().GetWeight(), wxFONTWEIGHT_NORMAL);
    EXPECT_EQ(header->GetSubtitleText()->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(header->GetBackgroundColour(), wxColour(255, 255, 255));
    EXPECT_EQ(header->GetTitleText()->GetForegroundColour(), wxColour(0, 0, 0));
    EXPECT_FALSE(header->GetCloseButton()->IsShown());
    EXPECT_FALSE(header->GetNewWindowButton()->IsShown());

    // The content grows with the editor, the header keeps its height.
    editor->SetSize(400, 300);
    // Laid out explicitly so that the positions below do not depend on when a size event arrives.
    editor->Layout();
    EXPECT_EQ(editor->content->GetPosition().y, header->GetSize().y);
    EXPECT_EQ(editor->content->GetSize().y, 300 - header->GetSize().y);
}

TEST_F(EditorHubHeader, GoesFirstIntoABoxSizerToo) {
    TestEditor* editor = makeEditor(&hub.device());
    auto* box = new wxtyBoxSizer(wxVERTICAL);
    // SetSizer() deletes the previous sizer but not the windows in it. The content can be added to
    // the box only after that, because a window belongs to one sizer at a time.
    editor->SetSizer(box);
    box->Add(editor->content, 1, wxEXPAND, 0);
    editor->CreateHubHeader();
    ASSERT_EQ(box->GetItemCount(), 2u);
    EXPECT_EQ(box->GetItem(std::size_t{0})->GetWindow(), editor->GetHubHeader());
}

TEST_F(EditorHubHeader, ShowsTheSceneOrThatThePedalIsNotInIt) {
    TestEditor* editor = makeEditor(&hub.device());
    editor->CreateHubHeader();
    HubEditorHeaderPanel* header = editor->GetHubHeader();

    editor->SetHubHeaderNotInScene();
    EXPECT_EQ(header->GetTitleText()->GetLabel(), "Orvel Hub | - Not In Current Scene - ");
    EXPECT_EQ(header->GetSubtitleText()->GetLabel(), "");

    // Naming a scene must also bring back the usual title that the not-in-scene text replaced.
    editor->SetHubHeaderSceneName("Lead");
    EXPECT_EQ(header->GetTitleText()->GetLabel(), "Orvel Hub | Showing Settings From: ");
    EXPECT_EQ(header->GetSubtitleText()->GetLabel(), "Lead");
}

TEST_F(EditorHubHeader, SplitModeShowsAndHidesTheTwoButtons) {
    TestEditor* editor = makeEditor(&hub.device());
    editor->SetSplitEditorMode(true);  // before the header: remembered
    editor->CreateHubHeader();
    HubEditorHeaderPanel* header = editor->GetHubHeader();
    EXPECT_TRUE(header->GetCloseButton()->IsShown());

    // The first true repeats the current state, so setting the same mode twice is covered along
    // with both changes.
    for (const bool split : {true, false, true}) {
        editor->SetSplitEditorMode(split);
        EXPECT_EQ(header->GetCloseButton()->IsShown(), split);
        EXPECT_EQ(header->GetNewWindowButton()->IsShown(), split);
    }
}

TEST_F(EditorHubHeader, ReadButtonReadsThePedalAndAnnouncesTheSlot) {
    TestEditor* editor = makeEditor(&hub.device());
    // The slot comes back as the value of the announcement checked at the end.
    editor->m_hubSceneSlot = 1;
    editor->CreateHubHeader();
    HubEditorHeaderPanel* header = editor->GetHubHeader();

    // Built with the button's own id and object, as a real click would be, so that it matches a
    // handler bound by either.
    wxCommandEvent click(wxEVT_BUTTON, header->GetReadButton()->GetId());
    click.SetEventObject(header->GetReadButton());
    header->GetReadButton()->HandleWindowEvent(click);

    // The read runs on the editor's thread, the window not waiting for it.
    editor->WaitForReadOnce();
    EXPECT_EQ(probe->reads(), 1);
    ASSERT_EQ(probe->readers().size(), 1u);
    // The single recorded reader must be a thread other than the one running this test.
    EXPECT_NE(*probe->readers().begin(), std::this_thread::get_id());
    // The subtitle names the source of the settings, which after this read is the pedal and not a
    // scene.
    EXPECT_EQ(header->GetSubtitleText()->GetLabel(), "Pedal");
    const std::vector<Heard> events = drainHeard();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, wxEVT_EDITOR_HUB_PEDAL_CHANGED);
    EXPECT_EQ(events[0].value, 1);
}

TEST_F(EditorHubHeader, FollowsTheAppearance) {
    TestEditor* editor = makeEditor(&hub.device());
    editor->CreateHubHeader();
    HubEditorHeaderPanel* header = editor->GetHubHeader();

    // The header was built in light colours, so its existing texts and buttons have to be
    // recoloured in place.
    AppearanceManager::getInstance().appearanceChanged(true);
    EXPECT_EQ(header->GetBackgroundColour(), wxColour(100, 100, 100));
    EXPECT_EQ(header->GetTitleText()->GetForegroundColour(), wxColour(255, 255, 255));
    EXPECT_EQ(header->GetSubtitleText()->GetForegroundColour(), wxColour(255, 255, 255));
    EXPECT_EQ(header->GetCloseButton()->GetBackgroundColour(), wxColour(100, 100, 100));
    EXPECT_EQ(header->GetNewWindowButton()->GetBackgroundColour(), wxColour(100, 100, 100));
}

TEST_F(EditorHubHeader, SceneSlotCopyIsBoundedBySlotRecordAndBlock) {
    struct Case {
        const char* name;
        int paramCount;
        std::size_t blockSize;
        std::size_t copied;
    };
    // The amount copied is the smallest of the slot's count, the block's size and the record's 129
    // bytes: 10, 61 and 129 give 10; 100, 61 and 129 give 61; 200, 200 and 129 give 129.
    const Case cases[] = {
        {"the slot's count", 10, 61, 10},
        {"the editor's block", 100, 61, 61},
        {"the record's 129 bytes", 200, 200, 129},
    };
    TestEditor* editor = makeEditor(&hub.device());
    editor->CreateHubHeader();
    HubSceneDocument document;
    document.newNamedScene("Ambient");
    editor->m_sceneDocument = &document;
    editor->m_hubSceneSlot = 2;
    HUB_PEDAL_DATA& slot = *document.slot(2);
    slot.productId = 262;
    for (std::size_t i = 0; i < slot.params.size(); ++i) {
        // The bytes run from 1 to 129 and so never equal the 0xEE filler (238), which makes every
        // byte of the block recognisable as copied or untouched.
        slot.params[i] = static_cast<std::uint8_t>(i + 1);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        slot.paramCount = static_cast<std::uint8_t>(c.paramCount);
        std::vector<std::uint8_t> block(c.blockSize, 0xEE);
        // The probe counts over the editor's whole life, so each case compares with the count just
        // before its call.
        const int refreshes = probe->refreshes();
        EXPECT_EQ(editor->ShowHubSceneSlot(block, 262), c.copied);
        for (std::size_t i = 0; i < block.size(); ++i) {
            ASSERT_EQ(block[i], i < c.copied ? i + 1 : 0xEE) << "byte " << i;
        }
        // Checked without running the queue: unlike after ReadDevicePreset(), the refresh has
        // already happened when the call returns.
        EXPECT_EQ(probe->refreshes(), refreshes + 1);
        EXPECT_EQ(editor->GetHubHeader()->GetSubtitleText()->GetLabel(), "Ambient");
    }

    // The slot holds another pedal now (another scene was loaded), or a
    // record without settings: the block is left alone, nothing refreshed.
    for (const auto& [productId, paramCount] : {std::pair{263, 10}, std::pair{0, 10}, std::pair{262, 0}}) {
        SCOPED_TRACE(testing::Message() << "product " << productId << ", count " << paramCount);
        // Products 263 and 0 fail the match with 262 although they have ten settings, while 262
        // with a count of zero matches but has nothing to copy.
        slot.productId = static_cast<std::uint16_t>(productId);
        slot.paramCount = static_cast<std::uint8_t>(paramCount);
        std::vector<std::uint8_t> block(61, 0xEE);
        const int refreshes = probe->refreshes();
        EXPECT_EQ(editor->ShowHubSceneSlot(block, 262), 0u);
        EXPECT_EQ(block, std::vector<std::uint8_t>(61, 0xEE));
        EXPECT_EQ(probe->refreshes(), refreshes);
    }
    slot.productId = 262;

    // Not in the scene: nothing copied, but the scene is named.
    editor->m_hubSceneSlot = -1;
    // A different name is put in first, so finding "Ambient" afterwards proves that this call
    // wrote it.
    editor->SetHubHeaderSceneName("other");
    std::vector<std::uint8_t> block(61, 0xEE);
    EXPECT_EQ(editor->ShowHubSceneSlot(block, 262), 0u);
    EXPECT_EQ(block, std::vector<std::uint8_t>(61, 0xEE));
    EXPECT_EQ(editor->GetHubHeader()->GetSubtitleText()->GetLabel(), "Ambient");

    // No scene at all: nothing.
    document.setScene(std::unique_ptr<HUB_SCENE_DATA>());
    // A valid slot again, so that the missing scene is what stops the copy.
    editor->m_hubSceneSlot = 2;
    const int refreshes = probe->refreshes();
    EXPECT_EQ(editor->ShowHubSceneSlot(block, 262), 0u);
    EXPECT_EQ(probe->refreshes(), refreshes);
    // The document is local to this test while the editor lives until TearDown(), so the pointer
    // is cleared here. The call below shows that an editor with no document copies nothing.
    editor->m_sceneDocument = nullptr;
    EXPECT_EQ(editor->ShowHubSceneSlot(block, 262), 0u);
}

}  // namespace
