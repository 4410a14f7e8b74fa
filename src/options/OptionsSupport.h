#pragma once
// Small pieces every hardware options dialog shares: the exact device-class
// test, firmware thresholds in whole hundredths, and reading a control's value
// from the settings block by its field.

#include "base/FirmwareNumbers.h"
#include "base/WorkerFlow.h"
#include "device/models/GlobalSettingsLayout.h"

#include "device/wxtyUsbDevice.h"

#include <wx/arrstr.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/intl.h>
#include <wx/spinctrl.h>

#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <span>
#include <vector>

namespace orvel {

// The device when its class is exactly Device (a model-270 device is also a
// 24X device by inheritance, but not for its dialogs); null otherwise.
template <class Device>
Device* exactDevice(wxtyUsbDevice* device) {
    return device != nullptr && device->GetClassInfo() == wxCLASSINFO(Device) ? static_cast<Device*>(device) : nullptr;
}

// The creation every options dialog shares: its command events stop at the
// dialog (block-events), the toolkit window named "dialog", then its
// controls; it takes the size of its contents (also its minimum, whatever
// size was asked for) and is centred on the screen. False when the toolkit
// could not make the window (no controls are made then).
bool createOptionsDialog(wxDialog& dialog, wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                         const wxSize& size, long style, const std::function<void()>& createControls);

// The field's value in the settings block; nothing when the block is too short.
inline std::optional<int> settingValue(std::span<const std::uint8_t> block, const family24x::GlobalField& field) {
    return family24x::globalFieldValue(block, field);
}

// Shows a setting the device reported in a list: the item at `index`, or no
// selection for an index beyond the items (the byte itself is kept by the
// caller). Unlike an editor's poll this also sets a list that has the
// keyboard focus: a dialog opens with the focus in its first list, and a read
// of the settings is always the user's own request to see the device's.
void showSetting(wxChoice& choice, int index);

// The MIDI channel entries "1" to "16" (entry = channel - 1), not translated.
wxArrayString midiChannelItems();

// A list's entries: the texts translated, in their order; no texts stands for
// the MIDI channels.
template <class Texts>
wxArrayString settingItems(const Texts& texts) {
    if (std::empty(texts)) {
        return midiChannelItems();
    }
    wxArrayString items;
    for (const char* text : texts) {
        items.Add(wxGetTranslation(text));
    }
    return items;
}

// Shows a value the device reported in a spin, clamped to the spin's range as
// the toolkit would, without the spin's change event (so showing sends
// nothing back).
void showSpinValue(wxSpinCtrlDouble& spin, int value);
void showSpinValue(wxSpinCtrl& spin, int value);
// What the device is sent for a spin: its value cut toward zero.
inline int spinValue(const wxSpinCtrlDouble& spin) { return static_cast<int>(spin.GetValue()); }

// A dialog's exchange with its device: it runs on a worker while the program
// shows it is busy and keeps painting, and returns what `exchange` returned.
// `exchange` only talks to the device: the controls' values are taken before
// and the reply is shown after, on the GUI thread.
template <class Read>
auto readOnWorker(Read&& read) {
    return runBusy([&](FlowProgress&) { return read(); }, FlowKind::Reads);
}
template <class Write>
auto writeOnWorker(Write&& write) {
    return runBusy([&](FlowProgress&) { return write(); }, FlowKind::Writes);
}

// Gives the control `width` pixels, or what the toolkit needs to draw it
// whole where that is more (a spin's arrows stand beside its text on GTK).
void fitWidth(wxWindow& control, int width);

// Gives the label column `width` pixels, or the widest caption's text where
// the toolkit's font needs more, so every row lines up and no word is cut.
void alignCaptionColumn(const std::vector<wxWindow*>& captions, int width);

}  // namespace orvel
