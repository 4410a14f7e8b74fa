// Building the synth editor (model 249) offline: the constructor as the
// offline-editor menu calls it, which makes the whole page (twenty-one
// sections, about 190 controls), fills its choices and binds its handlers.
// No device is involved. Needs a display (xvfb-run -a).

#include "BenchToolkit.h"
#include "Budget.h"
#include "EditorOpenHarness.h"
#include "editors/qy9/TY249_QY9_Editor.h"

#include <benchmark/benchmark.h>
#include <wx/frame.h>

#include <algorithm>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

void BM_QY9EditorConstruction(benchmark::State& state) {
    if (!orvel::bench::toolkitStarted()) {
        state.SkipWithError("the editor needs a display: run under xvfb-run -a");
        return;
    }
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1200, 900));
    frame->Show();
    wxTheApp->ProcessIdle();

    // Milliseconds to construct the editor; its destruction and the idle
    // handling after it are not timed.
    auto createOnce = [&] {
        const Clock::time_point start = Clock::now();
        auto* editor =
            new TY249_QY9_Editor(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, nullptr);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        editor->Destroy();
        wxTheApp->ProcessIdle();
        return ms;
    };
    // The first construction loads the toolkit's fonts and theme for these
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
BENCHMARK(BM_QY9EditorConstruction)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
