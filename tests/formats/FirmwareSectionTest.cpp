// The checked reader of firmware sections: a section with any damaged,
// missing or surplus record is refused, so it never reaches a boot loader.

#include "formats/FirmwareFile.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <cctype>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The term i / 256 shifts each run of 256 bytes by one; i * 13 alone would repeat after 256. Byte
// 0 is 0 and byte 256 is 1, so data taken from the wrong run shows.
Bytes image(std::size_t size) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 13 + i / 256);
    }
    return bytes;
}

// One Intel HEX record, its checksum made to fit unless `checksumError` is set.
std::string hexRecord(unsigned count, unsigned address, unsigned type, const Bytes& data, int checksumError = 0) {
    // The count is written as given, not taken from the data, which lets a test state a count that
    // does not match. The address goes high byte first: 0x0130 becomes 01 and 30.
    std::vector<unsigned> fields{count, address >> 8 & 0xFF, address & 0xFF, type};
    fields.insert(fields.end(), data.begin(), data.end());
    std::string line = ":";
    unsigned sum = 0;
    char pair[4];
    for (unsigned f : fields) {
        std::snprintf(pair, sizeof pair, "%02X", f);
        line += pair;
        sum += f;
    }
    // The checksum brings the sum of all bytes to 0 modulo 256: a sum of 0x20 gives E0. The outer
    // mask turns 0x100 into 00 when the sum already ends in 00. An error of 1 makes it miss by
    // one.
    std::snprintf(pair, sizeof pair, "%02X", (0x100 - (sum & 0xFF) + static_cast<unsigned>(checksumError)) & 0xFF);
    return line + pair;
}

// The records of an image, one per 16 bytes, as lines.
std::vector<std::string> records(const Bytes& bytes) {
    // The image size must be a multiple of 16, since each step takes a full 16 bytes and would
    // otherwise run past the end.
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < bytes.size(); at += 16) {
        lines.push_back(
            hexRecord(16, static_cast<unsigned>(at), 0, Bytes(bytes.begin() + at, bytes.begin() + at + 16)));
    }
    return lines;
}

// SIZE is written as given, independent of the lines, so a test can make the two disagree. The
// text starts at the kind, without a START_DATA line.
std::string section(int size, const std::vector<std::string>& lines) {
    std::string text = "FIRMWARE;\r\nSIZE=" + std::to_string(size) + ";\r\n";
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return text + "END_DATA\r\n";
}

const Bytes kImage = image(64);  // four records, two boot-loader writes

struct DamageCase {
    const char* what;
    // A function, so that each damaged text is built when the loop reaches its row.
    std::function<std::string()> text;
};

TEST(FirmwareSectionTest, DamagedSectionsAreRefused) {
    const Bytes sixteen(kImage.begin(), kImage.begin() + 16);
    // Replaces one record while SIZE and the others stay sound. Replacements get a fitting
    // checksum unless the row asks for a wrong one, so a wrong type or count is not hidden behind
    // a checksum failure.
    const auto withRecord = [](std::size_t index, const std::string& replacement) {
        std::vector<std::string> lines = records(kImage);
        lines[index] = replacement;
        return section(64, lines);
    };
    const DamageCase cases[] = {
        {"one changed data digit",
         [&] {
             std::vector<std::string> lines = records(kImage);
             // Data digits start at index 9, so index 20 is the low digit of data byte 5. In
             // record 2 that is image byte 37, E1, which becomes E0 and no longer fits the
             // checksum.
             lines[2][20] = lines[2][20] == '0' ? '1' : '0';
             return section(64, lines);
         }},
        {"a wrong record checksum", [&] { return withRecord(1, hexRecord(16, 16, 0, sixteen, 1)); }},
        {"a byte count other than 10", [&] { return withRecord(0, hexRecord(15, 0, 0, sixteen)); }},
        {"a record type other than 00", [&] { return withRecord(3, hexRecord(16, 48, 1, sixteen)); }},
        {"a non-hex character",
         [&] {
             std::vector<std::string> lines = records(kImage);
             // Turns the second data byte from 0D into 0G.
             lines[0][12] = 'G';
             return section(64, lines);
         }},
        {"a record without its colon",
         [&] {
             std::vector<std::string> lines = records(kImage);
             lines[1][0] = ' ';
             return section(64, lines);
         }},
        {"a record with 17 data bytes", [&] { return withRecord(0, hexRecord(17, 0, 0, Bytes(17, 1))); }},
        {"one record missing",
         [&] {
             std::vector<std::string> lines = records(kImage);
             // Leaves 48 bytes against a SIZE of 64.
             lines.pop_back();
             return section(64, lines);
         }},
        {"one record too many",
         [&] {
             std::vector<std::string> lines = records(kImage);
             // The extra record is valid in itself; only the total of 80 bytes exceeds SIZE.
             lines.push_back(lines.back());
             return section(64, lines);
         }},
        {"SIZE not a multiple of 32",
         [&] {
             std::vector<std::string> lines = records(kImage);
             lines.pop_back();
             // Three records do make 48 bytes, so size and data agree and just the rule of 32 is
             // broken.
             return section(48, lines);
         }},
        {"SIZE 0", [&] { return section(0, {}); }},
        {"SIZE beyond the largest image", [&] { return section(kMaxFirmwareImageSize + 32, records(kImage)); }},
        {"no END_DATA",
         [&] {
             std::string text = section(64, records(kImage));
             // Keeps all four records and cuts the text right before the closing line.
             return text.substr(0, text.find("END_DATA"));
         }},
        {"no FIRMWARE", [&] { return "START_DATA\r\nPARAM;\r\nSIZE=2;\r\n01,02;\r\nEND_DATA\r\n"; }},
    };
    for (const DamageCase& c : cases) {
        const CheckedFirmwareSection read = readFirmwareSectionChecked(wxString::FromUTF8(c.text()));
        EXPECT_FALSE(read.ok()) << c.what;
        // A refused section must hand out no bytes, not even those read before the damage.
        EXPECT_TRUE(read.bytes.empty()) << c.what;
    }
}

