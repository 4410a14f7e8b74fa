// The MIDI map editor against emulated pedals at 1 ms per report, as the other
// editor benchmarks pace their devices.
//
// Showing, per family of pedals that keeps a map (the 24x in EEPROM, the 26x
// and the 270 as a flash block): from the main window's command, the dialog
// made by class name (430 x 550) as the command makes it, its construction
// reading the pedal's map and making the 128 rows, to the dialog shown and
// laid out by the toolkit, its rows painted. Each family's pedal is the one
// with the longest parameter list, since every row answers for all of them.
// Held to 300 ms on the longest; the GUI thread's CPU time beside the wall,
// the heap a shown dialog holds, and the time from a click on a row to its
// whole list popped up.
//
// Changing one row on the 270: the choice's event as the user's pick sends
// it, which writes the whole map with the checked write (erase, header, data,
// read-back, the stored-map command). Only the reports the pedal answers cost
// the latency: the sector erase, then the header and the four 32-byte data
// reads of the read-back; the header, the four data writes and the stored-map
// command get no reply. The floor is those 6 exchanges x 1 ms, and the
// longest change is held to 1.05 x that floor.
//
// Needs a display (xvfb-run -a).

#include "BenchToolkit.h"
#include "Budget.h"
#include "Clocks.h"
#include "TransportPace.h"
#include "device/models/Family26xDevice.h"
#include "device/models/ProductTable.h"
#include "device/models/TY24X_USB.h"
#include "device/models/TY270_USB.h"
#include "device/wxtyUsbDevice.h"
#include "editors/kit/DeviceDialogRegistry.h"
#include "midi/ui/MidiMapEditor.h"
#include "sim/EmulatedDevice.h"
#include "sim/EmulatorCatalog.h"
#include "sim/FakeHidTransport.h"

#include <benchmark/benchmark.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/uiaction.h>

#include <dlfcn.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
using orvel::bench::processCpuMs;
using orvel::bench::threadCpuMs;

constexpr double kShownBudgetMs = 300.0;
// The answered reports of the 270's checked write of the whole map.
constexpr std::uint64_t kCheckedWriteExchanges = 6;

double latencyMs() { return std::chrono::duration<double, std::milli>(orvel::bench::kReportLatency).count(); }

struct MapPedal {
    std::string emulatorName;
    std::shared_ptr<orvel::sim::DeviceEmulator> emulator;
    std::unique_ptr<wxtyUsbDevice> device;
};

// The emulated pedal of that catalog name, opened; no device when it did not.
MapPedal openPedal(orvel::sim::FakeHidTransport& transport, const std::string& name) {
    MapPedal pedal{name, orvel::sim::createEmulator(name), nullptr};
    if (pedal.emulator == nullptr) {
        return pedal;
    }
    const std::string path = transport.plug(pedal.emulator);
    pedal.device = createDeviceForProduct(orvel::sim::constructionFor(*pedal.emulator, path));
    if (pedal.device != nullptr && !pedal.device->open()) {
        pedal.device.reset();
    }
    if (pedal.device != nullptr) {
        // As the device list does: the one-knob pedals build their parameter
        // list from what this reads.
        pedal.device->queryDeviceInfo();
    }
    if (pedal.device == nullptr) {
        transport.unplug(path);
    }
    return pedal;
}

// How the family of a device keeps its map: the 270 and the 26x as a flash
// block, the other 24x in EEPROM.
std::string familyOf(const wxtyUsbDevice& device) {
    if (dynamic_cast<const TY270_USB*>(&device) != nullptr) {
        return "270";
    }
    if (dynamic_cast<const orvel::Family26xDevice*>(&device) != nullptr) {
        return "26x";
    }
    if (dynamic_cast<const TY24X_USB*>(&device) != nullptr) {
        return "24x";
    }
    return {};
}

