#pragma once
// The application firmware image of a programming file's FIRMWARE record.

#include <wx/string.h>

#include <cstdint>
#include <vector>

// No device's firmware image is larger; a larger SIZE marks a broken file.
inline constexpr int kMaxFirmwareImageSize = 1024 * 1024;

// The FIRMWARE record's Intel HEX data records as bytes, exactly as many as its
// SIZE line says. Empty when the file cannot be read, lacks "FIRMWARE" or
// "END_DATA", gives a SIZE outside 1..kMaxFirmwareImageSize, or when the records
// do not give exactly SIZE bytes. A file too large to be a programming file is
// not read, and `error`, when given, says so (see readProgrammingFileText).
std::vector<std::uint8_t> readFirmwareFile(const wxString& path, wxString* error = nullptr);

// A firmware section read with every record checked, or why it was refused.
struct CheckedFirmwareSection {
    std::vector<std::uint8_t> bytes;  // exactly SIZE bytes; empty when refused
    int size = -1;                    // the SIZE line's value; -1 without a section
    wxString refusal;                 // empty when the section was read
    bool ok() const { return refusal.empty(); }
};

// Reads the section that starts at the first occurrence of `kind` in `text`
// (a whole file's text, or the section alone) and ends at the first
// "END_DATA" after it. Its first line is the kind line, its second "SIZE=n";
// every further line that is not blank must be an Intel HEX data record of 16
// bytes: ":", byte count 10, a four-digit address, type 00, 32 hex digits and
// a checksum that brings the record's bytes to 0 mod 256. Refused unless there
// are exactly n / 16 such records and n is a positive multiple of 32 no larger
// than kMaxFirmwareImageSize. The records' addresses are not checked: the
// format gives no rule for them. The damage this catches (a changed digit, a
// lost record) would otherwise be written and then verified against the
// damaged file's own checksum.
CheckedFirmwareSection readFirmwareSectionChecked(const wxString& text, const wxString& kind = "FIRMWARE");
