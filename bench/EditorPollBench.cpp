// What an idle editor costs while it polls its pedal: an editor on an
// emulated model-262 pedal that answers its edit-buffer reads (1 ms per
// report, as over USB), with the default tick of 50 ms and period of 250 ms,
// polled for 10 s of wall time while the GUI thread runs its event loop and
// takes the refreshes the reads queue. The process's CPU time over that time
// is held to 1% of one core; the polling thread's own share is reported
// beside it. Needs a display.

#include "BenchToolkit.h"
#include "Budget.h"
#include "device/models/ProductTable.h"
#include "device/models/TY262_USB.h"
#include "editors/kit/wxtyEditorBase.h"
#include "sim/EmulatedDevice.h"
#include "sim/EmulatorCatalog.h"
#include "sim/FakeHidTransport.h"

#include <benchmark/benchmark.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <memory>

namespace {

constexpr double kCpuBudgetPercent = 1.0;
constexpr auto kWallTime = std::chrono::seconds(10);

double cpuMs(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Reads the edit buffer as the pedal editors do, and adds up its own
// thread's CPU time at each read.
class PollingEditor : public wxtyEditorBase {
public:
    PollingEditor(wxWindow* parent, wxtyUsbDevice* device) {
        Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
        SetDevice(device);
    }
    ~PollingEditor() override { StopPolling(); }

    void ReadDevicePreset() override {
        wxMutexLocker lock(m_deviceMutex);
        if (!PollReadMayProceed() || !IsDeviceReady()) {
            return;
        }
        if (pollThreadStartCpuMs < 0) {
            pollThreadStartCpuMs = cpuMs(CLOCK_THREAD_CPUTIME_ID);
        }
        auto* pedal = static_cast<TY262_USB*>(m_device);
        if (pedal->readEditBuffer(m_block) == orvel::Family26xDevice::kReadSucceeded) {
            ++reads;
            SetPresetEdited(pedal->m_presetEdited.load());
            UpdateCurrentPreset(pedal->m_currentPreset.load());
            PostRefreshControls();
        }
        pollThreadCpuMs = cpuMs(CLOCK_THREAD_CPUTIME_ID);
    }
    void RefreshControls() override { ++refreshes; }

    std::atomic<int> reads{0};
    int refreshes = 0;
    // The polling thread's CPU clock at its first and its latest read.
    std::atomic<double> pollThreadStartCpuMs{-1};
    std::atomic<double> pollThreadCpuMs{0};

private:
    std::array<std::uint8_t, TY262_USB::kEditBufferSize> m_block{};
};

void BM_IdleEditorPolling(benchmark::State& state) {
    if (!orvel::bench::toolkitStarted()) {
        state.SkipWithError("the editor needs a display: run under xvfb-run -a");
        return;
    }
    double processPercent = 0;
    double threadPercent = 0;
    int reads = 0;
    for (auto _ : state) {
        orvel::sim::ScopedFakeTransport transport;
        transport->setRecordLimit(0);
        transport->setLatency(std::chrono::milliseconds(1));
        auto emulator = orvel::sim::createEmulator("262");
        const std::string path = transport->plug(emulator);
        auto device =
            orvel::sim::asClass<TY262_USB>(orvel::createDeviceForProduct(orvel::sim::constructionFor(*emulator, path)));
        if (!device || !device->open()) {
            state.SkipWithError("the emulated pedal did not open");
            return;
        }
        auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(400, 300));
        auto* editor = new PollingEditor(frame, device.get());
        frame->Show();
        wxTheApp->ProcessIdle();

        wxEventLoop loop;
        wxTimer end;
        end.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { loop.Exit(); });
        const double cpuBefore = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
        const auto wallBefore = std::chrono::steady_clock::now();
        editor->StartPolling();
        end.StartOnce(static_cast<int>(std::chrono::milliseconds(kWallTime).count()));
        loop.Run();
        editor->StopPolling();
        const double wallMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallBefore).count();
        const double cpu = cpuMs(CLOCK_PROCESS_CPUTIME_ID) - cpuBefore;

        processPercent = 100.0 * cpu / wallMs;
        threadPercent = 100.0 * (editor->pollThreadCpuMs - editor->pollThreadStartCpuMs) / wallMs;
        reads = editor->reads;
        frame->Destroy();
        wxTheApp->ProcessIdle();
        device.reset();
        if (reads == 0) {
            state.SkipWithError("the editor never read its pedal");
            return;
        }
    }
    state.counters["reads"] = reads;
    state.counters["process_cpu_percent"] = processPercent;
    state.counters["poll_thread_cpu_percent"] = threadPercent;
    orvel::bench::holdBudget(state, processPercent, kCpuBudgetPercent, "cpu_percent");
}
BENCHMARK(BM_IdleEditorPolling)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
