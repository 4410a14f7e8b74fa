// Opening the modulation editor on an emulated model-240 pedal until its
// controls show the pedal's block (budget 100 ms), with the pedal answering
// at once and at 1 ms per report. Needs a display.

#include "EditorOpenHarness.h"
#include "device/HidTransport.h"
#include "device/models/TY24X_USB.h"
#include "editors/modulation/TY24X_Modulation_Editor.h"
#include "sim/FakeHidTransport.h"
#include "sim/TY24XEmulator.h"
#include "widgets/wxtyColorKnob.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

constexpr int kModel = 240;
constexpr std::uint8_t kShownDepth = 181;
constexpr std::uint8_t kShownMidBQ = 17;

// The harness gives the pedal 1 ms per report; a latency of 0 is set on the
// fake transport when the editor is made, before its first exchange.
orvel::bench::EditorOpenSubject modulationEditor(std::optional<int> reportLatencyMs) {
    return {
        "240",
        [](orvel::sim::DeviceEmulator& emulator) {
            std::vector<std::uint8_t> block(42, 0);
            block[1] = kShownDepth;   // the depth knob's byte
            block[25] = kShownMidBQ;  // the last knob the refresh sets
            dynamic_cast<orvel::sim::TY24XEmulator&>(emulator).setEditBuffer(block);
        },
        [reportLatencyMs](wxWindow* parent, wxtyUsbDevice* device) -> wxtyEditorBase* {
            if (reportLatencyMs) {
                if (auto* fake = dynamic_cast<orvel::sim::FakeHidTransport*>(&orvel::hidTransport())) {
                    fake->setLatency(std::chrono::milliseconds(*reportLatencyMs));
                }
            }
            // The device list names the one-knob model from the pedal's reply
            // before any editor opens; only the untimed first open does it here.
            if (device->m_model.load() == 0) {
                static_cast<TY24X_USB*>(device)->queryDeviceInfo();
            }
            return new TY24X_Modulation_Editor(parent, TY24X_Modulation_Editor::kWindowId, wxDefaultPosition,
                                               wxDefaultSize, wxBORDER_NONE, device, kModel);
        },
        [](wxtyEditorBase& editor) {
            const auto& controls = static_cast<TY24X_Modulation_Editor&>(editor).Controls();
            return controls.m_depth->GetValue() == kShownDepth && controls.m_mid_b_q->GetValue() == kShownMidBQ;
        },
    };
}

void BM_ModulationEditorOpenAndFill(benchmark::State& state, std::optional<int> reportLatencyMs) {
    orvel::bench::runEditorOpenBench(state, modulationEditor(reportLatencyMs));
}
BENCHMARK_CAPTURE(BM_ModulationEditorOpenAndFill, no_latency, std::optional<int>(0))
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_ModulationEditorOpenAndFill, ms_per_report, std::optional<int>())
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

}  // namespace
