// The filter pedal's parameter record, headless: the map's rows and the bits
// they cover, field writes beside their neighbours, the tempo word, the
// construction and reset images byte for byte, and the map against the
// preset documents' key table.

#include "documents/PresetKeyTables.h"
#include "editors/lorivan/LorivanRecord.h"
#include "formats/FixedPoint.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace orvel::lorivan;

using Record = std::array<std::uint8_t, kRecordSize>;

// The mask of bits a row covers in its byte.
unsigned maskOf(const ParamField& field) {
    // A width-4 field at offset 2 gives (16 - 1) << 2 = 0x3C. A width of 8 takes the whole byte
    // whatever its offset.
    return field.width == 8 ? 0xFFu : ((1u << field.width) - 1u) << field.offset;
}

// What the map covers, byte by byte.
std::array<unsigned, kRecordSize> coveredBits() {
    std::array<unsigned, kRecordSize> covered{};
    for (const ParamField& field : lorivanParamMap) {
        // OR hides two rows claiming the same bit, so the overlap check needs its own loop in the
        // map test. The index is unchecked here and relies on each row's byte being below
        // kRecordSize.
        covered[field.byte] |= maskOf(field);
    }
    return covered;
}

TEST(LorivanRecordTest, MapHas172RowsInsideTheRecordThatShareNoBit) {
    ASSERT_EQ(lorivanParamMap.size(), 172u);
    std::array<unsigned, kRecordSize> seen{};
    for (int p = 0; p < kParameterCount; ++p) {
        SCOPED_TRACE(p);
        const ParamField& field = lorivanParamMap[static_cast<std::size_t>(p)];
        // These are fatal because the byte indexes `seen` and the width drives the shift in
        // maskOf; a bad row must not reach either.
        ASSERT_LT(field.byte, kRecordSize);
        ASSERT_GE(field.width, 1);
        ASSERT_LE(field.width, 8);
        // No field may run over into the next byte, since a row names just one.
        EXPECT_LE(field.offset + field.width, 8);
        if (field.width == 8) {
            EXPECT_EQ(field.offset, 0);
        }
        // The test against `seen` comes before the row's own bits are added, or every row would
        // collide with itself.
        EXPECT_EQ(seen[field.byte] & maskOf(field), 0u) << "byte " << int(field.byte);
        seen[field.byte] |= maskOf(field);
        // Comparing addresses proves that the lookup returns the map's own entry at this index,
        // not merely an equal one.
        EXPECT_EQ(lorivanParamField(p), &field);
    }
    // -1 and 172 are the first numbers outside the range on either side.
    for (int p : {-1, 172, 255, 1000}) {
        EXPECT_EQ(lorivanParamField(p), nullptr) << p;
    }
}

TEST(LorivanRecordTest, UncoveredBitsAreExactlyTheListedOnesAndTheTempoWordAndTheLastTwoBytes) {
    // Bytes not listed below stay 0, meaning fully covered. The comparison therefore fails both
    // when a row loses a bit and when one grows into a free bit.
    std::array<unsigned, kRecordSize> expectedFree{};
    for (int b : {16, 23, 30, 37, 42, 47, 59}) expectedFree[b] = 0xE0;  // bits 5-7
    for (int b : {51, 55, 113}) expectedFree[b] = 0xC0;                 // bits 6-7
    expectedFree[62] = 0xFC;                                            // bits 2-7
    for (int b : {110, 112, 116}) expectedFree[b] = 0x80;               // bit 7
    for (int b : {71, 72, 73, 74, 126, 127}) expectedFree[b] = 0xFF;    // tempo word; no parameter
    const auto covered = coveredBits();
    for (std::size_t b = 0; b < kRecordSize; ++b) {
        // The complement of an unsigned also sets the bits above the byte, so it is cut back to
        // eight bits before comparing.
        EXPECT_EQ(~covered[b] & 0xFFu, expectedFree[b]) << "byte " << b;
    }
}

