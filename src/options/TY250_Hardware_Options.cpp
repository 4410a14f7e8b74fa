#include "options/TY250_Hardware_Options.h"

#include "device/models/GlobalSettingsLayout.h"
#include "device/models/TY250_USB.h"
#include "editors/kit/SpinTextCommit.h"
#include "options/HardwareOptionsRegistry.h"
#include "options/OptionsSupport.h"
#include "widgets/ToolkitWrappers.h"

#include <wx/checkbox.h>
#include <wx/collpane.h>
#include <wx/intl.h>

#include <algorithm>
#include <initializer_list>

namespace {

namespace globals = orvel::family24x::globals250;
using orvel::family24x::GlobalField;

constexpr int kTitleId = 10001;
constexpr int kPaneId = 10010;

struct ChoiceRow {
    int id;
    const char* caption;
    std::initializer_list<const char*> items;  // empty: the MIDI channels "1" to "16"
    GlobalField field;                         // its id is the option sent
    bool trailingSpacer;
};

// In the order of the rows on screen; the first item of each is the one shown
// at creation.
const ChoiceRow kChoices[] = {
    {10002, "Preset/WYSIWYG Mode", {"Off (Default)", "Preset Mode", "WYSIWYG Mode"}, globals::kPresetMode, true},
    {10003, "Hardware Bypass Mode", {"True Bypass (Relay)", "Active Analog (Buffered)"}, globals::kBypassMode, true},
    {10004, "MIDI Channel", {}, globals::kMidiChannel, true},
    {10005, "Control Input Option", {"Orvel Hub/Expression", "Tap Tempo"}, globals::kControlInputOption, false},
    {10007, "Power Up State", {"Bypass", "Engaged"}, globals::kPowerUpState, true},
    {10008,
     "Default Input Routing",
     {"Auto-Detect (Default)", "Mono In, Stereo Out", "Stereo In, Stereo Out", "Stereo In, Mono Out",
      "Cascade Channels 1->2", "Mono->Stereo->Mono"},
     globals::kDefaultInputRouting,
     true},
};

struct CheckRow {
    int id;
    const char* caption;
    GlobalField field;
};

const CheckRow kChecks[] = {
    {10009, "Quick Bank Switch Using Footswitch (2 seconds)", globals::kQuickBankSwitch},
    {10015, "USB-MIDI Skip Power Check (for use with USB-MIDI Hosts)", globals::kSkipPowerCheck},
};

constexpr int kMidiChannels = 16;
constexpr int kCaptionWidth = 130;

orvel::CalibrationSpec calibrationSpec(const GlobalField& minimum, const GlobalField& range, int resetMinimum,
                                       int resetRange, const GlobalField& live, int timerId, int minimumSpinId,
                                       int rangeSpinId, int calibrateId, int resetId) {
    orvel::CalibrationSpec spec;
    spec.minimumOption = minimum.id;
    spec.rangeOption = range.id;
    spec.resetMinimum = resetMinimum;
    spec.resetRange = resetRange;
    spec.liveOffset = live.offset;
    spec.timerId = timerId;
    spec.minimumSpinId = minimumSpinId;
    spec.rangeSpinId = rangeSpinId;
    spec.indicatorId = wxID_ANY;
    spec.calibrateId = calibrateId;
    spec.resetId = resetId;
    return spec;
}

const orvel::CalibrationSpec kExpression =
    calibrationSpec(globals::kExpressionMinimum, globals::kExpressionRange, 0, 1023, globals::kExpressionReading, 10098,
                    10011, 10012, 10016, 10019);
const orvel::CalibrationSpec kControlInput =
    calibrationSpec(globals::kControlInputMinimum, globals::kControlInputRange, 410, 240, globals::kControlInputReading,
                    10099, 10013, 10014, 10017, 10018);

wxArrayString choiceItems(const ChoiceRow& row) {
    wxArrayString items;
    if (row.items.size() == 0) {
        for (int channel = 1; channel <= kMidiChannels; ++channel) {
            items.Add(wxString::Format("%d", channel));
        }
        return items;
    }
    for (const char* item : row.items) {
        items.Add(wxGetTranslation(item));
    }
    return items;
}

int fieldValue(std::span<const std::uint8_t> block, const GlobalField& field) {
    return orvel::settingValue(block, field).value_or(wxNOT_FOUND);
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
    // Each binding makes this dialog the owner of its group's timer (with the
    // group's timer id), binds the group's buttons, spins and timer, starts
    // idle and rounds the indicator.
    const auto read = [this] { return ReadSettings(); };
    const auto send = [this](int option, int value) { SendOption(option, value); };
    m_controlInputCalibration =
        std::make_unique<orvel::CalibrationBinding>(*this, kControlInput, m_controlInputWidgets, read, send);
    m_expressionCalibration =
        std::make_unique<orvel::CalibrationBinding>(*this, kExpression, m_expressionWidgets, read, send);
}

TY250_Hardware_Options::~TY250_Hardware_Options() {
    // The timers go first, so no tick reaches a half-destroyed dialog.
    m_expressionCalibration.reset();
    m_controlInputCalibration.reset();
}

bool TY250_Hardware_Options::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                    const wxSize& size, long style) {
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, "dialog");
    CreateControls();
    if (GetSizer() != nullptr) {
        GetSizer()->SetSizeHints(this);
    }
    Centre(wxBOTH);
    return true;
}

