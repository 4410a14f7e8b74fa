#pragma once
// The benchmarks of a kit editor that holds its pedal's whole record (the
// filter and synth pedals' editors): opening and first fill, on the
// editor-open harness, against the scripted emulated pedal answering at a
// given latency per report, until the controls show the pedal's edit buffer;
// and the GUI thread's time for one full refresh of the page from a record.
// Each editor's benchmark names its emulator, how the editor is made and how
// to see a record shown. Needs a display.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class wxWindow;
class wxtyKitEditor;
class wxtyUsbDevice;

namespace orvel::bench {

struct RecordEditorSubject {
    // The emulator catalog's name of the scripted pedal ("248-scripted", ...).
    std::string emulator;
    // Constructs the editor as the main window does and gives it the device
    // (none: offline).
    std::function<wxtyKitEditor*(wxWindow* parent, wxtyUsbDevice* device)> create;
    // True once the controls show `record`; asked only once the editor holds
    // that record.
    std::function<bool(wxtyKitEditor& editor, const std::vector<std::uint8_t>& record)> shows;
};

// Open and first fill from the pedal's edit buffer, the emulated pedal
// answering at `reportLatencyMs` per report: the figures and the budget of
// runEditorOpenBench. Use with UseManualTime().
void runRecordEditorOpenBench(benchmark::State& state, const RecordEditorSubject& subject, int reportLatencyMs);

// One full refresh of an offline editor per iteration, alternating between
// two records that differ in every group, so every control's setter has work
// to do; offline a whole-record write is the copy and the refresh: nothing
// is sent. Reports longest_refresh_ms. Use with UseManualTime().
void runRecordEditorRefreshBench(benchmark::State& state, const RecordEditorSubject& subject);

}  // namespace orvel::bench
