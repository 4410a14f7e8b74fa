// Opening an editor without a pedal, as the main window makes it (through
// the editor registry, which then settles the page: its block takes what
// its controls show and goes once through its own preset form), until the
// page is there to use (budget 100 ms, the editor-open budget).
// Needs a display.

#include "BenchToolkit.h"
#include "Budget.h"
#include "Clocks.h"
#include "EditorOpenHarness.h"
#include "app/ProductEditors.h"
#include "editors/kit/EditorRegistry.h"
#include "editors/kit/wxtyEditorBase.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/frame.h>

#include <algorithm>
#include <chrono>

namespace {

void BM_OfflineEditorOpen(benchmark::State& state, int model) {
    if (!orvel::bench::toolkitStarted()) {
        state.SkipWithError("the editor needs a display: run under xvfb-run -a");
        return;
    }
    orvel::registerProductEditors();
    const orvel::EditorRow* row = orvel::editorRowFor(model, false);
    if (row == nullptr) {
        state.SkipWithError("no editor for the model");
        return;
    }
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1280, 800));
    frame->Show();
    wxTheApp->ProcessIdle();
    orvel::EditorCreation creation;
    creation.parent = frame;
    creation.model = model;
    double longest = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        wxtyEditorBase* editor = orvel::createEditor(*row, creation);
        wxTheApp->ProcessPendingEvents();
        const double ms = orvel::bench::msSince(start);
        if (editor == nullptr) {
            state.SkipWithError("the editor was not made");
            break;
        }
        longest = std::max(longest, ms);
        state.SetIterationTime(ms / 1000.0);
        editor->Destroy();
        wxTheApp->ProcessIdle();
    }
    frame->Destroy();
    wxTheApp->ProcessIdle();
    state.counters["longest_open_ms"] = longest;
    orvel::bench::holdBudget(state, longest, orvel::bench::kEditorOpenBudgetMs, "open_ms");
}

// The largest blocks and pages: the spring reverb, the Skarvo, the dual
// reverb and the synth.
BENCHMARK_CAPTURE(BM_OfflineEditorOpen, spring_247, 247)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(BM_OfflineEditorOpen, skarvo_250, 250)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(BM_OfflineEditorOpen, oskaran_262, 262)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(BM_OfflineEditorOpen, qy9_249, 249)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
