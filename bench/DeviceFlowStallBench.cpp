// Every device flow of the main window as the user starts it, against
// emulated devices that take 1 ms per report: the longest time the window
// goes without painting from the command until its result is on screen
// (budget 50 ms), and the flow's wall time against the transport's own floor
// measured in the same run (the requests answered times one round trip, the
// other reports times one unanswered write, plus the emulated devices' own
// time taking those writes; budget 1.05 x for a flow paced by its
// exchanges). A flow whose exchanges still run on the GUI thread
// stalls about as long as they take; gui_thread_reports tells how many of
// its reports were written there. Each run is time-bound, so a flow that
// freezes still ends and reports. Knob drags and hot-plug (16 ms) are
// GuiStallBench's and the editors' poll benchmarks. Needs a display.

#include "BenchToolkit.h"
#include "FlowStallProbe.h"
#include "PresetPedal.h"
#include "TransportPace.h"
#include "app/MyApp.h"
#include "app/OrvelDesktopFrame.h"
#include "app/ProductEditors.h"
#include "device/models/TY165_USB.h"
#include "device/ui/PresetViewer.h"
#include "device/ui/wxtyUsbManager.h"
#include "documents/GandrelMemoryBackup.h"
#include "engineering/TY261_Test_Editor.h"
#include "engineering/TestEditorGroups.h"
#include "sim/EmulatorCatalog.h"
#include "sim/FakeHidTransport.h"
#include "sim/TY164Emulator.h"
#include "sim/TY165Emulator.h"
#include "support/TempHome.h"
#include "widgets/wxtyAuiNoteBook.h"

#include <benchmark/benchmark.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/weakref.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace flowstall {

using orvel::bench::Emulators;
using orvel::bench::FlowFigures;
using orvel::bench::FlowPrompter;
using orvel::bench::FlowRun;
using orvel::bench::FrameBed;

// The hub with a pedal on every port, every other scene location named and
// scene 1 holding all five pedals.
std::shared_ptr<orvel::sim::DeviceEmulator> hubWithPedals(int firstModel = 240) {
    auto hub = std::make_shared<orvel::sim::TY164Emulator>();
    const int models[] = {firstModel, 244, 247, 260, 263};
    std::vector<orvel::sim::TY164Emulator::Pedal> pedals;
    for (int port = 0; port < orvel::sim::TY164Emulator::kPorts; ++port) {
        hub->plugPedal(port, models[port], static_cast<std::uint8_t>(port));
        pedals.push_back(hub->pedal(port));
    }
    for (int n = 0; n < orvel::sim::TY164Emulator::kScenes; n += 2) {
        hub->storeScene(n, "Scene " + std::to_string(n),
                        n == 0 ? pedals : std::vector<orvel::sim::TY164Emulator::Pedal>{});
    }
    return hub;
}

// The foot controller with its whole memory programmed.
std::shared_ptr<orvel::sim::DeviceEmulator> programmedController() {
    auto controller = std::make_shared<orvel::sim::TY165Emulator>();
    std::vector<std::uint8_t> memory(TY165_USB::kMemorySize);
    for (std::size_t i = 0; i < memory.size(); ++i) memory[i] = static_cast<std::uint8_t>(i * 7 + (i >> 8));
    controller->loadMemory(0, memory);
    return controller;
}

// A programming file the size of a model-262 program: its DSP program area
// filled, and a parameter block.
std::string programFileText() {
    auto record = [](const char* kind, int size, unsigned seed) {
        std::string text = "START_DATA\r\n" + std::string(kind) + ";\r\nSIZE=" + std::to_string(size) + ";\r\n";
        char field[8];
        for (int i = 0; i < size; ++i) {
            std::snprintf(field, sizeof field, "%s0x%02X", i == 0 ? "" : ",",
                          (seed + 7u * static_cast<unsigned>(i)) & 0xFF);
            text += field;
        }
        return text + ";\r\nEND_DATA\r\n";
    };
    return "START_DATA\r\nVERSION_INFO;\r\nPRODUCT_ID=262;\r\nFW_VERSION=1.10;\r\nDSP_PROGRAM=2.3;\r\nEND_DATA\r\n" +
           record("PROGRAM", 0x28000 - 0x0A000 - 32, 0x11) + record("PARAM", 4096 - 32, 0x55);
}

