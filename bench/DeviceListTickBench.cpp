// What one tick of the device list costs when nothing changed, with four
// devices plugged: the enumeration through the fake transport (shown on its
// own for comparison) and the check that the set of devices is the same.
// The device list is a window: the benchmark needs a display (xvfb-run -a).

#include "device/HidTransport.h"
#include "device/Vendor.h"
#include "device/ui/wxtyUsbManager.h"
#include "sim/FakeHidTransport.h"
#include "sim/TY24XEmulator.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>

#include <chrono>

namespace {

class BenchApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

bool toolkitStarted() {
    static const bool started = [] {
        wxApp::SetInstance(new BenchApp);
        int argc = 1;
        char name[] = "orvel-bench";
        char* argv[] = {name, nullptr};
        return wxEntryStart(argc, argv) && wxTheApp->CallOnInit();
    }();
    return started;
}

void plugFourPedals(orvel::sim::FakeHidTransport& transport) {
    for (int model : {240, 248, 250, 270}) {
        transport.plug(std::make_shared<orvel::sim::TY24XEmulator>(model));
    }
}

void BM_DeviceListTickUnchanged(benchmark::State& state) {
    if (!toolkitStarted()) {
        state.SkipWithError("the device list needs a display: run under xvfb-run -a");
        return;
    }
    orvel::sim::ScopedFakeTransport transport;
    plugFourPedals(*transport);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench");
    auto* manager = new wxtyUsbManager(frame, 20001);
    manager->DisconnectTimer();
    wxTimer timer;
    wxTimerEvent event(timer);
    manager->OnUsbTimer(event);  // the first tick
    // The pedals are listed as their identifications end on the list's worker.
    manager->GetList().waitUntilIdle(std::chrono::seconds(20));
    wxTheApp->ProcessPendingEvents();
    if (manager->GetDeviceList().size() != 4) {
        state.SkipWithError("the four pedals were not listed");
    }
    for (auto _ : state) {
        manager->OnUsbTimer(event);
    }
    frame->Destroy();
    wxTheApp->ProcessIdle();  // deletes the frame
}
BENCHMARK(BM_DeviceListTickUnchanged)->Unit(benchmark::kMicrosecond);

// The enumeration alone, as the fake transport answers it.
void BM_FakeEnumerationOfFourDevices(benchmark::State& state) {
    orvel::sim::ScopedFakeTransport transport;
    plugFourPedals(*transport);
    for (auto _ : state) {
        benchmark::DoNotOptimize(orvel::hidTransport().enumerate(orvel::kTessalyVendorId, 0));
    }
}
BENCHMARK(BM_FakeEnumerationOfFourDevices)->Unit(benchmark::kMicrosecond);

}  // namespace
