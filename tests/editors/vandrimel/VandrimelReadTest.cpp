// What the Vandrimel-line editors take in: the pedal's record read through the hub (the
// header's read button, the frame's link), the scene slot without a port, the
// scene's settings when the frame links the editor; and what a refresh leaves
// alone (a focused choice, the current-preset choice).

#include "editors/kit/HubEditorHeaderPanel.h"
#include "editors/vandrimel/VandrimelTestRig.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <gtest/gtest.h>
#include <wx/spinctrl.h>

#include <functional>
#include <vector>

namespace orvel::test {
namespace {

class VandrimelRead : public VandrimelRig {
public:
    // The user presses "Read From Pedal" in the hub header.
    void pressRead() {
        ASSERT_NE(editor->GetHubHeader(), nullptr);
        raiseControlEvent(*editor->GetHubHeader()->GetReadButton(), wxEVT_BUTTON);
        editor->WaitForSends();
        flushToolkitEvents();
    }
};

// With a port the pedal's record replaces the slot whole (all its bytes, 23
// and 24 of the 25-byte members too, with the model's count) and fills the
// block and the controls; the current-preset choice keeps the user's
// selection.
TEST_F(VandrimelRead, ReadFromPedalTakesThePedalsRecordIntoTheSlotAndTheBlock) {
    struct Case {
        int model;
        std::uint8_t portCode;
        std::uint8_t count;
        int firstKnobByte;  // of the knob first on screen
        int effectByte;
        int modeSelection;  // what the pedal's mode byte shows
        int calibrationX;   // the byte of the X calibration's low half
    };
    const Case cases[] = {
        {227, 27, 21, 0, 6, 1, 16},  // mode 1: Expression
        {220, 20, 21, 1, 6, 2, 16},  // mode 3: Trelmo; Drive stands first on byte 1
        {223, 23, 25, 0, 9, 1, 18},  // mode 3: Expression
        {225, 25, 23, 0, 9, 2, 18},  // mode 1: Trelmo
        {226, 26, 25, 0, 9, 2, 18},  // mode 1: Trelmo
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        closeEditor();
        resetScene(c.model);
        const int slotIndex = portOf(c.model);
        VandrimelEditor& e = *open(c.model);
        ASSERT_EQ(e.m_currentPresetChoice->GetSelection(), 0);
        EditorEvents events;
        pressRead();

        const auto asked = requestsOf(hub.sent(), kReadPedal);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0][1], c.portCode);
        EXPECT_EQ(asked[0][2], channelOf(c.model));
        hub.transport().clearRecord();
        const Bytes onPedal = pedalSettings(c.model);
        ASSERT_EQ(onPedal.size(), c.count);
        EXPECT_EQ(block(), onPedal);
        EXPECT_EQ(slotBytes(slotIndex), onPedal);
        const HUB_PEDAL_DATA& slot = *document.slot(slotIndex);
        EXPECT_EQ(slot.productId, c.model);
        EXPECT_EQ(slot.paramCount, c.count);
        EXPECT_EQ(slot.firmwareMinor, kPedalFirmwareMinor) << "the pedal's header replaces the scene's";
        EXPECT_EQ(slot.engaged, 0);
        EXPECT_EQ(e.m_knobs[0]->GetValue(), onPedal[static_cast<std::size_t>(c.firstKnobByte)]);
        EXPECT_EQ(e.m_effectChoice->GetSelection(), onPedal[static_cast<std::size_t>(c.effectByte)]);
        if (e.m_gateChoice != nullptr) {
            EXPECT_EQ(e.m_gateChoice->GetSelection(), onPedal[7]);
        }
        EXPECT_EQ(e.m_modeChoice->GetSelection(), c.modeSelection);
        const auto x = static_cast<std::size_t>(c.calibrationX);
        EXPECT_EQ(e.m_assignMaxSpin->GetValue(), onPedal[x - 4]);
        EXPECT_EQ(e.m_xCalibrationSpin->GetValue(), onPedal[x] | onPedal[x + 1] << 8);
        EXPECT_EQ(e.m_yCalibrationSpin->GetValue(), onPedal[x + 2] | onPedal[x + 3] << 8);
        EXPECT_EQ(e.m_currentPresetChoice->GetSelection(), 0) << "the pedal's byte 1 is never shown";
        EXPECT_EQ(events.hubPedalChanged, std::vector<int>{slotIndex});
        EXPECT_FALSE(e.IsPresetEdited()) << "a read is no edit";

        // The record goes back whole with the next tail edit.
        choose(*e.m_axisChoice, 0);
        Bytes written = onPedal;
        written[x - 3] = 0;
        EXPECT_EQ(sent(), recordWrite(c.model, channelOf(c.model), kPedalFirmwareMinor, 0, written));
    }
}

