// The kit's editor against emulated pedals: what a control change sends
// (directly, through the hub, offline), the order and replacement of sends,
// the hand-over of poll reads to the GUI thread, whole-block operations and
// closing with sends still queued.
//
// Threaded tests wait on what the threads do (the gate clock holds a late
// reply until the test opens it), never on time.

#include "EditorTestBed.h"
#include "KitTestBed.h"
#include "KitTestEditor.h"
#include "Pedal262.h"
#include "ReadBackSupport.h"
#include "base/WorkerFlow.h"
#include "device/HubSceneRecords.h"
#include "device/models/TY164_USB.h"
#include "device/models/TY260_USB.h"
#include "device/models/TY262_USB.h"
#include "documents/HubSceneDocument.h"
#include "documents/PresetDocument.h"
#include "documents/PresetKeyCodec.h"
#include "sim/EmulatedDevice.h"
#include "sim/EmulatedHub.h"
#include "sim/EmulatorCatalog.h"
#include "sim/Family26xEmulator.h"
#include "sim/Reports.h"
#include "support/GuiTest.h"
#include "widgets/CustomControlEvents.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <numeric>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using orvel::sim::Family26xEmulator;
using orvel::sim::Fault;
using orvel::test::blockOf;
using orvel::test::choose;
using orvel::test::flip;
using orvel::test::GateClock;
using orvel::test::KitTestEditor;
using orvel::test::kPedal262BlockSize;
using orvel::test::kPedal262ParamCommand;
using orvel::test::pedal262;
using orvel::test::Pedal262Bed;
using orvel::test::Pedal262Param;
using orvel::test::pedal262Params;
using orvel::test::turn;
using orvel::testing::pattern;
using KitEditorFixture = orvel::test::EditorFrameFixture<KitTestEditor>;

// ---- Sends ----

class KitEditorSend : public KitEditorFixture {
protected:
    Pedal262Bed bed{pedal262()};
};

TEST_F(KitEditorSend, KnobChangeSendsTheParameterReportByteForByte) {
    open(&bed.device());
    bed.transport().clearRecord();
    turn(*editor->time, 77);
    editor->WaitForSends();

    const auto sent = bed.sent();
    ASSERT_EQ(sent.size(), 1u);
    // Command, parameter, value little-endian, no acknowledgement asked.
    const std::vector<std::uint8_t> head{kPedal262ParamCommand, 2, 77, 0, 0, 0, 0};
    ASSERT_GE(sent[0].size(), head.size());
    EXPECT_TRUE(std::equal(head.begin(), head.end(), sent[0].begin()));
    EXPECT_TRUE(std::all_of(sent[0].begin() + head.size(), sent[0].end(), [](std::uint8_t b) { return b == 0; }));
    EXPECT_EQ(editor->GetBlock()[1], 77);
    EXPECT_TRUE(editor->IsPresetEdited());
    EXPECT_EQ(editor->ownKnobEvents, 1);  // the editor's own handler ran as well
}

// Each control writes its own field (bit fields keep their neighbours) and
// sends what the field now holds; a field without a parameter only changes
// the block.
TEST_F(KitEditorSend, EachControlWritesItsFieldAndSendsItsParameter) {
    struct Case {
        const char* what;
        std::function<void(KitTestEditor&)> act;
        int byte;
        std::uint8_t before;
        std::uint8_t after;
        std::vector<Pedal262Param> sends;
    };
    const std::vector<Case> cases{
        {"knob on a byte", [](KitTestEditor& e) { turn(*e.mix, 200); }, 2, 0x11, 200, {{3, 200}}},
        {"knob on bits 0-3, bits 4-7 kept", [](KitTestEditor& e) { turn(*e.size, 9); }, 12, 0xF0, 0xF9, {{13, 9}}},
        {"choice index", [](KitTestEditor& e) { choose(*e.engine, 3); }, 0, 0, 3, {{1, 3}}},
        {"toggle on bit 1", [](KitTestEditor& e) { flip(*e.clock, true); }, 58, 0x01, 0x03, {{109, 1}}},
        {"toggle off bit 1", [](KitTestEditor& e) { flip(*e.clock, false); }, 58, 0x03, 0x01, {{109, 0}}},
        {"block-only choice", [](KitTestEditor& e) { choose(*e.routing, 2); }, 48, 0x41, 0x49, {}},
    };
    open(&bed.device());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint8_t> block = blockOf(*editor);
        block[c.byte] = c.before;
        editor->WriteBlock(block);
        editor->WaitForSends();
        bed.transport().clearRecord();

        c.act(*editor);
        editor->WaitForSends();
        EXPECT_EQ(editor->GetBlock()[c.byte], c.after);
        EXPECT_EQ(pedal262Params(bed.sent()), c.sends);
    }
}

