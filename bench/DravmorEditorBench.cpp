// The delay+reverb pedal's editor (model 263), needing a display (xvfb-run
// -a): opening and first fill as the main window opens it: the constructor,
// the first read, and the GUI thread's hand-over and refresh until the
// controls show the pedal's block, against the scripted emulated 263 that
// answers at once and one that takes 1 ms per report. Held to the
// editor-open budget (100 ms).

#include "EditorOpenHarness.h"
#include "device/models/TY263_USB.h"
#include "editors/velmora_dravmor/DravmorLayout.h"
#include "editors/velmora_dravmor/TY263_Dravmor_Editor.h"
#include "sim/FakeHidTransport.h"
#include "sim/Family26xEmulator.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

// The whole block taken, and the controls showing it: every knob of both
// engines and the dry knob from the binding walk, the engine choices (A's
// own list, B's list of all twelve while unlocked) from the editor's own
// steps.
bool showsDravmorBlock(TY263_Dravmor_Editor& editor, const std::vector<std::uint8_t>& block) {
    const auto held = editor.GetBlock();
    if (block.empty() || !std::equal(held.begin(), held.end(), block.begin(), block.end())) {
        return false;
    }
    using orvel::dravmor::DravmorEngineControls;
    for (const int engine : {orvel::dravmor::kEngineA, orvel::dravmor::kEngineB}) {
        const DravmorEngineControls& controls = editor.m_engines[static_cast<std::size_t>(engine)];
        const std::size_t at = engine == orvel::dravmor::kEngineA ? 0 : 18;
        const wxtyColorKnob* knobs[] = {controls.time,     controls.mix,      controls.feedback, controls.tone,
                                        controls.control1, controls.control2, controls.output};
        for (std::size_t i = 0; i < std::size(knobs); ++i) {
            if (knobs[i]->GetValue() != block[at + 1 + i]) {
                return false;
            }
        }
    }
    return editor.m_engines[0].engine->GetSelection() == block[0] &&
           editor.m_engines[1].engine->GetSelection() == block[18];
}

void BM_DravmorEditorOpenAndFill(benchmark::State& state, int reportLatencyMs) {
    auto prepared = std::make_shared<orvel::bench::PreparedBlock>();
    orvel::bench::runEditorOpenBench(
        state, {"263-scripted",
                [prepared](orvel::sim::DeviceEmulator& emulator) {
                    prepared->block = static_cast<orvel::sim::Family26xEmulator&>(emulator).editBuffer();
                },
                [reportLatencyMs](wxWindow* parent, wxtyUsbDevice* device) -> wxtyEditorBase* {
                    if (auto* fake = dynamic_cast<orvel::sim::FakeHidTransport*>(&orvel::hidTransport())) {
                        fake->setLatency(std::chrono::milliseconds(reportLatencyMs));
                    }
                    return new TY263_Dravmor_Editor(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE,
                                                    device);
                },
                [prepared](wxtyEditorBase& editor) {
                    return showsDravmorBlock(static_cast<TY263_Dravmor_Editor&>(editor), prepared->block);
                }});
}
BENCHMARK_CAPTURE(BM_DravmorEditorOpenAndFill, no_latency, 0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_DravmorEditorOpenAndFill, report_1ms, orvel::bench::kEditorOpenReportLatencyMs)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace
