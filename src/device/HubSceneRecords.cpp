/*
 * Converts hub scenes and their pedals between plain records and fixed-size byte images, and works
 * out what the engage buttons show and do. Stored records and blocks go through writePedalRecord
 * and decodePedalRecord, while images exchanged with the hub go through encodePedalEntry,
 * entryDataBytes and readEntry. The scene functions place five such pieces at fixed offsets, and a
 * refused piece makes the whole scene fail. Encoders start from a zeroed array, so bytes they do
 * not write are zero.
 */
#include "device/HubSceneRecords.h"

#include "base/ByteFields.h"
#include "device/StoredRecords.h"
#include "formats/SevenBitPairs.h"

#include <algorithm>

// ---- Records ----

std::span<const std::uint8_t> HUB_PEDAL_DATA::parameters() const {
    // A paramCount above 129 is cut to 129 here, so the span stays inside params whatever the
    // public field holds.
    return std::span(params).first(std::min<std::size_t>(paramCount, kParamCapacity));
}

bool HUB_PEDAL_DATA::setParameters(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > kParamCapacity) {
        return false;
    }
    // The defaulted comparison looks at all 129 bytes, so old bytes left behind shorter settings
    // would make equal settings compare unequal. Because of this clearing, bytes must not be a
    // view of this record's own params.
    params.fill(0);
    std::copy(bytes.begin(), bytes.end(), params.begin());
    paramCount = static_cast<std::uint8_t>(bytes.size());
    return true;
}

std::size_t HUB_PEDAL_DATA::copyParametersFrom(std::span<const std::uint8_t> block) {
    // With a count of 40, a 64-byte block gives 40 bytes; a 30-byte block gives 30, and settings
    // 30 to 39 keep their old values.
    const std::size_t n = std::min(parameters().size(), block.size());
    std::copy_n(block.begin(), n, params.begin());
    return n;
}

std::size_t HUB_PEDAL_DATA::copyParametersTo(std::span<std::uint8_t> block) const {
    const auto settings = parameters();
    const std::size_t n = std::min(settings.size(), block.size());
    std::copy_n(settings.begin(), n, block.begin());
    return n;
}

bool HUB_SCENE_DATA::operator==(const HUB_SCENE_DATA& other) const {
    // Location and notes count too, so the same pedals at two locations compare unequal.
    return hubFirmwareMajor == other.hubFirmwareMajor && hubFirmwareMinor == other.hubFirmwareMinor &&
           pedalCount == other.pedalCount && pedals == other.pedals && name == other.name &&
           emptyFlag == other.emptyFlag && location == other.location && secondEmptyFlag == other.secondEmptyFlag &&
           notes == other.notes;
}

