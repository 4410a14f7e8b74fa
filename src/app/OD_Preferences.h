#pragma once
// The preferences dialog: two options kept in the per-user configuration and
// a button that forgets the main window's saved size. Every change is stored
// at once; there is no OK or Cancel.
//
// The options are stored inverted, as "skip" flags: a box is checked only
// when its key holds the number 0, so a missing, "1" or unreadable value
// leaves it unchecked.

#include <wx/dialog.h>

class wxCheckBox;

class OD_Preferences : public wxDialog {
public:
    enum : int {
        kSkipSingleInstanceId = 10001,
        kSkipMidiCheckId = 10002,
        kClearWindowStateId = 10003,
    };
    static constexpr const char* kSkipSingleInstanceKey = "skipSingleInstance";
    static constexpr const char* kSkipMidiCheckKey = "skipMidiCheck";

    // For creation by class name: no window, no controls.
    OD_Preferences() = default;
    // Creates the dialog and sets the boxes from the configuration.
    OD_Preferences(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                   long style);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);
    void CreateControls();

    void OnSkipSingleInstanceChanged(wxCommandEvent& event);
    void OnSkipMidiCheckChanged(wxCommandEvent& event);
    // Removes the main window's saved size and maximised state; the window
    // saves them again the next time it is resized.
    void OnClearWindowState(wxCommandEvent& event);

    wxCheckBox* m_skipSingleInstanceCheck = nullptr;
    wxCheckBox* m_skipMidiCheck = nullptr;

private:
    wxDECLARE_DYNAMIC_CLASS(OD_Preferences);
    wxDECLARE_EVENT_TABLE();
};
