// Key table of the delay pedal (model 260), 55 bytes. Every byte is carried except bits 5-7 of
// byte 33.

#include "documents/PresetKeyTables.h"

namespace orvel {

namespace {

constexpr PresetKey kVelmoraKeys[] = {
    // The engine number is held as a signed byte: numbers from 128 up are written sign-extended
    // ("4294967240" for 200) and read back into the same byte.
    signedByteKey("effect", 0),
    byteKey("delay_time", 1),
    byteKey("max_delay_time", 2),
    u32leKey("tap_tempo", 3),
    byteKey("feedback", 7),
    byteKey("wet_dry_mix", 8),
    byteKey("mod_depth", 9),
    byteKey("mod_rate", 10),
    byteKey("intensity", 11),
    byteKey("output_level", 12),
    byteKey("diffusion", 13),
    byteKey("distortion", 14),
    byteKey("high_pass_filter", 15),
    byteKey("low_pass_filter", 16),
    byteKey("sample_rate_reduction", 17),
    byteKey("sweep_filter_frequency", 18),
    byteKey("sweep_filter_q", 19),
    byteKey("sweep_filter_depth", 20),
    byteKey("sweep_filter_mix", 21),
    byteKey("wow_flutter_depth", 22),
    byteKey("wow_flutter_rate", 23),
    byteKey("wow_modulation_noise", 24),
    byteKey("tremolo_depth", 25),
    byteKey("pitch_shift_interval", 26),
    byteKey("tap_1_level", 27),
    byteKey("tap_1_pan", 28),
    byteKey("tap_2_level", 29),
    byteKey("tap_2_pan", 30),
    byteKey("tap_2_delay_time", 31),
    byteKey("input_low_pass_filter", 32),
    bitsKey("feedback_max", 33, 0, 1),
    bitKey("lfo_lock_delay_time", 33, 2),
    bitKey("invert_left_wet_phase", 33, 3),
    bitKey("invert_right_wet_phase", 33, 4),
    bitsKey("io_routing_option", 34, 0, 3),
    bitsKey("multi_feedback_mode", 34, 4, 5),
    bitKey("sum_lr_mono_output", 34, 6),
    bitKey("on_off_status", 34, 7),
    bitsKey("knob_assign_intensity", 35, 0, 3),
    bitsKey("knob_assign_mod", 35, 4, 5),
    bitsKey("knob_assign_rate", 35, 6, 7),
    byteKey("ext_control_mode", 36),
    byteKey("extmin_%d", 37).numbered(6),
    byteKey("extmax_%d", 43).numbered(6),
    u16leKey("control_range", 49).zeroReads(1023),
    u16leKey("control_min", 51),
    // The pedal sets its encoder position itself: always 255 in the block and in the document.
    byteKey("encoder_position", 53).withDefault(255, KeyRule::fixedWritten),
    byteKey("tap_tempo_division", 54),
};
static_assert(keysFitBlock(kVelmoraKeys, 55));

}  // namespace

const PresetKeyTable kVelmoraPresetKeys{"delay 260", 55, kVelmoraKeys};

}  // namespace orvel

void readVelmoraPresetXml(const rapidxml::xml_node<>* preset, std::span<std::uint8_t> block) {
    orvel::readPresetKeys(orvel::kVelmoraPresetKeys, preset, block);
}

void writeVelmoraPresetXml(rapidxml::xml_document<>& doc, rapidxml::xml_node<>* preset,
                           std::span<const std::uint8_t> block) {
    orvel::writePresetKeys(orvel::kVelmoraPresetKeys, doc, preset, block);
}
