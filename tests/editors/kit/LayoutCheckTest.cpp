// The layout check used by the editors' layout tests: a right table passes,
// and each kind of wrong row is reported as id, field, expected and found.

#include "support/GuiTest.h"
#include "support/LayoutCheck.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomDualSlider.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyCustomToggle.h"
#include "widgets/wxtyStatusLabel.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/slider.h>
#include <wx/statbox.h>

namespace {

using orvel::test::checkLayout;
using orvel::test::describeMismatches;
using orvel::test::ExpectedWindow;

// Used for both colours of the knob and by the expected table; the spoiled background case also
// spells it out as text.
const wxColour kGroupColour(200, 40, 40);

// A group of each kind of control the editors build, plain toolkit windows
// beside the program's own.
class LayoutCheckTest : public ::testing::Test {
protected:
    // Builds frame, scrolled window, group box and controls in the order the expected rows follow.
    // The check compares creation order too, so a control moved here needs its row moved as well.
    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "layout");
        auto* scrolled = new wxtyScrolledWindow(frame, 10001, wxDefaultPosition, wxDefaultSize,
                                                wxHSCROLL | wxVSCROLL | wxBORDER_NONE, "scrolledWindow");
        // The parent window of the controls below, not just a frame drawn around them, so their
        // rows name its label "Drive" as parent.
        auto* box = new wxStaticBox(scrolled, wxID_ANY, "Drive", wxDefaultPosition, wxDefaultSize, 0, "groupBox");
        auto* knob = new wxtyColorKnob(box, 10010, wxDefaultPosition, wxSize(60, 55), wxBORDER_NONE, 0, 255, 127);
        // Replaces the 127 given at construction, so the table's 30 proves that the current value
        // is read and not the initial one.
        knob->SetValueFromString("30");
        knob->SetToolTip("30");
        // Renamed after creation; the table looks for "gain".
        knob->SetName("gain");
        knob->SetForegroundColour(kGroupColour);
        knob->SetBackgroundColour(kGroupColour);
        new wxtyStaticText(box, wxID_STATIC, "Gain", wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE, "staticText");
        // Has the same id, wxID_STATIC, as the caption before it, so class and creation order tell
        // the two apart.
        auto* value = new wxtyStatusLabel(box, wxID_STATIC, "100 Hz\n0 dB", wxDefaultPosition, wxSize(55, 30), 0);
        value->SetForegroundColour(*wxWHITE);
        value->SetBackgroundColour(wxColour(120, 120, 120));
        wxArrayString items;
        items.Add("Clean");
        items.Add("Crunch");
        items.Add("Lead");
        auto* choice =
            new wxtyChoice(box, 10011, wxDefaultPosition, wxDefaultSize, items, 0, wxDefaultValidator, "choice");
        // The toolkit matches this string without regard to case, so the item "Crunch" is
        // selected, and the table expects the item's own spelling.
        choice->SetStringSelection("crunch");
        // Has no row in the table: windows that a table leaves out are not reported.
        auto* toggle =
            new wxtyToggleButton(box, 10012, "Link", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "check");
        toggle->SetValue(true);
        // A child of the scrolled window, outside the box. That window has no label, so the
        // slider's row gives its name as parent.
        new wxSlider(scrolled, 10013, 40, 0, 100, wxDefaultPosition, wxDefaultSize, wxSL_HORIZONTAL, wxDefaultValidator,
                     "slider");
        frame->Show();
        orvel::test::flushToolkitEvents();
    }
    void TearDown() override { frame->Destroy(); }

    // The table that describes the panel above exactly.
    static std::vector<ExpectedWindow> rightTable() {
        // Fields left unset are not compared: the value label's row, for one, gives neither name
        // nor parent. Tests change rows by index, so a new row in the middle shifts the numbers in
        // their cases.
        std::vector<ExpectedWindow> rows(7);
        rows[0].id = 10001;
        rows[0].className = "wxtyScrolledWindow";
        rows[0].name = "scrolledWindow";
        rows[1].id = wxID_ANY;
        rows[1].className = "wxStaticBox";
        rows[1].name = "groupBox";
        rows[1].label = "Drive";
        rows[2].id = 10010;
        rows[2].className = "wxtyColorKnob";
        rows[2].name = "gain";
        rows[2].parent = "Drive";
        rows[2].size = wxSize(60, 55);
        rows[2].range = std::pair{0.0, 255.0};
        rows[2].value = 30;
        rows[2].toolTip = "30";
        rows[2].foreground = kGroupColour;
        rows[2].background = kGroupColour;
        // This row and the next share an id; the caption has to come first, as it was created
        // first.
        rows[3].id = wxID_STATIC;
        rows[3].className = "wxtyStaticText";
        rows[3].label = "Gain";
        rows[3].parent = "Drive";
        rows[4].id = wxID_STATIC;
        rows[4].className = "wxtyStatusLabel";
        rows[4].size = wxSize(55, 30);
        rows[4].label = "100 Hz\n0 dB";
        rows[4].foreground = *wxWHITE;
        rows[4].background = wxColour(120, 120, 120);
        rows[5].id = 10011;
        rows[5].className = "wxtyChoice";
        rows[5].name = "choice";
        rows[5].items = std::vector<wxString>{"Clean", "Crunch", "Lead"};
        rows[5].selection = "Crunch";
        rows[6].id = 10013;
        rows[6].className = "wxSlider";
        rows[6].parent = "scrolledWindow";
        rows[6].range = std::pair{0.0, 100.0};
        rows[6].value = 40;
        return rows;
    }

    wxFrame* frame = nullptr;
};

