// Presets from 128 up leave the mode, the routing, engine B, the dual mode,
// the spillover and the external control unused: recalling one disables
// them (and every control inside them), recalling one below 128 enables
// them again, a new device enables them and forgets the range, and an editor
// without a ready device recalls nothing and changes nothing.

#include "OskaranTestRig.h"
#include "editors/kit/KitTestBed.h"
#include "editors/oskaran/OskaranEngines.h"
#include "editors/oskaran/OskaranLayout.h"
#include "editors/oskaran/TY262_Oskaran_Editor.h"
#include "editors/oskaran/wxtyEngineControlsBase.h"
#include "sim/Reports.h"
#include "support/GuiTest.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/statbox.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using orvel::oskaran::kEngineA;
using orvel::oskaran::kEngineB;
using orvel::sim::Report;
using orvel::test::kPlateEngine;
using orvel::test::kYelvinEngine;
using Bytes = std::vector<std::uint8_t>;
using Editor = TY262_Oskaran_Editor;

constexpr std::size_t kEngineBByte = 22;

// A control and what the test calls it.
struct NamedControl {
    std::string what;
    wxWindow* window;
};

// The first value control of an engine's panel (a knob of the panel).
wxWindow* panelControl(const Editor& e, int flag) {
    const wxtyEngineControlsBase* panel = e.GetEnginePanel(flag);
    if (panel == nullptr || panel->GetValueControls().empty()) {
        return nullptr;
    }
    return panel->GetValueControls().front();
}

// The upper-range groups and a control inside each: the user must not reach
// any of them while a preset from 128 up is loaded.
std::vector<NamedControl> upperRangeControls(Editor& e) {
    auto& b = e.m_engines[kEngineB];
    return {
        {"mode choice", e.m_mode},
        {"routing choice", e.m_routing},
        {"engine B group", b.box},
        {"engine B engine choice", b.engine},
        {"engine B Time knob", b.time},
        {"engine B panel knob", panelControl(e, kEngineB)},
        {"dual mode group", e.m_dualModeBox},
        {"dual Control 1 knob", e.m_dualControl1},
        {"spillover group", e.m_spilloverBox},
        {"Spillover Time choice", e.m_spilloverTime},
        {"external control group", e.m_externalBox},
        {"Enable External Control", e.m_externalEnable},
        {"external row 3 Max", e.m_externalRows[2].maximum},
    };
}

// What every preset leaves usable.
std::vector<NamedControl> lowerRangeControls(Editor& e) {
    auto& a = e.m_engines[kEngineA];
    return {
        {"engine A group", a.box},          {"engine A engine choice", a.engine},
        {"engine A Time knob", a.time},     {"engine A panel knob", panelControl(e, kEngineA)},
        {"on/off choice", e.m_onOffStatus},
    };
}

void expectRange(Editor& e, bool upper) {
    EXPECT_EQ(e.IsUpperRange(), upper);
    for (const NamedControl& s : upperRangeControls(e)) {
        SCOPED_TRACE(s.what);
        ASSERT_NE(s.window, nullptr);
        EXPECT_EQ(s.window->IsEnabled(), !upper);
    }
    for (const NamedControl& s : lowerRangeControls(e)) {
        SCOPED_TRACE(s.what);
        ASSERT_NE(s.window, nullptr);
        EXPECT_TRUE(s.window->IsEnabled());
    }
}

// The locations the pedal was asked to recall, in order.
std::vector<int> recallsSeen(const std::vector<Report>& sent) {
    std::vector<int> locations;
    for (const Report& report : sent) {
        if (report.size() > 1 && report[0] == 0x77) {
            locations.push_back(report[1]);
        }
    }
    return locations;
}

class OskaranRecall : public orvel::test::OskaranRig {
protected:
    OskaranRecall() { pedal.device().queryDeviceInfo(); }

    orvel::test::Oskaran262 pedal{orvel::test::emulated262()};
};

