// The foot controller's ".gdbf" backup text: how a line is written, which
// edits of a backup the reader still takes (line ends, blank lines, case,
// trailing blanks) and which files it refuses whole.

#include "formats/GandrelBackupFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace orvel {
namespace {

namespace fs = std::filesystem;

// A memory whose every line differs from every other, so a line lost,
// doubled or moved shows.
GandrelBackupMemory distinctMemory() {
    GandrelBackupMemory memory{};
    for (std::size_t i = 0; i < memory.size(); ++i) {
        memory[i] = static_cast<std::uint8_t>(i * 7 + (i >> 8) * 13);
    }
    return memory;
}

// The lines as the reader must see them, each followed by `lineEnd`, written
// here with printf's own "%02X" rather than the writer under test.
std::string backupText(const GandrelBackupMemory& memory, const std::string& lineEnd = "\r\n",
                       std::size_t lines = kGandrelBackupLines) {
    std::string text;
    for (std::size_t line = 0; line < lines; ++line) {
        for (std::size_t i = 0; i < kGandrelBackupLineBytes; ++i) {
            // Two digits and the terminating NUL that snprintf writes fill the three characters
            // exactly.
            char pair[3];
            std::snprintf(pair, sizeof pair, "%02X", memory[(line * kGandrelBackupLineBytes + i) % memory.size()]);
            text += pair;
        }
        text += lineEnd;
    }
    return text;
}

// tolower takes a value in unsigned char's range, so the cast keeps a negative char out of it.
// Digits, CR and LF come back unchanged, and the line structure survives.
std::string lowerCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// `text` with line `line` (from 0, CR LF lines of 66 characters) changed by `edit`.
template <class Edit>
std::string withLine(std::string text, std::size_t line, Edit edit) {
    // A line is 64 digits, two for each of 32 bytes, and then CR LF. The edit sees only the
    // digits, so it can lengthen or shorten the line without touching its line end.
    std::string body = text.substr(line * 66, 64);
    edit(body);
    return text.replace(line * 66, 64, body);
}

TEST(GandrelBackupLine, IsUpperCaseHexPairsWithCrLf) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        std::string line;
    };
    const Case cases[] = {
        {{10}, "0A\r\n"},
        {{255}, "FF\r\n"},
        {{0}, "00\r\n"},
        {{0x01, 0x9C, 0xB0, 0x7F}, "019CB07F\r\n"},
    };
    for (const Case& c : cases) {
        // The text already in the string must still be there afterwards, which shows that the
        // writer appends and does not assign.
        std::string out = "kept";
        appendGandrelBackupLine(out, c.bytes);
        EXPECT_EQ(out, "kept" + c.line);
    }
}

TEST(GandrelBackupLine, TheWholeMemoryMakesTheFileAndReadsBack) {
    const GandrelBackupMemory memory = distinctMemory();
    std::string text;
    for (std::size_t line = 0; line < kGandrelBackupLines; ++line) {
        appendGandrelBackupLine(text, std::span(memory).subspan(line * 32, 32));
    }
    // 2048 lines of 66 characters make 135168. The literal stands apart from the constants the
    // loop uses, so a change of the line count or line length shows here.
    EXPECT_EQ(text.size(), 135168u);
    EXPECT_EQ(text, backupText(memory));
    EXPECT_TRUE(parseGandrelBackup(text) == memory);
}

