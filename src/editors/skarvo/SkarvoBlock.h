#pragma once
// The two-channel pedal's 236-byte parameter block (models 250 and 251) as
// data: which parameter number the pedal knows each field by, and the field's
// value read and stored through the preset key table, so that positions and
// bit layouts live in one place only.
//
// Channel 1 holds bytes 0-101, channel 2 the same layout 102 bytes later, and
// the shared settings bytes 204-235 plus the top five bits of byte 190. A
// channel row is named by its channel-1 key ("drive_left",
// "multi_drive_low_left_%d"); channel 2's key is the same name with "_left"
// turned into "_right".

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace orvel::skarvo {

inline constexpr std::size_t kBlockSize = 236;
inline constexpr int kChannelBytes = 102;  // channel 2's fields lie this far after channel 1's
// Channel 2's band enables are not channel 1's number plus the usual step.
inline constexpr int kBandEnableChannel2Param = 133;

struct ChannelField {
    std::string_view key;       // channel-1 key, e.g. "drive_left", "band_enable_left_%d"
    int param;                  // channel-1 parameter number
    int channel2Param = -1;     // -1: param + 61
    bool extraIsIndex = false;  // the index (band or row) goes as the 0x70 extra byte
};

struct CommonField {
    std::string_view key;
    int param;  // -1: none (the field reaches the pedal another way)
    bool extraIsIndex = false;
};

// Every field of a channel, and every shared field, in parameter order (the shared on/off
// state, which has no number, last).
std::span<const ChannelField> channelFields();
std::span<const CommonField> commonFields();
// The row of that key; null when there is none. Channel rows go by their channel-1 key.
const ChannelField* findChannelField(std::string_view channel1Key);
const CommonField* findCommonField(std::string_view key);
// The parameter number of the field on channel 0 (channel 1) or 1 (channel 2); -1 for any other channel.
int channelParam(const ChannelField& field, int channel);

// Values through the key table; channel 0 = channel 1 ("_left"), 1 = channel 2 ("_right"), and
// `index` the ordinal of a numbered key's index. An unknown key, a channel or index beyond the
// field's, or a block too short for the field reads 0 and stores nothing.
int channelValue(std::span<const std::uint8_t> block, std::string_view channel1Key, int channel, int index = 0);
void storeChannelValue(std::span<std::uint8_t> block, std::string_view channel1Key, int channel, int value,
                       int index = 0);
int commonValue(std::span<const std::uint8_t> block, std::string_view key, int index = 0);
void storeCommonValue(std::span<std::uint8_t> block, std::string_view key, int value, int index = 0);

// The tempo word of bytes 215-218 ("tap_tempo", low byte first); 0 from a block too short for it.
std::uint32_t tempoWord(std::span<const std::uint8_t> block);
void storeTempoWord(std::span<std::uint8_t> block, std::uint32_t word);

}  // namespace orvel::skarvo
