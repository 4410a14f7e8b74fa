// The foot-controller editor's traffic with the controller: the whole-device
// read when it opens, one record onto its page, a working copy back to the
// controller. Every exchange runs on a flow's worker while the window keeps
// painting; the worker reads into copies and the controls are filled here,
// on the GUI thread, once it has ended.

#include "base/Prompts.h"
#include "base/WorkerFlow.h"
#include "device/models/TY165_USB.h"
#include "device/ui/wxtyUsbManager.h"
#include "editors/kit/ChoiceSelection.h"
#include "midi/ControllerMemory.h"
#include "midi/ui/GandrelLists.h"
#include "midi/ui/GandrelMain.h"

#include <wx/toplevel.h>
#include <wx/wupdlock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>

using orvel::midi::ControllerMemory;
using orvel::midi::MemoryRegion;

namespace {

constexpr const char* kLoadingTitle = "Loading Gandrel Data";
constexpr int kLoadingMaximum = 100;
constexpr const char* kRecordNotWrittenText = "Unable to Write Data to Device.";

// A record write that did not go through whole; the controller was not told
// to take it over.
void tellRecordNotWritten() {
    orvel::prompter().message(wxGetTranslation(kRecordNotWrittenText), wxGetTranslation(orvel::kGandrelEditorName),
                              wxOK | wxCENTRE | wxICON_ERROR);
}

// Shows a stored byte in a spin control; a value outside its range (erased
// memory) shows the nearer end.
void showSpinValue(wxSpinCtrl* spin, int value) { spin->SetValue(std::clamp(value, spin->GetMin(), spin->GetMax())); }

// Shows a stored tempo; one that is not a number shows the lowest tempo, one
// outside the range the nearer end.
void showTempo(wxSpinCtrlDouble* spin, float tempo) {
    const double value = std::isnan(tempo) ? spin->GetMin() : std::clamp<double>(tempo, spin->GetMin(), spin->GetMax());
    spin->SetValue(value);
}

void showId(wxStaticText* label, int number) { label->SetLabel(wxString::Format("%d", number)); }

void enable(std::initializer_list<wxWindow*> controls, bool on) {
    for (wxWindow* control : controls) {
        control->Enable(on);
    }
}

// ---- The whole-device read, on the worker ----

// What the opening read brought: the names of each region up to the first
// slot that did not come, record 0 of each kind that came.
struct WholeRead {
    std::vector<wxString> sceneNames;
    std::vector<wxString> setListNames;
    std::vector<wxString> macroNames;
    std::vector<wxString> panelNames;
    std::optional<orvel::midi::SceneRecord> scene;
    std::optional<orvel::midi::SetListRecord> setList;
    std::optional<orvel::midi::MacroRecord> macro;
    std::optional<orvel::midi::PanelRecord> panel;
    bool ended = false;    // the closing transfer command went out
    bool closing = false;  // the program's close cut the reading short
};

// Reads the names of `region` slot by slot into `names`; false at the first
// slot that does not come (the rest are not asked for).
bool readRegionNames(ControllerMemory& memory, const MemoryRegion& region, std::vector<wxString>& names) {
    names.reserve(static_cast<std::size_t>(region.count));
    for (int n = 0; n < region.count; ++n) {
        std::optional<wxString> name = memory.readName(region, n);
        if (!name) {
            return false;
        }
        names.push_back(std::move(*name));
    }
    return true;
}

WholeRead readWholeController(TY165_USB* controller, orvel::FlowProgress& reporter) {
    WholeRead read;
    if (controller != nullptr) {
        controller->beginTransfer();
    }
    std::optional<ControllerMemory> memory;
    if (controller != nullptr) {
        memory.emplace(*controller);
    }
    // A controller that stops answering costs a time-out per slot asked
    // for: the first slot that does not come ends the reading, and the
    // window still runs to its end. Each region takes far longer than the
    // window needs to show a step, so every step is shown.
    bool reading = memory.has_value();
    const auto step = [&](int value, const char* message, auto&& readPart) {
        reporter.report(value, message);
        if (reading) {
            reading = readPart();
        }
    };
    step(20, "Reading Scene Data...",
         [&] { return readRegionNames(*memory, orvel::midi::kSceneRegion, read.sceneNames); });
    step(40, "Reading List Data...",
         [&] { return readRegionNames(*memory, orvel::midi::kSetListRegion, read.setListNames); });
    step(60, "Reading Macro Data...",
         [&] { return readRegionNames(*memory, orvel::midi::kMacroRegion, read.macroNames); });
    step(80, "Reading Panel Data...",
         [&] { return readRegionNames(*memory, orvel::midi::kPanelRegion, read.panelNames); });
    step(100, "Almost Done...", [&] {
        return (read.scene = memory->readScene(0)) && (read.setList = memory->readSetList(0)) &&
               (read.macro = memory->readMacro(0)) && (read.panel = memory->readPanel(0));
    });
    read.closing = orvel::workStopRequested();
    read.ended = controller != nullptr && controller->endTransfer();
    return read;
}

}  // namespace

