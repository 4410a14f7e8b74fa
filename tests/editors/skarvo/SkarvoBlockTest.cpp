// The two-channel pedal's block rows: a row whose key the table lacks reads
// nothing, a doubled key or number sends one control's value as another's,
// and a position slip (channel 2 not 102 bytes on, a bit field that eats its
// neighbour's bits) corrupts presets silently. These tests hold the rows to
// the key table and watch which bytes and bits a store really changes.

#include "editors/skarvo/SkarvoBlock.h"

#include "documents/PresetKeyCodec.h"
#include "documents/PresetKeyTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace orvel::skarvo;
using orvel::kSkarvoFullPresetKeys;
using orvel::PresetKey;

using BlockArray = std::array<std::uint8_t, kBlockSize>;

const PresetKey* tableKey(std::string_view name) {
    for (const PresetKey& key : kSkarvoFullPresetKeys.keys)
        if (key.name == name) return &key;
    return nullptr;
}

std::string rightName(std::string_view left) {
    std::string name(left);
    const std::size_t at = name.find("_left");
    if (at != std::string::npos) name.replace(at, 5, "_right");
    return name;
}

BlockArray filled(std::uint8_t byte) {
    BlockArray block;
    block.fill(byte);
    return block;
}

TEST(SkarvoBlock, BlockMatchesTheKeyTable) {
    EXPECT_EQ(kBlockSize, kSkarvoFullPresetKeys.blockSize);
    // Channel 2's copy of a channel-1 key lies kChannelBytes further on.
    const PresetKey* left = tableKey("lfo_rate_left");
    const PresetKey* right = tableKey("lfo_rate_right");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->offset - left->offset, kChannelBytes);
}

// Every key of the table is reached through exactly one row (channel rows
// for both channels' names), and a row names a numbered key exactly when its
// index goes out as the extra byte.
TEST(SkarvoBlock, RowsCoverEveryKeyOfTheTableOnce) {
    std::map<std::string, int> rowsNaming;
    auto name = [&](const std::string& key, bool extraIsIndex) {
        SCOPED_TRACE(key);
        ++rowsNaming[key];
        const PresetKey* found = tableKey(key);
        ASSERT_NE(found, nullptr) << "no such key in " << kSkarvoFullPresetKeys.name;
        const bool numbered = key.find("%d") != std::string::npos;
        EXPECT_EQ(numbered, found->count > 1);
        EXPECT_EQ(extraIsIndex, numbered);
    };
    for (const ChannelField& field : channelFields()) {
        ASSERT_NE(field.key.find("_left"), std::string_view::npos) << field.key;
        name(std::string(field.key), field.extraIsIndex);
        name(rightName(field.key), field.extraIsIndex);
        EXPECT_EQ(findChannelField(field.key), &field);
    }
    for (const CommonField& field : commonFields()) {
        name(std::string(field.key), field.extraIsIndex);
        EXPECT_EQ(findCommonField(field.key), &field);
    }
    for (const auto& [key, rows] : rowsNaming) EXPECT_EQ(rows, 1) << key;
    for (const PresetKey& key : kSkarvoFullPresetKeys.keys)
        EXPECT_TRUE(rowsNaming.contains(std::string(key.name))) << key.name << " has no row";
}

// The pedal tells fields apart by number alone: no two fields of either
// channel or of the shared settings may share one.
TEST(SkarvoBlock, ParameterNumbersAreUniqueAcrossChannelsAndSharedFields) {
    std::map<int, std::string> owners;
    auto claim = [&](int param, const std::string& who) {
        ASSERT_GE(param, 0) << who;
        const auto [at, fresh] = owners.emplace(param, who);
        EXPECT_TRUE(fresh) << who << " reuses " << param << " of " << at->second;
    };
    for (const ChannelField& field : channelFields()) {
        claim(channelParam(field, 0), std::string(field.key));
        claim(channelParam(field, 1), rightName(field.key));
        EXPECT_EQ(channelParam(field, 2), -1);
        EXPECT_EQ(channelParam(field, -1), -1);
    }
    for (const CommonField& field : commonFields())
        if (field.key != "on_off") claim(field.param, std::string(field.key));
    EXPECT_EQ(findCommonField("on_off")->param, -1);
}

struct Placement {
    const char* key;
    int channel;  // -1: a shared field
    int index;
    std::size_t byte;
    std::uint8_t mask;  // the bits of that byte the field owns
    int param;
};

