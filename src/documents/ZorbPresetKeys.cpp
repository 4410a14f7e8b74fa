// Key table of the two-channel ten-band equaliser (model 270), 120 bytes. Values are written with
// "%d", signed fields as negative numbers. Not carried: byte 119, bit 7 of byte 82, bits 3-7 of
// byte 92 and bits 6-7 of byte 94.

#include "documents/PresetKeyTables.h"

namespace orvel {

namespace {

constexpr PresetKey kZorbKeys[] = {
    // Bands are numbered 1-10; each group is written whole before the next.
    signedByteKey("level_left_%d", 0).numbered(10, 1),
    byteKey("q_left_%d", 10).numbered(10, 1),
    u16leKey("freq_left_%d", 20).numbered(10, 1, 2),
    signedByteKey("level_right_%d", 40).numbered(10, 1),
    byteKey("q_right_%d", 50).numbered(10, 1),
    u16leKey("freq_right_%d", 60).numbered(10, 1, 2),
    bitKey("low_shelf_left", 80, 0),
    bitKey("high_shelf_left", 80, 1),
    bitKey("low_shelf_right", 80, 2),
    bitKey("high_shelf_right", 80, 3),
    bitKey("config_left", 80, 4),
    bitKey("config_right", 80, 5),
    bitKey("phase_left", 80, 6),
    bitKey("phase_right", 80, 7),
    byteKey("master_volume", 81),
    bitKey("split", 82, 0),
    byteKey("trim_left", 83),
    byteKey("trim_right", 84),
    signedByteKey("gain_left", 85),
    signedByteKey("gain_right", 86),
    byteKey("input_hp_left", 87),
    byteKey("input_hp_right", 88),
    byteKey("gate_enable", 89),
    byteKey("gate_source", 90),
    byteKey("gate_threshold", 91),
    bitKey("limiter_enable", 92, 0),
    bitKey("limiter_lookahead", 92, 1),
    bitKey("limiter_stereo_link", 92, 2),
    bitsKey("routing_option", 93, 0, 3),
    bitKey("engaged", 93, 4),
    bitKey("ext_control_enable", 93, 5),
    bitsKey("ext_switch_action", 94, 0, 1),
    bitsKey("ext_switch_assign", 94, 2, 5),
    // External controls 1-4, six bytes each from byte 95, written control by control.
    byteKey("ext_control_option_%d", 95).numbered(4, 1, 6).inGroup(1),
    byteKey("ext_control_source_%d", 96).numbered(4, 1, 6).inGroup(1),
    s16leKey("ext_control_min_%d", 97).numbered(4, 1, 6).inGroup(1),
    s16leKey("ext_control_max_%d", 99).numbered(4, 1, 6).inGroup(1),
    bitKey("constant_q_left", 82, 1),
    bitKey("constant_q_right", 82, 2),
    bitKey("lp_left_enable", 82, 5),
    bitKey("lp_right_enable", 82, 6),
    bitKey("mute_left", 82, 3),
    bitKey("mute_right", 82, 4),
    bitsKey("preset_version", 93, 6, 7),
};
static_assert(keysFitBlock(kZorbKeys, 120));

}  // namespace

const PresetKeyTable kZorbPresetKeys{"equaliser 270", 120, kZorbKeys, ValueFormat::signedDecimal};

}  // namespace orvel

void readZorbPresetXml(const rapidxml::xml_node<>* preset, std::span<std::uint8_t> block) {
    orvel::readPresetKeys(orvel::kZorbPresetKeys, preset, block);
}

void writeZorbPresetXml(rapidxml::xml_document<>& doc, rapidxml::xml_node<>* preset,
                        std::span<const std::uint8_t> block) {
    orvel::writePresetKeys(orvel::kZorbPresetKeys, doc, preset, block);
}
