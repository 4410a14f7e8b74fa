// The filter editor's poll of a pedal on USB and behind the hub. Directly
// every poll reads the whole 128-byte record; a read that failed changes
// nothing, every one that succeeded refreshes the controls, follows the
// pedal's edited mark and announces a current preset that moved, once. A
// read that began before an edit or a load is dropped. Through the hub the
// pedal's record is asked for on its port and replaces the linked scene
// slot; without a port the record comes from the slot; a reply or a slot of
// another model is not taken.
//
// Polls run on a thread of their own, as the polling thread runs them; their
// hand-over is taken on the GUI thread.

#include "LorivanReadBackSupport.h"
#include "LorivanTestRig.h"
#include "device/HubSceneRecords.h"
#include "documents/HubSceneDocument.h"
#include "documents/PresetKeyTables.h"
#include "editors/kit/HubEditorHeaderPanel.h"
#include "editors/kit/KitTestBed.h"
#include "editors/kit/RigFixtures.h"
#include "sim/EmulatedHub.h"
#include "sim/FakeHidTransport.h"
#include "support/GuiTest.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <gtest/gtest.h>
#include <rapidxml.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using orvel::sim::Fault;
using orvel::sim::TY24XEmulator;
using orvel::test::blockOf;
using orvel::test::Emulated248;
using orvel::test::filterSound;
using orvel::test::HandOverEvents;
using orvel::test::requestsOf;
using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t kReadRecord = 0x75;
constexpr std::uint8_t kReadPedal = 0x6C;
constexpr std::size_t kPieces = 4;  // 128 bytes in requests of 32

class LorivanPoll : public orvel::test::PolledPedalFixture<orvel::test::LorivanRig, Emulated248> {
protected:
    std::size_t readRequests() const { return requestsOf(pedal.sent(), kReadRecord).size(); }
};

