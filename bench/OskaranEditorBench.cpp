// The dual reverb pedal's editor (model 262), needing a display
// (xvfb-run -a):
// - Construction in a shown frame until both engine groups are built:
//   offline, and on an emulated 262 that answers at once (the constructor's
//   one read then costs the GUI thread its two exchanges and nothing more).
//   Reported, not held: the editor-open budget (100 ms) is held on the
//   open and first fill, which the read-back's benchmark measures and of
//   which this is the larger part.
// - One engine change on a directly connected 262 at 1 ms per report, as the
//   user makes it: the GUI thread's handling of the choice event (byte
//   stored, send queued, the engine group's panel, size and assignment lists
//   rebuilt). The sender's exchange with the pedal is not the GUI thread's
//   and is not timed. Held to 100 ms, the longest a user action may hold
//   the window: a rebuild makes new windows, which a knob turn never does.

#include "BenchToolkit.h"
#include "Budget.h"
#include "Clocks.h"
#include "EditorOpenHarness.h"
#include "device/models/TY262_USB.h"
#include "editors/oskaran/TY262_Oskaran_Editor.h"
#include "editors/oskaran/wxtyEngineControlsBase.h"
#include "sim/EmulatedDevice.h"
#include "sim/EmulatorCatalog.h"
#include "sim/FakeHidTransport.h"
#include "sim/Family26xEmulator.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <benchmark/benchmark.h>
#include <wx/frame.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using OskaranBed = orvel::sim::EmulatedDevice<TY262_USB, orvel::sim::Family26xEmulator>;
using orvel::bench::msSince;

std::shared_ptr<orvel::sim::Family26xEmulator> pedal262() {
    return std::dynamic_pointer_cast<orvel::sim::Family26xEmulator>(orvel::sim::createEmulator("262"));
}

void BM_OskaranEditorConstruct(benchmark::State& state, bool withPedal) {
    if (!orvel::bench::toolkitStarted()) {
        state.SkipWithError("the editor needs a display: run under xvfb-run -a");
        return;
    }
    std::unique_ptr<OskaranBed> bed = withPedal ? std::make_unique<OskaranBed>(pedal262()) : nullptr;
    wxtyUsbDevice* device = bed ? &bed->device() : nullptr;
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1200, 800));
    frame->Show();
    wxTheApp->ProcessIdle();

    // The editor's destruction and the idle handling after it are not timed.
    auto constructOnce = [&] {
        const Clock::time_point start = Clock::now();
        auto* editor =
            new TY262_Oskaran_Editor(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, device);
        const double ms = msSince(start);
        const bool complete = editor->GetEnginePanel(0) != nullptr && editor->GetEnginePanel(1) != nullptr;
        editor->Destroy();
        wxTheApp->ProcessIdle();
        return complete ? ms : -1.0;
    };
    // The first construction loads the toolkit's fonts and theme for these
    // control kinds, as the main window has long done before an editor opens.
    const double first = constructOnce();
    double longest = 0;
    for (auto _ : state) {
        const double ms = constructOnce();
        if (ms < 0) {
            state.SkipWithError("the editor's engine groups were not built");
            break;
        }
        longest = std::max(longest, ms);
        state.SetIterationTime(ms / 1000.0);
    }
    frame->Destroy();
    wxTheApp->ProcessIdle();
    state.counters["first_construct_ms"] = first;
    state.counters["longest_construct_ms"] = longest;
}
BENCHMARK_CAPTURE(BM_OskaranEditorConstruct, offline, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_OskaranEditorConstruct, emulated_262, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

void BM_OskaranEngineChange(benchmark::State& state) {
    if (!orvel::bench::toolkitStarted()) {
        state.SkipWithError("the editor needs a display: run under xvfb-run -a");
        return;
    }
    OskaranBed bed(pedal262());
    bed.transport().setLatency(std::chrono::milliseconds(orvel::bench::kEditorOpenReportLatencyMs));
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1200, 800));
    auto* editor =
        new TY262_Oskaran_Editor(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, &bed.device());
    frame->Show();
    wxTheApp->ProcessIdle();

    // Room and Plate alternate: both have a panel, so every change rebuilds.
    constexpr int kEngines[] = {0, 4};
    wxtyChoice* choice = editor->m_engines[0].engine;
    double longest = 0;
    int turn = 0;
    for (auto _ : state) {
        const int engine = kEngines[++turn % 2];
        choice->SetSelection(engine);
        wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
        event.SetEventObject(choice);
        event.SetInt(engine);
        const Clock::time_point start = Clock::now();
        choice->GetEventHandler()->ProcessEvent(event);
        const double ms = msSince(start);
        if (editor->GetBuiltEngine(0) != engine) {
            state.SkipWithError("the engine change did not rebuild the engine group");
            break;
        }
        longest = std::max(longest, ms);
        state.SetIterationTime(ms / 1000.0);
        // The old panel goes and the send leaves, outside the timed part.
        editor->WaitForSends();
        wxTheApp->ProcessIdle();
    }
    frame->Destroy();
    wxTheApp->ProcessIdle();
    state.counters["longest_change_ms"] = longest;
    constexpr double kWindowStallBudgetMs = 100.0;
    orvel::bench::holdBudget(state, longest, kWindowStallBudgetMs, "change_ms");
}
BENCHMARK(BM_OskaranEngineChange)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);

