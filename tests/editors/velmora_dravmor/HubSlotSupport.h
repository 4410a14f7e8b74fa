#pragma once
// What the hub tests of both pedals share: the byte a scene slot's settings
// are filled with where a test expects them left alone, the hub's command
// that reads a pedal, and a slot's settings cut to the pedal's block.

#include "device/HubSceneRecords.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvel::test {

inline constexpr std::uint8_t kUntouchedSetting = 0xEE;
inline constexpr std::uint8_t kHubReadPedal = 0x6C;
// The hub port the read tests plug their pedal into.
inline constexpr int kHubReadPort = 0;

// The first `blockSize` settings of the slot: the pedal's whole block.
inline std::vector<std::uint8_t> settingsOf(const HUB_PEDAL_DATA& slot, std::size_t blockSize) {
    return {slot.params.begin(), slot.params.begin() + static_cast<std::ptrdiff_t>(blockSize)};
}

}  // namespace orvel::test
