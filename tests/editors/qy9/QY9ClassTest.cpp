// The synth editor's life: what construction leaves (offline, on an emulated
// 249 at older and newer firmware, behind the emulated hub), the poll period
// that follows the firmware and is never slowed again, creation by class
// name, the tap sequence on the fake clock, and the parameter map held
// against the preset key table that preset documents use.

#include "QY9TestRig.h"
#include "documents/PresetKeyTables.h"
#include "editors/qy9/QY9ParamMap.h"
#include "sim/EmulatedHub.h"
#include "support/GuiTest.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/tooltip.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace {

using orvel::test::Emulated249;
using orvel::test::QY9Rig;
using namespace std::chrono_literals;

class QY9ClassTest : public QY9Rig {};

TEST_F(QY9ClassTest, OfflineConstructionLeavesTheLayoutsValuesAndAZeroRecord) {
    construct(nullptr);
    EXPECT_EQ(editor->GetHubHeader(), nullptr);
    EXPECT_EQ(editor->GetPollPeriodMs(), 250);
    EXPECT_EQ(editor->GetPollTickMs(), 50);
    const auto bytes = record();
    ASSERT_EQ(bytes.size(), orvel::test::kQY9RecordSize);
    EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; }));
    EXPECT_FALSE(editor->IsPresetEdited());

    // Mod source and lo-retain start at 0, the other master knobs at 127,
    // and each tip shows where its knob started.
    for (std::size_t i = 0; i < editor->master.size(); ++i) {
        ASSERT_NE(editor->master[i], nullptr) << i;
        const bool startsAtZero = i == 3 || i == 7;
        EXPECT_EQ(editor->master[i]->GetValue(), startsAtZero ? 0 : 127) << i;
        ASSERT_NE(editor->master[i]->GetToolTip(), nullptr) << i;
        EXPECT_EQ(editor->master[i]->GetToolTip()->GetTip(), startsAtZero ? "0" : "127") << i;
    }
    EXPECT_EQ(editor->GetScrolledWindow(), static_cast<wxWindow*>(editor->scrolled));
}

TEST_F(QY9ClassTest, PollPeriodFollowsTheFirmwareAndIsNeverSlowedAgain) {
    struct Case {
        int minor;
        int period;
    };
    for (const Case c : {Case{19, 250}, Case{20, 200}, Case{21, 200}}) {
        SCOPED_TRACE("firmware 1." + std::to_string(c.minor));
        Emulated249 pedal(1, c.minor);
        construct(&pedal.device());
        EXPECT_EQ(editor->GetPollPeriodMs(), c.period);
        EXPECT_EQ(editor->GetPollTickMs(), 50);
        EXPECT_EQ(editor->GetHubHeader(), nullptr);
        TearDown();
        frame = nullptr;
    }

    Emulated249 newer(1, 20);
    construct(nullptr);
    editor->SetDevice(&newer.device());
    EXPECT_EQ(editor->GetPollPeriodMs(), 200);
    {
        Emulated249 older(1, 10);
        editor->SetDevice(&older.device());
        EXPECT_EQ(editor->GetPollPeriodMs(), 200) << "an older pedal handed over later does not slow the poll";
        editor->SetDevice(nullptr);
    }
}

TEST_F(QY9ClassTest, BehindTheHubTheEditorCarriesTheHubHeader) {
    orvel::sim::EmulatedHub hub({{.port = 2, .productId = 249, .midiChannel = 4}});
    construct(&hub.hub());
    EXPECT_NE(editor->GetHubHeader(), nullptr);
    editor->SetDevice(nullptr);
}

TEST_F(QY9ClassTest, CreationByClassNameBuildsNoWindow) {
    wxObject* object = wxCreateDynamicObject("TY249_QY9_Editor");
    ASSERT_NE(object, nullptr);
    auto* made = dynamic_cast<TY249_QY9_Editor*>(object);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetHandle(), nullptr);
    EXPECT_EQ(made->scrolled, nullptr);
    EXPECT_EQ(made->master[0], nullptr);
    EXPECT_TRUE(made->GetBlock().empty());
    delete made;
}

