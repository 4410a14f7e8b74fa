// The Dravmor editor's layout: the window tree checked against tables, once
// as the layout alone leaves it (the editor's panel window and its
// CreateControls, nothing after) and once as the editor's constructor leaves
// it (lists filled, engine B's delay rows hidden); the kept pointers, the id
// two controls share, the wrapped captions, the spin controls, the scrolled
// window and the sizes the sizers give.

#include "LayoutTableSupport.h"
#include "editors/kit/EditorRegistry.h"
#include "editors/kit/KitTestBed.h"
#include "editors/velmora_dravmor/DravmorLayout.h"
#include "editors/velmora_dravmor/TY263_Dravmor_Editor.h"
#include "editors/velmora_dravmor/VelmoraEditors.h"
#include "support/LayoutCheck.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomToggle.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/arrstr.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using namespace orvel::dravmor;
using orvel::test::appendRows;
using orvel::test::checkLayout;
using orvel::test::describeMismatches;
using orvel::test::ExpectedWindow;
using orvel::test::kLayoutWhite;
using orvel::test::kScrolledContent;
using Rows = std::vector<ExpectedWindow>;
using Texts = std::vector<wxString>;

// These colours are compared exactly with what the windows carry: kControlFill is behind every
// choice and toggle, kEngineFill behind the two engine panels, kGroupFill behind the routing, tap
// and external panels. kSides copies kKnobA and kKnobB when it is initialised, and initialisation
// within one source file runs from top to bottom, so these definitions must stay above that table.
const wxColour kControlFill(82, 82, 82);
const wxColour kEngineFill(53, 69, 113);
const wxColour kGroupFill(128, 128, 128);
const wxColour kKnobA(101, 192, 129);
const wxColour kKnobB(245, 235, 20);
constexpr int kStaticId = 5105;  // the toolkit's id of every static text

// ---- Row makers -----------------------------------------------------------------

ExpectedWindow panelRow(int id, const wxString& title, bool hasSwitch, const wxColour& fill) {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyCustomPanel";
    r.name = "panel";
    // A row names its parent by a string. Panels hang under the scrolled window, so they use the
    // name wholeTree gives that window; the rows inside a panel use the panel's title instead. A
    // title changed here must be changed in those rows too.
    r.parent = kScrolledContent;
    r.label = title;
    r.hasSwitch = hasSwitch;
    r.hasResetLink = false;
    r.background = fill;
    return r;
}

// A group or column label: white, no tip.
ExpectedWindow labelRow(const wxString& parent, const wxString& text) {
    ExpectedWindow r;
    r.id = kStaticId;
    r.className = "wxtyStaticText";
    r.name = "staticText";
    r.parent = parent;
    r.label = text;
    // The empty tip is an expectation of its own: it separates group labels from knob captions,
    // which have the same class and id but carry the tip "127".
    r.toolTip = "";
    r.foreground = kLayoutWhite;
    return r;
}

// A knob caption. Its text depends on the toolkit's font once wrapped, so
// CaptionsWiderThanTheKnobWrap checks it.
ExpectedWindow captionRow(const wxString& parent) {
    ExpectedWindow r = labelRow(parent, "");
    // An empty string would demand an empty caption. Resetting the field leaves the text out of
    // the row, so the tree check does not depend on where the font breaks the lines.
    r.label.reset();
    r.toolTip = "127";
    return r;
}

// `start` serves twice, as the tip's text and, converted, as the knob's value: "127" expects the
// tip "127" and the value 127, the middle of 0 to 254. ToCDouble reads by the C locale's rules, so
// the number does not change with the machine's language.
ExpectedWindow knobRow(int id, const wxString& parent, const wxColour& colour, const wxString& start) {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyColorKnob";
    r.parent = parent;
    r.size = wxSize(60, 50);
    r.range = std::pair{0.0, 254.0};
    double value = 0;
    start.ToCDouble(&value);
    r.value = value;
    r.toolTip = start;
    r.foreground = colour;
    r.background = colour;
    return r;
}

// Empty, nothing selected: the label shows.
ExpectedWindow choiceRow(int id, const wxString& parent, const wxString& shown, const wxSize& size) {
    // `shown` is the text the control displays while nothing is selected, not an entry of its
    // list. The test of the constructed editor replaces only `items`, so the empty selection
    // expected here must still hold once the lists are filled.
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyCustomChoice";
    r.parent = parent;
    r.size = size;
    r.label = shown;
    r.items = Texts{};
    r.selection = "";
    r.foreground = kLayoutWhite;
    r.background = kControlFill;
    return r;
}

// Each toggle is expected off. The one exception comes after construction, where the tree test
// sets the BPM row's value to 1.
ExpectedWindow toggleRow(int id, const wxString& parent, const wxString& text, const wxSize& size) {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyCustomToggle";
    r.parent = parent;
    r.size = size;
    r.label = text;
    r.value = 0;
    r.foreground = kLayoutWhite;
    r.background = kControlFill;
    return r;
}

// The lower limit is 0 for every field, so only the upper one is passed in. No size is set here;
// SpinControlsAndFixedWidths checks the widths, together with the step, the decimals and the text
// shown.
ExpectedWindow spinRow(int id, const wxString& parent, double maximum, double value) {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtySpinCtrlDouble";
    r.name = "wxSpinCtrlDouble";
    r.parent = parent;
    r.range = std::pair{0.0, maximum};
    r.value = value;
    return r;
}

