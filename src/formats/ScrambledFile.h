#pragma once
// Programming files come as plain text or scrambled with a byte-wise XOR
// sequence. A file whose text holds "START_DATA" is plain; any other file is
// descrambled before it is read. The scrambling only keeps the files from
// being edited casually: it is no protection, and the key is no secret.

#include <wx/file.h>
#include <wx/string.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The key starts at `start` for every file, goes up by one per byte, and goes
// back to `start` when it reaches `limit`. Scrambled files are made with the
// same pair, so changing it makes every existing scrambled file unreadable.
struct ScrambleKey {
    std::uint8_t start;
    std::uint8_t limit;
};
inline constexpr ScrambleKey kScrambleKey{0x3D, 0xE9};

// No programming file comes near this (the largest are about 3 MB of text), and
// decoding a file costs several times its size in memory and seconds of time,
// so a larger file is refused before any of it is read.
inline constexpr wxFileOffset kMaxProgrammingFileSize = 8 * 1024 * 1024;

// Applies the XOR sequence in place, from the key's start value. The sequence
// is its own inverse: applying it twice gives the bytes back.
void scrambleBytes(std::span<std::uint8_t> bytes);

// Reads the whole file from its start (wherever its position was), descrambles
// it and returns it as text (UTF-8; bytes that are not UTF-8 are read as
// Latin-1). An empty, unreadable or oversized file gives an empty text.
wxString readScrambledFile(wxFile& file);

// The text of a programming or firmware file: read with a byte-order mark when
// there is one and as UTF-8 otherwise; descrambled when it lacks "START_DATA".
// False when the path is no regular file (a FIFO or a folder is refused
// without being opened), the file cannot be opened or read, or is larger than
// kMaxProgrammingFileSize; in that last case `error`, when given, gets a
// message for the user (it is left empty otherwise).
bool readProgrammingFileText(const wxString& path, wxString& text, wxString* error = nullptr);

// The same text as readProgrammingFileText gives, as UTF-8, for readers that
// work on the bytes. A plain or scrambled UTF-8 file is used as it is, with no
// wide copy of it; a file behind a byte-order mark or in Latin-1 is decoded as
// readProgrammingFileText decodes it. The same results and messages.
bool readProgrammingFileUtf8(const wxString& path, std::string& text, wxString* error = nullptr);

// A programming file's text in the UTF-8 form readProgrammingFileUtf8 gives,
// and back. A character that no Unicode text holds (only a damaged UTF-32 file
// gives one) is kept, in UTF-8's longer forms of old, so that nothing read
// from a file changes on the way.
std::string programmingTextUtf8(const wxString& text);
wxString programmingTextFromUtf8(std::string_view utf8);
