// The checked data-text reader for the formats of program records: exactly
// the bytes asked for, every entry well formed, or nothing.

#include "formats/DataTextCodec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using F = DataTextFormat;

struct ExactLengthCase {
    const char* what;
    const char* text;
    int length;
    F format;
    std::optional<Bytes> expected;  // nothing: refused
};

TEST(CheckedDataTextTest, ReadsExactlyTheBytesAskedFor) {
    const ExactLengthCase cases[] = {
        {"hex bytes", "01,ff, 0x7E ,A", 4, F::HexBytes, Bytes{0x01, 0xFF, 0x7E, 0x0A}},
        {"a final comma", "01,02,", 2, F::HexBytes, Bytes{1, 2}},
        {"line breaks between entries", "01,\r\n02", 2, F::HexBytes, Bytes{1, 2}},
        {"nothing for nothing", "", 0, F::HexBytes, Bytes{}},
        {"one entry short", "01,02", 3, F::HexBytes, std::nullopt},
        {"one entry over", "01,02,03", 2, F::HexBytes, std::nullopt},
        {"an empty entry inside", "01,,02", 2, F::HexBytes, std::nullopt},
        {"a byte of three digits", "100", 1, F::HexBytes, std::nullopt},
        {"a non-hex character", "0G", 1, F::HexBytes, std::nullopt},
        {"a sign", "-1", 1, F::HexBytes, std::nullopt},
        {"placed hex bytes", "01,02", 2, F::HexBytesPlaced, Bytes{1, 2}},
        {"placed hex bytes, short", "01", 2, F::HexBytesPlaced, std::nullopt},
        {"groups of four reversed", "1,2,3,4,5,6,7,8", 8, F::HexBytesWordSwapped, Bytes{4, 3, 2, 1, 8, 7, 6, 5}},
        {"a short last group comes as four entries", "1,2,3,4,5,6,7,8", 6, F::HexBytesWordSwapped,
         Bytes{4, 3, 2, 1, 8, 7}},
        {"a short last group without its padding", "1,2,3,4,5,6", 6, F::HexBytesWordSwapped, std::nullopt},
        {"big-endian words", "01020304,A", 8, F::HexWordsBigEndian, Bytes{1, 2, 3, 4, 0, 0, 0, 0x0A}},
        {"little-endian words", "01020304", 4, F::HexWordsLittleEndian, Bytes{4, 3, 2, 1}},
        {"a word of nine digits", "010203040", 4, F::HexWordsBigEndian, std::nullopt},
        {"a length that is no whole number of words", "01020304", 6, F::HexWordsBigEndian, std::nullopt},
        {"40-bit values", "0102030405", 5, F::Hex40BigEndian, Bytes{1, 2, 3, 4, 5}},
        {"40-bit values, one short", "0102030405", 10, F::Hex40BigEndian, std::nullopt},
        {"decimal assignments", "A=1, B = 255,C=-1,7", 4, F::DecimalAssignments, Bytes{1, 255, 0xFF, 7}},
        {"an assignment beyond a byte", "A=256", 1, F::DecimalAssignments, std::nullopt},
        {"an assignment without a number", "A=", 1, F::DecimalAssignments, std::nullopt},
        {"an assignment with a hex number", "A=1F", 1, F::DecimalAssignments, std::nullopt},
        // An empty assignment repeats the byte before it, 0 at the start;
        // blanks alone are empty too, and commas after the last entry add none.
        {"an empty assignment repeats the byte before", "A=7,,C=9", 3, F::DecimalAssignments, Bytes{7, 7, 9}},
        {"empty assignments in a row", "A=7,, ,\t,C=9", 5, F::DecimalAssignments, Bytes{7, 7, 7, 7, 9}},
        {"an empty first assignment is 0", ",B=5", 2, F::DecimalAssignments, Bytes{0, 5}},
        {"commas after the last assignment", "A=1,B=2,,,", 2, F::DecimalAssignments, Bytes{1, 2}},
        {"a repeat still counts toward the length", "A=7,,C=9", 2, F::DecimalAssignments, std::nullopt},
        {"a repeat after a bad entry", "A=x,,C=9", 3, F::DecimalAssignments, std::nullopt},
        {"a list of decimal bytes has no repeat", "10,,20", 3, F::DecimalBytesPlaced, std::nullopt},
        {"decimal bytes", "10,200", 2, F::DecimalBytesPlaced, Bytes{10, 200}},
        {"decimal bytes take no keys", "A=10", 1, F::DecimalBytesPlaced, std::nullopt},
        {"floats", "1.0,-2", 8, F::FloatsLittleEndian, Bytes{0, 0, 0x80, 0x3F, 0, 0, 0, 0xC0}},
        {"a float with an exponent", "+1e0", 4, F::FloatsLittleEndian, Bytes{0, 0, 0x80, 0x3F}},
        {"a float with trailing text", "1.0x", 4, F::FloatsLittleEndian, std::nullopt},
        {"a float beyond single precision", "1e39", 4, F::FloatsLittleEndian, std::nullopt},
        {"no infinity", "inf", 4, F::FloatsLittleEndian, std::nullopt},
        {"a count of floats short", "1.0", 8, F::FloatsLittleEndian, std::nullopt},
        // Firmware records have their own checked reader.
        {"firmware records", ":10000000000102030405060708090A0B0C0D0E0F78", 16, F::HexRecordsAppended, std::nullopt},
        {"a negative length", "", -1, F::HexBytes, std::nullopt},
    };
    for (const ExactLengthCase& c : cases) {
        EXPECT_EQ(parseDataTextChecked(c.text, c.length, c.format), c.expected) << c.what;
    }
}

}  // namespace
