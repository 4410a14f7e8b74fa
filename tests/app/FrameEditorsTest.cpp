// Opening editors from the main window: which model gets which editor, the
// firmware an editor needs and its refusal, tab titles, the events the window
// follows for each editor, the page a preset goes to, and the editors'
// announcements.

#include "app/FrameWithDevices.h"
#include "app/HubEditorStandIn.h"
#include "device/models/TY164_USB.h"
#include "device/wxtySubDevice.h"
#include "editors/kit/EditorRegistry.h"
#include "hub/HubEditorEvents.h"
#include "midi/ui/GandrelMain.h"
#include "sim/Family26xEmulator.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <map>
#include <vector>

namespace {

using orvel::test::FrameWithDevices;

// An editor that records what it was made with and asked to do.
class RecordingEditor : public wxtyEditorBase {
public:
    // The read thread calls ReadDevicePreset and counts in a member of this class, so it has to
    // end before this part of the object is gone. Leaving the stop to the base class destructor
    // would be too late: the override and its counter would no longer exist by then.
    ~RecordingEditor() override { StopPolling(); }

    // A copy of what the factory was called with, so that a test can still read values such as
    // mixKnobCaption after the opening call has returned.
    orvel::EditorCreation creation;
    // Atomic because the read thread counts up while the test thread looks at the value.
    std::atomic<int> reads{0};
    int loads = 0;

