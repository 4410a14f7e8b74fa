// Refreshing the hub editor's scene view: five scene cells each given a pedal
// (name, engine text, thumbnail through the image cache, engage buttons,
// layout) and then one repaint of the shown view, timed until the display
// server has drawn it; the budget is one 16 ms frame. The pedals alternate between two scenes so that every call
// changes what a cell shows. Needs a display.

#include "BenchToolkit.h"
#include "Budget.h"
#include "ShownRepaint.h"
#include "hub/HubEditorPalette.h"
#include "hub/HubSceneCell.h"

#include <benchmark/benchmark.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/sizer.h>

#include <array>
#include <cstdio>
#include <vector>

namespace {

HUB_PEDAL_DATA scenePedal(int productId, std::uint8_t engaged, std::uint8_t value) {
    HUB_PEDAL_DATA record;
    record.productId = static_cast<std::uint16_t>(productId);
    record.engaged = engaged;
    record.midiChannel = value % 16;
    record.paramCount = 60;
    record.params.fill(value);
    return record;
}

void BM_HubSceneCellsRefresh(benchmark::State& state) {
    if (!orvel::bench::toolkitStarted()) {
        state.SkipWithError("no display");
        return;
    }
    wxInitAllImageHandlers();
    const HubEditorPalette palette(false);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "hub cells bench", wxDefaultPosition, wxSize(600, 700));
    frame->SetBackgroundColour(palette.scene);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    std::vector<HubSceneCell*> cells;
    for (int i = 0; i < 5; ++i) {
        auto* cell = new HubSceneCell(frame, 14510 + i, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
        cell->SetEngagedColours(palette.engaged, palette.bypassed);
        cell->SetHighlightColours(palette.selected, palette.scene);
        sizer->Add(cell, 1, wxEXPAND | wxTOP | wxBOTTOM, 5);
        cells.push_back(cell);
    }
    frame->SetSizer(sizer);
    const std::array<std::array<HUB_PEDAL_DATA, 5>, 2> scenes{{
        {scenePedal(263, 1, 3), scenePedal(244, 1, 12), scenePedal(270, 0, 1), scenePedal(249, 1, 0),
         scenePedal(252, 0, 2)},
        {scenePedal(240, 0, 5), scenePedal(263, 2, 1), scenePedal(260, 1, 7), scenePedal(248, 1, 9),
         scenePedal(262, 1, 4)},
    }};
    frame->Show();
    for (const auto& scene : scenes) {  // thumbnails decoded once, as after the first scene
        for (int i = 0; i < 5; ++i) {
            cells[i]->SetPedalData(&scene[i], i);
        }
    }
    frame->Layout();
    frame->Update();
    wxYield();  // mapped and painted once

    orvel::bench::WallTimer timer;
    std::int64_t refreshes = 0;
    double cpuMs = 0;
    for (auto _ : state) {
        const auto& scene = scenes[refreshes % 2];
        orvel::bench::syncDisplay();
        const double cpuBefore = orvel::bench::threadCpuMs();
        timer.start();
        for (int i = 0; i < 5; ++i) {
            cells[i]->SetPedalData(&scene[i], i);
        }
        frame->Layout();
        frame->Refresh();
        frame->Update();
        orvel::bench::syncDisplay();
        timer.stop();
        cpuMs += orvel::bench::threadCpuMs() - cpuBefore;
        ++refreshes;
    }
    frame->Destroy();
    wxYield();

    const double refreshMs = timer.totalMs() / static_cast<double>(refreshes);
    state.counters["five_cells_and_paint_ms"] = refreshMs;
    state.counters["gui_cpu_ms"] = cpuMs / static_cast<double>(refreshes);
    state.counters["load"] = orvel::bench::loadAverage();
    std::fprintf(stderr, "hub scene cells: %.2f ms, GUI CPU %.2f ms, load %.2f\n", refreshMs,
                 cpuMs / static_cast<double>(refreshes), orvel::bench::loadAverage());
    orvel::bench::holdBudget(state, refreshMs, 16.0, "five_cells_and_paint_ms");
}
BENCHMARK(BM_HubSceneCellsRefresh)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
