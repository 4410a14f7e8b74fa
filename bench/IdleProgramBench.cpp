// What the program costs while nothing happens: the main window over
// emulated devices (1 ms per report), an editor of each family open on its
// device as the user opens it (or none), polling a pedal whose values do not
// change, while the toolkit's own event loop runs (timers and idle turns
// included) for 30 s of wall time. The process's CPU time and the GUI
// thread's over that time are held to 1% of one core; the reports the
// devices took per second show that the editor did poll. Needs a display.
//
// ORVEL_IDLE_BENCH_SECONDS sets a shorter (or longer) window for trying
// things; the budget holds for any window.

#include "BenchToolkit.h"
#include "Budget.h"
#include "FlowStallProbe.h"
#include "TransportPace.h"
#include "app/MyApp.h"
#include "app/OrvelDesktopFrame.h"
#include "app/ProductEditors.h"
#include "device/ui/wxtyUsbManager.h"
#include "sim/EmulatorCatalog.h"
#include "sim/FakeHidTransport.h"
#include "support/TempHome.h"
#include "widgets/wxtyAuiNoteBook.h"

#include <benchmark/benchmark.h>
#include <wx/evtloop.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace idleprogram {

constexpr double kIdleCpuBudgetPercent = 1.0;
// Time for the editor's opening read, its first fill and the layouts after
// it, before the idle window begins.
constexpr int kSettleMs = 3000;

int idleWindowMs() {
    if (const char* text = std::getenv("ORVEL_IDLE_BENCH_SECONDS")) {
        const double seconds = std::atof(text);
        if (seconds > 0) return static_cast<int>(seconds * 1000.0);
    }
    return 30000;
}