    void ReadDevicePreset() override { ++reads; }
    void LoadPresetXml(rapidxml::xml_node<>* /*node*/) override { ++loads; }
};

// Registers recording editors under the table's class names for the life of
// the object (and the hub editor stand-in under its own).
class RecordingFactories {
public:
    // Walks the whole table, so a row added there gets a recording editor without a change here. A
    // class name that occurs in more than one row is registered again with an equal factory and
    // listed twice, and clearing it twice in the destructor does no harm.
    RecordingFactories() {
        for (const orvel::EditorRow& row : orvel::editorRows()) {
            add(row.className);
        }
        // Creation takes two steps, as usual for wxWidgets windows: the object is constructed
        // empty, then Create makes the window under the given parent, which owns it from then on.
        // The device is set last, when the window exists. The cast gives the lambda the base
        // pointer as its return type.
        orvel::registerEditorFactory(orvel::kHubEditorClass, [](const orvel::EditorCreation& creation) {
            auto* editor = new HubEditorStandIn();
            editor->Create(creation.parent, creation.id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
            editor->SetDevice(creation.device);
            return static_cast<wxtyEditorBase*>(editor);
        });
        m_names.push_back(orvel::kHubEditorClass);
    }
    // The registry outlives a single test, so each name is cleared with an empty factory;
    // otherwise later tests would still be given recording editors. Factories that were registered
    // under these names before are not kept and therefore not put back. A test that replaces a
    // real editor's registration has to restore it itself.
    ~RecordingFactories() {
        for (const wxString& name : m_names) {
            orvel::registerEditorFactory(name, {});
        }
    }

private:
    void add(const wxString& name) {
        m_names.push_back(name);
        // The lambda captures nothing, so it does not depend on the life of this object. The
        // creation data is stored before Create runs, and the editor belongs to its parent window
        // afterwards, not to this class.
        orvel::registerEditorFactory(name, [](const orvel::EditorCreation& creation) {
            auto* editor = new RecordingEditor();
            editor->creation = creation;
            editor->Create(creation.parent, creation.id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
            editor->SetDevice(creation.device);
            return static_cast<wxtyEditorBase*>(editor);
        });
    }
    std::vector<wxString> m_names;
};

// A title is the model's name, then " (Hub)", then " - Offline", each suffix only when its flag is
// set: 263 with both gives "Dravmor (Hub) - Offline". A model without a title gives an empty
// string whatever the flags, so 164 offline does not become a bare " - Offline".
TEST(EditorTable, TitlesByModelHubAndOffline) {
    struct Case {
        int model;
        bool hub;
        bool offline;
        const char* title;
    };
    const Case cases[] = {
        {240, false, true, "Falvin Flanger - Offline"},
        {250, true, false, "Skarvo (Hub)"},
        {164, false, true, ""},
        {262, false, false, "Oskaran Reverb"},
        {263, true, true, "Dravmor (Hub) - Offline"},
        {227, false, false, "JVT"},
        {253, false, false, "Quintar Lo-Fi"},
        {253, false, true, "Quintar Lo-Fi - Offline"},
        {222, false, false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(orvel::editorTitleForModel(c.model, c.hub, c.offline), c.title) << c.model;
    }
}

// The second argument says whether the pedal is reached through the hub. Model 251 has a separate
// class for each way, while for 262 the hub lookup finds TY262_Oskaran_Editor, the class a device
// of its own also gets. Models without an editor, known or unknown, give null instead of a default
// row.
TEST(EditorTable, RowsByModelAndReach) {
    EXPECT_STREQ(orvel::editorRowFor(241, false)->className, "TY24X_Modulation_Editor");
    EXPECT_EQ(orvel::editorRowFor(241, false)->argument, orvel::EditorArgument::model);
    EXPECT_STREQ(orvel::editorRowFor(251, false)->className, "TY250_Skarvo_Editor");
    EXPECT_STREQ(orvel::editorRowFor(251, true)->className, "TY250_Skarvo_Hub_Editor");
    EXPECT_STREQ(orvel::editorRowFor(262, true)->className, "TY262_Oskaran_Editor");
    // The window ids checked in these tests are 30000 plus the model number: 30225 here, 30262 for
    // the reverb and 30164 for the hub further down.
    EXPECT_EQ(orvel::editorRowFor(225, true)->windowId, 30225);
    EXPECT_EQ(orvel::editorRowFor(222, false), nullptr);
    EXPECT_EQ(orvel::editorRowFor(999, false), nullptr);
    EXPECT_STREQ(orvel::compatibleEditorClass(245), "TY24X_Distortion_Editor");
    EXPECT_STREQ(orvel::compatibleEditorClass(163), "TY163_Hollet_Editor");
    // The comparison is exact: the text has to become the very double that the literal 1.17 is.
    // Text without a number gives 0, which the firmware check treats as unknown, so such a pedal's
    // editor still opens.
    EXPECT_EQ(orvel::portFirmwareNumber("fw 1.17"), 1.17);
    EXPECT_EQ(orvel::portFirmwareNumber("fw ?"), 0);
}

TEST(EditorTable, AClassNobodyBuiltOpensNoEditor) {
    // A row as the table holds one, naming a class that neither a factory
    // nor the toolkit's class information knows.
    orvel::EditorRow row = *orvel::editorRowFor(262, false);
    // Only the local copy is renamed; the shared table keeps its row. The empty factory on the
    // next line makes sure that no earlier registration answers for the name.
    row.className = "TY999_Unbuilt_Editor";
    orvel::registerEditorFactory(row.className, {});
    wxFrame frame(nullptr, wxID_ANY, "x");
    orvel::EditorCreation creation;
    creation.parent = &frame;
    EXPECT_EQ(orvel::createEditor(row, creation), nullptr);
}

// The smallest accepted version is included: the tremolo is refused at 1.10 and opens at 1.11. A
// firmware of 0, or a text without a number, counts as unknown and does not block the editor. A
// refusal shows exactly one message box and adds no page; an accepted opening shows none and adds
// one page.
TEST_F(FrameWithDevices, AnEditorBelowItsFirmwareIsRefusedWithTheModelsMessage) {
    open(std::vector<std::string>{"164"});
    RecordingFactories editors;
    auto* hub = dynamic_cast<TY164_USB*>(device(164));
    ASSERT_NE(hub, nullptr);
    struct Case {
        const char* what;
        int model;
        int port;              // -1: a device of its own
        double firmware;       // for a device of its own
        const char* portText;  // for a pedal behind the hub
        const char* refusal;   // null: the editor opens
    };
    const Case cases[] = {
        {"tremolo at 1.10", 243, -1, 1.10, "",
         "Please update your Druvel Tremolo to Firmware Version 1.11 or later before using the Tremolo Editor"},
        {"tremolo at 1.11", 243, -1, 1.11, "", nullptr},
        {"tremolo with no firmware known", 243, -1, 0, "", nullptr},
        {"delay behind the hub at fw 1.17", 260, 0, 0, "fw 1.17",
         "Please update your Velmora to Firmware Version 1.18 before using the editor"},
        {"delay behind the hub at fw 1.18", 260, 0, 0, "fw 1.18", nullptr},
        {"delay behind the hub with a firmware text that is no number", 260, 0, 0, "fw x.y", nullptr},
        {"the display pedal at 1.04", 270, -1, 1.04, "",
         "Please update your Zorb to Firmware Version 1.05 before using the editor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wxtyUsbDevice* target = hub;
        // Declared outside the branch because the editor holds a pointer to its device. The device
        // must live until the page is deleted at the end of the pass.
        std::unique_ptr<wxtyUsbDevice> own;
        if (c.port < 0) {
            // A device object of its own, as the device list would make.
            own = std::make_unique<wxtyUsbDevice>();
            own->m_model = c.model;
            own->m_name = c.model == 243 ? "Druvel Tremolo" : "Zorb";
            own->m_firmwareVersion = c.firmware;
            target = own.get();
        } else {
            // Port 0 is given the case's model, so a single emulated hub serves all the cases
            // behind a hub. For these the version comes as text on the port, not as a number on
            // the device.
            hub->m_subDevices[0]->m_productId = c.model;
            hub->m_subDevices[0]->m_firmwareText = c.portText;
        }
        // A new prompter for each case, so its request list holds this case's dialogs only. The
        // answer has to be queued before the opening call, because the message box is answered
        // while that call runs.
        orvel::test::ScriptedPrompter prompts;
        if (c.refusal != nullptr) {
            prompts.answerMessage(wxOK);
        }
        const std::size_t pages = notebook->GetPageCount();
        // For a device of its own the model is passed as 0 and port as -1: the editor is chosen
        // from the device's m_model, which the product id check below confirms. Behind the hub the
        // caller has to name both the pedal's model and its port.
        wxtyEditorBase* editor = frame->OpenDeviceEditor(frame, target, c.port < 0 ? 0 : c.model, c.port);
        if (c.refusal != nullptr) {
            EXPECT_EQ(editor, nullptr);
            ASSERT_EQ(prompts.requests().size(), 1u);
            EXPECT_EQ(prompts.requests()[0].message, c.refusal);
            EXPECT_EQ(prompts.requests()[0].caption, "Update Needed");
            EXPECT_EQ(notebook->GetPageCount(), pages);
        } else {
            ASSERT_NE(editor, nullptr);
            EXPECT_TRUE(prompts.requests().empty());
            EXPECT_EQ(notebook->GetPageCount(), pages + 1);
            EXPECT_EQ(editor->m_productId, c.model);
            // Brings the notebook back to its former page count and destroys the editor while its
            // device still exists.
            notebook->DeletePage(notebook->GetPageIndex(editor));
        }
    }
}

// The way an editor is opened decides how it reads: a device of its own is polled, a pedal behind
// the hub is read once after its links are set, and an offline or embedded editor does not poll
// when it is opened.
TEST_F(FrameWithDevices, OpenedEditorsGetTheirClassIdTitleAndFollowTheirDevice) {
    open(std::vector<std::string>{"262", "164"});
    RecordingFactories editors;
    auto* hub = dynamic_cast<TY164_USB*>(device(164));

    auto* reverb = dynamic_cast<RecordingEditor*>(frame->OpenDeviceEditor(frame, device(262), 0, -1));
    ASSERT_NE(reverb, nullptr);
    EXPECT_EQ(reverb->m_editorClass, "TY262_Oskaran_Editor");
    EXPECT_EQ(reverb->GetId(), 30262);
    EXPECT_EQ(reverb->m_device, device(262));
    EXPECT_EQ(reverb->m_midiChannel, -1);
    EXPECT_EQ(notebook->GetPageText(notebook->GetPageIndex(reverb)), "Oskaran Reverb");
    EXPECT_EQ(notebook->GetPage(notebook->GetSelection()), reverb);
    EXPECT_TRUE(reverb->IsPolling()) << "an editor of a device of its own polls it";
    EXPECT_TRUE(pane->isEditorOpen());
    // Ends the reverb's reads here, so that its thread does not run alongside the rest of the
    // test.
    reverb->StopPolling();

    // The model-251 pedal behind the hub: the hub variant, its mix knob named
    // for the bass model, not polled. Opening it reads nothing: the read
    // waits for the links its caller sets (LinkHubPedal), then runs once.
    hub->m_subDevices[2]->m_productId = 251;
    hub->m_subDevices[2]->m_name = "Skarvo Bass";
    hub->m_subDevices[2]->m_midiChannel = 7;
    auto* bass = dynamic_cast<RecordingEditor*>(frame->OpenDeviceEditor(frame, hub, 251, 2));
    ASSERT_NE(bass, nullptr);
    EXPECT_EQ(bass->m_editorClass, "TY250_Skarvo_Hub_Editor");
    EXPECT_EQ(bass->creation.mixKnobCaption, "Mix\nKnob");
    EXPECT_EQ(bass->m_midiChannel, 7);
    EXPECT_EQ(notebook->GetPageText(notebook->GetPageIndex(bass)), "Skarvo Bass (Hub)");
    EXPECT_FALSE(bass->IsPolling()) << "no read before the links are set";
    EXPECT_EQ(bass->reads.load(), 0);
    bass->LinkHubPedal(frame->GetHubSceneDocument(), 2, -1);
    EXPECT_EQ(bass->m_hubPortIndex, 2);
    // Waits for the read thread to finish. Without this the count below could be looked at before
    // the read has happened.
    bass->WaitForReadOnce();
    EXPECT_EQ(bass->reads.load(), 1) << "one read, then the thread ends";
    EXPECT_FALSE(bass->IsPolling());

    // Offline: the title says so, nothing is read.
    auto* fuzz = dynamic_cast<RecordingEditor*>(frame->OpenDeviceEditor(frame, nullptr, 245, -1));
    ASSERT_NE(fuzz, nullptr);
    EXPECT_EQ(notebook->GetPageText(notebook->GetPageIndex(fuzz)), "Baltrum Fuzz - Offline");
    EXPECT_FALSE(fuzz->IsPolling());
    EXPECT_EQ(fuzz->creation.mixKnobCaption, "");

    // Another parent (the hub editor's panel) gets a plain child, no page.
    const std::size_t pages = notebook->GetPageCount();
    // The panel is a child of the frame but lives on the stack. When it goes out of scope it
    // deletes the embedded editor with it and takes itself off the frame.
    wxPanel holder(frame);
    wxtyEditorBase* embedded = frame->OpenDeviceEditor(&holder, hub, 262, -1);
    ASSERT_NE(embedded, nullptr);
    EXPECT_EQ(embedded->GetParent(), &holder);
    EXPECT_EQ(notebook->GetPageCount(), pages);
    EXPECT_FALSE(embedded->IsPolling());
    EXPECT_EQ(frame->OpenDeviceEditor(frame, nullptr, 222, -1), nullptr) << "no editor for model 222";
}

// Which events are followed depends on the editor's class, not on a connected device: all three
// editors here are offline. Model 243 has all three events followed, 249 the two preset events but
// not the hub pedal one, and 165 none of them.
TEST_F(FrameWithDevices, TheWindowFollowsTheEventsTheTableNamesForEachEditor) {
    open(std::vector<std::string>{"262"});
    RecordingFactories editors;
    std::map<wxEventType, int> heard;
    // The frame's own handlers run first (bound later than this recorder they
    // would not): this records what reaches the frame with the editor's id.
    struct Case {
        int model;
        bool edited, current, hubPedal;
    };
    for (const Case c : {Case{243, true, true, true}, Case{249, true, true, false}, Case{165, false, false, false}}) {
        SCOPED_TRACE(c.model);
        wxtyEditorBase* editor = frame->OpenDeviceEditor(frame, nullptr, c.model, -1);
        ASSERT_NE(editor, nullptr);
        auto handled = [&](wxEventType type) {
            // The event carries the editor's window id, by which the frame's bindings tell one
            // editor from another.
            wxCommandEvent event(type, editor->GetId());
            event.SetEventObject(editor);
            event.SetInt(-1);
            // Handled by the frame's own binding (ProcessEvent returns true)
            // only when the window follows that event for this editor.
            return frame->GetEventHandler()->SafelyProcessEvent(event);
        };
        EXPECT_EQ(handled(wxEVT_EDITOR_PRESET_EDITED), c.edited);
        EXPECT_EQ(handled(wxEVT_EDITOR_CURRENT_PRESET), c.current);
        EXPECT_EQ(handled(wxEVT_EDITOR_HUB_PEDAL_CHANGED), c.hubPedal);
        notebook->DeletePage(notebook->GetPageIndex(editor));
    }
}

// A fitting page that is selected wins without a question. Otherwise a single fitting page is
// taken, and only when there are several is the user asked. The first block queues no answers
// because none of its three lookups may show a dialog.
TEST_F(FrameWithDevices, APresetGoesToTheSelectedFittingPageOrTheOnlyOneOrTheOneTheUserPicks) {
    open(std::vector<std::string>{});
    RecordingFactories editors;
    wxtyEditorBase* tremoloA = frame->OpenDeviceEditor(frame, nullptr, 243, -1);
    wxtyEditorBase* reverb = frame->OpenDeviceEditor(frame, nullptr, 262, -1);
    {
        orvel::test::ScriptedPrompter prompts;
        EXPECT_EQ(frame->FindCompatibleEditor(243), tremoloA) << "the only fitting page, not selected";
        EXPECT_EQ(frame->FindCompatibleEditor(262), reverb) << "the selected page";
        EXPECT_EQ(frame->FindCompatibleEditor(249), nullptr) << "no page fits";
        EXPECT_TRUE(prompts.requests().empty());
    }
    wxtyEditorBase* tremoloB = frame->OpenDeviceEditor(frame, nullptr, 243, -1);
    // Opening a page also selects it, so the second tremolo would be taken at once. Moving the
    // selection to the reverb, which does not fit, is what brings up the question.
    notebook->SetSelection(notebook->GetPageIndex(reverb));
    // The answer is an index into the fitting pages, not into the notebook. The pages are tremolo,
    // reverb, tremolo; the choices leave out the reverb, so answer 1 means the page at notebook
    // index 2. An answer of -1 is Cancel.
    for (const int answer : {1, -1}) {
        orvel::test::ScriptedPrompter prompts;
        prompts.answerChoice(answer);
        wxtyEditorBase* chosen = frame->FindCompatibleEditor(243);
        ASSERT_EQ(prompts.requests().size(), 1u);
        const auto& asked = prompts.requests()[0];
        EXPECT_EQ(asked.message, "Where would you like to open this Preset File?");
        EXPECT_EQ(asked.caption, "Multiple Compatible Editors Found");
        // Both entries read the same because both pages are offline tremolos, so only the position
        // in the list tells them apart.
        EXPECT_EQ(
            asked.choices,
            wxArrayString(2, std::array<wxString, 2>{"Druvel Tremolo - Offline", "Druvel Tremolo - Offline"}.data()));
        EXPECT_EQ(chosen, answer == 1 ? tremoloB : nullptr) << "Cancel picks none";
    }
    wxtyEditorBase* none = nullptr;
    notebook->DeleteAllPages();
    EXPECT_EQ(frame->FindCompatibleEditor(243), none) << "no selected page";
}

// The row comes from the low byte of the reported number: 0x102 selects row 2. 0x1FF and -1 both
// have the low byte 255, which like 130 selects no row, so row 7 from the case before stays. The
// cases therefore depend on their order.
TEST_F(FrameWithDevices, TheDevicesCurrentPresetSelectsItsRowAndClearsTheEditedState) {
    auto pedal = std::make_shared<orvel::sim::Family26xEmulator>(orvel::sim::Family26xEmulator::Model::Oskaran);
    open({pedal});
    RecordingFactories editors;
    wxtyUsbDevice* reverb = device(262);
    manager->SelectDevice(reverb);
    wxtyEditorBase* editor = frame->OpenDeviceEditor(frame, reverb, 0, -1);
    ASSERT_NE(editor, nullptr);
    editor->StopPolling();
    // A row that no case expects, so the first announcement has to move the selection to pass.
    pane->m_presetList->SetSelection(3);

    struct Case {
        int number;  // as the editor reports it
        int row;     // selected afterwards
    };
    for (const Case c : {Case{7, 7}, Case{0x1FF, 7}, Case{-1, 7}, Case{130, 7}, Case{0x102, 2}}) {
        SCOPED_TRACE(c.number);
        // Set again for each case, to show that an announcement clears the edited state even when
        // its number selects no row.
        editor->SetPresetEdited(true);
        wxCommandEvent current(wxEVT_EDITOR_CURRENT_PRESET, editor->GetId());
        // The event names the device, not the editor, as its source. The frame acts on it only if
        // this is the device it is showing, which the foreign announcement at the end shows.
        current.SetEventObject(reverb);
        current.SetInt(c.number);
        frame->ProcessWindowEvent(current);
        EXPECT_EQ(pane->m_presetList->GetSelection(), c.row);
        EXPECT_FALSE(editor->IsPresetEdited());
    }

    // Another device's announcement changes nothing here.
    wxtyUsbDevice other;
    editor->SetPresetEdited(true);
    wxCommandEvent foreign(wxEVT_EDITOR_CURRENT_PRESET, editor->GetId());
    foreign.SetEventObject(&other);
    foreign.SetInt(1);
    frame->ProcessWindowEvent(foreign);
    EXPECT_EQ(pane->m_presetList->GetSelection(), 2);
    EXPECT_TRUE(editor->IsPresetEdited());
}

// Two numberings meet here: a slot is a pedal's position in the scene, a port index its place on
// the hub. The pedal of model 250 is in slot 1 but on port index 0, and an editor opened from the
// scene has to carry both.
TEST_F(FrameWithDevices, HubEditorRequestsOpenPedalEditorsLinkedToTheCurrentScene) {
    open(std::vector<std::string>{"164"});
    RecordingFactories editors;
    auto* hub = dynamic_cast<TY164_USB*>(device(164));
    manager->SelectDevice(hub);
    auto* hubEditor = dynamic_cast<HubEditorStandIn*>(frame->OpenHubEditor(hub));
    ASSERT_NE(hubEditor, nullptr);
    EXPECT_EQ(hubEditor->document, frame->GetHubSceneDocument());
    EXPECT_EQ(hubEditor->GetId(), 30164);
    // Model 0 asks for the editor of the device itself. A pedal's page behind the same hub is
    // found with the pedal's model, as with 243 below.
    EXPECT_EQ(frame->findEditorForDevice(hub, 0), hubEditor);

    // The scene holds the pedal on port 1 (model 250) in slot 3.
    HUB_SCENE_DATA scene = *frame->GetHubSceneDocument()->scene();
    // The changes are made to a copy, and setScene hands the whole scene over at once. pedalCount
    // has to match the filled slots, since it marks where the scene's pedals end.
    scene.pedals[0].productId = 243;
    scene.pedals[1].productId = 250;
    scene.pedalCount = 2;
    frame->GetHubSceneDocument()->setScene(scene);

    // Sends the request the way the hub editor does and returns only when the frame has handled
    // it, so the effect can be checked on the next line. The last argument chooses between an
    // editor inside the hub editor and a page in the notebook.
    auto request = [&](int slot, int productId, bool embed) {
        auto data = std::make_shared<HubEditPedalRequest>();
        data->editor = hubEditor;
        data->slotIndex = slot;
        data->productId = productId;
        data->openInHubEditor = embed;
        HubEditorRequestEvent event(wxEVT_HUB_EDIT_SCENE_PEDAL, hubEditor->GetId(), data);
        frame->ProcessWindowEvent(event);
    };
    request(5, 250, true);
    EXPECT_EQ(hubEditor->embedded, nullptr) << "slot 5 does not exist";
    request(1, 250, true);
    ASSERT_NE(hubEditor->embedded, nullptr);
    EXPECT_EQ(hubEditor->embeddedSlot, 1);
    EXPECT_EQ(hubEditor->embedded->GetParent(), hubEditor);
    EXPECT_EQ(hubEditor->embedded->m_hubSceneSlot, 1);
    EXPECT_EQ(hubEditor->embedded->m_hubPortIndex, 0) << "the Skarvo sits on port 1";
    EXPECT_EQ(hubEditor->embedded->m_sceneDocument, frame->GetHubSceneDocument());
    EXPECT_EQ(hub->m_selectedSubDevice, 0);

    const std::size_t pages = notebook->GetPageCount();
    request(0, 243, false);
    ASSERT_EQ(notebook->GetPageCount(), pages + 1);
    wxtyEditorBase* tremolo = frame->findEditorForDevice(hub, 243);
    ASSERT_NE(tremolo, nullptr);
    EXPECT_EQ(tremolo->m_hubSceneSlot, 0);
    request(0, 243, false);
    EXPECT_EQ(notebook->GetPageCount(), pages + 1) << "its page is reused";

    // The scene loses the tremolo: a linked page leaves the scene.
    scene.pedals[0] = scene.pedals[1];
    // The remaining pedal has moved up, so slot 0 still exists but now holds model 250. The
    // tremolo's link must go because its pedal is gone, although the slot it pointed to is still
    // in use.
    scene.pedals[1] = HUB_PEDAL_DATA{};
    scene.pedalCount = 1;
    frame->GetHubSceneDocument()->setScene(scene);
    pane->m_presetList->SetSelection(0);
    wxCommandEvent changed(wxEVT_HUB_SCENE_PEDALS_CHANGED, hubEditor->GetId());
    frame->ProcessWindowEvent(changed);
    EXPECT_EQ(tremolo->m_hubSceneSlot, -1);

    // The editors' hub-pedal announcement reaches the hub editor's cells.
    wxCommandEvent pedalChanged(wxEVT_EDITOR_HUB_PEDAL_CHANGED, tremolo->GetId());
    pedalChanged.SetInt(2);
    frame->ProcessWindowEvent(pedalChanged);
    // Exactly one entry: the announcement refreshes the one cell it names and leaves the others
    // alone.
    EXPECT_EQ(hubEditor->refreshedCells, std::vector<int>{2});
}

// The hub editor has its own opening call and its own limit: at 1.16 it is refused with one
// message box, and no page is added.
TEST_F(FrameWithDevices, AHubBelowFirmware117GetsNoHubEditor) {
    open(std::vector<std::string>{"164"});
    RecordingFactories editors;
    wxtyUsbDevice* hub = device(164);
    hub->m_firmwareVersion = 1.16;
    orvel::test::ScriptedPrompter prompts;
    prompts.answerMessage(wxOK);
    EXPECT_EQ(frame->OpenHubEditor(hub), nullptr);
    ASSERT_EQ(prompts.requests().size(), 1u);
    EXPECT_EQ(prompts.requests()[0].message,
              "Please update your Hub to Firmware Version 1.17 before using the Hub Editor");
    EXPECT_EQ(notebook->GetPageCount(), 0u);
}

TEST_F(FrameWithDevices, ThePortChannelMenuSetsTheSelectedPortsChannelOnlyForAValidPort) {
    open(std::vector<std::string>{"164"});
    auto* hub = dynamic_cast<TY164_USB*>(device(164));
    manager->SelectDevice(hub);
    auto choose = [&](int channel) {
        // The menu id carries the channel as an offset from the first id, so choosing 9 sends
        // kPortChannelMenuId + 9.
        wxCommandEvent item(wxEVT_MENU, OrvelDesktopFrame::kPortChannelMenuId + channel);
        frame->ProcessWindowEvent(item);
    };
    hub->m_selectedSubDevice = 1;
    choose(9);
    EXPECT_EQ(hub->m_subDevices[1]->m_midiChannel, 9);
    // An index past the hub's ports has to be caught before it is used on m_subDevices. The loop
    // below then looks at each port, to show that the channel did not land on another one either.
    hub->m_selectedSubDevice = 7;  // no such port
    choose(4);
    for (const wxtySubDevice* port : hub->m_subDevices) {
        EXPECT_NE(port->m_midiChannel, 4);
    }
}

}  // namespace

namespace {

TEST_F(FrameWithDevices, RefreshingThePresetListReadsTheSelectedDeviceAgain) {
    auto pedal = std::make_shared<orvel::sim::Family26xEmulator>(orvel::sim::Family26xEmulator::Model::Oskaran);
    open({pedal, orvel::sim::createEmulator("164")});
    wxtyUsbDevice* reverb = device(262);
    auto* hub = dynamic_cast<TY164_USB*>(device(164));

    frame->RefreshPresetList();
    EXPECT_EQ(pane->m_presetList->GetCount(), 0u) << "no device selected: the pane stays empty";

    manager->SelectDevice(reverb);
    // Changed in the emulator after the device was selected, so row 9 can only appear if the
    // refresh really asks the pedal again. The record is cleared next, so that the reports sent by
    // the selection do not count as the refresh.
    pedal->setCurrentLocation(9);
    transport->clearRecord();
    frame->RefreshPresetList();
    EXPECT_FALSE(transport->outputReports(reverb->m_path.ToStdString()).empty()) << "read again";
    EXPECT_EQ(pane->m_presetList->GetCount(), reverb->m_presetLocations.size());
    EXPECT_EQ(pane->m_presetList->GetSelection(), 9);

    manager->SelectDevice(hub);
    transport->clearRecord();
    frame->RefreshPresetList();
    EXPECT_FALSE(transport->outputReports(hub->m_path.ToStdString()).empty()) << "the scene names are read again";
    EXPECT_EQ(pane->m_presetList->GetCount(), hub->m_scenes.size());

    // In its boot loader the pedal is not asked for presets.
    manager->SelectDevice(reverb);
    reverb->m_inBootMode = true;
    transport->clearRecord();
    frame->RefreshPresetList();
    // The whole record is checked here, not only the pedal's path: the refresh may send nothing to
    // any device.
    EXPECT_TRUE(transport->recorded().empty());
    EXPECT_EQ(pane->m_presetList->GetCount(), 0u);
    reverb->m_inBootMode = false;
}

TEST_F(FrameWithDevices, TheSceneListUpdateCarriesTheListedNameIntoTheSceneAndItsRow) {
    open(std::vector<std::string>{"164"});
    auto* hub = dynamic_cast<TY164_USB*>(device(164));
    manager->SelectDevice(hub);
    ASSERT_GT(hub->m_scenes.size(), 3u);
    hub->m_scenes[3].name = "Stage Left";
    hub->m_scenes[3].emptyFlag = 0;
    pane->m_presetList->SetSelection(3);

    wxCommandEvent update(wxEVT_HUB_SCENE_LIST_UPDATE, orvel::kHubEditorWindowId);
    // No hub editor is opened in this test, so the handler is bound by hand to receive the update.
    frame->Bind(wxEVT_HUB_SCENE_LIST_UPDATE, &OrvelDesktopFrame::OnHubSceneListUpdate, frame);
    frame->ProcessWindowEvent(update);
    EXPECT_EQ(frame->GetHubSceneDocument()->scene()->name, "Stage Left");
    EXPECT_EQ(pane->m_scenes[3].name, "Stage Left");

    // No row selected: nothing changes.
    hub->m_scenes[3].name = "Other";
    // The selected row tells the handler which listed scene to take the name from. Without one the
    // document keeps "Stage Left" and does not take up "Other".
    pane->m_presetList->SetSelection(wxNOT_FOUND);
    frame->ProcessWindowEvent(update);
    EXPECT_EQ(frame->GetHubSceneDocument()->scene()->name, "Stage Left");
}

TEST_F(FrameWithDevices, TheFootControllerEditorReadsEverythingAgainWhenItsClassRegisteredHow) {
    open(std::vector<std::string>{});
    RecordingFactories editors;
    int fullReads = 0;
    // The callback refers to a local variable, so this registration must be replaced before the
    // test ends. It is found by the class name, not the C++ type, which is why a recording
    // editor's page triggers it.
    orvel::registerEditorFullRead("GandrelMain", [&](wxtyEditorBase&) { ++fullReads; });
    frame->ReloadFootControllerEditor();
    EXPECT_EQ(fullReads, 0) << "no foot-controller page";
    frame->OpenDeviceEditor(frame, nullptr, 165, -1);
    frame->ReloadFootControllerEditor();
    EXPECT_EQ(fullReads, 1);
    // The real editor's registration back, for the tests after this one.
    orvel::registerFootControllerEditor();
}

}  // namespace

namespace {

TEST_F(FrameWithDevices, AnEditorsEditedStateMarksTheSelectedRow) {
    open(std::vector<std::string>{"262"});
    RecordingFactories editors;
    wxtyUsbDevice* reverb = device(262);
    manager->SelectDevice(reverb);
    wxtyEditorBase* editor = frame->OpenDeviceEditor(frame, reverb, 0, -1);
    ASSERT_NE(editor, nullptr);
    editor->StopPolling();
    pane->m_presetList->SetSelection(4);
    const wxString saved = pane->m_presetList->GetString(4);

    editor->SetPresetEdited(true);  // queued, as from the polling thread
    // The edited state reaches the list through the event queue, so the row text changes only once
    // the queue has run. Checking before this would still see the old text.
    orvel::test::flushToolkitEvents();
    EXPECT_EQ(pane->m_presetList->GetString(4), saved + "*");
    editor->SetPresetEdited(false);
    orvel::test::flushToolkitEvents();
    EXPECT_EQ(pane->m_presetList->GetString(4), saved);
}

}  // namespace
