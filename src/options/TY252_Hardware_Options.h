#pragma once
// The global settings of the model-252 compressor: six lists (the control
// input option made but never shown), three check boxes, the factory preset
// set and the calibration of the expression-pedal input and of the control
// input. Only an object of exactly TY252_USB is read or written. After the
// factory preset set was sent the dialog hands wxEVT_FACTORY_PRESETS_CHANGED
// to its parent, so the main window lists the new presets at once.
// The rest is the shared dialog (options/CalibratedOptionsDialog.h).

#include "options/CalibratedOptionsDialog.h"

class TY252_Hardware_Options : public orvel::CalibratedOptionsDialog {
public:
    // For the toolkit's creation function: no window, no device.
    TY252_Hardware_Options();
    TY252_Hardware_Options(wxWindow* parent, wxtyUsbDevice* device, wxWindowID id, const wxString& caption,
                           const wxPoint& pos, const wxSize& size, long style);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);

private:
    std::vector<std::uint8_t> ReadDeviceSettings(wxtyUsbDevice* device, unsigned length) override;
    void WriteDeviceSetting(wxtyUsbDevice* device, int option, int value) override;
    void AfterOptionChanged(int option, int value) override;

    wxDECLARE_DYNAMIC_CLASS(TY252_Hardware_Options);
};

namespace orvel {

// Lets the main window's hardware-options table make this dialog for its row.
// Idempotent.
void registerTY252HardwareOptions();

}  // namespace orvel