TEST(LorivanRecordTest, FieldWritesKeepTheirNeighbours) {
    {
        SCOPED_TRACE("168 beside 75 in byte 42; byte 36 untouched");
        Record r{};
        // 0xA3 is 1010 0011: 168 in bit 4 and 75 in bits 2-3 start at zero between bits that are
        // set. Storing 2 and 1 adds 0x08 and 0x10, giving 0xBB.
        r[42] = 0xA3;  // bits 5-7, 75 = 0, 74 = 3
        r[36] = 0x5A;
        ASSERT_TRUE(storeLorivanParameter(r, 75, 2));
        ASSERT_TRUE(storeLorivanParameter(r, 168, 1));
        EXPECT_EQ(r[42], 0xA3 | 0x08 | 0x10);
        EXPECT_EQ(lorivanParameterValue(r, 168), 1);
        EXPECT_EQ(lorivanParameterValue(r, 75), 2);
        EXPECT_EQ(lorivanParameterValue(r, 74), 3);
        EXPECT_EQ(r[36], 0x5A);
        // Storing 0 must clear the bit, which a write that only ORs the value in would not do.
        ASSERT_TRUE(storeLorivanParameter(r, 168, 0));
        EXPECT_EQ(r[42], 0xA3 | 0x08);
    }
    {
        SCOPED_TRACE("170 is four bits: a routing value clears bit 3 of byte 116");
        Record r{};
        // From all ones, a four-bit write of 2 leaves 0xF2; a three-bit write would leave bit 3
        // set and give 0xFA.
        r[116] = 0xFF;
        ASSERT_TRUE(storeLorivanParameter(r, 170, 2));
        EXPECT_EQ(r[116], 0xF2);
        EXPECT_EQ(lorivanParameterValue(r, 170), 2);
    }
    {
        SCOPED_TRACE("56 <- 6: (old & 0xC3) | 0x18");
        // 6 << 2 is 0x18 and the field's mask is 0x3C. From 0xA5 the kept bits are 0x81, so the
        // byte becomes 0x99; from 0x3C the old field goes entirely and 0x18 is left.
        for (std::uint8_t old : {std::uint8_t{0x00}, std::uint8_t{0xFF}, std::uint8_t{0xA5}, std::uint8_t{0x3C}}) {
            Record r{};
            r[36] = old;
            ASSERT_TRUE(storeLorivanParameter(r, 56, 6));
            EXPECT_EQ(r[36], (old & 0xC3) | 0x18) << int(old);
            EXPECT_EQ(lorivanParameterValue(r, 56), 6);
        }
    }
    {
        SCOPED_TRACE("a whole byte takes 255 as 0xFF");
        for (int p : {0, 62, 114, 164}) {
            Record r{};
            ASSERT_TRUE(storeLorivanParameter(r, p, 255));
            EXPECT_EQ(r[lorivanParamMap[static_cast<std::size_t>(p)].byte], 0xFF) << p;
            // The value must come back as 255: read as a signed byte it would be -1, which is the
            // answer for a number without a row.
            EXPECT_EQ(lorivanParameterValue(r, p), 255) << p;
        }
    }
}

TEST(LorivanRecordTest, EveryFieldReadsBackWhatWasStoredAndTouchesNothingElse) {
    for (int p = 0; p < kParameterCount; ++p) {
        SCOPED_TRACE(p);
        const ParamField& field = lorivanParamMap[static_cast<std::size_t>(p)];
        const int top = field.width == 8 ? 255 : (1 << field.width) - 1;
        // On zeros a stray set bit shows, on ones a stray cleared bit.
        for (const std::uint8_t ground : {std::uint8_t{0x00}, std::uint8_t{0xFF}}) {
            Record r;
            r.fill(ground);
            const Record before = r;
            // For a narrow field, top / 2 + 1 is its highest bit alone: width 4 stores 8, width 1
            // stores 1. A field taken one bit too narrow would lose it. Whole bytes take 0x5A, a
            // mix of ones and zeros.
            ASSERT_TRUE(storeLorivanParameter(r, p, top == 255 ? 0x5A : top / 2 + 1));
            EXPECT_EQ(lorivanParameterValue(r, p), top == 255 ? 0x5A : top / 2 + 1);
            for (std::size_t b = 0; b < kRecordSize; ++b) {
                // In the field's own byte only the bits outside its mask are compared; every other
                // byte is compared whole.
                const unsigned keep = b == field.byte ? ~maskOf(field) & 0xFFu : 0xFFu;
                EXPECT_EQ(r[b] & keep, before[b] & keep) << "byte " << b;
            }
        }
    }
}

