// The Skarvo editor behind the hub, against the emulated hub with a 250 on
// port 0 and a 251 on port 1, and a scene document: what each control sends
// and where its byte lands; which of port and scene slot take a change (and
// that a 251 goes out under its own port code and marks the scene only for
// itself); reads from the pedal or from the slot, bounded; the scene view;
// a refresh that sends nothing; the start state and the editor factory.

#include "device/HubSceneRecords.h"
#include "device/models/TY164_USB.h"
#include "documents/HubSceneDocument.h"
#include "documents/PresetDocument.h"
#include "editors/kit/EditorRegistry.h"
#include "editors/kit/HubEditorHeaderPanel.h"
#include "editors/skarvo/SkarvoEditors.h"
#include "editors/skarvo/TY250_Skarvo_Hub_Editor.h"
#include "sim/EmulatedHub.h"
#include "support/GuiTest.h"
#include "widgets/CustomControlEvents.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomToggle.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using HubEditor = TY250_Skarvo_Hub_Editor;
using orvel::sim::Fault;

constexpr int kGuitar = 250;
constexpr int kBass = 251;
constexpr int kGuitarPort = 0;
constexpr int kBassPort = 1;
constexpr std::uint8_t kGuitarChannel = 2;
constexpr std::uint8_t kBassChannel = 5;
constexpr std::size_t kRecord = 32;

// 32 bytes that differ from each other and from zero.
Bytes recordPattern(std::uint8_t first) {
    Bytes bytes(kRecord);
    for (std::size_t i = 0; i < kRecord; ++i) {
        bytes[i] = static_cast<std::uint8_t>(first + 3 * i);
    }
    return bytes;
}

// What the user does: the control changes and raises its event.
void turn(wxtyColorKnob& knob, double value) {
    knob.SetValue(value);
    wxSpinDoubleEvent event(wxEVT_COLOR_KNOB_CHANGED, knob.GetId(), knob.GetValue());
    raiseControlEvent(knob, event);
}
void choose(wxtyCustomChoice& choice, int row) {
    choice.SetSelection(row);
    raiseControlEvent(choice, wxEVT_CUSTOM_CHOICE_CHANGED, row);
}
void flip(wxtyCustomToggle& toggle, bool on) {
    toggle.SetValue(on);
    raiseControlEvent(toggle, wxEVT_CUSTOM_TOGGLE_CHANGED, on ? 1 : 0);
}

struct Action {
    const char* what;
    std::function<void(HubEditor&)> act;
    std::size_t byte;
    int paramId;
    int value;
};

// Every control once, each with a value its byte did not hold.
std::vector<Action> actions() {
    return {
        {"preset row 0 (preset 1)", [](HubEditor& e) { choose(*e.m_pedalPreset, 0); }, 0, 8, 0},
        {"preset row 99", [](HubEditor& e) { choose(*e.m_pedalPreset, 99); }, 0, 8, 99},
        {"external control on", [](HubEditor& e) { flip(*e.m_externalControl, true); }, 9, 9, 1},
        {"drive", [](HubEditor& e) { turn(*e.m_driveKnob, 11); }, 1, 0, 11},
        {"level", [](HubEditor& e) { turn(*e.m_levelKnob, 22); }, 2, 1, 22},
        {"sustain", [](HubEditor& e) { turn(*e.m_sustainKnob, 33); }, 3, 2, 33},
        {"treble", [](HubEditor& e) { turn(*e.m_trebleKnob, 44); }, 4, 3, 44},
        {"mid", [](HubEditor& e) { turn(*e.m_midKnob, 55); }, 8, 7, 55},
        {"bass", [](HubEditor& e) { turn(*e.m_bassKnob, 66); }, 7, 6, 66},
    };
}

class SkarvoHubEditor : public ::testing::Test {
protected:
    void SetUp() override {
        orvel::registerSkarvoEditors();
        hub.hub().updateSubDevices();
        ASSERT_EQ(hub.hub().m_subDevices.size(), 5u);
    }

    void TearDown() override { close(); }

    void close() {
        if (frame != nullptr) {
            frame->Destroy();
            frame = nullptr;
            editor = nullptr;
            wxTheApp->ProcessIdle();
        }
    }

