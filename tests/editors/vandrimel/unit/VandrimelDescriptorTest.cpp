// The 227 and 228 descriptors and the block rules every Vandrimel-line model
// shares, written by hand from the pedals' tables.

#include "device/models/ModelCatalog.h"
#include "documents/PresetKeyTables.h"
#include "editors/vandrimel/VandrimelDescriptor.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvel::vandrimel {
namespace {

using Block = std::array<std::uint8_t, 21>;

std::vector<std::string> strings(std::span<const char* const> items) { return {items.begin(), items.end()}; }

struct Expected {
    const VandrimelDescriptor* d;
    int model;
    const char* className;
    wxColour colour;
    const char* second;
    std::array<int, 6> knobIds;  // Drive, second, Output, Treble, Mid, Bass
    int effectId;
    int gateId;
    const PresetKeyTable* keys;
};

const Expected kModels[] = {
    {&kJvtDescriptor,
     227,
     "TY227_JVT_Editor",
     wxColour(0, 128, 64),
     "Voice",
     {85, 84, 86, 87, 88, 89},
     90,
     93,
     &kVandrimel227PresetKeys},
    {&kJvtBassDescriptor,
     228,
     "TY228_JVT_Bass_Editor",
     wxColour(0, 64, 128),
     "Mix",
     {97, 96, 98, 99, 100, 101},
     102,
     105,
     &kVandrimel228PresetKeys},
};

TEST(VandrimelDescriptor, ModelRowsAsThePedalsDefineThem) {
    const std::vector<std::string> effects = {"Tube Drive", "Smooth Tube", "Power Stage", "Crunch Tube",
                                              "TS9000",     "Big Pi",      "El Raton",    "Fuzz Fa\u00e7ade",
                                              "Bender",     "Metal",       "Octave Fuzz", "Gated Fuzz"};
    const std::vector<std::string> targets = {"Morph", "Drive", "Voice", "Treble", "Mid", "Bass", "Output"};
    const std::vector<std::string> options = {"Treble", "Mid", "Bass"};
    for (const Expected& e : kModels) {
        const VandrimelDescriptor& d = *e.d;
        SCOPED_TRACE(e.model);
        EXPECT_EQ(descriptorFor(e.model), e.d);
        EXPECT_EQ(d.model, e.model);
        EXPECT_STREQ(d.className, e.className);
        EXPECT_EQ(d.blockSize, 21u);
        EXPECT_EQ(static_cast<int>(d.blockSize), hubScenePedalParamSize(e.model));
        EXPECT_EQ(d.keys, e.keys);
        EXPECT_EQ(d.keys->blockSize, d.blockSize);
        EXPECT_EQ(d.tailOffset, 8);
        EXPECT_EQ(d.reservedCount, 0);
        EXPECT_EQ(d.knobColour, e.colour);
        EXPECT_TRUE(d.controlRowLeftBorder);
        EXPECT_EQ(d.modeCodes, (std::array<std::uint8_t, 3>{0, 1, 3}));
        EXPECT_EQ(d.windowId(), 30000 + e.model);

        EXPECT_STREQ(d.effect.caption, "Effect Type");
        EXPECT_EQ(d.effect.byte, 6);
        EXPECT_EQ(d.effect.paramId, e.effectId);
        ASSERT_TRUE(d.gate.has_value());
        EXPECT_STREQ(d.gate->caption, "Noise Gate");
        EXPECT_EQ(d.gate->byte, 7);
        EXPECT_EQ(d.gate->paramId, e.gateId);

        const std::vector<std::string> captions = {"Drive", e.second, "Output", "Treble", "Mid", "Bass"};
        ASSERT_EQ(d.knobs.size(), captions.size());
        for (std::size_t k = 0; k < captions.size(); ++k) {
            EXPECT_EQ(d.knobs[k].caption, captions[k]);
            EXPECT_EQ(d.knobs[k].byte, static_cast<int>(k));
            EXPECT_EQ(d.knobs[k].paramId, e.knobIds[k]) << captions[k];
        }

        EXPECT_EQ(strings(d.effectItems), effects);
        EXPECT_EQ(strings(d.targetItems), targets);  // "Voice" on the 228 too
        EXPECT_STREQ(d.optionCaption, "Tone Shape Select");
        EXPECT_EQ(strings(d.optionItems), options);
    }
    // The cedilla is the single character U+00E7, two bytes in UTF-8.
    EXPECT_EQ(std::string(kJvtDescriptor.effectItems[7]),
              "Fuzz Fa\xC3\xA7"
              "ade");
    EXPECT_EQ(descriptorFor(222), nullptr);
    EXPECT_EQ(descriptorFor(229), nullptr);
}

TEST(VandrimelDescriptor, ControlIdsRunInCreationOrderWithOneUnusedNumber) {
    for (const Expected& e : kModels) {
        const VandrimelDescriptor& d = *e.d;
        SCOPED_TRACE(e.model);
        const int base = 22000 + 100 * (e.model - 220);
        std::vector<int> ids = {d.effectId()};
        for (std::size_t k = 0; k < d.knobs.size(); ++k) ids.push_back(d.knobId(k));
        ids.push_back(d.gateId());
        ids.push_back(d.modeId());
        ids.push_back(d.targetId());
        ids.push_back(d.paneId());
        for (int row = 0; row < 9; ++row) ids.push_back(d.advancedId(row));

        std::vector<int> expected;
        for (int n = 1; n <= 21; ++n)
            if (n != 12) expected.push_back(base + n);
        EXPECT_EQ(ids, expected);
        EXPECT_EQ(d.paneId(), base + 11);  // 22711 / 22811: the pane entry of the event table
        EXPECT_EQ(d.paneIndex(), 11);
    }
}

TEST(VandrimelDescriptor, DefaultsFillTheWholeBlock) {
    const Block expected = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 0, 127, 127, 0, 2, 0, 2, 0};
    for (const Expected& e : kModels) {
        SCOPED_TRACE(e.model);
        Block block{};
        block.fill(0x5A);
        applyDefaults(*e.d, block);
        EXPECT_EQ(block, expected);
        EXPECT_EQ(calibration(*e.d, block, Tail::xCalLow), 512);
        EXPECT_EQ(calibration(*e.d, block, Tail::yCalLow), 512);
    }
}

