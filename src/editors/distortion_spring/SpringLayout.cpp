/*
 * Builds the spring editor's panel in one pass and hands back pointers to its controls.
 * buildSpringControls opens a scrolled panel, runs one builder per band of the panel, closes the
 * panel and then enlarges group captions. The builders walk small tables whose rows pair an id and
 * a text with a pointer to a SpringControls member, so creating a control and filing its pointer
 * happen in one step. They share nothing but the scaffold they add to and the SpringControls they
 * fill, so the order of the calls decides the order on the panel. No event is bound and no device
 * is read here; the starting values only stand in until something else sets them.
 */
#include "editors/distortion_spring/SpringLayout.h"

#include "editors/distortion_spring/LayoutCommon.h"
#include "editors/kit/EditorBuilders.h"
#include "editors/kit/TraceLines.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyStatusLabel.h"

#include <wx/checkbox.h>
#include <wx/font.h>
#include <wx/statbox.h>
#include <wx/translation.h>
#include <wx/validate.h>

#include <span>
#include <vector>

namespace orvel {

// The count is part of the type. One name too many does not compile, but one too few leaves a null
// pointer at the end, which itemsOf would still hand to wxString, so change the count together
// with the list.
const std::array<const char*, 11> kSpringEngines = {
    "Short",
    "Long",
    "Tank",
    "Tiny Tank",
    "Triple Spring",
    "Space Spring",
    "Drip Machine",
    "Hall S",
    "Trash Can Spring",
    "Oskaran Yelvin",
    "Oskaran Outboard",
};
// buildBasic starts the choice on "Medium" by repeating its text, not by position, so rewording
// that entry means rewording it there too.
const std::array<const char*, 6> kSpringSizes = {"Extra Small", "Small",       "Medium",
                                                 "Large",       "Extra Large", "Engine Custom"};
// One list serves four choices: Normal and Alternate for both the Dwell and the Tone knob.
// kAssignGroups repeats four of these texts as starting items, so the two spellings have to stay
// equal.
const std::array<const char*, 12> kSpringKnobAssignments = {
    "Dwell (Drive)", "Tone (Treble)", "Time",          "Bass",         "Diffusion",      "Mod Rate",
    "Mod Depth",     "Spring Size",   "Tremolo Depth", "Tremolo Rate", "Tremolo Offset", "Beat Division",
};

namespace {

namespace b = builders;
using distortion_spring::kCentreH;
using distortion_spring::kCentreV;
using distortion_spring::kGroupFontPoints;
using distortion_spring::tr;
using SC = SpringControls;
using BoxMember = wxStaticBox* SC::*;
using SpringChoiceMember = wxtyChoice* SC::*;
using SpringKnobMember = wxtyColorKnob* SC::*;
using SpringSpinMember = wxtySpinCtrlDouble* SC::*;

// Window ids are fixed numbers spread through the tables below, not in creation order. Look
// through all the tables before taking a new one, because gaps in one table are often filled by
// another.
constexpr int kSpringScrolledId = 24701;
constexpr int kExtControlBoxId = 24719;
const wxSize kSpringMinSize(500, 890);
// The pedal's knobs stop one short of 255, which the knob takes as "off".
constexpr double kKnobMaximum = 254;

// Wheat marks the ordinary knobs, orange the two shelf knobs of the hidden group, white the
// external control range knobs, and red the hidden group's caption.
const wxColour kWheat(245, 222, 179);
const wxColour kOrange(255, 128, 0);
const wxColour kWhite(255, 255, 255);
const wxColour kRed(255, 0, 0);

// The braces pick the vector's iterator-pair constructor, because a span iterator does not convert
// to wxString. Each entry is converted as it stands, without translation at this point.
std::vector<wxString> itemsOf(std::span<const char* const> items) { return {items.begin(), items.end()}; }

// Despite the name it makes rows as well, depending on the orientation. The parent sizer takes
// ownership in Add, so the returned pointer is borrowed: callers fill it but must not delete it.
wxSizer* addColumn(wxSizer& into, int orientation, const b::Placement& p) {
    auto* sizer = new wxtyBoxSizer(orientation);
    into.Add(sizer, p.proportion, p.flags, p.border);
    return sizer;
}

// A knob with its caption; every knob of the panel starts from 127 and
// carries the caption tip "127", and none has a window name of its own.
struct Knob {
    int id;
    // Says which SpringControls field receives the knob. Two rows naming the same field would
    // compile, and the later knob would silently replace the pointer to the earlier one.
    SpringKnobMember member;
    const char* caption;
};

// What differs between groups of knobs while the maximum, caption tip and creation path stay
// common in addKnob. The starting value is given as text, and a wrapWidth of -1 is passed for
// captions that need no wrapping.
struct KnobStyle {
    wxColour colour;
    const char* initialText;
    int wrapWidth;
};

const KnobStyle kWheatKnob{kWheat, "127", -1};
// Built at 127 but started from the text, so these stand at 0.
const KnobStyle kTremoloKnob{kWheat, "0", -1};
// The shelf captions, such as "Wet Treble Shelf Level", are far longer than the others, so this is
// the one style that passes a real wrap width.
const KnobStyle kEngineeringKnob{kOrange, "127", 60};

// Creates the knob from its row and style and files it in the struct. The whole block is returned,
// not just the knob, because buildTremolo hangs a check box in the block's column; the other
// callers ignore it.
b::KnobBlock addKnob(const b::Group& group, wxSizer& row, const Knob& knob, const KnobStyle& style, SC& c) {
    const b::KnobBlock block = b::addKnobBlock(group, row,
                                               {.id = knob.id,
                                                .initialText = style.initialText,
                                                .caption = knob.caption,
                                                .captionTip = "127",
                                                .wrapWidth = style.wrapWidth,
                                                .colour = style.colour,
                                                .maximum = kKnobMaximum});
    // The dot binds tighter than the pointer-to-member operator, so this reads as
    // c.*(knob.member). The same form is used with the other tables.
    c.*knob.member = block.knob;
    return block;
}

// ---- Engine, routing, basic, reverb ---------------------------------------------

struct RowGroup {
    // One titled box holding a single choice. The row carries two targets, one for the box and one
    // for the choice, and buildAssignRow uses the same type for its stacked pair.
    const char* caption;
    BoxMember box;
    b::ChoiceSpec choice;
    SpringChoiceMember member;
};

// Puts the engine and routing boxes side by side. The boxes are children of the scrolled window,
// while the row is a sizer that only arranges them.
void buildEngineRow(const b::Scaffold& scaffold, SC& c) {
    const RowGroup groups[] = {
        {"Spring Reverb Engine",
         &SC::engineBox,
         {.id = 24702, .items = itemsOf(kSpringEngines), .initialItem = "Short", .width = 120},
         &SC::engine},
        {"I/O Routing Option",
         &SC::ioRoutingBox,
         {.id = 24717,
          .items = {"Auto-Detect (Default)", "Mono to Stereo", "Stereo In, Stereo Out", "Mono w/ Dry Through",
                    "Sum to Mono", "External Loop Pre-Effect"},
          .initialItem = "Auto-Detect (Default)"},
         &SC::io_routing_option},
    };
    wxSizer* row = addColumn(*scaffold.content, wxHORIZONTAL, {0, wxALL, 0});
    for (const RowGroup& spec : groups) {
        // Comparing addresses finds the first entry, so the spacer falls between groups and not
        // before them. This relies on spec being a reference: a copy would have an address of its
        // own and the first group would get a spacer as well.
        if (&spec != &groups[0]) {
            b::addSpacer(*row, {5, 5}, {0, wxALL | kCentreV, 5});
        }
        const b::Group group =
            b::addGroup(*scaffold.scrolled, *row, spec.caption, wxHORIZONTAL, {0, wxALL | kCentreV, 0});
        c.*spec.box = group.box;
        c.*spec.member = b::addChoice(group, *group.sizer, spec.choice, {0, wxALL | kCentreV, 2});
    }
}

const Knob kBasicKnobs[] = {
    {24703, &SC::mix, "Mix"},
    {24704, &SC::level, "Level"},
    {24705, &SC::dwell, "Dwell"},
    {24706, &SC::tone, "Tone"},
};

const Knob kReverbKnobs[] = {
    {24709, &SC::time, "Time"},           {24710, &SC::bass, "Bass"},           {24711, &SC::pre_delay, "Pre-Delay"},
    {24712, &SC::diffusion, "Diffusion"}, {24713, &SC::mod_depth, "Mod Depth"}, {24714, &SC::mod_rate, "Mod Rate"},
};

// Lays out the size choice as the first column and the four knobs after it in table order.
void buildBasic(const b::Scaffold& scaffold, SC& c) {
    const b::Group group = b::addGroup(scaffold, "Basic Controls", wxHORIZONTAL, {0, wxALL, 0});
    c.basicBox = group.box;
    wxSizer* size = addColumn(*group.sizer, wxVERTICAL, {0, wxALL, 0});
    b::addText(group.box, *size, "Spring Size", {0, wxLEFT | wxRIGHT, 5});
    c.spring_size = b::addChoice(group, *size, {.id = 24715, .items = itemsOf(kSpringSizes), .initialItem = "Medium"},
                                 {0, wxALL, 2});
    // The knob columns sit in the group's own sizer, beside the size column.
    for (const Knob& knob : kBasicKnobs) {
        addKnob(group, *group.sizer, knob, kWheatKnob, c);
    }
}

// Unlike the basic group, the knobs go into a row nested in the group, which lets the row be
// centred vertically as one unit.
void buildReverb(const b::Scaffold& scaffold, SC& c) {
    const b::Group group = b::addGroup(scaffold, "Reverb Controls", wxHORIZONTAL, {0, wxALL, 0});
    c.reverbBox = group.box;
    wxSizer* row = b::addRow(group, {0, wxALL | kCentreV, 0});
    for (const Knob& knob : kReverbKnobs) {
        addKnob(group, *row, knob, kWheatKnob, c);
    }
}

// ---- The engineering group --------------------------------------------------------

struct SpinRow {
    // One labelled spin control. The lower limit is not part of the row, because the delay rows
    // share one and the crosstalk angle has another, so addSpinRow takes it as an argument.
    const char* label;
    int id;
    SpringSpinMember member;
    const char* name;
    double maximum;
    double initial;
};

// The four springs' delay lengths, in creation order; their ids are not.
const SpinRow kDelayRows[] = {
    {"Short Right", 26220, &SC::spring_delay_sr, "m_spring_delay_sr", 54.9, 22},
    {"Short Left", 26304, &SC::spring_delay_sl, "m_spring_delay_sl", 54.9, 22},
    {"Long Right", 26223, &SC::spring_delay_lr, "m_spring_delay_lr", 73.1, 31},
    {"Long Left", 26222, &SC::spring_delay_ll, "m_spring_delay_ll", 73.1, 31},
};
// Lower limit for the four delays only. With the table's maxima the short springs run from 5 to
// 54.9 and the long ones from 5 to 73.1, in steps of 0.1.
constexpr double kDelayMinimum = 5;

// Built with a minimum of 0, so the angle runs from 0 to 90 and starts at 27. Here the creation
// text "0" lies inside the range, so no clamping would hide a missing SetValue: the control would
// simply show 0.
const SpinRow kCrosstalkRow{"Crosstalk (degrees)", 26286, &SC::spring_crosstalk, "m_spring_crosstalk", 90, 27};

const Knob kShelfKnobs[] = {
    {24739, &SC::wet_bass_shelf, "Wet Bass Shelf Level"},
    {24740, &SC::wet_treble_shelf, "Wet Treble Shelf Level"},
};

// Label and spin control in a row of their own; the creation text "0" is no
// translatable text.
wxSizer* addSpinRow(wxWindow* box, wxSizer& column, const SpinRow& spec, double minimum, const b::Placement& rowPlace,
                    SC& c) {
    wxSizer* row = addColumn(column, wxHORIZONTAL, rowPlace);
    b::addText(box, *row, spec.label, {0, wxALL | kCentreV, 2});
    c.*spec.member = b::addSpin(box, *row,
                                {.id = spec.id,
                                 .text = "0",
                                 .translateText = false,
                                 .minimum = minimum,
                                 .maximum = spec.maximum,
                                 .initial = spec.initial,
                                 .increment = 0.1,
                                 .style = wxSP_ARROW_KEYS | wxTE_PROCESS_ENTER,
                                 .size = wxSize(70, -1),
                                 .name = spec.name},
                                {0, wxALL | kCentreV, 2});
    // GTK takes the creation text over the value (and clamps it to the
    // minimum); the controls are meant to stand at the pedal's usual lengths
    // and angle until "Read Special Params!" fills them.
    (c.*spec.member)->SetValue(spec.initial);
    // Returned so that the caller can append to the row: the delay rows get a trailing "ms" this
    // way, while the crosstalk row carries its unit in the label and drops the result.
    return row;
}

// Fills a hidden group with live controls. They exist and have valid pointers in the struct like
// any other, so code that reads or sets them works although the user does not see them.
void buildEngineering(const b::Scaffold& scaffold, SC& c) {
    // Hidden before it is placed and never shown: the group takes no room.
    const b::Group group = b::createGroup(*scaffold.scrolled, "Super Secret non-Orvel Params!", wxHORIZONTAL);
    // createGroup leaves placing to the caller, which is what allows the box to be hidden before
    // its sizer joins the content below.
    group.box->Hide();
    group.box->SetForegroundColour(kRed);
    scaffold.content->Add(group.sizer, 0, wxALL, 0);
    c.specialParamsBox = group.box;

    wxSizer* delays = addColumn(*group.sizer, wxVERTICAL, {0, wxALL, 5});
    b::addText(group.box, *delays, "Fixed Spring Delay Lengths", {0, wxLEFT | wxRIGHT | wxBOTTOM | kCentreH, 5});
    for (const SpinRow& spec : kDelayRows) {
        wxSizer* row = addSpinRow(group.box, *delays, spec, kDelayMinimum, {0, wxALL | wxALIGN_RIGHT, 0}, c);
        b::addText(group.box, *row, "ms", {0, wxRIGHT | wxTOP | wxBOTTOM | kCentreV, 5});
    }
    b::addSpacer(*delays, {5, 5}, {0, wxALL | kCentreH, 5});
    addSpinRow(group.box, *delays, kCrosstalkRow, 0, {0, wxALL | kCentreH, 0}, c);

    wxSizer* switches = addColumn(*group.sizer, wxVERTICAL, {0, wxALL | kCentreV, 5});
    c.dispersion_enable = b::addToggle(group, *switches, 24746, "Dispersion Enable", "", {0, wxALL | kCentreH, 5});
    wxSizer* shelves = addColumn(*switches, wxHORIZONTAL, {0, wxALL | kCentreH, 5});
    for (const Knob& knob : kShelfKnobs) {
        // The same first-entry test by address as in buildEngineRow, here against the table
        // itself; the loop variable has to stay a reference.
        if (&knob != &kShelfKnobs[0]) {
            b::addSpacer(*shelves, {5, 5}, {0, wxALL | kCentreV, 5});
        }
        addKnob(group, *shelves, knob, kEngineeringKnob, c);
    }
    c.readSpecialParams = b::addButton(group, *switches, 24743, "Read Special Params!", {0, wxALL | kCentreH, 5});
}

// ---- Tremolo and tap tempo -----------------------------------------------------------

// A plain label above its choice.
struct LabelledChoice {
    // Label and choice each have a placement of their own, since the rows of one table differ:
    // "Tremolo Type" stretches its choice to the column's width and "Tremolo Assign" does not.
    const char* label;
    b::Placement labelPlace;
    b::ChoiceSpec choice;
    b::Placement choicePlace;
    SpringChoiceMember member;
};

// Adds to whatever column it is given, so calling it repeatedly on one column stacks the pairs
// (tremolo, knob assignment), while buildTapTempo passes a new column each time and gets them side
// by side.
void addLabelledChoice(wxWindow* box, wxSizer& column, const LabelledChoice& spec, SC& c) {
    b::addText(box, column, spec.label, spec.labelPlace);
    c.*spec.member = b::addChoice(box, column, spec.choice, spec.choicePlace);
}

// The line breaks are part of the caption texts and split them over two lines, so a changed break
// is a changed text for the translation as well.
const Knob kTremoloKnobs[] = {
    {24734, &SC::tremolo_depth, "Depth"},
    {24738, &SC::tremolo_rate, "Rate"},
    {24737, &SC::tremolo_offset, "Stereo\nOffset"},
    {24748, &SC::tremolo_boost, "Engage\nBoost"},
};

// Stacks the two choices in a column and sets the four knobs beside it, with the start check box
// placed under the Depth knob.
void buildTremolo(const b::Scaffold& scaffold, SC& c) {
    const LabelledChoice kinds[] = {
        {"Tremolo Type",
         {0, wxALL, 0},
         {.id = 24735, .items = {"Opto", "Harmonic", "Bias"}, .initialItem = "Opto"},
         {0, wxALL | wxEXPAND, 2},
         &SC::tremolo_type},
        {"Tremolo Assign",
         {0, wxTOP | wxRIGHT, 2},
         {.id = 24736, .items = {"Dry Signal", "Wet/Dry Mix"}, .initialItem = "Dry Signal"},
         {0, wxALL, 2},
         &SC::tremolo_assign},
    };
    wxSizer* row = addColumn(*scaffold.content, wxHORIZONTAL, {0, wxLEFT | wxRIGHT, 0});
    const b::Group group =
        b::addGroup(*scaffold.scrolled, *row, "Tremolo Controls", wxHORIZONTAL, {0, wxALL | kCentreV, 0});
    c.tremoloBox = group.box;
    wxSizer* column = addColumn(*group.sizer, wxVERTICAL, {0, wxTOP | wxRIGHT | kCentreV, 0});
    for (const LabelledChoice& kind : kinds) {
        addLabelledChoice(group.box, *column, kind, c);
    }
    for (const Knob& knob : kTremoloKnobs) {
        const b::KnobBlock block = addKnob(group, *group.sizer, knob, kTremoloKnob, c);
        // The depth knob is recognised by the field it fills, not by its position or caption, so
        // the table can be reordered or reworded without moving the check box to another knob.
        if (knob.member == &SC::tremolo_depth) {
            // The toolkit's own check box, not a program widget.
            c.tremolo_start = new wxCheckBox(group.box, 24747, tr("Start Off"), wxDefaultPosition, wxDefaultSize, 0,
                                             wxDefaultValidator, "check");
            c.tremolo_start->SetValue(false);
            block.column->Add(c.tremolo_start, 0, wxALL | kCentreH, 5);
        }
    }
}

void buildTapTempo(const b::Scaffold& scaffold, SC& c) {
    // Neither choice selects an item before the first read.
    const LabelledChoice choices[] = {
        {"Beat Division",
         {0, wxALL, 0},
         {.id = 24744, .items = {"Quarter", "Eighth", "Dotted Eighth", "Triplet", "Sixteenth"}, .width = 120},
         {0, wxLEFT | wxTOP | wxBOTTOM, 2},
         &SC::beat_division},
        {"Assign",
         {0, wxALL, 0},
         {.id = 24745, .items = {"Tremolo", "Modulation", "Both"}, .width = 120},
         {0, wxLEFT | wxTOP | wxBOTTOM | wxEXPAND, 2},
         &SC::tap_assign},
    };
    // This group goes straight into the scaffold, and each choice gets its own vertically centred
    // column inside it.
    const b::Group group = b::addGroup(scaffold, "Tap Tempo", wxHORIZONTAL, {0, wxALL, 0});
    c.tapTempoBox = group.box;
    for (const LabelledChoice& choice : choices) {
        wxSizer* column = addColumn(*group.sizer, wxVERTICAL, {0, wxALL | kCentreV, 5});
        addLabelledChoice(group.box, *column, choice, c);
    }
}

// ---- Knob assignment, low cut, on/off state ---------------------------------------------

struct AssignGroup {
    // A physical knob's two assignments. For the Dwell box, Normal starts on "Dwell (Drive)", the
    // first entry of kSpringKnobAssignments, and Alternate on "Tremolo Depth", the ninth.
    const char* caption;
    BoxMember box;
    int normalId;
    SpringChoiceMember normal;
    const char* normalItem;
    int alternateId;
    SpringChoiceMember alternate;
    const char* alternateItem;
};

const AssignGroup kAssignGroups[] = {
    {"Dwell Knob Assign", &SC::dwellAssignBox, 24707, &SC::dwell_assign, "Dwell (Drive)", 24708, &SC::dwell_alt_assign,
     "Tremolo Depth"},
    {"Tone Knob Assign", &SC::toneAssignBox, 24741, &SC::tone_assign, "Tone (Treble)", 24742, &SC::tone_alt_assign,
     "Tremolo Rate"},
};

// Three columns in one row: the two assignment boxes, then a column that stacks the low cut and
// on/off boxes.
void buildAssignRow(const b::Scaffold& scaffold, SC& c) {
    wxSizer* row = addColumn(*scaffold.content, wxHORIZONTAL, {0, wxALL, 0});
    // Built once outside the loop; each of the four choice specs takes its own copy of the list.
    const std::vector<wxString> assignments = itemsOf(kSpringKnobAssignments);
    for (const AssignGroup& spec : kAssignGroups) {
        const b::Group group =
            b::addGroup(*scaffold.scrolled, *row, spec.caption, wxHORIZONTAL, {0, wxALL | kCentreV, 0});
        c.*spec.box = group.box;
        wxSizer* column = addColumn(*group.sizer, wxVERTICAL, {0, wxALL | kCentreV, 0});
        const LabelledChoice choices[] = {
            {"Normal",
             {0, wxALL, 0},
             {.id = spec.normalId, .items = assignments, .initialItem = spec.normalItem},
             {0, wxALL | kCentreH, 2},
             spec.normal},
            {"Alternate",
             {0, wxALL, 0},
             {.id = spec.alternateId, .items = assignments, .initialItem = spec.alternateItem},
             {0, wxALL | kCentreH, 2},
             spec.alternate},
        };
        for (const LabelledChoice& choice : choices) {
            addLabelledChoice(group.box, *column, choice, c);
        }
    }

    const RowGroup stacked[] = {
        {"Input Low Cut Filter",
         &SC::inputLowCutBox,
         {.id = 24716,
          .items = {"OFF", "100 Hz", "125 Hz", "150 Hz", "200 Hz", "250 Hz", "300 Hz", "Engine Default"},
          .initialItem = "OFF"},
         &SC::input_low_cut},
        {"ON/OFF State", &SC::engagedBox, {.id = 24718, .items = {"OFF", "ON"}, .initialItem = "ON"}, &SC::engaged},
    };
    // These two arrays run parallel to stacked and are indexed with it. A third stacked group
    // needs a third entry in both, otherwise the loop below reads past their ends.
    const b::Placement groupPlaces[] = {{0, wxALL | kCentreH, 0}, {0, wxALL | wxEXPAND, 0}};
    const b::Placement choicePlaces[] = {{0, wxALL, 2}, {0, wxALL | wxEXPAND, 2}};
    wxSizer* column = addColumn(*row, wxVERTICAL, {0, wxALL | kCentreV, 5});
    for (std::size_t i = 0; i < std::size(stacked); ++i) {
        const b::Group group = b::addGroup(*scaffold.scrolled, *column, stacked[i].caption, wxVERTICAL, groupPlaces[i]);
        c.*stacked[i].box = group.box;
        c.*stacked[i].member = b::addChoice(group, *group.sizer, stacked[i].choice, choicePlaces[i]);
    }
}

// ---- "External Control" ------------------------------------------------------------------

struct ExtColumn {
    // Only the minimum knob's id is stored; the maximum knob takes the next number. "Mix"
    // therefore uses 24726 and 24727, and "Tone" 24732 and 24733.
    const char* label;
    int minId;
};

// The position here is the index into extLabels, extMin and extMax, so reordering the columns
// changes which entry belongs to which knob. The ids cannot simply run on for a fifth column,
// since 24734 is already the tremolo depth knob.
const ExtColumn kExtColumns[] = {{"Mix", 24726}, {"Level", 24728}, {"Dwell", 24730}, {"Tone", 24732}};

// A row label 120 pixels wide in front of its control.
wxSizer* addExtRow(wxWindow* box, wxSizer& column, const char* label) {
    // The fixed label width makes the controls of successive rows start at the same horizontal
    // position, whatever the length of their labels.
    wxSizer* row = addColumn(column, wxHORIZONTAL, {0, wxALL, 0});
    b::addText(box, *row, label, {0, wxALL | kCentreV, 5}, 120);
    return row;
}

// Stacks three parts in one column: the two toggles, the labelled source, destination and range
// rows, and the table of minimum and maximum knobs.
void buildSpringExternal(const b::Scaffold& scaffold, SC& c) {
    const b::Group group = b::createGroup(*scaffold.scrolled, "External Control", wxVERTICAL, kExtControlBoxId);
    scaffold.content->Add(group.sizer, 0, wxTOP | wxBOTTOM | wxRIGHT, 0);
    c.extControlBox = group.box;
    // The sizer is kept as well as the box, which no other group does. It belongs to the content
    // sizer after the Add above, so this pointer is borrowed too.
    c.extControlSizer = group.sizer;
    wxSizer* column = addColumn(*group.sizer, wxVERTICAL, {0, wxALL, 0});

    wxSizer* toggles = addColumn(*column, wxHORIZONTAL, {0, wxALL, 0});
    c.ext_control_enable =
        b::addToggle(group, *toggles, 24720, "Enable External Control", "", {0, wxLEFT | wxRIGHT | wxBOTTOM, 5});
    b::addSpacer(*toggles, {5, 5}, {0, wxALL | kCentreV, 5});
    c.ext_midi_clock = b::addToggle(group, *toggles, 24721, "Sync to MIDI Clock", "m_ext_midi_clock",
                                    {0, wxLEFT | wxRIGHT | wxBOTTOM | kCentreV, 5});

    const b::Placement control{0, wxALL | kCentreV, 2};
    const struct {
        const char* label;
        b::ChoiceSpec choice;
        SpringChoiceMember member;
    } choices[] = {
        {"Control Source",
         {.id = 24722,
          .items = {"Control Input X", "Control Input Y", "Hub Expression Input"},
          .initialItem = "Control Input X",
          .width = 200},
         &SC::ext_control_source},
        {"Control Destination",
         {.id = 24723,
          .items = {"Reverb Send (default)", "Mapped To Knobs"},
          .initialItem = "Reverb Send (default)",
          .width = 200},
         &SC::ext_control_destination},
    };
    for (const auto& spec : choices) {
        // addExtRow runs while the arguments are evaluated, so the label window exists before its
        // control. wxWidgets takes its default tab order from creation order, and screen readers
        // commonly pair a control with the label created just before it.
        c.*spec.member = b::addChoice(group.box, *addExtRow(group.box, *column, spec.label), spec.choice, control);
    }
    // They start at the hub input's defaults although the source shows input
    // X: only a source change or a read brings them in line.
    const struct {
        const char* label;
        int id;
        const char* text;
        double initial;
        SpringSpinMember member;
    } spins[] = {
        {"Control Range", 24724, "1023", 1023, &SC::control_range},
        {"Control Minimum", 24725, "0", 0, &SC::control_min},
    };
    for (const auto& spec : spins) {
        // No minimum is given here, so the lower limit is the default of the spec; the upper limit
        // is 1023 for both. As in the rows above, the label is created first.
        c.*spec.member = b::addSpin(group.box, *addExtRow(group.box, *column, spec.label),
                                    {.id = spec.id,
                                     .text = spec.text,
                                     .translateText = false,
                                     .maximum = 1023,
                                     .initial = spec.initial,
                                     .style = wxSP_ARROW_KEYS | wxTE_PROCESS_ENTER | wxWANTS_CHARS},
                                    control);
    }

    wxSizer* table = addColumn(*column, wxHORIZONTAL, {0, wxALL, 5});
    // The row captions form a column of their own and are not tied to the knobs. They line up with
    // the two 60-pixel knobs only through the spacers below, so a change to the knob or heading
    // size calls for new spacer heights.
    wxSizer* captions = addColumn(*table, wxVERTICAL, {0, wxALL | kCentreV, 5});
    const struct {
        const char* text;
        wxSize spacerBelow;
    } kCaptions[] = {{"Min Value", {5, 20}}, {"Max Value", {5, 10}}};
    for (const auto& caption : kCaptions) {
        b::addText(group.box, *captions, caption.text, {0, wxALL | kCentreH, 0});
        b::addSpacer(*captions, caption.spacerBelow, {0, wxALL | kCentreH, 5});
    }
    const b::Placement centred{0, wxALL | kCentreH, 0};
    for (std::size_t i = 0; i < std::size(kExtColumns); ++i) {
        if (i > 0) {
            b::addSpacer(*table, {5, 5}, {0, wxALL | kCentreV, 0});
        }
        wxSizer* knobs = addColumn(*table, wxVERTICAL, {0, wxALL | kCentreV, 0});
        c.extLabels[i] = b::addHeading(group, *knobs, kExtColumns[i].label, wxSize(65, 20), centred);
        // Creates one knob at the end of the current column. The two calls below therefore have to
        // keep their order, minimum first, to match the captions "Min Value" above "Max Value".
        const auto rangeKnob = [&](int id) {
            return b::addKnob(
                group.box, *knobs,
                {.id = id, .initialText = "127", .colour = kWhite, .size = wxSize(60, 60), .maximum = kKnobMaximum},
                centred);
        };
        c.extMin[i] = rangeKnob(kExtColumns[i].minId);
        c.extMax[i] = rangeKnob(kExtColumns[i].minId + 1);
    }
}

}  // namespace

// Expects an editor that already has its font, because the caption font is derived from it. The
// result is a set of borrowed pointers: the windows belong to their wxWidgets parents, so the
// pointers are good only as long as the editor's windows live.
SpringControls buildSpringControls(wxWindow& editor) {
    SpringControls c;
    const b::Scaffold scaffold = b::beginScrolledPanel(editor, kSpringScrolledId);
    c.scrolledWindow = scaffold.scrolled;
    buildEngineRow(scaffold, c);
    buildBasic(scaffold, c);
    buildReverb(scaffold, c);
    buildEngineering(scaffold, c);
    buildTremolo(scaffold, c);
    buildTapTempo(scaffold, c);
    buildAssignRow(scaffold, c);
    buildSpringExternal(scaffold, c);
    // Has to follow the last builder, because the panel's layout and minimum size can only take
    // account of groups that have been added by then.
    b::finishScrolledPanel(scaffold, kSpringMinSize);
    // Measured on the finished panel but before the captions are enlarged below, so the traced
    // figures belong to the panel with its initial fonts.
    const wxSize minSize = scaffold.scrolled->GetEffectiveMinSize();
    trace_lines::minSize(minSize.GetWidth(), minSize.GetHeight());

    // GetFont returns a copy, so changing the point size here leaves the editor's own font as it
    // was, and with it the controls that use it.
    wxFont groupFont = editor.GetFont();
    groupFont.SetPointSize(kGroupFontPoints);
    // Each box in this list must have been filled in by its builder, since the loop calls SetFont
    // without a null check. The hidden group and the four boxes of the assignment row are not
    // listed and keep the font they were created with.
    for (wxStaticBox* box :
         {c.engineBox, c.ioRoutingBox, c.basicBox, c.reverbBox, c.tremoloBox, c.tapTempoBox, c.extControlBox}) {
        box->SetFont(groupFont);
    }
    return c;
}

}  // namespace orvel
