#include "options/TY249_Hardware_Options.h"

#include "device/models/GlobalSettingsLayout.h"
#include "device/models/TY248_USB.h"
#include "device/models/TY249_USB.h"
#include "options/HardwareOptionsRegistry.h"
#include "options/OptionsSupport.h"

namespace {

namespace g249 = orvel::family24x::globals249;
using orvel::OptionRow;
using Kind = OptionRow::Kind;

// In the order of the rows on screen (lists and check boxes interleave); the
// first entry of each list is the one shown at creation.
const OptionRow kRows249[] = {
    {Kind::list, 10002, "Preset/WYSIWYG Mode", {"Off (Default)", "Preset Mode", "WYSIWYG Mode"}, g249::kPresetMode},
    {Kind::list, 10003, "Hardware Bypass Mode", {"True Bypass (Relay)", "Active Analog (Buffered)"}, g249::kBypassMode},
    {Kind::list, 10004, "MIDI Channel", {}, g249::kMidiChannel},
    {Kind::list,
     10005,
     "Control Input Option",
     {"Orvel Hub/Expression", "Tap Tempo"},
     g249::kControlInputOption,
     false},
    {Kind::check, 10006, "External Loop Safe Mode", {}, g249::kExternalLoopSafeMode},
    {Kind::list, 10007, "Power Up State", {"Bypass", "Engaged"}, g249::kPowerUpState},
    {Kind::list,
     10008,
     "Default Input Routing",
     {"Auto-Detect (Default)", "Single Input 1", "Dual Input 1 & 2", "External Loop"},
     g249::kDefaultInputRouting},
    {Kind::check, 10009, "Quick Bank Switch Using Footswitch (2 seconds)", {}, g249::kQuickBankSwitch},
    {Kind::check, 10015, "USB-MIDI Skip Power Check (for use with USB-MIDI Hosts)", {}, g249::kSkipPowerCheck},
};

const orvel::CalibratedOptionsDialog::Model kModel249{
    kRows249,
    {g249::kExpressionMinimum, g249::kExpressionRange, g249::kExpressionReading},
    {g249::kControlInputMinimum, g249::kControlInputRange, g249::kControlInputReading}};

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(TY249_Hardware_Options, wxDialog);

TY249_Hardware_Options::TY249_Hardware_Options() : CalibratedOptionsDialog(kModel249) {}

TY249_Hardware_Options::TY249_Hardware_Options(wxWindow* parent, wxtyUsbDevice* device, wxWindowID id,
                                               const wxString& caption, const wxPoint& pos, const wxSize& size,
                                               long style)
    : CalibratedOptionsDialog(kModel249) {
    Open(parent, device, id, caption, pos, size, style);
}

bool TY249_Hardware_Options::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                    const wxSize& size, long style) {
    return CreateDialog(parent, id, caption, pos, size, style);
}

std::vector<std::uint8_t> TY249_Hardware_Options::ReadDeviceSettings(wxtyUsbDevice* device, unsigned length) {
    if (auto* filter = orvel::exactDevice<TY248_USB>(device)) {
        return filter->readGlobals(length);
    }
    if (auto* synth = orvel::exactDevice<TY249_USB>(device)) {
        return synth->readGlobals(length);
    }
    return {};
}

void TY249_Hardware_Options::WriteDeviceSetting(wxtyUsbDevice* device, int option, int value) {
    if (auto* filter = orvel::exactDevice<TY248_USB>(device)) {
        filter->setGlobal(option, value);
    } else if (auto* synth = orvel::exactDevice<TY249_USB>(device)) {
        synth->setGlobal(option, value);
    }
}

namespace orvel {

void registerTY249HardwareOptions() {
    registerHardwareOptionsFactory("TY249_Hardware_Options", [](const HardwareOptionsCreation& creation) -> wxDialog* {
        return new TY249_Hardware_Options(creation.parent, creation.device, creation.id, creation.caption,
                                          creation.position, creation.size, creation.style);
    });
}

}  // namespace orvel
