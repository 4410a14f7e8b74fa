#pragma once
// The 24X family: the eight one-knob pedals (models 240 to 247, one product
// id, told apart only by identification) and the base of the six pedals with
// 128 preset memories (TY270_USB, and TY248_USB ... TY253_USB through
// PresetMemory24xDevice).
//
// This class fixes the family's memory map and carries the commands the
// editors, the hardware options dialogs, the MIDI map editor and the backup
// send: single parameters, the edit buffer in parts of 32 bytes, global
// settings, EEPROM with its MIDI CC map, and a read window into DSP memory.
//
// Every command reports failure only through its result; none shows a
// message, throws or retries. The multi-part edit-buffer transfers hold the
// I/O mutex over their whole series so no poll or other command falls between
// two parts of one buffer.

#include "device/wxtyUsbDevice.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class TY24X_USB : public wxtyUsbDevice {
public:
    // Largest part of an edit buffer, an EEPROM transfer or a preset chunk.
    static constexpr int kMaxPartLength = 32;
    // The edit-buffer offset travels in one byte.
    static constexpr int kMaxEditBufferLength = 256;
    // The one-knob pedals' global settings sit in reply bytes 5 to 37.
    static constexpr int kMaxGlobalsLength = 33;
    // The MIDI CC map lives in the upper half of the EEPROM.
    static constexpr int kMidiMapEepromAddress = 128;

    // Mode byte of a preset chunk.
    static constexpr int kChunkMoreFollows = 0;
    static constexpr int kChunkLast = 1;
    static constexpr int kChunkOnItsOwn = 2;

    // For the toolkit's creation function only: no memory map, no model.
    TY24X_USB();
    TY24X_USB(int productId, const wxString& path, const wxString& productString, int instance, int cardWidth,
              double cardScale, int cardHeight, int cardX, int cardY);

    // What a 128-preset model's identification reply carries where; the
    // members differ only in these.
    struct InfoReplyLayout {
        const char* bootName;      // the device name while the boot loader answers
        int minBootLoaderVersion;  // a 'B' reply with a lower version is no answer
        bool modelFromReply;       // the model number is byte 3 (else the constructor's stays)
        std::size_t hardwareByte;
        std::size_t presetByte;
        std::uint8_t presetMask;  // bits of the preset byte that hold the preset
        int counterByte;          // preset change counter, 16 bits big-endian; -1: none
        int editedByte;           // -1: none
        std::uint8_t editedMask;  // the edited flag: any of these bits set
        // Below this firmware (hundredths; 0: every firmware) the pedal does
        // not report counter and edited flag, and its preset byte is all preset.
        long reportsStateFrom;
    };

    // How a model reads and writes its global settings.
    struct GlobalsForm {
        bool selectorRead = false;     // command 0x75 with selector 1, else the info request 0x45
        std::size_t replyOffset = 5;   // the record's first reply byte
        bool sixteenBitValue = false;  // setGlobal sends 16 bits
    };
    static constexpr GlobalsForm kOneKnobGlobals{false, 5, false};
    static constexpr GlobalsForm kInfoReplyGlobalsAt6{false, 6, true};  // 248, 249
    static constexpr GlobalsForm kSelectorGlobals{true, 6, true};       // 250-253
    static constexpr GlobalsForm kInfoReplyGlobalsAt7{false, 7, true};  // 270

    // ---- Replaced virtual operations ----

    // Identification (0x45): the firmware and hardware byte, and, while the
    // table-rebuild flag is set, the model number, name, name lists and tables
    // of the model the pedal names. A boot-loader answer marks boot mode and
    // asks for the tables to be made again at the next running answer.
    // Returns the reply bytes of a running answer (38 from a whole report),
    // else nothing. A reply that does not carry the bytes its form uses is no
    // answer and changes nothing: a boot-loader answer uses bytes 0-1, a
    // running answer of models 240-247 bytes 0-4 (the global settings after
    // them are read by readGlobals).
    std::vector<std::uint8_t> queryDeviceInfo() override;
    // 32 bytes of DSP memory from `address` (the word there first, big-endian);
    // 32 zero bytes when the read fails.
    std::vector<std::uint8_t> readDspMemory(std::int16_t address, std::uint8_t bank) override;
    // Reads the edit buffer (models 240-246 from their first firmware that
    // reports it) and returns the location the pedal plays; -1 when unknown.
    int readCurrentPreset() override;
    // The 128-byte MIDI CC map from EEPROM 128-255; empty when any quarter
    // could not be read, so nobody mistakes a failed read for a map of zeros.
    std::vector<std::uint8_t> readMidiMap() override;
    // The EEPROM always holds a map, and nothing in it can tell a damaged
    // one: the user's map, or Failed when a quarter could not be read.
    orvel::MidiMapRead readMidiMapChecked() override;
    // Writes a 128-byte map into EEPROM 128-255; any other size sends nothing.
    void writeMidiMap(std::vector<std::uint8_t> map) override;
    // `length` (1-32) bytes of EEPROM from `address`; empty on failure or
    // for a length outside 1-32.
    std::vector<std::uint8_t> readEeprom(int address, int length) override;
    // Writes `length` (1-32) bytes of `data`; sends nothing when the length is
    // outside 1-32 or beyond the data.
    void writeEeprom(int address, int length, std::vector<std::uint8_t> data) override;

    // ---- The family's own commands ----

    // One parameter (id: low 8 bits, value: low 16 bits). The write's result:
    // 39, or -1.
    int setParam(int paramId, int value);
    // One 32-bit parameter or DSP word (id or DSP address: low 16 bits). The
    // write's result: 39, or -1.
    int setParamWide(int paramId, std::uint32_t value);
    // One part of the edit buffer at `offset`: `length` (1-32) bytes of
    // `data`. The mode byte is kChunkOnItsOwn when `apply` is set, else `mode`.
    // The write's result; -1 with nothing sent for a length outside 1-32 or
    // beyond the data.
    int sendPresetChunk(std::span<const std::uint8_t> data, int offset, int length, int mode, bool apply);
    // The whole edit buffer in parts of 32, the last with mode kChunkLast.
    // 39 when every part was written; 0 when a write failed (the parts before
    // it stay written, the rest is not sent) or nothing was sent (length 0 or
    // less, beyond kMaxEditBufferLength or beyond the data).
    int writeEditBuffer(std::span<const std::uint8_t> data, int length);
    // The whole edit buffer of `length` bytes into `destination`, with the
    // edited flag and the current preset the pedal reports. Returns 38 when
    // every part arrived. On any failure it returns 0 or less and leaves the
    // destination, m_presetEdited and m_currentPreset as they were; the parts
    // after the failed one are not requested.
    int readEditBuffer(std::span<std::uint8_t> destination, int length);
    // The first `length` bytes of the global-settings record: on models
    // 240-247 from the identification reply's byte 5 (byte n = global id n);
    // on 248 and 249 from its byte 6 and on 270 from its byte 7; on 250-253
    // from byte 6 of the reply to 0x75 with selector 1 (the record layouts are
    // in GlobalSettingsLayout.h). Empty when the read fails, or the length is
    // 0 or reaches past the reply (maxGlobalsLength()), so failed reads are
    // never taken for settings of 0.
    std::vector<std::uint8_t> readGlobals(unsigned length);
    // How many record bytes one reply carries.
    unsigned maxGlobalsLength() const;
    // One global setting: the value's low 8 bits on models 240-247, its low
    // 16 bits big-endian on the 128-preset models. The write's result: 39, or -1.
    int setGlobal(int globalId, int value);

protected:
    GlobalsForm m_globalsForm = kOneKnobGlobals;

    // Called with the bytes of every successful readGlobals, under the I/O
    // mutex; the models that keep a copy of their settings take it here.
    virtual void keepGlobals(std::span<const std::uint8_t> record);

    // ---- Commands of the 128-preset models; the subclasses publish those
    // their pedals know ----

    // 0x74: a parameter with a 32-bit value, sent little-endian (id: low 8
    // bits). The write's result: 39, or -1.
    int setParamLong(int paramId, std::uint32_t value);
    // 0x70 with an element index after the value: one element of a
    // multi-element parameter (index 0 for a single one).
    int setParamElement(int paramId, int elementIndex, int value);
    // 0x78: 1 engaged, 0 bypassed (low 8 bits sent).
    int setEngaged(int state);
    // The location number a reported preset index stands for: the preset-index
    // table for models 240-247, the index itself for the 128-preset models.
    // -1 for an index the table does not cover.
    int presetNumberFromIndex(int index) const;

    // Replaces the preset-location lists and the parameter table with those
    // of the model identification found (model number, firmware number and
    // the two name lists): three user presets, a toggle position and a
    // factory engine per name, the model's parameter rows. Sends nothing.
    void buildModelTables();

    // Identification of a 128-preset model by its layout; the '2' reply's
    // bytes, or nothing. Level readings go to takeLevelReadings.
    std::vector<std::uint8_t> identifyPresetMemoryModel(const InfoReplyLayout& layout);
    // The members with level meters read them from a '2' reply (38 bytes).
    virtual void takeLevelReadings(std::span<const std::uint8_t> reply);

    // "1.05" for major 1, minor 5; "1.10" for minor 10; "1.123" for 123.
    static wxString firmwareVersionText(int major, int minor);
    // The version text as a number to two decimals (halves away from zero);
    // 0 when it does not parse.
    static double firmwareNumber(const wxString& versionText);

    // The memory map of the models with 128 preset memories, set by their
    // constructors over the family's: `fallbackPresetBase` holds the factory
    // copies of locations 0-5 (0: none).
    void use128PresetMemoryMap(int fallbackPresetBase, int firmwareImageSize, const GlobalsForm& globals);

private:
    wxDECLARE_DYNAMIC_CLASS(TY24X_USB);
};