// A store of all ones sets exactly the field's bits and a store of 0 clears
// exactly them; the value reads back; the row's number is the one the pedal
// expects.
TEST(SkarvoBlock, FieldsLandOnTheirBytesAndBitsAlone) {
    const std::vector<Placement> cases{
        {"drive_left", 0, 0, 0, 0xFF, 0},
        {"drive_left", 1, 0, 102, 0xFF, 61},
        {"treble_left", 1, 0, 108, 0xFF, 67},
        {"eq_level_low_left_%d", 1, 3, 102 + 68 + 3, 0xFF, 99},
        {"eq_level_high_left_%d", 0, 7, 83, 0xFF, 39},
        // A band's enable is the top bit of the byte that holds its low level.
        {"band_enable_left_%d", 0, 2, 50, 0x80, 132},
        {"multi_level_low_left_%d", 0, 2, 50, 0x7F, 34},
        {"band_enable_left_%d", 1, 9, 102 + 57, 0x80, kBandEnableChannel2Param},
        {"multi_drive_high_left_%d", 1, 9, 102 + 47, 0xFF, 94},
        {"comp_knee_width_left", 0, 0, 12, 0x38, 15},
        {"dist_enable_left", 1, 0, 203, 0x40, 85},
        // Both channels' clean options share byte 220.
        {"clean_option_left", 0, 0, 220, 0x0F, 148},
        {"clean_option_left", 1, 0, 220, 0xF0, 149},
        // Channel 2's LFO byte keeps its mode and range below the sync.
        {"lfo_sync", -1, 0, 190, 0xF8, 128},
        {"lfo_offset", -1, 0, 204, 0xFF, 129},
        {"ext_source_%d", -1, 2, 231, 0xC0, 136},
        {"ext_max_%d", -1, 1, 230, 0xFF, 139},
        {"tap_division", -1, 0, 219, 0x0F, 146},
        {"knob4_link", -1, 0, 219, 0x80, 153},
        {"routing_option", -1, 0, 234, 0x07, 134},
    };
    for (const Placement& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " channel " + std::to_string(c.channel) + " index " +
                     std::to_string(c.index));
        const bool shared = c.channel < 0;
        auto store = [&](BlockArray& block, int value) {
            if (shared)
                storeCommonValue(block, c.key, value, c.index);
            else
                storeChannelValue(block, c.key, c.channel, value, c.index);
        };
        auto read = [&](const BlockArray& block) {
            return shared ? commonValue(block, c.key, c.index) : channelValue(block, c.key, c.channel, c.index);
        };

        BlockArray set = filled(0x00);
        store(set, -1);
        BlockArray expected = filled(0x00);
        expected[c.byte] = c.mask;
        EXPECT_EQ(set, expected);
        EXPECT_EQ(read(set), c.mask >> std::countr_zero(c.mask));

        BlockArray cleared = filled(0xFF);
        store(cleared, 0);
        expected = filled(0xFF);
        expected[c.byte] = static_cast<std::uint8_t>(~c.mask);
        EXPECT_EQ(cleared, expected);
        EXPECT_EQ(read(cleared), 0);

        const int param = shared ? findCommonField(c.key)->param : channelParam(*findChannelField(c.key), c.channel);
        EXPECT_EQ(param, c.param);
    }
}

TEST(SkarvoBlock, TempoWordIsLittleEndianAt215) {
    BlockArray block = filled(0xEE);
    storeTempoWord(block, 0x12345678u);
    BlockArray expected = filled(0xEE);
    expected[215] = 0x78;
    expected[216] = 0x56;
    expected[217] = 0x34;
    expected[218] = 0x12;
    EXPECT_EQ(block, expected);
    EXPECT_EQ(tempoWord(block), 0x12345678u);
    // The top bit set must come back whole, not as a negative int cut short.
    storeTempoWord(block, 0xF0000001u);
    EXPECT_EQ(tempoWord(block), 0xF0000001u);
    EXPECT_EQ(findCommonField("tap_tempo")->param, 145);
}

struct Miss {
    const char* what;
    const char* key;
    int channel;  // -1: through the shared-field calls
    int index;
    std::size_t blockSize;
};

// A name, channel or index that leads nowhere reads 0 and leaves every byte
// as it was, however the rest of the block is filled.
TEST(SkarvoBlock, AccessThatLeadsNowhereReadsZeroAndStoresNothing) {
    const std::vector<Miss> cases{
        {"unknown key", "no_such_key_left", 0, 0, kBlockSize},
        {"channel-2 name where channel 1's is asked", "drive_right", 1, 0, kBlockSize},
        {"shared key through a channel", "lfo_sync", 0, 0, kBlockSize},
        {"channel key through the shared calls", "drive_left", -1, 0, kBlockSize},
        {"unknown shared key", "tempo", -1, 0, kBlockSize},
        {"channel beyond the second", "drive_left", 2, 0, kBlockSize},
        {"negative channel", "drive_left", -2, 0, kBlockSize},
        {"band beyond the tenth", "multi_drive_low_left_%d", 0, 10, kBlockSize},
        {"negative band", "band_enable_left_%d", 1, -1, kBlockSize},
        {"index on a key without indexes", "treble_left", 0, 1, kBlockSize},
        {"shared row beyond the third", "ext_min_%d", -1, 3, kBlockSize},
        {"block too short for channel 2", "input_hp_left", 1, 0, 202},
        {"block too short for the shared byte", "clean_option_left", 0, 0, 220},
    };
    for (const Miss& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint8_t> block(c.blockSize, 0xA5);
        const std::vector<std::uint8_t> before = block;
        if (c.channel == -1) {
            EXPECT_EQ(commonValue(block, c.key, c.index), 0);
            storeCommonValue(block, c.key, 0x3C, c.index);
        } else {
            EXPECT_EQ(channelValue(block, c.key, c.channel, c.index), 0);
            storeChannelValue(block, c.key, c.channel, 0x3C, c.index);
        }
        EXPECT_EQ(block, before);
    }
    EXPECT_EQ(findChannelField("drive_right"), nullptr);
    EXPECT_EQ(findCommonField("drive_left"), nullptr);

    std::vector<std::uint8_t> shortBlock(218, 0xA5);
    EXPECT_EQ(tempoWord(shortBlock), 0u);
    storeTempoWord(shortBlock, 0x01020304u);
    EXPECT_EQ(shortBlock, std::vector<std::uint8_t>(218, 0xA5));
}

}  // namespace
