#pragma once
// A calibration group's controls in a hardware options dialog and their
// wiring: the heading label over one row ("Min" label, Min spin, "Range"
// label, Range spin, indicator, "Calibrate" button, "Reset" button 50 px
// wide), and the group's timer owned by the dialog.
//
// The dialog builds the row inside its collapsible pane, then binds it: the
// binding owns the CalibrationGroup, binds the buttons, the two spins' value
// events (each sends its own option) and the timer to the dialog, and stops
// the timer without sending when the dialog closes or is destroyed. The
// binding must not outlive the dialog (a member of it, typically).
//
// A tick does not wait for the device: it starts the read on a thread of
// its own and the reading comes back to the dialog as an event. One read is
// on its way at a time; a tick meanwhile does nothing. The dialog's close and
// the binding's end stop the read and wait for its thread, so no reading
// reaches a closed dialog.

#include "device/models/GlobalSettingsLayout.h"
#include "options/CalibrationGroup.h"

#include <wx/string.h>
#include <wx/timer.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

class wxCloseEvent;
class wxCommandEvent;
class wxSizer;
class wxSpinDoubleEvent;
class wxWindow;
class wxtyButton;
class wxtySpinCtrlDouble;
class wxtyStatusLabel;

namespace orvel {

struct CalibrationWidgets {
    wxtySpinCtrlDouble* minimum = nullptr;  // 0..1023, step 1, text "0"
    wxtySpinCtrlDouble* range = nullptr;    // 0..1023, step 1, text "920"
    wxtyStatusLabel* indicator = nullptr;   // 20 x 20, grey, corner radius set on binding
    wxtyButton* calibrate = nullptr;
};

// Builds the heading and the row under `parent` into `sizer`, with the
// group's window ids. All captions translated.
CalibrationWidgets addCalibrationRow(wxWindow& parent, wxSizer& sizer, const CalibrationSpec& spec,
                                     const wxString& heading);

// The two groups the 128-preset pedals' dialogs keep in their collapsible
// pane "Show Expression Pedal Calibration": the expression-pedal input (timer
// 10098, reset to 0 and 1023) over the control input (timer 10099, reset to
// 410 and 240). The models differ in where their block keeps the values and
// in the window ids of the pane and its controls.
struct CalibrationFields {
    family24x::GlobalField minimum;
    family24x::GlobalField range;
    family24x::GlobalField reading;  // the live reading
};
// Window ids of one group's Min and Range spins, Calibrate and Reset buttons.
struct CalibrationGroupIds {
    int minimumSpin;
    int rangeSpin;
    int calibrate;
    int reset;
};
// The pane's window ids; the defaults are those of models 248 to 251.
struct CalibrationPaneIds {
    int pane = 10010;
    CalibrationGroupIds expression{10011, 10012, 10016, 10019};
    CalibrationGroupIds controlInput{10013, 10014, 10017, 10018};
};
struct CalibrationPaneSpec {
    CalibrationSpec expression;
    CalibrationSpec controlInput;
    int paneId = CalibrationPaneIds{}.pane;
};
CalibrationPaneSpec calibrationPaneSpec(const CalibrationFields& expression, const CalibrationFields& controlInput,
                                        const CalibrationPaneIds& ids = CalibrationPaneIds{});

struct CalibrationPaneWidgets {
    CalibrationWidgets expression;
    CalibrationWidgets controlInput;
};
// Builds the pane (collapsed, border 5, grown to the sizer's width) under
// `dialog` into `sizer`, and in it the expression group over the
// control-input group.
CalibrationPaneWidgets addCalibrationPane(wxWindow& dialog, wxSizer& sizer, const CalibrationPaneSpec& spec);

class CalibrationBinding {
public:
    // `dialog` owns the timer and receives the events; `readSettings` and
    // `sendOption` are the dialog's own (they check the device's class).
    // `readSettings` runs on the read's thread: it only talks to the device
    // and touches no window nor anything the dialog changes meanwhile.
    CalibrationBinding(wxWindow& dialog, const CalibrationSpec& spec, const CalibrationWidgets& widgets,
                       std::function<std::optional<std::vector<std::uint8_t>>()> readSettings,
                       std::function<void(int option, int value)> sendOption);
    ~CalibrationBinding();
    CalibrationBinding(const CalibrationBinding&) = delete;
    CalibrationBinding& operator=(const CalibrationBinding&) = delete;

    CalibrationGroup& group() { return *m_group; }
    wxTimer& timer() { return m_timer; }
    // True from a tick that started a read until its reading was handled.
    bool reading() const { return m_reading; }

private:
    using Block = std::optional<std::vector<std::uint8_t>>;
    void startRead();
    void onReadDone(unsigned read, unsigned run, const Block& block);
    // Stops a read on its way and waits for its thread; its reading is dropped.
    void abandonRead();

    void OnCalibrateClicked(wxCommandEvent& event);
    void OnResetClicked(wxCommandEvent& event);
    void OnMinimumChanged(wxSpinDoubleEvent& event);
    void OnRangeChanged(wxSpinDoubleEvent& event);
    void OnCalibrationTimer(wxTimerEvent& event);
    void OnDialogClose(wxCloseEvent& event);

    wxWindow& m_dialog;
    CalibrationWidgets m_widgets;
    std::function<std::optional<std::vector<std::uint8_t>>()> m_readSettings;
    std::function<void(int option, int value)> m_sendOption;
    wxTimer m_timer;
    std::unique_ptr<CalibrationGroup> m_group;

    std::thread m_reader;
    std::atomic<bool> m_stopReader{false};
    bool m_reading = false;
    unsigned m_reads = 0;  // the latest read's number
    unsigned m_runs = 0;   // counts the Calibrate clicks: a reading is for its own run only
    // Where a reading finds the binding when it arrives; null once the
    // binding is gone. GUI thread only.
    std::shared_ptr<CalibrationBinding*> m_self;
};

// Both groups of a pane bound to their dialog (see CalibrationBinding).
struct CalibrationPaneBindings {
    CalibrationPaneBindings(wxWindow& dialog, const CalibrationPaneSpec& spec, const CalibrationPaneWidgets& widgets,
                            const std::function<std::optional<std::vector<std::uint8_t>>()>& readSettings,
                            const std::function<void(int option, int value)>& sendOption);
    // Stops both timers first, so no tick reaches a half-destroyed dialog.
    void release();

    std::unique_ptr<CalibrationBinding> controlInput;
    std::unique_ptr<CalibrationBinding> expression;
};

}  // namespace orvel
