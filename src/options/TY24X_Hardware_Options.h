#pragma once
// The global settings of the one-knob pedals of models 240 to 246: three
// check boxes and three lists, six bytes in the pedal. Every change goes to
// the pedal the moment it is made; there is no OK or Cancel, and closing
// sends nothing.
//
// Only an object of exactly TY24X_USB is read or written: the classes built
// on it (and the model-253 device, which is no 24X device at all) leave the
// dialog as it was created and receive nothing. A failed read is not shown
// as settings: every control keeps what it holds. GUI thread only.

#include <wx/dialog.h>

#include <cstddef>
#include <vector>

class wxtyStaticText;
class wxtyUsbDevice;

class TY24X_Hardware_Options : public wxDialog {
public:
    static constexpr std::size_t kSettingsLength = 6;

    // For the toolkit's creation function: no window, no device.
    TY24X_Hardware_Options();
    TY24X_Hardware_Options(wxWindow* parent, wxtyUsbDevice* device, wxWindowID id, const wxString& caption,
                           const wxPoint& pos, const wxSize& size, long style);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);

    // Reads the settings block and shows it; a failed read changes nothing.
    void ReadOptions();
    // One setting to the pedal, when the device is a TY24X_USB.
    void SendOption(int option, int value);

private:
    void CreateControls();
    void OnOptionChanged(wxCommandEvent& event);

    wxtyStaticText* m_title = nullptr;
    // The option rows' controls, in the order of the dialog's row table.
    std::vector<wxWindow*> m_rows;
    wxtyUsbDevice* m_device = nullptr;  // borrowed from the device list

    wxDECLARE_DYNAMIC_CLASS(TY24X_Hardware_Options);
    wxDECLARE_EVENT_TABLE();
};

namespace orvel {

// Lets the main window's hardware-options table make this dialog for its row.
// Idempotent.
void registerTY24XHardwareOptions();

}  // namespace orvel
