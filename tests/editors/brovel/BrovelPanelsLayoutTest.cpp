// The six panels below the "Compressor/Expander" panel as construction
// leaves them: every window against one table (ids, classes, parents, window
// names, sizes, ranges, start values, tips, colours, labels, header flags),
// the sliders' own set-up, how each panel places its items, the two rows
// with the empty box between them, and the three panels the editor does not
// keep.

#include "BrovelLayoutRows.h"
#include "BrovelTestRig.h"
#include "editors/brovel/BrovelLayout.h"
#include "support/LayoutCheck.h"
#include "support/SizerOutline.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSingleSlider.h"
#include "widgets/wxtyCustomSpin.h"

#include <gtest/gtest.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace orvel::brovel;
using orvel::test::checkLayout;
using orvel::test::describeMismatches;
using orvel::test::ExpectedWindow;
using orvel::test::sizerOutline;
using Rows = std::vector<ExpectedWindow>;

using orvel::test::brovelrows::kCream;
using orvel::test::brovelrows::kFill;
using orvel::test::brovelrows::kPanelGrey;
using orvel::test::brovelrows::kWhite;

// Builds the row of a panel window. Each of the six is a direct child of the scrolled window, and
// its title doubles as the parent name that the rows of its items give. The size is left unset,
// since it comes from the panel's contents.
ExpectedWindow panel(int id, const wxString& title, const wxString& name, bool hasSwitch) {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyCustomPanel";
    r.name = name;
    r.parent = "scrolledWindow";
    r.label = title;
    r.toolTip = "";
    r.background = kPanelGrey;
    // Of the six panels, "Graphic EQ", "Parametric EQ" and "External Control" carry the switch;
    // they are also the ones the editor keeps as members.
    r.hasSwitch = hasSwitch;
    r.hasResetLink = false;
    return r;
}

// Builds the row of a caption. The captions all share wxID_STATIC, so the id cannot tell them
// apart: "Location" stands in two panels and differs by parent alone, and "Norm" and "Alt" stand
// twice in one panel.
ExpectedWindow captionIn(const wxString& parent, const wxString& text, const wxSize& size = wxDefaultSize) {
    ExpectedWindow r;
    r.id = wxID_STATIC;
    r.className = "wxtyStaticText";
    r.parent = parent;
    r.label = text;
    r.toolTip = "";
    r.foreground = kWhite;
    // wxDefaultSize means that the row makes no statement about the size, which then depends on
    // the font.
    if (size != wxDefaultSize) {
        r.size = size;
    }
    return r;
}

// Items and selections are the lists' business; the label stays whatever
// is selected.
ExpectedWindow choiceIn(int id, const wxString& parent, const wxSize& size, const wxString& name = "") {
    // The label set here is also spelled out in the outlines of EachPanelPlacesItsItems, so a new
    // one has to be entered in both places.
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyCustomChoice";
    r.name = name;
    r.parent = parent;
    r.size = size;
    r.label = "Pitch Detect Input 1";
    r.displayMode = 0;
    r.foreground = kWhite;
    r.background = kFill;
    return r;
}

// Builds the row of a toggle that starts at 0. The label belongs to that state: the On/Off toggle
// reads "Bypassed" at 0.
ExpectedWindow toggleIn(int id, const wxString& parent, const wxSize& size, const wxString& label,
                        const wxString& name = "") {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyCustomToggle";
    r.name = name;
    r.parent = parent;
    r.size = size;
    r.value = 0;
    r.label = label;
    r.foreground = kWhite;
    r.background = kFill;
    return r;
}

// Takes the value and the text separately because the two need not agree: the mid frequency spin
// holds 254 and shows "2500 Hz", while the bass spin holds 275 and shows "275 Hz".
ExpectedWindow spin(int id, const wxString& parent, std::pair<double, double> range, double value,
                    const wxString& shown, const wxString& name = "") {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyCustomSpin";
    r.name = name;
    r.parent = parent;
    r.size = wxSize(60, 22);
    r.range = range;
    r.value = value;
    r.shownText = shown;
    r.foreground = kWhite;
    r.background = kFill;
    return r;
}

