#pragma once
// What the dialogs of the 128-preset pedals with two calibrated inputs share
// (models 248/249 and 250/251): a 26-byte settings block shown in a title, a
// table of option rows and the collapsible calibration pane. Every change goes
// to the pedal the moment it is made; there is no OK or Cancel. A left press
// on the title reads the pedal again.
//
// A model's dialog gives its row table and calibration fields, and reads and
// writes the device only when it is of the model's exact class: a device of
// any other class leaves the dialog as it was created and receives nothing,
// and so does a calibration tick. A failed read of the block is not shown as
// settings: the block and every control keep what they hold, and a press on
// the title tries again. GUI thread only, but for the device exchanges.

#include "options/CalibrationRow.h"
#include "options/OptionRows.h"

#include <wx/dialog.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class wxMouseEvent;
class wxtyStaticText;
class wxtyUsbDevice;

namespace orvel {

class CalibratedOptionsDialog : public wxDialog {
public:
    static constexpr std::size_t kSettingsLength = 26;

    // What tells one model's dialog from another.
    struct Model {
        std::span<const OptionRow> rows;  // in the order of the rows on screen
        CalibrationFields expression;
        CalibrationFields controlInput;
        CalibrationPaneIds paneIds{};
    };

    ~CalibratedOptionsDialog() override;
    // Ends both calibration runs before the toolkit's deferred deletion: a
    // tick due before the next idle time would still read the pedal and
    // send it a measured range.
    bool Destroy() override;

    // Reads the settings block and shows it; a failed read changes nothing.
    void ReadOptions();
    // One setting to the pedal (value: its low 16 bits), when the device is of
    // the model's class.
    void SendOption(int option, int value);

    // The calibration groups, for those who drive them (the timers included).
    CalibrationBinding* expressionCalibration() const {
        return m_calibration ? m_calibration->expression.get() : nullptr;
    }
    CalibrationBinding* controlInputCalibration() const {
        return m_calibration ? m_calibration->controlInput.get() : nullptr;
    }

protected:
    // No window yet: the model's constructor calls Open (or the toolkit's
    // creation function Create).
    explicit CalibratedOptionsDialog(const Model& model);

    // Creates the window and its controls, keeps the device, shows the block
    // and binds the calibration groups.
    void Open(wxWindow* parent, wxtyUsbDevice* device, wxWindowID id, const wxString& caption, const wxPoint& pos,
              const wxSize& size, long style);
    bool CreateDialog(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                      long style);

    // The first `length` bytes of the device's block; empty when the device is
    // not of the model's class or the read failed. Both exchanges run on a
    // worker (a calibration's reads on its own thread): they talk to the
    // device only.
    virtual std::vector<std::uint8_t> ReadDeviceSettings(wxtyUsbDevice* device, unsigned length) = 0;
    // One setting to the device when it is of the model's class.
    virtual void WriteDeviceSetting(wxtyUsbDevice* device, int option, int value) = 0;
    // After the user's change of a row's control was sent (not after a
    // calibration's sends): for a model that tells others of a setting.
    virtual void AfterOptionChanged(int /*option*/, int /*value*/) {}

private:
    void CreateControls();
    // The block from the device, into m_globals; nothing when the read failed
    // (m_globals then stays as it was).
    std::optional<std::vector<std::uint8_t>> ReadGlobals();
    // The block from the device alone, on the calling thread.
    std::optional<std::vector<std::uint8_t>> FetchGlobals();
    void ShowGlobals();

    void OnOptionChanged(wxCommandEvent& event);
    void OnTitleLeftDown(wxMouseEvent& event);

    Model m_model;
    CalibrationPaneSpec m_calibrationSpec;
    wxtyStaticText* m_title = nullptr;
    // The option rows' controls, in the order of the model's row table.
    std::vector<wxWindow*> m_rows;
    CalibrationPaneWidgets m_calibrationWidgets;

    wxtyUsbDevice* m_device = nullptr;  // borrowed from the device list
    std::array<std::uint8_t, kSettingsLength> m_globals{};

    std::unique_ptr<CalibrationPaneBindings> m_calibration;
};

}  // namespace orvel
