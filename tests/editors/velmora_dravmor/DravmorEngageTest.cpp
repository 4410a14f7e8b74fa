// Engaging and bypassing the Dravmor's engines by their group panels' header
// switches: bit 6 (engine A) or 7 (engine B) of byte 45 always follows the
// switch. Directly the emulated 263 gets its engine switch command and the
// preset is not marked edited; behind the emulated hub the current scene's
// selected slot, when it holds a 263, takes the block and the engaged state
// and is written to the hub, and the hub editor hears of it once. Anything
// else (no such slot, another model, a closed device, offline) stores the
// bits and sends nothing. The hub editor's own direction, SetEngaged, moves
// the bits and the switches and sends nothing.

#include "DravmorTestRig.h"
#include "device/HubSceneRecords.h"
#include "editors/kit/HubEditorDelegates.h"
#include "editors/kit/KitTestBed.h"
#include "editors/velmora_dravmor/DravmorLayout.h"
#include "editors/velmora_dravmor/TY263_Dravmor_Editor.h"
#include "sim/TY164Emulator.h"
#include "support/GuiTest.h"
#include "widgets/wxtyCustomPanel.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using orvel::dravmor::kEngineA;
using orvel::dravmor::kEngineB;
using orvel::sim::Report;
using orvel::test::blockOf;
using orvel::test::kDravmorBlockSize;
using orvel::test::kDravmorFlagsByte;
using orvel::test::switchPanel;
using orvel::testing::outReport;
using Bytes = std::vector<std::uint8_t>;
using DravmorEditor = TY263_Dravmor_Editor;

constexpr int kEngageChannel = 3;
// Routing and I/O bits set, both engines engaged.
constexpr std::uint8_t kBothEngaged = 0xD7;

Bytes flaggedBlock(std::uint8_t flags) {
    Bytes block = orvel::testing::pattern(kDravmorBlockSize, 3);
    block[kDravmorFlagsByte] = flags;
    return block;
}

wxtyCustomPanel& panelOf(DravmorEditor& e, int engine) { return *e.m_engines[static_cast<std::size_t>(engine)].panel; }

class CountingDelegate : public DravmorToHubDelegate {
public:
    void DravmorEngagedChanged() override { ++calls; }
    int calls = 0;
};

// The hub's pedal-record write: begin, five parts, end.
std::vector<std::uint8_t> recordWriteCommands(const std::vector<Report>& sent) {
    std::vector<std::uint8_t> commands;
    for (const Report& report : sent) {
        if (!report.empty() && (report[0] == 0x6D || report[0] == 0x6E || report[0] == 0x6F)) {
            commands.push_back(report[0]);
        }
    }
    return commands;
}

class DravmorEngage : public orvel::test::DravmorRig {};

class DravmorEngageDirect : public DravmorEngage {
protected:
    DravmorEngageDirect() { bed.device().queryDeviceInfo(); }
    orvel::test::Dravmor263 bed{orvel::test::emulated263()};
};

TEST_F(DravmorEngageDirect, TheSwitchGoesAsThePedalsEngineSwitchAndIsNoEdit) {
    open(&bed.device());
    editor->WriteBlock(flaggedBlock(kBothEngaged));
    editor->WaitForSends();
    struct Step {
        int engine;
        bool on;
        std::uint8_t flags;  // byte 45 after
    };
    const Step steps[] = {
        {kEngineA, false, 0x97},
        {kEngineB, false, 0x17},
        {kEngineB, true, 0x97},
        {kEngineA, true, 0xD7},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.engine == kEngineA ? "A " : "B ") + (step.on ? "on" : "off"));
        bed.transport().clearRecord();
        editor->SetPresetEdited(false);

        switchPanel(panelOf(*editor, step.engine), step.on);
        editor->WaitForSends();

        EXPECT_EQ(blockOf(*editor)[kDravmorFlagsByte], step.flags);
        EXPECT_EQ(bed.sent(),
                  std::vector<Report>{outReport({0x80, static_cast<std::uint8_t>(step.on ? 1 : 0),
                                                 static_cast<std::uint8_t>(step.engine == kEngineA ? 0 : 1)})});
        // The emulator decodes the report: state first, then the engine.
        EXPECT_EQ(bed.emulator().engines()[static_cast<std::size_t>(step.engine)], step.on);
        EXPECT_FALSE(editor->IsPresetEdited());
    }
}

