// Macro messages as text: the strict System Exclusive entry of the macro
// editor, which must say whether a bad text is badly written or not one
// framed message, and the lenient reading of pasted text, which takes what a
// C library number read takes and keeps the low eight bits.

#include "midi/MacroText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace orvel::midi {
namespace {

using Bytes = std::vector<std::uint8_t>;

const char* errorName(SysExTextError error) {
    switch (error) {
        case SysExTextError::none:
            return "none";
        case SysExTextError::formatting:
            return "formatting";
        case SysExTextError::framing:
            return "framing";
    }
    return "?";
}

TEST(MacroTextTest, SysExTextIsEveryPieceAWholeHexNumberFramedByF0AndF7) {
    struct Case {
        const char* text;
        SysExTextError error;
        Bytes bytes;
    };
    const Case cases[] = {
        // The editor's own example, blanks after the commas.
        {"F0, 00, 01, 6C, F7", SysExTextError::none, {0xF0, 0x00, 0x01, 0x6C, 0xF7}},
        // One digit is a byte too, and no blanks are needed.
        {"F0,1,F7", SysExTextError::none, {0xF0, 0x01, 0xF7}},
        {"f0, 7e, f7", SysExTextError::none, {0xF0, 0x7E, 0xF7}},
        // After a final comma there is no piece, so no empty one.
        {"F0, F7,", SysExTextError::none, {0xF0, 0xF7}},
        // A piece is read as a number and only its low eight bits are kept.
        {"F0, 100, F7", SysExTextError::none, {0xF0, 0x00, 0xF7}},
        // A blank before a comma is not part of a number.
        {"F0 ,F7", SysExTextError::formatting, {}},
        {"F0, 01 , F7", SysExTextError::formatting, {}},
        // Two commas in a row make an empty piece.
        {"F0,,F7", SysExTextError::formatting, {}},
        {",F0, F7", SysExTextError::formatting, {}},
        {"F0, , F7", SysExTextError::formatting, {}},
        {"F0, 0G, F7", SysExTextError::formatting, {}},
        {"F0, G, F7", SysExTextError::formatting, {}},
        // Too large for a number at all: an error, not some low bits.
        {"F0, FFFFFFFFFFFFFFFFFFFFFFFF, F7", SysExTextError::formatting, {}},
        // A formatting error is reported before the framing is looked at.
        {"01,,F7", SysExTextError::formatting, {}},
        {"01, F7", SysExTextError::framing, {}},
        {"", SysExTextError::framing, {}},
        {"F0", SysExTextError::framing, {}},
        {"F0, 01", SysExTextError::framing, {}},
        {"F7, F0, F7", SysExTextError::framing, {}},
        // Bytes after a first F7 would not read back as the same message.
        {"F0, F7, 01, F7", SysExTextError::framing, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const SysExText parsed = parseSysExText(c.text);
        EXPECT_STREQ(errorName(parsed.error), errorName(c.error));
        EXPECT_EQ(parsed.bytes, c.bytes);
    }
}

TEST(MacroTextTest, PastedTextIsReadAsMuchAsANumberReadTakesAndKeepsTheLowEightBits) {
    struct Case {
        const char* text;
        Bytes bytes;
    };
    const Case cases[] = {
        {"B0, 7, 64", {0xB0, 0x07, 0x64}},
        // No digits read as 0, one byte per piece all the same.
        {"zz", {0x00}},
        {"B0,,64", {0xB0, 0x00, 0x64}},
        // A "0x" prefix, a sign and leading blanks are taken.
        {"0x1F", {0x1F}},
        {" -1", {0xFF}},
        // Reading stops at the first character that is no digit.
        {"7q, 64 ", {0x07, 0x64}},
        {"1FF", {0xFF}},
        {"C0, 5,", {0xC0, 0x05}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(pastedBytes(c.text), c.bytes);
    }
}

TEST(MacroTextTest, CommaPiecesKeepEmptyPiecesBetweenCommasButNoneAfterTheLast) {
    EXPECT_EQ(commaPieces(""), std::vector<std::string>{});
    EXPECT_EQ(commaPieces("F0"), std::vector<std::string>{"F0"});
    EXPECT_EQ(commaPieces("F0,,F7,"), (std::vector<std::string>{"F0", "", "F7"}));
    EXPECT_EQ(commaPieces(","), std::vector<std::string>{""});
    EXPECT_EQ(commaPieces(" F0 , F7"), (std::vector<std::string>{" F0 ", " F7"}));
}

TEST(MacroTextTest, AFramedSysExEndsAtItsFirstF7) {
    struct Case {
        Bytes bytes;
        bool framed;
    };
    const Case cases[] = {
        {{0xF0, 0xF7}, true},
        {{0xF0, 0x01, 0x02, 0xF7}, true},
        {{}, false},
        {{0xF0}, false},
        {{0xF7}, false},
        {{0x01, 0xF7}, false},
        {{0xF0, 0x01}, false},
        {{0xF0, 0xF7, 0xF7}, false},
        {{0xF0, 0xF7, 0x01, 0xF7}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.bytes));
        EXPECT_EQ(isFramedSysEx(c.bytes), c.framed);
    }
}

}  // namespace
}  // namespace orvel::midi
