// The scene, set-list and panel pages of the foot-controller editor: every
// handler changes its page's working copy and writes the whole record back
// at once, followed by its commit. Choosing another record reads it; the
// footswitch blocks enable what their message type and action use; the name
// boxes copy and paste with the Command key.

#include "device/models/TY165_USB.h"
#include "editors/kit/ChoiceSelection.h"
#include "midi/FootswitchRules.h"
#include "midi/ui/GandrelMain.h"
#include "midi/ui/GandrelPageConstants.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace {

// The ids of one footswitch field, footswitch 1 to 4. They follow no
// formula: "MIDI Channel" and the data rows name footswitch 4 out of order,
// and 10074 serves footswitch 1's "Off Data 1" and footswitch 2's "Off Data 0".
using FieldIds = std::array<int, 4>;
constexpr FieldIds kNameIds{10045, 10046, 10047, 10048};
constexpr FieldIds kActionIds{10049, 10050, 10051, 10052};
constexpr FieldIds kStateIds{10053, 10054, 10055, 10056};
constexpr FieldIds kMessageIds{10057, 10058, 10059, 10060};
constexpr FieldIds kChannelIds{10061, 10063, 10064, 10062};
constexpr FieldIds kOnData0Ids{10066, 10067, 10068, 10065};
constexpr FieldIds kOnData1Ids{10070, 10071, 10072, 10069};
constexpr FieldIds kOffData0Ids{10073, 10074, 10075, 10076};
constexpr FieldIds kOffData1Ids{10074, 10078, 10079, 10080};
constexpr FieldIds kMacroOnIds{10081, 10082, 10083, 10084};
constexpr FieldIds kMacroOffIds{10085, 10086, 10087, 10088};

// Footswitch 1..4 of a field's id; 0 for an id the field does not have.
int footswitchOf(const FieldIds& ids, int id) {
    const auto found = std::find(ids.begin(), ids.end(), id);
    return found == ids.end() ? 0 : static_cast<int>(found - ids.begin()) + 1;
}

// The number a tempo text begins with; 0 when it begins with none.
double leadingNumber(const wxString& text) {
    const std::string utf8 = text.Strip(wxString::leading).utf8_string();
    const char* begin = utf8.data();
    const char* end = utf8.data() + utf8.size();
    if (begin != end && *begin == '+') {
        ++begin;
    }
    double value = 0;
    const auto [next, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || next == begin || !std::isfinite(value)) {
        return 0;
    }
    return value;
}

// A tempo typed into `spin`: limited to its range and to the whole number it
// shows, set without an event, and returned for the record.
float enterTempo(wxSpinCtrlDouble* spin) {
    const double typed = leadingNumber(spin->GetTextValue());
    const double value = std::round(std::clamp(typed, spin->GetMin(), spin->GetMax()));
    spin->SetValue(value);
    return static_cast<float>(spin->GetValue());
}

std::uint8_t byteOf(int value) { return static_cast<std::uint8_t>(value); }

// Sets a control's enabled state when the rules name one.
void applyEnable(wxWindow* control, const std::optional<bool>& on) {
    if (on) {
        control->Enable(*on);
    }
}

}  // namespace

// ---- Choosing a record ----

void GandrelMain::OnSceneSelected(wxCommandEvent& event) {
    event.Skip();
    const int n = event.GetSelection();
    if (n < 0 || static_cast<unsigned>(n) >= m_scene_select->GetCount()) {
        return;
    }
    m_currentScene = n;
    // The record is read and, once it came, committed in one exchange.
    const auto record = FetchScene(n, true);
    if (!record) {
        // The page still shows the record it held: it stays the current one,
        // so a change never writes it into the chosen location.
        if (m_sceneHeld >= 0) {
            m_currentScene = m_sceneHeld;
            m_scene_select->SetSelection(m_sceneHeld);
        }
        UpdatePageStates();
        return;
    }
    ShowScene(*record, n);
    UpdatePageStates();
}

void GandrelMain::OnListSelected(wxCommandEvent& event) {
    event.Skip();
    const int n = event.GetSelection();
    if (n < 0 || static_cast<unsigned>(n) >= m_list_select->GetCount()) {
        return;
    }
    m_currentSetList = n;
    // The record is read and, once it came, committed in one exchange.
    const auto record = FetchSetList(n, true);
    if (!record) {
        if (m_setListHeld >= 0) {
            m_currentSetList = m_setListHeld;
            m_list_select->SetSelection(m_setListHeld);
        }
        UpdatePageStates();
        return;
    }
    ShowSetList(*record, n);
    UpdatePageStates();
}