TEST(FirmwareSectionTest, WellFormedSectionReadsAsTheLandedReaderReadsIt) {
    const orvel::test::ScopedTempHome home;
    const Bytes bytes = image(0x6400);
    // The firmware stands between two other sections, which the reader has to pass over. Its
    // 0x6400 bytes make 1600 records.
    const std::string file = "START_DATA\r\nVERSION_INFO;\r\nPRODUCT_ID=240;\r\nEND_DATA\r\nSTART_DATA\r\n" +
                             section(0x6400, records(bytes)) +
                             "START_DATA\r\nPARAM;\r\nSIZE=2;\r\n01,02;\r\nEND_DATA\r\n";
    const std::filesystem::path path = home.path() / "firmware.tyxf";
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is read back. Binary mode keeps the CR LF pairs as they are.
    std::ofstream(path, std::ios::binary) << file;

    const CheckedFirmwareSection read = readFirmwareSectionChecked(wxString::FromUTF8(file));
    ASSERT_TRUE(read.ok()) << read.refusal;
    EXPECT_EQ(read.size, 0x6400);
    EXPECT_EQ(read.bytes, bytes);
    // The same content read from disk by the other reader must give identical bytes.
    EXPECT_EQ(read.bytes, readFirmwareFile(wxString::FromUTF8(path.string())));
}

TEST(FirmwareSectionTest, ReadsASectionOfAnotherKindAndLowerCaseDigits) {
    std::string lower = records(kImage)[0];
    for (char& c : lower) {
        // The cast to unsigned char is needed because tolower is undefined for negative values.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    std::vector<std::string> lines = records(kImage);
    // The lines go into the DISPLAY section below, whose text is cut at the first colon: that
    // drops the FIRMWARE and SIZE lines and leaves the records with END_DATA.
    lines[0] = lower;
    // A display section after a FIRMWARE one: the kind names which is read.
    const std::string text = section(32, {records(image(32))}) + "START_DATA\r\nDISPLAY;\r\nSIZE=64;\r\n" +
                             section(64, lines).substr(section(64, lines).find(":"));
    const CheckedFirmwareSection display = readFirmwareSectionChecked(wxString::FromUTF8(text), "DISPLAY");
    ASSERT_TRUE(display.ok()) << display.refusal;
    EXPECT_EQ(display.bytes, kImage);
    // Without a kind the FIRMWARE section is read. It has 32 bytes against 64 for the other, so a
    // mix-up shows.
    const CheckedFirmwareSection firmware = readFirmwareSectionChecked(wxString::FromUTF8(text));
    ASSERT_TRUE(firmware.ok()) << firmware.refusal;
    EXPECT_EQ(firmware.bytes, image(32));
}

}  // namespace
