// The editor's polling: which ticks read the device, pauses, delays, the
// device states that stop a read, and the polling thread itself (start,
// stop, failure to start, a pause taken during a read, destruction).
//
// The tick tests run the loop's steps on the test's thread with the fake
// clock, so each tick and sleep is counted and nothing waits in real time.
// The thread tests wait on what the thread does, never on the clock.

#include "EditorTestBed.h"
#include "Pedal262.h"
#include "device/models/TY262_USB.h"
#include "editors/kit/wxtyEditorBase.h"
#include "sim/EmulatedDevice.h"
#include "support/GuiTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/log.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using orvel::test::EditorProbe;
using orvel::test::GateClock;
using orvel::test::pedal262;
using orvel::test::Pedal262Bed;
using orvel::test::TestEditor;

void raiseMouse(wxWindow& window, wxEventType type) {
    wxMouseEvent event(type);
    event.SetEventObject(&window);
    window.HandleWindowEvent(event);
}

// An editor polling an emulated model-262 pedal, in a frame of its own.
class EditorPollFixture : public ::testing::Test {
protected:
    EditorPollFixture() : bed(pedal262()) {}

    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "editor");
        editor = new TestEditor(frame, probe, &bed.device());
    }
    void TearDown() override {
        frame->Destroy();
        wxTheApp->ProcessIdle();  // deletes the frame and its editor while the device still exists
    }

    // Runs `count` ticks and returns the ones (from 1) on which the device was read.
    std::vector<int> ticksThatRead(int count) {
        std::vector<int> reading;
        for (int tick = 1; tick <= count; ++tick) {
            const int before = probe->reads();
            editor->PollTick();
            if (probe->reads() > before) {
                reading.push_back(tick);
            }
        }
        return reading;
    }

    std::vector<std::chrono::milliseconds> sleepsMs() {
        std::vector<std::chrono::milliseconds> sleeps;
        for (const auto sleep : bed.clock().sleeps()) {
            sleeps.push_back(std::chrono::duration_cast<std::chrono::milliseconds>(sleep));
        }
        return sleeps;
    }

    Pedal262Bed bed;
    std::shared_ptr<EditorProbe> probe = std::make_shared<EditorProbe>();
    wxFrame* frame = nullptr;
    TestEditor* editor = nullptr;
};

// ---- Ticks, on the test's thread ----

using EditorPollTick = EditorPollFixture;

