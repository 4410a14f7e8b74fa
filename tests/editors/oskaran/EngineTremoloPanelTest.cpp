// The ModVerb engine's tremolo panel: its layout, the bytes its knobs and
// choices show and give back (the option's three rows on seven shares, the
// spread knob holding the fifth value), a focused choice left alone, and a
// change reaching the block and the pedal directly, behind the hub and
// offline.

#include "EnginePanelChecks.h"
#include "OskaranTestRig.h"
#include "device/HubSceneRecords.h"
#include "documents/HubSceneDocument.h"
#include "editors/kit/KitTestBed.h"
#include "editors/oskaran/Engine_Tremolo_Controls.h"
#include "editors/oskaran/TY262_Oskaran_Editor.h"
#include "sim/EmulatedDevice.h"
#include "sim/Reports.h"
#include "support/GuiTest.h"
#include "support/LayoutCheck.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/tokenzr.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using orvel::sim::Report;
using orvel::test::blockOf;
using orvel::test::captionRow;
using orvel::test::checkLayout;
using orvel::test::choiceRow;
using orvel::test::choose;
using orvel::test::describeMismatches;
using orvel::test::ExpectedWindow;
using orvel::test::kEngineAColour;
using orvel::test::kEngineBColour;
using orvel::test::knobRow;
using orvel::test::kOskaranBlockSize;
using orvel::test::selectedText;
using orvel::test::turn;
using orvel::testing::outReport;
using Bytes = std::vector<std::uint8_t>;
using TremoloPanel = Engine_Tremolo_Controls;

// The engine number handed to CreateEngineControls, which builds the tremolo panel for it.
constexpr int kModVerb = 6;
constexpr int kEngineFlagA = 0;
constexpr int kEngineFlagB = 1;

const std::vector<wxString> kTremoloShapes = {"Opto", "Smooth", "Square", "Attack", "Reverse"};
// These three rows take only the first three of seven equal shares of the byte range, so bytes
// from 109 up select none of them.
const std::vector<wxString> kOptions = {"Dry Only", "Wet Only", "Dry+Wet"};

class EngineTremoloPanel : public ::testing::Test {
protected:
    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "panel");
        frame->Show();
    }
    // The frame is deleted in the idle pass, not by Destroy itself. Any panel a test left in it
    // goes with it.
    void TearDown() override {
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    TremoloPanel* make(int flag = kEngineFlagA, const wxColour& colour = kEngineAColour) {
        wxArrayString captions;
        // The texts differ on purpose from what the panel shows, for example "Tremolo Shapes"
        // against "Tremolo Shape". If the panel took its captions from this list, the layout test
        // would fail.
        for (const char* c : {"Tremolo Depth", "Tremolo Rate", "Tremolo Shapes", "--", "Tremolo Offset", "x"}) {
            captions.Add(c);
        }
        return new TremoloPanel(frame, nullptr, nullptr, flag, captions, colour);
    }

    wxFrame* frame = nullptr;
};

// ---- Layout ----

std::vector<ExpectedWindow> layoutOf(const wxColour& colour) {
    ExpectedWindow box;
    box.id = wxID_ANY;
    box.className = "wxStaticBox";
    box.name = "groupBox";
    box.parent = "panel";
    box.label = "Engine Specific Controls";
    // The order is that of the windows, not of the bytes: the spread knob is the third control
    // here but holds the fifth value, behind shape and option.
    return {box,
            knobRow(TremoloPanel::kDepthId, colour),
            captionRow(),
            knobRow(TremoloPanel::kRateId, colour),
            captionRow(),
            knobRow(TremoloPanel::kSpreadId, colour),
            captionRow(),
            captionRow("Tremolo Shape"),
            choiceRow(TremoloPanel::kShapeId, kTremoloShapes),
            captionRow("Tremolo Option"),
            choiceRow(TremoloPanel::kOptionId, kOptions)};
}