    // A scene of these models, in slot order, each record of `count` bytes
    // holding `bytes`.
    void makeScene(const std::vector<int>& models, std::uint8_t count = kRecord, const Bytes& bytes = {}) {
        document.newNamedScene("Two Skarvos");
        for (int model : models) {
            HUB_PEDAL_DATA pedal;
            pedal.midiChannel = model == kBass ? kBassChannel : kGuitarChannel;
            pedal.engaged = 1;
            pedal.paramCount = count;
            std::copy(bytes.begin(), bytes.end(), pedal.params.begin());
            ASSERT_TRUE(document.addPedal(model, pedal));
        }
        document.setModified(false);
    }

    // The editor as the frame opens it for a scene pedal: made by the
    // factory with the pedal's model, given its channel, then linked to its
    // port, slot and scene (-1: none) and the pedal read through the port.
    HubEditor* open(int model, int port, int slot, bool linked = true) {
        make(model);
        editor->LinkHubPedal(linked ? &document : nullptr, port, slot);
        editor->WaitForReadOnce();
        orvel::test::flushToolkitEvents();
        return editor;
    }
    // The page as the factory makes it, shown, before the window links it.
    HubEditor* make(int model) {
        close();
        frame = new wxFrame(nullptr, wxID_ANY, "hub");
        orvel::EditorCreation creation;
        creation.parent = frame;
        creation.device = &hub.hub();
        creation.model = model;
        if (model == kBass) {
            creation.mixKnobCaption = "Mix\nKnob";
        }
        const orvel::EditorRow* row = orvel::editorRowFor(model, true);
        EXPECT_NE(row, nullptr);
        editor = dynamic_cast<HubEditor*>(orvel::createEditor(*row, creation));
        EXPECT_NE(editor, nullptr);
        editor->m_productId = model;
        editor->m_midiChannel = model == kBass ? kBassChannel : kGuitarChannel;
        frame->Show();
        return editor;
    }

    Bytes slotBytes(int slot) const {
        const auto params = document.slot(slot)->parameters();
        return {params.begin(), params.end()};
    }
    Bytes record() const {
        const auto bytes = editor->GetRecord();
        return {bytes.begin(), bytes.end()};
    }
    std::vector<orvel::sim::TY164Emulator::PassThrough> passThroughsSince(std::size_t before) const {
        auto all = hub.passThroughs();
        all.erase(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(before));
        return all;
    }

    orvel::sim::EmulatedHub hub{{
        {.port = kGuitarPort, .productId = kGuitar, .midiChannel = kGuitarChannel, .settings = recordPattern(100)},
        {.port = kBassPort, .productId = kBass, .midiChannel = kBassChannel, .settings = recordPattern(150)},
    }};
    HubSceneDocument document;
    wxFrame* frame = nullptr;
    HubEditor* editor = nullptr;
};

// ---- Start state ----

TEST_F(SkarvoHubEditor, OpensWithItsControlsInTheirStartStateAndSendsNothing) {
    makeScene({kGuitar, kBass});
    const std::size_t before = hub.passThroughs().size();
    for (int model : {kGuitar, kBass}) {
        SCOPED_TRACE(model);
        make(model);
        orvel::test::flushToolkitEvents();

        ASSERT_NE(editor->GetHubHeader(), nullptr) << "the hub header above the controls";
        EXPECT_EQ(editor->GetScrolledWindow(), editor->FindWindow(HubEditor::kScrolledWindow));
        // The page stretches to the space it has and scrolls over its
        // content instead of standing 3000 pixels tall.
        wxWindow* page = editor->GetScrolledWindow();
        EXPECT_EQ(page->GetContainingSizer()->GetItem(page)->GetProportion(), 1);
        EXPECT_LT(page->GetMinSize().y, 3000);
        auto* panel = dynamic_cast<wxtyCustomPanel*>(editor->FindWindow(HubEditor::kMasterControls));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->GetLabel(), "Master Controls");

        const wxArrayString rows = editor->m_pedalPreset->GetStrings();
        ASSERT_EQ(rows.size(), 128u);
        EXPECT_EQ(rows[0], "Preset 1");
        EXPECT_EQ(rows[127], "Preset 128");
        EXPECT_EQ(editor->m_pedalPreset->GetSelection(), -1);
        EXPECT_EQ(editor->m_pedalPreset->GetLabel(), "Pitch Detect Input 1");
        EXPECT_EQ(editor->m_externalControl->GetLabel(), "On/Off");
        EXPECT_FALSE(editor->m_externalControl->GetValue());

        struct Knob {
            wxtyColorKnob* knob;
            wxWindowID id;
            double start;
        };
        const Knob knobs[] = {
            {editor->m_driveKnob, HubEditor::kDriveKnob, 127},     {editor->m_levelKnob, HubEditor::kLevelKnob, 127},
            {editor->m_sustainKnob, HubEditor::kSustainKnob, 127}, {editor->m_trebleKnob, HubEditor::kTrebleKnob, 254},
            {editor->m_midKnob, HubEditor::kMidKnob, 127},         {editor->m_bassKnob, HubEditor::kBassKnob, 127},
        };
        for (const Knob& k : knobs) {
            EXPECT_EQ(k.knob->GetId(), k.id);
            EXPECT_EQ(k.knob->GetValue(), k.start) << k.id;
            EXPECT_EQ(k.knob->GetMax(), 254);
        }
        EXPECT_EQ(editor->m_sustainCaption->GetLabel(), model == kBass ? "Mix\nKnob" : "Sustain\nKnob");
        EXPECT_EQ(editor->GetPortCode(), model - 200);
    }
    EXPECT_EQ(hub.passThroughs().size(), before);
    EXPECT_FALSE(document.isModified());
}

