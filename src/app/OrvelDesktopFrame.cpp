#include "app/OrvelDesktopFrame.h"

wxIMPLEMENT_DYNAMIC_CLASS(OrvelDesktopFrame, wxFrame);

wxBEGIN_EVENT_TABLE(OrvelDesktopFrame, wxFrame) wxEND_EVENT_TABLE()

    OrvelDesktopFrame::OrvelDesktopFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                         const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style) {}
