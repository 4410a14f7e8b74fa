#pragma once
// What every device of the maker answers, whatever its model: flash access
// (read, write, sector erase, checksum), the boot loader (enter, erase and
// write firmware, checksum, exit, reset), factory reset and the preset memory
// commands (save the current sound into a location, recall a location).
// Model emulators derive from it and add identification and their own
// commands through the hooks below.
//
// Replies, as the devices send them:
//   0x36 read flash       any code (this emulator echoes 0x36), then 32 data bytes
//   0x38 erase sector     '7'          0x39 flash checksum   '9', sum big-endian
//   0xA0 0xA6 enter boot  '3'          0xA1 erase firmware   '7' (boot mode only)
//   0xA7 firmware sum     '5', sum big-endian (boot mode only)
//   0x6B factory reset    'k'          0x6E save preset      'n'
//   0x35, 0x3A, 0x77, 0xA4, 0xA5, 0xAA, 0xAC: no reply

#include "sim/DeviceEmulator.h"
#include "sim/FlashMemory.h"

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

namespace orvel::sim {

class FlashDeviceEmulator : public DeviceEmulator {
public:
    static constexpr std::size_t kDefaultFlashSize = 1024 * 1024;
    static constexpr std::size_t kDefaultFirmwareCapacity = 256 * 1024;

    FlashDeviceEmulator(std::uint16_t productId, std::wstring productString, std::size_t flashSize = kDefaultFlashSize,
                        std::size_t firmwareCapacity = kDefaultFirmwareCapacity);

    std::vector<Report> handleOutputReport(const Report& report) override;

    FlashMemory& flash() { return m_flash; }
    const FlashMemory& flash() const { return m_flash; }
    // A MIDI map record (id CF 92, 128 bytes) at a flash address, as the
    // flash pedals keep their maps.
    void loadMidiMap(int address, const std::vector<std::uint8_t>& map);

    // Where save and recall keep presets: location n at firstAddress + n·4096.
    void setPresetArea(int firstAddress, int count);
    // The device's current sound: what a save stores and a recall replaces.
    void setCurrentSound(std::vector<std::uint8_t> data, std::uint8_t dataVersion = 0);
    std::vector<std::uint8_t> currentSound() const;
    int currentPreset() const;

    bool inBootMode() const;
    void setBootMode(bool boot);
    // The firmware image written since the last firmware erase.
    std::vector<std::uint8_t> firmware() const;
    int factoryResets() const;

protected:
    // Called first for every report: the model's answer, or nothing to let
    // the base commands answer it.
    virtual std::optional<std::vector<Report>> handleModelCommand(const Report& report);
    // Identification (0x45). The base device answers a bare '2'.
    virtual std::vector<Report> identify(const Report& report);
    // What a factory reset clears. By default: every preset location.
    virtual void factoryResetMemory();

    // A flash sector: the unit of an erase, and what one preset location takes.
    static constexpr std::size_t kSector = FlashMemory::kSectorSize;
    // The flash address a command carries from byte `at` on: three bytes,
    // high byte first.
    static std::size_t address24(const Report& report, std::size_t at) {
        return static_cast<std::size_t>(report[at]) << 16 | static_cast<std::size_t>(report[at + 1]) << 8 |
               report[at + 2];
    }

    // Guards the emulator's own state; model emulators may use it for theirs.
    mutable std::recursive_mutex m_stateMutex;

private:
    std::vector<Report> handleBaseCommand(const Report& report);
    std::vector<Report> savePreset(const Report& report);
    void recallPreset(int number);

    FlashMemory m_flash;
    std::size_t m_firmwareCapacity;
    std::vector<std::uint8_t> m_firmware;
    bool m_bootMode = false;
    int m_presetAreaAddress = 0;
    int m_presetCount = 0;
    std::vector<std::uint8_t> m_currentSound;
    std::uint8_t m_dataVersion = 0;
    int m_currentPreset = -1;
    int m_factoryResets = 0;
};

}  // namespace orvel::sim
