// Key tables of the distortion pedals (models 244-246) and the spring reverb (model 247).

#include "documents/PresetKeyTables.h"

namespace orvel {

namespace {

// Byte 6, byte 19, bits 0-1 of byte 26 and bits 1-2 of byte 40 are not carried.
constexpr PresetKey kDistortionKeys[] = {
    byteKey("left_voice", 0),
    byteKey("left_voice_frequency", 1),
    byteKey("left_drive", 2),
    byteKey("left_output", 3),
    byteKey("left_distortion_engine", 4),
    byteKey("left_clean_mix", 5),
    byteKey("left_drive_balance", 7),
    byteKey("left_drive_maximum", 8),
    byteKey("left_treble_level", 9),
    byteKey("left_bass_level", 10),
    byteKey("left_mid_a_level", 11),
    byteKey("left_mid_b_level", 12),
    byteKey("right_voice", 13),
    byteKey("right_voice_frequency", 14),
    byteKey("right_drive", 15),
    byteKey("right_output", 16),
    byteKey("right_distortion_engine", 17),
    byteKey("right_clean_mix", 18),
    byteKey("right_drive_balance", 20),
    byteKey("right_drive_maximum", 21),
    byteKey("right_treble_level", 22),
    byteKey("right_bass_level", 23),
    byteKey("right_mid_a_level", 24),
    byteKey("right_mid_b_level", 25),
    bitsKey("filter_gate_mode", 26, 2, 3),
    bitsKey("noise_gate", 26, 4, 7),
    byteKey("noise_gate_threshold", 27),
    byteKey("clean_high_cut_filter", 28),
    byteKey("treble_shelf_frequency", 29),
    bitKey("treble_cut_filter_type", 30, 0),
    bitsKey("treble_shelf_slope", 30, 1, 2),
    bitsKey("treble_boost_rolloff", 30, 3, 4),
    bitsKey("treble_boost_maximum", 30, 5, 7),
    byteKey("bass_shelf_frequency", 31),
    bitKey("bass_cut_filter_type", 32, 0),
    bitsKey("bass_shelf_slope", 32, 1, 2),
    bitsKey("bass_boost_rolloff", 32, 3, 7),
    byteKey("mid_a_frequency", 33),
    byteKey("mid_a_q", 34),
    byteKey("mid_b_frequency", 35),
    byteKey("mid_b_q", 36),
    byteKey("low_cut_filter", 37),
    bitsKey("bass_clean_knob_assign", 38, 0, 3),
    bitsKey("treble_knob_assign", 38, 4, 7),
    bitKey("external_switch_mode", 39, 0),
    bitsKey("external_switch_control_option", 39, 1, 3),
    bitsKey("io_routing_option", 39, 4, 7),
    bitKey("ext_control_enable", 40, 0),
    bitsKey("ext_control_source", 40, 5, 7),
    bitsKey("ext_control_destination", 40, 3, 4),
    byteKey("extmin_0", 41),
    byteKey("extmin_1", 42),
    byteKey("extmin_2", 43),
    byteKey("extmin_3", 44),
    byteKey("extmax_0", 45),
    byteKey("extmax_1", 46),
    byteKey("extmax_2", 47),
    byteKey("extmax_3", 48),
    u16leKey("control_range", 49).zeroReads(1023),
    u16leKey("control_min", 51),
};
// The last key, control_min, is 16 bits wide at offset 51 and takes bytes 51 and 52, so 53 is the
// smallest block that holds the table. The right channel repeats the left one 13 bytes further on:
// left_drive is at 2, right_drive at 15, and the gap at byte 6 recurs at 19. A key moved on one
// side has to move on the other to keep that pattern.
static_assert(keysFitBlock(kDistortionKeys, 53));

// Written in this order, which is not the order of the positions. Bits 5-7 of byte 16, bytes
// 19-22, bit 7 of byte 23, bits 5-7 of byte 26 and bit 2 of byte 27 are not carried. The
// external-control limits are "ext_min_N" / "ext_max_N" here, "extmin_N" on the other 24X models.
constexpr PresetKey kSpringKeys[] = {
    byteKey("engine", 0),
    byteKey("mix", 2),
    byteKey("level", 6),
    byteKey("dwell", 10),
    byteKey("tone", 4),
    byteKey("time", 1),
    byteKey("bass", 5),
    byteKey("pre_delay", 3),
    byteKey("diffusion", 7),
    byteKey("mod_depth", 9),
    byteKey("mod_rate", 8),
    byteKey("tremolo_type", 13),
    byteKey("tremolo_assign", 14),
    byteKey("tremolo_depth", 11),
    byteKey("tremolo_rate", 12),
    byteKey("tremolo_offset", 15),
    bitsKey("spring_size", 23, 0, 3),
    bitsKey("input_low_cut", 23, 4, 6),
    bitsKey("io_routing_option", 26, 0, 3),
    bitKey("engaged", 26, 4),
    bitKey("ext_control_enable", 27, 0),
    bitKey("ext_midi_sync", 27, 1),
    bitsKey("ext_control_source", 27, 5, 7),
    bitsKey("ext_control_destination", 27, 3, 4),
    bitsKey("dwell_assign", 24, 4, 7),
    bitsKey("tone_assign", 24, 0, 3),
    bitsKey("dwell_alt_assign", 25, 4, 7),
    bitsKey("tone_alt_assign", 25, 0, 3),
    bitsKey("beat_division", 16, 0, 2),
    bitsKey("tap_assign", 16, 3, 4),
    byteKey("tremolo_start", 17),
    byteKey("tremolo_boost", 18),
    byteKey("ext_min_0", 28),
    byteKey("ext_min_1", 29),
    byteKey("ext_min_2", 30),
    byteKey("ext_min_3", 31),
    byteKey("ext_max_0", 32),
    byteKey("ext_max_1", 33),
    byteKey("ext_max_2", 34),
    byteKey("ext_max_3", 35),
    u16leKey("control_range", 36).zeroReads(1023),
    u16leKey("control_min", 38),
};
// control_min takes bytes 38 and 39, hence 40. Bytes 0-15 hold one whole-byte key each; from byte
// 16 on, several keys can share a byte. A byte 16 of 0x13 (binary 10011), for example, holds
// beat_division 3 in bits 0-2 and tap_assign 2 in bits 3-4.
static_assert(keysFitBlock(kSpringKeys, 40));

}  // namespace

// The size here and the one in the static_assert above are separate literals, so a change of the
// block length has to be made in both.
const PresetKeyTable kDistortionPresetKeys{"distortion 244-246", 53, kDistortionKeys};
// The table refers to the key array through its last argument, and both spring functions below use
// this one object, so a changed key affects reading and writing alike.
const PresetKeyTable kSpringPresetKeys{"spring 247", 40, kSpringKeys};

}  // namespace orvel

