// The three pitch group boxes of the engineering panel as laid out: every
// window of each box in creation order with its id, class, name, caption,
// value, range, colours, tooltip and width, both as the groups' descriptions
// build them and after the panel's Create; each box's sizer tree with every
// item's flags and border; and the controls the handlers read, each found by
// its name and member with the range, step and start the handlers rely on.

#include "engineering/GroupLayoutCheck.h"
#include "engineering/GroupLayoutTable.h"
#include "engineering/GroupLayoutValues.h"
#include "engineering/SizerOutlineText.h"
#include "engineering/TY261_Test_Editor.h"
#include "engineering/TestEditorGroups.h"
#include "engineering/TestEditorLayout.h"
#include "support/LayoutCheck.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace orvel::test::group;

using orvel::test::checkLayout;
using orvel::test::describeMismatches;
using orvel::test::ExpectedWindow;
using P = TY261_Test_Editor;

// Each knob row in the tables uses this one colour for both foreground and background.
const wxColour kOrange(255, 128, 64);
// Both the tables and the handlers' list compare against these items as a whole sequence, so their
// order counts as well as their text.
const Items kStepCounts = {"1", "2", "4", "8", "16"};
// Each title is used in four places: the parent of the group's table rows, the failure label, the
// caption of the box in the outline, and the label of the box that PitchDescriptionTest makes. A
// box that is renamed in the panel needs its new title only here.
const char* const kDetune = "Pitch Shift Controls - Detune";
const char* const kSequencer = "Pitch Sequencer";
const char* const kDouble = "Double Pitch Shift Controls";

// The sequencer's steps start on a figure over the first eight steps.
const int kStepStarts[16] = {0, 7, 12, 7, 0, -5, -12, -5, 0, 0, 0, 0, 0, 0, 0, 0};

// ---- The groups' windows as tables ----------------------------------------

// A group's table as the description builds it (Stage::built) or after
// Create has lowered the knob maxima to 254 (Stage::created).
struct PitchGroupTable {
    // Title of the group's static box. add() writes it into each row as the parent.
    const char* box;
    // Rows in creation order. A caption is a window of its own, so it takes a row just as a
    // control does.
    std::vector<Control> t;

    // Appends a row with the box as its parent and returns a reference to it, so the caller can
    // fill in the rest. The reference points into the vector, and the next add() may move the
    // rows. Finish writing to it before adding another row, captions included.
    Control& add(int id, const char* className, const char* name) {
        Control c;
        c.row.id = id;
        c.row.className = className;
        // A null name leaves the row's name as it was constructed instead of assigning from a null
        // pointer.
        if (name != nullptr) {
            c.row.name = name;
        }
        c.row.parent = box;
        t.push_back(c);
        return t.back();
    }
    // The default name is the one wxStaticText itself uses, so plain captions share it. Only the
    // step captions pass names of their own, because they are looked up one by one.
    void caption(const char* text, CaptionLook look = kFree, const char* name = "staticText") {
        Control& c = add(wxID_STATIC, "wxtyStaticText", name);
        c.caption = look;
        c.captionText = text;
    }
    // A knob block: the knob, then its centred caption wrapped at 60. Without
    // an initial text the knob holds 127 and has no tooltip.
    void knob(Stage stage, int id, const char* name, const char* text, std::optional<int> initial) {
        // This reference is last used before the caption() call below, which appends a row and may
        // move this one.
        Control& c = add(id, "wxtyColorKnob", name);
        // The single setting in the tables that depends on the stage. It also caps the value
        // below, so a knob started from 255 differs between the stages in both range and value.
        const double maximum = stage == Stage::created ? 254 : 255;
        c.row.size = wxSize(60, 60);
        c.row.range = std::pair{0.0, maximum};
        // With an initial of 255 the knob holds 255 as built and min(255, 254) = 254 after Create.
        // An initial of 127 or 64 is below both maxima and stays the same. An initial of 0 counts
        // as given, so value_or leaves it at 0 and does not turn it into 127.
        c.row.value = std::min<double>(initial.value_or(127), maximum);
        // The tooltip comes from the initial value before the cap: a knob started from 255 still
        // shows "255" after Create, although it then holds 254.
        c.row.toolTip = initial ? std::to_string(*initial) : std::string();
        c.row.foreground = kOrange;
        c.row.background = kOrange;
        caption(text, {true, 60});
    }
    // Adds a number field. The value and the text it shows are given separately, and the text must
    // carry as many decimals as digits says: 0.9 with 5 digits is "0.90000", and 4800 with 0
    // digits is "4800". Tooltip and help text are set to empty strings here, so no caller has to
    // state them.
    void spin(int id, const char* name, int width, double minimum, double maximum, double value, double increment,
              int digits, const char* shown) {
        Control& c = add(id, "wxtySpinCtrlDouble", name);
        c.row.range = std::pair{minimum, maximum};
        c.row.value = value;
        c.row.toolTip = "";
        c.row.helpText = "";
        c.width = width;
        c.increment = increment;
        c.digits = digits;
        c.shown = shown;
    }
};

