#pragma once
// What the pedals of the 26X line (models 260, 262 and 263) share: the
// identification reply, the edit buffer moved in parts of 32 bytes, the
// global settings block, the DSP memory read, the engineering commands, the
// version information record and the MIDI CC map kept in flash.
//
// The model classes keep their own tables and the commands in which the
// pedals differ (the parameter command, the width of a global setting, the
// bank byte of a DSP read, the engine switch); this class only holds the one
// copy of the common exchanges.

#include "device/wxtyUsbDevice.h"
#include "formats/BiquadDesigners.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace orvel {

class Family26xDevice : public wxtyUsbDevice {
public:
    // One row of a model's parameter table, as the model keeps it in data.
    struct ParamRow {
        int paramId;
        const char* name;
        int defaultCC;  // -1 = none
    };

    // A model's memory map, kept as one constant table per model: where its
    // records lie in flash, how its firmware update runs, and how its preset
    // locations are numbered and named. A field a table leaves out has the
    // device base's value.
    struct MemoryMap {
        bool hasVersionInfo = false;
        bool checkBootDuringUpdate = true;
        int programAddress = 0;
        int dspParamAddress = 0;
        int configAddress = 0;
        int configSize = 0;
        int presetAddress = 0;  // the factory engines, one sector each
        int tableAddress = 0;
        int defaultMidiMapAddress = 0;
        int midiMapAddress = 0;
        int globalsAddress = 0;
        int userPresetCount = 0;
        int userPresetAddress = 0;  // one sector per user location
        int selectorAddress = 0;    // one sector per selector position
        int firstUserLocation = 0;  // the number of the first user location
        int firstSelectorLocation = 0;
        std::span<const char* const> selectorNames = {};  // in position order
        std::span<const char* const> factoryNames = {};   // the read-only factory engines
    };

    static constexpr int kEditBufferPartSize = 32;
    static constexpr int kMaxEditBufferSize = 64;
    static constexpr int kDspBlockSize = 32;
    static constexpr int kEditBufferTimeoutMs = 3000;
    static constexpr int kReadSucceeded = 38;  // what a read of a whole reply reports
    static constexpr int kWriteSucceeded = 39;

    // Command 0x71: byte 2 the extra byte, bytes 3-4 the id and 5-8 the value,
    // both big-endian. No reply; the write's result.
    int setParamWide(std::uint16_t paramId, std::uint32_t value, std::uint8_t extra);
    // One edit-buffer report (command 0x76) carrying data[0..length) as the
    // part at `offset`. The mode byte is 2 when `apply` is set (the pedal
    // applies the part at once), else `mode` (0 more parts follow, 1 last
    // part). Refuses (-1, nothing sent) a length outside 1..32 or beyond the
    // data and an offset that does not fit its byte.
    int sendPresetChunk(std::span<const std::uint8_t> data, int offset, int length, int mode, bool apply);
    // The first `count` bytes of the global settings block (command 0x75,
    // selector 1). A reply carries 37 bytes; asked for more, the bytes after
    // the 37th are 0. Empty when the exchange fails or count is outside 1..255.
    std::vector<std::uint8_t> readGlobals(int count);
    // One biquad stage into the DSP (command 0x73): the five coefficient
    // addresses from `dspAddress` on, then b0, b1, b2, a1, a2 as 28-bit
    // fixed-point words. No reply; the write's result.
    int writeBiquad(std::uint16_t dspAddress, std::uint8_t channel, const BiquadCoefficients& coefficients);
    // Engineering commands without reply: 0x79 (a, b) and 0x7B (a).
    int setTestLevels(std::uint8_t a, std::uint8_t b);
    int setTestMode(std::uint8_t a);

    // The version of the DSP program in the version information record.
    double readFirmwareVersion() override;
    // The 128-byte MIDI CC map: the user map when its record is there and
    // whole (its length and sum right), else the default map. Empty when
    // neither is there or any read fails: a partly read map would assign
    // parameter 0 to every controller it lost.
    std::vector<std::uint8_t> readMidiMap() override;
    // The same map with what was found of the user map.
    orvel::MidiMapRead readMidiMapChecked() override;
    // Stores a 128-byte map as the user map, reads the record back and, when
    // it holds the map, tells the pedal to take it (command 0x78). False, and
    // the pedal not told, when any write or read fails or the flash does not
    // hold the map; a map of another size is refused with nothing sent.
    bool writeMidiMapChecked(const std::vector<std::uint8_t>& map) override;
    // The same, for callers that do not ask for the outcome.
    void writeMidiMap(std::vector<std::uint8_t> map) override;

protected:
    Family26xDevice() = default;
    Family26xDevice(int productId, const wxString& path, const wxString& productString, int instance, int cardWidth,
                    double cardScale, int cardHeight, int cardX, int cardY);

    // What identification does when the boot loader answers, beyond setting
    // the boot flag and the text "bootloader v4".
    struct IdentificationForm {
        wxString bootLoaderName;             // empty: the name stays
        int bootLoaderModel = 0;             // 0: the model stays
        bool recordsPresetChecksum = false;  // reply bytes 10-11 into m_presetChecksum
    };
    // Command 0x45, reply '2' within 1000 ms, write and read under one hold
    // of the I/O mutex. Mode byte 0-3 (application): the identification
    // members are set and the 38 reply bytes returned. 4 (boot loader): the
    // boot form is applied and the result is empty. Anything else, or a
    // failed exchange: empty, nothing changes.
    std::vector<std::uint8_t> identify(const IdentificationForm& form);

    // Reads `size` bytes of the edit buffer in parts of 32 under one hold of
    // the I/O mutex. Only when every part arrived are the destination's first
    // `size` bytes, m_presetEdited and m_currentPreset replaced (from the
    // last reply) and 38 returned; otherwise nothing changes and -1 is
    // returned. Stops at the first failed part. Refuses (-1, nothing sent) a
    // destination smaller than `size`.
    int readEditBufferParts(std::span<std::uint8_t> destination, int size);
    // Writes the first `size` bytes in parts of 32 under one hold of the I/O
    // mutex, the last part flagged. 39 when every report was written, else 0
    // (stops at the first failed write). Refuses (0) a shorter buffer.
    int writeEditBufferParts(std::span<const std::uint8_t> buffer, int size);
    // -1 without any exchange on firmware before 1.18; otherwise the current
    // location as an edit-buffer read of `size` bytes reports it, or -1 when
    // that read fails.
    int readCurrentPresetWith(int editBufferSize);
    // 32 bytes of DSP memory (command 0x3B, reply ';'): the address
    // sign-extended to 24 bits, and the bank byte in request byte 5 when the
    // model sends one. 32 zero bytes when the exchange fails.
    std::vector<std::uint8_t> readDspBlock(std::int16_t address, std::optional<std::uint8_t> bank);
    // The first four data bytes of a DSP read at a 24-bit address, big-endian.
    std::optional<std::uint32_t> readDspWordChecked(int address);

    // Sets the memory map's members and replaces both location lists and
    // both name lists: the user locations, then one location per selector
    // position (named and labelled after it), and one read-only factory
    // location per factory engine.
    void applyMemoryMap(const MemoryMap& map);

    // Replaces the parameter table by the rows.
    void setParamTable(std::span<const ParamRow> rows);
};

}  // namespace orvel