TEST_F(KitEditorFixture, OfflineChangesStayInTheBlock) {
    open(nullptr);
    EXPECT_EQ(editor->GetLink(), nullptr);
    turn(*editor->time, 12);
    choose(*editor->engine, 2);
    EXPECT_EQ(editor->GetBlock()[1], 12);
    EXPECT_EQ(editor->GetBlock()[0], 2);

    // Export sees them.
    orvel::PresetDocument document;
    editor->SavePresetXml(document.xml(), document.create(262));
    std::vector<std::uint8_t> back(kPedal262BlockSize);
    ASSERT_TRUE(orvel::readPresetKeys(*editor->GetKeyTable(), document.preset(), back));
    EXPECT_EQ(back[1], 12);
    EXPECT_EQ(back[0], 2);
}

// Values from the pedal or a file are bounded to the control before it shows them.
TEST_F(KitEditorFixture, RefreshBoundsValuesToTheControlsAndRaisesNothing) {
    open(nullptr);
    int events = 0;
    frame->Bind(wxEVT_CUSTOM_CHOICE_CHANGED, [&](wxCommandEvent&) { ++events; });
    frame->Bind(wxEVT_COLOR_KNOB_CHANGED, [&](wxSpinDoubleEvent&) { ++events; });

    std::vector<std::uint8_t> block(kPedal262BlockSize);
    block[0] = 9;   // engine: only four items
    block[1] = 99;  // time
    block[12] = 0x0F;
    editor->WriteBlock(block);
    EXPECT_EQ(editor->engine->GetSelection(), -1);
    EXPECT_EQ(editor->time->GetValue(), 99);
    EXPECT_EQ(editor->size->GetValue(), 15);
    block[0] = 1;
    editor->WriteBlock(block);
    EXPECT_EQ(editor->engine->GetSelection(), 1);
    EXPECT_EQ(events, 0);
}

// ---- Through the hub ----

class KitEditorHub : public KitEditorFixture {
protected:
    static constexpr int kPort = 2;
    static constexpr int kChannel = 5;

    KitTestEditor* openOnHub() {
        return open(&hub.hub(), [&](KitTestEditor& e) { scene.bind(e); });
    }

    orvel::test::HubScene scene{262, kPort, kChannel, kPedal262BlockSize};
    orvel::sim::EmulatedHub& hub = scene.hub;
    HubSceneDocument& document = scene.document;
};

// Behind the hub the pedal's port and channel come after the constructor:
// its opening read is the link's.
TEST_F(KitEditorHub, TheOpeningReadWaitsForTheLink) {
    openOnHub();
    const auto before = hub.transport().outputReportCount();
    const auto guiBefore = hub.transport().guiThreadReportCount();
    editor->ReadPedalAtOpen();
    EXPECT_FALSE(editor->IsReadThreadRunning());
    EXPECT_EQ(hub.transport().outputReportCount(), before);
    orvel::test::linkAsTheWindowDoes(*editor);
    EXPECT_EQ(blockOf(*editor), hub.pedal(kPort).settings);
    EXPECT_EQ(hub.transport().guiThreadReportCount(), guiBefore);
}

