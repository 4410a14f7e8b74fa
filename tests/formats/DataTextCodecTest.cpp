// Data texts of backups and programming files, one row per quirk: the codes and
// their placement rules are part of the file formats.

#include "FormatTesting.h"

#include "formats/DataTextCodec.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using orvel::test::concat;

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

const Bytes kSixteen{0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};
const wchar_t* const kDataRecord =
    L":10000000"
    L"00112233445566778899AABBCCDDEEFF"
    L"78";

struct CodecCase {
    const char* what;
    std::wstring text;
    int length;
    int format;
    bool keepAnyLength;
    Bytes expected;
};

void PrintTo(const CodecCase& c, std::ostream* os) { *os << c.what; }

class DataTextTest : public ::testing::TestWithParam<CodecCase> {};

TEST_P(DataTextTest, ConvertsAsTheFormatSays) {
    const CodecCase& c = GetParam();
    EXPECT_EQ(hex(parseDataText(wxString(c.text), c.length, c.format, c.keepAnyLength)), hex(c.expected)) << c.what;
}

// clang-format off
const CodecCase kCases[] = {
    // 0: hexadecimal bytes, appended; the result must hold exactly `length` bytes.
    {.what = "hex bytes",
     .text = L"0A,0B,0C", .length = 3, .format = 0, .keepAnyLength = false, .expected = {0x0A, 0x0B, 0x0C}},
    {.what = "hex bytes, one short",
     .text = L"0A,0B,0C", .length = 4, .format = 0, .keepAnyLength = false, .expected = {}},
    {.what = "hex bytes, any length kept",
     .text = L"0A,0B,0C", .length = 4, .format = 0, .keepAnyLength = true, .expected = {0x0A, 0x0B, 0x0C}},
    {.what = "hex bytes, surplus",
     .text = L"0A,0B,0C", .length = 2, .format = 0, .keepAnyLength = false, .expected = {}},
    {.what = "hex bytes, surplus kept",
     .text = L"0A,0B,0C", .length = 2, .format = 0, .keepAnyLength = true, .expected = {0x0A, 0x0B, 0x0C}},
    {.what = "hex bytes, empty and bad entries skipped",
     .text = L"01,,0Z,02", .length = 2, .format = 0, .keepAnyLength = false, .expected = {0x01, 0x02}},
    {.what = "hex bytes, prefix, sign, low 8 bits",
     .text = L"0x1F, 7,-1,1FF", .length = 4, .format = 0, .keepAnyLength = false, .expected = {0x1F, 0x07, 0xFF, 0xFF}},
    {.what = "hex bytes, trailing blank is not a whole number",
     .text = L"01,02 ,03", .length = 2, .format = 0, .keepAnyLength = false, .expected = {0x01, 0x03}},
    {.what = "hex bytes across CR LF",
     .text = L"01,\r\n02,0\r\n3", .length = 3, .format = 0, .keepAnyLength = false, .expected = {0x01, 0x02, 0x03}},
    {.what = "hex bytes, a lone CR stays",
     .text = L"01\r,02", .length = 1, .format = 0, .keepAnyLength = false, .expected = {0x02}},
    // 1: every group of four reversed.
    {.what = "word swapped",
     .text = L"01,02,03,04,05,06,07,08", .length = 8, .format = 1, .keepAnyLength = false,
     .expected = {0x04, 0x03, 0x02, 0x01, 0x08, 0x07, 0x06, 0x05}},
    {.what = "word swapped, short text leaves zeros",
     .text = L"01,02,03,04,05,06", .length = 8, .format = 1, .keepAnyLength = false,
     .expected = {0x04, 0x03, 0x02, 0x01, 0x00, 0x00, 0x06, 0x05}},
    {.what = "word swapped, length not a multiple of 4",
     .text = L"01,02,03,04,05,06,07,08", .length = 6, .format = 1, .keepAnyLength = false,
     .expected = {0x04, 0x03, 0x02, 0x01, 0x08, 0x07}},
    // 2 and 3: 32-bit words.
    {.what = "big-endian word",
     .text = L"1F", .length = 4, .format = 2, .keepAnyLength = false, .expected = {0x00, 0x00, 0x00, 0x1F}},
    {.what = "little-endian word",
     .text = L"1F", .length = 4, .format = 3, .keepAnyLength = false, .expected = {0x1F, 0x00, 0x00, 0x00}},
    {.what = "bytes after the last whole word stay 0",
     .text = L"1F,2F", .length = 6, .format = 2, .keepAnyLength = false,
     .expected = {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00}},
    {.what = "length below 4",
     .text = L"1F", .length = 3, .format = 2, .keepAnyLength = false, .expected = {0x00, 0x00, 0x00}},
    {.what = "words keep their low 32 bits",
     .text = L"0x123456789A", .length = 4, .format = 2, .keepAnyLength = false, .expected = {0x34, 0x56, 0x78, 0x9A}},
    {.what = "empty entries dropped in the middle",
     .text = L"1,,2,", .length = 8, .format = 3, .keepAnyLength = false, .expected = {1, 0, 0, 0, 2, 0, 0, 0}},
    {.what = "unreadable entry repeats the previous one",
     .text = L"AABBCCDD,zz", .length = 8, .format = 2, .keepAnyLength = false,
     .expected = {0xAA, 0xBB, 0xCC, 0xDD, 0xAA, 0xBB, 0xCC, 0xDD}},
    {.what = "missing words are 0",
     .text = L"01020304", .length = 12, .format = 2, .keepAnyLength = false,
     .expected = {1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0}},
    // 4: Intel HEX records placed by their order, not by their address.
    {.what = "placed records",
     .text = std::wstring(L":10FF0000") + L"00112233445566778899AABBCCDDEEFF" + L"00\r\n" + kDataRecord,
     .length = 32, .format = 4, .keepAnyLength = false,
     .expected = concat(kSixteen, kSixteen)},
    {.what = "placed records, missing record leaves zeros",
     .text = kDataRecord, .length = 20, .format = 4, .keepAnyLength = false,
     .expected = concat(kSixteen, repeated(4, 0))},
    {.what = "placed records, surplus ignored",
     .text = std::wstring(kDataRecord) + kDataRecord + kDataRecord, .length = 20, .format = 4, .keepAnyLength = false,
     .expected = concat(kSixteen, Bytes{0x00, 0x11, 0x22, 0x33})},
    // 5: decimal after "=", appended.
    {.what = "decimal assignments, low 8 bits",
     .text = L"A=1,B=2,C=300", .length = 3, .format = 5, .keepAnyLength = false, .expected = {0x01, 0x02, 0x2C}},
    {.what = "decimal without =",
     .text = L"7,8", .length = 2, .format = 5, .keepAnyLength = false, .expected = {7, 8}},
    {.what = "empty entry repeats the previous byte",
     .text = L"A=5,,B=6", .length = 3, .format = 5, .keepAnyLength = false, .expected = {5, 5, 6}},
    {.what = "leading comma counts as 0",
     .text = L",A=5", .length = 2, .format = 5, .keepAnyLength = false, .expected = {0, 5}},
    {.what = "trailing commas produce nothing",
     .text = L"A=5,B=6,,,", .length = 2, .format = 5, .keepAnyLength = false, .expected = {5, 6}},
    {.what = "only the first = separates",
     .text = L"A=9=3", .length = 1, .format = 5, .keepAnyLength = false, .expected = {9}},
    // 6: 40-bit values.
    {.what = "40-bit value",
     .text = L"FF", .length = 5, .format = 6, .keepAnyLength = false, .expected = {0x00, 0x00, 0x00, 0x00, 0xFF}},
    {.what = "40-bit, low 40 bits",
     .text = L"AB0102030405", .length = 5, .format = 6, .keepAnyLength = false,
     .expected = {0x01, 0x02, 0x03, 0x04, 0x05}},
    {.what = "40-bit, length below 5",
     .text = L"FF", .length = 4, .format = 6, .keepAnyLength = false, .expected = {0, 0, 0, 0}},
    // 7: Intel HEX records, 16 bytes each, appended.
    {.what = "appended record",
     .text = kDataRecord, .length = 16, .format = 7, .keepAnyLength = false, .expected = kSixteen},
    {.what = "end-of-file record gives 16 bytes of FF",
     .text = L":00000001FF", .length = 16, .format = 7, .keepAnyLength = false, .expected = repeated(16, 0xFF)},
    {.what = "records across LF lines",
     .text = std::wstring(kDataRecord) + L"\n" + kDataRecord + L"\n", .length = 32, .format = 7, .keepAnyLength = false,
     .expected = concat(kSixteen, kSixteen)},
    {.what = "short record repeats its last byte",
     .text = L":0300000001020304", .length = 16, .format = 7, .keepAnyLength = false,
     .expected = concat(Bytes{0x01, 0x02, 0x03}, repeated(13, 0x04))},
    {.what = "one record too few",
     .text = kDataRecord, .length = 32, .format = 7, .keepAnyLength = false, .expected = {}},
    {.what = "one record too many",
     .text = std::wstring(kDataRecord) + kDataRecord, .length = 16, .format = 7, .keepAnyLength = false,
     .expected = {}},
    // 8: single-precision floats, little-endian.
    {.what = "float",
     .text = L"1.0", .length = 4, .format = 8, .keepAnyLength = false, .expected = {0x00, 0x00, 0x80, 0x3F}},
    {.what = "floats with exponent and sign",
     .text = L"-2.5e0, 0.5", .length = 8, .format = 8, .keepAnyLength = false,
     .expected = {0x00, 0x00, 0x20, 0xC0, 0x00, 0x00, 0x00, 0x3F}},
    {.what = "float, unreadable repeats",
     .text = L"1.0,x", .length = 8, .format = 8, .keepAnyLength = false,
     .expected = {0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x80, 0x3F}},
    {.what = "float beyond single precision is infinite",
     .text = L"1e300", .length = 4, .format = 8, .keepAnyLength = false, .expected = {0x00, 0x00, 0x80, 0x7F}},
    {.what = "missing floats are 0",
     .text = L"1.0", .length = 8, .format = 8, .keepAnyLength = false,
     .expected = {0x00, 0x00, 0x80, 0x3F, 0, 0, 0, 0}},
    // 9: a run of digit pairs, used unchanged.
    {.what = "hex string",
     .text = L"A0B1C2", .length = 3, .format = 9, .keepAnyLength = false, .expected = {0xA0, 0xB1, 0xC2}},
    {.what = "CR LF takes the place of a pair",
     .text = L"A0\r\nB1", .length = 3, .format = 9, .keepAnyLength = false, .expected = {0xA0, 0xA0, 0xB1}},
    {.what = "short hex string repeats the last byte",
     .text = L"A0B1", .length = 4, .format = 9, .keepAnyLength = false, .expected = {0xA0, 0xB1, 0xB1, 0xB1}},
    {.what = "hex string, half pair",
     .text = L"A0B", .length = 2, .format = 9, .keepAnyLength = false, .expected = {0xA0, 0x0B}},
    {.what = "hex string, a lone LF is a character",
     .text = L"A0\nB1", .length = 3, .format = 9, .keepAnyLength = false, .expected = {0xA0, 0x0B, 0x01}},
    // 10 and 11: one byte per entry, placed.
    {.what = "hex bytes placed",
     .text = L"0A,,FF,1FF", .length = 3, .format = 10, .keepAnyLength = false, .expected = {0x0A, 0xFF, 0xFF}},
    {.what = "decimal bytes placed",
     .text = L"10,255,256", .length = 3, .format = 11, .keepAnyLength = false, .expected = {10, 255, 0}},
    {.what = "placed bytes, missing are 0",
     .text = L"1,2", .length = 4, .format = 11, .keepAnyLength = false, .expected = {1, 2, 0, 0}},
    {.what = "placed bytes, unreadable repeats",
     .text = L"1,x,3", .length = 3, .format = 11, .keepAnyLength = false, .expected = {1, 1, 3}},
    {.what = "placed bytes, surplus ignored",
     .text = L"1,2,3", .length = 2, .format = 10, .keepAnyLength = false, .expected = {1, 2}},
    // Codes outside 0..11 and lengths no file can hold.
    {.what = "code 12",
     .text = L"01", .length = 1, .format = 12, .keepAnyLength = true, .expected = {}},
    {.what = "code -1",
     .text = L"01", .length = 1, .format = -1, .keepAnyLength = true, .expected = {}},
    {.what = "negative length",
     .text = L"01,02", .length = -2, .format = 10, .keepAnyLength = true, .expected = {}},
    {.what = "negative length, appended code",
     .text = L"01,02", .length = -1, .format = 0, .keepAnyLength = true, .expected = {}},
    {.what = "oversized length",
     .text = L"01", .length = kMaxDataTextLength + 1, .format = 9, .keepAnyLength = true, .expected = {}},
    {.what = "zero length",
     .text = L"01", .length = 0, .format = 9, .keepAnyLength = false, .expected = {}},
    {.what = "empty text, placed code",
     .text = L"", .length = 2, .format = 2, .keepAnyLength = false, .expected = {0, 0}},
    {.what = "empty text, appended code",
     .text = L"", .length = 1, .format = 7, .keepAnyLength = false, .expected = {}},
};
// clang-format on

