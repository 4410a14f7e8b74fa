// The paint cost of each of the program's own controls: the control draws
// itself through its Render step on a graphics context over a bitmap, as
// its paint handler does over the buffered paint DC. Budget: a page of 100
// of one control repaints within one 16 ms frame. Needs a display.
//
// A widget family adds its controls as rows of kControls.

#include "BenchToolkit.h"
#include "Budget.h"
#include "ui/PedalThumbnails.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyFlatButton.h"
#include "widgets/wxtyImageButton.h"
#include "widgets/wxtyImageView.h"
#include "widgets/wxtyTabButton.h"

#include <benchmark/benchmark.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/graphics.h>

#include <functional>
#include <memory>

namespace {

struct PaintedControl {
    const char* name;
    wxSize size;
    // Creates the control on `parent` and returns its render step.
    std::function<std::function<void(wxGraphicsContext&)>(wxWindow* parent)> create;
};

template <class Control>
std::function<void(wxGraphicsContext&)> renderOf(Control* control) {
    return [control](wxGraphicsContext& gc) { control->Render(gc); };
}

const PaintedControl kControls[] = {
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
};

void BM_WidgetPaint(benchmark::State& state) {
    if (!orvel::bench::toolkitStarted()) {
        state.SkipWithError("no display");
        return;
    }
    const PaintedControl& row = kControls[state.range(0)];
    state.SetLabel(row.name);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "paint bench");
    const auto render = row.create(frame);
    wxBitmap bitmap(row.size, 24);
    wxMemoryDC dc(bitmap);
    orvel::bench::WallTimer timer;
    std::int64_t paints = 0;
    for (auto _ : state) {
        timer.start();
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        render(*gc);
        gc.reset();  // the drawing is flushed when the context goes
        timer.stop();
        ++paints;
    }
    dc.SelectObject(wxNullBitmap);
    frame->Destroy();
    const double perPaintUs = timer.totalMs() * 1000.0 / static_cast<double>(paints);
    state.counters["paint_us"] = perPaintUs;
    // A page of 100 of them within one frame.
    orvel::bench::holdBudget(state, perPaintUs * 100.0 / 1000.0, 16.0, "page_of_100_ms");
}
BENCHMARK(BM_WidgetPaint)->DenseRange(0, static_cast<int>(std::size(kControls)) - 1)->Unit(benchmark::kMicrosecond);

}  // namespace