void TY250_Hardware_Options::CreateControls() {
    auto* top = new wxtyBoxSizer(wxVERTICAL);
    SetSizer(top);

    m_title = new wxtyStaticText(this, kTitleId, _("Hardware Options (Global)"), wxDefaultPosition, wxDefaultSize, 0,
                                 "m_title");
    top->Add(m_title, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    wxtyChoice** choices[] = {&m_presetMode,         &m_bypassMode,   &m_midiChannel,
                              &m_controlInputOption, &m_powerUpState, &m_inputRouting};
    static_assert(std::size(choices) == std::size(kChoices));
    std::vector<wxWindow*> captions;
    for (std::size_t i = 0; i < std::size(kChoices); ++i) {
        const ChoiceRow& spec = kChoices[i];
        auto* row = new wxtyBoxSizer(wxHORIZONTAL);
        top->Add(row, 0, wxLEFT, 10);
        auto* label = new wxtyStaticText(this, wxID_STATIC, wxGetTranslation(spec.caption), wxDefaultPosition,
                                         wxSize(kCaptionWidth, -1), 0, "staticText");
        captions.push_back(label);
        row->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT | wxTOP | wxBOTTOM, 5);
        auto* choice = new wxtyChoice(this, spec.id, wxDefaultPosition, wxSize(200, -1), choiceItems(spec), 0,
                                      wxDefaultValidator, "choice");
        choice->SetSelection(0);
        row->Add(choice, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
        if (spec.trailingSpacer) {
            row->Add(5, 5);
        }
        *choices[i] = choice;
    }

    orvel::alignCaptionColumn(captions, kCaptionWidth);

    wxCheckBox** checks[] = {&m_quickBankSwitch, &m_skipPowerCheck};
    static_assert(std::size(checks) == std::size(kChecks));
    for (std::size_t i = 0; i < std::size(kChecks); ++i) {
        auto* row = new wxtyBoxSizer(wxHORIZONTAL);
        top->Add(row, 0, wxLEFT, 10);
        auto* check = new wxCheckBox(this, kChecks[i].id, wxGetTranslation(kChecks[i].caption), wxDefaultPosition,
                                     wxDefaultSize, 0, wxDefaultValidator, "check");
        check->SetValue(false);
        row->Add(check, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        *checks[i] = check;
    }

    auto* pane = new wxCollapsiblePane(this, kPaneId, _("Show Expression Pedal Calibration"), wxDefaultPosition,
                                       wxDefaultSize, wxCP_DEFAULT_STYLE, wxDefaultValidator, "collapsiblePane");
    top->Add(pane, 0, wxGROW | wxALL, 5);
    wxWindow& inner = *pane->GetPane();
    auto* groups = new wxtyBoxSizer(wxVERTICAL);
    inner.SetSizer(groups);
    m_expressionWidgets =
        orvel::addCalibrationRow(inner, *groups, kExpression, _("Orvel Hub Expression Pedal Input Calibration"));
    m_controlInputWidgets = orvel::addCalibrationRow(inner, *groups, kControlInput, _("Control Input Calibration"));

    top->Add(5, 5);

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
    wxtyChoice* choices[] = {m_presetMode,         m_bypassMode,   m_midiChannel,
                             m_controlInputOption, m_powerUpState, m_inputRouting};
    for (std::size_t i = 0; i < std::size(kChoices); ++i) {
        orvel::showSetting(*choices[i], fieldValue(block, kChoices[i].field));
    }
    wxCheckBox* checks[] = {m_quickBankSwitch, m_skipPowerCheck};
    for (std::size_t i = 0; i < std::size(kChecks); ++i) {
        checks[i]->SetValue(fieldValue(block, kChecks[i].field) > 0);
    }
    // Spin values set here raise no value event, so loading sends nothing.
    m_expressionWidgets.minimum->SetValue(fieldValue(block, globals::kExpressionMinimum));
    m_expressionWidgets.range->SetValue(fieldValue(block, globals::kExpressionRange));
    m_controlInputWidgets.minimum->SetValue(fieldValue(block, globals::kControlInputMinimum));
    m_controlInputWidgets.range->SetValue(fieldValue(block, globals::kControlInputRange));
}

void TY250_Hardware_Options::SendOption(int option, int value) {
    if (auto* pedal = orvel::exactDevice<TY250_USB>(m_device)) {
        pedal->setGlobal(option, value);
    }
}

void TY250_Hardware_Options::OnOptionChanged(wxCommandEvent& event) {
    const int id = event.GetId();
    for (const ChoiceRow& row : kChoices) {
        if (row.id == id) {
            SendOption(row.field.id, event.GetSelection());
            return;
        }
    }
    for (const CheckRow& row : kChecks) {
        if (row.id == id) {
            SendOption(row.field.id, event.IsChecked() ? 1 : 0);
            return;
        }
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
