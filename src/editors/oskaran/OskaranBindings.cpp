#include "editors/oskaran/OskaranBindings.h"

#include "editors/oskaran/OskaranEngines.h"
#include "editors/oskaran/OskaranLayout.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace orvel::oskaran {

namespace {

using K = BoundControl;

// One field of an engine group, engine A's control, key and parameter beside
// engine B's (B's parameter is A's plus 24 but for the size and subdivision).
struct EngineField {
    int idA;
    int idB;
    K kind;
    std::string_view keyA;
    std::string_view keyB;
    int paramA;
    int paramB;
};

constexpr int kParamStepB = 24;

// The knobs in id order (which is not the block's order: Bass before Output,
// Pre-Delay Mod Depth before Mod Rate), then the group's choices.
constexpr EngineField kEngineFields[] = {
    {kTimeKnobA + 0, kTimeKnobB + 0, K::knob, "time_a", "time_b", 2, 2 + kParamStepB},
    {kTimeKnobA + 1, kTimeKnobB + 1, K::knob, "mix_a", "mix_b", 3, 3 + kParamStepB},
    {kTimeKnobA + 2, kTimeKnobB + 2, K::knob, "pre_delay_a", "pre_delay_b", 4, 4 + kParamStepB},
    {kTimeKnobA + 3, kTimeKnobB + 3, K::knob, "treble_a", "treble_b", 5, 5 + kParamStepB},
    {kTimeKnobA + 4, kTimeKnobB + 4, K::knob, "bass_a", "bass_b", 7, 7 + kParamStepB},
    {kTimeKnobA + 5, kTimeKnobB + 5, K::knob, "output_a", "output_b", 6, 6 + kParamStepB},
    {kTimeKnobA + 6, kTimeKnobB + 6, K::knob, "diffusion_a", "diffusion_b", 8, 8 + kParamStepB},
    {kTimeKnobA + 7, kTimeKnobB + 7, K::knob, "mod_depth_a", "mod_depth_b", 9, 9 + kParamStepB},
    {kTimeKnobA + 8, kTimeKnobB + 8, K::knob, "pre_delay_mod_depth_a", "pre_delay_mod_depth_b", 12, 12 + kParamStepB},
    {kTimeKnobA + 9, kTimeKnobB + 9, K::knob, "mod_rate_a", "mod_rate_b", 10, 10 + kParamStepB},
    {kTimeKnobA + 10, kTimeKnobB + 10, K::knob, "pre_delay_feedback_a", "pre_delay_feedback_b", 11, 11 + kParamStepB},
    // Its bits 4-6 share the byte with the size's bits 0-3; each key carries its own bits.
    {kInputLowCutKnobA, kInputLowCutKnobB, K::knob, "input_low_cut_a", "input_low_cut_b", 14, 14 + kParamStepB},
    {kSizeChoiceA, kSizeChoiceB, K::listChoice, "size_a", "size_b", 59, 60},
    {kControl1ChoiceA + 0, kControl1ChoiceB + 0, K::listChoice, "control_assign_1_a", "control_assign_1_b", 21,
     21 + kParamStepB},
    {kControl1ChoiceA + 1, kControl1ChoiceB + 1, K::listChoice, "control_assign_2_a", "control_assign_2_b", 22,
     22 + kParamStepB},
    {kControl1ChoiceA + 2, kControl1ChoiceB + 2, K::listChoice, "switch_assign_tap_a", "switch_assign_tap_b", 23,
     23 + kParamStepB},
    {kControl1ChoiceA + 3, kControl1ChoiceB + 3, K::listChoice, "switch_assign_hold_a", "switch_assign_hold_b", 24,
     24 + kParamStepB},
    {kSubdivisionChoiceA, kSubdivisionChoiceB, K::listChoice, "beat_division_a", "beat_division_b", 63, 64},
};

// The settings both engines share, one control each.
struct SharedField {
    int id;
    K kind;
    std::string_view key;
    int param;
};

constexpr SharedField kSharedFields[] = {
    {kRoutingChoice, K::listChoice, "routing_option", 53},
    // Shares its id with engine A's Input Low Cut knob.
    {kOnOffChoice, K::listChoice, "engaged", 143},
    {kDualControl1Knob, K::knob, "dual_control_1", 57},
    {kDualControl2Knob, K::knob, "dual_control_2", 58},
    {kDualDryKnob, K::knob, "dual_dry_level", 49},
    {kDualTapChoice, K::listChoice, "dual_switch_tap", 61},
    {kDualHoldChoice, K::listChoice, "dual_switch_hold", 62},
    {kSpilloverChoice, K::listChoice, "spillover_time", 51},
    {kKillSendCheck, K::checkBox, "spillover_kill_send", 52},
    // Shares its id with the second row's Min spin.
    {kExternalEnableCheck, K::checkBox, "external_control_enable", 140},
    {kMidiClockSyncCheck, K::checkBox, "midi_clock_sync", 65},
};

// One external-control row: source, target, minimum and maximum, whose
// parameters run in steps of four from the row's source.
struct ExternalRow {
    int sourceId;
    int targetId;
    int minId;
    int maxId;
    std::string_view source;
    std::string_view target;
    std::string_view minimum;
    std::string_view maximum;
    int sourceParam;
};

constexpr ExternalRow kExternalRows[] = {
    {kSourceChoice1, kTargetChoice1, kMinSpin1, kMaxSpin1, "external_control_0_source", "external_control_0_assign",
     "external_control_0_min", "external_control_0_max", 128},
    {kSourceChoice2, kTargetChoice2, kMinSpin2, kMaxSpin2, "external_control_1_source", "external_control_1_assign",
     "external_control_1_min", "external_control_1_max", 132},
    {kSourceChoice3, kTargetChoice3, kMinSpin3, kMaxSpin3, "external_control_2_source", "external_control_2_assign",
     "external_control_2_min", "external_control_2_max", 136},
};

constexpr std::size_t kRuleRowCount = 3;
constexpr std::size_t kRowCount =
    2 * std::size(kEngineFields) + kRuleRowCount + std::size(kSharedFields) + 4 * std::size(kExternalRows);
using Rows = std::array<ControlBinding, kRowCount>;

constexpr std::size_t kTargetCount = 41;

// The "Control Option" items' codes, in item order, from the engine tables.
std::span<const std::uint8_t> targetCodes() {
    static const std::array<std::uint8_t, kTargetCount> codes = [] {
        std::array<std::uint8_t, kTargetCount> built{};
        const std::span<const TargetRow> rows = targetRows();
        for (std::size_t i = 0; i < built.size() && i < rows.size(); ++i) {
            built[i] = rows[i].code;
        }
        return built;
    }();
    return codes;
}

constexpr ControlBinding row(int id, K kind, std::string_view key, int param) {
    ControlBinding binding;
    binding.controlId = id;
    binding.control = kind;
    binding.key = key;
    binding.paramId = param;
    binding.form = SendForm::param;
    return binding;
}

constexpr ControlBinding ruleRow(int id, std::uint8_t rule, std::string_view key, int param) {
    ControlBinding binding = row(id, K::listChoice, key, param);
    binding.rule = rule;
    return binding;
}

Rows makeBindings() {
    Rows rows{};
    std::size_t n = 0;
    auto add = [&](const ControlBinding& binding) { rows.at(n++) = binding; };

    // The mode and engine choices: the editor's rules store, send and rebuild.
    add(ruleRow(kModeChoice, kRuleMode, "mode", 50));
    add(ruleRow(kEngineChoiceA, kRuleEngineA, "engine_a", 141));
    add(ruleRow(kEngineChoiceB, kRuleEngineB, "engine_b", 142));

    for (const EngineField& field : kEngineFields) {
        add(row(field.idA, field.kind, field.keyA, field.paramA));
    }
    for (const EngineField& field : kEngineFields) {
        add(row(field.idB, field.kind, field.keyB, field.paramB));
    }
    for (const SharedField& field : kSharedFields) {
        add(row(field.id, field.kind, field.key, field.param));
    }
    const std::span<const std::uint8_t> codes = targetCodes();
    for (const ExternalRow& external : kExternalRows) {
        add(row(external.sourceId, K::listChoice, external.source, external.sourceParam));
        ControlBinding target = row(external.targetId, K::listChoice, external.target, external.sourceParam + 1);
        target.transform = ValueTransform::codeTable;
        target.codes = codes;
        add(target);
        ControlBinding minimum = row(external.minId, K::spin, external.minimum, external.sourceParam + 2);
        minimum.transform = ValueTransform::percentOf254;
        add(minimum);
        ControlBinding maximum = row(external.maxId, K::spin, external.maximum, external.sourceParam + 3);
        maximum.transform = ValueTransform::percentOf254;
        add(maximum);
    }
    return rows;
}

}  // namespace

std::span<const ControlBinding> oskaranBindings() {
    static const Rows rows = makeBindings();
    return rows;
}

}  // namespace orvel::oskaran