// Lists the detune box window by window. Only the knob rows depend on the stage; captions and
// number fields are the same before and after Create.
std::vector<Control> detuneGroup(Stage stage) {
    PitchGroupTable g{kDetune, {}};
    g.caption("Shift (+/- semitones)");
    g.spin(26176, "m_ps_detune", 0, -24, 24, 7.01955, 0.00001, 5, "7.01955");
    g.caption("Region Size");
    g.spin(26536, "m_pitch_region", 70, 0, 24000, 4800, 1, 0, "4800");
    g.knob(stage, 26181, "m_ps_pd", "Pitch Shift Pre-Delay", 255);
    g.knob(stage, 26187, "m_ps_normal_pd", "Normal Pre-Delay", 255);
    // This knob holds 127 just like the three below it, but its value is given, so it has the
    // tooltip "127" where theirs is empty.
    g.knob(stage, 26182, "m_ps_pd_cf", "Pre-Delay Shift/Normal Cross-Fade", 127);
    g.knob(stage, 26122, "m_ps_feedback", "Pitch Shift Feedback", std::nullopt);
    g.knob(stage, 26113, "m_ps_mod", "Pitch Shift Mod Depth", std::nullopt);
    g.knob(stage, 26537, "m_pitch_low_pass", "Pitch Shift Low Pass", std::nullopt);
    // For the two phase fields the field is created before its caption, the reverse of the shift
    // and region fields above. The rows have to keep that order.
    g.spin(26117, "m_pd_phase", 60, 0, 225, 0, 1, 0, "0");
    g.caption("Pre-Delay phase (in pitch mode)", {false, 80});
    g.spin(26118, "m_ps_phase", 60, 0, 90, 0, 1, 0, "0");
    g.caption("Pitch Shift Taps phase", {false, 80});
    return g.t;
}

// Indexed by step. The same index picks the window id 26288 + n, the start in kStepStarts, the
// member m_pitch_seq[n] and the caption name below, so these lists must stay in step order.
const char* const kStepNames[16] = {"m_pitch_seq_0",  "m_pitch_seq_1",  "m_pitch_seq_2",  "m_pitch_seq_3",
                                    "m_pitch_seq_4",  "m_pitch_seq_5",  "m_pitch_seq_6",  "m_pitch_seq_7",
                                    "m_pitch_seq_8",  "m_pitch_seq_9",  "m_pitch_seq_10", "m_pitch_seq_11",
                                    "m_pitch_seq_12", "m_pitch_seq_13", "m_pitch_seq_14", "m_pitch_seq_15"};
// Names of the step captions, in the same order as the sliders' names. Entry n belongs to the
// panel's t_seq_label[n].
const char* const kStepCaptions[16] = {"t_seq_0_label",  "t_seq_1_label",  "t_seq_2_label",  "t_seq_3_label",
                                       "t_seq_4_label",  "t_seq_5_label",  "t_seq_6_label",  "t_seq_7_label",
                                       "t_seq_8_label",  "t_seq_9_label",  "t_seq_10_label", "t_seq_11_label",
                                       "t_seq_12_label", "t_seq_13_label", "t_seq_14_label", "t_seq_15_label"};

