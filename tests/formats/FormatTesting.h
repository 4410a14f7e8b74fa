#pragma once
// Helpers for the tests of the device files: byte runs put together, and
// records written as the backup and programming files lay them out.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace orvel::test {

// `a` followed by `b`.
inline std::vector<std::uint8_t> concat(std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One record as the writers lay it out: each item a line ending in ";",
// CR LF line ends unless `eol` says otherwise.
inline std::string record(std::initializer_list<std::string> items, const std::string& eol = "\r\n") {
    std::string text = "START_DATA" + eol;
    for (const std::string& item : items) {
        text += item + ";" + eol;
    }
    return text + "END_DATA" + eol;
}

}  // namespace orvel::test
