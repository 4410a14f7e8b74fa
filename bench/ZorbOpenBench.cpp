// The equaliser's editor (model 270), needing a display (xvfb-run -a):
// opening and first fill as the main window opens it (the constructor on the
// identified pedal, the first poll: identification, then the 120-byte edit
// buffer in four reads; the GUI thread's hand-over and the refresh that shows
// every control and computes the whole response curve of both channels)
// against the emulated 270 holding a split, non-flat preset, answering at
// once and at 1 ms per report, held to the editor-open budget (100 ms).

#include "EditorOpenHarness.h"
#include "device/HidTransport.h"
#include "device/wxtyUsbDevice.h"
#include "editors/zorb/TY270_Zorb_Editor.h"
#include "editors/zorb/ZorbParamBlock.h"
#include "sim/FakeHidTransport.h"
#include "sim/TY24XEmulator.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomEQ.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// Both channels bent their own way, every band off its start.
std::vector<std::uint8_t> splitPreset() {
    std::vector<std::uint8_t> bytes(orvel::zorb::kBlockSize, 0);
    orvel::zorb::ZorbParamBlock p(bytes);
    constexpr int kFrequencies[] = {40, 90, 180, 330, 700, 1300, 2600, 5200, 9000, 14000};
    for (int n = 0; n < orvel::zorb::kBandCount; ++n) {
        p.setLevel(0, n, (n % 2 == 0 ? 1 : -1) * (15 + 5 * n));
        p.setLevel(1, n, (n % 3 == 0 ? -1 : 1) * (40 - 3 * n));
        p.setFrequency(0, n, kFrequencies[n]);
        p.setFrequency(1, n, kFrequencies[n] + kFrequencies[n] / 4);
        p.setQIndex(0, n, 3 + 2 * n);
        p.setQIndex(1, n, 12 + n);
    }
    p.setChannelFlag(orvel::zorb::kSplitBit, true);
    p.setFilterFlag(orvel::zorb::kLowShelfLeftBit, true);
    p.setChannelFlag(orvel::zorb::kLowPassRightBit, true);
    p.setFilterFlag(orvel::zorb::kConfigLeftBit, true);
    p.setInputHighPass(0, 8);
    p.setInputHighPass(1, 20);
    p.setGain(0, -10);
    p.setGain(1, 15);
    p.setMasterVolume(150);
    p.setTrim(0, 110);
    p.setTrim(1, 140);
    p.setEngaged(true);
    return bytes;
}

// The block held and shown, the whole curve computed.
bool showsPreset(const TY270_Zorb_Editor& editor, const std::vector<std::uint8_t>& block) {
    const auto held = editor.GetBlock();
    if (held.size() != block.size() || !std::equal(held.begin(), held.end(), block.begin()) ||
        editor.IsPresetChangePending()) {
        return false;
    }
    const auto p = orvel::zorb::ZorbParamBlock::view(block);
    if (editor.m_outputVolumeKnob->GetValue() != p.masterVolume()) {
        return false;
    }
    for (int n = 0; n < orvel::zorb::kBandCount; ++n) {
        if (editor.m_bandSliders[static_cast<std::size_t>(n)]->GetValue() != p.level(0, n)) {
            return false;
        }
    }
    return true;
}

void BM_ZorbEditorOpenAndFill(benchmark::State& state, int reportLatencyMs) {
    const std::vector<std::uint8_t> block = splitPreset();
    orvel::bench::runEditorOpenBench(
        state, {"270",
                [&block](orvel::sim::DeviceEmulator& emulator) {
                    static_cast<orvel::sim::TY24XEmulator&>(emulator).setEditBuffer(block);
                },
                [reportLatencyMs](wxWindow* parent, wxtyUsbDevice* device) -> wxtyEditorBase* {
                    if (auto* fake = dynamic_cast<orvel::sim::FakeHidTransport*>(&orvel::hidTransport())) {
                        fake->setLatency(std::chrono::milliseconds(reportLatencyMs));
                    }
                    // The device list identifies a pedal before the main window opens
                    // its editor: once, in the untimed first open.
                    if (device->m_firmwareVersion.load() == 0.0) {
                        device->queryDeviceInfo();
                    }
                    return new TY270_Zorb_Editor(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE,
                                                 device);
                },
                [&block](wxtyEditorBase& base) { return showsPreset(static_cast<TY270_Zorb_Editor&>(base), block); }});
}
BENCHMARK_CAPTURE(BM_ZorbEditorOpenAndFill, no_latency, 0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_ZorbEditorOpenAndFill, report_1ms, orvel::bench::kEditorOpenReportLatencyMs)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace
