// The "Common Controls" group of the engineering panel as laid out: every
// window of the box in creation order with its id, class, name, caption,
// value, range, colours, tooltip and width, both as the group's description
// builds it and after the panel's Create has adjusted it; the box's sizer
// tree with each item's flags and border; and the controls the handlers read,
// each found by its name and member with the range, step, decimals and start
// the handlers rely on.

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
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace orvel::test::group;

using orvel::test::checkLayout;
using orvel::test::describeMismatches;
using orvel::test::ExpectedWindow;
using P = TY261_Test_Editor;

// The tone row's yellow, brighter than the other groups' yellow.
const wxColour kToneYellow(255, 255, 0);

// The checks compare a choice's items in order and in number, so these lists must match the
// control entry for entry. "-empty-" is an ordinary item with that text and counts as one of the
// thirteen.
const Items kRoomSizes = {"Room",     "Club",     "Stage",    "Arena",     "E-Dome",  "Plate 1",     "Plate 2",
                          "Spring 1", "Spring 2", "Mod Verb", "Metal Box", "-empty-", "No-Res Plate"};
const Items kCutoffs = {"78 Hz", "156 Hz", "312 Hz"};
const Items kPhaseModes = {"Normal", "All-In-Phase", "Quadrature", "Octant"};

// ---- The group's windows as a table ----------------------------------------

Control commonWindow(int id, const char* className, const char* name) {
    // Starts a row with the fields the helpers below share; they then add what their kind of
    // control needs. A null name leaves row.name at its default instead of setting an empty text,
    // which the one unnamed knob, 26558, relies on.
    Control c;
    c.row.id = id;
    c.row.className = className;
    if (name != nullptr) {
        c.row.name = name;
    }
    // The parent is given by the box's label, the same text the tests hand to expectGroup as the
    // group's name.
    c.row.parent = "Common Controls";
    return c;
}

// Captions share the id wxID_STATIC and the name "staticText", so in the table one is told from
// another by its place and its text. Two of them can even read alike, as the two "Test Control"
// captions do.
Control commonCaption(const char* text, CaptionLook look = kFree) {
    Control c = commonWindow(wxID_STATIC, "wxtyStaticText", "staticText");
    c.caption = look;
    c.captionText = text;
    return c;
}

// A knob and its caption. Named knobs run to 254 once the panel is created,
// which brings 255 down to 254; the tooltip keeps the initial text.
void addCommonKnob(std::vector<Control>& table, Stage stage, int id, const char* name, const char* caption, int initial,
                   const wxColour& colour, CaptionLook look = {}) {
    Control c = commonWindow(id, "wxtyColorKnob", name);
    // Both conditions must hold for 254: a named knob in the created stage. In the built stage, or
    // without a name, the maximum stays 255, so 26558 has 255 in both stages.
    const double maximum = name != nullptr && stage == Stage::created ? 254 : 255;
    c.row.size = wxSize(60, 60);
    c.row.range = std::pair{0.0, maximum};
    // Lowering the maximum pulls the value down with it: an initial 255 becomes 254 once created,
    // while 127 is untouched. The explicit double is needed because initial is an int and maximum
    // a double, which std::min could not deduce to one type.
    c.row.value = std::min<double>(initial, maximum);
    // Taken from initial and not from the clamped value, so a created knob that holds 254 is still
    // expected to show "255" here.
    c.row.toolTip = std::to_string(initial);
    c.row.foreground = colour;
    c.row.background = colour;
    // The knob goes in ahead of its caption because the table follows creation order. The look is
    // handed on explicitly, so a knob given none gets a default-built CaptionLook and not the
    // kFree that a free-standing caption gets.
    table.push_back(c);
    table.push_back(commonCaption(caption, look));
}

// The look's fields are, in order, minimum, maximum, value, increment, digits and displayed text.
// The text is stated apart from the value because the decimals change it: a value of 1 reads "1"
// at no decimals and "1.00" at two.
void addCommonSpin(std::vector<Control>& table, int id, const char* name, int width, const SpinLook& look) {
    Control c = commonWindow(id, "wxtySpinCtrlDouble", name);
    c.row.range = std::pair{look.minimum, look.maximum};
    c.row.value = look.value;
    c.row.toolTip = "";
    c.row.helpText = "";
    c.width = width;
    c.increment = look.increment;
    c.digits = look.digits;
    c.shown = look.shown;
    table.push_back(c);
}

// The selection is stated as the item's text, so it has to be spelled exactly as in the items
// list; no index is involved.
void addCommonChoice(std::vector<Control>& table, int id, const char* name, const Items& items, const char* selection) {
    Control c = commonWindow(id, "wxtyChoice", name);
    c.row.items = items;
    c.row.selection = selection;
    c.row.toolTip = "";
    table.push_back(c);
}

