#pragma once
// The global settings of the model-247 spring reverb: five check boxes and
// five lists in label-and-field rows, read from a 12-byte block whose bytes 4
// and 11 belong to no control. Every change goes to the pedal the moment it
// is made; there is no OK or Cancel, and closing sends nothing. A press on
// the title reads the pedal again, so settings changed on the pedal itself
// can be brought in while the dialog is open.
//
// Only an object of exactly TY24X_USB is read or written. A failed read is
// not shown as settings: every control keeps what it shows. GUI thread only.

#include <wx/dialog.h>

#include <cstddef>
#include <vector>

class wxMouseEvent;
class wxtyStaticText;
class wxtyUsbDevice;

class TY247_Hardware_Options : public wxDialog {
public:
    static constexpr std::size_t kSettingsLength = 12;

    // For the toolkit's creation function: no window, no device.
    TY247_Hardware_Options();
    // The caption is the dialog's own.
    TY247_Hardware_Options(wxWindow* parent, wxtyUsbDevice* device, wxWindowID id, const wxPoint& pos,
                           const wxSize& size, long style);

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);

    // Reads the settings block and shows it, except in a list the user has
    // the keyboard focus in; a failed read changes nothing.
    void ReadOptions();
    // One setting to the pedal, when the device is a TY24X_USB.
    void SendOption(int option, int value);

private:
    void CreateControls();
    void OnOptionChanged(wxCommandEvent& event);
    void OnTitleLeftDown(wxMouseEvent& event);

    wxtyStaticText* m_title = nullptr;
    // The option rows' controls, in the order of the dialog's row table.
    std::vector<wxWindow*> m_rows;
    wxtyUsbDevice* m_device = nullptr;  // borrowed from the device list

    wxDECLARE_DYNAMIC_CLASS(TY247_Hardware_Options);
    wxDECLARE_EVENT_TABLE();
};

namespace orvel {

// Lets the main window's hardware-options table make this dialog for its row.
// Idempotent.
void registerTY247HardwareOptions();

}  // namespace orvel
