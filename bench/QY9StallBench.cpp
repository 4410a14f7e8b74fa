// The synth editor (model 249) on the GUI thread, against an emulated 249
// that answers in 1 ms per report, as over USB: the longest time the GUI
// thread spends in one entry point while the editor polls and a control
// changes every 10 ms (a master knob, a voice's pan with its monitors, a
// voice's source with the other voices' lists and its control states, a
// sequencer pattern of sixteen sends, a tap), once with prompt replies and
// once with every reply 500 ms late. Entry points: the control's event with
// its sends queued, the hand-over of a poll read, a refresh. Budget 2 ms
// each. Needs a display (xvfb-run -a).

#include "BenchToolkit.h"
#include "Budget.h"
#include "Clocks.h"
#include "device/models/ProductTable.h"
#include "device/models/TY249_USB.h"
#include "editors/qy9/QY9Layout.h"
#include "editors/qy9/TY249_QY9_Editor.h"
#include "sim/EmulatedDevice.h"
#include "sim/EmulatorCatalog.h"
#include "sim/FakeHidTransport.h"
#include "sim/TY24XEmulator.h"
#include "widgets/CustomControlEvents.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"

#include <benchmark/benchmark.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
using orvel::bench::msSince;

// The editor, timing the events the kit hands to the GUI thread.
class TimedQY9 : public TY249_QY9_Editor {
public:
    using TY249_QY9_Editor::TY249_QY9_Editor;

    bool ProcessEvent(wxEvent& event) override {
        const wxEventType type = event.GetEventType();
        if (type != wxEVT_EDITOR_BLOCK_READ && type != wxEVT_EDITOR_REFRESH) {
            return TY249_QY9_Editor::ProcessEvent(event);
        }
        const Clock::time_point start = Clock::now();
        const bool handled = TY249_QY9_Editor::ProcessEvent(event);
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

struct QY9Pedal {
    orvel::sim::ScopedFakeTransport transport;
    std::shared_ptr<orvel::sim::DeviceEmulator> emulator;
    std::string path;
    std::unique_ptr<TY249_USB> device;

    QY9Pedal() {
        transport->setRecordLimit(0);
        transport->setLatency(std::chrono::milliseconds(1));
        emulator = orvel::sim::createEmulator("249");
        path = transport->plug(emulator);
        device =
            orvel::sim::asClass<TY249_USB>(orvel::createDeviceForProduct(orvel::sim::constructionFor(*emulator, path)));
        if (device && !device->open()) {
            device.reset();
        }
        if (device) {
            device->queryDeviceInfo();
        }
    }
};

// One user change, by kind; each timed from the event to its sends queued.
struct Entry {
    const char* name;
    std::function<void(TY249_QY9_Editor&, int tick)> act;
    double longestMs = 0;
    int count = 0;
};

std::array<Entry, 5> entries() {
    return {{
        {"knob",
         [](TY249_QY9_Editor& e, int tick) {
             wxtyColorKnob& knob = *e.master[2];
             knob.SetValue(tick * 7 % 255);
             wxSpinDoubleEvent event(wxEVT_COLOR_KNOB_CHANGED, knob.GetId(), knob.GetValue());
             raiseControlEvent(knob, event);
         }},
        {"pan",
         [](TY249_QY9_Editor& e, int tick) {
             wxtyColorKnob& knob = *e.voices[1].pan;
             knob.SetValue(tick * 11 % 255);
             wxSpinDoubleEvent event(wxEVT_COLOR_KNOB_CHANGED, knob.GetId(), knob.GetValue());
             raiseControlEvent(knob, event);
         }},
        {"source",
         [](TY249_QY9_Editor& e, int tick) {
             wxtyCustomChoice& choice = *e.voices[tick % 4].source;
             choice.SetSelection(tick % 13);
             raiseControlEvent(choice, wxEVT_CUSTOM_CHOICE_CHANGED, choice.GetSelection());
         }},
        {"pattern",
         [](TY249_QY9_Editor& e, int tick) {
             wxtyCustomChoice& choice = *e.sequencers[tick % 2].pattern;
             choice.SetSelection(tick % 17);
             raiseControlEvent(choice, wxEVT_CUSTOM_CHOICE_CHANGED, choice.GetSelection());
         }},
        {"tap", [](TY249_QY9_Editor& e, int) { raiseControlEvent(*e.lfo.tap, wxEVT_BUTTON); }},
    }};
}

// state.range(0): how late each reply comes, ms.
void BM_QY9EditorGuiStall(benchmark::State& state) {
    if (!orvel::bench::toolkitStarted()) {
        state.SkipWithError("the editor needs a display: run under xvfb-run -a");
        return;
    }
    const int lateMs = static_cast<int>(state.range(0));
    std::array<Entry, 5> timed = entries();
    double longestHandOver = 0;
    double longestRefresh = 0;
    int handOvers = 0;
    for (auto _ : state) {
        QY9Pedal pedal;
        if (!pedal.device) {
            state.SkipWithError("the emulated pedal did not open");
            return;
        }
        if (lateMs > 0) {
            pedal.transport->injectFault(pedal.path, orvel::sim::Fault::lateReply(std::chrono::milliseconds(lateMs)),
                                         100000);
        }
        auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1200, 900));
        auto* editor =
            new TimedQY9(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, pedal.device.get());
        editor->SetPollTiming(5, 20);
        frame->Show();
        // The page's first layout and paint, which the user waits for once
        // when the editor opens, before the timed changes.
        orvel::bench::runEventsUntil([] { return false; }, std::chrono::seconds(1));

        wxEventLoop loop;
        wxTimer change;
        wxTimer end;
        int tick = 0;
        change.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            Entry& entry = timed[static_cast<std::size_t>(tick) % timed.size()];
            const Clock::time_point start = Clock::now();
            entry.act(*editor, tick / static_cast<int>(timed.size()));
            entry.longestMs = std::max(entry.longestMs, msSince(start));
            ++entry.count;
            ++tick;
        });
        end.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { loop.Exit(); });
        editor->StartPolling();
        change.Start(10);
        end.StartOnce(lateMs > 0 ? 5000 : 3000);
        loop.Run();
        change.Stop();
        editor->CloseKit();
        longestHandOver = std::max(longestHandOver, editor->longestHandOverMs);
        longestRefresh = std::max(longestRefresh, editor->longestRefreshMs);
        handOvers += editor->handOvers;
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }
    double longest = std::max(longestHandOver, longestRefresh);
    for (const Entry& entry : timed) {
        state.counters[std::string("longest_") + entry.name + "_ms"] = entry.longestMs;
        state.counters[std::string(entry.name) + "_changes"] = entry.count;
        longest = std::max(longest, entry.longestMs);
    }
    state.counters["hand_overs"] = handOvers;
    state.counters["longest_hand_over_ms"] = longestHandOver;
    state.counters["longest_refresh_ms"] = longestRefresh;
    // Named on the error output too: a run over budget reports no counters.
    for (const auto& [name, counter] : state.counters) {
        std::fprintf(stderr, "qy9 stall, replies %d ms late: %s = %.3f\n", lateMs, name.c_str(), counter.value);
    }
    orvel::bench::holdBudget(state, longest, orvel::bench::kEntryPointStallBudgetMs, "stall_ms");
}
BENCHMARK(BM_QY9EditorGuiStall)->Arg(0)->Arg(500)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