// A check box's state goes into the same numeric value field the knobs and spins use, as 1 for
// ticked and 0 for clear.
void addCommonCheck(std::vector<Control>& table, int id, const char* name, const char* label, bool on) {
    Control c = commonWindow(id, "wxCheckBox", name);
    c.row.label = label;
    c.row.value = on ? 1 : 0;
    table.push_back(c);
}

// Every window of the box, in creation order: as the builder leaves it, or
// after Create has adjusted increments, decimals, ranges, values and knob
// maxima.
std::vector<Control> commonGroup(Stage stage) {
    // Spins whose settings differ between the stages choose between two looks with this flag;
    // spins with a single look are expected to be the same in both. Knobs receive the stage itself
    // and work out their own maximum. The order of the calls below is part of the expectation, so
    // a control added to the description needs its row at the matching place.
    const bool created = stage == Stage::created;
    const CaptionLook plain{false, 0};  // not centred, not wrapped
    const CaptionLook left{false, 60};  // not centred, wrapped at 60
    const CaptionLook wide{true, 80};   // centred, wrapped at 80
    std::vector<Control> t;

    // Selector row.
    t.push_back(commonCaption("Selector Position - Room Size"));
    // The selector's caption comes before its choice, unlike the knobs, whose captions follow
    // them.
    addCommonChoice(t, 26116, "m_sub_type", kRoomSizes, "Room");

    // Main row: time column.
    addCommonKnob(t, stage, 26100, "m_time", "Time", 127, kGreen, plain);
    addCommonChoice(t, 26548, "m_dlpt_time_warp", kTimeWarps, "Linear");
    t.push_back(commonCaption("Time Scaling"));
    // Create refines the step from 1 to 0.01 and the decimals from 0 to 2 here. Range and value
    // stay as they were, yet the text changes from "1" to "1.00".
    addCommonSpin(t, 26101, "m_time_scale", 60,
                  created ? SpinLook{0, 2, 1, 0.01, 2, "1.00"} : SpinLook{0, 2, 1, 1, 0, "1"});
    // Mix column.
    addCommonKnob(t, stage, 26102, "m_mix", "Mix", 127, kGreen, plain);
    // Starts at full scale, so the stages differ in value as well as in maximum: 255 of 255 when
    // built, 254 of 254 once created, with the tooltip "255" in both.
    addCommonKnob(t, stage, 26184, "m_analog_dry", "Analog Dry", 255, kGreen, plain);
    addCommonCheck(t, 26190, "m_kill_dry", "Kill Dry", true);
    // Pre-delay column.
    addCommonKnob(t, stage, 26103, "m_pre_delay", "Pre-Delay Master", 0, kGreen);
    t.push_back(commonCaption("Direct Mix"));
    // The two mix spins share a range and a step but start at opposite ends, this one at 0 and the
    // next at 1.
    addCommonSpin(t, 26132, "m_pre_pd_mix", 60,
                  created ? SpinLook{0, 1, 0, 0.01, 2, "0.00"} : SpinLook{0, 1, 0, 1, 0, "0"});
    t.push_back(commonCaption("Post PD Mix"));
    addCommonSpin(t, 26194, "m_post_pd_mix", 60,
                  created ? SpinLook{0, 1, 1, 0.01, 2, "1.00"} : SpinLook{0, 1, 1, 1, 0, "1"});
    // Damping columns.
    addCommonKnob(t, stage, 26107, "m_hf_damping", "High Freq. Damping", 0, kGreen);
    // The step of 0.01 and the two decimals are already in the description, so one look serves
    // both stages. The range starts at 0.5, not at 0.
    addCommonSpin(t, 26464, "m_hf_damp_coeff", 60, {0.5, 1, 0.65, 0.01, 2, "0.65"});
    addCommonKnob(t, stage, 26108, "m_lf_damping", "Low Freq. Damping", 0, kGreen);
    addCommonChoice(t, 26465, "m_lf_damp_cutoff", kCutoffs, "78 Hz");
    // Diffusion column.
    addCommonKnob(t, stage, 26109, "m_diffusion", "Diffusion", 127, kGreen, left);
    addCommonKnob(t, stage, 26110, "m_output", "Output Volume", 127, kGreen);
    t.push_back(commonCaption("Input AP"));
    // The all-pass spins start from the text "0.618" but show two decimals
    // (increment 0.01), and the control holds what it shows.
    addCommonSpin(t, 26555, "m_dlpt_ap_input", 60, {0, 1, 0.62, 0.01, 2, "0.62"});
    addCommonCheck(t, 26571, "m_dif_in_scale", "Scale", true);
    t.push_back(commonCaption("Pre-Delay AP"));
    addCommonSpin(t, 26556, "m_dlpt_ap_pd", 60, {0, 1, 0.62, 0.01, 2, "0.62"});
    addCommonCheck(t, 26572, "m_dif_pd_scale", "Scale", true);
    t.push_back(commonCaption("Loop AP"));
    addCommonSpin(t, 26557, "m_dlpt_ap_loop", 60, {0, 1, 0.62, 0.01, 2, "0.62"});
    // Modulation columns.
    addCommonKnob(t, stage, 26111, "m_reverb_mod", "Reverb Mod Depth", 0, kGreen);
    addCommonKnob(t, stage, 26112, "m_pd_mod", "Pre-Delay Mod Depth", 0, kGreen);
    // The one knob of the group that starts at neither end nor at 127; its start of 10 is the same
    // in both stages.
    addCommonKnob(t, stage, 26114, "m_mod_rate", "Mod Rate", 10, kGreen, left);
    addCommonKnob(t, stage, 26195, "m_mod_rate_scale", "Mod Rate Scale", 0, kGreen, plain);
    t.push_back(commonCaption("Reverb Mod Phase Mode"));
    addCommonChoice(t, 26119, "m_phase_mode", kPhaseModes, "Normal");

    // Level row.
    addCommonKnob(t, stage, 26143, "m_send", "Effect Send", 255, kBlue);
    addCommonKnob(t, stage, 26123, "m_early_level", "Early Reflections", 0, kBlue);
    addCommonKnob(t, stage, 26124, "m_reverb_level", "Reverb Level", 255, kBlue);
    addCommonKnob(t, stage, 26120, "m_pd_feedback", "Pre-Delay Feedback", 0, kBlue);
    addCommonKnob(t, stage, 26129, "m_pd_lowpass", "Pre-Delay Feedback High Cut", 0, kBlue);
    addCommonKnob(t, stage, 26130, "m_pd_highpass", "Pre-Delay Feedback Low Cut", 0, kBlue);
    addCommonKnob(t, stage, 26121, "m_reverb_feedback", "Test Control", 0, kRed);
    // The second test knob has no window name (checked on its own below).
    addCommonKnob(t, stage, 26558, nullptr, "Test Control", 0, kRed);

    // Tone row.
    addCommonKnob(t, stage, 26125, "m_bass_shelf_level", "Bass Shelf Level", 127, kToneYellow);
    // Full scale, so 254 after Create, whereas the matching treble frequency knob below starts at
    // 127.
    addCommonKnob(t, stage, 26126, "m_bass_shelf_freq", "Bass Shelf Frequency", 255, kToneYellow);
    addCommonKnob(t, stage, 26127, "m_treble_shelf_level", "Treble Shelf Level", 127, kToneYellow);
    addCommonKnob(t, stage, 26128, "m_treble_shelf_freq", "Treble Shelf Frequency", 127, kToneYellow);
    // These three have the group's longer captions and therefore the wide look. Their ids do not
    // rise with creation order: 26197 is made before 26196, and sorting the rows by id would break
    // the comparison.
    addCommonKnob(t, stage, 26131, "m_wet_highpass", "Wet Injection High Pass", 0, kToneYellow, wide);
    addCommonKnob(t, stage, 26197, "m_wet_lp1", "Wet Injection Low Pass 1", 0, kToneYellow, wide);
    addCommonKnob(t, stage, 26196, "m_wet_lp2", "Wet Injection Low Pass 2", 0, kToneYellow, wide);
    t.push_back(commonCaption("Wet Injection Filter"));
    t.push_back(commonCaption("Filter Type"));
    addCommonChoice(t, 26133, "m_biquad_type", kFilterTypesWithPeaking, "Off-Bypassed");
    t.push_back(commonCaption("Frequency"));
    // Create changes the start value here, from 100 to 1000, and leaves the step of 1 and the
    // whole-number display alone.
    addCommonSpin(t, 26134, "m_biquad_freq", 70,
                  created ? SpinLook{100, 10000, 1000, 1, 0, "1000"} : SpinLook{100, 10000, 100, 1, 0, "100"});
    t.push_back(commonCaption("Q/Slope"));
    // Create also widens this range: the minimum drops from 1 to 0.1, without which the start of
    // 0.7 would lie outside it. At two decimals 0.7 reads "0.70".
    addCommonSpin(t, 26135, "m_biquad_q", 70,
                  created ? SpinLook{0.1, 5, 0.7, 0.01, 2, "0.70"} : SpinLook{1, 5, 1, 1, 0, "1"});
    t.push_back(commonCaption("Boost"));
    // The range is symmetric about the start of 0, so the minimum is negative, unlike the other
    // spins of the group.
    addCommonSpin(t, 26136, "m_biquad_boost", 70,
                  created ? SpinLook{-12, 12, 0, 0.01, 2, "0.00"} : SpinLook{-12, 12, 0, 1, 0, "0"});

    // Input row.
    addCommonKnob(t, stage, 26137, "m_left_input", "Left Input Level", 255, kWhite);
    addCommonKnob(t, stage, 26138, "m_right_input", "Right Input Level", 0, kWhite);
    addCommonKnob(t, stage, 26139, "m_stereo_blend", "Stereo Blend", 0, kWhite);
    addCommonKnob(t, stage, 26140, "m_left_direct", "Left Input Direct To Right", 0, kWhite);
    addCommonCheck(t, 26141, "m_use_left", "Use Left as Right Dry", false);
    addCommonCheck(t, 26142, "m_mono_stereo", "Mono Output Mode", false);
    t.push_back(commonCaption("Input Selection"));
    addCommonChoice(t, 26198, "m_input_selection", kInputs, "Digital Input (normal)");
    return t;
}