double cpuMs(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Runs the toolkit's own loop, as the program's main loop runs, for `ms`.
void runLoopFor(int ms) {
    wxEventLoop loop;
    wxTimer end;
    end.Bind(wxEVT_TIMER, [&loop](wxTimerEvent&) { loop.Exit(); });
    end.StartOnce(ms);
    loop.Run();
}

struct ProgramBed {
    orvel::test::ScopedTempHome home;
    orvel::sim::ScopedFakeTransport transport;
    orvel::bench::FlowPrompter prompts;
    wxWeakRef<OrvelDesktopFrame> frame;
    std::string failure;

    explicit ProgramBed(const std::vector<std::shared_ptr<orvel::sim::DeviceEmulator>>& devices) {
        orvel::registerProductEditors();
        transport->setRecordLimit(0);
        transport->setLatency(orvel::bench::kReportLatency);
        for (const auto& device : devices) {
            transport->plug(device);
        }
        frame = new OrvelDesktopFrame(nullptr, wxID_ANY, "Orvel Desktop", wxDefaultPosition, wxSize(1200, 800),
                                      MyApp::kMainFrameStyle);
        frame->Show();
        wxtyUsbManager* list = frame->GetUsbManager();
        const bool listed = orvel::bench::runEventsUntil(
            [&] {
                return list->GetDeviceList().size() == devices.size() &&
                       list->GetList().waitUntilIdle(std::chrono::milliseconds(0)) && !wxTheApp->HasPendingEvents();
            },
            std::chrono::seconds(60));
        if (!listed) failure = "the emulated devices were not listed within 60 s";
    }

    ~ProgramBed() {
        if (frame) frame->Close(true);
        orvel::bench::runEventsUntil(
            [&] {
                wxTheApp->ProcessIdle();
                return !frame;
            },
            std::chrono::seconds(20));
    }

    wxtyUsbManager* manager() const { return frame->GetUsbManager(); }
    int indexOf(int model) const {
        const std::vector<wxtyUsbDevice*>& devices = manager()->GetDeviceList();
        for (std::size_t i = 0; i < devices.size(); ++i) {
            if (devices[i]->m_model.load() == model) return static_cast<int>(i);
        }
        return -1;
    }
    // The device selected in the "Connections" pane, then its "Open Editor".
    bool openEditor(int model) {
        const int index = indexOf(model);
        if (index < 0) return false;
        wxtyUsbDevice* device = manager()->GetDevice(index);
        manager()->SelectDevice(device);
        runLoopFor(500);
        wxCommandEvent event(wxEVT_MENU);
        event.SetInt(index);
        event.SetEventObject(device);
        frame->OnOpenEditor(event);
        return frame->GetNotebook()->GetPageCount() > 0;
    }
    // The hub selected, then "Open Editor" on the pedal of its first port.
    bool openPedalBehindHub() {
        const int index = indexOf(164);
        if (index < 0) return false;
        wxtyUsbDevice* hub = manager()->GetDevice(index);
        manager()->SelectDevice(hub);
        runLoopFor(500);
        wxCommandEvent event(wxEVT_MENU);
        event.SetInt(0);
        event.SetEventObject(hub);
        frame->OnSubDeviceOpenEditor(event);
        return frame->GetNotebook()->GetPageCount() > 0;
    }
};

struct IdleCase {
    const char* name;
    std::vector<const char*> emulators;
    // Opens what the case shows; false when it did not open.
    std::function<bool(ProgramBed&)> open;
};

std::function<bool(ProgramBed&)> editorOf(int model) {
    return [model](ProgramBed& bed) { return bed.openEditor(model); };
}

const std::vector<IdleCase>& idleCases() {
    static const std::vector<IdleCase> cases = {
        {"no_editor", {"262", "250"}, [](ProgramBed& bed) { return bed.manager()->GetDeviceList().size() == 2; }},
        {"modulation_240", {"240"}, editorOf(240)},
        {"distortion_244", {"244"}, editorOf(244)},
        {"spring_247", {"247"}, editorOf(247)},
        {"lorivan_248", {"248"}, editorOf(248)},
        {"qy9_249", {"249"}, editorOf(249)},
        {"skarvo_250", {"250"}, editorOf(250)},
        {"brovel_252", {"252"}, editorOf(252)},
        {"quintar_253", {"253"}, editorOf(253)},
        {"velmora_260", {"260"}, editorOf(260)},
        {"oskaran_262", {"262"}, editorOf(262)},
        {"dravmor_263", {"263"}, editorOf(263)},
        {"zorb_270", {"270"}, editorOf(270)},
        {"hollet_230", {"230"}, editorOf(230)},
        {"hub_164", {"164"}, editorOf(164)},
        {"vandrimel_220_via_hub", {"hub-220"}, [](ProgramBed& bed) { return bed.openPedalBehindHub(); }},
        {"foot_controller_165", {"165"}, editorOf(165)},
    };
    return cases;
}

void BM_IdleProgram(benchmark::State& state, const IdleCase& idle) {
    if (!orvel::bench::toolkitStarted()) {
        state.SkipWithError("the main window needs a display: run under xvfb-run -a");
        return;
    }
    std::vector<std::shared_ptr<orvel::sim::DeviceEmulator>> devices;
    for (const char* name : idle.emulators) {
        devices.push_back(orvel::sim::createEmulator(name));
    }
    ProgramBed bed(devices);
    if (!bed.failure.empty()) {
        state.SkipWithError(bed.failure.c_str());
        return;
    }
    double processPercent = 0;
    double guiPercent = 0;
    double reportsPerSecond = 0;
    for (auto _ : state) {
        if (!idle.open(bed)) {
            state.SkipWithError("the editor did not open");
            return;
        }
        runLoopFor(kSettleMs);
        const int windowMs = idleWindowMs();
        const std::uint64_t reportsBefore = bed.transport->outputReportCount();
        const double processBefore = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
        const double guiBefore = cpuMs(CLOCK_THREAD_CPUTIME_ID);  // this is the GUI thread
        const auto wallBefore = std::chrono::steady_clock::now();
        runLoopFor(windowMs);
        const double wallMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallBefore).count();
        processPercent = 100.0 * (cpuMs(CLOCK_PROCESS_CPUTIME_ID) - processBefore) / wallMs;
        guiPercent = 100.0 * (cpuMs(CLOCK_THREAD_CPUTIME_ID) - guiBefore) / wallMs;
        reportsPerSecond = 1000.0 * static_cast<double>(bed.transport->outputReportCount() - reportsBefore) / wallMs;
        state.SetIterationTime(wallMs / 1000.0);
    }
    double load[1] = {0};
    getloadavg(load, 1);
    state.counters["process_cpu_percent"] = processPercent;
    state.counters["gui_thread_cpu_percent"] = guiPercent;
    state.counters["reports_per_s"] = reportsPerSecond;
    state.counters["load"] = load[0];
    // Beside the counters, which a run over its budget does not print.
    std::printf("%s: process %.2f%%, GUI thread %.2f%% of one core, %.1f reports/s, load %.2f\n", idle.name,
                processPercent, guiPercent, reportsPerSecond, load[0]);
    orvel::bench::holdBudget(state, processPercent, kIdleCpuBudgetPercent, "cpu_percent");
}

const bool registered = [] {
    for (const IdleCase& idle : idleCases()) {
        benchmark::RegisterBenchmark((std::string("BM_IdleProgram/") + idle.name).c_str(),
                                     [&idle](benchmark::State& state) { BM_IdleProgram(state, idle); })
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace idleprogram