// Builds the row of a tone knob, which starts halfway through its range (127 of 0..254) and
// repeats that value as its tip.
ExpectedWindow knob(int id, const wxString& parent, const wxString& name) {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyColorKnob";
    r.name = name;
    r.parent = parent;
    r.size = wxSize(60, 50);
    r.range = std::pair{0.0, 254.0};
    r.value = 127;
    r.toolTip = "127";
    r.foreground = kCream;
    r.background = kCream;
    return r;
}

// Range, value and style of the sliders are checked on their own below.
ExpectedWindow slider(int band) {
    // Ids count from 0 and names from 1: band 0 has kEq1Id and "m_eq1", band 7 has kEq1Id + 7 and
    // "m_eq8". The eight slider ids must therefore stay consecutive.
    ExpectedWindow r;
    r.id = kEq1Id + band;
    r.className = "wxtyCustomSingleSlider";
    r.name = "m_eq" + std::to_string(band + 1);
    r.parent = "Graphic EQ";
    // The last slider is 17 pixels wider to make room for its dB scale. The caption row makes up
    // the same 17 pixels with a spacer, so a change here must be matched there.
    r.size = wxSize(band == 7 ? 42 : 25, 110);
    r.foreground = kCream;
    return r;
}

// Gives 20 rows: the panel, the "Location" caption and its choice, the flat button, eight sliders
// and eight band captions.
Rows graphicEqRows() {
    const wxString p = "Graphic EQ";
    Rows rows{panel(kEqPanelId, p, "m_eq_panel", true), captionIn(p, "Location"),
              choiceIn(kGeqLocationId, p, {125, 22}, "m_geq_location")};
    ExpectedWindow flat;
    flat.id = kEqFlatId;
    flat.className = "wxtyFlatButton";
    flat.name = "m_eq_flat";
    flat.parent = p;
    flat.size = wxSize(35, 22);
    flat.foreground = kWhite;
    flat.background = kFill;
    rows.push_back(flat);
    for (int band = 0; band < 8; ++band) {
        rows.push_back(slider(band));
    }
    for (const char* band : {"62", "125", "250", "500", "1k", "2k", "4k", "8k"}) {
        // The height is the font's; width and style are checked below.
        rows.push_back(captionIn(p, band));
    }
    return rows;
}

// Gives 12 rows: the panel, the "Location" pair, and then knob, caption and spin for each of the
// three tones, the same order in which each column stacks them.
Rows parametricEqRows() {
    const wxString p = "Parametric EQ";
    Rows rows{panel(kTonePanelId, p, "m_tone_panel", true), captionIn(p, "Location"),
              choiceIn(kToneLocationId, p, {125, 22}, "m_tone_location")};
    rows.push_back(knob(kBassId, p, "m_bass"));
    rows.push_back(captionIn(p, "Bass"));
    // The bass range is in hertz. The mid and treble spins hold steps from 0 to 254 instead, and
    // their hertz appear only in the shown text. All three start at the top of their range.
    rows.push_back(spin(kBassFrequencyId, p, {25, 275}, 275, "275 Hz", "m_bass_frequency"));
    rows.push_back(knob(kMidId, p, "m_mid"));
    rows.push_back(captionIn(p, "Mid"));
    rows.push_back(spin(kMidFrequencyId, p, {0, 254}, 254, "2500 Hz", "m_mid_frequency"));
    rows.push_back(knob(kTrebleId, p, "m_treble"));
    rows.push_back(captionIn(p, "Treble"));
    rows.push_back(spin(kTrebleFrequencyId, p, {0, 254}, 254, "6000 Hz", "m_treble_frequency"));
    return rows;
}

