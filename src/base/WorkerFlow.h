#pragma once
// A device flow runs on a worker thread while the GUI thread keeps the
// flow's progress window showing and the program's windows painting. The
// caller reads as before: it opens the window, runs the flow, then applies
// the result on the GUI thread.
//
// The worker never touches a window. It reports progress through
// FlowProgress; the GUI thread shows every step in the order reported, and it
// refreshes the window at least every few milliseconds even without news,
// since the toolkit's window handles the pending events then. The worker is
// joined before the call returns, whatever happens.
//
// Closing the program stops work that only reads: such work runs under a
// StoppableWork scope (runFlow does that for FlowKind::Reads), its device
// reads and pauses wait in slices of at most kStopSliceMs and give up once
// the stop was asked for. Work that writes a device is never cut short this
// way, so no device is left half-written.

#include "base/Prompts.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace orvel {

// What the worker sees of the flow's window. Callable from the worker only.
class FlowProgress {
public:
    // The bar's new value (0 to the window's maximum); its message stays.
    virtual void report(int value) = 0;
    // The bar's new value and the window's new message.
    virtual void report(int value, const wxString& message) = 0;
    // Activity without a value, with the window's new message unless empty.
    virtual void pulse(const wxString& message = wxString()) = 0;
    // The bar's end from now on.
    virtual void setRange(int maximum) = 0;
    // True once the user cancelled in the window: a flow that offers cancel
    // stops at its next step.
    virtual bool cancelled() const = 0;

protected:
    ~FlowProgress() = default;
};

// Whether the work may be cut short when the program closes.
enum class FlowKind {
    Writes,  // writes a device: a close waits for it
    Reads,   // only reads: a close stops it at its next wait
};

// Runs `work` on a worker thread and returns when it has ended. Meanwhile
// the calling thread, the GUI thread, shows its progress in `progress`,
// passes a cancel in the window on to it and handles the window's events. An
// exception of `work` is thrown again here, after the worker was joined.
// Called on a flow's worker, it runs `work` there at once.
void runOnWorker(Progress& progress, const std::function<void(FlowProgress&)>& work, FlowKind kind = FlowKind::Writes);

// The same for work with a result, which it returns.
template <class Work>
auto runFlow(Progress& progress, Work&& work, FlowKind kind = FlowKind::Writes)
    -> std::invoke_result_t<Work&, FlowProgress&> {
    using Result = std::invoke_result_t<Work&, FlowProgress&>;
    if constexpr (std::is_void_v<Result>) {
        runOnWorker(progress, work, kind);
    } else {
        std::optional<Result> result;
        runOnWorker(
            progress, [&](FlowProgress& reporter) { result.emplace(work(reporter)); }, kind);
        return std::move(*result);
    }
}

// True on a thread that runOnWorker started, for as long as it runs its work.
bool onFlowWorker();

// For a flow without a progress window of its own: the installed prompter's
// busy indicator shows while `work` runs on the worker.
template <class Work>
auto runBusy(Work&& work, FlowKind kind = FlowKind::Writes) -> std::invoke_result_t<Work&, FlowProgress&> {
    // No window is made off the GUI thread: a busy flow that another flow's
    // work starts runs in place.
    const std::unique_ptr<Progress> indicator = onFlowWorker() ? silentProgress() : prompter().busy();
    return runFlow(*indicator, std::forward<Work>(work), kind);
}

// Called on the GUI thread before a flow starts its worker (not for a flow
// that another flow's work starts): background work on the devices that the
// flow could meet ends first, such as a list being read. One hook, set by
// its `owner`; clearing takes the owner's hook only.
void setFlowStartHook(const void* owner, std::function<void()> hook);
void clearFlowStartHook(const void* owner);

// How many flows runOnWorker is running now (on any thread); the program's
// close waits for them.
int runningFlows();

// How long the flows started on the GUI thread have run in all, in this
// process: what a benchmark holds against the devices' own pace.
std::chrono::steady_clock::duration flowsRunTime();

// The longest a stoppable wait goes without looking at the stop.
inline constexpr int kStopSliceMs = 50;

// Marks the work of the current thread as stoppable for as long as it lives:
// the program's worker threads that only read (identification, polls, meters,
// read-only flows) run under one. Such work stops once the program closes,
// and also once `ownStop`, when given, is set by whoever owns the thread.
class StoppableWork {
public:
    explicit StoppableWork(const std::atomic<bool>* ownStop = nullptr);
    ~StoppableWork();
    StoppableWork(const StoppableWork&) = delete;
    StoppableWork& operator=(const StoppableWork&) = delete;

private:
    const std::atomic<bool>* m_previousStop;
};

// The program is closing: stoppable work gives up at its next wait.
void requestWorkStop();
// Undoes requestWorkStop (tests, and a close that was refused).
void clearWorkStop();
// True on a thread whose work is stoppable once the stop was asked for.
bool workStopRequested();
// True on a thread whose work is stoppable.
bool workIsStoppable();

// Pauses on the device clock for `length`, in slices that look at the stop.
// False when the pause was cut short by the stop.
bool pauseUnlessStopped(std::chrono::steady_clock::duration length);

}  // namespace orvel
