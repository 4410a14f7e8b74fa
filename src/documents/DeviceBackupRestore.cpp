#include "documents/DeviceBackupRestore.h"

#include "base/ByteFields.h"
#include "device/HubSceneRecords.h"
#include "device/StoredRecords.h"
#include "device/models/TY164_USB.h"
#include "device/wxtyParamBase.h"
#include "device/wxtyUsbDevice.h"
#include "formats/Checksums.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <variant>

namespace orvel {

namespace {

constexpr int kVersionedPresetModel = 270;  // its presets carry a data version in header byte 7
constexpr int kEepromPiece = 32;

constexpr const char* kNotForDevice = "the device has no place for it";
constexpr const char* kWriteFailed = "the device did not take the write";
constexpr const char* kReadBackFailed = "the written data could not be read back";
constexpr const char* kReadBackDiffers = "the device holds other data than was written";
constexpr const char* kSceneNotReadable = "the scene's pedal data is not readable";
constexpr const char* kSceneDoesNotFit = "a pedal's settings do not fit a scene";
constexpr const char* kSceneNotTaken = "the hub did not take the scene";
constexpr const char* kHubSettingsNotRestored = "The hub's settings could not be restored; its scenes were restored.";
// The same when a scene of the file failed as well: the report then lists
// that scene, and must not say the scenes were restored.
constexpr const char* kHubSettingsAloneNotRestored = "The hub's settings could not be restored.";
constexpr std::size_t kHubGlobalsInFile = 7;  // the file lacks the expression calibration

// A flash block as writeFlashBlock stores it: the 32-byte header, then the
// data (ending with the 32 name bytes when named). Everything it writes lies
// in the sectors from `address` that header and data occupy.
struct FlashBlock {
    int address = 0;
    std::uint16_t id = 0;
    std::vector<std::uint8_t> data;
    bool named = false;
    std::optional<std::uint8_t> version;  // header byte 7 (model 270 presets)

