#pragma once
// The global settings of the model-248 filter and the model-249 synth: one
// dialog for both, with the same rows, option ids and 26-byte settings block
// (six lists, three check boxes and the calibration of the expression-pedal
// input and of the control input). Every change goes to the pedal the moment
// it is made; there is no OK or Cancel.
//
// The device's exact class chooses the model's operations: a TY248_USB is
// read and written as one, a TY249_USB as the other; a device of any other
// class leaves the dialog as it was created and receives nothing, and so
// does a calibration tick. A failed read of the settings block is not shown
// as settings: the block and every control keep what they hold, and a click
// on the title tries again. GUI thread only.

#include "options/CalibrationRow.h"

#include <wx/dialog.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class wxMouseEvent;
class wxtyStaticText;
class wxtyUsbDevice;

class TY249_Hardware_Options : public wxDialog {
public:
    static constexpr std::size_t kSettingsLength = 26;

    // For the toolkit's creation function: no window, no device.
    TY249_Hardware_Options();
    TY249_Hardware_Options(wxWindow* parent, wxtyUsbDevice* device, wxWindowID id, const wxString& caption,
                           const wxPoint& pos, const wxSize& size, long style);
    ~TY249_Hardware_Options() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);

    // Reads the settings block and shows it; a failed read changes nothing.
    void ReadOptions();
    // One setting to the pedal (value: its low 16 bits), when the device is a
    // TY248_USB or a TY249_USB.
    void SendOption(int option, int value);

    // The calibration groups, for those who drive them (the timers included).
    orvel::CalibrationBinding* expressionCalibration() const {
        return m_calibration ? m_calibration->expression.get() : nullptr;
    }
    orvel::CalibrationBinding* controlInputCalibration() const {
        return m_calibration ? m_calibration->controlInput.get() : nullptr;
    }

private:
    void CreateControls();
    // The block from the device, into m_globals; nothing when the device is of
    // another class or the read failed (m_globals then stays as it was).
    std::optional<std::vector<std::uint8_t>> ReadGlobals();
    void ShowGlobals();

    void OnOptionChanged(wxCommandEvent& event);
    void OnTitleLeftDown(wxMouseEvent& event);

    wxtyStaticText* m_title = nullptr;
    // The option rows' controls, in the order of the dialog's row table.
    std::vector<wxWindow*> m_rows;
    orvel::CalibrationPaneWidgets m_calibrationWidgets;

    wxtyUsbDevice* m_device = nullptr;  // borrowed from the device list
    std::array<std::uint8_t, kSettingsLength> m_globals{};

    std::unique_ptr<orvel::CalibrationPaneBindings> m_calibration;

    wxDECLARE_DYNAMIC_CLASS(TY249_Hardware_Options);
    wxDECLARE_EVENT_TABLE();
};

namespace orvel {

// Lets the main window's hardware-options table make this dialog for the
// model-248 and model-249 rows. Idempotent.
void registerTY249HardwareOptions();

}  // namespace orvel
