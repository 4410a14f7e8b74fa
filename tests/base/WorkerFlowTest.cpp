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
    std::vector<int> shown;
    for (const int value : window.values()) {
        if (value > 0 && (shown.empty() || shown.back() != value)) {
            shown.push_back(value);
        }
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 5})) << "in order, none lost";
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
    RecordingProgress window;
    const bool kept = runFlow(window, [&](FlowProgress&) { return window.waitForShown(0, 3); });
    EXPECT_TRUE(kept);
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

}  // namespace
}  // namespace orvel
