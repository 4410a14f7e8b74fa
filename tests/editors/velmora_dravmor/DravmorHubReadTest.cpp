// The Dravmor editor behind the emulated hub reads its pedal: with a hub
// port the hub is asked for the model-263 pedal on the editor's channel and
// its settings reach the block and the scene slot's settings (the slot's own
// header stays the scene's); without a port the block comes from the slot;
// the scene's settings are shown at once without a send; a record that is
// not this pedal's, or a read that fails, changes neither block nor slot.

#include "DravmorReadBackSupport.h"
#include "DravmorTestRig.h"
#include "HubSlotSupport.h"
#include "VelmoraReadBackSupport.h"
#include "device/HubSceneRecords.h"
#include "editors/kit/HubEditorHeaderPanel.h"
#include "editors/kit/KitTestBed.h"
#include "editors/velmora_dravmor/TY263_Dravmor_Editor.h"
#include "sim/FakeHidTransport.h"
#include "sim/Reports.h"
#include "support/GuiTest.h"
#include "widgets/ToolkitWrappers.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/event.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace {

using orvel::sim::Report;
using orvel::test::blockOf;
using orvel::test::dravmorSound;
using orvel::test::HandOverEvents;
using orvel::test::kDravmorBlockSize;
using orvel::test::kDravmorPortCode;
using orvel::test::kHubReadPedal;
using orvel::test::kHubReadPort;
using orvel::test::kUntouchedSetting;
using orvel::test::settingsOf;
using Bytes = std::vector<std::uint8_t>;
using DravmorEditor = TY263_Dravmor_Editor;

constexpr int kDravmorReadChannel = 3;

class DravmorHubRead : public orvel::test::DravmorRig {
public:
    // The 263 on port 0 holding `onPedal` (firmware x.21, bypassed); the
    // scene "Delay+Reverb" with the 263 in slot 0 (its settings kUntouchedSetting,
    // its header the scene's own: firmware 1.17, engine A engaged), a 262 in
    // slot 1 and a second 263 in slot 2 holding `inSlot2`; the editor on the
    // hub with the header bar.
    void openOnHub(int port, int slot, const Bytes& onPedal, const Bytes& inSlot2 = dravmorSound(50)) {
        scene.reset();  // the bed before goes first: each puts back the transport it found
        scene = std::make_unique<orvel::test::HubScene>(DravmorEditor::kModel, kHubReadPort, kDravmorReadChannel,
                                                        kDravmorBlockSize);
        scene->hub.unplugPedal(kHubReadPort);
        scene->hub.plugPedal({.port = kHubReadPort,
                              .productId = DravmorEditor::kModel,
                              .midiChannel = kDravmorReadChannel,
                              .firmwareMinor = 21,
                              .engaged = 0,
                              .settings = onPedal});
        scene->hub.hub().updateSubDevices();
        scene->document.scene()->name = "Delay+Reverb";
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
        second.midiChannel = kDravmorReadChannel;
        second.paramCount = kDravmorBlockSize;
        std::copy(inSlot2.begin(), inSlot2.end(), second.params.begin());
        ASSERT_TRUE(scene->document.addPedal(DravmorEditor::kModel, second));
        scene->document.setModified(false);

        open(&scene->hub.hub(), [&](DravmorEditor& e) {
            scene->bind(e);
            e.m_hubPortIndex = port;
            e.m_hubSceneSlot = slot;
        });
        editor->CreateHubHeader();
        ASSERT_TRUE(editor->IsHubBound());
        ASSERT_EQ(editor->GetBlock().size(), kDravmorBlockSize);
        frame->Bind(wxEVT_EDITOR_CURRENT_PRESET, [this](wxCommandEvent& event) {
            ++currentPresetEvents;
            event.Skip();
        });
        scene->hub.transport().clearRecord();
    }

    void showSceneSettings() { editor->ShowHubSceneSettings(); }

