// The three Lo-Fi groups of the engineering panel as laid out: every window
// of each box in creation order with its id, class, name, caption, value,
// range, colours, tooltip and width, both as the descriptions build them and
// after the panel's Create (formant Q and boost spins adjusted, knob maxima
// lowered); each box's sizer tree with flags and borders and the boxes' place
// in the scrolled column; and every control the handlers read, found by name
// and member with the kind, range, step and start they rely on.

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
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace orvel::test::group;

using orvel::test::checkLayout;
using orvel::test::describeMismatches;
using orvel::test::ExpectedWindow;
using P = TY261_Test_Editor;

// Expected foreground and background of each knob row, since LofiTable::knob sets both to this one
// colour.
const wxColour kCyan(145, 255, 255);

// Each label does two jobs: it is the parent name written into every row of its group, and the box
// label that expectGroup is given. The description tests also create their boxes with it, so a
// changed label has to be changed here once for all of them.
const char* const kDuckSwell = "Lo-Fi Controls - Duck and Swell";
const char* const kDestructive = "Lo-Fi Controls Destructive";
const char* const kFormant = "Lo-Fi Controls - Vocal Formant";

// Entries are compared as a whole list, so their order matters as much as their text. The same
// list feeds the window table and the list of named controls.
const Items kEnvelopeModes = {"Swell", "Duck"};
// The entries stand in the order the control must offer them. "Off" is first and is also the
// expected start.
const Items kQuantizerSteps = {"Off",   "8-bit",        "7-bit",        "6-bit",        "5-bit",
                               "4-bit", "Sticky Bit 1", "Sticky Bit 2", "Sticky Bit 3", "Sticky Bit 4"};

// ---- The groups' windows as tables ------------------------------------------

class LofiTable {
public:
    // Keeps the box pointer without copying the text. The string must therefore outlive the table,
    // which the label constants above do.
    LofiTable(Stage stage, const char* box) : m_stage(stage), m_box(box) {}

    // Fills in what every kind of row has in common and hands the row back without adding it. The
    // caller sets the fields of its own kind and then appends it, so a row that is not pushed is
    // simply not expected.
    Control window(int id, const char* className, const char* name) const {
        Control c;
        c.row.id = id;
        c.row.className = className;
        c.row.name = name;
        c.row.parent = m_box;
        return c;
    }
    // Captions all share one id, class and name, so what tells them apart is their text and their
    // place in the order. A caption left out or added shifts every row after it.
    void caption(const char* text, CaptionLook look = kFree) {
        Control c = window(wxID_STATIC, "wxtyStaticText", "staticText");
        c.caption = look;
        c.captionText = text;
        rows.push_back(c);
    }
    // A knob and its caption. `initial` null: no initial text, so 127 and no
    // tooltip. Named knobs run to 254 once the panel is created.
    void knob(int id, const char* name, const char* text, const char* initial, CaptionLook look = {}) {
        Control c = window(id, "wxtyColorKnob", name);
        // The only thing in a knob row that depends on the stage is this maximum, together with
        // the value held below it.
        const double maximum = m_stage == Stage::created ? 254 : 255;
        c.row.size = wxSize(60, 60);
        c.row.range = std::pair{0.0, maximum};
        // The start is held to the maximum: "255" gives 255 as built but min(255, 254) = 254 after
        // Create, while "127" stays 127 in both stages. std::stod throws on text that is not a
        // number, so `initial` must be numeric or null.
        c.row.value = std::min(initial != nullptr ? std::stod(initial) : 127.0, maximum);
        // The tooltip keeps the initial text as given and does not follow the lowered value. A
        // knob started from "255" is expected to read 254 after Create and still carry the tooltip
        // "255".
        c.row.toolTip = initial != nullptr ? initial : "";
        c.row.foreground = kCyan;
        c.row.background = kCyan;
        rows.push_back(c);
        // The caption is added straight after its knob because the rows stand in creation order.
        // One call to knob therefore yields two rows.
        caption(text, look);
    }
    // Tooltip and help text are expected to be empty. The look is given as minimum, maximum,
    // value, increment, decimals and shown text, which is a different order from spinP further
    // down, where the start comes last.
    void spin(int id, const char* name, const SpinLook& look) {
        Control c = window(id, "wxtySpinCtrlDouble", name);
        c.row.range = std::pair{look.minimum, look.maximum};
        c.row.value = look.value;
        c.row.toolTip = "";
        c.row.helpText = "";
        c.width = 70;
        c.increment = look.increment;
        c.digits = look.digits;
        c.shown = look.shown;
        rows.push_back(c);
    }
    // The selection is given by its text, not its index, and has to be one of `items` for the row
    // to be satisfiable.
    void choice(int id, const char* name, const Items& items, const char* selection) {
        Control c = window(id, "wxtyChoice", name);
        c.row.items = items;
        c.row.selection = selection;
        c.row.toolTip = "";
        rows.push_back(c);
    }
    // The label belongs to the check box itself, so unlike a knob it brings no caption row. The
    // state is stored as the number 1 or 0.
    void check(int id, const char* name, const char* label, bool on) {
        Control c = window(id, "wxCheckBox", name);
        c.row.label = label;
        c.row.value = on ? 1 : 0;
        rows.push_back(c);
    }

