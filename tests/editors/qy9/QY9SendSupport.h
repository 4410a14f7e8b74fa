#pragma once
// What the synth editor's send tests compare against: the pedal's reports
// (`70 id hi lo`, and `74 id` with 32 bits little-endian for the long form)
// and a start record whose bytes all differ.

#include "QY9TestRig.h"
#include "sim/DeviceEmulator.h"
#include "sim/Reports.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvel::test {

inline sim::Report qy9ParamReport(int number, std::uint32_t value) {
    return testing::outReport({0x70, static_cast<std::uint8_t>(number), static_cast<std::uint8_t>(value >> 8 & 0xFF),
                               static_cast<std::uint8_t>(value & 0xFF)});
}

inline sim::Report qy9LongReport(int number, std::uint32_t value) {
    return testing::outReport({0x74, static_cast<std::uint8_t>(number), static_cast<std::uint8_t>(value & 0xFF),
                               static_cast<std::uint8_t>(value >> 8 & 0xFF),
                               static_cast<std::uint8_t>(value >> 16 & 0xFF), static_cast<std::uint8_t>(value >> 24)});
}

// Most bits set and no two bytes alike, so a store that reaches a
// neighbour's bits shows.
inline std::vector<std::uint8_t> qy9StartRecord() {
    std::vector<std::uint8_t> bytes(kQY9RecordSize);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(0x9B + i * 53);
    }
    return bytes;
}

}  // namespace orvel::test
