// The Oskaran editor's binding table against the editor built on an emulated
// 262: the table is sound for the model's keys, parameters and link; every
// control of the editor that stores and sends a value is bound once with the
// event it raises, and every row reaches a control of its kind; the mode and
// engine choices are the editor's rule rows.

#include "OskaranTestRig.h"
#include "documents/PresetKeyTables.h"
#include "editors/kit/ControlBinding.h"
#include "editors/oskaran/OskaranBindings.h"
#include "editors/oskaran/OskaranLayout.h"
#include "editors/oskaran/wxtyEngineControlsBase.h"
#include "widgets/wxtyColorKnob.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/spinctrl.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using orvel::BoundControl;
using orvel::ControlBinding;
using Slot = std::pair<int, wxEventType>;  // control id, change event

// The kind of bound control a window is; nothing for a window the kit does not bind.
std::optional<BoundControl> kindOf(const wxWindow& window) {
    if (dynamic_cast<const wxtyColorKnob*>(&window) != nullptr) {
        return BoundControl::knob;
    }
    if (dynamic_cast<const wxChoice*>(&window) != nullptr) {
        return BoundControl::listChoice;
    }
    if (dynamic_cast<const wxCheckBox*>(&window) != nullptr) {
        return BoundControl::checkBox;
    }
    if (dynamic_cast<const wxSpinCtrlDouble*>(&window) != nullptr) {
        return BoundControl::spin;
    }
    return std::nullopt;
}

// The value controls under `root` by id and event, counted; the engine
// panels' controls store and send through their panel, not the table.
void collectControls(const wxWindow& root, std::map<Slot, int>& found) {
    for (const wxWindow* child : root.GetChildren()) {
        if (dynamic_cast<const wxtyEngineControlsBase*>(child) != nullptr) {
            continue;
        }
        if (const auto kind = kindOf(*child)) {
            ++found[{child->GetId(), orvel::changeEventOf(*kind)}];
        }
        collectControls(*child, found);
    }
}

class OskaranBindings : public orvel::test::OskaranRig {
protected:
    OskaranBindings() { bed.device().queryDeviceInfo(); }

    orvel::test::Oskaran262 bed{orvel::test::emulated262()};
};

// The parameter numbers the editor sends that the pedal's own parameter list
// (the one its MIDI map names) does not hold: the assignments, sizes,
// subdivisions, spillover, dual-mode switches, clock sync, external control
// and on/off have numbers of the editor's own, which the pedal takes all the same.
const std::vector<int> kEditorOwnNumbers{21, 22,  23,  24,  45,  46,  47,  48,  51,  52,  59,  60,  61,  62,  63, 64,
                                         65, 128, 129, 130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 143};

TEST_F(OskaranBindings, TheTableIsSoundForTheModelsKeysParametersAndLink) {
    open(&bed.device());
    ASSERT_NE(editor->GetLink(), nullptr);
    std::vector<int> ids = orvel::parameterIds(bed.device());
    ASSERT_FALSE(ids.empty());
    ids.insert(ids.end(), kEditorOwnNumbers.begin(), kEditorOwnNumbers.end());
    EXPECT_EQ(
        orvel::checkBindings(orvel::oskaran::oskaranBindings(), orvel::kOskaranPresetKeys, ids, editor->GetLink()),
        std::vector<std::string>{});
}

TEST_F(OskaranBindings, EveryValueControlIsBoundOnceByItsEventAndEveryRowReachesOne) {
    open(&bed.device());
    std::map<Slot, int> controls;
    collectControls(*editor, controls);
    std::map<Slot, int> rows;
    for (const ControlBinding& row : orvel::oskaran::oskaranBindings()) {
        ++rows[{row.controlId, orvel::changeEventOf(row.control)}];
    }
    for (const auto& [slot, count] : controls) {
        SCOPED_TRACE(slot.first);
        EXPECT_EQ(count, 1) << "one control per id and event";
        EXPECT_EQ(rows[slot], 1) << "bound once with its event";
    }
    for (const auto& [slot, count] : rows) {
        EXPECT_TRUE(controls.contains(slot)) << "a row no control of its kind raises: " << slot.first;
    }
    // The two shared ids carry a control of each kind.
    namespace ids = orvel::oskaran;
    EXPECT_EQ(controls.count({ids::kInputLowCutKnobA, wxEVT_COLOR_KNOB_CHANGED}), 1u);
    EXPECT_EQ(controls.count({ids::kOnOffChoice, wxEVT_CHOICE}), 1u);
    EXPECT_EQ(controls.count({ids::kExternalEnableCheck, wxEVT_CHECKBOX}), 1u);
    EXPECT_EQ(controls.count({ids::kMinSpin2, wxEVT_SPINCTRLDOUBLE}), 1u);
}

// The mode and the engines go to the editor's rules, each under its own code,
// naming the field it stores and the number it sends; no other row is a rule.
TEST(OskaranBindingRules, ModeAndEnginesAreTheEditorsRuleRows) {
    namespace osk = orvel::oskaran;
    struct Rule {
        int id;
        std::uint8_t code;
        const char* key;
        int param;
    };
    const Rule rules[] = {
        {osk::kModeChoice, osk::kRuleMode, "mode", 50},
        {osk::kEngineChoiceA, osk::kRuleEngineA, "engine_a", 141},
        {osk::kEngineChoiceB, osk::kRuleEngineB, "engine_b", 142},
    };
    EXPECT_NE(osk::kRuleMode, osk::kRuleEngineA);
    EXPECT_NE(osk::kRuleMode, osk::kRuleEngineB);
    EXPECT_NE(osk::kRuleEngineA, osk::kRuleEngineB);
    int ruleRows = 0;
    for (const ControlBinding& row : osk::oskaranBindings()) {
        if (row.rule == 0) {
            continue;
        }
        ++ruleRows;
        SCOPED_TRACE(row.controlId);
        const Rule* expected = nullptr;
        for (const Rule& rule : rules) {
            if (rule.id == row.controlId) {
                expected = &rule;
            }
        }
        ASSERT_NE(expected, nullptr) << "a rule row of a control the kit should store and send";
        EXPECT_EQ(row.control, BoundControl::listChoice);
        EXPECT_EQ(row.rule, expected->code);
        EXPECT_EQ(row.key, expected->key);
        EXPECT_EQ(row.paramId, expected->param);
    }
    EXPECT_EQ(ruleRows, 3);
}

}  // namespace
