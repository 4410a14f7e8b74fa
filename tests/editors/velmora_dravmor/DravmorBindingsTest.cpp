// The Dravmor editor's binding table against the editor built on an emulated
// 263: the table is sound for the model's keys, parameters and link; every
// control of the editor that stores or sends a value is bound once with the
// event it raises, and every row reaches a control of its kind; the controls
// whose change does more than store their value are the editor's rule rows.

#include "BindingCensus.h"
#include "DravmorTestRig.h"
#include "documents/PresetKeyTables.h"
#include "editors/kit/ControlBinding.h"
#include "editors/velmora_dravmor/DravmorBindings.h"
#include "editors/velmora_dravmor/DravmorLayout.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomToggle.h"

#include <gtest/gtest.h>
#include <wx/spinctrl.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using orvel::BoundControl;
using orvel::ControlBinding;
using orvel::test::collectControls;
using Slot = std::pair<int, wxEventType>;  // control id, change event

// The kind of bound control a window is; nothing for a window the kit does not bind.
std::optional<BoundControl> dravmorKindOf(const wxWindow& window) {
    if (dynamic_cast<const wxtyColorKnob*>(&window) != nullptr) {
        return BoundControl::knob;
    }
    if (dynamic_cast<const wxtyCustomChoice*>(&window) != nullptr) {
        return BoundControl::choice;
    }
    if (dynamic_cast<const wxtyCustomToggle*>(&window) != nullptr) {
        return BoundControl::toggle;
    }
    if (dynamic_cast<const wxSpinCtrlDouble*>(&window) != nullptr) {
        return BoundControl::spin;
    }
    if (const auto* panel = dynamic_cast<const wxtyCustomPanel*>(&window); panel != nullptr && panel->HasSwitch()) {
        return BoundControl::panelSwitch;
    }
    return std::nullopt;
}

// The numbers the editor sends that the pedal's own parameter list (the one
// its MIDI map names) does not hold: the dry level, clock sync, I/O routing,
// split stereo and the external controls.
const std::vector<int> kEditorOwnNumbers{30,  33,  35,  38,  128, 129, 130, 131, 132,
                                         133, 134, 135, 136, 137, 138, 139, 140};

class DravmorBindings : public orvel::test::DravmorRig {
protected:
    DravmorBindings() { bed.device().queryDeviceInfo(); }

    orvel::test::Dravmor263 bed{orvel::test::emulated263()};
};

TEST_F(DravmorBindings, TheTableIsSoundForTheModelsKeysParametersAndLink) {
    open(&bed.device());
    ASSERT_NE(editor->GetLink(), nullptr);
    std::vector<int> ids = orvel::parameterIds(bed.device());
    ASSERT_FALSE(ids.empty());
    ids.insert(ids.end(), kEditorOwnNumbers.begin(), kEditorOwnNumbers.end());
    EXPECT_EQ(
        orvel::checkBindings(orvel::dravmor::dravmorBindings(), orvel::kDravmorPresetKeys, ids, editor->GetLink()),
        std::vector<std::string>{});
}

TEST_F(DravmorBindings, EveryValueControlIsBoundOnceByItsEventAndEveryRowReachesOne) {
    open(&bed.device());
    std::map<Slot, int> controls;
    collectControls(*editor, controls, dravmorKindOf);
    std::map<Slot, int> rows;
    for (const ControlBinding& row : orvel::dravmor::dravmorBindings()) {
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
    // The shared id carries a control of each kind.
    namespace ids = orvel::dravmor;
    EXPECT_EQ(controls.count({ids::kControl1KnobA, wxEVT_COLOR_KNOB_CHANGED}), 1u);
    EXPECT_EQ(controls.count({ids::kUnlockAToggle, wxEVT_CUSTOM_TOGGLE_CHANGED}), 1u);
}

// The rule rows: each under its own code, naming the field it stores (none
// for the unit toggles); no other row is a rule.
TEST(DravmorBindingRules, TheControlsWithAHandlerOfTheirOwnAreRuleRows) {
    namespace d = orvel::dravmor;
    struct Rule {
        int id;
        BoundControl kind;
        std::uint8_t code;
        std::string_view key;
    };
    const Rule rules[] = {
        {d::kEngineAChoice, BoundControl::choice, d::kRuleEngineA, "engine_a"},
        {d::kEngineBChoice, BoundControl::choice, d::kRuleEngineB, "engine_b"},
        {d::kUnlockAToggle, BoundControl::toggle, d::kRuleUnlockA, "unlock_a"},
        {d::kUnlockBToggle, BoundControl::toggle, d::kRuleUnlockB, "unlock_b"},
        {d::kRoutingModeChoice, BoundControl::choice, d::kRuleRoutingMode, "mode"},
        {d::kEngineAPanel, BoundControl::panelSwitch, d::kRuleEngageA, "engaged_a"},
        {d::kEngineBPanel, BoundControl::panelSwitch, d::kRuleEngageB, "engaged_b"},
        {d::kTempoSpin, BoundControl::spin, d::kRuleTempo, "tap_tempo_a"},
        {d::kBpmToggle, BoundControl::toggle, d::kRuleBpm, ""},
        {d::kMsToggle, BoundControl::toggle, d::kRuleMs, ""},
    };
    std::map<std::uint8_t, int> codes;
    int ruleRows = 0;
    for (const ControlBinding& row : d::dravmorBindings()) {
        if (row.rule == 0) {
            continue;
        }
        ++ruleRows;
        ++codes[row.rule];
        SCOPED_TRACE(row.controlId);
        const Rule* expected = nullptr;
        for (const Rule& rule : rules) {
            if (rule.id == row.controlId && rule.kind == row.control) {
                expected = &rule;
            }
        }
        ASSERT_NE(expected, nullptr) << "a rule row of a control the kit should store and send";
        EXPECT_EQ(row.rule, expected->code);
        EXPECT_EQ(row.key, expected->key);
    }
    EXPECT_EQ(ruleRows, static_cast<int>(std::size(rules)));
    EXPECT_EQ(codes.size(), std::size(rules)) << "every rule under a code of its own";
}

}  // namespace
