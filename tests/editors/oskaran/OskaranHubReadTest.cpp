// The model-262 editor behind the emulated hub reads its pedal: with a hub
// port, the pedal's record through the hub replaces the scene slot and the
// block; without one, the block comes from the scene slot; the scene's
// settings shown at once; and records that are not this pedal's, or slots
// that say they hold more than the block, never reach past the block.

#include "OskaranTestRig.h"
#include "device/HubSceneRecords.h"
#include "editors/kit/HubEditorHeaderPanel.h"
#include "editors/kit/KitTestBed.h"
#include "editors/oskaran/OskaranBindings.h"
#include "editors/oskaran/OskaranEngines.h"
#include "editors/oskaran/OskaranLayout.h"
#include "editors/oskaran/TY262_Oskaran_Editor.h"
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
#include <thread>
#include <vector>

namespace {

using orvel::oskaran::kEngineA;
using orvel::oskaran::kEngineB;
using orvel::sim::Report;
using orvel::test::blockOf;
using orvel::test::HandOverEvents;
using orvel::test::kOskaranBlockSize;
using orvel::test::kOskaranPortCode;
using orvel::test::oskaranSound;
using Bytes = std::vector<std::uint8_t>;
using Editor = TY262_Oskaran_Editor;

// The hub port and MIDI channel of the 262 the editor reads.
constexpr int kPedalPort = 0;
constexpr int kPedalChannel = 3;
constexpr std::uint8_t kReadPedal = 0x6C;
constexpr std::uint8_t kUntouchedSlotByte = 0xEE;

class OskaranHubRead : public orvel::test::OskaranRig {
public:
    // The 262 on port 0 holding `onPedal`, the scene named "Reverbs" with the
    // 262 in slot 0 (its bytes kUntouchedSlotByte), a 260 in slot 1 and a second 262
    // in slot 2 holding `inSlot2`; the editor on the hub with the header bar.
    void openOnHub(int port, int slot, const Bytes& onPedal, const Bytes& inSlot2 = oskaranSound(50)) {
        scene.reset();  // the bed before goes first: each puts back the transport it found
        scene = std::make_unique<orvel::test::HubScene>(Editor::kModel, kPedalPort, kPedalChannel, kOskaranBlockSize);
        scene->hub.unplugPedal(kPedalPort);
        scene->hub.plugPedal({.port = kPedalPort,
                              .productId = 262,
                              .midiChannel = kPedalChannel,
                              .firmwareMinor = 21,
                              .engaged = 0,
                              .settings = onPedal});
        scene->hub.hub().updateSubDevices();
        scene->document.scene()->name = "Reverbs";
        scene->document.slot(0)->params.fill(kUntouchedSlotByte);
        HUB_PEDAL_DATA other;
        other.paramCount = 55;
        other.params.fill(0x11);
        ASSERT_TRUE(scene->document.addPedal(260, other));
        HUB_PEDAL_DATA second;
        second.midiChannel = kPedalChannel;
        second.paramCount = kOskaranBlockSize;
        std::copy(inSlot2.begin(), inSlot2.end(), second.params.begin());
        ASSERT_TRUE(scene->document.addPedal(262, second));
        scene->document.setModified(false);

        open(&scene->hub.hub(), [&](Editor& e) {
            scene->bind(e);
            e.m_hubPortIndex = port;
            e.m_hubSceneSlot = slot;
        });
        editor->CreateHubHeader();
        ASSERT_TRUE(editor->IsHubBound());
        ASSERT_EQ(editor->GetBlock().size(), kOskaranBlockSize);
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
            if (!report.empty() && report[0] == kReadPedal) {
                found.push_back(report);
            }
        }
        return found;
    }

