// The synth editor's last two rows as construction leaves them: the pitch
// detector, harmony, knob assignment, external control and routing
// sections, every control in creation order with its class, parent, size,
// colours and captions, the spin controls' ranges, steps and start texts,
// the pointers the editor keeps, each section's sizer tree with its
// placements (the pitch detector's own header row included), and the
// external-control switch over its twelve fields.

#include "QY9LayoutRows.h"
#include "QY9SizerOutline.h"
#include "QY9TestRig.h"
#include "support/LayoutCheck.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomPanel.h"

#include <gtest/gtest.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

using namespace orvel::qy9;
using orvel::test::checkLayout;
using orvel::test::describeMismatches;
using orvel::test::describeSizer;
using orvel::test::ExpectedWindow;
using orvel::test::kCentreH;
using orvel::test::kCentreV;
using orvel::test::outlineColumn;
using orvel::test::OutlineNode;
using orvel::test::outlineRow;
using orvel::test::outlineSpacer;
using orvel::test::outlineText;
using orvel::test::outlineWindow;
using orvel::test::renderOutline;
using orvel::test::qy9rows::append;
using orvel::test::qy9rows::choice;
using orvel::test::qy9rows::greySection;
using orvel::test::qy9rows::kTextColour;
using Rows = std::vector<ExpectedWindow>;

// Holds the page's last two rows, built offline, against expected data written in two forms: a
// flat list of windows in creation order, and nested outlines of each section's sizers. The
// section titles here serve both as the panels' labels and as the parent names in the window rows.
// The fixture constructs a new editor for each test, and its helpers reach a section's panel and
// turn its content row into text for comparison. Further tests follow the editor's kept pointers,
// push the spins past their limits and work the external-control switch.
const wxString kPitch = "Pitch Detector";
const wxString kHarmony = "Harmony";
const wxString kKnobs = "Knob Assignment";
const wxString kExternal = "External Control";
const wxString kRouting = "Routing & Options";

// A caption: left-aligned, white, no tip; `height` 20 where the Part fixes
// it (its width is the text's).
ExpectedWindow captionRow(const wxString& parent, const wxString& text) {
    ExpectedWindow r;
    // Captions carry the stock static id, so the rows tell them apart by text and parent; the
    // caption height test picks its windows by the same id.
    r.id = wxID_STATIC;
    r.className = "wxtyStaticText";
    r.name = "staticText";
    r.parent = parent;
    r.toolTip = "";
    r.label = text;
    r.foreground = kTextColour;
    return r;
}

// Describes a spin by its range and start value only. Step, digits, style flags and shown text are
// checked in SpinsKeepTheirRangesStepsAndStartTexts.
ExpectedWindow spinRow(int id, const wxString& parent, double minimum, double maximum, double value) {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtySpinCtrlDouble";
    r.name = "wxSpinCtrlDouble";
    r.parent = parent;
    r.range = std::pair{minimum, maximum};
    r.value = value;
    return r;
}

