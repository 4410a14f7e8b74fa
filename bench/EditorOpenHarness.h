#pragma once
// Opening an editor and filling it from an emulated pedal, timed: the editor
// is constructed on its device, makes its first read on its own thread, and
// the GUI thread handles the hand-over and refresh until the editor's
// controls show the pedal's block. Each product editor's benchmark names its emulator, how the
// editor is made, a block to put into the pedal and how to see it shown.
// Needs a display.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class wxWindow;
class wxtyEditorBase;
class wxtyUsbDevice;

namespace orvel::sim {
class DeviceEmulator;
}

namespace orvel::bench {

struct EditorOpenSubject {
    // The emulator catalog's name of the pedal ("262", "244", ...).
    std::string emulator;
    // Puts a block into the pedal that differs from the editor's defaults, so
    // "filled" can only become true from the read.
    std::function<void(sim::DeviceEmulator&)> prepare;
    // Constructs the editor as the main window does and gives it the device.
    std::function<wxtyEditorBase*(wxWindow* parent, wxtyUsbDevice* device)> create;
    // True once the editor's controls show the prepared block.
    std::function<bool(wxtyEditorBase&)> filled;
};

// What a subject's `prepare` found in the pedal, for its `filled` to compare
// the controls against.
struct PreparedBlock {
    std::vector<std::uint8_t> block;
};

// Per-report latency of the emulated pedal, as over USB.
inline constexpr int kEditorOpenReportLatencyMs = 1;
// An editor opens and is filled within this, from a pedal answering at the
// latency above.
inline constexpr double kEditorOpenBudgetMs = 100.0;

// One timed open per iteration (after one untimed open that loads the
// toolkit's fonts and theme, as the main window has long done before an
// editor opens); reports longest_open_ms and first_open_ms and holds the
// budget on the longest. Use with UseManualTime().
void runEditorOpenBench(benchmark::State& state, const EditorOpenSubject& subject);

}  // namespace orvel::bench
