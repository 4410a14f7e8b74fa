#pragma once
// The foot controller's macros: short named lists of MIDI 1.0 messages that
// the controller sends when a scene, a panel or a footswitch calls one.
//
// MidiMacroMessage is one message as the editor holds it; MacroRecord is a
// macro's 64-byte slot in the controller's memory, whose message bytes are
// the raw messages back to back. Records come from the device, whose memory
// may be erased or written by something else: decoding bounds everything by
// the 50-byte message area and ends at the first byte that starts no
// complete message.

#include <wx/string.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace orvel::midi {

// The values of MidiMacroMessage::type. Start, Stop and Continue are 6, 7 and
// 8, while their status bytes run 0xFA, 0xFB, 0xFC in MIDI's own order.
enum MidiMessageType : std::int32_t {
    kControlChange = 0,
    kProgramChange = 1,
    kNoteOn = 2,
    kNoteOff = 3,
    kPitchBend = 4,
    kSystemExclusive = 5,
    kStart = 6,
    kStop = 7,
    kContinue = 8,
    kSongPosition = 9,
    kSongSelect = 10,
};

class MidiMacroMessage {
public:
    // How many data bytes a message holds depends on how it was built: the
    // editor and fromRawBytes give every message two; a macro read from
    // memory gives Song Select one and Start, Stop and Continue none. Either
    // way the message encodes the same.
    explicit MidiMacroMessage(std::int32_t type);
    MidiMacroMessage(std::int32_t type, std::uint8_t data1);
    // A System Exclusive message: `sysexBytes` from 0xF0 to 0xF7, both included.
    MidiMacroMessage(std::int32_t type, std::vector<std::uint8_t> sysexBytes);
    MidiMacroMessage(std::int32_t type, std::uint8_t channel, std::uint8_t data1);
    MidiMacroMessage(std::int32_t type, std::uint8_t channel, std::uint8_t data1, std::uint8_t data2);

    // One message whose first byte is its status byte; bytes after those its
    // type needs are ignored. Data bytes of 0x80 or more read as 0. Not
    // valid (and of no type) when the bytes are too few or the first starts
    // no message the controller keeps; a SysEx message takes all the bytes
    // as they are.
    static MidiMacroMessage fromRawBytes(std::span<const std::uint8_t> bytes);

    // Bytes the message takes in a macro; 0 for an unknown type.
    std::int32_t byteLength() const;
    // One line for the macro's message list; empty for an unknown type.
    std::string describe() const;
    // The raw MIDI bytes, byteLength() of them.
    std::vector<std::uint8_t> encode() const;
    // The bytes in upper-case hexadecimal, joined by ", ", as the clipboard
    // and macro files carry a message; channel messages and Song Position
    // and Song Select show every data byte the message holds.
    std::string hexText() const;

    bool operator==(const MidiMacroMessage&) const = default;

    std::int32_t type = 0;
    std::vector<std::uint8_t> data;
    std::vector<std::uint8_t> sysex;
    std::uint8_t channel = 0;
    std::uint8_t valid = 0;

private:
    MidiMacroMessage() = default;
    std::uint8_t dataByte(std::size_t i) const { return i < data.size() ? data[i] : 0; }
};

// Macro n: its whole 64-byte slot.
struct MacroRecord {
    static constexpr std::size_t kSize = 64;
    static constexpr std::size_t kNameWidth = 10;
    static constexpr std::size_t kMessageAreaSize = 50;

    std::array<std::uint8_t, 2> reserved{};
    std::uint8_t number = 0;
    std::array<std::uint8_t, kNameWidth> name{};
    std::array<std::uint8_t, kMessageAreaSize> messageBytes{};
    std::uint8_t usedLength = 0;

    // The record in `bytes` (at least kSize of them) with its number set to
    // `n`; nothing when the bytes are too few.
    static std::optional<MacroRecord> decode(std::span<const std::uint8_t> bytes, int n);
    std::vector<std::uint8_t> encode() const;

    wxString nameText() const;
    void setName(const wxString& text);

    bool operator==(const MacroRecord&) const = default;
};

// The messages of a macro's message area: from byte 0 while below
// `usedLength` (taken as at most the area's size). Channel messages keep
// their data bytes as stored; Song Position's read as 0 from 0x80 on.
// Decoding ends at a byte that starts no message, at a SysEx without its
// 0xF7 in the used bytes, and at a message whose bytes would reach past the
// used length; nothing outside `area` is read.
std::vector<MidiMacroMessage> decodeMacroMessages(std::span<const std::uint8_t> area, std::size_t usedLength);
std::vector<MidiMacroMessage> decodeMacro(const MacroRecord& record);

// Puts `messages` into the record's message area: their encoded bytes in
// order, zeros after them, and their total as the used length. A message
// that would no longer fit in the area is left out with all after it; false
// then, true when every message is stored.
bool encodeMacro(MacroRecord& record, std::span<const MidiMacroMessage> messages);

// A macro's messages take at most 49 of the area's 50 bytes: a change that
// would bring their total to kMacroLimit or more is refused.
inline constexpr std::int32_t kMacroLimit = 50;
// What the user is told when a message does not fit.
inline constexpr const char* kMacroLimitText =
    "Could not add MIDI Message.  Not enough memory available in this Macro.";
inline constexpr const char* kMacroLimitCaption = "Macro Limit!";
// Whether a macro of `messages` may take a message of `newLength` bytes in
// place of one of `oldLength` (0 when adding).
bool macroHasRoomFor(std::span<const MidiMacroMessage> messages, std::int32_t newLength, std::int32_t oldLength = 0);

}  // namespace orvel::midi
