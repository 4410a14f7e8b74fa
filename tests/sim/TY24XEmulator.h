#pragma once
// A pedal of the 24X family, any member: the one-knob models 240 to 247
// (product id 0x0300, told apart by the model byte of identification) and the
// 128-preset models 248 (0x0301), 249 (0x0302), 250 (0x0303), 251 (0x0304),
// 252 (0x0305), 253 (0x0306) and 270 (0x0400).
//
// Besides the flash, boot-loader and preset-memory commands of every device it
// answers the family's commands (request bytes counted without report ID):
//   0x70 id, value16             set a parameter            no reply
//   0x71 id16, value32           set a 32-bit parameter or DSP word at that address   no reply
//   0x3B addr24, bank            0x3B + 8 DSP words from the address (16 bits, wraps)
//   0x76 mode, offset, n, data   write part of the edit buffer   no reply
//   0x75 0, offset, n            0x75 + n bytes of the edit buffer; byte 33 the
//                                edited flag (1 = edited), byte 34 the preset index
//   0x80 address, n              0x80 + n EEPROM bytes     (models with EEPROM only)
//   0x81 address, n, data        write EEPROM              (models with EEPROM only) no reply
//   0x6F id, value               set a global setting      no reply
//                                  240-247: one value byte; 248-270: 16 bits big-endian, stored where
//                                  the model's global-settings record keeps the setting
//   0x74 id, value32 (little-endian)  a 32-bit parameter (248-270)   no reply
//   0x70 id, value16, element    one element of a parameter (250-253)   no reply
//   0x78 state                   engage (1) or bypass (0) (250-253)   no reply
//   0x75 1, 0, 0                 the global-settings record from byte 6 (250-253)
//   0x72 addr16, 5 words         a five-word DSP stage (253)   no reply
//   0x73 addr16, 4 words         a four-word DSP stage (253)   no reply
//   0x60                         counted (253)   no reply
//   0x79                         the MIDI map in flash was changed, counted (270)   no reply
//   0xD0                         display ready query: 0xD8 when ready (270)
//   0xD1                         display update start: the received image is cleared (270)   no reply
//   0xD2 half, block, 32 bytes   half a 64-byte display block (270)   no reply
//   0xD3                         0xD3 + the byte sum of the received display image, big-endian (270)
//   0xD4                         display update finish, counted (270)   no reply
//   0x45                         identification, '2' from the running firmware:
//                                  240-247: major, minor, model, hardware, globals from byte 5;
//                                    the boot loader answers '2' with its version (3 or more) in byte 1
//                                  248, 249: major, minor, model, hardware, current preset, globals
//                                    from byte 6; 249 from firmware 1.19: change counter in 32-33,
//                                    edited flag in 34
//                                  250/251: ... current preset, change counter 6-7, level words
//                                    8-11 and 12-15, edited flag 16
//                                  252: ... current preset, change counter 6-7, edited flag 8, ten
//                                    levels of three bytes from 9 (the tenth without its low byte)
//                                  253: major, minor, hardware, change counter 35-36, preset and
//                                    edited flag (bit 7) in 37
//                                  270: major, minor, hardware, globals from byte 7; from firmware
//                                    1.16 change counter 35-36 and preset with edited flag (bit 7)
//                                    in 37, before 1.16 the preset alone in 37
//                                  the boot loaders of 248-270 answer 'B' with their version
//   Saving or recalling a location counts up the preset change counter.
//
// The edit buffer is the emulated pedal's current sound, which saving a
// preset stores and recalling one replaces. Writing a parameter or a part of
// the edit buffer marks it edited; saving or recalling clears the mark. The
// preset index is the location the pedal plays, in the pedal's own numbering
// (240-247: index 0-2 are the user presets at locations 3-5, index 3-5 the
// toggle positions at locations 0-2).

#include "sim/FlashDeviceEmulator.h"
#include "sim/ParamMap.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace orvel::sim {

class TY24XEmulator : public FlashDeviceEmulator {
public:
    static constexpr int kEepromSize = 256;
    static constexpr int kGlobalsCount = 33;

    // A pedal of model 240-253 or 270; throws std::invalid_argument otherwise.
    explicit TY24XEmulator(int model);
    static bool isFamilyModel(int model);
    static std::uint16_t productIdOf(int model);
    static int editBufferLengthOf(int model);