// Gives 17 rows: the panel and two boxes of eight, each box with its own "Norm" and "Alt" captions
// and two columns of one caption and two choices.
Rows knobAssignmentRows() {
    const wxString p = "Knob Assignment";
    Rows rows{panel(kKnobAssignPanelId, p, "panel", false)};
    const struct {
        const char* caption;
        int knob;
    } columns[] = {{"Threshold", 1}, {"Ratio/Tone", 2}, {"Blend/Attack", 3}, {"Output/Release", 4}};
    for (int box = 0; box < 2; ++box) {
        rows.push_back(captionIn(p, "Norm"));
        rows.push_back(captionIn(p, "Alt"));
        for (int column = 0; column < 2; ++column) {
            // Two columns per box: box 1, column 0 gives index 2, "Blend/Attack" with knob 3,
            // whose two choices are then numbers 3 and 7.
            const auto& c = columns[box * 2 + column];
            rows.push_back(captionIn(p, c.caption));
            // Created 1, 5, 2, 6, ...: numbered by knob.
            for (int knob : {c.knob, c.knob + 4}) {
                // The choice ids follow the panel's id directly, so number 7 has
                // kKnobAssignPanelId + 7 and the name "m_knob7_assign". An id inserted between
                // them would shift all eight.
                rows.push_back(
                    choiceIn(kKnobAssignPanelId + knob, p, {150, 22}, "m_knob" + std::to_string(knob) + "_assign"));
            }
        }
    }
    return rows;
}

// Gives 17 rows, column by column and not slot by slot: the three sources come before the first
// option. Within each column the ids of the three slots must be consecutive.
Rows externalRows() {
    const wxString p = "External Control";
    Rows rows{panel(kExtPanelId, p, "panel", true)};
    rows.push_back(captionIn(p, "Control Source"));
    for (int slot = 0; slot < 3; ++slot) {
        rows.push_back(choiceIn(kExtSource1Id + slot, p, {200, 22}));
    }
    rows.push_back(captionIn(p, "Control Option"));
    for (int slot = 0; slot < 3; ++slot) {
        rows.push_back(choiceIn(kExtOption1Id + slot, p, {200, 22}));
    }
    rows.push_back(captionIn(p, "Min"));
    for (int slot = 0; slot < 3; ++slot) {
        rows.push_back(spin(kExtMin1Id + slot, p, {0, 254}, 254, "254"));
    }
    rows.push_back(captionIn(p, "Max"));
    for (int slot = 0; slot < 3; ++slot) {
        rows.push_back(spin(kExtMax1Id + slot, p, {0, 254}, 254, "254"));
    }
    return rows;
}

// The makeup references start at -30 dB: the editor's start values, set
// after the layout.
Rows globalRows() {
    // The caption holds a real line break. The outline of this panel prints it as a slash, "MIDI
    // Preset/Recall State", so the two texts differ on purpose.
    Rows rows{panel(kOnOffPanelId, "On/Off", "panel", false), captionIn("On/Off", "MIDI Preset\nRecall State"),
              toggleIn(kOnOffId, "On/Off", {65, 25}, "Bypassed", "m_on_off")};
    const wxString p = "Auto-Makeup Gain";
    rows.push_back(panel(kMakeupPanelId, p, "panel", false));
    rows.push_back(captionIn(p, "A Ref. Level"));
    rows.push_back(spin(kMugRefAId, p, {-36, -6}, -30, "-30 dB"));
    rows.push_back(toggleIn(kMugIncAtkAId, p, {120, 22}, "Include Attack Knob"));
    rows.push_back(captionIn(p, "B Ref. Level"));
    rows.push_back(spin(kMugRefBId, p, {-36, -6}, -30, "-30 dB"));
    rows.push_back(toggleIn(kMugIncAtkBId, p, {120, 22}, "Include Attack Knob"));
    return rows;
}

// Joins the parts into one table of 76 rows (20 + 12 + 17 + 17 + 10). The parent field keeps the
// panels apart after that.
Rows sixPanelRows() {
    Rows rows;
    for (const Rows& part : {graphicEqRows(), parametricEqRows(), knobAssignmentRows(), externalRows(), globalRows()}) {
        rows.insert(rows.end(), part.begin(), part.end());
    }
    return rows;
}