// Each step changes the pedal, polls once and shows what the editor took:
// every read that succeeded replaces the record and refreshes, also when
// nothing changed; the edited mark follows the pedal's; a current preset
// that moved is announced once.
TEST_F(LorivanPoll, EverySuccessfulReadRefreshesFollowsTheEditedMarkAndAnnouncesAMovedPresetOnce) {
    struct Step {
        const char* what;
        int seed;
        std::function<void(TY24XEmulator&)> change;
        std::vector<int> announced;
    };
    const std::vector<Step> steps{
        {"first poll", 1, [](TY24XEmulator& p) { p.setPresetIndex(2); }, {2}},
        {"nothing changed", 1, [](TY24XEmulator&) {}, {}},
        {"the pedal edited", 3, [](TY24XEmulator& p) { p.setEdited(true); }, {}},
        {"another preset",
         4,
         [](TY24XEmulator& p) {
             p.setPresetIndex(9);
             p.setEdited(false);
         },
         {9}},
        {"the same again", 4, [](TY24XEmulator&) {}, {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        pedal.emulator().setEditBuffer(filterSound(step.seed));
        step.change(pedal.emulator());
        HandOverEvents events;
        poll();
        EXPECT_EQ(readRequests(), kPieces);
        EXPECT_EQ(events.refreshes, 1);
        EXPECT_EQ(events.presets, step.announced);
        EXPECT_EQ(blockOf(*editor), filterSound(step.seed));
        EXPECT_EQ(editor->IsPresetEdited(), pedal.emulator().edited());
        EXPECT_EQ(editor->GetCurrentPreset(), pedal.emulator().presetIndex());
        EXPECT_EQ(editor->m_input1_gain->GetValue(), filterSound(step.seed)[0]) << "the controls show the read";
    }
}

// A reply cut short at any of the four pieces changes nothing: record,
// edited mark, current preset and controls stay; the next poll reads afresh.
TEST_F(LorivanPoll, AFailedReadChangesNothingAndTheNextPollTakesThePedal) {
    pedal.emulator().setPresetIndex(2);
    pedal.emulator().setEditBuffer(filterSound(1));
    poll();
    const Bytes shown = blockOf(*editor);
    const double knob = editor->m_input1_gain->GetValue();

    for (int piece = 0; piece < static_cast<int>(kPieces); ++piece) {
        SCOPED_TRACE(piece);
        pedal.emulator().setEditBuffer(filterSound(10 + piece));
        pedal.emulator().setPresetIndex(5);
        pedal.emulator().setEdited(true);
        pedal.injectFaultAfter(piece, Fault::shortReport(20));
        {
            HandOverEvents events;
            poll();
            EXPECT_EQ(events.reads, 0);
            EXPECT_EQ(events.refreshes, 0);
            EXPECT_TRUE(events.presets.empty());
        }
        pedal.transport().clearFaults(pedal.path());
        EXPECT_EQ(blockOf(*editor), shown);
        EXPECT_EQ(editor->m_input1_gain->GetValue(), knob);
        EXPECT_FALSE(editor->IsPresetEdited());
        EXPECT_EQ(editor->GetCurrentPreset(), 2);
    }

    HandOverEvents events;
    poll();
    EXPECT_EQ(events.refreshes, 1);
    EXPECT_EQ(events.presets, std::vector<int>{5});
    EXPECT_EQ(blockOf(*editor), filterSound(13));
    EXPECT_TRUE(editor->IsPresetEdited());
}

// A read made before the user's change reaches the GUI thread after it: the
// change stays and the read is dropped; the next poll reads what the pedal
// holds then.
TEST_F(LorivanPoll, AReadOlderThanAnEditOrALoadIsDropped) {
    struct Case {
        const char* what;
        std::function<void(TY248_Lorivan_Editor&)> change;
    };
    const Case cases[] = {
        // As the knob's handler does once the user turned it.
        {"an edit",
         [](TY248_Lorivan_Editor& e) {
             e.m_input1_gain->SetValue(77);
             e.SendParameter(0, 77);
         }},
        {"a preset load",
         [](TY248_Lorivan_Editor& e) {
             Bytes loaded = filterSound(30);
             loaded[0] = 77;
             rapidxml::xml_document<> document;
             rapidxml::xml_node<>* root = document.allocate_node(rapidxml::node_element, "orvel_preset");
             document.append_node(root);
             writeLorivanPresetXml(document, root, loaded);
             e.LoadPresetXml(root);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pedal.emulator().setEditBuffer(filterSound(1));
        poll();
        pedal.emulator().setEditBuffer(filterSound(2));

        readWithoutHandOver();
        c.change(*editor);
        const Bytes changed = blockOf(*editor);
        ASSERT_EQ(changed[0], 77);
        {
            HandOverEvents events;
            orvel::test::flushToolkitEvents();
            EXPECT_EQ(events.reads, 1);
            EXPECT_EQ(events.refreshes, 0);
        }
        EXPECT_EQ(blockOf(*editor), changed);
        EXPECT_EQ(editor->m_input1_gain->GetValue(), 77);

        editor->WaitForSends();
        const Bytes onPedal = pedal.emulator().editBuffer();
        poll();
        EXPECT_EQ(blockOf(*editor), onPedal) << "the next poll shows the pedal";
    }
}

// ---- Behind the hub ----

constexpr int kPolledPort = 2;
constexpr int kPolledChannel = 4;
constexpr std::uint8_t kSlotMark = 0xEE;

class LorivanHubPoll : public orvel::test::LorivanRig {
protected:
    // The 248 on port 2 holding `onPedal`; the scene's slot 0 holds a 248
    // with settings kSlotMark and its own header (firmware 1.17, engaged).
    void openOnHub(const Bytes& onPedal, int port, int slot, bool misnaming = false) {
        scene = std::make_unique<orvel::test::HubScene>(TY248_Lorivan_Editor::kModel, kPolledPort, kPolledChannel, 128);
        if (misnaming) {
            scene->hub.plug(std::make_shared<orvel::test::PortMisnamingHub>(49));  // a model 249's port code
        }
        orvel::test::plugPedalBesideOwnSlot(*scene, TY248_Lorivan_Editor::kModel, kPolledPort, kPolledChannel, onPedal,
                                            kSlotMark);
        open(&scene->hub.hub(), [&](TY248_Lorivan_Editor& e) {
            scene->bind(e);
            e.m_hubPortIndex = port;
            e.m_hubSceneSlot = slot;
        });
        orvel::test::flushToolkitEvents();
        scene->hub.transport().clearRecord();
    }
    // The frame and the hub header call it on the GUI thread.
    void read() {
        editor->ReadDevicePreset();
        orvel::test::flushToolkitEvents();
    }
    const HUB_PEDAL_DATA& slot0() const { return *scene->document.slot(0); }
    Bytes slotBytes() const { return Bytes(slot0().params.begin(), slot0().params.begin() + 128); }

    std::unique_ptr<orvel::test::HubScene> scene;
};

TEST_F(LorivanHubPoll, APortReadAsksThePedalOnItsPortAndReplacesTheLinkedSlotWhole) {
    openOnHub(filterSound(3), kPolledPort, 0);
    HandOverEvents events;
    read();

    const auto asked = requestsOf(scene->hub.sent(), kReadPedal);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0][1], orvel::test::kLorivanPortCode);
    EXPECT_EQ(asked[0][2], kPolledChannel);
    EXPECT_EQ(blockOf(*editor), filterSound(3));
    EXPECT_EQ(events.refreshes, 1);
    EXPECT_TRUE(events.presets.empty()) << "no current preset through the hub";
    EXPECT_EQ(editor->m_input1_gain->GetValue(), filterSound(3)[0]);
    const HUB_PEDAL_DATA& slot = slot0();
    EXPECT_EQ(slotBytes(), filterSound(3));
    EXPECT_EQ(slot.productId, 248);
    EXPECT_EQ(slot.paramCount, 128);
    EXPECT_EQ(slot.engaged, 0) << "the pedal's own header replaces the scene's";
    EXPECT_EQ(slot.firmwareMinor, 21);
}

// What a read behind the hub takes, by port and slot: a failed read or a
// reply of another model changes neither the record nor the slot; without a
// port the record comes from a slot that holds a 248, and from nothing else.
TEST_F(LorivanHubPoll, WhatAReadTakesByPortSlotAndReply) {
    struct Case {
        const char* what;
        int port;
        int slot;
        bool misnaming;
        std::function<void(orvel::test::HubScene&)> before;
        bool asks;
        bool takesPedal;  // else, when `takesSlot`, the slot's bytes; else nothing
        bool takesSlot;
    };
    const Case cases[] = {
        {"port, no slot: the pedal's record", kPolledPort, -1, false, {}, true, true, false},
        {"port, no reply", kPolledPort, 0, false, [](orvel::test::HubScene& s) { s.hub.injectFault(Fault::noReply()); },
         true, false, false},
        {"port, a reply naming another model", kPolledPort, 0, true, {}, true, false, false},
        {"no port, a slot holding a 248", -1, 0, false, {}, false, false, true},
        {"no port, a slot holding a 249", -1, 0, false,
         [](orvel::test::HubScene& s) { s.document.slot(0)->productId = 249; }, false, false, false},
        {"no port, no slot", -1, -1, false, {}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openOnHub(filterSound(5), c.port, c.slot, c.misnaming);
        if (c.misnaming) {
            // The hub's own answer names a 249, so the editor's refusal is the product id's.
            HUB_PEDAL_DATA reply;
            ASSERT_TRUE(scene->hub.hub().readPedalPreset(248, kPolledChannel, reply));
            ASSERT_EQ(reply.productId, 249);
            scene->hub.transport().clearRecord();
        }
        if (c.before) {
            c.before(*scene);
        }
        const Bytes before = blockOf(*editor);
        const Bytes slotBefore = slotBytes();
        HandOverEvents events;
        read();

        EXPECT_EQ(requestsOf(scene->hub.sent(), kReadPedal).size(), c.asks ? 1u : 0u);
        const Bytes expected = c.takesPedal ? filterSound(5) : c.takesSlot ? Bytes(128, kSlotMark) : before;
        EXPECT_EQ(blockOf(*editor), expected);
        EXPECT_EQ(events.refreshes, c.takesPedal || c.takesSlot ? 1 : 0);
        EXPECT_EQ(slotBytes(), slotBefore) << "no slot linked, or nothing taken: the scene stays";
        frame->Destroy();
        frame = nullptr;
        wxTheApp->ProcessIdle();
        scene.reset();
    }
}

// A read through the hub made before an edit is dropped as well, once the
// record holds the pedal's settings. Before that first fill the edit was
// refused and nothing went to the pedal, so the read is the pedal's as it is
// and is taken whatever the page changed meanwhile.
TEST_F(LorivanHubPoll, APortReadOlderThanAnEditIsDropped) {
    openOnHub(filterSound(6), kPolledPort, 0);
    ASSERT_NE(filterSound(6)[0], 77) << "a read taken would show";
    ASSERT_TRUE(editor->AwaitsFirstHubRead());
    std::thread first([this] { editor->ReadDevicePreset(); });
    first.join();
    editor->SendParameter(0, 77);
    editor->WaitForReadOnce();  // the refusal asked for the read again
    editor->WaitForSends();
    orvel::test::flushToolkitEvents();
    EXPECT_TRUE(scene->hub.passThroughs().empty()) << "refused before the first fill";
    EXPECT_EQ(blockOf(*editor), filterSound(6));
    ASSERT_FALSE(editor->AwaitsFirstHubRead());

    Bytes expected = filterSound(6);
    expected[0] = 77;
    std::thread older([this] { editor->ReadDevicePreset(); });
    older.join();
    editor->SendParameter(0, 77);
    editor->WaitForSends();
    HandOverEvents events;
    orvel::test::flushToolkitEvents();
    EXPECT_EQ(events.reads, 1);
    EXPECT_EQ(events.refreshes, 0);
    EXPECT_EQ(blockOf(*editor), expected);
    const auto through = scene->hub.passThroughs();
    ASSERT_EQ(through.size(), 1u);
    EXPECT_EQ(through[0].paramId, 0);
    EXPECT_EQ(through[0].value, 77);
}

// The frame shows what the scene holds for the pedal: the linked slot's
// settings, never more than the record takes, and the scene's name in the
// header also without a slot; a slot holding another model is not taken.
// Nothing is sent.
TEST_F(LorivanHubPoll, SceneSettingsAreShownFromASlotHoldingA248BoundedToTheRecord) {
    struct Case {
        const char* what;
        int slot;
        int count;  // the slot's parameter count
        int model;
        bool shown;
    };
    const Case cases[] = {
        {"no linked slot: the record stays", -1, 128, 248, false},
        {"the linked slot's 128 bytes", 0, 128, 248, true},
        {"a corrupt count of 129 copies no more than the record", 0, 129, 248, true},
        {"a slot holding a 249", 0, 128, 249, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene = std::make_unique<orvel::test::HubScene>(TY248_Lorivan_Editor::kModel, kPolledPort, kPolledChannel, 128);
        scene->document.scene()->name = "Filter Sweep";
        HUB_PEDAL_DATA& own = *scene->document.slot(0);
        own.params.fill(kSlotMark);
        own.paramCount = static_cast<std::uint8_t>(c.count);
        own.productId = static_cast<std::uint16_t>(c.model);
        construct(&scene->hub.hub());
        scene->bind(*editor);
        editor->m_hubSceneSlot = c.slot;
        const Bytes before = blockOf(*editor);
        scene->hub.transport().clearRecord();

        editor->ShowHubSceneSettings();
        EXPECT_EQ(blockOf(*editor), c.shown ? Bytes(128, kSlotMark) : before);
        ASSERT_NE(editor->GetHubHeader(), nullptr);
        EXPECT_EQ(editor->GetHubHeader()->GetSubtitleText()->GetLabel(), "Filter Sweep");
        if (c.shown) {
            EXPECT_EQ(editor->m_input1_gain->GetValue(), kSlotMark) << "the controls show the slot";
        }
        editor->WaitForSends();
        EXPECT_TRUE(scene->hub.sent().empty());
        frame->Destroy();
        frame = nullptr;
        wxTheApp->ProcessIdle();
        scene.reset();
    }
}

}  // namespace
