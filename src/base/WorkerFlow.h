#pragma once
// A long device flow runs on a worker thread while the GUI thread keeps the
// flow's progress window showing and the program's windows painting. The
// caller reads as before: it opens the window, runs the flow, then applies
// the result on the GUI thread.
//
// The worker never touches a window. It reports progress through
// FlowProgress; the GUI thread picks the latest value up and shows it, and it
// updates the window at least every few milliseconds even without news, since
// the toolkit's window handles the pending events when it is updated. The
// worker is joined before the call returns, whatever happens.

#include "base/Prompts.h"

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace orvel {

// What the worker sees of the flow's window.
class FlowProgress {
public:
    // The bar's new value (0 to the window's maximum); its message stays.
    virtual void report(int value) = 0;
    // True once the user cancelled in the window: a flow that offers cancel
    // stops at its next step.
    virtual bool cancelled() const = 0;

protected:
    ~FlowProgress() = default;
};

// Runs `work` on a worker thread and returns when it has ended. Meanwhile
// the calling thread, the GUI thread, shows its progress in `progress`,
// passes a cancel in the window on to it and handles the window's events. An
// exception of `work` is thrown again here, after the worker was joined.
void runOnWorker(Progress& progress, const std::function<void(FlowProgress&)>& work);

// The same for work with a result, which it returns.
template <class Work>
auto runFlow(Progress& progress, Work&& work) -> std::invoke_result_t<Work&, FlowProgress&> {
    using Result = std::invoke_result_t<Work&, FlowProgress&>;
    if constexpr (std::is_void_v<Result>) {
        runOnWorker(progress, work);
    } else {
        std::optional<Result> result;
        runOnWorker(progress, [&](FlowProgress& reporter) { result.emplace(work(reporter)); });
        return std::move(*result);
    }
}

// True on a thread that runOnWorker started, for as long as it runs its work.
bool onFlowWorker();

}  // namespace orvel