TEST_F(KitEditorHub, ChangeWritesTheSceneSlotThenPassesThroughWithPortAndChannel) {
    openOnHub();
    ASSERT_TRUE(editor->IsHubBound());
    orvel::test::linkAsTheWindowDoes(*editor);
    ASSERT_EQ(blockOf(*editor), hub.pedal(kPort).settings) << "the link's read fills the block";
    int pedalChanged = 0;
    frame->Bind(wxEVT_EDITOR_HUB_PEDAL_CHANGED, [&](wxCommandEvent& event) {
        ++pedalChanged;
        EXPECT_EQ(event.GetInt(), 0);
    });

    turn(*editor->time, 66);
    EXPECT_FALSE(editor->IsPresetEdited());  // the scene carries the change, not the hub's preset
    // On the GUI thread, before the send has run.
    EXPECT_EQ(document.slot(0)->params[1], 66);
    editor->WaitForSends();
    const auto through = hub.passThroughs();
    ASSERT_EQ(through.size(), 1u);
    EXPECT_EQ(through[0].portCode, 62);
    EXPECT_EQ(through[0].midiChannel, kChannel);
    EXPECT_EQ(through[0].paramId, 2);
    EXPECT_EQ(through[0].value, 66);
    orvel::test::flushToolkitEvents();
    EXPECT_EQ(pedalChanged, 1);
}

TEST_F(KitEditorHub, AnotherModelOnThePortSendsNothing) {
    openOnHub();
    hub.unplugPedal(kPort);
    hub.plugPedal({.port = kPort, .productId = 260, .midiChannel = kChannel});
    hub.hub().updateSubDevices();

    wxString why;
    EXPECT_FALSE(editor->HubBindingHolds(&why));
    EXPECT_TRUE(why.Contains("port")) << why;
    turn(*editor->time, 40);
    editor->WaitForSends();
    EXPECT_TRUE(hub.passThroughs().empty());
    EXPECT_EQ(document.slot(0)->params[1], 0);
}

TEST_F(KitEditorHub, ASlotOfAnotherModelSendsNothing) {
    openOnHub();
    document.slot(0)->productId = 263;
    EXPECT_FALSE(editor->HubBindingHolds());
    turn(*editor->time, 40);
    editor->WaitForSends();
    EXPECT_TRUE(hub.passThroughs().empty());
}

// The read behind the hub runs on any thread; the scene slot only changes
// when the GUI thread applies it.
TEST_F(KitEditorHub, HubReadWritesTheSceneSlotOnlyOnTheGuiThread) {
    openOnHub();
    hub.unplugPedal(kPort);
    const auto settings = pattern(kPedal262BlockSize, 3);
    hub.plugPedal({.port = kPort, .productId = 262, .midiChannel = kChannel, .settings = settings});

    std::thread poller([&] { editor->ReadDevicePreset(); });
    poller.join();
    EXPECT_EQ(document.slot(0)->params[1], 0);
    orvel::test::flushToolkitEvents();
    EXPECT_EQ(blockOf(*editor), settings);
    EXPECT_TRUE(std::equal(settings.begin(), settings.end(), document.slot(0)->params.begin()));
    EXPECT_EQ(editor->time->GetValue(), settings[1]);
}

// ---- Poll hand-over ----

class KitEditorHandOver : public KitEditorSend {};

TEST_F(KitEditorHandOver, AReadIsAppliedToBlockStateAndControls) {
    open(&bed.device());
    bed.emulator().setEditBuffer(pattern(kPedal262BlockSize, 1));
    bed.emulator().setEdited(true);
    editor->ReadDevicePreset();
    orvel::test::flushToolkitEvents();
    EXPECT_EQ(blockOf(*editor), pattern(kPedal262BlockSize, 1));
    EXPECT_TRUE(editor->IsPresetEdited());
    EXPECT_EQ(editor->time->GetValue(), pattern(kPedal262BlockSize, 1)[1]);
}

