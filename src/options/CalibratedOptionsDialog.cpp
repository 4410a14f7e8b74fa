/*
 * Builds the options window from a model's row table and calibration fields, fills it from the
 * device's settings block and sends changes straight back. FetchGlobals does the bare exchange on
 * whichever thread calls it; ReadGlobals runs it on a worker and keeps the result in m_globals,
 * from which ShowGlobals fills the controls. Calibration ticks use FetchGlobals alone, so they
 * leave m_globals as it was. The controls must exist before a block is shown, because ShowGlobals
 * writes through their pointers.
 */
#include "options/CalibratedOptionsDialog.h"

#include "editors/kit/SpinTextCommit.h"
#include "options/OptionsSupport.h"
#include "widgets/ToolkitWrappers.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/intl.h>

#include <algorithm>

namespace orvel {

namespace {

constexpr int kTitleId = 10001;

int fieldValue(std::span<const std::uint8_t> block, const family24x::GlobalField& field) {
    return settingValue(block, field).value_or(0);
}

}  // namespace

// The copied Model holds only a span over the option rows, so the table behind it must outlive the
// dialog.
CalibratedOptionsDialog::CalibratedOptionsDialog(const Model& model)
    : m_model(model), m_calibrationSpec(calibrationPaneSpec(model.expression, model.controlInput, model.paneIds)) {}

CalibratedOptionsDialog::~CalibratedOptionsDialog() {
    if (m_calibration) {
        m_calibration->release();
    }
}

// The derived class is still whole here, so a calibration read in flight can finish through its
// ReadDeviceSettings before release joins the thread. m_calibration stays set with both groups
// empty, so the destructor's second release does nothing.
bool CalibratedOptionsDialog::Destroy() {
    if (m_calibration) {
        m_calibration->release();
    }
    return wxDialog::Destroy();
}

void CalibratedOptionsDialog::Open(wxWindow* parent, wxtyUsbDevice* device, wxWindowID id, const wxString& caption,
                                   const wxPoint& pos, const wxSize& size, long style) {
    CreateDialog(parent, id, caption, pos, size, style);
    m_device = device;
    // Enter in a calibration spin commits its text once (the spin's own
    // value event then sends it).
    SpinTextCommit::attach(*this);
    wxFont font = GetFont();
    font.SetPointSize(12);
    m_title->SetFont(font);
    // Needs the controls made by CreateDialog and the device stored above. After a failed read the
    // controls keep the values they were created with.
    ReadOptions();
    Layout();
    // The bindings make this dialog the owner of the groups' timers, bind
    // their buttons, spins and timers, start idle and round the indicators.
    m_calibration = std::make_unique<CalibrationPaneBindings>(
        *this, m_calibrationSpec, m_calibrationWidgets, [this] { return FetchGlobals(); },
        [this](int option, int value) { SendOption(option, value); });
}

bool CalibratedOptionsDialog::CreateDialog(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                           const wxSize& size, long style) {
    return createOptionsDialog(*this, parent, id, caption, pos, size, style, [this] { CreateControls(); });
}

void CalibratedOptionsDialog::CreateControls() {
    auto* top = new wxtyBoxSizer(wxVERTICAL);
    SetSizer(top);

    m_title = new wxtyStaticText(this, kTitleId, _("Hardware Options (Global)"), wxDefaultPosition, wxDefaultSize, 0,
                                 "m_title");
    top->Add(m_title, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    m_rows = addOptionRows(*this, *top, m_model.rows, OptionRowShape{});
    m_calibrationWidgets = addCalibrationPane(*this, *top, m_calibrationSpec);
    top->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    // Check boxes and lists raise different events, so the row's kind picks the one to bind, and
    // the row's id keeps other controls' events away from OnOptionChanged.
    for (const OptionRow& row : m_model.rows) {
        if (row.kind == OptionRow::Kind::check) {
            Bind(wxEVT_CHECKBOX, &CalibratedOptionsDialog::OnOptionChanged, this, row.id);
        } else {
            Bind(wxEVT_CHOICE, &CalibratedOptionsDialog::OnOptionChanged, this, row.id);
        }
    }
    m_title->Bind(wxEVT_LEFT_DOWN, &CalibratedOptionsDialog::OnTitleLeftDown, this);
}

std::optional<std::vector<std::uint8_t>> CalibratedOptionsDialog::FetchGlobals() {
    std::vector<std::uint8_t> block = ReadDeviceSettings(m_device, kSettingsLength);
    // A block of 25 bytes is refused just as an empty one is, so callers may use all 26.
    if (block.size() < kSettingsLength) {
        return std::nullopt;  // an empty read is no block of zeros
    }
    return block;
}

std::optional<std::vector<std::uint8_t>> CalibratedOptionsDialog::ReadGlobals() {
    // m_globals is written only after the worker has handed its block back, never from the worker
    // itself. FetchGlobals gives a full block or nothing, so copying kSettingsLength bytes cannot
    // run past its end.
    std::optional<std::vector<std::uint8_t>> block = readOnWorker([this] { return FetchGlobals(); });
    if (block) {
        std::copy_n(block->begin(), kSettingsLength, m_globals.begin());
    }
    return block;
}

void CalibratedOptionsDialog::ReadOptions() {
    if (ReadGlobals()) {
        ShowGlobals();
    }
}

void CalibratedOptionsDialog::ShowGlobals() {
    const std::span<const std::uint8_t> block(m_globals);
    showOptionRows(m_model.rows, m_rows, block, FocusedList::set);
    // Spin values set here raise no value event, so reading sends nothing.
    m_calibrationWidgets.expression.minimum->SetValue(fieldValue(block, m_model.expression.minimum));
    m_calibrationWidgets.expression.range->SetValue(fieldValue(block, m_model.expression.range));
    m_calibrationWidgets.controlInput.minimum->SetValue(fieldValue(block, m_model.controlInput.minimum));
    m_calibrationWidgets.controlInput.range->SetValue(fieldValue(block, m_model.controlInput.range));
}

void CalibratedOptionsDialog::SendOption(int option, int value) {
    // The lambda refers to this call's own parameters, so writeOnWorker must not return before it
    // has run.
    writeOnWorker([&] { WriteDeviceSetting(m_device, option, value); });
}

void CalibratedOptionsDialog::OnOptionChanged(wxCommandEvent& event) {
    if (const auto change = optionChange(m_model.rows, event)) {
        SendOption(change->first, change->second);
        AfterOptionChanged(change->first, change->second);
    }
}

void CalibratedOptionsDialog::OnTitleLeftDown(wxMouseEvent& event) {
    ReadOptions();
    event.Skip();
}

}  // namespace orvel
