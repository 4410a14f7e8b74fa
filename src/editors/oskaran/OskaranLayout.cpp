/*
 * Builds the whole window content of the Oskaran editor inside one scrolled panel and records the
 * created controls in OskaranControls for later use. Most of the content is described by constant
 * tables, whose pointers to members say which field of the control structs receives each new
 * widget; the build functions walk these tables and leave the widget details to the shared
 * builders. buildOskaranLayout is the entry point and adds the sections from top to bottom between
 * opening and finishing the panel. The two engine groups come from the same function, fed with a
 * different EngineColumn. Ids within a group are partly computed from a first id, so the id
 * constants and the table order have to agree.
 */
#include "editors/oskaran/OskaranLayout.h"

#include "editors/kit/CaptionSizes.h"
#include "editors/kit/EditorBuilders.h"
#include "editors/oskaran/OskaranEngines.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyStatusLabel.h"

#include <wx/checkbox.h>
#include <wx/statbox.h>
#include <wx/translation.h>

#include <cstddef>
#include <span>
#include <vector>

namespace orvel::oskaran {

namespace {

namespace b = builders;
using Texts = std::vector<wxString>;

constexpr int kCentreV = wxALIGN_CENTER_VERTICAL;
constexpr int kCentreH = wxALIGN_CENTER_HORIZONTAL;

const wxSize kMinSize(500, 1400);
const wxSize kKnobSize(60, 50);
// Upper end of the ordinary knobs, for the engines and dual mode alike; the Input Low Cut knob has
// its own, much smaller range below.
constexpr double kKnobMaximum = 254;
constexpr double kLowCutMaximum = 7;
// Equal to the knob width in kKnobSize, so a wrapped caption is no wider than its knob.
constexpr int kCaptionWrap = 60;
// Orange, distinct from both engineColour results, since the dual mode knobs belong to neither
// engine.
const wxColour kDualColour(255, 128, 0);

// Translation happens when a caption is created and not in the tables, which are initialised at
// program start, before a language can have been chosen.
wxString tr(const wxString& text) { return wxGetTranslation(text); }

// The outer sizer takes ownership of the inner one, so nothing in this file deletes a sizer.
void place(wxSizer& outer, wxSizer* inner, const b::Placement& p) { outer.Add(inner, p.proportion, p.flags, p.border); }

// The returned pointer is borrowed: the column is already owned by the sizer it was added to, and
// the caller only fills it.
wxSizer* addColumn(wxSizer& into, const b::Placement& p) {
    auto* column = new wxtyBoxSizer(wxVERTICAL);
    place(into, column, p);
    return column;
}

// Horizontal counterpart of addColumn, with the same ownership. It is for rows placed directly in
// a sizer; rows inside a titled group come from the builders' addRow.
wxSizer* addRowTo(wxSizer& into, const b::Placement& p) {
    auto* row = new wxtyBoxSizer(wxHORIZONTAL);
    place(into, row, p);
    return row;
}

// A caption with its own style, wrapped when `wrap` is not -1.
wxtyStaticText* addCaption(wxWindow* parent, wxSizer& sizer, const wxString& text, long style, int wrap,
                           const b::Placement& p) {
    auto* caption = orvel::builders::makeStaticText(parent, wxID_STATIC, tr(text), wxDefaultSize, style);
    // Wrapping comes before the caption enters the sizer, so the sizer measures the wrapped text.
    b::wrapCaption(*caption, wrap);
    sizer.Add(caption, p.proportion, p.flags, p.border);
    return caption;
}

// Keeps the order, so an item's index stays the index in the source table; an empty span gives an
// empty list.
Texts textsOf(std::span<const char* const> items) { return Texts(items.begin(), items.end()); }

// ---- Top row ------------------------------------------------------------------

struct TopChoice {
    const char* caption;
    // Pointers to members let one loop store each widget in the right field of OskaranControls
    // without a switch on the row.
    wxtyStaticText* OskaranControls::*captionMember;
    wxtyChoice* OskaranControls::*choiceMember;
    int id;
    Texts items;
    // The starting item is chosen by text, so it has to be spelled exactly like one of the items.
    const char* initial;
};

const TopChoice kTopChoices[] = {
    {"Dual/Single Mode",
     &OskaranControls::m_modeCaption,
     &OskaranControls::m_mode,
     kModeChoice,
     {"Single Reverb A", "Single Reverb B", "Dual Parallel A+B", "Dual Cascade A->B"},
     "Single Reverb A"},
    {"I/O Routing Option",
     &OskaranControls::m_routingCaption,
     &OskaranControls::m_routing,
     kRoutingChoice,
     {"Auto Detect - Default", "Mono In, Stereo Out", "Stereo In, Stereo Out", "Mono In, Mono Out, Dry Out 2",
      "Stereo In, Wet Sum to Mono", "Dual Mono (Independent Stereo)", "Mono In, Independent Stereo Out",
      "Pre-Processing External Loop", "Dual Mono Input, Sum to Mono"},
     "Auto Detect - Default"},
};
constexpr int kTopChoiceWidth = 200;

struct TopButton {
    int id;
    const char* label;
};
// No pointer to these buttons is stored in OskaranControls, so the id is what identifies them in
// event handling.
const TopButton kTopButtons[] = {{kCopyAToBButton, "Copy Settings A to B"}, {kSwapABButton, "Swap Settings A/B"}};
constexpr int kButtonWidth = 150;

// The row has two columns: the captioned choices on the left, the copy and swap buttons on the
// right.
void buildTopRow(const b::Scaffold& scaffold, OskaranControls& c) {
    wxWindow* parent = scaffold.scrolled;
    wxSizer* row = addRowTo(*scaffold.content, {0, wxALL, 5});

    wxSizer* left = addColumn(*row, {0, kCentreV | wxALL, 0});
    for (std::size_t i = 0; i < std::size(kTopChoices); ++i) {
        const TopChoice& top = kTopChoices[i];
        // The gap goes before each block except the first, so there is none at the top or the
        // bottom of the column.
        if (i > 0) {
            b::addSpacer(*left, {5, 5});
        }
        c.*top.captionMember = b::addText(parent, *left, top.caption, {0, wxLEFT, 5});
        c.*top.choiceMember = b::addChoice(
            parent, *left, {.id = top.id, .items = top.items, .initialItem = top.initial, .width = kTopChoiceWidth},
            {0, kCentreH | wxALL, 2});
    }

    // Bottom alignment sets the buttons level with the lower end of the choices' column when that
    // column is the taller one.
    wxSizer* right = addColumn(*row, {0, wxALIGN_BOTTOM | wxALL, 5});
    for (const TopButton& button : kTopButtons) {
        b::addButton(parent, *right, button.id, button.label, {0, wxALL, 5}, kButtonWidth);
    }
}

// ---- Engine groups ------------------------------------------------------------

// What differs between the engine A and engine B groups.
struct EngineColumn {
    // Used twice: it selects the knob colour through engineColour and is the index into m_engines.
    int flag;
    const char* title;
    // Appended to the window names, so the Time knobs become "m_time_a" and "m_time_b" and stay
    // distinct between the two groups.
    const char* suffix;
    int engineId;
    int sizeId;
    // Ten more ids must follow this one without a gap, since the knob ids are computed as this id
    // plus an offset of 0 to 10.
    int firstKnobId;  // Time; the knobs to Pre-Delay Feedback follow
    int lowCutId;
    // The next three ids must be consecutive too; buildEngineGroup simply counts up from this one.
    int control1Id;  // Control 1; Control 2, Option Tap, Option Press and Hold follow
    int subdivisionId;
    bool control2Filled;  // engine A's Control 2 starts empty
};

const EngineColumn kEngineColumns[] = {
    {kEngineA, "Reverb Engine A Controls", "_a", kEngineChoiceA, kSizeChoiceA, kTimeKnobA, kInputLowCutKnobA,
     kControl1ChoiceA, kSubdivisionChoiceA, false},
    {kEngineB, "Reverb Engine B Controls", "_b", kEngineChoiceB, kSizeChoiceB, kTimeKnobB, kInputLowCutKnobB,
     kControl1ChoiceB, kSubdivisionChoiceB, true},
};

using KnobMember = wxtyColorKnob* EngineGroupControls::*;

struct EngineKnob {
    // The field of EngineGroupControls that receives the knob. It also serves as the knob's
    // identity when the pre-delay knob is singled out.
    KnobMember member;
    const char* caption;
    const char* name;  // without the engine's ending
    // Independent of the position in the row: the fourth knob of the second row, Mod Rate, has
    // offset 9, and the third one offset 8. Reordering the screen therefore needs no change of
    // ids.
    int offset;        // from the Time knob's id; -1: the Input Low Cut id
    long captionStyle;
    int wrap;
};

// The two knob rows, left to right. Ids follow the order the pedal numbers
// the knobs in, not the screen's.
const EngineKnob kKnobRows[2][6] = {
    {
        {&EngineGroupControls::time, "Time", "m_time", 0, 0, -1},
        {&EngineGroupControls::mix, "Mix", "m_mix", 1, 0, -1},
        {&EngineGroupControls::preDelay, "Pre-Delay", "m_pre_delay", 2, 0, -1},
        {&EngineGroupControls::treble, "Treble", "m_treble", 3, 0, -1},
        {&EngineGroupControls::bass, "Bass", "m_bass", 4, 0, -1},
        {&EngineGroupControls::output, "Output", "m_output", 5, 0, -1},
    },
    {
        {&EngineGroupControls::diffusion, "Diffusion", "m_diffusion", 6, 0, -1},
        {&EngineGroupControls::reverbModDepth, "Reverb\nMod Depth", "m_reverb_mod_depth", 7, wxALIGN_CENTRE,
         kCaptionWrap},
        {&EngineGroupControls::preDelayModDepth, "Pre-Delay\nMod Depth", "m_pd_mod_depth", 8, wxALIGN_CENTRE,
         kCaptionWrap},
        {&EngineGroupControls::modRate, "Mod Rate", "m_mod_rate", 9, 0, -1},
        {&EngineGroupControls::preDelayFeedback, "Pre-Delay\nFeedback", "m_pd_feedback", 10, 0, kCaptionWrap},
        {&EngineGroupControls::inputLowCut, "Input\nLow Cut", "m_input_low_cut", -1, wxALIGN_CENTRE, kCaptionWrap},
    },
};
// The second row leaves out the top border because the first row's bottom border already makes the
// 5 pixel gap.
const b::Placement kKnobRowPlaces[2] = {{0, wxALL, 5}, {0, wxLEFT | wxRIGHT | wxBOTTOM, 5}};

// The knob-assignment list the choices are created with: the standard items
// and the five custom slots and the soft control.
Texts creationKnobItems() {
    // Gives 14 items: the standard ones at 0-7, the custom slots at 8-12 and "Soft Control" at 13.
    // The six extras stand where an engine's own captions go, so the item numbers are the same
    // before and after the names are replaced.
    Texts items = textsOf(standardKnobItems());
    for (const char* extra : {"Custom 1", "Custom 2", "Custom 3", "Custom 4", "Custom 5", "Soft Control"}) {
        items.emplace_back(extra);
    }
    return items;
}

const Texts kSubdivisions = {"Quarter", "Dotted Eighth", "Eighth", "Triplet", "Sixteenth"};

Texts engineNames() {
    Texts names;
    // Taking the names in table order makes the item index the engine number, so a selection can
    // be passed straight to engineRow.
    for (const EngineRow& row : engineRows()) {
        names.emplace_back(row.name);
    }
    return names;
}

using ChoiceMember = wxtyChoice* EngineGroupControls::*;

struct AssignChoice {
    const char* caption;
    ChoiceMember member;
};
struct AssignFrame {
    const char* title;
    AssignChoice choices[2];
};
// In id order: Control 1, Control 2, Option Tap, Option Press and Hold.
const AssignFrame kAssignFrames[] = {
    {"Control Knob Assign",
     {{"Control 1 Knob", &EngineGroupControls::control1}, {"Control 2 Knob", &EngineGroupControls::control2}}},
    {"Option Footswitch Assign",
     {{"Option Tap", &EngineGroupControls::optionTap}, {"Option Press and Hold", &EngineGroupControls::optionHold}}},
};

// Builds one engine group and fills g. From top to bottom it adds the header, two knob rows, an
// empty place for the engine panel, the assignment choices and the subdivision. Everything that
// differs between A and B comes from column; the rest is common to both.
void buildEngineGroup(const b::Scaffold& scaffold, const EngineColumn& column, EngineGroupControls& g) {
    const Rgb rgb = engineColour(column.flag);
    // The engine data uses its own plain Rgb type so that it needs no wxWidgets; the conversion to
    // a wxColour happens here.
    const wxColour colour(rgb.red, rgb.green, rgb.blue);
    const wxString suffix = column.suffix;

    const b::Group group = b::addGroup(scaffold, column.title, wxVERTICAL, {0, wxTOP | wxRIGHT | wxBOTTOM, 5});
    g.box = group.box;
    g.boxSizer = group.sizer;
    // Controls are created as children of the static box itself, not of the scrolled window, so
    // hiding or disabling the box affects them as well.
    wxWindow* box = group.box;

    // Header: a caption above each of engine, size and status.
    wxSizer* header = b::addRow(group, {0, wxALL, 0});
    const b::Placement headerColumn{0, kCentreV | wxALL, 2};
    const b::Placement inColumn{0, wxALL, 2};
    wxSizer* cell = addColumn(*header, headerColumn);
    b::addText(box, *cell, "Reverb Engine", inColumn);
    // "Room" is engine 0. The choice holds all fourteen engine names, so its selection runs from 0
    // to 13.
    g.engine = b::addChoice(box, *cell,
                            {.id = column.engineId,
                             .items = engineNames(),
                             .initialItem = "Room",
                             .name = "m_engine" + suffix,
                             .width = 100},
                            inColumn);
    cell = addColumn(*header, headerColumn);
    b::addText(box, *cell, "Size", inColumn);
    // Created without items because the list depends on the engine: Room offers eleven sizes,
    // Plate three and EchoVerb none.
    g.size = b::addChoice(box, *cell, {.id = column.sizeId, .name = "m_size" + suffix, .width = 140}, inColumn);
    cell = addColumn(*header, headerColumn);
    b::addText(box, *cell, "Engine Status", inColumn);
    g.status = b::addHeading(group, *cell, "Off - Disabled", {115, 22}, inColumn);

    for (std::size_t r = 0; r < std::size(kKnobRows); ++r) {
        wxSizer* row = b::addRow(group, kKnobRowPlaces[r]);
        for (const EngineKnob& knob : kKnobRows[r]) {
            // A negative offset marks the Input Low Cut knob, whose id lies outside the run that
            // starts at the Time knob.
            const bool lowCut = knob.offset < 0;
            b::KnobSpec spec;
            // For engine A, Mod Rate with offset 9 gets kTimeKnobA + 9, while Input Low Cut gets
            // kInputLowCutKnobA.
            spec.id = lowCut ? column.lowCutId : column.firstKnobId + knob.offset;
            // This concatenates only because suffix is a wxString; with the column's raw const
            // char* it would add two pointers and not compile.
            spec.name = knob.name + suffix;
            spec.initialText = "127";
            spec.caption = knob.caption;
            spec.wrapWidth = knob.wrap;
            spec.captionStyle = knob.captionStyle;
            spec.colour = colour;
            spec.size = kKnobSize;
            spec.maximum = lowCut ? kLowCutMaximum : kKnobMaximum;
            const b::KnobBlock block = b::addKnobBlock(group, *row, spec);
            // The dot binds tighter than the pointer-to-member operator, so this reads as
            // g.*(knob.member).
            g.*knob.member = block.knob;
            // Of all the knob captions only this one is kept, because its text depends on the
            // engine: preDelayCaption gives "Rise Time" for engine 11.
            if (knob.member == &EngineGroupControls::preDelay) {
                g.preDelayCaption = block.caption;
            }
        }
    }

    // The engine's own panel goes here later, between knobs and assignments.
    g.panelSizer = addColumn(*group.sizer, {0, wxALL, 0});

    const Texts knobItems = creationKnobItems();
    wxSizer* assign = b::addRow(group, {0, wxALL, 0});
    // The running id relies on kAssignFrames being in id order. Control 1 gets the first id,
    // Control 2 the next, then Option Tap and last Option Press and Hold; swapping entries in that
    // table would swap their ids.
    int id = column.control1Id;
    for (const AssignFrame& frame : kAssignFrames) {
        const b::Group nested = b::addGroup(*box, *assign, frame.title, wxVERTICAL, {0, kCentreV | wxALL, 2});
        for (const AssignChoice& choice : frame.choices) {
            b::addText(nested.box, *nested.sizer, choice.caption, {0, wxLEFT | wxRIGHT | wxTOP, 2});
            // Stays empty for Option Tap and Option Press and Hold in both groups, and for Control
            // 2 of engine A.
            Texts items;
            if (choice.member == &EngineGroupControls::control1 ||
                (choice.member == &EngineGroupControls::control2 && column.control2Filled)) {
                items = knobItems;
            }
            // The id advances once per choice, whether or not the choice has items. No initial
            // item is given, so none is requested here.
            g.*choice.member = b::addChoice(nested, *nested.sizer, {.id = id++, .items = items}, {0, wxALL, 2});
        }
    }

    wxSizer* subdivision = b::addRow(group, {0, wxALL, 2});
    b::addText(box, *subdivision, "Tap/Clock Subdivision", {0, kCentreV | wxALL, 2});
    g.subdivision =
        b::addChoice(box, *subdivision, {.id = column.subdivisionId, .items = kSubdivisions, .initialItem = "Quarter"},
                     {0, kCentreV | wxALL, 2});
}

// ---- Dual mode, spillover and on/off ---------------------------------------------

struct DualKnob {
    wxtyColorKnob* OskaranControls::*member;
    int id;
    const char* name;
    const char* caption;
    // When set, a second caption, "Level A" or "Level B", is created and stored in this field.
    wxtyStaticText* OskaranControls::*levelMember;  // null: no second caption
    const char* level;
};

const DualKnob kDualKnobs[] = {
    {&OskaranControls::m_dualControl1, kDualControl1Knob, "m_dual_control1", "Control 1",
     &OskaranControls::m_levelACaption, "Level A"},
    {&OskaranControls::m_dualControl2, kDualControl2Knob, "m_dual_control2", "Control 2",
     &OskaranControls::m_levelBCaption, "Level B"},
    {&OskaranControls::m_dualDry, kDualDryKnob, "m_dual_dry", "Analog Dry\nLevel", nullptr, ""},
};

// Both dual mode choices offer this same list, so an index means the same function for tap as for
// press and hold.
const Texts kDualOptions = {"Do Engine A Function",        "Do Engine B Function",
                            "Do Both A & B Functions",     "Add Engine A (Cascade Mode)",
                            "Add Engine B (Cascade Mode)", "Kill Engine A (Cascade Mode)",
                            "Kill Engine B (Cascade Mode)"};

struct DualOption {
    const char* caption;
    // The second caption has a top border that separates it from the choice above it.
    b::Placement captionPlace;
    wxtyChoice* OskaranControls::*member;
    int id;
};
const DualOption kDualOptionChoices[] = {
    {"Dual Mode Option Tap", {0, wxALL, 0}, &OskaranControls::m_dualTap, kDualTapChoice},
    {"Dual Mode Option Press and Hold", {0, wxTOP, 5}, &OskaranControls::m_dualHold, kDualHoldChoice},
};

// Takes a parent and a row instead of the scaffold because this group shares its row with the
// spillover and on/off column.
void buildDualMode(wxWindow& parent, wxSizer& row, OskaranControls& c) {
    const b::Group group = b::addGroup(parent, row, "Dual Mode Controls", wxVERTICAL, {0, kCentreV | wxALL, 2});
    c.m_dualModeBox = group.box;

    wxSizer* knobs = b::addRow(group, {0, kCentreH | wxALL, 0});
    for (std::size_t i = 0; i < std::size(kDualKnobs); ++i) {
        const DualKnob& dual = kDualKnobs[i];
        if (i > 0) {
            b::addSpacer(*knobs, {5, 5}, {0, kCentreV | wxALL, 2});
        }
        b::KnobSpec spec;
        spec.id = dual.id;
        spec.name = dual.name;
        // Half of the maximum of 254, so the text matches a knob in its middle position.
        spec.initialText = "127";
        spec.caption = dual.caption;
        spec.wrapWidth = kCaptionWrap;
        spec.captionStyle = wxALIGN_CENTRE;
        spec.colour = kDualColour;
        spec.size = kKnobSize;
        spec.maximum = kKnobMaximum;
        const b::KnobBlock block = b::addKnobBlock(group, *knobs, spec);
        c.*dual.member = block.knob;
        // The Analog Dry Level knob has a null pointer here; writing through it would be
        // undefined, so the test guards both the caption and the assignment.
        if (dual.levelMember != nullptr) {
            // Added to the knob block's own column, so the level text comes after what
            // addKnobBlock has already put there and moves together with the knob.
            c.*dual.levelMember = addCaption(group.box, *block.column, dual.level, wxALIGN_CENTRE, kCaptionWrap,
                                             {0, kCentreH | wxALL, 0});
        }
    }

    wxSizer* options = addColumn(*group.sizer, {0, wxALL, 5});
    for (const DualOption& option : kDualOptionChoices) {
        b::addText(group.box, *options, option.caption, option.captionPlace);
        // Nothing selected: the preset decides.
        c.*option.member =
            b::addChoice(group, *options, {.id = option.id, .items = kDualOptions}, {0, wxRIGHT | wxTOP | wxBOTTOM, 2});
    }
}

// Half-second steps from 0.5 to 20 seconds, then no fading at all.
Texts spilloverItems() {
    Texts items;
    for (int i = 0; i < 40; ++i) {
        // Item i stands for (i + 1) / 2 seconds: item 0 is "0.5 seconds", item 3 has 4 halves and
        // reads "2 seconds", item 39 has 40 halves and reads "20 seconds". The "OFF" entry follows
        // as item 40.
        const int halves = i + 1;
        // Integer division with a literal ".5" keeps the decimal point the same in every locale,
        // which floating-point formatting would not guarantee.
        const wxString time =
            halves % 2 == 0 ? wxString::Format("%d", halves / 2) : wxString::Format("%d.5", halves / 2);
        items.push_back(time + " seconds");
    }
    items.emplace_back("OFF - no fading");
    return items;
}

// Stacks two groups in the column to the right of the dual mode group: spillover on top, on/off
// status below.
void buildSpilloverAndOnOff(wxWindow& parent, wxSizer& column, OskaranControls& c) {
    const b::Group spill = b::addGroup(parent, column, "Spillover Controls", wxVERTICAL, {0, wxALL, 2});
    c.m_spilloverBox = spill.box;
    wxSizer* timeRow = b::addRow(spill, {0, wxALL, 2});
    wxSizer* time = addColumn(*timeRow, {0, kCentreV | wxALL, 5});
    b::addText(spill.box, *time, "Spillover Time", {0, wxALL, 0});
    // The initial text must be spelled as spilloverItems composes it; "2 seconds" is item 3.
    c.m_spilloverTime = b::addChoice(
        spill, *time, {.id = kSpilloverChoice, .items = spilloverItems(), .initialItem = "2 seconds"}, {0, wxALL, 0});
    wxSizer* kill = addColumn(*spill.sizer, {0, kCentreH | wxALL, 5});
    c.m_killSend =
        b::addCheck(spill.box, *kill, kKillSendCheck, "Kill Reverb Send On Spillover", {0, kCentreH | wxALL, 5});

    // wxEXPAND stretches this group to the width of the column, so it lines up with a wider
    // spillover group above.
    const b::Group onOff =
        b::addGroup(parent, column, "ON/Off Status (MIDI Recall)", wxVERTICAL, {0, wxEXPAND | wxALL, 5});
    // Item 0 is bypassed and item 1 engaged, so the index reads as an off/on flag.
    c.m_onOffStatus = b::addChoice(onOff, *onOff.sizer,
                                   {.id = kOnOffChoice,
                                    .items = {"OFF - Bypassed", "ON - Engaged"},
                                    .initialItem = "ON - Engaged",
                                    .name = "m_on_off_status"},
                                   {0, kCentreH | wxALL, 5});
}

// ---- External control -----------------------------------------------------------

using SourceMember = wxtyChoice* ExternalControlRow::*;
using SpinMember = wxtySpinCtrlDouble* ExternalControlRow::*;

// One column of the grid: a caption over the three slots' controls. A column
// holds choices or spin controls.
struct ExternalColumn {
    const char* caption;
    // One id per slot, from the top row to the bottom one.
    int ids[3];
    SourceMember choice;  // null for a spin column
    SpinMember spin;      // null for a choice column
    // The text shown at first; it has to state the same number as spinValue, as "100" and 100 do
    // for the maximum.
    const char* spinText;
    double spinValue;
};

// Each row sets exactly one of choice and spin. buildExternal tests only choice and uses spin
// otherwise, so a row with both null would write through a null member pointer.
const ExternalColumn kExternalColumns[] = {
    {"Control Source", {kSourceChoice1, kSourceChoice2, kSourceChoice3}, &ExternalControlRow::source, nullptr, "", 0},
    {"Control Option", {kTargetChoice1, kTargetChoice2, kTargetChoice3}, &ExternalControlRow::target, nullptr, "", 0},
    {"Min (%)", {kMinSpin1, kMinSpin2, kMinSpin3}, nullptr, &ExternalControlRow::minimum, "0", 0},
    {"Max (%)", {kMaxSpin1, kMaxSpin2, kMaxSpin3}, nullptr, &ExternalControlRow::maximum, "100", 100},
};

const Texts kSources = {"OFF", "Expression Input", "Control Input X", "Control Input Y"};

// The item index is the row index in targetRows, not the pedal's code. Item 19, "Time B", has code
// 26; targetIndexOfCode leads back from the code to the item.
Texts targetTexts() {
    Texts texts;
    for (const TargetRow& row : targetRows()) {
        texts.emplace_back(row.text);
    }
    return texts;
}

// The grid is built column by column, although the controls are stored by slot: four passes over
// the three slots complete the rows of m_externalRows.
void buildExternal(const b::Scaffold& scaffold, OskaranControls& c) {
    const b::Group group = b::addGroup(scaffold, "External Control", wxVERTICAL, {0, wxALL, 0});
    c.m_externalBox = group.box;

    const b::Placement checkPlace{0, kCentreV | wxALL, 5};
    wxSizer* checks = b::addRow(group, {0, wxALL, 0});
    c.m_externalEnable = b::addCheck(group.box, *checks, kExternalEnableCheck, "Enable External Control", checkPlace);
    b::addSpacer(*checks, {50, 5}, checkPlace);
    c.m_midiClockSync = b::addCheck(group.box, *checks, kMidiClockSyncCheck, "Sync to MIDI Clock", checkPlace);

    // Built once before the loops, as all three target choices have the same items.
    const Texts targets = targetTexts();
    wxSizer* grid = b::addRow(group, {0, kCentreH | wxTOP | wxBOTTOM | wxRIGHT, 5});
    const b::Placement slotPlace{0, kCentreH | wxTOP | wxBOTTOM, 2};
    for (const ExternalColumn& col : kExternalColumns) {
        wxSizer* column = addColumn(*grid, {0, kCentreV | wxALL, 2});
        b::addText(group.box, *column, col.caption, {0, wxALL, 0});
        for (std::size_t slot = 0; slot < std::size(col.ids); ++slot) {
            // The slot picks the struct and the column picks the field, so Min (%) in the second
            // slot ends up in m_externalRows[1].minimum.
            ExternalControlRow& row = c.m_externalRows[slot];
            if (col.choice != nullptr) {
                // There are two choice columns, and comparing the member pointer tells them apart.
                // A third choice column would be treated as a target column unless this test is
                // extended.
                const bool source = col.choice == &ExternalControlRow::source;
                row.*col.choice = b::addChoice(group, *column,
                                               {.id = col.ids[slot],
                                                .items = source ? kSources : targets,
                                                .initialItem = source ? "OFF" : "Time A"},
                                               slotPlace);
            } else {
                // The text is plain digits, hence no translation. wxTE_PROCESS_ENTER makes the
                // control report the Enter key as an event of its own; the width is fixed at 60
                // and the height left to the toolkit.
                row.*col.spin = b::addSpin(group.box, *column,
                                           {.id = col.ids[slot],
                                            .text = col.spinText,
                                            .translateText = false,
                                            .minimum = 0,
                                            .maximum = 100,
                                            .initial = col.spinValue,
                                            .increment = 1,
                                            .style = wxSP_ARROW_KEYS | wxTE_PROCESS_ENTER,
                                            .size = wxSize(60, -1)},
                                           slotPlace);
            }
        }
    }
}

}  // namespace

// Fills controls with borrowed pointers: the widgets belong to their parent windows and go away
// with the editor, so controls must not be used after that. Sections appear in the order of the
// calls.
void buildOskaranLayout(wxWindow& editor, OskaranControls& controls) {
    const b::Scaffold scaffold = b::beginScrolledPanel(editor, kScrolledWindowId);
    controls.m_scrolledWindow = scaffold.scrolled;

    buildTopRow(scaffold, controls);
    for (const EngineColumn& column : kEngineColumns) {
        // The flag is the index, so engine A's controls are always in m_engines[0] and engine B's
        // in m_engines[1], whatever the order of kEngineColumns.
        buildEngineGroup(scaffold, column, controls.m_engines[static_cast<std::size_t>(column.flag)]);
    }

    // This row lets the dual mode group stand beside the spillover and on/off groups; the sections
    // before and after it are stacked in the panel's content.
    wxSizer* row = addRowTo(*scaffold.content, {0, wxALL, 0});
    buildDualMode(*scaffold.scrolled, *row, controls);
    wxSizer* right = addColumn(*row, {0, wxALL, 0});
    buildSpilloverAndOnOff(*scaffold.scrolled, *right, controls);

    buildExternal(scaffold, controls);
    // Comes last, once the content sizer holds every section that the scrolled panel has to show.
    b::finishScrolledPanel(scaffold, kMinSize);
}

}  // namespace orvel::oskaran
