// The line a hub scene cell shows under a pedal's name, made from the bytes
// that select the pedal's engines. A wrong byte, a missed bound or a table
// that drifted from the preset keys would show a neighbour's engine.

#include "documents/EngineNameTables.h"
#include "documents/PedalEngineDescription.h"
#include "documents/PresetKeyTables.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

using orvel::NameTable;

// Every parameter byte holds a value of its own, so a read of the wrong byte shows.
HUB_PEDAL_DATA pedalWith(int productId, const std::vector<std::pair<int, int>>& bytes = {}) {
    HUB_PEDAL_DATA pedal;
    pedal.productId = static_cast<std::uint16_t>(productId);
    pedal.paramCount = HUB_PEDAL_DATA::kParamCapacity;
    // The step 37 is odd, so the values taken modulo 256 repeat only after 256 positions: byte 0
    // holds 101, byte 1 holds 138, byte 4 holds 249 and byte 5 wraps round to 30. A case that
    // names no bytes still gets a filled record of unlike values, not zeros.
    for (std::size_t i = 0; i < pedal.params.size(); ++i) pedal.params[i] = static_cast<std::uint8_t>(i * 37 + 101);
    // The overrides must come after the fill, or the pattern would overwrite them. The index is
    // used as given, so a case has to name a byte inside params, and a value keeps its low eight
    // bits.
    for (const auto& [index, value] : bytes)
        pedal.params[static_cast<std::size_t>(index)] = static_cast<std::uint8_t>(value);
    return pedal;
}

// The result is a std::string, so comparing it with a const char* expectation compares the
// characters and not two pointers.
std::string describe(const HUB_PEDAL_DATA& pedal) { return orvel::pedalEngineDescription(pedal).utf8_string(); }

struct DescriptionCase {
    const char* what;
    int productId;
    // Pairs of byte index and value. Bytes not listed keep the pattern from pedalWith, and an
    // empty list suits a model whose text depends on no byte or that has no rule.
    std::vector<std::pair<int, int>> bytes;
    const char* expected;
};

