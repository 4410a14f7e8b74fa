// The Velmora editor behind the emulated hub reads its pedal: with a hub
// port the hub is asked for the model-260 pedal on the editor's channel and
// its settings reach the block and the scene slot's settings (the slot's
// own header stays the scene's); without a port the block comes from the
// slot; the scene's settings are shown at once without a send; a record that
// is not this pedal's, or a read that fails, changes nothing.

#include "HubSlotSupport.h"
#include "VelmoraReadBackSupport.h"
#include "VelmoraTestRig.h"
#include "device/HubSceneRecords.h"
#include "editors/kit/HubEditorHeaderPanel.h"
#include "editors/kit/KitTestBed.h"
#include "editors/velmora_dravmor/TY260_Velmora_Editor.h"
#include "editors/velmora_dravmor/VelmoraBindings.h"
#include "editors/velmora_dravmor/VelmoraLayout.h"
#include "sim/FakeHidTransport.h"
#include "sim/Reports.h"
#include "support/GuiTest.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/event.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {

using orvel::sim::Report;
using orvel::test::blockOf;
using orvel::test::HandOverEvents;
using orvel::test::kHubReadPedal;
using orvel::test::kHubReadPort;
using orvel::test::kUntouchedSetting;
using orvel::test::kVelmoraBlockSize;
using orvel::test::kVelmoraPortCode;
using orvel::test::settingsOf;
using orvel::test::velmoraSound;
using Bytes = std::vector<std::uint8_t>;
using VelmoraEditor = TY260_Velmora_Editor;

constexpr int kVelmoraReadChannel = 3;

class VelmoraHubRead : public orvel::test::VelmoraRig {
public:
    // The 260 on port 0 holding `onPedal` (firmware x.21, bypassed); the
    // scene "Delays" with the 260 in slot 0 (its settings kUntouchedSetting, its
    // header the scene's own: firmware 1.17, engaged), a 262 in slot 1 and
    // a second 260 in slot 2 holding `inSlot2`; the editor on the hub with
    // the header bar.
    void openOnHub(int port, int slot, const Bytes& onPedal, const Bytes& inSlot2 = velmoraSound(50)) {
        scene.reset();  // the bed before goes first: each puts back the transport it found
        scene = std::make_unique<orvel::test::HubScene>(VelmoraEditor::kModel, kHubReadPort, kVelmoraReadChannel,
                                                        kVelmoraBlockSize);
        scene->hub.unplugPedal(kHubReadPort);
        scene->hub.plugPedal({.port = kHubReadPort,
                              .productId = VelmoraEditor::kModel,
                              .midiChannel = kVelmoraReadChannel,
                              .firmwareMinor = 21,
                              .engaged = 0,
                              .settings = onPedal});
        scene->hub.hub().updateSubDevices();
        scene->document.scene()->name = "Delays";
        HUB_PEDAL_DATA& own = *scene->document.slot(0);
        own.params.fill(kUntouchedSetting);
        own.firmwareMajor = 1;
        own.firmwareMinor = 17;
        own.engaged = 1;
        HUB_PEDAL_DATA other;
        other.paramCount = 61;
        other.params.fill(0x11);
        ASSERT_TRUE(scene->document.addPedal(262, other));
        HUB_PEDAL_DATA second;
        second.midiChannel = kVelmoraReadChannel;
        second.paramCount = kVelmoraBlockSize;
        std::copy(inSlot2.begin(), inSlot2.end(), second.params.begin());
        ASSERT_TRUE(scene->document.addPedal(VelmoraEditor::kModel, second));
        scene->document.setModified(false);

        open(&scene->hub.hub(), [&](VelmoraEditor& e) {
            scene->bind(e);
            e.m_hubPortIndex = port;
            e.m_hubSceneSlot = slot;
        });
        editor->CreateHubHeader();
        ASSERT_TRUE(editor->IsHubBound());
        ASSERT_EQ(editor->GetBlock().size(), kVelmoraBlockSize);
        frame->Bind(wxEVT_EDITOR_CURRENT_PRESET, [this](wxCommandEvent& event) {
            ++currentPresetEvents;
            event.Skip();
        });
        scene->hub.transport().clearRecord();
    }

    void showSceneSettings() { editor->ShowHubSceneSettings(); }

    // A read as the polling thread makes it, then the GUI thread's turn.
    void poll() {
        std::thread poller([this] { editor->ReadDevicePreset(); });
        poller.join();
        orvel::test::flushToolkitEvents();
    }

    std::vector<Report> pedalReads() const {
        std::vector<Report> found;
        for (const Report& report : scene->hub.sent()) {
            if (!report.empty() && report[0] == kHubReadPedal) {
                found.push_back(report);
            }
        }
        return found;
    }

    void expectControlsShowTheBlock() {
        const Bytes block = blockOf(*editor);
        EXPECT_EQ(editor->m_engine->GetSelection(), block[0] < 26 ? block[0] : -1);
        EXPECT_EQ(editor->m_tap2Time->GetValue(), block[31]);
        EXPECT_TRUE(orvel::test::knobsNotShowingTheBlock(*editor, orvel::velmora::velmoraBindings()).empty());
    }

