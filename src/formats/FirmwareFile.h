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
