/*
 * Builds a grey panel holding one translated message; the window has to exist before its sizer and
 * text, so a default-constructed object has no message until Create is called.
 */
#include "cloud/ui/Placeholder.h"

#include "widgets/ToolkitWrappers.h"

#include <wx/intl.h>
#include <wx/sizer.h>

wxIMPLEMENT_DYNAMIC_CLASS(Placeholder, wxPanel);

wxBEGIN_EVENT_TABLE(Placeholder, wxPanel) wxEND_EVENT_TABLE()

    namespace {
    constexpr wxWindowID kMessageId = 5105;

}  // namespace

Placeholder::Placeholder() = default;

Placeholder::Placeholder(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style) {
    Create(parent, id, pos, size, style);
}

// If the base window can't be made, this returns before any child exists, and message() stays null
// on a fresh object.
bool Placeholder::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style) {
    SetExtraStyle(0);
    if (!wxPanel::Create(parent, id, pos, size, style, "panel")) {
        return false;
    }
    CreateControls();
    // Fits the panel to the message and makes that its minimum, overriding the size passed in; the
    // sizer must already be filled.
    if (GetSizer() != nullptr) {
        GetSizer()->SetSizeHints(this);
    }
    Centre();
    return true;
}

void Placeholder::CreateControls() {
    SetBackgroundColour(wxColour(192, 192, 192));
    // One growable cell: the message sits centred in it whatever the size.
    auto* sizer = new wxtyFlexGridSizer(1, 1, 0, 0);
    sizer->AddGrowableRow(0);
    sizer->AddGrowableCol(0);
    SetSizer(sizer);

    m_message = new wxtyStaticText(this, kMessageId, _("Please log in to view Web Presets"), wxDefaultPosition,
                                   wxDefaultSize, 0, "staticText");
    m_message->SetForegroundColour(wxColour(128, 128, 128));
    m_message->SetFont(
        wxFont(wxFontInfo(10).Family(wxFONTFAMILY_SWISS).FaceName("Tahoma").Weight(wxFONTWEIGHT_NORMAL)));
    // Without wxEXPAND the text keeps its own size, and the alignment shares out the cell's spare
    // room around it.
    sizer->Add(m_message, 0, wxALIGN_CENTER | wxALL, 0);
}
