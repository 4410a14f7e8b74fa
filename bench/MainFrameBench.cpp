// Selecting a device in the "Connections" pane of the main window, on the GUI
// thread: the frame's handler reads every preset of the device there and then
// fills the "Presets" pane. Measured with the real frame against emulated
// devices that answer in 1 ms per report:
// - a model-249 pedal (128 preset locations, every third one holding a named
//   preset, the factory copies of the first six present);
// - the hub (model 164, every other one of its 128 scene locations named).
// Two identical devices are listed and the selection alternates between them,
// so every iteration is a real change of selection with the same work.
// Counters, per selection: its wall time, the reports it exchanged, ms per
// report, and the split between the device reads (first request to last
// reply) and the rest (clearing, titling and filling the pane). There is no
// budget yet: the figures decide whether the reads leave the GUI thread.
// Needs a display.

#include "BenchToolkit.h"
#include "PresetPedal.h"
#include "TransportPace.h"
#include "app/MyApp.h"
#include "app/OrvelDesktopFrame.h"
#include "device/ui/PresetViewer.h"
#include "device/ui/wxtyUsbManager.h"
#include "sim/FakeHidTransport.h"
#include "sim/TY164Emulator.h"
#include "support/TempHome.h"

#include <benchmark/benchmark.h>
#include <wx/evtloop.h>
#include <wx/listbox.h>
#include <wx/weakref.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// A model-249 pedal in use, as the preset scan benchmark fills it.
std::shared_ptr<orvel::sim::DeviceEmulator> pedal249() { return orvel::bench::pedal249InUse(); }

std::shared_ptr<orvel::sim::DeviceEmulator> hub164() {
    auto hub = std::make_shared<orvel::sim::TY164Emulator>();
    for (int n = 0; n < orvel::sim::TY164Emulator::kScenes; n += 2) {
        hub->storeScene(n, "Scene " + std::to_string(n), {});
    }
    return hub;
}

// What the user's click leaves to the event loop (repaints, the pane's
// layout) runs before the next selection, untimed.
void letTheWindowCatchUp() {
    wxTheApp->ProcessPendingEvents();
    wxTheApp->Yield(true);
}

// The main window, in a temporary home, over a fake transport with two
// devices made by `make`, both listed once construction succeeded.
struct FrameWithTwoDevices {
    orvel::test::ScopedTempHome home;
    orvel::sim::ScopedFakeTransport transport;
    wxWeakRef<OrvelDesktopFrame> frame;
    std::array<wxtyUsbDevice*, 2> devices{};
    std::string failure;

    explicit FrameWithTwoDevices(const std::function<std::shared_ptr<orvel::sim::DeviceEmulator>()>& make) {
        // The reports of one selection are kept for the split of its time;
        // the log is cleared before each one.
        transport->setRecordLimit(1 << 16);
        transport->setLatency(orvel::bench::kReportLatency);
        transport->plug(make());
        transport->plug(make());
        frame = new OrvelDesktopFrame(nullptr, wxID_ANY, "Orvel Desktop", wxDefaultPosition, wxSize(400, 300),
                                      MyApp::kMainFrameStyle);
        frame->Show();
        wxtyUsbManager* manager = frame->GetUsbManager();
        // Listed once the list's worker has identified both and the GUI
        // thread has run what it posted.
        const bool listed = orvel::bench::runEventsUntil(
            [&] {
                return manager->GetDeviceList().size() == 2 &&
                       manager->GetList().waitUntilIdle(std::chrono::milliseconds(0)) && !wxTheApp->HasPendingEvents();
            },
            std::chrono::seconds(60));
        if (!listed) {
            failure = "the two emulated devices were not listed within 60 s";
            return;
        }
        devices = {manager->GetDevice(0), manager->GetDevice(1)};
    }

