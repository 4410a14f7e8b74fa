// The two coefficient tables the editor writes each time it is made, online
// and offline: their text against a computation of their own, where they go
// (the user's data folder, never the working directory), a link planted at
// a table's place (replaced, not followed), and a folder that cannot take
// them (the editor opens all the same).

#include "QuintarTestFormulas.h"
#include "QuintarTestRig.h"
#include "editors/quintar/QuintarCoefficientFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace orvel::test {
namespace {

namespace fs = std::filesystem;
using formulas::truncatedWord;
using quintar::kHighPassCoefficientFile;
using quintar::kLowPassCoefficientFile;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One table: 255 logarithmic steps from `low` to `high`, each a second-order
// stage at 48000 Hz with Q 1, written a1, a2, b0, b1, b2.
std::string expectedTable(bool highPass) {
    const double low = highPass ? 10 : 500;
    const double high = highPass ? 1000 : 20000;
    std::string text;
    for (int step = 0; step <= 254; ++step) {
        const double f = low * std::pow(2.0, std::log(high / low) / std::log(2.0) / 254 * step);
        const double w0 = 6.28318530718 * f / 48000;
        const double alpha = std::sin(w0) / 2;
        const double a0 = 1 + alpha;
        const double a1 = -2 * std::cos(w0) / a0;
        const double a2 = (1 - alpha) / a0;
        const double b1 = highPass ? -(1 + std::cos(w0)) / a0 : (1 - std::cos(w0)) / a0;
        const double b0 = highPass ? -b1 / 2 : b1 / 2;
        for (const double c : {a1, a2, b0, b1, b0}) {
            char line[16];
            std::snprintf(line, sizeof line, "0x%08X,\r\n", static_cast<unsigned>(truncatedWord(c)));
            text += line;
        }
    }
    return text;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find("\r\n", at);
        if (end == std::string::npos) {
            lines.push_back(text.substr(at));
            break;
        }
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

// A coefficient word as the line shows it.
std::uint32_t wordOfLine(const std::string& line) {
    return static_cast<std::uint32_t>(std::stoul(line.substr(2, 8), nullptr, 16));
}

class QuintarCoefficientFiles : public QuintarRig {
protected:
    fs::path folder() const { return quintar::coefficientFolder(); }

    Emulated253 pedal;  // outlives the editor, which goes in TearDown
};

TEST_F(QuintarCoefficientFiles, BothTablesAreWrittenIntoTheUsersDataFolderOnlineAndOffline) {
    const bool inWorkingFolderBefore = fs::exists(kHighPassCoefficientFile) || fs::exists(kLowPassCoefficientFile);
    for (const bool online : {true, false}) {
        SCOPED_TRACE(online ? "online" : "offline");
        fs::remove_all(folder());
        construct(online ? &pedal : nullptr);
        ASSERT_TRUE(fs::path(folder()).string().rfind(home.path().string(), 0) == 0) << folder();
        EXPECT_EQ(readFile(folder() / kHighPassCoefficientFile), expectedTable(true));
        EXPECT_EQ(readFile(folder() / kLowPassCoefficientFile), expectedTable(false));
        TearDown();
        frame = nullptr;
    }
    if (!inWorkingFolderBefore) {
        EXPECT_FALSE(fs::exists(kHighPassCoefficientFile)) << "nothing in the working directory";
        EXPECT_FALSE(fs::exists(kLowPassCoefficientFile));
    }
}

TEST_F(QuintarCoefficientFiles, TheTablesShape) {
    for (const bool highPass : {true, false}) {
        SCOPED_TRACE(highPass ? "high pass" : "low pass");
        const std::string text = quintar::coefficientFileText(highPass);
        const std::vector<std::string> lines = linesOf(text);
        ASSERT_EQ(lines.size(), 1275u);
        for (const std::string& line : lines) {
            ASSERT_EQ(line.size(), 11u) << line;
            ASSERT_EQ(line.substr(0, 2), "0x");
            ASSERT_EQ(line.back(), ',');
        }
        EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
        // The first stage (10 or 500 Hz): a1 and b1 negative for the high
        // pass (28-bit words, bits 24 to 27 set), a1 alone for the low pass.
        EXPECT_EQ(wordOfLine(lines[0]) & 0xFF000000u, 0x0F000000u) << "a1";
        EXPECT_EQ(wordOfLine(lines[3]) & 0xFF000000u, highPass ? 0x0F000000u : 0u) << "b1";
        EXPECT_EQ(wordOfLine(lines[2]) & 0xFF000000u, 0u) << "b0";
    }
    // Step 254 is the top of each range: the stage of 1000 Hz and of 20000 Hz.
    const auto lastStage = [](bool highPass) {
        const auto lines = linesOf(quintar::coefficientFileText(highPass));
        return std::vector<std::string>(lines.end() - 5, lines.end());
    };
    const double w1000 = 6.28318530718 * 1000 / 48000;
    const double w20000 = 6.28318530718 * 20000 / 48000;
    EXPECT_EQ(wordOfLine(lastStage(true)[0]), truncatedWord(-2 * std::cos(w1000) / (1 + std::sin(w1000) / 2)));
    EXPECT_EQ(wordOfLine(lastStage(false)[0]), truncatedWord(-2 * std::cos(w20000) / (1 + std::sin(w20000) / 2)));
}

TEST_F(QuintarCoefficientFiles, ALinkPlantedAtATablesPlaceIsReplacedNotFollowed) {
    fs::create_directories(folder());
    const fs::path victim = home.path() / "victim.txt";
    {
        std::ofstream out(victim);
        out << "keep me";
    }
    fs::create_symlink(victim, folder() / kHighPassCoefficientFile);
    construct(nullptr);
    EXPECT_EQ(readFile(victim), "keep me");
    EXPECT_FALSE(fs::is_symlink(folder() / kHighPassCoefficientFile));
    EXPECT_EQ(readFile(folder() / kHighPassCoefficientFile), expectedTable(true));
    // No temporary file is left beside the tables.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder())) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{kHighPassCoefficientFile, kLowPassCoefficientFile}));
}

// A file where the folder should be: nothing can be written there. The
// editor opens and works; no table appears anywhere.
TEST_F(QuintarCoefficientFiles, AFolderThatCannotTakeThemLeavesTheEditorOpening) {
    fs::remove_all(folder());
    fs::create_directories(folder().parent_path());
    {
        std::ofstream blocker(folder());
        blocker << "not a folder";
    }
    EXPECT_FALSE(quintar::writeCoefficientFiles(folder()));
    construct(&pedal);
    EXPECT_NE(editor->GetScrolledWindow(), nullptr);
    EXPECT_TRUE(fs::is_regular_file(folder()));
    EXPECT_EQ(readFile(folder()), "not a folder");
    editor->SendUserParam(10, 1);
    EXPECT_EQ(stream(), (std::vector<std::string>{"user 10 1 0"})) << "the editor works";
}

}  // namespace
}  // namespace orvel::test
