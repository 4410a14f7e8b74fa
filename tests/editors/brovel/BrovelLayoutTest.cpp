// The compressor editor's page frame and its "Compressor/Expander" panel as
// construction leaves them: every window of the top row and both compressor
// rows against one table (ids with the more buttons' exceptions, classes,
// parents, window names, sizes, start values and tips, colours, labels), the
// drawn widgets' own set-up, the hidden input readouts, the frame around the
// panels with and without the hub header, the 116 kept members, and row B
// laid out like row A except where it is meant to differ.

#include "BrovelLayoutRows.h"
#include "BrovelTestRig.h"
#include "editors/brovel/BrovelLayout.h"
#include "editors/kit/HubEditorHeaderPanel.h"
#include "sim/EmulatedHub.h"
#include "support/LayoutCheck.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyCompressorGraph.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSingleSlider.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyInfo.h"
#include "widgets/wxtyRangeKnob.h"
#include "widgets/wxtyStatusLabel.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace orvel::brovel;
using namespace orvel::test::brovelrows;
using orvel::test::BrovelRig;
using orvel::test::checkLayout;
using orvel::test::describeMismatches;
using orvel::test::ExpectedWindow;
using Rows = std::vector<ExpectedWindow>;

// The page built alone on a plain panel: what the construction pass leaves,
// before the lists and start values.
class BrovelLayoutTest : public ::testing::Test {
protected:
    // The page is a child of the frame and the built windows hang below the page, so destroying
    // the frame removes them all. The frame is never shown, so the tests see sizes and flags as
    // set and not as a visible layout pass would change them.
    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "brovel layout");
        page = new wxPanel(frame);
        buildBrovelLayout(*page, c);
    }
    void TearDown() override {
        frame->Destroy();
        // Destroy on a frame only queues it for deletion; the idle pass carries the deletion out,
        // so no window of one test is still alive in the next.
        wxTheApp->ProcessIdle();
    }

    wxFrame* frame = nullptr;
    wxPanel* page = nullptr;
    // Holds plain pointers to windows that the page owns. They are valid from the end of SetUp
    // until TearDown.
    BrovelControls c;
};

// Expected rows for the panel itself and everything above the two compressor rows: 9 fixed rows, 8
// for each of the two channels and 8 for the input gains and the gate, 33 in all.
Rows topRowRows() {
    ExpectedWindow compPanel;
    compPanel.id = kCompPanelId;
    compPanel.className = "wxtyCustomPanel";
    compPanel.name = "m_comp_panel";
    // The panel's parent is given by window name, while the rows inside the panel name theirs by
    // kCompPanel, which is this panel's label and not its window name "m_comp_panel".
    compPanel.parent = "scrolledWindow";
    compPanel.label = kCompPanel;
    compPanel.background = kPanelGrey;
    compPanel.hasSwitch = false;
    compPanel.hasResetLink = true;
    Rows rows{
        compPanel,
        caption("Configuration"),
        choice(kCompConfigId, {200, 100}, "m_comp_config"),
        caption("Band Split Frequency"),
        choice(kBandSplitId, {135, 22}, "m_band_split"),
        caption("I/O Routing Option"),
        choice(kRoutingOptionId, {135, 22}, "m_routing_option"),
        colourKnob(kAbCrossfadeId, "0", "m_ab_crossfade"),
        caption("A               B\nCrossfade"),
    };
    const char* const letters[] = {"A", "B", "O"};
    for (int channel = 0; channel < 2; ++channel) {
        const int graphId = channel == 0 ? kChannel1GraphId : kChannel2GraphId;
        // The blank at the end of "Channel 1 " is part of the expected text; "Channel 2" has none.
        rows.push_back(caption(channel == 0 ? "Channel 1 " : "Channel 2"));
        rows.push_back(graphRow(graphId));
        for (int m = 0; m < 3; ++m) {
            // The three meters take the ids straight after their graph: graph + 1 for A, + 2 for B
            // and + 3 for O. Inserting an id between them in the layout breaks this sum.
            rows.push_back(meter(graphId + 1 + m));
            rows.push_back(caption(letters[m]));
        }
    }
    rows.push_back(colourKnob(kInput1GainId, "127", "m_input1_gain"));
    rows.push_back(caption("Input 1 Gain"));
    rows.push_back(readout(kInput1GainReadoutId, {50, 20}));
    rows.push_back(colourKnob(kInput2GainId, "127", "m_input2_gain"));
    rows.push_back(caption("Input 2 Gain"));
    rows.push_back(readout(kInput2GainReadoutId, {50, 20}));
    rows.push_back(colourKnob(kGateId, "0", "m_gate"));
    rows.push_back(caption("Gate Threshold"));
    return rows;
}

