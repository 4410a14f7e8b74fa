// The delay pedal's editor (model 260), needing a display (xvfb-run -a):
// opening and first fill as the main window opens it: the constructor
// (which reads the pedal once), the frame's read, and the GUI thread's
// hand-over and refresh until the controls show the pedal's block, against
// an emulated 260 that answers at once and one that takes 1 ms per report.
// Held to the editor-open budget (100 ms).

#include "EditorOpenHarness.h"
#include "device/models/TY260_USB.h"
#include "editors/velmora_dravmor/TY260_Velmora_Editor.h"
#include "sim/FakeHidTransport.h"
#include "sim/Family26xEmulator.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomSpin.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

// The whole block taken, and what only the editor's own refresh shows: the
// engine, the readouts from the tap value, the ratio preset, the range.
bool showsVelmoraBlock(TY260_Velmora_Editor& editor, const std::vector<std::uint8_t>& block) {
    const auto held = editor.GetBlock();
    if (block.empty() || !std::equal(held.begin(), held.end(), block.begin(), block.end())) {
        return false;
    }
    const auto tap = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(block[3]) | static_cast<std::uint32_t>(block[4]) << 8 |
        static_cast<std::uint32_t>(block[5]) << 16 | static_cast<std::uint32_t>(block[6]) << 24);
    const double tapMs = tap / 1024.0 / 48000.0 * 1000.0;
    return editor.m_engine->GetSelection() == block[0] && editor.m_timeKnob->GetValue() == block[1] &&
           std::abs(editor.m_msSpin->GetValue() - tapMs) < 0.01 && editor.m_tap2Ratio->GetSelection() >= 0 &&
           editor.m_controlRange->GetValue() == (block[49] | block[50] << 8);
}

void BM_VelmoraEditorOpenAndFill(benchmark::State& state, int reportLatencyMs) {
    auto prepared = std::make_shared<orvel::bench::PreparedBlock>();
    orvel::bench::runEditorOpenBench(
        state, {"260-scripted",
                [prepared](orvel::sim::DeviceEmulator& emulator) {
                    prepared->block = static_cast<orvel::sim::Family26xEmulator&>(emulator).editBuffer();
                },
                [reportLatencyMs](wxWindow* parent, wxtyUsbDevice* device) -> wxtyEditorBase* {
                    if (auto* fake = dynamic_cast<orvel::sim::FakeHidTransport*>(&orvel::hidTransport())) {
                        fake->setLatency(std::chrono::milliseconds(reportLatencyMs));
                    }
                    return new TY260_Velmora_Editor(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE,
                                                    device);
                },
                [prepared](wxtyEditorBase& editor) {
                    return showsVelmoraBlock(static_cast<TY260_Velmora_Editor&>(editor), prepared->block);
                }});
}
BENCHMARK_CAPTURE(BM_VelmoraEditorOpenAndFill, no_latency, 0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_VelmoraEditorOpenAndFill, report_1ms, orvel::bench::kEditorOpenReportLatencyMs)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace
