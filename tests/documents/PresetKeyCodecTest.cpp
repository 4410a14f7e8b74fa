// Encodings and rules of the key codec that the tables of other models rely on: signed fields
// written with "%d" or "%u", numbered keys with a first index and a stride, keys written index by
// index, defaults that stand only for a missing element, and fixed fields that are written.

#include "documents/PresetKeyCodec.h"

#include "DocumentTestSupport.h"

#include <gtest/gtest.h>

#include <array>

namespace orvel {
namespace {

using test::Elements;
using test::keyElements;
using test::makePreset;

// Runs the codec over an invented 18-byte table that sets its different kinds of field side by
// side. writeTable turns a block into elements and readTable turns elements into a block, so the
// tests can check each way alone or one after the other. The rows leave no gap: option_%d and
// min_%d interleave with a stride of 3 (option at 8 and 11, min at 9 and 12), and tempo fills
// bytes 14 to 17.
constexpr PresetKey kKeys[] = {
    signedByteKey("level_%d", 0).numbered(2, 1),
    u16leKey("freq_%d", 2).numbered(2, 1, 2),
    bitsKey("override", 6, 4, 7).withDefault(15, KeyRule::defaultOnlyWhenMissing),
    byteKey("position", 7).withDefault(255, KeyRule::fixedWritten),
    byteKey("option_%d", 8).numbered(2, 1, 3).inGroup(1),
    s16leKey("min_%d", 9).numbered(2, 1, 3).inGroup(1),
    u32leKey("tempo", 14),
};
// tempo ends at byte 17, so 18 bytes are the least that fit. The last check refuses a field from
// bit 6 to bit 9, which runs past the end of its byte.
static_assert(keysFitBlock(kKeys, 18));
static_assert(!keysFitBlock(kKeys, 17));
static_assert(!keysFitBlock(std::array{bitsKey("x", 0, 6, 9)}, 1));

constexpr PresetKeyTable kSigned{"signed", 18, kKeys, ValueFormat::signedDecimal};
constexpr PresetKeyTable kUnsigned{"unsigned", 18, kKeys, ValueFormat::unsignedDecimal};

using CodecBlock = std::array<std::uint8_t, 18>;

Elements writeTable(const PresetKeyTable& table, const CodecBlock& block) {
    XmlTextDocument doc;
    rapidxml::xml_node<>* preset = makePreset(doc);
    EXPECT_TRUE(writePresetKeys(table, doc.xml(), preset, block));
    return keyElements(preset);
}

// The block comes in by value and goes back changed, so a test can see which of the caller's bits
// survive a read.
CodecBlock readTable(const PresetKeyTable& table, const Elements& elements, CodecBlock block = {}) {
    XmlTextDocument doc;
    EXPECT_TRUE(readPresetKeys(table, makePreset(doc, elements), block));
    return block;
}

TEST(PresetKeyCodecTest, WritesSignedFieldsInTheTablesFormatAndGroupsIndexByIndex) {
    const CodecBlock block = {0xF4, 0x05, 0xE8, 0x03, 0x10, 0x27, 0x5A, 0x07, 0x01,
                              0xFF, 0xFF, 0x02, 0x00, 0x80, 0x70, 0x11, 0x01, 0x00};
    // option and min share group 1 and alternate by index, while level and freq each finish their
    // numbers before the next row starts.
    const Elements expectedSigned = {
        {"level_1", "-12"}, {"level_2", "5"},    {"freq_1", "1000"}, {"freq_2", "10000"},
        {"override", "5"},  {"position", "255"}, {"option_1", "1"},  {"min_1", "-1"},
        {"option_2", "2"},  {"min_2", "-32768"}, {"tempo", "70000"},
    };
    EXPECT_EQ(writeTable(kSigned, block), expectedSigned);

    // In 32 unsigned bits -12 is 4294967296 - 12 = 4294967284.
    const Elements unsignedElements = writeTable(kUnsigned, block);
    EXPECT_EQ(test::textOf(unsignedElements, "level_1"), "4294967284") << "sign-extended, then printed unsigned";
    EXPECT_EQ(test::textOf(unsignedElements, "min_1"), "4294967295");
    EXPECT_EQ(writtenKeyCount(kSigned), expectedSigned.size());
}

TEST(PresetKeyCodecTest, ReadsBackWhatItWrote) {
    CodecBlock block = {0xF4, 0x05, 0xE8, 0x03, 0x10, 0x27, 0x5A, 0x07, 0x01,
                        0xFF, 0xFF, 0x02, 0x00, 0x80, 0x70, 0x11, 0x01, 0x00};
    for (const PresetKeyTable* table : {&kSigned, &kUnsigned}) {
        CodecBlock expected = block;
        expected[6] = 0x50;  // the low bits of byte 6 are no key's
        expected[7] = 255;   // fixed
        EXPECT_EQ(readTable(*table, writeTable(*table, block)), expected) << table->name;
    }
}

TEST(PresetKeyCodecTest, DefaultsAndFixedValues) {
    CodecBlock caller{};
    caller[6] = 0x0A;
    const CodecBlock missing = readTable(kSigned, {{"position", "7"}}, caller);
    EXPECT_EQ(missing[6], 0xFA) << "a missing override reads 15 and keeps the low bits";
    EXPECT_EQ(missing[7], 255) << "a fixed field ignores the document";

    const CodecBlock notANumber = readTable(kSigned, {{"override", "abc"}}, caller);
    EXPECT_EQ(notANumber[6], 0x0A) << "a present override that is no number reads 0";

    // Indexes 0 and 3 lie outside 1 to 2, so both level bytes stay 0. The -1 for the unsigned
    // freq_2 is stored as its low sixteen bits, FF FF.
    const CodecBlock numbered = readTable(kSigned, {{"level_0", "1"}, {"level_3", "1"}, {"freq_2", "-1"}});
    EXPECT_EQ(numbered[0], 0) << "numbering starts at 1";
    EXPECT_EQ(numbered[1], 0);
    EXPECT_EQ(numbered[4], 0xFF);
    EXPECT_EQ(numbered[5], 0xFF);
}

}  // namespace
}  // namespace orvel