// What a read takes by port, slot and reply: a failed read or a record of
// another model changes nothing; without a port the slot gives the block;
// the factory's read before the links reads nothing.
TEST_F(VandrimelRead, WhatAReadTakesByPortSlotAndReply) {
    struct Case {
        const char* what;
        int port;
        int slot;
        std::function<void(VandrimelRead&)> before;
        bool asks;
        enum { nothing, pedal, fromSlot } takes;
        bool slotReplaced;
    };
    const Bytes changedSlot = {1, 2, 3, 4, 5, 6, 7, 0, 2, 1, 1, 0, 255, 1, 127, 127, 0, 2, 0, 2, 1};
    const Case cases[] = {
        {"port and slot", kJvtPort, 0, {}, true, Case::pedal, true},
        {"port, no slot", kJvtPort, -1, {}, true, Case::pedal, false},
        {"port, no reply", kJvtPort, 0, [](VandrimelRead& r) { r.hub.injectFault(sim::Fault::noReply()); }, true,
         Case::nothing, false},
        {"port, a record naming the 228", kJvtPort, 0,
         [](VandrimelRead& r) {
             r.hub.emulator().setReplyFilter([](const sim::Report& request, std::vector<sim::Report>& replies) {
                 if (!request.empty() && request[0] == kReadPedal && !replies.empty() && replies[0].size() > 5) {
                     replies[0][5] = 28;  // the entry's port code
                 }
             });
         },
         true, Case::nothing, false},
        {"port now holding a 228", kJvtPort, 0,
         [](VandrimelRead& r) {
             r.hub.unplugPedal(kJvtPort);
             r.hub.plugPedal({.port = kJvtPort, .productId = 228, .midiChannel = kJvtChannel});
             r.hub.hub().updateSubDevices();
         },
         false, Case::nothing, false},
        {"hub closed", kJvtPort, 0, [](VandrimelRead& r) { r.hub.hub().m_isOpen = false; }, false, Case::nothing,
         false},
        {"no port, the slot", -1, 0, {}, false, Case::fromSlot, false},
        {"no port, no slot", -1, -1, {}, false, Case::nothing, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        closeEditor();
        resetScene();
        hub.emulator().setReplyFilter({});
        open(227, c.port, c.slot, &hub.hub(), kJvtChannel);
        std::copy(changedSlot.begin(), changedSlot.end(), document.slot(0)->params.begin());
        if (c.before) {
            c.before(*this);
        }
        hub.transport().clearRecord();
        const Bytes before = block();
        const HUB_PEDAL_DATA slotBefore = *document.slot(0);

        pressRead();

        EXPECT_EQ(requestsOf(hub.sent(), kReadPedal).size(), c.asks ? 1u : 0u);
        const Bytes expected = c.takes == Case::pedal      ? pedalSettings(227)
                               : c.takes == Case::fromSlot ? changedSlot
                                                           : before;
        EXPECT_EQ(block(), expected);
        if (c.slot >= 0 || c.takes != Case::nothing) {
            EXPECT_EQ(editor->m_knobs[0]->GetValue(), expected[0]) << "the controls show the block";
        }
        if (c.slotReplaced) {
            EXPECT_EQ(slotBytes(0), pedalSettings(227));
        } else {
            EXPECT_EQ(*document.slot(0), slotBefore);
        }
        EXPECT_FALSE(document.isModified());
        hub.hub().m_isOpen = true;
    }
    hub.emulator().setReplyFilter({});
}

// A read started on a thread of its own (ReadDeviceOnce) before the links
// exist (port and slot -1, no scene): nothing is asked and the block keeps
// its defaults.
TEST_F(VandrimelRead, TheFactorysEarlyReadChangesNothing) {
    frame = new wxFrame(nullptr, wxID_ANY, "vandrimel");
    editor = new TY227_JVT_Editor(frame, 30227, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, &hub.hub());
    editor->m_device = &hub.hub();
    editor->m_productId = 227;
    editor->m_midiChannel = kJvtChannel;
    hub.transport().clearRecord();
    const Bytes defaults = block();
    ASSERT_EQ(defaults, (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 0, 127, 127, 0, 2, 0, 2, 0}));

    editor->ReadDeviceOnce();
    editor->WaitForReadOnce();
    editor->WaitForSends();
    flushToolkitEvents();

    EXPECT_TRUE(hub.sent().empty());
    EXPECT_EQ(block(), defaults);
}