// Flag and colour change together, as the two engines use them, and the layout must be the same
// for both.
TEST_F(EngineTremoloPanel, ControlsStandInFourColumnsInTheEngineColour) {
    for (const auto& [flag, colour] :
         {std::pair{kEngineFlagA, kEngineAColour}, std::pair{kEngineFlagB, kEngineBColour}}) {
        SCOPED_TRACE(flag);
        TremoloPanel* panel = make(flag, colour);
        EXPECT_EQ(describeMismatches(checkLayout(*panel, layoutOf(colour))), "");

        // The depth label is 70 x 35, the others 70 wide; every line fits the
        // 70-pixel wrap, and the text is the label's own, not the editor's.
        struct Label {
            wxtyColorKnob* knob;
            const char* text;
            int height;  // -1: the toolkit's
        };
        const Label labels[] = {{panel->GetDepthKnob(), "Tremolo Depth", 35},
                                {panel->GetRateKnob(), "Tremolo Rate", -1},
                                {panel->GetSpreadKnob(), "Tremolo Stereo Spread", -1}};
        for (const Label& l : labels) {
            SCOPED_TRACE(l.text);
            ASSERT_NE(l.knob, nullptr);
            // The label follows its knob among the box's children.
            const wxWindowList& children = l.knob->GetParent()->GetChildren();
            // The base's caption list is empty for this panel, so the label is found by its place:
            // the window right after the knob in the parent's child list.
            auto it = children.Find(l.knob);
            ASSERT_NE(it, nullptr);
            ASSERT_NE(it->GetNext(), nullptr);
            const auto* label = dynamic_cast<const wxtyStaticText*>(it->GetNext()->GetData());
            ASSERT_NE(label, nullptr);
            wxString text = label->GetLabel();
            // The label text already holds the line breaks the wrap put in, so each line is
            // measured on its own in the label's font.
            wxStringTokenizer lines(text, "\n");
            while (lines.HasMoreTokens()) {
                const wxString line = lines.GetNextToken();
                EXPECT_LE(label->GetTextExtent(line).x, 70) << line;
            }
            EXPECT_TRUE(text.StartsWith("Tremolo\n")) << text;
            // Turning the breaks back into spaces gives the original text, whatever the number of
            // lines: "Tremolo\nRate" becomes "Tremolo Rate".
            text.Replace("\n", " ");
            EXPECT_EQ(text, l.text);
            EXPECT_EQ(label->GetSize().x, 70);
            // Only the depth label has a fixed height. The others carry -1 and depend on the font,
            // so their height is not checked.
            if (l.height > 0) {
                EXPECT_EQ(label->GetSize().y, l.height);
            }
        }
        EXPECT_EQ(panel->GetShapeChoice()->GetSize().x, 120);
        EXPECT_EQ(panel->GetOptionChoice()->GetSize().x, 120);
        // The panel's controls are its own: the base's lists stay empty.
        EXPECT_TRUE(panel->GetValueControls().empty());
        EXPECT_TRUE(panel->GetCaptionTexts().empty());
        panel->Destroy();
    }
}

// ---- Values in and out ----

struct TremoloShown {
    // What a user would see, with the fields in the order of the first five value bytes. An empty
    // shape or option stands for a choice with no selection.
    double depth, rate;
    wxString shape, option;
    double spread;
};

TremoloShown shownBy(const TremoloPanel& panel) {
    return {panel.GetDepthKnob()->GetValue(), panel.GetRateKnob()->GetValue(), selectedText(*panel.GetShapeChoice()),
            selectedText(*panel.GetOptionChoice()), panel.GetSpreadKnob()->GetValue()};
}

// Compares field by field, so a failure names the control that is wrong.
void expectShown(const TremoloPanel& panel, const TremoloShown& expected) {
    const TremoloShown shown = shownBy(panel);
    EXPECT_EQ(shown.depth, expected.depth);
    EXPECT_EQ(shown.rate, expected.rate);
    EXPECT_EQ(shown.shape, expected.shape);
    EXPECT_EQ(shown.option, expected.option);
    EXPECT_EQ(shown.spread, expected.spread);
}

