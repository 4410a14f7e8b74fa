// The synth editor's poll of a pedal on USB and behind the hub. From
// firmware 1.20 a poll asks identification first and reads the record only
// when the change counter or the current preset moved (a failed read is not
// taken as seen); older firmware reads the record on every poll and refreshes
// on every read that succeeded. Through the hub the pedal's record is asked
// for as model 249 and only its 128 parameter bytes reach the scene slot.
//
// Polls run on a thread of their own, as the polling thread runs them; their
// hand-over is taken on the GUI thread.

#include "QY9ReadBackSupport.h"
#include "QY9TestRig.h"
#include "device/HubSceneRecords.h"
#include "documents/HubSceneDocument.h"
#include "editors/kit/HubEditorHeaderPanel.h"
#include "editors/kit/KitTestBed.h"
#include "sim/EmulatedHub.h"
#include "sim/FakeHidTransport.h"
#include "support/GuiTest.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using orvel::sim::Fault;
using orvel::sim::TY24XEmulator;
using orvel::test::blockOf;
using orvel::test::Emulated249;
using orvel::test::HandOverEvents;
using orvel::test::qy9Sound;
using orvel::test::requestsOf;
using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t kIdentify = 0x45;
constexpr std::uint8_t kReadRecord = 0x75;
constexpr std::uint8_t kReadPedal = 0x6C;
constexpr std::size_t kPieces = 4;  // 128 bytes in reports of 32

class QY9Poll : public orvel::test::QY9Rig {
protected:
    void openOn(Emulated249& pedal) {
        bed = &pedal;
        open(&pedal.device());
        orvel::test::flushToolkitEvents();
    }
    // One poll, recorded afresh.
    void poll() {
        bed->transport().clearRecord();
        orvel::test::pollOnAnotherThread(*editor);
    }
    std::size_t sentOf(std::uint8_t command) const { return requestsOf(bed->sent(), command).size(); }

    Emulated249* bed = nullptr;
};

TEST_F(QY9Poll, FromFirmware120TheRecordIsReadOnlyWhenTheCounterOrThePresetMoved) {
    struct Step {
        const char* what;
        std::function<void(TY24XEmulator&)> change;
        bool reads;
        std::vector<int> announced;
    };
    const std::vector<Step> steps{
        {"first poll", [](TY24XEmulator& p) { p.setPresetIndex(2); }, true, {2}},
        {"nothing moved", [](TY24XEmulator&) {}, false, {}},
        {"preset moved, counter not", [](TY24XEmulator& p) { p.setPresetIndex(9); }, true, {9}},
        {"counter moved, same preset", [](TY24XEmulator& p) { p.setPresetChangeCounter(5); }, true, {}},
        {"the pedal marked edited, nothing else", [](TY24XEmulator& p) { p.setEdited(true); }, false, {}},
        {"nothing moved again", [](TY24XEmulator&) {}, false, {}},
    };
    Emulated249 pedal(1, 20);
    openOn(pedal);
    Bytes shown = blockOf(*editor);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        SCOPED_TRACE(step.what);
        const Bytes onPedal = qy9Sound(static_cast<int>(i) + 1);
        pedal.emulator().setEditBuffer(onPedal);
        step.change(pedal.emulator());
        HandOverEvents events;
        poll();
        EXPECT_EQ(sentOf(kIdentify), 1u);
        EXPECT_EQ(sentOf(kReadRecord), step.reads ? kPieces : 0u);
        EXPECT_EQ(events.refreshes, step.reads ? 1 : 0);
        EXPECT_EQ(events.presets, step.announced);
        if (step.reads) {
            shown = onPedal;
        }
        EXPECT_EQ(blockOf(*editor), shown);
        EXPECT_EQ(editor->IsPresetEdited(), pedal.emulator().edited());
        EXPECT_EQ(editor->GetCurrentPreset(), pedal.emulator().presetIndex());
    }
}

