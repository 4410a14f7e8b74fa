#pragma once
// The global settings of the model-262 reverb pedal: eight lists and seven
// check boxes over its 39-byte settings block, and the calibration of the
// expression-pedal input and of the control input. Every change goes to the
// pedal the moment it is made; there is no OK or Cancel.
//
// The lists select nothing until the pedal's settings are shown. Only an
// object of exactly TY262_USB is read or written (a model-263 pedal is a
// TY262_USB by inheritance, but not for this dialog): a device of any other
// class leaves the dialog as it was created and receives nothing. A failed
// read of the settings block is not shown as settings: the cache and every
// control keep what they hold, and a click on the title tries again.
// GUI thread only.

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

class TY262_Hardware_Options : public wxDialog {
public:
    static constexpr wxWindowID kDialogId = 10900;
    static constexpr std::size_t kSettingsLength = 39;
    static constexpr std::size_t kRowCount = 15;

    // For the toolkit's creation function: no window, no device.
    TY262_Hardware_Options();
    TY262_Hardware_Options(wxWindow* parent, wxtyUsbDevice* device, wxWindowID id, const wxString& caption,
                           const wxPoint& pos, const wxSize& size, long style);
    ~TY262_Hardware_Options() override;
    // Ends both calibration runs before the toolkit's deferred deletion: a
    // tick due before the next idle time would still read the pedal and
    // send it a measured range.
    bool Destroy() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);

    // Reads the settings block and shows it; a failed read changes nothing.
    void LoadSettings();
    // One setting to the pedal (id as one byte, value as 16 bits), when the
    // device is exactly a TY262_USB.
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

    void OnOptionChanged(wxCommandEvent& event);
    void OnTitleClicked(wxMouseEvent& event);

    wxtyStaticText* m_title = nullptr;
    // A list or a check box per settings row, in the order of the row table.
    std::array<wxWindow*, kRowCount> m_rows{};
    orvel::CalibrationWidgets m_expressionWidgets;
    orvel::CalibrationWidgets m_controlInputWidgets;

    wxtyUsbDevice* m_device = nullptr;  // borrowed from the device list
    std::array<std::uint8_t, kSettingsLength> m_settings{};

    // Each owns its group's timer; destroyed first.
    std::unique_ptr<orvel::CalibrationBinding> m_controlInputCalibration;
    std::unique_ptr<orvel::CalibrationBinding> m_expressionCalibration;

    wxDECLARE_DYNAMIC_CLASS(TY262_Hardware_Options);
    wxDECLARE_EVENT_TABLE();
};

namespace orvel {

// Lets the main window's hardware-options table make this dialog for its row.
// Idempotent.
void registerTY262HardwareOptions();

}  // namespace orvel
