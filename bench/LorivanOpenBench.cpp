// The filter pedal's editor (model 248), needing a display (xvfb-run -a):
// opening and first fill as the main window opens it (the constructor, the
// first read, the GUI thread's hand-over and refresh until the controls show
// the pedal's record) against the scripted emulated 248 answering at once
// and at 1 ms per report, held to the editor-open budget (100 ms); and the
// GUI thread's time for one full refresh of the page from the record.

#include "EditorOpenHarness.h"
#include "RecordEditorHarness.h"
#include "editors/lorivan/TY248_Lorivan_Editor.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomMonitor.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

namespace {

// The record, once taken, shown: the master knobs, the voices' levels, and
// the last steps of the refresh (knob 2's assignment, the monitors' levels).
bool showsLorivanRecord(TY248_Lorivan_Editor& editor, const std::vector<std::uint8_t>& record) {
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

const orvel::bench::RecordEditorSubject kLorivanSubject{
    "248-scripted",
    [](wxWindow* parent, wxtyUsbDevice* device) -> wxtyKitEditor* {
        return new TY248_Lorivan_Editor(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, device);
    },
    [](wxtyKitEditor& editor, const std::vector<std::uint8_t>& record) {
        return showsLorivanRecord(static_cast<TY248_Lorivan_Editor&>(editor), record);
    }};

void BM_LorivanEditorOpenAndFill(benchmark::State& state, int reportLatencyMs) {
    orvel::bench::runRecordEditorOpenBench(state, kLorivanSubject, reportLatencyMs);
}
BENCHMARK_CAPTURE(BM_LorivanEditorOpenAndFill, no_latency, 0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_LorivanEditorOpenAndFill, report_1ms, orvel::bench::kEditorOpenReportLatencyMs)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

// One full refresh on the GUI thread from a record that differs from the
// last in every group.
void BM_LorivanFullRefresh(benchmark::State& state) {
    orvel::bench::runRecordEditorRefreshBench(state, kLorivanSubject);
}
BENCHMARK(BM_LorivanFullRefresh)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