void GandrelMain::OnPanelSelected(wxCommandEvent& event) {
    event.Skip();
    const int n = event.GetSelection();
    if (n < 0 || static_cast<unsigned>(n) >= m_panel_select->GetCount()) {
        return;
    }
    m_currentPanel = n;
    // The record is read and, once it came, committed in one exchange.
    const auto record = FetchPanel(n, true);
    if (!record) {
        if (m_panelHeld >= 0) {
            m_currentPanel = m_panelHeld;
            m_panel_select->SetSelection(m_panelHeld);
        }
        UpdatePageStates();
        return;
    }
    ShowPanel(*record, n);
    UpdatePageStates();
}

// ---- Names ----

namespace {

// Whether the typed name, cut to the field and blank padded as the record
// stores it, differs from the bytes the record holds.
template <std::size_t Width>
bool nameChanged(const wxString& typed, const std::array<std::uint8_t, Width>& stored) {
    std::array<std::uint8_t, Width> entered{};
    orvel::midi::encodeFieldName(typed.Left(Width), entered);
    return entered != stored;
}

}  // namespace

void GandrelMain::OnSceneNameEntered(wxCommandEvent& event) {
    event.Skip();
    if (!SceneHeld()) {
        return;
    }
    const wxString text = m_scene_select->GetValue().Left(kNameFieldWidth);
    if (!nameChanged(text, m_sceneRecord.name)) {
        return;
    }
    const auto item = static_cast<unsigned>(m_currentScene);
    m_scene_select->SetString(item, text);
    m_list_value_name->SetString(item, text);
    m_sceneRecord.setName(text);
    RefreshSetListBox();
    WriteScene();
}

void GandrelMain::OnListNameEntered(wxCommandEvent& event) {
    event.Skip();
    if (!SetListHeld()) {
        return;
    }
    const wxString text = m_list_select->GetValue().Left(kNameFieldWidth);
    if (!nameChanged(text, m_setListRecord.name)) {
        return;
    }
    m_list_select->SetString(static_cast<unsigned>(m_currentSetList), text);
    m_setListRecord.setName(text);
    WriteSetList();
}

void GandrelMain::OnPanelNameEntered(wxCommandEvent& event) {
    event.Skip();
    if (!PanelHeld()) {
        return;
    }
    const wxString text = m_panel_select->GetValue().Left(kNameFieldWidth);
    if (!nameChanged(text, m_panelRecord.name)) {
        return;
    }
    m_panel_select->SetString(static_cast<unsigned>(m_currentPanel), text);
    m_panelRecord.setName(text);
    WritePanel();
}

void GandrelMain::OnFootswitchNameEntered(wxCommandEvent& event) {
    event.Skip();
    const int footswitch = footswitchOf(kNameIds, event.GetId());
    if (footswitch == 0 || !PanelHeld()) {
        return;
    }
    // Every Enter and every focus loss writes, changed or not.
    const wxString text = FootswitchControlsOf(footswitch).name->GetValue();
    m_panelRecord.footswitches[footswitch - 1].setName(text.Left(kFootswitchNameWidth));
    WritePanel();
}

// ---- Scene page ----

void GandrelMain::OnSceneExpCcChanged(wxSpinEvent& event) {
    event.Skip();
    m_sceneRecord.expressionCc = static_cast<std::int8_t>(m_scene_exp_cc->GetValue());
    WriteScene();
}

void GandrelMain::OnSceneExpMinChanged(wxSpinEvent& event) {
    event.Skip();
    m_sceneRecord.expressionMin = byteOf(m_scene_exp_min->GetValue());
    WriteScene();
}

void GandrelMain::OnSceneExpMaxChanged(wxSpinEvent& event) {
    event.Skip();
    m_sceneRecord.expressionMax = byteOf(m_scene_exp_max->GetValue());
    WriteScene();
}

void GandrelMain::OnSceneMessageTypeChosen(wxCommandEvent& event) {
    event.Skip();
    m_sceneRecord.messageType = byteOf(event.GetSelection());
    WriteScene();
}

void GandrelMain::OnSceneMacroChosen(wxCommandEvent& event) {
    event.Skip();
    m_sceneRecord.macroId = byteOf(event.GetSelection());
    WriteScene();
}

void GandrelMain::OnSceneChannelChosen(wxCommandEvent& event) {
    event.Skip();
    m_sceneRecord.midiChannel = static_cast<std::int8_t>(event.GetSelection());
    WriteScene();
}

void GandrelMain::OnSceneClockClicked(wxCommandEvent& event) {
    event.Skip();
    m_sceneRecord.clockEnable = m_scene_clock_enable->GetValue() ? 1 : 0;
    WriteScene();
}

