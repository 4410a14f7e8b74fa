// The device backup of the pedals: checked reads of stored blocks and preset
// records, and the writer that turns them into the lines of a backup file.
//
// A backup is only worth keeping when it is complete: saved over an older
// backup, a file that quietly lacks a preset that could not be read loses that
// preset for good. So every read that fails fails the whole backup, and only
// a location whose header was read and holds no record counts as empty.

#include "base/ByteFields.h"
#include "device/wxtyUsbDevice.h"
#include "formats/DeviceBackupFile.h"

#include <algorithm>

namespace {

constexpr int kVersionedPresetModel = 270;  // its user presets carry their data version

}  // namespace

wxtyUsbDevice::StoredRead wxtyUsbDevice::readPresetChecked(int address, TYPresetLocation& location) {
    // One record is read whole before another exchange may come between.
    std::lock_guard lock(m_ioMutex);
    const auto header = readFlashChecked(address);
    if (!header) {
        return StoredRead::Failed;
    }
    if (orvel::getBe16(*header, 0) != presetBlockId()) {
        return StoredRead::Absent;
    }
    TYPresetLocation read;
    read.valid = true;  // readPresetRecord clears it when a part of the record cannot be read
    if (!readPresetRecord(address, *header, read, presetBlockId())) {
        return read.valid ? StoredRead::Absent : StoredRead::Failed;
    }
    location.valid = true;
    location.hasName = read.hasName;
    location.name = read.name;
    location.data = std::move(read.data);
    location.nameBytes = std::move(read.nameBytes);
    location.version = (*header)[7];
    location.listModified = false;
    return StoredRead::Present;
}

wxtyUsbDevice::StoredRead wxtyUsbDevice::readStoredBlockChecked(int address, std::uint16_t blockId,
                                                                StoredBlock& block) {
    std::lock_guard lock(m_ioMutex);
    const auto header = readFlashChecked(address);
    if (!header) {
        return StoredRead::Failed;
    }
    if (orvel::getBe16(*header, 0) != blockId) {
        return StoredRead::Absent;
    }
    // A block without data, or one that would leave its sector, is no block
    // this program can store back.
    const int length = orvel::getLe16(*header, 2);
    if (length == 0 || !orvel::recordStaysInSector(address, orvel::kBlockHeaderSize + length)) {
        return StoredRead::Absent;
    }
    std::vector<std::uint8_t> chunks;
    chunks.reserve(static_cast<std::size_t>((length + orvel::kFlashChunkSize - 1) / orvel::kFlashChunkSize) *
                   orvel::kFlashChunkSize);
    for (int offset = 0; offset < length; offset += orvel::kFlashChunkSize) {
        const auto chunk = readFlashChecked(address + orvel::kBlockHeaderSize + offset);
        if (!chunk) {
            return StoredRead::Failed;
        }
        chunks.insert(chunks.end(), chunk->begin(), chunk->end());
    }
    block.length = length;
    block.chunks = std::move(chunks);
    return StoredRead::Present;
}

namespace {

// The record of one preset location: its fields, then its data followed by
// the stored name bytes when it has a name, which travel unchanged.
void appendPresetRecord(orvel::BackupLines& lines, orvel::BackupRecordKind kind, int location,
                        const TYPresetLocation& preset, bool withVersion) {
    lines.startRecord(orvel::backupKindName(kind));
    lines.field("LOCATION", location);
    lines.field("SIZE", static_cast<long>(preset.data.size()));
    lines.textField("NAME", preset.hasName ? orvel::backupNameText(preset.name) : wxString("NONAME"));
    if (withVersion) {
        lines.field("VERSION", preset.version);
    }
    std::vector<std::uint8_t> bytes = preset.data;
    if (preset.hasName) {
        bytes.insert(bytes.end(), preset.nameBytes.begin(), preset.nameBytes.end());
    }
    lines.dataLine(bytes);
    lines.endRecord();
}

}  // namespace

wxArrayString wxtyUsbDevice::writeBackup(const BackupTick& tick) {
    using orvel::BackupRecordKind;
    const auto visit = [&tick] {
        if (tick) {
            tick();
        }
    };
    orvel::BackupLines lines;
    wxArrayString nameList;
    bool written = false;

    lines.startRecord(orvel::backupKindName(BackupRecordKind::Info));
    lines.field("PRODUCT_ID", m_model.load());
    lines.endRecord();

    struct Block {
        int address;
        std::uint16_t id;
        BackupRecordKind kind;
    };
    const Block blocks[] = {{m_midiMapAddress, orvel::kMidiMapBlockId, BackupRecordKind::MidiMap},
                            {m_globalsAddress, orvel::kGlobalsBlockId, BackupRecordKind::Globals}};
    for (const Block& b : blocks) {
        if (b.address == 0) {
            continue;
        }
        visit();
        StoredBlock block;
        const StoredRead read = readStoredBlockChecked(b.address, b.id, block);
        if (read == StoredRead::Failed) {
            return {};
        }
        if (read == StoredRead::Present) {
            lines.startRecord(orvel::backupKindName(b.kind));
            lines.field("SIZE", block.length);
            lines.dataLine(block.chunks);
            lines.endRecord();
            written = true;
        }
    }

    if (m_hasEeprom) {
        visit();
        const int pieces = std::max(m_eepromSize, 0) / orvel::kFlashChunkSize;
        std::vector<std::uint8_t> image;
        image.reserve(static_cast<std::size_t>(pieces * orvel::kFlashChunkSize));
        for (int k = 0; k < pieces; ++k) {
            const std::vector<std::uint8_t> piece = readEeprom(k * orvel::kFlashChunkSize, orvel::kFlashChunkSize);
            if (piece.size() != static_cast<std::size_t>(orvel::kFlashChunkSize)) {
                return {};
            }
            image.insert(image.end(), piece.begin(), piece.end());
            written = true;
        }
        lines.startRecord(orvel::backupKindName(BackupRecordKind::Eeprom));
        lines.field("SIZE", m_eepromSize);
        lines.dataLine(image);
        lines.endRecord();
    }

    const bool versioned = m_model == kVersionedPresetModel;
    for (int n = 0; n < m_userPresetCount; ++n) {
        visit();
        TYPresetLocation preset;
        switch (readPresetChecked(m_userPresetAddress + n * orvel::kFlashSectorSize, preset)) {
            case StoredRead::Failed:
                return {};
            case StoredRead::Absent:
                nameList.Add(wxString::Format("Preset %03d - empty", n + 1));
                break;
            case StoredRead::Present:
                appendPresetRecord(lines, BackupRecordKind::Preset, n, preset, versioned);
                nameList.Add(wxString::Format("Preset %03d - %s", n + 1,
                                              preset.hasName ? orvel::backupNameText(preset.name) : wxString()));
                written = true;
                break;
        }
    }

    const int selectors = static_cast<int>(m_selectorNames.GetCount());
    for (int n = 0; n < selectors; ++n) {
        visit();
        TYPresetLocation preset;
        switch (readPresetChecked(m_selectorAddress + n * orvel::kFlashSectorSize, preset)) {
            case StoredRead::Failed:
                return {};
            case StoredRead::Absent:
                break;
            case StoredRead::Present:
                appendPresetRecord(lines, BackupRecordKind::Selector, n, preset, false);
                written = true;
                break;
        }
    }

    if (!written) {
        return {};
    }
    if (!nameList.empty()) {
        lines.line("\r\n\r\nPreset Name List");
        for (const wxString& entry : nameList) {
            lines.line(entry);
        }
    }
    return lines.take();
}