// Counts the descendants at every depth but not the window passed in, so a caller who wants that
// one too has to add 1.
std::size_t windowCount(const wxWindow& parent) {
    std::size_t n = 0;
    for (const wxWindow* child : parent.GetChildren()) {
        n += 1 + windowCount(*child);
    }
    return n;
}

class BrovelPanelsLayoutTest : public orvel::test::BrovelRig {
protected:
    // Reads through the editor, so it may be called only after construct(), which the tests here
    // run first.
    wxSizer& column() const { return *editor->m_scrolled_window->GetSizer(); }
};

TEST_F(BrovelPanelsLayoutTest, EveryWindowOfTheSixPanelsMatchesTheTable) {
    construct(nullptr);
    const Rows rows = sixPanelRows();
    // The mismatches are compared as text with an empty string, so a failure prints all that was
    // described and not just the first difference.
    EXPECT_EQ(describeMismatches(checkLayout(*editor->m_scrolled_window, rows)), "");

    // Nothing more than the table in the six panels (a spin's typing field
    // appears only while the user types).
    std::size_t windows = 0;
    // Counted panel by panel and not over the whole page, because the scrolled window also holds
    // the "Compressor/Expander" panel, which has no rows in this table.
    for (int id : {kEqPanelId, kTonePanelId, kKnobAssignPanelId, kExtPanelId, kOnOffPanelId, kMakeupPanelId}) {
        // The 1 stands for the panel itself, which has a row of its own; windowCount() adds only
        // what is inside it.
        windows += 1 + windowCount(*editor->FindWindow(id));
    }
    // Catches a window that no row describes, such as a second caption added to a panel. A new
    // control therefore needs a row even if nothing else about it is tested.
    EXPECT_EQ(windows, rows.size());

    // The band captions are centred texts as wide as a slider.
    for (wxWindow* child : editor->m_eq_panel->GetChildren()) {
        // With "Location" left out, the static texts that remain in this panel are the band
        // captions.
        if (child->GetId() == wxID_STATIC && child->GetLabel() != "Location") {
            EXPECT_EQ(child->GetSize().x, 25) << child->GetLabel();
            // wxALIGN_CENTRE combines the horizontal and the vertical bit. Comparing with the full
            // mask demands both, where a test for non-zero would pass with one.
            EXPECT_EQ(child->GetWindowStyleFlag() & wxALIGN_CENTRE, wxALIGN_CENTRE) << child->GetLabel();
        }
    }
    // Every spin steps by whole numbers from the arrow keys and takes Enter.
    for (wxtyCustomSpin* s : {editor->m_bass_frequency, editor->m_mid_frequency, editor->m_treble_frequency,
                              editor->m_ext_min_1, editor->m_ext_min_2, editor->m_ext_min_3, editor->m_ext_max_1,
                              editor->m_ext_max_2, editor->m_ext_max_3, editor->m_mug_ref_a, editor->m_mug_ref_b}) {
        const long bits = wxSP_ARROW_KEYS | wxTE_PROCESS_ENTER;
        EXPECT_EQ(s->GetWindowStyleFlag() & bits, bits) << s->GetId();
    }
}

TEST_F(BrovelPanelsLayoutTest, TheEqSlidersStandAtTheMiddleOfAVerticalRangeOf254) {
    construct(nullptr);
    // Listed in band order, since the index is used as the band number below.
    const std::array<wxtyCustomSingleSlider*, 8> sliders = {editor->m_eq1, editor->m_eq2, editor->m_eq3, editor->m_eq4,
                                                            editor->m_eq5, editor->m_eq6, editor->m_eq7, editor->m_eq8};
    for (std::size_t band = 0; band < sliders.size(); ++band) {
        SCOPED_TRACE(band);
        wxtyCustomSingleSlider& s = *sliders[band];
        EXPECT_EQ(s.GetValue(), 127);
        // The ratio divides by maximum - minimum: 127 / 254 on 0..254.
        EXPECT_DOUBLE_EQ(s.GetValueRatio(), 0.5);
        // Masks both orientation bits, so a slider that had the horizontal bit as well would fail
        // too.
        EXPECT_EQ(s.GetWindowStyleFlag() & (wxSL_VERTICAL | wxSL_HORIZONTAL), wxSL_VERTICAL);
        // Only the last band draws the dB scale beside its track.
        EXPECT_EQ(s.GetThumbStyle(), band == 7 ? 1 : 0);
        // The values are clamped to the range at both ends.
        EXPECT_TRUE(s.SetValue(300));
        // SetValue() returns true for a value it has to clamp, too: 300 ends at 254 and -5 at 0.
        // These calls come last because they move the slider away from the start value checked
        // above.
        EXPECT_EQ(s.GetValue(), 254);
        EXPECT_TRUE(s.SetValue(-5));
        EXPECT_EQ(s.GetValue(), 0);
    }
}