// A value past its table ends in one of three ways. A drive takes the last name, so 50, 200 and
// 255 give the same text as entry 49. An effect such as reverb 12 gives "Engine: Not Set". A
// compressor value of 6 or 255 gives an empty text. The filter type uses its low five bits, so
// 0xE5 is read as entry 5.
TEST(PedalEngineDescription, DescribesEachModelFromItsOwnBytes) {
    // For model 270, bit 0 of byte 82 chooses split (1) or stereo (0). In byte 80, 0x10 means
    // series on the left and 0x20 series on the right. Split mode names both, so 0x20 gives
    // Parallel/Series. Stereo mode follows 0x10 alone, so 0x30 is series and 0x20 parallel. 0xCF
    // has both bits clear and the rest set, which shows that the other bits are masked away.
    const DescriptionCase cases[] = {
        {"delay plus reverb", 263, {{0, 2}, {18, 8}}, "Engine: Tape | Plate"},
        {"dual reverb", 262, {{0, 3}, {22, 3}}, "Engine: Yelvin | Yelvin"},
        {"drive, left past the table", 244, {{4, 200}, {17, 0}}, "Engine: Germanium Muffin | Tube Drive"},
        {"drive, right past the table", 246, {{4, 1}, {17, 50}}, "Engine: Smooth Tube | Germanium Muffin"},
        {"drive, both at the last", 245, {{4, 49}, {17, 255}}, "Engine: Germanium Muffin | Germanium Muffin"},
        {"drive entry 37 is the hub's own name",
         244,
         {{4, 37}, {17, 37}},
         "Engine: Smoked Glass C4L | Smoked Glass C4L"},
        {"filter type under flag bits", 248, {{41, 0xE5}}, "Filter: Peak, Notch, Low-Pass"},
        {"reverb effect past the table", 225, {{9, 12}}, "Engine: Not Set"},
        {"reverb effect, last entry", 225, {{9, 11}}, "Engine: Echo"},
        {"tremolo keeps its blank", 243, {{7, 2}}, "Engine: Bias "},
        {"multi-band drive", 221, {{6, 23}}, "Engine: Clean Boost w/EQ"},
        {"filter effect B, D, C order", 224, {{9, 17}}, "Engine: Triple Peak D"},
        {"modulator effect", 226, {{9, 3}}, "Engine: Thru-Zero Flanger"},
        {"drive effect", 228, {{6, 11}}, "Engine: Gated Fuzz"},
        {"drive effect past its twelve", 227, {{6, 12}}, "Engine: Not Set"},
        {"modulation", 241, {{8, 7}}, "Engine: Vibe"},
        {"spring", 247, {{0, 10}}, "Engine: Oskaran Outboard"},
        {"delay", 260, {{0, 25}}, "Engine: Binson Drum Echo (Multi-Head)"},
        {"equaliser split series/parallel", 270, {{82, 0x01}, {80, 0x10}}, "2 Channel Series/Parallel"},
        {"equaliser split parallel/parallel", 270, {{82, 0x01}, {80, 0x00}}, "2 Channel Parallel/Parallel"},
        {"equaliser stereo parallel, other bits set", 270, {{82, 0xFE}, {80, 0xCF}}, "Stereo Parallel Filters"},
        {"equaliser split parallel/series", 270, {{82, 0x01}, {80, 0x20}}, "2 Channel Parallel/Series"},
        {"equaliser split series/series, other bits set", 270, {{82, 0xFF}, {80, 0xFF}}, "2 Channel Series/Series"},
        {"equaliser split, other bits set", 270, {{82, 0xFF}, {80, 0xCF}}, "2 Channel Parallel/Parallel"},
        {"equaliser stereo, right clear", 270, {{82, 0x00}, {80, 0x10}}, "Stereo Series Filters"},
        {"equaliser stereo, right set", 270, {{82, 0x00}, {80, 0x30}}, "Stereo Series Filters"},
        {"equaliser stereo parallel, right set", 270, {{82, 0xFE}, {80, 0x20}}, "Stereo Parallel Filters"},
        {"synth", 249, {}, "Engine: Synth"},
        {"multiband processor", 250, {}, "Multiband Processor"},
        {"bass multiband processor", 251, {}, "Multiband Processor"},
        {"compressor 0", 252, {{63, 0}}, "Single Compressor"},
        {"compressor 1", 252, {{63, 1}}, "Series A/B Compressors"},
        {"compressor 2", 252, {{63, 2}}, "Parallel A/B Compressors"},
        {"compressor 3", 252, {{63, 3}}, "2-Band A/B Compressors"},
        {"compressor 4", 252, {{63, 4}}, "Dual Mono Compressors"},
        {"compressor 5", 252, {{63, 5}}, "Single - Ext. Sidechain"},
        {"compressor past its texts", 252, {{63, 6}}, ""},
        {"compressor 255", 252, {{63, 255}}, ""},
        {"empty slot", 0, {}, ""},
        {"no rule between the drives and the modulations", 229, {}, ""},
        {"no rule for 222", 222, {}, ""},
        {"no rule for 261", 261, {}, ""},
        {"no rule past the equaliser", 271, {}, ""},
        {"product id in the high byte only", 0x100 + 244, {}, ""},
    };
    // The last case passes 0x100 + 244 = 500, whose low byte is 244. A lookup that narrowed the id
    // to eight bits would take it for a drive pedal and show two engines instead of nothing.
    for (const DescriptionCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(describe(pedalWith(c.productId, c.bytes)), c.expected);
    }
}

TEST(PedalEngineDescription, FixedTextsIgnoreEveryParameterByte) {
    for (const int productId : {249, 250, 251}) {
        for (const int fill : {0x00, 0x5A, 0xFF}) {
            HUB_PEDAL_DATA pedal = pedalWith(productId);
            pedal.params.fill(static_cast<std::uint8_t>(fill));
            // The count varies along with the bytes: 0, 90 and 255. The text has to stay the same
            // even when the record claims to hold no parameters.
            pedal.paramCount = static_cast<std::uint8_t>(fill);
            EXPECT_EQ(describe(pedal), productId == 249 ? "Engine: Synth" : "Multiband Processor")
                << productId << " fill " << fill;
        }
    }
}

TEST(PedalEngineDescription, TheCallersRecordIsLeftAsItWas) {
    // Byte 4 holds 200, a value the description replaces with the last drive entry. If that
    // replacement were written back into the caller's record, the comparison with the copy would
    // show it.
    const HUB_PEDAL_DATA pedal = pedalWith(244, {{4, 200}, {17, 0}});
    const HUB_PEDAL_DATA before = pedal;
    EXPECT_EQ(describe(pedal), "Engine: Germanium Muffin | Tube Drive");
    EXPECT_EQ(pedal, before);
}

