#pragma once
// Macro messages as text: the comma-separated hexadecimal bytes that the
// clipboard carries between macros and that the macro editor takes for a
// System Exclusive message.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace orvel::midi {

// The pieces between commas, in order. An empty piece between two commas
// counts; after a final comma there is none; an empty text has none.
std::vector<std::string> commaPieces(const std::string& text);

// Pasted text: every piece read as a hexadecimal number from its start, as
// the C library's strtol reads one (leading blanks, a sign and "0x" taken;
// reading stops at the first other character; no digits read as 0), its low
// eight bits kept whether or not the whole piece was a number.
std::vector<std::uint8_t> pastedBytes(const std::string& text);

// A System Exclusive text: every piece must be a hexadecimal number to its
// end (a blank after the digits is not), and the bytes must form one framed
// message.
enum class SysExTextError { none, formatting, framing };
struct SysExText {
    std::vector<std::uint8_t> bytes;  // empty on an error
    SysExTextError error = SysExTextError::none;
};
SysExText parseSysExText(const std::string& text);

// One System Exclusive message: 0xF0 first and the first 0xF7 last. Bytes
// after an earlier 0xF7 would not read back as the same message.
bool isFramedSysEx(std::span<const std::uint8_t> bytes);

}  // namespace orvel::midi
