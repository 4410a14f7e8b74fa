#pragma once
// One check for every kit editor, over its binding table, along the user's
// path: each control that the kit stores and sends is driven through its own
// event to another value; the emulated pedal's sound must then hold what the
// editor holds (the emulator places the parameter where its model's pedal
// keeps it, from a map of its own), and the control must still show the value
// after the next poll. Then a preset saved from the editor and loaded into a
// fresh editor must show the same on every bound control.

#include "documents/PresetDocument.h"
#include "editors/kit/wxtyKitEditor.h"
#include "support/GuiTest.h"
#include "widgets/CustomControlEvents.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomDualSlider.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSingleSlider.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyCustomToggle.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/tglbtn.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace orvel::test {

// A row the kit itself stores and sends when its control changes (not a
// pending row, a reset link or a row the editor applies by a rule of its own).
inline bool kitAppliesRow(const ControlBinding& row) {
    return !row.pending && row.rule == 0 && row.control != BoundControl::panelReset && !row.key.empty();
}

// The control of a row: the window with its id that is of its kind (a panel's
// switch and reset link share an id with nothing else of theirs).
inline wxWindow* controlOfRow(wxWindow& editor, const ControlBinding& row) {
    const auto isKind = [&row](wxWindow& window) -> bool {
        switch (row.control) {
            case BoundControl::knob:
                return dynamic_cast<wxtyColorKnob*>(&window) != nullptr;
            case BoundControl::choice:
                return dynamic_cast<wxtyCustomChoice*>(&window) != nullptr;
            case BoundControl::toggle:
                return dynamic_cast<wxtyCustomToggle*>(&window) != nullptr;
            case BoundControl::listChoice:
                return dynamic_cast<wxChoice*>(&window) != nullptr;
            case BoundControl::checkBox:
                return dynamic_cast<wxCheckBox*>(&window) != nullptr;
            case BoundControl::toggleButton:
                return dynamic_cast<wxToggleButton*>(&window) != nullptr;
            case BoundControl::spin:
                return dynamic_cast<wxSpinCtrlDouble*>(&window) != nullptr;
            case BoundControl::slider:
                return dynamic_cast<wxSlider*>(&window) != nullptr;
            case BoundControl::customSpin:
                return dynamic_cast<wxtyCustomSpin*>(&window) != nullptr;
            case BoundControl::dualSlider:
                return dynamic_cast<wxtyCustomDualSlider*>(&window) != nullptr;
            case BoundControl::panelSwitch:
            case BoundControl::panelReset:
                return dynamic_cast<wxtyCustomPanel*>(&window) != nullptr;
            case BoundControl::singleSlider:
                return dynamic_cast<wxtyCustomSingleSlider*>(&window) != nullptr;
        }
        return false;
    };
    std::function<wxWindow*(wxWindow&)> walk = [&](wxWindow& parent) -> wxWindow* {
        for (wxWindow* child : parent.GetChildren()) {
            if (child->GetId() == row.controlId && isKind(*child)) {
                return child;
            }
            if (wxWindow* found = walk(*child)) {
                return found;
            }
        }
        return nullptr;
    };
    return walk(editor);
}

// What a control shows, as the number its row's field value becomes.
inline double shownValue(const wxWindow& control, BoundControl kind) {
    switch (kind) {
        case BoundControl::knob:
            return dynamic_cast<const wxtyColorKnob&>(control).GetValue();
        case BoundControl::choice:
            return dynamic_cast<const wxtyCustomChoice&>(control).GetSelection();
        case BoundControl::toggle:
            return dynamic_cast<const wxtyCustomToggle&>(control).GetValue() ? 1 : 0;
        case BoundControl::listChoice:
            return dynamic_cast<const wxChoice&>(control).GetSelection();
        case BoundControl::checkBox:
            return dynamic_cast<const wxCheckBox&>(control).GetValue() ? 1 : 0;
        case BoundControl::toggleButton:
            return dynamic_cast<const wxToggleButton&>(control).GetValue() ? 1 : 0;
        case BoundControl::spin:
            return dynamic_cast<const wxSpinCtrlDouble&>(control).GetValue();
        case BoundControl::slider:
            return dynamic_cast<const wxSlider&>(control).GetValue();
        case BoundControl::customSpin:
            return dynamic_cast<const wxtyCustomSpin&>(control).GetValue();
        case BoundControl::dualSlider:
            return dynamic_cast<const wxtyCustomDualSlider&>(control).GetValue(0);
        case BoundControl::panelSwitch:
        case BoundControl::panelReset:
            return dynamic_cast<const wxtyCustomPanel&>(control).IsOn() ? 1 : 0;
        case BoundControl::singleSlider:
            return dynamic_cast<const wxtyCustomSingleSlider&>(control).GetValue();
    }
    return 0;
}

