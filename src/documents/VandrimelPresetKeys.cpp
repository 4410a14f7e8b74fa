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

// 220 and 221: byte order; byte 0 is Sustain on the 220 and Mix on the 221.
constexpr auto kPirrowKeys = withTail(
    std::array<PresetKey, 8>{byteKey("sustain", 0), byteKey("drive", 1), byteKey("output", 2), byteKey("treble", 3),
                             byteKey("mid", 4), byteKey("bass", 5), byteKey("effect", 6), byteKey("gate_level", 7)},
    8);
constexpr auto kPirrowBassKeys = withTail(
    std::array<PresetKey, 8>{byteKey("mix", 0), byteKey("drive", 1), byteKey("output", 2), byteKey("treble", 3),
                             byteKey("mid", 4), byteKey("bass", 5), byteKey("effect", 6), byteKey("gate_level", 7)},
    8);

// 223 and 224: the knobs in the order they stand on screen, then the filter
// type; byte 6 is Drive Type on the 223 and Tone on the 224. Bytes 23 and 24
// have no key.
constexpr auto kCavellKeys =
    withTail(std::array<PresetKey, 10>{byteKey("depth", 0), byteKey("speed", 2), byteKey("frequency", 1),
                                       byteKey("resonance", 4), byteKey("mod_source", 3), byteKey("mix", 7),
                                       byteKey("volume", 8), byteKey("drive", 5), byteKey("drive_type", 6),
                                       byteKey("effect", 9)},
             10);
constexpr auto kWendricKeys = withTail(
    std::array<PresetKey, 10>{byteKey("depth", 0), byteKey("speed", 2), byteKey("frequency", 1),
                              byteKey("resonance", 4), byteKey("mod_source", 3), byteKey("mix", 7),
                              byteKey("volume", 8), byteKey("drive", 5), byteKey("tone", 6), byteKey("effect", 9)},
    10);

// 225: the knobs in screen order (Mod Rate, byte 6, last), then the reverb
// type.
constexpr auto kOrsoloKeys = withTail(
    std::array<PresetKey, 10>{byteKey("time", 0), byteKey("treble", 1), byteKey("mix", 2), byteKey("pre_delay", 3),
                              byteKey("output", 4), byteKey("diffusion", 5), byteKey("bass", 7),
                              byteKey("mod_depth", 8), byteKey("mod_rate", 6), byteKey("effect", 9)},
    10);

// 226: the knobs in screen order, then the effect type; bytes 23 and 24 have
// no key.
constexpr auto kTembraKeys = withTail(
    std::array<PresetKey, 10>{byteKey("depth", 0), byteKey("speed", 2), byteKey("frequency", 1), byteKey("feedback", 4),
                              byteKey("mod_source", 3), byteKey("volume", 8), byteKey("lo_retain", 5),
                              byteKey("tremolo", 6), byteKey("mix", 7), byteKey("effect", 9)},
    10);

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

static_assert(keysFitBlock(kPirrowKeys, 21) && keysFitBlock(kPirrowBassKeys, 21));
static_assert(keysFitBlock(kCavellKeys, 25) && keysFitBlock(kWendricKeys, 25) && keysFitBlock(kTembraKeys, 25));
static_assert(keysFitBlock(kOrsoloKeys, 23));
static_assert(keysFitBlock(kJvtKeys, 21) && keysFitBlock(kJvtBassKeys, 21));

}  // namespace

const PresetKeyTable kVandrimel220PresetKeys{"Vandrimel 220", 21, kPirrowKeys};
const PresetKeyTable kVandrimel221PresetKeys{"Vandrimel 221", 21, kPirrowBassKeys};
const PresetKeyTable kVandrimel223PresetKeys{"Vandrimel 223", 25, kCavellKeys};
const PresetKeyTable kVandrimel224PresetKeys{"Vandrimel 224", 25, kWendricKeys};
const PresetKeyTable kVandrimel225PresetKeys{"Vandrimel 225", 23, kOrsoloKeys};
const PresetKeyTable kVandrimel226PresetKeys{"Vandrimel 226", 25, kTembraKeys};
const PresetKeyTable kVandrimel227PresetKeys{"Vandrimel 227", 21, kJvtKeys};
const PresetKeyTable kVandrimel228PresetKeys{"Vandrimel 228", 21, kJvtBassKeys};

}  // namespace orvel
