// The engineering panel's shared blocks, built from small descriptions into a
// plain host window: the knob block and its caption variants, spins and
// their decimals, labelled spins and spin lines, choices, checks, captions,
// the input row, boxes with a kept sizer, the members the walk fills, and the
// shared entry lists.

#include "engineering/GroupLayoutValues.h"
#include "engineering/SizerOutlineText.h"
#include "engineering/TY261_Test_Editor.h"
#include "engineering/TestEditorLayout.h"
#include "support/LayoutCheck.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

// The tests sit in the layout's own namespace: its makers (row, column,
// spacer, box, knob, spin, ...) share their names with the outline and table
// makers of the test helpers, and are found first from here.
namespace orvel::engineering::layout {
namespace {

using orvel::test::checkLayout;
using orvel::test::describeMismatches;
using orvel::test::ExpectedWindow;
using Rows = std::vector<ExpectedWindow>;
using Items = std::vector<wxString>;

// A panel with members of every kind the walk can fill, for the kinds the
// panel itself keeps none of yet. A member of a derived class may stand for
// one of the panel's, as the object is of the derived class.
class ProbePanel : public TY261_Test_Editor {
public:
    // The pointers start out null, so a non-null value after `make` shows that the walk stored
    // something. Only nodes built with the matching `probe(...)` member are expected to fill them.
    wxtyColorKnob* knob = nullptr;
    wxtySpinCtrlDouble* spin = nullptr;
    wxtyStaticText* label = nullptr;
    wxStaticBox* box = nullptr;
    wxStaticBox* innerBox = nullptr;
    wxStaticBoxSizer* innerSizer = nullptr;
};
// Turns a pointer to a `ProbePanel` member into the `Member<W>` type that the descriptions take,
// which also accepts pointers to members of `TY261_Test_Editor`. The cast goes from derived to
// base, so the language allows the result to be used only on an object that really is a
// `ProbePanel`; the fixture creates one for this reason.
template <class W>
Member<W> probe(W* ProbePanel::*member) {
    return static_cast<Member<W>>(member);
}

// ---- Sizer outline ------------------------------------------------------

namespace sz = orvel::test::sizer;
using sz::Line;
using sz::oneLine;
using sz::outline;
using sz::render;
using sz::text;
using sz::win;
// Named apart from the layout's own makers of the same names.
Line rowOf(int flags, int border, std::vector<Line> children) { return sz::row(flags, border, std::move(children)); }
Line columnOf(int flags, int border, std::vector<Line> children) {
    return sz::column(flags, border, std::move(children));
}
// `orientation` is the direction of the box's own sizer, while `flags` and `border` belong to the
// item that holds the box in its parent sizer. `children` is taken by value and moved on, so a
// caller can pass a braced list.
Line boxOf(const std::string& caption, int orientation, int flags, int border, std::vector<Line> children) {
    return sz::box(caption, orientation, flags, border, std::move(children));
}

// ---- Fixture ------------------------------------------------------------

using orvel::test::group::kBlue;
using orvel::test::group::kGreen;
using orvel::test::group::kWhite;

// A caption long enough to wrap at 60 and at 80 pixels, differently.
const char* const kLongCaption = "Early Reflections Level Feedback Into Left Output";

// Gives each test its own frame with two separate children. `panel` only receives pointers in its
// members, and the described controls are created under `host`, which starts empty. The checks on
// `host` therefore see what the test built and none of the controls the panel has of its own.
class TestEditorBlocksTest : public ::testing::Test {
protected:
    TestEditorBlocksTest() {
        // The frame is never shown. The visibility checks still work, because `IsShown` reports a
        // window's own flag and does not ask whether its parents are on screen.
        frame = new wxFrame(nullptr, wxID_ANY, "blocks");
        panel = new ProbePanel;
        // The panel is made in two steps, default construction and then `Create`, and it needs
        // both before use. Once created it is a child of the frame, so the frame deletes it and
        // the fixture must not.
        panel->Create(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
        host = new wxPanel(frame, wxID_ANY);
        hostSizer = new wxBoxSizer(wxVERTICAL);
        // `SetSizer` hands the sizer to `host`, which deletes it. `hostSizer` is kept only to
        // fill, clear and read it.
        host->SetSizer(hostSizer);
    }
    // Destroying the frame takes the panel, the host and all the controls built into them along,
    // so no test has to free a window. A top level window is closed down through `Destroy`, not
    // `delete`.
    ~TestEditorBlocksTest() override { frame->Destroy(); }

    // Each call adds the node's item at the end of `hostSizer`, so several calls in one test stack
    // up in call order. A test that expects a single block per case has to clear the sizer first.
    void make(const Node& node) { build(*panel, *host, *hostSizer, node); }

    // What `label` reads as a caption of `style` wrapped at `width` (0: not
    // wrapped) under the host.
    wxString wrapped(const char* label, long style, int width) {
        // The expected text comes from a real control with the same parent, style and width,
        // because the place of a line break depends on the font of the machine. The reference
        // window is never put into a sizer, so it does not show up in the outline.
        auto* reference = new wxStaticText(host, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, style);
        if (width > 0) {
            reference->Wrap(width);
        }
        // The label has to be read before `Destroy`, which deletes a child window at once. After
        // `Wrap` it contains the line breaks that were inserted. Deleting the reference here also
        // keeps it out of the host's children, which some tests walk or check.
        const wxString result = reference->GetLabel();
        reference->Destroy();
        return result;
    }

    std::string hostOutline() const { return outline(*hostSizer); }

    wxFrame* frame = nullptr;
    ProbePanel* panel = nullptr;
    wxPanel* host = nullptr;
    wxBoxSizer* hostSizer = nullptr;
};

// ---- Knob block ---------------------------------------------------------

TEST_F(TestEditorBlocksTest, KnobBlockIsAColumnOfTheKnobAndItsWrappedCentredCaption) {
    make(knobBlock({.id = 26400,
                    .name = "m_probe_knob",
                    .caption = kLongCaption,
                    .initial = "255",
                    .colour = kGreen,
                    .member = probe(&ProbePanel::knob)}));

    // The description gives no flags, so this pins the defaults: a column with `wxALL` and border
    // 0, the knob centred with border 0, and the caption centred with border 5. The outline
    // carries only a one-line form of the caption; the full wrapped text is compared through the
    // `label` row below.
    EXPECT_EQ(hostOutline(), render({columnOf(wxALL, 0,
                                              {win(26400, wxALL | wxALIGN_CENTER_HORIZONTAL, 0),
                                               text(oneLine(wrapped(kLongCaption, wxALIGN_CENTRE, 60)),
                                                    wxALL | wxALIGN_CENTER_HORIZONTAL, 5)})}));

    ExpectedWindow knob;
    knob.id = 26400;
    knob.className = "wxtyColorKnob";
    knob.name = "m_probe_knob";
    knob.size = wxSize(60, 60);
    knob.range = std::pair{0.0, 255.0};
    knob.value = 255;
    knob.toolTip = "255";
    knob.foreground = kGreen;
    // The description names one colour only, so the background is expected to follow the
    // foreground.
    knob.background = kGreen;
    ExpectedWindow label;
    label.id = wxID_STATIC;
    label.className = "wxtyStaticText";
    label.name = "staticText";
    label.label = wrapped(kLongCaption, wxALIGN_CENTRE, 60);
    const auto mismatches = checkLayout(*host, {knob, label});
    EXPECT_TRUE(mismatches.empty()) << describeMismatches(mismatches);

    // An `ASSERT` is used because the lines below dereference the pointer; with `EXPECT` a missing
    // knob would crash the run instead of failing the test.
    ASSERT_NE(panel->knob, nullptr);
    EXPECT_EQ(panel->knob->GetId(), 26400);
    EXPECT_EQ(panel->knob->GetBorder(), wxBORDER_NONE);
    EXPECT_EQ(panel->knob->GetForegroundColour().Alpha(), 255);
    EXPECT_EQ(panel->knob->GetBackgroundColour().Alpha(), 255);
    // Captions share the id `wxID_STATIC`, so this one is found by position. It is the host's last
    // child because the block creates the knob first and the caption second, and the reference
    // windows from `wrapped` are already gone.
    const wxWindow* caption = host->GetChildren().GetLast()->GetData();
    // `wxALIGN_CENTRE` combines the horizontal and the vertical centring bits, so testing the
    // horizontal bit is enough to tell a centred caption from a plain one.
    EXPECT_TRUE(caption->HasFlag(wxALIGN_CENTRE_HORIZONTAL));
    // Guards the comparisons above: if the caption fitted on one line, an unwrapped caption would
    // equal the expected text as well and the test would prove nothing about wrapping.
    EXPECT_TRUE(caption->GetLabel().Contains("\n")) << "the caption is wrapped";
}

// The initial text sets the value and is the tooltip; without one the knob
// keeps its start value 127 and has no tooltip. One colour colours both
// sides; a second one is the background.
TEST_F(TestEditorBlocksTest, KnobTakesItsValueTooltipAndColours) {
    struct Case {
        const char* initial;
        wxColour colour;
        wxColour background;
        double value;
        const char* toolTip;
        wxColour expectedBackground;
    };
    // An invalid `wxColour()` stands for "no background given". Row three passes a yellow
    // foreground with blue and must keep the blue, while row four passes (128, 0, 64) alone and
    // must show it on both sides. The text "0" in row two must give 0 and not fall back to the
    // start value 127.
    const Case cases[] = {
        {"255", kGreen, wxColour(), 255, "255", kGreen},
        {"0", kWhite, wxColour(), 0, "0", kWhite},
        {"64", wxColour(251, 228, 70), kBlue, 64, "64", kBlue},
        {nullptr, wxColour(128, 0, 64), wxColour(), 127, "", wxColour(128, 0, 64)},
    };
    Rows rows;
    int id = 26400;
    for (const Case& c : cases) {
        // The four blocks are all built into the same host without clearing, so their ids 26400 to
        // 26403 are what tells them apart in the check after the loop.
        make(knobBlock({.id = id,
                        .name = "m_probe",
                        .caption = "Mix",
                        .initial = c.initial,
                        .colour = c.colour,
                        .background = c.background}));
        ExpectedWindow row;
        // The id moves on only here, after `make` has used it, so the knob and its expected row
        // carry the same number.
        row.id = id++;
        row.className = "wxtyColorKnob";
        row.range = std::pair{0.0, 255.0};
        row.value = c.value;
        row.toolTip = c.toolTip;
        row.foreground = c.colour;
        row.background = c.expectedBackground;
        rows.push_back(row);
    }
    // The rows list only the knobs; the "Mix" captions beneath them are left out, as another test
    // covers captions.
    const auto mismatches = checkLayout(*host, rows);
    EXPECT_TRUE(mismatches.empty()) << describeMismatches(mismatches);
}

TEST_F(TestEditorBlocksTest, KnobCaptionVariants) {
    const wxString at60 = wrapped(kLongCaption, wxALIGN_CENTRE, 60);
    const wxString at80 = wrapped(kLongCaption, wxALIGN_CENTRE, 80);
    // Where text wraps depends on the font, so the test first proves that its caption can tell the
    // two widths apart. Without this, a block that ignored `wrap` and used 60 throughout could
    // pass the case for 80.
    ASSERT_NE(at60, at80) << "the caption must wrap differently at 60 and 80 pixels to tell them apart";
    // If 80 pixels still force a break, 60 do too. The line break check in the loop, which expects
    // one whenever `wrap` is above 0, relies on this.
    ASSERT_TRUE(at80.Contains("\n"));

    struct Case {
        const char* what;
        bool centred;
        int wrap;
        int flags;
        int border;
    };
    // The first row spells out the values a knob block has by default, and the others change one
    // or two of them. The "no top border" row drops `wxTOP` from the flags, so it changes only the
    // caption's sizer item and not its text.
    const Case cases[] = {
        {"centred, wrapped at 60", true, 60, wxALL | wxALIGN_CENTER_HORIZONTAL, 5},
        {"not centred, wrapped at 60", false, 60, wxALL | wxALIGN_CENTER_HORIZONTAL, 5},
        {"not centred, not wrapped", false, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5},
        {"wrapped at 80", true, 80, wxALL | wxALIGN_CENTER_HORIZONTAL, 5},
        {"not wrapped", true, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5},
        {"no top border", true, 60, wxLEFT | wxRIGHT | wxBOTTOM | wxALIGN_CENTER_HORIZONTAL, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // `Clear(true)` also deletes the windows held by the sizer and its nested sizers. This
        // lets every case use id 26401 again and find its own column as item 0.
        hostSizer->Clear(true);
        make(knobBlock({.id = 26401,
                        .caption = kLongCaption,
                        .centred = c.centred,
                        .wrap = c.wrap,
                        .captionFlags = c.flags,
                        .captionBorder = c.border}));
        // The reference caption needs the same style as the one in the block, as both are compared
        // by their final label text.
        const long style = c.centred ? wxALIGN_CENTRE : 0;
        const wxString expected = wrapped(kLongCaption, style, c.wrap);
        EXPECT_EQ(hostOutline(), render({columnOf(wxALL, 0,
                                                  {win(26401, wxALL | wxALIGN_CENTER_HORIZONTAL, 0),
                                                   text(oneLine(expected), c.flags, c.border)})}));
        // The index is written as `std::size_t{0}` because a plain `0` is also a null pointer
        // constant, which makes the call ambiguous between the overloads of `GetItem` for a
        // window, a sizer and an index. Other indices, such as 1, do not have this problem.
        wxSizer* column = hostSizer->GetItem(std::size_t{0})->GetSizer();
        ASSERT_NE(column, nullptr);
        const wxWindow* caption = column->GetItem(1)->GetWindow();
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->GetId(), wxID_STATIC);
        EXPECT_EQ(caption->GetLabel(), expected);
        EXPECT_EQ(caption->GetLabel().Contains("\n"), c.wrap > 0);
        EXPECT_EQ(caption->HasFlag(wxALIGN_CENTRE_HORIZONTAL), c.centred);
    }
}

// A group may centre the whole block and put further controls under the
// caption, in the same column.
TEST_F(TestEditorBlocksTest, KnobBlockTakesItsFlagsAndControlsUnderTheCaption) {
    // The second argument lists the extra controls and the third gives the flags of the block's
    // own column. Those flags do not replace the knob's or the caption's flags, which stay at
    // their defaults. The extra controls become items three and four of the column, with no sizer
    // of their own around them.
    make(knobBlock({.id = 26402, .name = "m_probe_knob", .caption = "Time", .initial = "10"},
                   {check({.id = 26403, .label = "Kill Dry", .flags = wxALL, .border = 5}),
                    caption({.text = "ms", .flags = wxALL | wxALIGN_CENTER_HORIZONTAL, .border = 0})},
                   wxALL | wxALIGN_CENTER_HORIZONTAL));
    EXPECT_EQ(hostOutline(), render({columnOf(wxALL | wxALIGN_CENTER_HORIZONTAL, 0,
                                              {
                                                  win(26402, wxALL | wxALIGN_CENTER_HORIZONTAL, 0),
                                                  text("Time", wxALL | wxALIGN_CENTER_HORIZONTAL, 5),
                                                  win(26403, wxALL, 5),
                                                  text("ms", wxALL | wxALIGN_CENTER_HORIZONTAL, 0),
                                              })}));
}

// A hidden knob takes its caption with it; both keep their places.
TEST_F(TestEditorBlocksTest, HiddenKnobHidesItsCaptionAndStaysInItsColumn) {
    make(knobBlock({.id = 26404, .caption = "Spare", .hidden = true}));
    // The second block differs only in not being hidden, so it shows that hiding is limited to the
    // block that asks for it.
    make(knobBlock({.id = 26405, .caption = "Shown"}));
    wxSizer* hiddenColumn = hostSizer->GetItem(std::size_t{0})->GetSizer();
    wxSizer* shownColumn = hostSizer->GetItem(1)->GetSizer();
    ASSERT_NE(hiddenColumn, nullptr);
    ASSERT_NE(shownColumn, nullptr);
    ASSERT_EQ(hiddenColumn->GetItemCount(), 2u);
    // Item 0 is the knob and item 1 its caption. The item count is asserted before, so both
    // lookups are valid.
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_FALSE(hiddenColumn->GetItem(i)->GetWindow()->IsShown()) << i;
        EXPECT_TRUE(shownColumn->GetItem(i)->GetWindow()->IsShown()) << i;
    }
    EXPECT_EQ(hiddenColumn->GetItem(std::size_t{0})->GetWindow()->GetId(), 26404);
}

// ---- Spins --------------------------------------------------------------

// The initial text beats the value; the decimals follow from the increment.
TEST_F(TestEditorBlocksTest, SpinStartsFromItsTextAndShowsTheIncrementsDecimals) {
    struct Case {
        const char* initial;
        double minimum;
        double maximum;
        double value;
        double increment;
        double expectedValue;
        unsigned digits;
    };
    // The decimals are the places needed to write the increment: 1 and 2 need none, 0.5 and 0.1
    // one, 0.01 two. The step 0.00001 needs five, although default number formatting would print
    // it as 1e-05. An empty text counts as no text, so the fifth row starts from its value 1.5. In
    // the last row 0.7 is kept as given and not moved to a multiple of the step 0.5.
    const Case cases[] = {
        {"1", 0, 1, 0, 1, 1, 0},
        {nullptr, 0, 10, 5, 1, 5, 0},
        {"0.25", 0, 1, 0.5, 0.01, 0.25, 2},
        {nullptr, 0, 1, 0.5, 0.00001, 0.5, 5},
        {"", 0, 2, 1.5, 0.1, 1.5, 1},
        {"40", 20, 300, 61, 2, 40, 0},
        {"0.7", 0, 1, 0, 0.5, 0.7, 1},
    };
    int id = 26410;
    for (const Case& c : cases) {
        SCOPED_TRACE(id);
        // Cleared for every case, so that a pointer left from the case before cannot pass for the
        // new spin.
        panel->spin = nullptr;
        make(spin({.id = id,
                   .name = "m_probe_spin",
                   .initial = c.initial,
                   .minimum = c.minimum,
                   .maximum = c.maximum,
                   .value = c.value,
                   .increment = c.increment,
                   .member = probe(&ProbePanel::spin)}));
        wxtySpinCtrlDouble* made = panel->spin;
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetId(), id);
        EXPECT_EQ(made->GetName(), "m_probe_spin");
        EXPECT_EQ(made->GetDigits(), c.digits);
        EXPECT_DOUBLE_EQ(made->GetValue(), c.expectedValue);
        EXPECT_DOUBLE_EQ(made->GetIncrement(), c.increment);
        EXPECT_DOUBLE_EQ(made->GetMin(), c.minimum);
        EXPECT_DOUBLE_EQ(made->GetMax(), c.maximum);
        EXPECT_TRUE(made->HasFlag(wxSP_ARROW_KEYS));
        EXPECT_TRUE(made->HasFlag(wxTE_PROCESS_ENTER));
        ++id;
    }
}

TEST_F(TestEditorBlocksTest, SpinWidthHelpAndTooltip) {
    struct Case {
        int width;
        const char* help;
        const char* toolTip;
        const char* name;
        wxSize requested;
        const char* expectedHelp;
        const char* expectedTip;
        const char* expectedName;
    };
    // A help text serves as the tooltip too, as the second row shows, but a tooltip alone does not
    // become a help text, as the third row shows. A width such as 60 fixes the width and leaves
    // the height open as -1; a width of 0 asks for no size at all and gives `wxDefaultSize`.
    const Case cases[] = {
        {60, nullptr, nullptr, "m_a", wxSize(60, -1), "", "", "m_a"},
        {70, "Coefficient of the damping", nullptr, "m_b", wxSize(70, -1), "Coefficient of the damping",
         "Coefficient of the damping", "m_b"},
        {55, nullptr, "0.99", "m_c", wxSize(55, -1), "", "0.99", "m_c"},
        // Without a name of its own a spin keeps the program's default name.
        {0, nullptr, nullptr, nullptr, wxDefaultSize, "", "", "wxSpinCtrlDouble"},
    };
    int id = 26420;
    for (const Case& c : cases) {
        SCOPED_TRACE(id);
        make(spin({.id = id,
                   .name = c.name,
                   .minimum = 0,
                   .maximum = 1,
                   .width = c.width,
                   .help = c.help,
                   .toolTip = c.toolTip}));
        // These spins name no panel member, so they are looked up by id. The cast below then
        // confirms the class, since `FindWindow` returns a plain `wxWindow`.
        const wxWindow* made = host->FindWindow(id);
        ASSERT_NE(made, nullptr);
        EXPECT_NE(dynamic_cast<const wxtySpinCtrlDouble*>(made), nullptr);
        EXPECT_EQ(made->GetMinSize(), c.requested);
        EXPECT_EQ(made->GetHelpText(), c.expectedHelp);
        EXPECT_EQ(made->GetToolTipText(), c.expectedTip);
        EXPECT_EQ(made->GetName(), c.expectedName);
        ++id;
    }
}

TEST_F(TestEditorBlocksTest, LabelledSpinIsItsCaptionThenTheSpin) {
    // `labelledSpin` adds no sizer of its own: the outline shows the caption and the spin as two
    // direct children of the surrounding row. The first flags and border go to the caption, and
    // the spin brings its own in its description.
    make(row(wxALL, 0,
             {labelledSpin(
                 "Time Scale", wxALL | wxALIGN_CENTER_VERTICAL, 5,
                 {.id = 26430, .name = "m_time_scale", .minimum = 0, .maximum = 2, .flags = wxALL, .border = 5})}));
    EXPECT_EQ(
        hostOutline(),
        render({rowOf(wxALL, 0, {text("Time Scale", wxALL | wxALIGN_CENTER_VERTICAL, 5), win(26430, wxALL, 5)})}));
    const wxWindow* label = hostSizer->GetItem(std::size_t{0})->GetSizer()->GetItem(std::size_t{0})->GetWindow();
    EXPECT_FALSE(label->HasFlag(wxALIGN_CENTRE_HORIZONTAL));
    EXPECT_EQ(label->GetLabel(), "Time Scale");
}

TEST_F(TestEditorBlocksTest, SpinLineHoldsCaptionSpinAndUnitWhenGiven) {
    const int item = wxALL | wxALIGN_CENTER_VERTICAL;
    struct Case {
        const char* text;
        const char* unit;
        std::vector<Line> children;
    };
    // A null caption or unit leaves its item out altogether instead of adding an empty text, so
    // the four rows give three, two, two and one children. The item flags and the border of 2
    // apply to the texts only; the spin stays at its own `wxALL` and 0.
    const Case cases[] = {
        {"Delay Left", "ms", {text("Delay Left", item, 2), win(26440, wxALL, 0), text("ms", item, 2)}},
        {"Delay Left", nullptr, {text("Delay Left", item, 2), win(26440, wxALL, 0)}},
        {nullptr, "samples", {win(26440, wxALL, 0), text("samples", item, 2)}},
        {nullptr, nullptr, {win(26440, wxALL, 0)}},
    };
    for (const Case& c : cases) {
        // The null checks are needed because building a `std::string` from a null pointer is
        // undefined.
        SCOPED_TRACE(std::string(c.text ? c.text : "-") + " / " + (c.unit ? c.unit : "-"));
        hostSizer->Clear(true);
        make(spinLine(wxALIGN_RIGHT | wxALL, 1, c.text, {.id = 26440, .minimum = 0, .maximum = 300}, c.unit, item, 2));
        EXPECT_EQ(hostOutline(), render({rowOf(wxALIGN_RIGHT | wxALL, 1, c.children)}));
    }
}

// ---- Choices, checks, captions ------------------------------------------

TEST_F(TestEditorBlocksTest, ChoiceHoldsItsEntriesAndSelectsItsDefaultByText) {
    struct Case {
        Entries entries;
        const char* initial;
        const char* name;
        int width;
        Items items;
        int selection;
        const char* expectedName;
    };
    // The selection is an index into the entries: "Linear" is the third entry and gives 2, "Low
    // Shelf " the fourth and gives 3. Without an initial text nothing is selected, not even the
    // first entry. A null name leaves the toolkit's default name "choice", and a width of -1
    // leaves the size free.
    const Case cases[] = {
        {kTimeWarpList,
         "Linear",
         "m_probe_warp",
         -1,
         {"Cubic", "Quadratic", "Linear", "Inv. Quad", "Inv. Cubic"},
         2,
         "m_probe_warp"},
        // The entry's trailing blank is part of its text.
        {kFilterTypeList,
         "Low Shelf ",
         "m_probe_type",
         100,
         {"Off-Bypassed", "Low Pass", "High Pass", "Low Shelf ", "High Shelf", "Band Pass"},
         3,
         "m_probe_type"},
        {kTremoloShapeList,
         nullptr,
         nullptr,
         -1,
         {"Opto", "Smooth", "Square", "Attack", "Reverse"},
         wxNOT_FOUND,
         "choice"},
    };
    int id = 26450;
    for (const Case& c : cases) {
        SCOPED_TRACE(id);
        make(choice({.id = id, .name = c.name, .entries = c.entries, .initial = c.initial, .width = c.width}));
        const auto* made = dynamic_cast<const wxtyChoice*>(host->FindWindow(id));
        ASSERT_NE(made, nullptr);
        Items items;
        // The entries are copied out so that the whole list, with its order and length, is
        // compared at once.
        for (unsigned i = 0; i < made->GetCount(); ++i) {
            items.push_back(made->GetString(i));
        }
        EXPECT_EQ(items, c.items);
        EXPECT_EQ(made->GetSelection(), c.selection);
        EXPECT_EQ(made->GetName(), c.expectedName);
        EXPECT_EQ(made->GetMinSize(), wxSize(c.width, -1));
        ++id;
    }
}

TEST_F(TestEditorBlocksTest, CheckTakesLabelStateNameAndVisibility) {
    struct Case {
        bool checked;
        const char* name;
        bool hidden;
        const char* expectedName;
    };
    // The second row leaves the name null and expects the toolkit's own default, "check". The last
    // row is hidden but must still exist under its id and name.
    const Case cases[] = {
        {true, "m_probe_check", false, "m_probe_check"},
        {false, nullptr, false, "check"},
        {false, "m_probe_hidden", true, "m_probe_hidden"},
    };
    int id = 26460;
    for (const Case& c : cases) {
        SCOPED_TRACE(id);
        make(check(
            {.id = id, .label = "Use Left as Right Dry", .checked = c.checked, .name = c.name, .hidden = c.hidden}));
        const auto* made = dynamic_cast<const wxCheckBox*>(host->FindWindow(id));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetLabel(), "Use Left as Right Dry");
        EXPECT_EQ(made->GetValue(), c.checked);
        EXPECT_EQ(made->GetName(), c.expectedName);
        EXPECT_EQ(made->IsShown(), !c.hidden);
        ++id;
    }
    // The three checks were built one after the other without clearing, so all are listed here.
    // The hidden one keeps its sizer item, and `wxALL` with border 5 is what a check gets when its
    // description names neither.
    EXPECT_EQ(hostOutline(), render({win(26460, wxALL, 5), win(26461, wxALL, 5), win(26462, wxALL, 5)}));
}

