#pragma once
#include <wx/aui/framemanager.h>
#include <wx/frame.h>

class wxtyUsbManager;

// The main window: menus, docked panes, the editor notebook and the device list.
class OrvelDesktopFrame : public wxFrame {
public:
    static constexpr int kUsbManagerId = 20001;

    // Sets the members up without creating the window.
    OrvelDesktopFrame() = default;
    OrvelDesktopFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                      long style);
    ~OrvelDesktopFrame() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                long style);

    wxtyUsbManager* GetUsbManager() const { return m_usbManager; }
    wxAuiManager& GetAuiManager() { return m_auiManager; }

    void OnClose(wxCloseEvent& event);

private:
    // The appearance listener: the palette's colour for the frame and the
    // docking manager's background and sashes, repaint.
    void ApplyFramePalette(bool dark);

    wxtyUsbManager* m_usbManager = nullptr;
    wxAuiManager m_auiManager;
    bool m_listening = false;

    wxDECLARE_DYNAMIC_CLASS(OrvelDesktopFrame);
    wxDECLARE_EVENT_TABLE();
};
