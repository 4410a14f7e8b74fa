#pragma once
// The global settings of the model-260 delay pedal: five lists and nine check
// boxes, one per setting of its settings block, each change sent to the pedal
// the moment it is made; there is no OK or Cancel, and no calibration.
//
// Five controls need a newer pedal firmware: they are created disabled (still
// showing the pedal's values) and enabled when the firmware reaches them.
// Only an object of exactly TY260_USB is read or written; with a device of
// any other class the dialog stays as created. A failed read of the settings
// block is not shown as settings: the cache and every control keep what they
// hold (the firmware-dependent controls are still enabled, since they follow
// the firmware number, not the block), and the next opening tries again.
//
// GUI thread only.

#include <wx/dialog.h>

#include <array>
#include <cstdint>

class wxCheckBox;
class wxChoice;
class wxControl;
class wxtyStaticText;
class wxtyUsbDevice;

class TY260_Hardware_Options : public wxDialog {
public:
    static constexpr wxWindowID kDialogId = 10000;
    static constexpr std::size_t kSettingsLength = 26;
    static constexpr std::size_t kControlCount = 14;

    // For the toolkit's creation function: no window, no device.
    TY260_Hardware_Options();
    TY260_Hardware_Options(wxWindow* parent, wxtyUsbDevice* device, wxWindowID id, const wxString& caption,
                           const wxPoint& pos, const wxSize& size, long style);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);

    // Reads the settings block, enables what the firmware offers and shows
    // the block; a failed read shows nothing of it.
    void LoadSettings();
    // One setting to the pedal (its value as one byte), when the device is a
    // TY260_USB.
    void SendOption(int option, int value);

private:
    void CreateControls();
    void enableFirmwareControls(int firmwareHundredths);
    void showSettings();

    void OnOptionChanged(wxCommandEvent& event);

    wxtyStaticText* m_title = nullptr;
    // In the order of the rows on screen, one per setting.
    std::array<wxControl*, kControlCount> m_controls{};

    wxtyUsbDevice* m_device = nullptr;  // borrowed from the device list
    std::array<std::uint8_t, kSettingsLength> m_settings{};

    wxDECLARE_DYNAMIC_CLASS(TY260_Hardware_Options);
    wxDECLARE_EVENT_TABLE();
};

namespace orvel {

// Lets the main window's hardware-options table make this dialog for its row.
// Idempotent.
void registerTY260HardwareOptions();

}  // namespace orvel
