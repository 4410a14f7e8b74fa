#pragma once
// The expression controller pedal, model 163, as its firmware answers:
//   0x45 identify          '2', firmware major, minor; from the boot loader ':', its version
//   0x41 read output n     ' ', n, the 18-byte settings record
//   0x40 write output n    (n, 18, record) no reply
//   0x43 read globals      ' ', the 7 global bytes
//   0x42 hardware options  (calibration min/max little-endian, channel 0-15,
//                           mute-restart, merge) no reply; they are the 7 global bytes
//   0x6E save preset       'n'; the current output records become a preset record
//                           (BB 76, length little-endian, named flag at byte 6)
//   0x77 recall preset     no reply; a stored record's output records become current
//   0xA7 firmware checksum ';' with the sum big-endian (boot loader only)
// Flash, sector erase and the rest of the boot loader are the common device's.
// The application answers nothing but identification while in the boot loader.

#include "sim/FlashDeviceEmulator.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace orvel::sim {

class TY163Emulator : public FlashDeviceEmulator {
public:
    static constexpr std::uint16_t kProductId = 0x0110;
    static constexpr int kOutputCount = 7;
    static constexpr std::size_t kOutputSettingsSize = 18;
    static constexpr std::size_t kGlobalsSize = 7;
    static constexpr int kPresetCount = 128;
    using OutputSettings = std::array<std::uint8_t, kOutputSettingsSize>;
    using Globals = std::array<std::uint8_t, kGlobalsSize>;

    TY163Emulator();

    void setFirmwareVersion(std::uint8_t major, std::uint8_t minor);
    void setBootLoaderVersion(std::uint8_t version);

    OutputSettings outputSettings(int output) const;
    void setOutputSettings(int output, const OutputSettings& record);
    Globals globals() const;
    void setGlobals(const Globals& globals);

    // Fixture helper: a preset record as the device stores it, written into
    // location n's sector (erased first). A non-empty name is blank-padded to
    // 32 bytes and marks the record named.
    void storePreset(int location, const std::vector<std::uint8_t>& data, const std::string& name = {});

protected:
    std::optional<std::vector<Report>> handleModelCommand(const Report& report) override;
    std::vector<Report> identify(const Report& report) override;
    void factoryResetMemory() override;

private:
    std::vector<std::uint8_t> currentOutputs() const;

    std::uint8_t m_major = 1;
    std::uint8_t m_minor = 0;
    std::uint8_t m_bootLoaderVersion = 1;
    std::array<OutputSettings, kOutputCount> m_outputs{};
    Globals m_globals{};
};

}  // namespace orvel::sim