// The base case for the tests below: with no mismatch here, one found there comes from the spoiled
// field.
TEST_F(LayoutCheckTest, RightTableGivesNoMismatch) {
    const auto mismatches = checkLayout(*frame, rightTable());
    EXPECT_TRUE(mismatches.empty()) << describeMismatches(mismatches);
}

// Each case spoils one field of one row of the right table; the check names
// exactly that row, id and field, with both values.
TEST_F(LayoutCheckTest, WrongFieldIsReportedWithExpectedAndFound) {
    // The spoil functions are lambdas without captures, which convert to plain function pointers.
    // Expected and found are the texts the check prints, with strings quoted and a line break
    // shown as a backslash and n.
    struct Case {
        const char* what;
        std::size_t row;
        void (*spoil)(ExpectedWindow&);
        const char* field;
        const char* expected;
        const char* found;
    };
    const Case cases[] = {
        {"name", 2, [](ExpectedWindow& r) { r.name = "drive"; }, "name", "\"drive\"", "\"gain\""},
        {"parent box", 2, [](ExpectedWindow& r) { r.parent = "Tone"; }, "parent", "\"Tone\"", "\"Drive\""},
        {"size", 4, [](ExpectedWindow& r) { r.size = wxSize(55, 20); }, "size", "55x20", "55x30"},
        {"range", 2,
         [](ExpectedWindow& r) {
             // One less than the knob's real upper end, so a near miss must be reported too.
             r.range = std::pair{0.0, 254.0};
         },
         "range", "0..254", "0..255"},
        {"start value", 2, [](ExpectedWindow& r) { r.value = 127; }, "value", "127", "30"},
        {"tool tip", 2, [](ExpectedWindow& r) { r.toolTip = "127"; }, "tool tip", "\"127\"", "\"30\""},
        {"label", 3, [](ExpectedWindow& r) { r.label = "Level"; }, "label", "\"Level\"", "\"Gain\""},
        {"value label", 4, [](ExpectedWindow& r) { r.label = "100 Hz"; }, "label", "\"100 Hz\"", "\"100 Hz\\n0 dB\""},
        {"items", 5,
         [](ExpectedWindow& r) {
             // Leaves out the middle item; the whole list is printed on both sides, not just the
             // difference.
             r.items = std::vector<wxString>{"Clean", "Lead"};
         },
         "items", "[\"Clean\", \"Lead\"]", "[\"Clean\", \"Crunch\", \"Lead\"]"},
        {"initial item", 5, [](ExpectedWindow& r) { r.selection = "Lead"; }, "selection", "\"Lead\"", "\"Crunch\""},
        {"foreground", 4, [](ExpectedWindow& r) { r.foreground = *wxBLACK; }, "foreground", "(0, 0, 0, 255)",
         "(255, 255, 255, 255)"},
        {"background", 2, [](ExpectedWindow& r) { r.background = wxColour(120, 120, 120); }, "background",
         "(120, 120, 120, 255)", "(200, 40, 40, 255)"},
        {"slider value", 6, [](ExpectedWindow& r) { r.value = 41; }, "value", "41", "40"},
        {"range on a window that has none", 3,
         [](ExpectedWindow& r) {
             // Row 3 is a static text, which has no range. Asking for one has to be reported, or a
             // row aimed at the wrong window could pass.
             r.range = std::pair{0.0, 1.0};
         },
         "range", "0..1", "(not available on this window)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh table for each case, so an earlier spoiled field does not carry over into the
        // count below.
        auto table = rightTable();
        c.spoil(table[c.row]);
        const auto mismatches = checkLayout(*frame, table);
        // An ASSERT, because the lines below index the first mismatch; the message lists what was
        // found instead.
        ASSERT_EQ(mismatches.size(), 1u) << describeMismatches(mismatches);
        EXPECT_EQ(mismatches[0].row, c.row);
        // No case touches the id, so the spoiled row still holds the one to expect.
        EXPECT_EQ(mismatches[0].id, table[c.row].id);
        EXPECT_EQ(mismatches[0].field, c.field);
        EXPECT_EQ(mismatches[0].expected, c.expected);
        EXPECT_EQ(mismatches[0].found, c.found);
    }
}

// Covers rows whose window cannot be matched at all. Such a row gives a single mismatch in the
// field "window", not one for each of its fields.
TEST_F(LayoutCheckTest, MissingWrongClassAndOutOfOrderWindowsAreReported) {
    // An id nobody has.
    auto table = rightTable();
    // The slider's row comes after this one and must still match, so a missing window does not
    // stop the search.
    table[5].id = 10099;
    auto mismatches = checkLayout(*frame, table);
    ASSERT_EQ(mismatches.size(), 1u) << describeMismatches(mismatches);
    EXPECT_EQ(mismatches[0].field, "window");
    EXPECT_EQ(mismatches[0].id, 10099);

    // The right id with another class.
    table = rightTable();
    // The id exists, so the report names the class found there; "wxChoice" does not match a
    // wxtyChoice window.
    table[5].className = "wxChoice";
    mismatches = checkLayout(*frame, table);
    ASSERT_EQ(mismatches.size(), 1u) << describeMismatches(mismatches);
    EXPECT_EQ(mismatches[0].found, "id there but of class wxtyChoice");

    // The value label listed before the caption: the caption was created
    // first. The rows after them still match.
    table = rightTable();
    // Row 3 now finds the value label, and row 4 asks for the caption, which was created before
    // it. Only row 4 is at fault; the choice and the slider after it still match.
    std::swap(table[3], table[4]);
    mismatches = checkLayout(*frame, table);
    ASSERT_EQ(mismatches.size(), 1u) << describeMismatches(mismatches);
    EXPECT_EQ(mismatches[0].row, 4u);
    EXPECT_EQ(mismatches[0].field, "window");
    EXPECT_EQ(mismatches[0].found, "created before the previous row's window");

    // The report is one readable line per mismatch.
    EXPECT_EQ(describeMismatches({{5, 10011, "selection", "\"Lead\"", "\"Crunch\""}}),
              "row 5, id 10011: selection: expected \"Lead\", found \"Crunch\"\n");
}

// The program's own controls: a group panel and the choice, toggle, spin and
// two-thumb slider inside it, each field read the way the control keeps it.
class OwnControlsLayoutCheckTest : public ::testing::Test {
protected:
    // A labelled panel as the parent of four controls, again created in the order of the table's
    // rows.
    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "layout");
        auto* panel =
            new wxtyCustomPanel(frame, 20001, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, "Tremolo", true, false);
        auto* choice = new wxtyCustomChoice(panel, 20002, "Pick one", wxDefaultPosition, wxSize(100, 22), 0, 5, 0);
        wxArrayString items;
        items.Add("Sine");
        items.Add("Square");
        // The rows have to be there before row 1 can be selected. The label stays "Pick one" after
        // the selection, and the table checks both.
        choice->Set(items);
        choice->SetSelection(1);
        auto* toggle = new wxtyCustomToggle(panel, 20003, "Sync", wxDefaultPosition, wxSize(60, 22), 0, 5);
        toggle->SetValue(true);
        // Holds a raw value from 0 to 254 but shows it on a scale from 20 to 20000 Hz. Its raw 0
        // therefore reads "20 Hz", and the table checks raw value and shown text separately.
        auto* spin =
            new wxtyCustomSpin(panel, 20004, wxDefaultPosition, wxSize(60, 22), 0, 0, 254, 1, 20, 20000, "Hz", true);
        spin->SetValue(0);
        new wxtyCustomDualSlider(panel, 20005, 63, 0, 126, wxDefaultPosition, wxSize(25, 120), wxVERTICAL, 2);
        frame->Show();
        orvel::test::flushToolkitEvents();
    }
    void TearDown() override { frame->Destroy(); }

    static std::vector<ExpectedWindow> rightTable() {
        // Only the first row names a class; the others are found by id alone.
        std::vector<ExpectedWindow> rows(5);
        rows[0].id = 20001;
        rows[0].className = "wxtyCustomPanel";
        rows[0].label = "Tremolo";
        rows[0].hasSwitch = true;
        // Set to false, which is not the same as unset: the check compares it, as the spoiled
        // "reset link" case shows.
        rows[0].hasResetLink = false;
        rows[1].id = 20002;
        rows[1].parent = "Tremolo";
        rows[1].label = "Pick one";
        rows[1].items = std::vector<wxString>{"Sine", "Square"};
        rows[1].selection = "Square";
        rows[1].displayMode = 0;
        rows[2].id = 20003;
        rows[2].label = "Sync";
        // The check reads a toggle's state as a number, 1 for on and 0 for off.
        rows[2].value = 1;
        rows[3].id = 20004;
        // The raw range, not the 20 to 20000 that the control shows.
        rows[3].range = std::pair{0.0, 254.0};
        rows[3].value = 0;
        rows[3].shownText = "20 Hz";
        rows[4].id = 20005;
        rows[4].range = std::pair{0.0, 126.0};
        rows[4].value = 63;
        return rows;
    }

    wxFrame* frame = nullptr;
};

