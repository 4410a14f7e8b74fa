// The editor as the frame makes it: offline, on an emulated 262 and behind
// the emulated hub. Both engine groups are built for "Room", the status
// labels show the first mode, the assignment lists start on their first
// rows, the captions are larger, nothing but a read reaches the pedal, and
// the factory makes the editor by its class name.

#include "OskaranTestRig.h"
#include "editors/kit/EditorRegistry.h"
#include "editors/kit/KitTestBed.h"
#include "editors/oskaran/OskaranEditors.h"
#include "editors/oskaran/OskaranEngines.h"
#include "editors/oskaran/OskaranLayout.h"
#include "editors/oskaran/TY262_Oskaran_Editor.h"
#include "editors/oskaran/wxtyEngineControlsBase.h"
#include "sim/Reports.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyStatusLabel.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/statbox.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using orvel::oskaran::EngineGroupControls;
using orvel::oskaran::kEngineA;
using orvel::oskaran::kEngineB;
using orvel::sim::Report;
using orvel::test::blockOf;
using orvel::test::choiceItems;
using orvel::test::kStatusOff;
using orvel::test::kStatusOn;
using orvel::test::kVenueSizes;

// The commands among `reports`, each once.
std::set<std::uint8_t> commandSetOf(const std::vector<Report>& reports) {
    std::set<std::uint8_t> commands;
    for (const Report& report : reports) {
        if (!report.empty()) {
            commands.insert(report[0]);
        }
    }
    return commands;
}

class OskaranConstruction : public orvel::test::OskaranRig {
protected:
    // Members, so the rig's TearDown takes the editor before them.
    std::unique_ptr<orvel::test::Oskaran262> pedal;
    std::unique_ptr<orvel::test::HubScene> scene;

    EngineGroupControls& group(int flag) { return editor->m_engines[static_cast<std::size_t>(flag)]; }

    // What every freshly made editor shows, whatever its device.
    void expectFreshControls() {
        for (const int flag : {kEngineA, kEngineB}) {
            SCOPED_TRACE(flag == kEngineA ? "engine A" : "engine B");
            EngineGroupControls& g = group(flag);
            EXPECT_EQ(g.engine->GetStringSelection(), "Room");
            EXPECT_EQ(choiceItems(*g.size), kVenueSizes);
            EXPECT_EQ(g.size->GetSelection(), 0);
            EXPECT_TRUE(g.size->IsEnabled());
            EXPECT_EQ(g.control1->GetSelection(), 0);
            EXPECT_EQ(g.control2->GetSelection(), 1);
            EXPECT_EQ(g.optionTap->GetSelection(), 1);
            EXPECT_EQ(g.optionHold->GetSelection(), 0);
            EXPECT_EQ(g.inputLowCut->GetValue(), 0);
            EXPECT_EQ(editor->GetBuiltEngine(flag), 0);
            ASSERT_NE(editor->GetEnginePanel(flag), nullptr);
            EXPECT_EQ(editor->GetEnginePanel(flag)->GetParent(), g.box);
        }
        // "Single Reverb A": A runs, B does not.
        EXPECT_EQ(editor->m_mode->GetStringSelection(), "Single Reverb A");
        EXPECT_EQ(group(kEngineA).status->GetLabel(), "ON - Enabled");
        EXPECT_EQ(group(kEngineA).status->GetBackgroundColour(), kStatusOn);
        EXPECT_EQ(group(kEngineB).status->GetLabel(), "OFF - Disabled");
        EXPECT_EQ(group(kEngineB).status->GetBackgroundColour(), kStatusOff);
        EXPECT_EQ(editor->m_levelACaption->GetLabel(), "Level A");
        EXPECT_EQ(editor->m_levelBCaption->GetLabel(), "Level B");
    }
};

TEST_F(OskaranConstruction, OfflineBothEnginesAreRoomWithTheFirstAssignmentsAndNothingIsMarked) {
    construct(nullptr);
    ASSERT_TRUE(editor->IsOffline());
    expectFreshControls();
    EXPECT_EQ(editor->GetHubHeader(), nullptr);
    EXPECT_FALSE(editor->IsPresetEdited());

    const auto block = blockOf(*editor);
    ASSERT_EQ(block.size(), 61u);
    // Engine numbers and mode as the handlers stored them: all "Room", mode 0.
    EXPECT_EQ(block[0], 0);
    EXPECT_EQ(block[22], 0);
    EXPECT_EQ(block[48] & 0x03, 0);
}