// The order of the rows is the expected creation order, each section's panel ahead of its
// children. In all there are 48 rows: 5 panels and the 43 controls counted in
// SectionsHoldTheirControlsInCreationOrder. Moving a control on the page means moving its row
// here, even if it looks the same on screen.
Rows controlSectionRows() {
    Rows rows = {greySection(kPitchDetectorSection, kPitch)};
    // The whole caption column comes before the whole choice column, so captions and choices do
    // not alternate here.
    for (const char* caption : {"Source", "Low Note", "High Note", "Mode"}) {
        rows.push_back(captionRow(kPitch, caption));
    }
    for (const int id : {kPitchInput, kPitchLowNote, kPitchHighNote, kPitchMode}) {
        rows.push_back(choice(id, kPitch, {180, 20}));
    }

    rows.push_back(greySection(kHarmonySection, kHarmony));
    for (const char* caption : {"Key", "Mode", "Interval 1", "Interval 2"}) {
        rows.push_back(captionRow(kHarmony, caption));
    }
    // After the four captions the controls follow line by line. The key's line also takes the
    // tuning caption, its spin and the unit, which brings the section to 4 + 7 = 11 children.
    append(rows, {choice(kHarmonyKey, kHarmony, {60, 20}), captionRow(kHarmony, "Tuning (440Hz)"),
                  spinRow(kHarmonyTuning, kHarmony, -100, 100, 0), captionRow(kHarmony, "cents"),
                  choice(kHarmonyMode, kHarmony, {150, 20}), choice(kHarmonyInterval1, kHarmony, {60, 20}),
                  choice(kHarmonyInterval2, kHarmony, {60, 20})});

    // Here each caption comes directly before its own choice, the order in which pairOutline
    // stacks them.
    append(rows, {greySection(kKnobAssignmentSection, kKnobs), captionRow(kKnobs, "Control 1 Knob Assign"),
                  choice(kKnob1Assign, kKnobs, {150, 20}), captionRow(kKnobs, "Control 2 Knob Assign"),
                  choice(kKnob2Assign, kKnobs, {150, 20})});

    // Column by column, each header above its three rows.
    rows.push_back(greySection(kExternalControlSection, kExternal, true));
    // Pairs each header with the id of the field below it. externalOutline walks the same four
    // columns in the same order, so a new or moved column has to be changed in both.
    const struct {
        const char* header;
        ExternalId which;
    } columns[] = {{"Control Source", kExternalSource},
                   {"Control Option", kExternalDestination},
                   {"Min (%)", kExternalMin},
                   {"Max (%)", kExternalMax}};
    for (const auto& column : columns) {
        rows.push_back(captionRow(kExternal, column.header));
        for (int row = 0; row < 3; ++row) {
            const int id = externalId(row, column.which);
            // The column decides the kind of control: two columns of choices, 21 pixels high where
            // the other sections use 20, and two of spins. Min starts at 0 and Max at 100, so a
            // new row spans the full range. With a header each, the four columns give 4 x (1 + 3)
            // = 16 children.
            switch (column.which) {
                case kExternalSource:
                    rows.push_back(choice(id, kExternal, {200, 21}));
                    break;
                case kExternalDestination:
                    rows.push_back(choice(id, kExternal, {180, 21}));
                    break;
                case kExternalMin:
                    rows.push_back(spinRow(id, kExternal, 0, 100, 0));
                    break;
                case kExternalMax:
                    rows.push_back(spinRow(id, kExternal, 0, 100, 100));
                    break;
            }
        }
    }

    append(rows, {greySection(kRoutingSection, kRouting), captionRow(kRouting, "Input Routing Option"),
                  choice(kRoutingOption, kRouting, {145, 20}), captionRow(kRouting, "Preset Recall State"),
                  choice(kOnOffStatus, kRouting, {145, 20})});
    return rows;
}

// ---- Expected sizer trees ------------------------------------------------------

std::vector<OutlineNode> pitchOutline() {
    // Captions keep to the right of their column and choices are centred in theirs; the two
    // columns have four items each, so caption and choice share a line by position alone.
    const int caption = wxALL | wxALIGN_RIGHT;
    const int choice = wxALL | kCentreH;
    return {
        outlineRow(wxLEFT | wxRIGHT | kCentreH, 5, {outlineSpacer(5, 10, wxALL | kCentreV, 5)}),
        outlineRow(wxALL | kCentreH, 5,
                   {outlineColumn(wxALL, 0,
                                  {outlineText("Source", caption, 1), outlineText("Low Note", caption, 1),
                                   outlineText("High Note", caption, 1), outlineText("Mode", caption, 1)}),
                    outlineColumn(wxALL, 0,
                                  {outlineWindow(kPitchInput, choice, 1), outlineWindow(kPitchLowNote, choice, 1),
                                   outlineWindow(kPitchHighNote, choice, 1), outlineWindow(kPitchMode, choice, 1)})}),
    };
}

// The second column is made of four rows, one for each caption in the first. Even a lone choice
// has a row of its own, while the first row holds four windows: key, tuning caption, spin and
// unit.
std::vector<OutlineNode> harmonyOutline() {
    const int column = wxALL | kCentreV;
    const int caption = wxALL | wxALIGN_RIGHT;
    const int inRow = wxALL | kCentreV;
    return {
        outlineColumn(column, 0,
                      {outlineText("Key", caption, 1), outlineText("Mode", caption, 1),
                       outlineText("Interval 1", caption, 1), outlineText("Interval 2", caption, 1)}),
        outlineColumn(column, 0,
                      {outlineRow(wxALL, 0,
                                  {outlineWindow(kHarmonyKey, inRow, 1), outlineText("Tuning (440Hz)", inRow, 2),
                                   outlineWindow(kHarmonyTuning, inRow, 1), outlineText("cents", inRow, 2)}),
                       outlineRow(wxALL, 0, {outlineWindow(kHarmonyMode, inRow, 1)}),
                       outlineRow(wxALL, 0, {outlineWindow(kHarmonyInterval1, inRow, 1)}),
                       outlineRow(wxALL, 0, {outlineWindow(kHarmonyInterval2, inRow, 1)})}),
    };
}

