#pragma once
// What the cloud side of the preset pane shows while nobody is logged in:
// one line asking the user to log in, centred however the pane is sized.

#include <wx/panel.h>

class wxtyStaticText;

class Placeholder : public wxPanel {
public:
    Placeholder();
    Placeholder(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE);
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE);

    wxtyStaticText* message() const { return m_message; }

private:
    void CreateControls();

    wxtyStaticText* m_message = nullptr;

    wxDECLARE_DYNAMIC_CLASS(Placeholder);
    wxDECLARE_EVENT_TABLE();
};