TEST_F(OskaranConstruction, OnAPedalOnlyReadsReachIt) {
    pedal = std::make_unique<orvel::test::Oskaran262>(orvel::test::emulated262());
    pedal->device().queryDeviceInfo();
    pedal->transport().clearRecord();
    const auto guiBefore = pedal->transport().guiThreadReportCount();

    construct(&pedal->device(), 30262);
    editor->WaitForSends();
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(pedal->transport().guiThreadReportCount(), guiBefore) << "the read runs on the editor's thread";

    EXPECT_EQ(editor->GetId(), 30262);
    ASSERT_NE(editor->GetLink(), nullptr);
    EXPECT_EQ(editor->GetHubHeader(), nullptr);
    const std::set<std::uint8_t> commands = commandSetOf(pedal->sent());
    EXPECT_EQ(commands.count(0x74), 0u) << "a parameter was sent";
    EXPECT_EQ(commands.count(0x76), 0u) << "the edit buffer was written";
    EXPECT_EQ(commands.count(0x75), 1u) << "the constructor reads the pedal once";
    EXPECT_FALSE(editor->IsPresetEdited());
}

TEST_F(OskaranConstruction, BehindTheHubTheHeaderIsAddedAndNothingPassesThrough) {
    scene = std::make_unique<orvel::test::HubScene>(TY262_Oskaran_Editor::kModel, 0, 3, 61);
    const auto throughBefore = scene->hub.passThroughs().size();

    construct(&scene->hub.hub(), 30262);
    editor->WaitForSends();

    EXPECT_TRUE(editor->IsHubBound());
    EXPECT_NE(editor->GetHubHeader(), nullptr);
    expectFreshControls();
    EXPECT_EQ(scene->hub.passThroughs().size(), throughBefore);
    EXPECT_EQ(commandSetOf(scene->hub.sent()).count(0x71), 0u);
}

TEST_F(OskaranConstruction, TheModeRoutingAndGroupCaptionsAreTwelvePoint) {
    construct(nullptr);
    const int editorPoints = editor->GetFont().GetPointSize();
    ASSERT_NE(editorPoints, 12) << "the editor's own size would hide a missing change";

    struct Case {
        const char* what;
        wxWindow* window;
        int points;
    };
    const Case cases[] = {
        {"mode caption", editor->m_modeCaption, 12},
        {"routing caption", editor->m_routingCaption, 12},
        {"engine A box", group(kEngineA).box, 12},
        {"engine B box", group(kEngineB).box, 12},
        {"dual mode box", editor->m_dualModeBox, 12},
        {"spillover box", editor->m_spilloverBox, 12},
        {"external control box", editor->m_externalBox, 12},
        // Controls keep the editor's size.
        {"mode choice", editor->m_mode, editorPoints},
        {"engine A choice", group(kEngineA).engine, editorPoints},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.window, nullptr);
        EXPECT_EQ(c.window->GetFont().GetPointSize(), c.points);
    }
    EXPECT_EQ(group(kEngineA).box->GetLabel(), "Reverb Engine A Controls");
    EXPECT_EQ(editor->m_modeCaption->GetLabel(), "Dual/Single Mode");
}

// The frame makes the editor through the factory by the class name its table
// gives the model, with the window id of a connected pedal or any id offline.
TEST_F(OskaranConstruction, TheFactoryMakesTheEditorByItsClassName) {
    orvel::registerOskaranEditors();
    const orvel::EditorRow* row = orvel::editorRowFor(262, false);
    ASSERT_NE(row, nullptr);
    ASSERT_STREQ(row->className, "TY262_Oskaran_Editor");

    frame = new wxFrame(nullptr, wxID_ANY, "factory");
    for (const wxWindowID id : {wxWindowID(30262), wxWindowID(wxID_ANY)}) {
        SCOPED_TRACE(id);
        orvel::EditorCreation creation;
        creation.parent = frame;
        creation.id = id;
        wxtyEditorBase* made = orvel::createEditor(*row, creation);
        auto* oskaran = dynamic_cast<TY262_Oskaran_Editor*>(made);
        ASSERT_NE(oskaran, nullptr);
        if (id != wxID_ANY) {
            EXPECT_EQ(oskaran->GetId(), id);
        }
        EXPECT_TRUE(oskaran->IsOffline());
        EXPECT_NE(oskaran->GetEnginePanel(kEngineA), nullptr) << "made through the constructor that creates";
        oskaran->Destroy();
    }
}

}  // namespace
