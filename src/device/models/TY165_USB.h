#pragma once
// The MIDI foot controller, model 165. It talks in 64-byte reports (65 with
// the report ID) and keeps its scenes, set lists, macros, panels and global
// options in a 64 KB memory that the program reads and writes in 32-byte
// blocks; written records take effect through commit commands.
//
// Identification and the boot-loader commands hold the I/O mutex, except
// exit and reset. Those and the memory, commit and one-shot commands do not:
// the foot controller's editor and dialog send them from one flow worker at a
// time, while the GUI thread waits for it.
// Their writes still go through the device's own write mutex, so no two
// writes ever overlap on the handle.

#include "device/wxtyUsbDevice.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

class TY165_USB : public wxtyUsbDevice {
public:
    static constexpr int kMemorySize = 0x10000;
    static constexpr int kMemoryBlockSize = 32;

    TY165_USB();
    TY165_USB(int productId, const wxString& path, const wxString& productString, int instance, int cardWidth,
              double cardScale, int cardHeight, int cardX, int cardY);

    // Identification (0x45, 64-byte report): the reply's first 63 bytes in
    // application mode; boot mode is only noted. Empty, with nothing changed,
    // when the exchange or the reply fails.
    std::vector<std::uint8_t> queryDeviceInfo() override;

    // Reads `length` bytes of memory from `address`, in whole 32-byte blocks
    // (a length that is not a multiple of 32 is rounded up). Empty when the
    // device is not open, the length is 0 or less, the blocks would reach
    // past the 64 KB memory, or any block fails.
    std::vector<std::uint8_t> readEeprom(int address, int length) override;
    // Writes `data` from `address` in 32-byte blocks (the last one padded with
    // zeros), each acknowledged by the device. Stops with false at the first
    // failed write or a reply that is missing, late or not a whole report
    // (the block may or may not have been stored); a wrong acknowledgement
    // makes the result false but the remaining blocks are still written.
    // False, with nothing sent, when the device is not open or the blocks
    // would reach past the memory; true for no data.
    bool writeMemory(int address, const std::vector<std::uint8_t>& data);

    // Make the device take over a written record. True when the device
    // acknowledged (reply 0xB2 for all three).
    bool commitScene(int scene, int flag);
    bool commitList(int list, int flag);
    bool commitPanel(int panel, int flag, int secondFlag);
    // One-shot commands without reply; true when the request was written.
    bool saveSettings();
    bool setOption(int option);
    bool beginTransfer();
    bool endTransfer();

    // The boot loader speaks the base's commands in the device's 65-byte
    // form; the write-only commands return the write result (65, or -1).
    // Entering, erasing and the checksum send nothing while the device is
    // not open; exit and reset go out without the I/O mutex.
    bool enterBootMode() override;
    bool eraseFirmware() override;
    std::optional<std::uint16_t> readFirmwareChecksumChecked() override;
    int exitBootMode() override;
    int resetDevice() override;

private:
    // Requests the device answers distinctly, sent to resynchronise after a
    // missed reply (ResyncProbes.cpp).
    std::vector<ResyncProbe> resyncProbes() const override;
    static constexpr std::size_t kLongRequestLength = 65;  // report ID 0, command, 63 argument bytes
    static constexpr std::size_t kIdentifyRequestLength = 64;
    using LongRequest = std::array<std::uint8_t, kLongRequestLength>;
    using LongReply = std::array<std::uint8_t, kLongRequestLength>;

    static LongRequest makeLongRequest(std::uint8_t command);
    // Whether `blocks` 32-byte blocks from `address` lie inside the memory.
    static bool fitsMemory(int address, std::size_t blocks);

    // Without the I/O mutex: stale input is drained and the request written
    // under the write mutex. Returns the write result (its length, or -1).
    int sendUnlocked(std::span<const std::uint8_t> request);
    // One reply of at least `minLength` bytes within the time-out; its length,
    // or 0 / -1 when none came.
    int readUnlocked(std::span<std::uint8_t> reply, std::size_t minLength, int timeoutMs);
    // A request and its reply, whose code must be `code`: the reply's length,
    // or -1.
    int exchangeUnlocked(std::span<const std::uint8_t> request, std::span<std::uint8_t> reply, std::uint8_t code,
                         std::size_t minLength = 1);

    wxDECLARE_DYNAMIC_CLASS(TY165_USB);
};
