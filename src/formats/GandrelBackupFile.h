#pragma once
// The foot controller's memory backup (".gdbf"): plain text, one line per 32
// bytes of the 64 KB memory in address order, each byte as two upper-case
// hexadecimal digits, "\r\n" after every line. No header, no checksum: the
// file is the memory and nothing else, 2048 x 66 = 135,168 bytes.
//
// A backup is outside input that ends up in the controller's settings, so
// the reader takes a file only when every one of its 2048 lines is whole;
// anything else is refused before a single byte would reach the device.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orvel {

inline constexpr std::size_t kGandrelBackupLineBytes = 32;
inline constexpr std::size_t kGandrelBackupLines = 2048;
inline constexpr std::size_t kGandrelBackupMemoryBytes = kGandrelBackupLines * kGandrelBackupLineBytes;
// A line's digits, without its line end.
inline constexpr std::size_t kGandrelBackupLineDigits = 2 * kGandrelBackupLineBytes;
// What the writer makes of the whole memory.
inline constexpr std::size_t kGandrelBackupFileBytes = kGandrelBackupLines * (kGandrelBackupLineDigits + 2);
// Larger files are refused unread: ample room for edited line ends and
// blank lines, and far from what could tie up the program.
inline constexpr std::size_t kMaxGandrelBackupFileBytes = 1024 * 1024;

inline constexpr const char* kGandrelBackupFilter = "Gandrel Backup Files (*.gdbf)|*.gdbf";

using GandrelBackupMemory = std::array<std::uint8_t, kGandrelBackupMemoryBytes>;

// Appends one line to `out`: the bytes (32 in a backup) as upper-case hex
// pairs, then "\r\n".
void appendGandrelBackupLine(std::string& out, std::span<const std::uint8_t> bytes);

// The memory a backup text holds. Line ends may be CR LF, LF or CR; empty
// lines are dropped, trailing blanks and tabs of a line are stripped, and a
// UTF-8 byte-order mark at the start is passed over. What remains must be
// exactly 2048 lines of exactly 64 hex digits (either case); anything else is
// no backup.
std::optional<GandrelBackupMemory> parseGandrelBackup(std::string_view text);

// Reads and parses a backup file. Nothing when it is no regular file (refused
// unopened), cannot be read, is larger than kMaxGandrelBackupFileBytes
// (refused without reading it whole) or is no backup.
std::optional<GandrelBackupMemory> readGandrelBackupFile(const std::filesystem::path& path);

}  // namespace orvel
