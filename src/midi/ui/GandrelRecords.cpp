// The foot-controller editor's traffic with the controller: the whole-device
// read when it opens, the names of every record into the selectors, one
// record onto its page, a working copy back to the controller.

#include "base/Prompts.h"
#include "device/models/TY165_USB.h"
#include "editors/kit/ChoiceSelection.h"
#include "midi/ControllerMemory.h"
#include "midi/ui/GandrelMain.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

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

}  // namespace

TY165_USB* GandrelMain::Controller() const { return dynamic_cast<TY165_USB*>(m_device); }

bool GandrelMain::ReadFromDevice() {
    TY165_USB* controller = Controller();
    if (controller != nullptr) {
        controller->beginTransfer();
    }
    {
        const std::unique_ptr<orvel::Progress> progress =
            orvel::prompter().progress(kLoadingTitle, "Reading Data from device..." + wxString(' ', 20),
                                       kLoadingMaximum, orvel::kProgressAppModal | orvel::kProgressAutoHide);

        // A controller that stops answering costs a time-out per slot asked
        // for: the first slot that does not come ends the reading, and the
        // window still runs to its end.
        bool reading = true;
        const auto step = [&](int value, const char* message, auto&& read) {
            progress->update(value, message);
            if (reading) {
                reading = read();
            }
        };
        step(20, "Reading Scene Data...", [this] { return ReadSceneNames(); });
        step(40, "Reading List Data...", [this] { return ReadSetListNames(); });
        step(60, "Reading Macro Data...", [this] { return ReadMacroNames(); });
        step(80, "Reading Panel Data...", [this] { return ReadPanelNames(); });
        step(100, "Almost Done...", [this] { return ReadScene(0) && ReadSetList(0) && ReadMacro(0) && ReadPanel(0); });

        m_currentScene = 0;
        m_currentSetList = 0;
        m_currentMacro = 0;
        m_currentPanel = 0;
        for (wxComboBox* selector : {m_scene_select, m_list_select, m_macro_select, m_panel_select}) {
            selector->SetSelection(0);
        }
        UpdatePageStates();
    }
    return controller != nullptr && controller->endTransfer();
}

// ---- Names ----

namespace {

// Reads the names of `region` slot by slot and gives each to `show`; false at
// the first slot that does not come.
template <typename Show>
bool readRegionNames(TY165_USB* controller, const MemoryRegion& region, Show&& show) {
    if (controller == nullptr) {
        return false;
    }
    ControllerMemory memory(*controller);
    for (int n = 0; n < region.count; ++n) {
        const std::optional<wxString> name = memory.readName(region, n);
        if (!name) {
            return false;
        }
        show(static_cast<unsigned>(n), *name);
    }
    return true;
}

}  // namespace

bool GandrelMain::ReadSceneNames() {
    return readRegionNames(Controller(), orvel::midi::kSceneRegion, [this](unsigned n, const wxString& name) {
        m_scene_select->SetString(n, name);
        m_list_value_name->SetString(n, name);
    });
}

bool GandrelMain::ReadSetListNames() {
    return readRegionNames(Controller(), orvel::midi::kSetListRegion,
                           [this](unsigned n, const wxString& name) { m_list_select->SetString(n, name); });
}

std::array<wxItemContainer*, 11> GandrelMain::MacroLists() const {
    return {m_macro_select, m_scene_macro_id, m_panel_setup_id, m_fs1_macro_on,  m_fs2_macro_on, m_fs3_macro_on,
            m_fs4_macro_on, m_fs1_macro_off,  m_fs2_macro_off,  m_fs3_macro_off, m_fs4_macro_off};
}

bool GandrelMain::ReadMacroNames() {
    return readRegionNames(Controller(), orvel::midi::kMacroRegion, [this](unsigned n, const wxString& name) {
        for (wxItemContainer* list : MacroLists()) {
            list->SetString(n, name);
        }
    });
}

bool GandrelMain::ReadPanelNames() {
    return readRegionNames(Controller(), orvel::midi::kPanelRegion,
                           [this](unsigned n, const wxString& name) { m_panel_select->SetString(n, name); });
}

// ---- Scenes ----

bool GandrelMain::ReadScene(int n) {
    TY165_USB* controller = Controller();
    if (controller == nullptr) {
        return false;
    }
    const std::optional<orvel::midi::SceneRecord> scene = ControllerMemory(*controller).readScene(n);
    if (!scene) {
        return false;
    }
    m_sceneRecord = *scene;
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
    return true;
}

bool GandrelMain::WriteScene() {
    TY165_USB* controller = Controller();
    if (controller == nullptr || !SceneHeld()) {
        return false;
    }
    if (ControllerMemory(*controller).writeScene(m_currentScene, m_sceneRecord)) {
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

bool GandrelMain::ReadSetList(int n) {
    TY165_USB* controller = Controller();
    if (controller == nullptr) {
        return false;
    }
    // A read that brings nothing keeps the entries with the record they came
    // from, so the rows go on showing what the next write would store.
    const std::optional<orvel::midi::SetListRecord> list = ControllerMemory(*controller).readSetList(n);
    if (!list) {
        return false;
    }
    m_setListRecord = *list;
    m_setListHeld = n;
    showId(m_list_id_label, m_setListRecord.number);
    m_listEntries = m_setListRecord.entryList();
    // An empty list has no first scene to show; the choice keeps its item.
    if (!m_listEntries.empty()) {
        orvel::setCheckedSelection(*m_list_value_name, m_listEntries.front());
    }
    RefreshSetListBox();
    return true;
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
    TY165_USB* controller = Controller();
    if (controller == nullptr || !SetListHeld()) {
        return false;
    }
    m_setListRecord.storeEntries(m_listEntries);
    if (ControllerMemory(*controller).writeSetList(m_currentSetList, m_setListRecord)) {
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
    TY165_USB* controller = Controller();
    if (controller == nullptr) {
        return false;
    }
    // As for set lists: a read that brings nothing keeps the messages with
    // the record they came from, so a write never stores an emptied list
    // over the macro.
    const std::optional<orvel::midi::MacroRecord> macro = ControllerMemory(*controller).readMacro(n);
    if (!macro) {
        return false;
    }
    m_macroRecord = *macro;
    m_macroHeld = n;
    showId(m_macro_id_label, n);
    m_macroMessages = orvel::midi::decodeMacro(m_macroRecord);
    RefreshMacroMessages();
    return true;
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
    TY165_USB* controller = Controller();
    if (controller == nullptr || !MacroHeld()) {
        return false;
    }
    orvel::midi::encodeMacro(m_macroRecord, m_macroMessages);
    return ControllerMemory(*controller).writeMacro(m_currentMacro, m_macroRecord);
}

// ---- Panels ----

bool GandrelMain::ReadPanel(int n) {
    TY165_USB* controller = Controller();
    if (controller == nullptr) {
        return false;
    }
    const std::optional<orvel::midi::PanelRecord> panel = ControllerMemory(*controller).readPanel(n);
    if (!panel) {
        return false;
    }
    m_panelRecord = *panel;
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
    return true;
}

bool GandrelMain::WritePanel() {
    TY165_USB* controller = Controller();
    if (controller == nullptr || !PanelHeld()) {
        return false;
    }
    if (ControllerMemory(*controller).writePanel(m_currentPanel, m_panelRecord)) {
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