TEST_F(OskaranRecall, CrossingPresetOneTwentyEightDisablesOrEnablesTheUpperRangeControls) {
    // What the pedal object answers for a recall, whatever the location.
    const int deviceResult = pedal.device().recallPreset(3);
    ASSERT_GT(deviceResult, 0);

    open(&pedal.device());
    expectRange(*editor, false);

    struct Step {
        int location;
        bool upper;
    };
    const Step steps[] = {
        {130, true}, {131, true}, {5, false}, {128, true}, {127, false}, {0, false}, {255, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.location);
        pedal.transport().clearRecord();
        const auto guiBefore = pedal.transport().guiThreadReportCount();
        EXPECT_EQ(editor->RecallDevicePreset(s.location), deviceResult);
        EXPECT_EQ(recallsSeen(pedal.sent()), std::vector<int>{s.location});
        EXPECT_EQ(pedal.transport().guiThreadReportCount(), guiBefore) << "the recall runs on a worker";
        expectRange(*editor, s.upper);
    }
}

TEST_F(OskaranRecall, WithoutAReadyDeviceNothingIsRecalledAndNothingChanges) {
    struct Case {
        const char* what;
        bool offline;
    };
    for (const Case c : {Case{"offline", true}, Case{"device closed", false}}) {
        SCOPED_TRACE(c.what);
        open(c.offline ? nullptr : &pedal.device());
        pedal.device().m_isOpen = c.offline;
        pedal.transport().clearRecord();

        EXPECT_EQ(editor->RecallDevicePreset(200), 0);
        EXPECT_EQ(editor->RecallDevicePreset(130), 0);

        EXPECT_TRUE(recallsSeen(pedal.sent()).empty());
        expectRange(*editor, false);
        pedal.device().m_isOpen = true;
        frame->Destroy();
        frame = nullptr;
        editor = nullptr;
        wxTheApp->ProcessIdle();
    }
}

TEST_F(OskaranRecall, ANewDeviceEnablesEverythingAndForgetsTheRangeButNoDeviceChangesNothing) {
    open(&pedal.device());
    editor->RecallDevicePreset(130);
    expectRange(*editor, true);

    editor->SetDevice(nullptr);
    EXPECT_EQ(editor->m_device, &pedal.device()) << "the editor keeps the device it has";
    expectRange(*editor, true);

    editor->SetDevice(&pedal.device());
    EXPECT_EQ(editor->m_device, &pedal.device());
    expectRange(*editor, false);

    // Had the range stayed upper, this recall would cross no boundary.
    editor->RecallDevicePreset(128);
    expectRange(*editor, true);
}

// A refresh that changes engine B builds its new panel inside the disabled
// group: the new panel is out of reach too, and comes back with the group.
TEST_F(OskaranRecall, AnEngineBPanelRebuiltWhileDisabledIsDisabledToo) {
    open(&pedal.device());
    // From an engine without a panel, so the read below builds a new one.
    editor->CreateEngineControls(kYelvinEngine, kEngineB);
    ASSERT_EQ(editor->GetEnginePanel(kEngineB), nullptr);
    editor->RecallDevicePreset(130);
    const wxtyEngineControlsBase* before = editor->GetEnginePanel(kEngineB);

    Bytes buffer = pedal.emulator().editBuffer();
    ASSERT_GT(buffer.size(), kEngineBByte);
    buffer[0] = 0;  // engine A stays Room, with its panel
    buffer[kEngineBByte] = kPlateEngine;
    pedal.emulator().setEditBuffer(buffer);
    editor->ReadDevicePreset();
    orvel::test::flushToolkitEvents();

    ASSERT_EQ(editor->GetBuiltEngine(kEngineB), kPlateEngine);
    ASSERT_NE(editor->GetEnginePanel(kEngineB), nullptr);
    EXPECT_NE(editor->GetEnginePanel(kEngineB), before);
    expectRange(*editor, true);

    editor->RecallDevicePreset(5);
    expectRange(*editor, false);
}

}  // namespace
