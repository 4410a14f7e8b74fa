// A Vandrimel-line editor behind the emulated hub, needing a display
// (xvfb-run -a), with the transport at 1 ms per report: made by the factory
// on the hub as the main window makes it, shown the scene slot's settings,
// then one "Read From Pedal" through the hub until the controls and the block
// show the pedal's record; held to the editor-open budget. One case per
// record size: the 21-byte JVT (227) and the 25-byte Tembra (226), whose
// record travels four more 7-bit pairs and whose page has nine knobs.

#include "BenchToolkit.h"
#include "Budget.h"
#include "Clocks.h"
#include "EditorOpenHarness.h"
#include "documents/HubSceneDocument.h"
#include "editors/kit/EditorRegistry.h"
#include "editors/vandrimel/VandrimelEditors.h"
#include "sim/EmulatedHub.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <benchmark/benchmark.h>
#include <wx/frame.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using orvel::bench::msSince;

constexpr std::uint8_t kChannel = 3;

// The pedal's record: every knob, the effect (and the gate) away from both
// the controls' start values and the scene slot's zeros, so only the read
// can show them; the 226's reserved last two bytes set, so the block shows
// the whole record arrived.
struct PedalCase {
    int model;
    std::vector<std::uint8_t> settings;
};

const PedalCase kJvt{227, {40, 50, 60, 70, 80, 90, 9, 3, 2, 1, 6, 10, 200, 1, 100, 90, 255, 3, 0, 2, 1}};
const PedalCase kTembra{
    226, {40, 50, 60, 70, 80, 90, 100, 110, 120, 11, 3, 3, 6, 30, 220, 1, 100, 90, 255, 3, 0, 2, 1, 0x33, 0xCC}};

// The controls show the record: each knob its own byte, the effect (and the
// gate) choice; and the block holds every byte of it.
bool showsVandrimelRecord(const VandrimelEditor& editor, const std::vector<std::uint8_t>& settings) {
    const orvel::vandrimel::VandrimelDescriptor& d = editor.Descriptor();
    for (std::size_t k = 0; k < editor.m_knobs.size(); ++k) {
        if (editor.m_knobs[k]->GetValue() != settings[static_cast<std::size_t>(d.knobs[k].byte)]) {
            return false;
        }
    }
    if (editor.m_effectChoice->GetSelection() != settings[static_cast<std::size_t>(d.effect.byte)]) {
        return false;
    }
    if (d.gate && editor.m_gateChoice->GetSelection() != settings[static_cast<std::size_t>(d.gate->byte)]) {
        return false;
    }
    const auto block = editor.GetBlock();
    return std::equal(block.begin(), block.end(), settings.begin(), settings.end());
}

void BM_VandrimelHubEditorOpenAndRead(benchmark::State& state, const PedalCase& pedalCase) {
    if (!orvel::bench::toolkitStarted()) {
        state.SkipWithError("the editor needs a display: run under xvfb-run -a");
        return;
    }
    const int model = pedalCase.model;
    const std::vector<std::uint8_t>& settings = pedalCase.settings;
    orvel::registerVandrimelEditors();
    const orvel::EditorRow* row = orvel::editorRowFor(model, true);
    if (row == nullptr) {
        state.SkipWithError("no editor row for the model behind the hub");
        return;
    }
    orvel::sim::EmulatedHub hub({{.port = 0, .productId = model, .midiChannel = kChannel, .settings = settings}});
    hub.hub().updateSubDevices();
    hub.transport().setLatency(std::chrono::milliseconds(orvel::bench::kEditorOpenReportLatencyMs));
    HubSceneDocument document;
    document.newNamedScene("Bench");
    HUB_PEDAL_DATA pedal;
    pedal.midiChannel = kChannel;
    pedal.paramCount = static_cast<std::uint8_t>(settings.size());
    document.addPedal(model, pedal);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(900, 600));
    frame->Show();
    wxTheApp->ProcessIdle();

    auto openOnce = [&] {
        const Clock::time_point start = Clock::now();
        orvel::EditorCreation creation;
        creation.parent = frame;
        creation.id = row->windowId;
        creation.device = &hub.hub();
        creation.model = model;
        auto* editor = dynamic_cast<VandrimelEditor*>(orvel::createEditor(*row, creation));
        if (editor == nullptr || editor->Descriptor().model != model) {
            return -1.0;
        }
        editor->m_productId = model;
        editor->m_midiChannel = kChannel;
        editor->m_hubPortIndex = 0;
        editor->m_hubSceneSlot = 0;
        editor->m_sceneDocument = &document;
        editor->ShowHubSceneSettings();
        editor->ReadDevicePreset();
        const bool shown = orvel::bench::runEventsUntil([&] { return showsVandrimelRecord(*editor, settings); },
                                                        std::chrono::seconds(5));
        const double ms = msSince(start);
        editor->Destroy();
        document.slot(0)->params.fill(0);
        wxTheApp->ProcessIdle();
        return shown ? ms : -1.0;
    };
    openOnce();  // fonts and theme, as the main window has long loaded them
    double longest = 0;
    double first = -1;
    for (auto _ : state) {
        const double ms = openOnce();
        if (ms < 0) {
            state.SkipWithError("the editor never showed the pedal's record");
            break;
        }
        if (first < 0) {
            first = ms;
        }
        longest = std::max(longest, ms);
        state.SetIterationTime(ms / 1000.0);
    }
    frame->Destroy();
    wxTheApp->ProcessIdle();
    state.counters["longest_open_ms"] = longest;
    state.counters["first_open_ms"] = first;
    orvel::bench::holdBudget(state, longest, orvel::bench::kEditorOpenBudgetMs, "open_ms");
}
BENCHMARK_CAPTURE(BM_VandrimelHubEditorOpenAndRead, jvt_227, kJvt)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_VandrimelHubEditorOpenAndRead, tembra_226, kTembra)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace
