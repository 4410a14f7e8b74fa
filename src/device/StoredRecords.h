#pragma once
// The records a device object keeps about its model (preset locations, the
// parameter table) and the layouts of the records the device base reads from
// flash: the version information record, the preset record and the MIDI CC
// map record.

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// One preset memory location. Model constructors fill number, name, label,
// address, kind and readOnly; readPresetAt refreshes the stored-record fields;
// the list* fields belong to the device preset list.
struct TYPresetLocation {
    int number = 0;      // the byte recallPreset and savePreset send
    bool valid = false;  // a stored preset record was found (or the location was saved)
    bool hasName = false;
    wxString name;
    bool listFlag = false;
    std::vector<std::uint8_t> data;       // the stored preset data, exactly as long as its record says
    int address = 0;                      // flash address of the location's record
    int readOnly = 0;                     // factory engines: the preset list refuses to save here
    int kind = 0;                         // 0 user preset, 1 preset selector position, 2 factory engine or preset
    std::vector<std::uint8_t> nameBytes;  // the 32 name bytes as stored
    wxString listName;
    bool listNameSet = false;
    wxString label;   // the selector position's or engine's name
    int version = 0;  // data version: byte 7 of the record header
    bool listModified = false;
};

// One row of a model's parameter table, as the MIDI map editor lists it.
struct TYParamInfo {
    TYParamInfo(const wxString& label, int id, int cc) : name(label), paramId(id), defaultCC(cc) {}

    wxString name;
    int paramId;    // what the model's parameter command sends and a MIDI map entry holds
    int defaultCC;  // controller number in the default MIDI map; -1 = none
};

namespace orvel {

inline constexpr int kFlashSectorSize = 4096;
inline constexpr int kFlashChunkSize = 32;  // bytes per flash read or write request
inline constexpr int kBlockHeaderSize = 32;
inline constexpr int kStoredNameSize = 32;

// Whether a stored record of `recordSize` bytes (header included) from
// `address` stays in the address's sector, as every record does.
bool recordStaysInSector(int address, int recordSize);

// A name as a device stores it in a fixed field of `bytes` UTF-8 bytes: the
// whole characters that fit, padded with blanks to exactly that many bytes,
// so a character is never cut in half.
wxString fitNameToBytes(const wxString& name, std::size_t bytes);

inline constexpr std::uint16_t kPresetBlockId = 0xEE37;
inline constexpr std::uint16_t kMidiMapBlockId = 0xCF92;
inline constexpr std::uint16_t kGlobalsBlockId = 0xAA87;
inline constexpr std::uint16_t kRawBlockId = 0xFFFF;  // data written without a block header
inline constexpr int kMidiMapSize = 128;

// What a checked read of a device's MIDI map found. `map` is the map the
// device goes by, kMidiMapSize bytes, or empty when there is none to show.
struct MidiMapRead {
    enum class State {
        User,       // the user's map, read whole and as its record describes it
        NoUserMap,  // no user map: the default map where the device keeps one, else empty
        Damaged,    // a user map record is there but its length or sum is wrong (a write
                    // cut short): the default map where the device keeps one, else empty
        Failed,     // an exchange failed: no map, since what the device holds is unknown
    };
    State state = State::Failed;
    std::vector<std::uint8_t> map;
};

// The version text of a version information record ("1.05" for version 1.5,
// "1.12" for 1.12); empty when the bytes do not start with the record's magic
// BB 88 or are shorter than its version fields.
wxString versionRecordText(std::span<const std::uint8_t> record);

// A stored 32-byte preset name as text. The name was written as UTF-8 cut at
// byte 32, so a character split by the cut is dropped; bytes that are not
// UTF-8 at all are read as Latin-1 rather than lost. Stops at the first 0.
wxString decodeStoredName(std::span<const std::uint8_t> bytes);

}  // namespace orvel