// Every value of every engine byte: inside the table its entry, past it "Engine: Not Set"
// (the drive pedals take their last engine instead). The other bytes keep values of their own.
struct SweptByte {
    const char* what;
    // The first and last ids are both included, and the sweep runs once per model in the range.
    int firstProductId;
    int lastProductId;
    int byte;
    // A reference, so the table must outlive the sweep. The lengths come from the table itself,
    // and a table that grows moves the expected bound with it.
    const NameTable& names;
    const char* lead;
    // Pairs: the other engine byte, held at entry 1, and whether the swept one is on the right.
    int otherByte = -1;
    // Gives the order around the bar: true puts the swept name after the held one. A pair is swept
    // once from each side, so swapped halves cannot pass.
    bool sweptIsRight = false;
    // When set, a value past the table is expected to show the last entry in place of "Engine: Not
    // Set".
    bool clampsToLast = false;
    // The bits of the byte that form the index. The filter type uses 0x1F, so 0x25 and 0xE5 both
    // mean entry 5, while the default takes the whole byte.
    unsigned valueMask = 0xFF;
};

TEST(PedalEngineDescription, EveryValueOfAnEngineByteNamesItsEntryOrNothing) {
    const SweptByte sweeps[] = {
        {"multi-band drive", 220, 221, 6, orvel::multiBandDriveEffectNames, "Engine: "},
        {"filter effect", 223, 224, 9, orvel::filterEffectNames, "Engine: "},
        {"reverb effect", 225, 225, 9, orvel::reverbEffectNames, "Engine: "},
        {"modulator effect", 226, 226, 9, orvel::modulatorEffectNames, "Engine: "},
        {"drive effect", 227, 228, 6, orvel::driveEffectNames, "Engine: "},
        {"modulation", 240, 242, 8, orvel::modulationEngineNames, "Engine: "},
        {"tremolo", 243, 243, 7, orvel::tremoloEngineNames, "Engine: "},
        {"drive left", 244, 246, 4, orvel::driveEngineNames, "Engine: ", 17, false, true},
        {"drive right", 244, 246, 17, orvel::driveEngineNames, "Engine: ", 4, true, true},
        {"spring", 247, 247, 0, orvel::springEngineNames, "Engine: "},
        {"filter type", 248, 248, 41, orvel::filterTypeNames, "Filter: ", -1, false, false, 0x1F},
        {"delay", 260, 260, 0, orvel::delayEngineNames, "Engine: "},
        {"dual reverb A", 262, 262, 0, orvel::dualReverbEngineNames, "Engine: ", 22, false},
        {"dual reverb B", 262, 262, 22, orvel::dualReverbEngineNames, "Engine: ", 0, true},
        {"delay plus reverb A", 263, 263, 0, orvel::delayReverbEngineNames, "Engine: ", 18, false},
        {"delay plus reverb B", 263, 263, 18, orvel::delayReverbEngineNames, "Engine: ", 0, true},
    };
    for (const SweptByte& s : sweeps) {
        SCOPED_TRACE(s.what);
        // Entry 1 of the same table, because the other byte is set to 1 below. Both halves of a
        // pair are named from one table.
        const std::string other = s.otherByte >= 0 ? std::string(s.names.names()[1]) : std::string();
        for (int productId = s.firstProductId; productId <= s.lastProductId; ++productId) {
            for (int value = 0; value <= 255; ++value) {
                std::vector<std::pair<int, int>> bytes{{s.byte, value}};
                if (s.otherByte >= 0) bytes.emplace_back(s.otherByte, 1);
                std::size_t index = static_cast<unsigned>(value) & s.valueMask;
                // Clamping comes after masking and before the bound check, so a clamped index
                // always passes that check. With the fifty drive names, 49 stays 49 and 50 to 255
                // all become 49.
                if (s.clampsToLast && index >= s.names.size()) index = s.names.size() - 1;

                // This stands for the whole line: in a pair, one value past the table also removes
                // the valid name held on the other side. It starts with "Engine: " whatever lead
                // the sweep has.
                std::string expected = "Engine: Not Set";
                if (index < s.names.size()) {
                    const std::string name = s.names.names()[index];
                    expected = s.lead;
                    if (s.otherByte < 0) {
                        expected += name;
                    } else {
                        expected += s.sweptIsRight ? other + " | " + name : name + " | " + other;
                    }
                }
                // An assertion that stops here ends the whole test at the first wrong value, which
                // avoids up to 256 near-identical messages for one model.
                ASSERT_EQ(describe(pedalWith(productId, bytes)), expected) << productId << " value " << value;
            }
        }
    }
}

