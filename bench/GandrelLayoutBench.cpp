// Building the foot controller's editor: creating GandrelMain in a shown
// frame, which makes all its windows and sizers and connects them. No device
// is involved. Needs a display (xvfb-run -a).

#include "BenchToolkit.h"
#include "Budget.h"
#include "EditorOpenHarness.h"
#include "midi/ui/GandrelMain.h"

#include <benchmark/benchmark.h>
#include <wx/frame.h>

#include <algorithm>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

void BM_GandrelCreateControls(benchmark::State& state) {
    if (!orvel::bench::toolkitStarted()) {
        state.SkipWithError("the editor needs a display: run under xvfb-run -a");
        return;
    }
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1200, 800));
    frame->Show();
    wxTheApp->ProcessIdle();

    // Milliseconds to construct and create the editor; its destruction and
    // the idle handling after it are not timed.
    auto createOnce = [&] {
        const Clock::time_point start = Clock::now();
        auto* editor = new GandrelMain();
        editor->Create(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        editor->Destroy();
        wxTheApp->ProcessIdle();
        return ms;
    };
    // The first creation loads the toolkit's fonts and theme for these
    // control kinds, as the main window has long done before an editor opens.
    const double first = createOnce();
    double longest = 0;
    for (auto _ : state) {
        const double ms = createOnce();
        longest = std::max(longest, ms);
        state.SetIterationTime(ms / 1000.0);
    }
    frame->Destroy();
    wxTheApp->ProcessIdle();
    state.counters["first_create_ms"] = first;
    state.counters["longest_create_ms"] = longest;
    orvel::bench::holdBudget(state, longest, orvel::bench::kEditorOpenBudgetMs, "create_ms");
}
BENCHMARK(BM_GandrelCreateControls)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