TEST_F(SkarvoHubEditor, IsKnownByClassNameAndTakesOnlyItsTwoModels) {
    wxObject* made = wxCreateDynamicObject("TY250_Skarvo_Hub_Editor");
    ASSERT_NE(made, nullptr);
    auto* bare = dynamic_cast<HubEditor*>(made);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->m_pedalPreset, nullptr) << "no controls before Create";
    EXPECT_EQ(bare->GetScrolledWindow(), nullptr);
    delete bare;

    open(kGuitar, kGuitarPort, -1);
    EXPECT_FALSE(editor->SetPedalProduct(252));
    EXPECT_EQ(editor->GetPortCode(), 50);
    EXPECT_TRUE(editor->SetPedalProduct(kBass));
    EXPECT_EQ(editor->GetPortCode(), 51);
    EXPECT_EQ(editor->m_productId, kBass);
}

// ---- Changes ----

TEST_F(SkarvoHubEditor, EachControlSendsItsParameterAndStoresItsRecordByte) {
    makeScene({kGuitar, kBass});
    struct Pedal {
        int model, port, slot;
        std::uint8_t portCode, channel;
    };
    const Pedal pedals[] = {{kGuitar, kGuitarPort, 0, 50, kGuitarChannel}, {kBass, kBassPort, 1, 51, kBassChannel}};
    for (const Pedal& p : pedals) {
        for (const Action& a : actions()) {
            SCOPED_TRACE(std::to_string(p.model) + ": " + a.what);
            open(p.model, p.port, p.slot);
            const std::size_t before = hub.passThroughs().size();
            const Bytes otherSlot = slotBytes(1 - p.slot);

            a.act(*editor);
            editor->WaitForSends();

            const auto through = passThroughsSince(before);
            ASSERT_EQ(through.size(), 1u);
            EXPECT_EQ(through[0].command, 0x71);
            EXPECT_EQ(through[0].portCode, p.portCode);
            EXPECT_EQ(through[0].midiChannel, p.channel);
            EXPECT_EQ(through[0].paramId, a.paramId);
            EXPECT_EQ(through[0].value, a.value);
            EXPECT_EQ(record()[a.byte], a.value);
            EXPECT_EQ(slotBytes(p.slot), record());
            EXPECT_EQ(slotBytes(1 - p.slot), otherSlot) << "the other pedal's slot";
        }
    }
}

