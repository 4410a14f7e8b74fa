/*
 * Builds editor panels out of layout tables, and offers the same steps one by one to editors that
 * call them by hand. buildPanel sets up the scrolled scaffold, turns each table group into a
 * static box and passes its rows to buildRows, which calls one builder per item and appends what
 * it made. A group's controls are children of its static box, while rows and columns are sizers
 * that only position them. Nothing is kept between calls: results travel in the returned structs.
 */
#include "editors/kit/EditorBuilders.h"
#include "editors/kit/CaptionSizes.h"

#include "editors/kit/SizerPlacement.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyStatusLabel.h"

#include <wx/arrstr.h>
#include <wx/checkbox.h>
#include <wx/font.h>
#include <wx/intl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/tooltip.h>
#include <wx/translation.h>
#include <wx/validate.h>

#include <utility>
#include <vector>

namespace orvel::builders {

namespace {

const wxColour kLabelText(255, 255, 255);
const wxColour kLabelFill(120, 120, 120);

// Text without an entry in the loaded catalogues comes back unchanged, so a missing translation
// shows the source text.
wxString tr(const wxString& text) { return wxGetTranslation(text); }

using placing::place;

wxtyStatusLabel* statusLabel(wxWindow* parent, const wxString& text, const wxSize& size) {
    auto* label = new wxtyStatusLabel(parent, wxID_STATIC, tr(text), wxDefaultPosition, size, 0);
    label->SetForegroundColour(kLabelText);
    label->SetBackgroundColour(kLabelFill);
    return label;
}

}  // namespace

Scaffold beginScrolledPanel(wxWindow& panel, int scrolledId) {
    auto* panelSizer = new wxtyBoxSizer(wxVERTICAL);
    panel.SetSizer(panelSizer);  // deletes a sizer set before
    Scaffold scaffold;
    scaffold.scrolled = new wxtyScrolledWindow(&panel, scrolledId, wxDefaultPosition, wxDefaultSize,
                                               wxHSCROLL | wxVSCROLL | wxBORDER_NONE, "scrolledWindow");
    // Proportion 0 in a vertical sizer means wxEXPAND stretches the window in width only; its
    // height does not follow the panel, which is why finishScrolledPanel has to give it a minimum
    // size.
    panelSizer->Add(scaffold.scrolled, 0, wxEXPAND | wxALL, 5);
    scaffold.scrolled->SetScrollbars(10, 10, 0, 0, 0, 0);
    scaffold.content = new wxtyBoxSizer(wxVERTICAL);
    scaffold.scrolled->SetSizer(scaffold.content);
    return scaffold;
}

void finishScrolledPanel(const Scaffold& scaffold, const wxSize& minSize) { scaffold.scrolled->SetMinSize(minSize); }

// The sizer takes over the box but belongs to nothing yet: the caller has to add it to another
// sizer, or it is neither laid out nor freed.
Group createGroup(wxWindow& parent, const wxString& caption, int orientation, int id) {
    Group group;
    group.box = new wxStaticBox(&parent, id, tr(caption), wxDefaultPosition, wxDefaultSize, 0, "groupBox");
    group.sizer = new wxStaticBoxSizer(group.box, orientation);
    return group;
}

Group addGroup(wxWindow& parent, wxSizer& into, const wxString& caption, int orientation, const Placement& p) {
    const Group group = createGroup(parent, caption, orientation);
    into.Add(group.sizer, p.proportion, p.flags, p.border);
    return group;
}

Group addGroup(const Scaffold& scaffold, const wxString& caption, int orientation, const Placement& p) {
    return addGroup(*scaffold.scrolled, *scaffold.content, caption, orientation, p);
}

wxSizer* addRow(const Group& group, const Placement& p) {
    auto* row = new wxtyBoxSizer(wxHORIZONTAL);
    group.sizer->Add(row, p.proportion, p.flags, p.border);
    return row;
}

// Two numbers instead of a window add empty space: with no border, a 10 x 0 spacer in a row moves
// the next control 10 pixels along, and a proportion above 0 lets it stretch.
void addSpacer(wxSizer& sizer, const wxSize& size, const Placement& p) {
    sizer.Add(size.GetWidth(), size.GetHeight(), p.proportion, p.flags, p.border);
}

wxtyColorKnob* addKnob(wxWindow* parent, wxSizer& sizer, const KnobSpec& spec, const Placement& p) {
    auto* knob = new wxtyColorKnob(parent, spec.id, wxDefaultPosition, spec.size, wxBORDER_NONE, 0, spec.maximum, 127);
    // The table's text, not the constructor's 127, decides where the knob
    // starts; the tip keeps showing that text whatever the value becomes.
    const wxString initial = tr(spec.initialText);
    knob->SetValueFromString(initial);
    knob->SetToolTip(initial);
    if (!spec.name.empty()) {
        knob->SetName(spec.name);
    }
    const wxColour colour(spec.colour.Red(), spec.colour.Green(), spec.colour.Blue(), 255);
    knob->SetForegroundColour(colour);
    knob->SetBackgroundColour(colour);
    place(sizer, knob, p);
    return knob;
}

KnobBlock addKnobBlock(const Group& group, wxSizer& row, const KnobSpec& spec) {
    auto* column = new wxtyBoxSizer(wxVERTICAL);
    row.Add(column, 0, wxALL, 0);
    // Centres parts of different widths on one axis: with the default sizes and a narrow caption,
    // a value label 55 wide under a knob 60 wide has the 5 spare pixels split between its sides.
    const int flags = wxALIGN_CENTER_HORIZONTAL | wxALL;
    KnobBlock block;
    block.column = column;
    block.knob = addKnob(group.box, *column, spec, {0, flags, 0});

    block.caption = makeStaticText(group.box, wxID_STATIC, tr(spec.caption), wxDefaultSize, spec.captionStyle);
    if (!spec.captionTip.empty()) {
        const wxString tip = tr(spec.captionTip);
        block.caption->SetHelpText(tip);
        block.caption->SetToolTip(tip);
    }
    // Wrapping follows translation, so the width is tested against the text really shown.
    wrapCaption(*block.caption, spec.wrapWidth);
    column->Add(block.caption, 0, flags, 0);

    if (!spec.valueLabel.empty()) {
        block.valueLabel = statusLabel(group.box, spec.valueLabel, spec.valueLabelSize);
        column->Add(block.valueLabel, 0, flags, 0);
    }
    return block;
}

wxtyStatusLabel* addHeading(const Group& group, wxSizer& row, const wxString& text, const wxSize& size,
                            const Placement& p) {
    auto* heading = statusLabel(group.box, text, size);
    place(row, heading, p);
    return heading;
}

void wrapCaption(wxStaticText& caption, int width) {
    if (width < 0) {
        return;
    }
    // The widest line: the toolkit measures the text as the wrap would.
    if (caption.GetTextExtent(caption.GetLabel()).x <= width) {
        return;
    }
    caption.Wrap(width);
}

// Joins the label into one line, then fills lines word by word, measuring each candidate in the
// caption's own font. A line break written into the text on purpose counts as a space too. The
// width must be a real one: unlike in wrapCaption, -1 does not switch wrapping off but puts each
// word on its own line.
void wrapCaptionAtSpaces(wxStaticText& caption, int width) {
    wxString text = caption.GetLabel();
    text.Replace("\n", " ");
    if (caption.GetTextExtent(text).x <= width) {
        if (text != caption.GetLabel()) {
            caption.SetLabel(text);
        }
        return;
    }
    wxString wrapped;
    wxString line;
    // The '\0' turns off wxSplit's escape character, so a backslash in a caption stays ordinary
    // text. Two spaces in a row give an empty word, which keeps the second space inside a line.
    for (const wxString& word : wxSplit(text, ' ', '\0')) {
        const wxString longer = line.empty() ? word : line + ' ' + word;
        // For width 100 and words 60, 50 and 120 wide, the second does not fit beside the first,
        // so the first line is closed; the third closes the second line and stands alone although
        // too wide. The test for an empty line keeps a too wide first word from putting a blank
        // line on top.
        if (!line.empty() && caption.GetTextExtent(longer).x > width) {
            wrapped += line + '\n';
            line = word;
        } else {
            line = longer;
        }
    }
    // The loop writes a line only when the next word overflows it, so the last one is still
    // pending here.
    wrapped += line;
    caption.SetLabel(wrapped);
}

void setTitleFontSize(wxWindow& window, int points) {
    // The children's fonts are saved before the window's own changes; read afterwards, they could
    // already be the new title font and there would be nothing to restore.
    std::vector<std::pair<wxWindow*, wxFont>> children;
    for (wxWindow* child : window.GetChildren()) {
        children.emplace_back(child, child->GetFont());
    }
    wxFont font = window.GetFont();
    font.SetPointSize(points);
    window.SetOwnFont(font);
    for (auto& [child, childFont] : children) {
        child->SetFont(childFont);
    }
}

wxtyStaticText* addText(wxWindow* parent, wxSizer& sizer, const wxString& text, const Placement& p, int width) {
    auto* label = makeStaticText(parent, wxID_STATIC, tr(text), wxSize(width, -1), 0);
    place(sizer, label, p);
    return label;
}

wxtyChoice* addChoice(const Group& group, wxSizer& row, const ChoiceSpec& spec, const Placement& p) {
    return addChoice(group.box, row, spec, p);
}

wxtyChoice* addChoice(wxWindow* parent, wxSizer& sizer, const ChoiceSpec& spec, const Placement& p) {
    wxArrayString items;  // never sorted: an item's position is its value
    items.reserve(spec.items.size());
    for (const wxString& item : spec.items) {
        items.Add(tr(item));
    }
    wxtyChoice* choice = makeChoice(parent, spec.id, wxSize(spec.width, -1), items);
    // Translated like the items, so a translated list still finds it.
    if (!spec.initialItem.empty()) {
        // With items Off, Slow and Fast and an initial Slow, this selects position 1, which is
        // also the value the choice then stands for.
        choice->SetStringSelection(tr(spec.initialItem));
    }
    if (!spec.name.empty()) {
        choice->SetName(spec.name);
    }
    place(sizer, choice, p);
    return choice;
}

wxtySpinCtrlDouble* addSpin(wxWindow* parent, wxSizer& sizer, const SpinSpec& spec, const Placement& p) {
    const wxString text = spec.translateText ? tr(spec.text) : spec.text;
    // The text and the initial value are separate arguments and nothing here compares them, so the
    // table has to keep the two in agreement.
    auto* spin = new wxtySpinCtrlDouble(parent, spec.id, text, wxDefaultPosition, spec.size, spec.style, spec.minimum,
                                        spec.maximum, spec.initial, spec.increment, "wxSpinCtrlDouble");
    if (!spec.name.empty()) {
        spin->SetName(spec.name);
    }
    place(sizer, spin, p);
    return spin;
}

wxtyButton* addButton(const Group& group, wxSizer& row, int id, const wxString& label, const Placement& p) {
    auto* button =
        new wxtyButton(group.box, id, tr(label), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "button");
    place(row, button, p);
    return button;
}

wxtyButton* addButton(wxWindow* parent, wxSizer& sizer, int id, const wxString& label, const Placement& p, int width) {
    auto* button =
        new wxtyButton(parent, id, tr(label), wxDefaultPosition, wxSize(width, -1), 0, wxDefaultValidator, "button");
    place(sizer, button, p);
    return button;
}

wxCheckBox* addCheck(wxWindow* parent, wxSizer& sizer, int id, const wxString& label, const Placement& p,
                     const wxString& name) {
    auto* check =
        new wxCheckBox(parent, id, tr(label), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "check");
    check->SetValue(false);
    if (!name.empty()) {
        check->SetName(name);
    }
    place(sizer, check, p);
    return check;
}

wxtyToggleButton* addToggle(const Group& group, wxSizer& row, int id, const wxString& label, const wxString& name,
                            const Placement& p) {
    auto* toggle = new wxtyToggleButton(group.box, id, tr(label), wxDefaultPosition, wxDefaultSize, 0,
                                        wxDefaultValidator, "check");
    toggle->SetValue(false);
    if (!name.empty()) {
        toggle->SetName(name);
    }
    place(row, toggle, p);
    return toggle;
}

// buildRows fills one kind per item, so the first pointer set is the item's control. For a knob
// block that is the knob, not its caption or value label; an item with nothing set gives null.
wxWindow* BuiltItem::window() const {
    if (knob.knob != nullptr) {
        return knob.knob;
    }
    if (heading != nullptr) {
        return heading;
    }
    if (choice != nullptr) {
        return choice;
    }
    if (button != nullptr) {
        return button;
    }
    return toggle;
}

// A linear search in creation order. The result points into items, so it is valid only until that
// vector grows or is destroyed.
const BuiltItem* BuiltPanel::find(int id) const {
    for (const BuiltItem& item : items) {
        const wxWindow* window = item.window();
        if (window != nullptr && window->GetId() == id) {
            return &item;
        }
    }
    return nullptr;
}

void buildRows(const Group& group, std::span<const RowSpec> rows, std::vector<BuiltItem>& out) {
    for (const RowSpec& rowSpec : rows) {
        // An empty row with a 0 x 10 groupSpacer becomes a gap between rows. Without a groupSpacer
        // it still adds an empty row sizer, and a row that has items ignores its groupSpacer.
        if (rowSpec.items.empty() && rowSpec.groupSpacer != wxDefaultSize) {
            addSpacer(*group.sizer, rowSpec.groupSpacer, rowSpec.place);
            continue;
        }
        wxSizer* row = addRow(group, rowSpec.place);
        for (const RowItem& item : rowSpec.items) {
            BuiltItem built;
            // Points into the caller's table, not at a copy: the table must outlive the built
            // items and its rows must not be resized meanwhile.
            built.spec = &item;
            switch (item.kind) {
                case Item::knob:
                    built.knob = addKnobBlock(group, *row, item.knob);
                    break;
                case Item::heading:
                    built.heading = addHeading(group, *row, item.text, item.size, item.place);
                    break;
                case Item::choice:
                    built.choice = addChoice(group, *row, item.choice, item.place);
                    break;
                case Item::button:
                    built.button = addButton(group, *row, item.id, item.text, item.place);
                    break;
                case Item::toggle:
                    built.toggle = addToggle(group, *row, item.id, item.text, item.name, item.place);
                    break;
                case Item::spacer:
                    addSpacer(*row, item.size, item.place);
                    // Continues the item loop, skipping the push_back below, so spacers leave no
                    // entry: a row of knob, spacer and toggle appends two items, with the toggle
                    // right after the knob. Positions in out therefore do not match positions in
                    // the row.
                    continue;
            }
            out.push_back(built);
        }
    }
}

BuiltPanel buildPanel(wxWindow& panel, int scrolledId, std::span<const GroupSpec> groups, const wxSize& minSize) {
    BuiltPanel built;
    built.scaffold = beginScrolledPanel(panel, scrolledId);
    for (const GroupSpec& groupSpec : groups) {
        const Group group = addGroup(built.scaffold, groupSpec.caption, groupSpec.orientation, groupSpec.place);
        // Added for each table entry, even one without rows, so a group has the same index here as
        // in the table.
        built.groups.push_back(group);
        buildRows(group, groupSpec.rows, built.items);
    }
    finishScrolledPanel(built.scaffold, minSize);
    return built;
}

}  // namespace orvel::builders
