// The hub's scene editor against the emulated hub with five pedals, at 1 ms
// per report. "Read All Pedals" (five pedal reads and, on this hub's
// firmware, the closing write) holds the GUI thread no longer than 1.05 x the
// report floor (the reports the operation sent times 1 ms). Recalling a
// stored scene of five pedals (name, scene read, recall) also refreshes the
// five cells within the same call: it is held to 1.05 x its floor plus one
// 16 ms frame for that view. The first such recall after the editor opened
// also builds the cells' content, which the opening leaves to the first
// pedal each cell shows: it is reported apart and held, as the opening is,
// to 100 ms. Opening the editor (construction and the first scene) stays
// within 100 ms. Needs a display.

#include "BenchToolkit.h"
#include "Budget.h"
#include "EditorOpenHarness.h"
#include "device/models/ModelCatalog.h"
#include "device/models/TY164_USB.h"
#include "documents/HubSceneDocument.h"
#include "hub/TY164_Hub_Editor.h"
#include "sim/EmulatedDevice.h"
#include "sim/FakeHidTransport.h"
#include "sim/TY164Emulator.h"

#include <benchmark/benchmark.h>
#include <wx/frame.h>
#include <wx/image.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double kFrameMs = 16.0;
constexpr int kFivePedalScene = 1;

// The hub with a pedal on every port and scene 1 holding all five.
std::shared_ptr<orvel::sim::TY164Emulator> fullHub() {
    auto hub = std::make_shared<orvel::sim::TY164Emulator>();
    const int models[] = {240, 244, 247, 260, 263};
    std::vector<orvel::sim::TY164Emulator::Pedal> pedals;
    for (int port = 0; port < orvel::sim::TY164Emulator::kPorts; ++port) {
        hub->plugPedal(port, models[port], static_cast<std::uint8_t>(port));
        pedals.push_back(hub->pedal(port));
    }
    hub->storeScene(kFivePedalScene, "Five Pedals", pedals);
    return hub;
}

// The hub's device object opened on the emulator, read as the device list
// reads it (identity, ports, scene names).
std::unique_ptr<TY164_USB> openHub(orvel::sim::FakeHidTransport& transport) {
    const std::string path = transport.plug(fullHub());
    const orvel::DeviceConstruction c{
        .productId = orvel::productIdOfModel(164), .path = wxString(path), .productString = "Bench"};
    auto hub = std::make_unique<TY164_USB>(c.productId, c.path, c.productString, c.enumerationIndex, c.cardWidth,
                                           c.cardScale, c.cardHeight, c.cardX, c.cardY);
    if (!hub->open() || hub->queryDeviceInfo().empty() || !hub->updateSubDevices() || !hub->loadSceneNames()) {
        return nullptr;
    }
    return hub;
}

// The toolkit started and the hub opened on the transport (which keeps no
// log); null, with the benchmark's error set, when either failed.
std::unique_ptr<TY164_USB> prepareHub(benchmark::State& state, orvel::sim::FakeHidTransport& transport) {
    if (!orvel::bench::toolkitStarted()) {
        state.SkipWithError("no display");
        return nullptr;
    }
    wxInitAllImageHandlers();
    transport.setRecordLimit(0);
    std::unique_ptr<TY164_USB> hub = openHub(transport);
    if (!hub) {
        state.SkipWithError("the hub did not open");
    }
    return hub;
}

struct Floor {
    std::uint64_t reportsBefore = 0;
    orvel::bench::WallTimer wall;
};

// `viewMs`: what the operation may spend on the view besides its exchanges.
void holdToFloor(benchmark::State& state, orvel::sim::FakeHidTransport& transport, const Floor& floor,
                 const std::string& what, double viewMs = 0) {
    const double iterations = static_cast<double>(state.iterations());
    const double reports = static_cast<double>(transport.outputReportCount() - floor.reportsBefore) / iterations;
    const double perOperationMs = floor.wall.totalMs() / iterations;
    state.counters["reports"] = reports;
    state.counters["floor_ms"] = reports;  // 1 ms each
    state.counters[what] = perOperationMs;
    state.counters["ratio_to_floor"] = perOperationMs / reports;
    orvel::bench::holdBudget(state, perOperationMs, orvel::bench::kPaceFactor * reports + viewMs, what);
}