wxCommandEvent commandFor(int index, wxObject* object = nullptr) {
    wxCommandEvent event(wxEVT_MENU);
    event.SetInt(index);
    event.SetEventObject(object);
    return event;
}

// One flow: the devices it needs, what comes before it (untimed) and the
// user's command with how its result shows.
struct FlowCase {
    const char* name;
    std::function<Emulators()> devices;
    // The untimed steps before run `iteration`, then the run itself; an
    // empty command says the bed could not be prepared.
    std::function<FlowRun(FrameBed&, int iteration)> prepare;
    double stallBudgetMs = orvel::bench::kFlowStallBudgetMs;
    int iterations = 3;
    // The flow opens a window whose build has a benchmark and budget of its
    // own (the MIDI map editor, the foot-controller editor, the options
    // dialogs, a pedal's editor behind the hub): the stall and pace budgets
    // hold while the device work runs.
    bool windowApart = false;
};

Emulators two249() { return {orvel::bench::pedal249InUse(), orvel::bench::pedal249InUse()}; }
Emulators one249() { return {orvel::bench::pedal249InUse()}; }
Emulators twoHubs() { return {hubWithPedals(), hubWithPedals()}; }
Emulators oneHub() { return {hubWithPedals()}; }
// The hub with a pedal of the kind whose options the hub's card offers on port 0.
Emulators hubWithOptionsPedal() { return {hubWithPedals(223)}; }
Emulators oneController() { return {programmedController()}; }

// A flow whose handler's return is its result.
FlowRun commandRun(std::function<void()> command) {
    FlowRun run;
    run.command = std::move(command);
    return run;
}

// A command whose device work goes on after it returned (sends queued on a
// sender thread): its result is the device having taken them all.
FlowRun settledRun(std::function<void()> command) {
    FlowRun run = commandRun(std::move(command));
    run.done = [] { return true; };
    run.settle = true;
    return run;
}

// Runs the command from a menu event handler of the frame.
FlowRun handler(FrameBed& bed, void (OrvelDesktopFrame::*on)(wxCommandEvent&), int index = 0,
                wxObject* object = nullptr) {
    OrvelDesktopFrame* frame = bed.frame;
    return commandRun([frame, on, index, object] {
        wxCommandEvent event = commandFor(index, object);
        (frame->*on)(event);
    });
}

// The device selected (and its presets shown) before the command.
FlowRun selectedThen(FrameBed& bed, wxtyUsbDevice* device, void (OrvelDesktopFrame::*on)(wxCommandEvent&)) {
    if (device == nullptr || !bed.select(device, device->m_model.load() != 165)) return {};
    return handler(bed, on, bed.indexOf(device), device);
}

// The reverb engineering panel on the listed 262, under Hall L, in a window
// of its own as the program opens it.
TY261_Test_Editor* engineeringPanel(FrameBed& bed) {
    if (bed.engineering != nullptr) return bed.engineering;
    wxtyUsbDevice* reverb = bed.model(262);
    if (reverb == nullptr) return nullptr;
    bed.side = new wxFrame(nullptr, wxID_ANY, "Reverb DSP Engineering Panel", wxDefaultPosition, wxSize(1200, 900));
    bed.side->Show();
    auto* panel = new TY261_Test_Editor(bed.side, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, reverb);
    panel->forceOnAlgChangeCheck->SetValue(false);
    panel->m_program_type->SetSelection(8);
    wxCommandEvent chosen(wxEVT_CHOICE, panel->m_program_type->GetId());
    chosen.SetInt(8);
    panel->OnProgramTypeChanged(chosen);
    bed.settleOn([] { return true; });
    bed.engineering = panel;
    return panel;
}

// A click on one of the panel's buttons.
void clickPanel(TY261_Test_Editor& panel, int id) {
    wxWindow* button = panel.FindWindow(id);
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}