// A value of the control's range other than the one it shows: a step away
// from it, toward the middle of the range (so never an end the pedal may
// treat apart); the next entry of a list; the other state of a switch.
// Nothing for a list of one entry.
inline std::optional<double> anotherValue(const wxWindow& control, BoundControl kind) {
    const double now = shownValue(control, kind);
    const auto within = [now](double low, double high) -> std::optional<double> {
        if (high <= low) {
            return std::nullopt;
        }
        const double middle = std::floor((low + high) / 2);
        return middle != now ? middle : std::min(high, middle + 1);
    };
    switch (kind) {
        case BoundControl::knob: {
            const auto& knob = dynamic_cast<const wxtyColorKnob&>(control);
            return within(knob.GetMin(), knob.GetMax());
        }
        case BoundControl::choice: {
            const auto count = static_cast<int>(dynamic_cast<const wxtyCustomChoice&>(control).GetStrings().size());
            return count > 1 ? std::optional<double>((static_cast<int>(now) + 1) % count) : std::nullopt;
        }
        case BoundControl::listChoice: {
            const auto count = static_cast<int>(dynamic_cast<const wxChoice&>(control).GetCount());
            return count > 1 ? std::optional<double>((std::max(0, static_cast<int>(now)) + 1) % count) : std::nullopt;
        }
        case BoundControl::toggle:
        case BoundControl::checkBox:
        case BoundControl::toggleButton:
        case BoundControl::panelSwitch:
        case BoundControl::panelReset:
            return now != 0 ? 0 : 1;
        case BoundControl::spin: {
            const auto& spin = dynamic_cast<const wxSpinCtrlDouble&>(control);
            return within(spin.GetMin(), spin.GetMax());
        }
        case BoundControl::slider: {
            const auto& slider = dynamic_cast<const wxSlider&>(control);
            return within(slider.GetMin(), slider.GetMax());
        }
        case BoundControl::customSpin: {
            const auto& spin = dynamic_cast<const wxtyCustomSpin&>(control);
            return within(spin.GetMin(), spin.GetMax());
        }
        case BoundControl::dualSlider: {
            const auto& slider = dynamic_cast<const wxtyCustomDualSlider&>(control);
            return within(slider.GetMin(), std::min(slider.GetMax(), slider.GetValue(1)));
        }
        case BoundControl::singleSlider:
            return within(0, 100);
    }
    return std::nullopt;
}

// The user changes the control to `value`: it takes the value, then raises
// the event it raises for a mouse or key action.
inline void drive(wxWindow& control, BoundControl kind, double value) {
    const int whole = static_cast<int>(value);
    switch (kind) {
        case BoundControl::knob: {
            auto& knob = dynamic_cast<wxtyColorKnob&>(control);
            knob.SetValue(value);
            wxSpinDoubleEvent event(wxEVT_COLOR_KNOB_CHANGED, knob.GetId(), knob.GetValue());
            raiseControlEvent(knob, event);
            return;
        }
        case BoundControl::choice:
            dynamic_cast<wxtyCustomChoice&>(control).SetSelection(whole);
            raiseControlEvent(control, wxEVT_CUSTOM_CHOICE_CHANGED, whole);
            return;
        case BoundControl::toggle:
            dynamic_cast<wxtyCustomToggle&>(control).SetValue(whole != 0);
            raiseControlEvent(control, wxEVT_CUSTOM_TOGGLE_CHANGED, whole);
            return;
        case BoundControl::listChoice: {
            auto& choice = dynamic_cast<wxChoice&>(control);
            choice.SetSelection(whole);
            wxCommandEvent event(wxEVT_CHOICE);
            event.SetInt(choice.GetSelection());
            if (choice.GetSelection() >= 0) {
                event.SetString(choice.GetString(static_cast<unsigned>(choice.GetSelection())));
            }
            raiseControlEvent(choice, event);
            return;
        }
        case BoundControl::checkBox:
            dynamic_cast<wxCheckBox&>(control).SetValue(whole != 0);
            raiseControlEvent(control, wxEVT_CHECKBOX, whole);
            return;
        case BoundControl::toggleButton:
            dynamic_cast<wxToggleButton&>(control).SetValue(whole != 0);
            raiseControlEvent(control, wxEVT_TOGGLEBUTTON, whole);
            return;
        case BoundControl::spin: {
            auto& spin = dynamic_cast<wxSpinCtrlDouble&>(control);
            spin.SetValue(value);
            wxSpinDoubleEvent event(wxEVT_SPINCTRLDOUBLE, spin.GetId(), spin.GetValue());
            raiseControlEvent(spin, event);
            return;
        }
        case BoundControl::slider: {
            auto& slider = dynamic_cast<wxSlider&>(control);
            slider.SetValue(whole);
            raiseControlEvent(slider, wxEVT_SLIDER, slider.GetValue());
            return;
        }
        case BoundControl::customSpin: {
            auto& spin = dynamic_cast<wxtyCustomSpin&>(control);
            spin.SetValue(value);
            wxSpinDoubleEvent event(wxEVT_CUSTOM_SPIN_CHANGED, spin.GetId(), spin.GetValue());
            raiseControlEvent(spin, event);
            return;
        }
        case BoundControl::dualSlider: {
            auto& slider = dynamic_cast<wxtyCustomDualSlider&>(control);
            slider.SetValue(0, whole, true);
            raiseControlEvent(slider, wxEVT_CUSTOM_DUAL_SLIDER_CHANGED, slider.GetValue(0));
            return;
        }
        case BoundControl::panelSwitch:
        case BoundControl::panelReset:
            dynamic_cast<wxtyCustomPanel&>(control).SetOn(whole != 0);
            raiseControlEvent(control, wxEVT_CUSTOM_PANEL_SWITCH, whole);
            return;
        case BoundControl::singleSlider: {
            auto& slider = dynamic_cast<wxtyCustomSingleSlider&>(control);
            slider.SetValue(whole);
            raiseControlEvent(slider, wxEVT_CUSTOM_SINGLE_SLIDER_CHANGED, slider.GetValue());
            return;
        }
    }
}

