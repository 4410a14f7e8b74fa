// The controller core's page: every window in creation order against one
// table (ids, classes, parents, sizes, colours, labels, tips, ranges, start
// values, lists), as the page makes it and as the constructor leaves it; how
// many of each widget there are; which members each output keeps; where each
// item sits in its sizer; the groups' order and the last row under them; the
// knobs' first drawing; the numbers' ranges and steps; a group's switch.

#include "HolletTestRig.h"
#include "support/LayoutCheck.h"
#include "support/SizerOutline.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/WidgetTesting.h"
#include "widgets/wxtyCustomGraph.h"
#include "widgets/wxtyCustomMonitor.h"

#include <gtest/gtest.h>
#include <wx/sizer.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace orvel::test {
namespace {

using namespace orvel::hollet;
using Rows = std::vector<ExpectedWindow>;

// The expectations below share these colours; a knob row uses the blue for both foreground and
// background, so the two cannot be told apart by colour there.
const wxColour kGroupGrey(126, 126, 126);
const wxColour kWhite(255, 255, 255);
const wxColour kControlFill(82, 82, 82);
const wxColour kKnobBlue(100, 149, 237);
const wxColour kPlotFill(48, 48, 48);

// The titles, group 1 first; groups 4 to 6 are the MIDI outputs.
const char* const kTitles[kOutputCount] = {"Expression Output 1", "Expression Output 2", "Expression Output 3",
                                           "MIDI Output 1",       "MIDI Output 2",       "MIDI Output 3",
                                           "Expression Output 4"};
// The index counts from 0 here, while isMidiOutput in Hollet230Buffers.h counts from 1. Both pick
// the same outputs: index 3 is output 4, index 5 is output 6. Passing a 1-based number here would
// shift the MIDI rows by one group.
bool isMidi(int output) { return output >= 3 && output <= 5; }

// What the page shows right after CreateControls, or once the constructor
// has filled the lists.
enum class Stage { made, constructed };

// The range constructor turns each std::string into a wxString, because ExpectedWindow keeps its
// items as wxString.
std::vector<wxString> texts(const std::vector<std::string>& items) { return {items.begin(), items.end()}; }

// ---- Rows: what every window of a kind shares on this page ----

ExpectedWindow caption(const wxString& parent, const wxString& text) {
    // The tip is the same for every caption row, including those such as Shape that stand over a
    // list and not a number.
    ExpectedWindow r;
    r.id = wxID_STATIC;
    r.className = "wxtyStaticText";
    r.name = "staticText";
    r.parent = parent;
    r.label = text;
    r.toolTip = "127";
    r.foreground = kWhite;
    return r;
}

// A toggle is expected to start at 0. Fields not set here, such as the name, keep the defaults of
// ExpectedWindow.
ExpectedWindow toggle(int id, const wxString& parent, const wxSize& size, const wxString& label) {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyCustomToggle";
    r.parent = parent;
    r.size = size;
    r.label = label;
    r.value = 0;
    r.foreground = kWhite;
    r.background = kControlFill;
    return r;
}

// The shown text is passed apart from the maximum because its format differs by spin: 127 shows as
// "127", but 400 on the tempo shows as "400.0 BPM".
ExpectedWindow spin(int id, const wxString& parent, const wxSize& size, double minimum, double maximum,
                    const wxString& shown) {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyCustomSpin";
    r.parent = parent;
    r.size = size;
    r.range = std::pair{minimum, maximum};
    r.value = maximum;  // a spin starts at its maximum
    r.shownText = shown;
    r.foreground = kWhite;
    r.background = kControlFill;
    return r;
}

// Items and selection come from the caller because they depend on the stage: the page makes its
// lists empty and the constructor fills them later.
ExpectedWindow choice(int id, const wxString& parent, const wxSize& size, std::vector<wxString> items,
                      const wxString& selection) {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyCustomChoice";
    r.parent = parent;
    r.size = size;
    r.label = "";
    r.displayMode = 0;
    r.items = std::move(items);
    r.selection = selection;
    r.foreground = kWhite;
    r.background = kControlFill;
    return r;
}

// Built at 127 and shown at 64, which it keeps as its tip.
ExpectedWindow knob(int id, const wxString& parent) {
    // The range ends at 127, yet the value and the tip are both 64, so a knob left at its
    // construction value fails on either of them.
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyColorKnob";
    r.parent = parent;
    r.size = wxSize(60, 50);
    r.range = std::pair{0.0, 127.0};
    r.value = 64;
    r.toolTip = "64";
    r.foreground = kKnobBlue;
    r.background = kKnobBlue;
    return r;
}

// The title is more than a label: rows of the controls inside name their parent by it, while the
// panel's own parent is given by the window name "scrolledWindow". A changed title must therefore
// change in the children's rows too.
ExpectedWindow groupPanel(int id, const wxString& title, bool hasSwitch) {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyCustomPanel";
    r.name = "panel";
    r.parent = "scrolledWindow";
    r.label = title;
    r.toolTip = "";
    r.background = kGroupGrey;
    r.hasSwitch = hasSwitch;
    r.hasResetLink = false;
    return r;
}

// Builds one group's rows in creation order, with n counted from 0. An expression output gives 16
// rows: six up to the maximum, nine from Shape to Beat Division, and the meter. A MIDI output
// gives 20. Reordering rows breaks the match even when the page looks the same.
Rows outputRows(int n, Stage stage) {
    const wxString p = kTitles[n];
    const bool made = stage == Stage::made;
    auto id = [n](OutputField field) { return controlId(n, field); };
    // At the made stage the choices have no items yet, so the item tables are dropped and an empty
    // list is expected.
    auto list = [made](const std::vector<std::string>& items) { return made ? std::vector<wxString>{} : texts(items); };
    Rows rows{
        groupPanel(id(OutputField::enabled), p, true),
        toggle(id(OutputField::invert), p, {40, 60}, "Invert"),
        caption(p, "Minimum"),
        spin(id(OutputField::minimum), p, {50, 21}, 0, 127, "127"),
        caption(p, "Maximum"),
        spin(id(OutputField::maximum), p, {50, 21}, 0, 127, "127"),
    };
    // The four MIDI rows must go in at this point, between the maximum and Shape, because the page
    // creates those windows there. Appended at the end they would put each later row against the
    // wrong window.
    if (isMidi(n)) {
        rows.push_back(caption(p, "MIDI Channel"));
        rows.push_back(spin(id(OutputField::midiChannel), p, {50, 21}, 1, 16, "16"));
        rows.push_back(caption(p, "Message Type"));
        // Message Type expects the same selection at both stages; filling its list does not change
        // it, unlike Shape and Beat Division, which move to "Linear" and "Quarter".
        rows.push_back(choice(id(OutputField::messageType), p, {80, 25}, list(messageItems()), ""));
    }
    // The order of knobs and captions is reversed from the other controls: a knob is created
    // before its caption, a spin or a list after it.
    const Rows rest{
        caption(p, "Shape"),
        choice(id(OutputField::shape), p, {80, 60}, list(shapeItems()), made ? "" : "Linear"),
        knob(id(OutputField::depth), p),
        caption(p, "Depth"),
        knob(id(OutputField::center), p),
        caption(p, "Center"),
        toggle(id(OutputField::syncToLfo), p, {85, 22}, "Sync To LFO"),
        caption(p, "Beat Division"),
        choice(id(OutputField::beatDivision), p, {80, 25}, list(beatDivisionItems()), made ? "" : "Quarter"),
    };
    rows.insert(rows.end(), rest.begin(), rest.end());
    // The meter is created last in its group. Its row sets no range or value; what it accepts is
    // checked in NumbersKeepTheirRangesStepsAndDecimals.
    ExpectedWindow meter;
    meter.id = levelId(n);
    meter.className = "wxtyCustomLevel";
    meter.parent = p;
    meter.size = wxSize(15, 80);
    meter.background = kControlFill;
    rows.push_back(meter);
    return rows;
}

// The whole page in creation order, the scrolled window first.
Rows pageRows(Stage stage) {
    ExpectedWindow scrolled;
    scrolled.id = kScrolledWindowId;
    scrolled.className = "wxtyScrolledWindow";
    scrolled.name = "scrolledWindow";
    Rows rows{scrolled};
    // Four expression groups of 16 rows and three MIDI groups of 20 give 124. With the scrolled
    // window, the curve panel, its graph, the button and the tempo, the page has 129 rows.
    for (int n = 0; n < kOutputCount; ++n) {
        const Rows group = outputRows(n, stage);
        rows.insert(rows.end(), group.begin(), group.end());
    }
    // The curve panel has no on/off switch, unlike the seven output groups.
    rows.push_back(groupPanel(kCurvePanelId, "Custom Curve", false));
    ExpectedWindow plot;
    plot.id = wxID_STATIC;
    plot.className = "wxtyCustomGraph";
    plot.name = "panel";
    plot.parent = "Custom Curve";
    plot.size = wxSize(200, 200);
    plot.foreground = kWhite;
    plot.background = kPlotFill;
    rows.push_back(plot);
    ExpectedWindow tap;
    tap.id = kTapTempoId;
    tap.className = "wxtyButton";
    tap.name = "button";
    tap.parent = "scrolledWindow";
    tap.label = "Tap Tempo";
    rows.push_back(tap);
    rows.push_back(spin(kBpmId, "scrolledWindow", {80, 21}, 10, 400, "400.0 BPM"));
    return rows;
}

// Counts all descendants but not the window passed in. For the editor, the scrolled window counts
// 1 and adds the 128 windows below it, which gives the 129 rows of pageRows.
std::size_t windowCount(const wxWindow& parent) {
    std::size_t n = 0;
    for (const wxWindow* child : parent.GetChildren()) {
        n += 1 + windowCount(*child);
    }
    return n;
}

// Walks the same tree as windowCount but adds 1 only where the dynamic_cast succeeds. A class
// derived from T counts as a T too, so a new widget class deriving from a counted one raises that
// count as well.
template <class T>
int countOf(const wxWindow& parent) {
    int n = 0;
    for (const wxWindow* child : parent.GetChildren()) {
        n += (dynamic_cast<const T*>(child) != nullptr ? 1 : 0) + countOf<T>(*child);
    }
    return n;
}

// A member of an output's controls by its field.
const wxWindow* member(const Controls& c, OutputField field) {
    // Lets tests loop over fields instead of naming members. The result is null for the two MIDI
    // fields of an expression output, so callers that loop over all outputs must leave those
    // fields out or expect null.
    switch (field) {
        case OutputField::enabled:
            return c.panel;
        case OutputField::invert:
            return c.invert;
        case OutputField::minimum:
            return c.minimum;
        case OutputField::maximum:
            return c.maximum;
        case OutputField::midiChannel:
            return c.midi_channel;
        case OutputField::messageType:
            return c.message_type;
        case OutputField::shape:
            return c.shape;
        case OutputField::depth:
            return c.depth;
        case OutputField::center:
            return c.center;
        case OutputField::syncToLfo:
            return c.sync_to_lfo;
        case OutputField::beatDivision:
            return c.beat_division;
    }
    return nullptr;
}

// Adds two ways of handling the page to the rig: building it without the constructor's later
// steps, to see the made stage, and removing it in the middle of a test so that another editor can
// be built in the same body.
class Hollet230Layout : public HolletRig {
protected:
    // The page alone: the class's default construction and Create, which
    // makes the controls and nothing of the constructor's later steps.
    void makePageOnly() {
        frame = new wxFrame(nullptr, wxID_ANY, "hollet");
        editor = new TY230_Hollet_Editor();
        ASSERT_TRUE(editor->Create(frame, wxID_ANY));
        frame->Show();
    }
    void dropFrame() {
        // Destroy on a top-level window only queues it; the idle pass does the deletion and takes
        // the editor, a child of the frame, with it. Both pointers are stale afterwards, hence the
        // resets.
        frame->Destroy();
        wxTheApp->ProcessIdle();
        frame = nullptr;
        editor = nullptr;
    }
};

// Compares the table at the made stage, where lists are still empty. This must go through
// makePageOnly, since construct would also run the steps that fill them.
TEST_F(Hollet230Layout, EveryWindowAsThePageMakesIt) {
    makePageOnly();
    const Rows rows = pageRows(Stage::made);
    EXPECT_EQ(describeMismatches(checkLayout(*editor, rows)), "");
    // Nothing more than the table: the scrolled window and what is in it.
    EXPECT_EQ(windowCount(*editor), rows.size()) << dumpLayout(*editor);
    // The graph exists from the start but holds no points when the page has only been made.
    EXPECT_EQ(editor->m_curveGraph->GetPointCount(), 0);
}

TEST_F(Hollet230Layout, EveryWindowAsTheConstructorLeavesIt) {
    // One table serves both passes: being given a device changes nothing in the layout, the start
    // values or the lists.
    for (const bool online : {false, true}) {
        SCOPED_TRACE(online ? "on a device" : "offline");
        Emulated230 core;
        construct(online ? &core.device() : nullptr);
        const Rows rows = pageRows(Stage::constructed);
        EXPECT_EQ(describeMismatches(checkLayout(*editor, rows)), "");
        EXPECT_EQ(windowCount(*editor), rows.size()) << dumpLayout(*editor);
        EXPECT_EQ(editor->GetHubHeader(), nullptr);
        // The editor must be closed and deleted before the pass ends, because core is local to the
        // loop body and the editor was given its device. The next pass also needs the frame gone
        // to build its own.
        editor->CloseKit();
        dropFrame();
    }
}

// The totals follow from the groups. Captions: six in each of four expression groups and eight in
// each of three MIDI groups, 24 + 24 = 48. Spins: two in each of seven groups, three MIDI channels
// and the tempo, 14 + 3 + 1 = 18. Choices: 14 + 3 = 17.
TEST_F(Hollet230Layout, HowManyOfEachWidget) {
    construct(nullptr);
    const wxWindow& e = *editor;
    const struct {
        const char* what;
        int expected;
        int found;
    } counts[] = {
        {"custom panels", 8, countOf<wxtyCustomPanel>(e)},
        {"captions", 48, countOf<wxtyStaticText>(e)},
        {"toggles", 14, countOf<wxtyCustomToggle>(e)},
        {"spins", 18, countOf<wxtyCustomSpin>(e)},
        {"choices", 17, countOf<wxtyCustomChoice>(e)},
        {"knobs", 14, countOf<wxtyColorKnob>(e)},
        {"meters", 7, countOf<wxtyCustomLevel>(e)},
        {"graphs", 1, countOf<wxtyCustomGraph>(e)},
        {"buttons", 1, countOf<wxtyButton>(e)},
    };
    for (const auto& c : counts) {
        EXPECT_EQ(c.found, c.expected) << c.what;
    }
}

TEST_F(Hollet230Layout, EachOutputKeepsItsControlsAndOnlyTheMidiOutputsTheirMidiOnes) {
    construct(nullptr);
    // Only the nine fields that every output has are listed. MIDI Channel and Message Type are
    // checked apart below, as they are null on expression outputs.
    const OutputField fields[] = {
        OutputField::enabled, OutputField::invert,    OutputField::minimum,
        OutputField::maximum, OutputField::shape,     OutputField::depth,
        OutputField::center,  OutputField::syncToLfo, OutputField::beatDivision,
    };
    // The set lives across all seven outputs, so a member pointing to a window already kept by
    // another field or another group makes the insert fail.
    std::set<const wxWindow*> seen;
    for (int n = 0; n < kOutputCount; ++n) {
        SCOPED_TRACE(kTitles[n]);
        const Controls& c = editor->m_outputs[static_cast<std::size_t>(n)];
        for (const OutputField field : fields) {
            const wxWindow* window = member(c, field);
            ASSERT_NE(window, nullptr) << static_cast<int>(field);
            EXPECT_EQ(window->GetId(), controlId(n, field));
            EXPECT_TRUE(seen.insert(window).second);
        }
        // Every control sits in its own group.
        for (const OutputField field : fields) {
            // The enabled field is the panel itself, so it cannot be its own parent.
            if (field != OutputField::enabled) {
                EXPECT_EQ(member(c, field)->GetParent(), c.panel) << static_cast<int>(field);
            }
        }
        ASSERT_NE(c.level, nullptr);
        EXPECT_EQ(c.level->GetId(), levelId(n));
        EXPECT_EQ(c.level->GetParent(), c.panel);
        if (isMidi(n)) {
            ASSERT_NE(c.midi_channel, nullptr);
            ASSERT_NE(c.message_type, nullptr);
            EXPECT_EQ(c.midi_channel->GetId(), controlId(n, OutputField::midiChannel));
            EXPECT_EQ(c.message_type->GetId(), controlId(n, OutputField::messageType));
            EXPECT_EQ(c.message_type->GetParent(), c.panel);
        } else {
            // Code that fills or reads the MIDI members has to test for the MIDI outputs first,
            // since these stay null on the other four.
            EXPECT_EQ(c.midi_channel, nullptr);
            EXPECT_EQ(c.message_type, nullptr);
        }
    }
    EXPECT_EQ(editor->GetScrolledWindow(), static_cast<wxWindow*>(editor->m_scrolledWindow));
    ASSERT_NE(editor->m_curvePanel, nullptr);
    EXPECT_EQ(editor->m_curvePanel->GetId(), kCurvePanelId);
    ASSERT_NE(editor->m_curveGraph, nullptr);
    EXPECT_EQ(editor->m_curveGraph->GetParent(), editor->m_curvePanel);
    ASSERT_NE(editor->m_bpm, nullptr);
    EXPECT_EQ(editor->m_bpm->GetId(), kBpmId);
}

TEST_F(Hollet230Layout, GroupsTopToBottomThenTheCurveBesideTapTempoOverBpm) {
    construct(nullptr);
    // The outer layout gives the scrolled window its size, and the inner one then places the
    // groups inside it. The rectangles below are read only after both.
    editor->Layout();
    editor->m_scrolledWindow->Layout();
    // Starts at -1 so that a first group at top 0 passes. GetBottom is the last row inside the
    // rectangle: a group of height 100 at top 0 ends at 99, and the next one may start at 100.
    int previousBottom = -1;
    for (int n = 0; n < kOutputCount; ++n) {
        SCOPED_TRACE(kTitles[n]);
        const wxRect r = editor->m_outputs[static_cast<std::size_t>(n)].panel->GetRect();
        EXPECT_GE(r.GetTop(), previousBottom);
        EXPECT_EQ(r.GetLeft(), 0);
        previousBottom = r.GetBottom();
    }
    const wxRect curve = editor->m_curvePanel->GetRect();
    const wxWindow* tap = editor->FindWindow(kTapTempoId);
    ASSERT_NE(tap, nullptr);
    const wxRect button = tap->GetRect();
    const wxRect bpm = editor->m_bpm->GetRect();
    EXPECT_GT(curve.GetTop(), previousBottom);
    EXPECT_EQ(curve.GetLeft(), 0);
    EXPECT_GT(button.GetTop(), previousBottom);
    EXPECT_GT(button.GetLeft(), curve.GetRight());
    EXPECT_GT(bpm.GetLeft(), curve.GetRight());
    EXPECT_LT(button.GetBottom(), bpm.GetTop());
    // The tempo column (the button's border of 5 above it) is centred beside
    // the curve panel.
    const int columnMiddle = (button.GetTop() - 5 + bpm.GetBottom()) / 2;
    // One pixel of difference is allowed because both middles are integer divisions and centring
    // an odd remainder also rounds.
    EXPECT_LE(std::abs(columnMiddle - (curve.GetTop() + curve.GetBottom()) / 2), 1);
}

// Each sizer as text: "(proportion, flags, border)" and what the item is;
// control ids relative to the group's switch id.
std::string expectedGroupOutline(bool midi) {
    // The number after a class is the control id less the group's switch id, and deeper
    // indentation means a nested sizer. The outline spells captions wxStaticText and the button
    // wxButton, whereas the layout rows use wxtyStaticText and wxtyButton. Spin and list lines end
    // in a space that the exact comparison needs.
    std::string s =
        "(0, ALL|CH, 5) spacer 5x8\n"
        "(0, LEFT|RIGHT|CH, 5) row\n"
        "  (0, ALL|CV, 2) wxtyCustomToggle 1 Invert\n"
        "  (0, ALL|CV, 5) column\n"
        "    (0, ALL|CH, 0) wxStaticText static Minimum\n"
        "    (0, ALL|CH, 0) wxtyCustomSpin 2 \n"
        "    (0, ALL|CH, 0) wxStaticText static Maximum\n"
        "    (0, ALL|CH, 0) wxtyCustomSpin 3 \n";
    // This column holds ids 4 and 5. Without it an expression group's ids go from 3 straight to 6,
    // so the later numbers are the same in both kinds of group.
    if (midi) {
        s += "  (0, ALL|CV, 5) column\n"
             "    (0, ALL|CH, 0) wxStaticText static MIDI Channel\n"
             "    (0, ALL|CH, 0) wxtyCustomSpin 4 \n"
             "    (0, ALL, 2) wxStaticText static Message Type\n"
             "    (0, LEFT|RIGHT|BOTTOM|CH, 2) wxtyCustomChoice 5 \n";
    }
    s += "  (0, ALL|CV, 0) column\n"
         "    (0, ALL|CH, 0) wxStaticText static Shape\n"
         "    (0, LEFT|RIGHT|BOTTOM|CH, 2) wxtyCustomChoice 6 \n"
         "  (0, ALL, 0) column\n"
         "    (0, ALL|CH, 0) wxtyColorKnob 7 \n"
         "    (0, ALL|CH, 0) wxStaticText static Depth\n"
         "  (0, ALL, 0) column\n"
         "    (0, ALL|CH, 0) wxtyColorKnob 8 \n"
         "    (0, ALL|CH, 0) wxStaticText static Center\n"
         "  (0, ALL|CV, 5) column\n"
         "    (0, ALL|CH, 2) wxtyCustomToggle 9 Sync To LFO\n"
         "    (0, ALL, 2) wxStaticText static Beat Division\n"
         "    (0, LEFT|RIGHT|BOTTOM|CH, 2) wxtyCustomChoice 10 \n"
         "  (0, ALL|CV, 0) wxtyCustomLevel 11 \n";
    return s;
}

TEST_F(Hollet230Layout, EveryItemSitsInItsSizerAsThePageSays) {
    construct(nullptr);
    // Ids are relative to the first output's switch, and groups are 16 apart: the seventh starts
    // at 6 * 16 = 96. The tempo, the button and the curve panel follow at 112, 113 and 114,
    // although the curve panel comes first in the row.
    const std::string page =
        "(0, ALL, 0) wxtyCustomPanel 0 Expression Output 1\n"
        "(0, ALL, 0) wxtyCustomPanel 16 Expression Output 2\n"
        "(0, ALL, 0) wxtyCustomPanel 32 Expression Output 3\n"
        "(0, ALL, 0) wxtyCustomPanel 48 MIDI Output 1\n"
        "(0, ALL, 0) wxtyCustomPanel 64 MIDI Output 2\n"
        "(0, ALL, 0) wxtyCustomPanel 80 MIDI Output 3\n"
        "(0, ALL, 0) wxtyCustomPanel 96 Expression Output 4\n"
        "(0, ALL, 0) row\n"
        "  (0, ALL|EXPAND, 0) wxtyCustomPanel 114 Custom Curve\n"
        "  (0, ALL|CV, 5) column\n"
        "    (0, ALL|CH, 5) wxButton 113 Tap Tempo\n"
        "    (0, ALL|CH, 0) wxtyCustomSpin 112 \n";
    const std::string curve =
        "(0, ALL|CH, 5) spacer 5x10\n"
        "(0, LEFT|RIGHT|TOP|CH, 5) wxtyCustomGraph static \n";
    struct Case {
        std::string what;
        const wxWindow* window;
        int base;
        std::string expected;
    };
    // The curve panel can use a base of 0, as its outline prints no number that depends on it.
    std::vector<Case> cases{
        {"page", editor->m_scrolledWindow, kFirstOutputId, page},
        {"Custom Curve", editor->m_curvePanel, 0, curve},
    };
    // Two countings meet here: output() takes 1 to 7, while kTitles, controlId and isMidi take 0
    // to 6.
    for (int n = 0; n < kOutputCount; ++n) {
        cases.push_back(
            {kTitles[n], output(n + 1).panel, controlId(n, OutputField::enabled), expectedGroupOutline(isMidi(n))});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.window->GetSizer(), nullptr);
        EXPECT_EQ(sizerOutline(*c.window->GetSizer(), c.base), c.expected);
    }
}