// A pedal that is there but closed, and an editor without a device, take
// the bits alone.
TEST_F(DravmorEngageDirect, AClosedPedalOrNoneGetsNothing) {
    for (const bool offline : {false, true}) {
        SCOPED_TRACE(offline ? "offline" : "closed");
        open(offline ? nullptr : &bed.device());
        editor->WriteBlock(flaggedBlock(kBothEngaged));
        editor->WaitForSends();
        bed.transport().clearRecord();
        bed.device().m_isOpen = false;
        editor->SetPresetEdited(false);

        switchPanel(panelOf(*editor, kEngineB), false);
        editor->WaitForSends();

        EXPECT_EQ(blockOf(*editor)[kDravmorFlagsByte], 0x57);
        EXPECT_TRUE(bed.sent().empty());
        EXPECT_FALSE(editor->IsPresetEdited());
        bed.device().m_isOpen = true;
        close();
    }
}

TEST_F(DravmorEngageDirect, SetEngagedMovesTheBitsAndTheSwitchesAndSendsNothing) {
    open(&bed.device());
    editor->WriteBlock(flaggedBlock(0x95));  // B engaged, A not
    editor->WaitForSends();
    bed.transport().clearRecord();
    editor->SetPresetEdited(false);
    CountingDelegate delegate;
    editor->SetDravmorToHubDelegate(&delegate);

    editor->SetEngaged(true, false);
    editor->WaitForSends();
    orvel::test::flushToolkitEvents();

    EXPECT_EQ(blockOf(*editor)[kDravmorFlagsByte], 0x55);
    EXPECT_TRUE(panelOf(*editor, kEngineA).IsOn());
    EXPECT_FALSE(panelOf(*editor, kEngineB).IsOn());
    EXPECT_TRUE(bed.sent().empty());
    EXPECT_EQ(delegate.calls, 0);
    EXPECT_FALSE(editor->IsPresetEdited());

    editor->SetEngaged(false, true);
    EXPECT_EQ(blockOf(*editor)[kDravmorFlagsByte], 0x95);
    EXPECT_FALSE(panelOf(*editor, kEngineA).IsOn());
    EXPECT_TRUE(panelOf(*editor, kEngineB).IsOn());
    editor->SetDravmorToHubDelegate(nullptr);
}

// Behind the hub: the 263 in slot 0 (on port 0), a 260 in slot 1 and a 244
// in slot 2.
class DravmorEngageHub : public DravmorEngage {
protected:
    DravmorEngageHub() {
        HUB_PEDAL_DATA delay;
        delay.paramCount = 55;
        delay.params.fill(0x11);
        scene.document.addPedal(260, delay);
        HUB_PEDAL_DATA drive;
        drive.paramCount = 40;
        drive.params.fill(0x22);
        scene.document.addPedal(244, drive);
    }

    void openBound() {
        open(&scene.hub.hub(), [&](DravmorEditor& e) { scene.bind(e); });
        ASSERT_TRUE(editor->IsHubBound());
        orvel::test::linkAsTheWindowDoes(*editor);
        editor->WriteBlock(flaggedBlock(kBothEngaged));
        editor->WaitForSends();
        orvel::test::flushToolkitEvents();
        editor->SetDravmorToHubDelegate(&delegate);
        scene.hub.transport().clearRecord();
        scene.document.setModified(false);
        editor->SetPresetEdited(false);
    }

    void TearDown() override {
        if (editor != nullptr) {
            editor->SetDravmorToHubDelegate(nullptr);
        }
        DravmorEngage::TearDown();
    }

    orvel::test::HubScene scene{263, 0, kEngageChannel, kDravmorBlockSize};
    CountingDelegate delegate;
};

