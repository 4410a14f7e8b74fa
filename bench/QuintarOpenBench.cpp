// The lo-fi pedal's editor (model 253), needing a display (xvfb-run -a):
// opening and first fill as the main window opens it (the constructor with
// its two coefficient tables, the first poll: identification, then the
// 152-byte user-control block in five reads; the GUI thread's hand-over and
// refresh until the controls show the pedal's block) against the emulated
// 253 holding a varied block, answering at once and at 1 ms per report, held
// to the editor-open budget (100 ms).

#include "EditorOpenHarness.h"
#include "device/HidTransport.h"
#include "editors/quintar/QuintarControlRows.h"
#include "editors/quintar/TY253_Quintar_Editor.h"
#include "sim/FakeHidTransport.h"
#include "sim/TY24XEmulator.h"
#include "widgets/wxtyColorKnob.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

constexpr std::size_t kBlockSize = 152;

// A block unlike the editor's start: every byte its own and below 200, so
// every knob shows it as it stands.
std::vector<std::uint8_t> variedQuintarBlock() {
    std::vector<std::uint8_t> block(kBlockSize);
    for (std::size_t i = 0; i < block.size(); ++i) {
        block[i] = static_cast<std::uint8_t>((i * 37 + 11) % 200);
    }
    return block;
}

// The block held and shown: every knob with a byte of the block shows it.
bool showsQuintarBlock(const TY253_Quintar_Editor& editor, const std::vector<std::uint8_t>& block) {
    const auto held = editor.GetUserControlBlock();
    if (held.size() != block.size() || !std::equal(held.begin(), held.end(), block.begin())) {
        return false;
    }
    for (const orvel::quintar::ControlRow& row : orvel::quintar::quintarControlRows()) {
        if (row.refreshByte < 0 || row.kind != orvel::quintar::ControlKind::knob) {
            continue;
        }
        const auto* knob = editor.ControlAs<wxtyColorKnob>(row.id);
        const double byte = block[static_cast<std::size_t>(row.refreshByte)] + row.refreshOffset;
        if (knob != nullptr && knob->GetValue() != std::clamp(byte, knob->GetMin(), knob->GetMax())) {
            return false;
        }
    }
    return true;
}

void BM_QuintarEditorOpenAndFill(benchmark::State& state, int reportLatencyMs) {
    const std::vector<std::uint8_t> block = variedQuintarBlock();
    orvel::bench::runEditorOpenBench(
        state, {"253",
                [&block](orvel::sim::DeviceEmulator& emulator) {
                    static_cast<orvel::sim::TY24XEmulator&>(emulator).setEditBuffer(block);
                },
                [reportLatencyMs](wxWindow* parent, wxtyUsbDevice* device) -> wxtyEditorBase* {
                    if (auto* fake = dynamic_cast<orvel::sim::FakeHidTransport*>(&orvel::hidTransport())) {
                        fake->setLatency(std::chrono::milliseconds(reportLatencyMs));
                    }
                    return new TY253_Quintar_Editor(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE,
                                                    device);
                },
                [&block](wxtyEditorBase& base) {
                    return showsQuintarBlock(static_cast<TY253_Quintar_Editor&>(base), block);
                }});
}
BENCHMARK_CAPTURE(BM_QuintarEditorOpenAndFill, no_latency, 0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_QuintarEditorOpenAndFill, report_1ms, orvel::bench::kEditorOpenReportLatencyMs)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace
