#pragma once
// The MIDI foot controller, model 165: 64-byte reports both ways and a 64 KB
// memory of scenes, set lists, macros, panels and global options.
//   0x45 identify            '2', 0, firmware major, minor; from the boot loader '"'
//   0xB0 read memory         (address big-endian, 32) 0xB0, the 32 bytes
//   0xB1 write memory        (address big-endian, 32, 32 bytes) 0xB1
//   0xB2 / 0xB3 / 0xB5       commit a scene / set list / panel: 0xB2
//   0xB4 save settings, 0xB6 set option, 0xB7 / 0xB8 begin / end transfer: no reply
//   0xA0 0xA6 enter boot '3'; boot loader only: 0xA1 erase firmware '7',
//   0xAA begin, 0xAC block (32 bytes from byte 6), 0xA7 checksum '5' big-endian;
//   0xA4 exit boot, 0xA5 reset: no reply
// A memory block that would reach past the end of the memory is not answered.

#include "sim/DeviceEmulator.h"

#include <array>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace orvel::sim {

class TY165Emulator : public DeviceEmulator {
public:
    static constexpr std::uint16_t kProductId = 0x0120;
    static constexpr std::size_t kReportLength = 64;
    static constexpr std::size_t kMemorySize = 0x10000;
    static constexpr std::size_t kFirmwareCapacity = 0xE000;

    // One command that carries no data of its own: a commit or a one-shot command.
    struct Command {
        std::uint8_t code;
        std::vector<std::uint8_t> arguments;  // request bytes after the code, up to the fourth
        bool operator==(const Command&) const = default;
    };

    // One 32-byte block the memory took from a write request, in the order
    // they came.
    struct MemoryWrite {
        std::uint16_t address;
        std::array<std::uint8_t, 32> bytes;
        bool operator==(const MemoryWrite&) const = default;
    };

    // Sees every request and may change, drop or add replies before they are
    // sent: a lost block, a wrong acknowledgement. The request has already
    // acted on the memory. Called on the writing thread, outside the
    // emulator's lock.
    using ReplyFilter = std::function<void(const Report& request, std::vector<Report>& replies)>;

    TY165Emulator();

    std::vector<Report> handleOutputReport(const Report& report) override;
    void setReplyFilter(ReplyFilter filter);

    void setFirmwareVersion(std::uint8_t major, std::uint8_t minor);
    std::vector<std::uint8_t> memory(std::size_t address, std::size_t length) const;
    void loadMemory(std::size_t address, const std::vector<std::uint8_t>& bytes);
    // Commits and one-shot commands in the order they came.
    std::vector<Command> commands() const;
    std::vector<MemoryWrite> memoryWrites() const;
    bool inBootMode() const;
    void setBootMode(bool boot);
    std::vector<std::uint8_t> firmware() const;

private:
    std::vector<Report> handleRequest(const Report& report);
    std::vector<Report> handleBootLoader(const Report& report);

    mutable std::mutex m_mutex;
    std::vector<std::uint8_t> m_memory;
    std::vector<Command> m_commands;
    std::vector<MemoryWrite> m_memoryWrites;
    ReplyFilter m_replyFilter;
    std::vector<std::uint8_t> m_firmware;
    bool m_bootMode = false;
    std::uint8_t m_major = 1;
    std::uint8_t m_minor = 0;
};

}  // namespace orvel::sim
