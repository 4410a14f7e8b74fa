// The Velmora editor's binding table against the editor built on an emulated
// 260: the table is sound for the model's keys, parameters and link; every
// control that stores and sends a value is bound once with the event it
// raises (the tap button is the one handler bound apart), every row reaches
// a control of its kind, and the rule rows are the controls whose value is
// not their field's.

#include "BindingCensus.h"
#include "VelmoraTestRig.h"
#include "documents/PresetKeyTables.h"
#include "editors/kit/ControlBinding.h"
#include "editors/velmora_dravmor/VelmoraBindings.h"
#include "editors/velmora_dravmor/VelmoraLayout.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomSpin.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/spinctrl.h>
#include <wx/tglbtn.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using orvel::BoundControl;
using orvel::ControlBinding;
using orvel::SendForm;
using orvel::test::collectControls;
using Slot = std::pair<int, wxEventType>;  // control id, change event
namespace vm = orvel::velmora;

std::optional<BoundControl> velmoraKindOf(const wxWindow& window) {
    if (dynamic_cast<const wxtyColorKnob*>(&window) != nullptr) {
        return BoundControl::knob;
    }
    if (dynamic_cast<const wxChoice*>(&window) != nullptr) {
        return BoundControl::listChoice;
    }
    if (dynamic_cast<const wxToggleButton*>(&window) != nullptr) {
        return BoundControl::toggleButton;
    }
    if (dynamic_cast<const wxSpinCtrlDouble*>(&window) != nullptr) {
        return BoundControl::spin;
    }
    if (dynamic_cast<const wxtyCustomSpin*>(&window) != nullptr) {
        return BoundControl::customSpin;
    }
    return std::nullopt;
}

class VelmoraBindings : public orvel::test::VelmoraRig {
protected:
    VelmoraBindings() { bed.device().queryDeviceInfo(); }

    orvel::test::Velmora260 bed{orvel::test::emulated260()};
};

TEST_F(VelmoraBindings, TheTableIsSoundForTheModelsKeysParametersAndLink) {
    open(&bed.device());
    ASSERT_NE(editor->GetLink(), nullptr);
    const std::vector<int> ids = orvel::parameterIds(bed.device());
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(orvel::checkBindings(vm::velmoraBindings(), orvel::kVelmoraPresetKeys, ids, editor->GetLink()),
              std::vector<std::string>{});
}

TEST_F(VelmoraBindings, EveryValueControlIsBoundOnceByItsEventAndEveryRowReachesOne) {
    open(&bed.device());
    std::map<Slot, int> controls;
    collectControls(*editor, controls, velmoraKindOf);
    std::map<Slot, int> rows;
    for (const ControlBinding& row : vm::velmoraBindings()) {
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
    // With the tap button, the editor's 63 handlers.
    EXPECT_EQ(vm::velmoraBindings().size(), 62u);
    EXPECT_EQ(controls.size(), 62u);
}

// The controls whose value is not their field's go to the editor's rules,
// each under its own code; the external-control fields travel as the chunk,
// every other row as its one parameter.
TEST(VelmoraBindingRules, RuleRowsAndSendForms) {
    struct Rule {
        int id;
        std::uint8_t code;
        const char* key;
        BoundControl kind;
    };
    const Rule rules[] = {
        {vm::kMaxTimeSpin, vm::kRuleMaxTime, "max_delay_time", BoundControl::customSpin},
        {vm::kMsSpin, vm::kRuleTimeMs, "tap_tempo", BoundControl::customSpin},
        {vm::kBpmSpin, vm::kRuleTimeBpm, "tap_tempo", BoundControl::customSpin},
        {vm::kTap2RatioChoice, vm::kRuleTap2Ratio, "tap_2_delay_time", BoundControl::listChoice},
        {vm::kControlSourceChoice, vm::kRuleControlSource, "ext_control_mode", BoundControl::listChoice},
    };
    int ruleRows = 0;
    int chunkRows = 0;
    for (const ControlBinding& row : vm::velmoraBindings()) {
        SCOPED_TRACE(row.controlId);
        if (row.rule != 0) {
            ++ruleRows;
            const Rule* expected = nullptr;
            for (const Rule& rule : rules) {
                expected = rule.id == row.controlId ? &rule : expected;
            }
            ASSERT_NE(expected, nullptr) << "a rule row of a control the kit should store and send";
            EXPECT_EQ(row.rule, expected->code);
            EXPECT_EQ(row.key, expected->key);
            EXPECT_EQ(row.control, expected->kind);
            continue;
        }
        const bool external = row.key == "ext_control_mode" || row.key == "extmin_%d" || row.key == "extmax_%d" ||
                              row.key == "control_range" || row.key == "control_min";
        EXPECT_EQ(row.form, external ? SendForm::chunk : SendForm::param) << row.key;
        if (external) {
            ++chunkRows;
        } else {
            EXPECT_GE(row.paramId, 1);
            EXPECT_LE(row.paramId, 42);
        }
        // Only the engine is news to the hub editor.
        EXPECT_EQ(row.notifiesHubPedal, row.key == "effect");
    }
    EXPECT_EQ(ruleRows, 5);
    EXPECT_EQ(chunkRows, 17);
}

}  // namespace
