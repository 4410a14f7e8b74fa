/*
 * Builds a small dialog with two check boxes and a button, and ties each one directly to the
 * per-user configuration. The constructor runs Create, which makes the window and its controls,
 * and only then loads the stored flags into the boxes. From there the event table routes each
 * click to a handler that opens the configuration anew, so the dialog holds no settings of its own
 * beyond what the boxes show.
 */
#include "app/OD_Preferences.h"

#include "app/FrameGeometry.h"
#include "base/AppConfig.h"
#include "widgets/ContentFit.h"
#include "widgets/ToolkitWrappers.h"

#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/log.h>

wxIMPLEMENT_DYNAMIC_CLASS(OD_Preferences, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(OD_Preferences, wxDialog)
    EVT_CHECKBOX(OD_Preferences::kSkipSingleInstanceId, OD_Preferences::OnSkipSingleInstanceChanged)
    EVT_CHECKBOX(OD_Preferences::kSkipMidiCheckId, OD_Preferences::OnSkipMidiCheckChanged)
    EVT_BUTTON(OD_Preferences::kClearWindowStateId, OD_Preferences::OnClearWindowState)
wxEND_EVENT_TABLE();
// clang-format on

namespace {

// Checked only for a stored decimal 0.
bool checkedFromKey(wxConfigBase& config, const char* key) {
    wxString text;
    // Starting at 0 is harmless only because ToLong must succeed before the value is compared: "0"
    // gives true, "1" gives false, and text such as "abc" stops at the failed conversion.
    long value = 0;
    return config.Read(key, &text) && text.ToLong(&value, 10) && value == 0;
}

// Stores a box inverted: "0" checked, "1" unchecked. Failures are not the
// user's concern here: the quiet log keeps them from showing a message.
void storeSkipFlag(const char* key, bool checked) {
    wxLogNull quiet;
    const auto config = orvel::openAppConfig();
    config->Write(key, wxString::Format("%d", checked ? 0 : 1));
}

}  // namespace

OD_Preferences::OD_Preferences(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                               const wxSize& size, long style) {
    // Create fails before it makes the controls, so both box pointers are still null here and must
    // not be used.
    if (!Create(parent, id, caption, pos, size, style)) {
        return;
    }
    wxLogNull quiet;
    const auto config = orvel::openAppConfig();
    // SetValue sends no check box event, so loading the boxes does not write the flags back.
    m_skipSingleInstanceCheck->SetValue(checkedFromKey(*config, kSkipSingleInstanceKey));
    m_skipMidiCheck->SetValue(checkedFromKey(*config, kSkipMidiCheckKey));
}

bool OD_Preferences::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                            const wxSize& size, long style) {
    // The boxes' and the button's command events stay in the dialog.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, caption, pos, size, style, "dialog")) {
        return false;
    }
    // The controls need the created window as their parent, and the sizing below measures them.
    CreateControls();
    orvel::fit::growToContent(*this);
    if (GetSizer() != nullptr) {
        GetSizer()->SetSizeHints(this);
    }
    // Centred last, once the size is final; this replaces the position given in pos.
    Centre(wxBOTH);
    return true;
}

void OD_Preferences::CreateControls() {
    auto* sizer = new wxtyBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    sizer->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    m_skipSingleInstanceCheck = new wxCheckBox(this, kSkipSingleInstanceId, _("Skip Single Instance Check"),
                                               wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "check");
    // A dialog set up through Create alone keeps both boxes unchecked, since only the longer
    // constructor reads the configuration.
    m_skipSingleInstanceCheck->SetValue(false);
    sizer->Add(m_skipSingleInstanceCheck, 0, wxALL, 5);

    m_skipMidiCheck = new wxCheckBox(this, kSkipMidiCheckId, _("Skip MIDI Device Check on Update"), wxDefaultPosition,
                                     wxDefaultSize, 0, wxDefaultValidator, "check");
    m_skipMidiCheck->SetValue(false);
    sizer->Add(m_skipMidiCheck, 0, wxALL, 5);

    sizer->Add(new wxtyButton(this, kClearWindowStateId, _("Clear Stored Window State"), wxDefaultPosition,
                              wxDefaultSize, 0, wxDefaultValidator, "button"),
               0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    sizer->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
}

void OD_Preferences::OnSkipSingleInstanceChanged(wxCommandEvent& WXUNUSED(event)) {
    // The box already holds its new state when the event arrives.
    storeSkipFlag(kSkipSingleInstanceKey, m_skipSingleInstanceCheck->GetValue());
}

void OD_Preferences::OnSkipMidiCheckChanged(wxCommandEvent& WXUNUSED(event)) {
    storeSkipFlag(kSkipMidiCheckKey, m_skipMidiCheck->GetValue());
}

void OD_Preferences::OnClearWindowState(wxCommandEvent& WXUNUSED(event)) {
    wxLogNull quiet;
    const auto config = orvel::openAppConfig();
    // A missing key is no error: nothing to forget.
    for (const char* key :
         {orvel::FrameGeometry::kMaximizedKey, orvel::FrameGeometry::kWidthKey, orvel::FrameGeometry::kHeightKey}) {
        // The second argument also asks for the enclosing group to be removed once it is empty.
        config->DeleteEntry(key, true);
    }
}
