#include "sim/ParamMap.h"

#include <array>
#include <cstdint>

// The one-knob pedals 240-247 take a parameter as 0x70 id, value16. Each row
// says where the pedal keeps that value in its edit buffer. The external-control
// blocks (and the spring's DSP words) travel by other commands and have no rows.

namespace orvel::sim {

// Rows of their own namespace: the emulators are built as one unit.
namespace one_knob_rows {

// The value is the byte itself.
constexpr ParamField byteAt(int id, int offset) {
    return ParamField{.command = ParamCommand::param16, .id = id, .offset = offset};
}

// A 16-bit value kept low byte first.
constexpr ParamField wordAt(int id, int offset) {
    return ParamField{.command = ParamCommand::param16, .id = id, .offset = offset, .width = 2};
}

// The value is a field of a packed byte; the byte's other bits stay.
constexpr ParamField bitsAt(int id, int offset, int shift, int width) {
    return ParamField{.command = ParamCommand::param16,
                      .id = id,
                      .offset = offset,
                      .bitShift = static_cast<std::uint8_t>(shift),
                      .bitWidth = static_cast<std::uint8_t>(width)};
}

// Flanger, phaser and chorus: the 42-byte buffer.
constexpr std::array kModulation{
    byteAt(0, 0),          // delay
    byteAt(1, 1),          // depth
    byteAt(2, 2),          // speed
    byteAt(3, 3),          // mix
    byteAt(4, 4),          // output
    byteAt(5, 5),          // feedback
    byteAt(6, 6),          // lo_retain
    byteAt(7, 7),          // tremolo
    byteAt(8, 8),          // effect
    byteAt(9, 9),          // mod_source
    byteAt(10, 10),        // channel2_mix_invert
    byteAt(11, 11),        // channel2_depth_invert
    byteAt(12, 12),        // channel2_lfo_offset
    wordAt(13, 13),        // tap_tempo
    byteAt(20, 15),        // treble_level
    byteAt(21, 16),        // treble_frequency
    byteAt(23, 18),        // bass_level
    byteAt(24, 19),        // bass_frequency
    byteAt(26, 21),        // mid_a_freq
    byteAt(27, 22),        // mid_a_q
    byteAt(28, 23),        // mid_a_level
    byteAt(29, 24),        // mid_b_freq
    byteAt(30, 25),        // mid_b_q
    byteAt(31, 26),        // mid_b_level
    byteAt(32, 27),        // low_cut
    bitsAt(33, 28, 0, 7),  // io_routing_option: bit 7 is kept
};

// Tremolo: the 38-byte buffer.
constexpr std::array kTremolo{
    byteAt(0, 0),    // depth
    byteAt(1, 1),    // speed
    byteAt(2, 2),    // shape
    byteAt(3, 3),    // level
    byteAt(4, 4),    // min_speed
    byteAt(5, 5),    // max_speed
    byteAt(6, 6),    // channel2_lfo_offset
    byteAt(7, 7),    // effect
    wordAt(8, 8),    // tap_tempo
    byteAt(9, 10),   // wet_dry_mix
    byteAt(20, 11),  // treble_level
    byteAt(21, 12),  // treble_frequency
    byteAt(23, 14),  // bass_level
    byteAt(24, 15),  // bass_frequency
    byteAt(26, 17),  // mid_a_freq
    byteAt(27, 18),  // mid_a_q
    byteAt(28, 19),  // mid_a_level
    byteAt(29, 20),  // mid_b_freq
    byteAt(30, 21),  // mid_b_q
    byteAt(31, 22),  // mid_b_level
    byteAt(32, 23),  // low_cut
    byteAt(33, 24),  // io_routing_option: the whole byte
};

// Overdrive, fuzz and bass distortion: the 53-byte buffer, left channel in
// bytes 0-12, right channel in 13-25.
constexpr std::array kDistortion{
    byteAt(0, 0),          // left_voice
    byteAt(1, 1),          // left_voice_frequency
    byteAt(2, 2),          // left_drive
    byteAt(3, 3),          // left_output
    byteAt(4, 4),          // left_distortion_engine
    byteAt(5, 5),          // left_clean_mix
    byteAt(7, 7),          // left_drive_balance
    byteAt(8, 8),          // left_drive_maximum
    byteAt(9, 9),          // left_treble_level
    byteAt(10, 10),        // left_bass_level
    byteAt(11, 11),        // left_mid_a_level
    byteAt(12, 12),        // left_mid_b_level
    byteAt(13, 13),        // right_voice
    byteAt(14, 14),        // right_voice_frequency
    byteAt(15, 15),        // right_drive
    byteAt(16, 16),        // right_output
    byteAt(17, 17),        // right_distortion_engine
    byteAt(18, 18),        // right_clean_mix
    byteAt(20, 20),        // right_drive_balance
    byteAt(21, 21),        // right_drive_maximum
    byteAt(22, 22),        // right_treble_level
    byteAt(23, 23),        // right_bass_level
    byteAt(24, 24),        // right_mid_a_level
    byteAt(25, 25),        // right_mid_b_level
    byteAt(26, 27),        // noise_gate_threshold
    byteAt(27, 28),        // clean_high_cut_filter
    byteAt(28, 29),        // treble_shelf_frequency
    byteAt(29, 30),        // treble filter type, slope, rolloff, boost maximum: the whole byte
    byteAt(30, 31),        // bass_shelf_frequency
    byteAt(31, 32),        // bass filter type, slope, rolloff: the whole byte
    byteAt(32, 33),        // mid_a_frequency
    byteAt(33, 34),        // mid_a_q
    byteAt(34, 35),        // mid_b_frequency
    byteAt(35, 36),        // mid_b_q
    byteAt(36, 37),        // low_cut_filter
    bitsAt(37, 39, 4, 4),  // io_routing_option
    bitsAt(38, 26, 2, 2),  // filter_gate_mode
    bitsAt(39, 26, 4, 4),  // noise_gate
    byteAt(40, 38),        // bass_clean_knob_assign, treble_knob_assign: the whole byte
    bitsAt(41, 39, 0, 1),  // external_switch_mode
    bitsAt(42, 39, 1, 3),  // external_switch_control_option
    // The "Both" parameters set the same setting on both channels.
    byteAt(100, 0),   // left_voice
    byteAt(100, 13),  // right_voice
    byteAt(101, 1),   // left_voice_frequency
    byteAt(101, 14),  // right_voice_frequency
    byteAt(102, 2),   // left_drive
    byteAt(102, 15),  // right_drive
    byteAt(103, 3),   // left_output
    byteAt(103, 16),  // right_output
    byteAt(104, 4),   // left_distortion_engine
    byteAt(104, 17),  // right_distortion_engine
    byteAt(105, 5),   // left_clean_mix
    byteAt(105, 18),  // right_clean_mix
    byteAt(107, 7),   // left_drive_balance
    byteAt(107, 20),  // right_drive_balance
    byteAt(108, 8),   // left_drive_maximum
    byteAt(108, 21),  // right_drive_maximum
    byteAt(109, 9),   // left_treble_level
    byteAt(109, 22),  // right_treble_level
    byteAt(110, 10),  // left_bass_level
    byteAt(110, 23),  // right_bass_level
    byteAt(111, 11),  // left_mid_a_level
    byteAt(111, 24),  // right_mid_a_level
    byteAt(112, 12),  // left_mid_b_level
    byteAt(112, 25),  // right_mid_b_level
};

// Spring reverb: the 40-byte buffer.
constexpr std::array kSpring{
    byteAt(1, 0),          // engine
    byteAt(2, 2),          // mix
    byteAt(3, 6),          // level
    byteAt(4, 10),         // dwell
    byteAt(5, 4),          // tone
    byteAt(6, 1),          // time
    byteAt(7, 5),          // bass
    byteAt(8, 3),          // pre_delay
    byteAt(9, 7),          // diffusion
    byteAt(10, 9),         // mod_depth
    byteAt(11, 8),         // mod_rate
    byteAt(12, 13),        // tremolo_type
    byteAt(13, 14),        // tremolo_assign
    byteAt(14, 11),        // tremolo_depth
    byteAt(15, 12),        // tremolo_rate
    byteAt(16, 15),        // tremolo_offset
    bitsAt(20, 23, 0, 4),  // spring_size
    bitsAt(21, 23, 4, 3),  // input_low_cut
    bitsAt(22, 26, 0, 4),  // io_routing_option
    bitsAt(23, 26, 4, 1),  // engaged
    bitsAt(24, 27, 0, 1),  // ext_control_enable
    bitsAt(25, 27, 1, 1),  // ext_midi_sync
    bitsAt(26, 27, 5, 3),  // ext_control_source
    bitsAt(27, 27, 3, 2),  // ext_control_destination
    wordAt(28, 36),        // control_range
    wordAt(29, 38),        // control_min
    byteAt(30, 28),        // ext_min_0
    byteAt(31, 32),        // ext_max_0
    byteAt(32, 29),        // ext_min_1
    byteAt(33, 33),        // ext_max_1
    byteAt(34, 30),        // ext_min_2
    byteAt(35, 34),        // ext_max_2
    byteAt(36, 31),        // ext_min_3
    byteAt(37, 35),        // ext_max_3
    bitsAt(38, 24, 4, 4),  // dwell_assign
    bitsAt(39, 24, 0, 4),  // tone_assign
    bitsAt(40, 25, 4, 4),  // dwell_alt_assign
    bitsAt(41, 25, 0, 4),  // tone_alt_assign
    bitsAt(42, 16, 0, 3),  // beat_division
    bitsAt(43, 16, 3, 2),  // tap_assign
    byteAt(44, 17),        // tremolo_start
    byteAt(45, 18),        // tremolo_boost
};

}  // namespace one_knob_rows

std::span<const ParamField> oneKnobParamFields(int model) {
    using namespace one_knob_rows;
    switch (model) {
        case 240:
        case 241:
        case 242:
            return kModulation;
        case 243:
            return kTremolo;
        case 244:
        case 245:
        case 246:
            return kDistortion;
        case 247:
            return kSpring;
        default:
            return {};
    }
}

}  // namespace orvel::sim
