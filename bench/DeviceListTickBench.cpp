// What the device list's 500 ms tick costs when nothing changed (budget 1 ms),
// over the real enumeration path (hidapi, with no device of the maker
// present) and over the fake transport with 1, 4 and 16 pedals listed; and
// what one paint of the "Connections" pane with four cards costs (budget one
// 16 ms frame; needs a display).

#include "BenchToolkit.h"
#include "Budget.h"
#include "Clocks.h"
#include "device/DeviceList.h"
#include "device/Vendor.h"
#include "device/hidapi/HidApiTransport.h"
#include "device/models/ModelCatalog.h"
#include "device/models/ProductTable.h"
#include "device/ui/wxtyUsbManager.h"
#include "sim/FakeHidTransport.h"
#include "sim/TY24XEmulator.h"

#include <benchmark/benchmark.h>
#include <wx/bitmap.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include <chrono>
#include <deque>
#include <functional>

namespace {

using orvel::bench::holdBudget;
using orvel::bench::threadCpuMs;

constexpr double kTickBudgetUs = 1000.0;
constexpr double kFrameBudgetMs = 16.0;

// Nobody listens; the owner's thread is the benchmark's, which runs what the
// list's worker posted when it settles the list.
class QuietObserver final : public orvel::DeviceList::Observer {
public:
    void listChanged() override {}
    void selectionChanged(int) override {}
    void repaint() override {}
};

struct HeadlessList {
    explicit HeadlessList(orvel::DeviceList::Enumerate enumerate = {})
        : list(
              observer,
              {.supports = [](int productId) { return orvel::findDeviceFactory(productId) != nullptr; },
               .create = &orvel::createDeviceForProduct,
               .counterIndex = &orvel::counterIndex},
              [this](std::function<void()> work) { posted.push_back(std::move(work)); }, std::move(enumerate)) {}
    ~HeadlessList() { list.stop(); }

    // A tick and the identifications it started, to their end.
    bool tickAndSettle() {
        list.tick();
        do {
            if (!list.waitUntilIdle(std::chrono::seconds(20))) {
                return false;
            }
            while (!posted.empty()) {
                auto work = std::move(posted.front());
                posted.pop_front();
                work();
            }
        } while (!list.waitUntilIdle(std::chrono::seconds(0)) || !posted.empty());
        return true;
    }

    QuietObserver observer;
    std::deque<std::function<void()>> posted;
    orvel::DeviceList list;
};

// The benchmark's loop of ticks with nothing changed, held to the budget.
void timeTicks(benchmark::State& state, orvel::DeviceList& list) {
    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state) {
        list.tick();
    }
    const double perTickUs =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - started).count() /
        static_cast<double>(state.iterations());
    holdBudget(state, perTickUs, kTickBudgetUs, "tick_us");
}

void BM_DeviceListTickUnchanged(benchmark::State& state) {
    orvel::sim::ScopedFakeTransport transport;
    transport->setRecordLimit(0);
    const int pedals = static_cast<int>(state.range(0));
    for (int i = 0; i < pedals; ++i) {
        transport->plug(std::make_shared<orvel::sim::TY24XEmulator>(248 + i % 6));
    }
    HeadlessList headless;
    headless.list.scanAtStart();
    if (!headless.tickAndSettle() || headless.list.devices().size() != static_cast<std::size_t>(pedals)) {
        state.SkipWithError("the pedals were not listed");
        return;
    }
    timeTicks(state, headless.list);
}
BENCHMARK(BM_DeviceListTickUnchanged)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

// The real enumeration: hidapi walks the system's HID devices every tick.
void BM_DeviceListTickOverHidapi(benchmark::State& state) {
    orvel::HidApiTransport hidapi;
    HeadlessList headless([&hidapi] { return hidapi.enumerate(orvel::kTessalyVendorId, 0); });
    headless.list.scanAtStart();
    if (!headless.tickAndSettle()) {
        state.SkipWithError("the list did not settle");
        return;
    }
    state.counters["devices"] = static_cast<double>(headless.list.devices().size());
    timeTicks(state, headless.list);
}
BENCHMARK(BM_DeviceListTickOverHidapi)->Unit(benchmark::kMicrosecond);

// One paint of the pane with four cards, into a bitmap the size of the pane.
void BM_ConnectionsPanePaint(benchmark::State& state) {
    if (!orvel::bench::toolkitStarted()) {
        state.SkipWithError("the pane needs a display: run under xvfb-run -a");
        return;
    }
    orvel::sim::ScopedFakeTransport transport;
    transport->setRecordLimit(0);
    for (int model : {240, 248, 250, 270}) {
        transport->plug(std::make_shared<orvel::sim::TY24XEmulator>(model));
    }
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(260, 600));
    auto* manager = new wxtyUsbManager(frame, 20001);
    manager->DisconnectTimer();
    wxTimer timer;
    wxTimerEvent tick(timer);
    manager->OnUsbTimer(tick);
    manager->GetList().waitUntilIdle(std::chrono::seconds(20));
    wxTheApp->ProcessPendingEvents();
    if (manager->GetDeviceList().size() != 4) {
        state.SkipWithError("the four pedals were not listed");
    }
    const wxSize size(240, 500);
    // As the pane paints: antialiased through a graphics context, into an
    // off-screen bitmap as its buffered paint does.
    wxBitmap bitmap(size);
    wxMemoryDC memory(bitmap);
    wxGCDC dc(memory);
    // The budget holds the GUI thread's own CPU time: on a virtual display the
    // wall time also counts the X server's software drawing (reported beside).
    manager->Render(dc, size);  // the first paint loads the fonts
    const auto started = std::chrono::steady_clock::now();
    const double cpuStarted = threadCpuMs();
    for (auto _ : state) {
        manager->Render(dc, size);
    }
    const double iterations = static_cast<double>(state.iterations());
    const double perPaintCpuMs = (threadCpuMs() - cpuStarted) / iterations;
    state.counters["wall_ms"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count() / iterations;
    holdBudget(state, perPaintCpuMs, kFrameBudgetMs, "paint_cpu_ms");
    frame->Destroy();
    wxTheApp->ProcessIdle();  // deletes the frame
}
BENCHMARK(BM_ConnectionsPanePaint)->Unit(benchmark::kMicrosecond);

}  // namespace