// ---- The groups -------------------------------------------------------------------

struct Side {
    // What differs between the two engine panels, so that one function can write the rows of both.
    // The title is the panel's label and also the parent name of every row inside it.
    const char* title;
    const char* engineLabel;
    const char* typeLabel;
    int panelId;
    int engineId;
    int unlockId;
    int divisionId;
    int stereoId;
    // The seven knobs have consecutive ids in the order time, feedback, tone, control 1, control
    // 2, mix, output. For engine A that is 26304 to 26310, so control 1 is 26304 + 3 = 26307, the
    // same number as unlockId. For engine B the run is 26313 to 26319 and meets no other id of the
    // panel.
    int firstKnobId;
    wxColour colour;
    // In the order of the knob ids. The tree rows leave these texts out;
    // CaptionsWiderThanTheKnobWrap matches them to the captions by position, so a changed order
    // here fails there.
    const char* captions[7];
};

// The order must follow the editor's m_engines, engine A first: the tests use one index for both
// arrays, and a swap would compare each engine with the other's ids and captions.
const Side kSides[] = {
    {"Delay Controls (Engine A)",
     "Delay Engine",
     "Delay Type",
     26302,
     26303,
     26307,
     26320,
     26321,
     26304,
     kKnobA,
     {"Delay Time", "Feedback (Regen)", "Tone", "Control 1 Mod Depth", "Control 2 Mod Rate", "Mix", "Output Level"}},
    {"Reverb Controls (Engine B)",
     "Reverb Engine",
     "Reverb Type",
     26311,
     26312,
     26322,
     26323,
     26324,
     26313,
     kKnobB,
     {"Pre-Delay", "Feedback (Decay)", "Tone", "Control 1 Bass", "Control 2 Mod Depth", "Mix", "Output Level"}},
};

// Gives 22 rows for one engine: the panel, seven rows for the lists, their labels and the unlock
// toggle, then a knob and a caption for each of seven knobs.
Rows engineRows(const Side& side) {
    const wxString in = side.title;
    Rows rows = {
        panelRow(side.panelId, side.title, true, kEngineFill),
        labelRow(in, side.engineLabel),
        choiceRow(side.engineId, in, side.typeLabel, {120, 20}),
        toggleRow(side.unlockId, in, "Unlock", {45, 20}),
        labelRow(in, "Tap Tempo Division"),
        choiceRow(side.divisionId, in, "", {110, 20}),
        labelRow(in, "Stereo Delay Option"),
        choiceRow(side.stereoId, in, "", {110, 20}),
    };
    for (int i = 0; i < 7; ++i) {
        // The first two knobs, time and feedback, start at 127 and the other five at 0. Each
        // knob's caption row follows it, as the caption follows its knob among the panel's
        // children.
        appendRows(rows, {knobRow(side.firstKnobId + i, in, side.colour, i < 2 ? "127" : "0"), captionRow(in)});
    }
    return rows;
}

// Fourteen rows, eight for the routing panel and six for the tap panel. The dry knob is the only
// knob outside the engine panels, and is white instead of an engine's colour.
Rows routingAndTapRows() {
    const wxString routing = "Routing Options";
    const wxString tap = "Tap Tempo";
    // The one plain button in the tree, so it is filled in by hand instead of by a row maker. Its
    // width of 150 is checked in SpinControlsAndFixedWidths.
    ExpectedWindow tapButton;
    tapButton.id = 26326;
    tapButton.className = "wxtyButton";
    tapButton.name = "button";
    tapButton.parent = tap;
    tapButton.label = "Tap Tempo";
    return {
        panelRow(26343, routing, false, kGroupFill),
        labelRow(routing, "Effect Routing Mode"),
        choiceRow(26344, routing, "", {175, 20}),
        toggleRow(26346, routing, "Split Stereo (Left=A, Right=B)", {175, 20}),
        labelRow(routing, "Input/Output Routing Option"),
        choiceRow(26345, routing, "", {175, 20}),
        knobRow(26347, routing, kLayoutWhite, "0"),
        captionRow(routing),
        panelRow(26325, tap, false, kGroupFill),
        tapButton,
        spinRow(26327, tap, 1200, 0),
        toggleRow(26338, tap, "BPM", {40, 20}),
        toggleRow(26342, tap, "ms", {40, 20}),
        toggleRow(26698, tap, "Sync to MIDI Clock", {150, 20}),
    };
}

// The rows go column by column: a heading, then that column's three controls. Control n of a
// column has the column's first id plus n, so the second line of the group is 26336, 26340, 26329
// and 26332. The id between the sources and the options, 26338, belongs to the BPM toggle, so the
// two runs must not be joined into one.
Rows externalRows() {
    const wxString in = "External Control";
    Rows rows = {panelRow(26334, in, true, kGroupFill)};
    appendRows(rows, {labelRow(in, "Control Source")});
    for (int id : {26335, 26336, 26337}) {
        rows.push_back(choiceRow(id, in, "Drive Type", {120, 20}));
    }
    appendRows(rows, {labelRow(in, "Control Option")});
    for (int id : {26339, 26340, 26341}) {
        rows.push_back(choiceRow(id, in, "Drive Type", {160, 20}));
    }
    appendRows(rows, {labelRow(in, "Min (%)")});
    for (int id : {26328, 26329, 26330}) {
        rows.push_back(spinRow(id, in, 100, 0));
    }
    appendRows(rows, {labelRow(in, "Max (%)")});
    for (int id : {26331, 26332, 26333}) {
        // The maximum fields start at the top of their range and the minimum fields at the bottom,
        // so each line starts out covering 0 to 100 percent.
        rows.push_back(spinRow(id, in, 100, 100));
    }
    return rows;
}