// Selecting a device in the "Connections" pane: its presets (a pedal) or
// scene names (the hub) read and the "Presets" pane filled; the selection
// alternates between two identical devices.
FlowRun selection(FrameBed& bed, int iteration) {
    wxtyUsbDevice* from = bed.device(iteration % 2);
    wxtyUsbDevice* to = bed.device(1 - iteration % 2);
    if (!bed.select(from)) return {};
    FlowRun run = commandRun([&bed, to] { bed.manager()->SelectDevice(to); });
    run.done = [&bed, to] { return bed.manager()->GetSelectedDevice() == to && bed.rows()->GetCount() > 0; };
    run.settle = true;
    return run;
}

const std::vector<FlowCase>& flowCases() {
    static const std::vector<FlowCase> cases = {
        {"select_scan_249", two249, selection},
        {"select_hub_164", twoHubs, selection},
        {"refresh_presets_249", one249,
         [](FrameBed& bed, int) {
             FlowRun run = selectedThen(bed, bed.model(249), &OrvelDesktopFrame::OnPresetViewerRefresh);
             run.done = [&bed] { return bed.rows()->GetCount() > 0; };
             run.settle = true;
             return run;
         }},
        {"refresh_scenes_164", oneHub,
         [](FrameBed& bed, int) {
             FlowRun run = selectedThen(bed, bed.model(164), &OrvelDesktopFrame::OnPresetViewerRefresh);
             run.done = [&bed] { return bed.rows()->GetCount() > 0; };
             run.settle = true;
             return run;
         }},
        {"recall_preset_249", one249,
         [](FrameBed& bed, int iteration) {
             wxtyUsbDevice* device = bed.model(249);
             if (device == nullptr || !bed.select(device)) return FlowRun{};
             FlowRun run = handler(bed, &OrvelDesktopFrame::OnPresetViewerSelect, 3 * (iteration + 1), device);
             run.done = [&bed] { return bed.rows()->IsEnabled(); };
             run.settle = true;
             return run;
         }},
        {"recall_scene_164", oneHub,
         [](FrameBed& bed, int iteration) {
             wxtyUsbDevice* device = bed.model(164);
             if (device == nullptr || !bed.select(device)) return FlowRun{};
             FlowRun run = handler(bed, &OrvelDesktopFrame::OnPresetViewerSelect, 2 * (iteration + 1), device);
             run.done = [&bed] { return bed.rows()->IsEnabled(); };
             run.settle = true;
             return run;
         }},
        // The hub editor open (its first scene chosen untimed) and idle for a
        // moment, as a user's program is before the next choice: scene 1,
        // all five pedals, and an empty scene in turn, so every run renews
        // the whole view.
        {"recall_full_scene_164", oneHub,
         [](FrameBed& bed, int iteration) {
             wxtyUsbDevice* device = bed.model(164);
             if (device == nullptr || !bed.select(device)) return FlowRun{};
             if (iteration == 0) {
                 wxCommandEvent opening = commandFor(2, device);
                 bed.frame->OnPresetViewerSelect(opening);
                 if (!bed.settleOn([&bed] { return bed.rows()->IsEnabled(); })) return FlowRun{};
                 // The bench's own loop gives the program no idle turns.
                 for (int turn = 0; turn < 10; ++turn) {
                     wxTheApp->ProcessIdle();
                 }
             }
             FlowRun run = handler(bed, &OrvelDesktopFrame::OnPresetViewerSelect, iteration % 2 == 0 ? 0 : 2, device);
             run.done = [&bed] { return bed.rows()->IsEnabled(); };
             run.settle = true;
             return run;
         }},
        {"create_backup_249", one249,
         [](FrameBed& bed, int) {
             bed.prompts.file = bed.file("bench.ksbf");
             return selectedThen(bed, bed.model(249), &OrvelDesktopFrame::OnCreateDeviceBackup);
         }},
        {"load_backup_249", one249,
         [](FrameBed& bed, int iteration) {
             wxtyUsbDevice* device = bed.model(249);
             bed.prompts.file = bed.file("bench.ksbf");
             if (iteration == 0) {
                 // The file the load reads, written once the way the user writes it.
                 if (device == nullptr || !bed.select(device)) return FlowRun{};
                 wxCommandEvent event = commandFor(0);
                 bed.frame->OnCreateDeviceBackup(event);
             }
             return selectedThen(bed, device, &OrvelDesktopFrame::OnLoadDeviceBackup);
         },
         orvel::bench::kFlowStallBudgetMs, 2},
        {"create_backup_164", oneHub,
         [](FrameBed& bed, int) {
             bed.prompts.file = bed.file("bench.ohbf");
             return selectedThen(bed, bed.model(164), &OrvelDesktopFrame::OnCreateDeviceBackup);
         }},
        {"load_backup_164", oneHub,
         [](FrameBed& bed, int iteration) {
             wxtyUsbDevice* device = bed.model(164);
             bed.prompts.file = bed.file("bench.ohbf");
             if (iteration == 0) {
                 if (device == nullptr || !bed.select(device)) return FlowRun{};
                 wxCommandEvent event = commandFor(0);
                 bed.frame->OnCreateDeviceBackup(event);
             }
             return selectedThen(bed, device, &OrvelDesktopFrame::OnLoadDeviceBackup);
         },
         orvel::bench::kFlowStallBudgetMs, 2},
        {"factory_reset_249", one249,
         [](FrameBed& bed, int) { return selectedThen(bed, bed.model(249), &OrvelDesktopFrame::OnFactoryReset); }},
        {"midi_map_editor_249", one249,
         [](FrameBed& bed, int) { return selectedThen(bed, bed.model(249), &OrvelDesktopFrame::OnEditMidiMap); },
         orvel::bench::kFlowStallBudgetMs, 3, true},
        {"hardware_options_249", one249,
         [](FrameBed& bed, int) { return selectedThen(bed, bed.model(249), &OrvelDesktopFrame::OnHardwareOptions); },
         orvel::bench::kFlowStallBudgetMs, 3, true},
        {"hardware_options_164", oneHub,
         [](FrameBed& bed, int) { return selectedThen(bed, bed.model(164), &OrvelDesktopFrame::OnHardwareOptions); },
         orvel::bench::kFlowStallBudgetMs, 3, true},
        {"hardware_options_165", oneController,
         [](FrameBed& bed, int) { return selectedThen(bed, bed.model(165), &OrvelDesktopFrame::OnHardwareOptions); },
         orvel::bench::kFlowStallBudgetMs, 3, true},
        {"pedal_options_via_hub_164", hubWithOptionsPedal,
         [](FrameBed& bed, int) {
             wxtyUsbDevice* hub = bed.model(164);
             if (hub == nullptr || !bed.select(hub)) return FlowRun{};
             return handler(bed, &OrvelDesktopFrame::OnSubDeviceOptions, 0, hub);
         },
         orvel::bench::kFlowStallBudgetMs, 3, true},
        {"open_editor_165", oneController,
         [](FrameBed& bed, int) {
             bed.closeEditors();
             wxtyUsbDevice* device = bed.model(165);
             if (device == nullptr || !bed.select(device, false)) return FlowRun{};
             return handler(bed, &OrvelDesktopFrame::OnOpenEditor, bed.indexOf(device), device);
         },
         orvel::bench::kFlowStallBudgetMs, 3, true},
        {"controller_backup_165", oneController,
         [](FrameBed& bed, int) {
             bed.prompts.file = bed.file("bench.gdbf");
             auto* device = dynamic_cast<TY165_USB*>(bed.model(165));
             if (device == nullptr || !bed.select(device, false)) return FlowRun{};
             // What the options dialog's "Create Backup" button calls.
             return commandRun([device] { orvel::ExportMemoryBackup(device); });
         },
         orvel::bench::kFlowStallBudgetMs, 2},
        {"controller_restore_165", oneController,
         [](FrameBed& bed, int iteration) {
             bed.prompts.file = bed.file("bench.gdbf");
             auto* device = dynamic_cast<TY165_USB*>(bed.model(165));
             if (device == nullptr || !bed.select(device, false)) return FlowRun{};
             if (iteration == 0) {
                 orvel::ExportMemoryBackup(device);
             }
             return commandRun([device] { orvel::ImportMemoryBackup(device); });
         },
         orvel::bench::kFlowStallBudgetMs, 2},
        {"open_hub_editor_164", oneHub,
         [](FrameBed& bed, int) {
             bed.closeEditors();
             wxtyUsbDevice* hub = bed.model(164);
             if (hub == nullptr || !bed.select(hub)) return FlowRun{};
             return handler(bed, &OrvelDesktopFrame::OnOpenEditor, bed.indexOf(hub), hub);
         }},
        {"open_pedal_editor_via_hub_164", oneHub,
         [](FrameBed& bed, int) {
             bed.closeEditors();
             wxtyUsbDevice* hub = bed.model(164);
             if (hub == nullptr || !bed.select(hub)) return FlowRun{};
             return handler(bed, &OrvelDesktopFrame::OnSubDeviceOpenEditor, 0, hub);
         },
         orvel::bench::kFlowStallBudgetMs, 3, true},
        {"engineering_force_all_262", [] { return Emulators{orvel::sim::createEmulator("262")}; },
         [](FrameBed& bed, int) {
             TY261_Test_Editor* panel = engineeringPanel(bed);
             if (panel == nullptr) return FlowRun{};
             return settledRun([panel] { clickPanel(*panel, orvel::engineering::ids::kForceAll); });
         }},
        {"engineering_load_262", [] { return Emulators{orvel::sim::createEmulator("262")}; },
         [](FrameBed& bed, int iteration) {
             TY261_Test_Editor* panel = engineeringPanel(bed);
             if (panel == nullptr) return FlowRun{};
             bed.prompts.file = bed.file("bench.ocfg");
             if (iteration == 0) {
                 clickPanel(*panel, orvel::engineering::ids::kSave);
             }
             return settledRun([panel] { clickPanel(*panel, orvel::engineering::ids::kLoad); });
         }},
        {"download_program_262", [] { return Emulators{orvel::sim::createEmulator("262")}; },
         [](FrameBed& bed, int iteration) {
             const std::string path = bed.file("program262.tyxf");
             if (iteration == 0) {
                 const std::string text = programFileText();
                 std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
             }
             wxtyUsbDevice* reverb = bed.model(262);
             if (reverb == nullptr || !bed.select(reverb)) return FlowRun{};
             OrvelDesktopFrame* frame = bed.frame;
             // What the update flow runs for the program, under its window.
             return commandRun([frame, reverb, path] {
                 auto progress = orvel::prompter().progress("Bench", "", 100, orvel::kProgressAppModal);
                 frame->downloadProgram(wxString::FromUTF8(path), reverb, *progress, true);
             });
         },
         orvel::bench::kFlowStallBudgetMs, 2},
        {"flash_read_249", one249,
         [](FrameBed& bed, int) { return selectedThen(bed, bed.model(249), &OrvelDesktopFrame::OnFlashRead); }},
    };
    return cases;
}