    // What the header counts and sums: the data without the name bytes.
    int countedLength() const { return static_cast<int>(data.size()) - (named ? kStoredNameSize : 0); }
};

struct EepromImage {
    std::vector<std::uint8_t> data;
    int size = 0;  // the device's EEPROM size: how much of data is written
};

struct SceneWrite {
    int location = 0;
    HUB_SCENE_DATA scene;
};

// The hub's global settings of the file, in the order the hub's write takes
// them.
struct HubGlobalsWrite {
    std::vector<int> values;
};

struct NothingToWrite {};

using Work = std::variant<NothingToWrite, FlashBlock, EepromImage, SceneWrite, HubGlobalsWrite>;

// Either the work a record asks for or why it cannot be done.
struct Prepared {
    Work work;
    wxString failure;
};

Prepared fail(const char* reason) { return {NothingToWrite{}, reason}; }

bool isHub(const wxtyUsbDevice& device) { return dynamic_cast<const TY164_USB*>(&device) != nullptr; }

bool isLocation(int location, int count) { return location >= 0 && location < count; }

// A block that, with its header, stays inside one sector: the record's own
// area, which nothing of another record shares.
bool fitsOneSector(std::size_t dataBytes) {
    return dataBytes <= static_cast<std::size_t>(kFlashSectorSize - kBlockHeaderSize);
}

Prepared prepareBlock(int address, std::uint16_t id, const BackupRecord& record) {
    if (address == 0 || record.size < 1 || record.data.size() < static_cast<std::size_t>(record.size) ||
        !fitsOneSector(static_cast<std::size_t>(record.size))) {
        return fail(kNotForDevice);
    }
    FlashBlock block;
    block.address = address;
    block.id = id;
    block.data.assign(record.data.begin(), record.data.begin() + record.size);
    return {std::move(block), {}};
}

Prepared preparePreset(const wxtyUsbDevice& device, const BackupRecord& record) {
    const bool preset = record.kind == BackupRecordKind::Preset;
    const BackupTarget target = backupTargetOf(device);
    const int count = preset ? target.userPresetCount : target.selectorCount;
    const int firstAddress = preset ? device.m_userPresetAddress : device.m_selectorAddress;
    const std::size_t nameBytes = record.named ? kStoredNameSize : 0;
    if (!isLocation(record.location, count) || record.size < 0 ||
        record.data.size() < static_cast<std::size_t>(record.size) + nameBytes ||
        !fitsOneSector(static_cast<std::size_t>(record.size) + nameBytes)) {
        return fail(kNotForDevice);
    }
    FlashBlock block;
    block.address = firstAddress + record.location * kFlashSectorSize;
    block.id = preset ? device.presetBlockId() : kPresetBlockId;  // selectors: 0xEE37 on every model
    block.named = record.named;
    // A named record's data ends with the name bytes; an unnamed one may
    // carry the blank name bytes of a name that was all blanks, which are
    // not stored.
    block.data.assign(record.data.begin(), record.data.begin() + record.size + static_cast<std::ptrdiff_t>(nameBytes));
    if (preset && device.m_model.load() == kVersionedPresetModel) {
        if (record.version < 0 || record.version > 0xFF) {
            return fail(kNotForDevice);
        }
        block.version = static_cast<std::uint8_t>(record.version);
    }
    return {std::move(block), {}};
}

Prepared prepareEeprom(const wxtyUsbDevice& device, const BackupRecord& record) {
    const int size = device.m_hasEeprom ? device.m_eepromSize : 0;
    // Whole pieces up to the EEPROM's end.
    const std::size_t needed = static_cast<std::size_t>((size + kEepromPiece - 1) / kEepromPiece * kEepromPiece);
    if (size <= 0 || record.data.size() < needed) {
        return fail(kNotForDevice);
    }
    return {EepromImage{.data = record.data, .size = size}, {}};
}

Prepared prepareScene(const wxtyUsbDevice& device, const BackupRecord& record) {
    if (!isHub(device) || !isLocation(record.location, kHubSceneCount) || record.data.size() > kHubSceneBlockSize) {
        return fail(kNotForDevice);
    }
    // A shorter block reads as if zero-filled to its full size.
    std::optional<HUB_SCENE_DATA> scene = decodeSceneBlock(record.data);
    if (!scene) {
        return fail(kSceneNotReadable);
    }
    scene->name = record.name;
    scene->location = static_cast<std::uint8_t>(record.location);
    if (!encodeSceneImage(*scene, scene->location)) {
        return fail(kSceneDoesNotFit);
    }
    return {SceneWrite{.location = record.location, .scene = std::move(*scene)}, {}};
}

Prepared prepare(const wxtyUsbDevice& device, const BackupRecord& record) {
    switch (record.kind) {
        case BackupRecordKind::MidiMap:
            return prepareBlock(device.m_midiMapAddress, kMidiMapBlockId, record);
        case BackupRecordKind::Globals:
            return prepareBlock(device.m_globalsAddress, kGlobalsBlockId, record);
        case BackupRecordKind::Eeprom:
            return prepareEeprom(device, record);
        case BackupRecordKind::Preset:
        case BackupRecordKind::Selector:
            return preparePreset(device, record);
        case BackupRecordKind::Scene:
            return prepareScene(device, record);
        case BackupRecordKind::HubGlobals:
            if (!isHub(device) || record.values.size() != kHubGlobalsInFile) {
                return fail(kNotForDevice);
            }
            return {HubGlobalsWrite{record.values}, {}};
        case BackupRecordKind::Info:
            break;
    }
    return {NothingToWrite{}, {}};
}

// ---- Writing and checking ----

// Empty when the block was written and reads back as written.
wxString writeBlock(wxtyUsbDevice& device, const FlashBlock& block) {
    std::optional<wxtyParamByte> version;
    std::vector<wxtyParamBase*> headerValues;
    if (block.version) {
        version.emplace(*block.version);
        headerValues.push_back(&*version);
    }
    if (!device.writeFlashBlock(block.data, block.address, static_cast<int>(block.data.size()), block.id, true,
                                headerValues, block.named)) {
        return kWriteFailed;
    }

    const std::optional<std::array<std::uint8_t, 32>> header = device.readFlashChecked(block.address);
    if (!header) {
        return kReadBackFailed;
    }
    const int counted = block.countedLength();
    const bool headerMatches = getBe16(*header, 0) == block.id && getLe16(*header, 2) == counted &&
                               getLe16(*header, 4) == static_cast<std::uint16_t>(byteSum16(block.data, counted)) &&
                               (*header)[6] == (block.named ? 1 : 0) &&
                               (!block.version || (*header)[7] == *block.version);
    if (!headerMatches) {
        return kReadBackDiffers;
    }
    if (block.data.empty()) {
        return {};
    }
    const std::optional<std::uint16_t> sum =
        device.readFlashChecksumChecked(block.address + kBlockHeaderSize, static_cast<int>(block.data.size()));
    if (!sum) {
        return kReadBackFailed;
    }
    if (*sum != static_cast<std::uint16_t>(byteSum16(block.data))) {
        return kReadBackDiffers;
    }
    return {};
}

// The EEPROM piece by piece, each read back before the next: the write
// itself reports nothing.
wxString writeEeprom(wxtyUsbDevice& device, const EepromImage& image) {
    for (int offset = 0; offset < image.size; offset += kEepromPiece) {
        const auto first = image.data.begin() + offset;
        const std::vector<std::uint8_t> piece(first, first + kEepromPiece);
        device.writeEeprom(offset, kEepromPiece, piece);
        const std::vector<std::uint8_t> back = device.readEeprom(offset, kEepromPiece);
        if (back.size() != piece.size()) {
            return kReadBackFailed;
        }
        if (back != piece) {
            return kReadBackDiffers;
        }
    }
    return {};
}

// The file holds seven of the nine settings the hub's write takes: the
// expression calibration is read from the hub first and written back as it
// is. The hub acknowledges no settings write; its identification shows
// whether it took them.
wxString writeHubGlobals(wxtyUsbDevice& device, const HubGlobalsWrite& write) {
    auto* hub = dynamic_cast<TY164_USB*>(&device);
    const std::optional<std::array<int, 9>> current = hub != nullptr ? hub->readHubGlobals() : std::nullopt;
    if (!current || write.values.size() != kHubGlobalsInFile) {
        return kHubSettingsNotRestored;
    }
    std::array<int, 9> wanted = *current;
    std::copy(write.values.begin(), write.values.end(), wanted.begin());
    if (!hub->writeHubGlobals(wanted[0], wanted[1], wanted[2], wanted[3], wanted[4], wanted[5], wanted[6], wanted[7],
                              wanted[8])) {
        return kHubSettingsNotRestored;
    }
    const std::optional<std::array<int, 9>> stored = hub->readHubGlobals();
    return stored && *stored == wanted ? wxString() : wxString(kHubSettingsNotRestored);
}

// The scene is read back and its pedals compared as the hub stores them:
// the hub acknowledges no part of a scene write, so a hub that stopped
// listening would otherwise pass for one that took it.
wxString writeScene(wxtyUsbDevice& device, SceneWrite& write) {
    auto* hub = dynamic_cast<TY164_USB*>(&device);
    if (hub == nullptr || !hub->writeScene(write.location, write.scene, 0)) {
        return kSceneNotTaken;
    }
    HUB_SCENE_DATA back;
    if (!hub->readScene(write.location, back)) {
        return kReadBackFailed;
    }
    back.name = write.scene.name;  // read on its own; the image compared here carries it
    const auto location = static_cast<std::uint8_t>(write.location);
    const std::optional<HubSceneImage> written = encodeSceneImage(write.scene, location);
    const std::optional<HubSceneImage> stored = encodeSceneImage(back, location);
    if (!written || !stored || *written != *stored) {
        return kReadBackDiffers;
    }
    return {};
}

int reportedLocation(const BackupRecord& record) {
    switch (record.kind) {
        case BackupRecordKind::Preset:
        case BackupRecordKind::Selector:
        case BackupRecordKind::Scene:
            return record.location;
        default:
            return -1;
    }
}

}  // namespace

BackupTarget backupTargetOf(const wxtyUsbDevice& device) {
    // The hub's locations are its scenes: a preset record must not reach
    // them, nor the flash they would name.
    const int model = device.m_model.load();
    const bool hub = isHub(device);
    return {.model = model,
            .userPresetCount = hub ? 0 : device.m_userPresetCount,
            .selectorCount = hub ? 0 : static_cast<int>(device.m_selectorNames.size()),
            .hasMidiMap = device.m_midiMapAddress != 0,
            .hasGlobals = device.m_globalsAddress != 0,
            .eepromSize = device.m_hasEeprom ? device.m_eepromSize : 0,
            .isHub = hub};
}

BackupRestoreResult restoreDeviceBackup(wxtyUsbDevice& device, const std::vector<BackupRecord>& records,
                                        const RestoreTick& tick) {
    // Everything is prepared before the first write, so a record that could
    // never be written is known before the device changes at all.
    std::vector<Prepared> prepared;
    prepared.reserve(records.size());
    for (const BackupRecord& record : records) {
        prepared.push_back(prepare(device, record));
    }

    BackupRestoreResult result;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const BackupRecord& record = records[i];
        Prepared& step = prepared[i];
        wxString failure = step.failure;
        bool wrote = false;
        if (failure.empty()) {
            if (const auto* block = std::get_if<FlashBlock>(&step.work)) {
                failure = writeBlock(device, *block);
                wrote = true;
            } else if (const auto* image = std::get_if<EepromImage>(&step.work)) {
                failure = writeEeprom(device, *image);
                wrote = true;
            } else if (auto* scene = std::get_if<SceneWrite>(&step.work)) {
                failure = writeScene(device, *scene);
                wrote = true;
            } else if (const auto* globals = std::get_if<HubGlobalsWrite>(&step.work)) {
                failure = writeHubGlobals(device, *globals);
                wrote = true;
            }
        }
        if (!failure.empty()) {
            result.failed.push_back({.ordinal = record.ordinal,
                                     .kind = record.kind,
                                     .location = reportedLocation(record),
                                     .reason = failure});
        } else if (wrote) {
            ++result.written;
        }
        if (tick) {
            tick();
        }
    }
    const bool sceneFailed = std::any_of(result.failed.begin(), result.failed.end(),
                                         [](const FailedBackupRecord& f) { return f.kind == BackupRecordKind::Scene; });
    if (sceneFailed) {
        for (FailedBackupRecord& failed : result.failed) {
            if (failed.kind == BackupRecordKind::HubGlobals && failed.reason == kHubSettingsNotRestored) {
                failed.reason = kHubSettingsAloneNotRestored;
            }
        }
    }
    return result;
}

}  // namespace orvel