std::string caseName(const ::testing::TestParamInfo<CodecCase>& info) {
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

// The checked reader of data written to a device: exactly the requested bytes,
// every pair well formed, or nothing at all.
TEST(CheckedDataTextTest, HexStringGivesExactlyTheRequestedBytesOrNothing) {
    struct CheckedCase {
        const char* what;
        const wchar_t* text;
        int length;
        DataTextFormat format;
        std::optional<Bytes> expected;
    };
    const CheckedCase cases[] = {
        {"upper case", L"A0B1C2", 3, DataTextFormat::HexString, Bytes{0xA0, 0xB1, 0xC2}},
        {"lower and mixed case", L"a0Ff0e", 3, DataTextFormat::HexString, Bytes{0xA0, 0xFF, 0x0E}},
        {"nothing for nothing", L"", 0, DataTextFormat::HexString, Bytes{}},
        {"too few digits", L"A0B1", 3, DataTextFormat::HexString, std::nullopt},
        {"too many digits", L"A0B1C2D3", 3, DataTextFormat::HexString, std::nullopt},
        {"odd count", L"A0B1C", 3, DataTextFormat::HexString, std::nullopt},
        {"text for zero bytes", L"00", 0, DataTextFormat::HexString, std::nullopt},
        {"non-hex pair", L"A0G1C2", 3, DataTextFormat::HexString, std::nullopt},
        {"non-hex low digit", L"A0BxC2", 3, DataTextFormat::HexString, std::nullopt},
        {"blank inside", L"A0 1C2", 3, DataTextFormat::HexString, std::nullopt},
        {"line break inside", L"A0\r\nC2", 3, DataTextFormat::HexString, std::nullopt},
        {"sign", L"-1A0", 2, DataTextFormat::HexString, std::nullopt},
        {"prefix", L"0x1F", 2, DataTextFormat::HexString, std::nullopt},
        {"full-width digits", L"\xFF10\xFF11", 1, DataTextFormat::HexString, std::nullopt},
        {"negative length", L"", -1, DataTextFormat::HexString, std::nullopt},
        {"oversized length", L"00", kMaxDataTextLength + 1, DataTextFormat::HexString, std::nullopt},
        // Firmware records are checked by the firmware section reader, not here.
        {"no checked reader for the format", kDataRecord, 16, DataTextFormat::HexRecordsAppended, std::nullopt},
    };
    for (const CheckedCase& c : cases) {
        const std::optional<Bytes> result = parseDataTextChecked(wxString(c.text), c.length, c.format);
        ASSERT_EQ(result.has_value(), c.expected.has_value()) << c.what;
        if (result) {
            EXPECT_EQ(hex(*result), hex(*c.expected)) << c.what;
        }
    }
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
