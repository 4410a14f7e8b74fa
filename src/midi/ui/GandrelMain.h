#pragma once
// The foot controller's editor panel: its scenes, set lists, macros, panels
// and the four footswitches of a panel, laid out as four titled sections on
// one scrolled content panel (Scenes, Set Lists and Macros side by side in a
// first row; Panels + Footswitches in a second).
//
// The members are plain pointers into the window tree, which owns every
// control; they are set once by CreateControls and stay valid as long as the
// editor lives. The key and focus events of the four selectors and the four
// footswitch name fields do not travel up the window tree, so CreateControls
// connects them on the controls themselves with the editor as sink; the
// destructor removes those connections first, so a focus loss the toolkit
// reports while the children are being destroyed never reaches a half
// destroyed editor.
//
// When it opens, the editor reads every name and the first record of each
// kind from the controller, behind a progress window. Each page then works on
// one working copy and writes every change back at once. A page writes only
// while its working copy holds the record of the page's current number: until
// that record has been read, its setting controls are disabled and nothing of
// it is written, so the layout's defaults or another record's values never
// reach the controller.
//
// Every exchange with the controller runs on a flow's worker (base/
// WorkerFlow.h) while the window keeps painting, with the main window's
// device list held still: the worker reads into copies, and the controls are
// filled from them on the GUI thread once it has ended.

#include "base/WorkerFlow.h"
#include "editors/kit/wxtyEditorBase.h"
#include "midi/ControllerConfigFiles.h"
#include "midi/ControllerRecords.h"
#include "midi/MidiMacroMessage.h"

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class Macro_Editor;
class TY165_USB;
class wxtyUsbManager;

class GandrelMain : public wxtyEditorBase {
public:
    // Two-step construction; nothing is read from the device.
    GandrelMain() = default;
    // Creates the panel and its controls on the foot controller `device`
    // (not owned; may be null, when nothing can be read) and reads the whole
    // device with ReadFromDevice.
    GandrelMain(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style, TY165_USB* device);
    ~GandrelMain() override;

