// The equaliser editor's poll. From firmware 1.16 every poll asks
// identification and reads the 120-byte buffer (four requests) only when the
// pedal's change counter or current preset moved since the last read that
// succeeded; a preset that moved is announced with the pedal as the event's
// object. Older firmware reads the buffer at every poll, as many bytes as the
// pedal reports (never more than 120; 0 reads nothing). A read that failed
// changes nothing and the next poll reads again. Behind the hub the pedal's
// record is asked for on its port and replaces the linked scene slot; a
// reply of another model is not taken; without a port the block comes from
// the slot, never more than 120 bytes of it.

#include "ZorbReadSupport.h"
#include "sim/FakeHidTransport.h"
#include "widgets/wxtyColorKnob.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace orvel::test {
namespace {

using sim::Fault;
using sim::TY24XEmulator;

constexpr std::size_t kPieces = 4;  // 120 bytes in requests of 32

class ZorbPoll : public ZorbOnPedal {
protected:
    void SetUp() override {
        ZorbOnPedal::SetUp();
        openOn(current);
    }
    Emulated270 current{16};
};

// Each step changes the pedal (whose block changes every time, so only a
// read shows it), polls once and checks what the editor took.
TEST_F(ZorbPoll, FromFirmware116TheBlockIsReadOnlyWhenTheCounterOrThePresetMoved) {
    struct Step {
        const char* what;
        std::function<void(TY24XEmulator&)> change;
        bool reads;
        std::vector<int> announced;
    };
    const std::vector<Step> steps{
        {"first poll", [](TY24XEmulator& p) { p.setPresetIndex(3); }, true, {3}},
        {"nothing moved: identification only", [](TY24XEmulator&) {}, false, {}},
        {"the counter moved", [](TY24XEmulator& p) { p.setPresetChangeCounter(5); }, true, {}},
        {"another preset, the same counter", [](TY24XEmulator& p) { p.setPresetIndex(9); }, true, {9}},
        {"the pedal marked edited, nothing else", [](TY24XEmulator& p) { p.setEdited(true); }, false, {}},
        {"nothing moved again", [](TY24XEmulator&) {}, false, {}},
    };
    Bytes shown = block();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        SCOPED_TRACE(step.what);
        const Bytes onPedal = zorbSound(static_cast<int>(i) + 1);
        current.emulator().setEditBuffer(onPedal);
        step.change(current.emulator());
        HandOverEvents events;
        PresetAnnouncements announced;
        poll();

        EXPECT_EQ(requests(kIdentifyCommand), 1u);
        EXPECT_EQ(requests(kReadBufferCommand), step.reads ? kPieces : 0u);
        EXPECT_EQ(current.sent().size(), 1 + (step.reads ? kPieces : 0u)) << "nothing else goes to the pedal";
        if (step.reads) {
            shown = onPedal;
        }
        EXPECT_EQ(block(), shown);
        EXPECT_EQ(volumeShown(), shown[kMasterVolumeByte]) << "the controls show what was read";
        EXPECT_EQ(events.refreshes, step.reads ? 1 : 0) << "a refresh only after a read";
        EXPECT_EQ(announced.presets, step.announced);
        for (wxObject* object : announced.objects) {
            EXPECT_EQ(object, &current.device()) << "the event carries the pedal";
        }
        EXPECT_EQ(editor->IsPresetEdited(), current.emulator().edited());
        EXPECT_FALSE(editor->IsPresetChangePending()) << "the refresh drew the whole curve";
    }
}