// The whole expected tree, 76 rows: the scrolled window, 22 for each engine, 14 for routing and
// tap, 17 for external control. Each call builds a new list, so a test may change its copy without
// touching what another test expects.
Rows wholeTree() {
    ExpectedWindow scrolled;
    scrolled.id = 26301;
    scrolled.className = "wxtyScrolledWindow";
    scrolled.name = kScrolledContent;
    Rows rows = {scrolled};
    for (const Side& side : kSides) {
        appendRows(rows, engineRows(side));
    }
    appendRows(rows, routingAndTapRows());
    appendRows(rows, externalRows());
    return rows;
}

// ---- Helpers ------------------------------------------------------------------------

// The sizer item that holds `child` (a window or a sizer), anywhere under
// `root`; `owner` receives the sizer holding that item.
wxSizerItem* itemHolding(wxSizer& root, const void* child, wxSizer** owner) {
    // Searches depth first and compares addresses, so `child` can be a window or a sizer. It must
    // not be null: an item holding a window has no sizer and one holding a sizer has no window, so
    // null would match the very first item.
    for (wxSizerItem* item : root.GetChildren()) {
        if (item->GetWindow() == child || item->GetSizer() == child) {
            *owner = &root;
            return item;
        }
        // The search goes down through nested sizers only, never into the sizer a child window has
        // of its own. To find something inside a panel, pass that panel's sizer as the root.
        if (wxSizer* inner = item->GetSizer()) {
            if (wxSizerItem* found = itemHolding(*inner, child, owner)) {
                return found;
            }
        }
    }
    // On this path `owner` has not been written, so a caller must test the result before using it.
    return nullptr;
}

// Looks at direct children only and returns them in child order. It collects every match because
// an id need not be unique here: a lookup that stops at the first hit would not show that a toggle
// and a knob share one.
std::vector<const wxWindow*> windowsWithId(const wxWindow& parent, int id) {
    std::vector<const wxWindow*> found;
    for (const wxWindow* child : parent.GetChildren()) {
        if (child->GetId() == id) {
            found.push_back(child);
        }
    }
    return found;
}

// ---- The layout alone ---------------------------------------------------------------

// The editor's panel window and the pass alone, in a shown frame: what the
// layout decides before the constructor changes anything.
class DravmorLayoutAlone : public ::testing::Test {
protected:
    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "layout");
        // The editor is built in two steps so that the test can stop halfway: the default
        // constructor makes no window, the base class's Create makes the panel window, and
        // CreateControls adds the controls. The constructor with arguments, used by
        // DravmorLayoutConstructed, goes on to fill lists and hide rows, which would disturb what
        // is checked here.
        editor = new TY263_Dravmor_Editor();
        ASSERT_TRUE(editor->wxtyEditorBase::Create(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE));
        editor->CreateControls();
        frame->Show();
        // Laid out from the outside in, since each window arranges its children within the size it
        // has just been given itself. The size and position tests read the result of these calls.
        frame->Layout();
        editor->Layout();
        editor->GetScrolledWindow()->Layout();
    }
    void TearDown() override {
        // Destroy on a frame only queues it for deletion; the idle pass below carries that out,
        // before the next test opens its own frame. The editor is a child of the frame and goes
        // with it, so neither pointer is deleted by hand.
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    wxFrame* frame = nullptr;
    TY263_Dravmor_Editor* editor = nullptr;
};

TEST_F(DravmorLayoutAlone, WindowTreeMatchesTheTables) {
    // The comparison yields text, empty when all rows match, so a failure prints the mismatches
    // themselves and not just a false condition.
    EXPECT_EQ(describeMismatches(checkLayout(*editor, wholeTree())), "");
}

