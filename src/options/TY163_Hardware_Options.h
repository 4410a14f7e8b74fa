#pragma once
// The global settings of the model-163 expression controller: the
// expression input's calibration limits (a minimum and a maximum, not a
// range), the MIDI input channel, mute restart mode and MIDI merge. Every
// change sends all five at once; there is no OK or Cancel and no calibration
// run.
//
// The settings are read once, when the dialog is made, and kept only in the
// controls. When that read fails, the controls keep their creation values
// and are disabled: since each change sends all five, one change would
// otherwise write made-up values (a maximum of 0 leaves the expression input
// dead). A later opening reads again.
//
// Only an object of exactly TY163_USB is read or written.
//
// GUI thread only.

#include <wx/dialog.h>

class wxCheckBox;
class wxSpinCtrl;
class wxtyChoice;
class wxtyStaticText;
class wxtyUsbDevice;

class TY163_Hardware_Options : public wxDialog {
public:
    static constexpr wxWindowID kDialogId = 10000;
    static constexpr int kCalibrationMinId = 10001;
    static constexpr int kCalibrationMaxId = 10002;
    static constexpr int kChannelId = 10003;
    static constexpr int kMuteRestartId = 10004;
    static constexpr int kMidiMergeId = 10005;

    // For the toolkit's creation function: no window, no device.
    TY163_Hardware_Options();
    TY163_Hardware_Options(wxWindow* parent, wxtyUsbDevice* device, wxWindowID id, const wxString& caption,
                           const wxPoint& pos, const wxSize& size, long style);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);

    // Reads the settings block and shows it without change events; enables
    // the controls only when the read brought the whole block.
    void LoadSettings();

private:
    void CreateControls();

    // Sends all five settings, while a load succeeded.
    void OnOptionChanged(wxCommandEvent& event);

    wxtyStaticText* m_title = nullptr;
    wxSpinCtrl* m_calibrationMin = nullptr;
    wxSpinCtrl* m_calibrationMax = nullptr;
    wxtyChoice* m_midiChannel = nullptr;
    wxCheckBox* m_muteRestart = nullptr;
    wxCheckBox* m_midiMerge = nullptr;

    wxtyUsbDevice* m_device = nullptr;  // borrowed from the device list
    bool m_loaded = false;

    wxDECLARE_DYNAMIC_CLASS(TY163_Hardware_Options);
    wxDECLARE_EVENT_TABLE();
};

namespace orvel {

// Lets the main window's hardware-options table make this dialog for its row.
// Idempotent.
void registerTY163HardwareOptions();

}  // namespace orvel
