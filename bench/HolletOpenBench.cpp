// The controller core's editor (model 230), needing a display (xvfb-run -a):
// opening and first fill as the main window opens it (the constructor on the
// identified device, the first poll: identification, then the 131-byte edit
// buffer in five reads; the GUI thread's hand-over, the meters and the
// refresh that shows every output's controls and the tempo) against the
// emulated 230 holding a buffer with every output's fields set and a tempo
// period, answering at once and at 1 ms per report, held to the editor-open
// budget (100 ms).

#include "EditorOpenHarness.h"
#include "device/HidTransport.h"
#include "device/wxtyUsbDevice.h"
#include "editors/hollet/TY230_Hollet_Editor.h"
#include "sim/FakeHidTransport.h"
#include "sim/TY230Emulator.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSpin.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

constexpr std::size_t kOutputRecordSize = 18;

// Every output set apart from the editor's start values and from the
// others; a tempo of 96 BPM.
std::vector<std::uint8_t> coreBuffer() {
    std::vector<std::uint8_t> bytes(131, 0);
    for (std::size_t n = 0; n < 7; ++n) {
        std::uint8_t* record = bytes.data() + n * kOutputRecordSize;
        record[0] = n % 3 == 2 ? 0 : 1;                       // on
        record[1] = static_cast<std::uint8_t>(n % 2);         // invert
        record[2] = static_cast<std::uint8_t>(5 + n);         // minimum
        record[3] = static_cast<std::uint8_t>(110 + n);       // maximum
        record[4] = static_cast<std::uint8_t>(20 + 9 * n);    // centre
        record[5] = static_cast<std::uint8_t>(90 - 7 * n);    // depth
        record[6] = static_cast<std::uint8_t>(17 * n + 1);    // message
        record[7] = static_cast<std::uint8_t>(2 + n);         // channel
        record[8] = static_cast<std::uint8_t>((n + 1) % 8);   // shape
        record[9] = static_cast<std::uint8_t>((n + 1) % 2);   // sync
        record[10] = static_cast<std::uint8_t>((n + 4) % 6);  // beat division
    }
    const std::uint32_t period = 1'250'000;  // 96 BPM
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[126 + i] = static_cast<std::uint8_t>(period >> (8 * i));
    }
    return bytes;
}

// The buffer held and every output's depth, centre, range and shape, its
// switch and the tempo shown.
bool showsBuffer(const TY230_Hollet_Editor& editor, const std::vector<std::uint8_t>& bytes) {
    const auto held = editor.EditBuffer();
    if (held.size() != bytes.size() || !std::equal(held.begin(), held.end(), bytes.begin())) {
        return false;
    }
    for (std::size_t n = 0; n < 7; ++n) {
        const TY230_Hollet_Editor::OutputControls& c = editor.m_outputs[n];
        const std::uint8_t* record = bytes.data() + n * kOutputRecordSize;
        if (c.panel->IsOn() != (record[0] != 0) || c.minimum->GetValue() != record[2] ||
            c.maximum->GetValue() != record[3] || c.center->GetValue() != record[4] ||
            c.depth->GetValue() != record[5] || c.shape->GetSelection() != record[8]) {
            return false;
        }
    }
    return std::abs(editor.m_bpm->GetValue() - 96.0) < 1e-9;
}

void BM_HolletEditorOpenAndFill(benchmark::State& state, int reportLatencyMs) {
    const std::vector<std::uint8_t> bytes = coreBuffer();
    orvel::bench::runEditorOpenBench(
        state,
        {"230",
         [&bytes](orvel::sim::DeviceEmulator& emulator) {
             auto& core = static_cast<orvel::sim::TY230Emulator&>(emulator);
             core.setCurrentSound(bytes);
             core.setConfigBytes({12, 34, 56, 78, 90, 123, 45});
         },
         [reportLatencyMs](wxWindow* parent, wxtyUsbDevice* device) -> wxtyEditorBase* {
             if (auto* fake = dynamic_cast<orvel::sim::FakeHidTransport*>(&orvel::hidTransport())) {
                 fake->setLatency(std::chrono::milliseconds(reportLatencyMs));
             }
             // The device list identifies a device before the main window opens
             // its editor: once, in the untimed first open.
             if (device->m_firmwareVersion.load() == 0.0) {
                 device->queryDeviceInfo();
             }
             return new TY230_Hollet_Editor(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, device);
         },
         [&bytes](wxtyEditorBase& base) { return showsBuffer(static_cast<TY230_Hollet_Editor&>(base), bytes); }});
}
BENCHMARK_CAPTURE(BM_HolletEditorOpenAndFill, no_latency, 0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_HolletEditorOpenAndFill, report_1ms, orvel::bench::kEditorOpenReportLatencyMs)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace
