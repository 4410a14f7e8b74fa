#pragma once
// What the device and controller backup tests share: the files they read and
// write, and the style the backup commands open their progress windows with.

#include "base/Prompts.h"

#include <wx/string.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace orvel::test {

inline constexpr long kProgressStyle = kProgressAppModal | kProgressAutoHide;

// The file's bytes; empty when it cannot be read.
inline std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The path as a file dialog hands it to the program.
inline wxString wx(const std::filesystem::path& path) { return wxString::FromUTF8(path.string()); }

}  // namespace orvel::test