// One knob with its caption and readout, described once for both compressor rows. Row B's ids are
// idA plus kCompRowStride, and the readout's id is the knob's plus 1.
struct KnobColumn {
    int idA;
    const char* name;  // without the row's ending
    const char* caption;
    const char* start;
};
const KnobColumn kKnobColumns[] = {
    {kCompThresholdAId, "m_comp_threshold", "Threshold", "0"},
    {kCompRatioAId, "m_comp_ratio", "Ratio", "0"},
    {kCompAttackAId, "m_comp_attack", "Attack", "127"},
    {kCompReleaseAId, "m_comp_release", "Release", "127"},
    {kCompMixAId, "m_comp_mix", "Blend", "254"},
    {kCompOutputGainAId, "m_comp_output_gain", "Output Gain", "64"},
    {kCompScHpAId, "m_comp_sc_hp", "Side Chain HP", "254"},
    {kCompScLpAId, "m_comp_sc_lp", "Side Chain LP", "254"},
};

// Expected rows for one compressor, 39 of them: 11 up to the look-ahead spin, 3 for each of the 8
// knob columns and 4 for the makeup gain. Row 0 is A with a shift of 0, row 1 is B with a shift of
// one stride, and the name ending follows the same choice.
Rows compressorRows(int row) {
    const int shift = row * kCompRowStride;
    const wxString end = row == 0 ? "_a" : "_b";
    auto name = [&](const char* stem) { return wxString(stem) + end; };
    // The more buttons have an id constant each and are not reached by adding the shift, unlike
    // the other numbered windows of the row.
    ExpectedWindow more = windowRow(row == 0 ? kCompTypeMoreAId : kCompTypeMoreBId, "wxtyMoreButton", {22, 8});
    more.foreground = kYellow;
    more.background = kFill;
    ExpectedWindow spin = windowRow(kLaDelayAId + shift, "wxtyCustomSpin", {60, 22}, name("m_la_delay"));
    spin.range = {0.25, 2};
    spin.value = 2;  // spins start at their maximum
    spin.foreground = kWhite;
    spin.background = kFill;
    Rows rows{
        caption(row == 0 ? "Compressor A" : "Compressor B"),
        toggle(kEnableAId + shift, "Enable", {70, 22}, name("m_enable")),
        toggle(kMuteAId + shift, "Mute", {70, 22}, name("m_mute")),
        caption("Type"),
        more,
        choice(kCompTypeAId + shift, {120, 22}, name("m_comp_type")),
        caption("Soft Knee"),
        choice(kCompKneeWidthAId + shift, {80, 44}, name("m_comp_knee_width")),
        caption("Look Ahead"),
        toggle(kLaEnableAId + shift, "On", {60, 22}, name("m_la_enable")),
        spin,
    };
    for (const KnobColumn& k : kKnobColumns) {
        rows.push_back(rangeKnob(k.idA + shift, k.start, name(k.name)));
        rows.push_back(caption(k.caption));
        rows.push_back(readout(k.idA + 1 + shift, {70, 22}));
    }
    rows.push_back(caption("Makeup Gain"));
    rows.push_back(toggle(kMugEnableAId + shift, "Auto", {40, 20}, name("m_mug_enable")));
    ExpectedWindow slider = windowRow(kMugAdjustAId + shift, "wxtyCustomSingleSlider", {90, 20}, name("m_mug_adjust"));
    // The slider colour is one of the few things that depend on the row and not on the shift: blue
    // for A, red for B.
    slider.foreground = row == 0 ? wxColour(0, 128, 255) : wxColour(255, 16, 16);
    rows.push_back(slider);
    rows.push_back(readout(kMugAdjustAReadoutId + shift, {50, 22}, kYellow));
    return rows;
}

TEST_F(BrovelLayoutTest, CompressorPanelMatchesItsTable) {
    // The whole table has 33 rows for the top and 2 times 39 for the compressors, 111 together.
    // The check starts at the scrolled window, one level above the panel, because the panel has a
    // row of its own.
    Rows table = topRowRows();
    for (int r = 0; r < 2; ++r) {
        Rows rows = compressorRows(r);
        table.insert(table.end(), rows.begin(), rows.end());
    }
    const auto mismatches = checkLayout(*c.m_scrolled_window, table);
    EXPECT_TRUE(mismatches.empty()) << describeMismatches(mismatches);
}

