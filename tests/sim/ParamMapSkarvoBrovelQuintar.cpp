#include "sim/ParamMap.h"

#include <cstdint>
#include <span>

// Where the Skarvo (250, and its bass version 251), the Brovel compressor (252) and the Quintar lo-fi
// pedal (253) keep a parameter that the program writes.
//
// These pedals read 0x70 as id, value16 and an element byte; a parameter of one element is element 0, so
// every 0x70 row here is an element16 row. A packed field takes the field's own value (not its whole
// byte) and keeps the other bits of its byte. A 16-bit value sent for a one-byte field leaves its low
// byte there.

namespace orvel::sim {

// Rows of their own namespace: the emulators are built as one unit.
namespace skarvo_brovel_quintar_rows {

constexpr ParamField whole(int id, int element, int offset) {
    return {.command = ParamCommand::element16, .id = id, .element = element, .offset = offset};
}

constexpr ParamField bits(int id, int element, int offset, std::uint8_t shift, std::uint8_t width) {
    return {.command = ParamCommand::element16,
            .id = id,
            .element = element,
            .offset = offset,
            .bitShift = shift,
            .bitWidth = width};
}

// A 0x74 value kept whole in four bytes, low byte first.
constexpr ParamField long32(int id, int offset) {
    return {.command = ParamCommand::param32, .id = id, .offset = offset, .width = 4};
}

// 236-byte edit buffer: channel 1 in bytes 0-101, channel 2 in 102-203, shared settings after them.
// Band and external-control parameters carry the band (0-9, equaliser 0-7) or row (0-2) as element.
// The engaged state (bit 3 of byte 234) arrives as its own command, not as a parameter. The band phase
// offsets are DSP words and live nowhere in the sound.
constexpr ParamField kSkarvoRows[] = {
    // Channel 1.
    whole(0, 0, 0),          // drive_left
    whole(1, 0, 1),          // level_left
    whole(2, 0, 2),          // bass_left
    whole(3, 0, 3),          // bass_freq_left
    whole(4, 0, 4),          // mid_left
    whole(5, 0, 5),          // mid_freq_left
    whole(6, 0, 6),          // treble_left
    whole(7, 0, 7),          // treble_freq_left
    whole(8, 0, 8),          // noise_gate_left
    whole(9, 0, 9),          // morph_left
    whole(10, 0, 10),        // env_morph_left
    whole(11, 0, 11),        // lfo_morph_left
    bits(12, 0, 12, 0, 1),   // comp_enable_left
    bits(13, 0, 12, 1, 1),   // comp_mode_left
    bits(14, 0, 12, 2, 1),   // comp_location_left
    bits(15, 0, 12, 3, 3),   // comp_knee_width_left
    bits(36, 0, 12, 6, 1),   // eq_enable_left
    whole(16, 0, 13),        // comp_input_left
    whole(17, 0, 14),        // comp_threshold_left
    whole(18, 0, 15),        // comp_ratio_left
    whole(19, 0, 16),        // comp_attack_left
    whole(20, 0, 17),        // comp_release_left
    whole(21, 0, 18),        // comp_output_left
    whole(22, 0, 19),        // comp_mix_left
    whole(23, 0, 20),        // band_split_left
    whole(26, 0, 21),        // dist_type_low_left
    whole(27, 0, 22),        // dist_type_high_left
    whole(28, 0, 23),        // dist_drive_low_left
    whole(29, 0, 24),        // dist_drive_high_left
    whole(30, 0, 25),        // dist_output_low_left
    whole(31, 0, 26),        // dist_output_high_left
    whole(60, 0, 27),        // dist_mid_adjust_left
    whole(32, 0, 28),        // multi_drive_low_left_0
    whole(32, 1, 29),        // multi_drive_low_left_1
    whole(32, 2, 30),        // multi_drive_low_left_2
    whole(32, 3, 31),        // multi_drive_low_left_3
    whole(32, 4, 32),        // multi_drive_low_left_4
    whole(32, 5, 33),        // multi_drive_low_left_5
    whole(32, 6, 34),        // multi_drive_low_left_6
    whole(32, 7, 35),        // multi_drive_low_left_7
    whole(32, 8, 36),        // multi_drive_low_left_8
    whole(32, 9, 37),        // multi_drive_low_left_9
    whole(33, 0, 38),        // multi_drive_high_left_0
    whole(33, 1, 39),        // multi_drive_high_left_1
    whole(33, 2, 40),        // multi_drive_high_left_2
    whole(33, 3, 41),        // multi_drive_high_left_3
    whole(33, 4, 42),        // multi_drive_high_left_4
    whole(33, 5, 43),        // multi_drive_high_left_5
    whole(33, 6, 44),        // multi_drive_high_left_6
    whole(33, 7, 45),        // multi_drive_high_left_7
    whole(33, 8, 46),        // multi_drive_high_left_8
    whole(33, 9, 47),        // multi_drive_high_left_9
    bits(34, 0, 48, 0, 7),   // multi_level_low_left_0
    bits(34, 1, 49, 0, 7),   // multi_level_low_left_1
    bits(34, 2, 50, 0, 7),   // multi_level_low_left_2
    bits(34, 3, 51, 0, 7),   // multi_level_low_left_3
    bits(34, 4, 52, 0, 7),   // multi_level_low_left_4
    bits(34, 5, 53, 0, 7),   // multi_level_low_left_5
    bits(34, 6, 54, 0, 7),   // multi_level_low_left_6
    bits(34, 7, 55, 0, 7),   // multi_level_low_left_7
    bits(34, 8, 56, 0, 7),   // multi_level_low_left_8
    bits(34, 9, 57, 0, 7),   // multi_level_low_left_9
    bits(132, 0, 48, 7, 1),  // band_enable_left_0
    bits(132, 1, 49, 7, 1),  // band_enable_left_1
    bits(132, 2, 50, 7, 1),  // band_enable_left_2
    bits(132, 3, 51, 7, 1),  // band_enable_left_3
    bits(132, 4, 52, 7, 1),  // band_enable_left_4
    bits(132, 5, 53, 7, 1),  // band_enable_left_5
    bits(132, 6, 54, 7, 1),  // band_enable_left_6
    bits(132, 7, 55, 7, 1),  // band_enable_left_7
    bits(132, 8, 56, 7, 1),  // band_enable_left_8
    bits(132, 9, 57, 7, 1),  // band_enable_left_9
    bits(35, 0, 58, 0, 7),   // multi_level_high_left_0
    bits(35, 1, 59, 0, 7),   // multi_level_high_left_1
    bits(35, 2, 60, 0, 7),   // multi_level_high_left_2
    bits(35, 3, 61, 0, 7),   // multi_level_high_left_3
    bits(35, 4, 62, 0, 7),   // multi_level_high_left_4
    bits(35, 5, 63, 0, 7),   // multi_level_high_left_5
    bits(35, 6, 64, 0, 7),   // multi_level_high_left_6
    bits(35, 7, 65, 0, 7),   // multi_level_high_left_7
    bits(35, 8, 66, 0, 7),   // multi_level_high_left_8
    bits(35, 9, 67, 0, 7),   // multi_level_high_left_9
    whole(38, 0, 68),        // eq_level_low_left_0
    whole(38, 1, 69),        // eq_level_low_left_1
    whole(38, 2, 70),        // eq_level_low_left_2
    whole(38, 3, 71),        // eq_level_low_left_3
    whole(38, 4, 72),        // eq_level_low_left_4
    whole(38, 5, 73),        // eq_level_low_left_5
    whole(38, 6, 74),        // eq_level_low_left_6
    whole(38, 7, 75),        // eq_level_low_left_7
    whole(39, 0, 76),        // eq_level_high_left_0
    whole(39, 1, 77),        // eq_level_high_left_1
    whole(39, 2, 78),        // eq_level_high_left_2
    whole(39, 3, 79),        // eq_level_high_left_3
    whole(39, 4, 80),        // eq_level_high_left_4
    whole(39, 5, 81),        // eq_level_high_left_5
    whole(39, 6, 82),        // eq_level_high_left_6
    whole(39, 7, 83),        // eq_level_high_left_7
    whole(40, 0, 84),        // eq_hp_low_left
    whole(41, 0, 85),        // eq_hp_high_left
    whole(42, 0, 86),        // eq_lp_low_left
    whole(43, 0, 87),        // eq_lp_high_left
    bits(44, 0, 88, 0, 1),   // lfo_mode_left
    bits(45, 0, 88, 1, 2),   // lfo_range_left
    whole(46, 0, 89),        // lfo_rate_left
    whole(47, 0, 90),        // lfo_attack_left
    whole(48, 0, 91),        // lfo_release_left
    whole(49, 0, 92),        // lfo_shape_left
    whole(50, 0, 93),        // lfo_ontime_left
    whole(51, 0, 94),        // lfo_env_rate_left
    whole(52, 0, 95),        // single_trem_pre_depth_left
    whole(53, 0, 96),        // single_trem_post_depth_left
    whole(54, 0, 97),        // multi_trem_depth_left
    whole(55, 0, 98),        // multi_trem_phase_left
    whole(58, 0, 99),        // mix_left
    whole(59, 0, 100),       // input_hp_left
    bits(25, 0, 101, 0, 1),  // dist_morph_enable_left
    bits(37, 0, 101, 1, 1),  // eq_morph_enable_left
    bits(56, 0, 101, 2, 2),  // multi_trem_location_left
    bits(57, 0, 101, 4, 2),  // env_volume_left
    bits(24, 0, 101, 6, 1),  // dist_enable_left
    // Channel 2: channel 1's layout 102 bytes on, its numbers 61 higher.
    whole(61, 0, 102),        // drive_right
    whole(62, 0, 103),        // level_right
    whole(63, 0, 104),        // bass_right
    whole(64, 0, 105),        // bass_freq_right
    whole(65, 0, 106),        // mid_right
    whole(66, 0, 107),        // mid_freq_right
    whole(67, 0, 108),        // treble_right
    whole(68, 0, 109),        // treble_freq_right
    whole(69, 0, 110),        // noise_gate_right
    whole(70, 0, 111),        // morph_right
    whole(71, 0, 112),        // env_morph_right
    whole(72, 0, 113),        // lfo_morph_right
    bits(73, 0, 114, 0, 1),   // comp_enable_right
    bits(74, 0, 114, 1, 1),   // comp_mode_right
    bits(75, 0, 114, 2, 1),   // comp_location_right
    bits(76, 0, 114, 3, 3),   // comp_knee_width_right
    bits(97, 0, 114, 6, 1),   // eq_enable_right
    whole(77, 0, 115),        // comp_input_right
    whole(78, 0, 116),        // comp_threshold_right
    whole(79, 0, 117),        // comp_ratio_right
    whole(80, 0, 118),        // comp_attack_right
    whole(81, 0, 119),        // comp_release_right
    whole(82, 0, 120),        // comp_output_right
    whole(83, 0, 121),        // comp_mix_right
    whole(84, 0, 122),        // band_split_right
    whole(87, 0, 123),        // dist_type_low_right
    whole(88, 0, 124),        // dist_type_high_right
    whole(89, 0, 125),        // dist_drive_low_right
    whole(90, 0, 126),        // dist_drive_high_right
    whole(91, 0, 127),        // dist_output_low_right
    whole(92, 0, 128),        // dist_output_high_right
    whole(121, 0, 129),       // dist_mid_adjust_right
    whole(93, 0, 130),        // multi_drive_low_right_0
    whole(93, 1, 131),        // multi_drive_low_right_1
    whole(93, 2, 132),        // multi_drive_low_right_2
    whole(93, 3, 133),        // multi_drive_low_right_3
    whole(93, 4, 134),        // multi_drive_low_right_4
    whole(93, 5, 135),        // multi_drive_low_right_5
    whole(93, 6, 136),        // multi_drive_low_right_6
    whole(93, 7, 137),        // multi_drive_low_right_7
    whole(93, 8, 138),        // multi_drive_low_right_8
    whole(93, 9, 139),        // multi_drive_low_right_9
    whole(94, 0, 140),        // multi_drive_high_right_0
    whole(94, 1, 141),        // multi_drive_high_right_1
    whole(94, 2, 142),        // multi_drive_high_right_2
    whole(94, 3, 143),        // multi_drive_high_right_3
    whole(94, 4, 144),        // multi_drive_high_right_4
    whole(94, 5, 145),        // multi_drive_high_right_5
    whole(94, 6, 146),        // multi_drive_high_right_6
    whole(94, 7, 147),        // multi_drive_high_right_7
    whole(94, 8, 148),        // multi_drive_high_right_8
    whole(94, 9, 149),        // multi_drive_high_right_9
    bits(95, 0, 150, 0, 7),   // multi_level_low_right_0
    bits(95, 1, 151, 0, 7),   // multi_level_low_right_1
    bits(95, 2, 152, 0, 7),   // multi_level_low_right_2
    bits(95, 3, 153, 0, 7),   // multi_level_low_right_3
    bits(95, 4, 154, 0, 7),   // multi_level_low_right_4
    bits(95, 5, 155, 0, 7),   // multi_level_low_right_5
    bits(95, 6, 156, 0, 7),   // multi_level_low_right_6
    bits(95, 7, 157, 0, 7),   // multi_level_low_right_7
    bits(95, 8, 158, 0, 7),   // multi_level_low_right_8
    bits(95, 9, 159, 0, 7),   // multi_level_low_right_9
    bits(133, 0, 150, 7, 1),  // band_enable_right_0
    bits(133, 1, 151, 7, 1),  // band_enable_right_1
    bits(133, 2, 152, 7, 1),  // band_enable_right_2
    bits(133, 3, 153, 7, 1),  // band_enable_right_3
    bits(133, 4, 154, 7, 1),  // band_enable_right_4
    bits(133, 5, 155, 7, 1),  // band_enable_right_5
    bits(133, 6, 156, 7, 1),  // band_enable_right_6
    bits(133, 7, 157, 7, 1),  // band_enable_right_7
    bits(133, 8, 158, 7, 1),  // band_enable_right_8
    bits(133, 9, 159, 7, 1),  // band_enable_right_9
    bits(96, 0, 160, 0, 7),   // multi_level_high_right_0
    bits(96, 1, 161, 0, 7),   // multi_level_high_right_1
    bits(96, 2, 162, 0, 7),   // multi_level_high_right_2
    bits(96, 3, 163, 0, 7),   // multi_level_high_right_3
    bits(96, 4, 164, 0, 7),   // multi_level_high_right_4
    bits(96, 5, 165, 0, 7),   // multi_level_high_right_5
    bits(96, 6, 166, 0, 7),   // multi_level_high_right_6
    bits(96, 7, 167, 0, 7),   // multi_level_high_right_7
    bits(96, 8, 168, 0, 7),   // multi_level_high_right_8
    bits(96, 9, 169, 0, 7),   // multi_level_high_right_9
    whole(99, 0, 170),        // eq_level_low_right_0
    whole(99, 1, 171),        // eq_level_low_right_1
    whole(99, 2, 172),        // eq_level_low_right_2
    whole(99, 3, 173),        // eq_level_low_right_3
    whole(99, 4, 174),        // eq_level_low_right_4
    whole(99, 5, 175),        // eq_level_low_right_5
    whole(99, 6, 176),        // eq_level_low_right_6
    whole(99, 7, 177),        // eq_level_low_right_7
    whole(100, 0, 178),       // eq_level_high_right_0
    whole(100, 1, 179),       // eq_level_high_right_1
    whole(100, 2, 180),       // eq_level_high_right_2
    whole(100, 3, 181),       // eq_level_high_right_3
    whole(100, 4, 182),       // eq_level_high_right_4
    whole(100, 5, 183),       // eq_level_high_right_5
    whole(100, 6, 184),       // eq_level_high_right_6
    whole(100, 7, 185),       // eq_level_high_right_7
    whole(101, 0, 186),       // eq_hp_low_right
    whole(102, 0, 187),       // eq_hp_high_right
    whole(103, 0, 188),       // eq_lp_low_right
    whole(104, 0, 189),       // eq_lp_high_right
    bits(105, 0, 190, 0, 1),  // lfo_mode_right
    bits(106, 0, 190, 1, 2),  // lfo_range_right
    whole(107, 0, 191),       // lfo_rate_right
    whole(108, 0, 192),       // lfo_attack_right
    whole(109, 0, 193),       // lfo_release_right
    whole(110, 0, 194),       // lfo_shape_right
    whole(111, 0, 195),       // lfo_ontime_right
    whole(112, 0, 196),       // lfo_env_rate_right
    whole(113, 0, 197),       // single_trem_pre_depth_right
    whole(114, 0, 198),       // single_trem_post_depth_right
    whole(115, 0, 199),       // multi_trem_depth_right
    whole(116, 0, 200),       // multi_trem_phase_right
    whole(119, 0, 201),       // mix_right
    whole(120, 0, 202),       // input_hp_right
    bits(86, 0, 203, 0, 1),   // dist_morph_enable_right
    bits(98, 0, 203, 1, 1),   // eq_morph_enable_right
    bits(117, 0, 203, 2, 2),  // multi_trem_location_right
    bits(118, 0, 203, 4, 2),  // env_volume_right
    bits(85, 0, 203, 6, 1),   // dist_enable_right
    // Common to both channels.
    bits(128, 0, 190, 3, 5),  // lfo_sync (the spare bits of channel 2's LFO mode byte)
    whole(129, 0, 204),       // lfo_offset
    whole(122, 0, 205),       // env_input
    whole(123, 0, 206),       // env_gain
    whole(124, 0, 207),       // env_attack
    whole(125, 0, 208),       // balance
    whole(126, 0, 209),       // env_balance
    whole(127, 0, 210),       // lfo_balance
    whole(141, 0, 211),       // knob1_assign
    whole(142, 0, 212),       // knob2_assign
    whole(143, 0, 213),       // knob3_assign
    whole(144, 0, 214),       // knob4_assign
    long32(145, 215),         // tap_tempo
    bits(146, 0, 219, 0, 4),  // tap_division
    bits(150, 0, 219, 4, 1),  // knob1_link
    bits(151, 0, 219, 5, 1),  // knob2_link
    bits(152, 0, 219, 6, 1),  // knob3_link
    bits(153, 0, 219, 7, 1),  // knob4_link
    bits(148, 0, 220, 0, 4),  // clean_option_left
    bits(149, 0, 220, 4, 4),  // clean_option_right
    bits(136, 0, 225, 6, 2),  // ext_source_0
    bits(137, 0, 225, 0, 6),  // ext_option_0
    whole(138, 0, 226),       // ext_min_0
    whole(139, 0, 227),       // ext_max_0
    bits(136, 1, 228, 6, 2),  // ext_source_1
    bits(137, 1, 228, 0, 6),  // ext_option_1
    whole(138, 1, 229),       // ext_min_1
    whole(139, 1, 230),       // ext_max_1
    bits(136, 2, 231, 6, 2),  // ext_source_2
    bits(137, 2, 231, 0, 6),  // ext_option_2
    whole(138, 2, 232),       // ext_min_2
    whole(139, 2, 233),       // ext_max_2
    bits(134, 0, 234, 0, 3),  // routing_option
    bits(135, 0, 234, 4, 1),  // ext_enable
    bits(147, 0, 234, 5, 1),  // clock_sync
    bits(130, 0, 234, 6, 1),  // link_channels
    bits(131, 0, 234, 7, 1),  // channel_select
};

// 112-byte edit buffer. Only the eight graphic-equaliser levels use the element byte (band 0-7).
constexpr ParamField kBrovelRows[] = {
    // Compressor A.
    bits(0, 0, 0, 0, 1),    // enable_a
    bits(1, 0, 0, 1, 1),    // mute_a
    bits(2, 0, 0, 4, 4),    // knee_width_a
    whole(3, 0, 1),         // type_a
    bits(4, 0, 2, 0, 1),    // lad_enable_a
    bits(5, 0, 2, 1, 7),    // lad_time_a
    whole(6, 0, 3),         // ratio_a
    whole(7, 0, 4),         // ratio_min_a
    whole(8, 0, 5),         // ratio_max_a
    whole(9, 0, 6),         // threshold_a
    whole(10, 0, 7),        // threshold_min_a
    whole(11, 0, 8),        // threshold_max_a
    whole(12, 0, 9),        // attack_a
    whole(13, 0, 10),       // attack_min_a
    whole(14, 0, 11),       // attack_max_a
    whole(15, 0, 12),       // release_a
    whole(16, 0, 13),       // release_min_a
    whole(17, 0, 14),       // release_max_a
    whole(18, 0, 15),       // output_a
    whole(19, 0, 16),       // output_min_a
    whole(20, 0, 17),       // output_max_a
    whole(21, 0, 18),       // mix_a
    whole(22, 0, 19),       // mix_min_a
    whole(23, 0, 20),       // mix_max_a
    whole(24, 0, 21),       // schp_a
    whole(25, 0, 22),       // schp_min_a
    whole(26, 0, 23),       // schp_max_a
    whole(27, 0, 24),       // sclp_a
    whole(28, 0, 25),       // sclp_min_a
    whole(29, 0, 26),       // sclp_max_a
    bits(30, 0, 27, 0, 1),  // mug_auto_enable_a
    bits(31, 0, 27, 1, 1),  // mug_inc_atk_a
    bits(32, 0, 27, 3, 5),  // mug_ref_a
    whole(33, 0, 28),       // mug_manual_a
    // Compressor B: compressor A's layout 31 bytes on, its numbers 34 higher.
    bits(34, 0, 31, 0, 1),  // enable_b
    bits(35, 0, 31, 1, 1),  // mute_b
    bits(36, 0, 31, 4, 4),  // knee_width_b
    whole(37, 0, 32),       // type_b
    bits(38, 0, 33, 0, 1),  // lad_enable_b
    bits(39, 0, 33, 1, 7),  // lad_time_b
    whole(40, 0, 34),       // ratio_b
    whole(41, 0, 35),       // ratio_min_b
    whole(42, 0, 36),       // ratio_max_b
    whole(43, 0, 37),       // threshold_b
    whole(44, 0, 38),       // threshold_min_b
    whole(45, 0, 39),       // threshold_max_b
    whole(46, 0, 40),       // attack_b
    whole(47, 0, 41),       // attack_min_b
    whole(48, 0, 42),       // attack_max_b
    whole(49, 0, 43),       // release_b
    whole(50, 0, 44),       // release_min_b
    whole(51, 0, 45),       // release_max_b
    whole(52, 0, 46),       // output_b
    whole(53, 0, 47),       // output_min_b
    whole(54, 0, 48),       // output_max_b
    whole(55, 0, 49),       // mix_b
    whole(56, 0, 50),       // mix_min_b
    whole(57, 0, 51),       // mix_max_b
    whole(58, 0, 52),       // schp_b
    whole(59, 0, 53),       // schp_min_b
    whole(60, 0, 54),       // schp_max_b
    whole(61, 0, 55),       // sclp_b
    whole(62, 0, 56),       // sclp_min_b
    whole(63, 0, 57),       // sclp_max_b
    bits(64, 0, 58, 0, 1),  // mug_auto_enable_b
    bits(65, 0, 58, 1, 1),  // mug_inc_atk_b
    bits(66, 0, 58, 3, 5),  // mug_ref_b
    whole(67, 0, 59),       // mug_manual_b
    // Routing, tone, gate, equaliser and knobs.
    whole(68, 0, 62),        // ab_crossfade
    whole(69, 0, 63),        // config
    whole(70, 0, 64),        // band_split_freq
    whole(71, 0, 65),        // input_gain_l
    whole(72, 0, 66),        // input_gain_r
    whole(73, 0, 67),        // bass
    whole(74, 0, 68),        // bass_freq
    whole(75, 0, 69),        // mid
    whole(76, 0, 70),        // mid_freq
    whole(77, 0, 71),        // treble
    whole(78, 0, 72),        // treble_freq
    bits(79, 0, 73, 0, 1),   // tone_enable
    bits(80, 0, 73, 1, 3),   // tone_location
    whole(81, 0, 74),        // noise_gate
    whole(82, 0, 75),        // eq_level_0
    whole(83, 1, 76),        // eq_level_1
    whole(84, 2, 77),        // eq_level_2
    whole(85, 3, 78),        // eq_level_3
    whole(86, 4, 79),        // eq_level_4
    whole(87, 5, 80),        // eq_level_5
    whole(88, 6, 81),        // eq_level_6
    whole(89, 7, 82),        // eq_level_7
    bits(90, 0, 83, 0, 1),   // eq_enable
    bits(91, 0, 83, 1, 3),   // eq_location
    whole(92, 0, 84),        // knob_assign1
    whole(93, 0, 85),        // knob_assign2
    whole(94, 0, 86),        // knob_assign3
    whole(95, 0, 87),        // knob_assign4
    whole(96, 0, 88),        // knob_assign5
    whole(97, 0, 89),        // knob_assign6
    whole(98, 0, 90),        // knob_assign7
    whole(99, 0, 91),        // knob_assign8
    bits(126, 0, 92, 0, 2),  // control_link_ratio
    bits(127, 0, 92, 2, 2),  // control_link_threshold
    bits(128, 0, 92, 4, 2),  // control_link_attack
    bits(129, 0, 92, 6, 2),  // control_link_release
    bits(130, 0, 93, 0, 2),  // control_link_output
    bits(131, 0, 93, 2, 2),  // control_link_mix
    bits(132, 0, 93, 4, 2),  // control_link_schp
    bits(133, 0, 93, 6, 2),  // control_link_sclp
    // Type settings behind each compressor's type.
    bits(101, 0, 94, 0, 1),  // mode_a
    bits(102, 0, 94, 1, 1),  // detect_a
    bits(103, 0, 94, 2, 1),  // instant_attack_a
    whole(104, 0, 95),       // opto_attack_a
    whole(105, 0, 96),       // opto_speed_a
    whole(106, 0, 97),       // opto_cf_a
    bits(107, 0, 94, 3, 1),  // mode_b
    bits(108, 0, 94, 4, 1),  // detect_b
    bits(109, 0, 94, 5, 1),  // instant_attack_b
    whole(110, 0, 98),       // opto_attack_b
    whole(111, 0, 99),       // opto_speed_b
    whole(112, 0, 100),      // opto_cf_b
    // External control and the common switches.
    bits(114, 0, 101, 6, 2),  // ext_source_0
    bits(115, 0, 101, 0, 6),  // ext_option_0
    whole(116, 0, 102),       // ext_min_0
    whole(117, 0, 103),       // ext_max_0
    bits(118, 0, 104, 6, 2),  // ext_source_1
    bits(119, 0, 104, 0, 6),  // ext_option_1
    whole(120, 0, 105),       // ext_min_1
    whole(121, 0, 106),       // ext_max_1
    bits(122, 0, 107, 6, 2),  // ext_source_2
    bits(123, 0, 107, 0, 6),  // ext_option_2
    whole(124, 0, 108),       // ext_min_2
    whole(125, 0, 109),       // ext_max_2
    bits(100, 0, 110, 0, 3),  // routing_option
    bits(134, 0, 110, 3, 1),  // on_off
    bits(113, 0, 110, 4, 1),  // ext_enable
};

// 152-byte user-control block: the pedal keeps user-control parameter N in byte N. The editor's
// senders and its read-back count the LFO, envelope and auto-hold controls differently from 98 on;
// the rows follow the pedal, so a value lands in byte N under either count. The DSP words, filter
// stages and coefficient writes go to the signal processor, not to this block.
constexpr ParamField kQuintarRows[] = {
    whole(0, 0, 0),    // configuration choice (not shown again)
    whole(1, 0, 1),    // m_mix
    whole(2, 0, 2),    // m_bass
    whole(3, 0, 3),    // m_bass_frequency (spin - 25)
    whole(4, 0, 4),    // m_mid
    whole(5, 0, 5),    // m_mid_frequency
    whole(6, 0, 6),    // m_treble
    whole(7, 0, 7),    // m_treble_frequency
    whole(8, 0, 8),    // m_output
    whole(9, 0, 9),    // m_trem_panel
    whole(10, 0, 10),  // m_trem_depth
    whole(11, 0, 11),  // m_bad_panel
    whole(12, 0, 12),  // m_bc_threshold
    whole(13, 0, 13),  // m_bc_bounce
    whole(14, 0, 14),  // m_bc_noise
    whole(15, 0, 15),  // m_vinyl_panel
    whole(16, 0, 16),  // m_vn_noise
    whole(17, 0, 17),  // m_vn_age
    whole(18, 0, 18),  // m_vn_scratches
    whole(19, 0, 19),  // m_vn_speed
    whole(20, 0, 20),  // m_noise_panel
    whole(21, 0, 21),  // m_noise_type
    whole(22, 0, 22),  // m_noise_level
    whole(23, 0, 23),  // m_ladder_panel
    whole(24, 0, 24),  // m_ladder_freq
    whole(25, 0, 25),  // m_ladder_q
    whole(26, 0, 26),  // m_ladder_drive
    whole(27, 0, 27),  // m_ladder_depth
    whole(28, 0, 28),  // m_ladder_self
    whole(29, 0, 29),  // m_comp_panel
    whole(30, 0, 30),  // m_comp_location
    whole(31, 0, 31),  // m_comp_amount
    whole(32, 0, 32),  // m_comp_speed
    whole(33, 0, 33),  // m_comp_makeup
    whole(34, 0, 34),  // m_og_panel
    whole(35, 0, 35),  // m_og_param1
    whole(36, 0, 36),  // m_og_param2
    whole(37, 0, 37),  // m_og_out
    whole(38, 0, 38),  // m_eq_0
    whole(39, 0, 39),  // m_eq_1
    whole(40, 0, 40),  // m_eq_2
    whole(41, 0, 41),  // m_eq_3
    whole(42, 0, 42),  // m_eq_4
    whole(43, 0, 43),  // m_eq_5
    whole(44, 0, 44),  // m_eq_6
    whole(45, 0, 45),  // m_eq_7
    whole(46, 0, 46),  // m_og_type
    whole(48, 0, 48),  // m_dm_sp
    whole(49, 0, 49),  // m_dm_clean_level
    whole(50, 0, 50),  // m_dm_wd
    whole(51, 0, 51),  // m_rm_panel
    whole(52, 0, 52),  // m_dm_rm_type
    whole(53, 0, 53),  // m_dm_rm_pitch
    whole(54, 0, 54),  // m_dm_rm_mod
    whole(55, 0, 55),  // m_dm_rm_level
    whole(56, 0, 56),  // m_dist_panel
    whole(57, 0, 57),  // m_dm_dist_type
    whole(58, 0, 58),  // m_dm_dist_drive
    whole(59, 0, 59),  // m_dm_dist_lp
    whole(60, 0, 60),  // m_dm_dist_slew
    whole(61, 0, 61),  // m_dm_dist_drive_lfo
    whole(62, 0, 62),  // m_dm_dist_level
    whole(63, 0, 63),  // m_be_panel
    whole(64, 0, 64),  // m_dm_be_type
    whole(65, 0, 65),  // m_dm_be_bits
    whole(66, 0, 66),  // m_dm_be_lp
    whole(67, 0, 67),  // m_dm_be_level
    whole(68, 0, 68),  // m_srr_panel
    whole(69, 0, 69),  // m_dm_srr_rate
    whole(70, 0, 70),  // m_dm_srr_mod
    whole(71, 0, 71),  // m_dm_srr_level
    whole(72, 0, 72),  // m_tb_panel
    whole(73, 0, 73),  // m_tb_type
    whole(74, 0, 74),  // m_tb_mix
    whole(75, 0, 75),  // m_tb_level
    whole(76, 0, 76),  // m_tb_delay
    whole(77, 0, 77),  // m_tb_feedback
    whole(78, 0, 78),  // m_tb_diffusion
    whole(79, 0, 79),  // m_tb_mod_depth
    whole(80, 0, 80),  // m_tb_mod_rate value
    whole(81, 0, 81),  // m_tb_mod_rate range start
    whole(82, 0, 82),  // m_tb_mod_rate range end
    whole(83, 0, 83),  // m_tb_lfo_shape
    whole(84, 0, 84),  // m_tb_mod_noise
    whole(85, 0, 85),  // m_tb_high_cut
    whole(86, 0, 86),  // m_tb_low_gain
    whole(87, 0, 87),  // m_tb_dist
    whole(88, 0, 88),  // m_tb_crinkle_depth
    whole(89, 0, 89),  // m_tb_crinkle_rate
    whole(90, 0, 90),  // m_glitch_panel
    whole(91, 0, 91),  // m_glitch_octave
    whole(92, 0, 92),  // m_glitch_mod
    whole(93, 0, 93),  // m_glitch_pattern
    whole(94, 0, 94),  // m_glitch_shift_min
    whole(95, 0, 95),  // m_glitch_shift_max
    whole(96, 0, 96),  // m_glitch_mix
    whole(97, 0, 97),  // m_glitch_level
    // 98-127: the control whose sender uses the number, then the control whose read-back takes the byte.
    whole(98, 0, 98),    // m_lfo_speed value / m_glitch_auto_hold
    whole(99, 0, 99),    // m_lfo_speed range start / m_glitch_auto_hold_rate
    whole(100, 0, 100),  // m_lfo_speed range end / m_glitch_duty
    whole(101, 0, 101),  // m_lfo_shape / m_lfo_speed value
    whole(102, 0, 102),  // m_env_panel / m_lfo_speed range start
    whole(103, 0, 103),  // m_env_sense / m_lfo_speed range end
    whole(104, 0, 104),  // m_env_speed / m_lfo_shape
    whole(105, 0, 105),  // m_env_map / m_env_panel
    whole(106, 0, 106),  // m_env_noise_level / m_env_sense
    whole(107, 0, 107),  // m_env_lfo_depth / m_env_speed
    whole(108, 0, 108),  // m_env_srr_level / m_env_map
    whole(109, 0, 109),  // m_env_tb_lfo / m_env_noise_level
    whole(110, 0, 110),  // m_env_be_level / m_env_lfo_depth
    whole(111, 0, 111),  // m_env_ring_level / m_env_srr_level
    whole(112, 0, 112),  // m_env_ladder_drive / m_env_tb_lfo
    whole(113, 0, 113),  // m_env_dist_level / m_env_be_level
    whole(114, 0, 114),  // m_env_dist_drive / m_env_ring_level
    whole(115, 0, 115),  // m_env_rev_drive / m_env_ladder_drive
    whole(116, 0, 116),  // m_env_rev_mix / m_env_dist_level
    whole(117, 0, 117),  // m_env_glitch_mix / m_env_dist_drive
    whole(118, 0, 118),  // m_env_delay_time / m_env_rev_drive
    whole(119, 0, 119),  // m_env_ring_freq / m_env_rev_mix
    whole(120, 0, 120),  // m_env_srr_freq / m_env_glitch_mix
    whole(121, 0, 121),  // m_env_rev_time / m_env_delay_time
    whole(122, 0, 122),  // m_env_ladder_freq / m_env_ring_freq
    whole(123, 0, 123),  // m_env_lfo_rate / m_env_srr_freq
    whole(124, 0, 124),  // m_env_tb_lfo_rate / m_env_rev_time
    whole(125, 0, 125),  // - / m_env_ladder_freq
    whole(126, 0, 126),  // - / m_env_lfo_rate
    whole(127, 0, 127),  // - / m_env_tb_lfo_rate
    // Knob assignments.
    whole(128, 0, 128),  // m_assign_destruct
    whole(129, 0, 129),  // m_assign_filter
    whole(130, 0, 130),  // m_assign_mix
    whole(131, 0, 131),  // m_assign_vary
    whole(132, 0, 132),  // m_assign_rate
    whole(133, 0, 133),  // m_assign_depth
    whole(134, 0, 134),  // m_assign_shape
};

}  // namespace skarvo_brovel_quintar_rows

std::span<const ParamField> skarvoBrovelQuintarParamFields(int model) {
    using namespace skarvo_brovel_quintar_rows;
    switch (model) {
        case 250:
        case 251:
            return kSkarvoRows;
        case 252:
            return kBrovelRows;
        case 253:
            return kQuintarRows;
        default:
            return {};
    }
}

}  // namespace orvel::sim
