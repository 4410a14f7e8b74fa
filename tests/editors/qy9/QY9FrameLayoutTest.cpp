// The synth editor's page frame: the scrolled window and its set-up, the
// twenty-one section panels in their order with titles, backgrounds, header
// switches and the one reset link, how each sits in its row, and the master
// section's ten knobs with their labels, start values and tips.

#include "QY9LayoutRows.h"
#include "QY9TestRig.h"
#include "support/LayoutCheck.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyCustomPanel.h"

#include <gtest/gtest.h>
#include <wx/sizer.h>
#include <wx/tooltip.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

using namespace orvel::qy9;
using orvel::test::checkLayout;
using orvel::test::describeMismatches;
using orvel::test::ExpectedWindow;
using orvel::test::qy9rows::kKnobColour;
using orvel::test::qy9rows::kPanelGrey;
using orvel::test::qy9rows::kProcessorGreen;
using orvel::test::qy9rows::kTextColour;
using orvel::test::qy9rows::kVoiceBlue;
using Rows = std::vector<ExpectedWindow>;

// Builds the editor with no device and compares its windows with tables of expected rows.
// kSections is the shared table: the header test turns each entry into an ExpectedWindow for
// checkLayout, and the row test walks the same entries in step with the page's sizers. Both index
// it by Section value, so an entry's position counts as much as its text. The remaining tests look
// at the scrolled window and at the inside of the master section. Each test calls construct first,
// because the editor's members are read directly afterwards.
struct SectionRow {
    const char* title;
    wxColour background;
    bool hasSwitch;
    bool hasReset;
    // How the section sits in its row: stretched to the row's height, or
    // centred vertically; rows 1-5 stand alone in the page's column.
    int flag;
};

// An entry's index is its Section value: entry 5, "Processor 1 - Distortion", is looked up through
// sectionId(static_cast<Section>(5)). A new section therefore goes in at its enum position, and
// rowSizes in the row test has to grow with it.
const SectionRow kSections[] = {
    {"Master Controls", kPanelGrey, false, true, 0},
    {"Voice 1", kVoiceBlue, true, false, 0},
    {"Voice 2", kVoiceBlue, true, false, 0},
    {"Voice 3", kVoiceBlue, true, false, 0},
    {"Voice 4", kVoiceBlue, true, false, 0},
    {"Processor 1 - Distortion", kProcessorGreen, true, false, wxEXPAND},
    {"Processor 1 - Filtering", kProcessorGreen, true, false, wxALIGN_CENTER_VERTICAL},
    {"Mix 1", kProcessorGreen, true, false, wxALIGN_CENTER_VERTICAL},
    {"Processor 2 - Distortion", kProcessorGreen, true, false, wxEXPAND},
    {"Processor 2 - Filtering", kProcessorGreen, true, false, wxEXPAND},
    {"Mix 2", kProcessorGreen, true, false, wxEXPAND},
    {"Envelope 1", kPanelGrey, false, false, wxEXPAND},
    {"Envelope 2", kPanelGrey, false, false, wxEXPAND},
    {"LFO 1 & 2", kPanelGrey, false, false, wxALIGN_CENTER_VERTICAL},
    {"Sequencer 1", kPanelGrey, false, false, wxEXPAND},
    {"Sequencer 2", kPanelGrey, false, false, wxEXPAND},
    {"Pitch Detector", kPanelGrey, false, false, wxEXPAND},
    {"Harmony", kPanelGrey, false, false, wxEXPAND},
    {"Knob Assignment", kPanelGrey, false, false, wxEXPAND},
    {"External Control", kPanelGrey, true, false, wxEXPAND},
    {"Routing & Options", kPanelGrey, false, false, wxEXPAND},
};
// Keeps the loops up to kSectionCount inside the table. It compares the count alone; two entries
// in the wrong order show up only when the tests run.
static_assert(std::size(kSections) == kSectionCount);

class QY9FrameLayoutTest : public orvel::test::QY9Rig {};

TEST_F(QY9FrameLayoutTest, SectionsStandInTableOrderWithTheirHeaders) {
    construct(nullptr);
    Rows rows;
    ExpectedWindow scrolledRow;
    scrolledRow.id = kScrolledWindow;
    scrolledRow.className = "wxtyScrolledWindow";
    // The section rows below give this name as their parent.
    scrolledRow.name = "scrolledWindow";
    rows.push_back(scrolledRow);
    for (int s = 0; s < kSectionCount; ++s) {
        const SectionRow& row = kSections[s];
        ExpectedWindow r;
        r.id = sectionId(static_cast<Section>(s));
        r.className = "wxtyCustomPanel";
        r.parent = "scrolledWindow";
        r.label = row.title;
        r.background = row.background;
        r.hasSwitch = row.hasSwitch;
        r.hasResetLink = row.hasReset;
        rows.push_back(r);
    }
    const auto mismatches = checkLayout(*editor, rows);
    EXPECT_TRUE(mismatches.empty()) << describeMismatches(mismatches);
    // The editor's own pointers must be the windows found by id, or code using sections[s] would
    // act on another panel than the one checked above.
    for (int s = 0; s < kSectionCount; ++s) {
        EXPECT_EQ(editor->sections[s], editor->FindWindow(sectionId(static_cast<Section>(s)))) << s;
    }
}

