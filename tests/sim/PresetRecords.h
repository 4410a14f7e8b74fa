#pragma once
// A stored preset record as a pedal keeps it in flash, for loading into an
// emulator: the 32-byte header (block id EE 37, data length and byte sum
// little-endian, named flag 1), the data, then 32 name bytes.

#include "formats/Checksums.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace orvel::sim {

inline std::vector<std::uint8_t> presetRecord(const std::vector<std::uint8_t>& data, const std::string& name) {
    std::vector<std::uint8_t> record(32, 0);
    const int sum = byteSum16(data);
    record[0] = 0xEE;
    record[1] = 0x37;
    record[2] = static_cast<std::uint8_t>(data.size());
    record[3] = static_cast<std::uint8_t>(data.size() >> 8);
    record[4] = static_cast<std::uint8_t>(sum);
    record[5] = static_cast<std::uint8_t>(sum >> 8);
    record[6] = 1;
    record.insert(record.end(), data.begin(), data.end());
    std::vector<std::uint8_t> nameBytes(32, 0);
    std::copy_n(name.begin(), std::min<std::size_t>(name.size(), nameBytes.size()), nameBytes.begin());
    record.insert(record.end(), nameBytes.begin(), nameBytes.end());
    return record;
}

}  // namespace orvel::sim
