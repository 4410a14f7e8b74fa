#pragma once
// The reports and byte patterns device tests compare against. One set for
// every fixture, so that any of them can be included with any other.

#include "sim/DeviceEmulator.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace orvel::testing {

// An output report as the device receives it: `length` bytes (38 unless the
// model's reports are longer) starting with `head`, the rest zero.
inline sim::Report outReport(std::initializer_list<std::uint8_t> head, std::size_t length = 38) {
    sim::Report report(head);
    report.resize(length, 0);
    return report;
}

// `n` bytes counting up from `first`.
inline std::vector<std::uint8_t> counting(std::size_t n, std::uint8_t first = 1) {
    std::vector<std::uint8_t> bytes(n);
    for (std::size_t i = 0; i < n; ++i) {
        bytes[i] = static_cast<std::uint8_t>(first + i);
    }
    return bytes;
}

// `n` bytes in steps of 7 from `first`: neighbours differ in several bits.
inline std::vector<std::uint8_t> pattern(std::size_t n, std::uint8_t first = 1) {
    std::vector<std::uint8_t> bytes(n);
    for (std::size_t i = 0; i < n; ++i) {
        bytes[i] = static_cast<std::uint8_t>(first + 7 * i);
    }
    return bytes;
}

}  // namespace orvel::testing
