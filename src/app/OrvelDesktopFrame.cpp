#include "app/OrvelDesktopFrame.h"

#include "app/FramePalette.h"
#include "device/ui/wxtyUsbManager.h"
#include "ui/AppearanceManager.h"

#include <wx/aui/dockart.h>

wxIMPLEMENT_DYNAMIC_CLASS(OrvelDesktopFrame, wxFrame);

// clang-format off
wxBEGIN_EVENT_TABLE(OrvelDesktopFrame, wxFrame)
    EVT_CLOSE(OrvelDesktopFrame::OnClose)
wxEND_EVENT_TABLE();
// clang-format on

OrvelDesktopFrame::OrvelDesktopFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                     const wxSize& size, long style) {
    Create(parent, id, title, pos, size, style);
}

OrvelDesktopFrame::~OrvelDesktopFrame() {
    if (m_listening) {
        AppearanceManager::getInstance().removeListener(this);
    }
    m_auiManager.UnInit();
}

bool OrvelDesktopFrame::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                               const wxSize& size, long style) {
    wxFrame::Create(parent, id, title, pos, size, style, "frame");
    wxFont font = GetFont();
    font.SetPointSize(11);
    SetFont(font);

    m_usbManager = new wxtyUsbManager(this, kUsbManagerId);

    m_auiManager.SetManagedWindow(this);
    m_auiManager.AddPane(m_usbManager, wxAuiPaneInfo()
                                           .Name("Connections")
                                           .Caption("Connections")
                                           .Left()
                                           .Floatable(true)
                                           .MinSize(240, 500)
                                           .BestSize(240, 500)
                                           .Resizable(false));
    m_auiManager.Update();

    AppearanceManager::getInstance().addListener(this, [this](bool dark) { ApplyFramePalette(dark); });
    m_listening = true;
    return true;
}

void OrvelDesktopFrame::ApplyFramePalette(bool dark) {
    const FramePalette palette = FramePalette::forAppearance(dark);
    SetBackgroundColour(palette.background);
    // The docking manager paints the frame's free area and the sashes with
    // its own art, over the frame's background: it needs the palette too.
    if (wxAuiDockArt* art = m_auiManager.GetArtProvider()) {
        art->SetColour(wxAUI_DOCKART_BACKGROUND_COLOUR, palette.background);
        art->SetColour(wxAUI_DOCKART_SASH_COLOUR, palette.second);
    }
    Refresh(true);
}

void OrvelDesktopFrame::OnClose(wxCloseEvent& /*event*/) {
    // No device list tick may run into a frame that is going away.
    if (m_usbManager != nullptr) {
        m_usbManager->DisconnectTimer();
    }
    Destroy();
}
