#pragma once
// When an opened kit editor shows its pedal: it holds the pedal's block, and
// its bound controls show values of their own rather than what they showed
// when the open command returned (the start state, or a hub scene's slot).
// The pedal is prepared to differ from both, so this becomes true only once
// the opening read's hand-over and the refresh after it ran.

#include "editors/kit/wxtyKitEditor.h"
#include "widgets/wxtyColorKnob.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/tglbtn.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace orvel::bench {

// The value a bound control shows, whatever its kind; NaN for a kind it
// cannot read.
inline double shownValue(const wxWindow* window) {
    if (const auto* knob = dynamic_cast<const wxtyColorKnob*>(window)) return knob->GetValue();
    if (const auto* choice = dynamic_cast<const wxChoice*>(window)) return choice->GetSelection();
    if (const auto* slider = dynamic_cast<const wxSlider*>(window)) return slider->GetValue();
    if (const auto* box = dynamic_cast<const wxCheckBox*>(window)) return box->GetValue() ? 1 : 0;
    if (const auto* toggle = dynamic_cast<const wxToggleButton*>(window)) return toggle->GetValue() ? 1 : 0;
    if (const auto* spin = dynamic_cast<const wxSpinCtrlDouble*>(window)) return spin->GetValue();
    return std::nan("");
}

// What the bound controls of a kit editor show, in its binding order.
inline std::vector<double> boundValues(const wxtyKitEditor& editor) {
    std::vector<double> values;
    for (const ControlBinding& binding : editor.GetBindings()) {
        const wxWindow* control = editor.FindWindow(binding.controlId);
        values.push_back(control != nullptr ? shownValue(control) : std::nan(""));
    }
    return values;
}

// The editor holds `block` (where its own block is shorter, that many bytes
// of it; an empty `block` is not compared) and at least `moved` bound
// controls (all, when it has fewer) show a value other than in `before`.
inline bool showsBlock(const wxtyKitEditor& editor, std::span<const std::uint8_t> block,
                       const std::vector<double>& before, std::size_t moved) {
    const std::span<const std::uint8_t> held = editor.GetBlock();
    const std::size_t compared = std::min(held.size(), block.size());
    if (!block.empty() && (compared == 0 || !std::equal(held.begin(), held.begin() + compared, block.begin()))) {
        return false;
    }
    const std::vector<double> now = boundValues(editor);
    std::size_t changed = 0;
    for (std::size_t i = 0; i < now.size() && i < before.size(); ++i) {
        if (!std::isnan(now[i]) && !std::isnan(before[i]) && now[i] != before[i]) ++changed;
    }
    return changed >= std::min(moved, now.size());
}

}  // namespace orvel::bench