    Stage stage() const { return m_stage; }
    // Rows in the order of the calls, which is the creation order the check expects. The group
    // functions return a copy of this vector when they are done.
    std::vector<Control> rows;

private:
    Stage m_stage;
    const char* m_box;
};

// Of these rows only the knobs differ between the stages: their maximum drops to 254, and the four
// with a start of "255" drop with it. The spin and the choice are the same before and after
// Create.
std::vector<Control> duckSwellGroup(Stage stage) {
    LofiTable t(stage, kDuckSwell);
    t.knob(26104, "m_pd_tap1", "Pre-Delay Tap 1 Time", "255");
    t.knob(26105, "m_pd_tap2", "Pre-Delay Tap 2 Time", "127");
    t.knob(26199, "m_pd_tap2_depth", "Pre-Delay Tap 2 Mod", "0");
    t.knob(26106, "m_pd_crossfade", "Pre-Delay Tap Crossfade", "0");
    t.caption("Envelope Mode");
    t.choice(26305, "m_env_mode", kEnvelopeModes, "Swell");
    t.caption("Swell Gate");
    // Started from the text "0.0"; the increment 0.01 gives two decimals.
    t.spin(26530, "m_env_gate", {0, 1, 0, 0.01, 2, "0.00"});
    t.knob(26144, "m_env_gain", "Envelope Gain", "255");
    t.knob(26145, "m_env_attack", "Swell Time", "255");
    // A null start also means 127, like the "127" of m_pd_tap2 above, but the two are not
    // interchangeable: the text gives a tooltip and null leaves it empty.
    t.knob(26146, "m_swell_wet", "Swell Wet Depth", nullptr);
    t.knob(26147, "m_swell_send", "Swell Send Depth", nullptr);
    t.knob(26148, "m_swell_mod", "Swell Mod Depth", nullptr);
    t.knob(26149, "m_swell_speed", "Swell Mod Rate", nullptr);
    t.knob(26529, "m_swell_dry", "Swell Dry", nullptr);
    return t.rows;
}

