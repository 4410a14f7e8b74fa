// Opening an editor on an emulated pedal until its controls show the pedal's
// block (budget 100 ms). Until the product editors exist, the kit's test
// editor on a model-262 pedal stands in for them; each product editor adds
// its own subject here.
// Needs a display.

#include "EditorOpenHarness.h"
#include "device/models/TY262_USB.h"
#include "editors/kit/KitTestEditor.h"
#include "sim/Family26xEmulator.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

using orvel::test::KitTestEditor;

constexpr std::uint8_t kShownTime = 180;

const orvel::bench::EditorOpenSubject kKitTestEditor{
    "262",
    [](orvel::sim::DeviceEmulator& emulator) {
        std::vector<std::uint8_t> block(TY262_USB::kEditBufferSize, 0);
        block[1] = kShownTime;  // the time knob's byte
        dynamic_cast<orvel::sim::Family26xEmulator&>(emulator).setEditBuffer(block);
    },
    [](wxWindow* parent, wxtyUsbDevice* device) -> wxtyEditorBase* {
        auto* editor = new KitTestEditor(parent);
        editor->SetDevice(device);
        return editor;
    },
    [](wxtyEditorBase& editor) { return static_cast<KitTestEditor&>(editor).time->GetValue() == kShownTime; },
};

void BM_EditorOpenAndFill(benchmark::State& state, const orvel::bench::EditorOpenSubject& subject) {
    orvel::bench::runEditorOpenBench(state, subject);
}
BENCHMARK_CAPTURE(BM_EditorOpenAndFill, kit_test_editor, kKitTestEditor)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

}  // namespace