TEST_F(BrovelLayoutTest, DrawnWidgetsStartAsConstructionLeavesThem) {
    // Range knobs: full ranges, values from their start texts, white when
    // the lists have not yet set the red flag.
    wxtyRangeKnob* const knobs[] = {c.m_comp_threshold_a, c.m_comp_ratio_a,       c.m_comp_attack_a, c.m_comp_release_a,
                                    c.m_comp_mix_a,       c.m_comp_output_gain_a, c.m_comp_sc_hp_a,  c.m_comp_sc_lp_a};
    // Same order as knobs above; the two arrays are read with one index. The numbers are those of
    // the start texts in kKnobColumns.
    const double starts[] = {0, 0, 127, 127, 254, 64, 254, 254};
    for (int row = 0; row < 2; ++row) {
        for (std::size_t i = 0; i < std::size(knobs); ++i) {
            // Row B's knob is looked up by row A's id plus the stride, so this also checks the id
            // spacing. The cast gives null both for an id that is not found and for a window of
            // another class, and the assert stops either.
            auto* knob = dynamic_cast<wxtyRangeKnob*>(page->FindWindow(knobs[i]->GetId() + row * kCompRowStride));
            ASSERT_NE(knob, nullptr);
            SCOPED_TRACE(knob->GetName().ToStdString());
            EXPECT_EQ(knob->GetValue(), starts[i]);
            EXPECT_EQ(knob->GetRangeStart(), 0);
            EXPECT_EQ(knob->GetRangeEnd(), 254);
            EXPECT_FALSE(knob->IsLinked());
        }
    }
    for (wxtyCustomSingleSlider* slider : {c.m_mug_adjust_a, c.m_mug_adjust_b}) {
        // This is the value of the bare layout. Filling the lists later moves the slider to 113,
        // which the lists test checks.
        EXPECT_EQ(slider->GetValue(), 127);
        EXPECT_EQ(slider->GetWindowStyleFlag() & 0xff, 4);
    }
    // The look-ahead spins show their top, 2 ms, until the first refresh.
    for (wxtyCustomSpin* spin : {c.m_la_delay_a, c.m_la_delay_b}) {
        EXPECT_EQ(spin->GetValue(), 2);
        EXPECT_EQ(spin->GetMin(), 0.25);
    }
    // The input readouts are hidden and take no room beside their captions;
    // everything else shows.
    for (wxtyStatusLabel* hidden : {c.m_input1_gain_readout, c.m_input2_gain_readout}) {
        EXPECT_FALSE(hidden->IsShown());
        // Asks the sizer item as well as the window, because an item with
        // wxRESERVE_SPACE_EVEN_IF_HIDDEN reports itself as shown and keeps its room although its
        // window is hidden.
        wxSizerItem* item = hidden->GetContainingSizer()->GetItem(hidden);
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->IsShown());
    }
    wxWindow* const visible[] = {c.m_comp_config, c.m_channel1_graph, c.m_gate, c.m_comp_sc_lp_b,
                                 c.m_mug_adjust_b_readout};
    for (wxWindow* shown : visible) {
        // IsShown looks at the window's own flag, so it is true here even though the frame was
        // never shown. IsEnabled also takes the parents into account, so a disabled panel would
        // fail the next line.
        EXPECT_TRUE(shown->IsShown());
        EXPECT_TRUE(shown->IsEnabled());
    }
}

// The shape of a sizer tree: one line per item, indented by depth; boxes
// with orientation, flags and border, windows with their id relative to
// the row's first id (more buttons by name) and their placement.
void outline(const wxSizer& sizer, int base, int depth, std::vector<std::string>& lines) {
    for (const wxSizerItem* item : sizer.GetChildren()) {
        std::string line(static_cast<std::size_t>(depth) * 2, ' ');
        if (const wxSizer* nested = item->GetSizer()) {
            // A nested sizer that is not a box sizer also ends up as "column", since the cast
            // gives null.
            const auto* box = dynamic_cast<const wxBoxSizer*>(nested);
            line += box != nullptr && box->GetOrientation() == wxHORIZONTAL ? "row" : "column";
        } else if (const wxWindow* window = item->GetWindow()) {
            const int id = window->GetId();
            // These ids do not follow the stride, so their distance from base would differ between
            // the rows and show up as a false difference.
            if (id == kCompTypeMoreAId || id == kCompTypeMoreBId) {
                line += "more";
            } else if (id == wxID_STATIC) {
                // Captions share wxID_STATIC in both rows. Subtracting two different bases from it
                // would give two different numbers, so the id is left out.
                line += "text";
            } else {
                line += "window " + std::to_string(id - base);
            }
        } else {
            line += "spacer";
        }
        line += " flags " + std::to_string(item->GetFlag()) + " border " + std::to_string(item->GetBorder());
        lines.push_back(line);
        if (item->GetSizer() != nullptr) {
            outline(*item->GetSizer(), base, depth + 1, lines);
        }
    }
}

