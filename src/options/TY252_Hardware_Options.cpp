/*
 * Describes the compressor's settings to the shared calibrated dialog and adds one step of its own
 * after a change. The base gets its rows, calibration fields and extra numbers from kModel252 and
 * reaches the pedal through the two device methods. When the changed option is the factory preset
 * set, AfterOptionChanged passes the news on to the parent window as a command event. Other
 * options end with the write.
 */
#include "options/TY252_Hardware_Options.h"

#include "device/models/GlobalSettingsLayout.h"
#include "device/models/TY252_USB.h"
#include "options/HardwareOptionsRegistry.h"
#include "options/OptionsSupport.h"

namespace {

namespace g252 = orvel::family24x::globals252;
using orvel::OptionRow;
using Kind = OptionRow::Kind;
using Placement = OptionRow::Placement;

// In the order of the rows on screen; the first entry of each list is the one
// shown at creation.
const OptionRow kRows252[] = {
    {Kind::list, 10002, "Preset/WYSIWYG Mode", {"Off (Default)", "Preset Mode", "WYSIWYG Mode"}, g252::kPresetMode},
    {Kind::list, 10003, "Hardware Bypass Mode", {"True Bypass (Relay)", "Active Analog (Buffered)"}, g252::kBypassMode},
    {Kind::list, 10004, "MIDI Channel", {}, g252::kMidiChannel},
    {Kind::list,
     10005,
     "Control Input Option",
     {"Orvel Hub/Expression", "Tap Tempo"},
     g252::kControlInputOption,
     false,
     Placement::hidden},
    {Kind::list, 10006, "Power Up State", {"Bypass", "Engaged"}, g252::kPowerUpState},
    {Kind::list,
     10007,
     "Default Input Routing",
     {"Auto-Detect (Default)", "Mono In, Stereo Out", "Stereo In, Stereo Out"},
     g252::kDefaultInputRouting},
    {Kind::check, 10008, "Quick Bank Switch Using Footswitch (2 seconds)", {}, g252::kQuickBankSwitch},
    {Kind::check, 10009, "Always use main LED to display Gain Reduction", {}, g252::kLedShowsGainReduction},
    {Kind::list,
     10010,
     "Factory Presets",
     {"Optimized for Guitar", "Optimized for Bass"},
     g252::kFactoryPresets,
     true,
     Placement::centred},
    {Kind::check, 10020, "Frequency response extension to 20kHz", {}, g252::kExtendedFrequencyResponse},
};

// The fourth entry, which sets this model apart from one with calibration fields alone, holds
// 10011 to 10019. None of these is used by a row: the rows take 10002 to 10010 and then jump to
// 10020. Keep the two sets apart when adding a row.
const orvel::CalibratedOptionsDialog::Model kModel252{
    kRows252,
    {g252::kExpressionMinimum, g252::kExpressionRange, g252::kExpressionReading},
    {g252::kControlInputMinimum, g252::kControlInputRange, g252::kControlInputReading},
    {10011, {10012, 10013, 10014, 10015}, {10016, 10017, 10018, 10019}}};

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(TY252_Hardware_Options, wxDialog);

// Used when the toolkit makes the object by name; the window comes later, through Create.
TY252_Hardware_Options::TY252_Hardware_Options() : CalibratedOptionsDialog(kModel252) {}

TY252_Hardware_Options::TY252_Hardware_Options(wxWindow* parent, wxtyUsbDevice* device, wxWindowID id,
                                               const wxString& caption, const wxPoint& pos, const wxSize& size,
                                               long style)
    : CalibratedOptionsDialog(kModel252) {
    // Opening has to wait for this body, because during the base constructor a virtual call would
    // not yet reach the overrides below, AfterOptionChanged included.
    Open(parent, device, id, caption, pos, size, style);
}

bool TY252_Hardware_Options::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                    const wxSize& size, long style) {
    return CreateDialog(parent, id, caption, pos, size, style);
}

std::vector<std::uint8_t> TY252_Hardware_Options::ReadDeviceSettings(wxtyUsbDevice* device, unsigned length) {
    // Only the exact class is asked; the requested length goes to the pedal unchanged. The empty
    // result for other devices must not be replaced by a block of zeros, which would look like
    // real settings.
    if (auto* pedal = orvel::exactDevice<TY252_USB>(device)) {
        return pedal->readGlobals(length);
    }
    return {};
}

void TY252_Hardware_Options::WriteDeviceSetting(wxtyUsbDevice* device, int option, int value) {
    // Takes the option number of the settings layout, not the id of the control.
    if (auto* pedal = orvel::exactDevice<TY252_USB>(device)) {
        pedal->setGlobal(option, value);
    }
}

void TY252_Hardware_Options::AfterOptionChanged(int option, int value) {
    // Compares with the layout's option number, so the test holds even if the row's control id,
    // 10010, is changed.
    if (option != g252::kFactoryPresets.id) {
        return;
    }
    // A dialog without a parent has nobody to tell; the setting itself is not affected.
    wxWindow* parent = GetParent();
    if (parent == nullptr) {
        return;
    }
    // Processed, not queued: the parent's preset list shows the new set
    // before the user's choice returns.
    wxCommandEvent changed(wxEVT_FACTORY_PRESETS_CHANGED, GetId());
    // The event carries the dialog as its source and the new value as its integer, so a handler
    // can tell which set was chosen without reading the pedal again.
    changed.SetEventObject(this);
    changed.SetInt(value);
    // Going through GetEventHandler includes handlers pushed onto the parent window. The result is
    // ignored: if nobody handles the event, nothing more happens.
    parent->GetEventHandler()->ProcessEvent(changed);
}

namespace orvel {

void registerTY252HardwareOptions() {
    // Registered under the class name; each call of the factory makes a new dialog, and the caller
    // receives the bare pointer.
    registerHardwareOptionsFactory("TY252_Hardware_Options", [](const HardwareOptionsCreation& creation) -> wxDialog* {
        return new TY252_Hardware_Options(creation.parent, creation.device, creation.id, creation.caption,
                                          creation.position, creation.size, creation.style);
    });
}

}  // namespace orvel