TEST_F(DravmorEngageHub, TheSelectedSlotTakesTheBlockAndTheEngagedStateAndIsWrittenToTheHub) {
    openBound();
    scene.document.setSelectedPedal(0);
    const HUB_SCENE_DATA before = *scene.document.scene();

    switchPanel(panelOf(*editor, kEngineA), false);
    editor->WaitForSends();
    orvel::test::flushToolkitEvents();

    const Bytes block = blockOf(*editor);
    EXPECT_EQ(block[kDravmorFlagsByte], 0x97);
    const HUB_PEDAL_DATA& slot = *scene.document.slot(0);
    EXPECT_EQ(slot.engaged, 2) << "engine B alone";
    EXPECT_EQ(Bytes(slot.params.begin(), slot.params.begin() + slot.paramCount), block);
    EXPECT_EQ(recordWriteCommands(scene.hub.sent()),
              (std::vector<std::uint8_t>{0x6D, 0x6E, 0x6E, 0x6E, 0x6E, 0x6E, 0x6F}));
    const orvel::sim::TY164Emulator::Pedal pedal = scene.hub.pedal(0);
    EXPECT_EQ(pedal.engaged, 2);
    EXPECT_EQ(pedal.settings, block) << "the pedal got the settings with the engaged bits";
    EXPECT_TRUE(scene.hub.passThroughs().empty()) << "no parameter stands for the engaged bits";
    EXPECT_EQ(delegate.calls, 1);
    EXPECT_TRUE(scene.document.isModified());
    EXPECT_TRUE(editor->IsPresetEdited());
    // Only the selected slot of the current scene changed.
    for (int other : {1, 2}) {
        EXPECT_TRUE(*scene.document.slot(other) == before.pedals[static_cast<std::size_t>(other)]) << other;
    }

    // Both off, then B back: 0, then 2 again.
    switchPanel(panelOf(*editor, kEngineB), false);
    editor->WaitForSends();
    EXPECT_EQ(scene.document.slot(0)->engaged, 0);
    EXPECT_EQ(scene.hub.pedal(0).engaged, 0);
    switchPanel(panelOf(*editor, kEngineA), true);
    editor->WaitForSends();
    EXPECT_EQ(scene.document.slot(0)->engaged, 1);
    EXPECT_EQ(scene.hub.pedal(0).engaged, 1);
    EXPECT_EQ(delegate.calls, 3);
}

// Without a slot of this model to write, or with the hub closed, the bits
// change and nothing else: no write, no report to the hub editor, no mark.
TEST_F(DravmorEngageHub, WithoutASlotOfThisModelOrAnOpenHubOnlyTheBitsChange) {
    struct Case {
        const char* what;
        int selected;
        bool hubOpen;
    };
    const Case cases[] = {
        {"no pedal selected", -1, true},        {"the 260's slot selected", 1, true},
        {"the 244's slot selected", 2, true},   {"an empty slot selected", 3, true},
        {"an index beyond the scene", 5, true}, {"the hub closed", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openBound();
        scene.document.setSelectedPedal(c.selected);
        scene.hub.hub().m_isOpen = c.hubOpen;
        const HUB_SCENE_DATA before = *scene.document.scene();
        const std::uint8_t pedalEngaged = scene.hub.pedal(0).engaged;

        switchPanel(panelOf(*editor, kEngineA), false);
        editor->WaitForSends();
        orvel::test::flushToolkitEvents();

        EXPECT_EQ(blockOf(*editor)[kDravmorFlagsByte], 0x97);
        EXPECT_TRUE(*scene.document.scene() == before);
        EXPECT_TRUE(scene.hub.sent().empty());
        EXPECT_EQ(scene.hub.pedal(0).engaged, pedalEngaged);
        EXPECT_EQ(delegate.calls, 0);
        EXPECT_FALSE(scene.document.isModified());
        EXPECT_FALSE(editor->IsPresetEdited());
        scene.hub.hub().m_isOpen = true;
        editor->SetDravmorToHubDelegate(nullptr);
        close();
    }
}

}  // namespace