TEST_F(KitEditorHandOver, AReadOvertakenByAnEditOrASendIsDropped) {
    struct Case {
        const char* what;
        std::function<void(KitTestEditor&)> between;
    };
    const std::vector<Case> cases{
        {"an edit", [](KitTestEditor& e) { turn(*e.time, 5); }},
        {"a send that completed",
         [](KitTestEditor& e) {
             e.SendParam({orvel::SendForm::param, 3, 0, 9});
             e.WaitForSends();
         }},
    };
    open(&bed.device());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bed.emulator().setEditBuffer(pattern(kPedal262BlockSize, 40));
        editor->ReadDevicePreset();  // queued, not yet applied
        c.between(*editor);
        const auto kept = blockOf(*editor);
        orvel::test::flushToolkitEvents();
        EXPECT_EQ(blockOf(*editor), kept);
        EXPECT_NE(blockOf(*editor), pattern(kPedal262BlockSize, 40));
    }
    // The next poll reads afresh and is applied.
    editor->WaitForSends();
    bed.emulator().setEditBuffer(pattern(kPedal262BlockSize, 40));
    editor->ReadDevicePreset();
    orvel::test::flushToolkitEvents();
    EXPECT_EQ(blockOf(*editor), pattern(kPedal262BlockSize, 40));
}

TEST_F(KitEditorHandOver, NoReadWhileSendsAreQueued) {
    open(&bed.device());
    std::unique_lock holdDevice(bed.device().m_ioMutex);  // the sender waits for the device
    turn(*editor->time, 8);
    const auto answered = bed.transport().answeredRequestCount();
    const auto written = bed.transport().outputReportCount();
    editor->ReadDevicePreset();
    EXPECT_EQ(bed.transport().answeredRequestCount(), answered);
    EXPECT_EQ(bed.transport().outputReportCount(), written);
    holdDevice.unlock();
    editor->WaitForSends();
    EXPECT_EQ(pedal262Params(bed.sent()).back(), (Pedal262Param{2, 8}));
}

TEST_F(KitEditorHandOver, AFailedReadChangesNothingAndTheNextSucceeds) {
    struct Case {
        const char* what;
        Fault fault;
    };
    const std::vector<Case> cases{{"no reply", Fault::noReply()}, {"short report", Fault::shortReport(5)}};
    open(&bed.device());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto before = blockOf(*editor);
        const double knob = editor->time->GetValue();
        const int refreshes = editor->refreshes.load();
        bed.emulator().setEditBuffer(pattern(kPedal262BlockSize, 90));
        bed.injectFault(c.fault);
        editor->ReadDevicePreset();
        orvel::test::flushToolkitEvents();
        EXPECT_EQ(blockOf(*editor), before);
        EXPECT_EQ(editor->time->GetValue(), knob);
        EXPECT_EQ(editor->refreshes.load(), refreshes);
        bed.transport().clearFaults(bed.path());

        editor->ReadDevicePreset();
        orvel::test::flushToolkitEvents();
        EXPECT_EQ(blockOf(*editor), pattern(kPedal262BlockSize, 90));
        bed.emulator().setEditBuffer(std::vector<std::uint8_t>(kPedal262BlockSize));
        editor->ReadDevicePreset();
        orvel::test::flushToolkitEvents();
    }
}

// ---- Whole-block operations ----

TEST_F(KitEditorSend, LoadThenSavePresetXmlRoundTripsTheBlockWithPollingPaused) {
    open(&bed.device());
    // A document as an offline editor of the same model exports it.
    orvel::PresetDocument written;
    {
        KitTestEditor other(frame);
        other.WriteBlock(pattern(kPedal262BlockSize, 17));
        other.SavePresetXml(written.xml(), written.create(262));
    }
    editor->LoadPresetXml(written.preset());
    EXPECT_TRUE(editor->pausedDuringLastRefresh);
    EXPECT_FALSE(editor->IsPollingPaused());

    orvel::PresetDocument saved;
    editor->SavePresetXml(saved.xml(), saved.create(262));
    EXPECT_EQ(saved.text(), written.text());
    // And the whole block went to the pedal.
    editor->WaitForSends();
    std::vector<std::uint8_t> onPedal = bed.emulator().editBuffer();
    std::vector<std::uint8_t> expected(kPedal262BlockSize);
    ASSERT_TRUE(orvel::readPresetKeys(*editor->GetKeyTable(), written.preset(), expected));
    onPedal.resize(kPedal262BlockSize);
    EXPECT_EQ(blockOf(*editor), expected);
    EXPECT_EQ(onPedal, expected);
}

// ---- Threads ----

class KitEditorThreads : public KitEditorSend {
protected:
    KitEditorThreads() { bed.transport().setRecordLimit(100000); }

