// The program's dialogs and the engineering panel from the user's command to
// the window shown, laid out and painted once: every hardware-options dialog
// through the main window's options command on its emulated device, the
// cloud publish form through the preset pane's "save to cloud" button and the
// log-in form through the user strip's log-in button, and the reverb
// engineering panel opened by the emulated launcher on each algorithm. The end
// is the first paint of the window followed by the display server having
// drawn it. Reported: the median wall time, the GUI thread's CPU time in it,
// the first opening's wall time and the load average when the case started.
// Budgets: 300 ms for a dialog, 500 ms for the engineering panel, on the
// median. Needs a display (xvfb-run -a).

#include "BenchToolkit.h"
#include "Budget.h"
#include "Clocks.h"
#include "FlowStallProbe.h"
#include "app/OrvelDesktopFrame.h"
#include "cloud/ui/PresetPaneCloudSide.h"
#include "cloud/ui/UserPanel.h"
#include "device/ui/PresetViewer.h"
#include "device/ui/wxtyUsbManager.h"
#include "device/wxtyUsbDevice.h"
#include "sim/EmulatorCatalog.h"
#include "sim/launcher/StartupOpen.h"
#include "widgets/wxtyFlatButton.h"

#include <benchmark/benchmark.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/progdlg.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace dialogshown {

using orvel::bench::Emulators;
using orvel::bench::FrameBed;
using Clock = std::chrono::steady_clock;

constexpr double kDialogShownBudgetMs = 300.0;
constexpr double kEngineeringShownBudgetMs = 500.0;
constexpr const char* kEngineeringTitle = "Reverb DSP Engineering Panel";

// Waits until the display server has handled every request sent so far. The
// benchmarks build without GTK's development headers: the call is found in
// the GTK stack the toolkit loaded.
void syncDisplay() {
    using DisplayGetter = void* (*)();
    using DisplaySync = void (*)(void*);
    static const auto getDisplay = reinterpret_cast<DisplayGetter>(dlsym(RTLD_DEFAULT, "gdk_display_get_default"));
    static const auto sync = reinterpret_cast<DisplaySync>(dlsym(RTLD_DEFAULT, "gdk_display_sync"));
    if (getDisplay != nullptr && sync != nullptr) {
        if (void* display = getDisplay()) sync(display);
    }
}

double loadAverage() {
    double load = 0;
    if (FILE* file = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(file, "%lf", &load) != 1) load = 0;
        std::fclose(file);
    }
    return load;
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// Which top-level window the command opens.
using Target = std::function<bool(wxWindow& top)>;

bool isOwnDialog(wxWindow& top) {
    return dynamic_cast<wxDialog*>(&top) != nullptr && dynamic_cast<wxGenericProgressDialog*>(&top) == nullptr;
}

struct Shown {
    bool shown = false;
    double wallMs = 0;
    double cpuMs = 0;
};

// Notes the first paint of a window of the target after the command started.
class PaintWatch final : public wxEventFilter {
public:
    explicit PaintWatch(Target target) : m_target(std::move(target)) { wxEvtHandler::AddFilter(this); }
    ~PaintWatch() override { wxEvtHandler::RemoveFilter(this); }
    PaintWatch(const PaintWatch&) = delete;
    PaintWatch& operator=(const PaintWatch&) = delete;

    int FilterEvent(wxEvent& event) override {
        if (armed && !painted && event.GetEventType() == wxEVT_PAINT) {
            auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
            wxWindow* top = window != nullptr ? wxGetTopLevelParent(window) : nullptr;
            if (top != nullptr && top->IsShown() && m_target(*top)) painted = top;
        }
        return Event_Skip;
    }

    bool armed = false;
    wxWeakRef<wxWindow> painted;

private:
    Target m_target;
};

// Runs `command` from inside a running event loop and measures until the
// target's first paint is on the display. A modal dialog is then closed, so
// the command returns; a window of its own is left to the caller.
Shown measureShown(const std::function<void()>& command, const Target& target,
                   std::chrono::seconds limit = std::chrono::seconds(30)) {
    Shown figures;
    PaintWatch watch(target);
    wxEventLoop loop;
    wxTimer probe;
    wxTimer starter;
    Clock::time_point started{};
    double cpuStarted = 0;
    bool returned = false;
    bool finished = false;
    probe.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (watch.armed && !finished) {
            if (watch.painted) {
                // The paint handlers of that paint ran; what they drew is on
                // the display once the server has caught up.
                syncDisplay();
                figures.wallMs = orvel::bench::msSince(started);
                figures.cpuMs = orvel::bench::threadCpuMs() - cpuStarted;
                figures.shown = true;
                finished = true;
            } else if (Clock::now() - started > limit) {
                finished = true;
            }
            if (finished) {
                if (auto* dialog = dynamic_cast<wxDialog*>(watch.painted.get());
                    dialog != nullptr && dialog->IsModal()) {
                    dialog->EndModal(wxID_CANCEL);
                }
                for (wxWindow* window : wxTopLevelWindows) {
                    auto* dialog = dynamic_cast<wxDialog*>(window);
                    if (dialog != nullptr && dialog->IsModal()) dialog->EndModal(wxID_CANCEL);
                }
            }
        }
        if (finished && returned) loop.Exit();
    });
    starter.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        started = Clock::now();
        cpuStarted = orvel::bench::threadCpuMs();
        watch.armed = true;
        command();
        returned = true;
        if (finished) loop.Exit();
    });
    probe.Start(1);
    starter.StartOnce(30);
    loop.Run();
    probe.Stop();
    return figures;
}

