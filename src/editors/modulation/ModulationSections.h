#pragma once
// The pieces that the modulation and tremolo layouts have in common: the
// labelled choice rows of the scrolled window, groups nested in other groups,
// spin controls, check boxes and unit texts, the "Parametric EQ" group and the
// "External Control" group. The two layouts differ in ids, window names, a
// few placements and a few texts; those come in as data, the shapes are
// written once here.
//
// Like orvel::builders, every shown text is handed over untranslated and
// translated just before use; window names are never translated. Nothing here
// binds an event or reads a device.

#include "editors/kit/EditorBuilders.h"

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/spinbutt.h>
#include <wx/string.h>
#include <wx/textctrl.h>

#include <array>
#include <initializer_list>
#include <vector>

class wxCheckBox;
class wxSizer;
class wxStaticBox;
class wxStaticBoxSizer;
class wxWindow;
class wxtyButton;
class wxtyChoice;
class wxtyColorKnob;
class wxtySpinCtrlDouble;
class wxtyStaticText;
class wxtyStatusLabel;
class wxtyToggleButton;

namespace orvel {
class NameTable;
}

namespace orvel::sections {

// The entries of a choice whose positions are the values a preset stores,
// from the documents' table of those values' names (one list for the
// editor and the preset library).
std::vector<wxString> choiceItems(const NameTable& names);

using builders::Group;
using builders::Placement;
using builders::Scaffold;

// The knob tool tip and start text every knob of both layouts is built with.
inline constexpr const char* kKnobStart = "127";

// Both spin styles of the layouts: the tempo and degree fields react to
// Return, the external-control fields do not.
inline constexpr long kSpinEnterStyle = wxSP_ARROW_KEYS | wxTE_PROCESS_ENTER | wxWANTS_CHARS;
inline constexpr long kSpinPlainStyle = wxSP_ARROW_KEYS;

// Sets `place` on the item that was added last to `sizer`; for blocks whose
// builder places them in a way that one of the layouts does not.
void placeLastItem(wxSizer& sizer, const Placement& place);

// A group whose box has `id` and the parent `boxParent` (the scrolled window,
// or the box of the group around it), added to `into`.
Group addBoxGroup(wxWindow& boxParent, wxSizer& into, int id, const wxString& caption, int orientation,
                  const Placement& place);

struct TextSpec {
    wxString text{};
    long style = 0;
    wxSize size = wxDefaultSize;
    int wrapWidth = -1;  // -1: not wrapped
    wxString toolTip{};  // empty: none
};
// A wxtyStaticText with wxID_STATIC named "staticText".
wxtyStaticText* addText(wxWindow& parent, wxSizer& into, const TextSpec& spec, const Placement& place);

struct SpinSpec {
    int id = 0;
    wxString text{};
    wxSize size = wxDefaultSize;
    long style = kSpinPlainStyle;
    double minimum = 0;
    double maximum = 0;
    double initial = 0;
    double increment = 1;
    wxString name{};  // empty: stays "wxSpinCtrlDouble"
};
wxtySpinCtrlDouble* addSpin(wxWindow& parent, wxSizer& into, const SpinSpec& spec, const Placement& place);

// A horizontal row (wxALL, 0) in `column`: a spacer, the spin control
// (wxALL|wxALIGN_CENTER_VERTICAL, 2) and its unit text (same flags, 0).
wxtySpinCtrlDouble* addSpinRow(wxWindow& parent, wxSizer& column, const SpinSpec& spin, const wxString& unit);

// Unchecked, named "check".
wxCheckBox* addCheckBox(wxWindow& parent, wxSizer& into, int id, const wxString& label, const Placement& place);
// Named "button", default height.
wxtyButton* addButton(wxWindow& parent, wxSizer& into, int id, const wxString& label, int width,
                      const Placement& place);
// Named "choice" (then `spec.name` when given), the start entry chosen by text.
wxtyChoice* addChoice(wxWindow& parent, wxSizer& into, const builders::ChoiceSpec& spec, const wxSize& size,
                      const Placement& place);
// A knob without caption: the knob part of a builders knob column.
wxtyColorKnob* addKnob(wxWindow& parent, wxSizer& into, const builders::KnobSpec& spec, const Placement& place);

// ---- Rows of the scrolled window -----------------------------------------

struct ChoiceRowSpec {
    wxString label{};
    Placement labelPlace{};
    builders::ChoiceSpec choice{};
};
struct ChoiceRow {
    wxtyStatusLabel* label = nullptr;
    wxtyChoice* choice = nullptr;
};
// A horizontal row (wxALL, 0) of the content sizer: the 140 x 20 centred row
// label and the choice (wxALL|wxALIGN_CENTER_VERTICAL, 5), both on the
// scrolled window.
ChoiceRow addChoiceRow(const Scaffold& scaffold, const ChoiceRowSpec& spec);

// ---- "Parametric EQ" -------------------------------------------------------

// The columns of the group, in creation order: the five level columns of the
// first row, then the six frequency and Q columns of the second.
inline constexpr int kEqColumnCount = 11;
inline constexpr int kEqLevelColumns = 5;

struct EqualiserSpec {
    int firstKnobId = 0;      // the columns' knobs take consecutive ids
    bool namedKnobs = false;  // knobs named after their editor members
    int captionWrap = -1;     // -1: captions not wrapped
    Placement shapeRow{};     // the second row's placement
};
struct EqualiserControls {
    wxStaticBox* box = nullptr;
    std::array<builders::KnobBlock, kEqColumnCount> columns{};
};
EqualiserControls addEqualiser(const Scaffold& scaffold, const EqualiserSpec& spec);

// Copies the equaliser into the members both editors' control sets name the
// same way.
template <class Controls>
void takeEqualiser(Controls& c, const EqualiserControls& eq) {
    c.eqBox = eq.box;
    c.m_bass_level = eq.columns[0].knob;
    c.m_bass_level_label = eq.columns[0].valueLabel;
    c.m_mid_a_level = eq.columns[1].knob;
    c.m_mid_a_level_label = eq.columns[1].valueLabel;
    c.m_mid_b_level = eq.columns[2].knob;
    c.m_mid_b_level_label = eq.columns[2].valueLabel;
    c.m_treble_level = eq.columns[3].knob;
    c.m_treble_level_label = eq.columns[3].valueLabel;
    c.m_low_cut = eq.columns[4].knob;
    c.m_low_cut_label = eq.columns[4].valueLabel;
    c.m_bass_shelf_frequency = eq.columns[5].knob;
    c.m_bass_shelf_frequency_label = eq.columns[5].valueLabel;
    c.m_mid_a_frequency = eq.columns[6].knob;
    c.m_mid_a_frequency_label = eq.columns[6].valueLabel;
    c.m_mid_a_q = eq.columns[7].knob;
    c.m_mid_a_q_label = eq.columns[7].valueLabel;
    c.m_mid_b_frequency = eq.columns[8].knob;
    c.m_mid_b_frequency_label = eq.columns[8].valueLabel;
    c.m_mid_b_q = eq.columns[9].knob;
    c.m_mid_b_q_label = eq.columns[9].valueLabel;
    c.m_treble_shelf_frequency = eq.columns[10].knob;
    c.m_treble_shelf_frequency_label = eq.columns[10].valueLabel;
}

// ---- "External Control" ----------------------------------------------------

// One target column: its header label over the minimum and maximum knobs.
struct ExtColumn {
    wxtyStatusLabel* label = nullptr;
    wxtyColorKnob* minimum = nullptr;
    wxtyColorKnob* maximum = nullptr;
};
inline constexpr int kExtColumnCount = 4;

struct SwitchSpec {
    int id = 0;
    wxString name{};  // empty: stays "check"
    Placement place{};
};
struct ExternalControlSpec {
    int boxId = wxID_ANY;
    Placement boxPlace{};
    SwitchSpec enable{};
    SwitchSpec midiClock{};
    int sourceId = 0;
    wxString sourceName{};
    int destinationId = 0;
    wxString destinationName{};
    std::vector<wxString> destinations{};  // the first is the start entry
    int rangeId = 0;
    wxString rangeName{};
    int minimumId = 0;
    wxString minimumName{};
    Placement legendPlace{};
    int legendWrap = -1;
    int firstKnobId = 0;  // minimum N = first + 2N, maximum N = first + 2N + 1
    bool namedKnobs = false;
    std::array<wxString, kExtColumnCount> headers{};
};
struct ExternalControls {
    Group group{};
    wxtyToggleButton* enable = nullptr;
    wxtyToggleButton* midiClock = nullptr;
    wxtyChoice* source = nullptr;
    wxtyChoice* destination = nullptr;
    wxtySpinCtrlDouble* range = nullptr;
    wxtySpinCtrlDouble* minimum = nullptr;
    std::array<ExtColumn, kExtColumnCount> columns{};
};
ExternalControls addExternalControl(const Scaffold& scaffold, const ExternalControlSpec& spec);

// The panel's font at 12 points on each of `windows`: the group boxes and row
// labels that head the editor's sections.
void setHeadingFont(const wxWindow& editor, std::initializer_list<wxWindow*> windows);

}  // namespace orvel::sections