    // The controls show the block: the mode, both engines and every knob.
    void expectControlsShowTheBlock() {
        const Bytes block = blockOf(*editor);
        EXPECT_EQ(editor->m_mode->GetSelection(), block[48] & 0x03);
        EXPECT_EQ(editor->m_engines[kEngineA].engine->GetSelection(), block[0]);
        EXPECT_EQ(editor->m_engines[kEngineB].engine->GetSelection(), block[22]);
        EXPECT_EQ(editor->GetBuiltEngine(kEngineA), block[0]);
        EXPECT_EQ(editor->GetBuiltEngine(kEngineB), block[22]);
        EXPECT_TRUE(orvel::test::knobsNotShowingTheBlock(*editor, orvel::oskaran::oskaranBindings()).empty());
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

// With a port the hub is asked for the 262 on the editor's MIDI channel; the
// record's settings replace those of the editor's slot when that slot holds
// a 262 (the slot keeps the scene's engaged state, firmware and channel), and
// the block either way. A hub pedal has no edited mark or preset number of
// its own to take.
TEST_F(OskaranHubRead, WithAPortThePedalsSettingsReplaceTheSlotsAndTheBlock) {
    struct Case {
        const char* what;
        int slot;
        bool slotTakesRecord;
    };
    const Case cases[] = {
        {"the slot holds the 262", 0, true},
        {"no slot", -1, false},
        {"the slot holds a 260", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes onPedal = oskaranSound(3);
        openOnHub(kPedalPort, c.slot, onPedal);
        const std::vector<HUB_PEDAL_DATA> slotsBefore{*scene->document.slot(0), *scene->document.slot(1),
                                                      *scene->document.slot(2)};
        const std::uint64_t generation = editor->GetEditGeneration();

        poll();

        const auto reads = pedalReads();
        ASSERT_EQ(reads.size(), 1u);
        EXPECT_EQ(reads[0][1], kOskaranPortCode);
        EXPECT_EQ(reads[0][2], kPedalChannel);
        EXPECT_EQ(blockOf(*editor), onPedal);
        expectControlsShowTheBlock();

        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const HUB_PEDAL_DATA& slot = *scene->document.slot(i);
            if (c.slotTakesRecord && i == c.slot) {
                EXPECT_EQ(slot.productId, 262);
                EXPECT_EQ(slot.paramCount, kOskaranBlockSize);
                EXPECT_EQ(Bytes(slot.params.begin(), slot.params.begin() + kOskaranBlockSize), onPedal);
                EXPECT_EQ(slot.engaged, slotsBefore[static_cast<std::size_t>(i)].engaged) << "the scene's own";
                EXPECT_EQ(slot.firmwareMajor, slotsBefore[static_cast<std::size_t>(i)].firmwareMajor);
                EXPECT_EQ(slot.firmwareMinor, slotsBefore[static_cast<std::size_t>(i)].firmwareMinor);
                EXPECT_EQ(slot.midiChannel, kPedalChannel);
            } else {
                EXPECT_EQ(slot, slotsBefore[static_cast<std::size_t>(i)]);
            }
        }
        EXPECT_FALSE(editor->IsPresetEdited());
        EXPECT_EQ(editor->GetCurrentPreset(), -1);
        EXPECT_EQ(currentPresetEvents, 0);
        EXPECT_EQ(editor->GetEditGeneration(), generation);
        EXPECT_TRUE(scene->hub.passThroughs().empty());
        closeEditor();
    }
}

// The channel is the one the editor has when it reads, not the one it had
// when it was given the hub.
TEST_F(OskaranHubRead, TheReadFollowsTheEditorsChannel) {
    const Bytes onPedal = oskaranSound(4);
    openOnHub(kPedalPort, 0, oskaranSound(1));
    scene->hub.unplugPedal(kPedalPort);
    scene->hub.plugPedal({.port = kPedalPort, .productId = 262, .midiChannel = 9, .settings = onPedal});
    editor->m_midiChannel = 9;

    poll();

    const auto reads = pedalReads();
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0][2], 9);
    EXPECT_EQ(blockOf(*editor), onPedal);
    closeEditor();
}

