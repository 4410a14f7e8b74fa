#include <array>
#include <span>

#include "sim/ParamMap.h"

// The filter pedal (248) and the synth pedal (249) keep their sound in one 128-byte layout; they differ only in the
// width of the input routing option. Every parameter is either a whole byte or a bit field inside one byte; the editors
// send a bit field's own value (not the byte around it) and the pedal keeps the byte's other bits. The tap tempo is the
// one 32-bit parameter: id 255, sent with the long command, a little-endian word at bytes 71-74. Bytes 126 and 127
// belong to no parameter.
//
// Not here: the synth editor's id 248 after a filter 2 change is one of the pedal's remote functions (ids 247-254),
// not a setting of the sound.

namespace orvel::sim {

// Rows of their own namespace: the emulators are built as one unit.
namespace lorivan_qy9_rows {

constexpr ParamField whole(int id, int offset) { return {ParamCommand::param16, id, 0, offset, 1}; }

constexpr ParamField bits(int id, int offset, int shift, int width) {
    ParamField field = whole(id, offset);
    field.bitShift = static_cast<std::uint8_t>(shift);
    field.bitWidth = static_cast<std::uint8_t>(width);
    return field;
}

constexpr ParamField tapTempoWord() { return {ParamCommand::param32, 255, 0, 71, 4, false}; }

// Voices 3 and 4 are the filter pedal's two octave voices.
constexpr std::array<ParamField, 173> kLorivanFields{{
    whole(0, 0),           // input1_gain
    whole(1, 1),           // input2_gain
    whole(2, 2),           // master_depth
    whole(3, 3),           // mod_source
    whole(4, 4),           // bass
    whole(5, 5),           // treble
    whole(6, 6),           // mix
    whole(7, 7),           // lo_retain
    whole(8, 8),           // output
    whole(9, 9),           // output_balance
    whole(10, 10),         // voice1_level
    whole(11, 11),         // voice1_pan
    whole(12, 12),         // "Voice 1 Detune"
    whole(13, 13),         // "Voice 1 Tremolo"
    bits(14, 14, 0, 3),    // "Voice 1 Octave"
    bits(15, 14, 3, 5),    // "Voice 1 Semitone"
    bits(16, 15, 0, 2),    // "Voice 1 Mode"
    bits(17, 15, 2, 4),    // voice1_source
    bits(18, 15, 6, 2),    // "Voice 1 Envelope"
    bits(19, 16, 0, 2),    // voice1_destination
    bits(20, 16, 2, 1),    // "Voice 1 Tremolo Source"
    bits(21, 16, 3, 1),    // "Voice 1 Modulate"
    bits(22, 16, 4, 1),    // voice1_enable
    whole(23, 17),         // voice2_level
    whole(24, 18),         // voice2_pan
    whole(25, 19),         // "Voice 2 Detune"
    whole(26, 20),         // "Voice 2 Tremolo"
    bits(27, 21, 0, 3),    // "Voice 2 Octave"
    bits(28, 21, 3, 5),    // "Voice 2 Semitone"
    bits(29, 22, 0, 2),    // "Voice 2 Mode"
    bits(30, 22, 2, 4),    // voice2_source
    bits(31, 22, 6, 2),    // "Voice 2 Envelope"
    bits(32, 23, 0, 2),    // voice2_destination
    bits(33, 23, 2, 1),    // "Voice 2 Tremolo Source"
    bits(34, 23, 3, 1),    // "Voice 2 Modulate"
    bits(35, 23, 4, 1),    // voice2_enable
    whole(36, 24),         // voice3_level
    whole(37, 25),         // voice3_pan
    whole(38, 26),         // "Voice 3 Detune"
    whole(39, 27),         // "Voice 3 Tremolo"
    bits(40, 28, 0, 3),    // voice3_octave
    bits(41, 28, 3, 5),    // "Voice 3 Semitone"
    bits(42, 29, 0, 2),    // "Voice 3 Mode"
    bits(43, 29, 2, 4),    // voice3_source
    bits(44, 29, 6, 2),    // voice3_envelope
    bits(45, 30, 0, 2),    // voice3_destination
    bits(46, 30, 2, 1),    // "Voice 3 Tremolo Source"
    bits(47, 30, 3, 1),    // "Voice 3 Modulate"
    bits(48, 30, 4, 1),    // voice3_enable
    whole(49, 31),         // voice4_level
    whole(50, 32),         // voice4_pan
    whole(51, 33),         // "Voice 4 Detune"
    whole(52, 34),         // "Voice 4 Tremolo"
    bits(53, 35, 0, 3),    // voice4_octave
    bits(54, 35, 3, 5),    // "Voice 4 Semitone"
    bits(55, 36, 0, 2),    // "Voice 4 Mode"
    bits(56, 36, 2, 4),    // voice4_source
    bits(57, 36, 6, 2),    // voice4_envelope
    bits(58, 37, 0, 2),    // voice4_destination
    bits(59, 37, 2, 1),    // "Voice 4 Tremolo Source"
    bits(60, 37, 3, 1),    // "Voice 4 Modulate"
    bits(61, 37, 4, 1),    // voice4_enable
    whole(62, 56),         // distortion_drive
    whole(63, 57),         // distortion_mix
    whole(64, 58),         // distortion_output
    bits(65, 59, 0, 4),    // distortion_type
    bits(66, 59, 4, 1),    // distortion_enable
    whole(67, 38),         // filter1_depth
    whole(68, 39),         // filter1_frequency
    whole(69, 40),         // filter1_q
    bits(70, 41, 0, 5),    // filter1_type
    bits(71, 41, 5, 1),    // filter1_envelope
    bits(72, 41, 6, 1),    // filter1_invert
    bits(73, 41, 7, 1),    // filter1_enable
    bits(74, 42, 0, 2),    // filter1_pitch_track
    bits(75, 42, 2, 2),    // mix1_destination
    whole(76, 43),         // filter2_depth
    whole(77, 44),         // filter2_frequency
    whole(78, 45),         // filter2_q
    bits(79, 46, 0, 5),    // filter2_type
    bits(80, 46, 5, 1),    // filter2_envelope
    bits(81, 46, 6, 1),    // filter2_invert
    bits(82, 46, 7, 1),    // filter2_enable
    bits(83, 47, 0, 2),    // filter2_pitch_track
    bits(84, 47, 2, 2),    // mix2_destination
    whole(85, 48),         // envelope1_sensitivity
    whole(86, 49),         // envelope1_speed
    whole(87, 50),         // envelope1_gate
    bits(88, 51, 0, 5),    // envelope1_type
    bits(89, 51, 5, 1),    // envelope1_input
    whole(90, 52),         // envelope2_sensitivity
    whole(91, 53),         // envelope2_speed
    whole(92, 54),         // envelope2_gate
    bits(93, 55, 0, 5),    // envelope2_type
    bits(94, 55, 5, 1),    // envelope2_input
    whole(95, 60),         // "Sine 1 FM Depth"
    whole(96, 61),         // "Sine 2 FM Depth"
    bits(97, 62, 0, 1),    // "Sine 1 FM Source"
    bits(98, 62, 1, 1),    // "Sine 2 FM Source"
    whole(99, 63),         // mono_pitch_filter1
    whole(100, 64),        // mono_pitch_filter2
    whole(101, 65),        // lfo_speed
    whole(102, 66),        // lfo_env_to_speed
    whole(103, 67),        // lfo_env_to_depth
    whole(104, 68),        // lfo_2_phase
    whole(105, 69),        // lfo_2_multiply
    bits(106, 70, 0, 4),   // lfo_shape
    bits(107, 70, 4, 1),   // lfo_restart
    bits(108, 70, 5, 3),   // lfo_beat_division
    whole(109, 75),        // "Sequencer 1 Steps"
    whole(110, 76),        // "Sequencer 1 Value 1"
    whole(111, 77),        // "Sequencer 1 Value 2"
    whole(112, 78),        // "Sequencer 1 Value 3"
    whole(113, 79),        // "Sequencer 1 Value 4"
    whole(114, 80),        // "Sequencer 1 Value 5"
    whole(115, 81),        // "Sequencer 1 Value 6"
    whole(116, 82),        // "Sequencer 1 Value 7"
    whole(117, 83),        // "Sequencer 1 Value 8"
    whole(118, 84),        // "Sequencer 1 Value 9"
    whole(119, 85),        // "Sequencer 1 Value 10"
    whole(120, 86),        // "Sequencer 1 Value 11"
    whole(121, 87),        // "Sequencer 1 Value 12"
    whole(122, 88),        // "Sequencer 1 Value 13"
    whole(123, 89),        // "Sequencer 1 Value 14"
    whole(124, 90),        // "Sequencer 1 Value 15"
    whole(125, 91),        // "Sequencer 1 Value 16"
    whole(126, 92),        // "Sequencer 2 Steps"
    whole(127, 93),        // "Sequencer 2 Value 1"
    whole(128, 94),        // "Sequencer 2 Value 2"
    whole(129, 95),        // "Sequencer 2 Value 3"
    whole(130, 96),        // "Sequencer 2 Value 4"
    whole(131, 97),        // "Sequencer 2 Value 5"
    whole(132, 98),        // "Sequencer 2 Value 6"
    whole(133, 99),        // "Sequencer 2 Value 7"
    whole(134, 100),       // "Sequencer 2 Value 8"
    whole(135, 101),       // "Sequencer 2 Value 9"
    whole(136, 102),       // "Sequencer 2 Value 10"
    whole(137, 103),       // "Sequencer 2 Value 11"
    whole(138, 104),       // "Sequencer 2 Value 12"
    whole(139, 105),       // "Sequencer 2 Value 13"
    whole(140, 106),       // "Sequencer 2 Value 14"
    whole(141, 107),       // "Sequencer 2 Value 15"
    whole(142, 108),       // "Sequencer 2 Value 16"
    whole(143, 109),       // "Harmony Tuning (+/- cents)"
    bits(144, 110, 0, 4),  // "Harmony Key"
    bits(145, 111, 0, 5),  // "Harmony Mode"
    bits(146, 110, 4, 3),  // "Harmony Interval 1"
    bits(147, 111, 5, 3),  // "Harmony Interval 2"
    bits(148, 112, 0, 1),  // pitch_detect_input
    bits(149, 112, 2, 5),  // pitch_detect_low_note
    bits(150, 113, 0, 6),  // pitch_detect_high_note
    whole(151, 114),       // knob1_assign
    whole(152, 115),       // knob2_assign
    bits(153, 117, 0, 6),  // ext1_destination
    bits(154, 117, 6, 2),  // ext1_source
    whole(155, 118),       // ext1_min
    whole(156, 119),       // ext1_max
    bits(157, 120, 0, 6),  // ext2_destination
    bits(158, 120, 6, 2),  // ext2_source
    whole(159, 121),       // ext2_min
    whole(160, 122),       // ext2_max
    bits(161, 123, 0, 6),  // ext3_destination
    bits(162, 123, 6, 2),  // ext3_source
    whole(163, 124),       // ext3_min
    whole(164, 125),       // ext3_max
    bits(165, 116, 5, 1),  // ext_control_enable
    bits(166, 116, 6, 1),  // lfo_midi_clock_sync
    bits(167, 112, 1, 1),  // pitch_detect_mode
    bits(168, 42, 4, 1),   // mix1_enable
    bits(169, 47, 4, 1),   // mix2_enable
    bits(170, 116, 0, 4),  // routing_option: four bits here, bit 3 included
    bits(171, 116, 4, 1),  // on_off_status
    tapTempoWord(),        // lfo_tempo
}};

constexpr std::array<ParamField, 173> kQy9Fields{{
    whole(0, 0),           // input1_gain
    whole(1, 1),           // input2_gain
    whole(2, 2),           // master_depth
    whole(3, 3),           // mod_source
    whole(4, 4),           // bass
    whole(5, 5),           // treble
    whole(6, 6),           // mix
    whole(7, 7),           // lo_retain
    whole(8, 8),           // output
    whole(9, 9),           // output_balance
    whole(10, 10),         // voice1_level
    whole(11, 11),         // voice1_pan
    whole(12, 12),         // voice1_detune
    whole(13, 13),         // voice1_tremolo
    bits(14, 14, 0, 3),    // voice1_octave
    bits(15, 14, 3, 5),    // voice1_semitone
    bits(16, 15, 0, 2),    // voice1_mode
    bits(17, 15, 2, 4),    // voice1_source
    bits(18, 15, 6, 2),    // voice1_envelope
    bits(19, 16, 0, 2),    // voice1_destination
    bits(20, 16, 2, 1),    // voice1_tremolo_source
    bits(21, 16, 3, 1),    // voice1_modulate
    bits(22, 16, 4, 1),    // voice1_enable
    whole(23, 17),         // voice2_level
    whole(24, 18),         // voice2_pan
    whole(25, 19),         // voice2_detune
    whole(26, 20),         // voice2_tremolo
    bits(27, 21, 0, 3),    // voice2_octave
    bits(28, 21, 3, 5),    // voice2_semitone
    bits(29, 22, 0, 2),    // voice2_mode
    bits(30, 22, 2, 4),    // voice2_source
    bits(31, 22, 6, 2),    // voice2_envelope
    bits(32, 23, 0, 2),    // voice2_destination
    bits(33, 23, 2, 1),    // voice2_tremolo_source
    bits(34, 23, 3, 1),    // voice2_modulate
    bits(35, 23, 4, 1),    // voice2_enable
    whole(36, 24),         // voice3_level
    whole(37, 25),         // voice3_pan
    whole(38, 26),         // voice3_detune
    whole(39, 27),         // voice3_tremolo
    bits(40, 28, 0, 3),    // voice3_octave
    bits(41, 28, 3, 5),    // voice3_semitone
    bits(42, 29, 0, 2),    // voice3_mode
    bits(43, 29, 2, 4),    // voice3_source
    bits(44, 29, 6, 2),    // voice3_envelope
    bits(45, 30, 0, 2),    // voice3_destination
    bits(46, 30, 2, 1),    // voice3_tremolo_source
    bits(47, 30, 3, 1),    // voice3_modulate
    bits(48, 30, 4, 1),    // voice3_enable
    whole(49, 31),         // voice4_level
    whole(50, 32),         // voice4_pan
    whole(51, 33),         // voice4_detune
    whole(52, 34),         // voice4_tremolo
    bits(53, 35, 0, 3),    // voice4_octave
    bits(54, 35, 3, 5),    // voice4_semitone
    bits(55, 36, 0, 2),    // voice4_mode
    bits(56, 36, 2, 4),    // voice4_source
    bits(57, 36, 6, 2),    // voice4_envelope
    bits(58, 37, 0, 2),    // voice4_destination
    bits(59, 37, 2, 1),    // voice4_tremolo_source
    bits(60, 37, 3, 1),    // voice4_modulate
    bits(61, 37, 4, 1),    // voice4_enable
    whole(62, 56),         // distortion_drive
    whole(63, 57),         // distortion_mix
    whole(64, 58),         // distortion_output
    bits(65, 59, 0, 4),    // distortion_type
    bits(66, 59, 4, 1),    // distortion_enable
    whole(67, 38),         // filter1_depth
    whole(68, 39),         // filter1_frequency
    whole(69, 40),         // filter1_q
    bits(70, 41, 0, 5),    // filter1_type
    bits(71, 41, 5, 1),    // filter1_envelope
    bits(72, 41, 6, 1),    // filter1_invert
    bits(73, 41, 7, 1),    // filter1_enable
    bits(74, 42, 0, 2),    // filter1_pitch_track
    bits(75, 42, 2, 2),    // mix1_destination
    whole(76, 43),         // filter2_depth
    whole(77, 44),         // filter2_frequency
    whole(78, 45),         // filter2_q
    bits(79, 46, 0, 5),    // filter2_type
    bits(80, 46, 5, 1),    // filter2_envelope
    bits(81, 46, 6, 1),    // filter2_invert
    bits(82, 46, 7, 1),    // filter2_enable
    bits(83, 47, 0, 2),    // filter2_pitch_track
    bits(84, 47, 2, 2),    // mix2_destination
    whole(85, 48),         // envelope1_sensitivity
    whole(86, 49),         // envelope1_speed
    whole(87, 50),         // envelope1_gate
    bits(88, 51, 0, 5),    // envelope1_type
    bits(89, 51, 5, 1),    // envelope1_input
    whole(90, 52),         // envelope2_sensitivity
    whole(91, 53),         // envelope2_speed
    whole(92, 54),         // envelope2_gate
    bits(93, 55, 0, 5),    // envelope2_type
    bits(94, 55, 5, 1),    // envelope2_input
    whole(95, 60),         // fm_sine1
    whole(96, 61),         // fm_sine2
    bits(97, 62, 0, 1),    // fm_sine1_input
    bits(98, 62, 1, 1),    // fm_sine2_input
    whole(99, 63),         // mono_pitch_filter1
    whole(100, 64),        // mono_pitch_filter2
    whole(101, 65),        // lfo_speed
    whole(102, 66),        // lfo_env_to_speed
    whole(103, 67),        // lfo_env_to_depth
    whole(104, 68),        // lfo_2_phase
    whole(105, 69),        // lfo_2_multiply
    bits(106, 70, 0, 4),   // lfo_shape
    bits(107, 70, 4, 1),   // lfo_restart
    bits(108, 70, 5, 3),   // lfo_beat_division
    whole(109, 75),        // sequencer1_steps
    whole(110, 76),        // sequencer1_value0
    whole(111, 77),        // sequencer1_value1
    whole(112, 78),        // sequencer1_value2
    whole(113, 79),        // sequencer1_value3
    whole(114, 80),        // sequencer1_value4
    whole(115, 81),        // sequencer1_value5
    whole(116, 82),        // sequencer1_value6
    whole(117, 83),        // sequencer1_value7
    whole(118, 84),        // sequencer1_value8
    whole(119, 85),        // sequencer1_value9
    whole(120, 86),        // sequencer1_value10
    whole(121, 87),        // sequencer1_value11
    whole(122, 88),        // sequencer1_value12
    whole(123, 89),        // sequencer1_value13
    whole(124, 90),        // sequencer1_value14
    whole(125, 91),        // sequencer1_value15
    whole(126, 92),        // sequencer2_steps
    whole(127, 93),        // sequencer2_value0
    whole(128, 94),        // sequencer2_value1
    whole(129, 95),        // sequencer2_value2
    whole(130, 96),        // sequencer2_value3
    whole(131, 97),        // sequencer2_value4
    whole(132, 98),        // sequencer2_value5
    whole(133, 99),        // sequencer2_value6
    whole(134, 100),       // sequencer2_value7
    whole(135, 101),       // sequencer2_value8
    whole(136, 102),       // sequencer2_value9
    whole(137, 103),       // sequencer2_value10
    whole(138, 104),       // sequencer2_value11
    whole(139, 105),       // sequencer2_value12
    whole(140, 106),       // sequencer2_value13
    whole(141, 107),       // sequencer2_value14
    whole(142, 108),       // sequencer2_value15
    whole(143, 109),       // harmony_tuning
    bits(144, 110, 0, 4),  // harmony_key
    bits(145, 111, 0, 5),  // harmony_mode
    bits(146, 110, 4, 3),  // harmony_interval1
    bits(147, 111, 5, 3),  // harmony_interval2
    bits(148, 112, 0, 1),  // pitch_detect_input
    bits(149, 112, 2, 5),  // pitch_detect_low_note
    bits(150, 113, 0, 6),  // pitch_detect_high_note
    whole(151, 114),       // knob1_assign
    whole(152, 115),       // knob2_assign
    bits(153, 117, 0, 6),  // ext1_destination
    bits(154, 117, 6, 2),  // ext1_source
    whole(155, 118),       // ext1_min
    whole(156, 119),       // ext1_max
    bits(157, 120, 0, 6),  // ext2_destination
    bits(158, 120, 6, 2),  // ext2_source
    whole(159, 121),       // ext2_min
    whole(160, 122),       // ext2_max
    bits(161, 123, 0, 6),  // ext3_destination
    bits(162, 123, 6, 2),  // ext3_source
    whole(163, 124),       // ext3_min
    whole(164, 125),       // ext3_max
    bits(165, 116, 5, 1),  // ext_control_enable
    bits(166, 116, 6, 1),  // lfo_midi_clock_sync
    bits(167, 112, 1, 1),  // pitch_detect_mode
    bits(168, 42, 4, 1),   // mix1_enable
    bits(169, 47, 4, 1),   // mix2_enable
    bits(170, 116, 0, 3),  // routing_option; bit 3 (filter2_correction) has no id
    bits(171, 116, 4, 1),  // on_off_status
    tapTempoWord(),        // lfo_tempo
}};

}  // namespace lorivan_qy9_rows

std::span<const ParamField> lorivanQy9ParamFields(int model) {
    using namespace lorivan_qy9_rows;
    switch (model) {
        case 248:
            return kLorivanFields;
        case 249:
            return kQy9Fields;
        default:
            return {};
    }
}

}  // namespace orvel::sim
