// Filling the device preset list pane with 128 locations (as the frame does
// after a device was selected) followed by the pane's repaint, on a shown
// frame; the budget is one 16 ms frame. Needs a display.

#include "BenchToolkit.h"
#include "Budget.h"
#include "device/StoredRecords.h"
#include "device/ui/PresetViewer.h"
#include "device/wxtyUsbDevice.h"

#include <benchmark/benchmark.h>
#include <wx/frame.h>

#include <vector>

namespace {

std::vector<TYPresetLocation> userLocations(int count) {
    std::vector<TYPresetLocation> locations(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        TYPresetLocation& location = locations[static_cast<std::size_t>(i)];
        location.number = i;
        location.address = 0x40000 + orvel::kFlashSectorSize * i;
        location.valid = i % 3 != 0;
        location.hasName = i % 2 == 0;
        location.name = wxString::Format("Preset %d", i) + wxString(' ', 22);
    }
    return locations;
}

void BM_PresetPaneFill(benchmark::State& state) {
    if (!orvel::bench::toolkitStarted()) {
        state.SkipWithError("no display");
        return;
    }
    auto* frame = new wxFrame(nullptr, wxID_ANY, "pane bench", wxDefaultPosition, wxSize(500, 700));
    auto* pane = new PresetViewer(frame);
    wxtyUsbDevice device;  // an unopened device: the pane only shows rows here
    device.m_name = "Bench";
    pane->SetDevice(&device);
    const std::vector<TYPresetLocation> locations = userLocations(128);
    frame->Show();
    pane->SetPresetLocations(locations);
    pane->Update();
    wxYield();  // mapped and painted once

    orvel::bench::WallTimer timer;
    std::int64_t fills = 0;
    for (auto _ : state) {
        timer.start();
        pane->SetPresetLocations(locations);
        pane->Update();
        timer.stop();
        ++fills;
    }
    frame->Destroy();
    wxYield();

    const double fillMs = timer.totalMs() / static_cast<double>(fills);
    state.counters["fill_and_repaint_ms"] = fillMs;
    orvel::bench::holdBudget(state, fillMs, 16.0, "fill_and_repaint_ms");
}
BENCHMARK(BM_PresetPaneFill)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