TEST_F(Hollet230Layout, TheEditorHoldsTheScrolledWindowInAGridWithRoomForAHeader) {
    construct(nullptr);
    auto* grid = dynamic_cast<wxFlexGridSizer*>(editor->GetSizer());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetRows(), 2);
    EXPECT_EQ(grid->GetCols(), 1);
    EXPECT_EQ(grid->GetVGap(), 0);
    EXPECT_EQ(grid->GetHGap(), 0);
    // The grid has two rows but a single item, so the scrolled window sits in row 0, which is also
    // the one that must grow.
    ASSERT_EQ(grid->GetItemCount(), 1u);
    // The explicit size_t picks the overload taking an index; a plain 0 could also mean a null
    // window or sizer pointer.
    const wxSizerItem* item = grid->GetItem(std::size_t{0});
    EXPECT_EQ(item->GetWindow(), editor->m_scrolledWindow);
    EXPECT_EQ(item->GetFlag(), wxEXPAND | wxALL);
    EXPECT_EQ(item->GetBorder(), 5);
    EXPECT_EQ(item->GetProportion(), 0);
    EXPECT_TRUE(grid->IsRowGrowable(0));
    EXPECT_TRUE(grid->IsColGrowable(0));

    const wxWindow& scrolled = *editor->m_scrolledWindow;
    EXPECT_EQ(scrolled.GetParent(), editor);
    // The mask keeps the scroll bits and all border bits and ignores other styles. Comparing the
    // whole border mask also rules out any border besides wxBORDER_NONE.
    EXPECT_EQ(scrolled.GetWindowStyleFlag() & (wxHSCROLL | wxVSCROLL | wxBORDER_MASK),
              wxHSCROLL | wxVSCROLL | wxBORDER_NONE);
    int x = 0;
    int y = 0;
    editor->m_scrolledWindow->GetScrollPixelsPerUnit(&x, &y);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 10);
    EXPECT_EQ(scrolled.GetMinSize(), wxSize(800, 1200));
    // Fitted to its sizer: the page's minimum and the border.
    EXPECT_EQ(editor->GetMinSize(), wxSize(810, 1210));
    // The groups fit inside that minimum.
    const wxSize content = scrolled.GetSizer()->CalcMin();
    EXPECT_LE(content.x, 800);
    EXPECT_LE(content.y, 1200);
}

