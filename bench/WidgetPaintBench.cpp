// The paint cost of each of the program's own controls (see BM_WidgetPaint).
// Needs a display.
//
// A widget family adds its controls as rows of kControls.

#include "BenchToolkit.h"
#include "Budget.h"
#include "Clocks.h"
#include "ShownRepaint.h"
#include "base/ResourceFolder.h"
#include "ui/PedalThumbnails.h"
#include "widgets/wxtyBandSplitDisplay.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomDualSlider.h"
#include "widgets/wxtyCustomEQ.h"
#include "widgets/wxtyCustomGraph.h"
#include "widgets/wxtyCustomMonitor.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSequencer.h"
#include "widgets/wxtyCustomSingleSlider.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyCustomToggle.h"
#include "widgets/wxtyFlatButton.h"
#include "widgets/wxtyImageButton.h"
#include "widgets/wxtyImageView.h"
#include "widgets/wxtyInfo.h"
#include "widgets/wxtyLoader.h"
#include "widgets/wxtyRangeKnob.h"
#include "widgets/wxtyStatusLabel.h"
#include "widgets/wxtyTabButton.h"

#include <benchmark/benchmark.h>
#include <wx/clntdata.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/graphics.h>
#include <wx/panel.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <numeric>
#include <vector>

namespace {

struct PaintedControl {
    const char* name;
    wxSize size;
    // Creates the control on `parent` and returns its render step.
    std::function<std::function<void(wxGraphicsContext&)>(wxWindow* parent)> create;
    // How many of the control one 16 ms frame must paint: a control that a
    // window shows once or twice, such as a graph, need not fit a hundred.
    // 0: no budget, a figure for comparison.
    int perFrame = 100;
};

template <class Control>
std::function<void(wxGraphicsContext&)> renderOf(Control* control) {
    return [control](wxGraphicsContext& gc) { control->Render(gc); };
}

// The busy indicator's spinner, kept alive by the indicator that shows it.
struct HeldAnimation : wxClientData {
    wxAnimation animation = loadLoaderAnimation(orvel::resourcePath("Loader_2.gif"));
};

const PaintedControl kControls[] = {
    {"BaselinePanel90",
     {90, 90},
     [](wxWindow* parent) {
         auto* panel = new wxPanel(parent, wxID_ANY, wxDefaultPosition, {90, 90});
         panel->SetBackgroundColour(wxColour(90, 90, 90));
         return std::function<void(wxGraphicsContext&)>([](wxGraphicsContext&) {});
     },
     0},
    {"BaselinePanel300",
     {300, 200},
     [](wxWindow* parent) {
         auto* panel = new wxPanel(parent, wxID_ANY, wxDefaultPosition, {300, 200});
         panel->SetBackgroundColour(wxColour(90, 90, 90));
         return std::function<void(wxGraphicsContext&)>([](wxGraphicsContext&) {});
     },
     0},
    {"TabButton",
     {110, 28},
     [](wxWindow* parent) {
         auto* tab = new wxtyTabButton(parent, wxID_ANY, "Cloud", wxDefaultPosition, {110, 28}, 0);
         tab->SetBackgroundColour(wxColour(0, 122, 204));
         tab->SetForegroundColour(*wxWHITE);
         return renderOf(tab);
     }},
    {"ImageButton",
     {25, 25},
     [](wxWindow* parent) {
         auto* button = new wxtyImageButton(parent, wxID_ANY, wxNullBitmap, wxDefaultPosition, {25, 25}, 0);
         button->SetImage(pedalThumbnail(252, 25, 1.0).release(), true);
         return renderOf(button);
     }},
    {"FlatButton",
     {60, 23},
     [](wxWindow* parent) {
         return renderOf(new wxtyFlatButton(parent, wxID_ANY, "Save As", wxDefaultPosition, {60, 23}, 0));
     }},
    {"ImageView",
     {90, 90},
     [](wxWindow* parent) {
         auto* view = new wxtyImageView(parent, wxID_ANY, wxDefaultPosition, {90, 90}, 0);
         view->SetImage(pedalThumbnail(262, 90, 1.0).release());
         return renderOf(view);
     }},
    {"CustomPanel",
     {300, 200},
     [](wxWindow* parent) {
         return renderOf(new wxtyCustomPanel(parent, wxID_ANY, wxDefaultPosition, {300, 200},
                                             wxTAB_TRAVERSAL | wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE,
                                             "Compressor/Expander", true, true));
     }},
    {"ColorKnob",
     {60, 50},
     [](wxWindow* parent) {
         auto* knob = new wxtyColorKnob(parent, wxID_ANY, wxDefaultPosition, {60, 50}, wxBORDER_NONE, 0, 254, 100);
         knob->SetForegroundColour(wxColour(0, 160, 60));
         return renderOf(knob);
     }},
    {"RangeKnob",
     {75, 70},
     [](wxWindow* parent) {
         auto* knob =
             new wxtyRangeKnob(parent, wxID_ANY, wxDefaultPosition, {75, 70}, wxBORDER_NONE, 0, 254, 100, 21.62);
         knob->SetRange(50, 150);
         knob->SetLinked(true);
         return renderOf(knob);
     }},
    {"CustomChoice",
     {120, 22},
     [](wxWindow* parent) {
         auto* choice =
             new wxtyCustomChoice(parent, wxID_ANY, "Select Preset...", wxDefaultPosition, {120, 22}, 0, 5, 0);
         wxArrayString items;
         items.Add("Hall");
         items.Add("Spring\r\nReverb");
         choice->Set(items);
         choice->SetSelection(0);
         return renderOf(choice);
     }},
    {"CustomToggle",
     {60, 22},
     [](wxWindow* parent) {
         auto* toggle = new wxtyCustomToggle(parent, wxID_ANY, "Boost", wxDefaultPosition, {60, 22}, 0, 5);
         toggle->SetValue(true);
         return renderOf(toggle);
     }},
    {"CustomSpin",
     {60, 22},
     [](wxWindow* parent) {
         auto* spin =
             new wxtyCustomSpin(parent, wxID_ANY, wxDefaultPosition, {60, 22}, 0, 0, 254, 1, 200, 2500, "Hz", true);
         spin->SetValue(127);
         spin->SetForegroundColour(*wxWHITE);
         spin->SetBackgroundColour(wxColour(82, 82, 82));
         return renderOf(spin);
     }},
    {"CustomMonitor",
     {50, 110},
     [](wxWindow* parent) {
         auto* monitor = new wxtyCustomMonitor(parent, wxID_ANY, "Voices", wxDefaultPosition, {50, 110}, 0, 5, 0);
         const int levels[] = {254, 180, 90, 0};
         for (int voice = 0; voice < 4; ++voice) {
             monitor->SetVoiceLevel(voice, levels[voice]);
         }
         monitor->SetVoiceActive(3, false);
         return renderOf(monitor);
     }},
    {"CustomLevel",
     {20, 160},
     [](wxWindow* parent) {
         auto* level = new wxtyCustomLevel(parent, wxID_ANY, -12, -30, 0, wxDefaultPosition, {20, 160}, 0, 1, 2);
         level->SetShowValue(true);
         return renderOf(level);
     }},
    {"Info",
     {16, 16},
     [](wxWindow* parent) {
         return renderOf(new wxtyInfo(parent, wxID_ANY, wxDefaultPosition, {16, 16}, 0, "Help"));
     }},
    {"MoreButton",
     {22, 8},
     [](wxWindow* parent) {
         return renderOf(new wxtyMoreButton(parent, wxID_ANY, wxDefaultPosition, {22, 8}, 0));
     }},
    {"StatusLabel",
     {60, 40},
     [](wxWindow* parent) {
         auto* label = new wxtyStatusLabel(parent, wxID_ANY, "Tap\r\nTempo", wxDefaultPosition, {60, 40}, 0);
         label->SetBackgroundColour(wxColour(70, 70, 70));
         label->SetForegroundColour(*wxWHITE);
         label->SetHighlight(true);
         return renderOf(label);
     }},
    {"Loader",
     {32, 32},
     [](wxWindow* parent) {
         auto* loader = new wxtyLoader(parent, wxID_ANY, wxDefaultPosition, {32, 32}, 0);
         auto* held = new HeldAnimation;
         loader->SetClientObject(held);
         loader->m_reverse = true;
         loader->SetAnimation(&held->animation);
         return renderOf(loader);  // the frame turned into a bitmap on every paint, as the window does
     }},
    {"CustomSequencer",
     {340, 150},
     [](wxWindow* parent) {
         auto* sequencer =
             new wxtyCustomSequencer(parent, wxID_ANY, "Sequencer", wxDefaultPosition, {340, 150}, 0, 5, 0);
         for (int step = 12; step < wxtyCustomSequencer::kSteps; ++step) {
             sequencer->SetStepActive(step, false);
         }
         return renderOf(sequencer);
     }},
    {"CustomEQ",
     {50, 100},
     [](wxWindow* parent) {
         auto* eq = new wxtyCustomEQ(parent, wxID_ANY, 0, -90, 90, wxDefaultPosition, {50, 100}, 0, 2);
         eq->SetValue(30);
         return renderOf(eq);
     }},
    {"CustomDualSlider",
     {30, 120},
     [](wxWindow* parent) {
         auto* slider = new wxtyCustomDualSlider(parent, wxID_ANY, 127, 0, 254, wxDefaultPosition, {30, 120}, 8, 2);
         slider->SetLinked(true);
         slider->SetValue(1, 130);  // overlapping: two half discs
         return renderOf(slider);
     }},
    {"CustomSingleSlider",
     {30, 100},
     [](wxWindow* parent) {
         auto* slider =
             new wxtyCustomSingleSlider(parent, wxID_ANY, 127, 0, 254, wxDefaultPosition, {30, 100}, 8, 1, 15, 2);
         slider->SetThumbStyle(1);  // with the dB scale
         slider->SetForegroundColour(wxColour(0, 176, 240));
         return renderOf(slider);
     }},
    // An equaliser's graph: logarithmic frequency axis, two response curves
    // of 512 points, ten handles.
    {"CustomGraph512x2",
     {300, 150},
     [](wxWindow* parent) {
         auto* graph = new wxtyCustomGraph(parent, wxID_ANY, "", wxDefaultPosition, {300, 150}, 20, 20000, -30, 30, 0,
                                           graph::kLogarithmic, graph::kLinear, 5, 22);
         graph->SetForegroundColour(*wxWHITE);
         graph->SetBackgroundColour(wxColour(70, 70, 70));
         for (int c = 0; c < 2; ++c) {
             for (int i = 0; i < 512; ++i) {
                 const double f = 20 * std::pow(1000.0, i / 511.0);
                 graph->GetCurve(c)->emplace_back(f, (c == 0 ? 12 : -9) * std::sin(std::log10(f) * (3 + c)));
             }
         }
         for (int i = 0; i < 10; ++i) {
             graph->AddPoint(30 * std::pow(2.0, i), i % 2 == 0 ? 6 : -6, graph->GetPlotRect());
         }
         return renderOf(graph);
     },
     1},
    {"BandSplitDisplay",
     {530, 50},
     [](wxWindow* parent) {
         auto* display = new wxtyBandSplitDisplay(parent, wxID_ANY, wxDefaultPosition, {530, 50}, 0, 20, 20000);
         display->SetBackgroundColour(wxColour(70, 70, 70));
         display->SetRange(20, 22000);
         display->SetSplitFrequencies({30, 60, 120, 240, 480, 960, 1920, 3840, 7680, 15000});
         return renderOf(display);
     }},
};

// Each iteration repaints a shown page of 100 of the row's control through
// the toolkit: every control's paint handler has run and the display server
// has drawn the page before the clock stops. Budget: the page within one
// 16 ms frame (for a row with a smaller perFrame, that many of the control
// within one frame). Two plain toolkit panels give what the display costs for
// a page of that area with nothing of the program's own drawing in it (no
// budget: they are the floor the controls stand on). Beside
// it, as a figure, the program's own drawing of the page alone: each
// control's Render on a graphics context made for the paint, over a bitmap.
void BM_WidgetPaint(benchmark::State& state) {
    if (!orvel::bench::toolkitStarted()) {
        state.SkipWithError("no display");
        return;
    }
    const PaintedControl& row = kControls[state.range(0)];
    state.SetLabel(row.name);
    constexpr int kPerPage = 100;
    constexpr int kColumns = 10;
    auto* frame = new wxFrame(nullptr, wxID_ANY, "paint bench");
    auto* page = new wxPanel(frame, wxID_ANY);
    std::vector<std::function<void(wxGraphicsContext&)>> renders;
    for (int i = 0; i < kPerPage; ++i) {
        auto* cell =
            new wxPanel(page, wxID_ANY, wxPoint((i % kColumns) * row.size.x, (i / kColumns) * row.size.y), row.size);
        renders.push_back(row.create(cell));
    }
    frame->SetClientSize(kColumns * row.size.x, (kPerPage / kColumns) * row.size.y);
    frame->Show();
    frame->Update();
    wxYield();  // mapped and painted once: fonts and images are warm
    orvel::bench::repaintShown(*page);

    std::vector<double> shownMs;
    double shownCpuMs = 0;
    for (auto _ : state) {
        const orvel::bench::RepaintCost cost = orvel::bench::repaintShown(*page);
        shownMs.push_back(cost.wallMs);
        shownCpuMs += cost.cpuMs;
    }
    const auto pages = static_cast<double>(shownMs.size());
    const double slowestMs = *std::max_element(shownMs.begin(), shownMs.end());
    const double meanMs = std::accumulate(shownMs.begin(), shownMs.end(), 0.0) / pages;
    // The budgeted figure is the median page: on a shared machine a page
    // now and then waits for the processor, which says nothing of the paint.
    std::nth_element(shownMs.begin(), shownMs.begin() + shownMs.size() / 2, shownMs.end());
    const double pageMs = shownMs[shownMs.size() / 2];

    constexpr int kBitmapPages = 20;
    wxBitmap bitmap(row.size, 24);
    wxMemoryDC dc(bitmap);
    orvel::bench::WallTimer own;
    own.start();
    for (int i = 0; i < kBitmapPages; ++i) {
        for (const auto& render : renders) {
            std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
            gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
            render(*gc);
        }
    }
    own.stop();
    dc.SelectObject(wxNullBitmap);
    frame->Destroy();
    wxYield();

    state.counters["shown_page_ms"] = pageMs;
    state.counters["shown_page_mean_ms"] = meanMs;
    state.counters["shown_page_cpu_ms"] = shownCpuMs / pages;
    state.counters["slowest_page_ms"] = slowestMs;
    state.counters["bitmap_page_ms"] = own.totalMs() / kBitmapPages;
    state.counters["load"] = orvel::bench::loadAverage();
    // The figures also when over budget, where the benchmark's line shows only the error.
    std::fprintf(stderr,
                 "%-20s shown %.2f ms (mean %.2f, slowest %.2f), GUI CPU %.2f ms, own drawing %.2f ms, load %.2f\n",
                 row.name, pageMs, meanMs, slowestMs, shownCpuMs / pages, own.totalMs() / kBitmapPages,
                 orvel::bench::loadAverage());
    if (row.perFrame > 0) {
        orvel::bench::holdBudget(state, pageMs, 16.0 * kPerPage / row.perFrame, "shown_page_ms");
    }
}
BENCHMARK(BM_WidgetPaint)
    ->DenseRange(0, static_cast<int>(std::size(kControls)) - 1)
    ->Iterations(31)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