void BM_DeviceFlowStall(benchmark::State& state, const FlowCase& flow) {
    if (!orvel::bench::toolkitStarted()) {
        state.SkipWithError("the main window needs a display: run under xvfb-run -a");
        return;
    }
    FrameBed bed(flow.devices());
    if (!bed.failure.empty()) {
        state.SkipWithError(bed.failure.c_str());
        return;
    }
    std::vector<FlowFigures> runs;
    for (auto _ : state) {
        const FlowRun run = flow.prepare(bed, static_cast<int>(runs.size()));
        if (!run.command) {
            state.SkipWithError("the flow's device was not listed or its selection did not show");
            return;
        }
        const FlowFigures figures = orvel::bench::measureFlow(*bed.transport, run);
        state.SetIterationTime(figures.wallMs / 1000.0);
        runs.push_back(figures);
        // Whatever the flow left to the loop (repaints, a posted refresh);
        // an editor it opened keeps polling, so this is not waited out.
        const auto ran = std::chrono::steady_clock::now();
        orvel::bench::runEventsUntil(
            [ran] { return std::chrono::steady_clock::now() - ran > std::chrono::milliseconds(200); },
            std::chrono::seconds(5));
    }
    orvel::bench::reportFlow(state, flow.name, runs, bed.paceMs, bed.writePaceMs, flow.stallBudgetMs, flow.windowApart);
}

const bool registered = [] {
    for (const FlowCase& flow : flowCases()) {
        benchmark::RegisterBenchmark((std::string("BM_DeviceFlowStall/") + flow.name).c_str(),
                                     [&flow](benchmark::State& state) { BM_DeviceFlowStall(state, flow); })
            ->Iterations(flow.iterations)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace flowstall
