// Opening an editor as the user does: the main window with the pedal plugged
// in (emulated, 1 ms per report) and listed, its card selected, then the
// card's "Open Editor" as its click reaches the window, until the editor's
// controls show the pedal's values. Every pedal holds values away from the
// editor's start state, so "shown" can only become true from the opening
// read: the editor holds the pedal's block and at least a few of its bound
// controls moved from what they showed when the command returned.
//
// One model of every editor family, the hub's editor and the foot
// controller's, each opened first in its process (its first open of that
// editor: the pictures, fonts and list sizes it measures once) and then
// closed and opened again. Budgets: the first open within 150 ms, the later
// ones within 100 ms. The foot controller's editor reads the whole
// controller behind its progress window while it opens: its budget is that
// read's floor (the requests answered times one round trip, times 1.05) plus
// the open budget. Wall and the GUI thread's CPU time are reported with the
// machine's load; run one family alone (--benchmark_filter) for a first open
// in a fresh process. Needs a display (xvfb-run -a).

#include "BenchToolkit.h"
#include "Budget.h"
#include "Clocks.h"
#include "EditorShown.h"
#include "FlowStallProbe.h"
#include "app/OrvelDesktopFrame.h"
#include "device/ui/wxtyUsbManager.h"
#include "editors/kit/wxtyKitEditor.h"
#include "sim/EmulatorCatalog.h"
#include "sim/Family26xEmulator.h"
#include "sim/TY164Emulator.h"
#include "sim/TY230Emulator.h"
#include "sim/TY24XEmulator.h"
#include "widgets/wxtyAuiNoteBook.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace cardopen {

using orvel::bench::Emulators;
using orvel::bench::FrameBed;

constexpr double kFirstOpenBudgetMs = 150.0;
constexpr double kLaterOpenBudgetMs = 100.0;
// Bound controls that must show a value of their own before an open counts
// as shown.
constexpr std::size_t kMovedControls = 3;

// What the pedal was given, for the check to compare the editor against.
struct Prepared {
    std::vector<std::uint8_t> block;
};

// A varied block: every byte its own and below 200, so a knob shows it as it
// stands and none keeps its start value by chance.
std::vector<std::uint8_t> variedBlock(std::size_t size) {
    std::vector<std::uint8_t> block(size);
    for (std::size_t i = 0; i < block.size(); ++i) {
        block[i] = static_cast<std::uint8_t>((i * 37 + 11) % 200);
    }
    return block;
}

// A pedal from the emulator catalogue, its edit buffer given (or, empty, the
// one the catalogue's entry holds) and recorded.
template <class Emulator>
Emulators pedalWith(const char* name, std::vector<std::uint8_t> block, Prepared& prepared) {
    auto pedal = std::dynamic_pointer_cast<Emulator>(orvel::sim::createEmulator(name));
    if (!pedal) return {};
    if (!block.empty()) pedal->setEditBuffer(std::move(block));
    prepared.block = pedal->editBuffer();
    return {pedal};
}

// One opening: the editor page the command made and what its controls showed
// when the command returned.
struct Opening {
    wxWindow* page = nullptr;
    std::vector<double> atCommand;
};

struct OpenCase {
    const char* name;
    // The devices plugged in, the pedal's values recorded in `prepared`.
    std::function<Emulators(Prepared& prepared)> devices;
    // The device whose card is clicked.
    int model;
    // A pedal behind the hub: the hub's card selected and the port's "Open
    // Editor" clicked.
    int port = -1;
    // The editor reads the whole device while it opens (its floor joins the
    // budget).
    bool readsWholeDevice = false;
    // Beyond the kit's check (block held, controls moved): the editor's own
    // controls show the pedal's values.
    std::function<bool(wxWindow& page, const Prepared& prepared)> shows;
};

// A kit editor holds the pedal's block and at least a few bound controls
// show values other than at the command's return.
bool kitShows(const Opening& opening, const Prepared& prepared) {
    const auto* editor = dynamic_cast<const wxtyKitEditor*>(opening.page);
    return editor != nullptr && orvel::bench::showsBlock(*editor, prepared.block, opening.atCommand, kMovedControls);
}

// The hub with pedals of the given models on its first ports, scene 1
// holding them all. With `live`, the first pedal's own settings change after
// the scene was stored: an editor behind the hub shows the scene's slot at
// once and the pedal's values only once its read came back.
Emulators hubWith(std::initializer_list<int> models, Prepared* live = nullptr,
                  std::vector<std::uint8_t> liveSettings = {}) {
    auto hub = std::make_shared<orvel::sim::TY164Emulator>();
    std::vector<orvel::sim::TY164Emulator::Pedal> pedals;
    int port = 0;
    for (const int model : models) {
        hub->plugPedal(port, model, static_cast<std::uint8_t>(port + 1));
        pedals.push_back(hub->pedal(port));
        ++port;
    }
    hub->storeScene(0, "Scene 0", pedals);
    if (live != nullptr) {
        hub->plugPedal(0, *models.begin(), 1, 18, 1, liveSettings);
        live->block = hub->pedal(0).settings;
    }
    return {hub};
}

