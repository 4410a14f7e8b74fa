#include "options/TY249_Hardware_Options.h"

#include "device/models/GlobalSettingsLayout.h"
#include "device/models/TY248_USB.h"
#include "device/models/TY249_USB.h"
#include "editors/kit/SpinTextCommit.h"
#include "options/HardwareOptionsRegistry.h"
#include "options/OptionRows.h"
#include "options/OptionsSupport.h"
#include "widgets/ToolkitWrappers.h"

#include <wx/intl.h>

#include <algorithm>

namespace {

namespace globals = orvel::family24x::globals249;
using orvel::OptionRow;
using Kind = OptionRow::Kind;

constexpr int kTitleId = 10001;

// In the order of the rows on screen (lists and check boxes interleave); the
// first entry of each list is the one shown at creation.
const OptionRow kRows[] = {
    {Kind::list, 10002, "Preset/WYSIWYG Mode", {"Off (Default)", "Preset Mode", "WYSIWYG Mode"}, globals::kPresetMode},
    {Kind::list,
     10003,
     "Hardware Bypass Mode",
     {"True Bypass (Relay)", "Active Analog (Buffered)"},
     globals::kBypassMode},
    {Kind::list, 10004, "MIDI Channel", {}, globals::kMidiChannel},
    {Kind::list,
     10005,
     "Control Input Option",
     {"Orvel Hub/Expression", "Tap Tempo"},
     globals::kControlInputOption,
     false},
    {Kind::check, 10006, "External Loop Safe Mode", {}, globals::kExternalLoopSafeMode},
    {Kind::list, 10007, "Power Up State", {"Bypass", "Engaged"}, globals::kPowerUpState},
    {Kind::list,
     10008,
     "Default Input Routing",
     {"Auto-Detect (Default)", "Single Input 1", "Dual Input 1 & 2", "External Loop"},
     globals::kDefaultInputRouting},
    {Kind::check, 10009, "Quick Bank Switch Using Footswitch (2 seconds)", {}, globals::kQuickBankSwitch},
    {Kind::check, 10015, "USB-MIDI Skip Power Check (for use with USB-MIDI Hosts)", {}, globals::kSkipPowerCheck},
};

const orvel::CalibrationPaneSpec kCalibration = orvel::calibrationPaneSpec(
    {globals::kExpressionMinimum, globals::kExpressionRange, globals::kExpressionReading},
    {globals::kControlInputMinimum, globals::kControlInputRange, globals::kControlInputReading});

int fieldValue(std::span<const std::uint8_t> block, const orvel::family24x::GlobalField& field) {
    return orvel::settingValue(block, field).value_or(0);
}

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(TY249_Hardware_Options, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(TY249_Hardware_Options, wxDialog)
    EVT_CHOICE(10002, TY249_Hardware_Options::OnOptionChanged)
    EVT_CHOICE(10003, TY249_Hardware_Options::OnOptionChanged)
    EVT_CHOICE(10004, TY249_Hardware_Options::OnOptionChanged)
    EVT_CHOICE(10005, TY249_Hardware_Options::OnOptionChanged)
    EVT_CHECKBOX(10006, TY249_Hardware_Options::OnOptionChanged)
    EVT_CHOICE(10007, TY249_Hardware_Options::OnOptionChanged)
    EVT_CHOICE(10008, TY249_Hardware_Options::OnOptionChanged)
    EVT_CHECKBOX(10009, TY249_Hardware_Options::OnOptionChanged)
    EVT_CHECKBOX(10015, TY249_Hardware_Options::OnOptionChanged)
wxEND_EVENT_TABLE()
    // clang-format on

    TY249_Hardware_Options::TY249_Hardware_Options() = default;

TY249_Hardware_Options::TY249_Hardware_Options(wxWindow* parent, wxtyUsbDevice* device, wxWindowID id,
                                               const wxString& caption, const wxPoint& pos, const wxSize& size,
                                               long style) {
    Create(parent, id, caption, pos, size, style);
    m_device = device;
    // Enter in a calibration spin commits its text once (the spin's own
    // value event then sends it).
    orvel::SpinTextCommit::attach(*this);
    wxFont font = GetFont();
    font.SetPointSize(12);
    m_title->SetFont(font);
    ReadOptions();
    Layout();
    // The bindings make this dialog the owner of the groups' timers, bind
    // their buttons, spins and timers, start idle and round the indicators.
    m_calibration = std::make_unique<orvel::CalibrationPaneBindings>(
        *this, kCalibration, m_calibrationWidgets, [this] { return ReadGlobals(); },
        [this](int option, int value) { SendOption(option, value); });
}

TY249_Hardware_Options::~TY249_Hardware_Options() {
    if (m_calibration) {
        m_calibration->release();
    }
}

bool TY249_Hardware_Options::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                    const wxSize& size, long style) {
    return orvel::createOptionsDialog(*this, parent, id, caption, pos, size, style, [this] { CreateControls(); });
}

void TY249_Hardware_Options::CreateControls() {
    auto* top = new wxtyBoxSizer(wxVERTICAL);
    SetSizer(top);

    m_title = new wxtyStaticText(this, kTitleId, _("Hardware Options (Global)"), wxDefaultPosition, wxDefaultSize, 0,
                                 "m_title");
    top->Add(m_title, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    m_rows = orvel::addOptionRows(*this, *top, kRows, orvel::OptionRowShape{});
    m_calibrationWidgets = orvel::addCalibrationPane(*this, *top, kCalibration);
    top->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    m_title->Bind(wxEVT_LEFT_DOWN, &TY249_Hardware_Options::OnTitleLeftDown, this);
}

std::optional<std::vector<std::uint8_t>> TY249_Hardware_Options::ReadGlobals() {
    std::vector<std::uint8_t> block;
    if (auto* filter = orvel::exactDevice<TY248_USB>(m_device)) {
        block = filter->readGlobals(kSettingsLength);
    } else if (auto* synth = orvel::exactDevice<TY249_USB>(m_device)) {
        block = synth->readGlobals(kSettingsLength);
    } else {
        return std::nullopt;
    }
    if (block.size() < kSettingsLength) {
        return std::nullopt;  // an empty read is no block of zeros
    }
    std::copy_n(block.begin(), kSettingsLength, m_globals.begin());
    return block;
}

void TY249_Hardware_Options::ReadOptions() {
    if (ReadGlobals()) {
        ShowGlobals();
    }
}

void TY249_Hardware_Options::ShowGlobals() {
    const std::span<const std::uint8_t> block(m_globals);
    orvel::showOptionRows(kRows, m_rows, block, orvel::FocusedList::set);
    // Spin values set here raise no value event, so reading sends nothing.
    m_calibrationWidgets.expression.minimum->SetValue(fieldValue(block, globals::kExpressionMinimum));
    m_calibrationWidgets.expression.range->SetValue(fieldValue(block, globals::kExpressionRange));
    m_calibrationWidgets.controlInput.minimum->SetValue(fieldValue(block, globals::kControlInputMinimum));
    m_calibrationWidgets.controlInput.range->SetValue(fieldValue(block, globals::kControlInputRange));
}

void TY249_Hardware_Options::SendOption(int option, int value) {
    if (auto* filter = orvel::exactDevice<TY248_USB>(m_device)) {
        filter->setGlobal(option, value);
    } else if (auto* synth = orvel::exactDevice<TY249_USB>(m_device)) {
        synth->setGlobal(option, value);
    }
}

void TY249_Hardware_Options::OnOptionChanged(wxCommandEvent& event) {
    if (const auto change = orvel::optionChange(kRows, event)) {
        SendOption(change->first, change->second);
    }
}

void TY249_Hardware_Options::OnTitleLeftDown(wxMouseEvent& event) {
    ReadOptions();
    event.Skip();
}

namespace orvel {

void registerTY249HardwareOptions() {
    registerHardwareOptionsFactory("TY249_Hardware_Options", [](const HardwareOptionsCreation& creation) -> wxDialog* {
        return new TY249_Hardware_Options(creation.parent, creation.device, creation.id, creation.caption,
                                          creation.position, creation.size, creation.style);
    });
}

}  // namespace orvel