// Without a port the read asks the hub nothing: a slot that holds the 262
// gives the block its bytes; without a slot nothing happens.
TEST_F(OskaranHubRead, WithoutAPortTheBlockComesFromTheSlot) {
    struct Case {
        const char* what;
        int slot;
        bool takesSlot;
    };
    const Case cases[] = {
        {"the second 262's slot", 2, true},
        {"no slot", -1, false},
        {"a slot holding a 260", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes inSlot = oskaranSound(7);
        openOnHub(-1, c.slot, oskaranSound(8), inSlot);
        const Bytes before = blockOf(*editor);
        const HUB_PEDAL_DATA slotBefore = *scene->document.slot(2);
        poll();
        EXPECT_TRUE(pedalReads().empty());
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

// The scene's settings shown: the header names the scene; with a slot the
// block takes its bytes and the controls show them before any event runs.
TEST_F(OskaranHubRead, ShowingTheScenesSettingsTakesTheSlotAtOnce) {
    struct Case {
        const char* what;
        int slot;
        bool takesSlot;
    };
    const Case cases[] = {
        {"no slot", -1, false},
        {"the second 262's slot", 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes inSlot = oskaranSound(11);
        openOnHub(kPedalPort, c.slot, oskaranSound(12), inSlot);
        const Bytes before = blockOf(*editor);
        ASSERT_NE(before, inSlot);
        ASSERT_NE(editor->GetHubHeader(), nullptr);

        editor->ShowHubSceneSettings();

        EXPECT_EQ(blockOf(*editor), c.takesSlot ? inSlot : before);
        if (c.takesSlot) {
            expectControlsShowTheBlock();
        }
        EXPECT_EQ(editor->GetHubHeader()->GetSubtitleText()->GetLabel(), "Reverbs");
        EXPECT_EQ(editor->GetHubHeader()->GetTitleText()->GetLabel(), "Orvel Hub | Showing Settings From: ");
        EXPECT_TRUE(pedalReads().empty());
        closeEditor();
    }
}

// What the hub answers is not this pedal's record: its port now holds a 260.
// The block and the slot keep what they hold and nothing is handed over.
TEST_F(OskaranHubRead, ARecordOfAnotherModelIsRefused) {
    openOnHub(kPedalPort, 0, oskaranSound(5));
    const Bytes before = blockOf(*editor);
    const HUB_PEDAL_DATA slotBefore = *scene->document.slot(0);
    // The entry's port code is the 260's.
    scene->hub.emulator().setReplyFilter([](const Report& request, std::vector<Report>& replies) {
        if (!request.empty() && request[0] == kReadPedal && !replies.empty()) {
            replies[0][5] = 60;
        }
    });
    int events = 0;
    {
        HandOverEvents handOver;
        poll();
        events = handOver.count;
    }
    scene->hub.emulator().setReplyFilter({});

    EXPECT_EQ(pedalReads().size(), 1u);
    EXPECT_EQ(blockOf(*editor), before);
    EXPECT_EQ(*scene->document.slot(0), slotBefore);
    EXPECT_EQ(events, 0);
    closeEditor();
}

// A slot whose count says more than the block holds gives the block its 61
// bytes and no more; the slot stays as it was.
TEST_F(OskaranHubRead, ASlotThatSaysItHoldsMoreFillsTheBlockAndNoMore) {
    struct Case {
        const char* what;
        std::function<void(OskaranHubRead&)> take;
    };
    const Case cases[] = {
        {"shown as the scene's settings", [](OskaranHubRead& t) { t.showSceneSettings(); }},
        {"read without a port", [](OskaranHubRead& t) { t.poll(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openOnHub(-1, 2, oskaranSound(2));
        HUB_PEDAL_DATA& slot = *scene->document.slot(2);
        slot.paramCount = 200;
        for (std::size_t i = 0; i < slot.params.size(); ++i) {
            slot.params[i] = i < kOskaranBlockSize ? oskaranSound(9)[i] : static_cast<std::uint8_t>(0xA0 + i % 16);
        }
        const HUB_PEDAL_DATA slotBefore = slot;

        c.take(*this);

        EXPECT_EQ(blockOf(*editor), oskaranSound(9));
        EXPECT_EQ(slot, slotBefore);
        expectControlsShowTheBlock();
        closeEditor();
    }
}

}  // namespace
