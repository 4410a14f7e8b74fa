// The Reverse engine's panel: its two choices laid out as the editor shows
// them for either engine, the bytes they show and report (a byte past the
// last row or 255 shows no selection and comes back as 255), a focused choice
// left alone by a refresh, and a choice made reaching the block and the pedal
// directly, behind the hub and offline.

#include "EnginePanelChecks.h"
#include "OskaranTestRig.h"
#include "device/HubSceneRecords.h"
#include "documents/HubSceneDocument.h"
#include "editors/kit/KitTestBed.h"
#include "editors/oskaran/Engine_Reverse_Controls.h"
#include "editors/oskaran/TY262_Oskaran_Editor.h"
#include "editors/oskaran/wxtyEngineControlsBase.h"
#include "sim/EmulatedDevice.h"
#include "sim/Reports.h"
#include "support/GuiTest.h"
#include "support/LayoutCheck.h"
#include "widgets/ToolkitWrappers.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using orvel::sim::Report;
using orvel::test::blockOf;
using orvel::test::captionRow;
using orvel::test::choiceRow;
using orvel::test::choose;
using orvel::test::ExpectedWindow;
using orvel::test::kEngineAColour;
using orvel::test::kEngineBColour;
using orvel::test::kEngineByte;
using orvel::test::kOskaranBlockSize;
using orvel::testing::outReport;
using Bytes = std::vector<std::uint8_t>;

// The engine number of Reverse, used both to build its panel and as the engine byte in the pedal's
// edit buffer.
constexpr int kReverse = 11;
constexpr int kShapeId = Engine_Reverse_Controls::kCurveShapeId;
constexpr int kFilteringId = Engine_Reverse_Controls::kCurveFilteringId;
// Indexed by the engine flag: where the block holds each engine's value 1. Value 2 follows
// directly, at 14 and 36.
constexpr std::size_t kFirstValueByte[2] = {13, 35};

// The order is part of the check: a row's index decides its byte, so these names and the bytes
// below must stay in step.
const std::vector<wxString> kCurveShapes = {"Exponential Rise", "Linear Rise", "Constant Level",
                                            "Rise And Fall",    "Linear Fall", "Exponential Fall"};
const std::vector<wxString> kFilterings = {"Early Delay Tap Filtering", "Late Delay Tap Filtering",
                                           "No Filtering (OFF)"};
// The byte each row stands for on the pedal.
const std::vector<std::uint8_t> kShapeBytes = {21, 63, 105, 148, 190, 232};
// Middles of equal shares of 254, cut to whole numbers. Three rows have shares of 84.67, so row 2
// is 2.5 * 84.67 = 211.67, giving 211; the six shapes have shares of 42.33, so row 3 is 3.5 *
// 42.33 = 148.17, giving 148.
const std::vector<std::uint8_t> kFilteringBytes = {42, 127, 211};

const wxColour kEngineColours[2] = {kEngineAColour, kEngineBColour};

// ---- Layout ----

std::vector<ExpectedWindow> expectedLayout() {
    // These rows describe a panel nobody has touched yet, because choiceRow expects the first item
    // to be selected. The engine plays no part in them, so one table does for both.
    ExpectedWindow box;
    box.id = wxID_ANY;
    box.className = "wxStaticBox";
    box.name = "groupBox";
    box.label = "Engine Specific Controls";
    return {box, captionRow("Delay Tap Curve Shape"), choiceRow(kShapeId, kCurveShapes), captionRow("Curve Filtering"),
            choiceRow(kFilteringId, kFilterings)};
}

