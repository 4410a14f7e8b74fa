/*
 * Shows the pedal's stored settings in a dialog and carries each edit back to the pedal as an
 * option id and a value. Construction runs in two stages: Create makes the window and its
 * controls, then completeConstruction stores the device, fills the controls and starts the two
 * calibration bindings. A dialog made by class name reaches the same second stage through
 * SetOptionsDevice. Reading goes from fetchSettings through readSettings into the m_settings
 * cache, which LoadSettings then spreads over the controls. Writing goes from an event handler or
 * a calibration binding through SendOption, which leaves that cache untouched until the next
 * successful read.
 */
#include "options/TY270_Hardware_Options.h"

#include "device/models/GlobalSettingsLayout.h"
#include "device/models/TY270_USB.h"
#include "editors/kit/SpinTextCommit.h"
#include "options/OptionsSupport.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyCustomSpin.h"

#include <wx/checkbox.h>
#include <wx/collpane.h>
#include <wx/intl.h>
#include <wx/spinctrl.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

namespace g = orvel::family24x::globals270;

// The event table and the tuner pitch binding find their handlers by these ids, so a duplicate
// would send one control's events to another's handler. The gap from 10010 to 10017 is taken by
// the calibration spins and buttons in the two specs below, and 10098 and 10099 by their timers.
enum : wxWindowID {
    kTitleId270 = 10001,
    kBypassModeId = 10002,
    kMidiChannelId = 10003,
    kPresetExtensionId = 10004,
    kControlInputId = 10005,
    kLoopSafeModeId = 10006,
    kPowerUpStateId = 10007,
    kRoutingId = 10008,
    kCalibrationPaneId = 10009,
    kFootswitchOptionId = 10018,
    kTunerPitchId = 10019,
    kTunerRangeId = 10020,
    kTunerInputId = 10021,
    kEncoderAccessId = 10022,
    kPresetSwitchingId = 10023,
};

// Firmware that first knew the tuner's instrument range (later than this one)
// and the controls that live in byte 24 (this one on).
constexpr int kTunerRangeAfter = 113;
constexpr int kByte24ControlsFrom = 116;

// A lower limit for the label column, not a fixed width: CreateControls widens the column when a
// label needs more.
constexpr int kLabelWidth270 = 170;

// Both calibration groups are bound to the same dialog, so the timer, spin and button ids here
// must differ from those in kControlInputSpec. The indicator needs no fixed id because no handler
// in this dialog looks for it.
const orvel::CalibrationSpec kExpressionSpec{
    .minimumOption = g::kExpressionMinimum.id,
    .rangeOption = g::kExpressionRange.id,
    .resetMinimum = 0,
    .resetRange = 1023,
    .liveOffset = g::kExpressionReading.offset,
    .timerId = 10098,
    .minimumSpinId = 10010,
    .rangeSpinId = 10011,
    .indicatorId = wxID_ANY,
    .calibrateId = 10012,
    .resetId = 10013,
};

// The reset values differ from those of the expression input: 410 and 240 here against 0 and 1023
// there. The two specs are therefore not interchangeable even though their layout is the same.
const orvel::CalibrationSpec kControlInputSpec{
    .minimumOption = g::kControlInputMinimum.id,
    .rangeOption = g::kControlInputRange.id,
    .resetMinimum = 410,
    .resetRange = 240,
    .liveOffset = g::kControlInputReading.offset,
    .timerId = 10099,
    .minimumSpinId = 10014,
    .rangeSpinId = 10015,
    .indicatorId = wxID_ANY,
    .calibrateId = 10016,
    .resetId = 10017,
};

// Looks up each text when the dialog is built, so the list follows the language in effect at that
// moment. The order of the items is kept, and it matters: the handlers send the index of the
// chosen entry as the setting's value, so reordering a list changes what the pedal is told.
wxArrayString translated(std::initializer_list<const char*> items) {
    wxArrayString result;
    for (const char* item : items) {
        result.Add(wxGetTranslation(item));
    }
    return result;
}

