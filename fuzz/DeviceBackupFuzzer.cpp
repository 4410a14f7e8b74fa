// Backup files from disk: any bytes through the text decoding and the record
// reader, against pedals of each memory layout and the hub. Whatever the file
// holds, a record that comes out must fit the device it is meant for, since a
// restore writes it without further checks.

#include "formats/DeviceBackupFile.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

constexpr int kSectorBytes = 4096;
constexpr int kHeaderBytes = 32;
constexpr int kNameBytes = 32;

const std::array<orvel::BackupTarget, 4> kTargets{{
    // Flash blocks, 128 presets and a selector preset per engine.
    {.model = 260, .userPresetCount = 128, .selectorCount = 12, .hasMidiMap = true, .hasGlobals = true},
    // As above, with a version byte in every preset record.
    {.model = 270, .userPresetCount = 128, .selectorCount = 4, .hasMidiMap = true, .hasGlobals = true},
    // A small pedal: EEPROM, three presets, three selector positions.
    {.model = 244, .userPresetCount = 3, .selectorCount = 3, .eepromSize = 256},
    {.model = 164, .userPresetCount = 128, .isHub = true},
}};

void checkPresetSizes(const orvel::BackupRecord& r, int count) {
    check(r.location >= 0 && r.location < count);
    check(r.size >= 0);
    const int expected = r.size + (r.named ? kNameBytes : 0);
    check(static_cast<int>(r.data.size()) == expected);
    check(kHeaderBytes + expected <= kSectorBytes);
    check(r.version >= 0 && r.version <= 255);
    check(!r.named || (!r.name.empty() && r.name != "NONAME"));
}

void checkRecord(const orvel::BackupRecord& r, const orvel::BackupTarget& target) {
    using K = orvel::BackupRecordKind;
    const auto bytes = static_cast<int>(r.data.size());
    switch (r.kind) {
        case K::Info:
            check(false);  // never handed on
            break;
        case K::MidiMap:
        case K::Globals:
            check(r.kind == K::MidiMap ? target.hasMidiMap : target.hasGlobals);
            check(r.size >= 1 && bytes == r.size && kHeaderBytes + r.size <= kSectorBytes);
            break;
        case K::Eeprom:
            check(target.eepromSize > 0 && bytes >= target.eepromSize && bytes % 32 == 0);
            check(bytes == r.size / 32 * 32);
            break;
        case K::Preset:
            checkPresetSizes(r, target.userPresetCount);
            check(target.model == 270 || r.version == 0);
            break;
        case K::Selector:
            checkPresetSizes(r, target.selectorCount);
            check(r.version == 0);
            break;
        case K::Scene:
            check(target.isHub && r.location >= 0 && r.location < 128);
            check(r.size >= 0 && r.size <= 776 && bytes == r.size);
            break;
        case K::HubGlobals:
            check(target.isHub && r.values.size() == 7 && r.data.empty());
            for (int value : r.values) {
                check(value >= 0 && value <= 255);
            }
            break;
    }
}

// The load reads the file's bytes; the text they decode to must read the same.
void checkSameAsText(const orvel::ParsedBackup& fromBytes, const orvel::ParsedBackup& fromText) {
    check(fromBytes.outcome == fromText.outcome && fromBytes.productId == fromText.productId);
    check(fromBytes.records.size() == fromText.records.size() && fromBytes.skipped.size() == fromText.skipped.size());
    for (std::size_t i = 0; i < fromBytes.records.size(); ++i) {
        const orvel::BackupRecord& a = fromBytes.records[i];
        const orvel::BackupRecord& b = fromText.records[i];
        check(a.kind == b.kind && a.ordinal == b.ordinal && a.location == b.location && a.size == b.size &&
              a.named == b.named && a.version == b.version && a.name == b.name && a.data == b.data &&
              a.values == b.values);
    }
    for (std::size_t i = 0; i < fromBytes.skipped.size(); ++i) {
        const orvel::SkippedBackupRecord& a = fromBytes.skipped[i];
        const orvel::SkippedBackupRecord& b = fromText.skipped[i];
        check(a.ordinal == b.ordinal && a.kind == b.kind && a.location == b.location && a.reason == b.reason);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const char> bytes(reinterpret_cast<const char*>(data), size);
    const wxString text = orvel::backupFileText(bytes);
    for (const orvel::BackupTarget& target : kTargets) {
        const orvel::ParsedBackup parsed = orvel::parseDeviceBackup(text, target);
        checkSameAsText(orvel::parseDeviceBackupFile(bytes, target), parsed);
        if (parsed.outcome != orvel::ParsedBackup::Outcome::Ready) {
            check(parsed.records.empty());  // nothing of a foreign or anonymous file is applied
        } else {
            check(parsed.productId == target.model);
        }
        check(parsed.outcome != orvel::ParsedBackup::Outcome::Mismatch || parsed.productId != target.model);
        int ordinal = 0;
        for (const orvel::BackupRecord& record : parsed.records) {
            check(record.ordinal > ordinal);
            ordinal = record.ordinal;
            checkRecord(record, target);
        }
        for (const orvel::SkippedBackupRecord& skipped : parsed.skipped) {
            check(skipped.ordinal >= 1 && !skipped.reason.empty() && !skipped.kind.empty());
        }
    }
    return 0;
}