// A swapped pair of pointers would pass the tree check and still drive the
// wrong parameter, so each kept pointer is checked against its id and class.
TEST_F(DravmorLayoutAlone, KeptPointersReachTheirWindows) {
    const DravmorControls& c = *editor;
    struct Kept {
        std::string what;
        const wxWindow* window;
        int id;
        // A reference to the type's descriptor, which lives until the program ends. It also means
        // a Kept can be copied but not assigned, so the vector below can grow, while sorting it or
        // erasing from its middle would not compile.
        const std::type_info& type;
    };
    std::vector<Kept> kept = {
        {"scrolled window", c.m_scrolledWindow, 26301, typeid(wxtyScrolledWindow)},
        {"routing panel", c.m_routingPanel, 26343, typeid(wxtyCustomPanel)},
        {"routing mode", c.m_routingMode, 26344, typeid(wxtyCustomChoice)},
        {"split stereo", c.m_splitStereo, 26346, typeid(wxtyCustomToggle)},
        {"i/o routing", c.m_ioRouting, 26345, typeid(wxtyCustomChoice)},
        {"dry knob", c.m_dryKnob, 26347, typeid(wxtyColorKnob)},
        {"tap panel", c.m_tapPanel, 26325, typeid(wxtyCustomPanel)},
        {"tap button", c.m_tapButton, 26326, typeid(wxtyButton)},
        {"tempo", c.m_tempo, 26327, typeid(wxtySpinCtrlDouble)},
        {"bpm", c.m_bpm, 26338, typeid(wxtyCustomToggle)},
        {"ms", c.m_ms, 26342, typeid(wxtyCustomToggle)},
        {"midi clock sync", c.m_midiClockSync, 26698, typeid(wxtyCustomToggle)},
        {"external panel", c.m_externalPanel, 26334, typeid(wxtyCustomPanel)},
    };
    for (std::size_t n = 0; n < kExternalRows; ++n) {
        // The index gives the id: for n = 2 the source is 26337, the option 26341, the minimum
        // 26330 and the maximum 26333. A pointer stored under the wrong line therefore shows up as
        // a wrong id.
        const int row = static_cast<int>(n);
        const std::string at = " " + std::to_string(row + 1);
        kept.push_back({"source" + at, c.m_sources[n], 26335 + row, typeid(wxtyCustomChoice)});
        kept.push_back({"option" + at, c.m_options[n], 26339 + row, typeid(wxtyCustomChoice)});
        kept.push_back({"min" + at, c.m_mins[n], 26328 + row, typeid(wxtySpinCtrlDouble)});
        kept.push_back({"max" + at, c.m_maxes[n], 26331 + row, typeid(wxtySpinCtrlDouble)});
    }
    for (std::size_t e = 0; e < 2; ++e) {
        const DravmorEngineControls& g = c.m_engines[e];
        const Side& side = kSides[e];
        const std::string at = e == 0 ? " A" : " B";
        const Kept engine[] = {
            {"panel" + at, g.panel, side.panelId, typeid(wxtyCustomPanel)},
            {"engine" + at, g.engine, side.engineId, typeid(wxtyCustomChoice)},
            {"unlock" + at, g.unlock, side.unlockId, typeid(wxtyCustomToggle)},
            {"division label" + at, g.tapDivisionLabel, kStaticId, typeid(wxtyStaticText)},
            {"division" + at, g.tapDivision, side.divisionId, typeid(wxtyCustomChoice)},
            {"stereo label" + at, g.stereoLabel, kStaticId, typeid(wxtyStaticText)},
            {"stereo" + at, g.stereo, side.stereoId, typeid(wxtyCustomChoice)},
            {"time" + at, g.time, side.firstKnobId, typeid(wxtyColorKnob)},
            {"feedback" + at, g.feedback, side.firstKnobId + 1, typeid(wxtyColorKnob)},
            {"tone" + at, g.tone, side.firstKnobId + 2, typeid(wxtyColorKnob)},
            {"control 1" + at, g.control1, side.firstKnobId + 3, typeid(wxtyColorKnob)},
            {"control 2" + at, g.control2, side.firstKnobId + 4, typeid(wxtyColorKnob)},
            {"mix" + at, g.mix, side.firstKnobId + 5, typeid(wxtyColorKnob)},
            {"output" + at, g.output, side.firstKnobId + 6, typeid(wxtyColorKnob)},
        };
        for (const Kept& k : engine) {
            kept.push_back(k);
        }
        // The two labels have the same class and the same id, so the checks on id and class cannot
        // tell them apart. Only their text shows whether these two pointers are swapped.
        EXPECT_EQ(g.tapDivisionLabel->GetLabel(), "Tap Tempo Division");
        EXPECT_EQ(g.stereoLabel->GetLabel(), "Stereo Delay Option");
    }
    for (const Kept& k : kept) {
        ASSERT_NE(k.window, nullptr) << k.what;
        EXPECT_EQ(k.window->GetId(), k.id) << k.what;
        // typeid on the object gives its actual class, and it must match exactly: a class derived
        // from the expected one fails too, which a dynamic_cast would let through.
        EXPECT_EQ(typeid(*k.window), k.type) << k.what;
    }

    // The captions the caption tables relabel: each the text right after its
    // knob, in EngineCaption order, the mix and output captions not among them.
    for (const DravmorEngineControls& g : c.m_engines) {
        const wxtyColorKnob* knobs[kEngineCaptions] = {g.time, g.feedback, g.tone, g.control1, g.control2};
        const wxWindowList& children = g.panel->GetChildren();
        for (std::size_t i = 0; i < kEngineCaptions; ++i) {
            const wxWindow* caption = g.captions[i];
            ASSERT_NE(caption, nullptr) << g.panel->GetLabel() << " " << i;
            // Find takes a pointer to a non-const window; the cast only serves the lookup and
            // nothing is changed through it.
            auto at = children.Find(const_cast<wxWindow*>(caption));
            ASSERT_NE(at, nullptr);
            ASSERT_NE(at->GetPrevious(), nullptr);
            // The captions share one id, one class and one tip, so the position right after the
            // knob is what proves that a pointer belongs to that knob.
            EXPECT_EQ(at->GetPrevious()->GetData(), knobs[i]) << g.panel->GetLabel() << " " << i;
        }
    }
}

