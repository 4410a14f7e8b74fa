// The first paint of the synth editor's whole page (model 249, offline):
// twenty-one sections of knobs, choices, toggles, monitors, sequencer
// displays, readouts, spins and labels. Needs a display.
//
// Each iteration builds a fresh page (not timed), so every control paints
// for the first time, with nothing in its paint cache. The budgeted figure
// is the program's own drawing of every control it draws itself, the way
// their paint handlers do it (a graphics context made for the paint, the
// control's Render, the context gone), over a bitmap rather than the
// window, so the whole page counts whatever the screen shows of it. The
// budget is one 16 ms frame per 100 controls on the page. Beside it, as
// figures only, the toolkit's first paint of another fresh page as far as
// the screen shows it (the toolkit's own labels, spins and button included),
// wall and CPU time; on the test machines' virtual display that is mostly
// software rasterising.

#include "BenchToolkit.h"
#include "Budget.h"
#include "Clocks.h"
#include "ShownRepaint.h"
#include "editors/qy9/TY249_QY9_Editor.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomMonitor.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSequencer.h"
#include "widgets/wxtyCustomToggle.h"
#include "widgets/wxtyStatusLabel.h"

#include <benchmark/benchmark.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/graphics.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

using Render = std::function<void(wxGraphicsContext&)>;
using orvel::bench::threadCpuMs;

template <class Control>
bool addRender(wxWindow* window, std::vector<Render>& renders) {
    auto* control = dynamic_cast<Control*>(window);
    if (control == nullptr) {
        return false;
    }
    renders.push_back([control](wxGraphicsContext& gc) { control->Render(gc); });
    return true;
}

struct Page {
    std::vector<Render> renders;  // every window the program draws itself, panels included
    wxSize largest;
    int controls = 0;  // the controls on the page: all its windows but panels and labels
};

void collect(wxWindow& parent, Page& page) {
    for (wxWindow* child : parent.GetChildren()) {
        const bool drawn =
            addRender<wxtyColorKnob>(child, page.renders) || addRender<wxtyCustomChoice>(child, page.renders) ||
            addRender<wxtyCustomToggle>(child, page.renders) || addRender<wxtyCustomMonitor>(child, page.renders) ||
            addRender<wxtyCustomSequencer>(child, page.renders) || addRender<wxtyStatusLabel>(child, page.renders) ||
            addRender<wxtyCustomPanel>(child, page.renders);
        if (drawn) {
            page.largest.IncTo(child->GetClientSize());
        }
        if (dynamic_cast<wxtyCustomPanel*>(child) == nullptr && dynamic_cast<wxtyStaticText*>(child) == nullptr) {
            ++page.controls;
        }
        collect(*child, page);
    }
}

// The whole page, laid out in a frame as tall as it, on `frame`.
TY249_QY9_Editor* buildPage(wxFrame& frame) {
    auto* editor = new TY249_QY9_Editor(&frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, nullptr);
    frame.SetClientSize(editor->GetBestSize());
    frame.Layout();
    return editor;
}