// A reply cut short at any of the four pieces changes nothing: block, current
// preset and controls stay. The counter is not taken over, so the next poll
// reads again although the pedal did not move.
TEST_F(ZorbPoll, AFailedPieceChangesNothingAndTheNextPollReadsAgain) {
    current.emulator().setPresetIndex(2);
    current.emulator().setEditBuffer(zorbSound(1));
    poll();
    const Bytes shown = block();
    ASSERT_EQ(shown, zorbSound(1));

    for (int piece = 0; piece < static_cast<int>(kPieces); ++piece) {
        SCOPED_TRACE(piece);
        current.emulator().setEditBuffer(zorbSound(10 + piece));
        current.emulator().setPresetChangeCounter(20 + piece);
        // Identification's reply passes; the piece's is cut short.
        current.injectFaultAfter(1 + piece, Fault::shortReport(20));
        {
            HandOverEvents events;
            PresetAnnouncements announced;
            poll();
            EXPECT_EQ(events.reads, 0);
            EXPECT_EQ(events.refreshes, 0);
            EXPECT_TRUE(announced.presets.empty());
        }
        current.transport().clearFaults(current.path());
        EXPECT_EQ(block(), shown);
        EXPECT_EQ(volumeShown(), shown[kMasterVolumeByte]);
        EXPECT_EQ(editor->GetCurrentPreset(), 2);
    }

    HandOverEvents events;
    poll();
    EXPECT_EQ(requests(kReadBufferCommand), kPieces) << "the same counter is read again";
    EXPECT_EQ(events.refreshes, 1);
    EXPECT_EQ(block(), zorbSound(13));
    EXPECT_EQ(volumeShown(), zorbSound(13)[kMasterVolumeByte]);
}

// Below 1.16 every poll reads the buffer with the length identification
// reported in the hardware byte: a length above the block reads the block's
// 120, a length of 0 reads nothing and changes nothing.
class ZorbOlderPoll : public ZorbOnPedal {};

TEST_F(ZorbOlderPoll, EveryPollReadsTheReportedLengthBoundedToTheBlock) {
    struct Case {
        std::uint8_t reported;
        std::vector<int> lengths;  // of the read requests
        std::size_t taken;         // leading bytes that come from the pedal
    };
    const Case cases[] = {
        {120, {32, 32, 32, 24}, 120},
        {70, {32, 32, 6}, 70},
        {200, {32, 32, 32, 24}, 120},
        {0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.reported));
        Emulated270 older(15, c.reported);
        openOn(older);
        const Bytes before = block();
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            const Bytes onPedal = zorbSound(20 + round);
            older.emulator().setEditBuffer(onPedal);
            HandOverEvents events;
            poll();

            const auto reads = requestsOf(older.sent(), kReadBufferCommand);
            ASSERT_EQ(reads.size(), c.lengths.size()) << "the whole length at every poll";
            for (std::size_t i = 0; i < reads.size(); ++i) {
                EXPECT_EQ(reads[i][2], 32 * i);
                EXPECT_EQ(reads[i][3], c.lengths[i]);
            }
            EXPECT_EQ(requests(kIdentifyCommand), 0u) << "no counter to ask for";
            EXPECT_EQ(events.refreshes, c.taken > 0 ? 1 : 0);
            if (c.taken == 0) {
                EXPECT_EQ(block(), before);
            } else {
                EXPECT_TRUE(std::equal(onPedal.begin(), onPedal.begin() + static_cast<long>(c.taken), block().begin()));
            }
        }
        closeEditor();
    }
}

// A read made before a preset load reaches the GUI thread after it: the
// loaded block stays; the next poll reads what the pedal holds then.
TEST_F(ZorbPoll, AReadOlderThanALoadIsDroppedAndTheNextPollReadsAgain) {
    current.emulator().setEditBuffer(zorbSound(1));
    poll();
    current.emulator().setEditBuffer(zorbSound(2));
    current.emulator().setPresetChangeCounter(7);

    readWithoutHandOver();
    ASSERT_EQ(requests(kReadBufferCommand), kPieces);
    PresetDocOf<270> doc;
    doc.with("master_volume", "77");
    editor->LoadPresetXml(doc.preset);
    const Bytes loaded = block();
    ASSERT_EQ(loaded[kMasterVolumeByte], 77);
    {
        HandOverEvents events;
        flushToolkitEvents();
        EXPECT_EQ(events.reads, 1);
        EXPECT_EQ(events.refreshes, 0);
    }
    EXPECT_EQ(block(), loaded);
    EXPECT_EQ(volumeShown(), 77);

    editor->WaitForSends();
    flushToolkitEvents();
    ASSERT_EQ(current.emulator().editBuffer(), loaded) << "the pedal took the load";
    current.emulator().setEditBuffer(zorbSound(3));
    poll();
    EXPECT_EQ(requests(kReadBufferCommand), kPieces) << "the dropped read is not taken for the counter";
    EXPECT_EQ(block(), zorbSound(3));
}

