#pragma once
// The hub's (model 164) nine global settings: MIDI input channel and omni,
// MIDI output mode, the controller numbers sent for the motion controller's
// two axes and for the expression pedal, the automatic scene save to pedals
// of the newer line, and the expression pedal's calibration limits.
//
// The settings come from the hub's identification reply (so opening also
// refreshes the hub's firmware, port list and scene names) and go back all
// nine in one globals command, on every change; there is no OK or Cancel.
//
// When the hub does not answer at opening, the setting controls keep their
// creation values and are disabled: since each change sends all nine, one
// change would otherwise overwrite the hub with made-up values (calibration
// 2 and 875 over the pedal's real limits). A later opening reads again.
//
// Sending is a private step of the control handlers, never the window's
// Update: the toolkit and our own code ask windows to update for reasons of
// their own, and none of those may reach the hub.
//
// Only an object of exactly TY164_USB is read or written.
//
// GUI thread only.

#include <wx/dialog.h>

#include <array>
#include <cstddef>
#include <cstdint>

class wxCheckBox;
class wxSpinCtrlDouble;
class wxtyChoice;
class wxtyStaticText;
class wxtyUsbDevice;

class TY164_Hardware_Options : public wxDialog {
public:
    static constexpr wxWindowID kDialogId = 16490;
    static constexpr int kChannelId = 16491;
    static constexpr int kOmniId = 16492;
    static constexpr int kOutModeId = 16493;
    static constexpr int kMotionXId = 16494;
    static constexpr int kMotionYId = 16495;
    static constexpr int kExpressionCcId = 16496;
    static constexpr int kAutoSaveId = 16497;
    static constexpr int kCalibrationMinId = 16498;
    static constexpr int kCalibrationMaxId = 16499;

    // For the toolkit's creation function: no window, no device.
    TY164_Hardware_Options();
    TY164_Hardware_Options(wxWindow* parent, wxtyUsbDevice* device, wxWindowID id, const wxString& caption,
                           const wxPoint& pos, const wxSize& size, long style);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);

    // Reads the hub's settings and shows them without change events; enables
    // the controls only when the hub answered.
    void LoadSettings();

private:
    void CreateControls();
    void BindHandlers();

    void OnOptionChanged(wxCommandEvent& event);
    // All nine settings to the hub, while a load succeeded.
    void SendHubSettings();

    // The list's selection, or the byte read for it while the list shows none
    // (a byte beyond its items goes back as the hub gave it).
    static int listValue(const wxtyChoice& choice, std::uint8_t readByte);

    wxtyStaticText* m_title = nullptr;
    wxtyChoice* m_midiChannel = nullptr;
    wxCheckBox* m_omni = nullptr;
    wxtyChoice* m_midiOutMode = nullptr;
    wxSpinCtrlDouble* m_motionX = nullptr;
    wxSpinCtrlDouble* m_motionY = nullptr;
    wxSpinCtrlDouble* m_expressionCc = nullptr;
    wxCheckBox* m_autoSave = nullptr;
    wxSpinCtrlDouble* m_calibrationMin = nullptr;
    wxSpinCtrlDouble* m_calibrationMax = nullptr;

    wxtyUsbDevice* m_device = nullptr;  // borrowed from the device list
    bool m_loaded = false;
    std::uint8_t m_readChannel = 0;
    std::uint8_t m_readOutMode = 1;

    wxDECLARE_DYNAMIC_CLASS(TY164_Hardware_Options);
    wxDECLARE_EVENT_TABLE();
};

namespace orvel {

// Lets the main window's hardware-options table make this dialog for its row.
// Idempotent.
void registerTY164HardwareOptions();

}  // namespace orvel