    // A poll read that holds the pedal's I/O lock until the gate opens.
    void holdAPollRead() {
        bed.injectFault(Fault::lateReply(2s));
        editor->StartPolling();
        ASSERT_TRUE(gate.waitUntilHeld());
    }

    GateClock gate{1s};
    orvel::sim::ScopedDeviceClock useGate{gate};
};

TEST_F(KitEditorThreads, FortyChangesOfOneKnobArriveRisingAndEndWithTheLast) {
    open(&bed.device());
    holdAPollRead();
    for (int value = 1; value <= 40; ++value) {
        turn(*editor->time, value);
    }
    gate.open();
    editor->WaitForSends();
    editor->StopPolling();

    std::vector<int> values;
    for (const Pedal262Param& r : pedal262Params(bed.sent())) {
        EXPECT_EQ(r.paramId, 2);
        values.push_back(r.value);
    }
    ASSERT_FALSE(values.empty());
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_EQ(std::adjacent_find(values.begin(), values.end()), values.end());
    EXPECT_EQ(values.back(), 40);
    EXPECT_LT(values.size(), 40u);  // queued values were replaced
}

TEST_F(KitEditorThreads, TwoParametersKeepTheirOrder) {
    open(&bed.device());
    holdAPollRead();
    // The sender takes this one and waits with it for the pedal.
    turn(*editor->size, 3);
    editor->WaitUntilSending();
    for (int value = 1; value <= 20; ++value) {
        turn(*editor->time, value);
        turn(*editor->mix, 100 + value);
    }
    gate.open();
    editor->WaitForSends();
    editor->StopPolling();

    EXPECT_EQ(pedal262Params(bed.sent()), (std::vector<Pedal262Param>{{13, 3}, {2, 20}, {3, 120}}));
}

