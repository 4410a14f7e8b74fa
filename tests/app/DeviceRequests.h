#pragma once
// The requests the program sent a device, told apart by their first byte:
// the command.

#include "sim/DeviceEmulator.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace orvel::test {

inline constexpr std::uint8_t kReadFlash = 0x36;
inline constexpr std::uint8_t kEraseSector = 0x38;

// How many of the reports carry `command`.
inline int requestsWithCommand(const std::vector<sim::Report>& reports, std::uint8_t command) {
    return static_cast<int>(std::count_if(reports.begin(), reports.end(), [command](const sim::Report& report) {
        return !report.empty() && report[0] == command;
    }));
}

}  // namespace orvel::test
