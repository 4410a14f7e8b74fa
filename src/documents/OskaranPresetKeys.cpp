// Key table of the reverb pedal (model 262), 61 bytes: settings A in bytes 0-21, settings B in
// the same layout in bytes 22-43, shared settings in bytes 44-60. Not carried: bit 7 of bytes 12,
// 34, 47 and 48, bits 3-7 of bytes 21 and 43 and bits 2-7 of byte 58.

#include "documents/PresetKeyTables.h"

namespace orvel {

namespace {

// A missing encoder override means "none" (all four bits set); a present one that holds no
// number reads as 0.
constexpr PresetKey encoderOverride(std::string_view name, std::uint8_t firstBit) {
    // The bit range is inclusive, so firstBit + 3 spans four bits and firstBit may be at most 4.
    // The sum is an int, hence the cast back. The two overrides share byte 59: with
    // encoder_override_a at 2 and encoder_override_b missing, the byte is 2 + 15 * 16 = 242.
    return bitsKey(name, 59, firstBit, static_cast<std::uint8_t>(firstBit + 3))
        .withDefault(15, KeyRule::defaultOnlyWhenMissing);
}

// Each key ending in _b sits 22 bytes after its _a twin, for example size_a in byte 12 and size_b
// in byte 34, so a change to one side needs the same change to the other. Rows are not in byte
// order. The half-bytes are not uniform either: control_assign_1_a = 3 with control_assign_2_a = 5
// makes byte 19 0x35, but switch_assign_tap_a = 3 with switch_assign_hold_a = 5 makes byte 20
// 0x53. An external control packs source above assign: source 2 and assign 10 give 2 * 64 + 10 =
// 138.
constexpr PresetKey kOskaranKeys[] = {
    byteKey("engine_a", 0),
    byteKey("time_a", 1),
    byteKey("mix_a", 2),
    byteKey("pre_delay_a", 3),
    byteKey("treble_a", 4),
    byteKey("output_a", 5),
    byteKey("bass_a", 6),
    byteKey("diffusion_a", 7),
    byteKey("mod_depth_a", 8),
    byteKey("mod_rate_a", 9),
    byteKey("pre_delay_feedback_a", 10),
    byteKey("pre_delay_mod_depth_a", 11),
    bitsKey("size_a", 12, 0, 3),
    bitsKey("input_low_cut_a", 12, 4, 6),
    byteKey("engine_param_1_a", 13),
    byteKey("engine_param_2_a", 14),
    byteKey("engine_param_3_a", 15),
    byteKey("engine_param_4_a", 16),
    byteKey("engine_param_5_a", 17),
    byteKey("engine_param_6_a", 18),
    bitsKey("control_assign_1_a", 19, 4, 7),
    bitsKey("control_assign_2_a", 19, 0, 3),
    bitsKey("switch_assign_tap_a", 20, 0, 3),
    bitsKey("switch_assign_hold_a", 20, 4, 7),
    byteKey("engine_b", 22),
    byteKey("time_b", 23),
    byteKey("mix_b", 24),
    byteKey("pre_delay_b", 25),
    byteKey("treble_b", 26),
    byteKey("output_b", 27),
    byteKey("bass_b", 28),
    byteKey("diffusion_b", 29),
    byteKey("mod_depth_b", 30),
    byteKey("mod_rate_b", 31),
    byteKey("pre_delay_feedback_b", 32),
    byteKey("pre_delay_mod_depth_b", 33),
    bitsKey("size_b", 34, 0, 3),
    bitsKey("input_low_cut_b", 34, 4, 6),
    byteKey("engine_param_1_b", 35),
    byteKey("engine_param_2_b", 36),
    byteKey("engine_param_3_b", 37),
    byteKey("engine_param_4_b", 38),
    byteKey("engine_param_5_b", 39),
    byteKey("engine_param_6_b", 40),
    bitsKey("control_assign_1_b", 41, 4, 7),
    bitsKey("control_assign_2_b", 41, 0, 3),
    bitsKey("switch_assign_tap_b", 42, 0, 3),
    bitsKey("switch_assign_hold_b", 42, 4, 7),
    byteKey("dual_dry_level", 44),
    byteKey("dual_control_1", 45),
    byteKey("dual_control_2", 46),
    bitsKey("dual_switch_tap", 60, 0, 3),
    bitsKey("dual_switch_hold", 60, 4, 7),
    bitsKey("spillover_time", 47, 0, 5),
    bitKey("spillover_kill_send", 47, 6),
    bitsKey("mode", 48, 0, 1),
    bitsKey("routing_option", 48, 2, 5),
    bitKey("engaged", 48, 6),
    encoderOverride("encoder_override_a", 0),
    encoderOverride("encoder_override_b", 4),
    bitKey("external_control_enable", 58, 0),
    bitKey("midi_clock_sync", 58, 1),
    bitsKey("external_control_0_source", 49, 6, 7),
    bitsKey("external_control_0_assign", 49, 0, 5),
    byteKey("external_control_0_min", 50),
    byteKey("external_control_0_max", 51),
    bitsKey("external_control_1_source", 52, 6, 7),
    bitsKey("external_control_1_assign", 52, 0, 5),
    byteKey("external_control_1_min", 53),
    byteKey("external_control_1_max", 54),
    bitsKey("external_control_2_source", 55, 6, 7),
    bitsKey("external_control_2_assign", 55, 0, 5),
    byteKey("external_control_2_min", 56),
    byteKey("external_control_2_max", 57),
    bitsKey("beat_division_a", 21, 0, 2),
    bitsKey("beat_division_b", 43, 0, 2),
};
// Byte 60, shared by the two dual_switch keys, is the highest one used, which makes 61 the
// smallest size that holds the table.
static_assert(keysFitBlock(kOskaranKeys, 61));

}  // namespace

// The kBurnRows row for model 262 repeats the size 61, and the description rule for that model
// reads engine_a from byte 0 and engine_b from byte 22 without going through this table.
const PresetKeyTable kOskaranPresetKeys{"reverb 262", 61, kOskaranKeys};

}  // namespace orvel

// A block that starts as zeros does not stay so for missing encoder overrides: those bits of byte
// 59 become 15, not 0.
void readOskaranPresetXml(const rapidxml::xml_node<>* preset, std::span<std::uint8_t> block) {
    orvel::readPresetKeys(orvel::kOskaranPresetKeys, preset, block);
}

void writeOskaranPresetXml(rapidxml::xml_document<>& doc, rapidxml::xml_node<>* preset,
                           std::span<const std::uint8_t> block) {
    orvel::writePresetKeys(orvel::kOskaranPresetKeys, doc, preset, block);
}
