/*
 * Writes the editor's default values into a preset record. applyQY9Defaults goes through a table
 * of key names and values in order, finds each key in the preset key table and stores the value at
 * the indexes the row names. Because rows are applied one after another, a general row can be
 * followed by an exception for one index. Fields without a row keep what the record already held.
 */
#include "editors/qy9/QY9Defaults.h"

#include "documents/PresetKeyTables.h"
#include "editors/qy9/QY9ParamMap.h"

#include <algorithm>
#include <string_view>

namespace orvel::qy9 {

namespace {

// Cannot clash with a real index, since those start at 0.
constexpr int kEvery = -1;

// One field's default, by its preset key; for a numbered key (voices,
// sequencer steps) the index it is for (0 for the first), or every index.
// A later row overrides an earlier one.
struct DefaultValue {
    // Compared literally with the names in the key table: "%d" is part of the name and is not
    // filled in.
    std::string_view key;
    int value;
    int index = kEvery;
};

// Values are stored codes, not what the controls show: a tuning of 100 means 0 cents, and an
// external maximum of 254 means 100 percent. Order matters where a key appears twice. The level
// row for every voice writes 0, then the row for index 0 raises the first voice to 127; swapped,
// all the voices would end at 0.
constexpr DefaultValue kDefaults[] = {
    {"input1_gain", 64},
    {"input2_gain", 0},
    {"mod_source", 0},
    {"lo_retain", 0},
    {"master_depth", 254},
    {"mix", 254},
    {"bass", 127},
    {"treble", 127},
    {"output", 127},
    {"output_balance", 127},
    // Voice 1 plays the first mono input through the filters; the others are off.
    {"voice%d_level", 0},
    {"voice%d_level", 127, 0},
    {"voice%d_pan", 0},
    {"voice%d_tremolo", 0},
    {"voice%d_detune", 127},
    {"voice%d_octave", 4},     // "Oct --"
    {"voice%d_semitone", 11},  // "Semi --"
    {"voice%d_source", 11},    // "Mono Input 1"
    {"voice%d_mode", 0},
    {"voice%d_envelope", 0},
    {"voice%d_tremolo_source", 0},
    {"voice%d_modulate", 0},
    {"voice%d_destination", 0},
    {"voice%d_destination", 1, 0},
    {"voice%d_enable", 0},
    {"voice%d_enable", 1, 0},
    {"filter1_depth", 127},
    {"filter1_frequency", 127},
    {"filter1_q", 127},
    {"filter2_depth", 127},
    {"filter2_frequency", 127},
    {"filter2_q", 127},
    {"filter1_type", 2},
    {"filter2_type", 2},
    {"filter1_envelope", 0},
    {"filter1_invert", 0},
    {"filter1_pitch_track", 0},
    {"mix1_destination", 0},
    {"filter2_envelope", 0},
    {"filter2_invert", 0},
    {"filter2_pitch_track", 0},
    {"mix2_destination", 0},
    {"filter1_enable", 1},
    {"filter2_enable", 1},
    {"mix1_enable", 1},
    {"mix2_enable", 1},
    {"envelope1_sensitivity", 127},
    {"envelope1_speed", 127},
    {"envelope2_sensitivity", 127},
    {"envelope2_speed", 127},
    {"envelope1_gate", 0},
    {"envelope2_gate", 0},
    {"envelope1_input", 0},
    {"envelope2_input", 0},
    {"envelope1_type", 1},
    {"envelope2_type", 1},
    {"distortion_drive", 100},
    {"distortion_mix", 127},
    {"distortion_output", 0},
    {"distortion_type", 0},
    {"distortion_enable", 1},
    {"fm_sine1", 0},
    {"fm_sine2", 0},
    {"fm_sine1_input", 0},
    {"fm_sine2_input", 0},
    {"mono_pitch_filter1", 127},
    {"mono_pitch_filter2", 127},
    {"lfo_speed", 127},
    {"lfo_2_phase", 127},
    {"lfo_env_to_speed", 0},
    {"lfo_env_to_depth", 0},
    {"lfo_2_multiply", 0},
    {"lfo_shape", 0},
    {"lfo_restart", 0},
    {"lfo_beat_division", 2},
    {"lfo_tempo", 0},
    {"sequencer1_steps", 14},  // 16 steps
    {"sequencer2_steps", 14},
    {"sequencer1_value%d", 24},
    {"sequencer2_value%d", 24},
    {"harmony_tuning", 100},
    {"harmony_interval1", 1},
    {"harmony_interval2", 3},
    {"pitch_detect_input", 0},
    {"pitch_detect_mode", 0},
    {"pitch_detect_high_note", 0},
    {"pitch_detect_low_note", 15},
    {"knob1_assign", 3},
    {"knob2_assign", 4},
    {"ext1_destination", 34},
    {"ext2_destination", 35},
    {"ext3_destination", 36},
    {"ext1_source", 0},
    {"ext2_source", 0},
    {"ext3_source", 0},
    {"ext1_min", 0},
    {"ext2_min", 0},
    {"ext3_min", 0},
    {"ext1_max", 254},
    {"ext2_max", 254},
    {"ext3_max", 254},
    {"ext_control_enable", 0},
    // Kept: harmony_key, harmony_mode, routing_option, filter2_correction,
    // on_off_status, lfo_midi_clock_sync.
};

// Linear search by exact name; null if the table has no such key.
const PresetKey* findKey(std::string_view name) {
    const auto keys = kQY9PresetKeys.keys;
    const auto found = std::find_if(keys.begin(), keys.end(), [&](const PresetKey& key) { return key.name == name; });
    return found == keys.end() ? nullptr : &*found;
}

}  // namespace

void applyQY9Defaults(std::span<std::uint8_t> record) {
    // A record that is too short is left untouched, so defaults are not applied in part.
    if (record.size() < kRecordSize) {
        return;
    }
    for (const DefaultValue& row : kDefaults) {
        const PresetKey* key = findKey(row.key);
        // A name the key table does not know is skipped and the remaining rows still apply, so a
        // misspelt key shows up only as a field that keeps its old value.
        if (key == nullptr) {
            continue;
        }
        for (int index = 0; index < key->count; ++index) {
            // The loop stays below the key's count, so a row naming an index beyond it stores
            // nothing.
            if (row.index == kEvery || row.index == index) {
                storePresetField(*key, index, row.value, record);
            }
        }
    }
}

}  // namespace orvel::qy9
