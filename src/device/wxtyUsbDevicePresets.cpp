// Stored records: the version information record, preset records, and the
// preset memory commands.

#include "base/ByteFields.h"
#include "device/wxtyUsbDevice.h"

#include <algorithm>

namespace {

constexpr std::uint8_t kCmdSavePreset = 0x6E;
constexpr std::uint8_t kCmdRecallPreset = 0x77;

}  // namespace

double wxtyUsbDevice::readFirmwareVersion() {
    std::lock_guard lock(m_ioMutex);
    const auto record = readFlashChecked(m_versionInfoAddress);
    if (!record) {
        return 0.0;  // unreadable: the version we had stays
    }
    double version = 0.0;
    const wxString text = orvel::versionRecordText(*record);
    if (text.empty() || !text.ToCDouble(&version)) {
        version = 0.0;
    }
    m_programVersion = version;
    return version;
}

std::uint16_t wxtyUsbDevice::presetBlockId() const { return orvel::kPresetBlockId; }

bool wxtyUsbDevice::readPresetAt(int address, TYPresetLocation& location) {
    location.version = 0;
    location.listModified = false;
    const auto header = readPresetRecord(address, location, orvel::kPresetBlockId);
    if (!header) {
        return false;
    }
    location.version = (*header)[7];
    return true;
}

bool wxtyUsbDevice::readPresetFromHeader(int address, const std::array<std::uint8_t, 32>& header,
                                         TYPresetLocation& location) {
    location.version = 0;
    location.listModified = false;
    if (!readPresetRecord(address, header, location, orvel::kPresetBlockId)) {
        return false;
    }
    location.version = header[7];
    return true;
}

std::optional<std::array<std::uint8_t, 32>> wxtyUsbDevice::readPresetRecord(int address, TYPresetLocation& location,
                                                                            std::uint16_t blockId) {
    location.hasName = false;
    const auto header = readFlashChecked(address);
    if (!header) {
        return std::nullopt;
    }
    return readPresetRecord(address, *header, location, blockId);
}

std::optional<std::array<std::uint8_t, 32>> wxtyUsbDevice::readPresetRecord(int address,
                                                                            const std::array<std::uint8_t, 32>& header,
                                                                            TYPresetLocation& location,
                                                                            std::uint16_t blockId) {
    using namespace orvel;
    location.hasName = false;
    if (getBe16(header, 0) != blockId) {
        return std::nullopt;
    }
    const int length = getLe16(header, 2);
    const bool named = header[6] == 1;
    // A record never leaves its sector; a length that says otherwise is not a record.
    if (!recordStaysInSector(address, kBlockHeaderSize + length + (named ? kStoredNameSize : 0))) {
        return std::nullopt;
    }

    // Read everything first, so a failed chunk never leaves zeros in a record
    // that looks valid.
    std::vector<std::uint8_t> data;
    data.reserve(static_cast<std::size_t>(length));
    for (int offset = 0; offset < length; offset += kFlashChunkSize) {
        const auto chunk = readFlashChecked(address + kBlockHeaderSize + offset);
        if (!chunk) {
            location.valid = false;
            return std::nullopt;
        }
        const int count = std::min(kFlashChunkSize, length - offset);
        data.insert(data.end(), chunk->begin(), chunk->begin() + count);
    }
    std::optional<std::array<std::uint8_t, 32>> nameBytes;
    if (named) {
        nameBytes = readFlashChecked(address + kBlockHeaderSize + length);
        if (!nameBytes) {
            location.valid = false;
            return std::nullopt;
        }
    }

    location.valid = true;
    location.hasName = named;
    location.data = std::move(data);
    if (named) {
        location.nameBytes.assign(nameBytes->begin(), nameBytes->end());
        location.name = decodeStoredName(*nameBytes);
    } else {
        location.name = wxString();
    }
    return header;
}

void wxtyUsbDevice::readAllPresets() {
    for (TYPresetLocation& location : m_presetLocations) {
        if (!readPresetAt(location.address, location)) {
            location.valid = false;
        }
    }
}

int wxtyUsbDevice::recallPreset(int number) {
    Request request = makeRequest(kCmdRecallPreset);
    request[2] = static_cast<std::uint8_t>(number);
    return sendRequest(request);
}

bool wxtyUsbDevice::savePreset(int number, wxString name) {
    Request request = makeRequest(kCmdSavePreset);
    request[2] = static_cast<std::uint8_t>(number);
    if (!name.empty()) {
        // The device stores 32 bytes: the name cut or blank-padded to 32
        // characters, as UTF-8, cut at byte 32.
        request[3] = 1;
        wxString field = name.Left(orvel::kStoredNameSize);
        field.Pad(orvel::kStoredNameSize - field.length());
        const wxScopedCharBuffer utf8 = field.utf8_str();
        std::copy_n(utf8.data(), std::min<std::size_t>(utf8.length(), orvel::kStoredNameSize), request.begin() + 4);
    }
    ReplyBuffer reply;
    return exchange(request, reply, {.code = 'n'}) > 0;
}
