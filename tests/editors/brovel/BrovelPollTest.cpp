// The compressor editor's poll of a pedal on USB and behind the hub.
// Directly every poll asks identification and hands its level readings to
// the meters once; the 112-byte record is read (in
// four requests) only on the first poll and when the pedal's edit counter
// or its current preset moved since the last read that succeeded. A read
// that failed changes nothing and the next poll reads again; a read that
// began before a preset load is dropped. Through the hub the pedal's record
// is asked for on its port and replaces the linked scene slot whole; a reply
// of another model is not taken; without a port the record comes from the
// slot; no meters are fed.
//
// Polls run on a thread of their own, as the polling thread runs them; their
// hand-over is taken on the GUI thread.

#include "BrovelTestRig.h"
#include "device/HubSceneRecords.h"
#include "documents/HubSceneDocument.h"
#include "documents/PresetKeyTables.h"
#include "editors/kit/HubEditorHeaderPanel.h"
#include "editors/kit/KitTestBed.h"
#include "editors/kit/PresetDocSupport.h"
#include "editors/kit/ReadBackSupport.h"
#include "editors/kit/RigFixtures.h"
#include "sim/EmulatedHub.h"
#include "sim/FakeHidTransport.h"
#include "support/GuiTest.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <gtest/gtest.h>
#include <wx/event.h>
#include <rapidxml.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

using orvel::sim::Fault;
using orvel::sim::TY24XEmulator;
using orvel::test::blockOf;
using orvel::test::Emulated252;
using orvel::test::HandOverEvents;
using orvel::test::kBrovelRecordSize;
using orvel::test::requestsOf;
using Bytes = std::vector<std::uint8_t>;
using PresetDoc = orvel::test::PresetDocOf<252>;

constexpr std::uint8_t kIdentify = 0x45;
constexpr std::uint8_t kReadRecord = 0x75;
constexpr std::uint8_t kReadPedal = 0x6C;
// 112 bytes in requests of 32: offset and length of each.
constexpr std::size_t kPieceOffsets[] = {0, 32, 64, 96};
constexpr std::size_t kPieceLengths[] = {32, 32, 32, 16};
constexpr std::size_t kPieces = std::size(kPieceOffsets);
// Byte 65 is the first input gain, a knob that takes any byte shown here.
constexpr std::size_t kInputGainByte = 65;

// A 112-byte record, different for each seed, with every byte below 200.
Bytes compressorSound(int seed) {
    return orvel::test::patternedRecord(
        seed, {.perSeed = 43, .perByte = 17, .offset = 5, .below = 200, .size = kBrovelRecordSize});
}

// Counts the meters events the GUI thread processes.
class MetersEvents : public wxEventFilter {
public:
    MetersEvents() { wxEvtHandler::AddFilter(this); }
    ~MetersEvents() override { wxEvtHandler::RemoveFilter(this); }
    MetersEvents(const MetersEvents&) = delete;
    MetersEvents& operator=(const MetersEvents&) = delete;

    int FilterEvent(wxEvent& event) override {
        if (event.GetEventType() == wxEVT_EDITOR_METERS_UPDATE) {
            ++count;
        }
        return Event_Skip;
    }

    int count = 0;
};

class BrovelPoll : public orvel::test::PolledPedalFixture<orvel::test::BrovelRig, Emulated252> {
protected:
    std::size_t requests(std::uint8_t command) const { return requestsOf(pedal.sent(), command).size(); }
    double inputGainShown() const { return editor->m_input1_gain->GetValue(); }
};