void GandrelMain::OnSceneTempoChanged(wxSpinDoubleEvent& event) {
    event.Skip();
    m_sceneRecord.tempo = static_cast<float>(m_scene_tempo->GetValue());
    WriteScene();
}

void GandrelMain::OnSceneTempoEntered(wxCommandEvent& event) {
    event.Skip();
    m_sceneRecord.tempo = enterTempo(m_scene_tempo);
    WriteScene();
}

// ---- Set-list page ----

void GandrelMain::OnListRowSelected(wxCommandEvent& event) {
    event.Skip();
    const int row = m_list_listbox->GetSelection();
    if (row == wxNOT_FOUND || static_cast<std::size_t>(row) >= m_listEntries.size()) {
        return;
    }
    orvel::setCheckedSelection(*m_list_value_name, m_listEntries[static_cast<std::size_t>(row)]);
}

void GandrelMain::OnListItemValueChosen(wxCommandEvent& event) {
    event.Skip();
    const int row = m_list_listbox->GetSelection();
    const int scene = m_list_value_name->GetSelection();
    if (row == wxNOT_FOUND || scene == wxNOT_FOUND || static_cast<std::size_t>(row) >= m_listEntries.size()) {
        return;
    }
    m_listEntries[static_cast<std::size_t>(row)] = scene;
    RefreshSetListBox();
    m_list_listbox->SetSelection(row);
    m_list_listbox->SetFocus();
    WriteSetList();
}

void GandrelMain::OnListAddClicked(wxCommandEvent& event) {
    event.Skip();
    const int scene = m_list_value_name->GetSelection();
    // The record has room for 90 entries, no more.
    if (scene == wxNOT_FOUND || m_listEntries.size() >= orvel::midi::SetListRecord::kMaxEntries) {
        return;
    }
    // Not written here: the entry goes to the controller with the set list's
    // next write.
    m_listEntries.push_back(scene);
    RefreshSetListBox();
}

void GandrelMain::OnListInsertClicked(wxCommandEvent& event) {
    event.Skip();
    const int row = m_list_listbox->GetSelection();
    const int scene = m_list_value_name->GetSelection();
    if (row == wxNOT_FOUND || scene == wxNOT_FOUND || static_cast<std::size_t>(row) > m_listEntries.size() ||
        m_listEntries.size() >= orvel::midi::SetListRecord::kMaxEntries) {
        return;
    }
    m_listEntries.insert(m_listEntries.begin() + row, scene);
    RefreshSetListBox();
    m_list_listbox->SetSelection(row);
    m_list_listbox->SetFocus();
    WriteSetList();
}

void GandrelMain::OnListRemoveClicked(wxCommandEvent& event) {
    event.Skip();
    const int row = m_list_listbox->GetSelection();
    // A set list keeps its last entry.
    if (row == wxNOT_FOUND || m_list_listbox->GetCount() < 2 || static_cast<std::size_t>(row) >= m_listEntries.size()) {
        return;
    }
    m_listEntries.erase(m_listEntries.begin() + row);
    RefreshSetListBox();
    m_list_listbox->SetSelection(std::max(row - 1, 0));
    m_list_listbox->SetFocus();
    WriteSetList();
}

// ---- Panel page ----

void GandrelMain::OnPanelSetupEnableClicked(wxCommandEvent& event) {
    event.Skip();
    m_panelRecord.setupMacroEnable = m_panel_setup_enable->GetValue() ? 1 : 0;
    WritePanel();
}

void GandrelMain::OnPanelSetupMacroChosen(wxCommandEvent& event) {
    event.Skip();
    m_panelRecord.setupMacroId = byteOf(event.GetSelection());
    WritePanel();
}

void GandrelMain::OnPanelExpCcChanged(wxSpinEvent& event) {
    event.Skip();
    m_panelRecord.expressionCc = byteOf(m_panel_exp_cc->GetValue());
    WritePanel();
}

void GandrelMain::OnPanelExpMinChanged(wxSpinEvent& event) {
    event.Skip();
    m_panelRecord.expressionMin = byteOf(m_panel_exp_min->GetValue());
    WritePanel();
}

void GandrelMain::OnPanelExpMaxChanged(wxSpinEvent& event) {
    event.Skip();
    m_panelRecord.expressionMax = byteOf(m_panel_exp_max->GetValue());
    WritePanel();
}

void GandrelMain::OnPanelChannelChosen(wxCommandEvent& event) {
    event.Skip();
    m_panelRecord.midiChannel = static_cast<std::int8_t>(event.GetSelection());
    WritePanel();
}