TEST_F(Hollet230Layout, KnobsAreDrawnAtSixtyFourFromTheFirstPaint) {
    construct(nullptr);
    wxWindow& panel = *output(1).panel;
    // The same knob built at 64 draws what the page's knobs must draw; one
    // at 127, what they were built at, draws something else.
    auto reference = [&panel](double value) {
        // Draws a temporary knob with the page's size, colours, style and parent, so that the
        // value is the only difference left in the pixels. The image outlives the knob, which is
        // destroyed before returning.
        auto* knob =
            new wxtyColorKnob(&panel, wxID_ANY, wxDefaultPosition, wxSize(60, 50), wxBORDER_NONE, 0, 127, value);
        knob->SetForegroundColour(kKnobBlue);
        knob->SetBackgroundColour(kKnobBlue);
        wxImage image = renderControl(*knob);
        knob->Destroy();
        return image;
    };
    const wxImage at64 = reference(64);
    const wxImage at127 = reference(127);
    auto same = [](const wxImage& a, const wxImage& b) {
        // Sizes are compared first because memcmp reads as many bytes as the first image holds; a
        // 60 by 50 image has 60 * 50 * 3 = 9000 bytes of RGB.
        return a.GetSize() == b.GetSize() &&
               std::memcmp(a.GetData(), b.GetData(), static_cast<std::size_t>(a.GetWidth() * a.GetHeight() * 3)) == 0;
    };
    // If both values drew the same picture, the comparisons below would pass for a knob still
    // drawn at 127, so the test stops here.
    ASSERT_FALSE(same(at64, at127));
    for (int n = 1; n <= kOutputCount; ++n) {
        for (wxtyColorKnob* knob : {output(n).depth, output(n).center}) {
            SCOPED_TRACE(std::to_string(n) + " " + std::to_string(knob->GetId()));
            // The value alone does not show what was painted, so the pixels are compared as well.
            EXPECT_EQ(knob->GetValue(), 64);
            EXPECT_TRUE(same(renderControl(*knob), at64));
        }
    }
}

