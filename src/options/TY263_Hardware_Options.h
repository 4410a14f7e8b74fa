#pragma once
// The global settings of the model-263 delay and reverb pedal: twelve lists,
// nine check boxes and the calibration of the expression-pedal input and of
// the control input. Every change goes to the pedal the moment it is made;
// there is no OK or Cancel.
//
// Only an object of exactly TY263_USB is read or written (a model-262 device
// speaks the same commands but is not this pedal), and so does a calibration
// tick. A failed read of the settings block is not shown as settings: an
// all-zero block would show two preset functions as enabled and the
// footswitch lists empty, so the cache and every control keep what they hold
// and a click on the title tries again. GUI thread only.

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

class TY263_Hardware_Options : public wxDialog {
public:
    static constexpr std::size_t kSettingsLength = 34;

    // For the toolkit's creation function: no window, no device.
    TY263_Hardware_Options();
    TY263_Hardware_Options(wxWindow* parent, wxtyUsbDevice* device, wxWindowID id, const wxString& caption,
                           const wxPoint& pos, const wxSize& size, long style);
    ~TY263_Hardware_Options() override;
    // Ends both calibration runs before the toolkit's deferred deletion: a
    // tick due before the next idle time would still read the pedal and
    // send it a measured range.
    bool Destroy() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);

    // Reads the settings block and shows it; a failed read changes nothing.
    void LoadSettings();
    // One setting to the pedal, when the device is a TY263_USB.
    void SendOption(int option, int value);

    // The calibration groups, for those who drive them (the timers included).
    orvel::CalibrationBinding* expressionCalibration() const { return m_expressionCalibration.get(); }
    orvel::CalibrationBinding* controlInputCalibration() const { return m_controlInputCalibration.get(); }

private:
    void CreateControls();
    // The block from the device, into the cache; nothing when the device is of
    // another class or the read failed (the cache then stays as it was).
    std::optional<std::vector<std::uint8_t>> ReadSettings();
    // The block from the device alone, on the calling thread (a worker's).
    std::optional<std::vector<std::uint8_t>> FetchSettings() const;
    void ShowSettings();
    void EnableFirmwareControls();

    void OnOptionChanged(wxCommandEvent& event);
    void OnTitleClicked(wxMouseEvent& event);

    wxtyStaticText* m_title = nullptr;
    // One per settings row, in the order of the rows on screen (lists and
    // check boxes mixed).
    std::vector<wxWindow*> m_rows;
    orvel::CalibrationWidgets m_expressionWidgets;
    orvel::CalibrationWidgets m_controlInputWidgets;

    wxtyUsbDevice* m_device = nullptr;  // borrowed from the device list
    double m_firmwareVersion = 0.0;     // taken once, when the dialog is made
    std::array<std::uint8_t, kSettingsLength> m_settings{};

    std::unique_ptr<orvel::CalibrationBinding> m_controlInputCalibration;
    std::unique_ptr<orvel::CalibrationBinding> m_expressionCalibration;

    wxDECLARE_DYNAMIC_CLASS(TY263_Hardware_Options);
    wxDECLARE_EVENT_TABLE();
};

namespace orvel {

// Lets the main window's hardware-options table make this dialog for its row.
// Idempotent.
void registerTY263HardwareOptions();

}  // namespace orvel