// The figures of a case's openings: the first on its own, the median of the
// rest held to the budget.
void report(benchmark::State& state, const std::string& name, const std::vector<Shown>& runs, double load,
            double budgetMs) {
    std::vector<double> wall;
    std::vector<double> cpu;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (!runs[i].shown) {
            state.SkipWithError("the window was not shown and painted within the limit");
            return;
        }
        if (i == 0 && runs.size() > 1) continue;
        wall.push_back(runs[i].wallMs);
        cpu.push_back(runs[i].cpuMs);
    }
    state.counters["first_shown_ms"] = runs.empty() ? 0 : runs.front().wallMs;
    state.counters["first_gui_cpu_ms"] = runs.empty() ? 0 : runs.front().cpuMs;
    state.counters["shown_ms"] = median(wall);
    state.counters["gui_cpu_ms"] = median(cpu);
    state.counters["longest_shown_ms"] = wall.empty() ? 0 : *std::max_element(wall.begin(), wall.end());
    state.counters["load_1min"] = load;
    // A case over its budget prints no counters: the figures go to the log.
    std::fprintf(stderr, "%s: shown %.1f ms (GUI CPU %.1f ms), first %.1f ms (GUI CPU %.1f ms), load %.2f\n",
                 name.c_str(), median(wall), median(cpu), runs.front().wallMs, runs.front().cpuMs, load);
    orvel::bench::holdBudget(state, median(wall), budgetMs, "shown_ms");
}

void click(wxWindow& window, int id) {
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(&window);
    window.GetEventHandler()->ProcessEvent(event);
}

// One hardware-options dialog: the device listed and selected, then the
// frame's options command; each opening makes the dialog anew.
void BM_HardwareOptionsShown(benchmark::State& state, const std::string& model) {
    if (!orvel::bench::toolkitStarted()) {
        state.SkipWithError("the main window needs a display: run under xvfb-run -a");
        return;
    }
    const double load = loadAverage();
    FrameBed bed(Emulators{orvel::sim::createEmulator(model)});
    if (!bed.failure.empty()) {
        state.SkipWithError(bed.failure.c_str());
        return;
    }
    wxtyUsbDevice* device = bed.model(std::stoi(model));
    if (device == nullptr || !bed.select(device, false)) {
        state.SkipWithError("the emulated device was not listed or not selected");
        return;
    }
    std::vector<Shown> runs;
    OrvelDesktopFrame* frame = bed.frame;
    for (auto _ : state) {
        const Shown shown = measureShown(
            [frame] {
                wxCommandEvent event(wxEVT_USB_DEVICE_OPTIONS);
                frame->OnHardwareOptions(event);
            },
            isOwnDialog);
        state.SetIterationTime(shown.wallMs / 1000.0);
        runs.push_back(shown);
        // The read the dialog's close may leave behind, before the next one.
        bed.settleOn([] { return true; });
    }
    report(state, "hardware options " + model, runs, load, kDialogShownBudgetMs);
}

// The cloud forms: each opening on a main window of its own, since the pane
// makes its forms on their first use and keeps them.
enum class CloudForm { publish, login };

