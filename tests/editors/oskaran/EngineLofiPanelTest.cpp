// The Lo-Fi engine panel: its controls and their look, the quantize choice's
// bytes both ways (255 meaning "Off", a share past the last row none), six
// values in and out, a focused choice, and a change reaching the block and
// the pedal directly, behind the hub and offline; the editor's copy of
// engine A to B and a refresh that turns an engine into Lo-Fi.

#include "EnginePanelChecks.h"
#include "OskaranTestRig.h"
#include "editors/kit/KitTestBed.h"
#include "editors/oskaran/Engine_Basic_Controls.h"
#include "editors/oskaran/Engine_Lofi_Controls.h"
#include "editors/oskaran/OskaranLayout.h"
#include "editors/oskaran/TY262_Oskaran_Editor.h"
#include "editors/oskaran/wxtyEngineControlsBase.h"
#include "sim/Reports.h"
#include "support/GuiTest.h"
#include "support/LayoutCheck.h"
#include "widgets/CustomControlEvents.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/statbox.h>
#include <wx/tokenzr.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using orvel::sim::Report;
using orvel::test::blockOf;
using orvel::test::captionRow;
using orvel::test::choose;
using orvel::test::kEngineAColour;
using orvel::test::kEngineBColour;
using orvel::test::kEngineByte;
using orvel::test::knobRow;
using orvel::test::kOskaranBlockSize;
using orvel::test::kPanelBoxTitle;
using orvel::test::kRoomEngine;
using orvel::test::selectedText;
using orvel::test::turn;
using orvel::testing::outReport;
using Bytes = std::vector<std::uint8_t>;
using LofiPanel = Engine_Lofi_Controls;

constexpr int kLofi = 5;

const std::vector<wxString> kQuantizeItems = {"Off",   "8-bit",        "7-bit",        "6-bit",        "5-bit",
                                              "4-bit", "Sticky Bit 1", "Sticky Bit 2", "Sticky Bit 3", "Sticky Bit 4"};

// The window created right after `window` among its siblings.
const wxWindow* nextSibling(const wxWindow& window) {
    const wxWindowList& siblings = window.GetParent()->GetChildren();
    for (auto node = siblings.GetFirst(); node != nullptr; node = node->GetNext()) {
        if (node->GetData() == &window) {
            return node->GetNext() != nullptr ? node->GetNext()->GetData() : nullptr;
        }
    }
    return nullptr;
}

class EngineLofiPanel : public ::testing::Test {
protected:
    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "panel");
        frame->Show();
    }
    void TearDown() override {
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    LofiPanel* make(int flag = 0) {
        // The captions are the editor's for Lo-Fi; the panel has its own.
        wxArrayString captions;
        for (int i = 0; i < 6; ++i) {
            captions.Add("ignored");
        }
        return new LofiPanel(frame, nullptr, nullptr, flag, captions, flag == 0 ? kEngineAColour : kEngineBColour);
    }

    wxFrame* frame = nullptr;
};

TEST_F(EngineLofiPanel, ControlsStandInTheirOrderWithTheirIdsRangesAndColours) {
    for (int flag : {0, 1}) {
        SCOPED_TRACE(flag == 0 ? "engine A" : "engine B");
        LofiPanel* panel = make(flag);
        const wxColour engineColour = flag == 0 ? kEngineAColour : kEngineBColour;

        auto knob = [&](int id) { return knobRow(id, engineColour); };
        orvel::test::ExpectedWindow box;
        box.id = wxID_ANY;
        box.className = "wxStaticBox";
        box.name = "groupBox";
        box.label = kPanelBoxTitle;
        orvel::test::ExpectedWindow quantize;
        quantize.id = LofiPanel::kQuantizeId;
        quantize.className = "wxtyChoice";
        quantize.name = "choice";
        quantize.parent = kPanelBoxTitle;
        quantize.items = kQuantizeItems;
        quantize.selection = "Off";

        // Knob captions may wrap, so their texts are checked below.
        const std::vector<orvel::test::ExpectedWindow> rows = {
            box,         knob(16200),  captionRow(), knob(16201),  captionRow(), captionRow("Quantize"), quantize,
            knob(16202), captionRow(), knob(16204),  captionRow(), knob(16205),  captionRow(),
        };
        EXPECT_EQ(orvel::test::describeMismatches(orvel::test::checkLayout(*panel, rows)), "");

        // The captions under the knobs: 60 wide (the first also 35 high),
        // centred, and wrapped so that every line fits 60 pixels unless it is
        // a single word.
        struct Caption {
            wxWindow* knob;
            const char* text;
            wxSize minSize;
        };
        const Caption captions[] = {
            {panel->GetDistortion(), "Distortion", wxSize(60, 35)},
            {panel->GetSampleRate(), "Sample Rate", wxSize(60, -1)},
            {panel->GetCleanMix(), "Clean Mix", wxSize(60, -1)},
            {panel->GetHighCut(), "High Cut", wxSize(60, -1)},
            {panel->GetModNoise(), "Mod. Noise", wxSize(60, -1)},
        };
        for (const Caption& c : captions) {
            SCOPED_TRACE(c.text);
            const wxWindow* label = nextSibling(*c.knob);
            ASSERT_NE(label, nullptr);
            wxString joined = label->GetLabel();
            joined.Replace("\n", " ");
            EXPECT_EQ(joined, c.text);
            EXPECT_EQ(label->GetMinSize(), c.minSize);
            EXPECT_NE(label->GetWindowStyleFlag() & wxALIGN_CENTRE_HORIZONTAL, 0);
            for (const wxString& line : wxSplit(label->GetLabel(), '\n', '\0')) {
                EXPECT_TRUE(label->GetTextExtent(line).x <= 60 || !line.Contains(" ")) << "\"" << line << "\"";
            }
        }
        // "Sample Rate" is wider than 60 pixels in any font the editor uses.
        EXPECT_TRUE(nextSibling(*panel->GetSampleRate())->GetLabel().Contains("\n"));

        // The spacer before the first column keeps the box 75 high at least.
        EXPECT_GE(panel->GetEffectiveMinSize().y, 75);

        // The base's lists follow the engine values.
        std::vector<int> ids;
        for (const wxWindow* control : panel->GetValueControls()) {
            ids.push_back(control->GetId());
        }
        EXPECT_EQ(ids, (std::vector<int>{16200, 16203, 16201, 16202, 16204, 16205}));
        ASSERT_EQ(panel->GetCaptionTexts().size(), 6u);
        EXPECT_EQ(panel->GetCaptionTexts()[1]->GetLabel(), "Quantize");
        panel->Destroy();
    }
}

// The quantize row shown for a byte, and the byte it gives back: the middle
// of the row's tenth of 0..254.
TEST_F(EngineLofiPanel, QuantizeBytesSelectTheirTenthAndOffIsTheFirstRow) {
    LofiPanel* panel = make();
    struct Case {
        std::uint8_t in;
        const char* shown;  // "" for no selection
        std::uint8_t out;
    };
    const Case cases[] = {
        {0, "Off", 12},
        {25, "Off", 12},
        {26, "8-bit", 38},
        {50, "8-bit", 38},
        {51, "7-bit", 63},
        {126, "5-bit", 114},
        {127, "4-bit", 139},
        {153, "Sticky Bit 1", 165},
        {203, "Sticky Bit 2", 190},
        {204, "Sticky Bit 3", 215},
        {229, "Sticky Bit 4", 241},
        {253, "Sticky Bit 4", 241},
        // The pedal's "off" is no quantizing.
        {255, "Off", 12},
        // One share past the last row: nothing is shown rather than a
        // wrong row, and the panel reports the byte as unset.
        {254, "", 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.in));
        // Start from another row, so a case that changes nothing shows.
        panel->GetQuantize()->SetSelection(5);
        panel->SetValues(Bytes{1, c.in, 2, 3, 4, 5});
        EXPECT_EQ(selectedText(*panel->GetQuantize()), c.shown);
        EXPECT_EQ(panel->GetValues(), (Bytes{1, c.out, 2, 3, 4, 5}));
    }
}

