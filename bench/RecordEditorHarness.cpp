/*
 * Times a record-holding editor in two ways. The open benchmark hands three callbacks to the
 * shared open harness: one copies the emulator's edit buffer, one makes the editor, and one
 * compares the editor's block with that copy before asking the subject whether its controls agree.
 * The refresh benchmark runs its own loop on an editor without a device and reports manual times.
 */
#include "RecordEditorHarness.h"

#include "BenchToolkit.h"
#include "EditorOpenHarness.h"
#include "editors/kit/wxtyKitEditor.h"
#include "sim/FakeHidTransport.h"
#include "sim/TY24XEmulator.h"

#include <wx/app.h>
#include <wx/frame.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <memory>

namespace orvel::bench {
namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

void runRecordEditorOpenBench(benchmark::State& state, const RecordEditorSubject& subject, int reportLatencyMs) {
    // The pedal's edit buffer as it was before the editor opened: what the
    // first read must bring.
    auto record = std::make_shared<std::vector<std::uint8_t>>();
    // The first and last callbacks share one vector through the pointer, so the bytes captured
    // from the emulator are those the shown check reads.
    runEditorOpenBench(
        state,
        {subject.emulator,
         [record](sim::DeviceEmulator& emulator) { *record = static_cast<sim::TY24XEmulator&>(emulator).editBuffer(); },
         [&subject, reportLatencyMs](wxWindow* parent, wxtyUsbDevice* device) -> wxtyEditorBase* {
             if (auto* fake = dynamic_cast<sim::FakeHidTransport*>(&hidTransport())) {
                 fake->setLatency(std::chrono::milliseconds(reportLatencyMs));
             }
             return subject.create(parent, device);
         },
         [&subject, record](wxtyEditorBase& base) {
             auto& editor = static_cast<wxtyKitEditor&>(base);
             const auto held = editor.GetBlock();
             // The sizes are compared first because this form of std::equal would read past the
             // end of a shorter record.
             if (record->size() != held.size() || !std::equal(held.begin(), held.end(), record->begin())) {
                 return false;
             }
             return subject.shows(editor, *record);
         }});
}

void runRecordEditorRefreshBench(benchmark::State& state, const RecordEditorSubject& subject) {
    if (!toolkitStarted()) {
        state.SkipWithError("the editor needs a display: run under xvfb-run -a");
        return;
    }
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1280, 1000));
    wxtyKitEditor* editor = subject.create(frame, nullptr);
    frame->Show();
    wxTheApp->ProcessIdle();
    std::vector<std::uint8_t> records[2] = {std::vector<std::uint8_t>(128), std::vector<std::uint8_t>(128)};
    for (std::size_t i = 0; i < 128; ++i) {
        // The two fills differ by 16 * i + 79, which is odd and so never a multiple of 200: no
        // byte matches its counterpart. Byte 0 is 11 here and 90 below.
        records[0][i] = static_cast<std::uint8_t>((i * 37 + 11) % 200);
        records[1][i] = static_cast<std::uint8_t>((i * 53 + 90) % 200);
    }
    int which = 0;
    // Untimed, so the first timed write, of the other record, already starts from a filled page.
    editor->WriteBlock(records[which]);
    double longest = 0;
    for (auto _ : state) {
        which ^= 1;
        const Clock::time_point start = Clock::now();
        editor->WriteBlock(records[which]);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        longest = std::max(longest, ms);
        state.SetIterationTime(ms / 1000.0);
    }
    // A frame's deletion is deferred to idle time, so the idle pass below completes it, the child
    // editor included.
    frame->Destroy();
    wxTheApp->ProcessIdle();
    state.counters["longest_refresh_ms"] = longest;
}

}  // namespace orvel::bench