TEST(LorivanRecordTest, NumbersWithoutARowWriteNothing) {
    Record r;
    r.fill(0x5A);
    const Record before = r;
    for (int p : {-1, -1000, 172, 200, 255, 4096}) {
        EXPECT_FALSE(storeLorivanParameter(r, p, 0xFF)) << p;
        EXPECT_EQ(lorivanParameterValue(r, p), -1) << p;
        EXPECT_TRUE(lorivanParamKey(p).empty()) << p;
    }
    EXPECT_EQ(r, before);
    // A short record (a slot's bytes cut short) is not written past its end.
    std::vector<std::uint8_t> shortRecord(10, 0);
    EXPECT_FALSE(storeLorivanParameter(shortRecord, 62, 1));
    // A known parameter beyond the end of the record reads as 0, unlike an unknown number, which
    // reads as -1.
    EXPECT_EQ(lorivanParameterValue(shortRecord, 62), 0);
    EXPECT_EQ(shortRecord, std::vector<std::uint8_t>(10, 0));
}

TEST(LorivanRecordTest, TempoWordIsLittleEndianAt71AndTheFixedPointOfTheTapRate) {
    Record r{};
    // Bytes 70 and 75 border the word on either side and catch a write that starts early or runs
    // long. The word's four bytes all differ, so any swap shows.
    r[70] = 0xAB;
    r[75] = 0xCD;
    putTempoWord(r, 0x11223344u);
    EXPECT_EQ(r[71], 0x44);
    EXPECT_EQ(r[72], 0x33);
    EXPECT_EQ(r[73], 0x22);
    EXPECT_EQ(r[74], 0x11);
    EXPECT_EQ(r[70], 0xAB);
    EXPECT_EQ(r[75], 0xCD);
    EXPECT_EQ(tempoWord(r), 0x11223344u);

    const std::uint32_t twoHz = tempoWordOfHertz(2.0);
    EXPECT_EQ(twoHz, static_cast<std::uint32_t>(encodeFixed28(2.0 * 1024.0 / 48000.0)));
    // Without this, the equality above would also hold if both sides came out as zero.
    EXPECT_NE(twoHz, 0u);
    // The word holds a fixed-point approximation, so the rate returns only within a tolerance.
    EXPECT_NEAR(hertzOfTempoWord(twoHz), 2.0, 1e-4);
    EXPECT_EQ(tempoWordOfHertz(0.0), 0u);
    EXPECT_EQ(hertzOfTempoWord(0), 0.0);
    // Never infinity or NaN into the word (a 0 ms tap would give 1/0).
    EXPECT_EQ(tempoWordOfHertz(std::numeric_limits<double>::infinity()), 0u);
    EXPECT_EQ(tempoWordOfHertz(-1.0), 0u);
}

TEST(LorivanRecordTest, ConstructionImageIsZerosWith0x34And0x77) {
    Record expected{};
    // No map row covers these two bytes, so parameter writes cannot change them, and the reset is
    // expected to leave them as they are.
    expected[126] = 0x34;
    expected[127] = 0x77;
    EXPECT_EQ(constructionRecord(), expected);
}

// The reset image as the pedal's table gives it, on the construction record:
// byte by byte, the bits it leaves alone set to zero.
Record resetImageOfTheTable() {
    Record r{};
    r[0] = 64;
    r[2] = 254;
    r[4] = r[5] = 127;
    r[6] = 254;
    r[8] = r[9] = r[10] = 127;
    r[12] = 127;
    // Two fields share the byte: 4 in the low three bits and 11 above them, 4 + 88 = 92.
    r[14] = 4 | (11 << 3);
    // The source field starts at bit 2, so code 11 is stored as 44; parameter 17 reads it back as
    // 11.
    r[15] = 11 << 2;
    r[16] = 1 | (1 << 4);
    r[19] = 127;
    r[21] = 4 | (11 << 3);
    r[22] = 11 << 2;
    r[26] = 127;
    r[28] = 3 | (11 << 3);
    r[29] = 3 << 2;
    r[33] = 127;
    r[35] = 3 | (11 << 3);
    // Octave voice 2 uses code 4 for its octaves-down source, where voice 1 in byte 29 uses 3.
    r[36] = 4 << 2;
    r[38] = r[39] = r[40] = 127;
    r[41] = 2 | (1 << 7);
    r[42] = 1 << 4;
    r[43] = r[44] = r[45] = 127;
    r[46] = 2 | (1 << 7);
    r[47] = 1 << 4;
    r[48] = r[49] = 127;
    r[51] = 1;
    r[52] = r[53] = 127;
    r[55] = 1;
    r[56] = 100;
    r[57] = 127;
    r[59] = 1 << 4;
    r[63] = r[64] = r[65] = 127;
    r[68] = 127;
    r[70] = 2 << 5;
    r[75] = 14;
    // Bytes 75-108 are two runs of the same shape: one byte of 14, then sixteen of 24. Both loop
    // ends are inclusive.
    for (int b = 76; b <= 91; ++b) r[b] = 24;
    r[92] = 14;
    for (int b = 93; b <= 108; ++b) r[b] = 24;
    r[109] = 100;
    // The low four bits belong to 144, which the reset does not write, so they are zero here and
    // added back for the full record.
    r[110] = 1 << 4;
    r[111] = 3 << 5;
    r[112] = 15 << 2;
    // Bytes 114 and 115 hold device codes from the knob table, not positions in the choice.
    r[114] = 3;
    r[115] = 4;
    // From here each external row takes three bytes: destination code, minimum and maximum. The
    // minimum stays 0 and the maximum is 254, which the editor shows as 100 percent.
    r[117] = 34;
    r[119] = 254;
    r[120] = 35;
    r[122] = 254;
    r[123] = 36;
    r[125] = 254;
    return r;
}