// No knob here has an initial text, so all start at 127, below both maxima. Create changes their
// range alone and not their values.
std::vector<Control> destructiveGroup(Stage stage) {
    LofiTable t(stage, kDestructive);
    t.caption("Quantizer");
    t.choice(26150, "m_quantizer", kQuantizerSteps, "Off");
    // This spin has no caption of its own. It follows the quantizer's choice directly, and the
    // sizer outline puts it under that choice in the same column.
    t.spin(26553, "m_drive_comp", {0, 1, 0, 0.01, 2, "0.00"});
    t.knob(26151, "m_srr", "Sample Rate", nullptr);
    t.knob(26152, "m_drive", "Drive w/Comp", nullptr);
    t.knob(26153, "m_symmetry", "Symmetry", nullptr);
    t.knob(26157, "m_clean_mix", "Clean Mix", nullptr);
    t.knob(26158, "m_lofi_high_cut", "High Cut", nullptr);
    t.knob(26159, "m_lofi_low_cut", "Low Cut", nullptr);
    t.knob(26543, "m_lofi_mod_noise", "LFO Noise Depth", nullptr, kOneLine);
    t.knob(26544, "m_lofi_mod_noise_filter", "LFO Noise Filtering", nullptr, kOneLine);
    t.check(26545, "m_lofi_mod_sine", "Include Sine Wave in Modulation", false);
    return t.rows;
}

// What differs from one formant filter to the next. The type, frequency, Q and boost have
// consecutive ids, so Filter A takes 26160 to 26163 from firstId alone, while its level knob has
// the separate id 26172.
struct FormantRow {
    const char* title;
    int firstId;  // the type; frequency, Q and boost follow
    const char* type;
    const char* freq;
    const char* q;
    const char* boost;
    // Value and shown text are given separately and must agree, here and for the Q below. A new
    // start needs both fields changed.
    double frequency;
    const char* frequencyText;
    // Used for the created stage only. Before Create each Q spin stands at 1, whatever filter it
    // belongs to.
    double heldQ;  // after Create
    const char* heldQText;
    int levelId;
    const char* level;
    const char* levelCaption;
};

// Each filter contributes ten rows: four captions, a choice, three spins, and the level knob with
// its caption. Three filters and the final knob with its caption make 32 rows.
std::vector<Control> formantGroup(Stage stage) {
    const bool created = stage == Stage::created;
    LofiTable t(stage, kFormant);
    const FormantRow filters[] = {
        {"Filter A", 26160, "m_formant_a_type", "m_formant_a_freq", "m_formant_a_q", "m_formant_a_boost", 700, "700",
         5.38, "5.38", 26172, "m_formant_a_level", "Filter A Level"},
        {"Filter B", 26164, "m_formant_b_type", "m_formant_b_freq", "m_formant_b_q", "m_formant_b_boost", 1220, "1220",
         17.43, "17.43", 26173, "m_formant_b_level", "Filter B Level"},
        {"Filter C", 26168, "m_formant_c_type", "m_formant_c_freq", "m_formant_c_q", "m_formant_c_boost", 2600, "2600",
         16.25, "16.25", 26174, "m_formant_c_level", "Filter C Level"},
    };
    for (const FormantRow& f : filters) {
        t.caption(f.title);
        t.choice(f.firstId, f.type, kFilterTypes, "Band Pass");
        t.caption("Frequency");
        // The frequency spin looks the same in both stages: whole steps, no decimals, and the
        // filter's own start. Only the Q and the boost are adjusted by Create.
        t.spin(f.firstId + 1, f.freq, {100, 10000, f.frequency, 1, 0, f.frequencyText});
        t.caption("Q/Slope");
        // As built, the Q runs from 1 to 20 in whole steps and starts at 1. After Create it goes
        // down to 0.1 in steps of 0.01 with two decimals, which it needs to show a value such as
        // 5.38.
        t.spin(f.firstId + 2, f.q,
               created ? SpinLook{0.1, 20, f.heldQ, 0.01, 2, f.heldQText} : SpinLook{1, 20, 1, 1, 0, "1"});
        t.caption("Boost");
        // Range and value stay as they are; only the step and the decimals change. The same zero
        // therefore shows as "0" when built and as "0.00" after Create.
        t.spin(f.firstId + 3, f.boost,
               created ? SpinLook{-12, 12, 0, 0.01, 2, "0.00"} : SpinLook{-12, 12, 0, 1, 0, "0"});
        t.knob(f.levelId, f.level, f.levelCaption, nullptr);
    }
    // Added outside the loop because the filters share this one knob, which comes last in the box.
    t.knob(26175, "m_formant_clean", "Clean Mix", nullptr);
    return t.rows;
}

