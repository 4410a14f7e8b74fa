#include <array>
#include <cstdint>

#include "sim/ParamMap.h"

namespace orvel::sim {

// Rows of their own namespace: the emulators are built as one unit.
namespace family26x_rows {

// The 26X line's parameter write. One 39-byte output report: byte 0 the report
// id (0), byte 1 the command 0x74, byte 2 the parameter id (one byte, 0-255),
// bytes 3-6 the value as a 32-bit number, least significant byte first. The
// 262 and 263 also look at byte 7: 1 asks for an answer, a report whose byte 0
// is 't' (0x74); 0 asks for none. The 260 leaves byte 7 zero and never
// answers. Every other byte is zero.
//
// A whole-byte field takes the value's low byte; the 32-bit tap values take
// all four bytes, low byte first. For a packed field the editors send the
// field's own value (a choice index, a 0/1 flag, a target code), never the
// whole byte, and the pedal puts it into the field's bits and keeps the others.
//
// Not carried by this command, so not here: the 260's external-control bytes
// 36-52 (always sent together as one edit-buffer chunk, command 0x76), the
// 263's engaged bits (byte 45 bits 6 and 7, switched with command 0x80), and
// the 262's parameter 0 that a preset load sends to older firmware after the
// whole buffer (it names no field).

constexpr ParamField byteAt(int id, int offset) {
    return {.command = ParamCommand::param26x, .id = id, .offset = offset, .width = 1};
}

constexpr ParamField bitsAt(int id, int offset, std::uint8_t shift, std::uint8_t width) {
    return {.command = ParamCommand::param26x,
            .id = id,
            .offset = offset,
            .width = 1,
            .bitShift = shift,
            .bitWidth = width};
}

// The 263's routing mode: 0 or 1 sent, 2 or 3 held in bits 0-1.
constexpr ParamField modeAt(int id, int offset) {
    return {.command = ParamCommand::param26x,
            .id = id,
            .offset = offset,
            .width = 1,
            .bitShift = 0,
            .bitWidth = 2,
            .bias = 2};
}

constexpr ParamField longAt(int id, int offset) {
    return {.command = ParamCommand::param26x, .id = id, .offset = offset, .width = 4, .bigEndian = false};
}

// Model 260, both products (the 515 only names its selector engines
// differently): 55-byte edit buffer.
constexpr std::array kVelmoraFields{
    byteAt(1, 0),          // effect
    byteAt(2, 1),          // delay_time
    byteAt(3, 2),          // max_delay_time
    longAt(4, 3),          // tap_tempo: samples at 48 kHz x 1024, 0 = none
    byteAt(5, 7),          // feedback
    byteAt(6, 8),          // wet_dry_mix
    byteAt(7, 9),          // mod_depth
    byteAt(8, 10),         // mod_rate
    byteAt(9, 11),         // intensity
    byteAt(10, 12),        // output_level
    byteAt(11, 13),        // diffusion
    byteAt(12, 14),        // distortion
    byteAt(13, 15),        // high_pass_filter
    byteAt(14, 16),        // low_pass_filter
    byteAt(15, 17),        // sample_rate_reduction
    byteAt(16, 18),        // sweep_filter_frequency
    byteAt(17, 19),        // sweep_filter_q
    byteAt(18, 20),        // sweep_filter_depth
    byteAt(19, 21),        // sweep_filter_mix
    byteAt(20, 22),        // wow_flutter_depth
    byteAt(21, 23),        // wow_flutter_rate
    byteAt(22, 24),        // wow_modulation_noise
    byteAt(23, 25),        // tremolo_depth
    byteAt(24, 26),        // pitch_shift_interval
    byteAt(25, 27),        // tap_1_level
    byteAt(26, 28),        // tap_1_pan
    byteAt(27, 29),        // tap_2_level
    byteAt(28, 30),        // tap_2_pan
    byteAt(29, 31),        // tap_2_delay_time
    byteAt(30, 32),        // input_low_pass_filter
    bitsAt(31, 33, 0, 2),  // feedback_max
    bitsAt(32, 33, 2, 1),  // lfo_lock_delay_time
    bitsAt(33, 33, 3, 1),  // invert_left_wet_phase
    bitsAt(34, 33, 4, 1),  // invert_right_wet_phase
    bitsAt(35, 34, 0, 4),  // io_routing_option
    bitsAt(36, 34, 4, 2),  // multi_feedback_mode
    bitsAt(37, 34, 6, 1),  // sum_lr_mono_output
    bitsAt(38, 34, 7, 1),  // on_off_status
    bitsAt(39, 35, 0, 4),  // knob_assign_intensity
    bitsAt(40, 35, 4, 2),  // knob_assign_mod
    bitsAt(41, 35, 6, 2),  // knob_assign_rate
    byteAt(42, 54),        // tap_tempo_division
};

// Model 262: 61-byte edit buffer, engine A in bytes 0-21, engine B in 22-43
// with the same layout, then the shared settings.
//
// The engine-panel values (15-20 for A, 39-44 for B) always land in the same
// byte whatever engine is chosen; only what the byte means, and how a panel
// scales its control into it, depends on the engine. The engine and size
// choices and the on/off status use the editor's own ids (141, 142, 59, 60,
// 143), not the ones the pedal's MIDI map lists for them.
constexpr std::array kOskaranFields{
    byteAt(141, 0),         // engine_a
    byteAt(2, 1),           // time_a
    byteAt(3, 2),           // mix_a
    byteAt(4, 3),           // pre_delay_a
    byteAt(5, 4),           // treble_a
    byteAt(6, 5),           // output_a
    byteAt(7, 6),           // bass_a
    byteAt(8, 7),           // diffusion_a
    byteAt(9, 8),           // mod_depth_a
    byteAt(10, 9),          // mod_rate_a
    byteAt(11, 10),         // pre_delay_feedback_a
    byteAt(12, 11),         // pre_delay_mod_depth_a
    bitsAt(59, 12, 0, 4),   // size_a
    bitsAt(14, 12, 4, 3),   // input_low_cut_a
    byteAt(15, 13),         // engine_param_1_a
    byteAt(16, 14),         // engine_param_2_a
    byteAt(17, 15),         // engine_param_3_a
    byteAt(18, 16),         // engine_param_4_a
    byteAt(19, 17),         // engine_param_5_a
    byteAt(20, 18),         // engine_param_6_a (only the Lo-Fi panel sends it)
    bitsAt(21, 19, 4, 4),   // control_assign_1_a
    bitsAt(22, 19, 0, 4),   // control_assign_2_a
    bitsAt(23, 20, 0, 4),   // switch_assign_tap_a
    bitsAt(24, 20, 4, 4),   // switch_assign_hold_a
    bitsAt(63, 21, 0, 3),   // beat_division_a
    byteAt(142, 22),        // engine_b
    byteAt(26, 23),         // time_b
    byteAt(27, 24),         // mix_b
    byteAt(28, 25),         // pre_delay_b
    byteAt(29, 26),         // treble_b
    byteAt(30, 27),         // output_b
    byteAt(31, 28),         // bass_b
    byteAt(32, 29),         // diffusion_b
    byteAt(33, 30),         // mod_depth_b
    byteAt(34, 31),         // mod_rate_b
    byteAt(35, 32),         // pre_delay_feedback_b
    byteAt(36, 33),         // pre_delay_mod_depth_b
    bitsAt(60, 34, 0, 4),   // size_b
    bitsAt(38, 34, 4, 3),   // input_low_cut_b
    byteAt(39, 35),         // engine_param_1_b
    byteAt(40, 36),         // engine_param_2_b
    byteAt(41, 37),         // engine_param_3_b
    byteAt(42, 38),         // engine_param_4_b
    byteAt(43, 39),         // engine_param_5_b
    byteAt(44, 40),         // engine_param_6_b (only the Lo-Fi panel sends it)
    bitsAt(45, 41, 4, 4),   // control_assign_1_b
    bitsAt(46, 41, 0, 4),   // control_assign_2_b
    bitsAt(47, 42, 0, 4),   // switch_assign_tap_b
    bitsAt(48, 42, 4, 4),   // switch_assign_hold_b
    bitsAt(64, 43, 0, 3),   // beat_division_b
    byteAt(49, 44),         // dual_dry_level
    byteAt(57, 45),         // dual_control_1
    byteAt(58, 46),         // dual_control_2
    bitsAt(51, 47, 0, 6),   // spillover_time
    bitsAt(52, 47, 6, 1),   // spillover_kill_send
    bitsAt(50, 48, 0, 2),   // mode
    bitsAt(53, 48, 2, 4),   // routing_option
    bitsAt(143, 48, 6, 1),  // engaged (the preset's on/off status at recall)
    bitsAt(129, 49, 0, 6),  // external_control_0_assign: a target parameter number
    bitsAt(128, 49, 6, 2),  // external_control_0_source
    byteAt(130, 50),        // external_control_0_min
    byteAt(131, 51),        // external_control_0_max
    bitsAt(133, 52, 0, 6),  // external_control_1_assign
    bitsAt(132, 52, 6, 2),  // external_control_1_source
    byteAt(134, 53),        // external_control_1_min
    byteAt(135, 54),        // external_control_1_max
    bitsAt(137, 55, 0, 6),  // external_control_2_assign
    bitsAt(136, 55, 6, 2),  // external_control_2_source
    byteAt(138, 56),        // external_control_2_min
    byteAt(139, 57),        // external_control_2_max
    bitsAt(140, 58, 0, 1),  // external_control_enable
    bitsAt(65, 58, 1, 1),   // midi_clock_sync
    bitsAt(61, 60, 0, 4),   // dual_switch_tap
    bitsAt(62, 60, 4, 4),   // dual_switch_hold
};

// Model 263: 57-byte edit buffer, engine A (delay) in bytes 0-17, engine B
// (reverb) in 18-35 with the same layout, then the shared settings.
//
// One tap tempo serves both engines: parameter 29 writes the same value into
// both engines' tap fields, hence two rows.
//
// The routing mode is held as 2 (parallel) or 3 (cascade) while parameter 34
// carries 0 or 1: the pedal holds the value plus 2.
constexpr std::array kDravmorFields{
    byteAt(1, 0),           // engine_a
    byteAt(2, 1),           // delay_a
    byteAt(3, 2),           // mix_a
    byteAt(4, 3),           // feedback_a
    byteAt(5, 4),           // tone_a
    byteAt(6, 5),           // control1_a
    byteAt(7, 6),           // control2_a
    byteAt(8, 7),           // output_a
    byteAt(10, 8),          // stereo_delay_division_a
    byteAt(9, 9),           // tap_tempo_division_a
    longAt(29, 14),         // tap_tempo_a: samples at 48 kHz x 1024
    byteAt(15, 18),         // engine_b
    byteAt(16, 19),         // delay_b
    byteAt(17, 20),         // mix_b
    byteAt(18, 21),         // feedback_b
    byteAt(19, 22),         // tone_b
    byteAt(20, 23),         // control1_b
    byteAt(21, 24),         // control2_b
    byteAt(22, 25),         // output_b
    byteAt(24, 26),         // stereo_delay_division_b
    byteAt(23, 27),         // tap_tempo_division_b
    longAt(29, 32),         // tap_tempo_b: the same value as tap_tempo_a
    byteAt(30, 36),         // dual_dry_level
    modeAt(34, 45),         // mode: value 0/1 held as 2/3 in bits 0-1
    bitsAt(35, 45, 2, 4),   // routing_option
    bitsAt(130, 46, 0, 6),  // external_control_0_assign: a knob's parameter number
    bitsAt(129, 46, 6, 2),  // external_control_0_source
    byteAt(131, 47),        // external_control_0_min
    byteAt(132, 48),        // external_control_0_max
    bitsAt(134, 49, 0, 6),  // external_control_1_assign
    bitsAt(133, 49, 6, 2),  // external_control_1_source
    byteAt(135, 50),        // external_control_1_min
    byteAt(136, 51),        // external_control_1_max
    bitsAt(138, 52, 0, 6),  // external_control_2_assign
    bitsAt(137, 52, 6, 2),  // external_control_2_source
    byteAt(139, 53),        // external_control_2_min
    byteAt(140, 54),        // external_control_2_max
    bitsAt(128, 55, 0, 1),  // ext_control_enable
    bitsAt(33, 55, 1, 1),   // midi_clock_sync
    bitsAt(36, 55, 2, 1),   // unlock_a
    bitsAt(37, 55, 3, 1),   // unlock_b
    bitsAt(38, 55, 4, 1),   // split_stereo
};

}  // namespace family26x_rows

std::span<const ParamField> family26xParamFields(int model) {
    using namespace family26x_rows;
    switch (model) {
        case 260:
            return kVelmoraFields;
        case 262:
            return kOskaranFields;
        case 263:
            return kDravmorFields;
        default:
            return {};
    }
}

}  // namespace orvel::sim
