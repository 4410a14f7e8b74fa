// The equaliser's block through the preset-file reader and writer: what a
// saved preset holds and what loading it puts back.
#include "documents/DocumentTestSupport.h"
#include "documents/PresetKeyTables.h"
#include "editors/zorb/ZorbParamBlock.h"
#include "editors/zorb/unit/ZorbFieldRows.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace orvel::zorb {
namespace {

using orvel::test::Elements;
using Block = std::array<std::uint8_t, kBlockSize>;

Elements saved(const Block& block) {
    XmlTextDocument doc;
    rapidxml::xml_node<>* preset = orvel::test::makePreset(doc);
    writeZorbPresetXml(doc.xml(), preset, block);
    return orvel::test::keyElements(preset);
}

Block loaded(const Elements& elements, Block into) {
    XmlTextDocument doc;
    readZorbPresetXml(orvel::test::makePreset(doc, elements), into);
    return into;
}

// The bits of bytes 0-118 that a preset file carries; the rest have no
// meaning to the editor and a load keeps them.
std::uint8_t carriedBits(std::size_t at) {
    switch (at) {
        case 82:
            return 0x7F;
        case 92:
            return 0x07;
        case 94:
            return 0x3F;
        case 119:
            return 0x00;
        default:
            return 0xFF;
    }
}

// Every field takes every value it can hold, each field a different one in
// the same pass: byte and bit fields run through their range many times over;
// the 16-bit fields of one kind share the passes out between them (the 20
// frequencies hold 20 consecutive values per pass, the 8 signed external-
// control ends 8), so each kind meets all 65536 values. The loaded block must
// match the saved one in every carried bit and keep its own uncarried bits
// and spare.
TEST(ZorbPresetKeysTest, SaveThenLoadRestoresEveryValueOfEveryField) {
    const std::vector<test::FieldRow> rows = test::zorbFieldRows();
    constexpr int kWide = 65536;
    int frequencies = 0;
    int ends = 0;
    for (const test::FieldRow& row : rows) {
        if (row.high - row.low + 1 == kWide) (row.low < 0 ? ends : frequencies) += 1;
    }
    ASSERT_EQ(frequencies, 20);
    ASSERT_EQ(ends, 8);
    const int passes = kWide / ends;
    for (int pass = 0; pass < passes; ++pass) {
        Block original{};
        ZorbParamBlock view(original);
        int frequency = 0;
        int end = 0;
        for (std::size_t f = 0; f < rows.size(); ++f) {
            const int span = rows[f].high - rows[f].low + 1;
            int step = pass + 37 * static_cast<int>(f);
            if (span == kWide) step = rows[f].low < 0 ? pass * ends + end++ : pass * frequencies + frequency++;
            rows[f].set(view, rows[f].low + step % span);
        }
        original[kChannelFlagsOffset] |= 0x80;  // bits no key names, set so a load must not copy them
        original[kSpareOffset] = 0x5A;
        Block target;
        for (std::size_t at = 0; at < kBlockSize; ++at) target[at] = static_cast<std::uint8_t>(~original[at]);
        const Block back = loaded(saved(original), target);
        Block expected;
        for (std::size_t at = 0; at < kBlockSize; ++at) {
            const std::uint8_t mask = carriedBits(at);
            expected[at] = static_cast<std::uint8_t>((original[at] & mask) | (target[at] & ~mask));
        }
        ASSERT_EQ(back, expected) << "pass " << pass;
    }
}

TEST(ZorbPresetKeysTest, SignedFieldsAreWrittenAsNegativeNumbers) {
    Block block{};
    ZorbParamBlock params(block);
    params.setLevel(0, 0, -90);
    params.setGain(1, -1);
    params.setExtMin(0, -5);
    params.setExtMax(3, -32768);
    const Elements elements = saved(block);
    EXPECT_EQ(orvel::test::textOf(elements, "level_left_1"), "-90");
    EXPECT_EQ(orvel::test::textOf(elements, "gain_right"), "-1");
    EXPECT_EQ(orvel::test::textOf(elements, "ext_control_min_1"), "-5");
    EXPECT_EQ(orvel::test::textOf(elements, "ext_control_max_4"), "-32768");

    const Block back = loaded({{"level_left_1", "-90"}, {"ext_control_min_1", "-5"}}, Block{});
    EXPECT_EQ(back[0], 0xA6);
    EXPECT_EQ(back[97], 0xFB);
    EXPECT_EQ(back[98], 0xFF);
}

// Values beyond a field are cut to its bits; missing or unreadable elements
// give 0; the bits around a bit field stay.
TEST(ZorbPresetKeysTest, LoadCutsOutOfRangeTextsAndDefaultsMissingOnes) {
    Block before{};
    before.fill(0xFF);
    before[kQLeftOffset] = 7;
    const Block back = loaded(
        {
            {"master_volume", "300"},
            {"routing_option", "18"},
            {"preset_version", "5"},
            {"q_left_1", "abc"},
        },
        before);
    const ZorbParamBlock params = ZorbParamBlock::view(back);
    EXPECT_EQ(params.masterVolume(), 44);
    EXPECT_EQ(params.routingOption(), 2);
    EXPECT_EQ(params.presetVersion(), 1);
    EXPECT_EQ(params.qIndex(0, 0), 0);     // "abc": Q 0.5
    EXPECT_EQ(params.frequency(0, 2), 0);  // band 3 of channel 1 absent: 0 Hz
    // Every key is read, so engaged and ext_control_enable (absent) are 0 and
    // the other bits of their byte hold only what the present keys gave.
    EXPECT_EQ(back[kRoutingFlagsOffset], 0x42);
    EXPECT_EQ(params.spare(), 0xFF);
    EXPECT_EQ(back[kChannelFlagsOffset] & 0x80, 0x80);
    EXPECT_EQ(back[kLimiterFlagsOffset] & 0xF8, 0xF8);
    EXPECT_EQ(back[kSwitchFlagsOffset] & 0xC0, 0xC0);
}

TEST(ZorbPresetKeysTest, SavedPresetHoldsTheKeysInFileOrder) {
    std::vector<std::string> expected;
    for (const char* group : {"level_left_", "q_left_", "freq_left_", "level_right_", "q_right_", "freq_right_"})
        for (int band = 1; band <= 10; ++band) expected.push_back(group + std::to_string(band));
    for (const char* name :
         {"low_shelf_left",    "high_shelf_left",     "low_shelf_right", "high_shelf_right", "config_left",
          "config_right",      "phase_left",          "phase_right",     "master_volume",    "split",
          "trim_left",         "trim_right",          "gain_left",       "gain_right",       "input_hp_left",
          "input_hp_right",    "gate_enable",         "gate_source",     "gate_threshold",   "limiter_enable",
          "limiter_lookahead", "limiter_stereo_link", "routing_option",  "engaged",          "ext_control_enable",
          "ext_switch_action", "ext_switch_assign"})
        expected.emplace_back(name);
    for (int slot = 1; slot <= 4; ++slot)
        for (const char* field : {"ext_control_option_", "ext_control_source_", "ext_control_min_", "ext_control_max_"})
            expected.push_back(field + std::to_string(slot));
    for (const char* name : {"constant_q_left", "constant_q_right", "lp_left_enable", "lp_right_enable", "mute_left",
                             "mute_right", "preset_version"})
        expected.emplace_back(name);
    ASSERT_EQ(expected.size(), 110u);

    Block block{};
    block[kSpareOffset] = 0x33;
    std::vector<std::string> names;
    for (const auto& [name, text] : saved(block)) names.push_back(name);
    EXPECT_EQ(names, expected);  // no element for the spare byte
}

}  // namespace
}  // namespace orvel::zorb
