// Selecting a scene cell in the hub editor until the pedal's editor is
// embedded below it and shows the pedal's values: the cell's request queued
// and handled by the main window (the editor made through the factory),
// ShowPedalEditor and ShowHubSceneSettings (the slot's settings, at once),
// then the editor's read of the pedal through the hub and its hand-over. The
// pedals' own settings changed after the scene was stored, so only that read
// can show them. The real main window and editors, against the emulated hub
// (1 ms per report) with a flanger, an overdrive and a tremolo in the
// recalled scene; the selection alternates between two cells, so every
// iteration replaces the embedded editor. The budget is the editor-open
// budget, 100 ms for the longest; the first editor of each model (its
// pictures loaded) is held to the first open's 150 ms. The GUI thread's CPU
// time is reported beside the wall time. Needs a display.

#include "BenchToolkit.h"
#include "Budget.h"
#include "Clocks.h"
#include "EditorShown.h"
#include "app/MyApp.h"
#include "app/OrvelDesktopFrame.h"
#include "app/ProductEditors.h"
#include "device/models/TY164_USB.h"
#include "device/ui/wxtyUsbManager.h"
#include "hub/TY164_Hub_Editor.h"
#include "sim/FakeHidTransport.h"
#include "sim/TY164Emulator.h"
#include "support/TempHome.h"

#include <benchmark/benchmark.h>
#include <wx/weakref.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kEmbedBudgetMs = 100.0;
constexpr double kFirstEmbedBudgetMs = 150.0;
constexpr int kThreePedalScene = 2;
constexpr int kEmbedModels[] = {240, 244, 243};
// Bound controls that must show the pedal's own value.
constexpr std::size_t kMovedControls = 3;

// The pedals' settings as last changed, by port: every byte its own, below
// 100 and away from the stored pattern and from the round before.
std::map<int, std::vector<std::uint8_t>> g_liveSettings;

std::shared_ptr<orvel::sim::TY164Emulator> hubWithThreePedals() {
    auto hub = std::make_shared<orvel::sim::TY164Emulator>();
    for (int port = 0; port < 3; ++port) {
        hub->plugPedal(port, kEmbedModels[port], static_cast<std::uint8_t>(port));
    }
    hub->storeScene(kThreePedalScene, "Three Pedals", {hub->pedal(0), hub->pedal(1), hub->pedal(2)});
    return hub;
}

// The pedals' own settings changed after the scene was recalled (which wrote
// the scene's settings into them), and again before each embed (an editor's
// read takes the pedal's values into the scene), `round` apart.
void changePedalSettings(orvel::sim::TY164Emulator& hub, int round) {
    for (int port = 0; port < 3; ++port) {
        std::vector<std::uint8_t> live = hub.pedal(port).settings;
        for (std::size_t i = 0; i < live.size(); ++i) {
            live[i] = static_cast<std::uint8_t>(
                (i * 37 + 11 + 13 * static_cast<std::size_t>(port) + 7 * static_cast<std::size_t>(round)) % 100);
        }
        hub.plugPedal(port, kEmbedModels[port], static_cast<std::uint8_t>(port), 18, 1, live);
        g_liveSettings[port] = hub.pedal(port).settings;
    }
}

