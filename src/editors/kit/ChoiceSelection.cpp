#include "editors/kit/ChoiceSelection.h"

#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyStatusLabel.h"

#include <wx/choice.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include <algorithm>

namespace orvel {

bool setCheckedSelection(wxChoice& choice, int index) {
    const bool inRange = index >= 0 && static_cast<unsigned>(index) < choice.GetCount();
    const int shown = inRange ? index : wxNOT_FOUND;
    // GTK lays the window out again for any selection set, the one shown too.
    if (choice.GetSelection() != shown) {
        choice.SetSelection(shown);
    }
    return inRange;
}

bool showSpinValue(wxSpinCtrlDouble& spin, double value) {
    // The spin holds a value beyond its range at its end.
    const double shown = std::clamp(value, spin.GetMin(), spin.GetMax());
    if (spin.GetValue() == shown && !spin.GetTextValue().empty()) {
        return false;
    }
    spin.SetValue(value);
    return true;
}

// The value 0 first, so the control holds no stale value behind the empty text.
void clearSpinText(wxSpinCtrlDouble& spin) {
    if (spin.GetTextValue().empty()) {
        return;
    }
    spin.SetValue(0.0);
    spin.SetValue(wxString());
}

void showLabel(wxStaticText& caption, const wxString& text) {
    if (caption.GetLabel() != text) {
        caption.SetLabel(text);
    }
}

void highlightWhileDiffer(wxtyStatusLabel& heading, const wxtyColorKnob& first, const wxtyColorKnob& second) {
    heading.SetHighlight(first.GetValue() != second.GetValue());
}

ExtControlDefaults extControlDefaults(int source) {
    if (source == 2) {
        return {1023, 0};
    }
    return {200, 410};
}

namespace {

void storeLowFirst(std::span<std::uint8_t> block, std::size_t offset, int value) {
    if (offset + 1 < block.size()) {
        block[offset] = static_cast<std::uint8_t>(value & 0xFF);
        block[offset + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
    }
}

}  // namespace

ExtControlDefaults applyExtControlDefaults(int source, wxSpinCtrlDouble& rangeSpin, wxSpinCtrlDouble& minimumSpin,
                                           std::span<std::uint8_t> block, std::size_t rangeOffset,
                                           std::size_t minimumOffset) {
    const ExtControlDefaults defaults = extControlDefaults(source);
    // SetValue raises no spin event.
    rangeSpin.SetValue(defaults.range);
    minimumSpin.SetValue(defaults.minimum);
    storeLowFirst(block, rangeOffset, defaults.range);
    storeLowFirst(block, minimumOffset, defaults.minimum);
    return defaults;
}

}  // namespace orvel