// ---- Sizer outline -----------------------------------------------------------
// Captions show their text with the wrapping undone (wrapping turns blanks
// into line breaks), so the outline is about placement only.

using namespace orvel::test::sizer;
// Flags and border are still the caller's; just the 5 x 5 size is fixed.
Line spacer5(int flags, int border) { return spacer(5, 5, flags, border); }

// Joins item lists end to end, keeping their order. A braced list cannot splice one vector into
// another, so columns that mix knobItems with single windows, such as the mix column, are put
// together through this. An empty part adds nothing.
std::vector<Line> concat(std::vector<std::vector<Line>> parts) {
    std::vector<Line> all;
    for (auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// ---- Fixtures ----------------------------------------------------------------

class CommonControlsLayoutTest : public PanelFixture {};

// Uses the panel after Create, so the table is asked for its created stage; the description test
// further down covers the built one.
TEST_F(CommonControlsLayoutTest, WindowsStandInCreationOrderWithTheirSettingsAfterCreate) {
    // An ASSERT and not an EXPECT, because the next lines dereference the box.
    ASSERT_NE(panel->m_common_box, nullptr);
    EXPECT_TRUE(panel->m_common_box->IsShown());
    expectGroup(*panel->m_common_box, "Common Controls", commonGroup(Stage::created));
}

TEST_F(CommonControlsLayoutTest, BoxSizerHoldsTheFiveRowsWithTheirPlacements) {
    wxStaticBox* box = panel->m_common_box;
    ASSERT_NE(box, nullptr);
    // The box sizer is the scrolled column's first item, made on the box.
    wxSizer* scrolledColumn = panel->scrolledWindow->GetSizer();
    ASSERT_NE(scrolledColumn, nullptr);
    // The index is written as a std::size_t because a plain 0 would also match the GetItem
    // overloads that take a pointer. The cast gives null when the item holds no sizer or one of
    // another class, which the following assertion reports before anything is read from it.
    const auto* sizer = dynamic_cast<const wxStaticBoxSizer*>(scrolledColumn->GetItem(std::size_t{0})->GetSizer());
    ASSERT_NE(sizer, nullptr);
    // Ties the sizer found by position to the box held by the panel, so the outline below cannot
    // pass for another group's sizer.
    ASSERT_EQ(sizer->GetStaticBox(), box);
    EXPECT_EQ(sizer->GetOrientation(), wxVERTICAL);

    // Nesting here mirrors nesting in the sizer tree, and siblings stand in layout order. Each
    // entry carries its own flags and border, so moving a window to another column or changing its
    // border both show up. In the level row three spacers part the knobs into groups of one, two,
    // three and two.
    const std::vector<Line> expected = {
        // 1. Selector row.
        row(wxALL, 5,
            {
                text("Selector Position - Room Size", kMiddle, 5),
                win(26116, wxRIGHT | wxTOP | wxBOTTOM | wxALIGN_CENTER_VERTICAL, 5),
            }),
        // 2. Main row: eight columns.
        row(wxALL, 0,
            {
                lower(26100, "Time",
                      {win(26548, kCentred, 0), text("Time Scaling", kCentred, 2), win(26101, kCentred, 0)}),
                column(wxALL, 0,
                       concat({knobItems(26102, "Mix"), knobItems(26184, "Analog Dry"), {win(26190, kCentred, 5)}})),
                lower(26103, "Pre-Delay Master",
                      {text("Direct Mix", kCentred, 5), win(26132, kCentred, 0), text("Post PD Mix", kCentred, 5),
                       win(26194, kCentred, 0)}),
                lower(26107, "High Freq. Damping", {win(26464, kCentred, 0)}),
                lower(26108, "Low Freq. Damping", {win(26465, kCentred, 5)}),
                column(wxALL, 0,
                       {
                           row(kCentred, 0, {lower(26109, "Diffusion"), lower(26110, "Output Volume")}),
                           text("Input AP", wxALL, 2),
                           row(kCentred, 0, {win(26555, kMiddle, 0), win(26571, kMiddle, 5)}),
                           text("Pre-Delay AP", wxALL, 2),
                           row(kCentred, 0, {win(26556, kMiddle, 0), win(26572, kMiddle, 5)}),
                           text("Loop AP", wxALL, 2),
                           win(26557, wxALL, 0),
                       }),
                column(wxALL, 0,
                       concat({knobItems(26111, "Reverb Mod Depth"), knobItems(26112, "Pre-Delay Mod Depth")})),
                column(wxALL, 0,
                       concat({knobItems(26114, "Mod Rate"),
                               knobItems(26195, "Mod Rate Scale"),
                               {column(kCentred, 0,
                                       {text("Reverb Mod Phase Mode",
                                             wxLEFT | wxRIGHT | wxTOP | wxALIGN_CENTER_HORIZONTAL, 5),
                                        win(26119, kCentred, 5)})}})),
            }),
        // 3. Level row, its groups parted by 5 x 5 spacers.
        row(wxALL, 0,
            {
                lower(26143, "Effect Send"),
                spacer5(kMiddle, 5),
                lower(26123, "Early Reflections"),
                lower(26124, "Reverb Level"),
                spacer5(kMiddle, 5),
                lower(26120, "Pre-Delay Feedback"),
                lower(26129, "Pre-Delay Feedback High Cut"),
                lower(26130, "Pre-Delay Feedback Low Cut"),
                spacer5(kMiddle, 5),
                lower(26121, "Test Control"),
                lower(26558, "Test Control"),
            }),
        // 4. Tone row, ending with the filter column.
        row(wxALL, 0,
            {
                lower(26125, "Bass Shelf Level"),
                lower(26126, "Bass Shelf Frequency"),
                lower(26127, "Treble Shelf Level"),
                lower(26128, "Treble Shelf Frequency"),
                lower(26131, "Wet Injection High Pass"),
                lower(26197, "Wet Injection Low Pass 1"),
                lower(26196, "Wet Injection Low Pass 2"),
                column(wxALL, 0,
                       {
                           text("Wet Injection Filter", kCentred, 2),
                           row(kCentred, 5, {text("Filter Type", kMiddle, 0), win(26133, kMiddle, 0)}),
                           row(wxALL | wxALIGN_RIGHT, 2, {text("Frequency", kMiddle, 0), win(26134, kMiddle, 0)}),
                           row(wxALL | wxALIGN_RIGHT, 2, {text("Q/Slope", kMiddle, 0), win(26135, kMiddle, 0)}),
                           row(wxALL | wxALIGN_RIGHT, 2, {text("Boost", kMiddle, 0), win(26136, kMiddle, 0)}),
                       }),
            }),
        // 5. Input row.
        row(wxALL, 0,
            {
                lower(26137, "Left Input Level"),
                lower(26138, "Right Input Level"),
                lower(26139, "Stereo Blend"),
                lower(26140, "Left Input Direct To Right"),
                column(kMiddle, 5,
                       {
                           win(26141, wxALL, 5),
                           win(26142, wxALL, 5),
                           text("Input Selection", wxLEFT | wxRIGHT | wxTOP, 5),
                           win(26198, kCentred, 5),
                       }),
            }),
    };
    // Both trees are turned into text and compared as a whole, so a failure prints the two
    // outlines and the differing line can be read off.
    EXPECT_EQ(outline(*sizer), render(expected));
}

// ---- The controls the handlers read ----------------------------------------

struct CommonParameter {
    // Serves both as the window name to look up and as the label of a failure message.
    const char* name;
    // Takes the panel as an argument instead of holding a pointer, so one table can be read
    // against the created panel and against the holder of the description tests.
    std::function<const wxWindow*(const P&)> member;
    // Decides which of the fields below are compared. A kind leaves the ones it has no use for at
    // their defaults, and the test does not read those: a knob's zero step and digits, for
    // instance, are no claim about the knob.
    Kind kind;
    double minimum = 0;
    double maximum = 0;
    double step = 0;
    int digits = 0;
    // A number for knobs and spins, 1 or 0 for check boxes; a choice uses startItem instead.
    double start = 0;
    Items items{};
    // Null for every kind but choice, whose helper takes it as an argument.
    const char* startItem = nullptr;
};

// The helpers are templates because the panel's members are pointers to different control classes;
// at() turns each into the common accessor that yields a const wxWindow pointer.
template <class W>
CommonParameter knobP(const char* name, W* P::*member, double start) {
    // The range is fixed at 0 to 254, the state after Create, so these rows do not describe a knob
    // as the builder leaves it. A start of 255 must be written as 254.
    return {name, at(member), Kind::knob, 0, 254, 0, 0, start};
}
template <class W>
CommonParameter spinP(const char* name, W* P::*member, double minimum, double maximum, double step, int digits,
                      double start) {
    return {name, at(member), Kind::spin, minimum, maximum, step, digits, start};
}
template <class W>
CommonParameter checkP(const char* name, W* P::*member, bool on) {
    // The flag is kept as a number in start, and the test turns it back with a comparison against
    // zero.
    return {name, at(member), Kind::check, 0, 0, 0, 0, on ? 1.0 : 0.0};
}
template <class W>
CommonParameter choiceP(const char* name, W* P::*member, Items items, const char* startItem) {
    // The items arrive by value and are moved into the row, so the shared lists passed in by
    // callers stay intact.
    return {name, at(member), Kind::choice, 0, 0, 0, 0, 0, std::move(items), startItem};
}

// Every named control of the group as the handlers read it once the panel is
// made. Knobs run to 254, so 255 starts as 254.
std::vector<CommonParameter> namedCommonControls() {
    // Fifty-one rows: thirty knobs, ten spins, six choices and five check boxes. The values are
    // written out again and not derived from commonGroup, so a changed start or range has to be
    // entered in both tables. The unnamed knob is absent because lookup by name could not find it;
    // it has a test of its own.
    return {
        choiceP("m_sub_type", &P::m_sub_type, kRoomSizes, "Room"),
        knobP("m_time", &P::m_time, 127),
        choiceP("m_dlpt_time_warp", &P::m_dlpt_time_warp, kTimeWarps, "Linear"),
        spinP("m_time_scale", &P::m_time_scale, 0, 2, 0.01, 2, 1),
        knobP("m_mix", &P::m_mix, 127),
        knobP("m_analog_dry", &P::m_analog_dry, 254),
        checkP("m_kill_dry", &P::m_kill_dry, true),
        knobP("m_pre_delay", &P::m_pre_delay, 0),
        spinP("m_pre_pd_mix", &P::m_pre_pd_mix, 0, 1, 0.01, 2, 0),
        spinP("m_post_pd_mix", &P::m_post_pd_mix, 0, 1, 0.01, 2, 1),
        knobP("m_hf_damping", &P::m_hf_damping, 0),
        spinP("m_hf_damp_coeff", &P::m_hf_damp_coeff, 0.5, 1, 0.01, 2, 0.65),
        knobP("m_lf_damping", &P::m_lf_damping, 0),
        choiceP("m_lf_damp_cutoff", &P::m_lf_damp_cutoff, kCutoffs, "78 Hz"),
        knobP("m_diffusion", &P::m_diffusion, 127),
        knobP("m_output", &P::m_output, 127),
        // Started from "0.618", held at the two decimals shown.
        spinP("m_dlpt_ap_input", &P::m_dlpt_ap_input, 0, 1, 0.01, 2, 0.62),
        checkP("m_dif_in_scale", &P::m_dif_in_scale, true),
        spinP("m_dlpt_ap_pd", &P::m_dlpt_ap_pd, 0, 1, 0.01, 2, 0.62),
        checkP("m_dif_pd_scale", &P::m_dif_pd_scale, true),
        spinP("m_dlpt_ap_loop", &P::m_dlpt_ap_loop, 0, 1, 0.01, 2, 0.62),
        knobP("m_reverb_mod", &P::m_reverb_mod, 0),
        knobP("m_pd_mod", &P::m_pd_mod, 0),
        knobP("m_mod_rate", &P::m_mod_rate, 10),
        knobP("m_mod_rate_scale", &P::m_mod_rate_scale, 0),
        choiceP("m_phase_mode", &P::m_phase_mode, kPhaseModes, "Normal"),
        knobP("m_send", &P::m_send, 254),
        knobP("m_early_level", &P::m_early_level, 0),
        knobP("m_reverb_level", &P::m_reverb_level, 254),
        knobP("m_pd_feedback", &P::m_pd_feedback, 0),
        knobP("m_pd_lowpass", &P::m_pd_lowpass, 0),
        knobP("m_pd_highpass", &P::m_pd_highpass, 0),
        knobP("m_reverb_feedback", &P::m_reverb_feedback, 0),
        knobP("m_bass_shelf_level", &P::m_bass_shelf_level, 127),
        knobP("m_bass_shelf_freq", &P::m_bass_shelf_freq, 254),
        knobP("m_treble_shelf_level", &P::m_treble_shelf_level, 127),
        knobP("m_treble_shelf_freq", &P::m_treble_shelf_freq, 127),
        knobP("m_wet_highpass", &P::m_wet_highpass, 0),
        knobP("m_wet_lp1", &P::m_wet_lp1, 0),
        knobP("m_wet_lp2", &P::m_wet_lp2, 0),
        choiceP("m_biquad_type", &P::m_biquad_type, kFilterTypesWithPeaking, "Off-Bypassed"),
        spinP("m_biquad_freq", &P::m_biquad_freq, 100, 10000, 1, 0, 1000),
        spinP("m_biquad_q", &P::m_biquad_q, 0.1, 5, 0.01, 2, 0.7),
        spinP("m_biquad_boost", &P::m_biquad_boost, -12, 12, 0.01, 2, 0),
        knobP("m_left_input", &P::m_left_input, 254),
        knobP("m_right_input", &P::m_right_input, 0),
        knobP("m_stereo_blend", &P::m_stereo_blend, 0),
        knobP("m_left_direct", &P::m_left_direct, 0),
        checkP("m_use_left", &P::m_use_left, false),
        checkP("m_mono_stereo", &P::m_mono_stereo, false),
        choiceP("m_input_selection", &P::m_input_selection, kInputs, "Digital Input (normal)"),
    };
}

// Each named control is found by its window name (the key of the
// configuration file and of Create's knob pass) and held in the member of
// that name, of its kind, with its range, step, decimals and start.
TEST_F(CommonControlsLayoutTest, EveryNamedControlHasTheKindRangeStepAndStartTheHandlersReadAfterCreate) {
    for (const CommonParameter& p : namedCommonControls()) {
        // Adds the control's name to each failure inside the loop, where the messages alone would
        // not tell which row was meant.
        SCOPED_TRACE(p.name);
        const wxWindow* member = p.member(*panel);
        // A failed ASSERT leaves the whole test, not just this turn of the loop, so rows after a
        // missing control go unchecked until it is there.
        ASSERT_NE(member, nullptr);
        // Compares pointers, so it also fails if another window with the same name is found first.
        EXPECT_EQ(panel->FindWindow(p.name), member) << "found by name";
        EXPECT_EQ(member->GetParent(), panel->m_common_box);
        // Each case first casts to the expected class, which checks the control's type, and stops
        // the test when the cast gives null.
        switch (p.kind) {
            case Kind::knob: {
                const auto* knob = dynamic_cast<const wxtyColorKnob*>(member);
                ASSERT_NE(knob, nullptr);
                EXPECT_EQ(knob->GetMin(), p.minimum);
                EXPECT_EQ(knob->GetMax(), p.maximum);
                // Exact comparison is enough for knobs, whose expected values are whole numbers.
                EXPECT_EQ(knob->GetValue(), p.start);
                break;
            }
            case Kind::spin: {
                const auto* spin = dynamic_cast<const wxtySpinCtrlDouble*>(member);
                ASSERT_NE(spin, nullptr);
                // Bounds and step are fractions such as 0.1 and 0.01, hence the comparison that
                // allows for the last bits of a double.
                EXPECT_DOUBLE_EQ(spin->GetMin(), p.minimum);
                EXPECT_DOUBLE_EQ(spin->GetMax(), p.maximum);
                EXPECT_DOUBLE_EQ(spin->GetIncrement(), p.step);
                EXPECT_EQ(int(spin->GetDigits()), p.digits);
                // The tolerance absorbs rounding from the decimal text but is far too small to
                // blur the all-pass spins: 0.618 would miss the expected 0.62 by 0.002 and fail.
                EXPECT_NEAR(spin->GetValue(), p.start, 1e-9);
                break;
            }
            case Kind::check: {
                const auto* check = dynamic_cast<const wxCheckBox*>(member);
                ASSERT_NE(check, nullptr);
                EXPECT_EQ(check->GetValue(), p.start != 0);
                break;
            }
            case Kind::choice: {
                const auto* choice = dynamic_cast<const wxtyChoice*>(member);
                ASSERT_NE(choice, nullptr);
                // Copied out one by one so that the whole list can be compared at once, which
                // catches a missing, extra or reordered item.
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

// The two knobs captioned "Test Control" are distinct: the first carries a
// window name; the second has none, so Create's pass over the "m_" knobs
// leaves it at 255 and the configuration file never sees it.
TEST_F(CommonControlsLayoutTest, SecondTestKnobHasNoNameAndKeepsItsFullRange) {
    // Starts from the two members, then confirms by id which window each one holds; the shared
    // caption could not tell them apart.
    const wxtyColorKnob* first = panel->m_reverb_feedback;
    const wxtyColorKnob* second = panel->m_test_control2;
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->GetId(), 26121);
    EXPECT_EQ(second->GetId(), 26558);
    // Looked up by id, since there is no name of its own to search for.
    EXPECT_EQ(panel->FindWindow(26558), second);
    EXPECT_EQ(second->GetParent(), panel->m_common_box);
    // Tests the prefix and not for an empty name, because the prefix is what Create's knob pass
    // goes by. The name is streamed so that a failure shows it.
    EXPECT_FALSE(second->GetName().StartsWith("m_")) << second->GetName();
    // The pair shows the effect of the name: both knobs are described with 255, and Create lowers
    // the first alone.
    EXPECT_EQ(first->GetMax(), 254);
    EXPECT_EQ(second->GetMax(), 255);

    wxArrayString knobs;
    // Gathers names from the box, limited by the class info to knobs. The count of 30 therefore
    // changes with every named knob added to or taken from the group.
    TY261_Test_Editor::CollectControlNames(panel->m_common_box, knobs, wxCLASSINFO(wxtyColorKnob));
    // Thirty-one knobs in the group, one of them unnamed.
    EXPECT_EQ(knobs.size(), 30u);
    // Guards against a count that is right by chance, with the second knob's name in the list and
    // another one left out.
    EXPECT_EQ(knobs.Index(second->GetName()), wxNOT_FOUND);
}

// The description alone, built into a box of a plain window: what the
// builder leaves before the panel's Create adjusts the spins and lowers the
// knob maxima. The panel object, never created, only receives the member
// pointers.
class CommonControlsDescriptionTest : public ::testing::Test {
protected:
    // Sets up the parents the builder needs, from the outside in: frame, panel, box, then the
    // sizer made on that box. The frame is not shown, and the panel under test takes no part as a
    // window.
    CommonControlsDescriptionTest() {
        frame = new wxFrame(nullptr, wxID_ANY, "description");
        auto* host = new wxPanel(frame, wxID_ANY);
        auto* hostSizer = new wxBoxSizer(wxVERTICAL);
        host->SetSizer(hostSizer);
        box = new wxStaticBox(host, wxID_ANY, "Common Controls");
        auto* boxSizer = new wxStaticBoxSizer(box, wxVERTICAL);
        hostSizer->Add(boxSizer, 0, wxALL | wxEXPAND, 0);
        // Nodes are built one after another into the same box and sizer, so their order in the
        // description becomes the creation order that commonGroup lists.
        for (const auto& node : orvel::engineering::layout::commonControls()) {
            orvel::engineering::layout::build(holder, *box, *boxSizer, node);
        }
    }
    // The frame is the parent of the panel and, through it, of the box and what was built inside,
    // so destroying it takes them all along. Top-level windows are ended with Destroy and not with
    // delete.
    ~CommonControlsDescriptionTest() override { frame->Destroy(); }

    // Default-constructed, so its members are filled by build alone and none of Create's
    // adjustments reach the controls.
    TY261_Test_Editor holder;
    wxFrame* frame = nullptr;
    wxStaticBox* box = nullptr;
};

TEST_F(CommonControlsDescriptionTest, BuildsTheGroupAsTheBuilderLeavesIt) {
    // Differs from the created expectation in the figures Create touches: named knobs still run to
    // 255, and the filter frequency, for example, still starts at 100.
    expectGroup(*box, "Common Controls", commonGroup(Stage::built));
}

// The walk keeps every control in its member, the unnamed test knob too.
TEST_F(CommonControlsDescriptionTest, MembersHoldTheWindowsBuilt) {
    // Reuses the table for its names and accessors alone. Its ranges and starts describe the panel
    // after Create and would not hold here.
    for (const CommonParameter& p : namedCommonControls()) {
        const wxWindow* member = p.member(holder);
        ASSERT_NE(member, nullptr) << p.name;
        // Searches below the box, so a match also shows that the control was built inside it.
        EXPECT_EQ(member, box->FindWindow(p.name)) << p.name;
    }
    // Outside the loop because the table has no row for it; the id stands in for the name in the
    // lookup.
    ASSERT_NE(holder.m_test_control2, nullptr);
    EXPECT_EQ(holder.m_test_control2, box->FindWindow(26558));
}

}  // namespace
