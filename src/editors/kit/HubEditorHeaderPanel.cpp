#include "editors/kit/HubEditorHeaderPanel.h"

#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyImageButton.h"
#include "widgets/wxtyImageView.h"

#include <wx/intl.h>

wxIMPLEMENT_DYNAMIC_CLASS(HubEditorHeaderPanel, wxPanel);

wxBEGIN_EVENT_TABLE(HubEditorHeaderPanel, wxPanel) wxEND_EVENT_TABLE();

HubEditorHeaderPanel::HubEditorHeaderPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                           long style) {
    wxPanel::Create(parent, id, pos, size, style, "panel");
    CreateControls();
    if (wxSizer* sizer = GetSizer()) {
        sizer->SetSizeHints(this);
    }
    Centre();
}

void HubEditorHeaderPanel::CreateControls() {
    auto* sizer = new wxtyFlexGridSizer(1, 1, 0, 0);
    sizer->AddGrowableCol(0);
    SetSizer(sizer);

    auto* inner =
        new wxtyPanel(this, kInnerPanelId, wxDefaultPosition, wxSize(-1, 35), wxTAB_TRAVERSAL | wxBORDER_NONE, "panel");
    sizer->Add(inner, 0, wxEXPAND, 0);

    auto* row = new wxtyFlexGridSizer(1, 8, 0, 0);
    row->AddGrowableCol(3);
    inner->SetSizer(row);

    m_logo = new wxtyImageView(inner, kTextId, wxDefaultPosition, wxSize(25, 25), wxTAB_TRAVERSAL);
    row->Add(m_logo, 0, wxALIGN_CENTER | wxALL, 3);

    m_title = new wxtyStaticText(inner, kTextId, _("Static text"), wxDefaultPosition, wxDefaultSize, 0, "staticText");
    row->Add(m_title, 0, wxEXPAND | wxALIGN_CENTER_VERTICAL | wxALL, 5);

    m_subtitle =
        new wxtyStaticText(inner, kTextId, _("Static text"), wxDefaultPosition, wxDefaultSize, 0, "staticText");
    row->Add(m_subtitle, 0, wxEXPAND | wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM | wxRIGHT, 5);

    // The growing column: the buttons after it sit at the right end.
    row->Add(0, 5, 0, wxEXPAND | wxALIGN_CENTER_VERTICAL, 0);

    m_readButton = new wxtyButton(inner, kReadButtonId, _("Read From Pedal"), wxDefaultPosition, wxDefaultSize, 0,
                                  wxDefaultValidator, "button");
    row->Add(m_readButton, 0, wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxTOP, 3);

    m_newWindowButton =
        new wxtyImageButton(inner, kNewWindowButtonId, wxNullBitmap, wxDefaultPosition, wxSize(25, 25), 0);
    m_newWindowButton->SetBackgroundColour(wxColour(255, 255, 255, 255));
    m_newWindowButton->Hide();
    row->Add(m_newWindowButton, 0, wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT | wxLEFT | wxTOP | wxBOTTOM, 5);

    m_closeButton = new wxtyImageButton(inner, kCloseButtonId, wxNullBitmap, wxDefaultPosition, wxSize(25, 25), 0);
    m_closeButton->SetBackgroundColour(wxColour(255, 255, 255, 255));
    m_closeButton->Hide();
    row->Add(m_closeButton, 0, wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT | wxALL, 5);
}
