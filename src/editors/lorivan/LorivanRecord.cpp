#include "editors/lorivan/LorivanRecord.h"

#include "editors/kit/BlockFields.h"
#include "formats/FixedPoint.h"

#include <algorithm>
#include <cmath>

namespace orvel::lorivan {

namespace {

// The reset leaves these fields as the user set them.
constexpr int kUnchanged = -1;

struct ParamRow {
    std::uint8_t byte;
    std::uint8_t width;  // 8: the whole byte
    std::uint8_t offset;
    // The preset key that carries the field, empty where the documents
    // carry none (the synth-only fields hold fixed values there).
    std::string_view key;
    int resetDefault;  // kUnchanged: the reset does not write it
};

// By parameter number, with the device's name for each.
constexpr ParamRow kParamRows[] = {
    {0, 8, 0, "input1_gain", 64},                    // 0 Input 1 Gain
    {1, 8, 0, "input2_gain", 0},                     // 1 Input 2 Gain
    {2, 8, 0, "master_depth", 254},                  // 2 Master Depth
    {3, 8, 0, "mod_source", 0},                      // 3 Modulation Source
    {4, 8, 0, "bass", 127},                          // 4 Bass
    {5, 8, 0, "treble", 127},                        // 5 Treble
    {6, 8, 0, "mix", 254},                           // 6 Wet/Dry Mix
    {7, 8, 0, "lo_retain", 0},                       // 7 Lo-Retain
    {8, 8, 0, "output", 127},                        // 8 Output Level
    {9, 8, 0, "output_balance", 127},                // 9 Output Balance
    {10, 8, 0, "voice1_level", 127},                 // 10 Voice 1 Level
    {11, 8, 0, "voice1_pan", 0},                     // 11 Voice 1 Processor Pan
    {12, 8, 0, "", 127},                             // 12 Voice 1 Detune
    {13, 8, 0, "", 0},                               // 13 Voice 1 Tremolo
    {14, 3, 0, "", 4},                               // 14 Voice 1 Octave
    {14, 5, 3, "", 11},                              // 15 Voice 1 Semitone
    {15, 2, 0, "", 0},                               // 16 Voice 1 Mode
    {15, 4, 2, "voice1_source", 11},                 // 17 Voice 1 Source
    {15, 2, 6, "", 0},                               // 18 Voice 1 Envelope
    {16, 2, 0, "voice1_destination", 1},             // 19 Voice 1 Destination
    {16, 1, 2, "", 0},                               // 20 Voice 1 Tremolo Source
    {16, 1, 3, "", 0},                               // 21 Voice 1 Modulate
    {16, 1, 4, "voice1_enable", 1},                  // 22 Voice 1 Enable
    {17, 8, 0, "voice2_level", 0},                   // 23 Voice 2 Level
    {18, 8, 0, "voice2_pan", 0},                     // 24 Voice 2 Processor Pan
    {19, 8, 0, "", 127},                             // 25 Voice 2 Detune
    {20, 8, 0, "", 0},                               // 26 Voice 2 Tremolo
    {21, 3, 0, "", 4},                               // 27 Voice 2 Octave
    {21, 5, 3, "", 11},                              // 28 Voice 2 Semitone
    {22, 2, 0, "", 0},                               // 29 Voice 2 Mode
    {22, 4, 2, "voice2_source", 11},                 // 30 Voice 2 Source
    {22, 2, 6, "", 0},                               // 31 Voice 2 Envelope
    {23, 2, 0, "voice2_destination", 0},             // 32 Voice 2 Destination
    {23, 1, 2, "", 0},                               // 33 Voice 2 Tremolo Source
    {23, 1, 3, "", 0},                               // 34 Voice 2 Modulate
    {23, 1, 4, "voice2_enable", 0},                  // 35 Voice 2 Enable
    {24, 8, 0, "voice3_level", 0},                   // 36 Voice 3 Level
    {25, 8, 0, "voice3_pan", 0},                     // 37 Voice 3 Processor Pan
    {26, 8, 0, "", 127},                             // 38 Voice 3 Detune
    {27, 8, 0, "", 0},                               // 39 Voice 3 Tremolo
    {28, 3, 0, "voice3_octave", 3},                  // 40 Voice 3 Octave
    {28, 5, 3, "", 11},                              // 41 Voice 3 Semitone
    {29, 2, 0, "", 0},                               // 42 Voice 3 Mode
    {29, 4, 2, "voice3_source", 3},                  // 43 Voice 3 Source
    {29, 2, 6, "voice3_envelope", 0},                // 44 Voice 3 Envelope
    {30, 2, 0, "voice3_destination", 0},             // 45 Voice 3 Destination
    {30, 1, 2, "", 0},                               // 46 Voice 3 Tremolo Source
    {30, 1, 3, "", 0},                               // 47 Voice 3 Modulate
    {30, 1, 4, "voice3_enable", 0},                  // 48 Voice 3 Enable
    {31, 8, 0, "voice4_level", 0},                   // 49 Voice 4 Level
    {32, 8, 0, "voice4_pan", 0},                     // 50 Voice 4 Processor Pan
    {33, 8, 0, "", 127},                             // 51 Voice 4 Detune
    {34, 8, 0, "", 0},                               // 52 Voice 4 Tremolo
    {35, 3, 0, "voice4_octave", 3},                  // 53 Voice 4 Octave
    {35, 5, 3, "", 11},                              // 54 Voice 4 Semitone
    {36, 2, 0, "", 0},                               // 55 Voice 4 Mode
    {36, 4, 2, "voice4_source", 4},                  // 56 Voice 4 Source
    {36, 2, 6, "voice4_envelope", 0},                // 57 Voice 4 Envelope
    {37, 2, 0, "voice4_destination", 0},             // 58 Voice 4 Destination
    {37, 1, 2, "", 0},                               // 59 Voice 4 Tremolo Source
    {37, 1, 3, "", 0},                               // 60 Voice 4 Modulate
    {37, 1, 4, "voice4_enable", 0},                  // 61 Voice 4 Enable
    {56, 8, 0, "distortion_drive", 100},             // 62 Distortion - Drive
    {57, 8, 0, "distortion_mix", 127},               // 63 Distortion - Clean Mix
    {58, 8, 0, "distortion_output", 0},              // 64 Distortion - Output
    {59, 4, 0, "distortion_type", 0},                // 65 Distortion - Type
    {59, 1, 4, "distortion_enable", 1},              // 66 Distortion - Enable
    {38, 8, 0, "filter1_depth", 127},                // 67 Filter 1 Depth
    {39, 8, 0, "filter1_frequency", 127},            // 68 Filter1 Frequency
    {40, 8, 0, "filter1_q", 127},                    // 69 Filter 1 Q
    {41, 5, 0, "filter1_type", 2},                   // 70 Filter 1 Type
    {41, 1, 5, "filter1_envelope", 0},               // 71 Filter 1 Mod Source
    {41, 1, 6, "filter1_invert", 0},                 // 72 Filter 1 Invert
    {41, 1, 7, "filter1_enable", 1},                 // 73 Filter 1 Enable
    {42, 2, 0, "filter1_pitch_track", 0},            // 74 Filter 1 Pitch Tracking
    {42, 2, 2, "mix1_destination", 0},               // 75 Mix 1 Destination
    {43, 8, 0, "filter2_depth", 127},                // 76 Filter 2 Depth
    {44, 8, 0, "filter2_frequency", 127},            // 77 Filter 2 Frequency
    {45, 8, 0, "filter2_q", 127},                    // 78 Filter 2 Q
    {46, 5, 0, "filter2_type", 2},                   // 79 Filter 2 Type
    {46, 1, 5, "filter2_envelope", 0},               // 80 Filter 2 Mod Source
    {46, 1, 6, "filter2_invert", 0},                 // 81 Filter 2 Invert
    {46, 1, 7, "filter2_enable", 1},                 // 82 Filter 2 Enable
    {47, 2, 0, "filter2_pitch_track", 0},            // 83 Filter 2 Pitch Tracking
    {47, 2, 2, "mix2_destination", 0},               // 84 Mix 2 Destination
    {48, 8, 0, "envelope1_sensitivity", 127},        // 85 Envelope 1 Sensitivity
    {49, 8, 0, "envelope1_speed", 127},              // 86 Envelope 1 Speed
    {50, 8, 0, "envelope1_gate", 0},                 // 87 Envelope 1 Gate
    {51, 5, 0, "envelope1_type", 1},                 // 88 Envelope 1 Type
    {51, 1, 5, "envelope1_input", 0},                // 89 Envelope 1 Input
    {52, 8, 0, "envelope2_sensitivity", 127},        // 90 Envelope 2 Sensitivity
    {53, 8, 0, "envelope2_speed", 127},              // 91 Envelope 2 Speed
    {54, 8, 0, "envelope2_gate", 0},                 // 92 Envelope 2 Gate
    {55, 5, 0, "envelope2_type", 1},                 // 93 Envelope 2 Type
    {55, 1, 5, "envelope2_input", 0},                // 94 Envelope 2 Input
    {60, 8, 0, "", 0},                               // 95 Sine 1 FM Depth
    {61, 8, 0, "", 0},                               // 96 Sine 2 FM Depth
    {62, 1, 0, "", 0},                               // 97 Sine 1 FM Source
    {62, 1, 1, "", 0},                               // 98 Sine 2 FM Source
    {63, 8, 0, "mono_pitch_filter1", 127},           // 99 Mono Pitch Shifter 1 Filter
    {64, 8, 0, "mono_pitch_filter2", 127},           // 100 Mono Pitch Shifter 2 Filter
    {65, 8, 0, "lfo_speed", 127},                    // 101 LFO Speed
    {66, 8, 0, "lfo_env_to_speed", 0},               // 102 LFO Envelope to Speed
    {67, 8, 0, "lfo_env_to_depth", 0},               // 103 LFO Envelope to Depth
    {68, 8, 0, "lfo_2_phase", 127},                  // 104 LFO 2 Phase Offset
    {69, 8, 0, "lfo_2_multiply", 0},                 // 105 LFO 2 Multiply
    {70, 4, 0, "lfo_shape", 0},                      // 106 LFO Shape
    {70, 1, 4, "lfo_restart", 0},                    // 107 LFO Restart on Env 1 Trigger
    {70, 3, 5, "lfo_beat_division", 2},              // 108 Tap Tempo Beat Division
    {75, 8, 0, "", 14},                              // 109 Sequencer 1 Steps
    {76, 8, 0, "", 24},                              // 110 Sequencer 1 Value 1
    {77, 8, 0, "", 24},                              // 111 Sequencer 1 Value 2
    {78, 8, 0, "", 24},                              // 112 Sequencer 1 Value 3
    {79, 8, 0, "", 24},                              // 113 Sequencer 1 Value 4
    {80, 8, 0, "", 24},                              // 114 Sequencer 1 Value 5
    {81, 8, 0, "", 24},                              // 115 Sequencer 1 Value 6
    {82, 8, 0, "", 24},                              // 116 Sequencer 1 Value 7
    {83, 8, 0, "", 24},                              // 117 Sequencer 1 Value 8
    {84, 8, 0, "", 24},                              // 118 Sequencer 1 Value 9
    {85, 8, 0, "", 24},                              // 119 Sequencer 1 Value 10
    {86, 8, 0, "", 24},                              // 120 Sequencer 1 Value 11
    {87, 8, 0, "", 24},                              // 121 Sequencer 1 Value 12
    {88, 8, 0, "", 24},                              // 122 Sequencer 1 Value 13
    {89, 8, 0, "", 24},                              // 123 Sequencer 1 Value 14
    {90, 8, 0, "", 24},                              // 124 Sequencer 1 Value 15
    {91, 8, 0, "", 24},                              // 125 Sequencer 1 Value 16
    {92, 8, 0, "", 14},                              // 126 Sequencer 2 Steps
    {93, 8, 0, "", 24},                              // 127 Sequencer 2 Value 1
    {94, 8, 0, "", 24},                              // 128 Sequencer 2 Value 2
    {95, 8, 0, "", 24},                              // 129 Sequencer 2 Value 3
    {96, 8, 0, "", 24},                              // 130 Sequencer 2 Value 4
    {97, 8, 0, "", 24},                              // 131 Sequencer 2 Value 5
    {98, 8, 0, "", 24},                              // 132 Sequencer 2 Value 6
    {99, 8, 0, "", 24},                              // 133 Sequencer 2 Value 7
    {100, 8, 0, "", 24},                             // 134 Sequencer 2 Value 8
    {101, 8, 0, "", 24},                             // 135 Sequencer 2 Value 9
    {102, 8, 0, "", 24},                             // 136 Sequencer 2 Value 10
    {103, 8, 0, "", 24},                             // 137 Sequencer 2 Value 11
    {104, 8, 0, "", 24},                             // 138 Sequencer 2 Value 12
    {105, 8, 0, "", 24},                             // 139 Sequencer 2 Value 13
    {106, 8, 0, "", 24},                             // 140 Sequencer 2 Value 14
    {107, 8, 0, "", 24},                             // 141 Sequencer 2 Value 15
    {108, 8, 0, "", 24},                             // 142 Sequencer 2 Value 16
    {109, 8, 0, "", 100},                            // 143 Harmony Tuning (+/- cents)
    {110, 4, 0, "", kUnchanged},                     // 144 Harmony Key
    {111, 5, 0, "", kUnchanged},                     // 145 Harmony Mode
    {110, 3, 4, "", 1},                              // 146 Harmony Interval 1
    {111, 3, 5, "", 3},                              // 147 Harmony Interval 2
    {112, 1, 0, "pitch_detect_input", 0},            // 148 Pitch Detector Input
    {112, 5, 2, "pitch_detect_low_note", 15},        // 149 Pitch Detector Low Note
    {113, 6, 0, "pitch_detect_high_note", 0},        // 150 Pitch Detector High Note
    {114, 8, 0, "knob1_assign", 3},                  // 151 Control 1 Knob Assign
    {115, 8, 0, "knob2_assign", 4},                  // 152 Control 2 Knob Assign
    {117, 6, 0, "ext1_destination", 34},             // 153 External Control 1 Destination
    {117, 2, 6, "ext1_source", 0},                   // 154 External Control 1 Source
    {118, 8, 0, "ext1_min", 0},                      // 155 External Control 1 Min
    {119, 8, 0, "ext1_max", 254},                    // 156 External Control 1 Max
    {120, 6, 0, "ext2_destination", 35},             // 157 External Control 2 Destination
    {120, 2, 6, "ext2_source", 0},                   // 158 External Control 2 Source
    {121, 8, 0, "ext2_min", 0},                      // 159 External Control 2 Min
    {122, 8, 0, "ext2_max", 254},                    // 160 External Control 2 Max
    {123, 6, 0, "ext3_destination", 36},             // 161 External Control 3 Destination
    {123, 2, 6, "ext3_source", 0},                   // 162 External Control 3 Source
    {124, 8, 0, "ext3_min", 0},                      // 163 External Control 3 Min
    {125, 8, 0, "ext3_max", 254},                    // 164 External Control 3 Max
    {116, 1, 5, "ext_control_enable", 0},            // 165 External Control Enable
    {116, 1, 6, "lfo_midi_clock_sync", kUnchanged},  // 166 LFO Sync To MIDI Clock
    {112, 1, 1, "pitch_detect_mode", 0},             // 167 Pitch Detector Mode
    {42, 1, 4, "mix1_enable", 1},                    // 168 Mix 1 Enable
    {47, 1, 4, "mix2_enable", 1},                    // 169 Mix 2 Enable
    {116, 4, 0, "routing_option", kUnchanged},       // 170 Input Routing Option
    {116, 1, 4, "on_off_status", kUnchanged},        // 171 Preset recall state (no device-table name)
};
static_assert(std::size(kParamRows) == kParameterCount);

constexpr bool rowsInsideRecord() {
    for (const ParamRow& row : kParamRows) {
        if (row.byte >= kRecordSize || row.width == 0 || row.width > 8 || row.offset + row.width > 8) {
            return false;
        }
        // The tempo word belongs to no row.
        if (row.byte >= kTempoWordByte && row.byte < kTempoWordByte + 4) {
            return false;
        }
        if (row.resetDefault != kUnchanged && (row.resetDefault < 0 || row.resetDefault >= (1 << row.width))) {
            return false;
        }
    }
    return true;
}
static_assert(rowsInsideRecord());

constexpr std::array<ParamField, kParameterCount> makeMap() {
    std::array<ParamField, kParameterCount> map{};
    for (std::size_t i = 0; i < map.size(); ++i) {
        map[i] = ParamField{kParamRows[i].byte, kParamRows[i].width, kParamRows[i].offset};
    }
    return map;
}

constexpr std::uint8_t kConstructionByte126 = 0x34;
constexpr std::uint8_t kConstructionByte127 = 0x77;

// The tempo word stands for f × 1024 / 48000 (f in taps per second).
constexpr double kTempoScale = 1024.0 / 48000.0;

}  // namespace

const std::array<ParamField, kParameterCount> lorivanParamMap = makeMap();

const std::array<std::uint8_t, 3> lorivanSourceCodes{11, 12, 0};
const std::array<std::uint8_t, 12> lorivanEnvelopeTypeCodes{1, 13, 2, 4, 5, 3, 0, 6, 7, 8, 9, 10};
const std::array<std::uint8_t, 44> lorivanKnobAssignCodes{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 13, 14, 17, 18,
                                                          21, 22, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37,
                                                          38, 39, 42, 43, 44, 45, 46, 47, 49, 50, 51, 52, 53, 54};
const std::array<std::uint8_t, 40> lorivanExtDestinationCodes{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 13, 14, 17,
                                                              18, 21, 22, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35,
                                                              36, 37, 38, 39, 42, 43, 44, 45, 46, 47, 48, 49};

const ParamField* lorivanParamField(int parameter) {
    if (parameter < 0 || parameter >= kParameterCount) {
        return nullptr;
    }
    return &lorivanParamMap[static_cast<std::size_t>(parameter)];
}

std::string_view lorivanParamKey(int parameter) {
    if (parameter < 0 || parameter >= kParameterCount) {
        return {};
    }
    return kParamRows[static_cast<std::size_t>(parameter)].key;
}

bool storeLorivanParameter(std::span<std::uint8_t> record, int parameter, int value) {
    const ParamField* field = lorivanParamField(parameter);
    if (field == nullptr) {
        return false;
    }
    if (field->width == 8) {
        return block_fields::putByte(record, field->byte, static_cast<std::uint8_t>(value & 0xFF));
    }
    return block_fields::putBits(record, field->byte, field->width, field->offset, value);
}

int lorivanParameterValue(std::span<const std::uint8_t> record, int parameter) {
    const ParamField* field = lorivanParamField(parameter);
    if (field == nullptr) {
        return -1;
    }
    return block_fields::getBits(record, field->byte, field->width, field->offset);
}

std::uint32_t tempoWord(std::span<const std::uint8_t> record) {
    return block_fields::get32(record, kTempoWordByte, block_fields::ByteOrder::Little);
}

void putTempoWord(std::span<std::uint8_t> record, std::uint32_t word) {
    block_fields::put32(record, kTempoWordByte, block_fields::ByteOrder::Little, word);
}

std::uint32_t tempoWordOfHertz(double hertz) {
    if (!(hertz > 0.0) || !std::isfinite(hertz)) {
        return 0;  // no tempo (and never infinity or NaN into the word)
    }
    return static_cast<std::uint32_t>(encodeFixed28(hertz * kTempoScale));
}

double hertzOfTempoWord(std::uint32_t word) { return decodeFixed28(word) / kTempoScale; }

std::array<std::uint8_t, kRecordSize> constructionRecord() {
    std::array<std::uint8_t, kRecordSize> record{};
    record[126] = kConstructionByte126;
    record[127] = kConstructionByte127;
    return record;
}

void applyResetDefaults(std::span<std::uint8_t> record) {
    for (int parameter = 0; parameter < kParameterCount; ++parameter) {
        const int value = kParamRows[static_cast<std::size_t>(parameter)].resetDefault;
        if (value != kUnchanged) {
            storeLorivanParameter(record, parameter, value);
        }
    }
    putTempoWord(record, 0);
}

}  // namespace orvel::lorivan
