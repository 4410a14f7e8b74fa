// Making the editor: online and offline it builds its panel and sends
// nothing to the pedal; its meter timer starts stopped; preset files carry
// nothing for it; going, it stops its poll and its timer first.

#include "QuintarTestRig.h"

#include <gtest/gtest.h>
#include <rapidxml.hpp>

#include <string>
#include <vector>

namespace orvel::test {
namespace {

class QuintarConstruction : public QuintarRig {
protected:
    Emulated253 pedal;  // outlives the editor, which goes in TearDown
};

TEST_F(QuintarConstruction, SendsNothingToThePedal) {
    const std::size_t before = pedal.transport().outputReports(pedal.path()).size();
    construct(&pedal);
    flushToolkitEvents();
    editor->WaitForSends();
    EXPECT_EQ(pedal.transport().outputReports(pedal.path()).size(), before);
    EXPECT_NE(editor->GetScrolledWindow(), nullptr);
}

TEST_F(QuintarConstruction, OfflineHasNoDeviceAndBuildsTheSamePanel) {
    construct(nullptr);
    EXPECT_TRUE(editor->IsOffline());
    EXPECT_EQ(editor->QuintarDevice(), nullptr);
    EXPECT_NE(editor->GetScrolledWindow(), nullptr);
}

// Every control's state as its rows see it, in row order.
std::vector<double> statesOf(const TY253_Quintar_Editor& editor) {
    std::vector<double> states;
    for (const quintar::ControlRow& row : quintar::quintarControlRows()) {
        states.push_back(editor.Control(row.id) != nullptr ? editor.StateOf(row).value : -1000);
    }
    return states;
}

TEST_F(QuintarConstruction, TheMeterTimerStartsStoppedUnderItsId) {
    construct(nullptr);
    wxTimer& timer = editor->GetEnvelopeMeterTimer();
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_EQ(timer.GetId(), TY253_Quintar_Editor::kEnvelopeMeterTimerId);
    EXPECT_EQ(timer.GetOwner(), editor);
}

TEST_F(QuintarConstruction, PresetFilesChangeNothingAndCarryNothing) {
    construct(&pedal);
    std::string text =
        "<preset><mix>12</mix><m_mix>3</m_mix><m_bass_frequency>40</m_bass_frequency><version_info>1</version_info>"
        "<m_trem_panel>true</m_trem_panel></preset>";
    rapidxml::xml_document<> loaded;
    loaded.parse<0>(text.data());
    const std::vector<double> before = statesOf(*editor);
    editor->LoadPresetXml(loaded.first_node());
    editor->LoadPresetXml(nullptr);
    flushToolkitEvents();
    EXPECT_EQ(statesOf(*editor), before);
    EXPECT_FALSE(editor->IsPollingPaused()) << "paused and resumed";
    EXPECT_TRUE(stream().empty()) << "nothing sent";

    rapidxml::xml_document<> saved;
    rapidxml::xml_node<>* node = saved.allocate_node(rapidxml::node_element, "preset");
    saved.append_node(node);
    editor->SavePresetXml(saved, node);
    EXPECT_EQ(node->first_node(), nullptr);
    EXPECT_EQ(node->first_attribute(), nullptr);
    EXPECT_EQ(node->value_size(), 0u);
}

// Going while it polls and its meter runs: the poll and the timer stop
// before the members go (the sanitizers watch), and the pedal hears no
// more from it.
TEST_F(QuintarConstruction, GoingStopsThePollAndTheMeterTimer) {
    construct(&pedal);
    editor->StartPolling();
    editor->GetEnvelopeMeterTimer().Start(50);
    ASSERT_TRUE(editor->IsPolling());
    frame->Destroy();
    frame = nullptr;
    wxTheApp->ProcessIdle();
    const auto sent = pedal.transport().outputReportCount();
    flushToolkitEvents();
    EXPECT_EQ(pedal.transport().outputReportCount(), sent);
}

}  // namespace
}  // namespace orvel::test