// Lists the sequencer box: its settings first, then sixteen pairs of slider and caption. The
// references returned by add() are filled in before the next row is appended.
std::vector<Control> sequencerGroup(Stage stage) {
    PitchGroupTable g{kSequencer, {}};
    g.caption("Sliders are in half steps, not semitones!", {false, 120});
    Control& enable = g.add(26177, "wxCheckBox", "m_pitch_seq_enable");
    enable.row.label = "Enable Pitch Sequencer";
    // Zero stands for an unticked box, which the handlers' test below checks again through
    // GetValue().
    enable.row.value = 0;
    g.caption("Sequence Steps");
    Control& steps = g.add(26178, "wxtyChoice", "m_pitch_seq_steps");
    steps.row.items = kStepCounts;
    // The selection is given by its text, not by its index: "8" is the fourth item of kStepCounts.
    steps.row.selection = "8";
    g.caption("Portamento");
    g.spin(26534, "m_pitch_portamento", 70, 0.8, 0.99999, 0.9, 0.00001, 5, "0.90000");
    g.knob(stage, 26179, "m_pitch_seq_rate", "Sequencer Rate", std::nullopt);
    // Slider ids run without a gap from 26288 to 26303. Step 1, for example, has the id 26289, the
    // name "m_pitch_seq_1" and the start 7, and its caption row follows at once.
    for (int n = 0; n < 16; ++n) {
        Control& slider = g.add(26288 + n, "wxtySlider", kStepNames[n]);
        slider.row.range = std::pair{-24.0, 24.0};
        slider.row.value = kStepStarts[n];
        // Every step caption reads "1", whatever its slider starts on.
        g.caption("1", kFree, kStepCaptions[n]);
    }
    return g.t;
}

// Lists the double pitch box. Here each number field follows its caption, and the knobs come after
// the last field. A knob that sits beneath another in the same column is created directly after
// it.
std::vector<Control> doubleGroup(Stage stage) {
    PitchGroupTable g{kDouble, {}};
    g.caption("Shift (+/- semitones)");
    g.caption("Pitch 1");
    // Started from "7.01955"; two decimals shown, and the control holds what
    // it shows.
    g.spin(26360, "m_pitch_double_detune_1", 70, -24, 24, 7.02, 0.01, 2, "7.02");
    g.caption("Pitch 2");
    g.spin(26363, "m_pitch_double_detune_2", 70, -24, 24, 12, 0.01, 2, "12.00");
    g.caption("Pre-Delay Phase");
    // The id is taken from the panel's own constant, here and in the outline below, so both follow
    // if it changes.
    g.spin(orvel::engineering::ids::kPitchDoublePdPhase, "m_pitch_double_pd_phase", 60, 0, 225, 0, 1, 0, "0");
    g.caption("Pitch Tap Phase");
    g.spin(26374, "m_pitch_double_ps_phase", 60, 0, 90, 0, 1, 0, "0");
    g.caption("Portamento");
    g.spin(26535, "m_pitch_double_portamento", 70, 0.8, 0.99999, 0.9, 0.00001, 5, "0.90000");
    g.caption("Region Size");
    g.spin(26538, "m_pitch_double_region", 70, 0, 24000, 4800, 1, 0, "4800");
    g.knob(stage, 26366, "m_pitch_double_ps1_pd", "Pitch Shift 1 Pre-Delay", 255);
    // Created between the two pre-delay knobs because it stands beneath the first of them, as
    // doubleOutline() shows. The two low pass knobs follow their level knobs for the same reason.
    g.knob(stage, 26376, "m_pitch_double_ps_crossfade", "Pitch/Normal Crossfade", 127);
    g.knob(stage, 26368, "m_pitch_double_ps2_pd", "Pitch Shift 2 Pre-Delay", 255);
    g.knob(stage, 26369, "m_pitch_double_pd", "Normal Pre-Delay", 255);
    g.knob(stage, 26371, "m_pitch_double_ps1_feedback", "Pitch Shift 1 Feedback", 64);
    g.knob(stage, 26370, "m_pitch_double_ps2_feedback", "Pitch Shift 2 Feedback", 64);
    g.knob(stage, 26367, "m_pitch_double_master_feedback", "Master Feedback", std::nullopt);
    g.knob(stage, 26372, "m_pitch_double_ps_mod", "Pitch Shift Mod Depth", std::nullopt);
    g.knob(stage, 26373, "m_pitch_double_ps1_level", "Pitch 1 Level", 255);
    // An explicit 0, not a missing value: the knob holds 0 and its tooltip reads "0". With
    // std::nullopt it would hold 127 and have an empty tooltip.
    g.knob(stage, 26539, "m_pitch_double_ps1_lp", "Pitch 1 Low Pass", 0);
    g.knob(stage, 26375, "m_pitch_double_ps2_level", "Pitch 2 Level", 255);
    g.knob(stage, 26540, "m_pitch_double_ps2_lp", "Pitch 2 Low Pass", 0);
    return g.t;
}