// The engine A unlock toggle and Control 1 knob share 26307; their handlers
// are told apart by event type, which needs one control of each kind.
TEST_F(DravmorLayoutAlone, SharedIdSitsOnAKnobAndAToggle) {
    const DravmorEngineControls& a = editor->m_engines[kEngineA];
    const std::vector<const wxWindow*> shared = windowsWithId(*a.panel, 26307);
    ASSERT_EQ(shared.size(), 2u);
    // The matches come in child order, so this also fixes that the toggle is created before the
    // knob: a lookup by id that takes the first match gets the toggle.
    EXPECT_EQ(shared[0], a.unlock);
    EXPECT_EQ(shared[1], a.control1);
    // No other window anywhere carries it.
    for (const DravmorEngineControls& g : editor->m_engines) {
        if (g.panel != a.panel) {
            EXPECT_TRUE(windowsWithId(*g.panel, 26307).empty());
        }
    }
    for (const wxWindow* group :
         {static_cast<const wxWindow*>(editor->m_routingPanel), static_cast<const wxWindow*>(editor->m_tapPanel),
          static_cast<const wxWindow*>(editor->m_externalPanel)}) {
        EXPECT_TRUE(windowsWithId(*group, 26307).empty()) << group->GetLabel();
    }
}

// Whether `label` is `text` put onto lines at its spaces for `width`: the
// words in order, each line fitting or holding one word alone, and no line
// able to take the next line's first word.
::testing::AssertionResult wrappedAt(const wxWindow& caption, const wxString& text, int width) {
    const wxString label = caption.GetLabel();
    wxString joined = label;
    joined.Replace("\n", " ");
    // Wrapping may only turn spaces into line breaks. With the breaks turned back,
    // "Feedback\n(Regen)" must read "Feedback (Regen)" again; a lost, repeated or split word fails
    // here before any width is measured.
    if (joined != text) {
        return ::testing::AssertionFailure() << "\"" << label << "\" holds other words than \"" << text << "\"";
    }
    // The last argument switches off wxSplit's escape character, which is a backslash by default,
    // so that only line breaks divide the text.
    const wxArrayString lines = wxSplit(label, '\n', '\0');
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A line without a space holds a single word and cannot be broken further, so it may be
        // wider than `width`; only a line of several words is held to it.
        if (lines[i].Contains(" ") && caption.GetTextExtent(lines[i]).x > width) {
            return ::testing::AssertionFailure() << "line \"" << lines[i] << "\" of \"" << label << "\" is too wide";
        }
        if (i + 1 < lines.size()) {
            // Catches a break made too early. For "Feedback" above "(Regen)" the joined text must
            // measure more than `width`, or the break was not needed. BeforeFirst returns the
            // whole line when it has no space, so a next line of one word is handled as well.
            const wxString longer = lines[i] + " " + lines[i + 1].BeforeFirst(' ');
            if (caption.GetTextExtent(longer).x <= width) {
                return ::testing::AssertionFailure()
                       << "\"" << longer << "\" would fit on one line of \"" << label << "\"";
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// Captions are 60 pixels wide (the dry caption its own width), centred, and
// a text wider than that goes onto more lines at its spaces, also when one
// of its words alone is wider than the knob.
TEST_F(DravmorLayoutAlone, CaptionsWiderThanTheKnobWrap) {
    struct Case {
        const wxStaticText* caption;
        wxString text;
    };
    std::vector<Case> cases;
    for (std::size_t e = 0; e < 2; ++e) {
        const wxWindowList& children = editor->m_engines[e].panel->GetChildren();
        std::size_t knob = 0;
        for (const wxWindow* child : children) {
            // Picks the knob captions out of the panel's static texts by their tip, since the
            // group labels have the same id but no tip. The n-th caption found is paired with the
            // n-th text of the table, and the limit of seven keeps the index inside `captions`.
            if (const auto* text = dynamic_cast<const wxStaticText*>(child);
                text != nullptr && knob < 7 && child->GetId() == kStaticId && child->GetToolTipText() == "127") {
                cases.push_back({text, kSides[e].captions[knob++]});
            }
        }
        ASSERT_EQ(knob, 7u) << e;
    }
    for (const Case& c : cases) {
        EXPECT_TRUE(wrappedAt(*c.caption, c.text, 60));
        EXPECT_EQ(c.caption->GetSize().x, 60) << c.text;
        EXPECT_NE(c.caption->GetWindowStyleFlag() & wxALIGN_CENTRE_HORIZONTAL, 0) << c.text;
    }
    for (const wxString text : {"Tone", "Mix"}) {
        // These two checks fix actual outcomes. wrappedAt accepts any line count that suits the
        // font, so on its own it would also pass if no caption were ever broken; here the short
        // texts must stay on one line and the long ones must contain a break.
        const bool oneLine = std::any_of(
            cases.begin(), cases.end(), [&](const Case& c) { return c.text == text && c.caption->GetLabel() == text; });
        EXPECT_TRUE(oneLine) << text;
    }
    for (const wxString text : {"Feedback (Regen)", "Control 1 Mod Depth"}) {
        const bool wrapped = std::any_of(cases.begin(), cases.end(), [&](const Case& c) {
            return c.text == text && c.caption->GetLabel().Contains("\n");
        });
        EXPECT_TRUE(wrapped) << text << " stays on one line";
    }

    const wxWindowList& routing = editor->m_routingPanel->GetChildren();
    auto dry = routing.Find(editor->m_dryKnob);
    ASSERT_NE(dry, nullptr);
    ASSERT_NE(dry->GetNext(), nullptr);
    const wxWindow* dryCaption = dry->GetNext()->GetData();
    EXPECT_TRUE(wrappedAt(*dryCaption, "Parallel Analog Dry", 60));
    // Unlike the engine captions this one has no fixed width: it is wrapped for 60 pixels and then
    // is as wide as its text needs.
    EXPECT_EQ(dryCaption->GetSize().x, dryCaption->GetBestSize().x);
}

// The caption tables relabel captions after the pass and wrap them again:
// a wrapped caption starts again from its words, a short one goes back to
// one line.
TEST_F(DravmorLayoutAlone, WrappingARelabelledCaptionStartsFromItsWords) {
    wxtyStaticText& caption = *editor->m_engines[kEngineA].captions[kFeedbackCaption];
    // The order matters: a wrapped text is followed by another long one, then by a single word,
    // then by a long one again. Breaks or a height left over from the text before would show at
    // one of these changes.
    for (const wxString text : {"Feedback (Regen)", "Control 2 Mod Depth", "Tone", "Feedback (Regen)", "Pre-Delay"}) {
        caption.SetLabel(text);
        wrapKnobCaption(caption);
        EXPECT_TRUE(wrappedAt(caption, text, 60));
        const wxString once = caption.GetLabel();
        wrapKnobCaption(caption);
        // Wrapping twice must change nothing. The second call gets a label that already contains
        // line breaks, so it has to treat them as spaces and arrive at the same lines.
        EXPECT_EQ(caption.GetLabel(), once) << text;
    }
}

TEST_F(DravmorLayoutAlone, PanelsStartOnAndTheScrolledWindowScrollsInTenPixelSteps) {
    for (const wxtyCustomPanel* group : {editor->m_engines[0].panel, editor->m_engines[1].panel, editor->m_routingPanel,
                                         editor->m_tapPanel, editor->m_externalPanel}) {
        EXPECT_TRUE(group->IsOn()) << group->GetLabel();
        EXPECT_FALSE(group->m_switchesChildren) << group->GetLabel();
        EXPECT_EQ(group->GetParent(), editor->m_scrolledWindow) << group->GetLabel();
    }

    wxtyScrolledWindow* scrolled = editor->m_scrolledWindow;
    EXPECT_EQ(editor->GetScrolledWindow(), scrolled);
    EXPECT_EQ(scrolled->GetParent(), editor);
    int x = 0;
    int y = 0;
    scrolled->GetScrollPixelsPerUnit(&x, &y);
    EXPECT_EQ(wxSize(x, y), wxSize(10, 10));
    EXPECT_EQ(scrolled->GetMinSize(), wxSize(500, 700));
    EXPECT_NE(scrolled->GetWindowStyleFlag() & wxHSCROLL, 0);
    EXPECT_NE(scrolled->GetWindowStyleFlag() & wxVSCROLL, 0);

    // In the editor's sizer: a 5-pixel border all round, full width, not
    // stretched in height.
    wxSizerItem* item = editor->GetSizer()->GetItem(scrolled);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetProportion(), 0);
    EXPECT_EQ(item->GetBorder(), 5);
    // The mask leaves out any other flag the item may carry; of those kept, the border on all four
    // sides and the expansion must all be set.
    EXPECT_EQ(item->GetFlag() & (wxALL | wxEXPAND), wxALL | wxEXPAND);
    // The scrolled window's minimum of 500 by 700 plus the 5-pixel border on both sides: 500 + 10
    // and 700 + 10.
    EXPECT_EQ(editor->GetSizer()->CalcMin(), wxSize(510, 710));
}

// The tap and percentage fields: width, value, range, step, decimals and
// Enter. The percentages show whole numbers; the tempo the one decimal its
// 0.1 step asks for until the constructor sets its own.
TEST_F(DravmorLayoutAlone, SpinControlsAndFixedWidths) {
    struct Case {
        const wxtySpinCtrlDouble* spin;
        int width;
        double value;
        wxString text;
        double maximum;
        double increment;
        unsigned digits;
    };
    std::vector<Case> cases = {{editor->m_tempo, 70, 0, "0.0", 1200, 0.1, 1}};
    for (std::size_t n = 0; n < kExternalRows; ++n) {
        cases.push_back({editor->m_mins[n], 62, 0, "0", 100, 1, 0});
        cases.push_back({editor->m_maxes[n], 62, 100, "100", 100, 1, 0});
    }
    for (const Case& c : cases) {
        const int id = c.spin->GetId();
        EXPECT_EQ(c.spin->GetSize().x, c.width) << id;
        EXPECT_EQ(c.spin->GetValue(), c.value) << id;
        // The text is checked besides the value because only it shows the decimals: the number 0
        // reads "0.0" in the tempo field and "0" in a percentage field.
        EXPECT_EQ(c.spin->GetTextValue(), c.text) << id;
        EXPECT_EQ(c.spin->GetMin(), 0) << id;
        EXPECT_EQ(c.spin->GetMax(), c.maximum) << id;
        // A step of 0.1 has no exact binary form, so this allows for rounding, while the whole
        // numbers above are compared exactly.
        EXPECT_DOUBLE_EQ(c.spin->GetIncrement(), c.increment) << id;
        EXPECT_EQ(c.spin->GetDigits(), c.digits) << id;
        EXPECT_NE(c.spin->GetWindowStyleFlag() & wxTE_PROCESS_ENTER, 0) << id;
        EXPECT_NE(c.spin->GetWindowStyleFlag() & wxSP_ARROW_KEYS, 0) << id;
    }
    EXPECT_EQ(editor->m_tapButton->GetSize().x, 150);
}

// Routing Options and Tap Tempo share a row and are always equally tall;
// every group is as wide as its content, nothing stretched across.
TEST_F(DravmorLayoutAlone, RoutingAndTapTempoShareARowAtOneHeight) {
    editor->m_scrolledWindow->Layout();
    const wxtyCustomPanel* routing = editor->m_routingPanel;
    const wxtyCustomPanel* tap = editor->m_tapPanel;
    EXPECT_EQ(routing->GetSize().y, tap->GetSize().y);
    EXPECT_EQ(routing->GetPosition().y, tap->GetPosition().y);
    // The tap panel begins at the very pixel where the routing panel ends, so a gap or border
    // added between the two fails here.
    EXPECT_EQ(tap->GetPosition().x, routing->GetPosition().x + routing->GetSize().x);
    EXPECT_LT(editor->m_engines[0].panel->GetPosition().y, editor->m_engines[1].panel->GetPosition().y);
    EXPECT_LT(editor->m_engines[1].panel->GetPosition().y, routing->GetPosition().y);
    EXPECT_LT(routing->GetPosition().y, editor->m_externalPanel->GetPosition().y);
    const wxtyCustomPanel* groups[] = {editor->m_engines[0].panel, editor->m_engines[1].panel, routing, tap,
                                       editor->m_externalPanel};
    for (const wxtyCustomPanel* group : groups) {
        // A group stretched by its sizer would be wider than its best size, so equality shows that
        // it was not expanded across the row.
        EXPECT_EQ(group->GetSize().x, group->GetBestSize().x) << group->GetLabel();
    }
}

// ---- After the editor's constructor -------------------------------------------------

// The whole editor, offline, as the frame constructs it.
class DravmorLayoutConstructed : public ::testing::Test {
protected:
    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "layout");
        // This constructor creates the window and its controls itself, so Create and
        // CreateControls must not be called again here. The last argument is null: the editor has
        // no device to talk to.
        editor = new TY263_Dravmor_Editor(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, nullptr);
        frame->Show();
        frame->Layout();
        editor->Layout();
        editor->GetScrolledWindow()->Layout();
    }
    void TearDown() override {
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    wxFrame* frame = nullptr;
    TY263_Dravmor_Editor* editor = nullptr;
};

// The tree as the layout alone left it, but for the lists the constructor
// fills and its "BPM" and tempo range; still nothing selected.
TEST_F(DravmorLayoutConstructed, WindowTreeAfterConstructionMatchesTheTables) {
    Rows rows = wholeTree();
    const Texts divisions = {"Quarter", "Dotted Eighth", "Golden Ratio", "Eighth", "Triplet", "Sixteenth", "Disable"};
    const Texts stereo = {"Right = 1/2 Left", "Right = 2/3 Left", "Right = 3/4 Left", "Right = Left"};
    const Texts sources = {"OFF", "Expression Input", "Control Input X", "Control Input Y"};
    const Texts options = {"Delay Time",      "Delay Mix",        "Delay Feedback",   "Delay Tone",   "Delay Control 1",
                           "Delay Control 2", "Delay Output",     "Reverb Time",      "Reverb Mix",   "Reverb Feedback",
                           "Reverb Tone",     "Reverb Control 1", "Reverb Control 2", "Reverb Output"};
    // Starts from the same tables as the layout test and overrides one field per id, so whatever
    // is not named below must have come through the constructor unchanged. Static texts share one
    // id and fall to the default.
    for (ExpectedWindow& r : rows) {
        switch (r.id) {
            case 26303:
            case 26312:
                r.items.reset();  // the engine lists: EngineListsHoldTheirFamilies
                break;
            case 26320:
            case 26323:
                r.items = divisions;
                break;
            case 26321:
            case 26324:
                r.items = stereo;
                break;
            case 26344:
                r.items = Texts{"Parallel Delay/Reverb", "Cascade Delay->Reverb"};
                break;
            case 26345:
                r.items = Texts{"Auto-Detect (default)", "Mono In, Stereo Out", "Stereo In, Stereo Out"};
                break;
            case 26335:
            case 26336:
            case 26337:
                r.items = sources;
                break;
            case 26339:
            case 26340:
            case 26341:
                r.items = options;
                break;
            case 26338:
                // BPM is the unit switched on at the start; the "ms" row is left alone and so must
                // still be off.
                r.value = 1;
                break;
            case 26327:
                r.range = std::pair{0.0, 60000.0};
                break;
            default:
                break;
        }
    }
    EXPECT_EQ(describeMismatches(checkLayout(*editor, rows)), "");
    // The tree check skips the entries of the two engine lists, so at least their lengths are held
    // here: five delay engines and seven reverb engines.
    EXPECT_EQ(editor->m_engines[kEngineA].engine->GetStrings().size(), 5u);
    EXPECT_EQ(editor->m_engines[kEngineB].engine->GetStrings().size(), 7u);
}

// Engine B starts as a reverb: its division and stereo rows exist, hidden,
// and its first row is the engine column alone.
TEST_F(DravmorLayoutConstructed, EngineBDelayRowsAreHiddenAndTakeNoRoom) {
    for (std::size_t e = 0; e < 2; ++e) {
        const DravmorEngineControls& g = editor->m_engines[e];
        const bool shown = e == kEngineA;
        for (const wxWindow* w :
             {static_cast<const wxWindow*>(g.tapDivisionLabel), static_cast<const wxWindow*>(g.tapDivision),
              static_cast<const wxWindow*>(g.stereoLabel), static_cast<const wxWindow*>(g.stereo)}) {
            EXPECT_EQ(w->IsShown(), shown) << e << " " << w->GetId();
        }
    }

    const DravmorEngineControls& b = editor->m_engines[kEngineB];
    wxSizer* panelSizer = b.panel->GetSizer();
    // The engine choice sits in its pair with the unlock toggle, the pair in
    // the engine column, the column in the first row.
    wxSizer* pair = nullptr;
    // Each step looks up the sizer the step before it found, always starting from the panel's
    // sizer, and so climbs one level at a time: from the choice to its pair, to the column, to the
    // row.
    ASSERT_NE(itemHolding(*panelSizer, b.engine, &pair), nullptr);
    wxSizer* column = nullptr;
    ASSERT_NE(itemHolding(*panelSizer, pair, &column), nullptr);
    wxSizer* row = nullptr;
    wxSizerItem* columnItem = itemHolding(*panelSizer, column, &row);
    ASSERT_NE(columnItem, nullptr);
    const int rowWidth = row->CalcMin().x;
    // A sizer leaves hidden items out of its minimum size. If the row needs exactly what the
    // engine column needs with its border, the division and stereo columns take no room, not even
    // that of their borders.
    EXPECT_EQ(rowWidth, columnItem->GetMinSizeWithBorder().x);
    for (const wxWindow* hidden :
         {static_cast<const wxWindow*>(b.tapDivision), static_cast<const wxWindow*>(b.stereo)}) {
        wxSizer* owner = nullptr;
        ASSERT_NE(itemHolding(*panelSizer, hidden, &owner), nullptr);
        wxSizer* ownerRow = nullptr;
        wxSizerItem* hiddenColumn = itemHolding(*panelSizer, owner, &ownerRow);
        ASSERT_NE(hiddenColumn, nullptr);
        EXPECT_EQ(ownerRow, row);
        // An item that holds a sizer counts as shown while anything in that sizer is shown, so
        // this holds only if the label and the list of the column are both hidden.
        EXPECT_FALSE(hiddenColumn->IsShown()) << hidden->GetId();
    }
}

TEST_F(DravmorLayoutConstructed, MinimumClientSizeIsTheScrolledAreaAndItsBorder) {
    EXPECT_EQ(editor->GetMinClientSize(), wxSize(510, 710));
    EXPECT_EQ(editor->m_scrolledWindow->GetMinSize(), wxSize(500, 700));
    // The layout alone leaves one decimal, following from the step of 0.1; the constructor raises
    // it to two.
    EXPECT_EQ(editor->m_tempo->GetDigits(), 2u);
}

// Made as the frame makes it, fitted to its content: the tempo field's
// widest text in each unit (its limit, BPM with two decimals) fits the
// field beside its buttons.
TEST(DravmorTempoField, TheWidestTempoFitsTheFieldInEitherUnit) {
    // The editors must be registered before the lookup below, which finds the row for model 263.
    // The editor is then made through that row and not by its constructor, so the field is
    // measured at the size the creation path gives it.
    orvel::registerVelmoraDravmorEditors();
    const orvel::EditorRow* row = orvel::editorRowFor(263, false);
    ASSERT_NE(row, nullptr);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "fit");
    orvel::EditorCreation creation;
    creation.parent = frame;
    creation.model = 263;
    auto* editor = dynamic_cast<TY263_Dravmor_Editor*>(orvel::createEditor(*row, creation));
    ASSERT_NE(editor, nullptr);
    frame->Show();
    frame->Layout();
    struct Case {
        wxtyCustomToggle* unit;
        const char* text;
    };
    const Case cases[] = {{editor->m_bpm, "60000.00"}, {editor->m_ms, "60000.0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The unit comes first because it decides the decimals: 60000, the top of the field's
        // range, then reads "60000.00" in BPM and "60000.0" in milliseconds.
        orvel::test::flip(*c.unit, true);
        editor->m_tempo->SetValue(60000);
        // Stops the test if the field shows some other text, because the width below is measured
        // from c.text and would then say nothing about what is on screen.
        ASSERT_EQ(editor->m_tempo->GetTextValue().ToStdString(), c.text);
        // Turns the width of the text into the width the whole control needs, with its buttons and
        // margins, so that it can be compared with the field's real size.
        const int needed = editor->m_tempo->GetSizeFromTextSize(editor->m_tempo->GetTextExtent(c.text).x).x;
        EXPECT_GE(editor->m_tempo->GetSize().x, needed);
    }
    frame->Destroy();
    wxTheApp->ProcessIdle();
}

}  // namespace