TEST_F(Hollet230Layout, NumbersKeepTheirRangesStepsAndDecimals) {
    construct(nullptr);
    wxtyCustomSpin& minimum = *output(1).minimum;
    wxtyCustomSpin& maximum = *output(1).maximum;
    wxtyCustomSpin& channel = *output(5).midi_channel;
    wxtyCustomSpin& bpm = *editor->m_bpm;
    // Values outside a range are moved to its nearer end and not refused: 200 gives 127, and
    // channel 0 gives 1. The text is checked too, as the tempo adds one decimal and its unit.
    const struct {
        const char* what;
        wxtyCustomSpin* spin;
        double set;
        double value;
        const char* shown;
    } cases[] = {
        {"minimum above its range", &minimum, 200, 127, "127"},
        {"minimum below its range", &minimum, -3, 0, "0"},
        {"channel 0", &channel, 0, 1, "1"},
        {"channel 17", &channel, 17, 16, "16"},
        {"slow tempo", &bpm, 5, 10, "10.0 BPM"},
        {"fast tempo", &bpm, 1000, 400, "400.0 BPM"},
        {"tempo with a tenth", &bpm, 120.5, 120.5, "120.5 BPM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.spin->SetValue(c.set);
        EXPECT_DOUBLE_EQ(c.spin->GetValue(), c.value);
        EXPECT_EQ(c.spin->GetDisplayText(), c.shown);
    }
    // The range ends do not hold each other.
    minimum.SetValue(100);
    maximum.SetValue(20);
    EXPECT_EQ(minimum.GetValue(), 100);
    EXPECT_EQ(maximum.GetValue(), 20);

    // An arrow key steps the tempo by a tenth, the channel by one.
    const struct {
        wxtyCustomSpin* spin;
        double from;
        int key;
        double to;
    } steps[] = {
        {&bpm, 400, WXK_DOWN, 399.9},
        {&bpm, 10, WXK_DOWN, 10},
        {&channel, 1, WXK_UP, 2},
        {&channel, 16, WXK_UP, 16},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::to_string(s.from));
        // The value is set again before each key because the cases share spins and the one before
        // has moved them.
        s.spin->SetValue(s.from);
        sendKey(*s.spin, s.key);
        // Compared with a tolerance because a step of 0.1 has no exact binary form.
        EXPECT_NEAR(s.spin->GetValue(), s.to, 1e-9);
    }

    // The meters take the device's byte as it is.
    const struct {
        // The meter holds 0 to 255, a whole byte, unlike the controls limited to 127; 300 is held
        // at 255 and -4 at 0.
        double set;
        double shown;
    } meters[] = {{0, 0}, {255, 255}, {300, 255}, {-4, 0}};
    for (const auto& m : meters) {
        output(7).level->SetValue(m.set);
        EXPECT_EQ(output(7).level->GetValue(), m.shown) << m.set;
    }
}