// ---- Sizer outlines ----------------------------------------------------------

using namespace orvel::test::sizer;

// Finds the three spins by counting on from the type's id, as formantGroup does: 26164 leads to
// 26165, 26166 and 26167. The level knob is not part of the column; it stands beside it in the row
// of kFormantOutline.
Line filterColumn(const std::string& title, int typeId) {
    return column(wxALL, 0,
                  {text(title, kCentred, 2), win(typeId, kCentred, 0), filterLine("Frequency", typeId + 1),
                   filterLine("Q/Slope", typeId + 2), filterLine("Boost", typeId + 3)});
}

// These items sit directly in the box's sizer, whereas the other two outlines wrap everything in a
// single row. The gap after "Swell Time" appears only here, as the window table has no row for it.
const std::vector<Line> kDuckSwellOutline = {
    lower(26104, "Pre-Delay Tap 1 Time"),
    lower(26105, "Pre-Delay Tap 2 Time"),
    lower(26199, "Pre-Delay Tap 2 Mod"),
    lower(26106, "Pre-Delay Tap Crossfade"),
    column(wxALL, 0,
           {text("Envelope Mode", kCentred, 5), win(26305, kCentred, 5), text("Swell Gate", kCentred, 5),
            win(26530, kCentred, 5)}),
    lower(26144, "Envelope Gain"),
    lower(26145, "Swell Time"),
    gap(),
    lower(26146, "Swell Wet Depth"),
    lower(26147, "Swell Send Depth"),
    lower(26148, "Swell Mod Depth"),
    lower(26149, "Swell Mod Rate"),
    lower(26529, "Swell Dry"),
};

// One outer row holds the whole group. The two noise knobs form an inner row, with the check box
// below them in the same column, so the nesting is part of what is checked.
const std::vector<Line> kDestructiveOutline = {
    row(kMiddle, 5,
        {
            column(kMiddle, 0, {text("Quantizer", kCentred, 5), win(26150, kCentred, 5), win(26553, kCentred, 5)}),
            lower(26151, "Sample Rate"),
            lower(26152, "Drive w/Comp"),
            lower(26153, "Symmetry"),
            lower(26157, "Clean Mix"),
            lower(26158, "High Cut"),
            lower(26159, "Low Cut"),
            gap(),
            column(kMiddle, 0,
                   {
                       row(kCentred, 0, {lower(26543, "LFO Noise Depth"), lower(26544, "LFO Noise Filtering")}),
                       win(26545, kCentred, 5),
                   }),
        }),
};

// Each filter's column is followed by its level knob as a separate item of the row, in the order
// of the ids in formantGroup.
const std::vector<Line> kFormantOutline = {
    row(kMiddle, 5,
        {
            filterColumn("Filter A", 26160),
            lower(26172, "Filter A Level"),
            filterColumn("Filter B", 26164),
            lower(26173, "Filter B Level"),
            filterColumn("Filter C", 26168),
            lower(26174, "Filter C Level"),
            lower(26175, "Clean Mix"),
        }),
};

// ---- Fixtures ----------------------------------------------------------------

class LofiLayoutTest : public PanelFixture {};

TEST_F(LofiLayoutTest, WindowsStandInCreationOrderWithTheirSettingsAfterCreate) {
    struct Group {
        wxStaticBox* box;
        const char* label;
        std::vector<Control> table;
    };
    // The list is a std::vector, not a bare initializer list, so its elements can be changed and
    // each table moved out below. The temporary lives until the loop ends.
    for (Group& g : std::vector<Group>{
             {panel->m_lofi_duck_swell_box, kDuckSwell, duckSwellGroup(Stage::created)},
             {panel->m_lofi_destructive_box, kDestructive, destructiveGroup(Stage::created)},
             {panel->m_lofi_formant_box, kFormant, formantGroup(Stage::created)},
         }) {
        SCOPED_TRACE(g.label);
        // A missing box stops the test here, before the lines below use the pointer.
        ASSERT_NE(g.box, nullptr);
        // Create hides the three groups until an algorithm shows them.
        EXPECT_FALSE(g.box->IsShown());
        EXPECT_EQ(g.box->GetParent(), panel->scrolledWindow);
        // The table is moved because each group is checked once. g.table must not be read after
        // this call.
        expectGroup(*g.box, g.label, std::move(g.table));
    }
}