void GandrelMain::OnPanelClockClicked(wxCommandEvent& event) {
    event.Skip();
    m_panelRecord.clockEnable = m_panel_clock_enable->GetValue() ? 1 : 0;
    WritePanel();
}

void GandrelMain::OnPanelTapClicked(wxCommandEvent& event) {
    event.Skip();
    m_panelRecord.tapTempoEnable = m_panel_tap_enable->GetValue() ? 1 : 0;
    WritePanel();
    UpdateFootswitchControls(4);
}

void GandrelMain::OnPanelTempoChanged(wxSpinDoubleEvent& event) {
    event.Skip();
    m_panelRecord.tempo = static_cast<float>(m_panel_tempo->GetValue());
    WritePanel();
}

void GandrelMain::OnPanelTempoEntered(wxCommandEvent& event) {
    event.Skip();
    m_panelRecord.tempo = enterTempo(m_panel_tempo);
    WritePanel();
}

// ---- Footswitch blocks ----

void GandrelMain::OnFootswitchActionChosen(wxCommandEvent& event) {
    event.Skip();
    const int footswitch = footswitchOf(kActionIds, event.GetId());
    if (footswitch == 0) {
        return;
    }
    const FootswitchControls c = FootswitchControlsOf(footswitch);
    orvel::midi::FootswitchRecord& fs = m_panelRecord.footswitches[footswitch - 1];
    fs.action = byteOf(c.action->GetSelection());
    // A one-shot switch has no default state; any other keeps the chosen one.
    if (c.action->GetSelection() == orvel::midi::kOneShotAction) {
        fs.defaultState = 0;
    } else if (c.state->GetSelection() != wxNOT_FOUND) {
        fs.defaultState = byteOf(c.state->GetSelection());
    }
    WritePanel();
    UpdateFootswitchControls(footswitch);
}

void GandrelMain::OnFootswitchStateChosen(wxCommandEvent& event) {
    event.Skip();
    if (const int footswitch = footswitchOf(kStateIds, event.GetId())) {
        m_panelRecord.footswitches[footswitch - 1].defaultState =
            byteOf(FootswitchControlsOf(footswitch).state->GetSelection());
        WritePanel();
    }
}

void GandrelMain::OnFootswitchMessageChosen(wxCommandEvent& event) {
    event.Skip();
    if (const int footswitch = footswitchOf(kMessageIds, event.GetId())) {
        m_panelRecord.footswitches[footswitch - 1].messageType =
            byteOf(FootswitchControlsOf(footswitch).message->GetSelection());
        WritePanel();
        UpdateFootswitchControls(footswitch);
    }
}

void GandrelMain::OnFootswitchChannelChanged(wxSpinEvent& event) {
    event.Skip();
    if (const int footswitch = footswitchOf(kChannelIds, event.GetId())) {
        m_panelRecord.footswitches[footswitch - 1].setShownChannel(
            FootswitchControlsOf(footswitch).channel->GetValue());
        WritePanel();
    }
}

void GandrelMain::OnFootswitchOnData0Changed(wxSpinEvent& event) {
    event.Skip();
    if (const int footswitch = footswitchOf(kOnData0Ids, event.GetId())) {
        m_panelRecord.footswitches[footswitch - 1].onData0 =
            byteOf(FootswitchControlsOf(footswitch).onData0->GetValue());
        WritePanel();
    }
}

void GandrelMain::OnFootswitchOnData1Changed(wxSpinEvent& event) {
    event.Skip();
    if (const int footswitch = footswitchOf(kOnData1Ids, event.GetId())) {
        m_panelRecord.footswitches[footswitch - 1].onData1 =
            byteOf(FootswitchControlsOf(footswitch).onData1->GetValue());
        WritePanel();
    }
}

// 10074 reaches this handler and the next one, whichever of footswitch 2's
// "Off Data 0" and footswitch 1's "Off Data 1" changed: each stores what its
// own control shows.
void GandrelMain::OnFootswitchOffData0Changed(wxSpinEvent& event) {
    event.Skip();
    if (const int footswitch = footswitchOf(kOffData0Ids, event.GetId())) {
        m_panelRecord.footswitches[footswitch - 1].offData0 =
            byteOf(FootswitchControlsOf(footswitch).offData0->GetValue());
        WritePanel();
    }
}

void GandrelMain::OnFootswitchOffData1Changed(wxSpinEvent& event) {
    event.Skip();
    if (const int footswitch = footswitchOf(kOffData1Ids, event.GetId())) {
        m_panelRecord.footswitches[footswitch - 1].offData1 =
            byteOf(FootswitchControlsOf(footswitch).offData1->GetValue());
        WritePanel();
    }
}