// While the frame holds the editor's mutex no poll reaches the pedal; the
// poll goes on once it is released.
TEST_F(KitEditorThreads, HeldDeviceMutexKeepsPollsFromThePedal) {
    open(&bed.device());
    editor->SetPollTiming(1, 1);
    editor->m_deviceMutex.Lock();
    const auto answered = bed.transport().answeredRequestCount();
    editor->StartPolling();
    // The thread's first tick goes straight to the read, which waits for the
    // mutex; a read that got past it would show on the transport meanwhile.
    const auto deadline = std::chrono::steady_clock::now() + orvel::test::kPatience;
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(bed.transport().answeredRequestCount(), answered);
    editor->m_deviceMutex.Unlock();
    while (bed.transport().answeredRequestCount() == answered && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    EXPECT_GT(bed.transport().answeredRequestCount(), answered);
    editor->StopPolling();
}

TEST_F(KitEditorThreads, PausingDuringASlowReadReturnsAfterIt) {
    open(&bed.device());
    holdAPollRead();
    std::atomic<bool> returned{false};
    std::thread pauser([&] {
        PollingPause pause(*editor);
        returned = true;
    });
    // The pause waits behind the read, which waits for the gate.
    EXPECT_FALSE(returned.load());
    gate.open();
    pauser.join();
    EXPECT_TRUE(returned.load());
    editor->StopPolling();
}

// ---- The opening read and the recall, off the GUI thread ----

// The read a product editor's constructor makes: on the editor's own thread
// for a pedal on USB, with the controls filled once its hand-over arrived;
// none offline.
TEST_F(KitEditorThreads, TheOpeningReadRunsOnTheEditorsThreadAndTheControlsFollowItsHandOver) {
    std::vector<std::uint8_t> onPedal = pattern(kPedal262BlockSize, 3);
    onPedal[1] = 180;  // the time knob's byte
    bed.emulator().setEditBuffer(onPedal);
    for (const bool online : {true, false}) {
        SCOPED_TRACE(online ? "on USB" : "offline");
        open(online ? &bed.device() : nullptr);
        const auto reportsBefore = bed.transport().outputReportCount();
        const auto guiBefore = bed.transport().guiThreadReportCount();

        editor->ReadPedalAtOpen();
        EXPECT_EQ(editor->IsReadThreadRunning() || bed.transport().outputReportCount() > reportsBefore, online);
        editor->WaitForReadOnce();
        EXPECT_EQ(editor->time->GetValue(), 0) << "the controls change with the hand-over, on the GUI thread";
        orvel::test::flushToolkitEvents();

        EXPECT_EQ(bed.transport().guiThreadReportCount(), guiBefore);
        EXPECT_EQ(bed.transport().outputReportCount() > reportsBefore, online);
        EXPECT_EQ(editor->time->GetValue(), online ? 180 : 0);
        if (online) {
            EXPECT_EQ(blockOf(*editor), onPedal);
        }
        frame->Destroy();
        frame = nullptr;
        wxTheApp->ProcessIdle();
    }
}

// A pedal unplugged in the middle of the opening read: the read fails as
// any failed read does, the page keeps what it was built with, and the
// thread has ended, so the editor goes without waiting.
TEST_F(KitEditorThreads, APedalUnpluggedDuringTheOpeningReadLeavesThePageAsBuilt) {
    bed.emulator().setEditBuffer(pattern(kPedal262BlockSize, 5));
    open(&bed.device());
    orvel::test::HandOverEvents handOvers;
    const std::vector<std::uint8_t> built = blockOf(*editor);
    const auto guiBefore = bed.transport().guiThreadReportCount();
    bed.transport().unplugAfter(bed.path(), 1);  // the edit buffer comes in two parts

    editor->ReadPedalAtOpen();
    editor->WaitForReadOnce();
    orvel::test::flushToolkitEvents();

    EXPECT_EQ(handOvers.reads, 0);
    EXPECT_EQ(blockOf(*editor), built);
    EXPECT_EQ(editor->time->GetValue(), 0);
    EXPECT_FALSE(editor->IsPresetEdited());
    EXPECT_EQ(bed.transport().guiThreadReportCount(), guiBefore);
    editor->CloseKit();
}

// The window starts polling while the opening read still waits for the
// pedal: the read is not cut short (the window would wait for it), and the
// same thread polls after it.
TEST_F(KitEditorThreads, PollingStartedDuringTheOpeningReadGoesOnInItsThread) {
    open(&bed.device());
    orvel::test::HandOverEvents handOvers;
    bed.injectFault(Fault::lateReply(2s));
    editor->ReadPedalAtOpen();
    ASSERT_TRUE(gate.waitUntilHeld());

    std::atomic<bool> started{false};
    std::thread opener([&] {
        orvel::test::eventually([&] { return started.load(); });
        gate.open();
    });
    editor->StartPolling();
    const bool returnedWhileHeld = gate.held() > 0;
    started = true;
    opener.join();
    EXPECT_TRUE(returnedWhileHeld) << "starting the poll waited for the opening read";
    EXPECT_TRUE(editor->IsPolling());

    ASSERT_TRUE(orvel::test::waitForToolkit([&] { return handOvers.reads >= 2; }));
    editor->StopPolling();
    EXPECT_GT(bed.transport().answeredRequestCount(), 0u);
}

// A recall from the GUI thread (the Presets pane's with the page open): the
// pedal is talked to on a worker, and the location goes after the sends
// queued before it, which belong to the preset played until then.
TEST_F(KitEditorSend, ARecallGoesOnAWorkerBehindTheQueuedSends) {
    open(&bed.device());
    bed.transport().clearRecord();
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    // The sender is busy with something else, and a knob's send waits behind it.
    ASSERT_TRUE(editor->QueueDeviceOperation([released] { released.wait(); }));
    turn(*editor->time, 20);
    const auto guiBefore = bed.transport().guiThreadReportCount();
    const auto reportsBefore = bed.transport().outputReportCount();

    std::thread releaser([&] {
        // Once the recall waits for the sends, or (wrongly) reached the pedal before them.
        orvel::test::eventually(
            [&] { return editor->HasSendWaiter() || bed.transport().outputReportCount() > reportsBefore; });
        release.set_value();
    });
    const int recalled = editor->RecallDevicePreset(5);
    releaser.join();

    EXPECT_GT(recalled, 0);
    EXPECT_EQ(bed.transport().guiThreadReportCount(), guiBefore);
    std::vector<std::uint8_t> commands;
    for (const orvel::sim::Report& report : bed.sent()) {
        if (!report.empty()) {
            commands.push_back(report[0]);
        }
    }
    EXPECT_EQ(commands, (std::vector<std::uint8_t>{kPedal262ParamCommand, 0x77}));
}

// Recalls that cannot reach the pedal: nothing is asked of a pedal that is
// not ready, and one unplugged meanwhile ends the recall with its failure.
TEST_F(KitEditorSend, ARecallOfAPedalThatIsNotThereFailsWithoutAWait) {
    open(&bed.device());
    bed.device().m_isOpen = false;
    EXPECT_EQ(editor->RecallDevicePreset(5), 0);
    bed.device().m_isOpen = true;

    bed.unplug();
    EXPECT_LE(editor->RecallDevicePreset(5), 0);
    EXPECT_EQ(orvel::runningFlows(), 0);
    EXPECT_EQ(bed.transport().guiThreadReportCount(), 0u);
    editor->CloseKit();
}

// ---- Closing ----

TEST_F(KitEditorSend, ClosingSendsEverythingQueuedThenEndsTheThreads) {
    open(&bed.device());
    bed.transport().clearRecord();
    std::thread holder;
    {
        std::promise<void> holding;
        holder = std::thread([&, held = &holding] {
            std::unique_lock hold(bed.device().m_ioMutex);
            held->set_value();
            while (!editor->IsClosing()) {
                std::this_thread::yield();
            }
        });
        holding.get_future().wait();
    }
    turn(*editor->time, 31);
    turn(*editor->mix, 32);
    choose(*editor->engine, 2);
    editor->CloseKit();
    holder.join();

    EXPECT_EQ(pedal262Params(bed.sent()), (std::vector<Pedal262Param>{{2, 31}, {3, 32}, {1, 2}}));
    // Closed: later changes send nothing.
    turn(*editor->time, 50);
    editor->WaitForSends();
    EXPECT_EQ(pedal262Params(bed.sent()).size(), 3u);
}

TEST_F(KitEditorSend, ClosingWithThePedalUnpluggedStillReturns) {
    open(&bed.device());
    editor->StartPolling();
    turn(*editor->time, 31);
    turn(*editor->mix, 32);
    bed.unplug();
    editor->CloseKit();
    EXPECT_FALSE(editor->IsPolling());
}

}  // namespace