// Ties one box to the table expected of it and to the description that builds it, so that both
// fixtures can run through the same list.
struct GroupCase {
    const char* label;
    // A pointer to member, not a window: the box exists only once a panel has been created, so it
    // is read from the test's own panel.
    wxStaticBox* P::*box;
    // A function of the stage, since one group is checked both as built and after Create, with
    // different knob rows.
    std::vector<Control> (*table)(Stage);
    std::vector<orvel::engineering::layout::Node> (*description)();
};
// PitchDescriptionTest fills its boxes in this order and pairs them with these entries by index.
const GroupCase kPitchGroups[] = {
    {kDetune, &P::m_pitch_detune_box, detuneGroup, orvel::engineering::layout::pitchDetuneControls},
    {kSequencer, &P::m_pitch_sequencer_box, sequencerGroup, orvel::engineering::layout::pitchSequencerControls},
    {kDouble, &P::m_pitch_double_box, doubleGroup, orvel::engineering::layout::pitchDoubleControls},
};

// ---- Sizer outlines ----------------------------------------------------------

using namespace orvel::test::sizer;

// A knob block stacked under another block's caption.
Line stackedKnob(int id, const std::string& caption) { return column(kCentred, 0, knobItems(id, caption)); }

// Expected sizer tree of the detune box. Ids and caption texts repeat those of detuneGroup(), so a
// changed control has to be updated in both.
Line detuneOutline() {
    return box(kDetune, wxHORIZONTAL, wxALL | wxEXPAND, 5,
               {
                   column(kMiddle, 5,
                          {
                              text("Shift (+/- semitones)", kCentred, 5),
                              win(26176, kCentred, 5),
                              row(kCentred, 0, {text("Region Size", kMiddle, 5), win(26536, kMiddle, 5)}),
                          }),
                   lower(26181, "Pitch Shift Pre-Delay"),
                   lower(26187, "Normal Pre-Delay"),
                   lower(26182, "Pre-Delay Shift/Normal Cross-Fade"),
                   lower(26122, "Pitch Shift Feedback"),
                   lower(26113, "Pitch Shift Mod Depth"),
                   lower(26537, "Pitch Shift Low Pass"),
                   column(kMiddle, 0, {win(26117, kCentred, 0), text("Pre-Delay phase (in pitch mode)", kCentred, 5)}),
                   column(kMiddle, 0, {win(26118, kCentred, 0), text("Pitch Shift Taps phase", kCentred, 5)}),
               });
}

// Built as a vector first, because the sixteen step columns are appended in a loop after the fixed
// items.
Line sequencerOutline() {
    std::vector<Line> items = {
        column(kMiddle, 5,
               {
                   text("Sliders are in half steps, not semitones!", kCentred, 5),
                   win(26177, kCentred, 5),
                   row(kCentred, 0, {text("Sequence Steps", kMiddle, 5), win(26178, kMiddle, 5)}),
                   row(kCentred, 0, {text("Portamento", kMiddle, 5), win(26534, kMiddle, 5)}),
               }),
        lower(26179, "Sequencer Rate"),
        spacer(5, 5, kMiddle, 5),
    };
    for (int n = 0; n < 16; ++n) {
        // The slider has its border of 5 above and below only, and its caption has none, so
        // neighbouring step columns get no space between them from these items.
        items.push_back(column(
            kMiddle, 0, {win(26288 + n, wxTOP | wxBOTTOM | wxALIGN_CENTER_HORIZONTAL, 5), text("1", kCentred, 0)}));
    }
    return box(kSequencer, wxHORIZONTAL, wxALL | wxEXPAND, 5, std::move(items));
}

Line doubleOutline() {
    // One caption and its field side by side. The field's border is 2, against 5 for the fields in
    // the rows of the other two boxes, which is why this box has its own helper.
    const auto line = [](const char* caption, int id) {
        return row(kCentred, 0, {text(caption, kMiddle, 5), win(id, kMiddle, 2)});
    };
    // Unlike the other two boxes, this one is placed without wxEXPAND.
    return box(kDouble, wxHORIZONTAL, wxALL, 5,
               {
                   column(kMiddle, 0,
                          {
                              text("Shift (+/- semitones)", kCentred, 5),
                              line("Pitch 1", 26360),
                              line("Pitch 2", 26363),
                              line("Pre-Delay Phase", orvel::engineering::ids::kPitchDoublePdPhase),
                              line("Pitch Tap Phase", 26374),
                              line("Portamento", 26535),
                              line("Region Size", 26538),
                          }),
                   lower(26366, "Pitch Shift 1 Pre-Delay", {stackedKnob(26376, "Pitch/Normal Crossfade")}),
                   lower(26368, "Pitch Shift 2 Pre-Delay"),
                   lower(26369, "Normal Pre-Delay"),
                   lower(26371, "Pitch Shift 1 Feedback"),
                   lower(26370, "Pitch Shift 2 Feedback"),
                   lower(26367, "Master Feedback"),
                   lower(26372, "Pitch Shift Mod Depth"),
                   lower(26373, "Pitch 1 Level", {stackedKnob(26539, "Pitch 1 Low Pass")}),
                   lower(26375, "Pitch 2 Level", {stackedKnob(26540, "Pitch 2 Low Pass")}),
               });
}

