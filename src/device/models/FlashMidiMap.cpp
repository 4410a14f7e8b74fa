#include "device/models/FlashMidiMap.h"

#include "base/ByteFields.h"
#include "formats/Checksums.h"

#include <array>
#include <optional>

namespace orvel {

namespace {

bool isMidiMapBlock(const std::array<std::uint8_t, 32>& header) { return getBe16(header, 0) == kMidiMapBlockId; }

// The map data behind the header at `address`; nothing when a read fails.
std::optional<std::vector<std::uint8_t>> readMapData(wxtyUsbDevice& device, int address) {
    std::vector<std::uint8_t> map;
    map.reserve(kMidiMapSize);
    for (int offset = 0; offset < kMidiMapSize; offset += kFlashChunkSize) {
        const auto chunk = device.readFlashChecked(address + kBlockHeaderSize + offset);
        if (!chunk) {
            return std::nullopt;
        }
        map.insert(map.end(), chunk->begin(), chunk->end());
    }
    return map;
}

}  // namespace

std::vector<std::uint8_t> readFlashMidiMap(wxtyUsbDevice& device, int address, int fallbackAddress) {
    const auto userHeader = device.readFlashChecked(address);
    if (!userHeader) {
        return {};
    }
    int from = address;
    if (!isMidiMapBlock(*userHeader)) {
        const auto fallbackHeader = device.readFlashChecked(fallbackAddress);
        if (!fallbackHeader || !isMidiMapBlock(*fallbackHeader)) {
            return {};
        }
        from = fallbackAddress;
    }
    return readMapData(device, from).value_or(std::vector<std::uint8_t>{});
}

bool storeFlashMidiMap(wxtyUsbDevice& device, const std::vector<std::uint8_t>& map, int address) {
    if (map.size() != static_cast<std::size_t>(kMidiMapSize)) {
        return false;
    }
    if (!device.writeFlashBlock(map, address, kMidiMapSize, kMidiMapBlockId, true, {}, false)) {
        return false;
    }
    // The writes have no reply, so only a read-back shows that the flash took them.
    const auto header = device.readFlashChecked(address);
    if (!header || !isMidiMapBlock(*header)) {
        return false;
    }
    const int storedLength = getLe16(*header, 2);
    const int storedSum = getLe16(*header, 4);
    if (storedLength != kMidiMapSize || storedSum != byteSum16(map)) {
        return false;
    }
    const auto stored = readMapData(device, address);
    return stored && *stored == map;
}

}  // namespace orvel