TEST_F(OwnControlsLayoutCheckTest, RightTableGivesNoMismatchAndEachWrongFieldIsReported) {
    // No mismatches give an empty text, so a failure prints the full report as the difference.
    EXPECT_EQ(describeMismatches(checkLayout(*frame, rightTable())), "");

    struct Case {
        const char* what;
        std::size_t row;
        void (*spoil)(ExpectedWindow&);
        const char* field;
        const char* expected;
        const char* found;
    };
    // Several cases expect an empty or zero value: no items, an empty selection, a toggle at 0.
    // Each must still be compared and not be taken for an unset field. The two cases on a window
    // that lacks the property expect 0 and false, and must report it as not available where a
    // default would match by chance.
    const Case cases[] = {
        {"panel title", 0, [](ExpectedWindow& r) { r.label = "Chorus"; }, "label", "\"Chorus\"", "\"Tremolo\""},
        {"switch", 0, [](ExpectedWindow& r) { r.hasSwitch = false; }, "switch", "false", "true"},
        {"reset link", 0, [](ExpectedWindow& r) { r.hasResetLink = true; }, "reset link", "true", "false"},
        {"parent panel", 1, [](ExpectedWindow& r) { r.parent = "Chorus"; }, "parent", "\"Chorus\"", "\"Tremolo\""},
        {"placeholder", 1, [](ExpectedWindow& r) { r.label = "Sine"; }, "label", "\"Sine\"", "\"Pick one\""},
        {"choice rows", 1, [](ExpectedWindow& r) { r.items = std::vector<wxString>{}; }, "items", "[]",
         "[\"Sine\", \"Square\"]"},
        {"chosen row", 1, [](ExpectedWindow& r) { r.selection = ""; }, "selection", "\"\"", "\"Square\""},
        {"toggle label", 2, [](ExpectedWindow& r) { r.label = "Link"; }, "label", "\"Link\"", "\"Sync\""},
        {"toggle state", 2, [](ExpectedWindow& r) { r.value = 0; }, "value", "0", "1"},
        {"spin range", 3,
         [](ExpectedWindow& r) {
             // One above the spin's real upper end of 254.
             r.range = std::pair{0.0, 255.0};
         },
         "range", "0..255", "0..254"},
        {"spin value", 3, [](ExpectedWindow& r) { r.value = 254; }, "value", "254", "0"},
        {"spin text", 3, [](ExpectedWindow& r) { r.shownText = "20000 Hz"; }, "shown text", "\"20000 Hz\"",
         "\"20 Hz\""},
        {"slider range", 4,
         [](ExpectedWindow& r) {
             // Twice the slider's range less 2, with the lower end right; one wrong end is enough
             // for the field to be reported.
             r.range = std::pair{0.0, 254.0};
         },
         "range", "0..254", "0..126"},
        {"first thumb", 4, [](ExpectedWindow& r) { r.value = 127; }, "value", "127", "63"},
        {"choice display mode", 1, [](ExpectedWindow& r) { r.displayMode = 1; }, "display mode", "1", "0"},
        {"display mode of a window that is no choice", 2, [](ExpectedWindow& r) { r.displayMode = 0; }, "display mode",
         "0", "(not available on this window)"},
        {"help text", 2, [](ExpectedWindow& r) { r.helpText = "127"; }, "help text", "\"127\"", "\"\""},
        {"switch of a window that is no panel", 2, [](ExpectedWindow& r) { r.hasSwitch = false; }, "switch", "false",
         "(not available on this window)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rebuilt for each case, so each run has one spoiled field.
        auto table = rightTable();
        c.spoil(table[c.row]);
        const auto mismatches = checkLayout(*frame, table);
        ASSERT_EQ(mismatches.size(), 1u) << describeMismatches(mismatches);
        // Row and field together tie the mismatch to the spoiled place; the two texts below then
        // show that the value came from the right property of the control.
        EXPECT_EQ(mismatches[0].row, c.row);
        EXPECT_EQ(mismatches[0].field, c.field);
        EXPECT_EQ(mismatches[0].expected, c.expected);
        EXPECT_EQ(mismatches[0].found, c.found);
    }
}

}  // namespace
