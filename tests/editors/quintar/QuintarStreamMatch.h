#pragma once
// Comparing what the pedal got with an expected stream whose words come
// from independent floating-point formulas: every step must match in kind,
// address or index and word count, and each word may differ from the
// expected one by at most one unit (the last bit of a truncated product can
// fall either way when a formula is evaluated in another order).

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace orvel::test {

inline std::vector<std::string> tokensOf(const std::string& step) {
    std::istringstream in(step);
    std::vector<std::string> tokens;
    for (std::string t; in >> t;) {
        tokens.push_back(t);
    }
    return tokens;
}

// Whether two decoded steps match, words within one unit.
inline bool stepsMatch(const std::string& found, const std::string& expected) {
    const auto f = tokensOf(found);
    const auto e = tokensOf(expected);
    if (f.size() != e.size() || f.empty() || f[0] != e[0]) {
        return false;
    }
    const bool hasWords = f[0] == "dsp" || f[0] == "biquad" || f[0] == "words4";
    for (std::size_t i = 1; i < f.size(); ++i) {
        if (!hasWords || i == 1) {
            if (f[i] != e[i]) {
                return false;
            }
            continue;
        }
        const auto a = static_cast<std::int64_t>(std::stoul(f[i], nullptr, 16));
        const auto b = static_cast<std::int64_t>(std::stoul(e[i], nullptr, 16));
        if (a - b > 1 || b - a > 1) {
            return false;
        }
    }
    return true;
}

inline std::string joined(const std::vector<std::string>& steps) {
    std::string text;
    for (const auto& s : steps) {
        text += "\n    " + s;
    }
    return text.empty() ? "\n    (nothing)" : text;
}

inline ::testing::AssertionResult streamsMatch(const std::vector<std::string>& found,
                                               const std::vector<std::string>& expected) {
    bool same = found.size() == expected.size();
    for (std::size_t i = 0; same && i < found.size(); ++i) {
        same = stepsMatch(found[i], expected[i]);
    }
    if (same) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "found:" << joined(found) << "\nexpected:" << joined(expected);
}

}  // namespace orvel::test