TEST(LorivanRecordTest, ResetWritesTheDefaultsByteForByte) {
    {
        SCOPED_TRACE("on the construction record");
        Record r = constructionRecord();
        applyResetDefaults(r);
        Record expected = resetImageOfTheTable();
        expected[126] = 0x34;
        expected[127] = 0x77;
        EXPECT_EQ(r, expected);
        // Reading the four source fields through the map checks that the image's shifts and the
        // map's rows agree.
        EXPECT_EQ(lorivanParameterValue(r, 17), 11);
        EXPECT_EQ(lorivanParameterValue(r, 30), 11);
        EXPECT_EQ(lorivanParameterValue(r, 43), 3);
        EXPECT_EQ(lorivanParameterValue(r, 56), 4);
    }
    {
        SCOPED_TRACE("on a full record: 144, 145, 166, 170, 171, 126-127 and the uncovered bits stay");
        Record r;
        r.fill(0xFF);
        applyResetDefaults(r);
        Record expected = resetImageOfTheTable();
        const auto covered = coveredBits();
        for (std::size_t b = 0; b < kRecordSize; ++b) {
            // Starting from 0xFF, bits without a row survive the reset: byte 16 is 0x11 in the
            // image and 0xF1 here.
            expected[b] |= ~covered[b] & 0xFFu;
        }
        // This must follow the loop, which has just set these four bytes to 0xFF because no map
        // row covers them.
        expected[71] = expected[72] = expected[73] = expected[74] = 0;  // the tempo word goes to 0
        expected[110] |= 0x0F;                                          // 144
        expected[111] |= 0x1F;                                          // 145
        // With the uncovered bit 7 the byte comes to 0xDF, so bit 5 is the only one the reset
        // clears here.
        expected[116] |= 0x40 | 0x0F | 0x10;                            // 166, 170, 171
        EXPECT_EQ(r, expected);
        for (int p : {144, 145, 166, 170, 171}) {
            const ParamField& f = lorivanParamMap[static_cast<std::size_t>(p)];
            EXPECT_EQ(lorivanParameterValue(r, p), (1 << f.width) - 1) << p;
        }
    }
}

// The key table's name of one row's index, as the writer spells it.
std::string keyName(const orvel::PresetKey& key, int index) {
    std::string pattern(key.name);
    if (pattern.find("%d") == std::string::npos) {
        // A name without a placeholder is used as it stands, whatever the index.
        return pattern;
    }
    char name[64];
    // The table's own text is the format string, so a name may hold no conversion other than one
    // %d. Numbering starts at firstIndex: with 1, index 2 is written as 3.
    std::snprintf(name, sizeof name, pattern.c_str(), key.firstIndex + index);
    return name;
}

struct KeyField {
    int byte;
    unsigned mask;
    orvel::KeyRule rule;
};

std::map<std::string, KeyField> keyFields() {
    std::map<std::string, KeyField> fields;
    for (const orvel::PresetKey& key : orvel::kLorivanPresetKeys.keys) {
        for (int i = 0; i < key.count; ++i) {
            unsigned mask = 0xFF;
            if (key.encoding == orvel::FieldEncoding::bits) {
                // Three bits from bit 0 give 0x07, the same arithmetic as maskOf, so the two masks
                // can be compared directly.
                mask = ((1u << key.bitCount) - 1u) << key.firstBit;
            } else if (key.encoding != orvel::FieldEncoding::byte) {
                mask = 0;  // the tempo word: no parameter
            }
            // Repeated keys lie `stride` bytes apart from `offset`. Two keys that spell the same
            // name would leave only the later one in the map.
            fields[keyName(key, i)] = {key.offset + i * key.stride, mask, key.rule};
        }
    }
    return fields;
}

