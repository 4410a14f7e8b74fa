#pragma once
// Where the foot controller keeps its records, how it stores a name field,
// and a report as one line of the traffic the editor's tests compare.

#include "sim/DeviceEmulator.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace orvel::test {

inline constexpr int kSceneSize = 48;
inline constexpr int kSetListSize = 126;
inline constexpr int kMacroSize = 64;
inline constexpr int kPanelSize = 108;

inline int sceneAddress(int n) { return 64 * n; }
inline int setListAddress(int n) { return 0x2000 + 128 * n; }
inline int macroAddress(int n) { return 0x6000 + kMacroSize * n; }
inline int panelAddress(int n) { return 0x4000 + 128 * n; }

// A name field as stored: the text, then blanks up to `width`.
inline std::vector<std::uint8_t> storedName(const std::string& text, std::size_t width) {
    std::vector<std::uint8_t> bytes(width, ' ');
    std::copy_n(text.begin(), std::min(text.size(), width), bytes.begin());
    return bytes;
}

inline std::vector<std::uint8_t> slice(const std::vector<std::uint8_t>& bytes, int from, int count) {
    return {bytes.begin() + from, bytes.begin() + from + count};
}

// One line per report: memory reads and writes by address, commits with
// their arguments.
inline std::string describe(const orvel::sim::Report& r) {
    char line[48];
    if (r[0] == 0xB0) {
        std::snprintf(line, sizeof line, "read %04X", r[1] << 8 | r[2]);
    } else if (r[0] == 0xB1) {
        std::snprintf(line, sizeof line, "write %04X", r[1] << 8 | r[2]);
    } else if (r[0] == 0xB2 || r[0] == 0xB3 || r[0] == 0xB5) {
        std::snprintf(line, sizeof line, "commit %02X %d %d %d", r[0], r[1], r[2], r[3]);
    } else {
        std::snprintf(line, sizeof line, "command %02X", r[0]);
    }
    return line;
}

}  // namespace orvel::test