    // A read as the polling thread makes it, then the GUI thread's turn.
    void poll() {
        orvel::test::readOnAnotherThread(*editor);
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

    std::unique_ptr<orvel::test::HubScene> scene;
    int currentPresetEvents = 0;
};

// With a port the hub is asked for the 263 (port code 63) on the editor's
// channel; the block takes its settings, and so do the settings of the
// editor's slot when that slot holds a 263. The slot's product, channel,
// firmware and engaged state are the scene's and stay, and the scene is not
// marked modified. A pedal behind the hub has no edited mark or location of
// its own to take.
TEST_F(DravmorHubRead, WithAPortThePedalsSettingsReachTheBlockAndOnlyTheSlotsSettings) {
    struct Case {
        const char* what;
        int slot;
        bool slotTakesSettings;
    };
    const Case cases[] = {
        {"the slot holds the 263", 0, true},
        {"no slot", -1, false},
        {"the slot holds a 262", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes onPedal = dravmorSound(3);
        openOnHub(kHubReadPort, c.slot, onPedal);
        const std::vector<HUB_PEDAL_DATA> slotsBefore{*scene->document.slot(0), *scene->document.slot(1),
                                                      *scene->document.slot(2)};

        poll();

        const auto reads = pedalReads();
        ASSERT_EQ(reads.size(), 1u);
        EXPECT_EQ(reads[0][1], kDravmorPortCode);
        EXPECT_EQ(reads[0][2], kDravmorReadChannel);
        EXPECT_EQ(blockOf(*editor), onPedal);

        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            HUB_PEDAL_DATA expected = slotsBefore[static_cast<std::size_t>(i)];
            if (c.slotTakesSettings && i == c.slot) {
                std::copy(onPedal.begin(), onPedal.end(), expected.params.begin());
            }
            const HUB_PEDAL_DATA& slot = *scene->document.slot(i);
            EXPECT_EQ(settingsOf(slot, kDravmorBlockSize), settingsOf(expected, kDravmorBlockSize));
            EXPECT_EQ(slot.firmwareMajor, expected.firmwareMajor) << "the pedal's firmware replaced the scene's";
            EXPECT_EQ(slot.firmwareMinor, expected.firmwareMinor) << "the pedal's firmware replaced the scene's";
            EXPECT_EQ(slot.engaged, expected.engaged) << "the pedal's engaged state replaced the scene's";
            EXPECT_EQ(slot, expected);
        }
        EXPECT_FALSE(scene->document.isModified());
        EXPECT_FALSE(editor->IsPresetEdited());
        EXPECT_EQ(editor->GetCurrentPreset(), -1);
        EXPECT_EQ(currentPresetEvents, 0);
        EXPECT_TRUE(scene->hub.passThroughs().empty());
        close();
    }
}

// Without a port the hub is asked nothing: the block comes from a slot that
// holds a 263; with neither port nor slot nothing happens.
TEST_F(DravmorHubRead, WithoutAPortTheBlockComesFromTheSlot) {
    struct Case {
        const char* what;
        int slot;
        bool takesSlot;
    };
    const Case cases[] = {
        {"the second 263's slot", 2, true},
        {"no slot", -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes inSlot = dravmorSound(7);
        openOnHub(-1, c.slot, dravmorSound(8), inSlot);
        const Bytes before = blockOf(*editor);
        const HUB_PEDAL_DATA slotBefore = *scene->document.slot(2);
        poll();
        EXPECT_TRUE(scene->hub.sent().empty()) << "the hub was asked something";
        EXPECT_EQ(blockOf(*editor), c.takesSlot ? inSlot : before);
        EXPECT_EQ(*scene->document.slot(2), slotBefore);
        EXPECT_FALSE(scene->document.isModified());
        EXPECT_FALSE(editor->IsPresetEdited());
        close();
    }
}

// What the hub answers is not this pedal's settings (the port now holds a
// 262), or nothing comes: the block and the slot keep what they hold and
// nothing is handed over; the next read takes the pedal's settings.
TEST_F(DravmorHubRead, ARecordOfAnotherModelOrNoAnswerChangesNeitherBlockNorSlot) {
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
        openOnHub(kHubReadPort, 0, dravmorSound(5));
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

        ASSERT_EQ(pedalReads().size(), 1u);
        EXPECT_EQ(pedalReads()[0][1], kDravmorPortCode) << "the read asked for another model";
        EXPECT_EQ(blockOf(*editor), before);
        EXPECT_EQ(*scene->document.slot(0), slotBefore) << "a failed read reached the scene slot";
        EXPECT_FALSE(scene->document.isModified());
        EXPECT_EQ(events, 0);

        poll();
        EXPECT_EQ(blockOf(*editor), dravmorSound(5));
        EXPECT_EQ(settingsOf(*scene->document.slot(0), kDravmorBlockSize), dravmorSound(5));
        close();
    }
}

// The scene's settings shown: the header names the scene also without a
// slot; with a slot the block takes the slot's settings. Nothing goes to the
// hub, nothing is marked.
TEST_F(DravmorHubRead, ShowingTheScenesSettingsNamesTheSceneAndTakesTheSlot) {
    struct Case {
        const char* what;
        int slot;
        bool takesSlot;
    };
    const Case cases[] = {
        {"no slot", -1, false},
        {"the second 263's slot", 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes inSlot = dravmorSound(11);
        openOnHub(kHubReadPort, c.slot, dravmorSound(12), inSlot);
        const Bytes before = blockOf(*editor);
        ASSERT_NE(before, inSlot);
        ASSERT_NE(editor->GetHubHeader(), nullptr);
        const HUB_PEDAL_DATA slotBefore = *scene->document.slot(2);

        editor->ShowHubSceneSettings();

        EXPECT_EQ(blockOf(*editor), c.takesSlot ? inSlot : before);
        EXPECT_EQ(editor->GetHubHeader()->GetSubtitleText()->GetLabel(), "Delay+Reverb");
        EXPECT_EQ(editor->GetHubHeader()->GetTitleText()->GetLabel(), "Orvel Hub | Showing Settings From: ");
        editor->WaitForSends();
        orvel::test::flushToolkitEvents();
        EXPECT_TRUE(scene->hub.sent().empty()) << "showing the scene's settings sent something";
        EXPECT_EQ(*scene->document.slot(2), slotBefore);
        EXPECT_FALSE(scene->document.isModified());
        EXPECT_FALSE(editor->IsPresetEdited());
        close();
    }
}

// A slot that says it holds more than the block (count 200) gives the block
// its 57 bytes and no more; the slot stays as it was.
TEST_F(DravmorHubRead, ASlotThatSaysItHoldsMoreFillsTheBlockAndNoMore) {
    struct Case {
        const char* what;
        std::function<void(DravmorHubRead&)> take;
    };
    const Case cases[] = {
        {"shown as the scene's settings", [](DravmorHubRead& t) { t.showSceneSettings(); }},
        {"read without a port", [](DravmorHubRead& t) { t.poll(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openOnHub(-1, 2, dravmorSound(2));
        HUB_PEDAL_DATA& slot = *scene->document.slot(2);
        slot.paramCount = 200;
        for (std::size_t i = 0; i < slot.params.size(); ++i) {
            slot.params[i] = i < kDravmorBlockSize ? dravmorSound(9)[i] : static_cast<std::uint8_t>(0xA0 + i % 16);
        }
        const HUB_PEDAL_DATA slotBefore = slot;

        c.take(*this);

        EXPECT_EQ(blockOf(*editor), dravmorSound(9));
        EXPECT_EQ(editor->GetBlock().size(), kDravmorBlockSize);
        EXPECT_EQ(slot, slotBefore);
        close();
    }
}

}  // namespace