TEST_F(BrovelPoll, TheFirstPollReadsTheRecordInFourRequestsOfAtMost32) {
    pedal.emulator().setEditBuffer(compressorSound(1));
    HandOverEvents events;
    poll();

    ASSERT_EQ(requests(kIdentify), 1u);
    EXPECT_EQ(pedal.sent().front()[0], kIdentify) << "identification comes first";
    const auto reads = requestsOf(pedal.sent(), kReadRecord);
    ASSERT_EQ(reads.size(), kPieces);
    for (std::size_t i = 0; i < kPieces; ++i) {
        EXPECT_EQ(reads[i][2], kPieceOffsets[i]) << "offset of request " << i;
        EXPECT_EQ(reads[i][3], kPieceLengths[i]) << "length of request " << i;
    }
    EXPECT_EQ(pedal.sent().size(), 1 + kPieces) << "nothing else goes to the pedal";
    EXPECT_EQ(blockOf(*editor), compressorSound(1));
    EXPECT_EQ(events.refreshes, 1);
    EXPECT_EQ(inputGainShown(), compressorSound(1)[kInputGainByte]) << "the controls show the read";
}

// Each step changes the pedal (whose sound changes every time, so only a
// read shows it), polls once and shows what the editor took.
TEST_F(BrovelPoll, TheRecordIsReadOnlyWhenTheCounterOrThePresetMoved) {
    struct Step {
        const char* what;
        std::function<void(TY24XEmulator&)> change;
        bool reads;
        std::vector<int> announced;
        // A meters update: the first poll's, and the poll after a refresh
        // (the curves follow the values it showed); the readings stand still.
        bool meters;
    };
    const std::vector<Step> steps{
        {"first poll", [](TY24XEmulator& p) { p.setPresetIndex(2); }, true, {2}, true},
        {"nothing moved: identification only", [](TY24XEmulator&) {}, false, {}, true},
        {"nothing moved again", [](TY24XEmulator&) {}, false, {}, false},
        {"the counter moved", [](TY24XEmulator& p) { p.setPresetChangeCounter(1); }, true, {}, false},
        {"another preset, the same counter", [](TY24XEmulator& p) { p.setPresetIndex(9); }, true, {9}, true},
        // The edited mark follows identification; nothing is read or redrawn.
        {"the pedal marked edited, nothing else", [](TY24XEmulator& p) { p.setEdited(true); }, false, {}, true},
        {"the mark cleared, nothing else", [](TY24XEmulator& p) { p.setEdited(false); }, false, {}, false},
        {"the counter wrapped to 0", [](TY24XEmulator& p) { p.setPresetChangeCounter(0); }, true, {}, false},
    };
    Bytes shown = blockOf(*editor);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        SCOPED_TRACE(step.what);
        const Bytes onPedal = compressorSound(static_cast<int>(i) + 1);
        pedal.emulator().setEditBuffer(onPedal);
        step.change(pedal.emulator());
        HandOverEvents events;
        MetersEvents meters;
        poll();

        EXPECT_EQ(requests(kIdentify), 1u);
        EXPECT_EQ(requests(kReadRecord), step.reads ? kPieces : 0u);
        EXPECT_EQ(meters.count, step.meters ? 1 : 0) << "a meters update only when the curves may have moved";
        if (step.reads) {
            shown = onPedal;
        }
        EXPECT_EQ(blockOf(*editor), shown);
        EXPECT_EQ(inputGainShown(), shown[kInputGainByte]);
        EXPECT_EQ(events.refreshes, step.reads ? 1 : 0) << "a refresh only after a read";
        EXPECT_EQ(events.presets, step.announced);
        EXPECT_EQ(editor->IsPresetEdited(), pedal.emulator().edited());
        EXPECT_EQ(editor->GetCurrentPreset(), pedal.emulator().presetIndex());
    }
}

// A pedal whose counter stands at 65535 is read all the same: the editor
// holds no counter value that would match before its first read.
TEST_F(BrovelPoll, TheFirstPollReadsAlsoAtCounter65535) {
    pedal.emulator().setPresetChangeCounter(0xFFFF);
    pedal.emulator().setEditBuffer(compressorSound(4));
    poll();
    EXPECT_EQ(requests(kReadRecord), kPieces);
    EXPECT_EQ(blockOf(*editor), compressorSound(4));
    poll();
    EXPECT_EQ(requests(kReadRecord), 0u) << "then the counter holds";
}

