#pragma once
// The whole content of a file, read as bytes.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace orvel::cloud::test {

// Empty when the file cannot be read.
inline std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace orvel::cloud::test