// Of the catalog's pedals of `family` that keep a whole map, the one with the
// most parameters (the first of equals); read without latency.
MapPedal longestListPedal(orvel::sim::FakeHidTransport& transport, const std::string& family) {
    MapPedal longest;
    for (const orvel::sim::EmulatorEntry& entry : orvel::sim::emulatorCatalog()) {
        MapPedal pedal = openPedal(transport, entry.name);
        if (pedal.device == nullptr || familyOf(*pedal.device) != family ||
            pedal.device->readMidiMap().size() != static_cast<std::size_t>(MidiMapEditor::kRowCount)) {
            continue;
        }
        if (longest.device == nullptr || pedal.device->m_paramInfos.size() > longest.device->m_paramInfos.size()) {
            longest = std::move(pedal);
        }
    }
    return longest;
}

// The editor as the main window's command makes it, not yet shown.
MidiMapEditor* buildEditor(wxWindow* parent, wxtyUsbDevice& device) {
    orvel::DeviceDialogCreation creation;
    creation.parent = parent;
    creation.device = &device;
    creation.id = 31000;
    creation.caption = device.m_name.load() + " MIDI Map Editor";
    creation.size = wxSize(430, 550);
    creation.style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL;
    return dynamic_cast<MidiMapEditor*>(orvel::createDeviceDialog(orvel::kMidiMapEditorClass, creation));
}

struct Timed {
    double wallMs = 0;
    double cpuMs = 0;
    std::uint64_t answered = 0;  // requests the pedal replied to
};

template <class Action>
Timed timed(const orvel::sim::FakeHidTransport& transport, Action&& action) {
    Timed run;
    const std::uint64_t answeredBefore = transport.answeredRequestCount();
    const double cpuBefore = processCpuMs();
    const Clock::time_point start = Clock::now();
    action();
    run.wallMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    run.cpuMs = processCpuMs() - cpuBefore;
    run.answered = transport.answeredRequestCount() - answeredBefore;
    return run;
}

// The heap the process has in use now, in MB.
double heapInUseMb() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
}

// Whether a row's GTK list shows its popup, and closing it, through the GTK
// stack the toolkit has loaded (the benchmarks build without GTK's
// development headers).
struct RowPopup {
    void (*popdown)(void*) = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_DEFAULT, "gtk_combo_box_popdown"));
    void (*get)(void*, const char*,
                ...) = reinterpret_cast<void (*)(void*, const char*, ...)>(dlsym(RTLD_DEFAULT, "g_object_get"));

    bool found() const { return popdown != nullptr && get != nullptr; }
    bool shown(wxWindow& row) const {
        int isShown = 0;
        get(row.GetHandle(), "popup-shown", &isShown, nullptr);
        return isShown != 0;
    }
};