// ---- Fixtures ----------------------------------------------------------------

class PitchLayoutTest : public PanelFixture {};

// Create hides the three boxes; their windows stay shown within them.
TEST_F(PitchLayoutTest, WindowsStandInCreationOrderWithTheirSettingsAfterCreate) {
    // One test covers the three boxes, and the trace names the box a failure belongs to.
    for (const GroupCase& g : kPitchGroups) {
        SCOPED_TRACE(g.label);
        wxStaticBox* box = panel->*g.box;
        // An assertion, as the box is dereferenced straight after. If it fails, the test ends and
        // the remaining boxes are not checked.
        ASSERT_NE(box, nullptr);
        // IsShown() reports the box's own flag and says nothing about its parents or children,
        // which is how the box can be hidden while its windows still count as shown.
        EXPECT_FALSE(box->IsShown());
        expectGroup(*box, g.label, g.table(Stage::created));
        // The step sliders run upwards: +24 at the top.
        std::vector<const wxWindow*> windows;
        collect(*box, windows);
        for (const wxWindow* w : windows) {
            // Only the sequencer's table has sliders, so for the other two boxes this loop finds
            // nothing to check.
            if (const auto* slider = dynamic_cast<const wxSlider*>(w)) {
                EXPECT_TRUE(slider->HasFlag(wxSL_VERTICAL)) << slider->GetName();
                // A vertical wxSlider has its minimum at the top unless this flag swaps the ends,
                // so both flags are needed for up to mean higher.
                EXPECT_TRUE(slider->HasFlag(wxSL_INVERSE)) << slider->GetName();
            }
        }
    }
}

TEST_F(PitchLayoutTest, BoxSizersHoldTheirItemsWithTheirPlacements) {
    const std::pair<wxStaticBox * P::*, Line> expected[] = {
        {&P::m_pitch_detune_box, detuneOutline()},
        {&P::m_pitch_sequencer_box, sequencerOutline()},
        {&P::m_pitch_double_box, doubleOutline()},
    };
    // Proportion, flags and border belong to the item in the parent sizer, not to the box's sizer
    // itself, so the search starts from the column that holds the boxes.
    wxSizer* scrolledColumn = panel->scrolledWindow->GetSizer();
    ASSERT_NE(scrolledColumn, nullptr);
    for (const auto& [member, outlineOfBox] : expected) {
        const wxStaticBox* box = panel->*member;
        const wxSizerItem* item = nullptr;
        // Finds the item whose static box sizer wraps this very box. For an item holding a window
        // or a spacer GetSizer() is null, the cast then gives null as well, and the item is passed
        // over.
        for (const wxSizerItem* candidate : scrolledColumn->GetChildren()) {
            const auto* sizer = dynamic_cast<const wxStaticBoxSizer*>(candidate->GetSizer());
            if (sizer != nullptr && sizer->GetStaticBox() == box) {
                item = candidate;
            }
        }
        ASSERT_NE(item, nullptr) << outlineOfBox.what;
        // The reference cast cannot fail here: the search accepted the item only after the same
        // cast had succeeded on its sizer.
        const auto& sizer = dynamic_cast<const wxStaticBoxSizer&>(*item->GetSizer());
        // Writes the box's own line in the form render() gives the expected one: proportion, flags
        // and border in brackets, then the caption and the direction. The contents follow,
        // indented by two spaces. Any change in that form has to be made on both sides.
        const std::string found = "(" + std::to_string(item->GetProportion()) + " " + flagText(item->GetFlag()) + " " +
                                  std::to_string(item->GetBorder()) + ") box \"" +
                                  sizer.GetStaticBox()->GetLabel().utf8_string() + "\" " +
                                  (sizer.GetOrientation() == wxHORIZONTAL ? "row" : "column") + "\n" +
                                  outline(sizer, Boxes::withContents, "  ");
        // Compared as one text, so a failure shows the expected and the found tree whole, and a
        // moved item can be seen in its place.
        EXPECT_EQ(found, render({outlineOfBox}));
    }
}