// A reply cut short at any of the four pieces changes nothing: record,
// edited mark, current preset and controls stay. The counter is not taken
// over, so the next poll reads again although the pedal did not move.
TEST_F(BrovelPoll, AFailedPieceChangesNothingAndTheNextPollReadsAgain) {
    pedal.emulator().setPresetIndex(2);
    pedal.emulator().setEditBuffer(compressorSound(1));
    poll();
    const Bytes shown = blockOf(*editor);
    const double knob = inputGainShown();

    for (int piece = 0; piece < static_cast<int>(kPieces); ++piece) {
        SCOPED_TRACE(piece);
        pedal.emulator().setEditBuffer(compressorSound(10 + piece));
        pedal.emulator().setPresetChangeCounter(20 + piece);
        pedal.emulator().setPresetIndex(5);
        // Identification's reply passes; the piece's is cut short.
        pedal.injectFaultAfter(1 + piece, Fault::shortReport(20));
        {
            HandOverEvents events;
            poll();
            EXPECT_EQ(events.reads, 0);
            EXPECT_EQ(events.refreshes, 0);
            EXPECT_TRUE(events.presets.empty());
        }
        pedal.transport().clearFaults(pedal.path());
        EXPECT_EQ(blockOf(*editor), shown);
        EXPECT_EQ(inputGainShown(), knob);
        EXPECT_EQ(editor->GetCurrentPreset(), 2);
    }

    HandOverEvents events;
    poll();
    EXPECT_EQ(requests(kReadRecord), kPieces);
    EXPECT_EQ(events.refreshes, 1);
    EXPECT_EQ(events.presets, std::vector<int>{5});
    EXPECT_EQ(blockOf(*editor), compressorSound(13));
    EXPECT_EQ(inputGainShown(), compressorSound(13)[kInputGainByte]);
}

// A read made before a preset load reaches the GUI thread after it: the
// loaded record stays; the next poll reads what the pedal holds then.
TEST_F(BrovelPoll, AReadOlderThanALoadIsDropped) {
    pedal.emulator().setEditBuffer(compressorSound(1));
    poll();
    pedal.emulator().setEditBuffer(compressorSound(2));
    pedal.emulator().setPresetChangeCounter(7);

    readWithoutHandOver();
    ASSERT_EQ(requests(kReadRecord), kPieces);
    PresetDoc doc;
    doc.with("input_gain_l", "77").with("version_info", "5");
    editor->LoadPresetXml(doc.preset);
    const Bytes loaded = blockOf(*editor);
    ASSERT_EQ(loaded[kInputGainByte], 77);
    {
        HandOverEvents events;
        orvel::test::flushToolkitEvents();
        EXPECT_EQ(events.reads, 1);
        EXPECT_EQ(events.refreshes, 0);
    }
    EXPECT_EQ(blockOf(*editor), loaded);
    EXPECT_EQ(inputGainShown(), 77);

    editor->WaitForSends();
    orvel::test::flushToolkitEvents();
    ASSERT_EQ(pedal.emulator().editBuffer(), loaded) << "the pedal took the load";
    pedal.emulator().setEditBuffer(compressorSound(3));
    poll();
    EXPECT_EQ(requests(kReadRecord), kPieces) << "the dropped read is not taken for the counter";
    EXPECT_EQ(blockOf(*editor), compressorSound(3));
}

// ---- Behind the hub ----

constexpr int kPollPort = 2;
constexpr int kPollChannel = 4;
constexpr int kPollSlot = 2;
constexpr std::uint8_t kSlotMark = 0xEE;

