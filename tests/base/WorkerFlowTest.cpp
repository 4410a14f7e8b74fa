// A flow run on a worker while the calling thread keeps its progress window:
// the result comes back, the window is only ever touched by the calling
// thread, it shows what the worker reports and is updated without news too,
// a cancel in it reaches the worker, and a failure of the work is thrown on
// the calling thread after the worker ended.

#include "base/WorkerFlow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace orvel {
namespace {

using namespace std::chrono_literals;

// Long enough never to run out on a loaded machine; a pass never waits it out.
constexpr auto kBound = 20s;

// A window that records every update and the thread it came from, and that
// answers "cancelled" from a given value on.
class RecordingProgress final : public Progress {
public:
    explicit RecordingProgress(int cancelFrom = -1) : m_cancelFrom(cancelFrom) {}

    bool update(int value, const wxString& message) override {
        {
            std::lock_guard lock(m_mutex);
            m_values.push_back(value);
            m_messages.push_back(message);
            m_threads.push_back(std::this_thread::get_id());
        }
        m_changed.notify_all();
        return m_cancelFrom < 0 || value < m_cancelFrom;
    }
    bool pulse(const wxString& message) override { return update(-1, message); }
    void setRange(int maximum) override { update(-1000 - maximum, wxString()); }
    bool refresh() override {
        {
            std::lock_guard lock(m_mutex);
            ++m_refreshes;
            m_threads.push_back(std::this_thread::get_id());
        }
        m_changed.notify_all();
        return true;
    }

    // Waits until the window was refreshed without news `times` times.
    bool waitForRefreshes(int times) {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, kBound, [&] { return m_refreshes >= times; });
    }

    // Waits until the window has shown `value` at least `times` times.
    bool waitForShown(int value, int times = 1) {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, kBound,
                                  [&] { return std::count(m_values.begin(), m_values.end(), value) >= times; });
    }
    std::vector<int> values() {
        std::lock_guard lock(m_mutex);
        return m_values;
    }
    std::vector<wxString> messages() {
        std::lock_guard lock(m_mutex);
        return m_messages;
    }
    std::vector<std::thread::id> threads() {
        std::lock_guard lock(m_mutex);
        return m_threads;
    }

private:
    const int m_cancelFrom;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<int> m_values;
    std::vector<wxString> m_messages;
    std::vector<std::thread::id> m_threads;
    int m_refreshes = 0;
};

TEST(WorkerFlow, TheWorkRunsOffTheCallingThreadWhichShowsEveryStepItWaitsFor) {
    RecordingProgress window;
    const std::thread::id caller = std::this_thread::get_id();
    EXPECT_FALSE(onFlowWorker());
    std::thread::id workerThread;
    bool flagged = false;
    bool allShown = true;

    const std::string result = runFlow(window, [&](FlowProgress& progress) {
        workerThread = std::this_thread::get_id();
        flagged = onFlowWorker();
        for (int value = 1; value <= 5; ++value) {
            progress.report(value);
            // Goes on only once the window shows it: a window updated from
            // nowhere, or only at the end, never lets the work go on.
            allShown = window.waitForShown(value) && allShown;
        }
        return std::string("done");
    });

    EXPECT_EQ(result, "done");
    EXPECT_NE(workerThread, caller);
    EXPECT_TRUE(flagged) << "the worker knows it runs a flow";
    EXPECT_FALSE(onFlowWorker());
    EXPECT_TRUE(allShown);
    EXPECT_EQ(window.values(), (std::vector<int>{1, 2, 3, 4, 5})) << "in order, each once, none lost";
    for (const std::thread::id thread : window.threads()) {
        EXPECT_EQ(thread, caller) << "the worker never touches the window";
    }
    for (const wxString& message : window.messages()) {
        EXPECT_TRUE(message.empty()) << "the window keeps its message";
    }
}

TEST(WorkerFlow, TheWindowIsUpdatedWhileTheWorkReportsNothing) {
    // A long pause with no progress still lets the toolkit's window handle
    // the program's events, which it does when it is updated.
    // the program's events, which it does when it is refreshed; a refresh
    // is no step of the window's own.
    RecordingProgress window;
    const bool kept = runFlow(window, [&](FlowProgress&) { return window.waitForRefreshes(3); });
    EXPECT_TRUE(kept);
    EXPECT_TRUE(window.values().empty());
}

