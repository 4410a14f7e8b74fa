#include "device/models/FlashMidiMap.h"

#include "base/ByteFields.h"
#include "formats/Checksums.h"

#include <array>
#include <optional>

namespace orvel {

namespace {

using State = MidiMapRead::State;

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

// Whether `map` is what a header holding `header`'s length and sum describes.
bool matchesHeader(const std::array<std::uint8_t, 32>& header, const std::vector<std::uint8_t>& map) {
    return getLe16(header, 2) == static_cast<int>(map.size()) && getLe16(header, 4) == byteSum16(map);
}

enum class Block { Whole, Absent, Damaged, Failed };

// Reads the map block at `address` into `map` when it is whole.
Block readBlock(wxtyUsbDevice& device, int address, std::vector<std::uint8_t>& map) {
    const auto header = device.readFlashChecked(address);
    if (!header) {
        return Block::Failed;
    }
    if (!isMidiMapBlock(*header)) {
        return Block::Absent;
    }
    // A length other than the map's says the header is not one this map
    // wrote; the data is not worth reading.
    if (getLe16(*header, 2) != kMidiMapSize) {
        return Block::Damaged;
    }
    std::optional<std::vector<std::uint8_t>> data = readMapData(device, address);
    if (!data) {
        return Block::Failed;
    }
    if (!matchesHeader(*header, *data)) {
        return Block::Damaged;
    }
    map = std::move(*data);
    return Block::Whole;
}

}  // namespace

MidiMapRead readFlashMidiMap(wxtyUsbDevice& device, int address, int fallbackAddress) {
    MidiMapRead read;
    switch (readBlock(device, address, read.map)) {
        case Block::Failed:
            return {};
        case Block::Whole:
            read.state = State::User;
            return read;
        case Block::Absent:
            read.state = State::NoUserMap;
            break;
        case Block::Damaged:
            read.state = State::Damaged;
            break;
    }
    switch (readBlock(device, fallbackAddress, read.map)) {
        case Block::Failed:
            return {};
        case Block::Whole:
            return read;
        case Block::Absent:
        case Block::Damaged:
            // A damaged factory map is no map either; the state says why the
            // user's is not shown.
            read.map.clear();
            return read;
    }
    return {};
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
    if (!header || !isMidiMapBlock(*header) || !matchesHeader(*header, map)) {
        return false;
    }
    const auto stored = readMapData(device, address);
    return stored && *stored == map;
}

}  // namespace orvel