// The three boxes are the scrolled column's second to fourth items, each made
// on its box, horizontal, the first with border 0 and the others with 5.
TEST_F(LofiLayoutTest, BoxSizersHoldTheirRowsAndColumnsWithTheirPlacements) {
    // Holds the outline by reference, which works because the outlines are constants of the whole
    // file and outlive the loop.
    struct Box {
        wxStaticBox* box;
        std::size_t position;
        int border;
        const std::vector<Line>& outline;
    };
    wxSizer* scrolledColumn = panel->scrolledWindow->GetSizer();
    ASSERT_NE(scrolledColumn, nullptr);
    // GetItem counts from zero, so positions 1 to 3 are the second to fourth items. Inserting an
    // item before them in the column moves all three and fails every entry.
    for (const Box& b : {Box{panel->m_lofi_duck_swell_box, 1, 0, kDuckSwellOutline},
                         Box{panel->m_lofi_destructive_box, 2, 5, kDestructiveOutline},
                         Box{panel->m_lofi_formant_box, 3, 5, kFormantOutline}}) {
        SCOPED_TRACE(b.position);
        const wxSizerItem* item = scrolledColumn->GetItem(b.position);
        ASSERT_NE(item, nullptr);
        // The flags are compared for equality, so an additional flag fails as surely as a missing
        // one.
        EXPECT_EQ(item->GetFlag(), wxALL | wxEXPAND);
        EXPECT_EQ(item->GetBorder(), b.border);
        EXPECT_EQ(item->GetProportion(), 0);
        // The cast gives null if the item holds a window, a spacer or a plain box sizer, so the
        // assertion also settles that the group has a static box sizer.
        const auto* sizer = dynamic_cast<const wxStaticBoxSizer*>(item->GetSizer());
        ASSERT_NE(sizer, nullptr);
        EXPECT_EQ(sizer->GetStaticBox(), b.box);
        EXPECT_EQ(sizer->GetOrientation(), wxHORIZONTAL);
        // Both trees are turned into text before they are compared, so a failure prints the actual
        // and the expected outline in full.
        EXPECT_EQ(outline(*sizer), render(b.outline));
    }
}

// ---- The controls the handlers read ----------------------------------------

struct LofiParameter {
    // Passed to FindWindow, so it must be the name given to the window and not just a label for
    // messages.
    const char* name;
    // Fetches the control from a given panel as a plain wxWindow. This lets knobs, spins, choices
    // and the check share one list, and lets the same list serve the created panel and the holder
    // of the description test.
    std::function<const wxWindow*(const P&)> member;
    Kind kind;
    // A pointer to the panel's box member, not to a box. It is resolved only when a test has a
    // panel at hand.
    wxStaticBox* P::*box;
    // From here on the fields apply only to some kinds and keep their defaults for the others. A
    // knob, for example, leaves step and digits at zero, and the test does not read them for it.
    double minimum = 0;
    double maximum = 0;
    double step = 0;
    int digits = 0;
    double start = 0;
    Items items{};
    // Set for choices only. It stays null for the other kinds, whose cases do not look at it.
    const char* startItem = nullptr;
};