// Everything the layout table cannot see: the columns' placement, the
// widths, and that no window carries either engine's colour.
void checkFrameAndColours(const Engine_Reverse_Controls& panel) {
    // A failed ASSERT below leaves only this function; the calling test carries on with its next
    // statement.
    const std::string mismatches = orvel::test::describeMismatches(orvel::test::checkLayout(panel, expectedLayout()));
    EXPECT_TRUE(mismatches.empty()) << mismatches;

    ASSERT_NE(panel.GetSizer(), nullptr);
    ASSERT_EQ(panel.GetSizer()->GetItemCount(), 1u);
    // The index is spelled as a size_t because GetItem also takes window and sizer pointers, and a
    // plain 0 would fit those as well.
    auto* boxSizer = dynamic_cast<wxStaticBoxSizer*>(panel.GetSizer()->GetItem(std::size_t{0})->GetSizer());
    ASSERT_NE(boxSizer, nullptr);
    ASSERT_EQ(boxSizer->GetItemCount(), 2u);
    struct Column {
        int flags, border;
        wxWindow* choice;
    };
    // The gap between the columns is the first one's right border of 5; the second has wxALL with
    // a width of 0, which adds no space.
    const Column columns[] = {{wxRIGHT, 5, panel.GetCurveShape()}, {wxALL, 0, panel.GetCurveFiltering()}};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const wxSizerItem* column = boxSizer->GetItem(i);
        ASSERT_TRUE(column->IsSizer());
        EXPECT_EQ(column->GetFlag(), columns[i].flags);
        EXPECT_EQ(column->GetBorder(), columns[i].border);
        // Caption over choice, with the family's borders.
        wxSizer* inner = column->GetSizer();
        ASSERT_EQ(inner->GetItemCount(), 2u);
        EXPECT_EQ(inner->GetItem(std::size_t{0})->GetFlag(), wxLEFT | wxRIGHT | wxTOP);
        EXPECT_EQ(inner->GetItem(std::size_t{0})->GetBorder(), 5);
        EXPECT_EQ(inner->GetItem(std::size_t{1})->GetWindow(), columns[i].choice);
        EXPECT_EQ(inner->GetItem(std::size_t{1})->GetFlag(), wxALL | wxALIGN_CENTER_HORIZONTAL);
        EXPECT_EQ(inner->GetItem(std::size_t{1})->GetBorder(), 2);
    }
    EXPECT_EQ(panel.GetCurveShape()->GetSize().x, 150);
    // The filtering choice is as wide as its longest item needs.
    EXPECT_EQ(panel.GetCurveFiltering()->GetSize().x, panel.GetCurveFiltering()->GetBestSize().x);

    // The captions and choices are children of the static box, not of the panel, so the search
    // goes one level below the panel's own children.
    for (const wxWindow* child : panel.GetChildren()) {
        for (const wxWindow* window : child->GetChildren()) {
            for (const wxColour& colour : kEngineColours) {
                EXPECT_NE(window->GetForegroundColour(), colour) << window->GetName();
                EXPECT_NE(window->GetBackgroundColour(), colour) << window->GetName();
            }
        }
    }
}

class EngineReversePanel : public ::testing::Test {
protected:
    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "panel");
        frame->Show();
    }
    void TearDown() override {
        // Destroy only marks a top-level window for deletion. The idle pass carries it out, so the
        // frame and its panels are gone before the next test starts.
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    // The panel has neither editor nor hub links here, so these tests see the controls alone. The
    // frame owns it, and callers must not delete it.
    Engine_Reverse_Controls* make() { return new Engine_Reverse_Controls(frame, nullptr, nullptr, 0, {}); }

    wxFrame* frame = nullptr;
};

TEST_F(EngineReversePanel, TwoCaptionedChoicesInTheirColumnsWithoutAColour) {
    Engine_Reverse_Controls* panel = make();
    checkFrameAndColours(*panel);
    EXPECT_TRUE(panel->GetValueControls().empty());
    EXPECT_TRUE(panel->GetCaptionTexts().empty());
    // A new panel shows row 0 in both lists and reports the middles of those rows, 21 and 42, not
    // 0. The four places without a control stay 0.
    EXPECT_EQ(panel->GetValues(), (Bytes{21, 42, 0, 0, 0, 0}));
}