    // The editor base's Create, then CreateControls and the steps after it:
    // centring, current numbers 0, tempo steps, text limits, the dynamic
    // bindings, the title buttons' pictures and minimum size, the fit. An
    // exception from the builder passes to the caller unchanged.
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);

    // The whole-device read, behind an application-modal progress window:
    // begin transfer, every name of the four regions, record 0 of each kind,
    // end transfer, all on a worker; then every page shows record 0. The
    // first slot read that brings nothing ends the reading (a controller
    // that stopped answering would otherwise cost a time-out per slot); what
    // was not read keeps its placeholder, and the pages whose record was not
    // read stay disabled. A program close cuts the reading short and nothing
    // of it is shown. Whether the closing transfer command could be sent.
    bool ReadFromDevice();

    // The editor base's poll reads nothing from the foot controller.
    void ReadDevicePreset() override {}

    // ---- Records: one record onto its page ----

    // Each reads record n into its page's working copy and shows it; false,
    // with the copy and the page as they were, when the slot did not come.
    bool ReadScene(int n);
    bool ReadSetList(int n);
    bool ReadMacro(int n);
    bool ReadPanel(int n);

    // Each writes its working copy to the current number's slot and commits
    // it (macros have no commit); the commit's result (the write's for a
    // macro). False, with nothing sent, while the copy does not hold the
    // current number's record. A scene, set list or panel that could not be
    // written whole is not committed: the user is told, and the record is
    // read again so the page and its name show what the controller holds.
    bool WriteScene();
    bool WriteSetList();
    bool WritePanel();
    bool WriteMacro();

    // The set list's rows from the entry list; the macro's rows from its
    // message list.
    void RefreshSetListBox();
    void RefreshMacroMessages();

    // Enables or disables the controls of footswitch 1..4.
    void UpdateFootswitchControls(int footswitch);

    // Edits message `index` of the shown macro in the macro editor and
    // writes the macro when the user confirms and it still fits.
    void EditMacroMessage(int index);

    // Whether the page's working copy holds the record of its current number
    // (and so the page may change and write it).
    bool SceneHeld() const { return m_sceneHeld == m_currentScene; }
    bool SetListHeld() const { return m_setListHeld == m_currentSetList; }
    bool MacroHeld() const { return m_macroHeld == m_currentMacro; }
    bool PanelHeld() const { return m_panelHeld == m_currentPanel; }

    // Builds every window and sizer of the editor in one run and connects
    // the selectors' and name fields' key and focus events. Catches nothing:
    // what was built before a failure stays in place.
    void CreateControls();

    // Gives the four import and four export title buttons their pictures
    // ("import_gray", "export_gray"; the "DarkMode/" ones in the dark
    // appearance) at the window's content scale. When either picture is
    // missing all eight keep none.
    void LoadTitleButtonImages();

    // ---- Controls, in creation order ----

    // Scenes
    wxBoxSizer* m_scene_title_sizer = nullptr;
    wxBitmapButton* m_scene_import_button = nullptr;
    wxBitmapButton* m_scene_export_button = nullptr;
    wxStaticText* m_scene_id_label = nullptr;
    wxComboBox* m_scene_select = nullptr;
    wxSpinCtrl* m_scene_exp_cc = nullptr;
    wxSpinCtrl* m_scene_exp_min = nullptr;
    wxSpinCtrl* m_scene_exp_max = nullptr;
    wxChoice* m_scene_message_type = nullptr;
    wxChoice* m_scene_macro_id = nullptr;
    wxChoice* m_scene_midi_channel = nullptr;
    wxSpinCtrlDouble* m_scene_tempo = nullptr;
    wxCheckBox* m_scene_clock_enable = nullptr;

    // Set Lists
    wxBitmapButton* m_list_import_button = nullptr;
    wxBitmapButton* m_list_export_button = nullptr;
    wxStaticText* m_list_id_label = nullptr;
    wxComboBox* m_list_select = nullptr;
    wxChoice* m_list_value_name = nullptr;
    wxListBox* m_list_listbox = nullptr;
    wxButton* m_list_add_button = nullptr;
    wxButton* m_list_remove_button = nullptr;
    wxButton* m_list_insert_button = nullptr;

    // Macros
    wxBitmapButton* m_macro_import_button = nullptr;
    wxBitmapButton* m_macro_export_button = nullptr;
    wxStaticText* m_macro_id_label = nullptr;
    wxComboBox* m_macro_select = nullptr;
    wxListBox* m_macro_listbox = nullptr;
    wxButton* m_macro_add_button = nullptr;
    wxButton* m_macro_remove_button = nullptr;
    wxButton* m_macro_insert_button = nullptr;
    wxButton* m_macro_edit_button = nullptr;

    // Panels
    wxBitmapButton* m_panel_import_button = nullptr;
    wxBitmapButton* m_panel_export_button = nullptr;
    wxStaticText* m_panel_id_label = nullptr;
    wxComboBox* m_panel_select = nullptr;
    wxCheckBox* m_panel_setup_enable = nullptr;
    wxChoice* m_panel_setup_id = nullptr;
    wxSpinCtrl* m_panel_exp_cc = nullptr;
    wxSpinCtrl* m_panel_exp_min = nullptr;
    wxSpinCtrl* m_panel_exp_max = nullptr;
    wxChoice* m_panel_midi_channel = nullptr;
    wxSpinCtrlDouble* m_panel_tempo = nullptr;
    wxCheckBox* m_panel_clock_enable = nullptr;
    wxCheckBox* m_panel_tap_enable = nullptr;

    // Footswitch 1, with the four data-row labels
    wxTextCtrl* m_fs1_name = nullptr;
    wxChoice* m_fs1_action = nullptr;
    wxChoice* m_fs1_state = nullptr;
    wxChoice* m_fs1_message = nullptr;
    wxSpinCtrl* m_fs1_channel = nullptr;
    wxStaticText* m_fs_on_d0_label = nullptr;
    wxSpinCtrl* m_fs1_on_d0 = nullptr;
    wxStaticText* m_fs_on_d1_label = nullptr;
    wxSpinCtrl* m_fs1_on_d1 = nullptr;
    wxStaticText* m_fs_off_d0_label = nullptr;
    wxSpinCtrl* m_fs1_off_d0 = nullptr;
    wxStaticText* m_fs_off_d1_label = nullptr;
    wxSpinCtrl* m_fs1_off_d1 = nullptr;
    wxChoice* m_fs1_macro_on = nullptr;
    wxChoice* m_fs1_macro_off = nullptr;

    // Footswitch 2
    wxTextCtrl* m_fs2_name = nullptr;
    wxChoice* m_fs2_action = nullptr;
    wxChoice* m_fs2_state = nullptr;
    wxChoice* m_fs2_message = nullptr;
    wxSpinCtrl* m_fs2_channel = nullptr;
    wxSpinCtrl* m_fs2_on_d0 = nullptr;
    wxSpinCtrl* m_fs2_on_d1 = nullptr;
    wxSpinCtrl* m_fs2_off_d0 = nullptr;
    wxSpinCtrl* m_fs2_off_d1 = nullptr;
    wxChoice* m_fs2_macro_on = nullptr;
    wxChoice* m_fs2_macro_off = nullptr;

    // Footswitch 3
    wxTextCtrl* m_fs3_name = nullptr;
    wxChoice* m_fs3_action = nullptr;
    wxChoice* m_fs3_state = nullptr;
    wxChoice* m_fs3_message = nullptr;
    wxSpinCtrl* m_fs3_channel = nullptr;
    wxSpinCtrl* m_fs3_on_d0 = nullptr;
    wxSpinCtrl* m_fs3_on_d1 = nullptr;
    wxSpinCtrl* m_fs3_off_d0 = nullptr;
    wxSpinCtrl* m_fs3_off_d1 = nullptr;
    wxChoice* m_fs3_macro_on = nullptr;
    wxChoice* m_fs3_macro_off = nullptr;

    // Footswitch 4
    wxTextCtrl* m_fs4_name = nullptr;
    wxChoice* m_fs4_action = nullptr;
    wxChoice* m_fs4_state = nullptr;
    wxChoice* m_fs4_message = nullptr;
    wxSpinCtrl* m_fs4_channel = nullptr;
    wxSpinCtrl* m_fs4_on_d0 = nullptr;
    wxSpinCtrl* m_fs4_on_d1 = nullptr;
    wxSpinCtrl* m_fs4_off_d0 = nullptr;
    wxSpinCtrl* m_fs4_off_d1 = nullptr;
    wxChoice* m_fs4_macro_on = nullptr;
    wxChoice* m_fs4_macro_off = nullptr;

    // ---- Working copies and the numbers the pages show ----

    orvel::midi::SceneRecord m_sceneRecord;
    orvel::midi::SetListRecord m_setListRecord;
    orvel::midi::PanelRecord m_panelRecord;
    orvel::midi::MacroRecord m_macroRecord;
    // The scenes of the shown set list, in play order.
    std::vector<int> m_listEntries;
    // The messages of the shown macro, in order.
    std::vector<orvel::midi::MidiMacroMessage> m_macroMessages;
    int m_currentScene = 0;
    int m_currentSetList = 0;
    int m_currentPanel = 0;
    int m_currentMacro = 0;

    // Set while the Control (Command) key is held down in a selector.
    bool m_control_key_down = false;

