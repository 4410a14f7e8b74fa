// The external-control slots and the knob labels on an emulated 270: a new
// target sends its range's minimum and maximum before the target, a level
// minimum goes in steps of 0.2 dB (negative as 16-bit two's complement), the
// min and max spins convert by the stored target while the target choice
// shows none, a selection beyond the targets does nothing, and each knob
// move shows its value in dB.
#include "ZorbTestRig.h"
#include "editors/zorb/ZorbTables.h"
#include "sim/Reports.h"
#include "widgets/wxtyStatusLabel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace orvel::test {
namespace {

using Editor = TY270_Zorb_Editor;

class ZorbHandlersTest : public ZorbRig {
protected:
    Editor& onPedal() {
        construct(&pedal.device());
        pedal.transport().clearRecord();
        return *editor;
    }
    std::vector<sim::Report> sent() {
        editor->WaitForSends();
        auto reports = pedal.sent();
        pedal.transport().clearRecord();
        return reports;
    }

    Emulated270 pedal{16};
};

TEST_F(ZorbHandlersTest, ANewTargetSendsItsMinimumMaximumAndThenTheTarget) {
    Editor& e = onPedal();
    choose(*e.m_controlOption[0], kBand3LevelRow);
    EXPECT_EQ(sent(),
              (std::vector<sim::Report>{zorbParamReport(91, -90), zorbParamReport(95, 90), zorbParamReport(87, 5)}));
    EXPECT_EQ(e.m_controlMin[0]->GetValue(), -18);
    EXPECT_EQ(e.m_controlMax[0]->GetValue(), 18);

    choose(*e.m_controlOption[3], kBand3FrequencyRow);
    EXPECT_EQ(sent(),
              (std::vector<sim::Report>{zorbParamReport(94, 20), zorbParamReport(98, 20000), zorbParamReport(90, 25)}));
    EXPECT_EQ(e.Params().extOption(3), 25);
    EXPECT_EQ(e.Params().extMin(3), 20);
    EXPECT_EQ(e.Params().extMax(3), 20000);
    EXPECT_EQ(e.Params().extOption(2), 0);
    EXPECT_TRUE(e.IsPresetEdited());
}

TEST_F(ZorbHandlersTest, ALevelMinimumOfMinus12DbIsStoredAndSentAsMinus60) {
    Editor& e = onPedal();
    choose(*e.m_controlOption[1], kBand3LevelRow);
    sent();
    spinTo(*e.m_controlMin[1], -12);
    EXPECT_EQ(sent(), std::vector<sim::Report>{testing::outReport({0x70, 92, 0xFF, 0xC4})});
    EXPECT_EQ(e.Params().extMin(1), -60);
    EXPECT_EQ(pedal.emulator().paramValue(92), 0xFFC4);
}

// Before the first refresh the target choice shows nothing: the min and max
// spins convert by the target the block holds (a number without a row reads
// as the first target, raw).
TEST_F(ZorbHandlersTest, WithoutASelectionTheStoredTargetSaysHowToConvert) {
    struct Case {
        int storedTarget;
        double min;
        int expected;
    };
    const std::vector<Case> cases{
        {5, -12, -60},      // level
        {25, 300.6, 300},   // frequency
        {45, 3.3, 28},      // Q
        {200, 100.9, 100},  // no such target: raw
    };
    Editor& e = onPedal();
    e.m_controlOption[2]->SetSelection(-1);
    e.m_controlMin[2]->SetMin(-100);
    e.m_controlMin[2]->SetMax(20000);
    for (const Case& c : cases) {
        SCOPED_TRACE("stored target " + std::to_string(c.storedTarget));
        e.EditParams().setExtOption(2, c.storedTarget);
        spinTo(*e.m_controlMin[2], c.min);
        EXPECT_EQ(sent(), std::vector<sim::Report>{zorbParamReport(93, c.expected)});
        EXPECT_EQ(e.Params().extMin(2), c.expected);
        EXPECT_EQ(e.Params().extOption(2), c.storedTarget);
    }
}

TEST_F(ZorbHandlersTest, ASelectionBeyondTheTargetsChangesNothing) {
    Editor& e = onPedal();
    wxArrayString items = e.m_controlOption[0]->GetStrings();
    ASSERT_EQ(items.size(), static_cast<std::size_t>(zorb::kTargetCount));
    items.Add("beyond");
    e.m_controlOption[0]->Set(items);
    const auto before = block();
    choose(*e.m_controlOption[0], zorb::kTargetCount);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(block(), before);
    EXPECT_FALSE(e.IsPresetEdited());
}

TEST_F(ZorbHandlersTest, KnobMovesShowTheirValueInDb) {
    struct Case {
        wxtyColorKnob* Editor::*knob;
        wxtyStatusLabel* Editor::*label;
        double value;
        const char* shown;
    };
    const std::vector<Case> cases{
        {&Editor::m_outputVolumeKnob, &Editor::m_outputVolumeValue, 0, "-Inf dB"},
        {&Editor::m_outputVolumeKnob, &Editor::m_outputVolumeValue, 64, "-6.0 dB"},
        {&Editor::m_outputVolumeKnob, &Editor::m_outputVolumeValue, 127.9, "0.0 dB"},
        {&Editor::m_outputVolumeKnob, &Editor::m_outputVolumeValue, 254, "+12.0 dB"},
        {&Editor::m_input1TrimKnob, &Editor::m_input1TrimValue, 254, "+6.0 dB"},
        {&Editor::m_input1TrimKnob, &Editor::m_input1TrimValue, 0, "-Inf dB"},
        {&Editor::m_input2TrimKnob, &Editor::m_input2TrimValue, 127, "0.0 dB"},
        {&Editor::m_input2TrimKnob, &Editor::m_input2TrimValue, 64, "-6.0 dB"},
    };
    construct(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shown) + " at " + std::to_string(c.value));
        turn(*(editor->*c.knob), c.value);
        EXPECT_EQ((editor->*c.label)->GetLabel(), c.shown);
    }
}

TEST_F(ZorbHandlersTest, TheGateThresholdSpinsEndsAreItsStoredEnds) {
    Editor& e = onPedal();
    for (const auto& [db, stored] : std::vector<std::pair<double, int>>{{-100, 0}, {-25, 75}, {-42, 58}}) {
        SCOPED_TRACE(db);
        spinTo(*e.m_gateThresholdSpin, db);
        EXPECT_EQ(sent(), std::vector<sim::Report>{zorbParamReport(76, stored)});
        EXPECT_EQ(e.Params().gateThreshold(), stored);
    }
}

}  // namespace
}  // namespace orvel::test