// The two log-display spins show a frequency for the step they hold; the
// bass spin shows its value.
TEST_F(BrovelPanelsLayoutTest, TheFrequencySpinsShowHertzAcrossTheirRange) {
    construct(nullptr);
    // On the log spins step 127 is half of 254 and gives the geometric mean of the ends: the root
    // of 200 x 2500 is 707, that of 1000 x 6000 is 2449. Bass 10 and reference -40 lie below their
    // ranges and show the lower ends, 25 Hz and -36 dB.
    const struct {
        wxtyCustomSpin* spin;
        double value;
        const char* shown;
    } cases[] = {
        {editor->m_mid_frequency, 0, "200 Hz"},
        {editor->m_mid_frequency, 127, "707 Hz"},
        {editor->m_treble_frequency, 0, "1000 Hz"},
        {editor->m_treble_frequency, 127, "2449 Hz"},
        {editor->m_bass_frequency, 25, "25 Hz"},
        {editor->m_bass_frequency, 100, "100 Hz"},
        {editor->m_bass_frequency, 10, "25 Hz"},
        {editor->m_mug_ref_a, -40, "-36 dB"},
        {editor->m_ext_max_2, 0, "0"},
    };
    for (const auto& c : cases) {
        c.spin->SetValue(c.value);
        EXPECT_EQ(c.spin->GetDisplayText(), c.shown) << c.spin->GetId() << " at " << c.value;
    }
}

TEST_F(BrovelPanelsLayoutTest, TwoRowsOfThreePanelsWithAnEmptyBoxBetween) {
    construct(nullptr);
    // 0: "Compressor/Expander"; 1: first row; 2: the empty box; 3: second row.
    ASSERT_EQ(column().GetItemCount(), 4u);
    // Ids from left to right. The empty list in the middle stands for the box without items, for
    // which the inner loop below does not run.
    const std::vector<std::vector<int>> rows = {
        {kEqPanelId, kTonePanelId, kKnobAssignPanelId}, {}, {kExtPanelId, kOnOffPanelId, kMakeupPanelId}};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        SCOPED_TRACE(r);
        // The + 1 skips the "Compressor/Expander" item: r = 0 looks at item 1 and r = 2 at item 3.
        wxSizerItem* item = column().GetItem(r + 1);
        ASSERT_TRUE(item->IsSizer());
        auto* box = dynamic_cast<wxBoxSizer*>(item->GetSizer());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GetOrientation(), wxHORIZONTAL);
        EXPECT_EQ(item->GetProportion(), 0);
        EXPECT_EQ(item->GetBorder(), 0);
        // Has to stop the test on a mismatch, because the loop below uses the expected count to
        // index the real items.
        ASSERT_EQ(box->GetItemCount(), rows[r].size());
        for (std::size_t p = 0; p < rows[r].size(); ++p) {
            const wxSizerItem* placed = box->GetItem(p);
            // GetWindow() is null for a spacer or a nested sizer, so this also proves that the
            // panel sits in the row directly.
            ASSERT_NE(placed->GetWindow(), nullptr);
            EXPECT_EQ(placed->GetWindow()->GetId(), rows[r][p]);
            // Stretched to the row's height, no border.
            EXPECT_EQ(placed->GetFlag() & wxEXPAND, wxEXPAND) << rows[r][p];
            EXPECT_EQ(placed->GetBorder(), 0);
            EXPECT_EQ(placed->GetProportion(), 0);
        }
    }
    // The panels of a row share its height.
    frame->SetClientSize(1400, 900);
    // Lays the frame out at once, so the heights below do not depend on a size event still waiting
    // in the queue.
    frame->Layout();
    EXPECT_EQ(editor->m_eq_panel->GetSize().y, editor->m_tone_panel->GetSize().y);
    EXPECT_EQ(editor->m_eq_panel->GetSize().y, editor->FindWindow(kKnobAssignPanelId)->GetSize().y);
    EXPECT_EQ(editor->m_ext_panel->GetSize().y, editor->FindWindow(kMakeupPanelId)->GetSize().y);
}

