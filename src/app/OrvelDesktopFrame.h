#pragma once
#include <wx/frame.h>

// The main window: menus, docked panes, the editor notebook and the device list.
class OrvelDesktopFrame : public wxFrame {
public:
    OrvelDesktopFrame() = default;
    OrvelDesktopFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                      long style);

private:
    wxDECLARE_DYNAMIC_CLASS(OrvelDesktopFrame);
    wxDECLARE_EVENT_TABLE();
};
