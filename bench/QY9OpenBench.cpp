// The synth pedal's editor (model 249), needing a display (xvfb-run -a):
// opening and first fill as the main window opens it (the constructor, the
// first read, the GUI thread's hand-over and refresh until the controls show
// the pedal's record) against the scripted emulated 249 answering at once
// and at 1 ms per report, held to the editor-open budget (100 ms); and the
// GUI thread's time for one full refresh of the page from the record.

#include "BenchToolkit.h"
#include "Budget.h"
#include "EditorOpenHarness.h"
#include "editors/qy9/TY249_QY9_Editor.h"
#include "sim/FakeHidTransport.h"
#include "sim/TY24XEmulator.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomSequencer.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/frame.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Prepared {
    std::vector<std::uint8_t> record;
};

// The record taken and shown: the master knobs, each voice's level and
// source, and sequencer 1's last bar, which the refresh sets late.
bool showsRecord(TY249_QY9_Editor& editor, const std::vector<std::uint8_t>& record) {
    const auto held = editor.GetRecord();
    if (record.size() != held.size() || !std::equal(held.begin(), held.end(), record.begin())) {
        return false;
    }
    for (std::size_t i = 0; i < editor.master.size(); ++i) {
        if (editor.master[i]->GetValue() != record[i]) {
            return false;
        }
    }
    for (std::size_t v = 0; v < editor.voices.size(); ++v) {
        const std::size_t at = 10 + 7 * v;
        if (editor.voices[v].level->GetValue() != record[at] ||
            editor.voices[v].source->GetSelection() != ((record[at + 5] >> 2) & 0x0F)) {
            return false;
        }
    }
    return editor.sequencers[0].display->GetStepValue(15) == std::min<int>(record[91], 48);
}

void BM_QY9EditorOpenAndFill(benchmark::State& state, int reportLatencyMs) {
    auto prepared = std::make_shared<Prepared>();
    orvel::bench::runEditorOpenBench(
        state, {"249-scripted",
                [prepared](orvel::sim::DeviceEmulator& emulator) {
                    prepared->record = static_cast<orvel::sim::TY24XEmulator&>(emulator).editBuffer();
                },
                [reportLatencyMs](wxWindow* parent, wxtyUsbDevice* device) -> wxtyEditorBase* {
                    if (auto* fake = dynamic_cast<orvel::sim::FakeHidTransport*>(&orvel::hidTransport())) {
                        fake->setLatency(std::chrono::milliseconds(reportLatencyMs));
                    }
                    return new TY249_QY9_Editor(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE,
                                                device);
                },
                [prepared](wxtyEditorBase& editor) {
                    return showsRecord(static_cast<TY249_QY9_Editor&>(editor), prepared->record);
                }});
}
BENCHMARK_CAPTURE(BM_QY9EditorOpenAndFill, no_latency, 0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_QY9EditorOpenAndFill, report_1ms, orvel::bench::kEditorOpenReportLatencyMs)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

// One full refresh on the GUI thread, alternating between two records that
// differ in every section, so every control's setter has work to do.
void BM_QY9FullRefresh(benchmark::State& state) {
    if (!orvel::bench::toolkitStarted()) {
        state.SkipWithError("the editor needs a display: run under xvfb-run -a");
        return;
    }
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1280, 1000));
    auto* editor = new TY249_QY9_Editor(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, nullptr);
    frame->Show();
    wxTheApp->ProcessIdle();
    std::vector<std::uint8_t> records[2] = {std::vector<std::uint8_t>(128), std::vector<std::uint8_t>(128)};
    for (std::size_t i = 0; i < 128; ++i) {
        records[0][i] = static_cast<std::uint8_t>((i * 37 + 11) % 200);
        records[1][i] = static_cast<std::uint8_t>((i * 53 + 90) % 200);
    }
    int which = 0;
    editor->WriteBlock(records[which]);
    double longest = 0;
    for (auto _ : state) {
        // Offline a whole-record write is the copy and the refresh: nothing
        // is sent, and the controls showed the other record before.
        which ^= 1;
        const Clock::time_point start = Clock::now();
        editor->WriteBlock(records[which]);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        longest = std::max(longest, ms);
        state.SetIterationTime(ms / 1000.0);
    }
    frame->Destroy();
    wxTheApp->ProcessIdle();
    state.counters["longest_refresh_ms"] = longest;
}
BENCHMARK(BM_QY9FullRefresh)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
