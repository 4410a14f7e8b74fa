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

#include "editors/kit/wxtyEditorBase.h"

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

class GandrelMain : public wxtyEditorBase {
public:
    // Two-step construction; nothing is read from the device.
    GandrelMain() = default;
    // Creates the panel and its controls; nothing is read from the device.
    GandrelMain(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);
    ~GandrelMain() override;

    // The editor base's Create, then CreateControls; an exception from the
    // builder passes to the caller unchanged.
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);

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

    // Set while the Control (Command) key is held down in a selector.
    bool m_control_key_down = false;

protected:
    // Key events of the four selectors and focus losses of the selectors and
    // the footswitch name fields. Each lets the event go on to the control's
    // own handling.
    virtual void OnNameKeyDown(wxKeyEvent& event);
    virtual void OnNameKeyUp(wxKeyEvent& event);
    virtual void OnNameFieldKillFocus(wxFocusEvent& event);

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

    // Set first thing in the destructor; the focus-loss handler then does nothing.
    bool m_being_destroyed = false;

    wxDECLARE_CLASS(GandrelMain);
};