namespace orvel {

namespace {

// Offsets inside the images.
constexpr std::size_t kRecordHeader = 7;     // pedal record: bytes before the parameters
constexpr std::size_t kBlockSlots = 4;       // scene block: first pedal record
// The records end at 4 + 5 * 136 = 684, so bytes 684 to 728 stay zero.
constexpr std::size_t kBlockLocation = 729;  // scene block: location
constexpr std::size_t kEntryHeader = 5;      // pedal entry: bytes before the data
constexpr std::size_t kImageEntries = 4;     // scene image: first pedal entry
// Directly after the last entry: 4 + 5 * 133 = 669.
constexpr std::size_t kImageName = 669;      // scene image: name
constexpr std::size_t kImageLocation = 702;  // scene image: location

// The caller must give at least 136 bytes, which is not checked here: 7 header bytes and all 129
// parameter bytes are written, also those past paramCount.
void writePedalRecord(const HUB_PEDAL_DATA& pedal, std::span<std::uint8_t> out) {
    putLe16(out, 0, pedal.productId);
    out[2] = pedal.midiChannel;
    out[3] = pedal.firmwareMajor;
    out[4] = pedal.firmwareMinor;
    out[5] = pedal.engaged;
    out[6] = pedal.paramCount;
    std::copy(pedal.params.begin(), pedal.params.end(), out.begin() + kRecordHeader);
}

// How many data bytes a pedal's settings take in an entry: raw, or two per
// byte as 7-bit pairs.
std::size_t travellingSize(int productId, std::size_t paramCount) {
    return passesParametersRaw(productId) ? paramCount : 2 * paramCount;
}

// The data bytes an entry's own count byte gives for a pedal whose record
// holds `paramSize` parameters; nothing when the count says another size, the
// data would not fit an entry, or it lies beyond the `received` bytes of the
// image that start `entryAt` bytes before the entry.
std::optional<std::size_t> entryDataBytes(std::span<const std::uint8_t> entry, int productId, std::size_t paramSize,
                                          std::size_t entryAt, std::size_t received) {
    const std::size_t dataBytes = entry[4];
    // A 40-parameter record sent as pairs must say 80. In the second slot, at 4 + 133 = 137, its
    // data ends at 137 + 5 + 80 = 222, so at least 222 bytes must have been received.
    if (dataBytes != travellingSize(productId, paramSize) || dataBytes > kHubPedalEntryDataSize ||
        entryAt + kEntryHeader + dataBytes > received) {
        return std::nullopt;
    }
    return dataBytes;
}

// Fills a pedal from its entry, the data being `dataBytes` travelling bytes.
void readEntry(std::span<const std::uint8_t> entry, std::size_t dataBytes, HUB_PEDAL_DATA& pedal) {
    // Reverses hubPortCode: code 50 gives product id 250, code 70 gives 270.
    pedal.productId = static_cast<std::uint16_t>(entry[0] + 200);
    pedal.midiChannel = entry[1];
    // The entry carries only the minor firmware number, so the major is set to 1.
    pedal.firmwareMajor = 1;
    pedal.firmwareMinor = entry[2];
    pedal.engaged = entry[3];
    const auto data = entry.subspan(kEntryHeader, dataBytes);
    if (passesParametersRaw(pedal.productId)) {
        // entryDataBytes has limited the data to 128 bytes, so it fits params. Bytes after it are
        // not cleared, which is why both callers pass a fresh, zeroed pedal.
        std::copy(data.begin(), data.end(), pedal.params.begin());
        pedal.paramCount = static_cast<std::uint8_t>(data.size());
    } else {
        pedal.paramCount =
            static_cast<std::uint8_t>(decode7bitPairs(data, std::span(pedal.params), static_cast<int>(data.size())));
    }
}

}  // namespace

// ---- Pedals behind the hub ----

std::uint8_t hubPortCode(int productId) { return static_cast<std::uint8_t>((productId & 0xFF) + 56); }

bool isAcceptedPortCode(int code) {
    return (code >= 20 && code <= 28) || (code >= 40 && code <= 52) || code == 60 || code == 62 || code == 63 ||
           code == 70;
}

// Encoding, decoding and the size checks all ask this function, so a change to the list changes
// them together.
bool passesParametersRaw(int productId) { return (productId >= 248 && productId <= 252) || productId == 270; }

// ---- Record images ----

HubPedalRecordBytes encodePedalRecord(const HUB_PEDAL_DATA& pedal) {
    HubPedalRecordBytes bytes{};
    writePedalRecord(pedal, bytes);
    return bytes;
}

std::optional<HUB_PEDAL_DATA> decodePedalRecord(std::span<const std::uint8_t> bytes) {
    // The length is tested first because reading byte 6 depends on it.
    if (bytes.size() < kHubPedalRecordSize || bytes[6] > HUB_PEDAL_DATA::kParamCapacity) {
        return std::nullopt;
    }
    HUB_PEDAL_DATA pedal;
    pedal.productId = getLe16(bytes, 0);
    pedal.midiChannel = bytes[2];
    pedal.firmwareMajor = bytes[3];
    pedal.firmwareMinor = bytes[4];
    pedal.engaged = bytes[5];
    pedal.paramCount = bytes[6];
    // All 129 bytes are taken, not just the counted ones, so encoding the record again gives the
    // same 136 bytes.
    std::copy_n(bytes.begin() + kRecordHeader, HUB_PEDAL_DATA::kParamCapacity, pedal.params.begin());
    return pedal;
}

HubSceneBlock encodeSceneBlock(const HUB_SCENE_DATA& scene) {
    HubSceneBlock block{};
    block[0] = scene.hubFirmwareMajor;
    block[1] = scene.hubFirmwareMinor;
    putLe16(block, 2, scene.pedalCount);
    for (std::size_t k = 0; k < HUB_SCENE_DATA::kPedalSlots; ++k) {
        writePedalRecord(scene.pedals[k],
                         std::span(block).subspan(kBlockSlots + kHubPedalRecordSize * k, kHubPedalRecordSize));
    }
    block[kBlockLocation] = scene.location;
    return block;
}

std::optional<HUB_SCENE_DATA> decodeSceneBlock(std::span<const std::uint8_t> given) {
    if (given.size() > kHubSceneBlockSize) {
        return std::nullopt;
    }
    // The zeroed full-size copy lets the fixed offsets below be read without further length
    // checks. Slots missing from a short block become product id 0 with count 0, which is an empty
    // pedal.
    HubSceneBlock block{};
    std::copy(given.begin(), given.end(), block.begin());
    HUB_SCENE_DATA scene;
    scene.hubFirmwareMajor = block[0];
    scene.hubFirmwareMinor = block[1];
    scene.pedalCount = getLe16(block, 2);
    for (std::size_t k = 0; k < HUB_SCENE_DATA::kPedalSlots; ++k) {
        // The span runs on to the end of the block, but only its first 136 bytes are read. The
        // last slot starts at 4 + 4 * 136 = 548, which leaves enough.
        auto pedal = decodePedalRecord(std::span(block).subspan(kBlockSlots + kHubPedalRecordSize * k));
        if (!pedal) {
            return std::nullopt;
        }
        scene.pedals[k] = *pedal;
    }
    scene.location = block[kBlockLocation];
    return scene;
}

// ---- Device images ----

wxString fitSceneName(const wxString& name) { return fitNameToBytes(name, kHubSceneNameSize); }

std::optional<HubPedalEntry> encodePedalEntry(const HUB_PEDAL_DATA& pedal, bool withFirmware) {
    const bool raw = passesParametersRaw(pedal.productId);
    const auto params = pedal.parameters();
    // Tested before anything is written, so the data stays inside the entry: 64 parameters as
    // pairs make 128 bytes and pass, 65 make 130 and are refused.
    if (travellingSize(pedal.productId, params.size()) > kHubPedalEntryDataSize) {
        return std::nullopt;
    }
    HubPedalEntry entry{};
    entry[0] = hubPortCode(pedal.productId);
    entry[1] = pedal.midiChannel;
    entry[2] = withFirmware ? pedal.firmwareMinor : 0;
    entry[3] = pedal.engaged;
    const auto data = std::span(entry).subspan(kEntryHeader);
    if (raw) {
        std::copy(params.begin(), params.end(), data.begin());
        entry[4] = static_cast<std::uint8_t>(params.size());
    } else {
        entry[4] = static_cast<std::uint8_t>(encode7bitPairs(params, data, static_cast<int>(params.size())));
    }
    return entry;
}

std::optional<HubSceneImage> encodeSceneImage(const HUB_SCENE_DATA& scene, std::uint8_t location) {
    // Bytes 0 to 3, where decodeSceneImage reads the hub firmware and pedal count, stay zero in an
    // image written here.
    HubSceneImage image{};
    for (std::size_t k = 0; k < HUB_SCENE_DATA::kPedalSlots; ++k) {
        const HUB_PEDAL_DATA& pedal = scene.pedals[k];
        if (pedal.isEmpty()) {
            continue;
        }
        const auto entry = encodePedalEntry(pedal, false);
        if (!entry) {
            return std::nullopt;
        }
        std::copy(entry->begin(), entry->end(), image.begin() + kImageEntries + kHubPedalEntrySize * k);
    }
    const wxScopedCharBuffer name = scene.name.utf8_str();
    // The limit counts bytes, not characters. A shorter name leaves the rest of its 32 bytes zero.
    std::copy_n(name.data(), std::min(name.length(), kHubSceneNameSize), image.begin() + kImageName);
    // The location comes from the argument; scene.location is not consulted.
    image[kImageLocation] = location;
    return image;
}

std::optional<HUB_SCENE_DATA> decodeSceneImage(std::span<const std::uint8_t> image, std::size_t received,
                                               std::uint8_t location, HubRecordSize recordSize) {
    // The full 704 bytes are needed even when fewer were received, because the slot spans below
    // are cut without a check.
    if (image.size() < kHubSceneImageSize) {
        return std::nullopt;
    }
    HUB_SCENE_DATA scene;
    scene.hubFirmwareMajor = image[0];
    scene.hubFirmwareMinor = image[1];
    scene.pedalCount = getBe16(image, 2);
    scene.location = location;
    for (std::size_t k = 0; k < HUB_SCENE_DATA::kPedalSlots; ++k) {
        const std::size_t at = kImageEntries + kHubPedalEntrySize * k;
        const auto entry = image.subspan(at, kHubPedalEntrySize);
        const int code = entry[0];
        if (!isAcceptedPortCode(code)) {
            continue;  // an unknown or missing pedal leaves the slot empty
        }
        const int productId = code + 200;
        // Without a size function, or with a negative answer, the size is 0, and an occupied entry
        // then passes only when its count byte is 0.
        const int size = recordSize != nullptr ? recordSize(productId) : 0;
        const auto dataBytes =
            entryDataBytes(entry, productId, static_cast<std::size_t>(std::max(size, 0)), at, received);
        if (!dataBytes) {
            return std::nullopt;
        }
        readEntry(entry, *dataBytes, scene.pedals[k]);
    }
    return scene;
}

std::optional<HUB_PEDAL_DATA> decodePedalPresetEntry(std::span<const std::uint8_t> entry, std::size_t received,
                                                     std::size_t paramSize) {
    if (entry.size() < kHubPedalEntrySize || entry[0] == 0) {
        return std::nullopt;
    }
    // The entry itself starts the received bytes, hence offset 0. Unlike in a scene image, every
    // port code but 0 is taken here.
    const auto dataBytes = entryDataBytes(entry, entry[0] + 200, paramSize, 0, received);
    if (!dataBytes) {
        return std::nullopt;
    }
    HUB_PEDAL_DATA pedal;
    readEntry(entry, *dataBytes, pedal);
    return pedal;
}

// ---- Engaged state of a scene pedal ----

bool engineEngaged(int productId, EngageButton button, std::uint8_t engaged) {
    if (productId != kTwoEngineModel) {
        // Button B of such a model reads as not engaged whatever the byte holds.
        return button == EngageButton::a && engaged != 0;
    }
    if (engaged > 3) {
        return false;
    }
    const std::uint8_t bit = button == EngageButton::a ? 1 : 2;
    return (engaged & bit) != 0;
}

EngageToggle toggleEngaged(int productId, EngageButton button, std::uint8_t engaged) {
    if (productId != kTwoEngineModel) {
        const std::uint8_t next = engaged == 0 ? 1 : 0;
        return {next, next != 0};
    }
    if (engaged > 3) {
        return {engaged, false};
    }
    const std::uint8_t bit = button == EngageButton::a ? 1 : 2;
    // Flips one engine and leaves the other: pressing A on 3 gives 2, so A shows bypassed while B
    // stays engaged; pressing A again gives 3.
    const auto next = static_cast<std::uint8_t>(engaged ^ bit);
    return {next, (next & bit) != 0};
}

}  // namespace orvel
