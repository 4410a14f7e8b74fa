#pragma once
// The global settings of the model-250 pedal and its bass variant (model 251,
// the same device class): six lists, two check boxes and the calibration of
// the expression-pedal input and of the control input. Only an object of
// exactly TY250_USB is read or written.
// The rest is the shared dialog (options/CalibratedOptionsDialog.h).

#include "options/CalibratedOptionsDialog.h"

class TY250_Hardware_Options : public orvel::CalibratedOptionsDialog {
public:
    // For the toolkit's creation function: no window, no device.
    TY250_Hardware_Options();
    TY250_Hardware_Options(wxWindow* parent, wxtyUsbDevice* device, wxWindowID id, const wxString& caption,
                           const wxPoint& pos, const wxSize& size, long style);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);

private:
    std::vector<std::uint8_t> ReadDeviceSettings(wxtyUsbDevice* device, unsigned length) override;
    void WriteDeviceSetting(wxtyUsbDevice* device, int option, int value) override;

    wxDECLARE_DYNAMIC_CLASS(TY250_Hardware_Options);
};

namespace orvel {

// Lets the main window's hardware-options table make this dialog for its row.
// Idempotent.
void registerTY250HardwareOptions();

}  // namespace orvel