// Every control of the three groups as the handlers read it once the panel
// is made: knobs 0 to 254 (a start of 255 held as 254), spins with their
// range, step, decimals and held start, choices with their entries and
// start, the check off.
std::vector<LofiParameter> namedLofiControls() {
    const auto duck = &P::m_lofi_duck_swell_box;
    const auto destructive = &P::m_lofi_destructive_box;
    const auto formant = &P::m_lofi_formant_box;
    // Range and kind are fixed for all knobs, so an entry gives just the start. That start is the
    // value held after Create, so a knob described with "255" is listed with 254.
    const auto knobP = [](const char* name, auto member, wxStaticBox* P::*box, double start) {
        return LofiParameter{name, at(member), Kind::knob, box, 0, 254, 0, 0, start};
    };
    // Arguments run minimum, maximum, step, decimals, start. They are mostly bare numbers, so
    // swapping two of them compiles and shows only as a failing test.
    const auto spinP = [](const char* name, auto member, wxStaticBox* P::*box, double minimum, double maximum,
                          double step, int digits, double start) {
        return LofiParameter{name, at(member), Kind::spin, box, minimum, maximum, step, digits, start};
    };
    const auto choiceP = [](const char* name, auto member, wxStaticBox* P::*box, Items items, const char* start) {
        return LofiParameter{name, at(member), Kind::choice, box, 0, 0, 0, 0, 0, std::move(items), start};
    };
    return {
        knobP("m_pd_tap1", &P::m_pd_tap1, duck, 254),
        knobP("m_pd_tap2", &P::m_pd_tap2, duck, 127),
        knobP("m_pd_tap2_depth", &P::m_pd_tap2_depth, duck, 0),
        knobP("m_pd_crossfade", &P::m_pd_crossfade, duck, 0),
        choiceP("m_env_mode", &P::m_env_mode, duck, kEnvelopeModes, "Swell"),
        spinP("m_env_gate", &P::m_env_gate, duck, 0, 1, 0.01, 2, 0),
        knobP("m_env_gain", &P::m_env_gain, duck, 254),
        knobP("m_env_attack", &P::m_env_attack, duck, 254),
        knobP("m_swell_wet", &P::m_swell_wet, duck, 127),
        knobP("m_swell_send", &P::m_swell_send, duck, 127),
        knobP("m_swell_mod", &P::m_swell_mod, duck, 127),
        knobP("m_swell_speed", &P::m_swell_speed, duck, 127),
        knobP("m_swell_dry", &P::m_swell_dry, duck, 127),
        choiceP("m_quantizer", &P::m_quantizer, destructive, kQuantizerSteps, "Off"),
        spinP("m_drive_comp", &P::m_drive_comp, destructive, 0, 1, 0.01, 2, 0),
        knobP("m_srr", &P::m_srr, destructive, 127),
        knobP("m_drive", &P::m_drive, destructive, 127),
        knobP("m_symmetry", &P::m_symmetry, destructive, 127),
        knobP("m_clean_mix", &P::m_clean_mix, destructive, 127),
        knobP("m_lofi_high_cut", &P::m_lofi_high_cut, destructive, 127),
        knobP("m_lofi_low_cut", &P::m_lofi_low_cut, destructive, 127),
        knobP("m_lofi_mod_noise", &P::m_lofi_mod_noise, destructive, 127),
        knobP("m_lofi_mod_noise_filter", &P::m_lofi_mod_noise_filter, destructive, 127),
        LofiParameter{"m_lofi_mod_sine", at(&P::m_lofi_mod_sine), Kind::check, destructive},
        choiceP("m_formant_a_type", &P::m_formant_a_type, formant, kFilterTypes, "Band Pass"),
        spinP("m_formant_a_freq", &P::m_formant_a_freq, formant, 100, 10000, 1, 0, 700),
        spinP("m_formant_a_q", &P::m_formant_a_q, formant, 0.1, 20, 0.01, 2, 5.38),
        spinP("m_formant_a_boost", &P::m_formant_a_boost, formant, -12, 12, 0.01, 2, 0),
        knobP("m_formant_a_level", &P::m_formant_a_level, formant, 127),
        choiceP("m_formant_b_type", &P::m_formant_b_type, formant, kFilterTypes, "Band Pass"),
        spinP("m_formant_b_freq", &P::m_formant_b_freq, formant, 100, 10000, 1, 0, 1220),
        spinP("m_formant_b_q", &P::m_formant_b_q, formant, 0.1, 20, 0.01, 2, 17.43),
        spinP("m_formant_b_boost", &P::m_formant_b_boost, formant, -12, 12, 0.01, 2, 0),
        knobP("m_formant_b_level", &P::m_formant_b_level, formant, 127),
        choiceP("m_formant_c_type", &P::m_formant_c_type, formant, kFilterTypes, "Band Pass"),
        spinP("m_formant_c_freq", &P::m_formant_c_freq, formant, 100, 10000, 1, 0, 2600),
        spinP("m_formant_c_q", &P::m_formant_c_q, formant, 0.1, 20, 0.01, 2, 16.25),
        spinP("m_formant_c_boost", &P::m_formant_c_boost, formant, -12, 12, 0.01, 2, 0),
        knobP("m_formant_c_level", &P::m_formant_c_level, formant, 127),
        knobP("m_formant_clean", &P::m_formant_clean, formant, 127),
    };
}

