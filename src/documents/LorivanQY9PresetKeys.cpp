// Key tables of the filter pedal (model 248) and the synth pedal (model 249), which share one
// 128-byte layout. Model 248 uses the same keys for what it has and holds fixed values in the
// synth-only fields.

#include "documents/PresetKeyTables.h"

#include <array>
#include <cstdint>

namespace orvel {

namespace {

constexpr PresetKey perVoice(const PresetKey& key) { return key.numbered(4, 1, 7).inGroup(1); }

// All keys of model 249, in the order they are written. Bits 5-7 of bytes 16, 23, 30, 37, 42, 47
// and 59, bits 6-7 of bytes 51, 55 and 113, bits 2-7 of byte 62, bit 7 of bytes 110, 112 and 116
// and bytes 126 and 127 are not carried.
constexpr auto kQY9Keys = std::to_array<PresetKey>({
    byteKey("input1_gain", 0),
    byteKey("input2_gain", 1),
    byteKey("master_depth", 2),
    byteKey("mod_source", 3),
    byteKey("bass", 4),
    byteKey("treble", 5),
    byteKey("mix", 6),
    byteKey("lo_retain", 7),
    byteKey("output", 8),
    byteKey("output_balance", 9),
    // Voices 1-4, seven bytes each from byte 10, written voice by voice.
    perVoice(bitsKey("voice%d_source", 15, 2, 5)),
    perVoice(bitsKey("voice%d_envelope", 15, 6, 7)),
    perVoice(bitsKey("voice%d_octave", 14, 0, 2)),
    perVoice(bitsKey("voice%d_semitone", 14, 3, 7)),
    perVoice(bitsKey("voice%d_mode", 15, 0, 1)),
    perVoice(byteKey("voice%d_level", 10)),
    perVoice(byteKey("voice%d_pan", 11)),
    perVoice(byteKey("voice%d_tremolo", 13)),
    perVoice(bitKey("voice%d_tremolo_source", 16, 2)),
    perVoice(byteKey("voice%d_detune", 12)),
    perVoice(bitKey("voice%d_modulate", 16, 3)),
    perVoice(bitsKey("voice%d_destination", 16, 0, 1)),
    perVoice(bitKey("voice%d_enable", 16, 4)),
    byteKey("distortion_drive", 56),
    byteKey("distortion_mix", 57),
    byteKey("distortion_output", 58),
    bitsKey("distortion_type", 59, 0, 3),
    bitKey("distortion_enable", 59, 4),
    byteKey("filter1_depth", 38),
    byteKey("filter1_frequency", 39),
    byteKey("filter1_q", 40),
    bitsKey("filter1_type", 41, 0, 4),
    bitKey("filter1_invert", 41, 6),
    bitKey("filter1_envelope", 41, 5),
    bitsKey("filter1_pitch_track", 42, 0, 1),
    bitKey("filter1_enable", 41, 7),
    bitsKey("mix1_destination", 42, 2, 3),
    bitKey("mix1_enable", 42, 4),
    byteKey("filter2_depth", 43),
    byteKey("filter2_frequency", 44),
    byteKey("filter2_q", 45),
    bitsKey("filter2_type", 46, 0, 4),
    bitKey("filter2_invert", 46, 6),
    bitKey("filter2_envelope", 46, 5),
    bitsKey("filter2_pitch_track", 47, 0, 1),
    bitKey("filter2_enable", 46, 7),
    bitsKey("mix2_destination", 47, 2, 3),
    bitKey("mix2_enable", 47, 4),
    byteKey("envelope1_speed", 49),
    byteKey("envelope1_sensitivity", 48),
    byteKey("envelope1_gate", 50),
    bitsKey("envelope1_type", 51, 0, 4),
    bitKey("envelope1_input", 51, 5),
    byteKey("envelope2_speed", 53),
    byteKey("envelope2_sensitivity", 52),
    byteKey("envelope2_gate", 54),
    bitsKey("envelope2_type", 55, 0, 4),
    bitKey("envelope2_input", 55, 5),
    byteKey("lfo_speed", 65),
    byteKey("lfo_env_to_speed", 66),
    byteKey("lfo_env_to_depth", 67),
    byteKey("lfo_2_phase", 68),
    bitsKey("lfo_shape", 70, 0, 3),
    bitKey("lfo_restart", 70, 4),
    byteKey("lfo_2_multiply", 69),
    bitsKey("lfo_beat_division", 70, 5, 7),
    byteKey("fm_sine1", 60),
    byteKey("fm_sine2", 61),
    bitKey("fm_sine1_input", 62, 0),
    bitKey("fm_sine2_input", 62, 1),
    byteKey("mono_pitch_filter1", 63),
    byteKey("mono_pitch_filter2", 64),
    u32leKey("lfo_tempo", 71),
    bitKey("lfo_midi_clock_sync", 116, 6),
    byteKey("sequencer1_steps", 75),
    byteKey("sequencer1_value%d", 76).numbered(16),
    byteKey("sequencer2_steps", 92),
    byteKey("sequencer2_value%d", 93).numbered(16),
    bitKey("pitch_detect_input", 112, 0),
    bitsKey("pitch_detect_low_note", 112, 2, 6),
    bitsKey("pitch_detect_high_note", 113, 0, 5),
    bitKey("pitch_detect_mode", 112, 1),
    bitsKey("harmony_key", 110, 0, 3),
    byteKey("harmony_tuning", 109),
    bitsKey("harmony_mode", 111, 0, 4),
    bitsKey("harmony_interval1", 110, 4, 6),
    bitsKey("harmony_interval2", 111, 5, 7),
    byteKey("knob1_assign", 114),
    byteKey("knob2_assign", 115),
    bitsKey("ext1_source", 117, 6, 7),
    bitsKey("ext1_destination", 117, 0, 5),
    byteKey("ext1_min", 118),
    byteKey("ext1_max", 119),
    bitsKey("ext2_source", 120, 6, 7),
    bitsKey("ext2_destination", 120, 0, 5),
    byteKey("ext2_min", 121),
    byteKey("ext2_max", 122),
    bitsKey("ext3_source", 123, 6, 7),
    bitsKey("ext3_destination", 123, 0, 5),
    byteKey("ext3_min", 124),
    byteKey("ext3_max", 125),
    bitKey("ext_control_enable", 116, 5),
    bitsKey("routing_option", 116, 0, 2),
    bitKey("on_off_status", 116, 4),
    bitKey("filter2_correction", 116, 3),
});
static_assert(keysFitBlock(kQY9Keys, 128));

struct FixedField {
    std::string_view name;  // as the table names the key
    std::int32_t value;
    KeyRule rule = KeyRule::fixed;
    int lastIndex = INT8_MAX;  // numbered keys: fixed up to this index, carried after it
};

// The fields that model 248 does not have: its reader stores these values whatever the document
// holds and its writer leaves them out, except the filter correction, which it always writes as 1.
// Voices 3 and 4 carry their envelope and octave.
constexpr FixedField kLorivanFixedFields[] = {
    {"voice%d_envelope", 0, KeyRule::fixed, 2},
    {"voice%d_octave", 4, KeyRule::fixed, 2},
    {"voice%d_semitone", 11},
    {"voice%d_mode", 0},
    {"voice%d_tremolo", 0},
    {"voice%d_tremolo_source", 0},
    {"voice%d_detune", 127},
    {"voice%d_modulate", 0},
    {"fm_sine1", 0},
    {"fm_sine2", 0},
    {"fm_sine1_input", 0},
    {"fm_sine2_input", 0},
    {"sequencer1_steps", 14},
    {"sequencer1_value%d", 24},
    {"sequencer2_steps", 14},
    {"sequencer2_value%d", 24},
    {"harmony_key", 0},
    {"harmony_tuning", 100},
    {"harmony_mode", 0},
    {"harmony_interval1", 1},
    {"harmony_interval2", 3},
    {"filter2_correction", 1, KeyRule::fixedWritten},
};

// Model 248 fixes the voice fields of some voices only, so its rows are model 249's with each
// group spread into one row per index, in the order the writer takes them.
constexpr PresetKey onlyIndex(const PresetKey& key, int index) {
    PresetKey row = key;
    row.offset = static_cast<std::uint16_t>(key.offset + index * key.stride);
    row.firstIndex = static_cast<std::int8_t>(key.firstIndex + index);
    row.count = 1;
    row.group = 0;
    return row;
}

constexpr std::size_t spreadRowCount(std::span<const PresetKey> keys) {
    std::size_t rows = 0;
    for (const PresetKey& key : keys) rows += key.group != 0 ? key.count : 1;
    return rows;
}

template <std::size_t N>
constexpr std::array<PresetKey, N> spreadGroups(std::span<const PresetKey> keys) {
    std::array<PresetKey, N> rows{};
    std::size_t n = 0;
    for (std::size_t row = 0; row < keys.size();) {
        std::size_t rowEnd = row + 1;
        while (keys[row].group != 0 && rowEnd < keys.size() && keys[rowEnd].group == keys[row].group) ++rowEnd;
        if (keys[row].group == 0) {
            rows[n++] = keys[row];
        } else {
            for (int i = 0; i < keys[row].count; ++i)
                for (std::size_t r = row; r < rowEnd; ++r)
                    if (i < keys[r].count) rows[n++] = onlyIndex(keys[r], i);
        }
        row = rowEnd;
    }
    return rows;
}

constexpr auto kSpreadQY9Keys = spreadGroups<spreadRowCount(kQY9Keys)>(kQY9Keys);

constexpr bool fixes(const FixedField& field, const PresetKey& key) {
    return field.name == key.name && key.firstIndex + key.count - 1 <= field.lastIndex;
}

constexpr std::array<PresetKey, kSpreadQY9Keys.size()> lorivanKeys() {
    std::array<PresetKey, kSpreadQY9Keys.size()> keys = kSpreadQY9Keys;
    for (PresetKey& key : keys)
        for (const FixedField& f : kLorivanFixedFields)
            if (fixes(f, key)) key = key.withDefault(f.value, f.rule);
    return keys;
}

// Every fixed field names a key, and no key is fixed twice.
constexpr bool fixedFieldsNameKeysOnce() {
    for (const FixedField& f : kLorivanFixedFields) {
        int rows = 0;
        for (const PresetKey& key : kSpreadQY9Keys) rows += fixes(f, key) ? 1 : 0;
        if (rows == 0) return false;
    }
    for (const PresetKey& key : kSpreadQY9Keys) {
        int fields = 0;
        for (const FixedField& f : kLorivanFixedFields) fields += fixes(f, key) ? 1 : 0;
        if (fields > 1) return false;
    }
    return true;
}
static_assert(fixedFieldsNameKeysOnce());

constexpr auto kLorivanKeys = lorivanKeys();

}  // namespace

const PresetKeyTable kLorivanPresetKeys{"filter 248", 128, kLorivanKeys};
const PresetKeyTable kQY9PresetKeys{"synth 249", 128, kQY9Keys};

}  // namespace orvel

void readLorivanPresetXml(const rapidxml::xml_node<>* preset, std::span<std::uint8_t> block) {
    orvel::readPresetKeys(orvel::kLorivanPresetKeys, preset, block);
}

void writeLorivanPresetXml(rapidxml::xml_document<>& doc, rapidxml::xml_node<>* preset,
                           std::span<const std::uint8_t> block) {
    orvel::writePresetKeys(orvel::kLorivanPresetKeys, doc, preset, block);
}

void readQY9PresetXml(const rapidxml::xml_node<>* preset, std::span<std::uint8_t> block) {
    orvel::readPresetKeys(orvel::kQY9PresetKeys, preset, block);
}

void writeQY9PresetXml(rapidxml::xml_document<>& doc, rapidxml::xml_node<>* preset,
                       std::span<const std::uint8_t> block) {
    orvel::writePresetKeys(orvel::kQY9PresetKeys, doc, preset, block);
}
