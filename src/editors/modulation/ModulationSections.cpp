/*
 * Supplies the building blocks from which the modulation layouts are put together. The small
 * helpers each create one control on a given parent, translate its text, and add it to a given
 * sizer; the larger ones combine them into a labelled choice row, the equaliser and the
 * external-control box. Results come back as plain pointers or structs of them, while the windows
 * belong to their parents. Ids, names and placements come from the caller's spec, so different
 * editors can share a section. No events are bound here.
 */
#include "editors/modulation/ModulationSections.h"

#include "documents/EngineNameTables.h"
#include "editors/kit/CaptionSizes.h"
#include "editors/modulation/LayoutPlacements.h"

#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyStatusLabel.h"

#include <wx/arrstr.h>
#include <wx/checkbox.h>
#include <wx/font.h>
#include <wx/statbox.h>
#include <wx/translation.h>
#include <wx/validate.h>

namespace orvel::sections {

// Copies the names in table order and leaves them untranslated. The modulation layout calls this
// for a file-scope constant, during static initialisation; addChoice translates the entries when
// the control is made.
std::vector<wxString> choiceItems(const NameTable& names) {
    std::vector<wxString> items;
    for (const char* name : names.names()) {
        items.emplace_back(name);
    }
    return items;
}

namespace {

using modulation_layout::kNone;

const wxColour kLabelText(255, 255, 255);
const wxColour kLabelFill(120, 120, 120);
const wxColour kEqLevelAccent(255, 128, 0);
const wxColour kEqShapeAccent(255, 255, 0);
const wxColour kExtAccent(255, 255, 255);

const wxSize kSpacer(5, 5);
const Placement kSpacerPlace{0, wxALL | wxALIGN_CENTER_VERTICAL, 0};

// A text with no entry in the loaded catalogues comes back unchanged, so untranslated captions
// still show.
wxString tr(const wxString& text) { return wxGetTranslation(text); }

void place(wxSizer& sizer, wxWindow* window, const Placement& p) { sizer.Add(window, p.proportion, p.flags, p.border); }

// The outer sizer owns the new one once it is added; the returned pointer is only for filling it.
wxSizer* addBox(wxSizer& into, int orientation, const Placement& p) {
    auto* sizer = new wxtyBoxSizer(orientation);
    into.Add(sizer, p.proportion, p.flags, p.border);
    return sizer;
}

// One column of the equaliser: the member name its knob is given when the
// editor names its knobs, caption, value label start text and size.
struct EqColumn {
    // Used only when the spec asks for named knobs; otherwise the knob gets an empty name.
    const char* name;
    const char* caption;
    const char* valueLabel;
    wxSize labelSize;
};

// The value labels of the second row all start as "100 Hz", the Q columns
// included: the first refresh writes the real readings.
const std::array<EqColumn, kEqColumnCount> kEqColumns{{
    {"m_bass_level", "Bass", "100 Hz\n0 dB", {60, 30}},
    {"m_mid_a_level", "Mid A", "240 Hz\n0 dB", {55, 30}},
    {"m_mid_b_level", "Mid B", "770 Hz\n0 dB", {55, 30}},
    {"m_treble_level", "Treble", "1200 Hz\n0 dB", {55, 30}},
    {"m_low_cut", "Low Cut", "20 Hz", {55, 20}},
    {"m_bass_shelf_frequency", "Bass Freq", "100 Hz", {60, 20}},
    {"m_mid_a_frequency", "Mid A Freq", "100 Hz", {60, 20}},
    {"m_mid_a_q", "Mid A Q", "100 Hz", {60, 20}},
    {"m_mid_b_frequency", "Mid B Freq", "100 Hz", {60, 20}},
    {"m_mid_b_q", "Mid B Q", "100 Hz", {60, 20}},
    {"m_treble_shelf_frequency", "Treble Freq", "100 Hz", {60, 20}},
}};

// Indexed by the row number given to settingRow in addExternalControl, so the order must match the
// calls there.
const std::array<const char*, 4> kSettingCaptions{"Control Source", "Control Destination", "Control Range",
                                                  "Control Minimum"};

// The position in this list is the selection index of the source, and the first entry is the one
// selected at the start.
const std::vector<wxString> kSources{"Control Input X", "Control Input Y", "Hub Expression Input"};

}  // namespace

// Changes the placement of an item that a builder has already added. The sizer must not be empty:
// the index is the count minus 1, which wraps round for a count of 0. The flags are replaced as a
// whole, not combined with the earlier ones, so p must name every flag wanted.
void placeLastItem(wxSizer& sizer, const Placement& p) {
    wxSizerItem* item = sizer.GetItem(sizer.GetItemCount() - 1);
    item->SetProportion(p.proportion);
    item->SetFlag(p.flags);
    item->SetBorder(p.border);
}

// Controls meant for the group take group.box as their parent, not boxParent, and go into
// group.sizer.
Group addBoxGroup(wxWindow& boxParent, wxSizer& into, int id, const wxString& caption, int orientation,
                  const Placement& p) {
    Group group;
    group.box = new wxStaticBox(&boxParent, id, tr(caption), wxDefaultPosition, wxDefaultSize, 0, "groupBox");
    group.sizer = new wxStaticBoxSizer(group.box, orientation);
    into.Add(group.sizer, p.proportion, p.flags, p.border);
    return group;
}

wxtyStaticText* addText(wxWindow& parent, wxSizer& into, const TextSpec& spec, const Placement& p) {
    auto* text = orvel::builders::makeStaticText(&parent, wxID_STATIC, tr(spec.text), spec.size, spec.style);
    if (!spec.toolTip.empty()) {
        // Kept as help text too, like the builders' captions.
        const wxString tip = tr(spec.toolTip);
        text->SetHelpText(tip);
        text->SetToolTip(tip);
    }
    // A negative width leaves the text on its own lines. Wrapping rewrites the label with line
    // breaks, so it has to follow the creation of the text.
    if (spec.wrapWidth >= 0) {
        text->Wrap(spec.wrapWidth);
    }
    place(into, text, p);
    return text;
}

wxtySpinCtrlDouble* addSpin(wxWindow& parent, wxSizer& into, const SpinSpec& spec, const Placement& p) {
    auto* spin = new wxtySpinCtrlDouble(&parent, spec.id, spec.text, wxDefaultPosition, spec.size, spec.style,
                                        spec.minimum, spec.maximum, spec.initial, spec.increment, "wxSpinCtrlDouble");
    // An empty name keeps the general one given to the constructor, which several spin boxes may
    // share; a box that is to be found by name needs its own.
    if (!spec.name.empty()) {
        spin->SetName(spec.name);
    }
    place(into, spin, p);
    return spin;
}

wxtySpinCtrlDouble* addSpinRow(wxWindow& parent, wxSizer& column, const SpinSpec& spin, const wxString& unit) {
    wxSizer* row = addBox(column, wxHORIZONTAL, kNone);
    builders::addSpacer(*row, kSpacer, kSpacerPlace);
    auto* control = addSpin(parent, *row, spin, {0, wxALL | wxALIGN_CENTER_VERTICAL, 2});
    addText(parent, *row, {unit}, {0, wxALL | wxALIGN_CENTER_VERTICAL, 0});
    return control;
}

wxCheckBox* addCheckBox(wxWindow& parent, wxSizer& into, int id, const wxString& label, const Placement& p) {
    auto* check =
        new wxCheckBox(&parent, id, tr(label), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "check");
    // Setting the value from code sends no checkbox event, so building the page does not look like
    // a user's click.
    check->SetValue(false);
    place(into, check, p);
    return check;
}

wxtyButton* addButton(wxWindow& parent, wxSizer& into, int id, const wxString& label, int width, const Placement& p) {
    auto* button =
        new wxtyButton(&parent, id, tr(label), wxDefaultPosition, wxSize(width, -1), 0, wxDefaultValidator, "button");
    place(into, button, p);
    return button;
}

wxtyChoice* addChoice(wxWindow& parent, wxSizer& into, const builders::ChoiceSpec& spec, const wxSize& size,
                      const Placement& p) {
    wxArrayString items;  // never sorted: an entry's position is its value
    items.reserve(spec.items.size());
    for (const wxString& item : spec.items) {
        items.Add(tr(item));
    }
    auto* choice = orvel::builders::makeChoice(&parent, spec.id, size, items, 0, "choice");
    if (!spec.initialItem.empty()) {
        // By exact text: entries that differ only in a trailing blank are
        // different entries.
        const int index = items.Index(tr(spec.initialItem), true);
        // The start entry is translated just like the items, so the two match in any language. If
        // it is not in the list, no selection is made here.
        if (index != wxNOT_FOUND) {
            // The qualified call runs the wxChoice version directly and bypasses any override in
            // wxtyChoice. It sends no selection event.
            choice->wxChoice::SetSelection(index);
        }
    }
    if (!spec.name.empty()) {
        choice->SetName(spec.name);
    }
    place(into, choice, p);
    return choice;
}

// Makes a bare knob without caption or value label, for grids that have their own headings; the
// equaliser uses addKnobBlock instead.
wxtyColorKnob* addKnob(wxWindow& parent, wxSizer& into, const builders::KnobSpec& spec, const Placement& p) {
    auto* knob = new wxtyColorKnob(&parent, spec.id, wxDefaultPosition, spec.size, wxBORDER_NONE, 0, spec.maximum, 127);
    const wxString start = tr(spec.initialText);
    // The start text sets the value after construction and also becomes the first tooltip, so the
    // two agree from the start.
    knob->SetValueFromString(start);
    knob->SetToolTip(start);
    if (!spec.name.empty()) {
        knob->SetName(spec.name);
    }
    // Rebuilt from the three channels with alpha 255, so the knob is opaque whatever alpha the
    // spec's colour has.
    const wxColour colour(spec.colour.Red(), spec.colour.Green(), spec.colour.Blue(), 255);
    knob->SetForegroundColour(colour);
    knob->SetBackgroundColour(colour);
    place(into, knob, p);
    return knob;
}

// The row sits directly on the scrolled window, outside any group box. The label's fixed size of
// 140 by 20 gives rows built this way equally wide labels.
ChoiceRow addChoiceRow(const Scaffold& scaffold, const ChoiceRowSpec& spec) {
    wxWindow& parent = *scaffold.scrolled;
    wxSizer* row = addBox(*scaffold.content, wxHORIZONTAL, kNone);
    ChoiceRow built;
    built.label =
        new wxtyStatusLabel(&parent, wxID_STATIC, tr(spec.label), wxDefaultPosition, wxSize(140, 20), wxALIGN_CENTRE);
    built.label->SetForegroundColour(kLabelText);
    built.label->SetBackgroundColour(kLabelFill);
    place(*row, built.label, spec.labelPlace);
    built.choice = addChoice(parent, *row, spec.choice, wxDefaultSize, {0, wxALL | wxALIGN_CENTER_VERTICAL, 5});
    return built;
}

// One loop fills both rows. The column index picks the row, the knob id and the slot in the
// result, so reordering kEqColumns changes ids and slots together, and code that reads the slots
// by position must follow.
EqualiserControls addEqualiser(const Scaffold& scaffold, const EqualiserSpec& spec) {
    const Group group = builders::addGroup(scaffold, "Parametric EQ", wxVERTICAL, kNone);
    EqualiserControls built;
    built.box = group.box;
    wxSizer* levelRow = builders::addRow(group, {0, wxRIGHT | wxBOTTOM, 5});
    wxSizer* shapeRow = builders::addRow(group, spec.shapeRow);
    for (int i = 0; i < kEqColumnCount; ++i) {
        const bool level = i < kEqLevelColumns;
        wxSizer& row = level ? *levelRow : *shapeRow;
        // Counts from 0 again in the second row, so neither row begins with a spacer. Low Cut,
        // index 4, is the last in the first row; Bass Freq, index 5, has position 0 in the second.
        const int inRow = level ? i : i - kEqLevelColumns;
        if (inRow > 0) {
            // The gap before "Low Cut" is wider than the others.
            const bool beforeLowCut = i == kEqLevelColumns - 1;
            builders::addSpacer(row, kSpacer, {0, wxALL | wxALIGN_CENTER_VERTICAL, beforeLowCut ? 5 : 0});
        }
        const EqColumn& column = kEqColumns[static_cast<std::size_t>(i)];
        builders::KnobSpec knob;
        knob.id = spec.firstKnobId + i;
        // Without names the knobs of this section can be told apart only by id or pointer.
        knob.name = spec.namedKnobs ? wxString(column.name) : wxString();
        knob.initialText = kKnobStart;
        knob.caption = column.caption;
        knob.wrapWidth = spec.captionWrap;
        knob.valueLabel = column.valueLabel;
        knob.valueLabelSize = column.labelSize;
        knob.colour = level ? kEqLevelAccent : kEqShapeAccent;
        built.columns[static_cast<std::size_t>(i)] = builders::addKnobBlock(group, row, knob);
    }
    return built;
}

// Stacks the two switches, four captioned settings and a grid with a minimum and a maximum knob
// per column. All controls are children of the group's box, and the result keeps each one except
// the fixed captions.
ExternalControls addExternalControl(const Scaffold& scaffold, const ExternalControlSpec& spec) {
    ExternalControls built;
    built.group =
        addBoxGroup(*scaffold.scrolled, *scaffold.content, spec.boxId, "External Control", wxVERTICAL, spec.boxPlace);
    wxWindow& box = *built.group.box;
    wxSizer* rows = addBox(*built.group.sizer, wxVERTICAL, kNone);

    wxSizer* switches = addBox(*rows, wxHORIZONTAL, kNone);
    built.enable = builders::addToggle(built.group, *switches, spec.enable.id, "Enable External Control",
                                       spec.enable.name, spec.enable.place);
    built.midiClock = builders::addToggle(built.group, *switches, spec.midiClock.id, "Sync to MIDI Clock",
                                          spec.midiClock.name, spec.midiClock.place);

    const Placement captionPlace{0, wxALL | wxALIGN_CENTER_VERTICAL, 5};
    const Placement controlPlace{0, wxALL | wxALIGN_CENTER_VERTICAL, 2};
    const wxSize choiceSize(200, -1);
    // Each call appends a new row and creates its caption before the control that goes beside it,
    // so the calls must run once each and in the order wanted on the page.
    auto settingRow = [&](std::size_t index) {
        wxSizer* row = addBox(*rows, wxHORIZONTAL, kNone);
        addText(box, *row, {kSettingCaptions[index], 0, wxSize(120, -1)}, captionPlace);
        return row;
    };
    built.source = addChoice(box, *settingRow(0), {spec.sourceId, kSources, kSources.front(), spec.sourceName},
                             choiceSize, controlPlace);
    // The destinations come from the caller and must hold at least one entry, since the first is
    // selected at the start.
    built.destination = addChoice(
        box, *settingRow(1), {spec.destinationId, spec.destinations, spec.destinations.front(), spec.destinationName},
        choiceSize, controlPlace);
    // The range starts at its upper limit and the minimum at 0, so the untouched settings cover
    // the full 0 to 1023.
    built.range =
        addSpin(box, *settingRow(2),
                {spec.rangeId, "1023", wxDefaultSize, kSpinPlainStyle, 0, 1023, 1023, 1, spec.rangeName}, controlPlace);
    built.minimum =
        addSpin(box, *settingRow(3),
                {spec.minimumId, "0", wxDefaultSize, kSpinPlainStyle, 0, 1023, 0, 1, spec.minimumName}, controlPlace);

    // The legend is the first column of the grid, with one column per assignable target to its
    // right.
    wxSizer* grid = addBox(*rows, wxHORIZONTAL, {0, wxALL, 5});
    wxSizer* legend = addBox(*grid, wxVERTICAL, spec.legendPlace);
    const Placement centred{0, wxALL | wxALIGN_CENTER_HORIZONTAL, 0};
    const Placement legendGap{0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5};
    addText(box, *legend, {"Min Value", 0, wxDefaultSize, spec.legendWrap}, centred);
    builders::addSpacer(*legend, {5, 20}, legendGap);
    addText(box, *legend, {"Max Value", 0, wxDefaultSize, spec.legendWrap}, centred);
    builders::addSpacer(*legend, {5, 10}, legendGap);

    for (int n = 0; n < kExtColumnCount; ++n) {
        const auto index = static_cast<std::size_t>(n);
        if (n > 0) {
            builders::addSpacer(*grid, kSpacer, kSpacerPlace);
        }
        wxSizer* column = addBox(*grid, wxVERTICAL, {0, wxALL | wxALIGN_CENTER_VERTICAL, 0});
        ExtColumn& out = built.columns[index];
        // Headers are read by column index, so the spec must supply one for each column. The label
        // is kept because a model may reword it later.
        out.label = builders::addHeading(built.group, *column, spec.headers[index], wxSize(65, 20), centred);
        // One spec serves both knobs of the column; only id and name change in between, so both
        // must be set again before the second addKnob.
        builders::KnobSpec knob;
        knob.initialText = kKnobStart;
        knob.colour = kExtAccent;
        knob.size = wxSize(60, 60);
        // Minimum and maximum ids alternate. With a first id of 24050, column 2 gets 24054 for
        // extmin_2 and 24055 for extmax_2.
        knob.id = spec.firstKnobId + 2 * n;
        knob.name = spec.namedKnobs ? wxString::Format("extmin_%d", n) : wxString();
        out.minimum = addKnob(box, *column, knob, centred);
        knob.id = spec.firstKnobId + 2 * n + 1;
        knob.name = spec.namedKnobs ? wxString::Format("extmax_%d", n) : wxString();
        out.maximum = addKnob(box, *column, knob, centred);
    }
    return built;
}

// Works on a copy of the editor's font, so face and weight carry over and the editor's own font
// keeps its size. Each pointer in the list is followed without a test, so call this only once all
// the headings exist.
void setHeadingFont(const wxWindow& editor, std::initializer_list<wxWindow*> windows) {
    wxFont font = editor.GetFont();
    font.SetPointSize(12);
    for (wxWindow* window : windows) {
        window->SetFont(font);
    }
}

}  // namespace orvel::sections
