// The refresh of the Oskaran editor from a block read back from the pedal,
// through the editor's own poll path (the read queued to the GUI thread, then
// the queued refresh): engine panels rebuilt only for the engine that
// changed, sizes beyond an engine's list, external-control targets and
// ranges, a control the user is operating, the mode's labels without a send,
// an engine byte no engine has, and the panel whose knob holds the mouse.

#include "OskaranTestRig.h"
#include "editors/kit/KitTestBed.h"
#include "editors/oskaran/Engine_Basic_Controls.h"
#include "editors/oskaran/OskaranBindings.h"
#include "editors/oskaran/OskaranEngines.h"
#include "editors/oskaran/OskaranLayout.h"
#include "editors/oskaran/TY262_Oskaran_Editor.h"
#include "editors/oskaran/wxtyEngineControlsBase.h"
#include "sim/Reports.h"
#include "support/GuiTest.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyStatusLabel.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/spinctrl.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using orvel::oskaran::EngineGroupControls;
using orvel::oskaran::kEngineA;
using orvel::oskaran::kEngineB;
using orvel::test::blockOf;
using orvel::test::kModeByte;
using orvel::test::kPlateEngine;
using orvel::test::kYelvinEngine;
using orvel::test::waitForToolkit;
using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kEngineByteA = 0;
constexpr std::size_t kEngineByteB = 22;
constexpr std::size_t kSizeByteA = 12;
constexpr std::size_t kAssignByteA = 19;
constexpr std::size_t kTargetByte1 = 49;
constexpr std::size_t kMinByte1 = 50;

// The eight standard knob items, then the engine's six captions.
constexpr unsigned kKnobAssignItems = 14;

// Set once the window is destroyed; shared so a window that outlives the
// test still finds it.
std::shared_ptr<bool> watchDestruction(wxWindow* window) {
    auto destroyed = std::make_shared<bool>(false);
    window->Bind(wxEVT_DESTROY, [destroyed, window](wxWindowDestroyEvent& event) {
        *destroyed = *destroyed || event.GetEventObject() == window;
        event.Skip();
    });
    return destroyed;
}

Bytes firstFive(const wxtyEngineControlsBase& panel) {
    const Bytes values = panel.GetValues();
    return {values.begin(), values.begin() + std::min<std::ptrdiff_t>(5, std::ssize(values))};
}

class OskaranRefresh : public orvel::test::OskaranRig {
protected:
    void TearDown() override {
        // A test that stopped early must not leave a window holding the mouse.
        if (wxWindow* captured = wxWindow::GetCapture()) {
            captured->ReleaseMouse();
        }
        OskaranRig::TearDown();
    }

    EngineGroupControls& group(int flag) { return editor->m_engines[static_cast<std::size_t>(flag)]; }

    // The editor made by the frame's constructor on an emulated 262, both
    // engines Room, mode 0, every queued refresh counted.
    void openOnPedal() {
        pedal = std::make_unique<orvel::test::Oskaran262>(orvel::test::emulated262());
        pedal->device().queryDeviceInfo();
        construct(&pedal->device(), 30262);
        editor->Bind(wxEVT_EDITOR_REFRESH, [this](wxCommandEvent& event) {
            ++refreshes;
            event.Skip();
        });
        editor->WaitForSends();
        orvel::test::flushToolkitEvents();
        base = pedal->emulator().editBuffer();
        ASSERT_EQ(base.size(), 61u);
        base[kEngineByteA] = 0;
        base[kEngineByteB] = 0;
        base[kModeByte] = 0;
        ASSERT_TRUE(readFromPedal(base));
        ASSERT_EQ(editor->GetBuiltEngine(kEngineA), 0);
        ASSERT_NE(editor->GetEnginePanel(kEngineA), nullptr);
    }

    // The pedal's edit buffer becomes `buffer`, then the editor reads it as
    // its poll does and the toolkit runs until the queued refresh was handled.
    testing::AssertionResult readFromPedal(const Bytes& buffer) {
        pedal->emulator().setEditBuffer(buffer);
        const int before = refreshes;
        editor->ReadDevicePreset();
        if (!waitForToolkit([&] { return refreshes > before; })) {
            return testing::AssertionFailure() << "the read never reached a refresh";
        }
        if (blockOf(*editor) != buffer) {
            return testing::AssertionFailure() << "the editor's block is not the pedal's";
        }
        return testing::AssertionSuccess();
    }

