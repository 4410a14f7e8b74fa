/*
 * Supplies the model-specific half of a calibrated options dialog: a table of rows, the fields of
 * the two calibrated inputs, and the read and write calls for one device class. Both constructors
 * hand kModel250 to the shared base, which builds the window and calls back through the two
 * virtual methods when it needs the pedal. Nothing about the settings is stored in this class
 * itself.
 */
#include "options/TY250_Hardware_Options.h"

#include "device/models/GlobalSettingsLayout.h"
#include "device/models/TY250_USB.h"
#include "options/HardwareOptionsRegistry.h"
#include "options/OptionsSupport.h"

namespace {

namespace g250 = orvel::family24x::globals250;
using orvel::OptionRow;
using Kind = OptionRow::Kind;

// In the order of the rows on screen; the first entry of each list is the one
// shown at creation.
const OptionRow kRows250[] = {
    {Kind::list, 10002, "Preset/WYSIWYG Mode", {"Off (Default)", "Preset Mode", "WYSIWYG Mode"}, g250::kPresetMode},
    {Kind::list, 10003, "Hardware Bypass Mode", {"True Bypass (Relay)", "Active Analog (Buffered)"}, g250::kBypassMode},
    {Kind::list, 10004, "MIDI Channel", {}, g250::kMidiChannel},
    {Kind::list,
     10005,
     "Control Input Option",
     {"Orvel Hub/Expression", "Tap Tempo"},
     g250::kControlInputOption,
     false},
    {Kind::list, 10007, "Power Up State", {"Bypass", "Engaged"}, g250::kPowerUpState},
    {Kind::list,
     10008,
     "Default Input Routing",
     {"Auto-Detect (Default)", "Mono In, Stereo Out", "Stereo In, Stereo Out", "Stereo In, Mono Out",
      "Cascade Channels 1->2", "Mono->Stereo->Mono"},
     g250::kDefaultInputRouting},
    {Kind::check, 10009, "Quick Bank Switch Using Footswitch (2 seconds)", {}, g250::kQuickBankSwitch},
    {Kind::check, 10015, "USB-MIDI Skip Power Check (for use with USB-MIDI Hosts)", {}, g250::kSkipPowerCheck},
};

// Must stay below kRows250: constants of one file that are set up at run time are set up in the
// order of their definition. Each calibrated input gives its fields in the order minimum, range,
// reading.
const orvel::CalibratedOptionsDialog::Model kModel250{
    kRows250,
    {g250::kExpressionMinimum, g250::kExpressionRange, g250::kExpressionReading},
    {g250::kControlInputMinimum, g250::kControlInputRange, g250::kControlInputReading}};

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(TY250_Hardware_Options, wxDialog);

// Even without a window the object already has its row model, so a later Create needs only the
// window's own arguments.
TY250_Hardware_Options::TY250_Hardware_Options() : CalibratedOptionsDialog(kModel250) {}

TY250_Hardware_Options::TY250_Hardware_Options(wxWindow* parent, wxtyUsbDevice* device, wxWindowID id,
                                               const wxString& caption, const wxPoint& pos, const wxSize& size,
                                               long style)
    : CalibratedOptionsDialog(kModel250) {
    // Called from this body and not from the base constructor: virtual calls reach this class's
    // ReadDeviceSettings and WriteDeviceSetting only once the base part is complete.
    Open(parent, device, id, caption, pos, size, style);
}

bool TY250_Hardware_Options::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                    const wxSize& size, long style) {
    return CreateDialog(parent, id, caption, pos, size, style);
}

std::vector<std::uint8_t> TY250_Hardware_Options::ReadDeviceSettings(wxtyUsbDevice* device, unsigned length) {
    // A device of another class gives an empty block, the same answer as for no data. No worker is
    // started here, so the read runs on the thread that the shared dialog calls from.
    if (auto* pedal = orvel::exactDevice<TY250_USB>(device)) {
        return pedal->readGlobals(length);
    }
    return {};
}

void TY250_Hardware_Options::WriteDeviceSetting(wxtyUsbDevice* device, int option, int value) {
    // With any other device the value is dropped silently; the caller gets no result to check.
    if (auto* pedal = orvel::exactDevice<TY250_USB>(device)) {
        pedal->setGlobal(option, value);
    }
}

namespace orvel {

void registerTY250HardwareOptions() {
    // The string must match the name by which the dialog is requested, since the registry knows
    // the factory only by it.
    registerHardwareOptionsFactory("TY250_Hardware_Options", [](const HardwareOptionsCreation& creation) -> wxDialog* {
        return new TY250_Hardware_Options(creation.parent, creation.device, creation.id, creation.caption,
                                          creation.position, creation.size, creation.style);
    });
}

}  // namespace orvel