TEST_F(BrovelPanelsLayoutTest, TheThreeUnkeptPanelsAreWindowsOfThePageButNoMember) {
    construct(nullptr);
    std::array<wxWindow*, kControlCount> kept{};
    static_assert(sizeof(kept) == sizeof(BrovelControls));
    // Reads the members of BrovelControls as a plain array of window pointers. This holds only
    // while the struct consists of kControlCount pointers and nothing else, and the assertion
    // above stops the build when its size changes. The cast picks the BrovelControls part of the
    // editor, which need not be at the editor's own start.
    std::memcpy(kept.data(), static_cast<BrovelControls*>(editor), sizeof(kept));
    for (int id : {kKnobAssignPanelId, kOnOffPanelId, kMakeupPanelId}) {
        SCOPED_TRACE(id);
        wxWindow* unkept = editor->FindWindow(id);
        ASSERT_NE(unkept, nullptr);
        EXPECT_NE(dynamic_cast<wxtyCustomPanel*>(unkept), nullptr);
        EXPECT_EQ(unkept->GetParent(), editor->m_scrolled_window);
        // Looks for the panel's address among all kept pointers, so a member added for one of
        // these panels makes the test fail whatever its name.
        EXPECT_EQ(std::find(kept.begin(), kept.end(), unkept), kept.end());
    }
    // The kept panels of these rows start switched on; every control is
    // shown and enabled.
    for (wxtyCustomPanel* p : {editor->m_eq_panel, editor->m_tone_panel, editor->m_ext_panel}) {
        EXPECT_TRUE(p->IsOn()) << p->GetLabel();
    }
    // Walks the whole id range instead of a list. Ids without a window are skipped here; a missing
    // control is the table test's concern.
    for (int id = kEqPanelId; id <= kMugIncAtkBId; ++id) {
        if (wxWindow* w = editor->FindWindow(id)) {
            // IsShown() reports the window's own flag and not whether its parents are visible, so
            // the frame need not be on screen.
            EXPECT_TRUE(w->IsShown()) << id;
            EXPECT_TRUE(w->IsEnabled()) << id;
        }
    }
}