namespace {

// An editor of the delay pedal (model 260) with no controls: its tap-tempo
// parameter is all it sends.
class TapEditor : public wxtyKitEditor {
public:
    explicit TapEditor(wxWindow* parent) {
        Create(parent, wxID_ANY, wxDefaultPosition, wxSize(100, 100), wxBORDER_NONE);
        InitKit(260, {});
    }
    ~TapEditor() override { CloseKit(); }
};

class KitEditorTapTempo : public orvel::test::EditorFrameFixture<TapEditor> {
protected:
    orvel::sim::EmulatedDevice<TY260_USB, Family26xEmulator> bed{
        std::dynamic_pointer_cast<Family26xEmulator>(orvel::sim::createEmulator("260"))};
};

TEST_F(KitEditorTapTempo, TapsSendTheirIntervalThenHoldThePoll) {
    open(&bed.device());
    const int tapParam = editor->GetModelRow()->tapTempoParam;
    ASSERT_GE(tapParam, 0);

    EXPECT_EQ(editor->Tap(), 0);  // the first tap only starts the count
    bed.clock().advance(500ms);
    EXPECT_EQ(editor->Tap(), 500);
    editor->WaitForSends();
    EXPECT_EQ(bed.emulator().parameters().at(tapParam), 500);
    EXPECT_EQ(editor->GetPollDelayMs(), wxtyKitEditor::kTapSettleMs);

    // A second tap in the same millisecond sends nothing.
    const auto written = bed.transport().outputReportCount();
    EXPECT_EQ(editor->Tap(), 0);
    editor->WaitForSends();
    EXPECT_EQ(bed.transport().outputReportCount(), written);
}

}  // namespace
