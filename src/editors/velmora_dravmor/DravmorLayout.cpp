/*
 * Creates the editor's windows and sizers and records pointers to the ones needed later in
 * DravmorControls. buildDravmorLayout opens a scrolled panel, adds the two engine groups, a row
 * holding routing and tap tempo, and the external control group, then closes the scaffold. The
 * group builders share small helpers that create one window, style it and add it to a sizer. Both
 * engine groups come from one function driven by the kEngineSides and kEngineKnobs tables, and the
 * external controls are likewise built from a table of columns. Control ids are partly computed by
 * counting up from a first id, so table order matters.
 */
#include "editors/velmora_dravmor/DravmorLayout.h"

#include "editors/kit/CaptionSizes.h"
#include "editors/kit/EditorBuilders.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomToggle.h"

#include <wx/arrstr.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/translation.h>

#include <cstddef>

namespace orvel::dravmor {

namespace {

namespace b = builders;

// An alignment flag works only across a sizer's direction: kCentreH belongs on items of a vertical
// box, kCentreV on items of a horizontal one. Changing a box's orientation means swapping the
// flags of its items too.
constexpr int kCentreH = wxALIGN_CENTER_HORIZONTAL;
constexpr int kCentreV = wxALIGN_CENTER_VERTICAL;

const wxSize kMinSize(500, 700);
const wxSize kKnobSize(60, 50);
// With this maximum, the 127 at which knobs are constructed is the exact middle of a range
// starting at 0.
constexpr double kKnobMaximum = 254;
constexpr int kCaptionWidth = 60;
constexpr int kCornerRadius = 5;
constexpr int kPlainText = 0;  // the choices' display mode

const wxColour kWhite(255, 255, 255);
const wxColour kControlFill(82, 82, 82);
const wxColour kEngineFill(53, 69, 113);
const wxColour kGroupFill(128, 128, 128);
const wxColour kEngineAKnob(101, 192, 129);
const wxColour kEngineBKnob(245, 235, 20);

// An empty text stays empty: the catalogue's entry for "" is its header.
wxString tr(const wxString& text) { return text.empty() ? text : wxGetTranslation(text); }

// The sizer only positions the window; the window's parent owns and destroys it.
void place(wxSizer& sizer, wxWindow* window, const b::Placement& p) {
    sizer.Add(window, p.proportion, p.flags, p.border);
}

// The new box belongs to `into` once added, so the returned pointer is for filling it and must not
// be deleted.
wxSizer* addBox(wxSizer& into, int orientation, const b::Placement& p) {
    auto* box = new wxtyBoxSizer(orientation);
    into.Add(box, p.proportion, p.flags, p.border);
    return box;
}

// ---- Windows ------------------------------------------------------------------

// A group label or column label: white, natural size, no tip.
wxtyStaticText* addLabel(wxWindow* parent, wxSizer& sizer, const char* text, const b::Placement& p) {
    wxtyStaticText* label = b::addText(parent, sizer, text, p);
    label->SetForegroundColour(kWhite);
    return label;
}

wxtyCustomChoice* addChoice(wxWindow* parent, wxSizer& sizer, int id, const char* label, const wxSize& size,
                            const b::Placement& p) {
    // The label passes through tr, so callers can give "" for a choice without a caption. No items
    // are added here or by the group builders.
    auto* choice = new wxtyCustomChoice(parent, id, tr(label), wxDefaultPosition, size, 0, kCornerRadius, kPlainText);
    choice->SetForegroundColour(kWhite);
    choice->SetBackgroundColour(kControlFill);
    place(sizer, choice, p);
    return choice;
}

wxtyCustomToggle* addToggle(wxWindow* parent, wxSizer& sizer, int id, const char* label, const wxSize& size,
                            const b::Placement& p) {
    auto* toggle = new wxtyCustomToggle(parent, id, tr(label), wxDefaultPosition, size, 0, kCornerRadius);
    toggle->SetForegroundColour(kWhite);
    toggle->SetBackgroundColour(kControlFill);
    place(sizer, toggle, p);
    return toggle;
}

// Both pointers are non-owning. Callers keep what they need: the engine groups take the knob and
// some captions, the routing group just the knob.
struct KnobColumn {
    wxtyColorKnob* knob = nullptr;
    wxtyStaticText* caption = nullptr;
};

// A knob over its caption, both centred, in a column of its own added to
// `row`. Every knob is constructed at 127; `start` decides where it stands.
// The caption is 60 pixels wide unless `naturalWidth`, and wrapped at 60
// either way.
KnobColumn addKnobColumn(wxWindow* parent, wxSizer& row, int id, const wxColour& colour, const char* start,
                         const char* caption, bool naturalWidth, const b::Placement& p) {
    wxSizer* column = addBox(row, wxVERTICAL, p);
    b::KnobSpec spec;
    spec.id = id;
    spec.initialText = start;
    spec.colour = colour;
    spec.size = kKnobSize;
    spec.maximum = kKnobMaximum;
    KnobColumn built;
    // Added before the caption because a vertical box stacks its items in the order they are
    // added.
    built.knob = b::addKnob(parent, *column, spec, {0, kCentreH | wxALL, 0});

    built.caption = orvel::builders::makeStaticText(parent, wxID_STATIC, tr(caption),
                                                    naturalWidth ? wxDefaultSize : wxSize(kCaptionWidth, -1),
                                                    wxALIGN_CENTRE, "staticText", kWhite);
    built.caption->SetToolTip(tr("127"));
    // Wrapping works on the translated text, so the line breaks depend on the language in use. It
    // also applies to captions of natural width.
    wrapKnobCaption(*built.caption);
    column->Add(built.caption, 0, kCentreH | wxALL, 0);
    return built;
}

// The range always starts at 0. `text` and `value` both describe the starting state, so they
// should agree, as "100" and 100 do for the maximum column. wxTE_PROCESS_ENTER makes the Enter key
// raise a text-enter event, and the height of -1 leaves the control its default height.
wxtySpinCtrlDouble* addSpin(wxWindow* parent, wxSizer& sizer, int id, const char* text, int width, double maximum,
                            double value, double increment, const b::Placement& p) {
    return b::addSpin(parent, sizer,
                      {.id = id,
                       .text = text,
                       .minimum = 0,
                       .maximum = maximum,
                       .initial = value,
                       .increment = increment,
                       .style = wxSP_ARROW_KEYS | wxTE_PROCESS_ENTER,
                       .size = wxSize(width, -1)},
                      p);
}

// ---- Group panels ---------------------------------------------------------------

// The spacer that keeps a group's content clear of its header.
void addHeaderSpacer(wxSizer& sizer) { b::addSpacer(sizer, {5, 10}, {0, wxLEFT | wxRIGHT | wxTOP, 5}); }

// A borderless group panel without the reset link, added to `into` with no
// border; `stretch` lets a row stretch it to the row's height.
wxtyCustomPanel* addPanel(wxWindow* parent, wxSizer& into, int id, const char* title, bool hasSwitch,
                          const wxColour& fill, int flags = wxALL) {
    // The last argument turns the reset link off, while hasSwitch is true just for the engine and
    // external control groups. wxTAB_TRAVERSAL lets Tab move between the controls inside, and
    // wxFULL_REPAINT_ON_RESIZE redraws the whole panel when its size changes.
    auto* panel =
        new wxtyCustomPanel(parent, id, wxDefaultPosition, wxDefaultSize,
                            wxBORDER_NONE | wxTAB_TRAVERSAL | wxFULL_REPAINT_ON_RESIZE, tr(title), hasSwitch, false);
    panel->SetBackgroundColour(fill);
    // With the default wxALL and a border of 0 the panel simply keeps its natural size. The
    // routing and tap tempo panels pass wxEXPAND, which makes both as tall as the row they share.
    into.Add(panel, 0, flags, 0);
    return panel;
}

// The header spacer, then the content box, centred with a 5-pixel border.
wxSizer* addContent(wxtyCustomPanel& panel, int orientation) {
    // Relies on wxtyCustomPanel having a sizer as soon as it is constructed, since none is set
    // here.
    wxSizer& sizer = *panel.GetSizer();
    addHeaderSpacer(sizer);
    return addBox(sizer, orientation, {0, kCentreH | wxALL, 5});
}

// ---- Engine groups --------------------------------------------------------------

// What differs between the engine A (delay) and engine B (reverb) groups.
struct EngineSide {
    // Selects both the caption in EngineKnob::captions and the slot in m_engines, so it must stay
    // a valid index for arrays of two.
    int index;
    const char* title;
    const char* engineLabel;
    const char* choiceLabel;
    int panelId;
    int engineId;
    int unlockId;
    int divisionId;
    int stereoId;
    int firstKnobId;  // the seven knobs' ids follow in screen order
    wxColour knobColour;
};

// The knob colours are copied from kEngineAKnob and kEngineBKnob during start-up. Objects in one
// source file are initialised in order of definition, so those colours have to stay defined above
// this table.
const EngineSide kEngineSides[] = {
    {kEngineA, "Delay Controls (Engine A)", "Delay Engine", "Delay Type", kEngineAPanel, kEngineAChoice, kUnlockAToggle,
     kTapDivisionChoiceA, kStereoChoiceA, kTimeKnobA, kEngineAKnob},
    {kEngineB, "Reverb Controls (Engine B)", "Reverb Engine", "Reverb Type", kEngineBPanel, kEngineBChoice,
     kUnlockBToggle, kTapDivisionChoiceB, kStereoChoiceB, kTimeKnobB, kEngineBKnob},
};

using KnobMember = wxtyColorKnob* DravmorEngineControls::*;

struct EngineKnob {
    // A pointer to member, so that one table serves both engines: buildEngineGroup applies it to
    // whichever DravmorEngineControls it is filling.
    KnobMember member;
    const char* captions[2];  // engine A, engine B
    const char* start;
    int caption;  // EngineCaption; -1: the caption is not kept
};

// Left to right.
const EngineKnob kEngineKnobs[] = {
    {&DravmorEngineControls::time, {"Delay Time", "Pre-Delay"}, "127", kTimeCaption},
    {&DravmorEngineControls::feedback, {"Feedback (Regen)", "Feedback (Decay)"}, "127", kFeedbackCaption},
    {&DravmorEngineControls::tone, {"Tone", "Tone"}, "0", kToneCaption},
    {&DravmorEngineControls::control1, {"Control 1 Mod Depth", "Control 1 Bass"}, "0", kControl1Caption},
    {&DravmorEngineControls::control2, {"Control 2 Mod Rate", "Control 2 Mod Depth"}, "0", kControl2Caption},
    {&DravmorEngineControls::mix, {"Mix", "Mix"}, "0", -1},
    {&DravmorEngineControls::output, {"Output Level", "Output Level"}, "0", -1},
};

const wxSize kEngineChoiceSize(120, 20);
const wxSize kUnlockSize(45, 20);
const wxSize kShortChoiceSize(110, 20);

// Fills `e` for one engine. The upper row has three columns (engine with its unlock toggle, tap
// division, stereo option) and the lower row the seven knobs. The two engines differ only in what
// `side` supplies: ids, texts and knob colour.
void buildEngineGroup(wxWindow& scrolled, wxSizer& content, const EngineSide& side, DravmorEngineControls& e) {
    e.panel = addPanel(&scrolled, content, side.panelId, side.title, true, kEngineFill);
    // The controls are children of the group panel, not of the scrolled window, because the sizers
    // holding them belong to the panel. A window's parent must match the window its sizer lays
    // out.
    wxWindow* parent = e.panel;
    wxSizer* rows = addContent(*e.panel, wxVERTICAL);

    const b::Placement columnPlace{0, kCentreV | wxALL, 5};
    const b::Placement inColumn{0, wxALL, 1};
    wxSizer* top = addBox(*rows, wxHORIZONTAL, {0, wxALL, 0});

    wxSizer* column = addBox(*top, wxVERTICAL, columnPlace);
    addLabel(parent, *column, side.engineLabel, inColumn);
    wxSizer* pair = addBox(*column, wxHORIZONTAL, {0, wxALL, 0});
    e.engine = addChoice(parent, *pair, side.engineId, side.choiceLabel, kEngineChoiceSize, {0, kCentreV | wxALL, 1});
    e.unlock = addToggle(parent, *pair, side.unlockId, "Unlock", kUnlockSize, {0, kCentreV | wxLEFT | wxRIGHT, 2});

    // The variable is reused for the next column; the previous box stays alive because `top` owns
    // it.
    column = addBox(*top, wxVERTICAL, columnPlace);
    e.tapDivisionLabel = addLabel(parent, *column, "Tap Tempo Division", inColumn);
    e.tapDivision = addChoice(parent, *column, side.divisionId, "", kShortChoiceSize, inColumn);

    column = addBox(*top, wxVERTICAL, columnPlace);
    e.stereoLabel = addLabel(parent, *column, "Stereo Delay Option", inColumn);
    e.stereo = addChoice(parent, *column, side.stereoId, "", kShortChoiceSize, inColumn);

    wxSizer* knobs = addBox(*rows, wxHORIZONTAL, {0, wxBOTTOM, 5});
    // Ids are handed out by position, so kEngineKnobs must keep the order of the id constants.
    // Mix, the sixth entry, gets firstKnobId + 5, which has to equal the mix knob's id that the
    // binding table uses. Reordering the entries would make knobs change each other's parameters.
    int id = side.firstKnobId;
    for (const EngineKnob& k : kEngineKnobs) {
        const KnobColumn built =
            addKnobColumn(parent, *knobs, id++, side.knobColour, k.start, k.captions[side.index], false, {0, wxALL, 0});
        e.*k.member = built.knob;
        // Mix and output have -1 here and their captions are not recorded. Without the test, -1
        // cast to size_t would become a huge index.
        if (k.caption >= 0) {
            e.captions[static_cast<std::size_t>(k.caption)] = built.caption;
        }
    }
}

// ---- Routing and tap tempo ------------------------------------------------------

const wxSize kRoutingSize(175, 20);

// Puts the mode choice, split toggle and input/output choice in one column, with the dry level
// knob to its right.
void buildRouting(wxWindow& scrolled, wxSizer& row, DravmorControls& c) {
    c.m_routingPanel = addPanel(&scrolled, row, kRoutingPanel, "Routing Options", false, kGroupFill, wxEXPAND);
    wxWindow* parent = c.m_routingPanel;
    wxSizer* content = addContent(*c.m_routingPanel, wxHORIZONTAL);

    wxSizer* column = addBox(*content, wxVERTICAL, {0, kCentreV | wxALL, 5});
    // wxLEFT is left out, so labels and choices start flush with the column's left edge and have
    // the 1-pixel border on the other three sides.
    const b::Placement item{0, wxRIGHT | wxTOP | wxBOTTOM, 1};
    addLabel(parent, *column, "Effect Routing Mode", item);
    c.m_routingMode = addChoice(parent, *column, kRoutingModeChoice, "", kRoutingSize, item);
    c.m_splitStereo = addToggle(parent, *column, kSplitStereoToggle, "Split Stereo (Left=A, Right=B)", kRoutingSize,
                                {0, kCentreH | wxALL, 2});
    addLabel(parent, *column, "Input/Output Routing Option", item);
    c.m_ioRouting = addChoice(parent, *column, kIoRoutingChoice, "", kRoutingSize, item);

    // The caption keeps its natural width instead of the fixed 60 pixels, and only the knob is
    // stored, so this caption cannot be reached through `c` later.
    c.m_dryKnob =
        addKnobColumn(parent, *content, kDryKnob, kWhite, "0", "Parallel Analog Dry", true, {0, kCentreV | wxALL, 0})
            .knob;
}

const wxSize kUnitToggleSize(40, 20);

void buildTapTempo(wxWindow& scrolled, wxSizer& row, DravmorControls& c) {
    c.m_tapPanel = addPanel(&scrolled, row, kTapTempoPanel, "Tap Tempo", false, kGroupFill, wxEXPAND);
    wxWindow* parent = c.m_tapPanel;
    // The header spacer opens the column itself, which is not centred.
    wxSizer* column = addBox(*c.m_tapPanel->GetSizer(), wxVERTICAL, {0, wxALL, 5});
    addHeaderSpacer(*column);

    c.m_tapButton = b::addButton(parent, *column, kTapButton, "Tap Tempo", {0, kCentreH | wxALL, 5}, 150);

    wxSizer* tempo = addBox(*column, wxHORIZONTAL, {0, kCentreH | wxALL, 0});
    const b::Placement inRow{0, kCentreV | wxALL, 2};
    // One field serves both units, with the BPM and ms toggles beside it choosing how its number
    // is read. It runs from 0 to 1200 in steps of 0.1 and starts at 0.
    c.m_tempo = addSpin(parent, *tempo, kTempoSpin, "0", 70, 1200, 0, 0.1, inRow);
    c.m_bpm = addToggle(parent, *tempo, kBpmToggle, "BPM", kUnitToggleSize, inRow);
    c.m_ms = addToggle(parent, *tempo, kMsToggle, "ms", kUnitToggleSize, inRow);

    c.m_midiClockSync =
        addToggle(parent, *column, kMidiClockSyncToggle, "Sync to MIDI Clock", {150, 20}, {0, kCentreH | wxALL, 5});
}

// ---- External control -----------------------------------------------------------

using ChoiceRows = std::array<wxtyCustomChoice*, kExternalRows> DravmorControls::*;
using SpinRows = std::array<wxtySpinCtrlDouble*, kExternalRows> DravmorControls::*;

// One column: its label over the three external controls' windows, ids
// counting down the rows. A column holds choices or spin controls.
struct ExternalColumn {
    const char* label;
    // Row n gets firstId + n, the same sum makeBindings uses for its external rows. The three ids
    // of a column must therefore be consecutive.
    int firstId;
    ChoiceRows choices;  // null for a spin column
    int choiceWidth;
    SpinRows spins;  // null for a choice column
    const char* spinText;
    double spinValue;
};

// Each entry sets exactly one of `choices` and `spins`, and the width or the spin text and value
// that go with it. buildExternal tests `choices` alone and takes `spins` as set whenever it is
// null.
const ExternalColumn kExternalColumns[] = {
    {"Control Source", kSourceChoice1, &DravmorControls::m_sources, 120, nullptr, "", 0},
    {"Control Option", kOptionChoice1, &DravmorControls::m_options, 160, nullptr, "", 0},
    {"Min (%)", kMinSpin1, nullptr, 0, &DravmorControls::m_mins, "0", 0},
    {"Max (%)", kMaxSpin1, nullptr, 0, &DravmorControls::m_maxes, "100", 100},
};

constexpr int kPercentSpinWidth = 62;

// Builds column by column, not row by row. Since Tab follows creation order by default, it visits
// all three sources before the first option.
void buildExternal(wxWindow& scrolled, wxSizer& content, DravmorControls& c) {
    c.m_externalPanel = addPanel(&scrolled, content, kExternalPanel, "External Control", true, kGroupFill);
    wxWindow* parent = c.m_externalPanel;
    wxSizer* row = addContent(*c.m_externalPanel, wxHORIZONTAL);

    const b::Placement inColumn{0, wxALL, 2};
    for (const ExternalColumn& col : kExternalColumns) {
        wxSizer* column = addBox(*row, wxVERTICAL, {0, kCentreV | wxALL, 2});
        addLabel(parent, *column, col.label, inColumn);
        for (int n = 0; n < kExternalRows; ++n) {
            // The slot is the zero-based row, so the same index in m_sources, m_options, m_mins
            // and m_maxes refers to one external control.
            const auto slot = static_cast<std::size_t>(n);
            if (col.choices != nullptr) {
                (c.*col.choices)[slot] =
                    addChoice(parent, *column, col.firstId + n, "Drive Type", {col.choiceWidth, 20}, inColumn);
            } else {
                (c.*col.spins)[slot] = addSpin(parent, *column, col.firstId + n, col.spinText, kPercentSpinWidth, 100,
                                               col.spinValue, 1, inColumn);
            }
        }
    }
}

}  // namespace

// Defined outside the unnamed namespace so that a caption whose text is replaced later can be
// wrapped again to the same 60 pixels.
void wrapKnobCaption(wxStaticText& caption) { b::wrapCaptionAtSpaces(caption, kCaptionWidth); }

// Writes plain pointers into `controls`. The windows are owned by their wx parents, so the
// pointers are valid only while those windows exist. A second call would build a second set and
// overwrite the pointers to the first.
void buildDravmorLayout(wxWindow& editor, DravmorControls& controls) {
    const b::Scaffold scaffold = b::beginScrolledPanel(editor, kScrolledWindowId);
    controls.m_scrolledWindow = scaffold.scrolled;
    wxWindow& scrolled = *scaffold.scrolled;
    wxSizer& content = *scaffold.content;

    // The order of these calls is the order of the groups in the content sizer, and also their
    // default Tab order.
    for (const EngineSide& side : kEngineSides) {
        buildEngineGroup(scrolled, content, side, controls.m_engines[static_cast<std::size_t>(side.index)]);
    }

    wxSizer* shared = addBox(content, wxHORIZONTAL, {0, wxALL, 0});
    buildRouting(scrolled, *shared, controls);
    buildTapTempo(scrolled, *shared, controls);

    buildExternal(scrolled, content, controls);
    // Comes last, once all groups are in the content sizer, and passes the 500 by 700 minimum
    // size.
    b::finishScrolledPanel(scaffold, kMinSize);
}

}  // namespace orvel::dravmor