void BM_QY9PageFirstPaint(benchmark::State& state) {
    if (!orvel::bench::toolkitStarted()) {
        state.SkipWithError("the editor needs a display: run under xvfb-run -a");
        return;
    }
    auto* frame = new wxFrame(nullptr, wxID_ANY, "qy9 paint bench");
    frame->Show();
    // A first page loads the toolkit's fonts and theme, as the main window
    // has long done before an editor opens.
    buildPage(*frame)->Destroy();
    wxTheApp->ProcessIdle();

    orvel::bench::WallTimer own;
    orvel::bench::WallTimer shown;
    double shownCpuMs = 0;
    double longestOwnMs = 0;
    int controls = 0;
    int painted = 0;
    std::int64_t pages = 0;
    for (auto _ : state) {
        TY249_QY9_Editor* editor = buildPage(*frame);
        Page page;
        collect(*editor->GetScrolledWindow(), page);
        controls = page.controls;
        painted = static_cast<int>(page.renders.size());
        wxBitmap bitmap(page.largest, 24);
        wxMemoryDC dc(bitmap);

        const double before = own.totalMs();
        own.start();
        for (const Render& render : page.renders) {
            std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
            gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
            render(*gc);
        }
        own.stop();
        longestOwnMs = std::max(longestOwnMs, own.totalMs() - before);
        dc.SelectObject(wxNullBitmap);

        editor->Destroy();
        wxTheApp->ProcessIdle();

        // Another fresh page's first paint through the toolkit: the toolkit
        // places and maps its new windows and paints them in its event loop,
        // and the display has drawn them (a repaint before that would find
        // nothing mapped to paint).
        editor = buildPage(*frame);
        orvel::bench::syncDisplay();
        const double cpuBefore = threadCpuMs();
        shown.start();
        wxYield();
        orvel::bench::syncDisplay();
        shown.stop();
        shownCpuMs += threadCpuMs() - cpuBefore;
        editor->Destroy();
        wxTheApp->ProcessIdle();
        ++pages;
    }
    frame->Destroy();
    wxTheApp->ProcessIdle();

    const double ownMs = own.totalMs() / static_cast<double>(pages);
    const double budgetMs = 16.0 * controls / 100.0;
    state.counters["controls"] = controls;
    state.counters["windows_drawn"] = painted;
    state.counters["own_paint_ms"] = ownMs;
    state.counters["longest_own_paint_ms"] = longestOwnMs;
    state.counters["per_100_controls_ms"] = ownMs * 100.0 / std::max(controls, 1);
    state.counters["shown_paint_wall_ms"] = shown.totalMs() / static_cast<double>(pages);
    state.counters["shown_paint_cpu_ms"] = shownCpuMs / static_cast<double>(pages);
    orvel::bench::holdBudget(state, ownMs, budgetMs, "own_paint_ms");
}
BENCHMARK(BM_QY9PageFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(20);

// The shown page repainted whole, as when the editor's window is uncovered
// or a page of values arrives: every paint handler on the page has run and
// the display server has drawn it before the clock stops. Budget: one 16 ms
// frame per 100 controls on the page.
void BM_QY9PageRepaint(benchmark::State& state) {
    if (!orvel::bench::toolkitStarted()) {
        state.SkipWithError("the editor needs a display: run under xvfb-run -a");
        return;
    }
    auto* frame = new wxFrame(nullptr, wxID_ANY, "qy9 repaint bench");
    frame->Show();
    TY249_QY9_Editor* editor = buildPage(*frame);
    Page page;
    collect(*editor->GetScrolledWindow(), page);
    frame->Update();
    wxYield();                           // mapped at the page's size
    orvel::bench::repaintShown(*frame);  // painted once: fonts, images and caches are warm

    double wallMs = 0;
    double cpuMs = 0;
    std::int64_t repaints = 0;
    for (auto _ : state) {
        const orvel::bench::RepaintCost cost = orvel::bench::repaintShown(*frame);
        wallMs += cost.wallMs;
        cpuMs += cost.cpuMs;
        ++repaints;
    }
    frame->Destroy();
    wxTheApp->ProcessIdle();

    const double repaintMs = wallMs / static_cast<double>(repaints);
    const double budgetMs = 16.0 * page.controls / 100.0;
    state.counters["controls"] = page.controls;
    state.counters["repaint_ms"] = repaintMs;
    state.counters["gui_cpu_ms"] = cpuMs / static_cast<double>(repaints);
    state.counters["load"] = orvel::bench::loadAverage();
    std::fprintf(stderr, "synth page repaint: %d controls, %.2f ms (budget %.2f), GUI CPU %.2f ms, load %.2f\n",
                 page.controls, repaintMs, budgetMs, cpuMs / static_cast<double>(repaints),
                 orvel::bench::loadAverage());
    orvel::bench::holdBudget(state, repaintMs, budgetMs, "repaint_ms");
}
BENCHMARK(BM_QY9PageRepaint)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