TEST_F(EngineLofiPanel, SixValuesSetTheControlsWithoutEventsAndFewerChangeNothing) {
    LofiPanel* panel = make();
    int events = 0;
    frame->Bind(wxEVT_COLOR_KNOB_CHANGED, [&](wxSpinDoubleEvent&) { ++events; });
    frame->Bind(wxEVT_CHOICE, [&](wxCommandEvent&) { ++events; });
    EXPECT_EQ(panel->GetValues(), (Bytes{127, 12, 127, 127, 127, 127})) << "as created";
    struct Case {
        const char* what;
        Bytes in;
        Bytes out;
    };
    const Case cases[] = {
        {"six bytes", {0, 40, 100, 200, 253, 254}, {0, 38, 100, 200, 253, 254}},
        {"knobs off", {255, 240, 255, 255, 255, 255}, {255, 241, 255, 255, 255, 255}},
        {"a seventh byte is not the panel's", {10, 60, 30, 40, 50, 60, 70}, {10, 63, 30, 40, 50, 60}},
        {"five bytes change nothing", {1, 2, 3, 4, 5}, {10, 63, 30, 40, 50, 60}},
        {"none change nothing", {}, {10, 63, 30, 40, 50, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        panel->SetValues(c.in);
        EXPECT_EQ(panel->GetValues(), c.out);
    }
    EXPECT_EQ(panel->GetModNoise()->GetValue(), 60) << "the sixth value has its knob";
    panel->SetValues(Bytes{255, 0, 255, 255, 255, 255});
    // 255 is each knob's off state, not a value clamped to 254.
    for (const wxtyColorKnob* knob : {panel->GetDistortion(), panel->GetSampleRate(), panel->GetCleanMix(),
                                      panel->GetHighCut(), panel->GetModNoise()}) {
        EXPECT_EQ(knob->GetValue(), 255) << knob->GetId();
    }
    orvel::test::flushToolkitEvents();
    EXPECT_EQ(events, 0);
}

// The editor refreshes its panels on every poll; the list the user is
// choosing from keeps its row while the knobs follow the pedal.
TEST_F(EngineLofiPanel, AFocusedQuantizeChoiceKeepsItsRowWhileTheKnobsAreSet) {
    LofiPanel* panel = make();
    panel->SetValues(Bytes{1, 60, 2, 3, 4, 5});
    frame->Raise();
    panel->GetQuantize()->SetFocus();
    ASSERT_TRUE(orvel::test::waitForToolkit([&] { return panel->GetQuantize()->HasFocus(); }));
    panel->SetValues(Bytes{11, 240, 22, 33, 44, 55});
    EXPECT_EQ(selectedText(*panel->GetQuantize()), "7-bit");
    EXPECT_EQ(panel->GetValues(), (Bytes{11, 63, 22, 33, 44, 55}));
}

// ---- Changes in the editor ----

class EngineLofiSends : public orvel::test::OskaranRig {
protected:
    // Engine `flag`'s panel made Lo-Fi as the editor makes it.
    LofiPanel* lofiOf(int flag) {
        editor->CreateEngineControls(kLofi, flag);
        auto* panel = dynamic_cast<LofiPanel*>(editor->GetEnginePanel(flag));
        EXPECT_NE(panel, nullptr) << "Lo-Fi builds the lo-fi panel";
        return panel;
    }

    static int parameterOf(int flag, int engineValue) { return (flag == 0 ? 14 : 38) + engineValue; }
    static std::size_t offsetOf(int flag, int engineValue) {
        return TY262_Oskaran_Editor::kEngineValueOffset[flag == 0 ? 0 : 1] + static_cast<std::size_t>(engineValue - 1);
    }

    orvel::test::Oskaran262 pedal{orvel::test::emulated262()};
};

struct LofiChange {
    const char* what;
    std::function<void(LofiPanel&)> act;
    int engineValue;
    std::uint8_t value;
};

const std::vector<LofiChange> kChanges = {
    {"distortion", [](LofiPanel& p) { turn(*p.GetDistortion(), 200); }, 1, 200},
    {"quantize Off", [](LofiPanel& p) { choose(*p.GetQuantize(), 0); }, 2, 12},
    {"quantize Sticky Bit 4", [](LofiPanel& p) { choose(*p.GetQuantize(), 9); }, 2, 241},
    {"quantize 6-bit", [](LofiPanel& p) { choose(*p.GetQuantize(), 3); }, 2, 88},
    {"sample rate", [](LofiPanel& p) { turn(*p.GetSampleRate(), 1); }, 3, 1},
    {"clean mix", [](LofiPanel& p) { turn(*p.GetCleanMix(), 254); }, 4, 254},
    {"high cut", [](LofiPanel& p) { turn(*p.GetHighCut(), 0); }, 5, 0},
    {"mod. noise", [](LofiPanel& p) { turn(*p.GetModNoise(), 77); }, 6, 77},
};

TEST_F(EngineLofiSends, EachChangeStoresItsEngineValueAndSendsItsParameterOnce) {
    pedal.device().queryDeviceInfo();
    open(&pedal.device());
    for (int flag : {0, 1}) {
        LofiPanel* panel = lofiOf(flag);
        ASSERT_NE(panel, nullptr);
        for (const LofiChange& c : kChanges) {
            SCOPED_TRACE(std::string(flag == 0 ? "engine A, " : "engine B, ") + c.what);
            // A value the change must overwrite.
            panel->SendParameter(parameterOf(flag, c.engineValue), 0xAB);
            editor->WaitForSends();
            editor->SetPresetEdited(false);
            pedal.transport().clearRecord();
            Bytes expected = blockOf(*editor);
            ASSERT_EQ(expected[offsetOf(flag, c.engineValue)], 0xAB);
            expected[offsetOf(flag, c.engineValue)] = c.value;

            c.act(*panel);
            editor->WaitForSends();

            EXPECT_EQ(pedal.sent(),
                      std::vector<Report>{outReport(
                          {0x74, static_cast<std::uint8_t>(parameterOf(flag, c.engineValue)), c.value, 0, 0, 0, 0})});
            EXPECT_EQ(blockOf(*editor), expected);
            EXPECT_TRUE(editor->IsPresetEdited());
        }
    }
}

TEST_F(EngineLofiSends, OfflineTheNoiseKnobStoresItsByteAndNothingIsSentOrMarked) {
    open(nullptr);
    for (int flag : {0, 1}) {
        SCOPED_TRACE(flag);
        LofiPanel* panel = lofiOf(flag);
        ASSERT_NE(panel, nullptr);
        Bytes expected = blockOf(*editor);
        ASSERT_EQ(expected.size(), kOskaranBlockSize);
        expected[flag == 0 ? 18 : 40] = 99;
        turn(*panel->GetModNoise(), 99);
        EXPECT_EQ(blockOf(*editor), expected);
    }
    EXPECT_TRUE(pedal.sent().empty());
    EXPECT_FALSE(editor->IsPresetEdited());
}

TEST_F(EngineLofiSends, BehindTheHubThePortPassesTheNoiseThroughAndTheSlotTakesTheBlock) {
    constexpr int kPort = 0;
    constexpr int kChannel = 4;
    orvel::test::HubScene scene{TY262_Oskaran_Editor::kModel, kPort, kChannel, kOskaranBlockSize};
    open(&scene.hub.hub(), [&](TY262_Oskaran_Editor& e) { scene.bind(e); });
    ASSERT_TRUE(editor->IsHubBound());
    orvel::test::linkAsTheWindowDoes(*editor);
    LofiPanel* panel = lofiOf(1);
    ASSERT_NE(panel, nullptr);
    scene.document.setModified(false);
    editor->SetPresetEdited(false);
    const auto before = scene.hub.passThroughs().size();

    turn(*panel->GetModNoise(), 66);
    editor->WaitForSends();

    orvel::test::expectOnePanelPassThrough(scene, *editor, before, kChannel, 44, 66, 40);
    // The editor goes before the hub it holds.
    frame->Destroy();
    frame = nullptr;
    wxTheApp->ProcessIdle();
}

// Every control of A's panel, knobs off and the last quantize row included,
// shows on B's after "Copy Settings A to B".
TEST_F(EngineLofiSends, CopyingAToBReproducesEveryControl) {
    open(nullptr);
    Bytes block = blockOf(*editor);
    ASSERT_EQ(block.size(), kOskaranBlockSize);
    block[kEngineByte[0]] = kLofi;
    block[kEngineByte[1]] = kLofi;
    const Bytes valuesA = {200, 241, 255, 3, 254, 99};
    const Bytes valuesB = {1, 12, 2, 3, 4, 5};
    std::copy(valuesA.begin(), valuesA.end(), block.begin() + 13);
    std::copy(valuesB.begin(), valuesB.end(), block.begin() + 35);
    editor->WriteBlock(block);
    editor->RefreshControls();
    auto* a = dynamic_cast<LofiPanel*>(editor->GetEnginePanel(0));
    auto* b = dynamic_cast<LofiPanel*>(editor->GetEnginePanel(1));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(a->GetValues(), valuesA);
    ASSERT_EQ(b->GetValues(), valuesB);

    auto* button = dynamic_cast<wxButton*>(editor->FindWindow(orvel::oskaran::kCopyAToBButton));
    ASSERT_NE(button, nullptr);
    raiseControlEvent(*button, wxEVT_BUTTON);
    editor->WaitForSends();

    auto* copied = dynamic_cast<LofiPanel*>(editor->GetEnginePanel(1));
    ASSERT_NE(copied, nullptr);
    auto knobs = [](const LofiPanel& p) {
        return std::vector<double>{p.GetDistortion()->GetValue(), p.GetSampleRate()->GetValue(),
                                   p.GetCleanMix()->GetValue(), p.GetHighCut()->GetValue(),
                                   p.GetModNoise()->GetValue()};
    };
    EXPECT_EQ(knobs(*copied), knobs(*a));
    EXPECT_EQ(selectedText(*copied->GetQuantize()), "Sticky Bit 4");
    EXPECT_EQ(copied->GetValues(), valuesA);
    const Bytes after = blockOf(*editor);
    EXPECT_EQ(Bytes(after.begin() + 35, after.begin() + 41), valuesA);
}

// A read that finds engine A changed from Room to Lo-Fi builds the lo-fi
// panel and shows the read values, the sixth included.
TEST_F(EngineLofiSends, ARefreshThatTurnsEngineAToLofiBuildsItsPanel) {
    pedal.device().queryDeviceInfo();
    construct(&pedal.device(), 30262);
    int refreshes = 0;
    editor->Bind(wxEVT_EDITOR_REFRESH, [&](wxCommandEvent& event) {
        ++refreshes;
        event.Skip();
    });
    editor->WaitForSends();
    orvel::test::flushToolkitEvents();
    auto readFromPedal = [&](const Bytes& buffer) {
        pedal.emulator().setEditBuffer(buffer);
        const int before = refreshes;
        editor->ReadDevicePreset();
        return orvel::test::waitForToolkit([&] { return refreshes > before; });
    };
    Bytes buffer = pedal.emulator().editBuffer();
    ASSERT_EQ(buffer.size(), kOskaranBlockSize);
    buffer[kEngineByte[0]] = kRoomEngine;
    buffer[kEngineByte[1]] = kRoomEngine;
    ASSERT_TRUE(readFromPedal(buffer));
    ASSERT_NE(dynamic_cast<Engine_Basic_Controls*>(editor->GetEnginePanel(0)), nullptr);
    wxtyEngineControlsBase* const panelB = editor->GetEnginePanel(1);

    buffer[kEngineByte[0]] = kLofi;
    const Bytes values = {10, 26, 30, 255, 50, 60};
    std::copy(values.begin(), values.end(), buffer.begin() + 13);
    ASSERT_TRUE(readFromPedal(buffer));

    EXPECT_EQ(blockOf(*editor), buffer);
    EXPECT_EQ(editor->GetBuiltEngine(0), kLofi);
    auto* lofi = dynamic_cast<LofiPanel*>(editor->GetEnginePanel(0));
    ASSERT_NE(lofi, nullptr);
    EXPECT_TRUE(lofi->IsShown());
    EXPECT_EQ(lofi->GetValues(), (Bytes{10, 38, 30, 255, 50, 60}));
    EXPECT_EQ(selectedText(*lofi->GetQuantize()), "8-bit");
    EXPECT_EQ(lofi->GetModNoise()->GetValue(), 60);
    EXPECT_EQ(lofi->GetDistortion()->GetForegroundColour(), kEngineAColour);
    EXPECT_EQ(editor->GetEnginePanel(1), panelB) << "engine B did not change";
}

}  // namespace
