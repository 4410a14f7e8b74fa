/*
 * Times how long an editor takes to go from construction to showing its pedal's data, with an
 * emulated pedal plugged into a fake transport. Setup runs once per benchmark call, and a failed
 * step skips the benchmark before any window exists. One frame and one open device then serve
 * every open, while each open makes and destroys its own editor.
 */
#include "EditorOpenHarness.h"

#include "BenchToolkit.h"
#include "Budget.h"
#include "Clocks.h"
#include "device/models/ProductTable.h"
#include "editors/kit/wxtyEditorBase.h"
#include "sim/EmulatedDevice.h"
#include "sim/EmulatorCatalog.h"
#include "sim/FakeHidTransport.h"

#include <wx/frame.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace orvel::bench {
namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

void runEditorOpenBench(benchmark::State& state, const EditorOpenSubject& subject) {
    if (!toolkitStarted()) {
        state.SkipWithError("the editor needs a display: run under xvfb-run -a");
        return;
    }
    sim::ScopedFakeTransport transport;
    transport->setRecordLimit(0);
    transport->setLatency(std::chrono::milliseconds(kEditorOpenReportLatencyMs));
    std::shared_ptr<sim::DeviceEmulator> emulator = sim::createEmulator(subject.emulator);
    if (!emulator) {
        state.SkipWithError(("no emulator named " + subject.emulator).c_str());
        return;
    }
    // Runs before the pedal is plugged in, so the block is in place before the device can read it;
    // an empty function leaves the emulator as created.
    if (subject.prepare) {
        subject.prepare(*emulator);
    }
    const std::string path = transport->plug(emulator);
    std::unique_ptr<wxtyUsbDevice> device = createDeviceForProduct(sim::constructionFor(*emulator, path));
    if (!device || !device->open()) {
        state.SkipWithError("the emulated pedal did not open");
        return;
    }
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(800, 600));
    frame->Show();
    wxTheApp->ProcessIdle();

    // Milliseconds until the editor shows the pedal's block; negative when it
    // never does.
    auto openOnce = [&] {
        const Clock::time_point start = Clock::now();
        wxtyEditorBase* editor = subject.create(frame, device.get());
        // The opening read as the editors make it: on the editor's own thread.
        editor->RequestDeviceRead();
        bool shown = subject.filled(*editor);
        // Spins without sleeping, so a wait does not add to the measured time. Pending events must
        // be handled here because no event loop is running; after 5000 ms the open counts as
        // failed.
        while (!shown && msSince(start) < 5000) {
            wxTheApp->ProcessPendingEvents();
            shown = subject.filled(*editor);
        }
        const double ms = shown ? msSince(start) : -1;
        // Polling ends before the window is destroyed, so the editor's thread does not outlive it.
        editor->StopPolling();
        editor->Destroy();
        wxTheApp->ProcessIdle();
        return ms;
    };
    const double first = openOnce();
    double longest = 0;
    for (auto _ : state) {
        const double ms = openOnce();
        if (ms < 0) {
            state.SkipWithError("the editor never showed the pedal's block");
            break;
        }
        longest = std::max(longest, ms);
        // Google Benchmark takes seconds: 42 ms is passed as 0.042.
        state.SetIterationTime(ms / 1000.0);
    }
    frame->Destroy();
    // A frame's Destroy() is deferred to idle time, so this deletes it while the device still
    // exists.
    wxTheApp->ProcessIdle();
    state.counters["first_open_ms"] = first;
    state.counters["longest_open_ms"] = longest;
    holdBudget(state, longest, kEditorOpenBudgetMs, "open_ms");
}

}  // namespace orvel::bench
