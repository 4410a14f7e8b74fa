#pragma once
// What a test reads back of the files the program wrote.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace orvel::test {

// The file's bytes; empty when it cannot be read.
inline std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace orvel::test
