// Opening the foot controller's editor on the emulated controller with every
// record programmed, at 1 ms per report as the other editor-open benchmarks
// pace their devices: GandrelMain's construction reads the whole controller
// (begin transfer, 1,034 exchanges of 32 bytes, end transfer) behind the
// process's progress window (the prompter's stand-in here, as in the other
// benchmarks). The transfer commands get no reply and cost no latency, so the
// floor is 1,034 exchanges x 1 ms; the wall time of an open is held to 1.05 x
// that floor. The process's CPU time during the open is reported beside it.
// BM_GandrelOpenWindow times the window's own part of an open apart.
// Needs a display (xvfb-run -a).

#include "BenchToolkit.h"
#include "Budget.h"
#include "Clocks.h"
#include "EditorOpenHarness.h"
#include "TransportPace.h"
#include "device/models/ProductTable.h"
#include "device/models/TY165_USB.h"
#include "midi/ui/GandrelMain.h"
#include "sim/EmulatedDevice.h"
#include "sim/EmulatorCatalog.h"
#include "sim/FakeHidTransport.h"

#include <benchmark/benchmark.h>
#include <wx/frame.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;
using orvel::bench::processCpuMs;

constexpr double kOpenExchanges = 1034;

struct Open {
    double wallMs = 0;
    double cpuMs = 0;
    std::uint64_t answered = 0;  // requests the controller replied to
};

void BM_GandrelOpen(benchmark::State& state) {
    if (!orvel::bench::toolkitStarted()) {
        state.SkipWithError("the editor needs a display: run under xvfb-run -a");
        return;
    }
    orvel::sim::ScopedFakeTransport transport;
    transport->setRecordLimit(0);
    const double latencyMs = orvel::bench::kEditorOpenReportLatencyMs;
    transport->setLatency(std::chrono::milliseconds(orvel::bench::kEditorOpenReportLatencyMs));
    // What one round trip really takes on this machine at that latency.
    const double paceMs = orvel::bench::transportPaceMs(*transport, 200);

    const std::shared_ptr<orvel::sim::DeviceEmulator> emulator = orvel::sim::createEmulator("165");
    const std::string path = transport->plug(emulator);
    std::unique_ptr<wxtyUsbDevice> device = createDeviceForProduct(orvel::sim::constructionFor(*emulator, path));
    auto* controller = dynamic_cast<TY165_USB*>(device.get());
    if (controller == nullptr || !controller->open()) {
        state.SkipWithError("the emulated controller did not open");
        return;
    }
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1200, 800));
    frame->Show();
    wxTheApp->ProcessIdle();

    auto openOnce = [&] {
        Open open;
        const std::uint64_t answeredBefore = transport->answeredRequestCount();
        const double cpuBefore = processCpuMs();
        const Clock::time_point start = Clock::now();
        auto* editor = new GandrelMain(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, controller);
        open.wallMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        open.cpuMs = processCpuMs() - cpuBefore;
        open.answered = transport->answeredRequestCount() - answeredBefore;
        editor->Destroy();
        wxTheApp->ProcessIdle();
        return open;
    };
    // The first open loads the toolkit's fonts and theme for these control
    // kinds, as the main window has long done before an editor opens.
    const Open first = openOnce();
    Open longest;
    double cpuTotal = 0;
    for (auto _ : state) {
        const Open open = openOnce();
        if (open.answered != static_cast<std::uint64_t>(kOpenExchanges)) {
            state.SkipWithError("the editor did not read the whole controller");
            break;
        }
        longest = open.wallMs > longest.wallMs ? open : longest;
        cpuTotal += open.cpuMs;
        state.SetIterationTime(open.wallMs / 1000.0);
    }
    frame->Destroy();
    wxTheApp->ProcessIdle();

    const double floorMs = kOpenExchanges * latencyMs;
    state.counters["first_open_ms"] = first.wallMs;
    state.counters["longest_open_ms"] = longest.wallMs;
    state.counters["longest_open_cpu_ms"] = longest.cpuMs;
    state.counters["mean_cpu_ms"] = cpuTotal / static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
    state.counters["exchanges"] = static_cast<double>(longest.answered);
    state.counters["floor_ms"] = floorMs;
    state.counters["ratio_to_floor"] = longest.wallMs / floorMs;
    state.counters["transport_pace_ms"] = paceMs;
    orvel::bench::holdBudget(state, longest.wallMs, orvel::bench::kPaceFactor * floorMs, "open_ms");
}
BENCHMARK(BM_GandrelOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The window's own part of an open: the same open from a controller that
// answers at once, timed from the command to the window shown, laid out and
// drawn (its construction, the read's hand-over, the lists filled with the
// names, the first layout and paint). The read itself costs next to nothing
// here, so this is what the open adds to the transport's time.
constexpr double kOpenWindowBudgetMs = 300.0;

void BM_GandrelOpenWindow(benchmark::State& state) {
    if (!orvel::bench::toolkitStarted()) {
        state.SkipWithError("the editor needs a display: run under xvfb-run -a");
        return;
    }
    orvel::sim::ScopedFakeTransport transport;
    transport->setRecordLimit(0);
    transport->setLatency(std::chrono::milliseconds(0));

    const std::shared_ptr<orvel::sim::DeviceEmulator> emulator = orvel::sim::createEmulator("165");
    const std::string path = transport->plug(emulator);
    std::unique_ptr<wxtyUsbDevice> device = createDeviceForProduct(orvel::sim::constructionFor(*emulator, path));
    auto* controller = dynamic_cast<TY165_USB*>(device.get());
    if (controller == nullptr || !controller->open()) {
        state.SkipWithError("the emulated controller did not open");
        return;
    }
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1200, 800));
    frame->Show();
    wxTheApp->ProcessIdle();

    // Everything the toolkit has queued, handled: the layout, the paint.
    const auto settle = [&] {
        frame->Update();
        for (int handled = 0; handled < 10000 && wxTheApp->Pending(); ++handled) {
            wxTheApp->Dispatch();
        }
        wxTheApp->ProcessIdle();
    };
    const auto openOnce = [&] {
        const Clock::time_point start = Clock::now();
        auto* editor = new GandrelMain(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, controller);
        frame->Layout();
        settle();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        editor->Destroy();
        wxTheApp->ProcessIdle();
        return ms;
    };
    const double first = openOnce();
    double longest = 0;
    for (auto _ : state) {
        const double ms = openOnce();
        longest = std::max(longest, ms);
        state.SetIterationTime(ms / 1000.0);
    }
    frame->Destroy();
    wxTheApp->ProcessIdle();
    state.counters["first_open_ms"] = first;
    state.counters["longest_open_ms"] = longest;
    orvel::bench::holdBudget(state, longest, kOpenWindowBudgetMs, "window_ms");
}
BENCHMARK(BM_GandrelOpenWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
