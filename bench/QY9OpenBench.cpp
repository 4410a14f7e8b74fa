// The synth pedal's editor (model 249), needing a display (xvfb-run -a):
// opening and first fill as the main window opens it (the constructor, the
// first read, the GUI thread's hand-over and refresh until the controls show
// the pedal's record) against the scripted emulated 249 answering at once
// and at 1 ms per report, held to the editor-open budget (100 ms); and the
// GUI thread's time for one full refresh of the page from the record.

#include "EditorOpenHarness.h"
#include "RecordEditorHarness.h"
#include "editors/qy9/TY249_QY9_Editor.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomSequencer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// The record, once taken, shown: the master knobs, each voice's level and
// source, and sequencer 1's last bar, which the refresh sets late.
bool showsQY9Record(TY249_QY9_Editor& editor, const std::vector<std::uint8_t>& record) {
    for (std::size_t i = 0; i < editor.master.size(); ++i) {
        if (editor.master[i]->GetValue() != record[i]) {
            return false;
        }
    }
    for (std::size_t v = 0; v < editor.voices.size(); ++v) {
        const std::size_t at = 10 + 7 * v;
        if (editor.voices[v].level->GetValue() != record[at] ||
            editor.voices[v].source->GetSelection() != ((record[at + 5] >> 2) & 0x0F)) {
            return false;
        }
    }
    return editor.sequencers[0].display->GetStepValue(15) == std::min<int>(record[91], 48);
}

const orvel::bench::RecordEditorSubject kQY9Subject{
    "249-scripted",
    [](wxWindow* parent, wxtyUsbDevice* device) -> wxtyKitEditor* {
        return new TY249_QY9_Editor(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, device);
    },
    [](wxtyKitEditor& editor, const std::vector<std::uint8_t>& record) {
        return showsQY9Record(static_cast<TY249_QY9_Editor&>(editor), record);
    }};

void BM_QY9EditorOpenAndFill(benchmark::State& state, int reportLatencyMs) {
    orvel::bench::runRecordEditorOpenBench(state, kQY9Subject, reportLatencyMs);
}
BENCHMARK_CAPTURE(BM_QY9EditorOpenAndFill, no_latency, 0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_QY9EditorOpenAndFill, report_1ms, orvel::bench::kEditorOpenReportLatencyMs)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

// One full refresh on the GUI thread from a record that differs from the
// last in every section.
void BM_QY9FullRefresh(benchmark::State& state) { orvel::bench::runRecordEditorRefreshBench(state, kQY9Subject); }
BENCHMARK(BM_QY9FullRefresh)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