TEST_F(LofiLayoutTest, EveryNamedControlHasTheKindRangeStepAndStartTheHandlersReadAfterCreate) {
    for (const LofiParameter& p : namedLofiControls()) {
        SCOPED_TRACE(p.name);
        const wxWindow* member = p.member(*panel);
        ASSERT_NE(member, nullptr);
        // FindWindow searches the panel's descendants and returns the first with this name.
        // Equality shows that name and member lead to the same window, and a second window of the
        // same name found earlier would fail it.
        EXPECT_EQ(panel->FindWindow(p.name), member) << "found by name";
        EXPECT_EQ(member->GetParent(), panel->*p.box);
        // Each case first casts to the kind's own class, so a control of the wrong class fails
        // before any of its values are read.
        switch (p.kind) {
            case Kind::knob: {
                const auto* knob = dynamic_cast<const wxtyColorKnob*>(member);
                ASSERT_NE(knob, nullptr);
                EXPECT_EQ(knob->GetMin(), p.minimum);
                EXPECT_EQ(knob->GetMax(), p.maximum);
                EXPECT_EQ(knob->GetValue(), p.start);
                break;
            }
            case Kind::spin: {
                const auto* spin = dynamic_cast<const wxtySpinCtrlDouble*>(member);
                ASSERT_NE(spin, nullptr);
                // Range and step are compared with EXPECT_DOUBLE_EQ because numbers such as 0.1
                // and 0.01 have no exact binary form.
                EXPECT_DOUBLE_EQ(spin->GetMin(), p.minimum);
                EXPECT_DOUBLE_EQ(spin->GetMax(), p.maximum);
                EXPECT_DOUBLE_EQ(spin->GetIncrement(), p.step);
                EXPECT_EQ(int(spin->GetDigits()), p.digits);
                // The value may carry a rounding error from being set, so it gets a tolerance. At
                // 1e-9 it is far below the smallest step of 0.01 and cannot hide a wrong start.
                EXPECT_NEAR(spin->GetValue(), p.start, 1e-9);
                break;
            }
            case Kind::check: {
                const auto* check = dynamic_cast<const wxCheckBox*>(member);
                ASSERT_NE(check, nullptr);
                // The off state is written in here and not taken from the entry. A check that
                // starts on would need the start field to be compared as well.
                EXPECT_FALSE(check->GetValue());
                break;
            }
            case Kind::choice: {
                const auto* choice = dynamic_cast<const wxtyChoice*>(member);
                ASSERT_NE(choice, nullptr);
                // The entries are gathered into one list first, so a single comparison covers
                // their number, order and text.
                Items items;
                for (unsigned i = 0; i < choice->GetCount(); ++i) {
                    items.push_back(choice->GetString(i));
                }
                EXPECT_EQ(items, p.items);
                // With nothing selected the string is empty and differs from the expected entry,
                // so a choice without a selection fails too.
                EXPECT_EQ(choice->GetStringSelection(), p.startItem);
                break;
            }
        }
    }
}