// ---- The controls the handlers read ----------------------------------------

enum class PitchKind { knob, spin, slider, check, choice };

// What one control must be after Create. Fields that a kind has no use for keep their defaults:
// the check box entry, for instance, gives only name, member, box and kind.
struct PitchParameter {
    const char* name;
    // Takes the panel as an argument, so one list can read both the created panel and the holder
    // that PitchDescriptionTest fills without creating it.
    std::function<const wxWindow*(const P&)> member;
    wxStaticBox* P::*box;
    PitchKind kind;
    double minimum = 0;
    double maximum = 0;
    double step = 0;
    double start = 0;
    Items items{};
    // Set for the choice alone and null for the other kinds, so it may be read only in the choice
    // branch.
    const char* startItem = nullptr;
};

// Every pitch control the handlers read, as they find it once the panel is
// made: knobs run to 254, so a knob starting at 255 holds 254.
std::vector<PitchParameter> namedPitchControls() {
    // The start is the value held after Create, not the initial text as in the tables: the knobs
    // listed there with 255 are listed here with 254.
    const auto knob = [](const char* name, auto member, wxStaticBox* P::*box, double start) {
        return PitchParameter{name, at(member), box, PitchKind::knob, 0, 254, 0, start};
    };
    const auto spin = [](const char* name, auto member, wxStaticBox* P::*box, double minimum, double maximum,
                         double step, double start) {
        return PitchParameter{name, at(member), box, PitchKind::spin, minimum, maximum, step, start};
    };
    // Short names for the three boxes, so that each entry below fits on a line.
    const auto d = &P::m_pitch_detune_box;
    const auto s = &P::m_pitch_sequencer_box;
    const auto w = &P::m_pitch_double_box;
    std::vector<PitchParameter> all = {
        spin("m_ps_detune", &P::m_ps_detune, d, -24, 24, 0.00001, 7.01955),
        spin("m_pitch_region", &P::m_pitch_region, d, 0, 24000, 1, 4800),
        knob("m_ps_pd", &P::m_ps_pd, d, 254),
        knob("m_ps_normal_pd", &P::m_ps_normal_pd, d, 254),
        knob("m_ps_pd_cf", &P::m_ps_pd_cf, d, 127),
        knob("m_ps_feedback", &P::m_ps_feedback, d, 127),
        knob("m_ps_mod", &P::m_ps_mod, d, 127),
        knob("m_pitch_low_pass", &P::m_pitch_low_pass, d, 127),
        spin("m_pd_phase", &P::m_pd_phase, d, 0, 225, 1, 0),
        spin("m_ps_phase", &P::m_ps_phase, d, 0, 90, 1, 0),
        {"m_pitch_seq_enable", at(&P::m_pitch_seq_enable), s, PitchKind::check},
        {"m_pitch_seq_steps", at(&P::m_pitch_seq_steps), s, PitchKind::choice, 0, 0, 0, 0, kStepCounts, "8"},
        spin("m_pitch_portamento", &P::m_pitch_portamento, s, 0.8, 0.99999, 0.00001, 0.9),
        knob("m_pitch_seq_rate", &P::m_pitch_seq_rate, s, 127),
        // Two decimals: the start text "7.01955" is held as shown.
        spin("m_pitch_double_detune_1", &P::m_pitch_double_detune_1, w, -24, 24, 0.01, 7.02),
        spin("m_pitch_double_detune_2", &P::m_pitch_double_detune_2, w, -24, 24, 0.01, 12),
        spin("m_pitch_double_pd_phase", &P::m_pitch_double_pd_phase, w, 0, 225, 1, 0),
        spin("m_pitch_double_ps_phase", &P::m_pitch_double_ps_phase, w, 0, 90, 1, 0),
        spin("m_pitch_double_portamento", &P::m_pitch_double_portamento, w, 0.8, 0.99999, 0.00001, 0.9),
        spin("m_pitch_double_region", &P::m_pitch_double_region, w, 0, 24000, 1, 4800),
        knob("m_pitch_double_ps1_pd", &P::m_pitch_double_ps1_pd, w, 254),
        knob("m_pitch_double_ps_crossfade", &P::m_pitch_double_ps_crossfade, w, 127),
        knob("m_pitch_double_ps2_pd", &P::m_pitch_double_ps2_pd, w, 254),
        knob("m_pitch_double_pd", &P::m_pitch_double_pd, w, 254),
        knob("m_pitch_double_ps1_feedback", &P::m_pitch_double_ps1_feedback, w, 64),
        knob("m_pitch_double_ps2_feedback", &P::m_pitch_double_ps2_feedback, w, 64),
        knob("m_pitch_double_master_feedback", &P::m_pitch_double_master_feedback, w, 127),
        knob("m_pitch_double_ps_mod", &P::m_pitch_double_ps_mod, w, 127),
        knob("m_pitch_double_ps1_level", &P::m_pitch_double_ps1_level, w, 254),
        knob("m_pitch_double_ps1_lp", &P::m_pitch_double_ps1_lp, w, 0),
        knob("m_pitch_double_ps2_level", &P::m_pitch_double_ps2_level, w, 254),
        knob("m_pitch_double_ps2_lp", &P::m_pitch_double_ps2_lp, w, 0),
    };
    // The sliders are appended in a loop because their members are elements of an array, which a
    // pointer to member cannot name singly.
    for (std::size_t n = 0; n < 16; ++n) {
        // The step index is captured by value: the function is called long after the loop has
        // ended, when a reference to n would dangle.
        all.push_back({kStepNames[n], [n](const P& p) -> const wxWindow* { return p.m_pitch_seq[n]; }, s,
                       PitchKind::slider, -24, 24, 1, double(kStepStarts[n])});
    }
    return all;
}