TY165_USB* GandrelMain::Controller() const { return dynamic_cast<TY165_USB*>(m_device); }

wxtyUsbManager* GandrelMain::DeviceListPane() {
    if (m_deviceList == nullptr) {
        m_deviceList = wxtyUsbManager::FindAround(this);
    }
    return m_deviceList;
}

bool GandrelMain::OnController(orvel::FlowKind kind, const ControllerWork& work, orvel::Progress* window) {
    TY165_USB* controller = Controller();
    if (controller == nullptr) {
        return false;
    }
    // No list tick may identify the controller and no poll may read it while
    // the worker talks to it: its memory commands take no device lock.
    std::optional<wxtyUsbManager::EnumerationPause> enumeration;
    if (wxtyUsbManager* list = DeviceListPane()) {
        enumeration.emplace(*list);
    }
    const PollingPause polling(*this);
    m_talking = true;
    try {
        const auto run = [&](orvel::FlowProgress& reporter) { work(*controller, reporter); };
        if (window != nullptr) {
            orvel::runFlow(*window, run, kind);
        } else {
            orvel::runBusy(run, kind);
        }
    } catch (...) {
        m_talking = false;
        throw;
    }
    m_talking = false;
    return true;
}

bool GandrelMain::ReadFromDevice() {
    const std::unique_ptr<orvel::Progress> progress =
        orvel::prompter().progress(kLoadingTitle, "Reading Data from device..." + wxString(' ', 20), kLoadingMaximum,
                                   orvel::kProgressAppModal | orvel::kProgressAutoHide);
    WholeRead read;
    const auto readAll = [&](TY165_USB* device, orvel::FlowProgress& reporter) {
        read = readWholeController(device, reporter);
    };
    // Without a controller the window still runs through its steps.
    if (!OnController(
            orvel::FlowKind::Reads,
            [&](TY165_USB& device, orvel::FlowProgress& reporter) { readAll(&device, reporter); }, progress.get())) {
        orvel::runFlow(
            *progress, [&](orvel::FlowProgress& reporter) { readAll(nullptr, reporter); }, orvel::FlowKind::Reads);
    }

    // The program is closing: nothing of the half read is shown.
    if (!read.closing) {
        // Each list takes the names in one step and is drawn once, after;
        // lists that held the same items share one array.
        const wxWindowUpdateLocker frozen(this);
        const auto withNames = [](wxArrayString items, const std::vector<wxString>& names) {
            for (std::size_t n = 0; n < names.size() && n < items.size(); ++n) {
                items[n] = names[n];
            }
            return items;
        };
        const auto fill = [&](wxControlWithItems& list, const wxArrayString& shared, const wxArrayString& sharedBefore,
                              const std::vector<wxString>& names) {
            const wxArrayString before = list.GetStrings();
            orvel::gandrel::replaceItems(list, before == sharedBefore ? shared : withNames(before, names));
        };
        const wxArrayString scenesBefore = m_scene_select->GetStrings();
        const wxArrayString scenes = withNames(scenesBefore, read.sceneNames);
        for (wxControlWithItems* list :
             {static_cast<wxControlWithItems*>(m_scene_select), static_cast<wxControlWithItems*>(m_list_value_name)}) {
            fill(*list, scenes, scenesBefore, read.sceneNames);
        }
        orvel::gandrel::replaceItems(*m_list_select, withNames(m_list_select->GetStrings(), read.setListNames));
        const wxArrayString macrosBefore = m_macro_select->GetStrings();
        const wxArrayString macros = withNames(macrosBefore, read.macroNames);
        for (wxControlWithItems* list : MacroLists()) {
            fill(*list, macros, macrosBefore, read.macroNames);
        }
        for (wxControlWithItems* list : MacroLists()) {
            orvel::gandrel::shareBestSize(*list, *m_scene_macro_id);
        }
        orvel::gandrel::replaceItems(*m_panel_select, withNames(m_panel_select->GetStrings(), read.panelNames));
        if (read.scene) {
            ShowScene(*read.scene, 0);
        }
        if (read.setList) {
            ShowSetList(*read.setList, 0);
        }
        if (read.macro) {
            ShowMacro(*read.macro, 0);
        }
        if (read.panel) {
            ShowPanel(*read.panel, 0);
        }
    }

    m_currentScene = 0;
    m_currentSetList = 0;
    m_currentMacro = 0;
    m_currentPanel = 0;
    for (wxComboBox* selector : {m_scene_select, m_list_select, m_macro_select, m_panel_select}) {
        selector->SetSelection(0);
    }
    UpdatePageStates();
    return read.ended;
}

