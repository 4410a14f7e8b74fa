/*
 * Translates field names into the pedal's parameter numbers and into values within its parameter
 * block. Two constant lists pair each key with its number; the first lookup joins them to the
 * preset key table, deriving channel 2's key from channel 1's name, and later lookups use the
 * finished maps. Reads and stores share one path: name to key, a bounds check in reaches(), then
 * the preset codec for the bits. The block belongs to the caller and no copy of it is kept here.
 */
#include "editors/skarvo/SkarvoBlock.h"

#include "documents/PresetKeyCodec.h"
#include "documents/PresetKeyTables.h"

#include <array>
#include <string>
#include <unordered_map>

namespace orvel::skarvo {

namespace {

// Channel 2's parameter numbers follow channel 1's by this much unless a row says otherwise.
constexpr int kChannel2ParamStep = 61;

// clang-format off
constexpr ChannelField kChannelFields[] = {
    {"drive_left", 0},
    {"level_left", 1},
    {"bass_left", 2},
    {"bass_freq_left", 3},
    {"mid_left", 4},
    {"mid_freq_left", 5},
    {"treble_left", 6},
    {"treble_freq_left", 7},
    {"noise_gate_left", 8},
    {"morph_left", 9},
    {"env_morph_left", 10},
    {"lfo_morph_left", 11},
    {"comp_enable_left", 12},
    {"comp_mode_left", 13},
    {"comp_location_left", 14},
    {"comp_knee_width_left", 15},
    {"comp_input_left", 16},
    {"comp_threshold_left", 17},
    {"comp_ratio_left", 18},
    {"comp_attack_left", 19},
    {"comp_release_left", 20},
    {"comp_output_left", 21},
    {"comp_mix_left", 22},
    {"band_split_left", 23},
    {"dist_enable_left", 24},
    {"dist_morph_enable_left", 25},
    {"dist_type_low_left", 26},
    {"dist_type_high_left", 27},
    {"dist_drive_low_left", 28},
    {"dist_drive_high_left", 29},
    {"dist_output_low_left", 30},
    {"dist_output_high_left", 31},
    {"multi_drive_low_left_%d", 32, -1, true},
    {"multi_drive_high_left_%d", 33, -1, true},
    {"multi_level_low_left_%d", 34, -1, true},
    {"multi_level_high_left_%d", 35, -1, true},
    {"eq_enable_left", 36},
    {"eq_morph_enable_left", 37},
    {"eq_level_low_left_%d", 38, 99, true},
    {"eq_level_high_left_%d", 39, 100, true},
    {"eq_hp_low_left", 40},
    {"eq_hp_high_left", 41},
    {"eq_lp_low_left", 42},
    {"eq_lp_high_left", 43},
    {"lfo_mode_left", 44},
    {"lfo_range_left", 45},
    {"lfo_rate_left", 46},
    {"lfo_attack_left", 47},
    {"lfo_release_left", 48},
    {"lfo_shape_left", 49},
    {"lfo_ontime_left", 50},
    {"lfo_env_rate_left", 51},
    {"single_trem_pre_depth_left", 52},
    {"single_trem_post_depth_left", 53},
    {"multi_trem_depth_left", 54},
    {"multi_trem_phase_left", 55},
    {"multi_trem_location_left", 56},
    {"env_volume_left", 57},
    {"mix_left", 58},
    {"input_hp_left", 59},
    {"dist_mid_adjust_left", 60},
    {"band_enable_left_%d", 132, kBandEnableChannel2Param, true},
    // Both channels' clean options share byte 220, outside the channel areas.
    {"clean_option_left", 148, 149},
};

// Shared numbers start at 122, right after channel 2's last regular one (60 + 61 = 121). The gaps
// at 132, 133, 148 and 149 are taken by the band enables and clean options in the channel list.
constexpr CommonField kCommonFields[] = {
    {"env_input", 122},
    {"env_gain", 123},
    {"env_attack", 124},
    {"balance", 125},
    {"env_balance", 126},
    {"lfo_balance", 127},
    {"lfo_sync", 128},
    {"lfo_offset", 129},
    {"link_channels", 130},
    {"channel_select", 131},
    {"routing_option", 134},
    {"ext_enable", 135},
    {"ext_source_%d", 136, true},
    {"ext_option_%d", 137, true},
    {"ext_min_%d", 138, true},
    {"ext_max_%d", 139, true},
    {"knob1_assign", 141},
    {"knob2_assign", 142},
    {"knob3_assign", 143},
    {"knob4_assign", 144},
    {"tap_tempo", 145},  // sent as a 32-bit value
    {"tap_division", 146},
    {"clock_sync", 147},
    {"knob1_link", 150},
    {"knob2_link", 151},
    {"knob3_link", 152},
    {"knob4_link", 153},
    {"on_off", -1},  // sent as the engaged state
};
// clang-format on

const PresetKey* tableKey(std::string_view name) {
    // A linear scan, affordable because it runs only while the maps are being built. The name must
    // match exactly, including a literal "%d".
    for (const PresetKey& key : kSkarvoFullPresetKeys.keys)
        if (key.name == name) return &key;
    return nullptr;
}

// "multi_drive_low_left_%d" becomes "multi_drive_low_right_%d". A name without "_left" comes back
// unchanged, so both channels would then resolve to the same key.
std::string channel2Name(std::string_view channel1Key) {
    std::string name(channel1Key);
    const std::size_t at = name.find("_left");
    if (at != std::string::npos) name.replace(at, 5, "_right");
    return name;
}

struct ResolvedChannel {
    const ChannelField* field;
    // An entry is null when the key table lacks that name; reaches() turns this into a read of 0
    // or a store that does nothing.
    std::array<const PresetKey*, 2> keys;  // by channel
};

struct ResolvedCommon {
    const CommonField* field;
    const PresetKey* key;
};

// Every row's keys looked up once, so a value costs one hash lookup and no scan of the key table.
struct Resolved {
    // The map keys are views of the string literals in the constant lists, which outlive the maps.
    std::unordered_map<std::string_view, ResolvedChannel> channels;
    std::unordered_map<std::string_view, ResolvedCommon> commons;

