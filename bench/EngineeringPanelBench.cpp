// Building the reverb engineering panel: the constructor with a device
// argument (none here, as with no pedal connected), which runs the layout
// builder over the whole frame, makes the bindings, hides the groups and sets
// the knobs' range. The panel records how long each phase of its creation
// took; the benchmark reports the median of each beside the median whole
// construction. Needs a display (xvfb-run -a).

#include "BenchToolkit.h"
#include "Budget.h"
#include "engineering/TY261_Test_Editor.h"
#include "engineering/TestEditorGroups.h"
#include "engineering/TestEditorLayout.h"
#include "widgets/ToolkitWrappers.h"

#include <benchmark/benchmark.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The whole construction, phases and all, must stay under a second.
constexpr double kEngineeringPanelCreateBudgetMs = 1000.0;

double median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

double toMs(std::chrono::nanoseconds duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

struct Construction {
    double wholeMs = 0;
    TY261_Test_Editor::CreateTimings phases;
};

void BM_EngineeringPanelConstruction(benchmark::State& state) {
    if (!orvel::bench::toolkitStarted()) {
        state.SkipWithError("the panel needs a display: run under xvfb-run -a");
        return;
    }
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1200, 900));
    frame->Show();
    wxTheApp->ProcessIdle();

    // One construction with its phases; the destruction and the idle
    // handling after it are not timed.
    auto createOnce = [&] {
        Construction made;
        TY261_Test_Editor::recordCreateTimings(&made.phases);
        const Clock::time_point start = Clock::now();
        auto* panel =
            new TY261_Test_Editor(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, nullptr);
        made.wholeMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        TY261_Test_Editor::recordCreateTimings(nullptr);
        panel->Destroy();
        wxTheApp->ProcessIdle();
        return made;
    };
    // The first construction loads the toolkit's fonts and theme for these
    // control kinds, as the main window has long done before the panel opens.
    const double first = createOnce().wholeMs;
    std::vector<double> whole;
    std::vector<double> builder;
    std::vector<double> settings;
    std::vector<double> bindings;
    std::vector<double> pages;
    std::vector<double> finalLayout;
    for (auto _ : state) {
        const Construction made = createOnce();
        whole.push_back(made.wholeMs);
        builder.push_back(toMs(made.phases.builder));
        settings.push_back(toMs(made.phases.settings));
        bindings.push_back(toMs(made.phases.bindings));
        pages.push_back(toMs(made.phases.pages));
        finalLayout.push_back(toMs(made.phases.finalLayout));
        state.SetIterationTime(made.wholeMs / 1000.0);
    }
    frame->Destroy();
    wxTheApp->ProcessIdle();
    const double medianWhole = median(whole);
    state.counters["first_create_ms"] = first;
    state.counters["median_create_ms"] = medianWhole;
    state.counters["longest_create_ms"] = whole.empty() ? 0 : *std::max_element(whole.begin(), whole.end());
    state.counters["builder_ms"] = median(builder);
    state.counters["settings_ms"] = median(settings);
    state.counters["bindings_ms"] = median(bindings);
    state.counters["pages_ms"] = median(pages);
    state.counters["final_layout_ms"] = median(finalLayout);
    orvel::bench::holdBudget(state, medianWhole, kEngineeringPanelCreateBudgetMs, "create_ms");
}
BENCHMARK(BM_EngineeringPanelConstruction)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

// Where the builder's time goes: each group box built on its own from its
// description, through the same walk Create runs, into a plain host window.
// The whole construction above is what the budget holds; this names the
// groups that make it up.
void BM_EngineeringGroupBuild(benchmark::State& state) {
    namespace layout = orvel::engineering::layout;
    if (!orvel::bench::toolkitStarted()) {
        state.SkipWithError("the panel needs a display: run under xvfb-run -a");
        return;
    }
    struct Group {
        const char* counter;
        std::vector<layout::Node> (*contents)();
    };
    const Group groups[] = {
        {"common_ms", layout::commonControls},
        {"lofi_duck_swell_ms", layout::lofiDuckSwellControls},
        {"lofi_destructive_ms", layout::lofiDestructiveControls},
        {"lofi_formant_ms", layout::lofiFormantControls},
        {"tremolo_ms", layout::tremoloControls},
        {"pitch_detune_ms", layout::pitchDetuneControls},
        {"pitch_sequencer_ms", layout::pitchSequencerControls},
        {"pitch_double_ms", layout::pitchDoubleControls},
        {"spring_ms", layout::springControls},
        {"reverse_ms", layout::reverseControls},
        {"hall_ms", layout::hallControls},
        {"laser_ms", layout::laserControls},
        {"plate_ms", layout::plateControls},
        {"comb_ms", layout::combControls},
    };
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1200, 900));
    frame->Show();
    wxTheApp->ProcessIdle();
    // The members the walk stores into; this panel never gets a window.
    auto sink = std::make_unique<TY261_Test_Editor>();
    auto buildOnce = [&](const Group& group) {
        auto* host = new wxPanel(frame);
        auto* sizer = new wxtyBoxSizer(wxVERTICAL);
        host->SetSizer(sizer);
        const layout::Node node = layout::box({.caption = "group", .orientation = wxHORIZONTAL}, group.contents());
        const Clock::time_point start = Clock::now();
        layout::build(*sink, *host, *sizer, node);
        host->Layout();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        host->Destroy();
        wxTheApp->ProcessIdle();
        return ms;
    };
    for (const Group& group : groups) {
        buildOnce(group);
    }
    std::vector<std::vector<double>> times(std::size(groups));
    for (auto _ : state) {
        double total = 0;
        for (std::size_t i = 0; i < std::size(groups); ++i) {
            const double ms = buildOnce(groups[i]);
            times[i].push_back(ms);
            total += ms;
        }
        state.SetIterationTime(total / 1000.0);
    }
    frame->Destroy();
    wxTheApp->ProcessIdle();
    for (std::size_t i = 0; i < std::size(groups); ++i) {
        state.counters[groups[i].counter] = median(times[i]);
    }
}
BENCHMARK(BM_EngineeringGroupBuild)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