// The entry text is one higher than its index, and the index is what gets sent: channel 1 goes out
// as 0 and channel 16 as 15.
wxArrayString midiChannels() {
    wxArrayString result;
    for (int channel = 1; channel <= 16; ++channel) {
        result.Add(wxString::Format("%d", channel));
    }
    return result;
}

// A field that yields no value counts as 0, which the check boxes in LoadSettings show as
// unchecked.
int valueOf(const std::array<std::uint8_t, TY270_Hardware_Options::kSettingsLength>& block,
            const orvel::family24x::GlobalField& field) {
    return orvel::settingValue(block, field).value_or(0);
}

}  // namespace

// Makes the class creatable by name through its default constructor. Such an object has neither
// device nor controls until SetOptionsDevice is called.
wxIMPLEMENT_DYNAMIC_CLASS(TY270_Hardware_Options, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(TY270_Hardware_Options, wxDialog)
    EVT_CHOICE(kBypassModeId, TY270_Hardware_Options::OnBypassModeSelected)
    EVT_CHOICE(kMidiChannelId, TY270_Hardware_Options::OnMidiChannelSelected)
    EVT_CHECKBOX(kPresetExtensionId, TY270_Hardware_Options::OnPresetExtensionClicked)
    EVT_CHOICE(kFootswitchOptionId, TY270_Hardware_Options::OnFootswitchOptionSelected)
    EVT_CHOICE(kControlInputId, TY270_Hardware_Options::OnControlInputSelected)
    EVT_CHECKBOX(kLoopSafeModeId, TY270_Hardware_Options::OnLoopSafeModeClicked)
    EVT_CHOICE(kPowerUpStateId, TY270_Hardware_Options::OnPowerUpStateSelected)
    EVT_CHOICE(kRoutingId, TY270_Hardware_Options::OnRoutingSelected)
    EVT_CHOICE(kTunerRangeId, TY270_Hardware_Options::OnTunerRangeSelected)
    EVT_CHOICE(kTunerInputId, TY270_Hardware_Options::OnTunerInputSelected)
    EVT_CHECKBOX(kEncoderAccessId, TY270_Hardware_Options::OnEncoderAccessClicked)
    EVT_CHOICE(kPresetSwitchingId, TY270_Hardware_Options::OnPresetSwitchingSelected)
wxEND_EVENT_TABLE()
    // clang-format on

    TY270_Hardware_Options::TY270_Hardware_Options() = default;

// If Create fails, the device is not stored, m_completed stays false and no calibration binding
// exists, so the two calibration accessors must not be used on such an object.
TY270_Hardware_Options::TY270_Hardware_Options(wxWindow* parent, wxtyUsbDevice* device, wxWindowID id,
                                               const wxString& caption, const wxPoint& pos, const wxSize& size,
                                               long style) {
    if (Create(parent, id, caption, pos, size, style)) {
        completeConstruction(device);
    }
}

// After Destroy both pointers are already empty and the resets do nothing; they count for a dialog
// that is deleted without going through Destroy.
TY270_Hardware_Options::~TY270_Hardware_Options() {
    // The timers go before the window, so no tick reaches a half-destroyed dialog.
    m_controlInputCalibration.reset();
    m_expressionCalibration.reset();
}

// The object lives on for a while after this call, but the calibration accessors dereference the
// pointers emptied here and must no longer be used.
bool TY270_Hardware_Options::Destroy() {
    m_expressionCalibration.reset();
    m_controlInputCalibration.reset();
    return wxDialog::Destroy();
}

bool TY270_Hardware_Options::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                    const wxSize& size, long style) {
    // Command events from the controls stop at this dialog instead of travelling on to the parent
    // window's handlers. The call replaces the extra style bits set so far, while SetOptionsDevice
    // adds the bit to those already there.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, caption, pos, size, style, "dialog")) {
        return false;
    }
    createContents();
    return true;
}