TEST(WorkerFlow, MessagesPulsesAndRangesReachTheWindowInTheOrderReported) {
    // Reported faster than the window is served: none is merged or lost.
    RecordingProgress window;
    runFlow(window, [](FlowProgress& progress) {
        progress.report(1, "Reading...");
        progress.setRange(40);
        progress.report(2);
        progress.pulse("Waiting");
        progress.report(3, "Writing...");
    });
    EXPECT_EQ(window.values(), (std::vector<int>{1, -1040, 2, -1, 3}));
    EXPECT_EQ(window.messages(), (std::vector<wxString>{"Reading...", "", "", "Waiting", "Writing..."}));
}

TEST(WorkerFlow, AStopCutsOnlyTheWaitsOfStoppableWork) {
    struct Cleared {
        ~Cleared() { clearWorkStop(); }
    } cleared;
    requestWorkStop();
    RecordingProgress window;
    // Work that writes a device is never cut short: its pause runs whole.
    EXPECT_TRUE(runFlow(window, [](FlowProgress&) { return pauseUnlessStopped(20ms); }));
    EXPECT_FALSE(runFlow(window, [](FlowProgress&) { return workStopRequested(); }));
    // Read-only work gives up its pause, however long, at once.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(runFlow(
        window, [](FlowProgress&) { return pauseUnlessStopped(kBound); }, FlowKind::Reads));
    EXPECT_LT(std::chrono::steady_clock::now() - start, kBound / 2);
    clearWorkStop();
    EXPECT_TRUE(runFlow(
        window, [](FlowProgress&) { return pauseUnlessStopped(1ms); }, FlowKind::Reads));
    {
        const StoppableWork stoppable;
        EXPECT_TRUE(workIsStoppable());
        requestWorkStop();
        EXPECT_TRUE(workStopRequested());
    }
    EXPECT_FALSE(workIsStoppable());
    EXPECT_FALSE(workStopRequested()) << "the stop is for stoppable work only";
}

TEST(WorkerFlow, AFlowStartedByAFlowsWorkRunsInPlaceAndCountsOnce) {
    RecordingProgress outer;
    RecordingProgress inner;
    EXPECT_EQ(runningFlows(), 0);
    const bool samePlace = runFlow(outer, [&](FlowProgress&) {
        const std::thread::id here = std::this_thread::get_id();
        const int running = runningFlows();
        return runFlow(inner,
                       [&](FlowProgress& progress) {
                           progress.report(1);
                           return std::this_thread::get_id() == here;
                       }) &&
               runBusy([&](FlowProgress&) { return std::this_thread::get_id() == here; }) && running == 1;
    });
    EXPECT_TRUE(samePlace);
    EXPECT_TRUE(inner.values().empty()) << "no window is served from a worker";
    EXPECT_EQ(runningFlows(), 0);
}

TEST(WorkerFlow, ACancelInTheWindowReachesTheWork) {
    RecordingProgress window(/*cancelFrom=*/2);
    const bool sawCancel = runFlow(window, [&](FlowProgress& progress) {
        progress.report(1);
        progress.report(2);
        const auto bound = std::chrono::steady_clock::now() + kBound;
        while (!progress.cancelled() && std::chrono::steady_clock::now() < bound) {
            std::this_thread::yield();
        }
        return progress.cancelled();
    });
    EXPECT_TRUE(sawCancel);
}

TEST(WorkerFlow, AFailureOfTheWorkIsThrownOnTheCallingThreadAfterTheWorkerEnded) {
    RecordingProgress window;
    EXPECT_THROW(runOnWorker(window,
                             [](FlowProgress& progress) {
                                 progress.report(3);
                                 throw std::runtime_error("lost");
                             }),
                 std::runtime_error);
    // The window is still usable: nothing of the worker outlived the call.
    EXPECT_EQ(runFlow(window, [](FlowProgress&) { return 7; }), 7);
}

TEST(WorkerFlow, TheStartHookRunsOnTheCallingThreadBeforeEachFlowButNotBeforeOnesItsWorkStarts) {
    int owner = 0;
    int other = 0;
    std::vector<std::thread::id> calls;
    bool workSawHook = false;
    setFlowStartHook(&owner, [&] { calls.push_back(std::this_thread::get_id()); });
    RecordingProgress window;
    runFlow(window, [&](FlowProgress&) {
        workSawHook = calls.size() == 1;
        runFlow(window, [](FlowProgress&) {});
    });
    clearFlowStartHook(&other);  // not its hook: stays
    runFlow(window, [](FlowProgress&) {});
    clearFlowStartHook(&owner);
    runFlow(window, [](FlowProgress&) {});
    EXPECT_TRUE(workSawHook) << "the hook has run before the work starts";
    EXPECT_EQ(calls, (std::vector<std::thread::id>(2, std::this_thread::get_id())));
}

}  // namespace
}  // namespace orvel