    // `base` with the changes given.
    Bytes with(std::initializer_list<std::pair<std::size_t, std::uint8_t>> changes) const {
        Bytes bytes = base;
        for (const auto& [at, value] : changes) {
            bytes[at] = value;
        }
        return bytes;
    }

    std::unique_ptr<orvel::test::Oskaran262> pedal;
    Bytes base;
    int refreshes = 0;
};

// ---- Engines ----

TEST_F(OskaranRefresh, AnEngineChangedOnThePedalRebuildsOnlyThatEnginesPanel) {
    openOnPedal();
    wxtyEngineControlsBase* const oldA = editor->GetEnginePanel(kEngineA);
    wxtyEngineControlsBase* const panelB = editor->GetEnginePanel(kEngineB);
    const auto oldADestroyed = watchDestruction(oldA);
    const auto panelBDestroyed = watchDestruction(panelB);

    // Plate, its five engine values, control 1 on its first caption and
    // control 2 on "standard" item 3.
    const Bytes values{10, 20, 30, 40, 50};
    ASSERT_TRUE(readFromPedal(with({{kEngineByteA, 4},
                                    {13, values[0]},
                                    {14, values[1]},
                                    {15, values[2]},
                                    {16, values[3]},
                                    {17, values[4]},
                                    {18, 60},
                                    {kAssignByteA, (8 << 4) | 3}})));

    EXPECT_EQ(editor->GetBuiltEngine(kEngineA), 4);
    EXPECT_EQ(group(kEngineA).engine->GetSelection(), 4);
    wxtyEngineControlsBase* const newA = editor->GetEnginePanel(kEngineA);
    ASSERT_NE(newA, nullptr);
    // Plate's panel is of Room's class: the panel stays, with Plate's values.
    EXPECT_EQ(newA, oldA);
    EXPECT_TRUE(newA->IsShown());
    EXPECT_EQ(firstFive(*newA), values);
    // The rebuild refills the assignment lists: the block's choices are set after it.
    ASSERT_EQ(group(kEngineA).control1->GetCount(), kKnobAssignItems);
    EXPECT_EQ(group(kEngineA).control1->GetSelection(), 8);
    EXPECT_EQ(group(kEngineA).control1->GetStringSelection(), "Metallic Mix");
    EXPECT_EQ(group(kEngineA).control2->GetSelection(), 3);
    EXPECT_TRUE(orvel::test::knobsNotShowingTheBlock(*editor, orvel::oskaran::oskaranBindings()).empty());

    EXPECT_EQ(editor->GetEnginePanel(kEngineB), panelB) << "engine B's panel was rebuilt";
    EXPECT_EQ(editor->GetBuiltEngine(kEngineB), 0);
    orvel::test::flushToolkitEvents();
    EXPECT_FALSE(*oldADestroyed) << "a panel of the same class was replaced";
    EXPECT_FALSE(*panelBDestroyed);

    // On to Shimmer: A is rebuilt again for its own sizes and panel, B still alone.
    const auto plateDestroyed = watchDestruction(newA);
    ASSERT_TRUE(readFromPedal(with({{kEngineByteA, 7}})));
    EXPECT_EQ(editor->GetBuiltEngine(kEngineA), 7);
    EXPECT_EQ(group(kEngineA).engine->GetSelection(), 7);
    EXPECT_NE(editor->GetEnginePanel(kEngineA), newA);
    EXPECT_EQ(group(kEngineA).size->GetCount(), 6u);
    EXPECT_EQ(group(kEngineA).size->GetString(5), "Pitch Hall");
    EXPECT_EQ(editor->GetEnginePanel(kEngineB), panelB);
    orvel::test::flushToolkitEvents();
    EXPECT_TRUE(*plateDestroyed);
    EXPECT_FALSE(*panelBDestroyed);
}

