// The block's named fields lie where the preset keys put them.
#include "editors/zorb/ZorbParamBlock.h"

#include "documents/PresetKeyTables.h"
#include "editors/zorb/unit/ZorbFieldRows.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace orvel::zorb {
namespace {

TEST(ZorbParamBlockTest, SignedAndSixteenBitFields) {
    std::vector<std::uint8_t> bytes(kBlockSize, 0);
    ZorbParamBlock params(bytes);
    params.setLevel(0, 0, -90);
    EXPECT_EQ(bytes[0], 0xA6);
    params.setExtMin(0, -5);
    EXPECT_EQ(bytes[97], 0xFB);
    EXPECT_EQ(bytes[98], 0xFF);
    EXPECT_EQ(ZorbParamBlock::view(bytes).extMin(0), -5);
}

std::string keyName(const PresetKey& key, int ordinal) {
    std::string name(key.name);
    const std::size_t at = name.find("%d");
    if (at != std::string::npos) name.replace(at, 2, std::to_string(key.firstIndex + ordinal));
    return name;
}

using Block = std::array<std::uint8_t, kBlockSize>;

Block noiseBlock(unsigned seed) {
    std::mt19937 rng(seed);
    Block block{};
    for (auto& b : block) b = static_cast<std::uint8_t>(rng());
    return block;
}

// Every field the view names is one preset key, and every key one field.
TEST(ZorbParamBlockTest, EveryFieldIsOnePresetKey) {
    std::set<std::string> keys;
    for (const PresetKey& key : kZorbPresetKeys.keys)
        for (int i = 0; i < key.count; ++i) keys.insert(keyName(key, i));
    std::set<std::string> fields;
    for (const test::FieldRow& row : test::zorbFieldRows()) EXPECT_TRUE(fields.insert(row.key).second) << row.key;
    EXPECT_EQ(fields, keys);
    EXPECT_EQ(fields.size(), 110u);
}

// Writing a value through the view changes exactly the bytes and bits the
// key's codec would, for every value the field holds, and both read it back
// the same way (signed fields sign-extended, bit fields shifted down).
TEST(ZorbParamBlockTest, ViewAndPresetKeysAgreeOnEveryValueOfEveryField) {
    std::map<std::string, test::FieldRow> rows;
    for (test::FieldRow& row : test::zorbFieldRows()) rows.emplace(row.key, std::move(row));
    const Block background = noiseBlock(270);
    for (const PresetKey& key : kZorbPresetKeys.keys) {
        for (int i = 0; i < key.count; ++i) {
            const std::string name = keyName(key, i);
            const auto found = rows.find(name);
            ASSERT_NE(found, rows.end()) << name;
            const test::FieldRow& row = found->second;
            for (int v = row.low; v <= row.high; ++v) {
                Block viaView = background;
                ZorbParamBlock view(viaView);
                row.set(view, v);
                Block viaKey = background;
                storePresetField(key, i, v, viaKey);
                if (viaView != viaKey || presetFieldValue(key, i, viaView) != v ||
                    row.get(ZorbParamBlock::view(viaKey)) != v) {
                    ADD_FAILURE() << name << " disagrees at value " << v;
                    break;
                }
            }
        }
    }
}

}  // namespace
}  // namespace orvel::zorb