// What the row's control shows for the editor's block, as the number
// shownValue gives; nothing where it shows no fixed value of the field (a
// list whose value is beyond its entries and that keeps its selection).
inline std::optional<double> blockValueShown(const wxtyKitEditor& editor, const ControlBinding& row,
                                             const wxWindow& control) {
    std::int64_t field = editor.GetField(row.key, row.keyIndex);
    if (row.bitWidth > 0) {
        field = (field >> row.bitShift) & ((std::int64_t{1} << row.bitWidth) - 1);
    }
    const double value = controlRealValueOf(row, field);
    const auto clamped = [value](double low, double high) { return std::clamp(value, low, high); };
    const auto listed = [&](int count) -> std::optional<double> {
        if (value >= 0 && value < count) {
            return value;
        }
        return row.keepsSelectionBeyondList ? std::nullopt : std::optional<double>(-1);
    };
    switch (row.control) {
        case BoundControl::knob: {
            const auto& knob = dynamic_cast<const wxtyColorKnob&>(control);
            // 255 on a knob that ends at 254 is its "off" state.
            return knob.GetMax() == 254 && value == 255 ? value : clamped(knob.GetMin(), knob.GetMax());
        }
        case BoundControl::choice:
            return listed(static_cast<int>(dynamic_cast<const wxtyCustomChoice&>(control).GetStrings().size()));
        case BoundControl::listChoice:
            return listed(static_cast<int>(dynamic_cast<const wxChoice&>(control).GetCount()));
        case BoundControl::toggle:
        case BoundControl::checkBox:
        case BoundControl::toggleButton:
        case BoundControl::panelSwitch:
        case BoundControl::panelReset:
            return value != 0 ? 1 : 0;
        case BoundControl::spin: {
            const auto& spin = dynamic_cast<const wxSpinCtrlDouble&>(control);
            return clamped(spin.GetMin(), spin.GetMax());
        }
        case BoundControl::slider: {
            const auto& slider = dynamic_cast<const wxSlider&>(control);
            return clamped(slider.GetMin(), slider.GetMax());
        }
        case BoundControl::customSpin: {
            const auto& spin = dynamic_cast<const wxtyCustomSpin&>(control);
            return clamped(spin.GetMin(), spin.GetMax());
        }
        case BoundControl::dualSlider:
        case BoundControl::singleSlider:
            return value;
    }
    return std::nullopt;
}

inline std::string rowName(const ControlBinding& row) {
    std::ostringstream name;
    name << row.key;
    if (row.keyIndex != 0) {
        name << "[" << row.keyIndex << "]";
    }
    name << " (control " << row.controlId << ")";
    return name.str();
}

// Every control of a row the kit applies that does not show what the
// editor's block holds (what a saved preset would write, and what the pedal
// holds after a read).
inline std::vector<std::string> controlsNotShowingTheBlock(wxtyKitEditor& editor) {
    std::vector<std::string> faults;
    for (const ControlBinding& row : editor.GetBindings()) {
        if (!kitAppliesRow(row)) {
            continue;
        }
        const wxWindow* control = controlOfRow(editor, row);
        // A disabled control belongs to a mode not in use: it may keep the
        // value it had.
        if (control == nullptr || !control->IsEnabled()) {
            continue;
        }
        const std::optional<double> expected = blockValueShown(editor, row, *control);
        const double shown = shownValue(*control, row.control);
        // Spins show their value to their digits.
        if (expected && std::abs(*expected - shown) > 0.005) {
            std::ostringstream line;
            line << rowName(row) << ": shows " << shown << ", the block holds " << *expected;
            faults.push_back(line.str());
        }
    }
    return faults;
}