// The read fails after identification reported a new counter: the counter
// is not taken as seen, so the next poll reads although it has not moved
// since.
TEST_F(QY9Poll, FromFirmware120AFailedReadIsReadAgainByTheNextPoll) {
    Emulated249 pedal(1, 20);
    openOn(pedal);
    poll();
    const Bytes shown = blockOf(*editor);

    pedal.emulator().setPresetChangeCounter(3);
    pedal.emulator().setEditBuffer(qy9Sound(40));
    pedal.injectFaultAfter(2, Fault::shortReport(20));  // identification, one piece, then a short one
    {
        HandOverEvents events;
        poll();
        EXPECT_EQ(events.refreshes, 0);
        EXPECT_EQ(events.reads, 0);
    }
    EXPECT_EQ(blockOf(*editor), shown);
    pedal.transport().clearFaults(pedal.path());

    HandOverEvents events;
    poll();
    EXPECT_EQ(sentOf(kReadRecord), kPieces);
    EXPECT_EQ(blockOf(*editor), qy9Sound(40));
    EXPECT_EQ(events.refreshes, 1);
    poll();
    EXPECT_EQ(sentOf(kReadRecord), 0u) << "then the counter holds the record again";
}

// Before 1.20 the pedal keeps no counter the poll can use: every poll reads
// and every read that succeeded refreshes; a reply cut short changes nothing.
TEST_F(QY9Poll, BeforeFirmware120EveryPollReadsAndOnlyAFailedReadChangesNothing) {
    struct Step {
        const char* what;
        int seed;
        bool fails;
    };
    const Step steps[] = {
        {"first poll", 1, false},
        {"the same record again", 1, false},
        {"a new record, a short reply", 2, true},
        {"the new record", 2, false},
    };
    Emulated249 pedal(1, 10);
    openOn(pedal);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const Bytes before = blockOf(*editor);
        pedal.emulator().setEditBuffer(qy9Sound(step.seed));
        if (step.fails) {
            pedal.injectFaultAfter(1, Fault::shortReport(20));
        }
        HandOverEvents events;
        poll();
        pedal.transport().clearFaults(pedal.path());
        EXPECT_EQ(sentOf(kIdentify), 0u);
        EXPECT_EQ(sentOf(kReadRecord), step.fails ? 2u : kPieces);
        EXPECT_EQ(events.refreshes, step.fails ? 0 : 1);
        EXPECT_EQ(blockOf(*editor), step.fails ? before : qy9Sound(step.seed));
    }
}

// ---- Behind the hub ----

constexpr int kPolledPort = 2;
constexpr int kPolledChannel = 4;
constexpr std::uint8_t kSlotMark = 0xEE;

class QY9HubPoll : public orvel::test::QY9Rig {
protected:
    // The 249 on port 2 holding `onPedal` (bypassed, firmware x.21); the
    // scene's slot 0 holds the 249 with its own header (engaged, firmware
    // 1.17) and settings kSlotMark.
    void openOnHub(const Bytes& onPedal, int port, int slot) {
        scene = std::make_unique<orvel::test::HubScene>(TY249_QY9_Editor::kModel, kPolledPort, kPolledChannel, 128);
        orvel::test::plugPedalBesideOwnSlot(*scene, TY249_QY9_Editor::kModel, kPolledPort, kPolledChannel, onPedal,
                                            kSlotMark);
        open(&scene->hub.hub(), [&](TY249_QY9_Editor& e) {
            scene->bind(e);
            e.m_hubPortIndex = port;
            e.m_hubSceneSlot = slot;
        });
        orvel::test::flushToolkitEvents();
        scene->hub.transport().clearRecord();
    }
    void poll() { orvel::test::pollOnAnotherThread(*editor); }
    const HUB_PEDAL_DATA& slot0() const { return *scene->document.slot(0); }

    std::unique_ptr<orvel::test::HubScene> scene;
};

