#include "midi/MacroText.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace orvel::midi {

std::vector<std::string> commaPieces(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t comma = text.find(',', start);
        if (comma == std::string::npos) {
            pieces.push_back(text.substr(start));
            break;
        }
        pieces.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return pieces;
}

std::vector<std::uint8_t> pastedBytes(const std::string& text) {
    std::vector<std::uint8_t> bytes;
    for (const std::string& piece : commaPieces(text)) {
        const long value = std::strtol(piece.c_str(), nullptr, 16);
        bytes.push_back(static_cast<std::uint8_t>(static_cast<unsigned long>(value) & 0xFF));
    }
    return bytes;
}

SysExText parseSysExText(const std::string& text) {
    SysExText result;
    for (const std::string& piece : commaPieces(text)) {
        char* end = nullptr;
        errno = 0;
        const long value = std::strtol(piece.c_str(), &end, 16);
        const bool readToEnd = end == piece.c_str() + piece.size();
        if (piece.empty() || end == piece.c_str() || !readToEnd || errno == ERANGE) {
            return {{}, SysExTextError::formatting};
        }
        result.bytes.push_back(static_cast<std::uint8_t>(static_cast<unsigned long>(value) & 0xFF));
    }
    if (!isFramedSysEx(result.bytes)) {
        return {{}, SysExTextError::framing};
    }
    return result;
}

bool isFramedSysEx(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 2 || bytes.front() != 0xF0) {
        return false;
    }
    const auto end = std::find(bytes.begin(), bytes.end(), std::uint8_t{0xF7});
    return end == bytes.end() - 1;
}

}  // namespace orvel::midi