// Shared by the knob and routing sections, which both stack caption, choice, caption, choice in a
// single column. It returns a list with one node because content() describes the items inside the
// content row, not the row itself.
std::vector<OutlineNode> pairOutline(const char* first, int firstId, const char* second, int secondId) {
    return {outlineColumn(wxALL | kCentreV, 5,
                          {outlineText(first, wxALL, 0), outlineWindow(firstId, wxALL, 1),
                           outlineText(second, wxALL, 0), outlineWindow(secondId, wxALL, 1)})};
}

// Each column is a header and its three fields, top to bottom by external row. The windows are
// found by externalId, so a field placed in the wrong row or column shows up as a different id.
std::vector<OutlineNode> externalOutline() {
    std::vector<OutlineNode> columns;
    const struct {
        const char* header;
        ExternalId which;
    } headers[] = {{"Control Source", kExternalSource},
                   {"Control Option", kExternalDestination},
                   {"Min (%)", kExternalMin},
                   {"Max (%)", kExternalMax}};
    for (const auto& h : headers) {
        std::vector<OutlineNode> items = {outlineText(h.header, wxRIGHT | wxTOP | wxBOTTOM, 2)};
        for (int row = 0; row < 3; ++row) {
            items.push_back(outlineWindow(externalId(row, h.which), wxALL | kCentreH, 1));
        }
        columns.push_back(outlineColumn(wxRIGHT | wxBOTTOM, 5, items));
    }
    return columns;
}

// Every test here works on an editor without a device. The helpers assume that SetUp has already
// constructed it.
class QY9ControlLayoutTest : public orvel::test::QY9Rig {
protected:
    // Building anew for each test matters because some tests leave changes behind: spin values at
    // their minimum, a field disabled.
    void SetUp() override { construct(nullptr); }

    // The section value is the index into the editor's panels, and the stored pointer is
    // dereferenced without a check, so the section must have been built.
    wxtyCustomPanel& panel(Section section) const { return *editor->sections[section]; }

    // A section's content row (after the frame's header spacer), as text.
    std::string content(Section section) const {
        wxSizer* sizer = panel(section).GetSizer();
        // This holds for sections that use the frame's common header: a bare spacer, then the
        // content row. The pitch detector wraps its spacer in a row, so it is compared from its
        // top sizer and does not go through here.
        EXPECT_EQ(sizer->GetItemCount(), 2u);
        // The index is spelled as std::size_t because a literal 0 would also match GetItem's
        // window and sizer pointer overloads.
        EXPECT_TRUE(sizer->GetItem(std::size_t{0})->IsSpacer());
        const wxSizerItem* body = sizer->GetItem(std::size_t{1});
        EXPECT_EQ(body->GetFlag(), kCentreH | wxALL);
        EXPECT_EQ(body->GetBorder(), 5);
        auto* box = dynamic_cast<wxBoxSizer*>(body->GetSizer());
        // The ASSERT macros return void and cannot be used in a function that returns text. The
        // failure is added by hand, and the empty result then fails the caller's comparison as
        // well.
        if (box == nullptr) {
            ADD_FAILURE() << "no content row";
            return {};
        }
        EXPECT_EQ(box->GetOrientation(), wxHORIZONTAL);
        return describeSizer(*box);
    }
};

