// The lo-fi pedal's editor (model 253), needing a display (xvfb-run -a):
// one "Force All" against the emulated 253 answering at once, from the
// button's handler until the pedal has every report, with the pauses between
// writes taken as zero, so what is timed is the editor's own work (the
// handlers, the filter designs, the sequence and the sender). With "Use User
// Controls" ticked and unticked. Recorded, no budget.

#include "BenchToolkit.h"
#include "device/models/TY253_USB.h"
#include "editors/quintar/TY253_Quintar_Editor.h"
#include "sim/EmulatedDevice.h"
#include "sim/TY24XEmulator.h"
#include "support/TempHome.h"

#include <benchmark/benchmark.h>
#include <wx/checkbox.h>
#include <wx/frame.h>

#include <chrono>
#include <memory>

namespace {

using QuintarPedal = orvel::sim::EmulatedDevice<TY253_USB, orvel::sim::TY24XEmulator>;

void BM_QuintarForceAll(benchmark::State& state, bool ticked) {
    if (!orvel::bench::toolkitStarted()) {
        state.SkipWithError("the editor needs a display: run under xvfb-run -a");
        return;
    }
    orvel::test::ScopedTempHome home;  // the coefficient tables go into the user's data folder
    QuintarPedal pedal(std::make_shared<orvel::sim::TY24XEmulator>(253));
    pedal.device().queryDeviceInfo();
    auto* frame = new wxFrame(nullptr, wxID_ANY, "force all", wxDefaultPosition, wxSize(1400, 900));
    auto* editor =
        new TY253_Quintar_Editor(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, &pedal.device());
    editor->SetPauseFunction([](int) {});
    if (auto* box = editor->ControlAs<wxCheckBox>(TY253_Quintar_Editor::kCheckBoxId)) {
        box->SetValue(ticked);
    }
    frame->Show();
    wxTheApp->ProcessPendingEvents();

    const auto reports = [&pedal] { return pedal.transport().outputReports(pedal.path()).size(); };
    std::size_t perRun = 0;
    for (auto _ : state) {
        const std::size_t before = reports();
        const auto start = std::chrono::steady_clock::now();
        editor->ApplyAllControls();
        editor->WaitForSends();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
        perRun = reports() - before;
    }
    state.counters["reports"] = static_cast<double>(perRun);

    frame->Destroy();
    wxTheApp->ProcessIdle();
}
BENCHMARK_CAPTURE(BM_QuintarForceAll, ticked, true)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_QuintarForceAll, unticked, false)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
