/*
 * Builds a table of 172 rows at compile time and uses it to read and write bit fields in a
 * parameter record. makeMap fills the table from three sources: rows written out one by one, one
 * voice pattern repeated four times, and two runs of sequencer steps. A static_assert then walks
 * the result, so a parameter number left out stops the build. storeParameter and parameterValue
 * both find their row through parameterRow and then work on the caller's bytes; the table is
 * constant, and nothing is kept between calls.
 */
#include "editors/qy9/QY9ParamMap.h"
#include "editors/qy9/QY9ParamStrides.h"

#include <cstddef>

namespace orvel::qy9 {

namespace {

// A row that names its own number, because numbers do not follow byte order: 148 and 149 share
// byte 112 with 167, which comes much later in the numbering.
struct Fixed {
    int number;
    std::uint8_t byte;
    std::uint8_t width;
    std::uint8_t offset;
    std::string_view key;
};

// The rows of the parameters outside the voices and the sequencer steps.
constexpr Fixed kFixedRows[] = {
    {0, 0, 8, 0, "input1_gain"},
    {1, 1, 8, 0, "input2_gain"},
    {2, 2, 8, 0, "master_depth"},
    {3, 3, 8, 0, "mod_source"},
    {4, 4, 8, 0, "bass"},
    {5, 5, 8, 0, "treble"},
    {6, 6, 8, 0, "mix"},
    {7, 7, 8, 0, "lo_retain"},
    {8, 8, 8, 0, "output"},
    {9, 9, 8, 0, "output_balance"},
    {62, 56, 8, 0, "distortion_drive"},
    {63, 57, 8, 0, "distortion_mix"},
    {64, 58, 8, 0, "distortion_output"},
    {65, 59, 4, 0, "distortion_type"},
    {66, 59, 1, 4, "distortion_enable"},
    {67, 38, 8, 0, "filter1_depth"},
    {68, 39, 8, 0, "filter1_frequency"},
    {69, 40, 8, 0, "filter1_q"},
    {70, 41, 5, 0, "filter1_type"},
    {71, 41, 1, 5, "filter1_envelope"},
    {72, 41, 1, 6, "filter1_invert"},
    {73, 41, 1, 7, "filter1_enable"},
    {74, 42, 2, 0, "filter1_pitch_track"},
    {75, 42, 2, 2, "mix1_destination"},
    {76, 43, 8, 0, "filter2_depth"},
    {77, 44, 8, 0, "filter2_frequency"},
    {78, 45, 8, 0, "filter2_q"},
    {79, 46, 5, 0, "filter2_type"},
    {80, 46, 1, 5, "filter2_envelope"},
    {81, 46, 1, 6, "filter2_invert"},
    {82, 46, 1, 7, "filter2_enable"},
    {83, 47, 2, 0, "filter2_pitch_track"},
    {84, 47, 2, 2, "mix2_destination"},
    {85, 48, 8, 0, "envelope1_sensitivity"},
    {86, 49, 8, 0, "envelope1_speed"},
    {87, 50, 8, 0, "envelope1_gate"},
    {88, 51, 5, 0, "envelope1_type"},
    {89, 51, 1, 5, "envelope1_input"},
    {90, 52, 8, 0, "envelope2_sensitivity"},
    {91, 53, 8, 0, "envelope2_speed"},
    {92, 54, 8, 0, "envelope2_gate"},
    {93, 55, 5, 0, "envelope2_type"},
    {94, 55, 1, 5, "envelope2_input"},
    {95, 60, 8, 0, "fm_sine1"},
    {96, 61, 8, 0, "fm_sine2"},
    {97, 62, 1, 0, "fm_sine1_input"},
    {98, 62, 1, 1, "fm_sine2_input"},
    {99, 63, 8, 0, "mono_pitch_filter1"},
    {100, 64, 8, 0, "mono_pitch_filter2"},
    {101, 65, 8, 0, "lfo_speed"},
    {102, 66, 8, 0, "lfo_env_to_speed"},
    {103, 67, 8, 0, "lfo_env_to_depth"},
    {104, 68, 8, 0, "lfo_2_phase"},
    {105, 69, 8, 0, "lfo_2_multiply"},
    {106, 70, 4, 0, "lfo_shape"},
    {107, 70, 1, 4, "lfo_restart"},
    {108, 70, 3, 5, "lfo_beat_division"},
    {109, 75, 8, 0, "sequencer1_steps"},
    {126, 92, 8, 0, "sequencer2_steps"},
    {143, 109, 8, 0, "harmony_tuning"},
    {144, 110, 4, 0, "harmony_key"},
    {145, 111, 5, 0, "harmony_mode"},
    {146, 110, 3, 4, "harmony_interval1"},
    {147, 111, 3, 5, "harmony_interval2"},
    {148, 112, 1, 0, "pitch_detect_input"},
    {149, 112, 5, 2, "pitch_detect_low_note"},
    {150, 113, 6, 0, "pitch_detect_high_note"},
    {151, 114, 8, 0, "knob1_assign"},
    {152, 115, 8, 0, "knob2_assign"},
    {153, 117, 6, 0, "ext1_destination"},
    {154, 117, 2, 6, "ext1_source"},
    {155, 118, 8, 0, "ext1_min"},
    {156, 119, 8, 0, "ext1_max"},
    {157, 120, 6, 0, "ext2_destination"},
    {158, 120, 2, 6, "ext2_source"},
    {159, 121, 8, 0, "ext2_min"},
    {160, 122, 8, 0, "ext2_max"},
    {161, 123, 6, 0, "ext3_destination"},
    {162, 123, 2, 6, "ext3_source"},
    {163, 124, 8, 0, "ext3_min"},
    {164, 125, 8, 0, "ext3_max"},
    {165, 116, 1, 5, "ext_control_enable"},
    {166, 116, 1, 6, "lfo_midi_clock_sync"},
    {167, 112, 1, 1, "pitch_detect_mode"},
    {168, 42, 1, 4, "mix1_enable"},
    {169, 47, 1, 4, "mix2_enable"},
    {170, 116, 3, 0, "routing_option"},
    {171, 116, 1, 4, "on_off_status"},
};

// Each voice owns 13 parameter numbers from 10 + 13 (k - 1) and 7 bytes from
// 10 + 7 (k - 1), in this order.
struct VoiceField {
    std::uint8_t byte;  // within the voice's seven
    std::uint8_t width;
    std::uint8_t offset;
    std::string_view key;
};
// The position in this table is the parameter's distance from the voice's first number, so
// reordering or inserting a line renumbers parameters. Several fields share a byte: in the fifth
// byte, octave takes bits 0-2 and semitone bits 3-7.
constexpr VoiceField kVoiceFields[] = {
    {0, 8, 0, "voice%d_level"},          {1, 8, 0, "voice%d_pan"},
    {2, 8, 0, "voice%d_detune"},         {3, 8, 0, "voice%d_tremolo"},
    {4, 3, 0, "voice%d_octave"},         {4, 5, 3, "voice%d_semitone"},
    {5, 2, 0, "voice%d_mode"},           {5, 4, 2, "voice%d_source"},
    {5, 2, 6, "voice%d_envelope"},       {6, 2, 0, "voice%d_destination"},
    {6, 1, 2, "voice%d_tremolo_source"}, {6, 1, 3, "voice%d_modulate"},
    {6, 1, 4, "voice%d_enable"},
};
// Four voices fill numbers 10-61 and bytes 10-37, which ends right before the fixed rows go on
// with number 62 and byte 38.
constexpr int kFirstVoiceParameter = 10;
constexpr int kFirstVoiceByte = 10;
constexpr int kVoiceBytes = 7;

constexpr int kSequencer1FirstStep = 110;  // bytes 76-91
constexpr int kSequencer2FirstStep = 127;  // bytes 93-108
constexpr int kSequencer1FirstByte = 76;
constexpr int kSequencer2FirstByte = 93;

// Places each row at the index equal to its parameter number, so a lookup needs no search. If two
// sources gave the same number, the later write would win.
constexpr std::array<ParamMapRow, kParameterCount> makeMap() {
    std::array<ParamMapRow, kParameterCount> map{};
    for (const Fixed& f : kFixedRows) {
        // The index is not tested here: kMap is evaluated at compile time, where a number outside
        // the array is a compile error. Fixed keys hold no "%d", so their key index is 0.
        map[static_cast<std::size_t>(f.number)] = {f.byte, f.width, f.offset, f.key, 0};
    }
    for (int voice = 0; voice < 4; ++voice) {
        for (int i = 0; i < static_cast<int>(std::size(kVoiceFields)); ++i) {
            const VoiceField& f = kVoiceFields[i];
            // For example, the third voice (voice 2 here) and field 5, the semitone, give number
            // 10 + 26 + 5 = 41 and byte 10 + 14 + 4 = 28, with key index 2.
            const int number = kFirstVoiceParameter + 13 * voice + i;
            map[static_cast<std::size_t>(number)] = {
                static_cast<std::uint8_t>(kFirstVoiceByte + kVoiceBytes * voice + f.byte), f.width, f.offset, f.key,
                voice};
        }
    }
    // The last step, 15, lands on number 125 and byte 91 for the first sequencer, and on number
    // 142 and byte 108 for the second, just below harmony_tuning at number 143 and byte 109.
    for (int step = 0; step < kSequencerStepCount; ++step) {
        map[static_cast<std::size_t>(kSequencer1FirstStep + step)] = {
            static_cast<std::uint8_t>(kSequencer1FirstByte + step), 8, 0, "sequencer1_value%d", step};
        map[static_cast<std::size_t>(kSequencer2FirstStep + step)] = {
            static_cast<std::uint8_t>(kSequencer2FirstByte + step), 8, 0, "sequencer2_value%d", step};
    }
    return map;
}

constexpr std::array<ParamMapRow, kParameterCount> kMap = makeMap();

// Every number has its row: an empty key would be a hole in the tables above.
constexpr bool everyRowKeyed() {
    for (const ParamMapRow& row : kMap) {
        // An unfilled row still has width 8 by default, so its empty key is what gives it away.
        // The sum of offset and width keeps a field inside one byte, which the single-byte access
        // below relies on.
        if (row.key.empty() || row.width == 0 || row.width > 8 || row.offset + row.width > 8 ||
            row.byte >= kRecordSize) {
            return false;
        }
    }
    return true;
}
static_assert(everyRowKeyed());

}  // namespace

std::span<const ParamMapRow, kParameterCount> parameterMap() { return kMap; }

// The pointer leads into the constant table, so it stays valid for the whole run and the caller
// does not own it.
const ParamMapRow* parameterRow(int number) {
    if (number < 0 || number >= kParameterCount) {
        return nullptr;
    }
    return &kMap[static_cast<std::size_t>(number)];
}

bool storeParameter(std::span<std::uint8_t> record, int number, int value) {
    const ParamMapRow* row = parameterRow(number);
    // The span may be shorter than a full record; a row whose byte lies beyond its end is refused
    // and nothing is written.
    if (row == nullptr || row->byte >= record.size()) {
        return false;
    }
    std::uint8_t& byte = record[row->byte];
    // The conversion to unsigned wraps negative values, so -1 is stored in a whole byte as 255.
    const unsigned low = static_cast<unsigned>(value) & 0xFFu;
    if (row->width == 8) {
        byte = static_cast<std::uint8_t>(low);
        return true;
    }
    // For distortion_enable (byte 59, width 1, offset 4) the mask is 0x10; storing 1 over 0x03
    // gives 0x13, and the type in the low four bits stays 3.
    const unsigned mask = ((1u << row->width) - 1u) << row->offset;
    byte = static_cast<std::uint8_t>((byte & ~mask) | ((low << row->offset) & 0xFFu));
    return true;
}

// The reverse of storeParameter for values that fit their field. Results are unsigned, 0 to 255,
// so -1 cannot be mistaken for a stored value; it is also returned when the span ends before the
// row's byte.
int parameterValue(std::span<const std::uint8_t> record, int number) {
    const ParamMapRow* row = parameterRow(number);
    if (row == nullptr || row->byte >= record.size()) {
        return -1;
    }
    const unsigned byte = record[row->byte];
    if (row->width == 8) {
        return static_cast<int>(byte);
    }
    // Shifting first brings the field down to bit 0, so the mask needs no offset: 0x13 in byte 59
    // reads as 1 for number 66 and as 3 for number 65.
    return static_cast<int>((byte >> row->offset) & ((1u << row->width) - 1u));
}

}  // namespace orvel::qy9
