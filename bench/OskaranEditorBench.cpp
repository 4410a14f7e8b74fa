// The dual reverb pedal's editor (model 262), needing a display
// (xvfb-run -a):
// - Construction in a shown frame until both engine groups are built:
//   offline, and on an emulated 262 that answers at once (the constructor's
//   one read then costs the GUI thread its two exchanges and nothing more).
//   Reported, not held: the editor-open budget (100 ms) is held on the
//   open and first fill, which the read-back's benchmark measures and of
//   which this is the larger part.
// - One engine change on a directly connected 262 at 1 ms per report, as the
//   user makes it: the GUI thread's handling of the choice event (byte
//   stored, send queued, the engine group's panel, size and assignment lists
//   rebuilt). The sender's exchange with the pedal is not the GUI thread's
//   and is not timed. Held to 100 ms, the longest a user action may hold
//   the window: a rebuild makes new windows, which a knob turn never does.

#include "BenchToolkit.h"
#include "Budget.h"
#include "EditorOpenHarness.h"
#include "device/models/TY262_USB.h"
#include "editors/oskaran/TY262_Oskaran_Editor.h"
#include "editors/oskaran/wxtyEngineControlsBase.h"
#include "sim/EmulatedDevice.h"
#include "sim/EmulatorCatalog.h"
#include "sim/Family26xEmulator.h"
#include "widgets/ToolkitWrappers.h"

#include <benchmark/benchmark.h>
#include <wx/frame.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;
using Bed = orvel::sim::EmulatedDevice<TY262_USB, orvel::sim::Family26xEmulator>;

std::shared_ptr<orvel::sim::Family26xEmulator> pedal262() {
    return std::dynamic_pointer_cast<orvel::sim::Family26xEmulator>(orvel::sim::createEmulator("262"));
}

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_OskaranEditorConstruct(benchmark::State& state, bool withPedal) {
    if (!orvel::bench::toolkitStarted()) {
        state.SkipWithError("the editor needs a display: run under xvfb-run -a");
        return;
    }
    std::unique_ptr<Bed> bed = withPedal ? std::make_unique<Bed>(pedal262()) : nullptr;
    wxtyUsbDevice* device = bed ? &bed->device() : nullptr;
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1200, 800));
    frame->Show();
    wxTheApp->ProcessIdle();

    // The editor's destruction and the idle handling after it are not timed.
    auto constructOnce = [&] {
        const Clock::time_point start = Clock::now();
        auto* editor =
            new TY262_Oskaran_Editor(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, device);
        const double ms = msSince(start);
        const bool complete = editor->GetEnginePanel(0) != nullptr && editor->GetEnginePanel(1) != nullptr;
        editor->Destroy();
        wxTheApp->ProcessIdle();
        return complete ? ms : -1.0;
    };
    // The first construction loads the toolkit's fonts and theme for these
    // control kinds, as the main window has long done before an editor opens.
    const double first = constructOnce();
    double longest = 0;
    for (auto _ : state) {
        const double ms = constructOnce();
        if (ms < 0) {
            state.SkipWithError("the editor's engine groups were not built");
            break;
        }
        longest = std::max(longest, ms);
        state.SetIterationTime(ms / 1000.0);
    }
    frame->Destroy();
    wxTheApp->ProcessIdle();
    state.counters["first_construct_ms"] = first;
    state.counters["longest_construct_ms"] = longest;
}
BENCHMARK_CAPTURE(BM_OskaranEditorConstruct, offline, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_OskaranEditorConstruct, emulated_262, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

void BM_OskaranEngineChange(benchmark::State& state) {
    if (!orvel::bench::toolkitStarted()) {
        state.SkipWithError("the editor needs a display: run under xvfb-run -a");
        return;
    }
    Bed bed(pedal262());
    bed.transport().setLatency(std::chrono::milliseconds(orvel::bench::kEditorOpenReportLatencyMs));
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1200, 800));
    auto* editor =
        new TY262_Oskaran_Editor(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, &bed.device());
    frame->Show();
    wxTheApp->ProcessIdle();

    // Room and Plate alternate: both have a panel, so every change rebuilds.
    constexpr int kEngines[] = {0, 4};
    wxtyChoice* choice = editor->m_engines[0].engine;
    double longest = 0;
    int turn = 0;
    for (auto _ : state) {
        const int engine = kEngines[++turn % 2];
        choice->SetSelection(engine);
        wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
        event.SetEventObject(choice);
        event.SetInt(engine);
        const Clock::time_point start = Clock::now();
        choice->GetEventHandler()->ProcessEvent(event);
        const double ms = msSince(start);
        if (editor->GetBuiltEngine(0) != engine) {
            state.SkipWithError("the engine change did not rebuild the engine group");
            break;
        }
        longest = std::max(longest, ms);
        state.SetIterationTime(ms / 1000.0);
        // The old panel goes and the send leaves, outside the timed part.
        editor->WaitForSends();
        wxTheApp->ProcessIdle();
    }
    frame->Destroy();
    wxTheApp->ProcessIdle();
    state.counters["longest_change_ms"] = longest;
    constexpr double kWindowStallBudgetMs = 100.0;
    orvel::bench::holdBudget(state, longest, kWindowStallBudgetMs, "change_ms");
}
BENCHMARK(BM_OskaranEngineChange)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