TEST_F(QY9HubPoll, APortReadAsksForModel249AndBringsOnlyTheSettingsIntoTheSlot) {
    openOnHub(qy9Sound(3), kPolledPort, 0);
    const HUB_PEDAL_DATA header = slot0();
    HandOverEvents events;
    poll();

    const auto asked = requestsOf(scene->hub.sent(), kReadPedal);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0][1], orvel::test::kQY9PortCode);
    EXPECT_EQ(asked[0][2], kPolledChannel);
    EXPECT_EQ(blockOf(*editor), qy9Sound(3));
    EXPECT_EQ(events.refreshes, 1);
    const HUB_PEDAL_DATA& slot = slot0();
    EXPECT_EQ(Bytes(slot.params.begin(), slot.params.begin() + 128), qy9Sound(3));
    EXPECT_EQ(slot.params[128], kSlotMark) << "the byte past the pedal's 128 stays";
    EXPECT_EQ(slot.engaged, header.engaged) << "the scene's engaged state stays the scene's";
    EXPECT_EQ(slot.firmwareMinor, header.firmwareMinor);
    EXPECT_EQ(slot.productId, 249);
    EXPECT_EQ(slot.paramCount, 128);
}

TEST_F(QY9HubPoll, WithoutAPortTheRecordComesFromTheSlotAndAFailedReadChangesNothing) {
    openOnHub(qy9Sound(3), -1, 0);
    poll();
    EXPECT_TRUE(requestsOf(scene->hub.sent(), kReadPedal).empty());
    EXPECT_EQ(blockOf(*editor), Bytes(128, kSlotMark));

    // With the port again, a read whose reply does not come changes neither
    // the record nor the slot.
    editor->m_hubPortIndex = kPolledPort;
    scene->hub.injectFault(Fault::noReply());
    HandOverEvents events;
    poll();
    EXPECT_EQ(events.refreshes, 0);
    EXPECT_EQ(blockOf(*editor), Bytes(128, kSlotMark));
    EXPECT_EQ(slot0().params[0], kSlotMark);
}

// The frame links the editor to a scene slot and shows what the scene holds:
// the slot's settings, never more than the record takes, and the scene's
// name in the header also when no slot is linked; nothing is sent.
TEST_F(QY9HubPoll, SceneSettingsAreShownFromTheSlotBoundedToTheRecord) {
    struct Case {
        const char* what;
        int slot;
        int count;  // the slot's parameter count
        Bytes shown;
    };
    const Case cases[] = {
        {"no linked slot: the record stays", -1, 128, Bytes(128, 0)},
        {"the linked slot's 128 bytes", 0, 128, Bytes(128, kSlotMark)},
        {"a corrupt count of 129 copies no more than the record", 0, 129, Bytes(128, kSlotMark)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene = std::make_unique<orvel::test::HubScene>(TY249_QY9_Editor::kModel, kPolledPort, kPolledChannel, 128);
        scene->document.scene()->name = "Synth Lead";
        HUB_PEDAL_DATA& own = *scene->document.slot(0);
        own.params.fill(kSlotMark);
        own.paramCount = static_cast<std::uint8_t>(c.count);
        construct(&scene->hub.hub());
        scene->bind(*editor);
        editor->m_hubSceneSlot = c.slot;
        scene->hub.transport().clearRecord();

        editor->ShowHubSceneSettings();
        EXPECT_EQ(blockOf(*editor), c.shown);
        ASSERT_NE(editor->GetHubHeader(), nullptr);
        EXPECT_EQ(editor->GetHubHeader()->GetSubtitleText()->GetLabel(), "Synth Lead");
        if (c.slot >= 0) {
            EXPECT_EQ(editor->master[0]->GetValue(), kSlotMark) << "the controls show the slot";
        }
        editor->WaitForSends();
        EXPECT_TRUE(scene->hub.sent().empty());
        TearDown();
        frame = nullptr;
        scene.reset();
    }
}

}  // namespace