// The 252 on port 2 holding its own sound; the scene holds a 262 in slot 0,
// a 248 in slot 1 and the 252 in slot 2 with settings kSlotMark and a header
// of its own (engaged, firmware 1.17).
class BrovelHubPoll : public orvel::test::BrovelRig {
protected:
    void openOnHub(const Bytes& onPedal, int port, int slot, bool misnaming = false) {
        scene = std::make_unique<orvel::test::HubScene>(262, 4, 2, 61);
        if (misnaming) {
            scene->hub.plug(std::make_shared<orvel::test::PortMisnamingHub>(48));  // a model 248's port code
        }
        scene->hub.plugPedal({.port = kPollPort,
                              .productId = TY252_Brovel_Editor::kModel,
                              .midiChannel = kPollChannel,
                              .firmwareMinor = 21,
                              .engaged = 0,
                              .settings = onPedal});
        scene->hub.hub().updateSubDevices();
        HUB_PEDAL_DATA filter;
        filter.paramCount = 128;
        filter.params.fill(0x55);
        ASSERT_TRUE(scene->document.addPedal(248, filter));
        HUB_PEDAL_DATA compressor;
        compressor.midiChannel = kPollChannel;
        compressor.paramCount = kBrovelRecordSize;
        compressor.params.fill(kSlotMark);
        compressor.firmwareMajor = 1;
        compressor.firmwareMinor = 17;
        compressor.engaged = 1;
        ASSERT_TRUE(scene->document.addPedal(TY252_Brovel_Editor::kModel, compressor));
        open(&scene->hub.hub(), [&](TY252_Brovel_Editor& e) {
            e.m_sceneDocument = &scene->document;
            e.m_hubPortIndex = port;
            e.m_hubSceneSlot = slot;
            e.m_midiChannel = kPollChannel;
        });
        orvel::test::flushToolkitEvents();
        scene->hub.transport().clearRecord();
        others = {*scene->document.slot(0), *scene->document.slot(1)};
    }
    // The frame and the hub header call it on the GUI thread.
    void read() {
        editor->ReadDevicePreset();
        orvel::test::flushToolkitEvents();
    }
    const HUB_PEDAL_DATA& ownSlot() const { return *scene->document.slot(kPollSlot); }
    Bytes slotBytes() const { return Bytes(ownSlot().params.begin(), ownSlot().params.begin() + kBrovelRecordSize); }
    void closeEditor() {
        frame->Destroy();
        frame = nullptr;
        wxTheApp->ProcessIdle();
        scene.reset();
    }

    std::unique_ptr<orvel::test::HubScene> scene;
    std::vector<HUB_PEDAL_DATA> others;
};

TEST_F(BrovelHubPoll, APortReadAsksThePedalOnItsPortAndReplacesTheLinkedSlotWhole) {
    openOnHub(compressorSound(3), kPollPort, kPollSlot);
    HandOverEvents events;
    MetersEvents meters;
    read();

    const auto asked = requestsOf(scene->hub.sent(), kReadPedal);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0][1], orvel::test::kBrovelPortCode);
    EXPECT_EQ(asked[0][2], kPollChannel);
    EXPECT_EQ(requestsOf(scene->hub.sent(), kIdentify).size(), 0u) << "no identification through the hub";
    EXPECT_EQ(blockOf(*editor), compressorSound(3));
    EXPECT_EQ(events.refreshes, 1);
    EXPECT_TRUE(events.presets.empty()) << "no current preset through the hub";
    EXPECT_EQ(meters.count, 0) << "the hub reports no levels";
    EXPECT_EQ(editor->m_input1_gain->GetValue(), compressorSound(3)[kInputGainByte]);
    EXPECT_EQ(slotBytes(), compressorSound(3));
    EXPECT_EQ(ownSlot().productId, TY252_Brovel_Editor::kModel);
    EXPECT_EQ(ownSlot().paramCount, kBrovelRecordSize);
    EXPECT_EQ(ownSlot().engaged, 0) << "the pedal's own header replaces the scene's";
    EXPECT_EQ(ownSlot().firmwareMinor, 21);
    EXPECT_EQ(*scene->document.slot(0), others[0]);
    EXPECT_EQ(*scene->document.slot(1), others[1]);
}