TEST_F(EngineTremoloPanel, AVectorShowsInItsControlsAndComesBack) {
    TremoloPanel* panel = make();
    struct Case {
        const char* what;
        Bytes in;
        TremoloShown shown;
        Bytes out;
    };
    // One panel runs through the cases in order, and the two short inputs expect the off state
    // left by the case before them. Knob bytes come back unchanged, but a choice gives back the
    // middle of its row's share: 60 lies in Smooth, 51 to 101, and returns as 76. The sixth byte
    // always returns as 0.
    const Case cases[] = {
        {"each value in its control",
         {100, 200, 127, 90, 30, 0},
         {100, 200, "Square", "Dry+Wet", 30},
         {100, 200, 127, 90, 30, 0}},
        {"the spread is the fifth byte, the sixth no one's",
         {1, 2, 25, 18, 254, 77},
         {1, 2, "Opto", "Dry Only", 254},
         {1, 2, 25, 18, 254, 0}},
        {"a byte inside a row's share reads back as its middle",
         {0, 0, 60, 40, 0, 0},
         {0, 0, "Smooth", "Wet Only", 0},
         {0, 0, 76, 54, 0, 0}},
        {"off: knobs off, choices without a selection",
         {255, 255, 255, 255, 255, 255},
         {255, 255, "", "", 255},
         {255, 255, 255, 255, 255, 0}},
        {"four bytes change nothing", {9, 9, 9, 9}, {255, 255, "", "", 255}, {255, 255, 255, 255, 255, 0}},
        {"none change nothing", {}, {255, 255, "", "", 255}, {255, 255, 255, 255, 255, 0}},
        {"a choice comes back from no selection",
         {3, 4, 228, 90, 5},
         {3, 4, "Reverse", "Dry+Wet", 5},
         {3, 4, 228, 90, 5, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        panel->SetValues(c.in);
        expectShown(*panel, c.shown);
        EXPECT_EQ(panel->GetValues(), c.out);
    }

    // One engine's panel into the other's, as copy and swap do, no
    // selection included.
    panel->SetValues(Bytes{10, 20, 255, 54, 40, 0});
    TremoloPanel* other = make(kEngineFlagB, kEngineBColour);
    other->SetValues(panel->GetValues());
    EXPECT_EQ(other->GetValues(), (Bytes{10, 20, 255, 54, 40, 0}));
    EXPECT_EQ(selectedText(*other->GetShapeChoice()), "");
}

// Where each row's share of 0..254 starts and ends; a byte past the last
// row shows no selection and reads back as off, not as a row's value.
TEST_F(EngineTremoloPanel, ChoiceBytesSelectByTheirShare) {
    TremoloPanel* panel = make();
    struct Case {
        std::size_t position;  // 2: shape, 3: option
        std::uint8_t byte;
        const char* shown;
        std::uint8_t reported;
    };
    // The numbers fit shares of 254 / 5 = 50.8 for the shape and 254 / 7 = 36.3 for the option,
    // rounded down. Byte 101 is 1.99 shares, so row 1, and 102 is 2.01, so row 2. The middle of
    // row 1 is 1.5 x 50.8 = 76.2, reported as 76. Byte 254 is exactly five shares and so already
    // past the last shape.
    const Case cases[] = {
        {2, 0, "Opto", 25},       {2, 50, "Opto", 25},      {2, 51, "Smooth", 76},   {2, 101, "Smooth", 76},
        {2, 102, "Square", 127},  {2, 152, "Square", 127},  {2, 153, "Attack", 177}, {2, 203, "Attack", 177},
        {2, 204, "Reverse", 228}, {2, 253, "Reverse", 228}, {2, 254, "", 255},       {3, 0, "Dry Only", 18},
        {3, 36, "Dry Only", 18},  {3, 37, "Wet Only", 54},  {3, 72, "Wet Only", 54}, {3, 73, "Dry+Wet", 90},
        {3, 108, "Dry+Wet", 90},  {3, 109, "", 255},        {3, 180, "", 255},       {3, 254, "", 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.position == 2 ? "shape " : "option ") + std::to_string(c.byte));
        // From a selection, so a step past the rows must clear it.
        Bytes bytes{7, 8, 127, 54, 9, 0};
        // 127 and 54 select Square and "Wet Only" and read back as themselves, so the position not
        // under test must return unchanged.
        panel->SetValues(bytes);
        bytes[c.position] = c.byte;
        panel->SetValues(bytes);
        const wxChoice& choice = c.position == 2 ? *panel->GetShapeChoice() : *panel->GetOptionChoice();
        EXPECT_EQ(selectedText(choice), c.shown);
        Bytes expected{7, 8, 127, 54, 9, 0};
        expected[c.position] = c.reported;
        EXPECT_EQ(panel->GetValues(), expected);
    }
}

// A refresh while the user holds a choice leaves that choice as the user
// set it and still sets every other control.
TEST_F(EngineTremoloPanel, AFocusedChoiceKeepsTheUsersSelection) {
    struct Case {
        const char* what;
        int focusedId;
        TremoloShown shown;
    };
    const Case cases[] = {
        {"shape focused", TremoloPanel::kShapeId, {100, 200, "Attack", "Dry+Wet", 30}},
        {"option focused", TremoloPanel::kOptionId, {100, 200, "Square", "Wet Only", 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TremoloPanel* panel = make();
        // Attack and "Wet Only" are neither what a new panel is asked for below nor what bytes 127
        // and 90 select, Square and "Dry+Wet". That makes it plain which choice was left alone and
        // which was set.
        panel->GetShapeChoice()->SetSelection(3);
        panel->GetOptionChoice()->SetSelection(1);
        wxWindow* focused = panel->FindWindow(c.focusedId);
        ASSERT_NE(focused, nullptr);
        frame->Raise();
        focused->SetFocus();
        // Focus depends on the display. Without it the values would rightly overwrite both
        // choices, so the test is skipped, not failed.
        if (!orvel::test::waitForToolkit([&] { return wxWindow::FindFocus() == focused; })) {
            GTEST_SKIP() << "the display gives no window the keyboard focus";
        }
        panel->SetValues(Bytes{100, 200, 127, 90, 30, 0});
        expectShown(*panel, c.shown);
        // Removes the panel together with its focused choice, so the next case starts with its own
        // panel alone in the frame.
        panel->Destroy();
    }
}

// ---- A change in the editor ----

struct TremoloChange {
    // A user action and what must follow from it: the parameter id and value that go out, and the
    // block byte that takes the value.
    const char* what;
    int flag;
    std::function<void(TremoloPanel&)> act;
    std::uint8_t param;
    std::uint8_t value;
    std::size_t offset;
};

// A chosen row is stored and sent as the middle of its share, not as the row number: "Wet Only" is
// row 1 and goes out as 54, Reverse is row 4 and goes out as 228. Knobs send their value as it is.
// Offsets count from 13 for engine A and 35 for engine B; the id is the offset plus 2 for A and
// plus 4 for B.
std::vector<TremoloChange> tremoloChanges() {
    return {
        {"engine B, Wet Only", kEngineFlagB, [](TremoloPanel& p) { choose(*p.GetOptionChoice(), 1); }, 42, 54, 38},
        {"engine A, Square", kEngineFlagA, [](TremoloPanel& p) { choose(*p.GetShapeChoice(), 2); }, 17, 127, 15},
        {"engine B, Reverse", kEngineFlagB, [](TremoloPanel& p) { choose(*p.GetShapeChoice(), 4); }, 41, 228, 37},
        {"engine A, Dry+Wet", kEngineFlagA, [](TremoloPanel& p) { choose(*p.GetOptionChoice(), 2); }, 18, 90, 16},
        {"engine A, depth", kEngineFlagA, [](TremoloPanel& p) { turn(*p.GetDepthKnob(), 1); }, 15, 1, 13},
        {"engine B, rate", kEngineFlagB, [](TremoloPanel& p) { turn(*p.GetRateKnob(), 254); }, 40, 254, 36},
        // The third column's knob is the fifth engine value.
        {"engine A, stereo spread", kEngineFlagA, [](TremoloPanel& p) { turn(*p.GetSpreadKnob(), 200); }, 19, 200, 17},
        {"engine B, stereo spread", kEngineFlagB, [](TremoloPanel& p) { turn(*p.GetSpreadKnob(), 66); }, 43, 66, 39},
    };
}

class EngineTremoloSends : public orvel::test::OskaranRig {
protected:
    // Both engines on ModVerb, as choosing it builds their panels; behind the
    // hub once the window's link has read the pedal (the read shows the
    // pedal's own engines).
    void openOn(wxtyUsbDevice* device, const std::function<void(TY262_Oskaran_Editor&)>& beforeDevice = {}) {
        // The callback goes on to the rig's open, which is how the hub test binds its scene to the
        // editor. The direct and offline tests leave it empty.
        open(device, beforeDevice);
        if (editor->IsHubBound()) {
            orvel::test::linkAsTheWindowDoes(*editor);
        }
        // This comes after the link on purpose: building the panels first would let the read
        // replace them with those of the pedal's engines.
        editor->CreateEngineControls(kModVerb, kEngineFlagA);
        editor->CreateEngineControls(kModVerb, kEngineFlagB);
    }

    TremoloPanel* panelOf(int flag) const {
        auto* panel = dynamic_cast<TremoloPanel*>(editor->GetEnginePanel(flag));
        // An EXPECT, because the ASSERT macros return without a value and do not compile in a
        // function that returns a pointer.
        EXPECT_NE(panel, nullptr) << "ModVerb builds the tremolo panel";
        return panel;
    }

    orvel::test::Oskaran262 pedal{orvel::test::emulated262()};
};

TEST_F(EngineTremoloSends, AChangeStoresItsEngineValueAndSendsItsParameter) {
    pedal.device().queryDeviceInfo();
    openOn(&pedal.device());
    for (const TremoloChange& c : tremoloChanges()) {
        SCOPED_TRACE(c.what);
        TremoloPanel* panel = panelOf(c.flag);
        ASSERT_NE(panel, nullptr);
        editor->SetPresetEdited(false);
        // Clears what opening the editor and the earlier cases sent, so that the list compared
        // below can hold one report only.
        pedal.transport().clearRecord();
        // Read again for each case, because the changes pile up in the block and only the byte at
        // this case's offset may differ.
        Bytes expected = blockOf(*editor);
        expected[c.offset] = c.value;

        c.act(*panel);
        editor->WaitForSends();
        EXPECT_EQ(pedal.sent(), std::vector<Report>{outReport({0x74, c.param, c.value, 0, 0, 0, 0})});
        EXPECT_EQ(blockOf(*editor), expected);
        EXPECT_TRUE(editor->IsPresetEdited());
    }

    // Showing values sends nothing and leaves the block alone.
    pedal.transport().clearRecord();
    const Bytes block = blockOf(*editor);
    // Values set by the program must not be taken for a user's change. If the controls raised
    // events here, the editor would send them and store them in the block.
    panelOf(kEngineFlagA)->SetValues(Bytes{1, 2, 3, 4, 5, 6});
    editor->WaitForSends();
    // Lets queued control events reach the editor before the record and the block are judged.
    orvel::test::flushToolkitEvents();
    EXPECT_TRUE(pedal.sent().empty());
    EXPECT_EQ(blockOf(*editor), block);
}

TEST_F(EngineTremoloSends, BehindTheHubThePortPassesItThroughAndTheSlotTakesTheBlock) {
    constexpr int kChannel = 4;
    // Declared in the test body, so the scene ends before TearDown runs. The editor therefore has
    // to be destroyed at the end of this body.
    orvel::test::HubScene scene{TY262_Oskaran_Editor::kModel, 0, kChannel, kOskaranBlockSize};
    openOn(&scene.hub.hub(), [&](TY262_Oskaran_Editor& e) { scene.bind(e); });
    ASSERT_TRUE(editor->IsHubBound());
    // Both marks are cleared after opening, so that what the helper sees on them comes from the
    // one choice below.
    scene.document.setModified(false);
    editor->SetPresetEdited(false);
    const auto before = scene.hub.passThroughs().size();

    choose(*panelOf(kEngineFlagB)->GetOptionChoice(), 1);
    editor->WaitForSends();

    // Parameter 42, value 54 and block byte 38 are the same as for "engine B, Wet Only" in the
    // table: the hub changes the route, not the content.
    orvel::test::expectOnePanelPassThrough(scene, *editor, before, kChannel, 42, 54, 38);
    // The editor goes before the hub it holds.
    frame->Destroy();
    frame = nullptr;
    // Completes the deletion that Destroy only queued, while the hub is still there.
    wxTheApp->ProcessIdle();
}

TEST_F(EngineTremoloSends, OfflineOnlyTheBlockChanges) {
    openOn(nullptr);
    for (const TremoloChange& c : tremoloChanges()) {
        SCOPED_TRACE(c.what);
        // The panel still writes its value into the block at the same offset as when connected,
        // for instance 90 at byte 16 for "Dry+Wet" on engine A.
        Bytes expected = blockOf(*editor);
        expected[c.offset] = c.value;
        c.act(*panelOf(c.flag));
        EXPECT_EQ(blockOf(*editor), expected);
        // The edited mark was never set in this loop, so it is enough to check it after each
        // change without clearing it.
        EXPECT_FALSE(editor->IsPresetEdited());
    }
}

}  // namespace