std::array<wxControlWithItems*, 11> GandrelMain::MacroLists() const {
    return {m_macro_select, m_scene_macro_id, m_panel_setup_id, m_fs1_macro_on,  m_fs2_macro_on, m_fs3_macro_on,
            m_fs4_macro_on, m_fs1_macro_off,  m_fs2_macro_off,  m_fs3_macro_off, m_fs4_macro_off};
}

// ---- Scenes ----

std::optional<orvel::midi::SceneRecord> GandrelMain::FetchScene(int n, bool commit) {
    std::optional<orvel::midi::SceneRecord> scene;
    OnController(orvel::FlowKind::Reads, [&](TY165_USB& controller, orvel::FlowProgress&) {
        scene = ControllerMemory(controller).readScene(n);
        if (scene && commit) {
            controller.commitScene(n, 1);
        }
    });
    return scene;
}

bool GandrelMain::ReadScene(int n) {
    const std::optional<orvel::midi::SceneRecord> scene = FetchScene(n, false);
    if (!scene) {
        return false;
    }
    ShowScene(*scene, n);
    return true;
}

void GandrelMain::ShowScene(const orvel::midi::SceneRecord& scene, int n) {
    m_sceneRecord = scene;
    m_sceneHeld = n;
    showId(m_scene_id_label, m_sceneRecord.number);
    showSpinValue(m_scene_exp_cc, m_sceneRecord.expressionCc);
    showSpinValue(m_scene_exp_min, m_sceneRecord.expressionMin);
    showSpinValue(m_scene_exp_max, m_sceneRecord.expressionMax);
    orvel::setCheckedSelection(*m_scene_message_type, m_sceneRecord.messageType);
    orvel::setCheckedSelection(*m_scene_macro_id, m_sceneRecord.macroId);
    orvel::setCheckedSelection(*m_scene_midi_channel, m_sceneRecord.midiChannel);
    showTempo(m_scene_tempo, m_sceneRecord.tempo);
    m_scene_clock_enable->SetValue(m_sceneRecord.clockEnable != 0);
}

bool GandrelMain::WriteScene() {
    if (Controller() == nullptr || !SceneHeld()) {
        return false;
    }
    bool written = false;
    OnController(orvel::FlowKind::Writes,
                 [&, n = m_currentScene, record = m_sceneRecord](TY165_USB& controller, orvel::FlowProgress&) {
                     written = ControllerMemory(controller).writeScene(n, record);
                 });
    if (written) {
        return true;
    }
    // The controller holds the old record, the new one or blocks of each:
    // the user is told and the page shows what it holds, name included.
    tellRecordNotWritten();
    if (ReadScene(m_currentScene)) {
        const auto item = static_cast<unsigned>(m_currentScene);
        m_scene_select->SetString(item, m_sceneRecord.nameText());
        m_scene_select->SetSelection(m_currentScene);
        m_list_value_name->SetString(item, m_sceneRecord.nameText());
        RefreshSetListBox();
    }
    return false;
}

// ---- Set lists ----

std::optional<orvel::midi::SetListRecord> GandrelMain::FetchSetList(int n, bool commit) {
    std::optional<orvel::midi::SetListRecord> list;
    OnController(orvel::FlowKind::Reads, [&](TY165_USB& controller, orvel::FlowProgress&) {
        list = ControllerMemory(controller).readSetList(n);
        if (list && commit) {
            controller.commitList(n, 1);
        }
    });
    return list;
}