    std::vector<Report> handleOutputReport(const Report& report) override;

    int model() const { return m_model; }
    bool hasEeprom() const { return m_model != 270; }

    void setFirmware(int major, int minor);
    void setHardwareByte(std::uint8_t value);
    // The model byte identification reports (a one-knob pedal may claim any).
    void setModelByte(std::uint8_t value);
    void setBootLoaderVersion(std::uint8_t version);
    // The preset change counter identification reports (16 bits).
    int presetChangeCounter() const;
    void setPresetChangeCounter(int counter);
    // Level k as a DSP word: two on 250/251 (the whole word), ten on 252
    // (the top 24 bits). Others ignore them.
    void setLevelWord(int k, std::uint32_t word);

    std::vector<std::uint8_t> editBuffer() const;
    void setEditBuffer(std::vector<std::uint8_t> bytes);
    bool edited() const;
    void setEdited(bool edited);
    // What byte 34 of an edit-buffer reply says; any byte value.
    int presetIndex() const;
    void setPresetIndex(int index);
    // Mode byte of the last edit-buffer part written, and how many whole
    // buffers (a part with mode 1) arrived.
    std::optional<int> lastChunkMode() const;
    int completedEditBufferWrites() const;

    std::array<std::uint8_t, kEepromSize> eeprom() const;
    void loadEeprom(int address, const std::vector<std::uint8_t>& bytes);

    // The global settings: for 240-247 byte n is global id n; for the others
    // the model's record, byte n at record offset n.
    std::array<std::uint8_t, kGlobalsCount> globals() const;
    void setGlobalValue(int id, std::uint8_t value);

    // The last value sent for an element of a parameter with 0x70's indexed form.
    std::optional<int> elementValue(int id, int element) const;
    std::optional<int> engaged() const;
    int command60Count() const;
    int midiMapNotifications() const;

    // The display of model 270: the code its ready query answers (0xD8:
    // ready), the image received since the last start, the checksum it
    // reports instead of the received image's sum, and how many updates
    // were finished.
    void setDisplayReadyReply(std::uint8_t code);
    std::vector<std::uint8_t> displayImage() const;
    void setReportedDisplayChecksum(std::optional<std::uint16_t> checksum);
    int displayFinishes() const;
    static constexpr std::size_t kDisplayImageSize = 14336;

    // The last value sent for a parameter, nothing when none was sent.
    std::optional<int> paramValue(int id) const;
    std::uint32_t dspWord(std::int16_t address) const;
    void setDspWord(std::int16_t address, std::uint32_t word);

protected:
    std::optional<std::vector<Report>> handleModelCommand(const Report& report) override;
    std::vector<Report> identify(const Report& report) override;

private:
    bool holdsPreset(int location) const;
    std::vector<std::uint8_t> runningIdentification() const;
    void storeGlobal(int id, int value);
    std::optional<std::vector<Report>> handleDisplayCommand(const Report& report);
    int locationToIndex(int location) const;
    // A parameter write into the current sound where the model's pedal keeps
    // it; false where it keeps it nowhere there.
    bool storeParam(ParamCommand command, int id, int element, std::int64_t value);

    int m_model;
    std::uint8_t m_modelByte;
    std::uint8_t m_major = 1;
    std::uint8_t m_minor = 20;
    std::uint8_t m_hardware = 1;
    std::uint8_t m_bootLoaderVersion = 3;
    bool m_edited = false;
    int m_presetIndex = 0;
    int m_changeCounter = 0;
    std::array<std::uint32_t, 10> m_levels{};
    std::optional<int> m_lastChunkMode;
    int m_completedWrites = 0;
    std::array<std::uint8_t, kEepromSize> m_eeprom{};
    std::array<std::uint8_t, kGlobalsCount> m_globals{};
    std::map<int, int> m_params;
    std::map<std::int16_t, std::uint32_t> m_dsp;
    std::map<std::pair<int, int>, int> m_elements;
    std::optional<int> m_engaged;
    int m_command60 = 0;
    int m_midiMapNotifications = 0;
    std::uint8_t m_displayReadyReply = 0xD8;
    std::vector<std::uint8_t> m_displayImage = std::vector<std::uint8_t>(kDisplayImageSize, 0);
    std::optional<std::uint16_t> m_reportedDisplayChecksum;
    int m_displayFinishes = 0;
};

}  // namespace orvel::sim
