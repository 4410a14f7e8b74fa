#pragma once
// The global settings of the model-248 filter and the model-249 synth: one
// dialog for both, with the same rows, option ids and 26-byte settings block
// (six lists, three check boxes and the calibration of the expression-pedal
// input and of the control input). The device's exact class chooses the
// model's operations: a TY248_USB is read and written as one, a TY249_USB as
// the other; any other class is never read or written.
// The rest is the shared dialog (options/CalibratedOptionsDialog.h).

#include "options/CalibratedOptionsDialog.h"

class TY249_Hardware_Options : public orvel::CalibratedOptionsDialog {
public:
    // For the toolkit's creation function: no window, no device.
    TY249_Hardware_Options();
    TY249_Hardware_Options(wxWindow* parent, wxtyUsbDevice* device, wxWindowID id, const wxString& caption,
                           const wxPoint& pos, const wxSize& size, long style);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);

private:
    std::vector<std::uint8_t> ReadDeviceSettings(wxtyUsbDevice* device, unsigned length) override;
    void WriteDeviceSetting(wxtyUsbDevice* device, int option, int value) override;

    wxDECLARE_DYNAMIC_CLASS(TY249_Hardware_Options);
};

namespace orvel {

// Lets the main window's hardware-options table make this dialog for the
// model-248 and model-249 rows. Idempotent.
void registerTY249HardwareOptions();

}  // namespace orvel