// Shared by both ways of creating the dialog. SetSizeHints fits the window to its contents and
// makes that its minimum size, so the size passed to Create gives way to the fitted one. Centring
// comes last because it depends on the final size; the later fit in showFirmwareControls does not
// centre again.
void TY270_Hardware_Options::createContents() {
    CreateControls();
    if (GetSizer() != nullptr) {
        GetSizer()->SetSizeHints(this);
    }
    Centre(wxBOTH);
}

// Works once: completeConstruction sets m_completed even when the device is null, so a first call
// with null cannot be followed by a second one that supplies a device. The check of m_title keeps
// the controls from being made twice when this class's own Create has already made them.
void TY270_Hardware_Options::SetOptionsDevice(wxtyUsbDevice* device) {
    if (m_completed) {
        return;
    }
    // Made by class name, the window was created through wxDialog::Create
    // alone: its controls are still to come.
    if (m_title == nullptr) {
        SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);
        createContents();
    }
    completeConstruction(device);
}

// The order matters. m_device must be set before LoadSettings, which reads through it, and the
// controls must exist before anything here touches them. The settings are loaded before the
// bindings are made, so the calibration spins hold the pedal's values by then. The firmware
// controls come last because showing them changes the size the window needs.
void TY270_Hardware_Options::completeConstruction(wxtyUsbDevice* device) {
    m_completed = true;
    m_device = device;

    Bind(wxEVT_CUSTOM_SPIN_CHANGED, &TY270_Hardware_Options::OnTunerPitchChanged, this, kTunerPitchId);
    // Enter in a calibration spin commits its text once (and sends it).
    orvel::SpinTextCommit::attach(*this);

    wxFont font = GetFont();
    font.SetPointSize(12);
    m_title->SetFont(font);

    LoadSettings();
    Layout();

    // The spins' own value events are bound here too: each sends its option.
    // A calibration reads on its own thread and keeps the block to itself.
    const auto read = [this] { return fetchSettings(); };
    // Both lambdas hold this, so the bindings that keep them must not outlive the dialog; the
    // destructor and Destroy drop them first. Reading uses fetchSettings rather than readSettings
    // so that a calibration thread does not write m_settings while the GUI thread uses it.
    const auto send = [this](int option, int value) { SendOption(option, value); };
    m_controlInputCalibration =
        std::make_unique<orvel::CalibrationBinding>(*this, kControlInputSpec, m_controlInputWidgets, read, send);
    m_expressionCalibration =
        std::make_unique<orvel::CalibrationBinding>(*this, kExpressionSpec, m_expressionWidgets, read, send);

    showFirmwareControls();
}