TEST_F(TestEditorBlocksTest, FreeCaptionTakesStyleWrapWidthNameAndState) {
    make(caption({.text = "Pre-Delay", .flags = wxLEFT | wxRIGHT | wxTOP, .border = 5}));
    // `wrap` and `width` are separate settings: the first breaks the text at 120 pixels, the
    // second sets the control's minimum width. The plain caption above gives neither, so its
    // minimum size stays at the default.
    make(caption({.text = kLongCaption,
                  .style = wxALIGN_CENTRE,
                  .wrap = 120,
                  .width = 120,
                  .name = "m_probe_label",
                  .member = probe(&ProbePanel::label),
                  .hidden = true,
                  .disabled = true}));
    EXPECT_EQ(hostOutline(), render({text("Pre-Delay", wxLEFT | wxRIGHT | wxTOP, 5),
                                     text(oneLine(wrapped(kLongCaption, wxALIGN_CENTRE, 120)), wxALL, 5)}));

    const wxWindow* plain = hostSizer->GetItem(std::size_t{0})->GetWindow();
    EXPECT_EQ(plain->GetName(), "staticText");
    EXPECT_FALSE(plain->HasFlag(wxALIGN_CENTRE_HORIZONTAL));
    EXPECT_EQ(plain->GetMinSize(), wxDefaultSize);
    EXPECT_TRUE(plain->IsShown());
    EXPECT_TRUE(plain->IsEnabled());

    ASSERT_NE(panel->label, nullptr);
    // Ties the stored pointer to the second sizer item, so the checks that follow are known to
    // look at this caption and not at the plain one.
    EXPECT_EQ(panel->label, hostSizer->GetItem(1)->GetWindow());
    EXPECT_EQ(panel->label->GetName(), "m_probe_label");
    EXPECT_TRUE(panel->label->HasFlag(wxALIGN_CENTRE_HORIZONTAL));
    EXPECT_EQ(panel->label->GetLabel(), wrapped(kLongCaption, wxALIGN_CENTRE, 120));
    EXPECT_EQ(panel->label->GetMinSize().x, 120);
    EXPECT_FALSE(panel->label->IsShown());
    EXPECT_FALSE(panel->label->IsEnabled());
}