// What a read behind the hub takes, by port and slot: a failed read or a
// reply of another model changes neither the record nor the slot; without a
// port the record comes from a slot that holds a 252, and from nothing else.
TEST_F(BrovelHubPoll, WhatAReadTakesByPortSlotAndReply) {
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
        {"port, no slot: the pedal's record", kPollPort, -1, false, {}, true, true, false},
        {"port, no reply", kPollPort, kPollSlot, false,
         [](orvel::test::HubScene& s) { s.hub.injectFault(Fault::noReply()); }, true, false, false},
        {"port, a reply naming another model", kPollPort, kPollSlot, true, {}, true, false, false},
        {"no port, a slot holding a 252", -1, kPollSlot, false, {}, false, false, true},
        {"no port, a slot holding a 248", -1, 1, false, {}, false, false, false},
        {"no port, no slot", -1, -1, false, {}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openOnHub(compressorSound(5), c.port, c.slot, c.misnaming);
        if (c.misnaming) {
            // The hub's own answer names a 248, so the editor's refusal is the product id's.
            HUB_PEDAL_DATA reply;
            ASSERT_TRUE(scene->hub.hub().readPedalPreset(TY252_Brovel_Editor::kModel, kPollChannel, reply));
            ASSERT_EQ(reply.productId, 248);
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
        const Bytes expected = c.takesPedal  ? compressorSound(5)
                               : c.takesSlot ? Bytes(kBrovelRecordSize, kSlotMark)
                                             : before;
        EXPECT_EQ(blockOf(*editor), expected);
        EXPECT_EQ(events.refreshes, c.takesPedal || c.takesSlot ? 1 : 0);
        EXPECT_EQ(slotBytes(), slotBefore) << "no slot linked, or nothing taken: the scene stays";
        closeEditor();
    }
}

// The frame shows what the scene holds for the pedal: the linked slot's
// settings, never more than the record takes, and the scene's name in the
// header also without a slot; a slot holding another model is not taken.
// Nothing is sent.
TEST_F(BrovelHubPoll, SceneSettingsAreShownFromASlotHoldingA252BoundedToTheRecord) {
    struct Case {
        const char* what;
        int slot;
        int count;  // the slot's parameter count
        int model;
        bool shown;
    };
    const Case cases[] = {
        {"no linked slot: only the header's name", -1, 112, 252, false},
        {"the linked slot's 112 bytes", 0, 112, 252, true},
        {"a corrupt count of 129 copies no more than the record", 0, 129, 252, true},
        {"a slot holding a 248", 0, 112, 248, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene = std::make_unique<orvel::test::HubScene>(TY252_Brovel_Editor::kModel, kPollPort, kPollChannel,
                                                        kBrovelRecordSize);
        scene->document.scene()->name = "Squeeze";
        HUB_PEDAL_DATA& own = *scene->document.slot(0);
        own.params.fill(kSlotMark);
        own.paramCount = static_cast<std::uint8_t>(c.count);
        own.productId = static_cast<std::uint16_t>(c.model);
        construct(&scene->hub.hub());
        scene->bind(*editor);
        editor->m_hubSceneSlot = c.slot;
        const Bytes before = blockOf(*editor);
        const double knobBefore = editor->m_input1_gain->GetValue();
        scene->hub.transport().clearRecord();

        editor->ShowHubSceneSettings();
        EXPECT_EQ(blockOf(*editor), c.shown ? Bytes(kBrovelRecordSize, kSlotMark) : before);
        ASSERT_NE(editor->GetHubHeader(), nullptr);
        EXPECT_EQ(editor->GetHubHeader()->GetSubtitleText()->GetLabel(), "Squeeze");
        EXPECT_EQ(editor->m_input1_gain->GetValue(), c.shown ? kSlotMark : knobBefore)
            << "the controls show the slot, or stay";
        editor->WaitForSends();
        EXPECT_TRUE(scene->hub.sent().empty());
        closeEditor();
    }
}

}  // namespace
