#include "editors/brovel/BrovelRecord.h"

#include <algorithm>

namespace orvel::brovel {

namespace {

// One compressor's start values, bytes 0-28: on, not muted, knee off, type
// 0, look-ahead off at 1 ms (48 in bits 1-7); the eight range knobs as value,
// range start, range end (mix and the side-chain high-pass at 0, the
// low-pass fully open); automatic makeup on, attack included, reference 12
// in bits 3-7 (-24 dB); the makeup trim at its middle.
// clang-format off
constexpr std::array<std::uint8_t, kCompressorBytes> kCompressorStart{
    1, 0, 96,               // enable/mute/knee, type, look-ahead
    127, 0, 254,            // ratio
    127, 0, 254,            // threshold
    127, 0, 254,            // attack
    127, 0, 254,            // release
    127, 0, 254,            // output
    0, 0, 254,              // mix
    0, 0, 254,              // side-chain high-pass
    254, 0, 254,            // side-chain low-pass
    1 | 1 << 1 | 12 << 3,   // makeup: auto, attack included, reference
    127,                    // makeup trim
};

// Bytes 62-111: crossfade, routing, band split, input gains, tone stage
// (its levels and frequencies at the middle, on at location 1), gate,
// graphic EQ flat and on, knob assignments, links and type settings off,
// shaping at the middle, external-control ranges 0-254, version 5.
constexpr std::uint8_t kGlobalStart[] = {
    127, 0, 0,                                  // 62-64
    127, 127, 127, 127, 127, 127, 127, 127,     // 65-72
    1 | 1 << 1, 0,                              // 73-74
    127, 127, 127, 127, 127, 127, 127, 127,     // 75-82
    1,                                          // 83
    0, 0, 0, 0, 0, 0, 0, 0,                     // 84-91
    0, 0, 0,                                    // 92-94
    127, 127, 0, 127, 127, 0,                   // 95-100
    0, 0, 254, 0, 0, 254, 0, 0, 254,            // 101-109
    0, 5,                                       // 110-111
};
// clang-format on
constexpr std::size_t kGlobalFirstByte = 62;
static_assert(kGlobalFirstByte + std::size(kGlobalStart) == kRecordSize);

std::array<std::uint8_t, kRecordSize> makeResetImage() {
    std::array<std::uint8_t, kRecordSize> image{};
    std::copy(kCompressorStart.begin(), kCompressorStart.end(), image.begin());
    std::copy(kCompressorStart.begin(), kCompressorStart.end(), image.begin() + kCompressorBByteOffset);
    std::copy(std::begin(kGlobalStart), std::end(kGlobalStart), image.begin() + kGlobalFirstByte);
    return image;
}

}  // namespace

const std::array<std::uint8_t, kRecordSize>& brovelResetImage() {
    static const std::array<std::uint8_t, kRecordSize> image = makeResetImage();
    return image;
}

}  // namespace orvel::brovel