bool GandrelMain::ReadSetList(int n) {
    // A read that brings nothing keeps the entries with the record they came
    // from, so the rows go on showing what the next write would store.
    const std::optional<orvel::midi::SetListRecord> list = FetchSetList(n, false);
    if (!list) {
        return false;
    }
    ShowSetList(*list, n);
    return true;
}

void GandrelMain::ShowSetList(const orvel::midi::SetListRecord& list, int n) {
    m_setListRecord = list;
    m_setListHeld = n;
    showId(m_list_id_label, m_setListRecord.number);
    m_listEntries = m_setListRecord.entryList();
    // An empty list has no first scene to show; the choice keeps its item.
    if (!m_listEntries.empty()) {
        orvel::setCheckedSelection(*m_list_value_name, m_listEntries.front());
    }
    RefreshSetListBox();
}

void GandrelMain::RefreshSetListBox() {
    wxArrayString rows;
    rows.reserve(m_listEntries.size());
    for (const int entry : m_listEntries) {
        wxString row = wxString::Format("%d: ", entry & 0xFF);
        if (entry >= 0 && entry <= 127 && static_cast<unsigned>(entry) < m_scene_select->GetCount()) {
            row += m_scene_select->GetString(static_cast<unsigned>(entry));
        }
        rows.Add(row);
    }
    m_list_listbox->Set(rows);
}

bool GandrelMain::WriteSetList() {
    if (Controller() == nullptr || !SetListHeld()) {
        return false;
    }
    m_setListRecord.storeEntries(m_listEntries);
    bool written = false;
    OnController(orvel::FlowKind::Writes,
                 [&, n = m_currentSetList, record = m_setListRecord](TY165_USB& controller, orvel::FlowProgress&) {
                     written = ControllerMemory(controller).writeSetList(n, record);
                 });
    if (written) {
        return true;
    }
    tellRecordNotWritten();
    if (ReadSetList(m_currentSetList)) {
        m_list_select->SetString(static_cast<unsigned>(m_currentSetList), m_setListRecord.nameText());
        m_list_select->SetSelection(m_currentSetList);
    }
    return false;
}

// ---- Macros ----

bool GandrelMain::ReadMacro(int n) {
    // As for set lists: a read that brings nothing keeps the messages with
    // the record they came from, so a write never stores an emptied list
    // over the macro.
    std::optional<orvel::midi::MacroRecord> macro;
    OnController(orvel::FlowKind::Reads, [&](TY165_USB& controller, orvel::FlowProgress&) {
        macro = ControllerMemory(controller).readMacro(n);
    });
    if (!macro) {
        return false;
    }
    ShowMacro(*macro, n);
    return true;
}

void GandrelMain::ShowMacro(const orvel::midi::MacroRecord& macro, int n) {
    m_macroRecord = macro;
    m_macroHeld = n;
    showId(m_macro_id_label, n);
    m_macroMessages = orvel::midi::decodeMacro(m_macroRecord);
    RefreshMacroMessages();
}

void GandrelMain::RefreshMacroMessages() {
    wxArrayString rows;
    rows.reserve(m_macroMessages.size());
    for (const orvel::midi::MidiMacroMessage& message : m_macroMessages) {
        rows.Add(wxString::FromUTF8(message.describe()));
    }
    m_macro_listbox->Set(rows);
}

bool GandrelMain::WriteMacro() {
    if (Controller() == nullptr || !MacroHeld()) {
        return false;
    }
    orvel::midi::encodeMacro(m_macroRecord, m_macroMessages);
    bool written = false;
    OnController(orvel::FlowKind::Writes,
                 [&, n = m_currentMacro, record = m_macroRecord](TY165_USB& controller, orvel::FlowProgress&) {
                     written = ControllerMemory(controller).writeMacro(n, record);
                 });
    return written;
}

// ---- Panels ----

std::optional<orvel::midi::PanelRecord> GandrelMain::FetchPanel(int n, bool commit) {
    std::optional<orvel::midi::PanelRecord> panel;
    OnController(orvel::FlowKind::Reads, [&](TY165_USB& controller, orvel::FlowProgress&) {
        panel = ControllerMemory(controller).readPanel(n);
        if (panel && commit) {
            controller.commitPanel(n, 1, 0);
        }
    });
    return panel;
}

