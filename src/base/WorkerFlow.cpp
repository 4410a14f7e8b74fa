#include "base/WorkerFlow.h"

#include "base/Clock.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

namespace orvel {

namespace {

using namespace std::chrono_literals;

// How long the GUI thread waits for news before it refreshes the window
// anyway, so the program keeps painting and answering through long pauses.
constexpr auto kEventSlice = 10ms;

thread_local bool t_onFlowWorker = false;
thread_local int t_stoppable = 0;
thread_local const std::atomic<bool>* t_ownStop = nullptr;
std::atomic<bool> g_stopRequested{false};
std::atomic<int> g_runningFlows{0};
std::atomic<std::chrono::steady_clock::rep> g_flowsRunTime{0};

// GUI thread only.
const void* g_hookOwner = nullptr;
std::function<void()> g_flowStartHook;

// One call the worker made on its window, to be made on the GUI thread.
struct Step {
    enum class Kind { Value, ValueAndMessage, Pulse, Range } kind;
    int value = 0;
    wxString message;
};

// The state the worker and the GUI thread share.
class WorkerState final : public FlowProgress {
public:
    void report(int value) override { push({Step::Kind::Value, value, wxString()}); }
    void report(int value, const wxString& message) override {
        // A copy of its own: the GUI thread's copy shares nothing with the caller's.
        push({Step::Kind::ValueAndMessage, value, wxString(message.wc_str())});
    }
    void pulse(const wxString& message) override { push({Step::Kind::Pulse, 0, wxString(message.wc_str())}); }
    void setRange(int maximum) override { push({Step::Kind::Range, maximum, wxString()}); }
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

    // Waits up to one slice for news and takes the steps reported so far.
    // False once the work has ended and every step was taken.
    bool next(std::deque<Step>& steps) {
        std::unique_lock lock(m_mutex);
        m_changed.wait_for(lock, kEventSlice, [&] { return m_done || !m_steps.empty(); });
        steps.swap(m_steps);
        return !(m_done && steps.empty());
    }

private:
    void push(Step step) {
        {
            std::lock_guard lock(m_mutex);
            m_steps.push_back(std::move(step));
        }
        m_changed.notify_one();
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Step> m_steps;
    bool m_cancelled = false;
    bool m_done = false;
};

// Shows one step; false when the user cancelled in the window.
bool show(Progress& progress, const Step& step) {
    switch (step.kind) {
        case Step::Kind::Value:
            return progress.update(step.value);
        case Step::Kind::ValueAndMessage:
            return progress.update(step.value, step.message);
        case Step::Kind::Pulse:
            return progress.pulse(step.message);
        case Step::Kind::Range:
            progress.setRange(step.value);
            return true;
    }
    return true;
}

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

class Running {
public:
    Running() : m_started(std::chrono::steady_clock::now()) { ++g_runningFlows; }
    ~Running() {
        g_flowsRunTime += (std::chrono::steady_clock::now() - m_started).count();
        --g_runningFlows;
    }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

private:
    std::chrono::steady_clock::time_point m_started;
};

}  // namespace

void runOnWorker(Progress& progress, const std::function<void(FlowProgress&)>& work, FlowKind kind) {
    WorkerState state;
    if (t_onFlowWorker) {
        // A flow started by another flow's work runs in place, on that
        // worker; the outer flow's window is the one the user sees, so this
        // one's steps are not shown.
        std::optional<StoppableWork> stoppable;
        if (kind == FlowKind::Reads) {
            stoppable.emplace();
        }
        work(state);
        return;
    }
    if (g_flowStartHook) {
        // A copy: the hook may clear itself.
        const std::function<void()> hook = g_flowStartHook;
        hook();
    }
    const Running running;
    std::exception_ptr failure;
    std::thread worker([&] {
        t_onFlowWorker = true;
        {
            std::optional<StoppableWork> stoppable;
            if (kind == FlowKind::Reads) {
                stoppable.emplace();
            }
            try {
                work(state);
            } catch (...) {
                failure = std::current_exception();
            }
        }
        t_onFlowWorker = false;
        state.finish();
    });
    {
        const Joined joined(worker);
        bool cancelled = false;
        std::deque<Step> steps;
        while (state.next(steps)) {
            bool going = true;
            if (steps.empty()) {
                // A refresh without news still lets the window handle events.
                going = progress.refresh();
            }
            for (const Step& step : steps) {
                going = show(progress, step) && going;
            }
            steps.clear();
            if (!going && !cancelled) {
                cancelled = true;
                state.cancel();
            }
        }
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

bool onFlowWorker() { return t_onFlowWorker; }

int runningFlows() { return g_runningFlows.load(); }

std::chrono::steady_clock::duration flowsRunTime() {
    return std::chrono::steady_clock::duration(g_flowsRunTime.load());
}

void setFlowStartHook(const void* owner, std::function<void()> hook) {
    g_hookOwner = owner;
    g_flowStartHook = std::move(hook);
}

void clearFlowStartHook(const void* owner) {
    if (g_hookOwner == owner) {
        g_hookOwner = nullptr;
        g_flowStartHook = nullptr;
    }
}

StoppableWork::StoppableWork(const std::atomic<bool>* ownStop) : m_previousStop(t_ownStop) {
    ++t_stoppable;
    if (ownStop != nullptr) {
        t_ownStop = ownStop;
    }
}
StoppableWork::~StoppableWork() {
    --t_stoppable;
    t_ownStop = m_previousStop;
}

void requestWorkStop() { g_stopRequested.store(true); }
void clearWorkStop() { g_stopRequested.store(false); }
bool workStopRequested() {
    return t_stoppable > 0 && (g_stopRequested.load() || (t_ownStop != nullptr && t_ownStop->load()));
}
bool workIsStoppable() { return t_stoppable > 0; }

bool pauseUnlessStopped(std::chrono::steady_clock::duration length) {
    Clock& clock = deviceClock();
    const Clock::time_point deadline = clock.now() + length;
    while (!workStopRequested()) {
        const Clock::time_point now = clock.now();
        if (now >= deadline) {
            return true;
        }
        clock.sleepUntil(std::min(deadline, now + std::chrono::milliseconds(kStopSliceMs)));
    }
    return false;
}

}  // namespace orvel
