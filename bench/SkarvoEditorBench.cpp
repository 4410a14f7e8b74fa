// Constructing the two-channel pedals' editor (models 250 and 251) offline in
// a shown frame until its controls exist: the layout of about 170 controls,
// the lists and start states, the bindings. No device is involved, so this is
// the part of an open that does not wait on the pedal; the whole open with
// the first read is held to the editor-open budget (100 ms) once the editor
// reads its pedal. The construction alone is held to that budget here too.
// The process's CPU time is reported beside the wall time.
// Needs a display (xvfb-run -a).

#include "BenchToolkit.h"
#include "Budget.h"
#include "EditorOpenHarness.h"
#include "editors/skarvo/TY250_Skarvo_Editor.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomSpin.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <wx/frame.h>

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace {

using Clock = std::chrono::steady_clock;

double processCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

struct Construction {
    double wallMs = 0;
    double cpuMs = 0;
    bool complete = false;  // the last control the constructor sets is in its start state
};

void BM_SkarvoEditorConstruct(benchmark::State& state) {
    if (!orvel::bench::toolkitStarted()) {
        state.SkipWithError("the editor needs a display: run under xvfb-run -a");
        return;
    }
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1200, 800));
    frame->Show();
    wxTheApp->ProcessIdle();

    // The editor's destruction and the idle handling after it are not timed.
    auto constructOnce = [&] {
        Construction run;
        const double cpuBefore = processCpuMs();
        const Clock::time_point start = Clock::now();
        auto* editor =
            new TY250_Skarvo_Editor(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, nullptr);
        run.wallMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        run.cpuMs = processCpuMs() - cpuBefore;
        run.complete = editor->m_multi_phase10 != nullptr && editor->m_multi_phase10->GetValue() == 200 &&
                       editor->m_lfo_env_rate->HasCenterMark();
        editor->Destroy();
        wxTheApp->ProcessIdle();
        return run;
    };
    // The first construction loads the toolkit's fonts and theme for these
    // control kinds, as the main window has long done before an editor opens.
    const Construction first = constructOnce();
    Construction longest;
    double cpuTotal = 0;
    for (auto _ : state) {
        const Construction run = constructOnce();
        if (!run.complete) {
            state.SkipWithError("the editor's controls were not all made and started");
            break;
        }
        longest = run.wallMs > longest.wallMs ? run : longest;
        cpuTotal += run.cpuMs;
        state.SetIterationTime(run.wallMs / 1000.0);
    }
    frame->Destroy();
    wxTheApp->ProcessIdle();

    state.counters["first_construct_ms"] = first.wallMs;
    state.counters["longest_construct_ms"] = longest.wallMs;
    state.counters["longest_construct_cpu_ms"] = longest.cpuMs;
    state.counters["mean_cpu_ms"] = cpuTotal / static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
    orvel::bench::holdBudget(state, longest.wallMs, orvel::bench::kEditorOpenBudgetMs, "construct_ms");
}
BENCHMARK(BM_SkarvoEditorConstruct)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
