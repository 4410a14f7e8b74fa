/*
 * Builds, at compile time, the fixed table that ties window ids to the key, parameter number,
 * index and rule the editor applies when a control changes. makeBindings() appends the rows
 * section by section through small helpers that all end in ruleRow(), then checks the total. Rows
 * that name a key repeat the number SkarvoBlock.cpp lists for it, so a number changed in one place
 * has to change in the other. The finished table never changes, and skarvoBindings() hands out a
 * view of it.
 */
#include "editors/skarvo/SkarvoBindings.h"

#include <array>
#include <string_view>

namespace orvel::skarvo {

namespace {

using K = BoundControl;

// With an id, kind and rule alone, the key stays empty and the number -1. The reset links, the
// drive shapes and the Hz and BPM toggles are entered that way, because their rules have no single
// field to name. A row that needs another form or an offset gets it on the returned copy before it
// is added.
constexpr ControlBinding ruleRow(int id, BoundControl kind, Rule rule, std::string_view key = {}, int param = -1,
                                 int index = 0, int followUp = noFollowUp) {
    ControlBinding row;
    row.controlId = id;
    row.control = kind;
    row.key = key;
    // The index goes into the row twice: here for the field within a numbered key, and below as
    // the byte sent beside the number. If the two differed, a change would be stored for one band
    // and sent for another.
    row.keyIndex = index;
    row.paramId = param;
    // Every number goes with its index byte, 0 where the field has one value.
    row.form = SendForm::paramElement;
    row.element = index;
    row.followUp = followUp;
    // The row holds the rule as a bare byte, so a reader has to cast it back to Rule.
    row.rule = static_cast<std::uint8_t>(rule);
    return row;
}

// The index is fixed at 0, so this suits fields with one value per channel; the band fields go
// through addRun().
constexpr ControlBinding channel(int id, BoundControl kind, std::string_view key, int param,
                                 int followUp = noFollowUp) {
    return ruleRow(id, kind, Rule::channel, key, param, 0, followUp);
}

constexpr ControlBinding common(int id, BoundControl kind, std::string_view key, int param, int index = 0) {
    return ruleRow(id, kind, Rule::common, key, param, index);
}

// Must equal the number of rows makeBindings() adds. One row too many writes past the array and
// one too few reaches the throw; during constant evaluation either one stops the compile.
constexpr std::size_t kRowCount = 148;
using BindingRows = std::array<ControlBinding, kRowCount>;

// `count` controls of one kind from `firstId`, band or row i from the i-th id.
constexpr void addRun(BindingRows& rows, std::size_t& n, int firstId, int count, BoundControl kind, Rule rule,
                      std::string_view key, int param) {
    // For the level run (firstId 25065, number 34), i = 3 gives id 25068 with key index and index
    // byte 3; the key and the number stay the same for the whole run.
    for (int i = 0; i < count; ++i) {
        rows[n++] = ruleRow(firstId + i, kind, rule, key, param, i);
    }
}

constexpr BindingRows makeBindings() {
    BindingRows rows{};
    std::size_t n = 0;
    // Shares n with the addRun() calls, so single rows and runs can be mixed freely and the table
    // keeps the order of the calls.
    auto add = [&](const ControlBinding& row) { rows[n++] = row; };

    // Header: channel selection, routing and the engaged switch.
    add(ruleRow(25001, K::toggle, Rule::link, "link_channels", 130));
    // Both channel toggles name the same field and number; only their rules tell which channel was
    // picked.
    add(ruleRow(25002, K::toggle, Rule::channel1, "channel_select", 131));
    add(ruleRow(25005, K::toggle, Rule::channel2, "channel_select", 131));
    add(common(25006, K::choice, "routing_option", 134));
    ControlBinding engaged = ruleRow(25007, K::toggle, Rule::engaged, "on_off");
    // The engaged state has no parameter number, so paramId stays -1 and the parameter form set by
    // ruleRow() has to be replaced.
    engaged.form = SendForm::engaged;
    add(engaged);

    // "Master Controls"
    add(channel(25010, K::knob, "drive_left", 0));
    add(channel(25011, K::knob, "level_left", 1));
    add(channel(25012, K::knob, "bass_left", 2));
    ControlBinding bassFrequency = channel(25013, K::customSpin, "bass_freq_left", 3);
    bassFrequency.valueOffset = 25;  // the spin shows 25-275 Hz for the byte's 0-250
    add(bassFrequency);
    add(channel(25014, K::knob, "mid_left", 4));
    add(channel(25015, K::customSpin, "mid_freq_left", 5));
    add(channel(25016, K::knob, "treble_left", 6));
    add(channel(25017, K::customSpin, "treble_freq_left", 7));
    add(channel(25018, K::knob, "mix_left", 58));

    // "Morphing"
    add(channel(25020, K::knob, "morph_left", 9));
    add(channel(25021, K::knob, "env_morph_left", 10));
    add(channel(25022, K::knob, "lfo_morph_left", 11));

    // "Compressor/Expander"
    add(channel(25023, K::panelSwitch, "comp_enable_left", 12));
    add(channel(25024, K::choice, "comp_mode_left", 13, compressorCurveOffline));
    add(channel(25025, K::choice, "comp_location_left", 14));
    add(channel(25026, K::choice, "comp_knee_width_left", 15, compressorCurveOffline));
    add(channel(25027, K::knob, "comp_input_left", 16));
    add(channel(25028, K::knob, "comp_threshold_left", 17, compressorCurveWithLevels));
    add(channel(25029, K::knob, "comp_ratio_left", 18, compressorCurveWithLevels));
    add(channel(25030, K::knob, "comp_attack_left", 19));
    add(channel(25031, K::knob, "comp_release_left", 20));
    add(channel(25032, K::knob, "comp_output_left", 21));
    add(channel(25033, K::knob, "comp_mix_left", 22));

    // "Distortion Controls": its switch and its reset link share the panel's id.
    add(channel(25036, K::panelSwitch, "dist_enable_left", 24));
    add(ruleRow(25036, K::panelReset, Rule::distortionReset));
    add(channel(25037, K::choice, "band_split_left", 23, bandSplit));
    add(channel(25038, K::choice, "clean_option_left", 148));
    add(channel(25039, K::toggle, "dist_morph_enable_left", 25, distortionMorph));
    add(channel(25043, K::choice, "dist_type_low_left", 26, cleanOption));
    add(channel(25044, K::choice, "dist_type_high_left", 27));
    add(ruleRow(25045, K::choice, Rule::driveShapeLow));
    add(ruleRow(25046, K::choice, Rule::driveShapeHigh));
    add(channel(25047, K::customSpin, "dist_drive_low_left", 28));
    add(channel(25048, K::customSpin, "dist_drive_high_left", 29));
    add(channel(25049, K::customSpin, "dist_output_low_left", 30));
    add(channel(25050, K::customSpin, "dist_output_high_left", 31));
    add(channel(25051, K::choice, "dist_mid_adjust_left", 60));

    // "Multiband Drive Controls" and "Multiband Level Controls": the low
    // thumb's key and number; the high thumb's follow in the editor.
    addRun(rows, n, 25053, 10, K::dualSlider, Rule::multibandDrive, "multi_drive_low_left_%d", 32);
    add(ruleRow(25063, K::panelReset, Rule::levelReset));
    // Ids 25065 to 25074, with the band switches starting at 25075: an eleventh band would collide
    // with them.
    addRun(rows, n, 25065, 10, K::dualSlider, Rule::multibandLevel, "multi_level_low_left_%d", 34);
    addRun(rows, n, 25075, 10, K::toggle, Rule::channel, "band_enable_left_%d", 132);

    // "Multiband Tremolo"
    add(channel(25086, K::knob, "multi_trem_depth_left", 54));
    add(channel(25087, K::choice, "multi_trem_location_left", 56, tremoloDepth));
    add(channel(25088, K::choice, "multi_trem_phase_left", 55, phasePattern));
    // Band phases: DSP addresses 101-110 (channel 2's 133 above), no field.
    for (int band = 0; band < 10; ++band) {
        // Band 3, for example, is id 25092, number 104 and index 3. The key is left empty because
        // the block has no field for a phase.
        ControlBinding phase = ruleRow(25089 + band, K::customSpin, Rule::phaseSpin, {}, 101 + band, band);
        phase.form = SendForm::paramWide;
        add(phase);
    }

    // "LFO"
    add(channel(25100, K::choice, "lfo_mode_left", 44, lfoMode));
    add(channel(25102, K::knob, "lfo_attack_left", 47, lfoGraph));
    add(channel(25103, K::knob, "lfo_release_left", 48, lfoGraph));
    add(channel(25104, K::knob, "lfo_shape_left", 49, lfoGraph));
    add(channel(25105, K::knob, "lfo_ontime_left", 50, lfoGraph));
    add(channel(25106, K::knob, "lfo_rate_left", 46));
    add(channel(25107, K::knob, "lfo_env_rate_left", 51));
    add(channel(25108, K::toggle, "lfo_range_left", 45));  // "Ring Mod": 0/1 in the two-bit field
    add(common(25110, K::choice, "tap_division", 146));
    ControlBinding tempo = ruleRow(25111, K::customSpin, Rule::tempo, "tap_tempo", 145);
    // The tempo is a 32-bit word, unlike the other shared values, so it leaves the default form.
    tempo.form = SendForm::paramLong;
    add(tempo);
    add(ruleRow(25112, K::toggle, Rule::hz));
    add(ruleRow(25113, K::toggle, Rule::bpm));
    add(common(25114, K::toggle, "clock_sync", 147));
    add(common(25115, K::choice, "lfo_sync", 128));
    add(common(25116, K::knob, "lfo_offset", 129));

    // "Equalizer" and its "Graphic" panel
    add(channel(25117, K::panelSwitch, "eq_enable_left", 36));
    add(ruleRow(25118, K::panelReset, Rule::eqReset));
    // Eight bands, not the ten of the drive and level runs: ids 25120 to 25127, with 25128 already
    // the morph toggle.
    addRun(rows, n, 25120, 8, K::dualSlider, Rule::eqBand, "eq_level_low_left_%d", 38);
    add(channel(25128, K::toggle, "eq_morph_enable_left", 37, eqMorph));
    add(channel(25130, K::customSpin, "eq_hp_low_left", 40));
    add(channel(25132, K::customSpin, "eq_hp_high_left", 41));
    add(channel(25134, K::customSpin, "eq_lp_low_left", 42));
    add(channel(25136, K::customSpin, "eq_lp_high_left", 43));

    // "Single Tremolo/Envelope", "Noise Gate/Input Filter", "Envelope Generator", "Balance"
    add(channel(25138, K::knob, "single_trem_pre_depth_left", 52));
    add(channel(25139, K::knob, "single_trem_post_depth_left", 53));
    add(channel(25140, K::choice, "env_volume_left", 57));
    add(channel(25142, K::knob, "noise_gate_left", 8));
    add(channel(25143, K::choice, "input_hp_left", 59));
    add(common(25145, K::knob, "env_gain", 123));
    add(common(25146, K::knob, "env_attack", 124));
    add(common(25147, K::choice, "env_input", 122));
    add(common(25149, K::knob, "balance", 125));
    add(common(25150, K::knob, "env_balance", 126));
    add(common(25151, K::knob, "lfo_balance", 127));

    // "Knob Assignment": the four choices, then the four links (ids of their own).
    add(common(25153, K::choice, "knob1_assign", 141));
    add(common(25154, K::choice, "knob2_assign", 142));
    add(common(25155, K::choice, "knob3_assign", 143));
    add(common(25156, K::choice, "knob4_assign", 144));
    // The link ids fill gaps left by other sections: 25064 lies just before the level run, 25119
    // between the equaliser's reset and its first band, and 25170 and 25171 after the last
    // external maximum, 25169.
    add(common(25064, K::toggle, "knob1_link", 150));
    add(common(25119, K::toggle, "knob2_link", 151));
    add(common(25170, K::toggle, "knob3_link", 152));
    add(common(25171, K::toggle, "knob4_link", 153));

    // "External Control": the switch, then sources, options, minimums,
    // maximums; each of rows 0-2 sent with its row as the index byte.
    add(common(25157, K::panelSwitch, "ext_enable", 135));
    // The four runs adjoin, 25158 to 25169 in threes, so a fourth row in the first would take the
    // id of the first option. Row 2's source is id 25160, number 136, index byte 2.
    addRun(rows, n, 25158, 3, K::choice, Rule::common, "ext_source_%d", 136);
    addRun(rows, n, 25161, 3, K::choice, Rule::common, "ext_option_%d", 137);
    addRun(rows, n, 25164, 3, K::customSpin, Rule::common, "ext_min_%d", 138);
    addRun(rows, n, 25167, 3, K::customSpin, Rule::common, "ext_max_%d", 139);

    // Catches a short table, whose tail would otherwise be default rows that belong to no control.
    if (n != kRowCount) {
        throw "the binding table's row count is wrong";  // a compile error in the constant below
    }
    return rows;
}

// Being constexpr, this forces the whole build, check included, to run in the compiler; nothing is
// built at start-up.
constexpr BindingRows kBindings = makeBindings();

}  // namespace

// The span points at static storage, so callers may keep it for the life of the program.
std::span<const ControlBinding> skarvoBindings() { return kBindings; }

}  // namespace orvel::skarvo