// An engine byte no engine has (as a preset with an engine of 300 leaves it)
// shows no engine and builds nothing to show it with; the byte is the
// pedal's to keep. A known engine afterwards brings everything back.
TEST_F(OskaranRefresh, AnEngineByteOutsideTheListShowsNoEngineUntilAKnownOneComes) {
    openOnPedal();
    const auto roomDestroyed = watchDestruction(editor->GetEnginePanel(kEngineA));

    ASSERT_TRUE(readFromPedal(with({{kEngineByteA, 44}})));
    EXPECT_EQ(group(kEngineA).engine->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(editor->GetEnginePanel(kEngineA), nullptr);
    EXPECT_EQ(group(kEngineA).size->GetCount(), 0u);
    EXPECT_EQ(group(kEngineA).size->GetSelection(), wxNOT_FOUND);
    EXPECT_FALSE(group(kEngineA).size->IsEnabled());
    EXPECT_EQ(group(kEngineA).control1->GetCount(), 0u);
    EXPECT_EQ(group(kEngineA).control2->GetCount(), 0u);
    EXPECT_EQ(blockOf(*editor)[kEngineByteA], 44);
    EXPECT_NE(editor->GetEnginePanel(kEngineB), nullptr) << "engine B lost its panel";
    orvel::test::flushToolkitEvents();
    EXPECT_TRUE(*roomDestroyed);
    EXPECT_EQ(blockOf(*editor)[kEngineByteA], 44) << "a later pass changed the byte";

    ASSERT_TRUE(readFromPedal(with({{kEngineByteA, 2}, {kAssignByteA, (1 << 4) | 9}})));
    EXPECT_EQ(group(kEngineA).engine->GetSelection(), 2);
    EXPECT_EQ(editor->GetBuiltEngine(kEngineA), 2);
    ASSERT_NE(editor->GetEnginePanel(kEngineA), nullptr);
    EXPECT_TRUE(editor->GetEnginePanel(kEngineA)->IsShown());
    EXPECT_GT(group(kEngineA).size->GetCount(), 0u);
    EXPECT_TRUE(group(kEngineA).size->IsEnabled());
    EXPECT_EQ(group(kEngineA).control1->GetCount(), kKnobAssignItems);
    EXPECT_EQ(group(kEngineA).control2->GetCount(), kKnobAssignItems);
    EXPECT_EQ(group(kEngineA).control1->GetSelection(), 1);
    EXPECT_EQ(group(kEngineA).control2->GetSelection(), 9);
}

// ---- Size ----

// Size bits 0-3 of byte 12 (the input low cut is in bits 4-6); a size beyond
// the engine's list shows its last size and the byte keeps what it held.
TEST_F(OskaranRefresh, TheSizeShowsTheBlocksSizeBoundedByTheEnginesList) {
    openOnPedal();
    constexpr std::uint8_t kLowCut = 5 << 4;
    struct Case {
        std::uint8_t engine;
        std::uint8_t size;
        int shown;
        bool enabled;
    };
    // In this order: an engine without sizes between two with.
    const Case cases[] = {
        {4, 1, 1, true},                              // "Small/Large/Enormo-Plate"
        {4, 5, 2, true},                              // beyond the list
        {4, 3, 2, true},                              // the list's count
        {4, 0, 0, true}, {8, 2, wxNOT_FOUND, false},  // "EchoVerb": no sizes
        {4, 2, 2, true},                              // sizes again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("engine " + std::to_string(c.engine) + ", size " + std::to_string(c.size));
        const auto byte = static_cast<std::uint8_t>(kLowCut | c.size);
        ASSERT_TRUE(readFromPedal(with({{kEngineByteA, c.engine}, {kSizeByteA, byte}})));
        wxChoice& size = *group(kEngineA).size;
        EXPECT_EQ(size.GetSelection(), c.shown);
        EXPECT_EQ(size.IsEnabled(), c.enabled);
        EXPECT_EQ(size.GetCount(), c.enabled ? 3u : 0u);
        EXPECT_EQ(blockOf(*editor)[kSizeByteA], byte);
        EXPECT_EQ(group(kEngineA).inputLowCut->GetValue(), 5.0);
    }
}

// ---- External control ----

TEST_F(OskaranRefresh, TheFirstTargetChoiceShowsTheItemOfTheStoredCode) {
    openOnPedal();
    constexpr std::uint8_t kSource = 1 << 6;
    struct Case {
        std::uint8_t code;
        int shown;
        const char* text;
    };
    const Case cases[] = {
        {54, 39, "Reverb Send"}, {2, 0, "Time A"}, {55, 40, "Crossfade A/B Engine"},
        {0, wxNOT_FOUND, ""},  // no item has code 0
        {21, wxNOT_FOUND, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code));
        ASSERT_TRUE(readFromPedal(with({{kTargetByte1, static_cast<std::uint8_t>(kSource | c.code)}})));
        EXPECT_EQ(editor->m_externalRows[0].target->GetSelection(), c.shown);
        EXPECT_EQ(editor->m_externalRows[0].target->GetStringSelection(), c.text);
        EXPECT_EQ(editor->m_externalRows[0].source->GetSelection(), 1);
        EXPECT_EQ(blockOf(*editor)[kTargetByte1], kSource | c.code);
    }
}