TEST(EngineDescriptionTables, NamesThatAreEasyToGetWrongAreKept) {
    // The tables the hub cell shares with the cloud library, under the names the cell knows them by.
    EXPECT_EQ(orvel::dualReverbEngineNames.size(), 14u);
    // The sizes are literals because the sweeps take their bounds from the tables, so a dropped or
    // added entry would shift both sides there and pass.
    EXPECT_EQ(orvel::modulationEngineNames.size(), 12u);
    EXPECT_EQ(orvel::tremoloEngineNames.size(), 24u);
    EXPECT_EQ(orvel::synthParameterNames.size(), 48u);
    // Entries 16, 17 and 18 run B, D, C. Sorting them into B, C, D would give bytes 17 and 18 each
    // other's name.
    EXPECT_STREQ(orvel::filterEffectNames.names()[16], "Triple Peak B");
    EXPECT_STREQ(orvel::filterEffectNames.names()[17], "Triple Peak D");
    EXPECT_STREQ(orvel::filterEffectNames.names()[18], "Triple Peak C");
    EXPECT_STREQ(orvel::synthParameterNames.names()[47], "LFO 2 Phase Offset");

    // The hub's drive list and the cloud's distortion list differ in entry 37 only.
    ASSERT_EQ(orvel::driveEngineNames.size(), orvel::distortionEngineNames.size());
    // Index 37 is checked against its own literal and every other index against the cloud list, so
    // a second difference fails as well. The size check above keeps both lookups in range.
    for (std::size_t i = 0; i < orvel::driveEngineNames.size(); ++i) {
        const std::string hub = orvel::driveEngineNames.names()[i];
        if (i == 37) {
            EXPECT_EQ(hub, "Smoked Glass C4L");
        } else {
            EXPECT_EQ(hub, orvel::distortionEngineNames.names()[i]) << "drive " << i;
        }
    }
    // The effect list has to be the opening part of the drive engine list, name for name. Its own
    // length bounds the loop.
    for (std::size_t i = 0; i < orvel::driveEffectNames.size(); ++i) {
        EXPECT_STREQ(orvel::driveEffectNames.names()[i], orvel::driveEngineNames.names()[i]) << "drive effect " << i;
    }
}

// A rule reads the byte (and bits) where the model's preset key of the same name stores it.
TEST(PedalEngineDescription, RuleFieldsSitWhereTheModelsPresetKeysStoreThem) {
    // Counts the fields compared, so that a rule list that is empty or has lost fields cannot pass
    // by checking nothing.
    std::size_t checkedFields = 0;
    for (const orvel::DescriptionRule& rule : orvel::pedalDescriptionRules()) {
        // A rule covers a range of models, and each one has a key table of its own to agree with.
        // The rule for 244 to 246 is compared three times with two fields, giving six.
        for (int model = rule.firstProductId; model <= rule.lastProductId; ++model) {
            SCOPED_TRACE(model);
            const orvel::PresetKeyTable* table = orvel::presetKeyTableForModel(model);
            ASSERT_NE(table, nullptr) << "a rule for a model whose documents carry no keys";
            for (std::size_t i = 0; i < rule.fieldCount; ++i) {
                const orvel::DescriptionField& field = rule.fields[i];
                SCOPED_TRACE(std::string(field.key));
                // The search goes on after a match, because a second key of the same name would
                // leave it unclear which offset the rule should follow.
                const orvel::PresetKey* key = nullptr;
                for (const orvel::PresetKey& k : table->keys) {
                    if (k.name == field.key) {
                        ASSERT_EQ(key, nullptr) << "key named twice";
                        key = &k;
                    }
                }
                ASSERT_NE(key, nullptr) << "no such key in " << table->name;
                // A rule field reads one value, so a key that stores several under its name would
                // not match it.
                EXPECT_EQ(key->count, 1);
                EXPECT_EQ(field.offset, key->offset);
                // A key packed into bits must agree on start and width. Any other key must be one
                // byte wide and be read whole, as bits 0 to 7.
                if (key->encoding == orvel::FieldEncoding::bits) {
                    EXPECT_EQ(field.firstBit, key->firstBit);
                    EXPECT_EQ(field.bitCount, key->bitCount);
                } else {
                    EXPECT_EQ(key->width(), 1u);
                    EXPECT_EQ(field.firstBit, 0);
                    EXPECT_EQ(field.bitCount, 8);
                }
                ++checkedFields;
            }
        }
    }
    // 240-242, 243, 244-246 (two each), 247, 248, 252, 260, 262 (two), 263 (two), 270 (three),
    // 220-228 (the effect type each).
    EXPECT_EQ(checkedFields, 3u + 1u + 6u + 1u + 1u + 1u + 1u + 2u + 2u + 3u + 8u);
}

}  // namespace
