/*
 * Builds the table that ties the editor's controls to preset keys and parameter numbers. Constant
 * lists hold the rows in short form; makeBindings expands them into ControlBinding rows, adding a
 * rule code, a code table or percent scaling where a group needs one. Rule rows come first, then
 * the plain fields, the two stereo options and the external controls. dravmorBindings runs this
 * once, on first use, and afterwards returns a view of the same array.
 */
#include "editors/velmora_dravmor/DravmorBindings.h"

#include "editors/velmora_dravmor/DravmorLayout.h"
#include "editors/velmora_dravmor/DravmorTables.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace orvel::dravmor {

namespace {

using K = BoundControl;

// One plain field: the control's value is the field's.
struct Field {
    int id;
    K kind;
    std::string_view key;
    int param;
};

// Engine B's knobs sit 14 parameters above engine A's. In id order, which
// is not the block's: the mix knob comes after the control knobs.
constexpr Field kFields[] = {
    {kTimeKnobA, K::knob, "delay_a", 2},
    {kFeedbackKnobA, K::knob, "feedback_a", 4},
    {kToneKnobA, K::knob, "tone_a", 5},
    // Shares its id with the "Unlock" toggle (a rule row of another kind).
    {kControl1KnobA, K::knob, "control1_a", 6},
    {kControl2KnobA, K::knob, "control2_a", 7},
    {kMixKnobA, K::knob, "mix_a", 3},
    {kOutputKnobA, K::knob, "output_a", 8},
    {kTapDivisionChoiceA, K::choice, "tap_tempo_division_a", 9},
    {kTimeKnobB, K::knob, "delay_b", 16},
    {kFeedbackKnobB, K::knob, "feedback_b", 18},
    {kToneKnobB, K::knob, "tone_b", 19},
    {kControl1KnobB, K::knob, "control1_b", 20},
    {kControl2KnobB, K::knob, "control2_b", 21},
    {kMixKnobB, K::knob, "mix_b", 17},
    {kOutputKnobB, K::knob, "output_b", 22},
    {kTapDivisionChoiceB, K::choice, "tap_tempo_division_b", 23},
    {kIoRoutingChoice, K::choice, "routing_option", 35},
    {kSplitStereoToggle, K::toggle, "split_stereo", 38},
    {kDryKnob, K::knob, "dual_dry_level", 30},
    {kMidiClockSyncToggle, K::toggle, "midi_clock_sync", 33},
    {kExternalPanel, K::panelSwitch, "ext_control_enable", 128},
};

// The stereo options store a ratio code, not the item's index.
constexpr Field kStereoFields[] = {
    {kStereoChoiceA, K::choice, "stereo_delay_division_a", 10},
    {kStereoChoiceB, K::choice, "stereo_delay_division_b", 24},
};

struct Rule {
    int id;
    K kind;
    DravmorRule rule;
    std::string_view key;  // empty: the row stores nothing
    // -1 where the row has no parameter: the two engine panel switches and the BPM and ms toggles.
    int param;
};

constexpr Rule kRules[] = {
    {kEngineAChoice, K::choice, kRuleEngineA, "engine_a", 1},
    {kEngineBChoice, K::choice, kRuleEngineB, "engine_b", 15},
    {kUnlockAToggle, K::toggle, kRuleUnlockA, "unlock_a", 36},
    {kUnlockBToggle, K::toggle, kRuleUnlockB, "unlock_b", 37},
    {kRoutingModeChoice, K::choice, kRuleRoutingMode, "mode", 34},
    {kEngineAPanel, K::panelSwitch, kRuleEngageA, "engaged_a", -1},
    {kEngineBPanel, K::panelSwitch, kRuleEngageB, "engaged_b", -1},
    {kTempoSpin, K::spin, kRuleTempo, "tap_tempo_a", 29},
    {kBpmToggle, K::toggle, kRuleBpm, {}, -1},
    {kMsToggle, K::toggle, kRuleMs, {}, -1},
};

// One external control: its four keys and its source parameter, the others
// following it.
struct External {
    // The assign, minimum and maximum parameters are not listed because makeBindings derives them
    // as sourceParam + 1, + 2 and + 3. The second control has 133 for its source, so 134, 135 and
    // 136 follow, and the third starts at 137.
    std::string_view source;
    std::string_view assign;
    std::string_view minimum;
    std::string_view maximum;
    int sourceParam;
};
constexpr External kExternals[kExternalRows] = {
    {"external_control_0_source", "external_control_0_assign", "external_control_0_min", "external_control_0_max", 129},
    {"external_control_1_source", "external_control_1_assign", "external_control_1_min", "external_control_1_max", 133},
    {"external_control_2_source", "external_control_2_assign", "external_control_2_min", "external_control_2_max", 137},
};

// Has to match what makeBindings adds: 21 plain fields, 2 stereo options, 10 rules and 4 rows for
// each of 3 external controls make 45. A new entry in a list is counted by itself, but a new kind
// of row per external control means raising the 4.
constexpr std::size_t kRowCount =
    std::size(kFields) + std::size(kStereoFields) + std::size(kRules) + 4 * std::size(kExternals);
using Rows = std::array<ControlBinding, kRowCount>;

// Fills in what all rows share. The rule, transform and codes keep ControlBinding's defaults
// unless the caller sets them afterwards, so a plain field can use the result unchanged.
constexpr ControlBinding row(int id, K kind, std::string_view key, int param) {
    ControlBinding binding;
    binding.controlId = id;
    binding.control = kind;
    binding.key = key;
    binding.paramId = param;
    binding.form = SendForm::param;
    return binding;
}

Rows makeBindings() {
    Rows rows{};
    std::size_t n = 0;
    // at() throws std::out_of_range if more rows are added than kRowCount allows. Too few would go
    // unnoticed and leave default rows at the end of the table.
    auto add = [&](const ControlBinding& binding) { rows.at(n++) = binding; };

    for (const Rule& rule : kRules) {
        ControlBinding binding = row(rule.id, rule.kind, rule.key, rule.param);
        binding.rule = rule.rule;
        add(binding);
    }
    for (const Field& field : kFields) {
        add(row(field.id, field.kind, field.key, field.param));
    }
    for (const Field& field : kStereoFields) {
        ControlBinding binding = row(field.id, field.kind, field.key, field.param);
        binding.transform = ValueTransform::codeTable;
        binding.codes = stereoOptionCodes();
        add(binding);
    }
    for (std::size_t i = 0; i < std::size(kExternals); ++i) {
        const External& external = kExternals[i];
        // The offset is added to the first id of each control group, so the ids for source,
        // option, minimum and maximum must each run consecutively over the three rows.
        // DravmorLayout.cpp numbers the windows in the same way.
        const int offset = static_cast<int>(i);
        add(row(kSourceChoice1 + offset, K::choice, external.source, external.sourceParam));
        ControlBinding assign = row(kOptionChoice1 + offset, K::choice, external.assign, external.sourceParam + 1);
        assign.transform = ValueTransform::codeTable;
        assign.codes = knobAssignments();
        add(assign);
        // Percentages on screen, 0-254 in the block.
        ControlBinding minimum = row(kMinSpin1 + offset, K::spin, external.minimum, external.sourceParam + 2);
        minimum.transform = ValueTransform::percentOf254;
        add(minimum);
        ControlBinding maximum = row(kMaxSpin1 + offset, K::spin, external.maximum, external.sourceParam + 3);
        maximum.transform = ValueTransform::percentOf254;
        add(maximum);
    }
    return rows;
}

}  // namespace

std::span<const ControlBinding> dravmorBindings() {
    // A function-local static is initialised once, even with concurrent first calls, and lives
    // until program exit, so callers may keep the returned span.
    static const Rows rows = makeBindings();
    return rows;
}

}  // namespace orvel::dravmor