TEST(LorivanRecordTest, KeyedParametersAndTheKeyTableDescribeTheSameBits) {
    const auto fields = keyFields();
    std::set<std::string> named;
    int keyed = 0;
    for (int p = 0; p < kParameterCount; ++p) {
        const std::string key(lorivanParamKey(p));
        if (key.empty()) {
            continue;
        }
        SCOPED_TRACE(key);
        ++keyed;
        EXPECT_TRUE(named.insert(key).second) << "named twice";
        const auto found = fields.find(key);
        // Fatal, because the iterator is dereferenced below.
        ASSERT_NE(found, fields.end());
        EXPECT_NE(found->second.rule, orvel::KeyRule::fixed) << "a key the documents carry";
        const ParamField& field = lorivanParamMap[static_cast<std::size_t>(p)];
        EXPECT_EQ(found->second.byte, field.byte);
        if (p == 170) {
            // The documents carry the routing in bits 0-2; bit 3 of the
            // parameter's field is the fixed "filter2_correction".
            EXPECT_EQ(found->second.mask, 0x07u);
            EXPECT_EQ(fields.at("filter2_correction").byte, 116);
            EXPECT_EQ(fields.at("filter2_correction").mask, 0x08u);
        } else {
            EXPECT_EQ(found->second.mask, maskOf(field));
        }
    }
    // Keys 1-102 of the documents less the tempo word.
    EXPECT_EQ(keyed, 101);

    // Every row of the key table, carried or fixed, is one map field (the
    // tempo word and the correction bit excepted).
    for (const auto& [name, kf] : fields) {
        if (name == "lfo_tempo" || name == "filter2_correction") {
            continue;
        }
        SCOPED_TRACE(name);
        int matches = 0;
        for (const ParamField& field : lorivanParamMap) {
            // Byte and mask must both be equal; a field that merely overlaps the key's bits does
            // not count.
            if (field.byte == kf.byte && maskOf(field) == kf.mask) ++matches;
        }
        // The routing key's mask is 0x07 while parameter 170 covers 0x0F, so no field equals it.
        EXPECT_EQ(matches, name == "routing_option" ? 0 : 1);
    }
}

TEST(LorivanRecordTest, CodeTablesAsThePedalNumbersThem) {
    // Order matters: the position is the choice's item and the value is the code in the record, so
    // code 0 selects item 2.
    EXPECT_EQ(lorivanSourceCodes, (std::array<std::uint8_t, 3>{11, 12, 0}));
    EXPECT_EQ(lorivanEnvelopeTypeCodes, (std::array<std::uint8_t, 12>{1, 13, 2, 4, 5, 3, 0, 6, 7, 8, 9, 10}));
    // 0-10, 13, 14, 17, 18, 21, 22, 25-39, then 42-47 and 49-54 (knobs) or
    // 42-49 (external rows).
    std::vector<std::uint8_t> common;
    for (int c = 0; c <= 10; ++c) common.push_back(static_cast<std::uint8_t>(c));
    for (int c : {13, 14, 17, 18, 21, 22}) common.push_back(static_cast<std::uint8_t>(c));
    for (int c = 25; c <= 39; ++c) common.push_back(static_cast<std::uint8_t>(c));
    std::vector<std::uint8_t> knob = common;
    for (int c = 42; c <= 47; ++c) knob.push_back(static_cast<std::uint8_t>(c));
    // Code 48 is left out for the knobs, so 49 is item 38 there; in the external table 48 takes
    // item 38 and 49 moves to 39.
    for (int c = 49; c <= 54; ++c) knob.push_back(static_cast<std::uint8_t>(c));
    std::vector<std::uint8_t> ext = common;
    for (int c = 42; c <= 49; ++c) ext.push_back(static_cast<std::uint8_t>(c));
    // Comparing as vectors checks length and order as well as content: 44 knob codes and 40
    // external ones.
    EXPECT_EQ(std::vector<std::uint8_t>(lorivanKnobAssignCodes.begin(), lorivanKnobAssignCodes.end()), knob);
    EXPECT_EQ(std::vector<std::uint8_t>(lorivanExtDestinationCodes.begin(), lorivanExtDestinationCodes.end()), ext);
}

}  // namespace
