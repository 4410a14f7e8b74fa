#include "editors/brovel/BrovelBindings.h"

#include "editors/brovel/BrovelLayout.h"
#include "editors/brovel/BrovelRecord.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orvel::brovel {

namespace {

using K = BoundControl;
using T = ValueTransform;

struct Row {
    int id;
    K kind;
    std::string_view key;
    int parameter;
    int followUp = kFollowNone;
    T transform = T::none;
    int scale = 1;
    int offset = 0;  // the control shows the field plus this
    int keyIndex = 0;
    int element = 0;
    // Compressor rows only: B's control where it is not A's + kCompRowStride
    // (the makeup reference and attack switch sit in a panel of their own).
    int idB = 0;
};

// Compressor A's rows; every key ends in "_a".
constexpr Row kCompressorRows[] = {
    {kEnableAId, K::toggle, "enable_a", 0},
    {kMuteAId, K::toggle, "mute_a", 1},
    {kCompKneeWidthAId, K::choice, "knee_width_a", 2},
    {kCompTypeAId, K::choice, "type_a", 3, kFollowType},
    {kLaEnableAId, K::toggle, "lad_enable_a", 4},
    // Milliseconds in steps of 1/48.
    {kLaDelayAId, K::customSpin, "lad_time_a", 5, kFollowShowStored, T::scaled, 48},
    {kMugEnableAId, K::toggle, "mug_auto_enable_a", 30, kFollowMakeupAuto},
    {kMugIncAtkAId, K::toggle, "mug_inc_atk_a", 31, kFollowNone, T::none, 1, 0, 0, 0, kMugIncAtkBId},
    // -36 to -6 dB stored from 0.
    {kMugRefAId, K::customSpin, "mug_ref_a", 32, kFollowShowStored, T::scaled, 1, -36, 0, 0, kMugRefBId},
    {kMugAdjustAId, K::singleSlider, "mug_manual_a", 33, kFollowMakeupTrim},
};
constexpr std::size_t kCompressorRowCount = std::size(kCompressorRows);

constexpr Row kSharedRows[] = {
    {kAbCrossfadeId, K::knob, "ab_crossfade", 68},
    {kCompConfigId, K::choice, "config", 69, kFollowRouting},
    {kBandSplitId, K::choice, "band_split_freq", 70},
    {kRoutingOptionId, K::choice, "routing_option", 100},
    {kInput1GainId, K::knob, "input_gain_l", 71, kFollowInputGain1},
    {kInput2GainId, K::knob, "input_gain_r", 72, kFollowInputGain2},
    {kGateId, K::knob, "noise_gate", 81},
    // Parametric EQ: the bass frequency shown as 25-275 Hz, the others as steps.
    {kTonePanelId, K::panelSwitch, "tone_enable", 79},
    {kToneLocationId, K::choice, "tone_location", 80},
    {kBassId, K::knob, "bass", 73},
    {kBassFrequencyId, K::customSpin, "bass_freq", 74, kFollowNone, T::scaled, 1, 25},
    {kMidId, K::knob, "mid", 75},
    {kMidFrequencyId, K::customSpin, "mid_freq", 76},
    {kTrebleId, K::knob, "treble", 77},
    {kTrebleFrequencyId, K::customSpin, "treble_freq", 78},
    // Graphic EQ: each band's level goes with its band as the element byte.
    {kEqPanelId, K::panelSwitch, "eq_enable", 90},
    {kGeqLocationId, K::choice, "eq_location", 91},
    {kEq1Id, K::singleSlider, "eq_level_%d", 82, kFollowNone, T::none, 1, 0, 0, 0},
    {kEq1Id + 1, K::singleSlider, "eq_level_%d", 83, kFollowNone, T::none, 1, 0, 1, 1},
    {kEq1Id + 2, K::singleSlider, "eq_level_%d", 84, kFollowNone, T::none, 1, 0, 2, 2},
    {kEq1Id + 3, K::singleSlider, "eq_level_%d", 85, kFollowNone, T::none, 1, 0, 3, 3},
    {kEq1Id + 4, K::singleSlider, "eq_level_%d", 86, kFollowNone, T::none, 1, 0, 4, 4},
    {kEq1Id + 5, K::singleSlider, "eq_level_%d", 87, kFollowNone, T::none, 1, 0, 5, 5},
    {kEq1Id + 6, K::singleSlider, "eq_level_%d", 88, kFollowNone, T::none, 1, 0, 6, 6},
    {kEq1Id + 7, K::singleSlider, "eq_level_%d", 89, kFollowNone, T::none, 1, 0, 7, 7},
    // Knob assignment, knob k's choice at kKnobAssignPanelId + k.
    {kKnob1AssignId, K::choice, "knob_assign1", 92},
    {kKnob1AssignId + 1, K::choice, "knob_assign2", 93},
    {kKnob1AssignId + 2, K::choice, "knob_assign3", 94},
    {kKnob1AssignId + 3, K::choice, "knob_assign4", 95},
    {kKnob1AssignId + 4, K::choice, "knob_assign5", 96},
    {kKnob1AssignId + 5, K::choice, "knob_assign6", 97},
    {kKnob1AssignId + 6, K::choice, "knob_assign7", 98},
    {kKnob1AssignId + 7, K::choice, "knob_assign8", 99},
    // External control: set i's source, target, minimum and maximum are
    // parameters 114 + 4i to 117 + 4i.
    {kExtPanelId, K::panelSwitch, "ext_enable", 113},
    {kExtSource1Id, K::choice, "ext_source_%d", 114},
    {kExtOption1Id, K::choice, "ext_option_%d", 115},
    {kExtMin1Id, K::customSpin, "ext_min_%d", 116},
    {kExtMax1Id, K::customSpin, "ext_max_%d", 117},
    {kExtSource1Id + 1, K::choice, "ext_source_%d", 118, kFollowNone, T::none, 1, 0, 1},
    {kExtOption1Id + 1, K::choice, "ext_option_%d", 119, kFollowNone, T::none, 1, 0, 1},
    {kExtMin1Id + 1, K::customSpin, "ext_min_%d", 120, kFollowNone, T::none, 1, 0, 1},
    {kExtMax1Id + 1, K::customSpin, "ext_max_%d", 121, kFollowNone, T::none, 1, 0, 1},
    {kExtSource1Id + 2, K::choice, "ext_source_%d", 122, kFollowNone, T::none, 1, 0, 2},
    {kExtOption1Id + 2, K::choice, "ext_option_%d", 123, kFollowNone, T::none, 1, 0, 2},
    {kExtMin1Id + 2, K::customSpin, "ext_min_%d", 124, kFollowNone, T::none, 1, 0, 2},
    {kExtMax1Id + 2, K::customSpin, "ext_max_%d", 125, kFollowNone, T::none, 1, 0, 2},
    {kOnOffId, K::toggle, "on_off", 134, kFollowOnOff},
};

ControlBinding bindingOf(const Row& row, std::string_view key, int id, int parameter) {
    ControlBinding binding;
    binding.controlId = id;
    binding.control = row.kind;
    binding.key = key;
    binding.keyIndex = row.keyIndex;
    binding.paramId = parameter;
    // Every parameter goes with an element byte: the band for the graphic
    // EQ's levels, 0 otherwise.
    binding.form = SendForm::paramElement;
    binding.element = row.element;
    binding.valueOffset = row.offset;
    binding.transform = row.transform;
    binding.scale = row.scale;
    binding.followUp = row.followUp;
    return binding;
}

// Compressor B's key: A's with "_b" for its closing "_a".
std::string keyOfB(std::string_view keyA) {
    std::string key(keyA);
    if (key.ends_with("_a")) {
        key.back() = 'b';
    }
    return key;
}

// The generated keys the rows point into: built once, never moved.
const std::array<std::string, kCompressorRowCount>& keysOfB() {
    static const std::array<std::string, kCompressorRowCount> keys = [] {
        std::array<std::string, kCompressorRowCount> made;
        for (std::size_t i = 0; i < kCompressorRowCount; ++i) {
            made[i] = keyOfB(kCompressorRows[i].key);
        }
        return made;
    }();
    return keys;
}

std::vector<ControlBinding> makeBindings() {
    const auto& keysB = keysOfB();
    std::vector<ControlBinding> rows;
    rows.reserve(2 * kCompressorRowCount + std::size(kSharedRows));
    for (const Row& row : kCompressorRows) {
        rows.push_back(bindingOf(row, row.key, row.id, row.parameter));
    }
    for (std::size_t i = 0; i < kCompressorRowCount; ++i) {
        const Row& row = kCompressorRows[i];
        const int idB = row.idB != 0 ? row.idB : row.id + kCompRowStride;
        rows.push_back(bindingOf(row, keysB[i], idB, row.parameter + kCompressorBParamOffset));
    }
    for (const Row& row : kSharedRows) {
        rows.push_back(bindingOf(row, row.key, row.id, row.parameter));
    }
    return rows;
}

}  // namespace

std::span<const ControlBinding> brovelBindings() {
    static const std::vector<ControlBinding> rows = makeBindings();
    return rows;
}

}  // namespace orvel::brovel