// Each panel's sizer from the header spacer down, as the layout places every
// item.
TEST_F(BrovelPanelsLayoutTest, EachPanelPlacesItsItems) {
    construct(nullptr);
    const struct {
        int panelId;
        // One line per sizer item: proportion, flags and border in brackets, then the item,
        // indented by two spaces for each nested sizer. A control without a label ends in a space
        // after its number. Those trailing spaces are part of the expected text, and an editor
        // that strips them breaks the comparison.
        const char* outline;
    } panels[] = {
        {kEqPanelId, R"((0, ALL|CH, 5) spacer 5x10
(0, LEFT|RIGHT|TOP|CH, 5) row
  (0, ALL|CV, 0) wxStaticText static Location
  (0, ALL|CV, 1) wxtyCustomChoice 1 Pitch Detect Input 1
  (0, ALL|CV, 1) wxtyFlatButton 2 
(0, ALL|CH, 0) row
  (0, ALL|CV, 0) wxtyCustomSingleSlider 3 
  (0, ALL|CV, 0) wxtyCustomSingleSlider 4 
  (0, ALL|CV, 0) wxtyCustomSingleSlider 5 
  (0, ALL|CV, 0) wxtyCustomSingleSlider 6 
  (0, ALL|CV, 0) wxtyCustomSingleSlider 7 
  (0, ALL|CV, 0) wxtyCustomSingleSlider 8 
  (0, ALL|CV, 0) wxtyCustomSingleSlider 9 
  (0, ALL|CV, 0) wxtyCustomSingleSlider 10 
(0, LEFT|RIGHT|BOTTOM|CH, 5) row
  (0, ALL|CV, 0) wxStaticText static 62
  (0, ALL|CV, 0) wxStaticText static 125
  (0, ALL|CV, 0) wxStaticText static 250
  (0, ALL|CV, 0) wxStaticText static 500
  (0, ALL|CV, 0) wxStaticText static 1k
  (0, ALL|CV, 0) wxStaticText static 2k
  (0, ALL|CV, 0) wxStaticText static 4k
  (0, ALL|CV, 0) wxStaticText static 8k
  (0, ALL|CV, 5) spacer 7x5
)"},
        {kTonePanelId, R"((0, ALL|CH, 5) spacer 5x10
(0, ALL|CH, 0) column
  (0, LEFT|RIGHT|TOP|CH, 5) row
    (0, ALL|CV, 0) wxStaticText static Location
    (0, ALL|CV, 1) wxtyCustomChoice 1 Pitch Detect Input 1
  (0, ALL|CH, 7) row
    (0, ALL|CV, 0) column
      (0, ALL|CH, 0) wxtyColorKnob 2 
      (0, ALL|CH, 0) wxStaticText static Bass
      (0, ALL|CH, 0) wxtyCustomSpin 3 
    (0, ALL|CV, 0) column
      (0, ALL|CH, 0) wxtyColorKnob 4 
      (0, ALL|CH, 0) wxStaticText static Mid
      (0, ALL|CH, 0) wxtyCustomSpin 5 
    (0, ALL, 0) column
      (0, ALL|CH, 0) wxtyColorKnob 6 
      (0, ALL|CH, 0) wxStaticText static Treble
      (0, ALL|CH, 0) wxtyCustomSpin 7 
)"},
        {kKnobAssignPanelId, R"((0, ALL|CH, 5) spacer 5x10
(0, LEFT|RIGHT|CH, 5) row
  (0, ALL|ABOTTOM, 0) column
    (0, LEFT|TOP|BOTTOM, 1) wxStaticText static Norm
    (0, LEFT|TOP|BOTTOM|ARIGHT, 1) wxStaticText static Alt
  (0, TOP|BOTTOM|CV, 2) column
    (0, ALL|CH, 0) wxStaticText static Threshold
    (0, ALL, 1) wxtyCustomChoice 1 Pitch Detect Input 1
    (0, ALL, 1) wxtyCustomChoice 5 Pitch Detect Input 1
  (0, RIGHT|TOP|BOTTOM|CV, 2) column
    (0, ALL|CH, 0) wxStaticText static Ratio/Tone
    (0, ALL, 1) wxtyCustomChoice 2 Pitch Detect Input 1
    (0, ALL, 1) wxtyCustomChoice 6 Pitch Detect Input 1
(0, ALL|CH, 5) row
  (0, ALL|ABOTTOM, 0) column
    (0, LEFT|TOP|BOTTOM, 1) wxStaticText static Norm
    (0, LEFT|TOP|BOTTOM|ARIGHT, 1) wxStaticText static Alt
  (0, TOP|BOTTOM|CV, 2) column
    (0, ALL|CH, 0) wxStaticText static Blend/Attack
    (0, ALL, 1) wxtyCustomChoice 3 Pitch Detect Input 1
    (0, ALL, 1) wxtyCustomChoice 7 Pitch Detect Input 1
  (0, RIGHT|TOP|BOTTOM|CV, 2) column
    (0, ALL|CH, 0) wxStaticText static Output/Release
    (0, ALL, 1) wxtyCustomChoice 4 Pitch Detect Input 1
    (0, ALL, 1) wxtyCustomChoice 8 Pitch Detect Input 1
)"},
        {kExtPanelId, R"((0, ALL|CH, 5) spacer 5x10
(0, ALL|CH, 5) row
  (0, RIGHT|BOTTOM, 2) column
    (0, RIGHT|TOP|BOTTOM, 2) wxStaticText static Control Source
    (0, ALL|CH, 1) wxtyCustomChoice 1 Pitch Detect Input 1
    (0, ALL|CH, 1) wxtyCustomChoice 2 Pitch Detect Input 1
    (0, ALL|CH, 1) wxtyCustomChoice 3 Pitch Detect Input 1
  (0, RIGHT|BOTTOM, 2) column
    (0, RIGHT|TOP|BOTTOM, 2) wxStaticText static Control Option
    (0, ALL|CH, 1) wxtyCustomChoice 4 Pitch Detect Input 1
    (0, ALL|CH, 1) wxtyCustomChoice 5 Pitch Detect Input 1
    (0, ALL|CH, 1) wxtyCustomChoice 6 Pitch Detect Input 1
  (0, RIGHT|BOTTOM, 2) column
    (0, RIGHT|TOP|BOTTOM, 2) wxStaticText static Min
    (0, ALL|CH, 1) wxtyCustomSpin 7 
    (0, ALL|CH, 1) wxtyCustomSpin 8 
    (0, ALL|CH, 1) wxtyCustomSpin 9 
  (0, RIGHT|BOTTOM, 2) column
    (0, RIGHT|TOP|BOTTOM, 2) wxStaticText static Max
    (0, ALL|CH, 1) wxtyCustomSpin 10 
    (0, ALL|CH, 1) wxtyCustomSpin 11 
    (0, ALL|CH, 1) wxtyCustomSpin 12 
)"},
        {kOnOffPanelId, R"((0, ALL|CH, 5) spacer 5x10
(0, ALL|CH, 5) column
  (0, ALL|CH, 0) wxStaticText static MIDI Preset/Recall State
  (0, LEFT|RIGHT|BOTTOM|CH, 1) wxtyCustomToggle 1 Bypassed
)"},
        {kMakeupPanelId, R"((0, ALL|CH, 5) spacer 5x10
(0, RIGHT|TOP|BOTTOM|CH, 5) column
  (0, ALL|CH, 0) row
    (0, ALL|CV, 5) wxStaticText static A Ref. Level
    (0, ALL|CV, 1) wxtyCustomSpin 1 
  (0, LEFT|RIGHT|BOTTOM|CH, 1) wxtyCustomToggle 2 Include Attack Knob
  (0, ALL|CH, 0) row
    (0, ALL|CV, 5) wxStaticText static B Ref. Level
    (0, ALL|CV, 1) wxtyCustomSpin 3 
  (0, LEFT|RIGHT|BOTTOM|CH, 1) wxtyCustomToggle 4 Include Attack Knob
)"},
    };
    for (const auto& p : panels) {
        SCOPED_TRACE(p.panelId);
        wxWindow* w = editor->FindWindow(p.panelId);
        ASSERT_NE(w, nullptr);
        // The panel's id is passed as the base for the numbers in the outline: kKnobAssignPanelId
        // + 5 prints as 5. The outlines thus survive a shift of a whole id block, but not a
        // reordering inside it.
        EXPECT_EQ(sizerOutline(*w->GetSizer(), p.panelId), p.outline);
    }
    // The slider row and the caption row are equally wide: 217 pixels.
    wxSizer& eq = *editor->m_eq_panel->GetSizer();
    // Items 0 and 1 are the header spacer and the "Location" row. The sliders need 7 x 25 + 42 =
    // 217 pixels.
    EXPECT_EQ(eq.GetItem(std::size_t{2})->GetSizer()->CalcMin().x, 217);
    // The captions need 8 x 25 = 200 pixels, and the spacer adds 7 plus a border of 5 on both
    // sides, 17 in all. With equal widths, two rows centred in the same column keep each caption
    // under its slider.
    EXPECT_EQ(eq.GetItem(std::size_t{3})->GetSizer()->CalcMin().x, 217);
}

}  // namespace