// A pedal block unlike the editor's defaults: Hall L on A and Plate on B
// (both rebuild their group's panel from the Room the editor is built
// with), their sizes and panel values, a mode and a routing.
std::vector<std::uint8_t> scriptedOskaranBlock() {
    std::vector<std::uint8_t> block(TY262_USB::kEditBufferSize, 0);
    for (std::size_t i = 0; i < block.size(); ++i) {
        block[i] = static_cast<std::uint8_t>((i * 37 + 11) % 200);
    }
    block[0] = 1;      // Hall L
    block[12] = 0x32;  // size 2, input low cut 3
    block[22] = 4;     // Plate
    block[34] = 0x21;  // size 1, input low cut 2
    block[48] = 0x07;  // mode 3, routing 1
    return block;
}

bool showsOskaranBlock(TY262_Oskaran_Editor& editor, const std::vector<std::uint8_t>& block) {
    const auto& a = editor.m_engines[0];
    const auto& b = editor.m_engines[1];
    wxtyEngineControlsBase* panelB = editor.GetEnginePanel(1);
    return editor.GetBuiltEngine(0) == block[0] && editor.GetBuiltEngine(1) == block[22] &&
           a.size->GetSelection() == (block[12] & 0x0F) && b.size->GetSelection() == (block[34] & 0x0F) &&
           a.time->GetValue() == block[1] && b.time->GetValue() == block[23] && editor.m_mode->GetSelection() == 3 &&
           panelB != nullptr && !panelB->GetValues().empty() && panelB->GetValues()[0] == block[35];
}

// Opening and first fill, as the main window opens the editor: the
// constructor (which reads once), the frame's read, and the GUI thread's
// hand-over and refresh until the controls show the pedal's block.
void BM_OskaranEditorOpenAndFill(benchmark::State& state, int reportLatencyMs) {
    orvel::bench::runEditorOpenBench(
        state, {"262",
                [](orvel::sim::DeviceEmulator& emulator) {
                    static_cast<orvel::sim::Family26xEmulator&>(emulator).setEditBuffer(scriptedOskaranBlock());
                },
                [reportLatencyMs](wxWindow* parent, wxtyUsbDevice* device) -> wxtyEditorBase* {
                    if (auto* fake = dynamic_cast<orvel::sim::FakeHidTransport*>(&orvel::hidTransport())) {
                        fake->setLatency(std::chrono::milliseconds(reportLatencyMs));
                    }
                    return new TY262_Oskaran_Editor(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE,
                                                    device);
                },
                [block = scriptedOskaranBlock()](wxtyEditorBase& editor) {
                    return showsOskaranBlock(static_cast<TY262_Oskaran_Editor&>(editor), block);
                }});
}
BENCHMARK_CAPTURE(BM_OskaranEditorOpenAndFill, no_latency, 0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_OskaranEditorOpenAndFill, report_1ms, orvel::bench::kEditorOpenReportLatencyMs)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

// The GUI thread's refresh when the pedal's engines both changed: both
// groups rebuilt and every control set. Reported; the open benchmark holds
// the budget of the fill it is part of. Two ways: engines whose panels are
// of the class already shown (Hall L / Plate and E-Dome / Metal Box: the
// panels take the new captions), and a change from Yelvin on both (an engine
// without a panel) to Hall L / Plate, which builds both panels anew; only
// those refreshes are timed there.
void BM_OskaranRefreshRebuildingBoth(benchmark::State& state, bool newPanels) {
    if (!orvel::bench::toolkitStarted()) {
        state.SkipWithError("the editor needs a display: run under xvfb-run -a");
        return;
    }
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1200, 800));
    auto* editor = new TY262_Oskaran_Editor(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, nullptr);
    frame->Show();
    wxTheApp->ProcessIdle();

    std::vector<std::uint8_t> block = scriptedOskaranBlock();
    constexpr std::uint8_t kShown[2] = {1, 4};
    constexpr std::uint8_t kSameClass[2] = {2, 13};
    constexpr std::uint8_t kWithoutPanels[2] = {3, 3};
    auto write = [&](const std::uint8_t(&engines)[2]) {
        block[0] = engines[0];
        block[22] = engines[1];
        // Offline a block write is the block and its refresh: nothing to send.
        const Clock::time_point start = Clock::now();
        editor->WriteBlock(block);
        const double ms = msSince(start);
        const bool rebuilt = editor->GetBuiltEngine(0) == engines[0] && editor->GetBuiltEngine(1) == engines[1];
        wxTheApp->ProcessIdle();  // the old panels go, untimed
        return rebuilt ? ms : -1.0;
    };
    double longest = 0;
    int turn = 0;
    for (auto _ : state) {
        if (newPanels && write(kWithoutPanels) < 0) {
            state.SkipWithError("the refresh did not rebuild both engine groups");
            break;
        }
        const double ms = write(newPanels || ++turn % 2 == 0 ? kShown : kSameClass);
        if (ms < 0) {
            state.SkipWithError("the refresh did not rebuild both engine groups");
            break;
        }
        longest = std::max(longest, ms);
        state.SetIterationTime(ms / 1000.0);
    }
    frame->Destroy();
    wxTheApp->ProcessIdle();
    state.counters["longest_refresh_ms"] = longest;
}
BENCHMARK_CAPTURE(BM_OskaranRefreshRebuildingBoth, panels_kept, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50);
BENCHMARK_CAPTURE(BM_OskaranRefreshRebuildingBoth, panels_built, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50);

}  // namespace