// Every byte of the Hollet core's sound below 128, each output its own.
std::vector<std::uint8_t> holletSound() {
    std::vector<std::uint8_t> bytes = variedBlock(131);
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(byte % 100);
    return bytes;
}

const std::vector<OpenCase>& openCases() {
    using orvel::sim::Family26xEmulator;
    using orvel::sim::TY24XEmulator;
    // A pedal opened from its own card, checked by the kit's check.
    auto pedal = [](const char* name, std::function<Emulators(Prepared&)> devices, int model) {
        OpenCase open{name, std::move(devices), model, -1, false, {}};
        return open;
    };
    static const std::vector<OpenCase> cases = {
        pedal(
            "modulation_240", [](Prepared& p) { return pedalWith<TY24XEmulator>("240", variedBlock(42), p); }, 240),
        pedal(
            "distortion_245", [](Prepared& p) { return pedalWith<TY24XEmulator>("245-set", {}, p); }, 245),
        pedal(
            "spring_247", [](Prepared& p) { return pedalWith<TY24XEmulator>("247-set", {}, p); }, 247),
        pedal(
            "lorivan_248", [](Prepared& p) { return pedalWith<TY24XEmulator>("248-scripted", {}, p); }, 248),
        pedal(
            "qy9_249", [](Prepared& p) { return pedalWith<TY24XEmulator>("249-scripted", {}, p); }, 249),
        pedal(
            "skarvo_250", [](Prepared& p) { return pedalWith<TY24XEmulator>("250-scripted", {}, p); }, 250),
        pedal(
            "brovel_252", [](Prepared& p) { return pedalWith<TY24XEmulator>("252", variedBlock(112), p); }, 252),
        pedal(
            "quintar_253", [](Prepared& p) { return pedalWith<TY24XEmulator>("253", variedBlock(152), p); }, 253),
        pedal(
            "velmora_260", [](Prepared& p) { return pedalWith<Family26xEmulator>("260-scripted", {}, p); }, 260),
        pedal(
            "oskaran_262", [](Prepared& p) { return pedalWith<Family26xEmulator>("262-scripted", {}, p); }, 262),
        pedal(
            "dravmor_263", [](Prepared& p) { return pedalWith<Family26xEmulator>("263-scripted", {}, p); }, 263),
        pedal(
            "zorb_270", [](Prepared& p) { return pedalWith<TY24XEmulator>("270", variedBlock(120), p); }, 270),
        {"hollet_230",
         [](Prepared& p) {
             auto core = std::dynamic_pointer_cast<orvel::sim::TY230Emulator>(orvel::sim::createEmulator("230"));
             if (!core) return Emulators{};
             p.block = holletSound();
             core->setCurrentSound(p.block);
             return Emulators{core};
         },
         230,
         -1,
         false,
         {}},
        {"vandrimel_227_via_hub",
         [](Prepared& p) {
             return hubWith({227}, &p, {40, 50, 60, 70, 80, 90, 9, 3, 2, 1, 6, 10, 200, 1, 100, 90, 255, 3, 0, 2, 1});
         },
         164,
         0,
         false,
         {}},
        {"hub_164",
         [](Prepared&) {
             return hubWith({240, 244, 247});
         },
         164, -1, false,
         [](wxWindow& page, const Prepared&) { return dynamic_cast<wxtyEditorBase*>(&page) != nullptr; }},
        {"foot_controller_165", [](Prepared&) { return Emulators{orvel::sim::createEmulator("165")}; }, 165, -1, true,
         [](wxWindow& page, const Prepared&) { return dynamic_cast<wxtyEditorBase*>(&page) != nullptr; }},
    };
    return cases;
}

// One timed open.
struct OpenFigures {
    bool shown = false;
    double wallMs = 0;
    double guiCpuMs = 0;
    std::uint64_t answered = 0;
};