    ~FrameWithTwoDevices() {
        if (frame) {
            frame->Close(true);  // stops the list's ticks; the frame goes at the next idle time
        }
        // The device list's worker must be gone before the transport is.
        orvel::bench::runEventsUntil(
            [&] {
                wxTheApp->ProcessIdle();
                return !frame;
            },
            std::chrono::seconds(20));
    }
};

// state.range(0): the device model, 249 or 164.
void BM_MainFrameDeviceSelection(benchmark::State& state) {
    if (!orvel::bench::toolkitStarted()) {
        state.SkipWithError("the main window needs a display: run under xvfb-run -a");
        return;
    }
    const int model = static_cast<int>(state.range(0));
    FrameWithTwoDevices bed(model == 164 ? &hub164 : &pedal249);
    if (!bed.failure.empty()) {
        state.SkipWithError(bed.failure.c_str());
        return;
    }
    wxtyUsbManager* manager = bed.frame->GetUsbManager();
    wxListBox* rows = bed.frame->GetPresetViewer()->m_presetList;
    orvel::sim::FakeHidTransport& transport = *bed.transport;

    // The first fill of the pane in a process creates the list's rows and
    // loads fonts; a user's selection comes long after that. One untimed
    // selection of each device first.
    for (wxtyUsbDevice* device : bed.devices) {
        manager->SelectDevice(device);
        bed.frame->settlePresetScan();
        letTheWindowCatchUp();
    }

    double totalMs = 0;
    double longestMs = 0;
    double readsMs = 0;
    std::uint64_t reports = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        wxtyUsbDevice* device = bed.devices[next];
        next = 1 - next;
        transport.clearRecord();
        const std::uint64_t reportsBefore = transport.outputReportCount();

        const Clock::time_point start = Clock::now();
        manager->SelectDevice(device);  // raises the selection event; the pane's read starts
        bed.frame->settlePresetScan();  // the read's end: the rows are filled
        const Clock::time_point end = Clock::now();

        if (manager->GetSelectedDevice() != device || rows->GetCount() == 0) {
            state.SkipWithError("the selection did not fill the Presets pane");
            break;
        }
        const double ms = msBetween(start, end);
        state.SetIterationTime(ms / 1000.0);
        totalMs += ms;
        longestMs = std::max(longestMs, ms);
        reports += transport.outputReportCount() - reportsBefore;

        // The device reads: from the first request written to the last reply
        // read, as the transport logged them.
        const std::vector<orvel::sim::RecordedReport> log = transport.recorded();
        const auto firstOut = std::find_if(log.begin(), log.end(), [](const orvel::sim::RecordedReport& r) {
            return r.direction == orvel::sim::RecordedReport::Direction::Out;
        });
        const auto lastIn = std::find_if(log.rbegin(), log.rend(), [](const orvel::sim::RecordedReport& r) {
            return r.direction == orvel::sim::RecordedReport::Direction::In;
        });
        if (firstOut != log.end() && lastIn != log.rend() && firstOut->time <= lastIn->time) {
            readsMs += msBetween(firstOut->time, lastIn->time);
        }
        letTheWindowCatchUp();
    }
    if (state.iterations() == 0) {
        return;
    }
    const double selections = static_cast<double>(state.iterations());
    const double perSelectionMs = totalMs / selections;
    const double perSelectionReports = static_cast<double>(reports) / selections;
    state.counters["selection_ms"] = perSelectionMs;
    state.counters["longest_selection_ms"] = longestMs;
    state.counters["reports"] = perSelectionReports;
    state.counters["ms_per_report"] = perSelectionReports > 0 ? perSelectionMs / perSelectionReports : 0.0;
    state.counters["reads_ms"] = readsMs / selections;
    state.counters["pane_ms"] = perSelectionMs - readsMs / selections;
    state.counters["rows"] = static_cast<double>(rows->GetCount());
}
BENCHMARK(BM_MainFrameDeviceSelection)
    ->ArgName("model")
    ->Arg(249)
    ->Arg(164)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

}  // namespace