TEST(VandrimelDescriptor, RepairTouchesOnlyZeroRangesGainsAndCalibrations) {
    // Tail bytes 11-19: assign min, max, axis, depth, smoothing, X lo/hi, Y lo/hi.
    using Tail9 = std::array<std::uint8_t, 9>;
    auto bit = [](Tail t) { return 1u << static_cast<int>(t); };
    struct Case {
        const char* what;
        Tail9 before;
        Tail9 after;
        unsigned changed;
    };
    const unsigned all =
        bit(Tail::assignMax) | bit(Tail::depth) | bit(Tail::smoothing) | bit(Tail::xCalLow) | bit(Tail::yCalLow);
    const Case cases[] = {
        {"everything zero", {0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 255, 0, 127, 127, 0, 2, 0, 2}, all},
        {"minimum 10, maximum 0 is a range", {10, 0, 1, 5, 6, 0, 2, 0, 2}, {10, 0, 1, 5, 6, 0, 2, 0, 2}, 0},
        {"maximum alone set", {0, 7, 0, 1, 1, 1, 0, 0, 1}, {0, 7, 0, 1, 1, 1, 0, 0, 1}, 0},
        {"only depth zero", {3, 9, 0, 0, 200, 4, 0, 0, 3}, {3, 9, 0, 127, 200, 4, 0, 0, 3}, bit(Tail::depth)},
        {"only smoothing zero", {3, 9, 1, 9, 0, 0, 1, 255, 3}, {3, 9, 1, 9, 127, 0, 1, 255, 3}, bit(Tail::smoothing)},
        {"Y calibration zero", {3, 9, 1, 9, 9, 255, 3, 0, 0}, {3, 9, 1, 9, 9, 255, 3, 0, 2}, bit(Tail::yCalLow)},
    };
    for (const Expected& e : kModels) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(e.model) + ": " + c.what);
            Block block{};
            for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<std::uint8_t>(i + 1);
            block[9] = 2;  // mode byte 2 and the other bytes are none of the repair's business
            std::copy(c.before.begin(), c.before.end(), block.begin() + 11);
            Block expected = block;
            std::copy(c.after.begin(), c.after.end(), expected.begin() + 11);
            EXPECT_EQ(repairDefaults(*e.d, block), c.changed);
            EXPECT_EQ(block, expected);
        }
    }
}

TEST(VandrimelDescriptor, ModeCodesBothWays) {
    struct ToByte {
        int selection;
        std::optional<std::uint8_t> byte;
    };
    const ToByte toByte[] = {{0, 0}, {1, 1}, {2, 3}, {-1, std::nullopt}, {3, std::nullopt}};
    struct ToSelection {
        std::uint8_t byte;
        std::optional<int> selection;
    };
    const ToSelection toSelection[] = {
        {0, 0}, {1, 1}, {2, 0}, {3, 2}, {4, std::nullopt}, {7, std::nullopt}, {255, std::nullopt}};
    for (const Expected& e : kModels) {
        SCOPED_TRACE(e.model);
        for (const ToByte& c : toByte) EXPECT_EQ(modeByteFor(*e.d, c.selection), c.byte) << c.selection;
        for (const ToSelection& c : toSelection) EXPECT_EQ(modeSelectionFor(*e.d, c.byte), c.selection) << int(c.byte);
    }
}

TEST(VandrimelDescriptor, CalibrationIsLittleEndianOverTwoBytes) {
    struct Case {
        int value;
        std::uint8_t low, high;
    };
    const Case cases[] = {{1023, 255, 3}, {512, 0, 2}, {256, 0, 1}, {1, 1, 0}, {0x1FFFF, 255, 255}};
    for (const Expected& e : kModels) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(e.model) + ": " + std::to_string(c.value));
            Block block{};
            setCalibration(*e.d, block, Tail::yCalLow, c.value);
            Block expected{};
            expected[18] = c.low;
            expected[19] = c.high;
            EXPECT_EQ(block, expected);  // X untouched, nothing else written
            EXPECT_EQ(calibration(*e.d, block, Tail::yCalLow), c.value & 0xFFFF);
        }
    }
}

}  // namespace
}  // namespace orvel::vandrimel