void GandrelMain::OnFootswitchMacroOnChosen(wxCommandEvent& event) {
    event.Skip();
    if (const int footswitch = footswitchOf(kMacroOnIds, event.GetId())) {
        m_panelRecord.footswitches[footswitch - 1].macroOn =
            byteOf(FootswitchControlsOf(footswitch).macroOn->GetSelection());
        WritePanel();
    }
}

void GandrelMain::OnFootswitchMacroOffChosen(wxCommandEvent& event) {
    event.Skip();
    if (const int footswitch = footswitchOf(kMacroOffIds, event.GetId())) {
        m_panelRecord.footswitches[footswitch - 1].macroOff =
            byteOf(FootswitchControlsOf(footswitch).macroOff->GetSelection());
        WritePanel();
    }
}

void GandrelMain::UpdateFootswitchControls(int footswitch) {
    if (footswitch < 1 || footswitch > 4) {
        return;
    }
    const FootswitchControls c = FootswitchControlsOf(footswitch);
    const std::array<wxWindow*, 11> all{c.name,    c.action,   c.state,    c.message, c.channel, c.onData0,
                                        c.onData1, c.offData0, c.offData1, c.macroOn, c.macroOff};
    // Nothing of a panel the page does not hold can be changed.
    if (!PanelHeld()) {
        for (wxWindow* control : all) {
            control->Disable();
        }
        return;
    }
    const orvel::midi::FootswitchEnables e = orvel::midi::footswitchEnables(
        c.message->GetSelection(), c.action->GetSelection(), m_panel_tap_enable->GetValue(), footswitch);
    applyEnable(c.name, e.name);
    applyEnable(c.action, e.action);
    applyEnable(c.state, e.state);
    applyEnable(c.message, e.message);
    applyEnable(c.channel, e.channel);
    applyEnable(c.onData0, e.onData0);
    applyEnable(c.onData1, e.onData1);
    applyEnable(c.offData0, e.offData0);
    applyEnable(c.offData1, e.offData1);
    applyEnable(c.macroOn, e.macroOn);
    applyEnable(c.macroOff, e.macroOff);
}

// ---- Copy and paste in the name boxes ----

void GandrelMain::PutOnClipboard(const wxString& text) {
    if (wxTheClipboard->Open()) {
        wxTheClipboard->SetData(new wxTextDataObject(text));
        wxTheClipboard->Close();
    }
}

wxString GandrelMain::ClipboardText() {
    wxTextDataObject data;
    if (wxTheClipboard->Open()) {
        if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || wxTheClipboard->IsSupported(wxDF_TEXT)) {
            wxTheClipboard->GetData(data);
        }
        wxTheClipboard->Close();
    }
    return data.GetText();
}

void GandrelMain::OnNameKeyDown(wxKeyEvent& event) {
    event.Skip();
    auto* box = dynamic_cast<wxComboBox*>(event.GetEventObject());
    // The flag alone could be left over from a Control released in another
    // window: the key itself must come with Control down.
    if (box != nullptr && m_control_key_down && event.ControlDown()) {
        if (event.GetKeyCode() == kCopyKey) {
            long from = 0;
            long to = 0;
            box->GetSelection(&from, &to);
            PutOnClipboard(box->GetRange(from, to));
            // Consumed: the box's own copy would do it a second time.
            event.Skip(false);
        } else if (event.GetKeyCode() == kPasteKey) {
            const wxString pasted = ClipboardText();
            long from = 0;
            long to = 0;
            box->GetSelection(&from, &to);
            // The box refuses an insertion that would pass its limit as a
            // whole, after the selection is gone: paste what fits, and
            // nothing at all when the clipboard holds no text.
            const auto width =
                static_cast<long>(box == m_macro_select ? orvel::midi::MacroRecord::kNameWidth : kNameFieldWidth);
            const long room = width - static_cast<long>(box->GetValue().length()) + (to - from);
            if (!pasted.empty() && room > 0) {
                box->Replace(from, to, pasted.Left(static_cast<std::size_t>(room)));
            }
            // Consumed: the box's own paste would paste a second time.
            event.Skip(false);
        }
    }
    if (event.GetKeyCode() == WXK_CONTROL) {
        m_control_key_down = true;
    }
}

void GandrelMain::OnNameKeyUp(wxKeyEvent& event) {
    event.Skip();
    if (event.GetKeyCode() == WXK_CONTROL) {
        m_control_key_down = false;
    }
}

void GandrelMain::OnMacroListKeyUp(wxKeyEvent& event) {
    event.Skip();
    if (event.GetKeyCode() == WXK_CONTROL) {
        m_control_key_down = false;
    }
}