// The pedal keeps 0-254; the spin shows a percentage rounded up.
TEST_F(OskaranRefresh, TheMinimumSpinShowsTheStoredByteAsAPercentage) {
    openOnPedal();
    struct Case {
        std::uint8_t stored;
        double shown;
    };
    const Case cases[] = {{127, 50}, {1, 1}, {3, 2}, {254, 100}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("stored " + std::to_string(c.stored));
        ASSERT_TRUE(readFromPedal(with({{kMinByte1, c.stored}})));
        EXPECT_EQ(editor->m_externalRows[0].minimum->GetValue(), c.shown);
        EXPECT_EQ(blockOf(*editor)[kMinByte1], c.stored);
    }
}

// ---- A control the user is operating ----

TEST_F(OskaranRefresh, AFocusedRoutingChoiceKeepsTheUsersSelection) {
    openOnPedal();
    wxChoice& routing = *editor->m_routing;
    // What the user is choosing; a focused choice takes no selection from code.
    routing.SetSelection(5);
    frame->Raise();
    routing.SetFocus();
    if (!waitForToolkit([&] { return wxWindow::FindFocus() == &routing; })) {
        GTEST_SKIP() << "the display gives no window the keyboard focus";
    }

    constexpr std::uint8_t kPedalRouting = 2;
    ASSERT_TRUE(readFromPedal(with({{kModeByte, kPedalRouting << 2}, {1, 77}})));
    EXPECT_EQ(routing.GetSelection(), 5);
    EXPECT_EQ((blockOf(*editor)[kModeByte] >> 2) & 0x0F, kPedalRouting);
    EXPECT_EQ(group(kEngineA).time->GetValue(), 77.0) << "the refresh did not run";

    // Once the user has left it, the choice follows the block again.
    wxWindow* button = editor->FindWindow(orvel::oskaran::kCopyAToBButton);
    ASSERT_NE(button, nullptr);
    button->SetFocus();
    ASSERT_TRUE(waitForToolkit([&] { return wxWindow::FindFocus() == button; }));
    const int before = refreshes;
    editor->PostRefreshControls();
    ASSERT_TRUE(waitForToolkit([&] { return refreshes > before; }));
    EXPECT_EQ(routing.GetSelection(), kPedalRouting);
}

// The mode choice with the focus keeps what it shows, and the block keeps
// the pedal's mode: storing the choice's would put a mode the pedal does not
// have into the next preset saved.
TEST_F(OskaranRefresh, AFocusedModeChoiceLeavesThePedalsModeInTheBlock) {
    openOnPedal();
    wxChoice& mode = *editor->m_mode;
    mode.SetSelection(0);
    frame->Raise();
    mode.SetFocus();
    if (!waitForToolkit([&] { return wxWindow::FindFocus() == &mode; })) {
        GTEST_SKIP() << "the display gives no window the keyboard focus";
    }

    ASSERT_TRUE(readFromPedal(with({{kModeByte, 0x40 | 3}})));
    EXPECT_EQ(mode.GetSelection(), 0);
    EXPECT_EQ(blockOf(*editor)[kModeByte], 0x40 | 3);
    EXPECT_EQ(group(kEngineB).status->GetLabel(), "OFF - Disabled") << "the labels follow the choice shown";
}

// Focusing the editor, as its page does when it opens, leaves the mode
// choice (its first control) without the focus, so the first read shows
// the pedal's mode.
TEST_F(OskaranRefresh, FocusingTheEditorLeavesTheModeChoiceFree) {
    openOnPedal();
    frame->Raise();
    editor->SetFocus();
    // Whatever has the focus, the first control does not get it.
    wxTheApp->ProcessIdle();
    EXPECT_NE(wxWindow::FindFocus(), editor->m_mode);

    ASSERT_TRUE(readFromPedal(with({{kModeByte, 0x40 | 3}})));
    EXPECT_EQ(editor->m_mode->GetSelection(), 3);
    EXPECT_EQ(blockOf(*editor)[kModeByte], 0x40 | 3);
}

