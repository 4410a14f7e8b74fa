// The filter pedal's editor (model 248), needing a display (xvfb-run -a):
// opening and first fill as the main window opens it (the constructor, the
// first read, the GUI thread's hand-over and refresh until the controls show
// the pedal's record) against the scripted emulated 248 answering at once
// and at 1 ms per report, held to the editor-open budget (100 ms); and the
// GUI thread's time for one full refresh of the page from the record.

#include "BenchToolkit.h"
#include "Budget.h"
#include "EditorOpenHarness.h"
#include "editors/lorivan/TY248_Lorivan_Editor.h"
#include "sim/FakeHidTransport.h"
#include "sim/TY24XEmulator.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomMonitor.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/frame.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Prepared {
    std::vector<std::uint8_t> record;
};

// The record taken and shown: the master knobs, the voices' levels, and the
// last steps of the refresh (knob 2's assignment, the monitors' levels).
bool showsRecord(TY248_Lorivan_Editor& editor, const std::vector<std::uint8_t>& record) {
    const auto held = editor.GetRecord();
    if (record.size() != held.size() || !std::equal(held.begin(), held.end(), record.begin())) {
        return false;
    }
    wxtyColorKnob* const master[] = {editor.m_input1_gain,   editor.m_input2_gain, editor.m_master_depth,
                                     editor.m_mod_source,    editor.m_bass,        editor.m_treble,
                                     editor.m_mix,           editor.m_lo_retain,   editor.m_output_volume,
                                     editor.m_output_balance};
    for (std::size_t i = 0; i < std::size(master); ++i) {
        if (master[i]->GetValue() != record[i]) {
            return false;
        }
    }
    wxtyColorKnob* const levels[] = {editor.m_voice1_level, editor.m_voice2_level, editor.m_octave1_level,
                                     editor.m_octave2_level};
    for (std::size_t v = 0; v < std::size(levels); ++v) {
        if (levels[v]->GetValue() != record[10 + 7 * v]) {
            return false;
        }
    }
    return editor.m_knob2_assign->GetSelection() >= 0 && editor.m_mix2_inputs->GetVoiceLevel(3) == record[32];
}

void BM_LorivanEditorOpenAndFill(benchmark::State& state, int reportLatencyMs) {
    auto prepared = std::make_shared<Prepared>();
    orvel::bench::runEditorOpenBench(
        state, {"248-scripted",
                [prepared](orvel::sim::DeviceEmulator& emulator) {
                    prepared->record = static_cast<orvel::sim::TY24XEmulator&>(emulator).editBuffer();
                },
                [reportLatencyMs](wxWindow* parent, wxtyUsbDevice* device) -> wxtyEditorBase* {
                    if (auto* fake = dynamic_cast<orvel::sim::FakeHidTransport*>(&orvel::hidTransport())) {
                        fake->setLatency(std::chrono::milliseconds(reportLatencyMs));
                    }
                    return new TY248_Lorivan_Editor(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE,
                                                    device);
                },
                [prepared](wxtyEditorBase& editor) {
                    return showsRecord(static_cast<TY248_Lorivan_Editor&>(editor), prepared->record);
                }});
}
BENCHMARK_CAPTURE(BM_LorivanEditorOpenAndFill, no_latency, 0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_LorivanEditorOpenAndFill, report_1ms, orvel::bench::kEditorOpenReportLatencyMs)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

// One full refresh on the GUI thread, alternating between two records that
// differ in every group, so every control's setter has work to do. Offline
// a whole-record write changes the record alone and refreshes.
void BM_LorivanFullRefresh(benchmark::State& state) {
    if (!orvel::bench::toolkitStarted()) {
        state.SkipWithError("the editor needs a display: run under xvfb-run -a");
        return;
    }
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1280, 1000));
    auto* editor = new TY248_Lorivan_Editor(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, nullptr);
    frame->Show();
    wxTheApp->ProcessIdle();
    std::vector<std::uint8_t> records[2] = {std::vector<std::uint8_t>(128), std::vector<std::uint8_t>(128)};
    for (std::size_t i = 0; i < 128; ++i) {
        records[0][i] = static_cast<std::uint8_t>((i * 37 + 11) % 200);
        records[1][i] = static_cast<std::uint8_t>((i * 53 + 90) % 200);
    }
    int which = 0;
    editor->WriteBlock(records[which]);
    double longest = 0;
    for (auto _ : state) {
        which ^= 1;
        const Clock::time_point start = Clock::now();
        editor->WriteBlock(records[which]);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        longest = std::max(longest, ms);
        state.SetIterationTime(ms / 1000.0);
    }
    frame->Destroy();
    wxTheApp->ProcessIdle();
    state.counters["longest_refresh_ms"] = longest;
}
BENCHMARK(BM_LorivanFullRefresh)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