// Must produce exactly the text that outline writes, indentation included. If the format changes
// in one, it has to change in the other, or no expected line will match.
std::string flagsLine(const char* what, int flags, int border, int depth) {
    return std::string(static_cast<std::size_t>(depth) * 2, ' ') + what + " flags " + std::to_string(flags) +
           " border " + std::to_string(border);
}

TEST_F(BrovelLayoutTest, RowBDiffersFromRowAOnlyWhereMeantTo) {
    wxSizer* panelSizer = c.m_comp_panel->GetSizer();
    ASSERT_EQ(panelSizer->GetItemCount(), 2u);  // the top row and the compressor rows
    wxSizer* both = panelSizer->GetItem(1)->GetSizer();
    ASSERT_NE(both, nullptr);
    ASSERT_EQ(both->GetItemCount(), 2u);
    EXPECT_EQ(panelSizer->GetItem(1)->GetFlag(), wxLEFT | wxALIGN_CENTER_HORIZONTAL);
    EXPECT_EQ(panelSizer->GetItem(1)->GetBorder(), 5);

    // Each row's outline, ids relative to the row's first id.
    std::vector<std::string> rowA;
    std::vector<std::string> rowB;
    // The index is written as std::size_t because a plain 0 also converts to a null window or
    // sizer pointer, which makes the call to GetItem ambiguous.
    const wxSizer& sizerA = *both->GetItem(std::size_t{0})->GetSizer();
    const wxSizer& sizerB = *both->GetItem(std::size_t{1})->GetSizer();
    // outline lists only what is inside a sizer, so the line for the row's own box is added by
    // hand at depth 0 and its contents follow at depth 1.
    rowA.push_back(
        flagsLine("row", both->GetItem(std::size_t{0})->GetFlag(), both->GetItem(std::size_t{0})->GetBorder(), 0));
    outline(sizerA, kEnableAId, 1, rowA);
    rowB.push_back(
        flagsLine("row", both->GetItem(std::size_t{1})->GetFlag(), both->GetItem(std::size_t{1})->GetBorder(), 0));
    outline(sizerB, kEnableBId, 1, rowB);

    // Align: row B has one more empty box closing its left block.
    ASSERT_EQ(rowB.size(), rowA.size() + 1);
    std::vector<std::pair<std::string, std::string>> differences;
    std::size_t j = 0;
    bool skipped = false;
    for (std::size_t i = 0; i < rowA.size(); ++i, ++j) {
        // An extra line in B shows up as a mismatch where B repeats the line that A has just
        // passed. With A reading E, X and B reading E, E, X, the loop stands on X in A and the
        // second E in B; moving j once brings both to X. The flag allows this a single time, so a
        // second surplus line counts as a difference.
        if (!skipped && i > 0 && rowA[i] != rowB[j] && rowA[i - 1] == rowB[j]) {
            ++j;  // row B's second empty box
            skipped = true;
        }
        if (rowA[i] != rowB[j]) {
            differences.emplace_back(rowA[i], rowB[j]);
        }
    }
    EXPECT_TRUE(skipped) << "row B's second empty box";
    const int centreH = wxALL | wxALIGN_CENTER_HORIZONTAL;
    const int centreV = wxALL | wxALIGN_CENTER_VERTICAL;
    // Pairs of row A's line and row B's line, in the order in which outline meets them. The last
    // number of a flagsLine call is the depth, so moving a box to another level changes its line
    // as well.
    const std::vector<std::pair<std::string, std::string>> meant{
        // The row boxes.
        {flagsLine("row", wxLEFT | wxRIGHT, 2, 0), flagsLine("row", wxBOTTOM | wxLEFT | wxRIGHT, 2, 0)},
        // The box holding "Type" and the type choice, and the choice.
        {flagsLine("row", wxALL, 0, 2), flagsLine("row", centreH, 0, 2)},
        {flagsLine("window 2", wxALL | wxALIGN_BOTTOM, 1, 3), flagsLine("window 2", centreV, 1, 3)},
        // The look-ahead column.
        {flagsLine("column", wxTOP | wxALIGN_CENTER_VERTICAL, 2, 3), flagsLine("column", centreV, 0, 3)},
        // The box around the knob block.
        {flagsLine("row", wxTOP | wxBOTTOM | wxLEFT | wxALIGN_CENTER_HORIZONTAL, 2, 2),
         flagsLine("row", centreH, 2, 2)},
    };
    // Comparing the full lists catches both a difference that is not meant and a meant one that
    // has vanished.
    EXPECT_EQ(differences, meant);
    // The outlines carry flags, borders and ids but no colours, so the slider colours are compared
    // on their own.
    EXPECT_EQ(c.m_mug_adjust_a->GetForegroundColour(), wxColour(0, 128, 255));
    EXPECT_EQ(c.m_mug_adjust_b->GetForegroundColour(), wxColour(255, 16, 16));
}

