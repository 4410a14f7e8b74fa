#pragma once
// The global settings of the model-270 pedal: one control per setting of its
// 29-byte settings block, each change sent to the pedal the moment it is
// made, and the calibration of the expression and control inputs.
//
// Some controls need a newer pedal firmware and stay hidden on older ones
// (their labels stay). A settings read that fails changes nothing on screen;
// clicking the title reads again. Only a device that is exactly a TY270_USB
// is read or written.
//
// GUI thread only.

#include "options/CalibrationRow.h"
#include "options/HardwareOptionsRegistry.h"

#include <wx/dialog.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class wxCheckBox;
class wxCollapsiblePane;
class wxSpinDoubleEvent;
class wxtyChoice;
class wxtyCustomSpin;
class wxtyStaticText;
class wxtyUsbDevice;

class TY270_Hardware_Options : public wxDialog, public orvel::HardwareOptionsHooks {
public:
    static constexpr wxWindowID kDialogId = 10000;
    static constexpr unsigned kSettingsLength = 29;

    // For the toolkit's creation by class name: no window yet; Create and
    // then SetOptionsDevice complete it.
    TY270_Hardware_Options();
    TY270_Hardware_Options(wxWindow* parent, wxtyUsbDevice* device, wxWindowID id = kDialogId,
                           const wxString& caption = "TY270_Hardware_Options", const wxPoint& pos = wxDefaultPosition,
                           const wxSize& size = wxSize(500, 600), long style = orvel::kHardwareOptionsStyle);
    ~TY270_Hardware_Options() override;
    // Ends both calibration runs before the toolkit's deferred deletion: a
    // tick due before the next idle time would still read the pedal and
    // send it a measured range.
    bool Destroy() override;

    bool Create(wxWindow* parent, wxWindowID id = kDialogId, const wxString& caption = "TY270_Hardware_Options",
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(500, 600),
                long style = orvel::kHardwareOptionsStyle);
    void CreateControls();

    // Reads the settings block and shows it; a failed read or a device of
    // another class leaves the cache and every control as they are.
    void LoadSettings();
    // One setting to the pedal (id as one byte, value as 16 bits); nothing for
    // a device of another class.
    void SendOption(int option, int value);

    // The rest of the construction for a dialog made by class name; a dialog
    // that already has its device ignores it.
    void SetOptionsDevice(wxtyUsbDevice* device) override;

    // The calibration of the expression input and of the control input.
    orvel::CalibrationBinding& expressionCalibration() { return *m_expressionCalibration; }
    orvel::CalibrationBinding& controlInputCalibration() { return *m_controlInputCalibration; }

private:
    // The controls, the fitted size and the centring of Create.
    void createContents();
    // Constructor steps after Create: device, binds, title font, settings,
    // layout, calibration, firmware-gated controls.
    void completeConstruction(wxtyUsbDevice* device);
    std::optional<std::vector<std::uint8_t>> readSettings();
    // The block from the device alone, on the calling thread (a worker's).
    std::optional<std::vector<std::uint8_t>> fetchSettings() const;
    void showFirmwareControls();

    void OnBypassModeSelected(wxCommandEvent& event);
    void OnMidiChannelSelected(wxCommandEvent& event);
    void OnPresetExtensionClicked(wxCommandEvent& event);
    void OnFootswitchOptionSelected(wxCommandEvent& event);
    void OnControlInputSelected(wxCommandEvent& event);
    void OnLoopSafeModeClicked(wxCommandEvent& event);
    void OnPowerUpStateSelected(wxCommandEvent& event);
    void OnRoutingSelected(wxCommandEvent& event);
    void OnTunerPitchChanged(wxSpinDoubleEvent& event);
    void OnTunerRangeSelected(wxCommandEvent& event);
    void OnTunerInputSelected(wxCommandEvent& event);
    void OnEncoderAccessClicked(wxCommandEvent& event);
    void OnPresetSwitchingSelected(wxCommandEvent& event);
    void OnTitleClicked(wxMouseEvent& event);

    wxtyStaticText* m_title = nullptr;
    wxtyChoice* m_bypassMode = nullptr;
    wxtyChoice* m_midiChannel = nullptr;
    wxCheckBox* m_presetExtension = nullptr;
    wxtyChoice* m_footswitchOption = nullptr;
    wxtyChoice* m_controlInput = nullptr;
    wxCheckBox* m_loopSafeMode = nullptr;
    wxtyChoice* m_powerUpState = nullptr;
    wxtyChoice* m_routing = nullptr;
    wxtyCustomSpin* m_tunerPitch = nullptr;
    wxtyChoice* m_tunerRange = nullptr;
    wxtyChoice* m_tunerInput = nullptr;
    wxCheckBox* m_encoderAccess = nullptr;
    wxtyChoice* m_presetSwitching = nullptr;
    wxCollapsiblePane* m_calibrationPane = nullptr;
    orvel::CalibrationWidgets m_expressionWidgets;
    orvel::CalibrationWidgets m_controlInputWidgets;

    wxtyUsbDevice* m_device = nullptr;  // borrowed from the device list
    bool m_completed = false;
    std::array<std::uint8_t, kSettingsLength> m_settings{};

    // Each owns its group's timer; destroyed first.
    std::unique_ptr<orvel::CalibrationBinding> m_controlInputCalibration;
    std::unique_ptr<orvel::CalibrationBinding> m_expressionCalibration;

    wxDECLARE_DYNAMIC_CLASS(TY270_Hardware_Options);
    wxDECLARE_EVENT_TABLE();
};

namespace orvel {

// Lets the main window's table make the dialog for a model-270 device.
// Idempotent.
void registerTY270HardwareOptions();

}  // namespace orvel