TEST_F(EditorPollTick, ReadsOnTheTickAfterTheCounterReachesThePeriod) {
    struct Case {
        int tickMs;
        int periodMs;
        std::vector<int> readingTicks;  // of the first 18
        int sleptMs;                    // each tick
    };
    const std::vector<Case> cases = {
        {50, 250, {6, 12, 18}, 50},  // the defaults
        {25, 50, {3, 6, 9, 12, 15, 18}, 25},
        {50, 200, {5, 10, 15}, 50},
        // A counter of 0 is a multiple of every period, yet never reads.
        {50, 50, {2, 4, 6, 8, 10, 12, 14, 16, 18}, 50},
        // Tick and period below 1 ms are raised to 1 ms.
        {0, -5, {2, 4, 6, 8, 10, 12, 14, 16, 18}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tick " << c.tickMs << ", period " << c.periodMs);
        auto* fresh = new TestEditor(frame, probe, &bed.device());
        fresh->SetPollTiming(c.tickMs, c.periodMs);
        std::swap(editor, fresh);
        const std::size_t sleepsBefore = bed.clock().sleeps().size();

        EXPECT_EQ(ticksThatRead(18), c.readingTicks);

        const std::vector<std::chrono::milliseconds> sleeps = sleepsMs();
        ASSERT_EQ(sleeps.size() - sleepsBefore, 18u);
        for (std::size_t i = sleepsBefore; i < sleeps.size(); ++i) {
            EXPECT_EQ(sleeps[i], std::chrono::milliseconds(c.sleptMs));
        }
        std::swap(editor, fresh);
        delete fresh;
    }
}

TEST_F(EditorPollTick, DefaultsAreTick50AndPeriod250) {
    EXPECT_EQ(editor->GetPollTickMs(), 50);
    EXPECT_EQ(editor->GetPollPeriodMs(), 250);
    EXPECT_EQ(editor->GetPollElapsedMs(), 0);
    EXPECT_EQ(editor->GetPollDelayMs(), -1);
}

TEST_F(EditorPollTick, PauseFlagStopsTicksAndAPausedPassSleepsOneTick) {
    EXPECT_EQ(ticksThatRead(3), std::vector<int>{});
    ASSERT_EQ(editor->GetPollElapsedMs(), 150);

    editor->SetPollingPaused(true);
    editor->SetPollingPaused(true);  // a plain flag: one clear ends it
    const std::size_t sleepsBefore = bed.clock().sleeps().size();
    EXPECT_EQ(ticksThatRead(20), std::vector<int>{});
    EXPECT_EQ(bed.clock().sleeps().size(), sleepsBefore) << "a paused tick returns at once";
    for (int pass = 0; pass < 5; ++pass) {
        editor->PollOnce();
    }
    EXPECT_EQ(probe->reads(), 0);
    EXPECT_EQ(editor->GetPollElapsedMs(), 150);
    const std::vector<std::chrono::milliseconds> sleeps = sleepsMs();
    ASSERT_EQ(sleeps.size(), sleepsBefore + 5) << "a paused pass waits one tick instead of spinning";
    EXPECT_EQ(sleeps.back(), 50ms);

    editor->SetPollingPaused(false);
    // The counter goes on where it stopped: three more ticks to the read.
    EXPECT_EQ(ticksThatRead(3), std::vector<int>{3});
}

TEST_F(EditorPollTick, PositiveDelayIsSleptOnceZeroOrNegativeIsIgnored) {
    for (const int ignored : {0, -1, -250}) {
        SCOPED_TRACE(ignored);
        editor->DelayPolling(ignored);
        const int elapsed = editor->GetPollElapsedMs();
        editor->PollOnce();
        EXPECT_EQ(editor->GetPollElapsedMs(), elapsed + 50) << "the tick ran";
        EXPECT_EQ(sleepsMs().back(), 50ms);
    }
    ASSERT_EQ(editor->GetPollElapsedMs(), 150);

    editor->DelayPolling(120);
    editor->PollOnce();
    EXPECT_EQ(sleepsMs().back(), 120ms);
    EXPECT_EQ(editor->GetPollDelayMs(), -1);
    EXPECT_EQ(editor->GetPollElapsedMs(), 150) << "a delay does not reset the counter";

    editor->PollOnce();
    EXPECT_EQ(sleepsMs().back(), 50ms) << "consumed once";
    EXPECT_EQ(editor->GetPollElapsedMs(), 200);
    EXPECT_EQ(probe->reads(), 0);
    editor->PollOnce();
    editor->PollOnce();
    EXPECT_EQ(probe->reads(), 1);
}

TEST_F(EditorPollTick, NeverReadsADeviceThatIsAbsentClosedOrInItsBootLoader) {
    struct Case {
        const char* name;
        bool offline;
        bool open;
        bool bootMode;
    };
    const Case cases[] = {
        {"offline", true, true, false},
        {"closed", false, false, false},
        {"boot loader", false, true, true},
    };
    TY262_USB& device = bed.device();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bed.transport().clearRecord();
        editor->SetDevice(c.offline ? nullptr : &device);
        device.m_isOpen = c.open;
        device.m_inBootMode = c.bootMode;
        EXPECT_EQ(editor->IsOffline(), c.offline);

        EXPECT_EQ(ticksThatRead(30), std::vector<int>{});
        EXPECT_EQ(editor->RecallDevicePreset(5), 0);
        EXPECT_TRUE(bed.sent().empty());
    }
    device.m_isOpen = true;
    device.m_inBootMode = false;
}

TEST_F(EditorPollTick, PollingPauseHoldsAgainstMouseUpAndNests) {
    auto outer = std::make_unique<PollingPause>(*editor);
    EXPECT_TRUE(editor->IsPollingPaused());
    raiseMouse(*editor, wxEVT_LEFT_DOWN);
    raiseMouse(*editor, wxEVT_LEFT_UP);  // the plain flag is clear again, the guard still holds
    EXPECT_TRUE(editor->IsPollingPaused());
    EXPECT_EQ(ticksThatRead(30), std::vector<int>{});

    auto inner = std::make_unique<PollingPause>(*editor);
    inner.reset();
    EXPECT_TRUE(editor->IsPollingPaused()) << "the outer guard still holds";
    EXPECT_EQ(ticksThatRead(30), std::vector<int>{});

    // A read the GUI thread asks for is not a poll: it goes on.
    editor->ReadDevicePreset();
    EXPECT_EQ(probe->reads(), 1);
    EXPECT_EQ(probe->stoppedPolls(), 0);

    outer.reset();
    EXPECT_FALSE(editor->IsPollingPaused());
    EXPECT_EQ(ticksThatRead(6), std::vector<int>{6});
}

// ---- The polling thread ----

// The thread tests run on the gate clock: sleeps pass at once, except the
// long ones a test holds.
class EditorPollingThread : public EditorPollFixture {
protected:
    void SetUp() override {
        EditorPollFixture::SetUp();
        bed.transport().setRecordLimit(0);  // the thread reads often; only the counts are needed
    }

    GateClock gate{1s};
    orvel::sim::ScopedDeviceClock useGate{gate};
};

