// The Skarvo preset load and the Skarvo editor behind the hub, needing a
// display (xvfb-run -a), with the transport at 1 ms per report:
// - LoadPresetXml of a whole preset document on an editor of an emulated 250:
//   the GUI thread's share (the keys into the block, every control refreshed,
//   the write queued) apart from the write of the block in 8 reports, which
//   the editor's sender does beside the window.
// - Open and fill of the hub variant behind the emulated hub: the editor made
//   by the factory on the hub, its pedal's record read through the hub and
//   shown; held to the editor-open budget.

#include "BenchToolkit.h"
#include "Budget.h"
#include "Clocks.h"
#include "EditorOpenHarness.h"
#include "device/models/TY250_USB.h"
#include "documents/HubSceneDocument.h"
#include "documents/PresetDocument.h"
#include "documents/PresetKeyTables.h"
#include "editors/kit/EditorRegistry.h"
#include "editors/skarvo/SkarvoEditors.h"
#include "editors/skarvo/TY250_Skarvo_Editor.h"
#include "editors/skarvo/TY250_Skarvo_Hub_Editor.h"
#include "sim/EmulatedDevice.h"
#include "sim/EmulatedHub.h"
#include "sim/TY24XEmulator.h"
#include "widgets/wxtyColorKnob.h"

#include <benchmark/benchmark.h>
#include <wx/frame.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using SkarvoBed = orvel::sim::EmulatedDevice<TY250_USB, orvel::sim::TY24XEmulator>;
using orvel::bench::msSince;

void BM_SkarvoPresetLoad(benchmark::State& state) {
    if (!orvel::bench::toolkitStarted()) {
        state.SkipWithError("the editor needs a display: run under xvfb-run -a");
        return;
    }
    SkarvoBed bed(std::make_shared<orvel::sim::TY24XEmulator>(250));
    bed.device().queryDeviceInfo();
    bed.transport().setLatency(std::chrono::milliseconds(1));
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1200, 800));
    auto* editor =
        new TY250_Skarvo_Editor(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, &bed.device());
    frame->Show();
    wxTheApp->ProcessIdle();

    // Two documents of different values, loaded in turn, so every load moves
    // the controls.
    orvel::PresetDocument documents[2];
    rapidxml::xml_node<>* roots[2] = {};
    for (int d = 0; d < 2; ++d) {
        std::vector<std::uint8_t> block(236);
        for (std::size_t i = 0; i < block.size(); ++i) {
            block[i] = static_cast<std::uint8_t>(d * 90 + 5 * i + 1);
        }
        roots[d] = documents[d].create(250);
        writeSkarvoFullPresetXml(documents[d].xml(), roots[d], block);
    }

    double longestGuiMs = 0;
    double writeTotalMs = 0;
    int which = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        editor->LoadPresetXml(roots[which]);
        const double guiMs = msSince(start);
        editor->WaitForSends();
        writeTotalMs += msSince(start);
        longestGuiMs = std::max(longestGuiMs, guiMs);
        state.SetIterationTime(guiMs / 1000.0);
        which = 1 - which;
    }
    frame->Destroy();
    wxTheApp->ProcessIdle();

    state.counters["longest_gui_ms"] = longestGuiMs;
    state.counters["mean_until_written_ms"] =
        writeTotalMs / static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
    // Nothing but the long flows behind a progress window may hold the window longer.
    orvel::bench::holdBudget(state, longestGuiMs, orvel::bench::kEditorOpenBudgetMs, "load_gui_ms");
}
BENCHMARK(BM_SkarvoPresetLoad)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_SkarvoHubEditorOpenAndFill(benchmark::State& state) {
    if (!orvel::bench::toolkitStarted()) {
        state.SkipWithError("the editor needs a display: run under xvfb-run -a");
        return;
    }
    orvel::registerSkarvoEditors();
    std::vector<std::uint8_t> settings(32);
    for (std::size_t i = 0; i < settings.size(); ++i) {
        settings[i] = static_cast<std::uint8_t>(3 + 4 * i);
    }
    orvel::sim::EmulatedHub hub({{.port = 0, .productId = 250, .midiChannel = 2, .settings = settings}});
    hub.hub().updateSubDevices();
    hub.transport().setLatency(std::chrono::milliseconds(1));
    HubSceneDocument document;
    document.newNamedScene("Bench");
    HUB_PEDAL_DATA pedal;
    pedal.paramCount = 32;
    document.addPedal(250, pedal);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(900, 600));
    frame->Show();
    wxTheApp->ProcessIdle();

    auto openOnce = [&] {
        const Clock::time_point start = Clock::now();
        orvel::EditorCreation creation;
        creation.parent = frame;
        creation.device = &hub.hub();
        creation.model = 250;
        auto* editor =
            static_cast<TY250_Skarvo_Hub_Editor*>(orvel::createEditor(*orvel::editorRowFor(250, true), creation));
        editor->m_productId = 250;
        editor->m_midiChannel = 2;
        editor->m_hubPortIndex = 0;
        editor->m_hubSceneSlot = 0;
        editor->m_sceneDocument = &document;
        editor->ShowHubSceneSettings();
        editor->ReadDevicePreset();
        const bool shown = orvel::bench::runEventsUntil([&] { return editor->m_bassKnob->GetValue() == settings[7]; },
                                                        std::chrono::seconds(5));
        const double ms = msSince(start);
        editor->Destroy();
        document.slot(0)->params.fill(0);
        wxTheApp->ProcessIdle();
        return shown ? ms : -1.0;
    };
    openOnce();  // fonts and theme, as the main window has long loaded them
    double longest = 0;
    for (auto _ : state) {
        const double ms = openOnce();
        if (ms < 0) {
            state.SkipWithError("the editor never showed the pedal's record");
            break;
        }
        longest = std::max(longest, ms);
        state.SetIterationTime(ms / 1000.0);
    }
    frame->Destroy();
    wxTheApp->ProcessIdle();
    state.counters["longest_open_ms"] = longest;
    orvel::bench::holdBudget(state, longest, orvel::bench::kEditorOpenBudgetMs, "open_ms");
}
BENCHMARK(BM_SkarvoHubEditorOpenAndFill)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
