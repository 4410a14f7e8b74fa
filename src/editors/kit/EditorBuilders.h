#pragma once
// The construction pass of the editors built from groups of knob columns,
// choices, buttons and toggles: the panel sizer around a scrolled window, the
// content sizer inside it, the groups, rows and spacers, and the four blocks.
//
// Every text handed to a builder is the untranslated source text: the builder
// translates it just before it is used, so a table and a translation catalogue
// stay in step. Window names are never translated. Builders create their
// windows in call order (ids and tab order follow it), bind nothing and raise
// no event; each returns what it created so the editor keeps its own pointers.

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/string.h>

#include <functional>
#include <span>
#include <vector>

class wxCheckBox;
class wxStaticBox;
class wxStaticBoxSizer;
class wxWindow;
class wxtyButton;
class wxtyChoice;
class wxtyColorKnob;
class wxtyScrolledWindow;
class wxtySpinCtrlDouble;
class wxtyStaticText;
class wxtyStatusLabel;
class wxtyToggleButton;
class wxStaticText;

namespace orvel::builders {

// How an item sits in its sizer.
struct Placement {
    int proportion = 0;
    int flags = wxALL;
    int border = 0;
};

struct Scaffold {
    wxtyScrolledWindow* scrolled = nullptr;
    wxSizer* content = nullptr;  // owned by the scrolled window
};

// Sets a new vertical sizer on `panel` (deleting one set before), creates the
// scrolled window with `scrolledId` inside it (proportion 0, wxEXPAND|wxALL,
// border 5; scroll rate 10 x 10, no units) and a vertical content sizer on it.
Scaffold beginScrolledPanel(wxWindow& panel, int scrolledId);
// Last step of the pass: the scrolled window's minimum size.
void finishScrolledPanel(const Scaffold& scaffold, const wxSize& minSize);

struct Group {
    wxStaticBox* box = nullptr;
    wxStaticBoxSizer* sizer = nullptr;
};

// A static box named "groupBox" on the scrolled window and its sizer, added to
// the content sizer.
Group addGroup(const Scaffold& scaffold, const wxString& caption, int orientation = wxVERTICAL,
               const Placement& place = {0, wxALL, 5});
// The same box and sizer on `parent`, placed by the caller: in a row of
// groups, or after the box has been changed (hidden, recoloured).
Group createGroup(wxWindow& parent, const wxString& caption, int orientation, int id = wxID_ANY);
Group addGroup(wxWindow& parent, wxSizer& into, const wxString& caption, int orientation, const Placement& place);

// A horizontal row added to the group's sizer.
wxSizer* addRow(const Group& group, const Placement& place);
void addSpacer(wxSizer& sizer, const wxSize& size, const Placement& place = {});

struct KnobSpec {
    int id = 0;
    wxString name{};         // empty: the knob keeps its constructor's name
    wxString initialText{};  // decides the start value; also the fixed tool tip
    wxString caption{};
    wxString captionTip{};  // empty: none
    int wrapWidth = -1;     // -1: the caption is not wrapped
    long captionStyle = wxALIGN_CENTRE;
    wxString valueLabel{};  // empty: no value label
    wxSize valueLabelSize{55, 30};
    wxColour colour{};
    wxSize size{60, 55};
    double maximum = 255;  // 255 or 254
};

struct KnobBlock {
    wxSizer* column = nullptr;  // for a control below the block
    wxtyColorKnob* knob = nullptr;
    wxtyStaticText* caption = nullptr;
    wxtyStatusLabel* valueLabel = nullptr;  // null without one
};

// One column holding knob, caption and value label, added to `row` (the
// column: proportion 0, wxALL, border 0). Controls are children of the box.
KnobBlock addKnobBlock(const Group& group, wxSizer& row, const KnobSpec& spec);
// A knob alone (a minimum or maximum knob): no caption and no value label are
// made, whatever the description holds.
wxtyColorKnob* addKnob(wxWindow* parent, wxSizer& sizer, const KnobSpec& spec, const Placement& place);

// Wraps a caption at `width` pixels (-1: not at all). A caption whose every
// line fits already is left as it is: the toolkit's wrap would set the same
// text again, which costs a relayout of the label for nothing, and editors
// open with dozens of short captions.
void wrapCaption(wxStaticText& caption, int width);

// Wraps a caption at its spaces into lines of at most `width` pixels, as many
// words on a line as fit and a word wider than that on a line of its own (the
// toolkit's wrap leaves a line whole when its first word is too wide, and the
// caption is then cut off under a narrow control). A caption wrapped before is
// joined again first, so a relabelled caption wraps afresh; one that fits
// stays on one line.
void wrapCaptionAtSpaces(wxStaticText& caption, int width);

// Gives a caption or a group box's title the font at `points`, and only it:
// the toolkit hands a window's font down to the controls in it, which were
// sized in the font they had and keep it.
void setTitleFontSize(wxWindow& window, int points);

// A plain label: id wxID_STATIC, style 0, window name "staticText", no tip;
// `width` -1 leaves the width to the toolkit.
wxtyStaticText* addText(wxWindow* parent, wxSizer& sizer, const wxString& text, const Placement& place, int width = -1);

// The white-on-grey heading label of a choice.
wxtyStatusLabel* addHeading(const Group& group, wxSizer& row, const wxString& text, const wxSize& size,
                            const Placement& place);

struct ChoiceSpec {
    int id = 0;
    std::vector<wxString> items{};  // position = the value the choice stands for
    wxString initialItem{};         // selected by translated text, ignoring case; empty: none
    wxString name{};                // empty: stays "choice"
    int width = -1;                 // -1: the toolkit's; the height stays the toolkit's
};

wxtyChoice* addChoice(const Group& group, wxSizer& row, const ChoiceSpec& spec, const Placement& place);
wxtyChoice* addChoice(wxWindow* parent, wxSizer& sizer, const ChoiceSpec& spec, const Placement& place);

// A real-valued spin control, created named "wxSpinCtrlDouble".
struct SpinSpec {
    int id = 0;
    wxString text{};  // shown until the first value change
    bool translateText = true;
    double minimum = 0;
    double maximum = 0;
    double initial = 0;
    double increment = 1;  // also decides the decimals shown
    long style = wxSP_ARROW_KEYS;
    wxSize size = wxDefaultSize;
    wxString name{};  // empty: keeps "wxSpinCtrlDouble"
};

wxtySpinCtrlDouble* addSpin(wxWindow* parent, wxSizer& sizer, const SpinSpec& spec, const Placement& place);
wxtyButton* addButton(const Group& group, wxSizer& row, int id, const wxString& label, const Placement& place);
// A button on any parent (a scrolled window's top row); `width` -1 leaves the
// width to the toolkit, the height always is the toolkit's.
wxtyButton* addButton(wxWindow* parent, wxSizer& sizer, int id, const wxString& label, const Placement& place,
                      int width = -1);
// The toolkit's check box, created named "check", set unchecked, then given
// `name` (when not empty).
wxCheckBox* addCheck(wxWindow* parent, wxSizer& sizer, int id, const wxString& label, const Placement& place,
                     const wxString& name = {});
// Created named "check", set off, then given `name` (when not empty).
wxtyToggleButton* addToggle(const Group& group, wxSizer& row, int id, const wxString& label, const wxString& name,
                            const Placement& place);

// ---- Layouts as data -------------------------------------------------------

enum class Item { knob, heading, choice, button, toggle, spacer };

// One entry of a row, left to right. Only the fields of its kind are read:
// knob → knob; heading → text, size; choice → choice; button → id, text;
// toggle → id, text, name; spacer → size. Knob columns take their own
// placement; `place` serves the other kinds.
struct RowItem {
    Item kind = Item::spacer;
    Placement place{};
    KnobSpec knob{};
    ChoiceSpec choice{};
    int id = 0;
    wxString text{};
    wxString name{};
    wxSize size{};
};

// A row of the group's sizer; a row without items and with a spacer size is a
// spacer placed in the group's sizer itself.
struct RowSpec {
    Placement place{};
    std::vector<RowItem> items{};
    wxSize groupSpacer = wxDefaultSize;
};

struct GroupSpec {
    wxString caption{};
    int orientation = wxVERTICAL;
    Placement place{0, wxALL, 5};
    std::vector<RowSpec> rows{};
};

// What one table entry created (the fields of its kind; the rest null).
struct BuiltItem {
    const RowItem* spec = nullptr;
    KnobBlock knob{};
    wxtyStatusLabel* heading = nullptr;
    wxtyChoice* choice = nullptr;
    wxtyButton* button = nullptr;
    wxtyToggleButton* toggle = nullptr;
    // The item's main window (knob, heading, choice, button or toggle).
    wxWindow* window() const;
};

struct BuiltPanel {
    Scaffold scaffold;
    std::vector<Group> groups{};     // table order
    std::vector<BuiltItem> items{};  // creation order
    // The item whose control has `id` (ids of wxID_STATIC labels are shared:
    // the first is returned); null when none.
    const BuiltItem* find(int id) const;
};

// The whole pass over a table: scaffold, every group, row and item in table
// order, then the minimum size.
BuiltPanel buildPanel(wxWindow& panel, int scrolledId, std::span<const GroupSpec> groups, const wxSize& minSize);
// The rows of one group (for an editor that builds some groups by hand).
void buildRows(const Group& group, std::span<const RowSpec> rows, std::vector<BuiltItem>& out);

}  // namespace orvel::builders
