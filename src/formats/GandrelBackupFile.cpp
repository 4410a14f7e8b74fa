#include "formats/GandrelBackupFile.h"

#include "base/RegularFile.h"

#include <fstream>
#include <system_error>

namespace orvel {

namespace {

constexpr char kUpperDigits[] = "0123456789ABCDEF";

// The value of a hex digit of either case, or -1.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

bool isTrailingBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

// Decodes one line of 64 digits into `out`; false for anything else.
bool decodeLine(std::string_view line, std::uint8_t* out) {
    if (line.size() != kGandrelBackupLineDigits) return false;
    for (std::size_t i = 0; i < kGandrelBackupLineBytes; ++i) {
        const int high = hexValue(line[2 * i]);
        const int low = hexValue(line[2 * i + 1]);
        if (high < 0 || low < 0) return false;
        out[i] = static_cast<std::uint8_t>(high << 4 | low);
    }
    return true;
}

}  // namespace

void appendGandrelBackupLine(std::string& out, std::span<const std::uint8_t> bytes) {
    for (const std::uint8_t byte : bytes) {
        out += kUpperDigits[byte >> 4];
        out += kUpperDigits[byte & 0x0F];
    }
    out += "\r\n";
}

std::optional<GandrelBackupMemory> parseGandrelBackup(std::string_view text) {
    constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
    if (text.starts_with(kUtf8Mark)) text.remove_prefix(kUtf8Mark.size());

    std::optional<GandrelBackupMemory> memory(std::in_place);
    std::size_t lines = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = at;
        while (end < text.size() && !isLineEnd(text[end])) ++end;
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        while (!line.empty() && isTrailingBlank(line.back())) line.remove_suffix(1);
        if (line.empty()) continue;
        // A 2049th line is refused here, before it could be decoded anywhere.
        if (lines == kGandrelBackupLines) return std::nullopt;
        if (!decodeLine(line, memory->data() + lines * kGandrelBackupLineBytes)) return std::nullopt;
        ++lines;
    }
    if (lines != kGandrelBackupLines) return std::nullopt;
    return memory;
}

std::optional<GandrelBackupMemory> readGandrelBackupFile(const std::filesystem::path& path) {
    if (!isRegularFile(path)) return std::nullopt;  // a FIFO would block the open
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > kMaxGandrelBackupFileBytes) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // The file may have grown since its size was taken: one byte beyond the
    // cap tells.
    std::string bytes(kMaxGandrelBackupFileBytes + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.bad()) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > kMaxGandrelBackupFileBytes) return std::nullopt;
    return parseGandrelBackup(bytes);
}

}  // namespace orvel