TEST_F(QY9ClassTest, TapSequenceEndsWhenTheWindowPasses) {
    Emulated249 pedal;
    construct(nullptr);
    auto& clock = pedal.clock();
    EXPECT_FALSE(editor->RegisterTap().has_value()) << "a first tap only arms";
    EXPECT_TRUE(editor->IsTapArmed());
    EXPECT_TRUE(editor->GetTapTimer().IsRunning());
    clock.advance(500ms);
    EXPECT_EQ(editor->RegisterTap(), 500);

    // Silence: the one-shot fires and the sequence ends; the next tap arms
    // again instead of measuring the 3.5 s since the last one.
    clock.advance(3000ms);
    wxTimerEvent expiry(editor->GetTapTimer());
    editor->OnTapTimer(expiry);
    EXPECT_FALSE(editor->IsTapArmed());
    EXPECT_FALSE(editor->RegisterTap().has_value());
    EXPECT_TRUE(editor->IsTapArmed());
}

// The map puts every parameter where the preset documents' key of the same
// name has it, so a knob's value, the record and an exported preset agree.
TEST(QY9ParamMapTest, EveryRowIsTheKeyTablesField) {
    const orvel::PresetKeyTable& table = orvel::kQY9PresetKeys;
    for (int number = 0; number < orvel::qy9::kParameterCount; ++number) {
        SCOPED_TRACE("parameter " + std::to_string(number));
        const orvel::qy9::ParamMapRow* row = orvel::qy9::parameterRow(number);
        ASSERT_NE(row, nullptr);
        const auto key = std::find_if(table.keys.begin(), table.keys.end(),
                                      [&](const orvel::PresetKey& k) { return k.name == row->key; });
        ASSERT_NE(key, table.keys.end()) << row->key;
        ASSERT_LT(row->keyIndex, key->count);
        EXPECT_EQ(row->byte, key->offset + row->keyIndex * key->stride);
        if (key->encoding == orvel::FieldEncoding::byte) {
            EXPECT_EQ(row->width, 8);
            EXPECT_EQ(row->offset, 0);
        } else {
            ASSERT_EQ(key->encoding, orvel::FieldEncoding::bits);
            EXPECT_EQ(row->width, key->bitCount);
            EXPECT_EQ(row->offset, key->firstBit);
        }
    }
    EXPECT_EQ(orvel::qy9::parameterRow(172), nullptr);
    EXPECT_EQ(orvel::qy9::parameterRow(248), nullptr);
    EXPECT_EQ(orvel::qy9::parameterRow(-1), nullptr);
}

TEST(QY9ParamMapTest, SequencerStepsSitInTheirRuns) {
    for (int step = 0; step < 16; ++step) {
        EXPECT_EQ(orvel::qy9::parameterRow(110 + step)->byte, 76 + step);
        EXPECT_EQ(orvel::qy9::parameterRow(127 + step)->byte, 93 + step);
    }
}

// The two keyed fields without a parameter: the phase step and the
// correction bit travel with the whole record only.
TEST(QY9ParamMapTest, OnlyThePhaseStepAndTheCorrectionBitHaveNoRow) {
    std::vector<std::string> unmapped;
    for (const orvel::PresetKey& key : orvel::kQY9PresetKeys.keys) {
        for (int index = 0; index < key.count; ++index) {
            const auto& map = orvel::qy9::parameterMap();
            const bool mapped = std::any_of(map.begin(), map.end(), [&](const orvel::qy9::ParamMapRow& row) {
                return row.key == key.name && row.keyIndex == index;
            });
            if (!mapped) {
                unmapped.push_back(std::string(key.name) + "#" + std::to_string(index));
            }
        }
    }
    EXPECT_EQ(unmapped, (std::vector<std::string>{"lfo_tempo#0", "filter2_correction#0"}));
}

TEST(QY9ParamMapTest, StoreWritesTheFieldAndKeepsItsNeighbours) {
    struct Case {
        int number;
        int value;
        std::size_t byte;
        std::uint8_t before;
        std::uint8_t after;
    };
    const Case cases[] = {
        {17, 5, 15, 0xFF, 0xD7},    // bits 2-5 to 0101, bits 0-1 and 6-7 kept
        {168, 1, 42, 0x00, 0x10},   // mix1_enable, bit 4
        {170, 2, 116, 0x0F, 0x0A},  // routing bits 0-2; the correction bit 3 kept
        {4, 300, 4, 0x00, 44},      // a whole byte keeps the low 8 bits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        std::vector<std::uint8_t> bytes(128, 0);
        bytes[c.byte] = c.before;
        EXPECT_TRUE(orvel::qy9::storeParameter(bytes, c.number, c.value));
        EXPECT_EQ(bytes[c.byte], c.after);
    }
    std::vector<std::uint8_t> bytes(128, 0x33);
    EXPECT_FALSE(orvel::qy9::storeParameter(bytes, 248, 1));
    EXPECT_EQ(bytes, std::vector<std::uint8_t>(128, 0x33));
}

}  // namespace