TEST_F(BrovelLayoutTest, FrameHoldsThePanelsInOrderAndAsksForItsMinimumSize) {
    wxSizer* top = page->GetSizer();
    ASSERT_EQ(top->GetItemCount(), 1u);
    EXPECT_EQ(top->GetItem(std::size_t{0})->GetWindow(), c.m_scrolled_window);
    // Only the wxEXPAND bit is tested, so other flags on the item do not matter.
    EXPECT_EQ(top->GetItem(std::size_t{0})->GetFlag() & wxEXPAND, wxEXPAND);
    EXPECT_EQ(top->GetItem(std::size_t{0})->GetBorder(), 0);
    EXPECT_EQ(c.m_scrolled_window->GetName(), "scrolledWindow");
    EXPECT_EQ(c.m_scrolled_window->GetId(), kScrolledWindowId);
    int x = 0;
    int y = 0;
    c.m_scrolled_window->GetScrollPixelsPerUnit(&x, &y);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 10);
    EXPECT_EQ(c.m_scrolled_window->GetMinSize(), wxSize(850, 3000));

    wxSizer* column = c.m_scrolled_window->GetSizer();
    ASSERT_EQ(column->GetItemCount(), 4u);
    EXPECT_EQ(column->GetItem(std::size_t{0})->GetWindow(), c.m_comp_panel);
    // The three items after the compressor panel must be sizers and not windows. The assert comes
    // first because the line after the loop goes through GetSizer.
    for (std::size_t i = 1; i < 4; ++i) {
        wxSizerItem* item = column->GetItem(i);
        ASSERT_NE(item->GetSizer(), nullptr);
        EXPECT_EQ(item->GetBorder(), 0);
    }
    EXPECT_EQ(column->GetItem(std::size_t{2})->GetSizer()->GetItemCount(), 0u);  // the empty box
}

// A name of its own for the tests that need the whole editor from BrovelRig and not the bare page
// of BrovelLayoutTest.
class BrovelEditorLayoutTest : public BrovelRig {};

TEST_F(BrovelEditorLayoutTest, KeepsAll116ControlsAndPutsTheHubHeaderFirst) {
    orvel::sim::EmulatedHub hub({{.port = 2, .productId = 252, .midiChannel = 4}});
    construct(&hub.hub());
    const auto& controls = static_cast<const BrovelControls&>(*editor);
    // Reads the controls as a row of kControlCount pointers, which works only while BrovelControls
    // begins with that many window pointers and nothing else between them. The static_cast has to
    // come first: it moves from the editor to its BrovelControls part, where the row begins.
    const auto* slots = reinterpret_cast<void* const*>(&controls);
    std::vector<const void*> seen;
    for (int i = 0; i < kControlCount; ++i) {
        EXPECT_NE(slots[i], nullptr) << "member " << i;
        seen.push_back(slots[i]);
    }
    // Sorting puts equal pointers side by side, which is what adjacent_find needs to notice a
    // window stored in two members.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end()) << "a window kept twice";

    wxSizer* top = editor->GetSizer();
    // Two items here against one on the plain page in the test above: the header takes the first
    // place and pushes the scrolled window to the second.
    ASSERT_EQ(top->GetItemCount(), 2u);
    EXPECT_EQ(top->GetItem(std::size_t{0})->GetWindow(), editor->GetHubHeader());
    EXPECT_EQ(top->GetItem(std::size_t{1})->GetWindow(), editor->m_scrolled_window);
    // At least and not exactly 3000, since the header adds its own height to that of the scrolled
    // window.
    EXPECT_GE(top->GetMinSize().GetHeight(), 3000);  // the size hints ask for the whole page
}

}  // namespace