TEST_F(Hollet230Layout, SwitchingAGroupOffDisablesItsControlsAndOnRestoresThem) {
    construct(nullptr);
    Controls& midi = output(4);
    Controls& other = output(1);
    // Disabled before the switch is touched, so the test can tell restoring each control's state
    // from simply enabling everything. For that reason depth is left out of the list below.
    midi.depth->Disable();  // a state of its own, kept through off and on
    const std::vector<wxWindow*> controls{midi.invert,        midi.minimum, midi.maximum, midi.midi_channel,
                                          midi.message_type,  midi.shape,   midi.center,  midi.sync_to_lfo,
                                          midi.beat_division, midi.level};
    midi.panel->SetOn(false);
    for (const wxWindow* w : controls) {
        // IsEnabled is also false when a parent is disabled, so this holds whether the panel or
        // each control is what gets disabled.
        EXPECT_FALSE(w->IsEnabled()) << w->GetId();
    }
    EXPECT_FALSE(midi.depth->IsEnabled());
    // A control of another group shows that the switch acts on its own group only.
    EXPECT_TRUE(other.invert->IsEnabled());
    midi.panel->SetOn(true);
    for (const wxWindow* w : controls) {
        EXPECT_TRUE(w->IsEnabled()) << w->GetId();
    }
    // Depth was disabled before the switch went off, so switching on again must leave it disabled.
    EXPECT_FALSE(midi.depth->IsEnabled());
}

}  // namespace
}  // namespace orvel::test