// Fills the block from the XML: the node is only read and the span is the destination. The length
// of the span is handed on as it is, without a check here; the table describes 53 bytes.
void readDistortionPresetXml(const rapidxml::xml_node<>* preset, std::span<std::uint8_t> block) {
    orvel::readPresetKeys(orvel::kDistortionPresetKeys, preset, block);
}

// The opposite direction, from block to XML. The document is passed beside the node because
// rapidxml allocates nodes from the document's memory pool, so what is added under the preset
// lives only as long as the document does.
void writeDistortionPresetXml(rapidxml::xml_document<>& doc, rapidxml::xml_node<>* preset,
                              std::span<const std::uint8_t> block) {
    orvel::writePresetKeys(orvel::kDistortionPresetKeys, doc, preset, block);
}

// Same path as the distortion reader but with the 40-byte spring layout. The two layouts are not
// interchangeable: byte 2 is left_drive there and mix here.
void readSpringPresetXml(const rapidxml::xml_node<>* preset, std::span<std::uint8_t> block) {
    orvel::readPresetKeys(orvel::kSpringPresetKeys, preset, block);
}

// Gives the document the spring keys in table order, so engine, mix, level and dwell are taken
// from bytes 0, 2, 6 and 10. Sorting the table by position would change the order of the XML.
void writeSpringPresetXml(rapidxml::xml_document<>& doc, rapidxml::xml_node<>* preset,
                          std::span<const std::uint8_t> block) {
    orvel::writePresetKeys(orvel::kSpringPresetKeys, doc, preset, block);
}