void BM_HubEditorEmbedPedalEditor(benchmark::State& state) {
    if (!orvel::bench::toolkitStarted()) {
        state.SkipWithError("the main window needs a display: run under xvfb-run -a");
        return;
    }
    wxInitAllImageHandlers();
    orvel::registerProductEditors();
    orvel::test::ScopedTempHome home;
    orvel::sim::ScopedFakeTransport transport;
    transport->setRecordLimit(0);
    transport->setLatency(std::chrono::milliseconds(1));
    const std::shared_ptr<orvel::sim::TY164Emulator> emulator = hubWithThreePedals();
    transport->plug(emulator);
    wxWeakRef<OrvelDesktopFrame> frame = new OrvelDesktopFrame(nullptr, wxID_ANY, "Orvel Desktop", wxDefaultPosition,
                                                               wxSize(1000, 700), MyApp::kMainFrameStyle);
    frame->Show();
    wxtyUsbManager* manager = frame->GetUsbManager();
    const bool listed = orvel::bench::runEventsUntil(
        [&] {
            return manager->GetDeviceList().size() == 1 &&
                   manager->GetList().waitUntilIdle(std::chrono::milliseconds(0)) && !wxTheApp->HasPendingEvents();
        },
        std::chrono::seconds(60));
    auto* hub = listed ? dynamic_cast<TY164_USB*>(manager->GetDevice(0)) : nullptr;
    auto* editor = hub != nullptr ? dynamic_cast<TY164_Hub_Editor*>(frame->OpenHubEditor(hub)) : nullptr;
    if (editor == nullptr || (manager->SelectDevice(hub), editor->RecallDevicePreset(kThreePedalScene) == 0)) {
        state.SkipWithError("the hub's scene did not open in the hub editor");
    } else {
        wxTheApp->Yield(true);
        int round = 0;
        // Selects cell `slot` and returns the ms until its editor was
        // embedded and shows the pedal's values (negative: it never did),
        // with the GUI thread's CPU time meanwhile.
        struct Embed {
            double wallMs = -1;
            double guiCpuMs = 0;
        };
        auto embed = [&](int slot) {
            HubSceneCell* cell = editor->GetCells()[static_cast<std::size_t>(slot)];
            changePedalSettings(*emulator, ++round);
            Embed run;
            const double cpuBefore = orvel::bench::threadCpuMs();
            const Clock::time_point start = Clock::now();
            editor->SceneCellSelected(cell);
            wxTheApp->ProcessPendingEvents();  // the main window embeds the pedal's editor
            auto* embedded = dynamic_cast<wxtyKitEditor*>(editor->GetEmbeddedEditor());
            if (embedded == nullptr || embedded->m_hubSceneSlot != slot) {
                return run;
            }
            // The slot's settings are shown now; the pedal's own come with its read.
            const std::vector<double> slotShown = orvel::bench::boundValues(*embedded);
            const std::vector<std::uint8_t>& live = g_liveSettings[slot];
            auto shown = [&] { return orvel::bench::showsBlock(*embedded, live, slotShown, kMovedControls); };
            if (shown() || orvel::bench::runEventsUntil(shown, std::chrono::seconds(10))) {
                run.wallMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                run.guiCpuMs = orvel::bench::threadCpuMs() - cpuBefore;
            }
            return run;
        };
        // The first editor of a model in a process loads its images and fonts:
        // reported apart and held to the first open's budget.
        const Embed firstA = embed(0);
        const Embed firstB = embed(1);
        const Embed& first = firstA.wallMs > firstB.wallMs ? firstA : firstB;
        if (firstA.wallMs < 0 || firstB.wallMs < 0) {
            state.SkipWithError("the first embedded editors never showed their pedals' values");
        }
        wxTheApp->Yield(true);
        double longest = 0;
        double total = 0;
        double cpuTotal = 0;
        int next = 0;
        for (auto _ : state) {
            const Embed run = embed(next);
            if (run.wallMs < 0) {
                state.SkipWithError("the embedded pedal's editor never showed the pedal's values");
                break;
            }
            state.SetIterationTime(run.wallMs / 1000.0);
            longest = std::max(longest, run.wallMs);
            total += run.wallMs;
            cpuTotal += run.guiCpuMs;
            next = 1 - next;
            wxTheApp->Yield(true);  // the repaint, untimed
        }
        const double runs = static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
        state.counters["embed_ms"] = total / runs;
        state.counters["embed_gui_cpu_ms"] = cpuTotal / runs;
        state.counters["longest_embed_ms"] = longest;
        state.counters["first_embed_ms"] = first.wallMs;
        state.counters["first_embed_gui_cpu_ms"] = first.guiCpuMs;
        double load[1] = {0};
        state.counters["load"] = getloadavg(load, 1) == 1 ? load[0] : -1;
        std::fprintf(stderr, "hub embed: first %.1f ms (GUI CPU %.1f), later %.1f ms (GUI CPU %.1f), longest %.1f ms\n",
                     first.wallMs, first.guiCpuMs, total / runs, cpuTotal / runs, longest);
        orvel::bench::holdBudget(state, first.wallMs, kFirstEmbedBudgetMs, "first_embed_ms");
        orvel::bench::holdBudget(state, longest, kEmbedBudgetMs, "longest_embed_ms");
    }
    if (frame) {
        frame->Close(true);
    }
    orvel::bench::runEventsUntil(
        [&] {
            wxTheApp->ProcessIdle();
            return !frame;
        },
        std::chrono::seconds(20));
}
BENCHMARK(BM_HubEditorEmbedPedalEditor)->Iterations(10)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