// The two knobs captioned "Clean Mix" are distinct controls in different
// boxes.
TEST_F(LofiLayoutTest, TwoCleanMixKnobsAreDistinct) {
    ASSERT_NE(panel->m_clean_mix, nullptr);
    ASSERT_NE(panel->m_formant_clean, nullptr);
    // Both knobs carry the same caption and both start at 127, so neither would reveal a mix-up.
    // The member pointers, ids and parents are compared instead.
    EXPECT_NE(panel->m_clean_mix, panel->m_formant_clean);
    EXPECT_EQ(panel->m_clean_mix->GetId(), 26157);
    EXPECT_EQ(panel->m_formant_clean->GetId(), 26175);
    EXPECT_EQ(panel->m_clean_mix->GetParent(), panel->m_lofi_destructive_box);
    EXPECT_EQ(panel->m_formant_clean->GetParent(), panel->m_lofi_formant_box);
}

// The descriptions alone, built into boxes of a plain window: what the
// builder leaves before Create adjusts the formant spins and lowers the knob
// maxima. The panel object, never created, only receives the member
// pointers.
class LofiDescriptionTest : public ::testing::Test {
protected:
    // Nothing here is deleted by hand: the frame owns the host panel, and the host owns its sizer
    // once SetSizer is called. The sizer must be in place before buildBox adds to it.
    LofiDescriptionTest() {
        frame = new wxFrame(nullptr, wxID_ANY, "description");
        host = new wxPanel(frame, wxID_ANY);
        hostSizer = new wxBoxSizer(wxVERTICAL);
        host->SetSizer(hostSizer);
    }
    // Destroying the frame takes the host and all boxes built on it along, so a test leaves the
    // boxes it made alone.
    ~LofiDescriptionTest() override { frame->Destroy(); }

    // Builds one described group into a new box and returns the box, which the host owns. The
    // nodes are built one after another with the same parent and sizer, so their order becomes the
    // creation order that expectGroup checks.
    wxStaticBox* buildBox(const char* label, const std::vector<orvel::engineering::layout::Node>& nodes) {
        auto* box = new wxStaticBox(host, wxID_ANY, label);
        auto* boxSizer = new wxStaticBoxSizer(box, wxHORIZONTAL);
        hostSizer->Add(boxSizer, 0, wxALL | wxEXPAND, 0);
        for (const auto& node : nodes) {
            orvel::engineering::layout::build(holder, *box, *boxSizer, node);
        }
        return box;
    }

    TY261_Test_Editor holder;
    wxFrame* frame = nullptr;
    wxPanel* host = nullptr;
    wxBoxSizer* hostSizer = nullptr;
};

// Uses the tables of the built stage, so it tells a wrong description apart from a wrong
// adjustment in Create. If this test passes and the one after Create fails, the difference arose
// in Create.
TEST_F(LofiDescriptionTest, BuildsTheGroupsAsTheBuilderLeavesThem) {
    namespace layout = orvel::engineering::layout;
    // The three groups must all be built before the loop below, because its list covers the
    // members of all of them.
    expectGroup(*buildBox(kDuckSwell, layout::lofiDuckSwellControls()), kDuckSwell, duckSwellGroup(Stage::built));
    expectGroup(*buildBox(kDestructive, layout::lofiDestructiveControls()), kDestructive,
                destructiveGroup(Stage::built));
    expectGroup(*buildBox(kFormant, layout::lofiFormantControls()), kFormant, formantGroup(Stage::built));
    // Every member holds the window of its name.
    for (const LofiParameter& p : namedLofiControls()) {
        // Only the name and the member of each entry are used here. The ranges and starts in the
        // list describe the created panel and do not hold for these windows.
        const wxWindow* member = p.member(holder);
        ASSERT_NE(member, nullptr) << p.name;
        // The search starts from the host because the windows were built under it. The holder has
        // only the pointers and is not their parent.
        EXPECT_EQ(member, host->FindWindow(p.name)) << p.name;
    }
}

}  // namespace