TEST_F(QY9ControlLayoutTest, SectionsHoldTheirControlsInCreationOrder) {
    // Compared with an empty string so that a failure prints the whole list of mismatches.
    EXPECT_EQ(describeMismatches(checkLayout(*editor->scrolled, controlSectionRows())), "");
    // 18 captions, 18 choices and 7 spin controls in all, nothing else.
    const struct {
        // By section, captions are 4 + 6 + 2 + 4 + 2 = 18, choices 4 + 4 + 2 + 6 + 2 = 18, and
        // spins 1 in harmony plus 6 in external control.
        Section section;
        std::size_t children;
    } counts[] = {{kPitchDetectorSection, 8},
                  {kHarmonySection, 11},
                  {kKnobAssignmentSection, 4},
                  {kExternalControlSection, 16},
                  {kRoutingSection, 4}};
    std::size_t all = 0;
    for (const auto& c : counts) {
        EXPECT_EQ(panel(c.section).GetChildren().GetCount(), c.children) << panel(c.section).GetLabel();
        all += c.children;
    }
    EXPECT_EQ(all, 18u + 18u + 7u);
}

// The captions of the first columns are 20 pixels high, level with the
// controls beside them.
TEST_F(QY9ControlLayoutTest, ColumnCaptionsAreTwentyPixelsHigh) {
    for (const Section section : {kPitchDetectorSection, kHarmonySection}) {
        int captions = 0;
        for (const wxWindow* child : panel(section).GetChildren()) {
            const wxString text = child->GetLabel();
            // Leaves out the controls themselves and the two captions inside the key's line, which
            // are not part of the first column.
            if (child->GetId() != wxID_STATIC || text == "Tuning (440Hz)" || text == "cents") {
                continue;
            }
            EXPECT_EQ(child->GetSize().y, 20) << text;
            ++captions;
        }
        // The loop would also pass if it matched no caption. Harmony has six captions and two are
        // skipped, so four must remain, as in the pitch detector.
        EXPECT_EQ(captions, 4) << panel(section).GetLabel();
    }
}

TEST_F(QY9ControlLayoutTest, KeptPointersReachTheirWindows) {
    // A pointer the editor keeps, with the id its window must have and the section whose panel
    // must be its direct parent.
    struct Kept {
        const wxWindow* window;
        int id;
        Section section;
    };
    // These 13 entries and the 12 added for the external rows make 25: all 18 choices and 7 spins,
    // everything in the five sections but captions.
    std::vector<Kept> kept = {
        {editor->pitch.input, kPitchInput, kPitchDetectorSection},
        {editor->pitch.lowNote, kPitchLowNote, kPitchDetectorSection},
        {editor->pitch.highNote, kPitchHighNote, kPitchDetectorSection},
        {editor->pitch.mode, kPitchMode, kPitchDetectorSection},
        {editor->harmony.key, kHarmonyKey, kHarmonySection},
        {editor->harmony.tuning, kHarmonyTuning, kHarmonySection},
        {editor->harmony.mode, kHarmonyMode, kHarmonySection},
        {editor->harmony.interval1, kHarmonyInterval1, kHarmonySection},
        {editor->harmony.interval2, kHarmonyInterval2, kHarmonySection},
        {editor->knob1Assign, kKnob1Assign, kKnobAssignmentSection},
        {editor->knob2Assign, kKnob2Assign, kKnobAssignmentSection},
        {editor->routingOption, kRoutingOption, kRoutingSection},
        {editor->onOffStatus, kOnOffStatus, kRoutingSection},
    };
    for (int row = 0; row < 3; ++row) {
        const ExternalRowControls& c = editor->external[row];
        kept.insert(kept.end(), {{c.source, externalId(row, kExternalSource), kExternalControlSection},
                                 {c.destination, externalId(row, kExternalDestination), kExternalControlSection},
                                 {c.min, externalId(row, kExternalMin), kExternalControlSection},
                                 {c.max, externalId(row, kExternalMax), kExternalControlSection}});
    }
    for (const Kept& k : kept) {
        // A null pointer ends the test here, before its id is read.
        ASSERT_NE(k.window, nullptr) << k.id;
        EXPECT_EQ(k.window->GetId(), k.id);
        // The parent is compared by address, so it must be the very panel the editor keeps for
        // that section.
        EXPECT_EQ(k.window->GetParent(), &panel(k.section)) << k.id;
    }
}