void BM_CloudFormShown(benchmark::State& state, CloudForm form) {
    if (!orvel::bench::toolkitStarted()) {
        state.SkipWithError("the main window needs a display: run under xvfb-run -a");
        return;
    }
    const double load = loadAverage();
    // The pane gets its cloud side as the program gives it one.
    PresetViewer::setCloudPageBuilder([](PresetViewer& pane) { return buildPresetPaneCloud(pane); });
    struct BuilderReset {
        ~BuilderReset() { PresetViewer::setCloudPageBuilder(nullptr); }
    } builderReset;
    std::vector<Shown> runs;
    for (auto _ : state) {
        FrameBed bed(Emulators{orvel::sim::createEmulator("249")});
        wxtyUsbDevice* device = bed.model(249);
        if (!bed.failure.empty() || device == nullptr || !bed.select(device)) {
            state.SkipWithError("the emulated pedal was not listed or its presets not shown");
            return;
        }
        PresetViewer* pane = bed.frame->GetPresetViewer();
        std::function<void()> command;
        if (form == CloudForm::publish) {
            // As after a log-in: the session's user is known to the pane.
            {
                std::lock_guard<std::mutex> lock(*pane->m_mutex);
                pane->m_sessionUserLoaded = true;
            }
            pane->m_presetList->SetSelection(0);
            wxWindow* button = pane->m_saveToCloudButton;
            command = [button] { click(*button, button->GetId()); };
        } else {
            wxWindow* strip = nullptr;
            for (wxWindow* child : pane->GetChildren()) {
                if (dynamic_cast<UserPanel*>(child) != nullptr) strip = child;
            }
            if (strip == nullptr) {
                state.SkipWithError("the pane has no user strip");
                return;
            }
            command = [strip] { click(*strip, UserPanel::ID_LOGIN_BUTTON); };
        }
        const Shown shown = measureShown(command, isOwnDialog);
        state.SetIterationTime(shown.wallMs / 1000.0);
        runs.push_back(shown);
    }
    report(state, form == CloudForm::publish ? "publish form" : "log-in form", runs, load, kDialogShownBudgetMs);
}

// The reverb engineering panel on the listed 262, opened by the emulated
// launcher as it opens it for a screenshot (a window of its own scrolling the
// panel, `algorithm` chosen through the choice's event before it is shown).
void BM_EngineeringPanelShown(benchmark::State& state, int algorithm) {
    using orvel::sim::StartupOpenRequest;
    if (!orvel::bench::toolkitStarted()) {
        state.SkipWithError("the panel needs a display: run under xvfb-run -a");
        return;
    }
    const double load = loadAverage();
    FrameBed bed(Emulators{orvel::sim::createEmulator("262")});
    if (!bed.failure.empty() || bed.model(262) == nullptr) {
        state.SkipWithError("the emulated reverb was not listed");
        return;
    }
    const Target panelWindow = [](wxWindow& top) { return top.GetLabel() == orvel::sim::kEngineeringPanelTitle; };
    const StartupOpenRequest request{.what = StartupOpenRequest::What::engineeringPanel,
                                     .reach = StartupOpenRequest::Reach::direct,
                                     .model = 262,
                                     .algorithm = algorithm};
    std::vector<Shown> runs;
    std::string refused;
    for (auto _ : state) {
        std::unique_ptr<orvel::sim::StartupOpener> opener;
        OrvelDesktopFrame& frame = *bed.frame;
        const Shown shown = measureShown(
            [&] {
                opener = std::make_unique<orvel::sim::StartupOpener>(frame, request, 1,
                                                                     [&refused](int code, const std::string& message) {
                                                                         if (code != 0) refused = message;
                                                                     });
            },
            panelWindow);
        state.SetIterationTime(shown.wallMs / 1000.0);
        runs.push_back(shown);
        opener.reset();
        for (wxWindow* window : wxTopLevelWindows) {
            if (panelWindow(*window)) window->Destroy();
        }
        bed.settleOn([] { return true; });
        if (!refused.empty()) {
            state.SkipWithError(("the launcher did not open the panel: " + refused).c_str());
            return;
        }
    }
    report(state, "engineering panel, algorithm " + std::to_string(algorithm), runs, load, kEngineeringShownBudgetMs);
}

const bool registered = [] {
    for (const char* model :
         {"164", "165", "260", "263", "262", "248", "249", "250", "252", "270", "247", "240", "163"}) {
        const std::string name = model;
        benchmark::RegisterBenchmark(("BM_HardwareOptionsShown/" + name).c_str(),
                                     [name](benchmark::State& state) { BM_HardwareOptionsShown(state, name); })
            ->Iterations(6)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("BM_CloudFormShown/publish",
                                 [](benchmark::State& state) { BM_CloudFormShown(state, CloudForm::publish); })
        ->Iterations(4)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_CloudFormShown/login",
                                 [](benchmark::State& state) { BM_CloudFormShown(state, CloudForm::login); })
        ->Iterations(4)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    for (int algorithm = 0; algorithm <= 12; ++algorithm) {
        benchmark::RegisterBenchmark(
            ("BM_EngineeringPanelShown/" + std::to_string(algorithm)).c_str(),
            [algorithm](benchmark::State& state) { BM_EngineeringPanelShown(state, algorithm); })
            ->Iterations(4)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace dialogshown