// ---- Behind the hub ----

using ZorbHubPoll = ZorbBehindHub;

TEST_F(ZorbHubPoll, APortReadAsksThePedalOnItsPortAndReplacesSlot2Whole) {
    openOnHub(zorbSound(3), kPort, kSlot);
    const HUB_PEDAL_DATA slot0 = *scene->document.slot(0);
    const HUB_PEDAL_DATA slot1 = *scene->document.slot(1);
    HandOverEvents events;
    PresetAnnouncements announced;
    read();

    const auto asked = requestsOf(scene->hub.sent(), kReadPedalCommand);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0][1], kZorbPortCode);
    EXPECT_EQ(asked[0][2], kChannel);
    EXPECT_EQ(requestsOf(scene->hub.sent(), kIdentifyCommand).size(), 0u) << "no identification through the hub";
    EXPECT_EQ(block(), zorbSound(3));
    EXPECT_EQ(events.refreshes, 1);
    EXPECT_TRUE(announced.presets.empty()) << "no current preset through the hub";
    EXPECT_EQ(editor->m_outputVolumeKnob->GetValue(), zorbSound(3)[kMasterVolumeByte]);
    EXPECT_EQ(slotBytes(), zorbSound(3));
    EXPECT_EQ(ownSlot().productId, kZorbModel);
    EXPECT_EQ(ownSlot().paramCount, kZorbBlockSize);
    EXPECT_EQ(ownSlot().engaged, 0) << "the pedal's own header replaces the scene's";
    EXPECT_EQ(*scene->document.slot(0), slot0);
    EXPECT_EQ(*scene->document.slot(1), slot1);
}

// What a read behind the hub takes, by port, slot and reply: a failed read
// or a reply of another model changes neither the block nor the slot;
// without a port the block comes from a slot that holds a 270 (never more
// than 120 of its bytes, whatever count it claims) and from nothing else.
TEST_F(ZorbHubPoll, WhatAReadTakesByPortSlotAndReply) {
    struct Case {
        const char* what;
        int port;
        int slot;
        bool misnaming;
        std::function<void(HubScene&)> before;
        bool asks;
        bool takesPedal;  // else, when `takesSlot`, the slot's bytes; else nothing
        bool takesSlot;
    };
    const Case cases[] = {
        {"port, no reply", kPort, kSlot, false, [](HubScene& s) { s.hub.injectFault(Fault::noReply()); }, true, false,
         false},
        {"port, a reply naming another model", kPort, kSlot, true, {}, true, false, false},
        {"no port, a slot holding a 270", -1, kSlot, false, {}, false, false, true},
        {"no port, a slot holding a 270 that claims 200 bytes", -1, kSlot, false,
         [](HubScene& s) { s.document.slot(kSlot)->paramCount = 200; }, false, false, true},
        {"no port, a slot holding a 248", -1, 1, false, {}, false, false, false},
        {"no port, no slot", -1, -1, false, {}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openOnHub(zorbSound(5), c.port, c.slot, 16, c.misnaming);
        if (c.before) {
            c.before(*scene);
        }
        const Bytes before = block();
        const Bytes slotBefore = slotBytes();
        HandOverEvents events;
        read();

        EXPECT_EQ(requestsOf(scene->hub.sent(), kReadPedalCommand).size(), c.asks ? 1u : 0u);
        const Bytes expected = c.takesPedal ? zorbSound(5) : c.takesSlot ? Bytes(kZorbBlockSize, kSlotMark) : before;
        EXPECT_EQ(block(), expected);
        EXPECT_EQ(events.refreshes, c.takesPedal || c.takesSlot ? 1 : 0);
        EXPECT_EQ(slotBytes(), slotBefore) << "nothing taken from the pedal: the scene stays";
        closeEditor();
    }
}

}  // namespace
}  // namespace orvel::test
