#pragma once
// The pedals of the 26X line as the program sees them over USB: the model-260
// delay (products 512 and 515), the model-262 reverb (513) and the model-263
// delay and reverb (514).
//
// Beside the flash, boot loader and factory reset of every device, a pedal
// answers:
//   0x45 identification  '2', mode (0 application, 4 boot loader), 0, firmware
//                        major, minor, hardware version, global-settings size,
//                        0, 0, 0, preset checksum big-endian
//   0x75 read block      selector 0 (edit buffer): the code 0x75, the asked
//                        bytes from the asked offset, edited flag at byte 33,
//                        current location at 34; selector 1 (globals): 0x75 and
//                        the first 37 bytes of the settings block
//   0x76 edit buffer     stores a part; mode 1 ends a whole sound
//   0x74 parameter       stored; 262 and 263 answer 't' when byte 6 asks
//   0x6F global setting  stored (one byte on the 260, 16 bits on 262 and 263)
//   0x3B DSP read        ';' and 32 bytes of DSP memory (262 and 263 also
//                        take a bank byte)
//   0x6E, 0x77           save and recall by the pedal's location numbers
//   0x78                 the pedal takes the MIDI map from flash
//   0x80 (263)           engine switch: state, engine
//   0x71, 0x73, 0x79, 0x7A, 0x7B: taken, no reply

#include "sim/FlashDeviceEmulator.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace orvel::sim {

class Family26xEmulator : public FlashDeviceEmulator {
public:
    enum class Model { Velmora, VelmoraAdt, Oskaran, Dravmor };

    static constexpr int kVersionRecordAddress = 0x4000;
    static constexpr int kDefaultMidiMapAddress = 0x5000;
    static constexpr int kUserMidiMapAddress = 0x6000;

    explicit Family26xEmulator(Model model);

    Model model() const { return m_model; }
    // The model number the program knows the pedal by (260, 262 or 263).
    int modelNumber() const;
    int editBufferSize() const;

    // Identification.
    void setFirmwareVersion(int major, int minor);
    void setHardwareVersion(int version);
    void setPresetChecksum(std::uint16_t checksum);

    // The current sound and what the pedal reports about it.
    std::vector<std::uint8_t> editBuffer() const;
    void setEditBuffer(std::vector<std::uint8_t> bytes);
    bool edited() const;
    void setEdited(bool edited);
    int currentLocation() const;
    void setCurrentLocation(int location);

    // Global settings.
    std::vector<std::uint8_t> globals() const;
    void setGlobals(std::vector<std::uint8_t> bytes);
    std::vector<std::pair<int, int>> globalWrites() const;

    std::map<int, std::int32_t> parameters() const;
    std::array<bool, 2> engines() const;  // 263: delay engine A, reverb engine B engaged
    int midiMapReloads() const;

    // DSP memory as a read returns it: 32 bytes at a 24-bit address and bank.
    void setDspMemory(std::uint32_t address, std::uint8_t bank, std::array<std::uint8_t, 32> bytes);

    // Flash writes (0x35) are ignored while set, as on a pedal whose flash
    // is write-protected: only a read-back shows it.
    void setFlashWriteProtected(bool prot);

    // The flash address of a location number; nothing for a number the
    // pedal does not have.
    std::optional<int> locationAddress(int number) const;

protected:
    std::optional<std::vector<Report>> handleModelCommand(const Report& report) override;
    std::vector<Report> identify(const Report& report) override;
    void factoryResetMemory() override;

private:
    std::vector<Report> readBlock(const Report& report);
    std::vector<Report> savePreset(const Report& report);
    void recallPreset(int number);
    bool hasAcknowledgedParams() const { return m_model == Model::Oskaran || m_model == Model::Dravmor; }
    int userLocationCount() const { return 128; }

    Model m_model;
    int m_firmwareMajor = 1;
    int m_firmwareMinor = 20;
    int m_hardwareVersion = 1;
    std::uint16_t m_presetChecksum = 0;
    std::vector<std::uint8_t> m_editBuffer;
    bool m_edited = false;
    int m_currentLocation = 0;
    std::vector<std::uint8_t> m_globals;
    std::vector<std::pair<int, int>> m_globalWrites;
    std::map<int, std::int32_t> m_parameters;
    std::array<bool, 2> m_engines{true, true};
    int m_midiMapReloads = 0;
    std::map<std::pair<std::uint32_t, std::uint8_t>, std::array<std::uint8_t, 32>> m_dsp;
    bool m_writeProtected = false;
};

}  // namespace orvel::sim
