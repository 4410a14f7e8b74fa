#include "options/TY250_Hardware_Options.h"

#include "device/models/GlobalSettingsLayout.h"
#include "device/models/TY250_USB.h"
#include "editors/kit/SpinTextCommit.h"
#include "options/HardwareOptionsRegistry.h"
#include "options/OptionRows.h"
#include "options/OptionsSupport.h"
#include "widgets/ToolkitWrappers.h"

#include <wx/intl.h>

#include <algorithm>

namespace {

namespace globals = orvel::family24x::globals250;
using orvel::OptionRow;
using Kind = OptionRow::Kind;

constexpr int kTitleId = 10001;

// In the order of the rows on screen; the first entry of each list is the one
// shown at creation.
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
    {Kind::list, 10007, "Power Up State", {"Bypass", "Engaged"}, globals::kPowerUpState},
    {Kind::list,
     10008,
     "Default Input Routing",
     {"Auto-Detect (Default)", "Mono In, Stereo Out", "Stereo In, Stereo Out", "Stereo In, Mono Out",
      "Cascade Channels 1->2", "Mono->Stereo->Mono"},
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

wxIMPLEMENT_DYNAMIC_CLASS(TY250_Hardware_Options, wxDialog);

wxBEGIN_EVENT_TABLE(TY250_Hardware_Options, wxDialog) EVT_CHOICE(10002, TY250_Hardware_Options::OnOptionChanged)
    EVT_CHOICE(10003, TY250_Hardware_Options::OnOptionChanged)
        EVT_CHOICE(10004, TY250_Hardware_Options::OnOptionChanged)
            EVT_CHOICE(10005, TY250_Hardware_Options::OnOptionChanged)
                EVT_CHOICE(10007, TY250_Hardware_Options::OnOptionChanged)
                    EVT_CHOICE(10008, TY250_Hardware_Options::OnOptionChanged)
                        EVT_CHECKBOX(10009, TY250_Hardware_Options::OnOptionChanged)
                            EVT_CHECKBOX(10015, TY250_Hardware_Options::OnOptionChanged) wxEND_EVENT_TABLE()

                                TY250_Hardware_Options::TY250_Hardware_Options() = default;

TY250_Hardware_Options::TY250_Hardware_Options(wxWindow* parent, wxtyUsbDevice* device, wxWindowID id,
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
    LoadSettings();
    Layout();
    // The bindings make this dialog the owner of the groups' timers, bind
    // their buttons, spins and timers, start idle and round the indicators.
    m_calibration = std::make_unique<orvel::CalibrationPaneBindings>(
        *this, kCalibration, m_calibrationWidgets, [this] { return ReadSettings(); },
        [this](int option, int value) { SendOption(option, value); });
}

TY250_Hardware_Options::~TY250_Hardware_Options() {
    if (m_calibration) {
        m_calibration->release();
    }
}

bool TY250_Hardware_Options::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                    const wxSize& size, long style) {
    return orvel::createOptionsDialog(*this, parent, id, caption, pos, size, style, [this] { CreateControls(); });
}

void TY250_Hardware_Options::CreateControls() {
    auto* top = new wxtyBoxSizer(wxVERTICAL);
    SetSizer(top);

    m_title = new wxtyStaticText(this, kTitleId, _("Hardware Options (Global)"), wxDefaultPosition, wxDefaultSize, 0,
                                 "m_title");
    top->Add(m_title, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    m_rows = orvel::addOptionRows(*this, *top, kRows, orvel::OptionRowShape{});
    m_calibrationWidgets = orvel::addCalibrationPane(*this, *top, kCalibration);
    top->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    m_title->Bind(wxEVT_LEFT_DOWN, &TY250_Hardware_Options::OnTitleClicked, this);
}

std::optional<std::vector<std::uint8_t>> TY250_Hardware_Options::ReadSettings() {
    auto* pedal = orvel::exactDevice<TY250_USB>(m_device);
    if (pedal == nullptr) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> block = pedal->readGlobals(kSettingsLength);
    if (block.size() < kSettingsLength) {
        return std::nullopt;  // an empty read is no block of zeros
    }
    std::copy_n(block.begin(), kSettingsLength, m_settings.begin());
    return block;
}

void TY250_Hardware_Options::LoadSettings() {
    if (ReadSettings()) {
        ShowSettings();
    }
}

void TY250_Hardware_Options::ShowSettings() {
    const std::span<const std::uint8_t> block(m_settings);
    orvel::showOptionRows(kRows, m_rows, block, orvel::FocusedList::set);
    // Spin values set here raise no value event, so loading sends nothing.
    m_calibrationWidgets.expression.minimum->SetValue(fieldValue(block, globals::kExpressionMinimum));
    m_calibrationWidgets.expression.range->SetValue(fieldValue(block, globals::kExpressionRange));
    m_calibrationWidgets.controlInput.minimum->SetValue(fieldValue(block, globals::kControlInputMinimum));
    m_calibrationWidgets.controlInput.range->SetValue(fieldValue(block, globals::kControlInputRange));
}

void TY250_Hardware_Options::SendOption(int option, int value) {
    if (auto* pedal = orvel::exactDevice<TY250_USB>(m_device)) {
        pedal->setGlobal(option, value);
    }
}

void TY250_Hardware_Options::OnOptionChanged(wxCommandEvent& event) {
    if (const auto change = orvel::optionChange(kRows, event)) {
        SendOption(change->first, change->second);
    }
}

void TY250_Hardware_Options::OnTitleClicked(wxMouseEvent& event) {
    LoadSettings();
    event.Skip();
}

namespace orvel {

void registerTY250HardwareOptions() {
    registerHardwareOptionsFactory("TY250_Hardware_Options", [](const HardwareOptionsCreation& creation) -> wxDialog* {
        return new TY250_Hardware_Options(creation.parent, creation.device, creation.id, creation.caption,
                                          creation.position, creation.size, creation.style);
    });
}

}  // namespace orvel