void BM_MidiMapEditorShown(benchmark::State& state, const std::string& family) {
    if (!orvel::bench::toolkitStarted()) {
        state.SkipWithError("the editor needs a display: run under xvfb-run -a");
        return;
    }
    orvel::registerMidiMapEditor();
    orvel::sim::ScopedFakeTransport transport;
    transport->setRecordLimit(0);
    const MapPedal pedal = longestListPedal(*transport, family);
    if (pedal.device == nullptr) {
        state.SkipWithError(("no emulated pedal of the " + family + " keeps a MIDI map").c_str());
        return;
    }
    transport->setLatency(orvel::bench::kReportLatency);
    // What one round trip really takes on this machine at that latency.
    const double paceMs = orvel::bench::transportPaceMs(*transport, 200);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1200, 800));
    frame->Show();
    wxTheApp->ProcessIdle();

    struct Shown {
        Timed run;
        double builtMs = 0;  // of which the dialog's construction
        double guiCpuMs = 0;
        bool whole = false;
        bool painted = false;
    };
    // From the command to the dialog shown, its rows laid out and painted;
    // the dialog stays up for the caller.
    const auto showOnce = [&](MidiMapEditor*& editor) {
        Shown shown;
        const double guiBefore = threadCpuMs();
        const Clock::time_point start = Clock::now();
        shown.run = timed(*transport, [&] {
            editor = buildEditor(frame, *pedal.device);
            shown.builtMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            if (editor == nullptr) {
                return;
            }
            wxWindow* rows = editor->FindWindow(MidiMapEditor::kRowAreaId);
            // Painted after the toolkit's layout of the shown dialog; kept
            // by the handler, which lives as long as the dialog.
            const auto painted = std::make_shared<bool>(false);
            rows->Bind(wxEVT_PAINT, [painted](wxPaintEvent& event) {
                *painted = true;
                event.Skip();
            });
            editor->Show();
            shown.painted = orvel::bench::runEventsUntil([&] { return *painted; }, std::chrono::seconds(60));
        });
        shown.guiCpuMs = threadCpuMs() - guiBefore;
        shown.whole = editor != nullptr && editor->map().size() == static_cast<std::size_t>(MidiMapEditor::kRowCount);
        return shown;
    };
    const auto close = [](MidiMapEditor* editor) {
        if (editor != nullptr) {
            editor->Destroy();
        }
        wxTheApp->ProcessIdle();
    };

    // The first showing loads the toolkit's fonts and theme for these
    // control kinds, as the main window has long done before the command.
    MidiMapEditor* editor = nullptr;
    const double heapBefore = heapInUseMb();
    const Shown first = showOnce(editor);
    const double shownHeapMb = heapInUseMb() - heapBefore;
    // A click on the first row of the shown dialog, from the X server as the
    // user's mouse sends it, to its popup up: its list filled and measured.
    double popupMs = 0;
    const RowPopup gtk;
    if (editor != nullptr && gtk.found()) {
        wxWindow* row = editor->FindWindow(MidiMapEditor::kFirstChoiceId);
        const wxRect at = row->GetScreenRect();
        wxUIActionSimulator input;
        input.MouseMove(at.GetLeft() + at.GetWidth() / 2, at.GetTop() + at.GetHeight() / 2);
        const Clock::time_point start = Clock::now();
        input.MouseClick();
        const bool up = orvel::bench::runEventsUntil([&] { return gtk.shown(*row); }, std::chrono::seconds(10));
        popupMs = up ? std::chrono::duration<double, std::milli>(Clock::now() - start).count() : -1;
        gtk.popdown(row->GetHandle());
        orvel::bench::runEventsUntil([&] { return !gtk.shown(*row); }, std::chrono::seconds(10));
    }
    close(editor);

    Shown longest;
    double guiCpuTotal = 0;
    for (auto _ : state) {
        const Shown shown = showOnce(editor);
        close(editor);
        if (!shown.whole || !shown.painted) {
            state.SkipWithError(shown.whole ? "the editor was not painted" : "the editor did not read the whole map");
            break;
        }
        longest = shown.run.wallMs > longest.run.wallMs ? shown : longest;
        guiCpuTotal += shown.guiCpuMs;
        state.SetIterationTime(shown.run.wallMs / 1000.0);
    }
    frame->Destroy();
    wxTheApp->ProcessIdle();

    state.SetLabel("pedal " + pedal.emulatorName);
    state.counters["parameters"] = static_cast<double>(pedal.device->m_paramInfos.size());
    state.counters["first_shown_ms"] = first.run.wallMs;
    state.counters["longest_shown_ms"] = longest.run.wallMs;
    state.counters["longest_built_ms"] = longest.builtMs;
    state.counters["longest_gui_cpu_ms"] = longest.guiCpuMs;
    state.counters["longest_process_cpu_ms"] = longest.run.cpuMs;
    state.counters["mean_gui_cpu_ms"] =
        guiCpuTotal / static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
    state.counters["row_popup_ms"] = popupMs;
    state.counters["shown_heap_mb"] = shownHeapMb;
    state.counters["map_read_exchanges"] = static_cast<double>(longest.run.answered);
    state.counters["map_read_floor_ms"] = static_cast<double>(longest.run.answered) * latencyMs();
    state.counters["transport_pace_ms"] = paceMs;
    orvel::bench::holdBudget(state, longest.run.wallMs, kShownBudgetMs, "shown_ms");
}
BENCHMARK_CAPTURE(BM_MidiMapEditorShown, 24x, std::string("24x"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_MidiMapEditorShown, 26x, std::string("26x"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_MidiMapEditorShown, 270, std::string("270"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_MidiMapChoiceChange270(benchmark::State& state) {
    if (!orvel::bench::toolkitStarted()) {
        state.SkipWithError("the editor needs a display: run under xvfb-run -a");
        return;
    }
    orvel::registerMidiMapEditor();
    orvel::sim::ScopedFakeTransport transport;
    transport->setRecordLimit(0);
    // The plain emulated 270 keeps no map block, so its rows could not change.
    const MapPedal pedal = openPedal(*transport, "270-map");
    if (pedal.device == nullptr || pedal.device->m_paramInfos.size() < 2) {
        state.SkipWithError("the emulated 270 did not open");
        return;
    }
    transport->setLatency(orvel::bench::kReportLatency);
    const double paceMs = orvel::bench::transportPaceMs(*transport, 200);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1200, 800));
    frame->Show();
    MidiMapEditor* editor = buildEditor(frame, *pedal.device);
    if (editor == nullptr || editor->map().size() != static_cast<std::size_t>(MidiMapEditor::kRowCount)) {
        state.SkipWithError("the editor did not read the 270's map");
        frame->Destroy();
        return;
    }
    editor->Show();
    wxTheApp->ProcessIdle();

    // Row 7 alternates between the first two parameters, so every change
    // stores a map that differs from the one before.
    constexpr int kRow = 7;
    auto* choice = dynamic_cast<wxChoice*>(editor->FindWindow(MidiMapEditor::kFirstChoiceId + kRow));
    if (choice == nullptr) {
        state.SkipWithError("no choice for the row");
        frame->Destroy();
        return;
    }
    int item = 1;
    bool stored = true;
    auto changeOnce = [&] {
        item = item == 1 ? 2 : 1;
        const std::uint8_t expected = static_cast<std::uint8_t>(pedal.device->m_paramInfos[item - 1]->paramId);
        const Timed run = timed(*transport, [&] {
            choice->SetSelection(item);
            wxCommandEvent picked(wxEVT_CHOICE, choice->GetId());
            picked.SetEventObject(choice);
            picked.SetInt(item);
            choice->GetEventHandler()->ProcessEvent(picked);
        });
        stored = stored && editor->map()[kRow] == expected;
        return run;
    };
    changeOnce();  // one untimed first, as the builds have theirs
    Timed longest;
    double cpuTotal = 0;
    for (auto _ : state) {
        const Timed run = changeOnce();
        if (!stored || run.answered != kCheckedWriteExchanges) {
            state.SkipWithError(("the change did not store the map in " + std::to_string(kCheckedWriteExchanges) +
                                 " exchanges (" + std::to_string(run.answered) + ")")
                                    .c_str());
            break;
        }
        longest = run.wallMs > longest.wallMs ? run : longest;
        cpuTotal += run.cpuMs;
        state.SetIterationTime(run.wallMs / 1000.0);
    }
    const bool pedalHoldsIt = pedal.device->readMidiMap() == editor->map();
    frame->Destroy();
    wxTheApp->ProcessIdle();
    if (!pedalHoldsIt) {
        state.SkipWithError("the pedal does not hold the map the editor shows");
        return;
    }

    const double floorMs = static_cast<double>(kCheckedWriteExchanges) * latencyMs();
    state.counters["longest_change_ms"] = longest.wallMs;
    state.counters["longest_change_cpu_ms"] = longest.cpuMs;
    state.counters["mean_cpu_ms"] = cpuTotal / static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
    state.counters["exchanges"] = static_cast<double>(longest.answered);
    state.counters["floor_ms"] = floorMs;
    state.counters["ratio_to_floor"] = longest.wallMs / floorMs;
    state.counters["transport_pace_ms"] = paceMs;
    orvel::bench::holdBudget(state, longest.wallMs, orvel::bench::kPaceFactor * floorMs, "change_ms");
}
BENCHMARK(BM_MidiMapChoiceChange270)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
