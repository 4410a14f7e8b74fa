#pragma once
// One check for every kit editor along the user's path: each control the user
// can change (a bound row's or one the editor handles itself) is driven
// through its own event to another value; the emulated pedal's sound must
// then hold what the editor holds (the emulator places the parameter where
// its model's pedal keeps it, from a map of its own), and the control must
// still show the value after the next poll. Then a preset saved from the
// editor and loaded into a fresh editor must show the same on every control
// that stores into the preset.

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
#include "widgets/wxtyRangeKnob.h"

#include <gtest/gtest.h>
#include <wx/app.h>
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
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace orvel::test {

// A row the kit itself stores and sends when its control changes (not a
// pending row, a reset link or a row the editor applies by a rule of its own).
inline bool kitAppliesRow(const ControlBinding& row) {
    return !row.pending && row.rule == 0 && row.control != BoundControl::panelReset && !row.key.empty();
}

// The kinds of control a user changes, each with its own value and event.
enum class UserKind {
    knob,
    rangeKnob,
    choice,
    toggle,
    listChoice,
    checkBox,
    toggleButton,
    spin,
    slider,
    customSpin,
    dualSlider,
    panelSwitch,
    singleSlider
};

inline UserKind kindOfRow(BoundControl control) {
    switch (control) {
        case BoundControl::knob:
            return UserKind::knob;
        case BoundControl::choice:
            return UserKind::choice;
        case BoundControl::toggle:
            return UserKind::toggle;
        case BoundControl::listChoice:
            return UserKind::listChoice;
        case BoundControl::checkBox:
            return UserKind::checkBox;
        case BoundControl::toggleButton:
            return UserKind::toggleButton;
        case BoundControl::spin:
            return UserKind::spin;
        case BoundControl::slider:
            return UserKind::slider;
        case BoundControl::customSpin:
            return UserKind::customSpin;
        case BoundControl::dualSlider:
            return UserKind::dualSlider;
        case BoundControl::panelSwitch:
        case BoundControl::panelReset:
            return UserKind::panelSwitch;
        case BoundControl::singleSlider:
            return UserKind::singleSlider;
    }
    return UserKind::knob;
}

// The kind of a window the user changes; nothing for any other window (a
// caption, a button, a panel without a switch).
inline std::optional<UserKind> kindOfWindow(const wxWindow& window) {
    if (dynamic_cast<const wxtyColorKnob*>(&window) != nullptr) {
        return UserKind::knob;
    }
    if (dynamic_cast<const wxtyRangeKnob*>(&window) != nullptr) {
        return UserKind::rangeKnob;
    }
    if (dynamic_cast<const wxtyCustomChoice*>(&window) != nullptr) {
        return UserKind::choice;
    }
    if (dynamic_cast<const wxtyCustomToggle*>(&window) != nullptr) {
        return UserKind::toggle;
    }
    if (dynamic_cast<const wxChoice*>(&window) != nullptr) {
        return UserKind::listChoice;
    }
    if (dynamic_cast<const wxCheckBox*>(&window) != nullptr) {
        return UserKind::checkBox;
    }
    if (dynamic_cast<const wxToggleButton*>(&window) != nullptr) {
        return UserKind::toggleButton;
    }
    if (dynamic_cast<const wxSpinCtrlDouble*>(&window) != nullptr) {
        return UserKind::spin;
    }
    if (dynamic_cast<const wxSlider*>(&window) != nullptr) {
        return UserKind::slider;
    }
    if (dynamic_cast<const wxtyCustomSpin*>(&window) != nullptr) {
        return UserKind::customSpin;
    }
    if (dynamic_cast<const wxtyCustomDualSlider*>(&window) != nullptr) {
        return UserKind::dualSlider;
    }
    if (const auto* panel = dynamic_cast<const wxtyCustomPanel*>(&window)) {
        return panel->HasSwitch() ? std::optional<UserKind>(UserKind::panelSwitch) : std::nullopt;
    }
    if (dynamic_cast<const wxtyCustomSingleSlider*>(&window) != nullptr) {
        return UserKind::singleSlider;
    }
    return std::nullopt;
}

// The control of a row: the window with its id that is of its kind (a panel's
// switch and reset link share an id with nothing else of theirs).
inline wxWindow* controlOfRow(wxWindow& editor, const ControlBinding& row) {
    const UserKind wanted = kindOfRow(row.control);
    std::function<wxWindow*(wxWindow&)> walk = [&](wxWindow& parent) -> wxWindow* {
        for (wxWindow* child : parent.GetChildren()) {
            if (child->GetId() == row.controlId && kindOfWindow(*child) == wanted) {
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
inline double shownValue(const wxWindow& control, UserKind kind) {
    switch (kind) {
        case UserKind::knob:
            return dynamic_cast<const wxtyColorKnob&>(control).GetValue();
        case UserKind::rangeKnob:
            return dynamic_cast<const wxtyRangeKnob&>(control).GetValue();
        case UserKind::choice:
            return dynamic_cast<const wxtyCustomChoice&>(control).GetSelection();
        case UserKind::toggle:
            return dynamic_cast<const wxtyCustomToggle&>(control).GetValue() ? 1 : 0;
        case UserKind::listChoice:
            return dynamic_cast<const wxChoice&>(control).GetSelection();
        case UserKind::checkBox:
            return dynamic_cast<const wxCheckBox&>(control).GetValue() ? 1 : 0;
        case UserKind::toggleButton:
            return dynamic_cast<const wxToggleButton&>(control).GetValue() ? 1 : 0;
        case UserKind::spin:
            return dynamic_cast<const wxSpinCtrlDouble&>(control).GetValue();
        case UserKind::slider:
            return dynamic_cast<const wxSlider&>(control).GetValue();
        case UserKind::customSpin:
            return dynamic_cast<const wxtyCustomSpin&>(control).GetValue();
        case UserKind::dualSlider:
            return dynamic_cast<const wxtyCustomDualSlider&>(control).GetValue(0);
        case UserKind::panelSwitch:
            return dynamic_cast<const wxtyCustomPanel&>(control).IsOn() ? 1 : 0;
        case UserKind::singleSlider:
            return dynamic_cast<const wxtyCustomSingleSlider&>(control).GetValue();
    }
    return 0;
}

// A value of the control's range other than the one it shows: a step away
// from it, toward the middle of the range (so never an end the pedal may
// treat apart); the next entry of a list; the other state of a switch.
// Nothing for a list of one entry.
inline std::optional<double> anotherValue(const wxWindow& control, UserKind kind) {
    const double now = shownValue(control, kind);
    const auto within = [now](double low, double high) -> std::optional<double> {
        if (high <= low) {
            return std::nullopt;
        }
        const double middle = std::floor((low + high) / 2);
        return middle != now ? middle : std::min(high, middle + 1);
    };
    switch (kind) {
        case UserKind::knob: {
            const auto& knob = dynamic_cast<const wxtyColorKnob&>(control);
            return within(knob.GetMin(), knob.GetMax());
        }
        case UserKind::rangeKnob: {
            const auto& knob = dynamic_cast<const wxtyRangeKnob&>(control);
            return within(knob.GetMin(), knob.GetMax());
        }
        case UserKind::choice: {
            const auto count = static_cast<int>(dynamic_cast<const wxtyCustomChoice&>(control).GetStrings().size());
            return count > 1 ? std::optional<double>((static_cast<int>(now) + 1) % count) : std::nullopt;
        }
        case UserKind::listChoice: {
            const auto count = static_cast<int>(dynamic_cast<const wxChoice&>(control).GetCount());
            return count > 1 ? std::optional<double>((std::max(0, static_cast<int>(now)) + 1) % count) : std::nullopt;
        }
        case UserKind::toggle:
        case UserKind::checkBox:
        case UserKind::toggleButton:
        case UserKind::panelSwitch:
            return now != 0 ? 0 : 1;
        case UserKind::spin: {
            const auto& spin = dynamic_cast<const wxSpinCtrlDouble&>(control);
            return within(spin.GetMin(), spin.GetMax());
        }
        case UserKind::slider: {
            const auto& slider = dynamic_cast<const wxSlider&>(control);
            return within(slider.GetMin(), slider.GetMax());
        }
        case UserKind::customSpin: {
            const auto& spin = dynamic_cast<const wxtyCustomSpin&>(control);
            return within(spin.GetMin(), spin.GetMax());
        }
        case UserKind::dualSlider: {
            const auto& slider = dynamic_cast<const wxtyCustomDualSlider&>(control);
            return within(slider.GetMin(), std::min(slider.GetMax(), slider.GetValue(1)));
        }
        case UserKind::singleSlider: {
            const auto& slider = dynamic_cast<const wxtyCustomSingleSlider&>(control);
            return within(slider.GetMin(), slider.GetMax());
        }
    }
    return std::nullopt;
}

// The user changes the control to `value`: it takes the value, then raises
// the event it raises for a mouse or key action.
inline void drive(wxWindow& control, UserKind kind, double value) {
    const int whole = static_cast<int>(value);
    switch (kind) {
        case UserKind::knob: {
            auto& knob = dynamic_cast<wxtyColorKnob&>(control);
            knob.SetValue(value);
            wxSpinDoubleEvent event(wxEVT_COLOR_KNOB_CHANGED, knob.GetId(), knob.GetValue());
            raiseControlEvent(knob, event);
            return;
        }
        case UserKind::rangeKnob: {
            auto& knob = dynamic_cast<wxtyRangeKnob&>(control);
            knob.SetValue(value);
            wxSpinDoubleEvent event(wxEVT_RANGE_KNOB_VALUE, knob.GetId(), knob.GetValue());
            raiseControlEvent(knob, event);
            return;
        }
        case UserKind::choice:
            dynamic_cast<wxtyCustomChoice&>(control).SetSelection(whole);
            raiseControlEvent(control, wxEVT_CUSTOM_CHOICE_CHANGED, whole);
            return;
        case UserKind::toggle:
            dynamic_cast<wxtyCustomToggle&>(control).SetValue(whole != 0);
            raiseControlEvent(control, wxEVT_CUSTOM_TOGGLE_CHANGED, whole);
            return;
        case UserKind::listChoice: {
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
        case UserKind::checkBox:
            dynamic_cast<wxCheckBox&>(control).SetValue(whole != 0);
            raiseControlEvent(control, wxEVT_CHECKBOX, whole);
            return;
        case UserKind::toggleButton:
            dynamic_cast<wxToggleButton&>(control).SetValue(whole != 0);
            raiseControlEvent(control, wxEVT_TOGGLEBUTTON, whole);
            return;
        case UserKind::spin: {
            auto& spin = dynamic_cast<wxSpinCtrlDouble&>(control);
            spin.SetValue(value);
            wxSpinDoubleEvent event(wxEVT_SPINCTRLDOUBLE, spin.GetId(), spin.GetValue());
            raiseControlEvent(spin, event);
            return;
        }
        case UserKind::slider: {
            auto& slider = dynamic_cast<wxSlider&>(control);
            slider.SetValue(whole);
            raiseControlEvent(slider, wxEVT_SLIDER, slider.GetValue());
            return;
        }
        case UserKind::customSpin: {
            auto& spin = dynamic_cast<wxtyCustomSpin&>(control);
            spin.SetValue(value);
            wxSpinDoubleEvent event(wxEVT_CUSTOM_SPIN_CHANGED, spin.GetId(), spin.GetValue());
            raiseControlEvent(spin, event);
            return;
        }
        case UserKind::dualSlider: {
            auto& slider = dynamic_cast<wxtyCustomDualSlider&>(control);
            slider.SetValue(0, whole, true);
            raiseControlEvent(slider, wxEVT_CUSTOM_DUAL_SLIDER_CHANGED, slider.GetValue(0));
            return;
        }
        case UserKind::panelSwitch:
            dynamic_cast<wxtyCustomPanel&>(control).SetOn(whole != 0);
            raiseControlEvent(control, wxEVT_CUSTOM_PANEL_SWITCH, whole);
            return;
        case UserKind::singleSlider: {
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
        const double shown = shownValue(*control, kindOfRow(row.control));
        // Spins show their value to their digits.
        if (expected && std::abs(*expected - shown) > 0.005) {
            std::ostringstream line;
            line << rowName(row) << ": shows " << shown << ", the block holds " << *expected;
            faults.push_back(line.str());
        }
    }
    return faults;
}

// A control the user can change on an editor's page, in the order of the
// window tree, with the row that binds it where one does.
struct UserControl {
    wxWindow* window = nullptr;
    UserKind kind = UserKind::knob;
    const ControlBinding* row = nullptr;
    // Names it in a fault and finds its twin in another editor of the model.
    std::string name;
};

inline std::string kindName(UserKind kind) {
    static const char* const names[] = {"knob",        "range knob",    "choice", "toggle", "list",
                                        "check box",   "toggle button", "spin",   "slider", "spin",
                                        "dual slider", "panel switch",  "slider"};
    return names[static_cast<int>(kind)];
}

inline std::vector<UserControl> userControls(wxtyKitEditor& editor) {
    std::vector<UserControl> controls;
    // The same name twice (controls without an id of their own) is told
    // apart by its place among its namesakes.
    std::map<std::string, int> seen;
    const auto add = [&](wxWindow* child, UserKind kind) {
        UserControl control{.window = child, .kind = kind, .row = nullptr, .name = {}};
        for (const ControlBinding& row : editor.GetBindings()) {
            if (row.controlId == child->GetId() && kindOfRow(row.control) == kind &&
                row.control != BoundControl::panelReset) {
                control.row = &row;
                break;
            }
        }
        std::ostringstream name;
        if (control.row != nullptr) {
            name << rowName(*control.row);
        } else {
            name << kindName(kind);
            // A list's label is its placeholder, no name of its own.
            const wxString label =
                kind == UserKind::choice || kind == UserKind::listChoice ? wxString() : child->GetLabel();
            if (!label.empty()) {
                name << " \"" << label.utf8_string() << "\"";
            }
            name << " " << (child->GetId() >= 0 ? std::to_string(child->GetId()) : std::string("(no id)")) << " \""
                 << child->GetName().utf8_string() << "\"";
        }
        const int twin = seen[name.str()]++;
        if (twin > 0) {
            name << " #" << twin + 1;
        }
        control.name = name.str();
        controls.push_back(control);
    };
    // A panel's switch comes after the controls in the panel: switched off
    // first, it would leave them out of use.
    std::function<void(wxWindow&)> walk = [&](wxWindow& parent) {
        for (wxWindow* child : parent.GetChildren()) {
            const std::optional<UserKind> kind = kindOfWindow(*child);
            if (kind && *kind != UserKind::panelSwitch) {
                add(child, *kind);
            }
            walk(*child);
            if (kind && *kind == UserKind::panelSwitch) {
                add(child, *kind);
            }
        }
    };
    walk(editor);
    return controls;
}

// Handles the events queued to windows (a poll's refresh, CallAfter),
// without the toolkit's own (painting, sizes), which the values do not need.
inline void settleQueuedEvents() {
    for (int pass = 0; pass < 3; ++pass) {
        wxTheApp->ProcessPendingEvents();
    }
}

// A control the user can reach: shown and enabled. A disabled control belongs
// to a mode not in use and may keep the value it had.
inline bool inUse(const wxWindow& control) { return control.IsShownOnScreen() && control.IsEnabled(); }

// A list that applies a preset of values to other controls ("Select
// Preset..." until used): what it shows is the last preset applied, not a
// setting of its own.
inline bool appliesPresets(const wxWindow& control) {
    const auto* choice = dynamic_cast<const wxtyCustomChoice*>(&control);
    return choice != nullptr && choice->GetLabel() == "Select Preset...";
}

// What the pedal beside the editor offers the check.
struct PedalSide {
    // The emulated pedal's current sound, byte for byte as its edit buffer.
    std::function<std::vector<std::uint8_t>()> sound;
    // One poll, made as the editor's polling thread makes it.
    std::function<void()> poll;
    // The editor keeps its sound in its block as the user edits. An editor
    // that keeps it in its controls (its block is what it last read) is
    // checked after the poll only: its controls must show what they were
    // set to once the pedal's sound has been read back.
    bool blockHoldsEdits = true;
};

// What driving every control found.
struct SendsChecked {
    // One line per fault.
    std::vector<std::string> faults;
    // The names of the controls that store into the preset: a bound row's, or
    // one whose change changed the editor's block.
    std::vector<std::string> storing;
};

// Drives every control the user can reach, one after the other, in the
// order of the page; after each, the pedal's sound must hold the editor's
// block where they differed not before, and after a poll the control must
// show what it showed. A control whose change stores nothing in the block (a
// unit, a view, a setting of the pedal's own) is put back afterwards, so it
// does not colour what the next controls show.
inline SendsChecked checkSendsReachThePedal(wxtyKitEditor& editor, const PedalSide& pedal) {
    SendsChecked checked;
    std::vector<std::string>& faults = checked.faults;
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
    // The sends, then the events they and the poll queued (a refresh, a
    // follow-up); painting is not needed to read what a control holds.
    const auto settle = [&] {
        editor.WaitForSends();
        settleQueuedEvents();
    };
    // The polling thread's first read, as the main window starts it.
    settle();
    pedal.poll();
    settle();
    for (const std::string& fault : controlsNotShowingTheBlock(editor)) {
        faults.push_back("after the first read, " + fault);
    }
    std::vector<std::size_t> before = differences();
    if (!before.empty()) {
        faults.push_back("after opening, the pedal and the editor differ at " + std::to_string(before.size()) +
                         " bytes, from byte " + std::to_string(before.front()));
    }
    for (const UserControl& control : userControls(editor)) {
        if (!inUse(*control.window)) {
            continue;  // the user cannot change it in this state
        }
        const double start = shownValue(*control.window, control.kind);
        const std::optional<double> value = anotherValue(*control.window, control.kind);
        if (!value) {
            continue;
        }
        const std::vector<std::uint8_t> blockBefore(editor.GetBlock().begin(), editor.GetBlock().end());
        const std::vector<std::uint8_t> soundBefore = pedal.sound();
        drive(*control.window, control.kind, *value);
        settle();
        const double shown = shownValue(*control.window, control.kind);
        const std::vector<std::uint8_t> sound = pedal.sound();
        const std::vector<std::uint8_t> block(editor.GetBlock().begin(), editor.GetBlock().end());
        const bool stores = block != blockBefore || sound != soundBefore;
        if (stores || (control.row != nullptr && kitAppliesRow(*control.row))) {
            checked.storing.push_back(control.name);
        }
        const std::vector<std::size_t> now = differences();
        for (const std::size_t at : now) {
            if (pedal.blockHoldsEdits && std::find(before.begin(), before.end(), at) == before.end()) {
                faults.push_back(control.name + ": the pedal holds " + std::to_string(sound[at]) + " at byte " +
                                 std::to_string(at) + ", the editor " + std::to_string(block[at]));
            }
        }
        before = now;
        pedal.poll();
        settle();
        const double afterPoll = shownValue(*control.window, control.kind);
        // Spins show their value to their digits.
        if (std::abs(afterPoll - shown) > 0.005) {
            std::ostringstream line;
            line << control.name << ": showed " << shown << " after the change, " << afterPoll << " after a poll";
            faults.push_back(line.str());
        }
        if (!stores && start >= 0 && inUse(*control.window)) {
            drive(*control.window, control.kind, start);
            settle();
            before = differences();
        }
    }
    return checked;
}

// Every control whose value differs between two editors of one model, both
// in use; with `only`, among the controls of those names.
inline std::vector<std::string> controlsThatDiffer(wxtyKitEditor& first, wxtyKitEditor& second,
                                                   const std::vector<std::string>* only = nullptr) {
    std::vector<std::string> faults;
    std::map<std::string, const UserControl*> twins;
    const std::vector<UserControl> secondControls = userControls(second);
    for (const UserControl& control : secondControls) {
        twins[control.name] = &control;
    }
    for (const UserControl& control : userControls(first)) {
        if (only != nullptr && std::find(only->begin(), only->end(), control.name) == only->end()) {
            continue;
        }
        const auto twin = twins.find(control.name);
        if (twin == twins.end()) {
            faults.push_back(control.name + ": not on the second editor's page");
            continue;
        }
        const wxWindow& a = *control.window;
        const wxWindow& b = *twin->second->window;
        if (!inUse(a) || !inUse(b) || appliesPresets(b)) {
            continue;
        }
        const double shownFirst = shownValue(a, control.kind);
        const double shownSecond = shownValue(b, control.kind);
        if (std::abs(shownFirst - shownSecond) > 0.005) {
            std::ostringstream line;
            line << control.name << ": " << shownFirst << " in the first editor, " << shownSecond << " in the second";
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
