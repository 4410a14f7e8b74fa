// Key table of the full preset of the two-channel pedal (models 250 and 251), 236 bytes: the
// channel-1 fields in bytes 0-101, the channel-2 fields in the same layout in bytes 102-203 and
// the shared fields in bytes 204-235. Preset files of these models and the pedal's editor use it;
// hub scenes hold these pedals by their short record instead.
//
// Not carried: bit 7 of bytes 12, 101, 114 and 203, bit 7 of bytes 58-67 and 160-169, bits 3-7
// of byte 88 and bytes 221-224 and 235.

#include "documents/PresetKeyTables.h"

#include <array>

namespace orvel {

namespace {

constexpr std::uint16_t kRightChannel = 102;  // channel 2's fields lie this far after channel 1's

// A channel-1 key and the name of the same field of channel 2.
struct ChannelKey {
    PresetKey left;
    std::string_view rightName;
};

// Group numbers: keys of one group are written index by index (all keys of band 0, then of
// band 1, ...).
constexpr std::uint8_t kBands = 1;
constexpr std::uint8_t kEqBands = 2;
constexpr std::uint8_t kExtRows = 3;

// In the order they are written for each channel.
constexpr ChannelKey kChannelKeys[] = {
    {byteKey("drive_left", 0), "drive_right"},
    {byteKey("level_left", 1), "level_right"},
    {byteKey("bass_left", 2), "bass_right"},
    {byteKey("bass_freq_left", 3), "bass_freq_right"},
    {byteKey("mid_left", 4), "mid_right"},
    {byteKey("mid_freq_left", 5), "mid_freq_right"},
    {byteKey("treble_left", 6), "treble_right"},
    {byteKey("treble_freq_left", 7), "treble_freq_right"},
    {byteKey("noise_gate_left", 8), "noise_gate_right"},
    {byteKey("morph_left", 9), "morph_right"},
    {byteKey("env_morph_left", 10), "env_morph_right"},
    {byteKey("lfo_morph_left", 11), "lfo_morph_right"},
    {bitKey("comp_enable_left", 12, 0), "comp_enable_right"},
    {bitKey("comp_mode_left", 12, 1), "comp_mode_right"},
    {bitKey("comp_location_left", 12, 2), "comp_location_right"},
    {bitsKey("comp_knee_width_left", 12, 3, 5), "comp_knee_width_right"},
    {byteKey("comp_input_left", 13), "comp_input_right"},
    {byteKey("comp_threshold_left", 14), "comp_threshold_right"},
    {byteKey("comp_ratio_left", 15), "comp_ratio_right"},
    {byteKey("comp_attack_left", 16), "comp_attack_right"},
    {byteKey("comp_release_left", 17), "comp_release_right"},
    {byteKey("comp_output_left", 18), "comp_output_right"},
    {byteKey("comp_mix_left", 19), "comp_mix_right"},
    {byteKey("band_split_left", 20), "band_split_right"},
    {bitKey("dist_enable_left", 101, 6), "dist_enable_right"},
    {bitKey("dist_morph_enable_left", 101, 0), "dist_morph_enable_right"},
    {byteKey("dist_type_low_left", 21), "dist_type_low_right"},
    {byteKey("dist_type_high_left", 22), "dist_type_high_right"},
    {byteKey("dist_drive_low_left", 23), "dist_drive_low_right"},
    {byteKey("dist_drive_high_left", 24), "dist_drive_high_right"},
    {byteKey("dist_output_low_left", 25), "dist_output_low_right"},
    {byteKey("dist_output_high_left", 26), "dist_output_high_right"},
    // Ten bands; a band's enable bit shares the byte of its low level.
    {byteKey("multi_drive_low_left_%d", 28).numbered(10).inGroup(kBands), "multi_drive_low_right_%d"},
    {byteKey("multi_drive_high_left_%d", 38).numbered(10).inGroup(kBands), "multi_drive_high_right_%d"},
    {bitsKey("multi_level_low_left_%d", 48, 0, 6).numbered(10).inGroup(kBands), "multi_level_low_right_%d"},
    {bitsKey("multi_level_high_left_%d", 58, 0, 6).numbered(10).inGroup(kBands), "multi_level_high_right_%d"},
    {bitKey("band_enable_left_%d", 48, 7).numbered(10).inGroup(kBands), "band_enable_right_%d"},
    // Eight equaliser bands.
    {byteKey("eq_level_low_left_%d", 68).numbered(8).inGroup(kEqBands), "eq_level_low_right_%d"},
    {byteKey("eq_level_high_left_%d", 76).numbered(8).inGroup(kEqBands), "eq_level_high_right_%d"},
    {bitKey("eq_enable_left", 12, 6), "eq_enable_right"},
    {bitKey("eq_morph_enable_left", 101, 1), "eq_morph_enable_right"},
    {byteKey("eq_hp_low_left", 84), "eq_hp_low_right"},
    {byteKey("eq_hp_high_left", 85), "eq_hp_high_right"},
    {byteKey("eq_lp_low_left", 86), "eq_lp_low_right"},
    {byteKey("eq_lp_high_left", 87), "eq_lp_high_right"},
    {bitKey("lfo_mode_left", 88, 0), "lfo_mode_right"},
    {bitsKey("lfo_range_left", 88, 1, 2), "lfo_range_right"},
    {byteKey("lfo_rate_left", 89), "lfo_rate_right"},
    {byteKey("lfo_attack_left", 90), "lfo_attack_right"},
    {byteKey("lfo_release_left", 91), "lfo_release_right"},
    {byteKey("lfo_shape_left", 92), "lfo_shape_right"},
    {byteKey("lfo_ontime_left", 93), "lfo_ontime_right"},
    {byteKey("lfo_env_rate_left", 94), "lfo_env_rate_right"},
    {byteKey("single_trem_pre_depth_left", 95), "single_trem_pre_depth_right"},
    {byteKey("single_trem_post_depth_left", 96), "single_trem_post_depth_right"},
    {byteKey("multi_trem_depth_left", 97), "multi_trem_depth_right"},
    {byteKey("multi_trem_phase_left", 98), "multi_trem_phase_right"},
    {bitsKey("multi_trem_location_left", 101, 2, 3), "multi_trem_location_right"},
    {bitsKey("env_volume_left", 101, 4, 5), "env_volume_right"},
    {byteKey("mix_left", 99), "mix_right"},
    {byteKey("input_hp_left", 100), "input_hp_right"},
    {byteKey("dist_mid_adjust_left", 27), "dist_mid_adjust_right"},
};

// Written after both channels, in this order.
constexpr PresetKey kSharedKeys[] = {
    bitsKey("clean_option_left", 220, 0, 3),
    bitsKey("clean_option_right", 220, 4, 7),
    byteKey("env_input", 205),
    byteKey("env_gain", 206),
    byteKey("env_attack", 207),
    byteKey("balance", 208),
    byteKey("env_balance", 209),
    byteKey("lfo_balance", 210),
    // Shares channel 2's LFO byte, above its mode and range.
    bitsKey("lfo_sync", 190, 3, 7),
    byteKey("lfo_offset", 204),
    bitKey("link_channels", 234, 6),
    bitKey("channel_select", 234, 7),
    bitsKey("routing_option", 234, 0, 2),
    bitKey("ext_enable", 234, 4),
    // External controls 0-2, three bytes each from byte 225.
    bitsKey("ext_source_%d", 225, 6, 7).numbered(3, 0, 3).inGroup(kExtRows),
    bitsKey("ext_option_%d", 225, 0, 5).numbered(3, 0, 3).inGroup(kExtRows),
    byteKey("ext_min_%d", 226).numbered(3, 0, 3).inGroup(kExtRows),
    byteKey("ext_max_%d", 227).numbered(3, 0, 3).inGroup(kExtRows),
    bitKey("on_off", 234, 3),
    byteKey("knob1_assign", 211),
    byteKey("knob2_assign", 212),
    byteKey("knob3_assign", 213),
    byteKey("knob4_assign", 214),
    u32leKey("tap_tempo", 215),
    bitsKey("tap_division", 219, 0, 3),
    bitKey("clock_sync", 234, 5),
    bitKey("knob1_link", 219, 4),
    bitKey("knob2_link", 219, 5),
    bitKey("knob3_link", 219, 6),
    bitKey("knob4_link", 219, 7),
};

// Channel 2's names are channel 1's with "_left" turned into "_right".
constexpr bool rightNamesMatch() {
    for (const ChannelKey& k : kChannelKeys) {
        const std::string_view left = k.left.name;
        const std::size_t at = left.find("_left");
        if (at == std::string_view::npos) return false;
        if (k.rightName.substr(0, at) != left.substr(0, at)) return false;
        if (k.rightName.substr(at, 6) != "_right") return false;
        if (k.rightName.substr(at + 6) != left.substr(at + 5)) return false;
    }
    return true;
}
static_assert(rightNamesMatch());

constexpr auto skarvoFullKeys() {
    std::array<PresetKey, 2 * std::size(kChannelKeys) + std::size(kSharedKeys)> keys{};
    std::size_t n = 0;
    for (const ChannelKey& k : kChannelKeys) keys[n++] = k.left;
    for (const ChannelKey& k : kChannelKeys) {
        PresetKey right = k.left;
        right.name = k.rightName;
        right.offset = static_cast<std::uint16_t>(right.offset + kRightChannel);
        keys[n++] = right;
    }
    for (const PresetKey& k : kSharedKeys) keys[n++] = k;
    return keys;
}

constexpr auto kSkarvoFullKeys = skarvoFullKeys();
static_assert(keysFitBlock(kSkarvoFullKeys, 236));

}  // namespace

const PresetKeyTable kSkarvoFullPresetKeys{"full preset 250/251", 236, kSkarvoFullKeys};

}  // namespace orvel

void readSkarvoFullPresetXml(const rapidxml::xml_node<>* preset, std::span<std::uint8_t> block) {
    orvel::readPresetKeys(orvel::kSkarvoFullPresetKeys, preset, block);
}

void writeSkarvoFullPresetXml(rapidxml::xml_document<>& doc, rapidxml::xml_node<>* preset,
                              std::span<const std::uint8_t> block) {
    orvel::writePresetKeys(orvel::kSkarvoFullPresetKeys, doc, preset, block);
}