protected:
    // Key events of the four selectors and focus losses of the selectors and
    // the footswitch name fields. Each lets the event go on to the control's
    // own handling. A focus loss in a name field then commits the name as
    // Enter in it does.
    virtual void OnNameKeyDown(wxKeyEvent& event);
    virtual void OnNameKeyUp(wxKeyEvent& event);
    virtual void OnNameFieldKillFocus(wxFocusEvent& event);

    // Enter in a name field.
    virtual void OnSceneNameEntered(wxCommandEvent& event);
    virtual void OnListNameEntered(wxCommandEvent& event);
    virtual void OnMacroNameEntered(wxCommandEvent& event);
    virtual void OnPanelNameEntered(wxCommandEvent& event);
    virtual void OnFootswitchNameEntered(wxCommandEvent& event);

    // Choosing a record in a selector: it becomes the page's current number,
    // is read and shown, and (but for macros) its commit is sent.
    void OnSceneSelected(wxCommandEvent& event);
    void OnListSelected(wxCommandEvent& event);
    void OnMacroSelected(wxCommandEvent& event);
    void OnPanelSelected(wxCommandEvent& event);

    // The other controls of the pages. Each lets its event go on.
    void OnEditorSize(wxSizeEvent& event);
    void OnImportSceneClicked(wxCommandEvent& event);
    void OnExportSceneClicked(wxCommandEvent& event);
    void OnSceneExpCcChanged(wxSpinEvent& event);
    void OnSceneExpMinChanged(wxSpinEvent& event);
    void OnSceneExpMaxChanged(wxSpinEvent& event);
    void OnSceneMessageTypeChosen(wxCommandEvent& event);
    void OnSceneMacroChosen(wxCommandEvent& event);
    void OnSceneChannelChosen(wxCommandEvent& event);
    void OnSceneClockClicked(wxCommandEvent& event);
    void OnSceneTempoChanged(wxSpinDoubleEvent& event);
    void OnSceneTempoEntered(wxCommandEvent& event);
    void OnImportListClicked(wxCommandEvent& event);
    void OnExportListClicked(wxCommandEvent& event);
    void OnListItemValueChosen(wxCommandEvent& event);
    void OnListRowSelected(wxCommandEvent& event);
    void OnListAddClicked(wxCommandEvent& event);
    void OnListRemoveClicked(wxCommandEvent& event);
    void OnListInsertClicked(wxCommandEvent& event);
    void OnImportMacroClicked(wxCommandEvent& event);
    void OnExportMacroClicked(wxCommandEvent& event);
    void OnMacroListSelected(wxCommandEvent& event);
    void OnMacroListDoubleClicked(wxCommandEvent& event);
    void OnMacroListKeyDown(wxKeyEvent& event);
    void OnMacroListKeyUp(wxKeyEvent& event);
    void OnAddMessageClicked(wxCommandEvent& event);
    void OnRemoveMessageClicked(wxCommandEvent& event);
    void OnInsertMessageClicked(wxCommandEvent& event);
    void OnEditMessageClicked(wxCommandEvent& event);
    void OnImportPanelClicked(wxCommandEvent& event);
    void OnExportPanelClicked(wxCommandEvent& event);
    void OnPanelSetupEnableClicked(wxCommandEvent& event);
    void OnPanelSetupMacroChosen(wxCommandEvent& event);
    void OnPanelExpCcChanged(wxSpinEvent& event);
    void OnPanelExpMinChanged(wxSpinEvent& event);
    void OnPanelExpMaxChanged(wxSpinEvent& event);
    void OnPanelChannelChosen(wxCommandEvent& event);
    void OnPanelClockClicked(wxCommandEvent& event);
    void OnPanelTapClicked(wxCommandEvent& event);
    void OnPanelTempoChanged(wxSpinDoubleEvent& event);
    void OnPanelTempoEntered(wxCommandEvent& event);
    // Footswitch fields; each finds its footswitch by the control's id.
    void OnFootswitchActionChosen(wxCommandEvent& event);
    void OnFootswitchStateChosen(wxCommandEvent& event);
    void OnFootswitchMessageChosen(wxCommandEvent& event);
    void OnFootswitchChannelChanged(wxSpinEvent& event);
    void OnFootswitchOnData0Changed(wxSpinEvent& event);
    void OnFootswitchOnData1Changed(wxSpinEvent& event);
    void OnFootswitchOffData0Changed(wxSpinEvent& event);
    void OnFootswitchOffData1Changed(wxSpinEvent& event);
    void OnFootswitchMacroOnChosen(wxCommandEvent& event);
    void OnFootswitchMacroOffChosen(wxCommandEvent& event);

    // Shows the macro editor modally; the button it ended with.
    virtual int RunMacroEditor(Macro_Editor& dialog);

    // The toolkit's Exit and About menu commands reaching the editor.
    void OnExit(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);