// ---- Mode ----

TEST_F(OskaranRefresh, TheModeShowsItsLabelsAndNothingIsSent) {
    openOnPedal();
    pedal->transport().clearRecord();
    // Routing 4 beside the mode: the mode's refresh must not disturb it.
    constexpr std::uint8_t kRouting = 4 << 2;
    struct Case {
        std::uint8_t mode;
        bool aRuns, bRuns;
        const char* captionA;
        const char* captionB;
    };
    // In this order: a single mode keeps the captions of the dual mode before.
    const Case cases[] = {
        {3, true, true, "Mix A", "Mix B"},      {2, true, true, "Level A", "Level B"},
        {1, false, true, "Level A", "Level B"}, {3, true, true, "Mix A", "Mix B"},
        {0, true, false, "Mix A", "Mix B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        const auto byte = static_cast<std::uint8_t>(kRouting | c.mode);
        ASSERT_TRUE(readFromPedal(with({{kModeByte, byte}})));
        EXPECT_EQ(editor->m_mode->GetSelection(), c.mode);
        EXPECT_EQ(editor->m_levelACaption->GetLabel(), c.captionA);
        EXPECT_EQ(editor->m_levelBCaption->GetLabel(), c.captionB);
        EXPECT_EQ(group(kEngineA).status->GetLabel(), c.aRuns ? "ON - Enabled" : "OFF - Disabled");
        EXPECT_EQ(group(kEngineB).status->GetLabel(), c.bRuns ? "ON - Enabled" : "OFF - Disabled");
        EXPECT_EQ(editor->m_routing->GetSelection(), 4);
        EXPECT_EQ(blockOf(*editor)[kModeByte], byte);
    }
    editor->WaitForSends();
    for (const orvel::sim::Report& report : pedal->sent()) {
        ASSERT_FALSE(report.empty());
        EXPECT_NE(report[0], 0x74) << "a refresh sent a parameter";
        EXPECT_NE(report[0], 0x76) << "a refresh wrote the edit buffer";
    }
    EXPECT_EQ(pedal->emulator().parameters().count(50), 0u);
}

// ---- The panel whose knob holds the mouse ----

class OskaranRefreshWhileDragging : public OskaranRefresh {
protected:
    // Engine A's first panel knob takes the mouse, as when the user drags it.
    void grabPanelKnob() {
        panelA = editor->GetEnginePanel(kEngineA);
        auto* basic = dynamic_cast<Engine_Basic_Controls*>(panelA);
        ASSERT_NE(basic, nullptr);
        knob = basic->GetKnob(1);
        knob->CaptureMouse();
        ASSERT_EQ(wxWindow::GetCapture(), knob);
        panelADestroyed = watchDestruction(panelA);
    }

    // Yelvin on engine A: its group has no panel, so Room's panel goes.
    Bytes yelvinOnA() const { return with({{kEngineByteA, kYelvinEngine}, {1, 77}}); }

    wxtyEngineControlsBase* panelA = nullptr;
    wxtyColorKnob* knob = nullptr;
    std::shared_ptr<bool> panelADestroyed;
};

TEST_F(OskaranRefreshWhileDragging, AQueuedRefreshThatChangesTheEngineWaitsForTheMouseToBeLetGo) {
    openOnPedal();
    ASSERT_NO_FATAL_FAILURE(grabPanelKnob());

    ASSERT_TRUE(readFromPedal(yelvinOnA()));
    EXPECT_TRUE(editor->IsRefreshPending());
    EXPECT_EQ(editor->GetEnginePanel(kEngineA), panelA);
    EXPECT_TRUE(panelA->IsShown());
    EXPECT_EQ(editor->GetBuiltEngine(kEngineA), 0);
    EXPECT_EQ(wxWindow::GetCapture(), knob);

    // Idle passes and more queued refreshes while the knob is held change nothing.
    const int before = refreshes;
    editor->PostRefreshControls();
    ASSERT_TRUE(waitForToolkit([&] { return refreshes > before; }));
    wxTheApp->ProcessIdle();
    EXPECT_TRUE(editor->IsRefreshPending());
    EXPECT_EQ(editor->GetEnginePanel(kEngineA), panelA);
    EXPECT_FALSE(*panelADestroyed);

    knob->ReleaseMouse();
    wxTheApp->ProcessIdle();
    EXPECT_FALSE(editor->IsRefreshPending());
    EXPECT_EQ(editor->GetEnginePanel(kEngineA), nullptr);
    EXPECT_EQ(editor->GetBuiltEngine(kEngineA), kYelvinEngine);
    EXPECT_EQ(group(kEngineA).engine->GetSelection(), kYelvinEngine);
    EXPECT_EQ(group(kEngineA).time->GetValue(), 77.0);

    // The old panel goes once the loop is idle, and nothing is rebuilt again.
    orvel::test::flushToolkitEvents();
    wxTheApp->ProcessIdle();
    EXPECT_TRUE(*panelADestroyed);
    EXPECT_EQ(editor->GetEnginePanel(kEngineA), nullptr);
    EXPECT_EQ(editor->GetBuiltEngine(kEngineA), kYelvinEngine);
}

// Plate keeps Room's panel and gives it other captions, which may hide the
// knob being dragged: that waits for the mouse as well.
TEST_F(OskaranRefreshWhileDragging, AnEngineKeepingThePanelWaitsTooAndTheKnobStays) {
    openOnPedal();
    ASSERT_NO_FATAL_FAILURE(grabPanelKnob());

    ASSERT_TRUE(readFromPedal(with({{kEngineByteA, kPlateEngine}})));
    EXPECT_TRUE(editor->IsRefreshPending());
    EXPECT_EQ(editor->GetBuiltEngine(kEngineA), 0);
    EXPECT_EQ(wxWindow::GetCapture(), knob);

    knob->ReleaseMouse();
    wxTheApp->ProcessIdle();
    EXPECT_FALSE(editor->IsRefreshPending());
    EXPECT_EQ(editor->GetBuiltEngine(kEngineA), kPlateEngine);
    EXPECT_EQ(editor->GetEnginePanel(kEngineA), panelA);
    orvel::test::flushToolkitEvents();
    EXPECT_FALSE(*panelADestroyed);
}

TEST_F(OskaranRefreshWhileDragging, AQueuedRefreshThatLeavesEngineAAloneRunsAtOnce) {
    openOnPedal();
    wxtyEngineControlsBase* const panelB = editor->GetEnginePanel(kEngineB);
    ASSERT_NO_FATAL_FAILURE(grabPanelKnob());

    // Engine A's Time knob and engine B's engine change; engine A's does not.
    ASSERT_TRUE(readFromPedal(with({{1, 99}, {kEngineByteB, kYelvinEngine}})));
    EXPECT_FALSE(editor->IsRefreshPending());
    EXPECT_EQ(group(kEngineA).time->GetValue(), 99.0);
    EXPECT_EQ(editor->GetBuiltEngine(kEngineB), kYelvinEngine);
    EXPECT_NE(editor->GetEnginePanel(kEngineB), panelB);
    EXPECT_EQ(editor->GetEnginePanel(kEngineA), panelA);
    EXPECT_EQ(wxWindow::GetCapture(), knob) << "the drag was cut short";

    knob->ReleaseMouse();
    orvel::test::flushToolkitEvents();
    EXPECT_FALSE(*panelADestroyed);
    EXPECT_EQ(editor->GetEnginePanel(kEngineA), panelA);
}

// A direct call rebuilds at once: the old panel must give the mouse up, so
// destroying it later at idle neither asserts nor touches freed memory.
TEST_F(OskaranRefreshWhileDragging, ADirectRefreshRebuildsAtOnceAndTheOldPanelLetsTheMouseGo) {
    openOnPedal();
    ASSERT_NO_FATAL_FAILURE(grabPanelKnob());
    ASSERT_TRUE(readFromPedal(yelvinOnA()));
    ASSERT_TRUE(editor->IsRefreshPending());

    editor->RefreshControls();
    EXPECT_FALSE(editor->IsRefreshPending());
    EXPECT_EQ(editor->GetEnginePanel(kEngineA), nullptr);
    EXPECT_EQ(editor->GetBuiltEngine(kEngineA), kYelvinEngine);
    EXPECT_EQ(wxWindow::GetCapture(), nullptr);
    EXPECT_FALSE(panelA->IsShown());

    orvel::test::flushToolkitEvents();
    wxTheApp->ProcessIdle();
    EXPECT_TRUE(*panelADestroyed);
    EXPECT_EQ(wxWindow::GetCapture(), nullptr);
}

}  // namespace
