/*
 * Answers output reports the way the device does, in an application mode and a boot-loader mode
 * that share one mutex-guarded state. handleOutputReport passes the request to handleRequest,
 * which acts on the memory, the command log or the boot flag and, in boot mode, hands over to
 * handleBootLoader. The replies then go through the filter, if one is set. The remaining methods
 * let a test prepare that state or copy it out.
 */
#include "sim/TY165Emulator.h"

#include "formats/Checksums.h"

#include <algorithm>
#include <utility>

namespace orvel::sim {

TY165Emulator::TY165Emulator() : DeviceEmulator(kProductId, L"Gandrel", kReportLength), m_memory(kMemorySize, 0) {}

std::vector<Report> TY165Emulator::handleOutputReport(const Report& report) {
    std::vector<Report> replies = handleRequest(report);
    ReplyFilter filter;
    {
        // The filter is copied under the lock and called after its release, because m_mutex is not
        // recursive and a filter that calls memory() or commands() would otherwise deadlock.
        std::lock_guard lock(m_mutex);
        filter = m_replyFilter;
    }
    if (filter) {
        filter(report, replies);
    }
    return replies;
}

void TY165Emulator::setReplyFilter(ReplyFilter filter) {
    std::lock_guard lock(m_mutex);
    m_replyFilter = std::move(filter);
}

std::vector<Report> TY165Emulator::handleRequest(const Report& r) {
    if (r.empty()) {
        return {};
    }
    Report report = r;
    // Padding to 64 bytes lets the code below index up to byte 37 without checking how much was
    // sent; omitted bytes read as zero.
    report.resize(std::max(report.size(), kReportLength), 0);
    std::lock_guard lock(m_mutex);
    const std::uint8_t command = report[0];
    if (command == 0x45) {
        if (m_bootMode) {
            return {makeReply({'"'})};
        }
        return {makeReply({'2', 0, m_major, m_minor})};
    }
    if (command == 0xA0) {
        if (report[1] != 0xA6) {
            return {};
        }
        m_bootMode = true;
        return {makeReply({'3'})};
    }
    if (command == 0xA4 || command == 0xA5) {
        m_bootMode = false;
        return {};
    }
    // From here on boot mode hides the application's commands. handleBootLoader runs with the lock
    // already held, so it must not take it again.
    if (m_bootMode) {
        return handleBootLoader(report);
    }
    const std::size_t address = static_cast<std::size_t>(report[1]) << 8 | report[2];
    switch (command) {
        case 0xB0: {
            // The highest block accepted starts at 0xFFE0, as 0xFFE0 + 32 is exactly 0x10000;
            // 0xFFE1 gets no answer.
            if (report[3] != 32 || address + 32 > kMemorySize) {
                return {};
            }
            std::vector<std::uint8_t> reply{0xB0};
            reply.insert(reply.end(), m_memory.begin() + static_cast<std::ptrdiff_t>(address),
                         m_memory.begin() + static_cast<std::ptrdiff_t>(address + 32));
            return {makeReply(reply)};
        }
        case 0xB1:
            if (report[3] != 32 || address + 32 > kMemorySize) {
                return {};
            }
            std::copy_n(report.begin() + 4, 32, m_memory.begin() + static_cast<std::ptrdiff_t>(address));
            // Logged only after the range check, so a refused write leaves no entry.
            m_memoryWrites.push_back({static_cast<std::uint16_t>(address), {}});
            std::copy_n(report.begin() + 4, 32, m_memoryWrites.back().bytes.begin());
            return {makeReply({0xB1})};
        case 0xB2:
        case 0xB3:
        case 0xB5:
            m_commands.push_back({command, {report[1], report[2], report[3]}});
            return {makeReply({0xB2})};
        case 0xB4:
        case 0xB6:
        case 0xB7:
        case 0xB8:
            m_commands.push_back({command, {report[1], report[2], report[3]}});
            return {};
        default:
            return {};
    }
}

std::vector<Report> TY165Emulator::handleBootLoader(const Report& report) {
    switch (report[0]) {
        case 0xA1:
            m_firmware.clear();
            return {makeReply({'7'})};
        case 0xAC:
            // 0xE000 bytes hold 1792 blocks; a further one is dropped without a sign, since blocks
            // get no reply either way. Bytes 1 to 5 are not read, so blocks are stored in order of
            // arrival.
            if (m_firmware.size() + 32 <= kFirmwareCapacity) {
                m_firmware.insert(m_firmware.end(), report.begin() + 6, report.begin() + 38);
            }
            return {};
        case 0xA7: {
            const auto sum = static_cast<std::uint16_t>(byteSum16(m_firmware));
            return {makeReply({'5', static_cast<std::uint8_t>(sum >> 8), static_cast<std::uint8_t>(sum)})};
        }
        default:
            return {};  // 0xAA and the application's commands
    }
}

void TY165Emulator::setFirmwareVersion(std::uint8_t major, std::uint8_t minor) {
    std::lock_guard lock(m_mutex);
    m_major = major;
    m_minor = minor;
}

std::vector<std::uint8_t> TY165Emulator::memory(std::size_t address, std::size_t length) const {
    std::lock_guard lock(m_mutex);
    // Clips at the end of the memory: 32 bytes from 0xFFF0 yield the last 16.
    const std::size_t end = std::min(address + length, kMemorySize);
    if (address >= end) {
        return {};
    }
    return {m_memory.begin() + static_cast<std::ptrdiff_t>(address),
            m_memory.begin() + static_cast<std::ptrdiff_t>(end)};
}

void TY165Emulator::loadMemory(std::size_t address, const std::vector<std::uint8_t>& bytes) {
    std::lock_guard lock(m_mutex);
    // Bytes past the end are ignored, and nothing is added to the write log, so memoryWrites()
    // shows only what requests wrote.
    for (std::size_t i = 0; i < bytes.size() && address + i < kMemorySize; ++i) {
        m_memory[address + i] = bytes[i];
    }
}

std::vector<TY165Emulator::Command> TY165Emulator::commands() const {
    std::lock_guard lock(m_mutex);
    return m_commands;
}

std::vector<TY165Emulator::MemoryWrite> TY165Emulator::memoryWrites() const {
    std::lock_guard lock(m_mutex);
    return m_memoryWrites;
}

bool TY165Emulator::inBootMode() const {
    std::lock_guard lock(m_mutex);
    return m_bootMode;
}

void TY165Emulator::setBootMode(bool boot) {
    std::lock_guard lock(m_mutex);
    m_bootMode = boot;
}

std::vector<std::uint8_t> TY165Emulator::firmware() const {
    std::lock_guard lock(m_mutex);
    return m_firmware;
}

}  // namespace orvel::sim