bool GandrelMain::ReadPanel(int n) {
    const std::optional<orvel::midi::PanelRecord> panel = FetchPanel(n, false);
    if (!panel) {
        return false;
    }
    ShowPanel(*panel, n);
    return true;
}

void GandrelMain::ShowPanel(const orvel::midi::PanelRecord& panel, int n) {
    m_panelRecord = panel;
    m_panelHeld = n;
    const orvel::midi::PanelRecord& p = m_panelRecord;
    showId(m_panel_id_label, p.number);
    showSpinValue(m_panel_exp_cc, p.expressionCc);
    showSpinValue(m_panel_exp_min, p.expressionMin);
    showSpinValue(m_panel_exp_max, p.expressionMax);
    m_panel_setup_enable->SetValue(p.setupMacroEnable != 0);
    orvel::setCheckedSelection(*m_panel_setup_id, p.setupMacroId);
    orvel::setCheckedSelection(*m_panel_midi_channel, p.midiChannel);
    showTempo(m_panel_tempo, p.tempo);
    m_panel_clock_enable->SetValue(p.clockEnable != 0);
    m_panel_tap_enable->SetValue(p.tapTempoEnable != 0);

    for (std::size_t i = 0; i < orvel::midi::PanelRecord::kFootswitchCount; ++i) {
        const orvel::midi::FootswitchRecord& fs = p.footswitches[i];
        const FootswitchControls c = FootswitchControlsOf(static_cast<int>(i) + 1);
        c.name->ChangeValue(fs.nameText());
        orvel::setCheckedSelection(*c.action, fs.action);
        orvel::setCheckedSelection(*c.state, fs.defaultState);
        orvel::setCheckedSelection(*c.message, fs.messageType);
        showSpinValue(c.channel, fs.shownChannel());
        showSpinValue(c.onData0, fs.onData0);
        showSpinValue(c.onData1, fs.onData1);
        showSpinValue(c.offData0, fs.offData0);
        showSpinValue(c.offData1, fs.offData1);
        orvel::setCheckedSelection(*c.macroOn, fs.macroOn);
        orvel::setCheckedSelection(*c.macroOff, fs.macroOff);
    }
    for (int footswitch = 1; footswitch <= 4; ++footswitch) {
        UpdateFootswitchControls(footswitch);
    }
}

bool GandrelMain::WritePanel() {
    if (Controller() == nullptr || !PanelHeld()) {
        return false;
    }
    bool written = false;
    OnController(orvel::FlowKind::Writes,
                 [&, n = m_currentPanel, record = m_panelRecord](TY165_USB& controller, orvel::FlowProgress&) {
                     written = ControllerMemory(controller).writePanel(n, record);
                 });
    if (written) {
        return true;
    }
    tellRecordNotWritten();
    if (ReadPanel(m_currentPanel)) {
        m_panel_select->SetString(static_cast<unsigned>(m_currentPanel), m_panelRecord.nameText());
        m_panel_select->SetSelection(m_currentPanel);
    }
    return false;
}

// ---- Which pages may change their record ----

void GandrelMain::UpdatePageStates() {
    enable({m_scene_import_button, m_scene_export_button, m_scene_exp_cc, m_scene_exp_min, m_scene_exp_max,
            m_scene_message_type, m_scene_macro_id, m_scene_midi_channel, m_scene_tempo, m_scene_clock_enable},
           SceneHeld());
    enable({m_list_import_button, m_list_export_button, m_list_value_name, m_list_listbox, m_list_add_button,
            m_list_remove_button, m_list_insert_button},
           SetListHeld());
    enable({m_macro_import_button, m_macro_export_button, m_macro_listbox, m_macro_add_button, m_macro_remove_button,
            m_macro_insert_button, m_macro_edit_button},
           MacroHeld());
    enable({m_panel_import_button, m_panel_export_button, m_panel_setup_enable, m_panel_setup_id, m_panel_exp_cc,
            m_panel_exp_min, m_panel_exp_max, m_panel_midi_channel, m_panel_tempo, m_panel_clock_enable,
            m_panel_tap_enable},
           PanelHeld());
    for (int footswitch = 1; footswitch <= 4; ++footswitch) {
        UpdateFootswitchControls(footswitch);
    }
}
