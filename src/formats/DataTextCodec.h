#pragma once
// Byte data carried as text in backups, programming files and firmware files,
// and the KEY=value items around it.

#include <wx/string.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// How a data text is written. The numbers are part of the file formats.
enum class DataTextFormat : int {
    HexBytes = 0,              // "," list, one hex byte each, appended
    HexBytesWordSwapped = 1,   // as HexBytes, every group of 4 reversed, `length` bytes
    HexWordsBigEndian = 2,     // "," list of 32-bit hex values, most significant byte first
    HexWordsLittleEndian = 3,  // "," list of 32-bit hex values, least significant byte first
    HexRecordsPlaced = 4,      // ":" records of 16 bytes, record j at byte 16j
    DecimalAssignments = 5,    // "," list of KEY=decimal, one byte each, appended
    Hex40BigEndian = 6,        // "," list of 40-bit hex values, most significant byte first
    HexRecordsAppended = 7,    // ":" Intel HEX style records of 16 bytes, appended
    FloatsLittleEndian = 8,    // "," list of decimals as IEEE single precision, little-endian
    HexString = 9,             // a run of hex digit pairs, no separator
    HexBytesPlaced = 10,       // "," list, one hex byte each, `length` bytes
    DecimalBytesPlaced = 11,   // "," list, one decimal byte each, `length` bytes
};

// No data text is larger than this; a longer expected length gives an empty result.
inline constexpr int kMaxDataTextLength = 16 * 1024 * 1024;

// Converts a data text into `length` bytes. Returns an empty vector for an
// unknown format, a negative or oversized length, and, unless keepAnyLength is
// set, when the text does not give exactly `length` bytes. Where the text holds
// fewer entries than `length` needs, the missing bytes are 0; surplus entries
// and records are ignored.
std::vector<std::uint8_t> parseDataText(const wxString& text, int length, int format, bool keepAnyLength);
inline std::vector<std::uint8_t> parseDataText(const wxString& text, int length, DataTextFormat format,
                                               bool keepAnyLength) {
    return parseDataText(text, length, static_cast<int>(format), keepAnyLength);
}

// The checked form for data written to a device: the text must convert to
// exactly `length` bytes, every entry well formed (in a KEY=decimal list an
// empty entry repeats the byte before it, as that format defines). Nothing
// otherwise (never zero-filled or cut). Formats without a checked reader give
// nothing.
std::optional<std::vector<std::uint8_t>> parseDataTextChecked(const wxString& text, int length, DataTextFormat format);
// The same for UTF-8 text, which gives the same result as its wide form; it
// spares a large data text the wide copy.
std::optional<std::vector<std::uint8_t>> parseDataTextCheckedUtf8(std::string_view utf8, int length,
                                                                  DataTextFormat format);

// Readers of one KEY=value line. Every "=" and every occurrence of the key are
// removed (so a value containing the key's text loses it), then:
// readKeyInt reads a decimal number (0 when there is none, low 32 bits kept);
int readKeyInt(const wxString& line, const wxString& key);
// readKeyString returns the rest untrimmed, or "" when the key is not in the line;
wxString readKeyString(const wxString& line, const wxString& key);
// readKeyBool is true only when the rest is "true" in any letter case.
bool readKeyBool(const wxString& line, const wxString& key);

// Removes the first line and its "\n" from `text` and returns the line (a "\r"
// before the "\n" stays in it). Without a "\n" the whole text is returned and
// `text` stays as it was.
wxString popLine(wxString& text);