// Each control is found by its window name (the key of the configuration
// file and of the sequencer's step search) and held in its member, in its
// box, of its kind, with its range, step and start.
TEST_F(PitchLayoutTest, EveryPitchControlHasTheKindRangeStepAndStartTheHandlersReadAfterCreate) {
    for (const PitchParameter& p : namedPitchControls()) {
        SCOPED_TRACE(p.name);
        const wxWindow* member = p.member(*panel);
        // Has to hold before the casts below. The assertion ends the whole test, so controls later
        // in the list are not checked once one is missing.
        ASSERT_NE(member, nullptr);
        // Comparing pointers also catches a second window of the same name: the lookup would then
        // return whichever comes first, which need not be the member.
        EXPECT_EQ(panel->FindWindow(p.name), member) << "found by name";
        // The controls are children of their static box, not of the panel or the scrolled window.
        EXPECT_EQ(member->GetParent(), panel->*p.box);
        switch (p.kind) {
            case PitchKind::knob: {
                // The cast checks the kind: a window of another class gives null and stops the
                // test before its range is read.
                const auto* knob = dynamic_cast<const wxtyColorKnob*>(member);
                ASSERT_NE(knob, nullptr);
                EXPECT_EQ(knob->GetMin(), p.minimum);
                EXPECT_EQ(knob->GetMax(), p.maximum);
                EXPECT_EQ(knob->GetValue(), p.start);
                break;
            }
            case PitchKind::spin: {
                const auto* spin = dynamic_cast<const wxtySpinCtrlDouble*>(member);
                ASSERT_NE(spin, nullptr);
                EXPECT_DOUBLE_EQ(spin->GetMin(), p.minimum);
                EXPECT_DOUBLE_EQ(spin->GetMax(), p.maximum);
                EXPECT_DOUBLE_EQ(spin->GetIncrement(), p.step);
                // The value has been through the control's rounding to its decimals, as with
                // 7.01955 held as 7.02, so a tiny difference is allowed. The tolerance of 1e-9 is
                // far below the finest step of 0.00001.
                EXPECT_NEAR(spin->GetValue(), p.start, 1e-9);
                break;
            }
            case PitchKind::slider: {
                const auto* slider = dynamic_cast<const wxtySlider*>(member);
                ASSERT_NE(slider, nullptr);
                EXPECT_EQ(slider->GetMin(), p.minimum);
                EXPECT_EQ(slider->GetMax(), p.maximum);
                EXPECT_EQ(slider->GetValue(), p.start);
                break;
            }
            case PitchKind::check: {
                const auto* check = dynamic_cast<const wxCheckBox*>(member);
                ASSERT_NE(check, nullptr);
                EXPECT_FALSE(check->GetValue());
                break;
            }
            case PitchKind::choice: {
                const auto* choice = dynamic_cast<const wxtyChoice*>(member);
                ASSERT_NE(choice, nullptr);
                // The items are gathered in list order, so an item out of place fails just as a
                // missing one does.
                Items items;
                for (unsigned i = 0; i < choice->GetCount(); ++i) {
                    items.push_back(choice->GetString(i));
                }
                EXPECT_EQ(items, p.items);
                EXPECT_EQ(choice->GetStringSelection(), p.startItem);
                break;
            }
        }
    }
}