TEST_F(EngineReversePanel, BytesSelectTheirRowsAndComeBackAsTheRowsBytes) {
    Engine_Reverse_Controls* panel = make();
    int events = 0;
    frame->Bind(wxEVT_CHOICE, [&](wxCommandEvent&) { ++events; });
    struct Case {
        const char* what;
        Bytes in;
        int shape, filtering;  // -1: no selection
        Bytes out;
    };
    // The cases run in order on one panel, and the two short ones rely on the 255 case before
    // them: 21 and 42 would select row 0 if they were taken. The edges follow from shares of 42.33
    // and 84.67: 42 is still shape row 0 and 43 is row 1, 126 / 42.33 = 2.98 is row 2 and 127 is
    // exactly 3, while 169 and 170 part filtering rows 1 and 2. 254 works out as row 6 or 3, one
    // past either list.
    const Case cases[] = {
        {"the pedal's own values", {232, 42, 9, 9, 9, 9}, 5, 0, {232, 42, 0, 0, 0, 0}},
        {"the lowest bytes", {0, 0, 0, 0, 0}, 0, 0, {21, 42, 0, 0, 0, 0}},
        {"last bytes of the first rows", {42, 84, 0, 0, 0}, 0, 0, {21, 42, 0, 0, 0, 0}},
        {"first bytes of the second rows", {43, 85, 0, 0, 0}, 1, 1, {63, 127, 0, 0, 0, 0}},
        {"across the middle", {126, 169, 0, 0, 0}, 2, 1, {105, 127, 0, 0, 0, 0}},
        {"one further", {127, 170, 0, 0, 0}, 3, 2, {148, 211, 0, 0, 0, 0}},
        {"shape rows 4 and 5", {211, 253, 0, 0, 0}, 4, 2, {190, 211, 0, 0, 0, 0}},
        {"the last row's last byte", {253, 0, 0, 0, 0}, 5, 0, {232, 42, 0, 0, 0, 0}},
        {"254 is past the last rows", {254, 254, 0, 0, 0}, -1, -1, {255, 255, 0, 0, 0, 0}},
        {"a row again", {212, 170, 0, 0, 0}, 5, 2, {232, 211, 0, 0, 0, 0}},
        {"255 is no selection", {255, 255, 0, 0, 0}, -1, -1, {255, 255, 0, 0, 0, 0}},
        {"two bytes change nothing", {21, 42}, -1, -1, {255, 255, 0, 0, 0, 0}},
        {"four bytes change nothing", {21, 42, 0, 0}, -1, -1, {255, 255, 0, 0, 0, 0}},
        {"one off, one on", {255, 127, 1, 2, 3, 4}, -1, 1, {255, 127, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        panel->SetValues(c.in);
        EXPECT_EQ(panel->GetCurveShape()->GetSelection(), c.shape);
        EXPECT_EQ(panel->GetCurveFiltering()->GetSelection(), c.filtering);
        EXPECT_EQ(panel->GetValues(), c.out);
    }
    orvel::test::flushToolkitEvents();
    EXPECT_EQ(events, 0);

    // One engine's panel into the other's, as copy and swap do, every row
    // and no selection alike.
    Engine_Reverse_Controls* other = make();
    // -1 is wxNOT_FOUND, so an empty selection is copied too, as 255.
    for (int row = -1; row < 6; ++row) {
        SCOPED_TRACE(row);
        panel->GetCurveShape()->SetSelection(row);
        // The filtering list has only three rows, so shape rows 3 to 5 are paired with its last
        // one.
        panel->GetCurveFiltering()->SetSelection(row < 3 ? row : 2);
        other->SetValues(panel->GetValues());
        EXPECT_EQ(other->GetCurveShape()->GetSelection(), row);
        EXPECT_EQ(other->GetValues(), panel->GetValues());
    }
}

// The editor refreshes its panels on every poll; the list the user is on
// stays as the user set it, the other one follows the pedal.
TEST_F(EngineReversePanel, AFocusedChoiceIsLeftAloneAndTheOtherIsSet) {
    Engine_Reverse_Controls* panel = make();
    struct Case {
        const char* what;
        wxChoice* focused;
        int shape, filtering;
    };
    const Case cases[] = {
        {"curve shape focused", panel->GetCurveShape(), 0, 2},
        {"curve filtering focused", panel->GetCurveFiltering(), 4, 0},
    };
    frame->Raise();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts both lists at row 0 before the focus moves. In the second case the shape list still
        // has the focus from the first and ignores this call, but it was left at row 0 there, so
        // the start is the same.
        panel->SetValues(Bytes{0, 0, 0, 0, 0});
        c.focused->SetFocus();
        ASSERT_TRUE(orvel::test::waitForToolkit([&] { return c.focused->HasFocus(); }));
        // 190 / 42.33 = 4.49 asks for shape row 4 and 211 / 84.67 = 2.49 for filtering row 2. The
        // list without the focus takes its new row and the focused one stays at 0.
        panel->SetValues(Bytes{190, 211, 0, 0, 0, 0});
        EXPECT_EQ(panel->GetCurveShape()->GetSelection(), c.shape);
        EXPECT_EQ(panel->GetCurveFiltering()->GetSelection(), c.filtering);
    }
}

// ---- In the editor ----

class EngineReverseSends : public orvel::test::OskaranRig {
protected:
    // Builds the panel straight through the editor, without a read from the pedal. ASSERT cannot
    // be used in a function that returns a value, so this can return null and callers have to
    // check before using the panel.
    Engine_Reverse_Controls* reversePanel(int flag) {
        editor->CreateEngineControls(kReverse, flag);
        auto* panel = dynamic_cast<Engine_Reverse_Controls*>(editor->GetEnginePanel(flag));
        EXPECT_NE(panel, nullptr) << "the Reverse engine builds the reverse panel";
        return panel;
    }

    // As a fixture member the pedal outlives the test body and TearDown, so it is still there
    // while the editor using it is taken down.
    orvel::test::Oskaran262 pedal{orvel::test::emulated262()};
};

TEST_F(EngineReverseSends, TheEditorsPanelsLookAlikeForBothEngines) {
    open(nullptr);
    for (const int flag : {0, 1}) {
        SCOPED_TRACE(flag);
        Engine_Reverse_Controls* panel = reversePanel(flag);
        ASSERT_NE(panel, nullptr);
        checkFrameAndColours(*panel);
    }
}

TEST_F(EngineReverseSends, EachRowStoresAndSendsItsByteAsTheEnginesParameter) {
    pedal.device().queryDeviceInfo();
    open(&pedal.device());
    struct Choice {
        const char* what;
        int engineValue;
        const std::vector<std::uint8_t>& bytes;
    };
    const Choice choices[] = {{"curve shape", 1, kShapeBytes}, {"curve filtering", 2, kFilteringBytes}};
    for (const int flag : {0, 1}) {
        Engine_Reverse_Controls* panel = reversePanel(flag);
        ASSERT_NE(panel, nullptr);
        for (const Choice& choice : choices) {
            wxChoice* control = choice.engineValue == 1 ? panel->GetCurveShape() : panel->GetCurveFiltering();
            // Gives 15 and 16 for engine A and 39 and 40 for engine B, the second byte of the
            // expected report.
            const auto parameter = static_cast<std::uint8_t>((flag == 0 ? 14 : 38) + choice.engineValue);
            const std::size_t offset = kFirstValueByte[flag] + static_cast<std::size_t>(choice.engineValue - 1);
            for (std::size_t row = 0; row < choice.bytes.size(); ++row) {
                SCOPED_TRACE(std::string(flag == 0 ? "A, " : "B, ") + choice.what + ", row " + std::to_string(row));
                // Earlier sends must finish before the record is cleared, or one of them could
                // arrive afterwards and be counted as this row's. The edited mark is cleared as
                // well, so that finding it set below is this choice's doing.
                editor->WaitForSends();
                pedal.transport().clearRecord();
                editor->SetPresetEdited(false);
                Bytes expected = blockOf(*editor);
                expected[offset] = choice.bytes[row];

                choose(*control, static_cast<int>(row));
                editor->WaitForSends();
                // The whole record is compared, so a second report or a repeated one fails as
                // surely as a wrong byte.
                EXPECT_EQ(pedal.sent(),
                          std::vector<Report>{outReport({0x74, parameter, choice.bytes[row], 0, 0, 0, 0})});
                EXPECT_EQ(blockOf(*editor), expected);
                EXPECT_TRUE(editor->IsPresetEdited());
            }
        }
    }
}

TEST_F(EngineReverseSends, BehindTheHubThePortPassesItThroughAndTheSlotTakesTheBlock) {
    constexpr int kPort = 0;
    constexpr int kChannel = 4;
    orvel::test::HubScene scene{TY262_Oskaran_Editor::kModel, kPort, kChannel, kOskaranBlockSize};
    open(&scene.hub.hub(), [&](TY262_Oskaran_Editor& e) { scene.bind(e); });
    ASSERT_TRUE(editor->IsHubBound());
    orvel::test::linkAsTheWindowDoes(*editor);
    Engine_Reverse_Controls* panel = reversePanel(1);
    ASSERT_NE(panel, nullptr);
    // Whatever building the panel sent must be through before the marks are cleared and the
    // pass-throughs counted, so that what follows comes from the choice alone.
    editor->WaitForSends();
    scene.document.setModified(false);
    editor->SetPresetEdited(false);
    const std::size_t before = scene.hub.passThroughs().size();

    choose(*panel->GetCurveFiltering(), 2);  // "No Filtering (OFF)"
    editor->WaitForSends();

    // Filtering is engine value 2, so on engine B it is parameter 38 + 2 = 40 and block byte 36;
    // row 2 is sent as 211.
    orvel::test::expectOnePanelPassThrough(scene, *editor, before, kChannel, 40, 211, 36);
    // The editor goes before the hub it holds.
    frame->Destroy();
    // The fixture's pointer would otherwise go on naming a frame that is about to be deleted.
    frame = nullptr;
    // The deletion happens in this idle pass, while the scene is still alive; as a local it ends
    // with the test body, before TearDown runs.
    wxTheApp->ProcessIdle();
}

TEST_F(EngineReverseSends, OfflineOnlyTheBlockTakesTheRow) {
    open(nullptr);
    Engine_Reverse_Controls* panel = reversePanel(0);
    ASSERT_NE(panel, nullptr);
    editor->SetPresetEdited(false);
    Bytes expected = blockOf(*editor);
    // Byte 13 is engine A's value 1, and shape row 3 is stored as 148.
    expected[13] = 148;

    choose(*panel->GetCurveShape(), 3);  // "Rise And Fall"
    EXPECT_EQ(blockOf(*editor), expected);
    // Without a device the choice changes the block but not the edited mark, unlike the same
    // choice on a connected pedal.
    EXPECT_FALSE(editor->IsPresetEdited());
}

// A read that finds Reverse where Room was builds the reverse panels and
// shows the pedal's bytes in them.
TEST_F(EngineReverseSends, AReadThatTurnsRoomIntoReverseShowsThePedalsChoices) {
    pedal.device().queryDeviceInfo();
    construct(&pedal.device());
    int refreshes = 0;
    // Skip lets the refresh go on to other handlers; counting it without that would end its way
    // here.
    editor->Bind(wxEVT_EDITOR_REFRESH, [&](wxCommandEvent& event) {
        ++refreshes;
        event.Skip();
    });
    editor->WaitForSends();
    // Refreshes left over from construction are delivered now, so they cannot be mistaken for the
    // answer to a read.
    orvel::test::flushToolkitEvents();
    // Loads the emulated pedal's edit buffer, starts a read and waits for a refresh beyond those
    // already counted. False means that none came in time.
    const auto read = [&](const Bytes& buffer) {
        pedal.emulator().setEditBuffer(buffer);
        const int before = refreshes;
        editor->ReadDevicePreset();
        return orvel::test::waitForToolkit([&] { return refreshes > before; });
    };

    Bytes buffer = pedal.emulator().editBuffer();
    ASSERT_EQ(buffer.size(), kOskaranBlockSize);
    // Both engines start as something other than Reverse, so the second read has to replace the
    // panels and not merely refill them.
    buffer[kEngineByte[0]] = 0;
    buffer[kEngineByte[1]] = 0;
    ASSERT_TRUE(read(buffer));
    ASSERT_EQ(dynamic_cast<Engine_Reverse_Controls*>(editor->GetEnginePanel(0)), nullptr);

    buffer[kEngineByte[0]] = kReverse;
    buffer[kEngineByte[1]] = kReverse;
    // On engine A 148 is shape row 3 and 255 selects nothing. On engine B 254 falls one past the
    // last shape, so nothing is selected, and 90 / 84.67 = 1.06 is filtering row 1.
    buffer[13] = 148;
    buffer[14] = 255;
    buffer[35] = 254;
    buffer[36] = 90;
    ASSERT_TRUE(read(buffer));
    // The block keeps the pedal's bytes as they were read, 254 and 90 included; showing them in
    // the panels stores nothing back.
    EXPECT_EQ(blockOf(*editor), buffer);
    auto* a = dynamic_cast<Engine_Reverse_Controls*>(editor->GetEnginePanel(0));
    auto* b = dynamic_cast<Engine_Reverse_Controls*>(editor->GetEnginePanel(1));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->GetCurveShape()->GetSelection(), 3);
    EXPECT_EQ(a->GetCurveFiltering()->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(b->GetCurveShape()->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(b->GetCurveFiltering()->GetSelection(), 1);
    EXPECT_EQ(a->GetValues(), (Bytes{148, 255, 0, 0, 0, 0}));
    // The panel reports what its lists show, not the bytes it was given: 254 comes back as 255 and
    // 90 as the middle of its row, 127.
    EXPECT_EQ(b->GetValues(), (Bytes{255, 127, 0, 0, 0, 0}));
}

}  // namespace