TEST_F(EditorPollingThread, PollsOnItsOwnThreadUntilStopped) {
    editor->StartPolling();
    EXPECT_TRUE(editor->IsPolling());
    ASSERT_TRUE(probe->waitForReads(3));
    editor->StopPolling();
    EXPECT_FALSE(editor->IsPolling());

    const auto readers = probe->readers();
    ASSERT_EQ(readers.size(), 1u);
    EXPECT_NE(*readers.begin(), std::this_thread::get_id());
    EXPECT_EQ(probe->stoppedPolls(), 0);
}

TEST_F(EditorPollingThread, StartingTwiceLeavesOneThread) {
    editor->StartPolling();
    ASSERT_TRUE(probe->waitForReads(2));
    editor->StartPolling();
    probe->forgetReaders();  // the first thread has been joined
    ASSERT_TRUE(probe->waitForReads(probe->reads() + 6));
    EXPECT_EQ(probe->readers().size(), 1u);
    editor->StopPolling();
    EXPECT_FALSE(editor->IsPolling());
}

TEST_F(EditorPollingThread, TheFirstReadIsMadeAtOnceNotAPeriodLater) {
    // Every sleep of the thread is held: a read made before the first one
    // ends was made on the first tick.
    editor->SetPollTiming(1000, 1000);
    const int before = probe->reads();
    editor->StartPolling();
    ASSERT_TRUE(gate.waitUntilHeld());
    EXPECT_EQ(probe->reads(), before + 1);
    gate.open();
    editor->StopPolling();
}

// The test editor that notes the clock's sleeps at each read.
class SleepCountingEditor : public TestEditor {
public:
    SleepCountingEditor(wxWindow* parent, std::shared_ptr<EditorProbe> probe, wxtyUsbDevice* device,
                        const GateClock& gate)
        : TestEditor(parent, std::move(probe), device), m_gate(gate) {}
    ~SleepCountingEditor() override { StopPolling(); }

    void ReadDevicePreset() override {
        sleepsAtRead = m_gate.sleeps();
        TestEditor::ReadDevicePreset();
    }

    std::atomic<std::uint64_t> sleepsAtRead{0};

private:
    const GateClock& m_gate;
};

// A read asked for while the editor polls comes at the next tick, not a
// period later; without polling a thread of its own reads once and ends.
TEST_F(EditorPollingThread, ARequestedReadGoesAtTheNextTickOrOnAThreadOfItsOwn) {
    auto* counting = new SleepCountingEditor(frame, probe, &bed.device(), gate);
    const auto guiBefore = bed.transport().guiThreadReportCount();
    counting->RequestDeviceRead();
    counting->WaitForReadOnce();
    EXPECT_EQ(probe->reads(), 1);
    EXPECT_FALSE(counting->IsReadThreadRunning());
    EXPECT_FALSE(counting->IsPolling());
    ASSERT_EQ(probe->readers().size(), 1u);
    EXPECT_NE(*probe->readers().begin(), std::this_thread::get_id());
    EXPECT_EQ(bed.transport().guiThreadReportCount(), guiBefore);

    // Every tick's sleep is held; a period is a thousand ticks.
    counting->SetPollTiming(1000, 1000 * 1000);
    counting->StartPolling();
    ASSERT_TRUE(gate.waitUntilHeld());
    ASSERT_EQ(probe->reads(), 2) << "the first poll reads at once";
    counting->RequestDeviceRead();
    const std::uint64_t sleepsBefore = gate.sleeps();
    gate.open();
    ASSERT_TRUE(probe->waitForReads(3));
    // The held tick's sleep, then the read (a read's own waits come after).
    EXPECT_LE(counting->sleepsAtRead.load() - sleepsBefore, 1u);
    delete counting;
}

// A system that refuses to create threads.
class ThreadlessEditor : public TestEditor {
public:
    using TestEditor::TestEditor;

protected:
    std::unique_ptr<std::thread> CreatePollThread() override {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again),
                                "thread constructor failed");
    }
};

class LogCapture : public wxLog {
public:
    LogCapture() : m_previous(wxLog::SetActiveTarget(this)) {}
    ~LogCapture() override { wxLog::SetActiveTarget(m_previous); }

    std::vector<std::string> messages;

protected:
    void DoLogTextAtLevel(wxLogLevel /*level*/, const wxString& text) override {
        messages.push_back(text.utf8_string());
    }

private:
    wxLog* m_previous;
};

TEST_F(EditorPollingThread, AThreadTheSystemRefusesIsLoggedAndLeavesTheEditorUnpolled) {
    auto* threadless = new ThreadlessEditor(frame, probe, &bed.device());
    {
        LogCapture log;
        threadless->StartPolling();
        wxLog::FlushActive();
        EXPECT_FALSE(threadless->IsPolling());
        EXPECT_THAT(log.messages, testing::ElementsAre(testing::HasSubstr("thread constructor failed")));
    }
    threadless->PollTick();  // the editor itself still works
    delete threadless;
}

