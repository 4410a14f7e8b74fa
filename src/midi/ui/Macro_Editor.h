#pragma once
// The macro editor dialog: one MIDI message of a foot-controller macro, its
// type, channel, two data values and, for System Exclusive, its bytes as
// comma-separated hexadecimal text. It changes the message it is given in
// place, so the caller hands it a copy and keeps the copy only when the
// dialog ends with OK.

#include "midi/MidiMacroMessage.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <cstdint>
#include <vector>

class Macro_Editor : public wxDialog {
public:
    Macro_Editor() = default;
    Macro_Editor(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                 long style);
    // Edits `message` (not owned; it must outlive the dialog). A message with
    // fewer than two data bytes gets zeros for the missing ones, so both data
    // values have a byte to show and change; its MIDI bytes stay the same.
    Macro_Editor(orvel::midi::MidiMacroMessage* message, wxWindow* parent, wxWindowID id, const wxString& caption,
                 const wxPoint& pos, const wxSize& size, long style);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);
    void CreateControls();

    // The System Exclusive text as bytes; empty, after telling the user what
    // is wrong, when a piece is not a hexadecimal number or the bytes are
    // not one message from F0 to F7.
    std::vector<std::uint8_t> parseSysExText();

    // What OK does before the dialog ends: a System Exclusive message takes
    // the bytes of its text. False when the text has an error (the dialog
    // then stays open).
    bool AcceptMessage();

    wxChoice* m_type = nullptr;
    wxSpinCtrl* m_channel = nullptr;
    wxSpinCtrl* m_data1 = nullptr;
    wxSpinCtrl* m_data2 = nullptr;
    wxTextCtrl* m_sysex = nullptr;
    wxButton* m_ok = nullptr;
    wxButton* m_cancel = nullptr;
    orvel::midi::MidiMacroMessage* m_message = nullptr;

protected:
    void OnTypeSelected(wxCommandEvent& event);
    void OnChannelChanged(wxSpinEvent& event);
    void OnData1Changed(wxSpinEvent& event);
    void OnData2Changed(wxSpinEvent& event);
    void OnOkClicked(wxCommandEvent& event);
    void OnCancelClicked(wxCommandEvent& event);

private:
    // Enables the controls the selected type uses.
    void ShowType(int type);

    wxDECLARE_DYNAMIC_CLASS(Macro_Editor);
    wxDECLARE_EVENT_TABLE();
};