// Port and scene slot each take a change on their own, and only while they
// hold the editor's model.
TEST_F(SkarvoHubEditor, PortAndSlotTakeAChangeOnlyWhileTheyHoldTheEditorsModel) {
    struct Case {
        const char* what;
        std::vector<int> scene;
        int model, port, slot;
        bool linked;
        bool sent, copied, marked;
    };
    const Case cases[] = {
        {"on its port and in its slot", {kGuitar, kBass}, kGuitar, kGuitarPort, 0, true, true, true, true},
        // A scene edited without the pedal plugged in.
        {"in the scene, on no port", {kGuitar, kBass}, kGuitar, -1, 0, true, false, true, true},
        {"on its port, no scene", {kGuitar, kBass}, kGuitar, kGuitarPort, -1, false, true, false, false},
        {"on its port, not in the scene", {kGuitar, kBass}, kGuitar, kGuitarPort, -1, true, true, false, false},
        {"a port holding the other model", {kGuitar, kBass}, kGuitar, kBassPort, 0, true, false, true, true},
        {"a slot holding the other model", {kGuitar, kBass}, kGuitar, kGuitarPort, 1, true, true, false, false},
        // Only the 251's own product id marks the scene.
        {"a 251 in a scene without a 250", {kBass}, kBass, kBassPort, 0, true, true, true, true},
        {"a 251 whose slot holds a 250", {kGuitar}, kBass, kBassPort, 0, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makeScene(c.scene, kRecord, recordPattern(1));
        open(c.model, c.port, c.slot, c.linked);
        editor->SetPresetEdited(false);
        orvel::test::flushToolkitEvents();
        const std::size_t before = hub.passThroughs().size();
        const Bytes slotBefore = c.slot >= 0 ? slotBytes(c.slot) : Bytes{};

        turn(*editor->m_midKnob, 77);
        editor->WaitForSends();

        const auto through = passThroughsSince(before);
        EXPECT_EQ(through.size(), c.sent ? 1u : 0u);
        if (c.sent && !through.empty()) {
            EXPECT_EQ(through[0].portCode, c.model - 200);
        }
        EXPECT_EQ(record()[8], 77) << "the record changes whatever takes it";
        if (c.slot >= 0) {
            Bytes expected = slotBefore;
            if (c.copied) {
                expected = record();
            }
            EXPECT_EQ(slotBytes(c.slot), expected);
        }
        EXPECT_EQ(document.isModified(), c.marked);
        EXPECT_EQ(editor->IsPresetEdited(), c.marked);
    }
}

TEST_F(SkarvoHubEditor, AClosedHubOrAnotherDeviceTakesNothing) {
    makeScene({kGuitar});
    open(kGuitar, kGuitarPort, 0);
    const Bytes slotBefore = slotBytes(0);
    const std::size_t before = hub.passThroughs().size();
    hub.hub().m_isOpen = false;
    turn(*editor->m_driveKnob, 9);
    editor->WaitForSends();
    hub.hub().m_isOpen = true;
    EXPECT_EQ(hub.passThroughs().size(), before);
    EXPECT_EQ(slotBytes(0), slotBefore);
    EXPECT_FALSE(document.isModified());

    // Without the hub the editor has nothing to reach, and nothing to read.
    editor->SetDevice(nullptr);
    EXPECT_FALSE(editor->IsHubBound());
    turn(*editor->m_driveKnob, 10);
    editor->ReadDevicePreset();
    editor->WaitForSends();
    orvel::test::flushToolkitEvents();
    EXPECT_EQ(hub.passThroughs().size(), before);
    EXPECT_EQ(slotBytes(0), slotBefore);
    EXPECT_FALSE(document.isModified());
}

// ---- Reads ----

TEST_F(SkarvoHubEditor, AReadFromThePortFillsRecordSlotAndControlsOnTheGuiThread) {
    makeScene({kGuitar, kBass}, kRecord, recordPattern(1));
    struct Pedal {
        int model, port, slot;
        Bytes onPedal;
    };
    // What the pedals hold once the page has read them at its link: the
    // user changed them on the pedal since.
    const Pedal pedals[] = {{kGuitar, kGuitarPort, 0, recordPattern(60)}, {kBass, kBassPort, 1, recordPattern(90)}};
    for (const Pedal& p : pedals) {
        SCOPED_TRACE(p.model);
        open(p.model, p.port, p.slot);
        hub.plugPedal({.port = p.port,
                       .productId = p.model,
                       .midiChannel = p.model == kBass ? kBassChannel : kGuitarChannel,
                       .settings = p.onPedal});
        const Bytes otherSlot = slotBytes(1 - p.slot);
        std::thread poller([&] { editor->ReadDevicePreset(); });
        poller.join();
        EXPECT_NE(slotBytes(p.slot), p.onPedal) << "only the GUI thread applies it";
        orvel::test::flushToolkitEvents();

        EXPECT_EQ(record(), p.onPedal);
        EXPECT_EQ(slotBytes(p.slot), p.onPedal);
        EXPECT_EQ(slotBytes(1 - p.slot), otherSlot);
        EXPECT_EQ(editor->m_pedalPreset->GetSelection(), p.onPedal[0] < 128 ? p.onPedal[0] : -1);
        EXPECT_EQ(editor->m_driveKnob->GetValue(), p.onPedal[1]);
        EXPECT_EQ(editor->m_midKnob->GetValue(), p.onPedal[8]);
        EXPECT_EQ(editor->m_bassKnob->GetValue(), p.onPedal[7]);
        EXPECT_EQ(editor->m_externalControl->GetValue(), p.onPedal[9] != 0);
    }
}

// The header's read button reads the pedal through the hub off the GUI
// thread: nothing of it is written from the GUI thread, and the record and slot
// take what the pedal holds. With the hub gone the press ends at once and
// changes nothing.
TEST_F(SkarvoHubEditor, TheHeadersReadButtonReadsThePedalFromAWorker) {
    makeScene({kGuitar}, kRecord, recordPattern(1));
    open(kGuitar, kGuitarPort, 0);
    hub.plugPedal(
        {.port = kGuitarPort, .productId = kGuitar, .midiChannel = kGuitarChannel, .settings = recordPattern(60)});
    const std::uint64_t fromGuiThread = hub.transport().guiThreadReportCount();
    const std::uint64_t before = hub.transport().outputReportCount();
    const auto pressRead = [this] {
        wxCommandEvent press(wxEVT_BUTTON, editor->GetHubHeader()->GetReadButton()->GetId());
        raiseControlEvent(*editor->GetHubHeader()->GetReadButton(), press);
        editor->WaitForReadOnce();
        orvel::test::flushToolkitEvents();
    };
    pressRead();
    EXPECT_GT(hub.transport().outputReportCount(), before);
    EXPECT_EQ(hub.transport().guiThreadReportCount(), fromGuiThread);
    EXPECT_EQ(record(), recordPattern(60));
    EXPECT_EQ(slotBytes(0), recordPattern(60));

    hub.plugPedal(
        {.port = kGuitarPort, .productId = kGuitar, .midiChannel = kGuitarChannel, .settings = recordPattern(90)});
    hub.unplug();
    pressRead();
    EXPECT_EQ(record(), recordPattern(60));
    EXPECT_EQ(slotBytes(0), recordPattern(60));
    EXPECT_EQ(hub.transport().guiThreadReportCount(), fromGuiThread);
}

TEST_F(SkarvoHubEditor, AFailedReadChangesNothing) {
    makeScene({kGuitar}, kRecord, recordPattern(1));
    open(kGuitar, kGuitarPort, 0);
    editor->ShowHubSceneSettings();
    const Bytes recordBefore = record();
    const Bytes slotBefore = slotBytes(0);
    const double driveBefore = editor->m_driveKnob->GetValue();

    hub.injectFault(Fault::noReply());
    editor->ReadDevicePreset();
    orvel::test::flushToolkitEvents();

    EXPECT_EQ(record(), recordBefore);
    EXPECT_EQ(slotBytes(0), slotBefore);
    EXPECT_EQ(editor->m_driveKnob->GetValue(), driveBefore);
}

TEST_F(SkarvoHubEditor, AReadBegunBeforeAnEditIsDropped) {
    makeScene({kGuitar}, kRecord, recordPattern(1));
    open(kGuitar, kGuitarPort, 0);
    editor->ReadDevicePreset();  // queued, not yet applied
    turn(*editor->m_driveKnob, 3);
    editor->WaitForSends();
    orvel::test::flushToolkitEvents();
    EXPECT_EQ(record()[1], 3);
    EXPECT_NE(record(), recordPattern(100));
}

// Without a port the record comes from the slot: never more than the record
// holds, never more than the slot's count says.
TEST_F(SkarvoHubEditor, WithoutAPortTheRecordComesFromTheSlotBounded) {
    struct Case {
        const char* what;
        std::uint8_t count;
        std::size_t copied;
    };
    const Case cases[] = {
        {"the record's size", 32, 32},
        {"a count from a scene file beyond the record", 200, 32},
        {"a shorter count", 12, 12},
    };
    Bytes wide(HUB_PEDAL_DATA::kParamCapacity);
    for (std::size_t i = 0; i < wide.size(); ++i) {
        wide[i] = static_cast<std::uint8_t>(40 + i);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makeScene({kGuitar}, c.count, wide);
        open(kGuitar, -1, 0);
        const std::size_t before = hub.passThroughs().size();
        editor->ReadDevicePreset();
        orvel::test::flushToolkitEvents();

        Bytes expected(kRecord, 0);
        std::copy_n(wide.begin(), c.copied, expected.begin());
        EXPECT_EQ(record(), expected);
        EXPECT_EQ(editor->GetRecord().size(), kRecord);
        EXPECT_EQ(hub.passThroughs().size(), before);

        // And back: a change copies as many bytes as both hold.
        turn(*editor->m_driveKnob, 5);
        Bytes slot(wide.begin(), wide.begin() + std::min<std::size_t>(c.count, wide.size()));
        std::copy_n(record().begin(), std::min(slot.size(), kRecord), slot.begin());
        EXPECT_EQ(slotBytes(0), slot);
    }
}

// ---- Scene view and refresh ----

TEST_F(SkarvoHubEditor, TheSceneViewShowsItsSlotAndNameAndARefreshSendsNothing) {
    Bytes bytes = recordPattern(1);
    bytes[0] = 4;  // preset 5
    bytes[9] = 1;
    makeScene({kGuitar, kBass}, kRecord, bytes);
    // A scene edited without the pedal plugged in: the slot is all there is.
    open(kGuitar, -1, 0);
    const std::size_t before = hub.passThroughs().size();

    editor->ShowHubSceneSettings();
    EXPECT_EQ(record(), bytes);
    EXPECT_EQ(editor->m_pedalPreset->GetSelection(), 4);
    EXPECT_TRUE(editor->m_externalControl->GetValue());
    EXPECT_EQ(editor->m_levelKnob->GetValue(), bytes[2]);
    EXPECT_EQ(editor->m_sustainKnob->GetValue(), bytes[3]);
    EXPECT_EQ(editor->m_trebleKnob->GetValue(), bytes[4]);
    EXPECT_EQ(editor->GetHubHeader()->GetSubtitleText()->GetLabel(), "Two Skarvos");

    editor->RefreshControls();
    editor->WaitForSends();
    orvel::test::flushToolkitEvents();
    EXPECT_EQ(hub.passThroughs().size(), before);
    EXPECT_FALSE(document.isModified());

    // A slot of the other model is not shown; the header still names the scene.
    document.newNamedScene("Another");
    HUB_PEDAL_DATA bass;
    bass.paramCount = kRecord;
    std::fill_n(bass.params.begin(), kRecord, 200);
    ASSERT_TRUE(document.addPedal(kBass, bass));
    open(kGuitar, kGuitarPort, 0);
    const Bytes fresh = record();
    editor->ShowHubSceneSettings();
    EXPECT_EQ(record(), fresh);
    EXPECT_EQ(editor->GetHubHeader()->GetSubtitleText()->GetLabel(), "Another");
}

// The record's keys belong to scenes: a preset document gets none of them,
// and loading one changes nothing.
TEST_F(SkarvoHubEditor, PresetDocumentsPassThroughUntouched) {
    makeScene({kGuitar}, kRecord, recordPattern(1));
    open(kGuitar, kGuitarPort, 0);
    editor->ShowHubSceneSettings();
    const Bytes before = record();

    orvel::PresetDocument document250;
    rapidxml::xml_node<>* root = document250.create(kGuitar);
    const std::string empty = document250.text();
    editor->SavePresetXml(document250.xml(), root);
    EXPECT_EQ(document250.text(), empty);

    rapidxml::xml_node<>* knob = document250.xml().allocate_node(rapidxml::node_element, "drive_knob", "9");
    root->append_node(knob);
    editor->LoadPresetXml(root);
    editor->WaitForSends();
    EXPECT_EQ(record(), before);
}

}  // namespace