TEST_F(EditorPollingThread, PauseTakenDuringAReadWaitsForItAndKeepsPollsFromThePedal) {
    bed.injectFault(orvel::sim::Fault::lateReply(2s));
    editor->StartPolling();
    // The first poll read waits for its late reply, holding the device mutex.
    ASSERT_TRUE(gate.waitUntilHeld());

    std::atomic<bool> taken{false};
    std::atomic<std::uint64_t> takenStamp{0};
    std::promise<void> release;
    std::thread holder([&, released = release.get_future()] {
        PollingPause pause(*editor);
        takenStamp = probe->stampNow();
        taken = true;
        released.wait();
    });
    ASSERT_TRUE(orvel::test::eventually([&] { return editor->IsPollingPaused(); }));
    EXPECT_FALSE(taken) << "the guard returned while the read was still waiting for its reply";

    gate.open();
    ASSERT_TRUE(orvel::test::eventually([&] { return taken.load(); }));
    EXPECT_EQ(probe->reads(), 1);
    EXPECT_LT(probe->lastReadStamp(), takenStamp.load()) << "the guard returned before the read ended";

    // Held: many periods of passes, a mouse press and release on the panel
    // among them, and not one report reaches the pedal.
    const std::uint64_t reportsHeld = bed.transport().outputReportCount();
    raiseMouse(*editor, wxEVT_LEFT_DOWN);
    raiseMouse(*editor, wxEVT_LEFT_UP);
    ASSERT_TRUE(gate.waitForSleeps(gate.sleeps() + 60));
    EXPECT_EQ(bed.transport().outputReportCount(), reportsHeld);
    EXPECT_EQ(probe->reads(), 1);

    release.set_value();
    holder.join();
    ASSERT_TRUE(probe->waitForReads(2)) << "polling resumes when the guard is released";
    EXPECT_GT(bed.transport().outputReportCount(), reportsHeld);
}

TEST_F(EditorPollingThread, DestroyingTheEditorDuringASleepReturnsAfterThatSleep) {
    editor->SetPollTiming(1000, 1000);  // every tick's sleep is held
    editor->StartPolling();
    ASSERT_TRUE(gate.waitUntilHeld());
    gate.stampHeldEndsWith([this] { return probe->stampNow(); });

    std::atomic<bool> destroying{false};
    std::thread opener([&] {
        orvel::test::eventually([&] { return destroying.load(); });
        gate.open();
    });
    destroying = true;
    delete editor;
    editor = nullptr;
    const std::uint64_t destroyed = probe->stampNow();
    opener.join();

    EXPECT_NE(gate.heldEndStamp(), 0u);
    EXPECT_LT(gate.heldEndStamp(), destroyed);
    EXPECT_EQ(gate.held(), 0);
}

TEST_F(EditorPollingThread, EventsQueuedByPollsDieWithTheEditor) {
    bed.emulator().setEdited(true);
    bed.emulator().setCurrentLocation(7);
    int frameEvents = 0;
    frame->Bind(wxEVT_EDITOR_PRESET_EDITED, [&](wxCommandEvent&) { ++frameEvents; });
    frame->Bind(wxEVT_EDITOR_CURRENT_PRESET, [&](wxCommandEvent&) { ++frameEvents; });

    editor->StartPolling();
    ASSERT_TRUE(probe->waitForReads(3));
    // The reads queued their events on the editor; none was delivered yet.
    delete editor;
    editor = nullptr;
    orvel::test::flushToolkitEvents();

    EXPECT_EQ(probe->refreshes(), 0);
    EXPECT_EQ(frameEvents, 0);
}

// Forgets to stop polling in its destructor.
class ForgetfulEditor : public wxtyEditorBase {
public:
    explicit ForgetfulEditor(wxWindow* parent) { Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0); }
};

int g_assertions = 0;
void countAssertion(const wxString&, int, const wxString&, const wxString&, const wxString&) { ++g_assertions; }

TEST_F(EditorPollingThread, BaseDestructorAssertsWhenPollingStillRunsAndStillJoins) {
#ifdef NDEBUG
    GTEST_SKIP() << "the check is made in debug builds";
#endif
    auto* forgetful = new ForgetfulEditor(frame);  // offline: its thread never calls back
    forgetful->StartPolling();
    ASSERT_TRUE(gate.waitForSleeps(gate.sleeps() + 3));

    g_assertions = 0;
    const wxAssertHandler_t previous = wxSetAssertHandler(&countAssertion);
    delete forgetful;
    wxSetAssertHandler(previous);
    // Joined before the memory went: a thread left running would go on
    // reading the freed editor, which the sanitizers report.
    EXPECT_EQ(g_assertions, 1);
}

}  // namespace