    // The editor goes before the hub and the scene it holds.
    void closeEditor() {
        frame->Destroy();
        frame = nullptr;
        editor = nullptr;
        wxTheApp->ProcessIdle();
    }

    std::unique_ptr<orvel::test::HubScene> scene;
    int currentPresetEvents = 0;
};

// With a port the hub is asked for the 260 (port code 60) on the editor's
// channel; the block takes its settings, and so do the settings of the
// editor's slot when that slot holds a 260. The slot's product, channel,
// firmware and engaged state are the scene's and stay. A pedal behind the
// hub has no edited mark or location of its own to take.
TEST_F(VelmoraHubRead, WithAPortThePedalsSettingsReachTheBlockAndTheSlotsSettings) {
    struct Case {
        const char* what;
        int slot;
        bool slotTakesSettings;
    };
    const Case cases[] = {
        {"the slot holds the 260", 0, true},
        {"no slot", -1, false},
        {"the slot holds a 262", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes onPedal = velmoraSound(3);
        openOnHub(kHubReadPort, c.slot, onPedal);
        const std::vector<HUB_PEDAL_DATA> slotsBefore{*scene->document.slot(0), *scene->document.slot(1),
                                                      *scene->document.slot(2)};

        poll();

        const auto reads = pedalReads();
        ASSERT_EQ(reads.size(), 1u);
        EXPECT_EQ(reads[0][1], kVelmoraPortCode);
        EXPECT_EQ(reads[0][2], kVelmoraReadChannel);
        EXPECT_EQ(blockOf(*editor), onPedal);
        expectControlsShowTheBlock();

        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const HUB_PEDAL_DATA& slot = *scene->document.slot(i);
            HUB_PEDAL_DATA expected = slotsBefore[static_cast<std::size_t>(i)];
            if (c.slotTakesSettings && i == c.slot) {
                std::copy(onPedal.begin(), onPedal.end(), expected.params.begin());
            }
            EXPECT_EQ(settingsOf(slot, kVelmoraBlockSize), settingsOf(expected, kVelmoraBlockSize));
            EXPECT_EQ(slot.productId, expected.productId);
            EXPECT_EQ(slot.paramCount, expected.paramCount);
        }
        EXPECT_FALSE(editor->IsPresetEdited());
        EXPECT_EQ(editor->GetCurrentPreset(), -1);
        EXPECT_EQ(currentPresetEvents, 0);
        EXPECT_TRUE(scene->hub.passThroughs().empty());
        closeEditor();
    }
}

// The scene slot's header is the scene's: the engaged state the scene
// recalls, the firmware it was stored with. A read of the pedal's settings
// replaces the settings alone, and the scene is not marked modified by it.
TEST_F(VelmoraHubRead, AReadLeavesTheSlotsHeaderAsTheScenesOwn) {
    const Bytes onPedal = velmoraSound(6);
    openOnHub(kHubReadPort, 0, onPedal);
    HUB_PEDAL_DATA expected = *scene->document.slot(0);
    std::copy(onPedal.begin(), onPedal.end(), expected.params.begin());

    poll();

    ASSERT_EQ(blockOf(*editor), onPedal);
    const HUB_PEDAL_DATA& slot = *scene->document.slot(0);
    EXPECT_EQ(settingsOf(slot, kVelmoraBlockSize), onPedal);
    EXPECT_EQ(slot.productId, expected.productId);
    EXPECT_EQ(slot.midiChannel, expected.midiChannel);
    EXPECT_EQ(slot.firmwareMajor, expected.firmwareMajor) << "the pedal's firmware replaced the scene's";
    EXPECT_EQ(slot.firmwareMinor, expected.firmwareMinor) << "the pedal's firmware replaced the scene's";
    EXPECT_EQ(slot.engaged, expected.engaged) << "the pedal's engaged state replaced the scene's";
    EXPECT_EQ(slot.paramCount, expected.paramCount);
    EXPECT_EQ(slot, expected);
    EXPECT_FALSE(scene->document.isModified());
    closeEditor();
}

