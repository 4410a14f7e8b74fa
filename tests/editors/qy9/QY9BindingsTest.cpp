// The synth editor's binding table against the editor built on an emulated
// 249: the table is sound for the model's keys, parameters and link; every
// control a user changes is bound once, by a row with the event it raises or
// by the handlers bound apart (tap, tempo spin, Hz/BPM, pattern choices,
// sequencer bars); every row reaches a control of its kind.

#include "QY9TestRig.h"
#include "documents/PresetKeyTables.h"
#include "editors/kit/ControlBinding.h"
#include "editors/qy9/QY9Bindings.h"
#include "editors/qy9/QY9Layout.h"
#include "widgets/CustomControlEvents.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSequencer.h"
#include "widgets/wxtyCustomToggle.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/spinctrl.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using orvel::test::Emulated249;
namespace q = orvel::qy9;
using Slot = std::pair<int, wxEventType>;  // control id, change event

std::optional<wxEventType> changeEventOfWindow(const wxWindow& window) {
    if (dynamic_cast<const wxtyColorKnob*>(&window) != nullptr) {
        return wxEVT_COLOR_KNOB_CHANGED;
    }
    if (dynamic_cast<const wxtyCustomChoice*>(&window) != nullptr) {
        return wxEVT_CUSTOM_CHOICE_CHANGED;
    }
    if (dynamic_cast<const wxtyCustomToggle*>(&window) != nullptr) {
        return wxEVT_CUSTOM_TOGGLE_CHANGED;
    }
    if (dynamic_cast<const wxSpinCtrlDouble*>(&window) != nullptr) {
        return wxEVT_SPINCTRLDOUBLE;
    }
    if (dynamic_cast<const wxtyCustomSequencer*>(&window) != nullptr) {
        return wxEVT_CUSTOM_SEQUENCER_CHANGED;
    }
    if (dynamic_cast<const wxButton*>(&window) != nullptr) {
        return wxEVT_BUTTON;
    }
    if (const auto* panel = dynamic_cast<const wxtyCustomPanel*>(&window); panel != nullptr && panel->HasSwitch()) {
        return wxEVT_CUSTOM_PANEL_SWITCH;
    }
    return std::nullopt;
}

void collectControls(const wxWindow& root, std::map<Slot, int>& found) {
    for (const wxWindow* child : root.GetChildren()) {
        if (const auto type = changeEventOfWindow(*child)) {
            ++found[{child->GetId(), *type}];
        }
        if (const auto* panel = dynamic_cast<const wxtyCustomPanel*>(child);
            panel != nullptr && panel->HasResetLink()) {
            ++found[{child->GetId(), wxEVT_CUSTOM_PANEL_RESET}];
        }
        collectControls(*child, found);
    }
}

// The controls whose handlers no row carries.
std::set<Slot> boundApart() {
    std::set<Slot> slots{
        {q::kLfoTap, wxEVT_BUTTON},
        {q::kLfoTempo, wxEVT_SPINCTRLDOUBLE},
        {q::kLfoHz, wxEVT_CUSTOM_TOGGLE_CHANGED},
        {q::kLfoBpm, wxEVT_CUSTOM_TOGGLE_CHANGED},
    };
    for (int s = 0; s < 2; ++s) {
        slots.insert({q::sequencerId(s, q::kSequencerPattern), wxEVT_CUSTOM_CHOICE_CHANGED});
        slots.insert({q::sequencerId(s, q::kSequencerDisplay), wxEVT_CUSTOM_SEQUENCER_CHANGED});
    }
    return slots;
}

class QY9Bindings : public orvel::test::QY9Rig {
protected:
    Emulated249 pedal{1, 20};
};

TEST_F(QY9Bindings, TheTableIsSoundForTheModelsKeysParametersAndLink) {
    construct(&pedal.device());
    ASSERT_NE(editor->GetLink(), nullptr);
    const std::vector<int> ids = orvel::parameterIds(pedal.device());
    ASSERT_FALSE(ids.empty());
    // The device's own parameter list ends at 170; the pedal takes the
    // preset recall state as 171 all the same (the handler tests send it).
    EXPECT_EQ(orvel::checkBindings(q::qy9Bindings(), orvel::kQY9PresetKeys, ids, editor->GetLink()),
              std::vector<std::string>{"control 25311 (on_off_status): the device lists no parameter 171"});
}

TEST_F(QY9Bindings, EveryControlIsHandledOnceByItsEventAndEveryRowReachesOne) {
    construct(&pedal.device());
    std::map<Slot, int> controls;
    collectControls(*editor, controls);

    std::map<Slot, int> handled;
    for (const orvel::ControlBinding& row : q::qy9Bindings()) {
        ++handled[{row.controlId, orvel::changeEventOf(row.control)}];
    }
    for (const Slot& slot : boundApart()) {
        ++handled[slot];
    }
    for (const auto& [slot, count] : controls) {
        SCOPED_TRACE("control " + std::to_string(slot.first));
        EXPECT_EQ(count, 1) << "one window per id and kind";
        EXPECT_EQ(handled.count(slot), 1u) << "not handled";
    }
    for (const auto& [slot, count] : handled) {
        SCOPED_TRACE("handled " + std::to_string(slot.first));
        EXPECT_EQ(count, 1) << "handled twice";
        EXPECT_EQ(controls.count(slot), 1u) << "no control of its kind";
    }
    // Per event type, as the page has them; with the text-enter handler of
    // every spin, one handler per control.
    std::map<wxEventType, int> perType;
    for (const auto& [slot, count] : handled) {
        perType[slot.second] += count;
    }
    EXPECT_EQ(perType[wxEVT_COLOR_KNOB_CHANGED], 56);
    EXPECT_EQ(perType[wxEVT_CUSTOM_CHOICE_CHANGED], 71);
    EXPECT_EQ(perType[wxEVT_CUSTOM_TOGGLE_CHANGED], 10);
    EXPECT_EQ(perType[wxEVT_CUSTOM_SEQUENCER_CHANGED], 2);
    EXPECT_EQ(perType[wxEVT_CUSTOM_PANEL_SWITCH], 11);
    EXPECT_EQ(perType[wxEVT_CUSTOM_PANEL_RESET], 1);
    EXPECT_EQ(perType[wxEVT_BUTTON], 1);
    EXPECT_EQ(perType[wxEVT_SPINCTRLDOUBLE], 8);
}

}  // namespace