// The window's link reads the pedal from the GUI thread, on the editor's
// sender: the block and the slot take the pedal's record. A read from
// another thread (ReadDeviceOnce's) would read the links while the GUI
// thread writes them: after the links it asks nothing and changes nothing,
// though the pedal changed meanwhile.
TEST_F(VandrimelRead, AReadFromAnotherThreadAfterTheLinksChangesNothing) {
    VandrimelEditor& e = *open(227, kJvtPort, 0, &hub.hub(), kJvtChannel, Link::readStarted);
    e.WaitForSends();
    flushToolkitEvents();
    EXPECT_EQ(requestsOf(hub.sent(), kReadPedal).size(), 1u) << "the link read the pedal";
    EXPECT_EQ(block(), pedalSettings(227));
    EXPECT_EQ(slotBytes(0), pedalSettings(227));
    EXPECT_EQ(document.slot(0)->firmwareMinor, kPedalFirmwareMinor);

    hub.plugPedal({.port = kJvtPort,
                   .productId = 227,
                   .midiChannel = static_cast<std::uint8_t>(kJvtChannel),
                   .firmwareMinor = kPedalFirmwareMinor,
                   .engaged = 0,
                   .settings = sceneSettings(227)});
    hub.transport().clearRecord();
    e.ReadDeviceOnce();
    e.WaitForReadOnce();
    e.WaitForSends();
    flushToolkitEvents();

    EXPECT_TRUE(requestsOf(hub.sent(), kReadPedal).empty());
    EXPECT_EQ(block(), pedalSettings(227));
    EXPECT_EQ(slotBytes(0), pedalSettings(227));
}

// The frame's link, its first step: the slot's settings into the block and
// the controls (the slot holding the model only; bytes 23 and 24 of the
// 25-byte members too), the scene's name in the header in every case;
// nothing is sent or marked.
TEST_F(VandrimelRead, SceneSettingsComeFromASlotHoldingTheModel) {
    const Bytes defaults21 = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 0, 127, 127, 0, 2, 0, 2, 0};
    const Bytes defaults25 = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 0, 127, 127, 0, 2, 0, 2, 0, 0, 0};
    const Bytes defaults23 = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 0, 127, 127, 0, 2, 0, 2, 0};
    struct Case {
        const char* what;
        int model;
        int slot;
        bool shown;
        const Bytes& defaults;
        int tail;            // the tail's first byte
        int secondKnobByte;  // of the knob second on screen
    };
    const Case cases[] = {
        {"227, its slot", 227, 0, true, defaults21, 8, 1},
        {"228, its slot", 228, 1, true, defaults21, 8, 1},
        {"227, no slot: header only", 227, -1, false, defaults21, 8, 1},
        {"227 linked to the 228's slot", 227, 1, false, defaults21, 8, 1},
        {"221, its slot: Mix on byte 0", 221, 1, true, defaults21, 8, 0},
        {"223, its slot: Speed on byte 2", 223, 0, true, defaults25, 10, 2},
        {"226, its slot", 226, 1, true, defaults25, 10, 2},
        {"225, its slot", 225, 0, true, defaults23, 10, 1},
        {"224 linked to the 223's slot", 224, 0, false, defaults25, 10, 2},
        {"225 linked to the 226's slot", 225, 1, false, defaults23, 10, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        closeEditor();
        resetScene(c.model);
        document.scene()->name = "Fuzz Lead";
        VandrimelEditor& e = *open(c.model, portOf(c.model), c.slot, &hub.hub(), channelOf(c.model));
        const Bytes expected = c.shown ? sceneSettings(c.model) : c.defaults;
        EXPECT_EQ(block(), expected);
        const auto tail = static_cast<std::size_t>(c.tail);
        EXPECT_EQ(e.m_knobs[1]->GetValue(), c.shown ? expected[static_cast<std::size_t>(c.secondKnobByte)] : 127)
            << "knobs start at 127";
        EXPECT_EQ(e.m_targetChoice->GetSelection(), c.shown ? expected[tail + 2] : 0);
        EXPECT_EQ(e.m_assignMinSpin->GetValue(), expected[tail + 3]);
        EXPECT_EQ(e.m_xCalibrationSpin->GetValue(), expected[tail + 8] | expected[tail + 9] << 8);
        EXPECT_EQ(e.m_currentPresetChoice->GetSelection(), 0) << "never set from the block";
        EXPECT_EQ(e.GetHubHeader()->GetSubtitleText()->GetLabel(), "Fuzz Lead");
        EXPECT_TRUE(sent().empty());
        EXPECT_FALSE(e.IsPresetEdited());
    }
}

// A choice the user holds the focus in keeps its selection through a
// refresh; the others follow the block.
TEST_F(VandrimelRead, AFocusedChoiceKeepsItsSelectionThroughARefresh) {
    VandrimelEditor& e = *open(227);
    ASSERT_EQ(e.m_effectChoice->GetSelection(), 3);
    ASSERT_TRUE(focusOn(*frame, *e.m_effectChoice)) << "the display gave no window the focus";
    document.slot(0)->params[6] = 8;
    document.slot(0)->params[7] = 2;

    e.ShowHubSceneSettings();

    EXPECT_EQ(block()[6], 8);
    EXPECT_EQ(e.m_effectChoice->GetSelection(), 3);
    EXPECT_EQ(e.m_gateChoice->GetSelection(), 2);
}

}  // namespace
}  // namespace orvel::test
