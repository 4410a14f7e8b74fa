// "Knob Assignment": seven choices over one list of 71 targets, each sending
// the picked index as its own user control whatever the box says, starting
// with nothing picked, and shown again from block bytes 128 to 134.

#include "QuintarTestRig.h"
#include "editors/kit/ReadBackSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace orvel::test {
namespace {

using QuintarKnobAssignment = QuintarRig;
using Stream = std::vector<std::string>;

struct Assignment {
    int id;
    int parameter;  // also the block byte that shows it
};
// In the order of the columns; the last three parameters do not follow it.
const std::vector<Assignment> kAssignments = {
    {25311, 128}, {25312, 129}, {25313, 130}, {25314, 131}, {25315, 134}, {25316, 132}, {25317, 133},
};

TEST_F(QuintarKnobAssignment, EveryChoiceSendsItsUserControlInBothModes) {
    Emulated253 pedal;
    construct(&pedal);
    for (const bool ticked : {true, false}) {
        useUserControls(ticked);
        for (const Assignment& a : kAssignments) {
            for (const int item : {0, 70, 15}) {
                SCOPED_TRACE(std::to_string(a.id) + " item " + std::to_string(item) + (ticked ? " ticked" : ""));
                editor->ClearPresetEditedQuietly();
                clearStream();
                chooseItem(a.id, item);
                EXPECT_EQ(stream(), (Stream{userStep(a.parameter, item)}));
                EXPECT_TRUE(editor->IsPresetEdited());
            }
        }
    }
}

TEST_F(QuintarKnobAssignment, OfflineNothingIsSentAndThePickStays) {
    construct(nullptr);
    for (const Assignment& a : kAssignments) {
        chooseItem(a.id, 70);
        EXPECT_EQ(control<wxtyCustomChoice>(a.id).GetSelection(), 70);
    }
    EXPECT_TRUE(stream().empty());
    EXPECT_FALSE(editor->IsPresetEdited());
}

TEST_F(QuintarKnobAssignment, StartsWithTheWholeListAndNothingPicked) {
    construct(nullptr);
    for (const Assignment& a : kAssignments) {
        SCOPED_TRACE(a.id);
        const auto& choice = control<wxtyCustomChoice>(a.id);
        EXPECT_EQ(choice.GetSelection(), -1);
        EXPECT_EQ(choice.GetLabel(), "Pitch Detect Input 1");
        const wxArrayString items = choice.GetStrings();
        ASSERT_EQ(items.size(), 71u);
        EXPECT_EQ(items[0], "Mix");
        EXPECT_EQ(items[15], "LadderFrequency");
        EXPECT_EQ(items[33], "OldGearBand[7]");
        EXPECT_EQ(items[56], "TbFeedbackLowCut  ");
        EXPECT_EQ(items[70], "GlitchAutoDuty");
    }
}

TEST_F(QuintarKnobAssignment, ASelectionWithoutAnItemSendsFFFF) {
    Emulated253 pedal;
    construct(&pedal);
    // The user cannot un-pick an item, but re-sending the editor can run
    // the handler before anything was picked.
    editor->RunControlHandler(25313, quintar::ControlKind::choice);
    EXPECT_EQ(stream(), (Stream{"user 130 65535 0"}));
}

class QuintarKnobAssignmentRefresh : public QuintarRig {
protected:
    void SetUp() override {
        construct(&pedal);
        pollOnAnotherThread(*editor);  // the first poll reads the zero block
        clearStream();
    }
    void show(const std::vector<std::uint8_t>& block) {
        pedal.emulator().setEditBuffer(block);
        pedal.emulator().setPresetChangeCounter(++counter);
        pollOnAnotherThread(*editor);
        ASSERT_TRUE(std::equal(block.begin(), block.end(), editor->GetUserControlBlock().begin()));
    }
    // Only the poll's reads went to the pedal.
    void expectOnlyReads() {
        for (const std::string& step : stream()) {
            EXPECT_TRUE(step == "info" || step.rfind("read ", 0) == 0) << step;
        }
    }
    Emulated253 pedal;
    int counter = 0;
};

TEST_F(QuintarKnobAssignmentRefresh, EachChoiceShowsItsByteAndABytePastTheListKeepsIt) {
    std::vector<std::uint8_t> block(TY253_Quintar_Editor::kBlockSize, 0);
    for (std::size_t k = 0; k < kAssignments.size(); ++k) {
        block[static_cast<std::size_t>(kAssignments[k].parameter)] = static_cast<std::uint8_t>(10 + k);
    }
    block[130] = 15;
    show(block);
    for (std::size_t k = 0; k < kAssignments.size(); ++k) {
        const Assignment& a = kAssignments[k];
        SCOPED_TRACE(a.id);
        const int expected = a.parameter == 130 ? 15 : static_cast<int>(10 + k);
        EXPECT_EQ(control<wxtyCustomChoice>(a.id).GetSelection(), expected);
    }
    const auto& mix = control<wxtyCustomChoice>(25313);
    EXPECT_EQ(mix.GetStrings()[static_cast<std::size_t>(mix.GetSelection())], "LadderFrequency");

    // 71 and above are no item: the choices keep what they showed.
    for (const Assignment& a : kAssignments) {
        block[static_cast<std::size_t>(a.parameter)] = a.parameter == 130 ? 71 : 255;
    }
    show(block);
    EXPECT_EQ(control<wxtyCustomChoice>(25313).GetSelection(), 15);
    EXPECT_EQ(control<wxtyCustomChoice>(25311).GetSelection(), 10);
    expectOnlyReads();
    EXPECT_FALSE(editor->IsPresetEdited());
}

}  // namespace
}  // namespace orvel::test
