/*
 * Answers output reports from an emulated flash, a separate firmware image and a current sound. A
 * report goes to the model's hook first and falls through to the base commands only when the hook
 * returns nothing; boot-loader commands are reached last and need boot mode. Save and recall move
 * the current sound to and from sector-sized preset locations, which setPresetArea() must define
 * first, as the count starts at zero. The state mutex is held for the whole of a report, so tests
 * on other threads see its effects together.
 */
#include "sim/FlashDeviceEmulator.h"

#include "formats/Checksums.h"

#include <algorithm>

namespace orvel::sim {

FlashDeviceEmulator::FlashDeviceEmulator(std::uint16_t productId, std::wstring productString, std::size_t flashSize,
                                         std::size_t firmwareCapacity)
    : DeviceEmulator(productId, std::move(productString)), m_flash(flashSize), m_firmwareCapacity(firmwareCapacity) {}

std::vector<Report> FlashDeviceEmulator::handleOutputReport(const Report& report) {
    if (report.empty()) {
        return {};
    }
    std::lock_guard lock(m_stateMutex);
    // An empty list is still an answer: it means the model took the command silently. Only nullopt
    // hands the report on. The mutex is recursive, so a hook may call the locking accessors from
    // here.
    if (auto answer = handleModelCommand(report)) {
        return std::move(*answer);
    }
    return handleBaseCommand(report);
}

std::optional<std::vector<Report>> FlashDeviceEmulator::handleModelCommand(const Report& /*report*/) {
    return std::nullopt;
}

// Every device answers identification; a model gives its own reply.
std::vector<Report> FlashDeviceEmulator::identify(const Report& /*report*/) { return {makeReply({'2'})}; }

void FlashDeviceEmulator::factoryResetMemory() {
    for (int n = 0; n < m_presetCount; ++n) {
        // Turns a location into a sector number: with the area at 0x10000, location 3 is (65536 +
        // 3 * 4096) / 4096 = sector 19.
        m_flash.eraseSector((static_cast<std::size_t>(m_presetAreaAddress) + n * kSector) / kSector);
    }
}

std::vector<Report> FlashDeviceEmulator::handleBaseCommand(const Report& r) {
    // Requests are 38 bytes; shorter ones are padded so that every field reads.
    Report report = r;
    // The furthest field is the firmware data, which ends at byte 37.
    if (report.size() < 38) {
        report.resize(38, 0);
    }
    switch (report[0]) {
        case 0x45:
            return identify(report);
        case 0x35: {  // write flash: address, count, data
            // The cap keeps the data within bytes 5 to 36 whatever count the report claims.
            // Nothing is sent back, so a write the flash refuses shows only in a read-back.
            const std::size_t count = std::min<std::size_t>(report[4], 32);
            m_flash.program(address24(report, 1), std::span(report).subspan(5, count));
            return {};
        }
        case 0x36: {  // read flash
            std::vector<std::uint8_t> reply{0x36};
            const auto bytes = m_flash.read(address24(report, 1), 32);
            reply.insert(reply.end(), bytes.begin(), bytes.end());
            return {makeReply(reply)};
        }
        case 0x38:  // erase sector, number low byte first
            // Bytes 0x10, 0x01 give sector 0x0110 = 272, the opposite byte order to the flash
            // addresses.
            m_flash.eraseSector(static_cast<std::size_t>(report[1] | report[2] << 8));
            return {makeReply({'7'})};
        case 0x39: {  // flash checksum over a range
            // The range is a 24-bit address in bytes 1 to 3 and a 24-bit length in bytes 4 to 6.
            // Bytes past the end of the flash count as 0xFF.
            const auto bytes = m_flash.read(address24(report, 1), address24(report, 4));
            const auto sum = static_cast<std::uint16_t>(byteSum16(bytes));
            return {makeReply({'9', static_cast<std::uint8_t>(sum >> 8), static_cast<std::uint8_t>(sum)})};
        }
        case 0x3A:
            return {};
        case 0x6B:
            ++m_factoryResets;
            factoryResetMemory();
            return {makeReply({'k'})};
        case 0x6E:
            return savePreset(report);
        case 0x77:
            recallPreset(report[1]);
            return {};
        case 0xA0:
            // Without the second code byte the device stays in its current mode and sends nothing.
            if (report[1] != 0xA6) {
                return {};
            }
            m_bootMode = true;
            return {makeReply({'3'})};
        case 0xA4:
        case 0xA5:
            m_bootMode = false;
            return {};
        default:
            break;
    }
    if (!m_bootMode) {
        return {};  // the application does not answer boot-loader commands
    }
    switch (report[0]) {
        case 0xA1:
            m_firmware.clear();
            return {makeReply({'7'})};
        case 0xAA:
            return {};
        case 0xAC:
            // Blocks are appended in the order they arrive; bytes 1 to 5 are not looked at. A
            // block that would pass the capacity is dropped whole and without a reply, so the host
            // can notice it only through the firmware checksum.
            if (m_firmware.size() + 32 <= m_firmwareCapacity) {
                m_firmware.insert(m_firmware.end(), report.begin() + 6, report.begin() + 38);
            }
            return {};
        case 0xA7: {
            const auto sum = static_cast<std::uint16_t>(byteSum16(m_firmware));
            return {makeReply({'5', static_cast<std::uint8_t>(sum >> 8), static_cast<std::uint8_t>(sum)})};
        }
        default:
            return {};
    }
}

// Writes a 32-byte header, the current sound and, when byte 2 is 1, a 32-byte name taken from
// bytes 3 to 34. A number outside the preset area gets no reply and changes nothing.
std::vector<Report> FlashDeviceEmulator::savePreset(const Report& report) {
    const int number = report[1];
    if (number >= m_presetCount) {
        return {};
    }
    const std::size_t address = static_cast<std::size_t>(m_presetAreaAddress) + number * kSector;
    const bool named = report[2] == 1;
    std::vector<std::uint8_t> record(32, 0);
    const std::size_t length = m_currentSound.size();
    const auto sum = static_cast<std::uint16_t>(byteSum16(m_currentSound));
    record[0] = 0xEE;
    record[1] = 0x37;
    // Length and sum are stored low byte first, unlike the sums in replies: 300 bytes are stored
    // as 0x2C, 0x01.
    record[2] = static_cast<std::uint8_t>(length);
    record[3] = static_cast<std::uint8_t>(length >> 8);
    record[4] = static_cast<std::uint8_t>(sum);
    record[5] = static_cast<std::uint8_t>(sum >> 8);
    record[6] = named ? 1 : 0;
    record[7] = m_dataVersion;
    record.insert(record.end(), m_currentSound.begin(), m_currentSound.end());
    if (named) {
        record.insert(record.end(), report.begin() + 3, report.begin() + 35);
    }
    // Programming can only clear bits, so without this erase the new record would be merged with
    // the old one.
    m_flash.eraseSector(address / kSector);
    m_flash.program(address, record);
    m_currentPreset = number;
    return {makeReply({'n'})};
}

void FlashDeviceEmulator::recallPreset(int number) {
    if (number >= m_presetCount) {
        return;
    }
    const std::size_t address = static_cast<std::size_t>(m_presetAreaAddress) + number * kSector;
    const auto header = m_flash.read(address, 32);
    // An erased location reads as 0xFF and fails this test, which leaves the current sound and
    // preset number as they were.
    if (header[0] != 0xEE || header[1] != 0x37) {
        return;
    }
    const std::size_t length = header[2] | header[3] << 8;
    // The stored length covers the sound alone, so a name behind it is not taken in. The cap of
    // 4064 bytes keeps the read inside the location's sector.
    m_currentSound = m_flash.read(address + 32, std::min(length, kSector - 32));
    m_dataVersion = header[7];
    m_currentPreset = number;
}

void FlashDeviceEmulator::loadMidiMap(int address, const std::vector<std::uint8_t>& map) {
    std::vector<std::uint8_t> record(32, 0);
    const auto sum = static_cast<std::uint16_t>(byteSum16(map));
    record[0] = 0xCF;
    record[1] = 0x92;
    record[2] = static_cast<std::uint8_t>(map.size());
    record[3] = static_cast<std::uint8_t>(map.size() >> 8);
    record[4] = static_cast<std::uint8_t>(sum);
    record[5] = static_cast<std::uint8_t>(sum >> 8);
    record.insert(record.end(), map.begin(), map.end());
    // load() replaces the bytes directly, so the sector needs no erase and the count of writes
    // over unerased flash stays unchanged.
    flash().load(static_cast<std::size_t>(address), record);
}

void FlashDeviceEmulator::setPresetArea(int firstAddress, int count) {
    std::lock_guard lock(m_stateMutex);
    m_presetAreaAddress = firstAddress;
    m_presetCount = count;
}

void FlashDeviceEmulator::setCurrentSound(std::vector<std::uint8_t> data, std::uint8_t dataVersion) {
    std::lock_guard lock(m_stateMutex);
    m_currentSound = std::move(data);
    m_dataVersion = dataVersion;
}

std::vector<std::uint8_t> FlashDeviceEmulator::currentSound() const {
    std::lock_guard lock(m_stateMutex);
    return m_currentSound;
}

// Stays -1 until a save or recall succeeds.
int FlashDeviceEmulator::currentPreset() const {
    std::lock_guard lock(m_stateMutex);
    return m_currentPreset;
}

bool FlashDeviceEmulator::inBootMode() const {
    std::lock_guard lock(m_stateMutex);
    return m_bootMode;
}

void FlashDeviceEmulator::setBootMode(bool boot) {
    std::lock_guard lock(m_stateMutex);
    m_bootMode = boot;
}

std::vector<std::uint8_t> FlashDeviceEmulator::firmware() const {
    std::lock_guard lock(m_stateMutex);
    return m_firmware;
}

int FlashDeviceEmulator::factoryResets() const {
    std::lock_guard lock(m_stateMutex);
    return m_factoryResets;
}

}  // namespace orvel::sim
