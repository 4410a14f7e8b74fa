#pragma once
// The controller pedal, model 230 (product 0x0111, and the variant 0xF011),
// as its firmware answers:
//   0x45 identify          '2', firmware major, minor, 7 configuration bytes (3-9),
//                           edit-buffer checksum big-endian (32-33), edited flag (34),
//                           current preset (35); from the boot loader ':', its version
//   0x75 read edit buffer  (0, offset, length) 0x75, the bytes from offset (1-32),
//                           edited flag (33), current preset (34)
//   0x70 set parameter     (id, 16-bit value big-endian) no reply
//   0x74 set parameter     (id, 32-bit value little-endian) no reply
// The edit buffer is the common device's current sound (131 bytes), which
// the parameter writes change where the controller keeps each one; save
// and recall of the 128 preset locations at 4096·n are the common device's.

#include "sim/FlashDeviceEmulator.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace orvel::sim {

class TY230Emulator : public FlashDeviceEmulator {
public:
    static constexpr std::uint16_t kProductId = 0x0111;
    static constexpr std::uint16_t kVariantProductId = 0xF011;
    static constexpr std::size_t kEditBufferSize = 131;
    static constexpr int kPresetCount = 128;
    using ConfigBytes = std::array<std::uint8_t, 7>;

    explicit TY230Emulator(std::uint16_t productId = kProductId);

    void setFirmwareVersion(std::uint8_t major, std::uint8_t minor);
    void setBootLoaderVersion(std::uint8_t version);
    void setConfigBytes(const ConfigBytes& bytes);
    void setEdited(bool edited);
    void setCurrentPresetNumber(int number);
    // The edit-buffer checksum the identification reports (byte sum).
    std::uint16_t editBufferChecksum() const;

    // The last value each parameter ID was set to (16- or 32-bit form).
    std::map<int, std::uint32_t> parameters() const;

protected:
    std::optional<std::vector<Report>> handleModelCommand(const Report& report) override;
    std::vector<Report> identify(const Report& report) override;

private:
    // A parameter write into the sound where the controller keeps it.
    void storeParameter(int id, std::uint32_t value);

    std::uint8_t m_major = 1;
    std::uint8_t m_minor = 0;
    std::uint8_t m_bootLoaderVersion = 1;
    ConfigBytes m_config{};
    bool m_edited = false;
    int m_currentPresetNumber = 0;
    std::map<int, std::uint32_t> m_parameters;
};

}  // namespace orvel::sim
