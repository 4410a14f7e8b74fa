// Selecting a scene cell in the hub editor until the pedal's editor is
// embedded below it and shows the slot's settings: the cell's request queued
// and handled by the main window (the editor made through the factory),
// ShowPedalEditor and ShowHubSceneSettings. The real main window and
// editors, against the emulated hub (1 ms per report) with a flanger, an
// overdrive and a tremolo in the recalled scene; the selection alternates
// between two cells, so every iteration replaces the embedded editor. The
// budget is the editor-open budget, 100 ms for the longest; the first editor
// of each model, which loads its pictures, is reported apart. Needs a display.

#include "BenchToolkit.h"
#include "Budget.h"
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
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kEmbedBudgetMs = 100.0;
constexpr int kThreePedalScene = 2;

std::shared_ptr<orvel::sim::TY164Emulator> hubWithThreePedals() {
    auto hub = std::make_shared<orvel::sim::TY164Emulator>();
    hub->plugPedal(0, 240, 0);
    hub->plugPedal(1, 244, 1);
    hub->plugPedal(2, 243, 2);
    hub->storeScene(kThreePedalScene, "Three Pedals", {hub->pedal(0), hub->pedal(1), hub->pedal(2)});
    return hub;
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
    transport->plug(hubWithThreePedals());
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
        // Selects cell `slot` and returns the ms until its editor was embedded.
        auto embed = [&](int slot) {
            HubSceneCell* cell = editor->GetCells()[static_cast<std::size_t>(slot)];
            const Clock::time_point start = Clock::now();
            editor->SceneCellSelected(cell);
            wxTheApp->ProcessPendingEvents();  // the main window embeds the pedal's editor
            return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        };
        // The first editor of a model in a process loads its images and fonts;
        // as for opening an editor, that first time is reported, not held.
        const double first = std::max(embed(0), embed(1));
        wxTheApp->Yield(true);
        double longest = 0;
        double total = 0;
        int next = 0;
        for (auto _ : state) {
            const double ms = embed(next);
            const wxtyEditorBase* embedded = editor->GetEmbeddedEditor();
            if (embedded == nullptr || embedded->m_hubSceneSlot != next) {
                state.SkipWithError("the pedal's editor was not embedded");
                break;
            }
            state.SetIterationTime(ms / 1000.0);
            longest = std::max(longest, ms);
            total += ms;
            next = 1 - next;
            wxTheApp->Yield(true);  // the repaint, untimed
        }
        state.counters["embed_ms"] = total / static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
        state.counters["longest_embed_ms"] = longest;
        state.counters["first_embed_ms"] = first;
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