    Resolved() {
        // channel2Name() returns a temporary string that dies at the end of the statement. That is
        // enough, since tableKey() only compares it and the map keeps the key pointer, not the
        // name.
        for (const ChannelField& field : kChannelFields)
            channels.emplace(field.key,
                             ResolvedChannel{&field, {tableKey(field.key), tableKey(channel2Name(field.key))}});
        for (const CommonField& field : kCommonFields)
            commons.emplace(field.key, ResolvedCommon{&field, tableKey(field.key)});
    }
};

const Resolved& resolved() {
    // Built on the first call, with initialisation the language makes thread-safe, and constant
    // afterwards, so the pointers handed out from it stay valid.
    static const Resolved table;
    return table;
}

const PresetKey* channelKey(std::string_view channel1Key, int channel) {
    // Has to come before the cast below: channel -1 would otherwise become a huge index into a
    // two-element array.
    if (channel != 0 && channel != 1) return nullptr;
    const auto& channels = resolved().channels;
    const auto found = channels.find(channel1Key);
    return found == channels.end() ? nullptr : found->second.keys[static_cast<std::size_t>(channel)];
}

const PresetKey* commonKey(std::string_view key) {
    const auto& commons = resolved().commons;
    const auto found = commons.find(key);
    return found == commons.end() ? nullptr : found->second.key;
}

// Whether the key has that index and the block holds the field.
bool reaches(const PresetKey* key, int index, std::size_t blockSize) {
    // The null test must stay first, as the later ones dereference the key. end() takes no index,
    // so a block too short for the key is refused for every index, even one whose own bits would
    // fit.
    return key != nullptr && index >= 0 && index < key->count && key->end() <= blockSize;
}

int readField(const PresetKey* key, int index, std::span<const std::uint8_t> block) {
    if (!reaches(key, index, block.size())) return 0;
    return static_cast<int>(presetFieldValue(*key, index, block));
}

void storeField(const PresetKey* key, int index, int value, std::span<std::uint8_t> block) {
    if (reaches(key, index, block.size())) storePresetField(*key, index, value, block);
}

}  // namespace

std::span<const ChannelField> channelFields() { return kChannelFields; }

std::span<const CommonField> commonFields() { return kCommonFields; }

const ChannelField* findChannelField(std::string_view channel1Key) {
    const auto& channels = resolved().channels;
    const auto found = channels.find(channel1Key);
    return found == channels.end() ? nullptr : found->second.field;
}

// "on_off" is found like any other key, but its row carries -1, so a non-null result does not mean
// there is a number to send.
const CommonField* findCommonField(std::string_view key) {
    const auto& commons = resolved().commons;
    const auto found = commons.find(key);
    return found == commons.end() ? nullptr : found->second.field;
}

int channelParam(const ChannelField& field, int channel) {
    if (channel == 0) return field.param;
    if (channel != 1) return -1;
    // drive_left (0) becomes 61 and mix_left (58) becomes 119. band_enable_left_%d gives its
    // explicit 133, where the step would have made 193. The test is >= 0 because -1 marks "no own
    // number".
    return field.channel2Param >= 0 ? field.channel2Param : field.param + kChannel2ParamStep;
}

int channelValue(std::span<const std::uint8_t> block, std::string_view channel1Key, int channel, int index) {
    return readField(channelKey(channel1Key, channel), index, block);
}

// Value comes before index here but after it in storeField(). Both are ints, so a swapped pair
// would still compile.
void storeChannelValue(std::span<std::uint8_t> block, std::string_view channel1Key, int channel, int value, int index) {
    storeField(channelKey(channel1Key, channel), index, value, block);
}

int commonValue(std::span<const std::uint8_t> block, std::string_view key, int index) {
    return readField(commonKey(key), index, block);
}

void storeCommonValue(std::span<std::uint8_t> block, std::string_view key, int value, int index) {
    storeField(commonKey(key), index, value, block);
}

// Reads the field directly instead of through commonValue(), whose int would turn words from
// 0x80000000 up negative. A result of 0 can mean a stored 0 or a block too short.
std::uint32_t tempoWord(std::span<const std::uint8_t> block) {
    const PresetKey* key = commonKey("tap_tempo");
    if (!reaches(key, 0, block.size())) return 0;
    return static_cast<std::uint32_t>(presetFieldValue(*key, 0, block));
}

void storeTempoWord(std::span<std::uint8_t> block, std::uint32_t word) {
    // The cast keeps the bit pattern, so a word of 0x80000000 or more passes through storeField()
    // as a negative int.
    storeField(commonKey("tap_tempo"), 0, static_cast<int>(word), block);
}

}  // namespace orvel::skarvo