private:
    struct FieldConnection {
        wxWindow* control;
        wxEventType type;
        wxObjectEventFunction handler;
    };
    // The sixteen key and focus connections, in the order they are made.
    std::array<FieldConnection, 16> FieldConnections() const;

    wxBoxSizer* AddTitleRow(wxWindow* parent, wxSizer* column, int flags, bool leadingSpacer, const wxString& title,
                            bool spacerAfterTitle, int importId, const wxSize& importSize, const wxString& importTip,
                            wxBitmapButton*& importButton, int exportId, const wxSize& exportSize,
                            const wxString& exportTip, wxBitmapButton*& exportButton);
    wxComboBox* AddSelectorRow(wxWindow* parent, wxSizer* column, int flags, wxStaticText*& idLabel, int id, int width,
                               const wxArrayString& items, wxComboBox*& selector, const wxString& name);
    static wxBoxSizer* AddLabelledRow(wxWindow* parent, wxSizer* column, const wxString& label);
    void AddFootswitchColumns(wxWindow* parent, wxSizer* row);

    // The eleven controls of footswitch 1..4, top to bottom.
    struct FootswitchControls {
        wxTextCtrl* name;
        wxChoice* action;
        wxChoice* state;
        wxChoice* message;
        wxSpinCtrl* channel;
        wxSpinCtrl* onData0;
        wxSpinCtrl* onData1;
        wxSpinCtrl* offData0;
        wxSpinCtrl* offData1;
        wxChoice* macroOn;
        wxChoice* macroOff;
    };
    FootswitchControls FootswitchControlsOf(int footswitch) const;

    // Enables each page's controls but its selector exactly while the page
    // holds its current record.
    void UpdatePageStates();
    TY165_USB* Controller() const;

    // Runs `work` on the controller on a flow's worker and returns once it
    // has ended: behind `window` when given, else behind the busy indicator.
    // The device list's tick and the editor's poll stay away meanwhile.
    // False, with nothing run, without a controller.
    using ControllerWork = std::function<void(TY165_USB&, orvel::FlowProgress&)>;
    bool OnController(orvel::FlowKind kind, const ControllerWork& work, orvel::Progress* window = nullptr);
    // The main window's device list; null outside one.
    wxtyUsbManager* DeviceListPane();

    // Record n read (and committed when `commit` says so, once it came); the
    // page is not touched. Nothing when its slot did not come.
    std::optional<orvel::midi::SceneRecord> FetchScene(int n, bool commit);
    std::optional<orvel::midi::SetListRecord> FetchSetList(int n, bool commit);
    std::optional<orvel::midi::PanelRecord> FetchPanel(int n, bool commit);
    // Record n becomes the page's working copy and is shown.
    void ShowScene(const orvel::midi::SceneRecord& scene, int n);
    void ShowSetList(const orvel::midi::SetListRecord& list, int n);
    void ShowMacro(const orvel::midi::MacroRecord& macro, int n);
    void ShowPanel(const orvel::midi::PanelRecord& panel, int n);

    // The selector and the ten choices that list the macros by number.
    std::array<wxControlWithItems*, 11> MacroLists() const;

    // Import: the file the user picks, checked and read, and the location
    // chosen for it among the selector's items; nothing when the user
    // cancelled, the file is not one of the kind (told) or lacks its data.
    std::optional<orvel::midi::ConfigData> ReadConfigImport(orvel::midi::ConfigKind kind, wxComboBox* selector,
                                                            int& destination);
    // Export: the path the user picks, with the kind's extension when it has
    // none; empty when cancelled.
    wxString AskConfigExportPath(orvel::midi::ConfigKind kind);
    // Writes the file whole or not at all; tells the user when it could not.
    void WriteConfigFile(orvel::midi::ConfigKind kind, const wxString& path,
                         const std::vector<orvel::midi::ConfigValue>& values);

    // The clipboard's text (empty when it holds none), and text put on it.
    static wxString ClipboardText();
    static void PutOnClipboard(const wxString& text);

    // What leaving the name field `id` commits, as Enter in it does.
    void CommitNameField(int id);

    // Edits a copy of a message in the macro editor; whether the user
    // confirmed it.
    bool EditInMacroEditor(orvel::midi::MidiMacroMessage& message);
    // Removes the selected message of the macro list and writes the macro.
    void RemoveSelectedMessage();
    // Puts the clipboard's message before message `before` (at the end when
    // none is selected) and writes the macro.
    void PasteMacroMessage(int before);

    // The number of the record each working copy holds; -1 before any read.
    int m_sceneHeld = -1;
    int m_setListHeld = -1;
    int m_macroHeld = -1;
    int m_panelHeld = -1;

    // Set first thing in the destructor; the focus-loss handler then does nothing.
    bool m_being_destroyed = false;
    // Set while a worker talks to the controller for this editor: a name
    // field's focus loss then commits once the exchange has ended.
    bool m_talking = false;
    wxtyUsbManager* m_deviceList = nullptr;

    wxDECLARE_CLASS(GandrelMain);
    wxDECLARE_EVENT_TABLE();
};

namespace orvel {

// Makes the main window's foot-controller editor: GandrelMain on the device,
// which must be a model-165 foot controller (there is no offline form), and
// lets the main window read the whole device again.
void registerFootControllerEditor();

// What the editor's about box shows.
inline constexpr const char* kGandrelEditorName = "Tessaly Gandrel Editor";
inline constexpr const char* kGandrelEditorVersion = "1.0.3";

}  // namespace orvel
