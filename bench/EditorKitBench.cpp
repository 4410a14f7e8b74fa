// The editor kit on the GUI thread, against an emulated model-262 pedal that
// answers in 1 ms per report, as over USB:
// - opening the kit's test editor until its controls show the pedal's block
//   (budget 100 ms);
// - the longest time the GUI thread spends in one kit entry point (a control
//   event with its send, the hand-over of a poll read, a refresh) while the
//   editor polls and a knob turns every 10 ms, once with prompt replies and
//   once with every reply 500 ms late (budget 2 ms).
// Needs a display.

#include "BenchToolkit.h"
#include "Budget.h"
#include "Clocks.h"
#include "EditorOpenHarness.h"
#include "device/models/ProductTable.h"
#include "device/models/TY262_USB.h"
#include "editors/kit/KitTestEditor.h"
#include "sim/EmulatedDevice.h"
#include "sim/EmulatorCatalog.h"
#include "sim/FakeHidTransport.h"
#include "sim/Family26xEmulator.h"
#include "widgets/CustomControlEvents.h"

#include <benchmark/benchmark.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using orvel::bench::msSince;
using orvel::test::KitTestEditor;

// The test editor, timing the events the kit handles on the GUI thread.
class TimedEditor : public KitTestEditor {
public:
    using KitTestEditor::KitTestEditor;

    bool ProcessEvent(wxEvent& event) override {
        const wxEventType type = event.GetEventType();
        if (type != wxEVT_EDITOR_BLOCK_READ && type != wxEVT_EDITOR_REFRESH) {
            return KitTestEditor::ProcessEvent(event);
        }
        const Clock::time_point start = Clock::now();
        const bool handled = KitTestEditor::ProcessEvent(event);
        const double ms = msSince(start);
        if (type == wxEVT_EDITOR_BLOCK_READ) {
            ++handOvers;
            longestHandOverMs = std::max(longestHandOverMs, ms);
        } else {
            longestRefreshMs = std::max(longestRefreshMs, ms);
        }
        return handled;
    }

    int handOvers = 0;
    double longestHandOverMs = 0;
    double longestRefreshMs = 0;
};

struct KitPedal {
    orvel::sim::ScopedFakeTransport transport;
    std::shared_ptr<orvel::sim::Family26xEmulator> emulator;
    std::string path;
    std::unique_ptr<TY262_USB> device;

    KitPedal() {
        transport->setRecordLimit(0);
        transport->setLatency(std::chrono::milliseconds(1));
        emulator = std::dynamic_pointer_cast<orvel::sim::Family26xEmulator>(orvel::sim::createEmulator("262"));
        path = transport->plug(emulator);
        device =
            orvel::sim::asClass<TY262_USB>(orvel::createDeviceForProduct(orvel::sim::constructionFor(*emulator, path)));
        if (device && !device->open()) {
            device.reset();
        }
    }
};

void BM_KitEditorOpen(benchmark::State& state) {
    if (!orvel::bench::toolkitStarted()) {
        state.SkipWithError("the editor needs a display: run under xvfb-run -a");
        return;
    }
    KitPedal pedal;
    if (!pedal.device) {
        state.SkipWithError("the emulated pedal did not open");
        return;
    }
    std::vector<std::uint8_t> block(TY262_USB::kEditBufferSize, 0);
    block[1] = 180;  // time
    pedal.emulator->setEditBuffer(block);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(600, 300));
    frame->Show();
    wxTheApp->ProcessIdle();

    // Opens the editor and returns the ms until its time knob shows the
    // pedal's value; negative when it never does.
    auto openOnce = [&] {
        const Clock::time_point start = Clock::now();
        auto* editor = new KitTestEditor(frame);
        editor->SetDevice(pedal.device.get());
        editor->ReadDevicePreset();
        while (editor->time->GetValue() != 180 && msSince(start) < 5000) {
            wxTheApp->ProcessPendingEvents();
        }
        const double ms = editor->time->GetValue() == 180 ? msSince(start) : -1;
        editor->CloseKit();
        editor->Destroy();
        wxTheApp->ProcessIdle();
        return ms;
    };
    // The first control of each kind made in a process loads the toolkit's
    // fonts and theme, which the program's main window has done long before
    // an editor opens: one open before the timed ones.
    const double first = openOnce();
    double longest = 0;
    for (auto _ : state) {
        const double ms = openOnce();
        if (ms < 0) {
            state.SkipWithError("the editor never showed the pedal's block");
            break;
        }
        longest = std::max(longest, ms);
        state.SetIterationTime(ms / 1000.0);
    }
    state.counters["first_open_ms"] = first;
    frame->Destroy();
    wxTheApp->ProcessIdle();
    state.counters["longest_open_ms"] = longest;
    orvel::bench::holdBudget(state, longest, orvel::bench::kEditorOpenBudgetMs, "open_ms");
}
BENCHMARK(BM_KitEditorOpen)->Iterations(20)->Unit(benchmark::kMillisecond)->UseManualTime();

// state.range(0): how late each reply comes, ms.
void BM_KitEditorGuiStall(benchmark::State& state) {
    if (!orvel::bench::toolkitStarted()) {
        state.SkipWithError("the editor needs a display: run under xvfb-run -a");
        return;
    }
    const int lateMs = static_cast<int>(state.range(0));
    double longestTurn = 0;
    double longestHandOver = 0;
    double longestRefresh = 0;
    int turns = 0;
    int handOvers = 0;
    for (auto _ : state) {
        KitPedal pedal;
        if (!pedal.device) {
            state.SkipWithError("the emulated pedal did not open");
            return;
        }
        if (lateMs > 0) {
            pedal.transport->injectFault(pedal.path, orvel::sim::Fault::lateReply(std::chrono::milliseconds(lateMs)),
                                         100000);
        }
        auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(600, 300));
        auto* editor = new TimedEditor(frame);
        editor->SetDevice(pedal.device.get());
        editor->SetPollTiming(5, 20);
        frame->Show();
        wxTheApp->ProcessIdle();

        wxEventLoop loop;
        wxTimer knob;
        wxTimer end;
        int value = 0;
        knob.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            const Clock::time_point start = Clock::now();
            value = (value + 7) % 256;
            editor->time->SetValue(value);
            wxSpinDoubleEvent event(wxEVT_COLOR_KNOB_CHANGED, editor->time->GetId(), value);
            raiseControlEvent(*editor->time, event);
            longestTurn = std::max(longestTurn, msSince(start));
            ++turns;
        });
        end.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { loop.Exit(); });
        editor->StartPolling();
        knob.Start(10);
        end.StartOnce(lateMs > 0 ? 4000 : 2000);
        loop.Run();
        knob.Stop();
        editor->CloseKit();
        longestHandOver = std::max(longestHandOver, editor->longestHandOverMs);
        longestRefresh = std::max(longestRefresh, editor->longestRefreshMs);
        handOvers += editor->handOvers;
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }
    const double longest = std::max({longestTurn, longestHandOver, longestRefresh});
    state.counters["knob_turns"] = turns;
    state.counters["hand_overs"] = handOvers;
    state.counters["longest_turn_ms"] = longestTurn;
    state.counters["longest_hand_over_ms"] = longestHandOver;
    state.counters["longest_refresh_ms"] = longestRefresh;
    orvel::bench::holdBudget(state, longest, orvel::bench::kEntryPointStallBudgetMs, "stall_ms");
}
BENCHMARK(BM_KitEditorGuiStall)->Arg(0)->Arg(500)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