// The step captions are kept beside their sliders and found by the names the
// sequencer's handler makes.
TEST_F(PitchLayoutTest, StepCaptionsAreKeptAndFoundByName) {
    for (std::size_t n = 0; n < 16; ++n) {
        // The trace gives the step's index, since the checks below read alike for all sixteen.
        SCOPED_TRACE(n);
        const wxtyStaticText* label = panel->t_seq_label[n];
        ASSERT_NE(label, nullptr);
        // The name must lead to the same window as the array entry, or a caption changed through
        // one would not be the one reached through the other.
        EXPECT_EQ(panel->FindWindow(kStepCaptions[n]), label);
        EXPECT_EQ(label->GetParent(), panel->m_pitch_sequencer_box);
        EXPECT_EQ(label->GetLabel(), "1");
    }
}

// The descriptions alone, each built into a box of a plain window: what the
// builder leaves before the panel's Create lowers the knob maxima. The panel
// object, never created, only receives the member pointers.
class PitchDescriptionTest : public ::testing::Test {
protected:
    // Builds the three boxes the way a panel would, but in a frame that is never shown. Parents
    // come before children: the frame, the host panel, each static box, and then the controls
    // within it.
    PitchDescriptionTest() {
        frame = new wxFrame(nullptr, wxID_ANY, "description");
        host = new wxPanel(frame, wxID_ANY);
        auto* hostSizer = new wxBoxSizer(wxVERTICAL);
        // The host takes ownership of the sizer, and through it of the box sizers added below.
        host->SetSizer(hostSizer);
        for (const GroupCase& g : kPitchGroups) {
            auto* box = new wxStaticBox(host, wxID_ANY, g.label);
            // The box is created first and handed to its sizer, because the controls built below
            // need it as their parent.
            auto* boxSizer = new wxStaticBoxSizer(box, wxHORIZONTAL);
            hostSizer->Add(boxSizer, 0, wxALL, 5);
            // The description is returned by value, and the loop keeps that temporary vector alive
            // until its last node is built.
            for (const auto& node : g.description()) {
                orvel::engineering::layout::build(holder, *box, *boxSizer, node);
            }
            // Kept in the order of kPitchGroups, which the first test below relies on.
            boxes.push_back(box);
        }
    }
    // Destroying the frame takes the host, the boxes and their controls with it. Destroy() is used
    // instead of delete because wxWidgets may put off deleting a top-level window until its
    // pending events are handled.
    ~PitchDescriptionTest() override { frame->Destroy(); }

    TY261_Test_Editor holder;
    wxFrame* frame = nullptr;
    wxPanel* host = nullptr;
    // Not owned: the boxes belong to the window tree under the frame.
    std::vector<wxStaticBox*> boxes;
};

TEST_F(PitchDescriptionTest, BuildsTheGroupsAsTheBuilderLeavesThem) {
    // Runs by index because the box and its expected table stand in two parallel lists.
    for (std::size_t i = 0; i < std::size(kPitchGroups); ++i) {
        SCOPED_TRACE(kPitchGroups[i].label);
        // At this stage the knobs still run to 255, so one started from 255 holds 255 here and 254
        // in the test after Create.
        expectGroup(*boxes[i], kPitchGroups[i].label, kPitchGroups[i].table(Stage::built));
    }
}

// The walk keeps every control in its member, the step arrays included.
TEST_F(PitchDescriptionTest, MembersHoldTheWindowsBuilt) {
    // Only the name and the member are used from the list. Its ranges and starts describe the
    // panel after Create and would not match the knobs here.
    for (const PitchParameter& p : namedPitchControls()) {
        const wxWindow* member = p.member(holder);
        ASSERT_NE(member, nullptr) << p.name;
        EXPECT_EQ(member, host->FindWindow(p.name)) << p.name;
    }
    // The captions are not part of the controls list, so their array is checked on its own.
    for (std::size_t n = 0; n < 16; ++n) {
        ASSERT_NE(holder.t_seq_label[n], nullptr) << n;
        EXPECT_EQ(holder.t_seq_label[n], host->FindWindow(kStepCaptions[n])) << n;
    }
}

}  // namespace