// Needs an existing window and must run once per dialog. The controls are created in the order
// they appear on screen, which is also the order the Tab key follows. The calibration widget
// groups filled here are used by LoadSettings and by the bindings, so this has to run before
// completeConstruction.
void TY270_Hardware_Options::CreateControls() {
    auto* top = new wxtyBoxSizer(wxVERTICAL);
    SetSizer(top);

    m_title = new wxtyStaticText(this, kTitleId270, _("Hardware Options (Global)"), wxDefaultPosition, wxDefaultSize, 0,
                                 "m_title");
    top->Add(m_title, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    // One row: the label in its column, then the control.
    std::vector<wxWindow*> labels;
    const auto addRow = [&](const wxString& label) {
        auto* row = new wxtyBoxSizer(wxHORIZONTAL);
        top->Add(row, 0, wxLEFT, 10);
        auto* text = new wxtyStaticText(this, wxID_STATIC, label, wxDefaultPosition, wxSize(kLabelWidth270, -1), 0,
                                        "staticText");
        // Kept so that the column width can be worked out once the last label exists.
        labels.push_back(text);
        row->Add(text, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT | wxTOP | wxBOTTOM, 5);
        return row;
    };
    // A choice row; `spacer` adds the 5 x 5 spacer after the choice.
    const auto addChoice = [&](const wxString& label, wxWindowID id, const wxArrayString& items, bool spacer) {
        wxtyBoxSizer* row = addRow(label);
        auto* choice =
            new wxtyChoice(this, id, wxDefaultPosition, wxSize(200, -1), items, 0, wxDefaultValidator, "choice");
        // Needs a list with at least one item. If the first read fails, this entry stays on show
        // and says nothing about the pedal's real setting.
        choice->SetStringSelection(items[0]);
        row->Add(choice, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
        if (spacer) {
            row->Add(5, 5, 0, wxALIGN_CENTER_VERTICAL | wxALL, 0);
        }
        return choice;
    };
    const auto addCheck = [&](const wxString& text, wxWindowID id) {
        auto* row = new wxtyBoxSizer(wxHORIZONTAL);
        top->Add(row, 0, wxLEFT, 10);
        auto* check = new wxCheckBox(this, id, text, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "check");
        check->SetValue(false);
        row->Add(check, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        return check;
    };

    m_bypassMode = addChoice(_("Hardware Bypass Mode"), kBypassModeId,
                             translated({"True Bypass (Relay)", "Active Analog (Buffered)"}), true);
    m_midiChannel = addChoice(_("MIDI Channel"), kMidiChannelId, midiChannels(), true);
    m_presetExtension = addCheck(_("Preset Extension Mode"), kPresetExtensionId);
    m_footswitchOption = addChoice(_("ON/OFF Footswitch Option"), kFootswitchOptionId,
                                   translated({"1 - Downstroke + Hold Presets", "2 - No Hold Functions",
                                               "3 - Upstroke + Hold Presets", "4 - Upstroke + Hold Tuner",
                                               "5 - Upstroke + Hold Presets/Tuner", "6 - Upstroke + Hold Tuner/Presets",
                                               "7 - Hold Presets/Double Tap Tuner", "8 - Add Extra Switch Function"}),
                                   false);
    m_controlInput = addChoice(_("Control Input Option"), kControlInputId,
                               translated({"Orvel Hub/Expression", "External Switch (Assignable)",
                                           "External Switch (Preset Up/Down)", "External Switch (Tuner)"}),
                               false);
    top->AddSpacer(10);
    m_loopSafeMode = addCheck(_("External Loop Safe Mode"), kLoopSafeModeId);
    m_powerUpState = addChoice(_("Power Up State"), kPowerUpStateId, translated({"Bypass", "Engaged"}), true);
    top->AddSpacer(10);
    m_routing =
        addChoice(_("Default Routing Option"), kRoutingId,
                  translated({"Auto-Detect (Default)", "Mono Input, Stereo Output", "Stereo Input, Stereo Output",
                              "Stereo Input, Mono Output", "External Loop, 2->Loop->1", "Cascade - Channels 1->2"}),
                  true);

    {
        wxtyBoxSizer* row = addRow(_("Tuner Reference Pitch (Hz)"));
        m_tunerPitch = new wxtyCustomSpin(this, kTunerPitchId, wxDefaultPosition, wxSize(100, 22), 0,
                                          g::kTunerPitchLowest, g::kTunerPitchHighest, 0.1, g::kTunerPitchLowest,
                                          g::kTunerPitchHighest, wxEmptyString, false);
        m_tunerPitch->SetForegroundColour(wxColour(255, 255, 255));
        m_tunerPitch->SetBackgroundColour(wxColour(82, 82, 82));
        row->Add(m_tunerPitch, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    }

    m_tunerRange =
        addChoice(_("Tuner Instrument Range"), kTunerRangeId, translated({"Guitar", "Bass High", "Bass Low"}), true);
    m_tunerInput = addChoice(_("Tuner Default Input"), kTunerInputId, translated({"Input 1", "Input 2"}), true);
    m_encoderAccess = addCheck(_("Push and Release Encoder for Quick Access To Frequency and Q "), kEncoderAccessId);
    m_presetSwitching =
        addChoice(_("Preset Switching Mode"), kPresetSwitchingId,
                  translated({"Always Bypass", "Never Bypass*", "Bypass On Config Change Only"}), false);

    {
        auto* row = new wxtyBoxSizer(wxHORIZONTAL);
        top->Add(row, 0, wxLEFT, 10);
        row->Add(10, 5, 0, wxALIGN_CENTER_VERTICAL, 0);
        row->Add(new wxtyStaticText(this, wxID_STATIC, _("*Bypass on preset change prevents pops/clicks"),
                                    wxDefaultPosition, wxDefaultSize, 0, "staticText"),
                 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    }

    top->Add(new wxtyBoxSizer(wxHORIZONTAL), 0, wxLEFT | wxRIGHT, 10);
    m_calibrationPane =
        new wxCollapsiblePane(this, kCalibrationPaneId, _("Show Expression Pedal Calibration"), wxDefaultPosition,
                              wxDefaultSize, wxCP_DEFAULT_STYLE, wxDefaultValidator, "collapsiblePane");
    // A collapsible pane goes in with proportion 0, because it changes its own height when it is
    // opened or closed and the sizer must not stretch it.
    top->Add(m_calibrationPane, 0, wxEXPAND | wxALL, 5);
    {
        // The calibration controls must be children of the inner pane, not of the dialog or of the
        // collapsible control itself, or they would not fold away with it.
        wxWindow* pane = m_calibrationPane->GetPane();
        auto* paneSizer = new wxtyBoxSizer(wxVERTICAL);
        pane->SetSizer(paneSizer);
        m_expressionWidgets = orvel::addCalibrationRow(*pane, *paneSizer, kExpressionSpec,
                                                       "Orvel Hub Expression Pedal Input Calibration");
        m_controlInputWidgets =
            orvel::addCalibrationRow(*pane, *paneSizer, kControlInputSpec, "Control Input Calibration");
    }

    top->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL, 0);

    // The label column is 170 px wide unless the toolkit's font needs more
    // for a label ("Tuner Reference Pitch (Hz)" does on GTK): then it is as
    // wide as the widest label, so the controls still line up and no text is cut.
    int column = kLabelWidth270;
    // Two passes are needed, since the widest label must be known before a width is set on any of
    // them. Clearing the minimum first lets each label report what its text needs. Best widths of
    // 150, 165 and 190 give a column of 190 for every row; with 150 and 165 alone the column stays
    // at 170.
    for (wxWindow* label : labels) {
        label->SetMinSize(wxDefaultSize);
        column = std::max(column, label->GetBestSize().x);
    }
    for (wxWindow* label : labels) {
        label->SetMinSize(wxSize(column, -1));
    }

    // Shown by the constructor when the pedal's firmware knows them.
    for (wxWindow* control :
         std::initializer_list<wxWindow*>{m_tunerRange, m_tunerInput, m_encoderAccess, m_presetSwitching}) {
        control->Hide();
    }
    // Breaks the text over two lines before the dialog is fitted with this check box visible, so
    // the single long line does not set the window's width.
    m_encoderAccess->SetLabel(_("Push and Release Encoder for Quick Access\nTo Frequency and Q"));

    // Mouse events do not travel up to the parent window, so the handler has to be bound on the
    // title itself; an entry in the dialog's event table would not see the click.
    m_title->Bind(wxEVT_LEFT_DOWN, &TY270_Hardware_Options::OnTitleClicked, this);
}

// Runs on worker threads, so it touches no control and leaves m_settings alone. A block shorter
// than 29 bytes counts as a failed read, because the fields near its end would be missing: 28
// bytes give an empty result, while 29 or more are passed on.
std::optional<std::vector<std::uint8_t>> TY270_Hardware_Options::fetchSettings() const {
    auto* device = orvel::exactDevice<TY270_USB>(m_device);
    if (device == nullptr) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> block = device->readGlobals(kSettingsLength);
    if (block.size() < kSettingsLength) {
        return std::nullopt;
    }
    return block;
}

// The worker fetches the block and the copy into the cache is made here, after readOnWorker has
// returned. The length check in fetchSettings guarantees the 29 bytes copied; bytes beyond them
// are ignored. On failure the cache keeps the previous block, and the empty result tells
// LoadSettings to leave the controls alone.
std::optional<std::vector<std::uint8_t>> TY270_Hardware_Options::readSettings() {
    std::optional<std::vector<std::uint8_t>> block = orvel::readOnWorker([this] { return fetchSettings(); });
    if (block) {
        std::copy_n(block->begin(), kSettingsLength, m_settings.begin());
    }
    return block;
}

// Also fills the controls hidden for older firmware, so they already hold their values when
// showFirmwareControls reveals them.
void TY270_Hardware_Options::LoadSettings() {
    if (!readSettings()) {
        return;
    }
    const auto& block = m_settings;
    orvel::showSetting(*m_bypassMode, valueOf(block, g::kBypassMode));
    orvel::showSetting(*m_midiChannel, valueOf(block, g::kMidiChannel));
    // Any value other than 0 shows as checked, although the click handler sends just 0 or 1.
    m_presetExtension->SetValue(valueOf(block, g::kPresetExtensionMode) != 0);
    orvel::showSetting(*m_controlInput, valueOf(block, g::kControlInputOption));
    m_loopSafeMode->SetValue(valueOf(block, g::kExternalLoopSafeMode) != 0);
    orvel::showSetting(*m_powerUpState, valueOf(block, g::kPowerUpState));
    orvel::showSetting(*m_routing, valueOf(block, g::kDefaultRouting));
    m_expressionWidgets.minimum->SetValue(valueOf(block, g::kExpressionMinimum));
    m_expressionWidgets.range->SetValue(valueOf(block, g::kExpressionRange));
    m_controlInputWidgets.minimum->SetValue(valueOf(block, g::kControlInputMinimum));
    m_controlInputWidgets.range->SetValue(valueOf(block, g::kControlInputRange));
    orvel::showSetting(*m_footswitchOption, valueOf(block, g::kFootswitchOption));
    // Takes one byte straight from the block and converts it to hertz, without going through
    // valueOf. The index is not checked, so the field's offset has to stay below kSettingsLength.
    m_tunerPitch->SetValue(orvel::family24x::tunerReferencePitch(block[g::kTunerReferencePitch.offset]));
    orvel::showSetting(*m_tunerRange, valueOf(block, g::kTunerInstrumentRange));
    orvel::showSetting(*m_tunerInput, valueOf(block, g::kTunerDefaultInput));
    m_encoderAccess->SetValue(valueOf(block, g::kEncoderQuickAccess) != 0);
    orvel::showSetting(*m_presetSwitching, valueOf(block, g::kPresetSwitchingMode));
}

// Does nothing without a device of the exact class. No result is examined, so a control keeps
// showing the user's choice whether or not the pedal took it; clicking the title reads the real
// state back.
void TY270_Hardware_Options::SendOption(int option, int value) {
    if (auto* device = orvel::exactDevice<TY270_USB>(m_device)) {
        // The lambda borrows the local variables by reference, so the work must be finished before
        // this method returns.
        orvel::writeOnWorker([&] { device->setGlobal(option, value); });
    }
}

// Controls are only ever shown here, never hidden again. With firmware 113 all four stay hidden;
// 114 and 115 show the instrument range alone; 116 shows the other three as well. Without a device
// the version counts as 0 and nothing is revealed. The version is read through the base device
// pointer, so this does not depend on the device being a TY270_USB.
void TY270_Hardware_Options::showFirmwareControls() {
    const int firmware = m_device != nullptr ? orvel::firmwareHundredths(m_device->m_firmwareVersion.load()) : 0;
    if (firmware > kTunerRangeAfter) {
        m_tunerRange->Show();
    }
    if (firmware >= kByte24ControlsFrom) {
        m_tunerInput->Show();
        m_encoderAccess->Show();
        m_presetSwitching->Show();
    }
    // A shown choice is taller than its label alone: fit again.
    GetSizer()->SetSizeHints(this);
    Layout();
}

// As in the other list handlers, the index of the entry is the value sent: "True Bypass (Relay)"
// goes out as 0 and "Active Analog (Buffered)" as 1.
void TY270_Hardware_Options::OnBypassModeSelected(wxCommandEvent& event) {
    SendOption(g::kBypassMode.id, event.GetSelection());
}

void TY270_Hardware_Options::OnMidiChannelSelected(wxCommandEvent& event) {
    SendOption(g::kMidiChannel.id, event.GetSelection());
}

void TY270_Hardware_Options::OnPresetExtensionClicked(wxCommandEvent& event) {
    SendOption(g::kPresetExtensionMode.id, event.IsChecked() ? 1 : 0);
}

void TY270_Hardware_Options::OnFootswitchOptionSelected(wxCommandEvent& event) {
    SendOption(g::kFootswitchOption.id, event.GetSelection());
}

// Besides sending the choice, this keeps the device object's own copy in step. Choosing "External
// Switch (Preset Up/Down)" sends 2 and stores 2 at the field's offset. The check for a negative
// selection matters because -1, meaning no selection, would become 255 when cast to a byte.
void TY270_Hardware_Options::OnControlInputSelected(wxCommandEvent& event) {
    const int selection = event.GetSelection();
    SendOption(g::kControlInputOption.id, selection);
    // The pedal's editor reads the control input mode from the device's copy
    // of the settings instead of asking the pedal again.
    if (auto* device = orvel::exactDevice<TY270_USB>(m_device); device != nullptr && selection >= 0) {
        device->m_globalsCopy[g::kControlInputOption.offset].store(static_cast<std::uint8_t>(selection));
    }
}

void TY270_Hardware_Options::OnLoopSafeModeClicked(wxCommandEvent& event) {
    SendOption(g::kExternalLoopSafeMode.id, event.IsChecked() ? 1 : 0);
}

void TY270_Hardware_Options::OnPowerUpStateSelected(wxCommandEvent& event) {
    SendOption(g::kPowerUpState.id, event.GetSelection());
}

void TY270_Hardware_Options::OnRoutingSelected(wxCommandEvent& event) {
    SendOption(g::kDefaultRouting.id, event.GetSelection());
}

// 440.0 Hz gives 0 and 442.5 Hz gives 25. 438.0 Hz gives -20, which as 16 bits is 65516.
void TY270_Hardware_Options::OnTunerPitchChanged(wxSpinDoubleEvent& event) {
    // Tenths of a hertz from 440, rounded half away from zero; a negative
    // value goes out as its 16-bit two's complement.
    SendOption(g::kTunerReferencePitch.id, orvel::family24x::tunerReferencePitchValue(event.GetValue()));
}

void TY270_Hardware_Options::OnTunerRangeSelected(wxCommandEvent& event) {
    SendOption(g::kTunerInstrumentRange.id, event.GetSelection());
}

void TY270_Hardware_Options::OnTunerInputSelected(wxCommandEvent& event) {
    SendOption(g::kTunerDefaultInput.id, event.GetSelection());
}

void TY270_Hardware_Options::OnEncoderAccessClicked(wxCommandEvent& event) {
    SendOption(g::kEncoderQuickAccess.id, event.IsChecked() ? 1 : 0);
}

void TY270_Hardware_Options::OnPresetSwitchingSelected(wxCommandEvent& event) {
    SendOption(g::kPresetSwitchingMode.id, event.GetSelection());
}

// Skip lets the title's normal handling of the click go on after the settings have been read
// again.
void TY270_Hardware_Options::OnTitleClicked(wxMouseEvent& event) {
    LoadSettings();
    event.Skip();
}

namespace orvel {

// The name is the key the dialog is looked up by, so it must match the one used in the main
// window's table. The device goes in through the constructor, so once that has succeeded a later
// SetOptionsDevice call is ignored. The dialog is created on the heap and is to be ended with
// Destroy, as is usual for toolkit windows.
void registerTY270HardwareOptions() {
    registerHardwareOptionsFactory("TY270_Hardware_Options", [](const HardwareOptionsCreation& creation) -> wxDialog* {
        return new TY270_Hardware_Options(creation.parent, creation.device, creation.id, creation.caption,
                                          creation.position, creation.size, creation.style);
    });
}

}  // namespace orvel
