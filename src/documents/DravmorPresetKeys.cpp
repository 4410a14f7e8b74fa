// Key table of the delay and reverb pedal (model 263), 57 bytes: engine settings A in bytes 0-17,
// settings B in the same layout in bytes 18-35, shared settings in bytes 36-56. Not carried:
// bytes 10-13, 28-31 and 37-44 and bits 5-7 of byte 55.

#include "documents/PresetKeyTables.h"

namespace orvel {

namespace {

constexpr PresetKey kDravmorKeys[] = {
    byteKey("engine_a", 0),
    byteKey("delay_a", 1),
    byteKey("mix_a", 2),
    byteKey("feedback_a", 3),
    byteKey("tone_a", 4),
    byteKey("control1_a", 5),
    byteKey("control2_a", 6),
    byteKey("output_a", 7),
    byteKey("stereo_delay_division_a", 8),
    byteKey("tap_tempo_division_a", 9),
    u32leKey("tap_tempo_a", 14),
    byteKey("engine_b", 18),
    byteKey("delay_b", 19),
    byteKey("mix_b", 20),
    byteKey("feedback_b", 21),
    byteKey("tone_b", 22),
    byteKey("control1_b", 23),
    byteKey("control2_b", 24),
    byteKey("output_b", 25),
    byteKey("stereo_delay_division_b", 26),
    byteKey("tap_tempo_division_b", 27),
    u32leKey("tap_tempo_b", 32),
    bitsKey("mode", 45, 0, 1),
    bitsKey("routing_option", 45, 2, 5),
    bitKey("engaged_a", 45, 6),
    bitKey("engaged_b", 45, 7),
    bitKey("ext_control_enable", 55, 0),
    bitKey("midi_clock_sync", 55, 1),
    bitKey("unlock_a", 55, 2),
    bitKey("unlock_b", 55, 3),
    bitKey("split_stereo", 55, 4),
    bitsKey("external_control_0_source", 46, 6, 7),
    bitsKey("external_control_0_assign", 46, 0, 5),
    byteKey("external_control_0_min", 47),
    byteKey("external_control_0_max", 48),
    bitsKey("external_control_1_source", 49, 6, 7),
    bitsKey("external_control_1_assign", 49, 0, 5),
    byteKey("external_control_1_min", 50),
    byteKey("external_control_1_max", 51),
    bitsKey("external_control_2_source", 52, 6, 7),
    bitsKey("external_control_2_assign", 52, 0, 5),
    byteKey("external_control_2_min", 53),
    byteKey("external_control_2_max", 54),
    // Unlike model 262, an override that holds no number also means "none".
    bitsKey("encoder_override_a", 56, 0, 3).withDefault(15),
    bitsKey("encoder_override_b", 56, 4, 7).withDefault(15),
    byteKey("dual_dry_level", 36).withDefault(255),
};
static_assert(keysFitBlock(kDravmorKeys, 57));

}  // namespace

const PresetKeyTable kDravmorPresetKeys{"delay/reverb 263", 57, kDravmorKeys};

}  // namespace orvel

void readDravmorPresetXml(const rapidxml::xml_node<>* preset, std::span<std::uint8_t> block) {
    orvel::readPresetKeys(orvel::kDravmorPresetKeys, preset, block);
}

void writeDravmorPresetXml(rapidxml::xml_document<>& doc, rapidxml::xml_node<>* preset,
                           std::span<const std::uint8_t> block) {
    orvel::writePresetKeys(orvel::kDravmorPresetKeys, doc, preset, block);
}