class EditorOnHub {
public:
    explicit EditorOnHub(TY164_USB* hub) {
        frame = new wxFrame(nullptr, wxID_ANY, "hub editor bench", wxDefaultPosition, wxSize(700, 700));
        editor = new TY164_Hub_Editor(frame, 30164, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, hub);
        editor->m_productId = 164;
        editor->InitScene(&document);
        frame->Show();
        wxYield();
    }
    ~EditorOnHub() {
        frame->Destroy();
        wxYield();
    }
    EditorOnHub(const EditorOnHub&) = delete;
    EditorOnHub& operator=(const EditorOnHub&) = delete;

    HubSceneDocument document;
    wxFrame* frame = nullptr;
    TY164_Hub_Editor* editor = nullptr;
};

void BM_HubEditorRecallScene(benchmark::State& state) {
    orvel::sim::ScopedFakeTransport transport;
    std::unique_ptr<TY164_USB> hub = prepareHub(state, *transport);
    if (!hub) {
        return;
    }
    EditorOnHub view(hub.get());
    transport->setLatency(std::chrono::milliseconds(1));
    const auto firstStart = std::chrono::steady_clock::now();
    const int firstRecalled = view.editor->RecallDevicePreset(kFivePedalScene);
    const double firstMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - firstStart).count();
    wxYield();
    Floor floor;
    floor.reportsBefore = transport->outputReportCount();
    int recalled = 0;
    for (auto _ : state) {
        floor.wall.start();
        recalled += view.editor->RecallDevicePreset(kFivePedalScene);
        floor.wall.stop();
    }
    if (firstRecalled != 1 || recalled != state.iterations()) {
        state.SkipWithError("a recall failed");
        return;
    }
    state.counters["first_recall_ms"] = firstMs;
    orvel::bench::holdBudget(state, firstMs, orvel::bench::kEditorOpenBudgetMs, "first_recall_ms");
    holdToFloor(state, *transport, floor, "recall_ms", kFrameMs);
}
BENCHMARK(BM_HubEditorRecallScene)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HubEditorReadAllPedals(benchmark::State& state) {
    orvel::sim::ScopedFakeTransport transport;
    std::unique_ptr<TY164_USB> hub = prepareHub(state, *transport);
    if (!hub) {
        return;
    }
    EditorOnHub view(hub.get());
    if (view.editor->RecallDevicePreset(kFivePedalScene) == 0) {
        state.SkipWithError("the scene was not recalled");
        return;
    }
    transport->setLatency(std::chrono::milliseconds(1));
    Floor floor;
    floor.reportsBefore = transport->outputReportCount();
    for (auto _ : state) {
        wxCommandEvent press(wxEVT_BUTTON, TY164_Hub_Editor::kReadAllId);
        press.SetEventObject(view.editor);
        floor.wall.start();
        view.editor->GetEventHandler()->ProcessEvent(press);
        floor.wall.stop();
    }
    holdToFloor(state, *transport, floor, "read_all_ms");
    wxYield();  // the queued refresh
}
BENCHMARK(BM_HubEditorReadAllPedals)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HubEditorOpen(benchmark::State& state) {
    orvel::sim::ScopedFakeTransport transport;
    std::unique_ptr<TY164_USB> hub = prepareHub(state, *transport);
    if (!hub) {
        return;
    }
    auto* frame = new wxFrame(nullptr, wxID_ANY, "hub editor bench", wxDefaultPosition, wxSize(700, 700));
    frame->Show();
    wxYield();
    HubSceneDocument document;
    orvel::bench::WallTimer wall;
    double longest = 0;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        wall.start();
        auto* editor = new TY164_Hub_Editor(frame, 30164, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, hub.get());
        editor->m_productId = 164;
        editor->InitScene(&document);
        wall.stop();
        longest = std::max(
            longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
        editor->Destroy();
        wxYield();
    }
    frame->Destroy();
    wxYield();
    state.counters["open_ms"] = wall.totalMs() / static_cast<double>(state.iterations());
    state.counters["longest_open_ms"] = longest;
    orvel::bench::holdBudget(state, longest, orvel::bench::kEditorOpenBudgetMs, "longest_open_ms");
}
BENCHMARK(BM_HubEditorOpen)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