// Rows 1-5 stand in the page's column; from row 6 on each row is a
// horizontal sizer of its sections, stretched or centred as the table says.
TEST_F(QY9FrameLayoutTest, RowsGroupTheirSectionsAndPlaceThem) {
    construct(nullptr);
    wxSizer* column = editor->scrolled->GetSizer();
    ASSERT_NE(column, nullptr);
    // Sections per row: five single ones, then 3 + 3 + 3 + 2 + 3 + 2, which makes 21.
    const std::vector<std::size_t> rowSizes = {1, 1, 1, 1, 1, 3, 3, 3, 2, 3, 2};
    ASSERT_EQ(column->GetItemCount(), rowSizes.size());
    std::size_t section = 0;
    for (std::size_t r = 0; r < rowSizes.size(); ++r) {
        SCOPED_TRACE("row " + std::to_string(r + 1));
        wxSizerItem* item = column->GetItem(r);
        // The first five column items hold a panel directly, so they have no inner sizer to ask
        // for.
        if (r < 5) {
            EXPECT_EQ(item->GetWindow(), editor->sections[section]);
            ++section;
            continue;
        }
        wxSizer* row = item->GetSizer();
        ASSERT_NE(row, nullptr);
        ASSERT_EQ(row->GetItemCount(), rowSizes[r]);
        // The section index runs on across rows: row 6 starts at section 5 and row 7 at section 8.
        for (std::size_t i = 0; i < rowSizes[r]; ++i, ++section) {
            wxSizerItem* placed = row->GetItem(i);
            EXPECT_EQ(placed->GetWindow(), editor->sections[section]) << kSections[section].title;
            const int flag = kSections[section].flag;
            // Only the two placement bits are compared, so other sizer flags on the item don't
            // matter here.
            EXPECT_EQ(placed->GetFlag() & (wxEXPAND | wxALIGN_CENTER_VERTICAL), flag) << kSections[section].title;
            EXPECT_EQ(placed->GetProportion(), 0);
            EXPECT_EQ(placed->GetBorder(), 0);
        }
    }
    // Catches a rowSizes table that adds up to less than the number of sections.
    EXPECT_EQ(section, static_cast<std::size_t>(kSectionCount));
}

TEST_F(QY9FrameLayoutTest, ScrolledWindowScrollsInTensAndKeepsItsMinimumSize) {
    construct(nullptr);
    int x = 0;
    int y = 0;
    editor->scrolled->GetScrollPixelsPerUnit(&x, &y);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 10);
    EXPECT_EQ(editor->scrolled->GetMinSize(), wxSize(800, 1600));
}

TEST_F(QY9FrameLayoutTest, MasterSectionHoldsTenKnobsWithTheirLabels) {
    construct(nullptr);
    // Labels as shown: the long ones wrapped at 50 or 60 pixels.
    struct Knob {
        const char* label;
        const char* start;
    };
    const Knob knobs[] = {
        {"Input 1\nGain", "127"},           {"Input 2\nGain", "127"},  {"Master\nDepth", "127"},
        {"ENV       LFO\nMod Source", "0"}, {"Bass", "127"},           {"Treble", "127"},
        {" DRY     WET \nMix", "127"},      {"Lo-Retain\n(WET)", "0"}, {"Output\nVolume", "127"},
        {"Output\nBalance", "127"},
    };
    Rows rows;
    // Each knob adds two rows, itself and then its label, so the ten knobs give twenty.
    for (std::size_t i = 0; i < std::size(knobs); ++i) {
        ExpectedWindow knob;
        knob.id = kMasterKnob + static_cast<int>(i);
        knob.className = "wxtyColorKnob";
        knob.parent = "Master Controls";
        knob.size = wxSize(60, 50);
        knob.range = std::pair{0.0, 254.0};
        // The start text serves twice, parsed as the knob's value and unchanged as its tip: "127"
        // gives 127.0 and the tip "127".
        knob.value = std::stod(knobs[i].start);
        knob.toolTip = knobs[i].start;
        knob.foreground = kKnobColour;
        knob.background = kKnobColour;
        rows.push_back(knob);
        ExpectedWindow label;
        label.id = wxID_STATIC;
        label.className = "wxtyStaticText";
        label.name = "staticText";
        label.parent = "Master Controls";
        // The label's tip is "127" even beside the two knobs that start at 0.
        label.toolTip = "127";
        label.label = knobs[i].label;
        label.foreground = kTextColour;
        rows.push_back(label);
    }
    const auto mismatches = checkLayout(*editor->sections[kMasterSection], rows);
    EXPECT_TRUE(mismatches.empty()) << describeMismatches(mismatches);
    // Stops here when there is no tip, since the next line reads through the pointer.
    ASSERT_NE(editor->sections[kMasterSection]->GetToolTip(), nullptr);
    EXPECT_EQ(editor->sections[kMasterSection]->GetToolTip()->GetTip(), "Master Controls");

    // The 5 x 5 spacer stands between the second and the third column.
    wxSizer* content = editor->sections[kMasterSection]->GetSizer()->GetItem(1)->GetSizer();
    ASSERT_NE(content, nullptr);
    // Ten knobs and one spacer; the spacer at index 2 moves what follows it up by one.
    ASSERT_EQ(content->GetItemCount(), 11u);
    EXPECT_TRUE(content->GetItem(2)->IsSpacer());
    EXPECT_EQ(content->GetItem(2)->GetSpacer(), wxSize(5, 5));
    // Knob i has the id kMasterKnob + i, and master[i] must be that same window.
    for (std::size_t i = 0; i < editor->master.size(); ++i) {
        EXPECT_EQ(editor->master[i], editor->FindWindow(kMasterKnob + static_cast<int>(i))) << i;
    }
}

}  // namespace
