#pragma once
// A model-249 pedal in use, as the benchmarks that read its presets fill it:
// every third of its 128 locations holds a named 128-byte preset, and the
// factory copies of locations 0-5 are all there.

#include "sim/PresetRecords.h"
#include "sim/TY24XEmulator.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orvel::bench {

// A stored preset record of `length` data bytes, counting up in threes from
// `seed`, under `name`.
inline std::vector<std::uint8_t> seededPresetRecord(std::size_t length, std::uint8_t seed, const std::string& name) {
    std::vector<std::uint8_t> data(length);
    for (std::size_t i = 0; i < length; ++i) {
        data[i] = static_cast<std::uint8_t>(seed + 3 * i);
    }
    return sim::presetRecord(data, name);
}

inline std::shared_ptr<sim::TY24XEmulator> pedal249InUse() {
    auto pedal = std::make_shared<sim::TY24XEmulator>(249);
    for (int n = 0; n < 128; n += 3) {
        pedal->flash().load(0x80000 + static_cast<std::size_t>(n) * 0x1000,
                            seededPresetRecord(128, static_cast<std::uint8_t>(n), "User " + std::to_string(n)));
    }
    for (int n = 0; n < 6; ++n) {
        pedal->flash().load(
            0x3C000 + static_cast<std::size_t>(n) * 0x1000,
            seededPresetRecord(128, static_cast<std::uint8_t>(n + 100), "Factory " + std::to_string(n)));
    }
    return pedal;
}

}  // namespace orvel::bench
