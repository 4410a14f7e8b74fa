// The compressor pedal's editor (model 252), needing a display (xvfb-run -a):
// opening and first fill as the main window opens it (the constructor, the
// first poll: identification, then the 112-byte record in four reads; the GUI
// thread's hand-over and refresh until the controls show the pedal's record)
// against the emulated 252 holding a varied record, answering at once and at
// 1 ms per report, held to the editor-open budget (100 ms); and the GUI
// thread's time for one full refresh of the page from the record.

#include "EditorOpenHarness.h"
#include "RecordEditorHarness.h"
#include "device/HidTransport.h"
#include "editors/brovel/TY252_Brovel_Editor.h"
#include "sim/FakeHidTransport.h"
#include "sim/TY24XEmulator.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomToggle.h"
#include "widgets/wxtyRangeKnob.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

constexpr std::size_t kBrovelRecordSize = 112;

// A record unlike the editor's start: every byte its own, the types, the
// routing mode and the engaged bit set, of a version that keeps its types.
std::vector<std::uint8_t> variedRecord() {
    std::vector<std::uint8_t> record(kBrovelRecordSize);
    for (std::size_t i = 0; i < record.size(); ++i) {
        record[i] = static_cast<std::uint8_t>((i * 37 + 11) % 200);
    }
    record[1] = 3;       // compressor A's type
    record[32] = 7;      // compressor B's type
    record[63] = 2;      // routing mode
    record[110] = 0x0A;  // engaged, input routing 2
    record[111] = 5;
    return record;
}

TY252_Brovel_Editor* createEditor(wxWindow* parent, wxtyUsbDevice* device) {
    return new TY252_Brovel_Editor(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, device);
}

// The record, once taken, shown: knobs of both compressors and of the top
// row, the choices, and the last steps of the refresh (the on/off label).
bool showsBrovelRecord(TY252_Brovel_Editor& editor, const std::vector<std::uint8_t>& record) {
    return editor.m_comp_ratio_a->GetValue() == record[3] && editor.m_comp_sc_lp_b->GetRangeEnd() == record[57] &&
           editor.m_input1_gain->GetValue() == record[65] && editor.m_comp_type_b->GetSelection() == record[32] &&
           editor.m_comp_config->GetSelection() == record[63] && editor.m_on_off->GetLabel() == "Engaged";
}

bool holdsRecord(const TY252_Brovel_Editor& editor, const std::vector<std::uint8_t>& record) {
    const auto held = editor.GetRecord();
    return held.size() == record.size() && std::equal(held.begin(), held.end(), record.begin());
}

void BM_BrovelEditorOpenAndFill(benchmark::State& state, int reportLatencyMs) {
    const std::vector<std::uint8_t> record = variedRecord();
    orvel::bench::runEditorOpenBench(
        state, {"252",
                [&record](orvel::sim::DeviceEmulator& emulator) {
                    static_cast<orvel::sim::TY24XEmulator&>(emulator).setEditBuffer(record);
                },
                [reportLatencyMs](wxWindow* parent, wxtyUsbDevice* device) -> wxtyEditorBase* {
                    if (auto* fake = dynamic_cast<orvel::sim::FakeHidTransport*>(&orvel::hidTransport())) {
                        fake->setLatency(std::chrono::milliseconds(reportLatencyMs));
                    }
                    return createEditor(parent, device);
                },
                [&record](wxtyEditorBase& base) {
                    auto& editor = static_cast<TY252_Brovel_Editor&>(base);
                    return holdsRecord(editor, record) && showsBrovelRecord(editor, record);
                }});
}
BENCHMARK_CAPTURE(BM_BrovelEditorOpenAndFill, no_latency, 0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_BrovelEditorOpenAndFill, report_1ms, orvel::bench::kEditorOpenReportLatencyMs)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

// One full refresh on the GUI thread from a record that differs from the
// last in every byte (offline: the copy and the refresh, nothing sent).
void BM_BrovelFullRefresh(benchmark::State& state) {
    orvel::bench::runRecordEditorRefreshBench(
        state,
        {"252", [](wxWindow* parent, wxtyUsbDevice* device) -> wxtyKitEditor* { return createEditor(parent, device); },
         [](wxtyKitEditor&, const std::vector<std::uint8_t>&) { return true; }});
}
BENCHMARK(BM_BrovelFullRefresh)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