TEST_F(QY9ControlLayoutTest, SizerTreesPlaceEveryControl) {
    // The pitch detector builds its own header: its panel's sizer holds the
    // spacer's side-bordered row, then the content row.
    wxSizer* pitch = panel(kPitchDetectorSection).GetSizer();
    // Asserted because the sizer is dereferenced on the next line.
    ASSERT_NE(pitch, nullptr);
    EXPECT_EQ(describeSizer(*pitch), renderOutline(pitchOutline()));

    EXPECT_EQ(content(kHarmonySection), renderOutline(harmonyOutline()));
    EXPECT_EQ(content(kKnobAssignmentSection),
              renderOutline(pairOutline("Control 1 Knob Assign", kKnob1Assign, "Control 2 Knob Assign", kKnob2Assign)));
    EXPECT_EQ(content(kExternalControlSection), renderOutline(externalOutline()));
    EXPECT_EQ(content(kRoutingSection),
              renderOutline(pairOutline("Input Routing Option", kRoutingOption, "Preset Recall State", kOnOffStatus)));
}

// Whole-number spins: the tuning within ±100 cents, the percentages within
// 0-100; typed Enter reaches the handlers; the percentages show their start
// texts.
TEST_F(QY9ControlLayoutTest, SpinsKeepTheirRangesStepsAndStartTexts) {
    struct Spin {
        wxtySpinCtrlDouble* spin;
        double minimum;
        double maximum;
        const char* text;  // null: not checked
    };
    // The tuning's start text "0.0" is not held here: the constructor's later
    // steps set the spin's value, which shows it as "0".
    std::vector<Spin> spins = {{editor->harmony.tuning, -100, 100, nullptr}};
    // With the tuning spin this makes seven, every spin of these sections.
    for (const ExternalRowControls& row : editor->external) {
        spins.push_back({row.min, 0, 100, "0"});
        spins.push_back({row.max, 0, 100, "100"});
    }
    for (const Spin& s : spins) {
        SCOPED_TRACE(s.spin->GetId());
        EXPECT_DOUBLE_EQ(s.spin->GetIncrement(), 1);
        EXPECT_EQ(s.spin->GetDigits(), 0u);
        if (s.text != nullptr) {
            // The text has to be read before the limits are tried below, since those calls change
            // the value.
            EXPECT_EQ(s.spin->GetTextValue(), s.text);
        }
        // Masking leaves other style bits free to differ but requires both of these to be set.
        EXPECT_EQ(s.spin->GetWindowStyleFlag() & (wxSP_ARROW_KEYS | wxTE_PROCESS_ENTER),
                  wxSP_ARROW_KEYS | wxTE_PROCESS_ENTER);
        // One step past either end must stop at the limit: the tuning goes from 101 back to 100
        // and from -101 to -100, a percentage from 101 to 100 and from -1 to 0.
        s.spin->SetValue(s.maximum + 1);
        EXPECT_DOUBLE_EQ(s.spin->GetValue(), s.maximum);
        s.spin->SetValue(s.minimum - 1);
        EXPECT_DOUBLE_EQ(s.spin->GetValue(), s.minimum);
    }
}

TEST_F(QY9ControlLayoutTest, ExternalSwitchTurnsTheTwelveFieldsOffAndBackOn) {
    wxtyCustomPanel& external = panel(kExternalControlSection);
    // The test needs the section switched on to begin with, or turning it off would prove nothing.
    ASSERT_TRUE(external.IsOn());
    // One field is disabled before the switch is touched. Switching back on must restore each
    // field's earlier state, not simply enable all twelve.
    editor->external[1].max->Enable(false);
    external.SetOn(false);
    for (const ExternalRowControls& row : editor->external) {
        // The fields are of different classes, and a braced list in a range-for needs a single
        // element type, so each pointer is cast to the common base.
        for (const wxWindow* field :
             {static_cast<const wxWindow*>(row.source), static_cast<const wxWindow*>(row.destination),
              static_cast<const wxWindow*>(row.min), static_cast<const wxWindow*>(row.max)}) {
            EXPECT_FALSE(field->IsEnabled()) << field->GetId();
        }
    }
    external.SetOn(true);
    for (int row = 0; row < 3; ++row) {
        const ExternalRowControls& r = editor->external[row];
        EXPECT_TRUE(r.source->IsEnabled()) << row;
        EXPECT_TRUE(r.destination->IsEnabled()) << row;
        EXPECT_TRUE(r.min->IsEnabled()) << row;
        // Only the Max field of row 1 was disabled beforehand, so rows 0 and 2 expect true here
        // and row 1 expects false.
        EXPECT_EQ(r.max->IsEnabled(), row != 1) << row << ": the field disabled before stays so";
    }
}

}  // namespace
