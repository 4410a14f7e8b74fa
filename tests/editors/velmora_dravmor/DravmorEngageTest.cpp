// Engaging and bypassing the Dravmor's engines by their group panels' header
// switches: bit 6 (engine A) or 7 (engine B) of byte 45 always follows the
// switch. Directly the emulated 263 gets its engine switch command and the
// preset is not marked edited; behind the emulated hub the editor's own
// scene slot, when it holds a 263, takes the block and the engaged state and
// is written to the hub, and the hub editor hears of it once; a 263 on the
// editor's port with no such slot takes the bits into its own record.
// Anything else (no slot or port of the model, a closed device, offline)
// stores the bits and sends nothing. The hub editor's own direction, SetEngaged, moves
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
#include <memory>
#include <optional>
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

    // Bound as the factory binds it, then with the editor's own slot and
    // port as given, linked as the window links it; the block (and, where
    // the port holds the 263, the pedal) then has both engines engaged, and
    // the hub editor has heard nothing yet.
    void openBound(int ownSlot = 0, int ownPort = 0) {
        open(&scene.hub.hub(), [&](DravmorEditor& e) {
            scene.bind(e);
            e.m_hubSceneSlot = ownSlot;
            e.m_hubPortIndex = ownPort;
        });
        ASSERT_TRUE(editor->IsHubBound());
        orvel::test::linkAsTheWindowDoes(*editor);
        editor->WriteBlock(flaggedBlock(kBothEngaged));
        editor->WaitForSends();
        orvel::test::flushToolkitEvents();
        editor->SetDravmorToHubDelegate(&delegate);
        delegate.calls = 0;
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

// The editor's own slot is written whichever pedal of the scene the hub
// editor has selected: none, the 263 itself, or another model's.
TEST_F(DravmorEngageHub, TheEditorsOwnSlotTakesTheBlockAndTheEngagedStateAndIsWrittenToTheHub) {
    struct Case {
        const char* what;
        int selected;
    };
    const Case cases[] = {
        {"the 263 selected", 0},
        {"no pedal selected", -1},
        {"the 260 selected", 1},
        {"the 244 selected", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openBound();
        scene.document.setSelectedPedal(c.selected);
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
        // Only the editor's slot of the current scene changed.
        for (int other : {1, 2}) {
            EXPECT_TRUE(*scene.document.slot(other) == before.pedals[static_cast<std::size_t>(other)]) << other;
        }

        // Both off, then A back: 0, then 1.
        switchPanel(panelOf(*editor, kEngineB), false);
        editor->WaitForSends();
        EXPECT_EQ(scene.document.slot(0)->engaged, 0);
        EXPECT_EQ(scene.hub.pedal(0).engaged, 0);
        switchPanel(panelOf(*editor, kEngineA), true);
        editor->WaitForSends();
        EXPECT_EQ(scene.document.slot(0)->engaged, 1);
        EXPECT_EQ(scene.hub.pedal(0).engaged, 1);
        EXPECT_EQ(delegate.calls, 3);
        editor->SetDravmorToHubDelegate(nullptr);
        close();
    }
}

// A pedal on a port with no scene loaded, or with no slot of this model for
// the editor, has no record of the editor's to take the switches: its own
// record, read through the hub first, takes the engaged bits and state, the
// rest of it as the pedal holds it. No scene changes, the hub editor hears
// nothing and nothing is marked, as for a parameter passed through to it.
TEST_F(DravmorEngageHub, APedalOnAPortWithoutASlotTakesTheSwitchesIntoItsOwnRecord) {
    struct Case {
        const char* what;
        bool sceneLoaded;
        int ownSlot;
    };
    // The scene goes last: the fixture's scene is not made again.
    const Case cases[] = {
        {"the editor's slot holds the 260", true, 1},
        {"no scene loaded", false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.sceneLoaded) {
            scene.document.setScene(std::unique_ptr<HUB_SCENE_DATA>());
        }
        // The hub editor's selection on the 263's slot does not make it the editor's.
        scene.document.setSelectedPedal(0);
        openBound(c.ownSlot);
        const Bytes onPedal = scene.hub.pedal(0).settings;
        ASSERT_EQ(onPedal, blockOf(*editor)) << "the pedal holds what the editor holds";
        const std::optional<HUB_SCENE_DATA> sceneBefore =
            c.sceneLoaded ? std::optional<HUB_SCENE_DATA>(*scene.document.scene()) : std::nullopt;

        struct Step {
            int engine;
            bool on;
            std::uint8_t flags;    // byte 45 after
            std::uint8_t engaged;  // the record's engaged state after
        };
        const Step steps[] = {
            {kEngineA, false, 0x97, 2},
            {kEngineB, false, 0x17, 0},
            {kEngineA, true, 0x57, 1},
        };
        for (const Step& step : steps) {
            SCOPED_TRACE(std::string(step.engine == kEngineA ? "A " : "B ") + (step.on ? "on" : "off"));
            switchPanel(panelOf(*editor, step.engine), step.on);
            editor->WaitForSends();
            orvel::test::flushToolkitEvents();

            EXPECT_EQ(blockOf(*editor)[kDravmorFlagsByte], step.flags);
            const orvel::sim::TY164Emulator::Pedal pedal = scene.hub.pedal(0);
            Bytes expected = onPedal;
            expected[kDravmorFlagsByte] = step.flags;
            EXPECT_EQ(pedal.settings, expected) << "the pedal's record with the engaged bits, and nothing else";
            EXPECT_EQ(pedal.engaged, step.engaged);
        }
        EXPECT_TRUE(scene.hub.passThroughs().empty()) << "no parameter stands for the engaged bits";
        EXPECT_EQ(delegate.calls, 0);
        EXPECT_FALSE(scene.document.isModified());
        EXPECT_FALSE(editor->IsPresetEdited());
        if (sceneBefore) {
            EXPECT_TRUE(*scene.document.scene() == *sceneBefore);
        }
        editor->SetDravmorToHubDelegate(nullptr);
        close();
    }
}

// Without a slot of this model for the editor and a port holding one, or
// with the hub closed, the bits change and nothing else: no write, no
// report to the hub editor, no mark. The hub editor's selection on the
// 263's slot does not make it the editor's.
TEST_F(DravmorEngageHub, WithoutASlotOrAPortOfThisModelOrAnOpenHubOnlyTheBitsChange) {
    struct Case {
        const char* what;
        int ownSlot;
        int ownPort;
        bool hubOpen;
    };
    const Case cases[] = {
        {"no slot, no port", -1, -1, true},
        {"the 260's slot, no port", 1, -1, true},
        {"the 244's slot, no port", 2, -1, true},
        {"an empty slot, no port", 3, -1, true},
        {"a slot beyond the scene, no port", 5, -1, true},
        {"no slot, an empty port", -1, 1, true},
        {"the hub closed", 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openBound(c.ownSlot, c.ownPort);
        scene.document.setSelectedPedal(0);
        scene.hub.hub().m_isOpen = c.hubOpen;
        const HUB_SCENE_DATA before = *scene.document.scene();
        const orvel::sim::TY164Emulator::Pedal pedalBefore = scene.hub.pedal(0);

        switchPanel(panelOf(*editor, kEngineA), false);
        editor->WaitForSends();
        orvel::test::flushToolkitEvents();

        EXPECT_EQ(blockOf(*editor)[kDravmorFlagsByte], 0x97);
        EXPECT_TRUE(*scene.document.scene() == before);
        EXPECT_TRUE(scene.hub.sent().empty());
        EXPECT_EQ(scene.hub.pedal(0).engaged, pedalBefore.engaged);
        EXPECT_EQ(scene.hub.pedal(0).settings, pedalBefore.settings);
        EXPECT_EQ(delegate.calls, 0);
        EXPECT_FALSE(scene.document.isModified());
        EXPECT_FALSE(editor->IsPresetEdited());
        scene.hub.hub().m_isOpen = true;
        editor->SetDravmorToHubDelegate(nullptr);
        close();
    }
}

}  // namespace
