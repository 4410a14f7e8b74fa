#include <array>
#include <cstdint>

#include "sim/ParamMap.h"

namespace orvel::sim {

// Rows of their own namespace: the emulators are built as one unit.
namespace zorb_rows {

// The Zorb editor sends every parameter with 0x70 (id, 16-bit value); nothing of
// it travels as a 32-bit parameter. The edit buffer is 120 bytes; its 16-bit
// fields are low byte first, and the packed bytes take only the field's value.
//
// While the channels are linked the editor sends the channel-1 id alone; the
// rows hold what that id itself writes.
//
// Not here: the band-10 type also sets a low-pass bit of the channel flags
// (bit 5 for 64, bit 6 for 66) from bit 1 of its value, and a row can only
// place a value from its bit 0 up. Id 103 (which channel the editor shows)
// lands nowhere in the sound.

constexpr ParamField byteAt(int id, int offset) {
    return {.command = ParamCommand::param16, .id = id, .offset = offset, .width = 1};
}

constexpr ParamField wordAt(int id, int offset) {
    return {.command = ParamCommand::param16, .id = id, .offset = offset, .width = 2, .bigEndian = false};
}

constexpr ParamField bitsAt(int id, int offset, std::uint8_t shift, std::uint8_t width) {
    return {
        .command = ParamCommand::param16, .id = id, .offset = offset, .width = 1, .bitShift = shift, .bitWidth = width};
}

constexpr std::array kZorbFields{
    // Channel 1 band levels, signed steps of 0.2 dB.
    byteAt(3, 0),   // level_left_1
    byteAt(4, 1),   // level_left_2
    byteAt(5, 2),   // level_left_3
    byteAt(6, 3),   // level_left_4
    byteAt(7, 4),   // level_left_5
    byteAt(8, 5),   // level_left_6
    byteAt(9, 6),   // level_left_7
    byteAt(10, 7),  // level_left_8
    byteAt(11, 8),  // level_left_9
    byteAt(12, 9),  // level_left_10
    // Channel 1 band Q indexes.
    byteAt(43, 10),  // q_left_1
    byteAt(44, 11),  // q_left_2
    byteAt(45, 12),  // q_left_3
    byteAt(46, 13),  // q_left_4
    byteAt(47, 14),  // q_left_5
    byteAt(48, 15),  // q_left_6
    byteAt(49, 16),  // q_left_7
    byteAt(50, 17),  // q_left_8
    byteAt(51, 18),  // q_left_9
    byteAt(52, 19),  // q_left_10
    // Channel 1 band frequencies, whole Hz, low byte first.
    wordAt(23, 20),  // freq_left_1
    wordAt(24, 22),  // freq_left_2
    wordAt(25, 24),  // freq_left_3
    wordAt(26, 26),  // freq_left_4
    wordAt(27, 28),  // freq_left_5
    wordAt(28, 30),  // freq_left_6
    wordAt(29, 32),  // freq_left_7
    wordAt(30, 34),  // freq_left_8
    wordAt(31, 36),  // freq_left_9
    wordAt(32, 38),  // freq_left_10
    // Channel 2, laid out as channel 1.
    byteAt(13, 40),  // level_right_1
    byteAt(14, 41),  // level_right_2
    byteAt(15, 42),  // level_right_3
    byteAt(16, 43),  // level_right_4
    byteAt(17, 44),  // level_right_5
    byteAt(18, 45),  // level_right_6
    byteAt(19, 46),  // level_right_7
    byteAt(20, 47),  // level_right_8
    byteAt(21, 48),  // level_right_9
    byteAt(22, 49),  // level_right_10
    byteAt(53, 50),  // q_right_1
    byteAt(54, 51),  // q_right_2
    byteAt(55, 52),  // q_right_3
    byteAt(56, 53),  // q_right_4
    byteAt(57, 54),  // q_right_5
    byteAt(58, 55),  // q_right_6
    byteAt(59, 56),  // q_right_7
    byteAt(60, 57),  // q_right_8
    byteAt(61, 58),  // q_right_9
    byteAt(62, 59),  // q_right_10
    wordAt(33, 60),  // freq_right_1
    wordAt(34, 62),  // freq_right_2
    wordAt(35, 64),  // freq_right_3
    wordAt(36, 66),  // freq_right_4
    wordAt(37, 68),  // freq_right_5
    wordAt(38, 70),  // freq_right_6
    wordAt(39, 72),  // freq_right_7
    wordAt(40, 74),  // freq_right_8
    wordAt(41, 76),  // freq_right_9
    wordAt(42, 78),  // freq_right_10
    // Filter flags: band types, topologies and phases, one bit each. The band-10 type (64, 66) is
    // 0 peak, 1 high shelf, 2 low pass; the shelf bit takes its bit 0, so a low pass clears it.
    bitsAt(63, 80, 0, 1),   // low_shelf_left
    bitsAt(64, 80, 1, 1),   // high_shelf_left
    bitsAt(65, 80, 2, 1),   // low_shelf_right
    bitsAt(66, 80, 3, 1),   // high_shelf_right
    bitsAt(67, 80, 4, 1),   // config_left
    bitsAt(68, 80, 5, 1),   // config_right
    bitsAt(100, 80, 6, 1),  // phase_left
    bitsAt(101, 80, 7, 1),  // phase_right
    byteAt(0, 81),          // master_volume
    // Channel flags.
    bitsAt(71, 82, 0, 1),   // split
    bitsAt(110, 82, 1, 1),  // constant_q_left
    bitsAt(111, 82, 2, 1),  // constant_q_right
    bitsAt(112, 82, 3, 1),  // mute_left
    bitsAt(113, 82, 4, 1),  // mute_right
    byteAt(1, 83),          // trim_left
    byteAt(2, 84),          // trim_right
    byteAt(69, 85),         // gain_left
    byteAt(70, 86),         // gain_right
    byteAt(78, 87),         // input_hp_left
    byteAt(79, 88),         // input_hp_right
    byteAt(75, 89),         // gate_enable
    byteAt(77, 90),         // gate_source
    byteAt(76, 91),         // gate_threshold
    bitsAt(72, 92, 0, 1),   // limiter_enable
    bitsAt(73, 92, 1, 1),   // limiter_lookahead
    bitsAt(74, 92, 2, 1),   // limiter_stereo_link
    bitsAt(80, 93, 0, 4),   // routing_option
    bitsAt(102, 93, 4, 1),  // engaged
    bitsAt(99, 93, 5, 1),   // ext_control_enable
    bitsAt(82, 94, 0, 2),   // ext_switch_action
    bitsAt(81, 94, 2, 4),   // ext_switch_assign
    // External-control slots 1-4, six bytes each; min and max are signed, low byte first.
    byteAt(87, 95),   // ext_control_option_1
    byteAt(83, 96),   // ext_control_source_1
    wordAt(91, 97),   // ext_control_min_1
    wordAt(95, 99),   // ext_control_max_1
    byteAt(88, 101),  // ext_control_option_2
    byteAt(84, 102),  // ext_control_source_2
    wordAt(92, 103),  // ext_control_min_2
    wordAt(96, 105),  // ext_control_max_2
    byteAt(89, 107),  // ext_control_option_3
    byteAt(85, 108),  // ext_control_source_3
    wordAt(93, 109),  // ext_control_min_3
    wordAt(97, 111),  // ext_control_max_3
    byteAt(90, 113),  // ext_control_option_4
    byteAt(86, 114),  // ext_control_source_4
    wordAt(94, 115),  // ext_control_min_4
    wordAt(98, 117),  // ext_control_max_4
};

}  // namespace zorb_rows

std::span<const ParamField> zorbParamFields(int model) {
    using namespace zorb_rows;
    switch (model) {
        case 270:
            return kZorbFields;
        default:
            return {};
    }
}

}  // namespace orvel::sim