OpenFigures openOnce(FrameBed& bed, const OpenCase& open, const Prepared& prepared) {
    OpenFigures figures;
    wxtyUsbDevice* device = bed.model(open.model);
    if (device == nullptr) return figures;
    wxtyAuiNoteBook* notebook = bed.frame->GetNotebook();
    const std::uint64_t answeredBefore = bed.transport->answeredRequestCount();
    const double cpuBefore = orvel::bench::threadCpuMs();
    const auto start = std::chrono::steady_clock::now();
    // The card's click: the pane's open command, handled by the main window.
    wxCommandEvent click(open.port < 0 ? wxEVT_USB_DEVICE_OPEN_EDITOR : wxEVT_USB_SUBDEVICE_OPEN_EDITOR);
    click.SetInt(open.port < 0 ? bed.indexOf(device) : open.port);
    click.SetEventObject(device);
    if (open.port < 0) {
        bed.frame->OnOpenEditor(click);
    } else {
        bed.frame->OnSubDeviceOpenEditor(click);
    }
    Opening opening;
    opening.page = notebook->GetPageCount() > 0 ? notebook->GetPage(0) : nullptr;
    if (const auto* kit = dynamic_cast<const wxtyKitEditor*>(opening.page)) {
        opening.atCommand = orvel::bench::boundValues(*kit);
    }
    auto shown = [&] {
        if (opening.page == nullptr) return false;
        if (open.shows) return open.shows(*opening.page, prepared);
        return kitShows(opening, prepared);
    };
    figures.shown = shown() || orvel::bench::runEventsUntil(shown, std::chrono::seconds(10));
    figures.wallMs = orvel::bench::msSince(start);
    figures.guiCpuMs = orvel::bench::threadCpuMs() - cpuBefore;
    figures.answered = bed.transport->answeredRequestCount() - answeredBefore;
    return figures;
}

double loadAverage() {
    double load[1] = {0};
    return getloadavg(load, 1) == 1 ? load[0] : -1;
}

void BM_EditorOpenFromCard(benchmark::State& state, const OpenCase& open) {
    if (!orvel::bench::toolkitStarted()) {
        state.SkipWithError("the main window needs a display: run under xvfb-run -a");
        return;
    }
    Prepared prepared;
    const Emulators devices = open.devices(prepared);
    if (devices.empty()) {
        state.SkipWithError("the emulated device could not be made");
        return;
    }
    FrameBed bed(devices);
    wxtyUsbDevice* card = bed.failure.empty() ? bed.model(open.model) : nullptr;
    if (card == nullptr) {
        state.SkipWithError(bed.failure.empty() ? "the device was not listed" : bed.failure.c_str());
        return;
    }
    // The selection the user made before the click (the foot controller has
    // no presets to show).
    auto prepare = [&] {
        bed.closeEditors();
        return bed.select(card, open.model != 165);
    };
    if (!prepare()) {
        state.SkipWithError("the device's selection did not show");
        return;
    }
    const double loadAtStart = loadAverage();
    const OpenFigures first = openOnce(bed, open, prepared);
    if (!first.shown) {
        state.SkipWithError("the first open never showed the pedal's values");
        return;
    }
    OpenFigures longest;
    double wallTotal = 0;
    double cpuTotal = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const bool ready = prepare();
        state.ResumeTiming();
        if (!ready) {
            state.SkipWithError("the device's selection did not show");
            break;
        }
        const OpenFigures later = openOnce(bed, open, prepared);
        if (!later.shown) {
            state.SkipWithError("a later open never showed the pedal's values");
            break;
        }
        state.SetIterationTime(later.wallMs / 1000.0);
        wallTotal += later.wallMs;
        cpuTotal += later.guiCpuMs;
        longest = later.wallMs > longest.wallMs ? later : longest;
    }
    bed.closeEditors();
    const double runs = static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
    state.counters["first_ms"] = first.wallMs;
    state.counters["first_gui_cpu_ms"] = first.guiCpuMs;
    state.counters["later_ms"] = wallTotal / runs;
    state.counters["later_gui_cpu_ms"] = cpuTotal / runs;
    state.counters["longest_later_ms"] = longest.wallMs;
    state.counters["load"] = std::max(loadAtStart, loadAverage());
    // The whole device's read is the transport's to pace, not the window's.
    const double firstFloor = open.readsWholeDevice ? orvel::bench::kPaceFactor * first.answered * bed.paceMs : 0;
    const double laterFloor = open.readsWholeDevice ? orvel::bench::kPaceFactor * longest.answered * bed.paceMs : 0;
    if (open.readsWholeDevice) state.counters["read_floor_ms"] = firstFloor;
    // A run over its budget shows no counters: its figures go to stderr too.
    std::fprintf(stderr, "%s: first %.1f ms (GUI CPU %.1f), later %.1f ms (GUI CPU %.1f), longest %.1f ms, load %.2f\n",
                 open.name, first.wallMs, first.guiCpuMs, wallTotal / runs, cpuTotal / runs, longest.wallMs,
                 state.counters["load"].value);
    orvel::bench::holdBudget(state, first.wallMs, firstFloor + kFirstOpenBudgetMs, "first_ms");
    orvel::bench::holdBudget(state, longest.wallMs, laterFloor + kLaterOpenBudgetMs, "longest_later_ms");
}

const bool registered = [] {
    for (const OpenCase& open : openCases()) {
        benchmark::RegisterBenchmark((std::string("BM_EditorOpenFromCard/") + open.name).c_str(),
                                     [&open](benchmark::State& state) { BM_EditorOpenFromCard(state, open); })
            ->Iterations(open.readsWholeDevice ? 3 : 8)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace cardopen
