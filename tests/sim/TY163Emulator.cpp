/*
 * Emulates an expression controller whose live output records and globals sit in memory while
 * presets sit in flash, one per sector. Commands read or overwrite the live state, store all
 * outputs as one flash record, or load such a record back into them. Tests can set up the same
 * state directly through the setters and storePreset, which builds its records with the same
 * helper as the store command. Boot mode narrows the model's own commands to a firmware checksum
 * query.
 */
#include "sim/TY163Emulator.h"

#include "formats/Checksums.h"

#include <algorithm>

namespace orvel::sim {

namespace {

constexpr std::size_t kNameSize = 32;

// Builds a 32-byte header, the data and, if name is not null, a name field. The name must point to
// kNameSize readable bytes, as no terminator is looked for. Without one, the flag at byte 6 is 0
// and the record ends right after the data.
std::vector<std::uint8_t> outputsPresetRecord(const std::vector<std::uint8_t>& data, const std::uint8_t* name) {
    std::vector<std::uint8_t> record(32, 0);
    record[0] = 0xBB;
    record[1] = 0x76;
    record[2] = static_cast<std::uint8_t>(data.size());
    record[3] = static_cast<std::uint8_t>(data.size() >> 8);
    const auto sum = static_cast<std::uint16_t>(byteSum16(data));
    record[4] = static_cast<std::uint8_t>(sum);
    record[5] = static_cast<std::uint8_t>(sum >> 8);
    record[6] = name != nullptr ? 1 : 0;
    record.insert(record.end(), data.begin(), data.end());
    if (name != nullptr) {
        record.insert(record.end(), name, name + kNameSize);
    }
    return record;
}

}  // namespace

TY163Emulator::TY163Emulator() : FlashDeviceEmulator(kProductId, L"Hollet Expression Controller", 1024 * 1024, 0x6000) {
    // Calibration 0-1023, channel 1, no mute-restart, no merge.
    m_globals = {0x00, 0x00, 0xFF, 0x03, 0, 0, 0};
    // Output n starts filled with the value n, so the records differ and a mixed-up index shows in
    // a reply.
    for (int n = 0; n < kOutputCount; ++n) {
        m_outputs[static_cast<std::size_t>(n)].fill(static_cast<std::uint8_t>(n));
    }
}

void TY163Emulator::setFirmwareVersion(std::uint8_t major, std::uint8_t minor) {
    std::lock_guard lock(m_stateMutex);
    m_major = major;
    m_minor = minor;
}

void TY163Emulator::setBootLoaderVersion(std::uint8_t version) {
    std::lock_guard lock(m_stateMutex);
    m_bootLoaderVersion = version;
}

// The index is checked by at(), which throws std::out_of_range; a negative output becomes a huge
// size_t and throws too.
TY163Emulator::OutputSettings TY163Emulator::outputSettings(int output) const {
    std::lock_guard lock(m_stateMutex);
    return m_outputs.at(static_cast<std::size_t>(output));
}

void TY163Emulator::setOutputSettings(int output, const OutputSettings& record) {
    std::lock_guard lock(m_stateMutex);
    m_outputs.at(static_cast<std::size_t>(output)) = record;
}

TY163Emulator::Globals TY163Emulator::globals() const {
    std::lock_guard lock(m_stateMutex);
    return m_globals;
}

void TY163Emulator::setGlobals(const Globals& globals) {
    std::lock_guard lock(m_stateMutex);
    m_globals = globals;
}

// Names are padded with spaces to 32 bytes and cut beyond that; an empty name stores a record with
// no name field. The sector is erased before programming because flash programming can only clear
// bits, so old contents would otherwise mix with the new record.
void TY163Emulator::storePreset(int location, const std::vector<std::uint8_t>& data, const std::string& name) {
    std::lock_guard lock(m_stateMutex);
    std::array<std::uint8_t, kNameSize> field;
    field.fill(' ');
    std::copy_n(name.begin(), std::min(name.size(), kNameSize), field.begin());
    const std::size_t address = static_cast<std::size_t>(location) * kSector;
    flash().eraseSector(address / kSector);
    flash().program(address, outputsPresetRecord(data, name.empty() ? nullptr : field.data()));
}

// Joins the records in output order, the same layout that command 0x77 splits up again at
// multiples of kOutputSettingsSize.
std::vector<std::uint8_t> TY163Emulator::currentOutputs() const {
    std::vector<std::uint8_t> bytes;
    for (const OutputSettings& output : m_outputs) {
        bytes.insert(bytes.end(), output.begin(), output.end());
    }
    return bytes;
}

std::vector<Report> TY163Emulator::identify(const Report& /*report*/) {
    if (inBootMode()) {
        return {makeReply({':', m_bootLoaderVersion})};
    }
    return {makeReply({'2', m_major, m_minor})};
}

// Clears the preset sectors and two further ones; the live outputs and globals in memory keep
// their values.
void TY163Emulator::factoryResetMemory() {
    for (std::size_t sector = 0; sector < kPresetCount; ++sector) {
        flash().eraseSector(sector);
    }
    flash().eraseSector(158);
    flash().eraseSector(160);
}

// An empty list means the command was taken without a reply, while nullopt means it is not handled
// here.
std::optional<std::vector<Report>> TY163Emulator::handleModelCommand(const Report& r) {
    Report report = r;
    // Padding to 38 bytes keeps the fixed offsets below in range: the furthest read is the name in
    // command 0x6E, bytes 3 to 34.
    report.resize(std::max<std::size_t>(report.size(), 38), 0);
    const std::uint8_t command = report[0];
    if (inBootMode()) {
        if (command == 0xA7) {
            // This sum goes out high byte first, unlike the one in preset records: 0x1234 is sent
            // as 0x12, 0x34.
            const auto sum = static_cast<std::uint16_t>(byteSum16(firmware()));
            return std::vector<Report>{
                makeReply({';', static_cast<std::uint8_t>(sum >> 8), static_cast<std::uint8_t>(sum)})};
        }
        return std::nullopt;
    }
    switch (command) {
        case 0x41: {
            const std::size_t output = report[1];
            if (output >= kOutputCount) {
                return std::vector<Report>{};
            }
            std::vector<std::uint8_t> reply{' ', report[1]};
            reply.insert(reply.end(), m_outputs[output].begin(), m_outputs[output].end());
            return std::vector<Report>{makeReply(reply)};
        }
        case 0x40: {
            const std::size_t output = report[1];
            // The size byte must match exactly; a wrong size or output number leaves the settings
            // unchanged, and the sender gets no reply either way.
            if (output < kOutputCount && report[2] == kOutputSettingsSize) {
                std::copy_n(report.begin() + 3, kOutputSettingsSize, m_outputs[output].begin());
            }
            return std::vector<Report>{};
        }
        case 0x43: {
            std::vector<std::uint8_t> reply{' '};
            reply.insert(reply.end(), m_globals.begin(), m_globals.end());
            return std::vector<Report>{makeReply(reply)};
        }
        case 0x42:
            std::copy_n(report.begin() + 1, kGlobalsSize, m_globals.begin());
            return std::vector<Report>{};
        case 0x6E: {
            const std::size_t number = report[1];
            if (number >= kPresetCount) {
                return std::vector<Report>{};
            }
            // The name is copied as it arrives, all 32 bytes from offset 3, with no space padding
            // added here.
            const bool named = report[2] == 1;
            const std::size_t address = number * kSector;
            flash().eraseSector(address / kSector);
            flash().program(address, outputsPresetRecord(currentOutputs(), named ? &report[3] : nullptr));
            return std::vector<Report>{makeReply({'n'})};
        }
        case 0x77: {
            const std::size_t number = report[1];
            if (number < kPresetCount) {
                const auto header = flash().read(number * kSector, 32);
                // The length is stored low byte first: bytes 0x2C, 0x01 give 0x2C | 0x100 = 300.
                const std::size_t length = header[2] | header[3] << 8;
                // An erased sector reads as 0xFF and fails the id test, so recalling an empty
                // preset leaves the live outputs as they were. The exact length also ensures that
                // the split below has a full record for every output.
                if (header[0] == 0xBB && header[1] == 0x76 && length == kOutputCount * kOutputSettingsSize) {
                    const auto data = flash().read(number * kSector + 32, length);
                    for (std::size_t n = 0; n < kOutputCount; ++n) {
                        std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(n * kOutputSettingsSize),
                                    kOutputSettingsSize, m_outputs[n].begin());
                    }
                }
            }
            return std::vector<Report>{};
        }
        default:
            return std::nullopt;
    }
}

}  // namespace orvel::sim
