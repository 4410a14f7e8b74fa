// The longest time the GUI thread stays away from its event loop while a hub
// is plugged in at run time (emulated, 1 ms per report), from the plug until
// its card is listed. A 1 ms timer on the GUI thread measures the gaps
// between its calls; the budget is one 16 ms frame. Needs a display.

#include "BenchToolkit.h"
#include "Budget.h"
#include "device/ui/wxtyUsbManager.h"
#include "sim/EmulatorCatalog.h"
#include "sim/FakeHidTransport.h"

#include <benchmark/benchmark.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include <algorithm>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// Runs the event loop with a 1 ms probe: plugs the hub 100 ms in, ends 100 ms
// after its card was listed (or after 20 s). Returns the longest gap between
// two probe calls after the plug, in ms; negative when the hub never showed.
double longestStallAroundHubPlug(orvel::sim::FakeHidTransport& transport, wxtyUsbManager& manager) {
    wxEventLoop loop;
    wxTimer probe;
    const Clock::time_point start = Clock::now();
    Clock::time_point last = start;
    Clock::time_point plugged{};
    Clock::time_point listed{};
    double longest = 0;
    bool seen = false;
    probe.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        const Clock::time_point now = Clock::now();
        if (plugged != Clock::time_point{}) {
            longest = std::max(longest, std::chrono::duration<double, std::milli>(now - last).count());
        }
        last = now;
        if (plugged == Clock::time_point{} && now - start > std::chrono::milliseconds(100)) {
            transport.plug(orvel::sim::createEmulator("164"));
            plugged = Clock::now();
            last = plugged;
        }
        if (!seen && manager.FindDeviceByModel(164) != nullptr) {
            seen = true;
            listed = now;
        }
        if ((seen && now - listed > std::chrono::milliseconds(100)) || now - start > std::chrono::seconds(20)) {
            loop.Exit();
        }
    });
    probe.Start(1);
    loop.Run();
    probe.Stop();
    return seen ? longest : -1;
}

void BM_GuiStallOnHubHotPlug(benchmark::State& state) {
    if (!orvel::bench::toolkitStarted()) {
        state.SkipWithError("the program's window needs a display: run under xvfb-run -a");
        return;
    }
    double worst = 0;
    for (auto _ : state) {
        orvel::sim::ScopedFakeTransport transport;
        transport->setRecordLimit(0);
        transport->setLatency(std::chrono::milliseconds(1));
        auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(260, 600));
        auto* manager = new wxtyUsbManager(frame, 20001);
        frame->Show();
        const double stall = longestStallAroundHubPlug(*transport, *manager);
        frame->Destroy();
        wxTheApp->ProcessIdle();  // deletes the frame; its list joins its worker
        if (stall < 0) {
            state.SkipWithError("the hub was not listed within 20 s");
            return;
        }
        worst = std::max(worst, stall);
    }
    state.counters["max_stall_ms"] = worst;
    orvel::bench::holdBudget(state, worst, 16.0, "stall_ms");
}
BENCHMARK(BM_GuiStallOnHubHotPlug)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
