/*
 * Builds the fixed table that ties the editor's controls to fields of the block and to the way a
 * change is sent. Constant tables hold the plain cases, three small row makers turn an entry into
 * a ControlBinding, and makeBindings appends the results in one pass: parameter rows,
 * external-control rows, then rule rows. The table is built on the first call of velmoraBindings
 * and shared by later calls. Its rows hold control ids and no window pointers, so one table can
 * serve several editors.
 */
#include "editors/velmora_dravmor/VelmoraBindings.h"

#include "editors/velmora_dravmor/VelmoraLayout.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace orvel::velmora {

namespace {

using K = BoundControl;

// A control that stores its value into one field and sends it as one
// parameter, with the follow-up its change needs (0: none).
struct ParamField {
    int id;
    K kind;
    // The preset key that joins the row to its block field; it views a string literal, so it stays
    // valid for the whole run.
    std::string_view key;
    int param;
    int followUp;
};

// Parameters 3 and 4 are absent here because their controls show converted values; makeBindings
// adds them as rule rows. With 1, 2 and 5 to 42 that leaves 40 entries. An entry added here
// enlarges kRowCount by itself.
constexpr ParamField kParamFields[] = {
    // The engine: the hub editor shows it; the readouts follow it.
    {kEngineChoice, K::listChoice, "effect", 1, kFollowEngine},
    // Turning the time knob drops the tap value.
    {kTimeKnob, K::knob, "delay_time", 2, kFollowTimeKnob},
    {kFeedbackKnob, K::knob, "feedback", 5, 0},
    {kWetDryKnob, K::knob, "wet_dry_mix", 6, 0},
    {kModDepthKnob, K::knob, "mod_depth", 7, 0},
    {kModRateKnob, K::knob, "mod_rate", 8, 0},
    {kIntensityKnob, K::knob, "intensity", 9, 0},
    {kOutputKnob, K::knob, "output_level", 10, 0},
    {kDiffusionKnob, K::knob, "diffusion", 11, 0},
    {kDistortionKnob, K::knob, "distortion", 12, 0},
    {kHighPassKnob, K::knob, "high_pass_filter", 13, kFollowFilter + 2},
    {kLowPassKnob, K::knob, "low_pass_filter", 14, kFollowFilter + 1},
    {kSampleRateKnob, K::knob, "sample_rate_reduction", 15, kFollowFilter + 3},
    {kSweepFrequencyKnob, K::knob, "sweep_filter_frequency", 16, 0},
    {kSweepQKnob, K::knob, "sweep_filter_q", 17, 0},
    {kSweepDepthKnob, K::knob, "sweep_filter_depth", 18, 0},
    {kSweepMixKnob, K::knob, "sweep_filter_mix", 19, 0},
    {kWowDepthKnob, K::knob, "wow_flutter_depth", 20, 0},
    {kWowRateKnob, K::knob, "wow_flutter_rate", 21, 0},
    {kWowNoiseKnob, K::knob, "wow_modulation_noise", 22, 0},
    {kTremoloKnob, K::knob, "tremolo_depth", 23, 0},
    {kPitchChoice, K::listChoice, "pitch_shift_interval", 24, 0},
    {kTap1LevelKnob, K::knob, "tap_1_level", 25, 0},
    {kTap1PanKnob, K::knob, "tap_1_pan", 26, 0},
    {kTap2LevelKnob, K::knob, "tap_2_level", 27, 0},
    {kTap2PanKnob, K::knob, "tap_2_pan", 28, 0},
    // The ratio preset that matches it is shown.
    {kTap2TimeKnob, K::knob, "tap_2_delay_time", 29, kFollowTap2Time},
    {kInputLowPassKnob, K::knob, "input_low_pass_filter", 30, kFollowFilter + 0},
    {kFeedbackMaxChoice, K::listChoice, "feedback_max", 31, 0},
    {kLockToDelayToggle, K::toggleButton, "lfo_lock_delay_time", 32, 0},
    {kInvertLeftToggle, K::toggleButton, "invert_left_wet_phase", 33, 0},
    {kInvertRightToggle, K::toggleButton, "invert_right_wet_phase", 34, 0},
    {kRoutingChoice, K::listChoice, "io_routing_option", 35, 0},
    {kMultiFeedbackChoice, K::listChoice, "multi_feedback_mode", 36, 0},
    {kSumMonoToggle, K::toggleButton, "sum_lr_mono_output", 37, 0},
    {kOnOffChoice, K::listChoice, "on_off_status", 38, 0},
    {kAssignIntensityChoice, K::listChoice, "knob_assign_intensity", 39, 0},
    {kAssignModChoice, K::listChoice, "knob_assign_mod", 40, 0},
    {kAssignRateChoice, K::listChoice, "knob_assign_rate", 41, 0},
    {kTapDivisionChoice, K::listChoice, "tap_tempo_division", 42, 0},
};

// The controls of the external-control byte 36, each its own bits of it.
struct ExternalBits {
    int id;
    K kind;
    // Lowest bit of the field and its number of bits: shift 3 with width 2 covers bits 3 and 4, so
    // the values 0 to 3.
    std::uint8_t shift;
    std::uint8_t width;
};

// The ranges must not overlap, since these controls share one byte. Bits 5 to 7 belong to the
// control source, which has a rule row instead.
constexpr ExternalBits kExternalBits[] = {
    {kExternalEnableToggle, K::toggleButton, 0, 1},
    {kMidiClockSyncToggle, K::toggleButton, 1, 1},
    {kControlDestChoice, K::listChoice, 3, 2},
};

// Has to equal the number of ruleRow calls in makeBindings; unlike the two tables, it is counted
// by hand.
constexpr std::size_t kRuleRowCount = 5;
// With six mapping rows this is 40 + 3 + 2 + 12 + 5 = 62.
constexpr std::size_t kRowCount =
    std::size(kParamFields) + std::size(kExternalBits) + 2 + 2 * kMappingRows + kRuleRowCount;
using Rows = std::array<ControlBinding, kRowCount>;

constexpr ControlBinding paramRow(int id, K kind, std::string_view key, int param, int followUp) {
    ControlBinding binding;
    binding.controlId = id;
    binding.control = kind;
    binding.key = key;
    binding.paramId = param;
    binding.form = SendForm::param;
    binding.followUp = followUp;
    return binding;
}

// The external-control fields travel as the chunk of bytes 36-52.
constexpr ControlBinding chunkRow(int id, K kind, std::string_view key, int keyIndex = 0) {
    // No paramId is set, because the field has no parameter of its own to travel by. keyIndex
    // matters for the numbered mapping keys; other rows leave it at 0.
    ControlBinding binding;
    binding.controlId = id;
    binding.control = kind;
    binding.key = key;
    binding.keyIndex = keyIndex;
    binding.form = SendForm::chunk;
    return binding;
}

// The rule code is what tells apart rows that share a key and a parameter, so it must differ
// between them.
constexpr ControlBinding ruleRow(int id, K kind, std::uint8_t rule, std::string_view key, int param, SendForm form) {
    ControlBinding binding;
    binding.controlId = id;
    binding.control = kind;
    binding.key = key;
    binding.paramId = param;
    binding.form = form;
    binding.rule = rule;
    return binding;
}

Rows makeBindings() {
    Rows rows{};
    std::size_t n = 0;
    // The checked at() throws if more rows are added than kRowCount allows. Too few rows go
    // unnoticed and leave default-made ones at the end, so the count and the calls below must
    // change together.
    auto add = [&](const ControlBinding& binding) { rows.at(n++) = binding; };

    for (const ParamField& field : kParamFields) {
        ControlBinding binding = paramRow(field.id, field.kind, field.key, field.param, field.followUp);
        // The hub editor's cell shows the engine.
        binding.notifiesHubPedal = field.id == kEngineChoice;
        add(binding);
    }
    for (const ExternalBits& bits : kExternalBits) {
        // These rows share one key; the shift and width set next are what separate them.
        ControlBinding binding = chunkRow(bits.id, bits.kind, "ext_control_mode");
        binding.bitShift = bits.shift;
        binding.bitWidth = bits.width;
        add(binding);
    }
    add(chunkRow(kControlRangeSpin, K::spin, "control_range"));
    add(chunkRow(kControlMinSpin, K::spin, "control_min"));
    for (int row = 0; row < kMappingRows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        // The key stays a pattern and the row number goes beside it in keyIndex. For row 2 the
        // follow-up is 20 + 2 = 22, the same for minimum and maximum, as both belong to one
        // mapping.
        ControlBinding minimum = chunkRow(kMappingMinIds[r], K::knob, "extmin_%d", row);
        minimum.followUp = kFollowMapping + row;
        add(minimum);
        ControlBinding maximum = chunkRow(kMappingMaxIds[r], K::knob, "extmax_%d", row);
        maximum.followUp = kFollowMapping + row;
        add(maximum);
    }

    add(ruleRow(kMaxTimeSpin, K::customSpin, kRuleMaxTime, "max_delay_time", 3, SendForm::param));
    // The ms and BPM spins are two views of one tap value, hence the same key and parameter 4
    // under different rules.
    add(ruleRow(kMsSpin, K::customSpin, kRuleTimeMs, "tap_tempo", 4, SendForm::param));
    add(ruleRow(kBpmSpin, K::customSpin, kRuleTimeBpm, "tap_tempo", 4, SendForm::param));
    // Shares its key and parameter 29 with the tap 2 time knob's plain row above.
    add(ruleRow(kTap2RatioChoice, K::listChoice, kRuleTap2Ratio, "tap_2_delay_time", 29, SendForm::param));
    // Passes -1 for the parameter because the source goes out with the chunk.
    add(ruleRow(kControlSourceChoice, K::listChoice, kRuleControlSource, "ext_control_mode", -1, SendForm::chunk));
    return rows;
}

}  // namespace

std::span<const ControlBinding> velmoraBindings() {
    // A function-local static is built once, on first use, and lives until the program ends, so
    // the returned span stays valid.
    static const Rows rows = makeBindings();
    return rows;
}

}  // namespace orvel::velmora
