// Key tables of the Vandrimel-line pedals behind the hub: the model's own
// bytes first, then the 13-byte tail every model of the line shares (control
// input, assign range, Trelmo settings, current preset) at the model's tail
// offset. Every key is one byte written "%u"; a missing or non-numeric
// element reads 0 and a number keeps its low 8 bits, so no tail default
// stands in for a missing key.

#include "documents/PresetKeyTables.h"

#include <array>
#include <cstddef>

namespace orvel {

namespace {

constexpr std::size_t kTailKeyCount = 13;

// The tail's keys in file order, from `offset` on.
constexpr std::array<PresetKey, kTailKeyCount> tailKeys(std::uint16_t offset) {
    constexpr std::string_view kNames[kTailKeyCount] = {
        "option",       "ext_control_mode", "source",      "assign_min",  "assign_max",  "tm_axis",        "tm_gain",
        "tm_smoothing", "tm_x_cal_lo",      "tm_x_cal_hi", "tm_y_cal_lo", "tm_y_cal_hi", "current_preset",
    };
    std::array<PresetKey, kTailKeyCount> keys{};
    for (std::size_t i = 0; i < kTailKeyCount; ++i) {
        keys[i] = byteKey(kNames[i], static_cast<std::uint16_t>(offset + i));
    }
    return keys;
}

// The model's own keys followed by the tail.
template <std::size_t N>
constexpr std::array<PresetKey, N + kTailKeyCount> withTail(const std::array<PresetKey, N>& own, std::uint16_t offset) {
    std::array<PresetKey, N + kTailKeyCount> keys{};
    for (std::size_t i = 0; i < N; ++i) {
        keys[i] = own[i];
    }
    const auto tail = tailKeys(offset);
    for (std::size_t i = 0; i < kTailKeyCount; ++i) {
        keys[N + i] = tail[i];
    }
    return keys;
}

// 227 and 228: the effect type (byte 6) is written first; the second knob is
// Voice on the 227 and Mix on the 228.
constexpr auto kJvtKeys = withTail(
    std::array<PresetKey, 8>{byteKey("effect", 6), byteKey("drive", 0), byteKey("voice", 1), byteKey("output", 2),
                             byteKey("treble", 3), byteKey("mid", 4), byteKey("bass", 5), byteKey("gate_level", 7)},
    8);
constexpr auto kJvtBassKeys = withTail(
    std::array<PresetKey, 8>{byteKey("effect", 6), byteKey("drive", 0), byteKey("mix", 1), byteKey("output", 2),
                             byteKey("treble", 3), byteKey("mid", 4), byteKey("bass", 5), byteKey("gate_level", 7)},
    8);

static_assert(keysFitBlock(kJvtKeys, 21) && keysFitBlock(kJvtBassKeys, 21));

}  // namespace

const PresetKeyTable kVandrimel227PresetKeys{"Vandrimel 227", 21, kJvtKeys};
const PresetKeyTable kVandrimel228PresetKeys{"Vandrimel 228", 21, kJvtBassKeys};

}  // namespace orvel