TEST(GandrelBackupReader, TakesTheEditsATextEditorMakes) {
    const GandrelBackupMemory memory = distinctMemory();
    const std::string crlf = backupText(memory);
    std::string blankLines;
    for (std::size_t line = 0; line < kGandrelBackupLines; ++line) {
        // Even lines are followed by one empty line, odd ones by two empty lines and one that
        // holds only blanks and a tab. The 66 characters taken from the text already include the
        // line's own CR LF.
        blankLines += crlf.substr(line * 66, 66) + (line % 2 == 0 ? "\r\n" : "\n\n  \t\r\n");
    }
    struct Case {
        const char* name;
        std::string text;
    };
    // All of these texts stand for the same bytes, so one comparison with the original memory
    // serves them all. A lone CR has to end a line just as LF and CR LF do, and the last line may
    // go without its two end characters.
    const Case cases[] = {
        {"as written", crlf},
        {"line feeds only", backupText(memory, "\n")},
        {"carriage returns only", backupText(memory, "\r")},
        {"blank lines between the lines, some holding blanks", "\n\r\n" + blankLines},
        {"lower-case digits", lowerCase(crlf)},
        {"trailing blanks and tabs", backupText(memory, " \t \r\n")},
        {"no line end after the last line", crlf.substr(0, crlf.size() - 2)},
        {"a UTF-8 byte-order mark", "\xEF\xBB\xBF" + crlf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(parseGandrelBackup(c.text) == memory);
    }
}

TEST(GandrelBackupReader, RefusesAnythingButWholeLines) {
    const GandrelBackupMemory memory = distinctMemory();
    const std::string good = backupText(memory);
    struct Case {
        const char* name;
        std::string text;
    };
    // Most edits leave the rest of the file good, so one defect alone decides. The 62-digit line
    // is whole pairs but one byte short; "-1" and "0x" are pairs that a lenient number parser
    // would take; the leading blank replaces a digit, so the line keeps its 64 characters. Cutting
    // three characters off the end removes CR LF and one digit, where cutting two is still
    // accepted.
    const Case cases[] = {
        {"empty", ""},
        {"2047 lines", backupText(memory, "\r\n", 2047)},
        {"2049 lines", backupText(memory, "\r\n", 2049)},
        {"a line of 63 digits", withLine(good, 700, [](std::string& l) { l.pop_back(); })},
        {"a line of 65 digits", withLine(good, 700, [](std::string& l) { l += '0'; })},
        {"a line of 62 digits", withLine(good, 700, [](std::string& l) { l.resize(62); })},
        {"a pair that is not hex", withLine(good, 3, [](std::string& l) { l.replace(10, 2, "G1"); })},
        {"a low digit that is not hex", withLine(good, 3, [](std::string& l) { l.replace(10, 2, "1z"); })},
        {"a sign", withLine(good, 3, [](std::string& l) { l.replace(0, 2, "-1"); })},
        {"a 0x prefix", withLine(good, 3, [](std::string& l) { l.replace(0, 2, "0x"); })},
        {"a blank inside a line", withLine(good, 2047, [](std::string& l) { l[31] = ' '; })},
        {"leading blanks", withLine(good, 5, [](std::string& l) { l = " " + l.substr(1); })},
        {"a NUL byte", withLine(good, 9, [](std::string& l) { l[0] = '\0'; })},
        {"the last line cut short", good.substr(0, good.size() - 3)},
        {"a UTF-16 byte-order mark", "\xFF\xFE" + good},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(parseGandrelBackup(c.text));
    }
}

class GandrelBackupFileRead : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder, which TearDown deletes with all it holds.
        m_folder = fs::temp_directory_path() / ("orvel-gdbf-" + std::to_string(::getpid()));
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    fs::path write(const std::string& text) const {
        const fs::path path = m_folder / "memory.gdbf";
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the caller opens the path. Binary mode keeps the line ends as given, and
        // truncation lets the cases reuse one file name.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        return path;
    }

    fs::path m_folder;
};

TEST_F(GandrelBackupFileRead, HoldsToTheSizeCapBeforeParsing) {
    const GandrelBackupMemory memory = distinctMemory();
    const std::string good = backupText(memory);
    // A backup padded with blank lines reads exactly as the backup itself,
    // so only the file's size decides.
    struct Case {
        const char* name;
        std::size_t size;
        bool read;
    };
    // A size here must not be below good.size(), 135168: the padding is an unsigned difference and
    // would wrap to a huge count. The first case pads with nothing.
    const Case cases[] = {
        {"a plain backup", good.size(), true},
        {"padded to 1 MiB", kMaxGandrelBackupFileBytes, true},
        {"one byte over 1 MiB", kMaxGandrelBackupFileBytes + 1, false},
        {"2 MiB", 2 * kMaxGandrelBackupFileBytes, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<GandrelBackupMemory> read =
            readGandrelBackupFile(write(good + std::string(c.size - good.size(), '\n')));
        EXPECT_EQ(read.has_value(), c.read);
        // A refused file holds no value to dereference, and the expectation above does not stop
        // the test when it fails.
        if (read) {
            EXPECT_TRUE(*read == memory);
        }
    }
    // Paths that cannot be read as a file give an empty result too, so callers have one kind of
    // failure to handle.
    EXPECT_FALSE(readGandrelBackupFile(m_folder / "missing.gdbf"));
    EXPECT_FALSE(readGandrelBackupFile(m_folder)) << "a folder is no backup";
}

}  // namespace
}  // namespace orvel
