#pragma once
// What the backup writer tests build their expectations from: stored blocks
// as a device keeps them in flash, and data lines written out independently of
// the writer's own code.

#include "formats/Checksums.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace orvel::testing {

// A stored block: the 32-byte header (id big-endian, data length and byte sum
// little-endian, named flag at 6, data version at 7), the data, then the 32
// name bytes as given when the block is named.
inline std::vector<std::uint8_t> storedBlock(std::uint16_t id, const std::vector<std::uint8_t>& data,
                                             const std::string* nameBytes = nullptr, std::uint8_t version = 0) {
    std::vector<std::uint8_t> block(32, 0);
    const int sum = byteSum16(data);
    block[0] = static_cast<std::uint8_t>(id >> 8);
    block[1] = static_cast<std::uint8_t>(id);
    block[2] = static_cast<std::uint8_t>(data.size());
    block[3] = static_cast<std::uint8_t>(data.size() >> 8);
    block[4] = static_cast<std::uint8_t>(sum);
    block[5] = static_cast<std::uint8_t>(sum >> 8);
    block[6] = nameBytes != nullptr ? 1 : 0;
    block[7] = version;
    block.insert(block.end(), data.begin(), data.end());
    if (nameBytes != nullptr) {
        std::string name = *nameBytes;
        name.resize(32, '\0');
        block.insert(block.end(), name.begin(), name.end());
    }
    return block;
}

// A named preset record with a blank-padded name, as the pedals store it.
inline std::vector<std::uint8_t> namedPreset(std::uint16_t id, const std::vector<std::uint8_t>& data,
                                             const std::string& name, std::uint8_t version = 0) {
    std::string padded = name;
    padded.resize(32, ' ');
    return storedBlock(id, data, &padded, version);
}

// A name as the pedals store it: its bytes blank-padded to 32.
inline std::vector<std::uint8_t> paddedName(const std::string& name) {
    std::vector<std::uint8_t> bytes(name.begin(), name.end());
    bytes.resize(32, ' ');
    return bytes;
}

// The data line of some bytes: "%02X" each, then ";".
inline std::string dataLineOf(const std::vector<std::uint8_t>& bytes) {
    std::string line;
    char digits[3];
    for (std::uint8_t byte : bytes) {
        std::snprintf(digits, sizeof digits, "%02X", byte);
        line += digits;
    }
    return line + ";";
}

inline std::vector<std::uint8_t> concat(std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline std::vector<std::string> linesOf(const wxArrayString& lines) {
    std::vector<std::string> out;
    for (const wxString& line : lines) {
        out.push_back(line.utf8_string());
    }
    return out;
}

}  // namespace orvel::testing