// What the pedal beside the editor offers the check.
struct PedalSide {
    // The emulated pedal's current sound, byte for byte as its edit buffer.
    std::function<std::vector<std::uint8_t>()> sound;
    // One poll, made as the editor's polling thread makes it.
    std::function<void()> poll;
};

// Drives every row the kit applies, one after the other; after each, the
// pedal's sound must hold the editor's block where they differed not before,
// and after a poll the control must show what it showed. One line per fault.
inline std::vector<std::string> checkSendsReachThePedal(wxtyKitEditor& editor, const PedalSide& pedal) {
    std::vector<std::string> faults;
    const auto differences = [&] {
        const std::vector<std::uint8_t> sound = pedal.sound();
        const auto block = editor.GetBlock();
        std::vector<std::size_t> at;
        for (std::size_t i = 0; i < std::min(sound.size(), block.size()); ++i) {
            if (sound[i] != block[i]) {
                at.push_back(i);
            }
        }
        return at;
    };
    // The polling thread's first read, as the main window starts it.
    editor.WaitForSends();
    pedal.poll();
    editor.WaitForSends();
    flushToolkitEvents();
    for (const std::string& fault : controlsNotShowingTheBlock(editor)) {
        faults.push_back("after the first read, " + fault);
    }
    std::vector<std::size_t> before = differences();
    if (!before.empty()) {
        faults.push_back("after opening, the pedal and the editor differ at " + std::to_string(before.size()) +
                         " bytes, from byte " + std::to_string(before.front()));
    }
    for (const ControlBinding& row : editor.GetBindings()) {
        if (!kitAppliesRow(row)) {
            continue;
        }
        wxWindow* control = controlOfRow(editor, row);
        if (control == nullptr) {
            faults.push_back(rowName(row) + ": no control of its kind");
            continue;
        }
        if (!control->IsEnabled()) {
            continue;  // the user cannot change it in this state
        }
        const std::optional<double> value = anotherValue(*control, row.control);
        if (!value) {
            continue;
        }
        drive(*control, row.control, *value);
        editor.WaitForSends();
        flushToolkitEvents();
        const double shown = shownValue(*control, row.control);
        const std::vector<std::uint8_t> sound = pedal.sound();
        const auto block = editor.GetBlock();
        const std::vector<std::size_t> now = differences();
        for (const std::size_t at : now) {
            if (std::find(before.begin(), before.end(), at) == before.end()) {
                faults.push_back(rowName(row) + ": the pedal holds " + std::to_string(sound[at]) + " at byte " +
                                 std::to_string(at) + ", the editor " + std::to_string(block[at]));
            }
        }
        before = now;
        pedal.poll();
        editor.WaitForSends();
        flushToolkitEvents();
        const double afterPoll = shownValue(*control, row.control);
        if (afterPoll != shown) {
            std::ostringstream line;
            line << rowName(row) << ": showed " << shown << " after the change, " << afterPoll << " after a poll";
            faults.push_back(line.str());
        }
    }
    return faults;
}

// Every bound control whose value differs between two editors of one model.
inline std::vector<std::string> controlsThatDiffer(wxtyKitEditor& first, wxtyKitEditor& second) {
    std::vector<std::string> faults;
    for (const ControlBinding& row : first.GetBindings()) {
        if (row.pending || row.control == BoundControl::panelReset) {
            continue;
        }
        wxWindow* a = controlOfRow(first, row);
        wxWindow* b = controlOfRow(second, row);
        if (a == nullptr || b == nullptr || !a->IsEnabled() || !b->IsEnabled()) {
            continue;  // a disabled control belongs to a mode not in use
        }
        const double shownFirst = shownValue(*a, row.control);
        const double shownSecond = shownValue(*b, row.control);
        if (shownFirst != shownSecond) {
            std::ostringstream line;
            line << rowName(row) << ": " << shownFirst << " in the first editor, " << shownSecond << " in the second";
            faults.push_back(line.str());
        }
    }
    return faults;
}

// The editor's preset as a preset file holds it (the file's text), read back
// and loaded into `fresh`, as the preset pane's export and import do.
inline void carryPreset(wxtyKitEditor& from, wxtyKitEditor& fresh, unsigned model) {
    PresetDocument saved;
    rapidxml::xml_node<>* root = saved.create(model);
    from.SavePresetXml(saved.xml(), root);
    PresetDocument read;
    ASSERT_EQ(read.read(saved.text()), PresetReadStatus::ok);
    fresh.LoadPresetXml(read.preset());
    fresh.WaitForSends();
    flushToolkitEvents();
}

}  // namespace orvel::test
