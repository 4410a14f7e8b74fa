/*
 * Lays out the calibration pane and ties each of its two groups to a CalibrationGroup, which holds
 * the logic. A binding turns button, spin and timer events of the dialog into calls on its group,
 * and the group acts on the widgets through the Port callbacks. Each timer tick starts at most one
 * read on a thread of its own; the block returns to the GUI thread through CallAfter and ends in
 * applyReading. Counters for reads and runs let a late result be recognised and dropped. A binding
 * must be destroyed before its dialog, since it unbinds its handlers there.
 */
#include "options/CalibrationRow.h"

#include "base/WorkerFlow.h"
#include "options/OptionsSupport.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyStatusLabel.h"

#include <wx/app.h>
#include <wx/collpane.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>

#include <algorithm>
#include <system_error>
#include <utility>

namespace orvel {

namespace {

const wxColour kIndicatorIdle(128, 128, 128);
const wxColour kIndicatorLit(0, 255, 0);
constexpr int kIndicatorCornerRadius = 5;
constexpr int kSpinWidth = 65;
constexpr int kResetWidth = 50;

wxtyStaticText* label(wxWindow& parent, const wxString& text) {
    return new wxtyStaticText(&parent, wxID_STATIC, text, wxDefaultPosition, wxDefaultSize, 0, "staticText");
}

// The bounds 0 and 1023 hold what a calibration can send: the group sends the spins' values, not
// the raw extremes it saw. The initial value is given both as text and as number, so the two agree
// from the start.
wxtySpinCtrlDouble* spin(wxWindow& parent, int id, double initial) {
    return new wxtySpinCtrlDouble(&parent, id, wxString::Format("%d", static_cast<int>(initial)), wxDefaultPosition,
                                  wxSize(kSpinWidth, -1), wxSP_ARROW_KEYS | wxTE_PROCESS_ENTER, 0, 1023, initial, 1,
                                  "wxSpinCtrlDouble");
}

}  // namespace

CalibrationWidgets addCalibrationRow(wxWindow& parent, wxSizer& sizer, const CalibrationSpec& spec,
                                     const wxString& heading) {
    sizer.Add(label(parent, wxGetTranslation(heading)), 0, wxLEFT | wxRIGHT | wxTOP, 2);

    CalibrationWidgets widgets;
    auto* row = new wxtyBoxSizer(wxHORIZONTAL);
    row->Add(label(parent, _("Min")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    widgets.minimum = spin(parent, spec.minimumSpinId, 0);
    row->Add(widgets.minimum, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    row->Add(label(parent, _("Range")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    // 920 and the 0 of Min stand only until the dialog shows a settings block; they remain visible
    // if the first read fails.
    widgets.range = spin(parent, spec.rangeSpinId, 920);
    row->Add(widgets.range, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    widgets.indicator =
        new wxtyStatusLabel(&parent, spec.indicatorId, wxEmptyString, wxDefaultPosition, wxSize(20, 20), 0);
    widgets.indicator->SetBackgroundColour(kIndicatorIdle);
    row->Add(widgets.indicator, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    widgets.calibrate = new wxtyButton(&parent, spec.calibrateId, _("Calibrate"), wxDefaultPosition, wxDefaultSize, 0,
                                       wxDefaultValidator, "button");
    row->Add(widgets.calibrate, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // Reset is reached by its id alone, so its pointer is not among the returned widgets. The
    // Calibrate button is, because its label changes with the run.
    auto* reset = new wxtyButton(&parent, spec.resetId, _("Reset"), wxDefaultPosition, wxSize(kResetWidth, -1), 0,
                                 wxDefaultValidator, "button");
    row->Add(reset, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT | wxTOP | wxBOTTOM, 5);
    sizer.Add(row, 0, wxALIGN_CENTER_HORIZONTAL);
    return widgets;
}

// Range is a width, not an upper end: the control input's reset values 410 and 240 cover readings
// from 410 to 650, while the expression input's 0 and 1023 cover the spins' whole span. The timer
// ids must differ because both timers report to the same dialog, where only the id tells their
// events apart.
CalibrationPaneSpec calibrationPaneSpec(const CalibrationFields& expression, const CalibrationFields& controlInput,
                                        const CalibrationPaneIds& ids) {
    const auto group = [](const CalibrationFields& fields, int resetMinimum, int resetRange, int timerId,
                          const CalibrationGroupIds& groupIds) {
        CalibrationSpec spec;
        spec.minimumOption = fields.minimum.id;
        spec.rangeOption = fields.range.id;
        spec.resetMinimum = resetMinimum;
        spec.resetRange = resetRange;
        spec.liveOffset = fields.reading.offset;
        spec.timerId = timerId;
        spec.minimumSpinId = groupIds.minimumSpin;
        spec.rangeSpinId = groupIds.rangeSpin;
        // Both indicators share this id, which does no harm as they are reached by pointer and no
        // event is bound to them.
        spec.indicatorId = wxID_STATIC;
        spec.calibrateId = groupIds.calibrate;
        spec.resetId = groupIds.reset;
        return spec;
    };
    return {group(expression, 0, 1023, 10098, ids.expression), group(controlInput, 410, 240, 10099, ids.controlInput),
            ids.pane};
}

CalibrationPaneWidgets addCalibrationPane(wxWindow& dialog, wxSizer& sizer, const CalibrationPaneSpec& spec) {
    auto* pane = new wxCollapsiblePane(&dialog, spec.paneId, _("Show Expression Pedal Calibration"), wxDefaultPosition,
                                       wxDefaultSize, wxCP_DEFAULT_STYLE, wxDefaultValidator, "collapsiblePane");
    sizer.Add(pane, 0, wxGROW | wxALL, 5);
    // The controls are children of the inner pane, yet their handlers are bound on the dialog:
    // button and spin events are command events and travel up through the parents.
    wxWindow& inner = *pane->GetPane();
    auto* groups = new wxtyBoxSizer(wxVERTICAL);
    inner.SetSizer(groups);
    CalibrationPaneWidgets widgets;
    widgets.expression =
        addCalibrationRow(inner, *groups, spec.expression, _("Orvel Hub Expression Pedal Input Calibration"));
    widgets.controlInput = addCalibrationRow(inner, *groups, spec.controlInput, _("Control Input Calibration"));
    return widgets;
}

CalibrationPaneBindings::CalibrationPaneBindings(
    wxWindow& dialog, const CalibrationPaneSpec& spec, const CalibrationPaneWidgets& widgets,
    const std::function<std::optional<std::vector<std::uint8_t>>()>& readSettings,
    const std::function<void(int option, int value)>& sendOption)
    : controlInput(std::make_unique<CalibrationBinding>(dialog, spec.controlInput, widgets.controlInput, readSettings,
                                                        sendOption)),
      expression(std::make_unique<CalibrationBinding>(dialog, spec.expression, widgets.expression, readSettings,
                                                      sendOption)) {}

// Destroying a binding waits for its read thread to end, so this can block briefly. A second call
// finds both pointers empty and does nothing.
void CalibrationPaneBindings::release() {
    expression.reset();
    controlInput.reset();
}

CalibrationBinding::CalibrationBinding(wxWindow& dialog, const CalibrationSpec& spec, const CalibrationWidgets& widgets,
                                       std::function<std::optional<std::vector<std::uint8_t>>()> readSettings,
                                       std::function<void(int option, int value)> sendOption)
    : m_dialog(dialog),
      m_widgets(widgets),
      m_readSettings(std::move(readSettings)),
      m_sendOption(std::move(sendOption)),
      m_self(std::make_shared<CalibrationBinding*>(this)) {
    CalibrationGroup::Port port;
    // The timer path reads on a thread and passes the block to applyReading instead of calling
    // tick(), which is why the binding also keeps m_readSettings for itself.
    port.readSettings = m_readSettings;
    port.sendOption = m_sendOption;
    port.showValues = [this](int minimum, int range) {
        orvel::showSpinValue(*m_widgets.minimum, minimum);
        orvel::showSpinValue(*m_widgets.range, range);
    };
    port.minimumValue = [this] { return spinValue(*m_widgets.minimum); };
    port.rangeValue = [this] { return spinValue(*m_widgets.range); };
    port.setIndicatorGreen = [this](bool green) {
        m_widgets.indicator->SetBackgroundColour(green ? kIndicatorLit : kIndicatorIdle);
        m_widgets.indicator->Refresh();
    };
    port.showRunning = [this](bool running) {
        m_widgets.calibrate->SetLabel(running ? _("Stop and Set") : _("Calibrate"));
    };
    port.startTicker = [this](int periodMs) { m_timer.Start(periodMs, wxTIMER_CONTINUOUS); };
    port.stopTicker = [this] { m_timer.Stop(); };
    m_group = std::make_unique<CalibrationGroup>(spec, std::move(port));

    // The dialog owns the timer's events, so the handler below is bound on the dialog under the
    // same id.
    m_timer.SetOwner(&m_dialog, spec.timerId);
    m_dialog.Bind(wxEVT_BUTTON, &CalibrationBinding::OnCalibrateClicked, this, spec.calibrateId);
    m_dialog.Bind(wxEVT_BUTTON, &CalibrationBinding::OnResetClicked, this, spec.resetId);
    m_dialog.Bind(wxEVT_SPINCTRLDOUBLE, &CalibrationBinding::OnMinimumChanged, this, spec.minimumSpinId);
    m_dialog.Bind(wxEVT_SPINCTRLDOUBLE, &CalibrationBinding::OnRangeChanged, this, spec.rangeSpinId);
    m_dialog.Bind(wxEVT_TIMER, &CalibrationBinding::OnCalibrationTimer, this, spec.timerId);
    // Both groups bind this event on the one dialog. OnDialogClose skips it, so the other group's
    // handler is reached too.
    m_dialog.Bind(wxEVT_CLOSE_WINDOW, &CalibrationBinding::OnDialogClose, this);
    m_widgets.indicator->SetCornerRadius(kIndicatorCornerRadius);
}

// The order matters: with the timer stopped no new read begins, then abandonRead joins the thread,
// and clearing *m_self turns a result still queued into a no-op. That pointer is read and cleared
// on the GUI thread only, so it needs no lock.
CalibrationBinding::~CalibrationBinding() {
    // Nothing is sent and no widget is touched: the dialog may be half gone.
    m_timer.Stop();
    abandonRead();
    *m_self = nullptr;
    const CalibrationSpec& spec = m_group->spec();
    // Each Unbind must repeat the arguments of its Bind to find the handler; one left behind would
    // call into a destroyed binding.
    m_dialog.Unbind(wxEVT_BUTTON, &CalibrationBinding::OnCalibrateClicked, this, spec.calibrateId);
    m_dialog.Unbind(wxEVT_BUTTON, &CalibrationBinding::OnResetClicked, this, spec.resetId);
    m_dialog.Unbind(wxEVT_SPINCTRLDOUBLE, &CalibrationBinding::OnMinimumChanged, this, spec.minimumSpinId);
    m_dialog.Unbind(wxEVT_SPINCTRLDOUBLE, &CalibrationBinding::OnRangeChanged, this, spec.rangeSpinId);
    m_dialog.Unbind(wxEVT_TIMER, &CalibrationBinding::OnCalibrationTimer, this, spec.timerId);
    m_dialog.Unbind(wxEVT_CLOSE_WINDOW, &CalibrationBinding::OnDialogClose, this);
}

void CalibrationBinding::OnCalibrateClicked(wxCommandEvent&) {
    // Counts starts and stops alike, so a read begun before the click no longer matches the
    // current run.
    ++m_runs;
    m_group->onCalibrateClicked();
}

// A reset during a run lasts on screen only until the next good reading, which shows the run's own
// minimum and range again.
void CalibrationBinding::OnResetClicked(wxCommandEvent&) { m_group->onResetClicked(); }

// Raised by the user's edits, not by showValues, so the values shown during a run are not sent
// tick by tick.
void CalibrationBinding::OnMinimumChanged(wxSpinDoubleEvent&) {
    m_sendOption(m_group->spec().minimumOption, spinValue(*m_widgets.minimum));
}

void CalibrationBinding::OnRangeChanged(wxSpinDoubleEvent&) {
    m_sendOption(m_group->spec().rangeOption, spinValue(*m_widgets.range));
}

void CalibrationBinding::OnCalibrationTimer(wxTimerEvent&) {
    // Ticks are dropped, not queued, while a read is out. If a read begun at 100 ms takes 250 ms,
    // the ticks at 200 and 300 do nothing and the one at 400 starts the next. The lamp counts
    // finished reads, so it blinks more slowly on a slow device.
    if (!m_group->running() || m_reading) {
        return;  // a tick queued when the run ended, or the last read still on its way
    }
    startRead();
}

void CalibrationBinding::startRead() {
    // The thread before has handed its reading over and ended.
    if (m_reader.joinable()) {
        // Assigning to a std::thread that is still joinable would terminate the program, so the
        // finished one is joined first.
        m_reader.join();
    }
    m_reading = true;
    // May be cleared only after the join above, or a stop meant for the earlier thread could be
    // lost.
    m_stopReader = false;
    const unsigned read = ++m_reads;
    const unsigned run = m_runs;
    try {
        m_reader = std::thread([this, read, run, self = m_self, readSettings = m_readSettings] {
            Block block;
            {
                // Closing the dialog or the program cuts the read short.
                const StoppableWork stoppable(&m_stopReader);
                // An exception leaving the thread's function would terminate the program.
                try {
                    block = readSettings();
                } catch (...) {
                    block.reset();  // a read that failed on its way counts as failed
                }
            }
            // Handled on the GUI thread, where the binding may be gone by then.
            wxTheApp->CallAfter([self, read, run, block] {
                if (CalibrationBinding* binding = *self) {
                    binding->onReadDone(read, run, block);
                }
            });
        });
    } catch (const std::system_error&) {
        m_reading = false;  // no thread to be had: the next tick tries again
    }
}

void CalibrationBinding::onReadDone(unsigned read, unsigned run, const Block& block) {
    // Comes before m_reading is cleared, because that flag may by now belong to a newer read.
    if (read != m_reads) {
        return;  // an abandoned read
    }
    m_reading = false;
    // If read 1 began in run 1 and the user then stopped and started again, the count stands at 3
    // and the block is dropped, so the old reading cannot widen the new run's extremes. m_reading
    // is cleared all the same, or no further read would start.
    if (run == m_runs) {
        m_group->applyReading(block);
    }
}

void CalibrationBinding::abandonRead() {
    // Set before the join so that the read can end early. The thread only queues its result and
    // does not wait for the GUI thread to handle it, so joining from here does not block on that
    // call.
    m_stopReader = true;
    if (m_reader.joinable()) {
        m_reader.join();
    }
    // The join does not remove a result already queued; the new number makes onReadDone drop it.
    ++m_reads;
    m_reading = false;
}

void CalibrationBinding::OnDialogClose(wxCloseEvent& event) {
    // Stops the ticker and sends nothing, unlike a click on "Stop and Set". The handlers stay
    // bound, so a dialog that outlives the event can start another run.
    m_group->stop();
    abandonRead();
    event.Skip();  // the dialog's own close handling still runs
}

}  // namespace orvel
