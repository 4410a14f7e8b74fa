#include "base/WorkerFlow.h"

#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace orvel {

namespace {

using namespace std::chrono_literals;

// How long the GUI thread waits for news before it updates the window
// anyway, so the program keeps painting and answering through long pauses.
constexpr auto kEventSlice = 10ms;

thread_local bool t_onFlowWorker = false;

// The state the worker and the GUI thread share.
class WorkerState final : public FlowProgress {
public:
    void report(int value) override {
        {
            std::lock_guard lock(m_mutex);
            m_value = value;
        }
        m_changed.notify_one();
    }
    bool cancelled() const override {
        std::lock_guard lock(m_mutex);
        return m_cancelled;
    }

    void cancel() {
        std::lock_guard lock(m_mutex);
        m_cancelled = true;
    }
    void finish() {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_changed.notify_one();
    }

    // Waits up to one slice for news: the latest value, or nothing once the
    // work has ended.
    std::optional<int> next(int shown) {
        std::unique_lock lock(m_mutex);
        m_changed.wait_for(lock, kEventSlice, [&] { return m_done || m_value != shown; });
        if (m_done) {
            return std::nullopt;
        }
        return m_value;
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_value = 0;  // the window opens with its bar at 0
    bool m_cancelled = false;
    bool m_done = false;
};

// Joins the worker on every way out, an exception of the window's included.
class Joined {
public:
    explicit Joined(std::thread& thread) : m_thread(thread) {}
    ~Joined() { m_thread.join(); }
    Joined(const Joined&) = delete;
    Joined& operator=(const Joined&) = delete;

private:
    std::thread& m_thread;
};

}  // namespace

void runOnWorker(Progress& progress, const std::function<void(FlowProgress&)>& work) {
    WorkerState state;
    std::exception_ptr failure;
    std::thread worker([&] {
        t_onFlowWorker = true;
        try {
            work(state);
        } catch (...) {
            failure = std::current_exception();
        }
        t_onFlowWorker = false;
        state.finish();
    });
    {
        const Joined joined(worker);
        int shown = 0;
        bool cancelled = false;
        while (const std::optional<int> value = state.next(shown)) {
            // An update without news still lets the window handle events.
            if (!progress.update(*value) && !cancelled) {
                cancelled = true;
                state.cancel();
            }
            shown = *value;
        }
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

bool onFlowWorker() { return t_onFlowWorker; }

}  // namespace orvel