// Without a port the hub is asked nothing: the block comes from a slot that
// holds a 260; with neither port nor slot nothing happens.
TEST_F(VelmoraHubRead, WithoutAPortTheBlockComesFromTheSlot) {
    struct Case {
        const char* what;
        int slot;
        bool takesSlot;
    };
    const Case cases[] = {
        {"the second 260's slot", 2, true},
        {"no slot", -1, false},
        {"a slot holding a 262", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes inSlot = velmoraSound(7);
        openOnHub(-1, c.slot, velmoraSound(8), inSlot);
        const Bytes before = blockOf(*editor);
        const HUB_PEDAL_DATA slotBefore = *scene->document.slot(2);
        poll();
        EXPECT_TRUE(scene->hub.sent().empty()) << "the hub was asked something";
        if (c.takesSlot) {
            EXPECT_EQ(blockOf(*editor), inSlot);
            expectControlsShowTheBlock();
        } else {
            EXPECT_EQ(blockOf(*editor), before);
        }
        EXPECT_EQ(*scene->document.slot(2), slotBefore);
        EXPECT_FALSE(scene->document.isModified());
        EXPECT_FALSE(editor->IsPresetEdited());
        closeEditor();
    }
}

// What the hub answers is not this pedal's settings (the port now holds a
// 262), or nothing comes: the block and the slot keep what they hold and
// nothing is handed over.
TEST_F(VelmoraHubRead, ARecordOfAnotherModelOrNoAnswerChangesNothing) {
    struct Case {
        const char* what;
        std::function<void(orvel::test::HubScene&)> spoil;
    };
    const Case cases[] = {
        {"a 262's record",
         [](orvel::test::HubScene& s) {
             s.hub.emulator().setReplyFilter([](const Report& request, std::vector<Report>& replies) {
                 if (!request.empty() && request[0] == kHubReadPedal && !replies.empty()) {
                     replies[0][5] = 62;  // the record's port code
                 }
             });
         }},
        {"no answer", [](orvel::test::HubScene& s) { s.hub.injectFault(orvel::sim::Fault::noReply(), 4); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openOnHub(kHubReadPort, 0, velmoraSound(5));
        const Bytes before = blockOf(*editor);
        const HUB_PEDAL_DATA slotBefore = *scene->document.slot(0);
        c.spoil(*scene);
        int events = 0;
        {
            HandOverEvents handOver;
            poll();
            events = handOver.count;
        }
        scene->hub.emulator().setReplyFilter({});
        scene->hub.transport().clearFaults(scene->hub.path());

        EXPECT_EQ(pedalReads().size(), 1u);
        EXPECT_EQ(pedalReads()[0][1], kVelmoraPortCode) << "the read asked for another model";
        EXPECT_EQ(blockOf(*editor), before);
        EXPECT_EQ(*scene->document.slot(0), slotBefore);
        EXPECT_EQ(events, 0);

        // The next read takes the pedal's settings.
        poll();
        EXPECT_EQ(blockOf(*editor), velmoraSound(5));
        closeEditor();
    }
}

// The scene's settings shown: the header names the scene; with a slot the
// block takes the slot's settings and the controls show them at once.
// Nothing goes to the hub, nothing is marked.
TEST_F(VelmoraHubRead, ShowingTheScenesSettingsTakesTheSlotAndSendsNothing) {
    struct Case {
        const char* what;
        int slot;
        bool takesSlot;
    };
    const Case cases[] = {
        {"no slot", -1, false},
        {"the second 260's slot", 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes inSlot = velmoraSound(11);
        inSlot[31] = 159;  // a ratio preset, shown by the editor's own refresh
        openOnHub(kHubReadPort, c.slot, velmoraSound(12), inSlot);
        const Bytes before = blockOf(*editor);
        ASSERT_NE(before, inSlot);
        ASSERT_NE(editor->GetHubHeader(), nullptr);
        const HUB_PEDAL_DATA slotBefore = *scene->document.slot(2);

        editor->ShowHubSceneSettings();

        EXPECT_EQ(blockOf(*editor), c.takesSlot ? inSlot : before);
        if (c.takesSlot) {
            expectControlsShowTheBlock();
            EXPECT_EQ(editor->m_tap2Ratio->GetStringSelection(), "Golden Ratio");
        }
        EXPECT_EQ(editor->GetHubHeader()->GetSubtitleText()->GetLabel(), "Delays");
        EXPECT_EQ(editor->GetHubHeader()->GetTitleText()->GetLabel(), "Orvel Hub | Showing Settings From: ");
        editor->WaitForSends();
        orvel::test::flushToolkitEvents();
        EXPECT_TRUE(scene->hub.sent().empty()) << "showing the scene's settings sent something";
        EXPECT_EQ(*scene->document.slot(2), slotBefore);
        EXPECT_FALSE(scene->document.isModified());
        EXPECT_FALSE(editor->IsPresetEdited());
        closeEditor();
    }
}

// A slot that says it holds more than the block gives the block its 55
// bytes and no more; the slot stays as it was.
TEST_F(VelmoraHubRead, ASlotThatSaysItHoldsMoreFillsTheBlockAndNoMore) {
    struct Case {
        const char* what;
        std::function<void(VelmoraHubRead&)> take;
    };
    const Case cases[] = {
        {"shown as the scene's settings", [](VelmoraHubRead& t) { t.showSceneSettings(); }},
        {"read without a port", [](VelmoraHubRead& t) { t.poll(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openOnHub(-1, 2, velmoraSound(2));
        HUB_PEDAL_DATA& slot = *scene->document.slot(2);
        slot.paramCount = 200;
        for (std::size_t i = 0; i < slot.params.size(); ++i) {
            slot.params[i] = i < kVelmoraBlockSize ? velmoraSound(9)[i] : static_cast<std::uint8_t>(0xA0 + i % 16);
        }
        const HUB_PEDAL_DATA slotBefore = slot;

        c.take(*this);

        EXPECT_EQ(blockOf(*editor), velmoraSound(9));
        EXPECT_EQ(slot, slotBefore);
        expectControlsShowTheBlock();
        closeEditor();
    }
}

}  // namespace