// ---- Input row ----------------------------------------------------------

TEST_F(TestEditorBlocksTest, InputRowHoldsWhiteKnobsThenItsColumn) {
    const int knob = wxALL | wxALIGN_CENTER_HORIZONTAL;
    // A knob caption wraps at 60 pixels; the outline shows its first line.
    const auto block = [this, knob](int id, const char* label) {
        // The expected form of one knob block with default flags. The caption text is worked out
        // by wrapping it under the host, which is why the lambda needs `this`.
        return columnOf(wxALL, 0, {win(id, knob, 0), text(oneLine(wrapped(label, wxALIGN_CENTRE, 60)), knob, 5)});
    };
    struct Case {
        const char* what;
        bool blend;
        bool mono;
        int columnFlags;
    };
    const Case cases[] = {
        {"common group", true, true, wxALL | wxALIGN_CENTER_VERTICAL},
        {"without blend and mono", false, false, wxALL},
        {"blend without mono", true, false, wxALL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hostSizer->Clear(true);
        // `left` asks for green here and `blend` for blue further down, on purpose: the row is
        // expected to override the colours of its knobs. `right` and `direct` give none, so they
        // show the default case.
        InputRowSpec spec{
            .left = {.id = 26470,
                     .name = "m_left_input",
                     .caption = "Left Input Level",
                     .initial = "255",
                     .colour = kGreen},
            .right = {.id = 26471, .name = "m_right_input", .caption = "Right Input Level", .initial = "0"},
            .direct = {.id = 26473, .name = "m_left_direct", .caption = "Left Input Direct To Right"},
            .useLeft = {.id = 26474, .label = "Use Left as Right Dry", .name = "m_use_left"},
            .selection = {.id = 26476, .name = "m_input_selection"},
            .flags = wxALL,
            .border = 5,
            .columnFlags = c.columnFlags,
        };
        // `blend` and `mono` are optional parts of the row. Left unset, they must add neither a
        // window nor a gap in the sizers.
        if (c.blend) {
            spec.blend = {.id = 26472, .name = "m_stereo_blend", .caption = "Stereo Blend", .colour = kBlue};
        }
        if (c.mono) {
            spec.mono = {.id = 26475, .label = "Mono Output Mode", .name = "m_mono"};
        }
        make(inputRow(spec));

        // The order is fixed as left, right, blend, direct and then the column of controls. The
        // blend knob goes between right and direct, although it is the optional one.
        std::vector<Line> knobs = {block(26470, "Left Input Level"), block(26471, "Right Input Level")};
        if (c.blend) {
            knobs.push_back(block(26472, "Stereo Blend"));
        }
        knobs.push_back(block(26473, "Left Input Direct To Right"));
        std::vector<Line> column = {win(26474, wxALL, 5)};
        if (c.mono) {
            column.push_back(win(26475, wxALL, 5));
        }
        // The specification holds no text for this caption; `inputRow` adds it by itself, above
        // the selection and without a top border.
        column.push_back(text("Input Selection", wxLEFT | wxRIGHT | wxTOP, 5));
        column.push_back(win(26476, wxALL | wxALIGN_CENTER_HORIZONTAL, 5));
        knobs.push_back(columnOf(c.columnFlags, 5, column));
        EXPECT_EQ(hostOutline(), render({rowOf(wxALL, 5, knobs)}));

        Rows rows;
        // The expected values follow from the initial texts: "255" and "0" are taken as they are,
        // while the blend and direct knobs have no text and stay at the start value 127.
        for (const auto& [id, value] :
             {std::pair{26470, 255.0}, std::pair{26471, 0.0}, std::pair{26472, 127.0}, std::pair{26473, 127.0}}) {
            if (id == 26472 && !c.blend) {
                continue;
            }
            ExpectedWindow r;
            r.id = id;
            r.className = "wxtyColorKnob";
            r.value = value;
            // White is expected on both sides of every knob, including the two whose descriptions
            // ask for green and blue.
            r.foreground = kWhite;
            r.background = kWhite;
            rows.push_back(r);
        }
        ExpectedWindow useLeft;
        useLeft.id = 26474;
        useLeft.className = "wxCheckBox";
        useLeft.name = "m_use_left";
        useLeft.label = "Use Left as Right Dry";
        useLeft.value = 0;
        rows.push_back(useLeft);
        if (c.mono) {
            // Copied from the other check, so the class and the unchecked state 0 carry over and
            // only the id, name and label are replaced.
            ExpectedWindow mono = useLeft;
            mono.id = 26475;
            mono.name = "m_mono";
            mono.label = "Mono Output Mode";
            rows.push_back(mono);
        }
        ExpectedWindow inputCaption;
        inputCaption.id = wxID_STATIC;
        inputCaption.label = "Input Selection";
        rows.push_back(inputCaption);
        ExpectedWindow selection;
        selection.id = 26476;
        selection.className = "wxtyChoice";
        selection.name = "m_input_selection";
        // The description of the selection gives just an id and a name. The entries and the choice
        // of the first one as the default are supplied by `inputRow`.
        selection.items = Items{"Digital Input (normal)", "Analog Input (for cascade)"};
        selection.selection = "Digital Input (normal)";
        rows.push_back(selection);
        const auto mismatches = checkLayout(*host, rows);
        EXPECT_TRUE(mismatches.empty()) << describeMismatches(mismatches);
        // The rows above only describe windows that should be there, so the absence of an optional
        // control has to be checked separately by its id.
        EXPECT_EQ(host->FindWindow(26472) != nullptr, c.blend);
        EXPECT_EQ(host->FindWindow(26475) != nullptr, c.mono);
    }
}

// ---- Boxes and members --------------------------------------------------

// A box inside a box: the inner one is a child of the outer box, its sizer
// goes into the outer box's sizer and both are kept; the inner sizer may be
// left empty for filling later.
TEST_F(TestEditorBlocksTest, NestedBoxKeepsItsBoxAndSizer) {
    // `member` keeps the static box and `sizer` keeps the sizer that lays out its content; they
    // are two different objects and are stored separately. The outer box asks only for the first,
    // the inner one for both.
    make(box({.caption = "Hall L Controls",
              .orientation = wxVERTICAL,
              .flags = wxALL,
              .border = 5,
              .member = probe(&ProbePanel::box)},
             {knobBlock({.id = 26480, .caption = "Time"}), box({.caption = "The Rest of the Hall Controls",
                                                                .orientation = wxVERTICAL,
                                                                .flags = wxALL,
                                                                .border = 5,
                                                                .member = probe(&ProbePanel::innerBox),
                                                                .sizer = probe(&ProbePanel::innerSizer)},
                                                               {})}));
    // A second box beside the first, with no member named, a different orientation and a bare
    // spacer inside, so the outline also shows that neighbouring boxes do not mix their settings
    // or content.
    make(box({.caption = "Plate Controls", .orientation = wxHORIZONTAL, .flags = wxALL | wxEXPAND, .border = 0},
             {spacer(10, 20, wxALL, 0)}));

    EXPECT_EQ(hostOutline(),
              render({boxOf("Hall L Controls", wxVERTICAL, wxALL, 5,
                            {columnOf(wxALL, 0,
                                      {win(26480, wxALL | wxALIGN_CENTER_HORIZONTAL, 0),
                                       text("Time", wxALL | wxALIGN_CENTER_HORIZONTAL, 5)}),
                             boxOf("The Rest of the Hall Controls", wxVERTICAL, wxALL, 5, {})}),
                      boxOf("Plate Controls", wxHORIZONTAL, wxALL | wxEXPAND, 0, {{"spacer 10x20", wxALL, 0}})}));

    ASSERT_NE(panel->box, nullptr);
    ASSERT_NE(panel->innerBox, nullptr);
    ASSERT_NE(panel->innerSizer, nullptr);
    EXPECT_EQ(panel->box->GetParent(), host);
    // Controls in a box are children of the box window itself, not of the host, and this holds at
    // each level: the inner box and the knob both have the outer box as parent.
    EXPECT_EQ(panel->innerBox->GetParent(), panel->box);
    EXPECT_EQ(panel->innerSizer->GetStaticBox(), panel->innerBox);
    EXPECT_EQ(panel->innerSizer->GetOrientation(), wxVERTICAL);
    EXPECT_EQ(panel->innerSizer->GetItemCount(), 0u);
    EXPECT_EQ(host->FindWindow(26480)->GetParent(), panel->box);
    // No id or name can be seen in the descriptions, so the boxes get the toolkit's defaults: the
    // name "groupBox" and an automatically assigned id, which is negative.
    for (const wxStaticBox* made : {panel->box, panel->innerBox}) {
        EXPECT_EQ(made->GetName(), "groupBox");
        EXPECT_LT(made->GetId(), 0);
    }
}

// The walk stores a window in the panel member its node names, and in no
// other.
TEST_F(TestEditorBlocksTest, WindowsAreKeptInThePanelMembersTheyName) {
    // The pointers are read before anything is built, so the checks at the end can tell whether
    // the walk touched a member that no node named.
    wxtyChoice* const assign2 = panel->m_control2_assign;
    wxCheckBox* const runTimer = panel->m_run_timer;
    make(choice({.id = 26490,
                 .entries = kControlAssignList,
                 .initial = "Size",
                 .member = &TY261_Test_Editor::m_control1_assign}));
    make(check({.id = 26491, .label = "Force", .member = &TY261_Test_Editor::forceOnAlgChangeCheck}));
    // The text and slider nodes are written out directly with their `kind`, without a maker, which
    // shows that storing the window depends on the node's `member` and not on the maker used.
    make({.kind = Kind::text, .id = 26492, .member = &TY261_Test_Editor::m_timer_text_2});
    make({.kind = Kind::slider, .id = 26493, .maximum = 255, .member = &TY261_Test_Editor::m_timer_slider_3});

    EXPECT_EQ(panel->m_control1_assign, host->FindWindow(26490));
    EXPECT_EQ(panel->forceOnAlgChangeCheck, host->FindWindow(26491));
    EXPECT_EQ(panel->m_timer_text_2, host->FindWindow(26492));
    EXPECT_EQ(panel->m_timer_slider_3, host->FindWindow(26493));
    // Checks the content too: the window now behind the member is the one built here, with "Size"
    // selected by its text.
    EXPECT_EQ(panel->m_control1_assign->GetStringSelection(), "Size");
    // Members nobody named keep their windows.
    EXPECT_EQ(panel->m_control2_assign, assign2);
    EXPECT_EQ(panel->m_run_timer, runTimer);
    EXPECT_EQ(panel->m_control2_assign->GetId(), 26192);
}

// ---- Entry lists --------------------------------------------------------

Items itemsOfList(Entries entries) {
    Items items;
    // Each entry becomes a `wxString`, so the lists are later compared by their text and not by
    // the addresses of the literals.
    for (const char* entry : entries) {
        items.emplace_back(entry);
    }
    return items;
}

// A plain `TEST` without the fixture, as reading the lists needs no window.
TEST(TestEditorEntryLists, ListsHoldTheirEntriesInOrder) {
    // The texts are repeated in full because choices select their initial entry by exact text:
    // changing an entry, even the trailing blank in "Low Shelf ", would stop a matching initial
    // text from being found. The order counts as well, since it decides the selection index. The
    // list with "Peaking" adds that entry at the end, so the first six keep the same indices in
    // both filter lists.
    const std::pair<Entries, Items> lists[] = {
        {kInputSelectionList, {"Digital Input (normal)", "Analog Input (for cascade)"}},
        {kTimeWarpList, {"Cubic", "Quadratic", "Linear", "Inv. Quad", "Inv. Cubic"}},
        {kFilterTypeList, {"Off-Bypassed", "Low Pass", "High Pass", "Low Shelf ", "High Shelf", "Band Pass"}},
        {kFilterTypeWithPeakingList,
         {"Off-Bypassed", "Low Pass", "High Pass", "Low Shelf ", "High Shelf", "Band Pass", "Peaking"}},
        {kTremoloShapeList, {"Opto", "Smooth", "Square", "Attack", "Reverse"}},
        {kControlAssignList,
         {"Bass", "Output", "Diffusion", "Reverb Mod Depth", "Mod Rate", "Pre-Delay Feedback", "Pre-Delay Mod Depth",
          "Size", "Engine Param 1", "Engine Param 2", "Engine Param 3", "Engine Param 4", "Engine Param 5",
          "Engine Default Control"}},
    };
    for (const auto& [list, expected] : lists) {
        EXPECT_EQ(itemsOfList(list), expected);
    }
}

}  // namespace
}  // namespace orvel::engineering::layout
