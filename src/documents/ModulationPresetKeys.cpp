// Key tables of the modulation pedals (models 240-242) and the tremolo pedal (model 243).

#include "documents/PresetKeyTables.h"

namespace orvel {

namespace {

// Bit 7 of byte 28 is not carried.
constexpr PresetKey kModulationKeys[] = {
    byteKey("delay", 0),
    byteKey("depth", 1),
    byteKey("speed", 2),
    byteKey("mix", 3),
    byteKey("output", 4),
    byteKey("feedback", 5),
    byteKey("lo_retain", 6),
    byteKey("tremolo", 7),
    byteKey("effect", 8),
    byteKey("mod_source", 9),
    byteKey("channel2_mix_invert", 10),
    byteKey("channel2_depth_invert", 11),
    byteKey("channel2_lfo_offset", 12),
    u16beKey("tap_tempo", 13),
    byteKey("treble_level", 15),
    byteKey("treble_frequency", 16),
    byteKey("treble_mode", 17),
    byteKey("bass_level", 18),
    byteKey("bass_frequency", 19),
    byteKey("bass_mode", 20),
    byteKey("mid_a_freq", 21),
    byteKey("mid_a_q", 22),
    byteKey("mid_a_level", 23),
    byteKey("mid_b_freq", 24),
    byteKey("mid_b_q", 25),
    byteKey("mid_b_level", 26),
    byteKey("low_cut", 27),
    bitsKey("io_routing_option", 28, 0, 6),
    byteKey("ext_control_mode", 29),
    byteKey("extmin_0", 30),
    byteKey("extmin_1", 31),
    byteKey("extmin_2", 32),
    byteKey("extmin_3", 33),
    byteKey("extmax_0", 34),
    byteKey("extmax_1", 35),
    byteKey("extmax_2", 36),
    byteKey("extmax_3", 37),
    u16leKey("control_range", 38).zeroReads(1023),
    u16leKey("control_min", 40),
};
// The last key, control_min, takes bytes 40 and 41, so the layout ends exactly at 42. The two-byte
// keys differ in byte order: a tap_tempo of 500 (0x01F4) is 01 in byte 13 and F4 in byte 14, while
// a control_range of 1023 (0x03FF) is FF in byte 38 and 03 in byte 39.
static_assert(keysFitBlock(kModulationKeys, 42));

// Bit 7 of byte 24 is not carried.
constexpr PresetKey kTremoloKeys[] = {
    byteKey("depth", 0),
    byteKey("speed", 1),
    byteKey("shape", 2),
    byteKey("level", 3),
    byteKey("min_speed", 4),
    byteKey("max_speed", 5),
    byteKey("channel2_lfo_offset", 6),
    byteKey("effect", 7),
    u16beKey("tap_tempo", 8),
    byteKey("wet_dry_mix", 10),
    byteKey("treble_level", 11),
    byteKey("treble_frequency", 12),
    byteKey("treble_mode", 13),
    byteKey("bass_level", 14),
    byteKey("bass_frequency", 15),
    byteKey("bass_mode", 16),
    byteKey("mid_a_freq", 17),
    byteKey("mid_a_q", 18),
    byteKey("mid_a_level", 19),
    byteKey("mid_b_freq", 20),
    byteKey("mid_b_q", 21),
    byteKey("mid_b_level", 22),
    byteKey("low_cut", 23),
    bitsKey("io_routing_option", 24, 0, 6),
    byteKey("ext_control_mode", 25),
    byteKey("extmin_0", 26),
    byteKey("extmin_1", 27),
    byteKey("extmin_2", 28),
    byteKey("extmin_3", 29),
    byteKey("extmax_0", 30),
    byteKey("extmax_1", 31),
    byteKey("extmax_2", 32),
    byteKey("extmax_3", 33),
    u16leKey("control_range", 34).zeroReads(1023),
    u16leKey("control_min", 36),
};
// Many key names match the modulation table but their bytes do not: depth is byte 0 here and byte
// 1 there, so a block must be read and written with the table of its own model.
static_assert(keysFitBlock(kTremoloKeys, 38));

}  // namespace

// The size 42 is repeated in the kBurnRows row for models 240-242, which sizes the block, and
// kRules reads effect straight from byte 8. Change them together.
const PresetKeyTable kModulationPresetKeys{"modulation 240-242", 42, kModulationKeys};
const PresetKeyTable kTremoloPresetKeys{"tremolo 243", 38, kTremoloKeys};

}  // namespace orvel

// kBurnRows holds a pointer to this function, so its signature must stay that of the other preset
// readers. presetBurnBlock hands it a zero-filled block of 42 bytes.
void readModulationPresetXml(const rapidxml::xml_node<>* preset, std::span<std::uint8_t> block) {
    orvel::readPresetKeys(orvel::kModulationPresetKeys, preset, block);
}

// rapidxml nodes live in the memory pool of their document, so preset must not be used after doc
// is cleared or destroyed.
void writeModulationPresetXml(rapidxml::xml_document<>& doc, rapidxml::xml_node<>* preset,
                              std::span<const std::uint8_t> block) {
    orvel::writePresetKeys(orvel::kModulationPresetKeys, doc, preset, block);
}

// Reached through kBurnRows for model 243, with a block of 38 bytes.
void readTremoloPresetXml(const rapidxml::xml_node<>* preset, std::span<std::uint8_t> block) {
    orvel::readPresetKeys(orvel::kTremoloPresetKeys, preset, block);
}

void writeTremoloPresetXml(rapidxml::xml_document<>& doc, rapidxml::xml_node<>* preset,
                           std::span<const std::uint8_t> block) {
    orvel::writePresetKeys(orvel::kTremoloPresetKeys, doc, preset, block);
}
