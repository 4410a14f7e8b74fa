// Data texts of backups and programming files, one row per quirk: the codes and
// their placement rules are part of the file formats.

#include "formats/DataTextCodec.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

std::string hex(const Bytes& bytes) {
    std::string text;
    for (std::uint8_t b : bytes) {
        char pair[4];
        std::snprintf(pair, sizeof pair, "%02X ", b);
        text += pair;
    }
    return text;
}

Bytes repeated(std::size_t n, std::uint8_t value) { return Bytes(n, value); }

Bytes concat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const Bytes kSixteen{0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};
const wchar_t* const kDataRecord =
    L":10000000"
    L"00112233445566778899AABBCCDDEEFF"
    L"78";

struct Case {
    const char* what;
    std::wstring text;
    int length;
    int format;
    bool keepAnyLength;
    Bytes expected;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class DataTextTest : public ::testing::TestWithParam<Case> {};

TEST_P(DataTextTest, ConvertsAsTheFormatSays) {
    const Case& c = GetParam();
    EXPECT_EQ(hex(parseDataText(wxString(c.text), c.length, c.format, c.keepAnyLength)), hex(c.expected)) << c.what;
}

// clang-format off
const Case kCases[] = {
    // 0: hexadecimal bytes, appended; the result must hold exactly `length` bytes.
    {"hex bytes", L"0A,0B,0C", 3, 0, false, {0x0A, 0x0B, 0x0C}},
    {"hex bytes, one short", L"0A,0B,0C", 4, 0, false, {}},
    {"hex bytes, any length kept", L"0A,0B,0C", 4, 0, true, {0x0A, 0x0B, 0x0C}},
    {"hex bytes, surplus", L"0A,0B,0C", 2, 0, false, {}},
    {"hex bytes, surplus kept", L"0A,0B,0C", 2, 0, true, {0x0A, 0x0B, 0x0C}},
    {"hex bytes, empty and bad entries skipped", L"01,,0Z,02", 2, 0, false, {0x01, 0x02}},
    {"hex bytes, prefix, sign, low 8 bits", L"0x1F, 7,-1,1FF", 4, 0, false, {0x1F, 0x07, 0xFF, 0xFF}},
    {"hex bytes, trailing blank is not a whole number", L"01,02 ,03", 2, 0, false, {0x01, 0x03}},
    {"hex bytes across CR LF", L"01,\r\n02,0\r\n3", 3, 0, false, {0x01, 0x02, 0x03}},
    {"hex bytes, a lone CR stays", L"01\r,02", 1, 0, false, {0x02}},
    // 1: every group of four reversed.
    {"word swapped", L"01,02,03,04,05,06,07,08", 8, 1, false, {0x04, 0x03, 0x02, 0x01, 0x08, 0x07, 0x06, 0x05}},
    {"word swapped, short text leaves zeros", L"01,02,03,04,05,06", 8, 1, false,
     {0x04, 0x03, 0x02, 0x01, 0x00, 0x00, 0x06, 0x05}},
    {"word swapped, length not a multiple of 4", L"01,02,03,04,05,06,07,08", 6, 1, false,
     {0x04, 0x03, 0x02, 0x01, 0x08, 0x07}},
    // 2 and 3: 32-bit words.
    {"big-endian word", L"1F", 4, 2, false, {0x00, 0x00, 0x00, 0x1F}},
    {"little-endian word", L"1F", 4, 3, false, {0x1F, 0x00, 0x00, 0x00}},
    {"bytes after the last whole word stay 0", L"1F,2F", 6, 2, false, {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00}},
    {"length below 4", L"1F", 3, 2, false, {0x00, 0x00, 0x00}},
    {"words keep their low 32 bits", L"0x123456789A", 4, 2, false, {0x34, 0x56, 0x78, 0x9A}},
    {"empty entries dropped in the middle", L"1,,2,", 8, 3, false, {1, 0, 0, 0, 2, 0, 0, 0}},
    {"unreadable entry repeats the previous one", L"AABBCCDD,zz", 8, 2, false,
     {0xAA, 0xBB, 0xCC, 0xDD, 0xAA, 0xBB, 0xCC, 0xDD}},
    {"missing words are 0", L"01020304", 12, 2, false, {1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0}},
    // 4: Intel HEX records placed by their order, not by their address.
    {"placed records", std::wstring(L":10FF0000") + L"00112233445566778899AABBCCDDEEFF" + L"00\r\n" + kDataRecord,
     32, 4, false, concat(kSixteen, kSixteen)},
    {"placed records, missing record leaves zeros", kDataRecord, 20, 4, false, concat(kSixteen, repeated(4, 0))},
    {"placed records, surplus ignored", std::wstring(kDataRecord) + kDataRecord + kDataRecord, 20, 4, false,
     concat(kSixteen, Bytes{0x00, 0x11, 0x22, 0x33})},
    // 5: decimal after "=", appended.
    {"decimal assignments, low 8 bits", L"A=1,B=2,C=300", 3, 5, false, {0x01, 0x02, 0x2C}},
    {"decimal without =", L"7,8", 2, 5, false, {7, 8}},
    {"empty entry repeats the previous byte", L"A=5,,B=6", 3, 5, false, {5, 5, 6}},
    {"leading comma counts as 0", L",A=5", 2, 5, false, {0, 5}},
    {"trailing commas produce nothing", L"A=5,B=6,,,", 2, 5, false, {5, 6}},
    {"only the first = separates", L"A=9=3", 1, 5, false, {9}},
    // 6: 40-bit values.
    {"40-bit value", L"FF", 5, 6, false, {0x00, 0x00, 0x00, 0x00, 0xFF}},
    {"40-bit, low 40 bits", L"AB0102030405", 5, 6, false, {0x01, 0x02, 0x03, 0x04, 0x05}},
    {"40-bit, length below 5", L"FF", 4, 6, false, {0, 0, 0, 0}},
    // 7: Intel HEX records, 16 bytes each, appended.
    {"appended record", kDataRecord, 16, 7, false, kSixteen},
    {"end-of-file record gives 16 bytes of FF", L":00000001FF", 16, 7, false, repeated(16, 0xFF)},
    {"records across LF lines", std::wstring(kDataRecord) + L"\n" + kDataRecord + L"\n", 32, 7, false,
     concat(kSixteen, kSixteen)},
    {"short record repeats its last byte", L":0300000001020304", 16, 7, false,
     concat(Bytes{0x01, 0x02, 0x03}, repeated(13, 0x04))},
    {"one record too few", kDataRecord, 32, 7, false, {}},
    {"one record too many", std::wstring(kDataRecord) + kDataRecord, 16, 7, false, {}},
    // 8: single-precision floats, little-endian.
    {"float", L"1.0", 4, 8, false, {0x00, 0x00, 0x80, 0x3F}},
    {"floats with exponent and sign", L"-2.5e0, 0.5", 8, 8, false, {0x00, 0x00, 0x20, 0xC0, 0x00, 0x00, 0x00, 0x3F}},
    {"float, unreadable repeats", L"1.0,x", 8, 8, false, {0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x80, 0x3F}},
    {"float beyond single precision is infinite", L"1e300", 4, 8, false, {0x00, 0x00, 0x80, 0x7F}},
    {"missing floats are 0", L"1.0", 8, 8, false, {0x00, 0x00, 0x80, 0x3F, 0, 0, 0, 0}},
    // 9: a run of digit pairs, used unchanged.
    {"hex string", L"A0B1C2", 3, 9, false, {0xA0, 0xB1, 0xC2}},
    {"CR LF takes the place of a pair", L"A0\r\nB1", 3, 9, false, {0xA0, 0xA0, 0xB1}},
    {"short hex string repeats the last byte", L"A0B1", 4, 9, false, {0xA0, 0xB1, 0xB1, 0xB1}},
    {"hex string, half pair", L"A0B", 2, 9, false, {0xA0, 0x0B}},
    {"hex string, a lone LF is a character", L"A0\nB1", 3, 9, false, {0xA0, 0x0B, 0x01}},
    // 10 and 11: one byte per entry, placed.
    {"hex bytes placed", L"0A,,FF,1FF", 3, 10, false, {0x0A, 0xFF, 0xFF}},
    {"decimal bytes placed", L"10,255,256", 3, 11, false, {10, 255, 0}},
    {"placed bytes, missing are 0", L"1,2", 4, 11, false, {1, 2, 0, 0}},
    {"placed bytes, unreadable repeats", L"1,x,3", 3, 11, false, {1, 1, 3}},
    {"placed bytes, surplus ignored", L"1,2,3", 2, 10, false, {1, 2}},
    // Codes outside 0..11 and lengths no file can hold.
    {"code 12", L"01", 1, 12, true, {}},
    {"code -1", L"01", 1, -1, true, {}},
    {"negative length", L"01,02", -2, 10, true, {}},
    {"negative length, appended code", L"01,02", -1, 0, true, {}},
    {"oversized length", L"01", kMaxDataTextLength + 1, 9, true, {}},
    {"zero length", L"01", 0, 9, false, {}},
    {"empty text, placed code", L"", 2, 2, false, {0, 0}},
    {"empty text, appended code", L"", 1, 7, false, {}},
};
// clang-format on

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name = std::to_string(info.index) + "_";
    for (const char* p = info.param.what; *p != 0; ++p) {
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Codes, DataTextTest, ::testing::ValuesIn(kCases), caseName);

TEST(DataTextSizeTest, SurplusEntriesDoNotGrowTheResultBeyondItsLimit) {
    // A text of many records with a small expected length reads only as far as it must.
    std::wstring text;
    for (int i = 0; i < 4000; ++i) {
        text += kDataRecord;
    }
    EXPECT_TRUE(parseDataText(wxString(text), 16, DataTextFormat::HexRecordsAppended, false).empty());
    EXPECT_EQ(parseDataText(wxString(text), 16, DataTextFormat::HexRecordsAppended, true).size(), 64000u);
    EXPECT_EQ(parseDataText(wxString(text), 32, DataTextFormat::HexRecordsPlaced, false), concat(kSixteen, kSixteen));
}

TEST(KeyReaderTest, ReadIntStopsAtTheFirstNonDigit) {
    struct IntCase {
        const char* line;
        const char* key;
        int expected;
    };
    const IntCase cases[] = {
        {"SIZE=1024;", "SIZE", 1024},
        {"SIZE=1024\r", "SIZE", 1024},
        {"SIZE=25600;\r", "SIZE", 25600},
        {"SIZE=0x10", "SIZE", 0},  // decimal reading stops at the x
        {"SIZE= -7;", "SIZE", -7},
        {"SIZE=", "SIZE", 0},
        {"SIZE=abc", "SIZE", 0},
        {"LOCATION=12", "SIZE", 0},  // the key is only removed, never checked: "LOCATION12"
        {"=3", "SIZE", 3},
        {"SIZE=4294967297", "SIZE", 1},  // low 32 bits
    };
    for (const IntCase& c : cases) {
        EXPECT_EQ(readKeyInt(c.line, c.key), c.expected) << c.line;
    }
}

TEST(KeyReaderTest, ReadStringRemovesTheKeyWhereverItOccurs) {
    EXPECT_EQ(readKeyString("NAME=Clean Lead;\r", "NAME"), "Clean Lead;\r") << "not trimmed";
    EXPECT_EQ(readKeyString("NAME=MY NAME", "NAME"), "MY ");
    EXPECT_EQ(readKeyString("TITLE=a=b", "TITLE"), "ab") << "every = goes";
    EXPECT_EQ(readKeyString("SIZE=12", "NAME"), "") << "key missing";
    EXPECT_EQ(readKeyString("NAME=", "NAME"), "");
}

TEST(KeyReaderTest, ReadBoolIsTrueOnlyForTrueInAnyCase) {
    struct BoolCase {
        const char* line;
        bool expected;
    };
    const BoolCase cases[] = {
        {"BETA_VERSION=True", true},   {"BETA_VERSION=TRUE", true},   {"BETA_VERSION=true", true},
        {"BETA_VERSION=true;", false}, {"BETA_VERSION=false", false}, {"BETA_VERSION=1", false},
        {"BETA_VERSION= true", false}, {"BETA_VERSION=", false},
    };
    for (const BoolCase& c : cases) {
        EXPECT_EQ(readKeyBool(c.line, "BETA_VERSION"), c.expected) << c.line;
    }
}

TEST(PopLineTest, TakesTheTextUpToTheFirstLineFeed) {
    wxString text = "A\r\nB";
    EXPECT_EQ(popLine(text), "A\r");
    EXPECT_EQ(text, "B");

    EXPECT_EQ(popLine(text), "B") << "no line feed: the whole text";
    EXPECT_EQ(text, "B") << "and the text stays";

    text = "\nX\n";
    EXPECT_EQ(popLine(text), "");
    EXPECT_EQ(popLine(text), "X");
    EXPECT_EQ(text, "");
    EXPECT_EQ(popLine(text), "");
}

}  // namespace
