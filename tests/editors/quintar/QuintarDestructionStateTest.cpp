// The destruction mixer's groups as the editor starts them and as the
// pedal's user-control block (bytes 48 to 71) sets them again.

#include "QuintarTestRig.h"
#include "editors/kit/ReadBackSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvel::test {
namespace {

using QuintarDestructionStart = QuintarRig;

TEST_F(QuintarDestructionStart, GroupsOffChoicesFilledFieldsSetNothingSent) {
    Emulated253 pedal;
    const std::size_t before = pedal.transport().outputReports(pedal.path()).size();
    construct(&pedal);
    flushToolkitEvents();
    editor->WaitForSends();
    EXPECT_EQ(pedal.transport().outputReports(pedal.path()).size(), before);

    struct Choice {
        int id;
        int count;
        int selection;
        const char* shown;
    };
    for (const Choice& c : std::vector<Choice>{{25372, 2, 0, "Series"},
                                               {25374, 3, 0, "Ring Mod"},
                                               {25379, 16, 1, "Basic"},
                                               {25384, 2, 0, "Silicon"},
                                               {25387, 4, 0, "Half"},
                                               {25388, 10, 0, "1"}}) {
        SCOPED_TRACE(c.id);
        auto& choice = control<wxtyCustomChoice>(c.id);
        EXPECT_EQ(static_cast<int>(choice.GetStrings().size()), c.count);
        EXPECT_EQ(choice.GetSelection(), c.selection);
        EXPECT_EQ(choice.GetStrings()[static_cast<std::size_t>(c.selection)], c.shown);
    }
    // The mixer has no switch; its four groups start off, their controls
    // greyed, while the routing mode and the mixer output stay usable.
    EXPECT_TRUE(control<wxtyCustomPanel>(25371).IsOn());
    for (const int id : {25373, 25378, 25386, 25394}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(control<wxtyCustomPanel>(id).IsOn());
    }
    for (const int id : {25374, 25375, 25377, 25380, 25381, 25385, 25387, 25390, 25391, 25395, 25398}) {
        EXPECT_FALSE(editor->Control(id)->IsEnabled()) << id;
    }
    for (const int id : {25372, 25399, 25400, 25401}) {
        EXPECT_TRUE(editor->Control(id)->IsEnabled()) << id;
    }
    EXPECT_DOUBLE_EQ(control<wxtyCustomSpin>(25393).GetValue(), 0.5);
    EXPECT_DOUBLE_EQ(control<wxtyCustomSpin>(25380).GetValue(), 0);
    EXPECT_EQ(control<wxtyCustomSpin>(25380).GetDisplayText(), "10 Hz");
    EXPECT_FALSE(control<wxtyCustomToggle>(25399).GetValue());
    EXPECT_EQ(control<wxtyCustomSingleSlider>(25401).GetValue(), 254);
}

using QuintarDestructionRefresh = QuintarRig;

TEST_F(QuintarDestructionRefresh, BytesFortyEightToSeventyOneSetTheirControls) {
    Emulated253 pedal;
    construct(&pedal);
    pollOnAnotherThread(*editor);
    // The captions follow the routing mode's own handler only.
    useUserControls(false);
    chooseItem(25372, 1);
    clearStream();

    struct Byte {
        int at;
        int id;
        int value;
    };
    const std::vector<Byte> bytes = {
        {48, 25372, 0},   {49, 25400, 200}, {50, 25401, 30},  {51, 25373, 1},   {52, 25374, 2},   {53, 25375, 40},
        {54, 25376, 50},  {55, 25377, 60},  {56, 25378, 1},   {57, 25379, 15},  {58, 25381, 70},  {59, 25383, 80},
        {60, 25384, 1},   {61, 25382, 90},  {62, 25385, 100}, {63, 25386, 1},   {64, 25387, 3},   {65, 25388, 9},
        {66, 25389, 110}, {67, 25391, 120}, {68, 25394, 1},   {69, 25395, 130}, {70, 25397, 140}, {71, 25398, 150},
    };
    std::vector<std::uint8_t> block(TY253_Quintar_Editor::kBlockSize, 0);
    for (const Byte& b : bytes) {
        block[static_cast<std::size_t>(b.at)] = static_cast<std::uint8_t>(b.value);
    }
    // Bytes around them and the controls without a byte stay as they are.
    block[47] = 9;
    block[72] = 0;
    pedal.emulator().setEditBuffer(block);
    pedal.emulator().setPresetChangeCounter(5);
    pollOnAnotherThread(*editor);

    const auto shown = [this](int id) -> double {
        wxWindow* w = editor->Control(id);
        if (auto* knob = dynamic_cast<wxtyColorKnob*>(w)) {
            return knob->GetValue();
        }
        if (auto* choice = dynamic_cast<wxtyCustomChoice*>(w)) {
            return choice->GetSelection();
        }
        if (auto* slider = dynamic_cast<wxtyCustomSingleSlider*>(w)) {
            return slider->GetValue();
        }
        if (auto* panel = dynamic_cast<wxtyCustomPanel*>(w)) {
            return panel->IsOn() ? 1 : 0;
        }
        return -1;
    };
    for (const Byte& b : bytes) {
        EXPECT_EQ(shown(b.id), b.value) << "byte " << b.at;
    }
    EXPECT_DOUBLE_EQ(control<wxtyCustomSpin>(25380).GetValue(), 0);    // Low Cut
    EXPECT_DOUBLE_EQ(control<wxtyColorKnob>(25390).GetValue(), 0);     // Gate
    EXPECT_DOUBLE_EQ(control<wxtyCustomSpin>(25393).GetValue(), 0.5);  // level adjust
    EXPECT_FALSE(control<wxtyCustomToggle>(25399).GetValue());         // clean switch
    auto* left = dynamic_cast<wxStaticText*>(editor->RememberedWindow("ringMod.mix.left"));
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->GetLabel(), "Min");  // "Series" from the block leaves it
    for (const std::string& step : stream()) {
        EXPECT_TRUE(step == "info" || step.rfind("read ", 0) == 0) << step;
    }

    // A zero byte switches a group off.
    block[51] = block[56] = block[63] = block[68] = 0;
    pedal.emulator().setEditBuffer(block);
    pedal.emulator().setPresetChangeCounter(6);
    pollOnAnotherThread(*editor);
    for (const int id : {25373, 25378, 25386, 25394}) {
        EXPECT_FALSE(control<wxtyCustomPanel>(id).IsOn()) << id;
    }
}

}  // namespace
}  // namespace orvel::test
