/*
 * Turns trees of Node descriptions into live wxWidgets controls, and supplies the makers that
 * write such trees. The makers fill plain Node values from small spec structs and create no
 * window. build then walks a tree depth first: it picks the node's kind, creates the window or
 * sizer, adds it to the sizer it was handed and goes on into the children. On the way keep()
 * stores new windows in the panel members the nodes name. The order of siblings decides both
 * creation order and place in the sizer.
 */
#include "engineering/TestEditorLayout.h"

#include "engineering/TY261_Test_Editor.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <wx/arrstr.h>
#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include <cstdlib>
#include <type_traits>
#include <utility>

namespace orvel::engineering::layout {

namespace {

// The source text is itself the lookup key; without a translation for it, the same text comes
// back.
wxString tr(const char* text) { return wxGetTranslation(wxString::FromUTF8(text)); }
// For text that must not be translated, such as a spin control's starting number. Null gives an
// empty string.
wxString plain(const char* text) { return text == nullptr ? wxString() : wxString::FromUTF8(text); }

// Stores `window` in the node's member, when the member has the window's type.
template <class W>
void keep(TY261_Test_Editor& panel, const Node& node, W* window) {
    // get_if gives null when the variant holds a pointer to another window type, so a member that
    // does not fit the node's kind is skipped without an error. The second test covers a node that
    // names no member.
    if (const auto* m = std::get_if<Member<W>>(&node.member); m != nullptr && *m != nullptr) {
        panel.*(*m) = window;
    }
    // Runs in addition to the member, for a node that needs its window stored or handled in some
    // other way.
    if (node.keep) {
        node.keep(panel, *window);
    }
}

// A null name keeps the one the control was constructed with.
void nameWindow(wxWindow& window, const char* name) {
    if (name != nullptr) {
        window.SetName(wxString::FromUTF8(name));
    }
}

// Recurses through build, so the children may be of any kind, nested rows and boxes included.
void buildChildren(TY261_Test_Editor& panel, wxWindow& parent, wxSizer& sizer, const Node& node) {
    for (const Node& child : node.children) {
        build(panel, parent, sizer, child);
    }
}

// A width of -1 leaves the label as wide as its text; the height is left to the control.
wxtyStaticText* makeCaption(wxWindow& parent, const char* text, long style, int width) {
    return new wxtyStaticText(&parent, wxID_STATIC, tr(text), wxDefaultPosition, wxSize(width, -1), style,
                              "staticText");
}

// Adds two items to the sizer, the knob and then its caption. They end up one above the other only
// in a vertical sizer, which knobBlock provides.
void buildKnob(TY261_Test_Editor& panel, wxWindow& parent, wxSizer& sizer, const Node& node) {
    // Range 0 to 255 with 127 as the start, which stands when the node has no initial text.
    auto* knob = new wxtyColorKnob(&parent, node.id, wxDefaultPosition, wxSize(60, 60), wxBORDER_NONE, 0, 255, 127);
    keep(panel, node, knob);
    // The same text sets the value and the tooltip. The tooltip is set once here, so it shows the
    // initial value.
    if (node.initial != nullptr) {
        const wxString initial = tr(node.initial);
        knob->SetValueFromString(initial);
        knob->SetToolTip(initial);
    }
    nameWindow(*knob, node.name);
    // An unset wxColour is not IsOk, and the knob then keeps its default colours.
    if (node.foreground.IsOk()) {
        knob->SetForegroundColour(node.foreground);
    }
    if (node.background.IsOk()) {
        knob->SetBackgroundColour(node.background);
    }
    // Hiding covers the knob and, further down, its caption; disabling is separate for the two,
    // through disabled and captionDisabled.
    if (node.hidden) {
        knob->Hide();
    }
    if (node.disabled) {
        knob->Disable();
    }
    sizer.Add(knob, 0, node.flags, node.border);

    // The caption window is not kept: the node's member is meant for the knob, so the caption
    // can't be reached through it later.
    auto* label = makeCaption(parent, node.label, node.captionStyle, -1);
    if (node.captionWrap > 0) {
        label->Wrap(node.captionWrap);
    }
    if (node.hidden) {
        label->Hide();
    }
    if (node.captionDisabled) {
        label->Disable();
    }
    sizer.Add(label, 0, node.captionFlags, node.captionBorder);
}

void buildCaption(TY261_Test_Editor& panel, wxWindow& parent, wxSizer& sizer, const Node& node) {
    // node.size supplies just the width here; its height is not used.
    auto* label = makeCaption(parent, node.label, node.style, node.size.GetWidth());
    keep(panel, node, label);
    // Wrap breaks the text to fit this many pixels, so it works on the translated text. Zero
    // leaves the text as it is.
    if (node.wrap > 0) {
        label->Wrap(node.wrap);
    }
    nameWindow(*label, node.name);
    if (node.hidden) {
        label->Hide();
    }
    if (node.disabled) {
        label->Disable();
    }
    sizer.Add(label, 0, node.flags, node.border);
}

// The style is fixed for this kind, so node.style has no effect. Enter is processed by the control
// because of wxTE_PROCESS_ENTER.
void buildSpin(TY261_Test_Editor& panel, wxWindow& parent, wxSizer& sizer, const Node& node) {
    // The starting value goes in twice, as text and as a number, and the two should agree;
    // wholeSpin derives the number from the text for that reason.
    auto* spin = new wxtySpinCtrlDouble(&parent, node.id, plain(node.initial), wxDefaultPosition, node.size,
                                        wxSP_ARROW_KEYS | wxTE_PROCESS_ENTER, node.minimum, node.maximum, node.value,
                                        node.increment, "wxSpinCtrlDouble");
    keep(panel, node, spin);
    if (node.help != nullptr) {
        const wxString help = tr(node.help);
        spin->SetHelpText(help);
        spin->SetToolTip(help);
    }
    // Comes after the help text on purpose: with both given, this replaces the tooltip set above
    // and the help text stays.
    if (node.toolTip != nullptr) {
        spin->SetToolTip(tr(node.toolTip));
    }
    nameWindow(*spin, node.name);
    sizer.Add(spin, 0, node.flags, node.border);
}

void buildChoice(TY261_Test_Editor& panel, wxWindow& parent, wxSizer& sizer, const Node& node) {
    wxArrayString entries;
    entries.reserve(node.entries.size());
    // Entries are added in the order of the description, so translation changes the text shown but
    // not an entry's index.
    for (const char* entry : node.entries) {
        entries.push_back(tr(entry));
    }
    auto* choice =
        new wxtyChoice(&parent, node.id, wxDefaultPosition, node.size, entries, 0, wxDefaultValidator, "choice");
    keep(panel, node, choice);
    // The entries were translated, so the initial text has to go through tr as well, or it would
    // find no match in a translated interface. Without an initial text nothing is selected here.
    if (node.initial != nullptr) {
        choice->SetStringSelection(tr(node.initial));
    }
    nameWindow(*choice, node.name);
    sizer.Add(choice, 0, node.flags, node.border);
}

void buildCheck(TY261_Test_Editor& panel, wxWindow& parent, wxSizer& sizer, const Node& node) {
    auto* box = new wxCheckBox(&parent, node.id, tr(node.label), wxDefaultPosition, wxDefaultSize, 0);
    keep(panel, node, box);
    // SetValue sends no checkbox event, so a box that starts checked does not trigger its handler.
    box->SetValue(node.checked);
    nameWindow(*box, node.name);
    if (node.hidden) {
        box->Hide();
    }
    sizer.Add(box, 0, node.flags, node.border);
}

void buildBox(TY261_Test_Editor& panel, wxWindow& parent, wxSizer& sizer, const Node& node) {
    auto* box = new wxStaticBox(&parent, wxID_ANY, tr(node.label), wxDefaultPosition, wxDefaultSize, 0);
    keep(panel, node, box);
    auto* boxSizer = new wxStaticBoxSizer(box, node.orientation);
    // The panel gets a plain pointer to the sizer; the outer sizer owns it once it is added below.
    if (node.sizerMember != nullptr) {
        panel.*node.sizerMember = boxSizer;
    }
    sizer.Add(boxSizer, 0, node.flags, node.border);
    // The box, not the outer parent, becomes the parent of its contents, so hiding the box hides
    // them too.
    buildChildren(panel, *box, *boxSizer, node);
}

void buildScrolled(TY261_Test_Editor& panel, wxWindow& parent, wxSizer& sizer, const Node& node) {
    auto* window = new wxtyScrolledWindow(&parent, node.id, wxDefaultPosition, wxDefaultSize,
                                          wxVSCROLL | wxHSCROLL | wxBORDER_NONE, "scrolledWindow");
    keep(panel, node, window);
    sizer.Add(window, 0, node.flags, node.border);
    // Scrolls in steps of 10 pixels in both directions. The zero extents leave the scrollable
    // range to the sizer set below.
    window->SetScrollbars(10, 10, 0, 0);
    auto* column = new wxtyBoxSizer(wxVERTICAL);
    window->SetSizer(column);
    // From here on the scrolled window is the parent, so these children move with it.
    buildChildren(panel, *window, *column, node);
    // Last: the virtual size the scrolled area keeps whichever groups show.
    window->SetMinSize(node.size);
}

}  // namespace

// Adds the node to `sizer` and gives its windows `parent` as their parent; the two can belong to
// different nesting levels. There is no default case, so a new Kind without a case here would
// build nothing.
void build(TY261_Test_Editor& panel, wxWindow& parent, wxSizer& sizer, const Node& node) {
    switch (node.kind) {
        // Puts the children straight into the caller's sizer, without one of their own. The node's
        // own flags and border therefore have no effect.
        case Kind::items:
            buildChildren(panel, parent, sizer, node);
            return;
        case Kind::row:
        case Kind::column: {
            // A nested sizer is not a window: the children keep the same parent and only their
            // arrangement changes.
            auto* inner = new wxtyBoxSizer(node.kind == Kind::row ? wxHORIZONTAL : wxVERTICAL);
            sizer.Add(inner, 0, node.flags, node.border);
            buildChildren(panel, parent, *inner, node);
            return;
        }
        case Kind::box:
            buildBox(panel, parent, sizer, node);
            return;
        case Kind::scrolled:
            buildScrolled(panel, parent, sizer, node);
            return;
        case Kind::spacer:
            sizer.Add(node.size.GetWidth(), node.size.GetHeight(), 0, node.flags, node.border);
            return;
        case Kind::knob:
            buildKnob(panel, parent, sizer, node);
            return;
        case Kind::caption:
            buildCaption(panel, parent, sizer, node);
            return;
        case Kind::spin:
            buildSpin(panel, parent, sizer, node);
            return;
        // Unlike Kind::spin, this takes its style from the node and sets neither help text nor
        // tooltip.
        case Kind::intSpin: {
            auto* spin = new wxtySpinCtrl(&parent, node.id, plain(node.initial), wxDefaultPosition, node.size,
                                          node.style, node.minimum, node.maximum, node.value, "wxSpinCtrlDouble");
            keep(panel, node, spin);
            nameWindow(*spin, node.name);
            sizer.Add(spin, 0, node.flags, node.border);
            return;
        }
        case Kind::choice:
            buildChoice(panel, parent, sizer, node);
            return;
        case Kind::check:
            buildCheck(panel, parent, sizer, node);
            return;
        case Kind::text: {
            auto* text = new wxtyTextCtrl(&parent, node.id, wxString(), wxDefaultPosition, node.size, node.style,
                                          wxDefaultValidator, "text");
            keep(panel, node, text);
            nameWindow(*text, node.name);
            sizer.Add(text, 0, node.flags, node.border);
            return;
        }
        case Kind::button: {
            auto* button = new wxtyButton(&parent, node.id, tr(node.label), wxDefaultPosition, node.size, 0,
                                          wxDefaultValidator, "button");
            keep(panel, node, button);
            sizer.Add(button, 0, node.flags, node.border);
            return;
        }
        case Kind::slider: {
            // The node's numbers are shared with the spin controls, while a slider works in whole
            // steps; the casts drop any fraction.
            auto* slider = new wxtySlider(&parent, node.id, static_cast<int>(node.value),
                                          static_cast<int>(node.minimum), static_cast<int>(node.maximum),
                                          wxDefaultPosition, node.size, node.style, wxDefaultValidator, "slider");
            keep(panel, node, slider);
            nameWindow(*slider, node.name);
            sizer.Add(slider, 0, node.flags, node.border);
            return;
        }
    }
}

// ---- Makers -------------------------------------------------------------

Node items(std::vector<Node> children) { return {.kind = Kind::items, .children = std::move(children)}; }

Node row(int flags, int border, std::vector<Node> children) {
    return {.kind = Kind::row, .flags = flags, .border = border, .children = std::move(children)};
}

Node column(int flags, int border, std::vector<Node> children) {
    return {.kind = Kind::column, .flags = flags, .border = border, .children = std::move(children)};
}

Node spacer(int width, int height, int flags, int border) {
    return {.kind = Kind::spacer, .flags = flags, .border = border, .size = wxSize(width, height)};
}

Node box(const BoxSpec& spec, std::vector<Node> children) {
    return {.kind = Kind::box,
            .flags = spec.flags,
            .border = spec.border,
            .label = spec.caption,
            .orientation = spec.orientation,
            .member = spec.member,
            .sizerMember = spec.sizer,
            .children = std::move(children)};
}

// The background falls back to the main colour, so giving just a colour paints both. With neither
// given, both stay unset and buildKnob leaves the knob's colours alone.
Node knob(const KnobSpec& spec) {
    return {.kind = Kind::knob,
            .id = spec.id,
            .flags = wxALL | wxALIGN_CENTER_HORIZONTAL,
            .border = 0,
            .name = spec.name,
            .label = spec.caption,
            .initial = spec.initial,
            .captionStyle = spec.centred ? wxALIGN_CENTRE : 0,
            .captionWrap = spec.wrap,
            .captionFlags = spec.captionFlags,
            .captionBorder = spec.captionBorder,
            .hidden = spec.hidden,
            .disabled = spec.disabled,
            .captionDisabled = spec.captionDisabled,
            .foreground = spec.colour,
            .background = spec.background.IsOk() ? spec.background : spec.colour,
            .member = spec.member};
}

// Stacks the knob, its caption and then the extra nodes in one column. knob() must come first,
// since the order of the vector is the order on screen.
Node knobBlock(const KnobSpec& spec, std::vector<Node> under, int flags) {
    std::vector<Node> children;
    children.reserve(under.size() + 1);
    children.push_back(knob(spec));
    for (Node& node : under) {
        children.push_back(std::move(node));
    }
    return column(flags, 0, std::move(children));
}

// A width of zero or less becomes -1, which lets the control choose its own width; 70 gives 70
// pixels.
Node spin(const SpinSpec& spec) {
    return {.kind = Kind::spin,
            .id = spec.id,
            .flags = spec.flags,
            .border = spec.border,
            .name = spec.name,
            .initial = spec.initial,
            .minimum = spec.minimum,
            .maximum = spec.maximum,
            .value = spec.value,
            .increment = spec.increment,
            .size = wxSize(spec.width > 0 ? spec.width : -1, -1),
            .help = spec.help,
            .toolTip = spec.toolTip,
            .member = spec.member};
}

Node caption(const CaptionSpec& spec) {
    return {.kind = Kind::caption,
            .flags = spec.flags,
            .border = spec.border,
            .name = spec.name,
            .label = spec.text,
            .size = wxSize(spec.width, -1),
            .style = spec.style,
            .wrap = spec.wrap,
            .hidden = spec.hidden,
            .disabled = spec.disabled,
            .member = spec.member};
}

// Caption and spin stay two separate items of the caller's sizer, so the direction of that sizer
// decides whether the text stands beside or above the field.
Node labelledSpin(const char* text, int captionFlags, int captionBorder, const SpinSpec& spec) {
    return items({caption({.text = text, .flags = captionFlags, .border = captionBorder}), spin(spec)});
}

// A null text or unit drops that caption, leaving one to three items. itemFlags and itemBorder
// apply to the captions; the spin is placed by the flags and border in its own spec.
Node spinLine(int flags, int border, const char* text, const SpinSpec& spec, const char* unit, int itemFlags,
              int itemBorder) {
    std::vector<Node> line;
    if (text != nullptr) {
        line.push_back(caption({.text = text, .flags = itemFlags, .border = itemBorder}));
    }
    line.push_back(spin(spec));
    if (unit != nullptr) {
        line.push_back(caption({.text = unit, .flags = itemFlags, .border = itemBorder}));
    }
    return row(flags, border, std::move(line));
}

Node filterLine(const char* text, const SpinSpec& spec) {
    return spinLine(wxALL | wxALIGN_RIGHT, 2, text, spec, nullptr, kCentreV, 0);
}

// Derives the number from the text: an initial of "12" gives the value 12.0. `initial` must not be
// null, because strtod reads it unchecked; text that doesn't start with a number gives 0.
SpinSpec wholeSpin(int id, const char* name, const char* initial, double minimum, double maximum,
                   Member<wxtySpinCtrlDouble> member, const char* help) {
    return {.id = id,
            .name = name,
            .initial = initial,
            .minimum = minimum,
            .maximum = maximum,
            .value = std::strtod(initial, nullptr),
            .increment = 1,
            .width = 70,
            .help = help,
            .member = member};
}

Node heading(const char* text, int flags, int border, int width) {
    return caption({.text = text, .flags = flags, .border = border, .width = width});
}

// Takes the spec by copy because it overwrites the flags and border, so whatever the caller set in
// those two is lost. Lines are aligned to the right, which lets the fields of stacked lines with
// equal units line up.
Node unitLine(const char* text, int captionBorder, SpinSpec spec, const char* unit) {
    spec.flags = kCentreV;
    spec.border = 2;
    std::vector<Node> items;
    if (text != nullptr) {
        items.push_back(caption({.text = text, .flags = kCentreV, .border = captionBorder}));
    }
    items.push_back(spin(spec));
    if (unit != nullptr) {
        items.push_back(caption({.text = unit, .flags = kUnit, .border = 5}));
    }
    return row(wxALL | wxALIGN_RIGHT, 0, std::move(items));
}

// From top to bottom: knob with its caption, warp choice, the word "Scale" and the scale field.
// The width, flags and border set here replace those in the caller's spec.scale.
Node timeBlock(TimeBlockSpec spec) {
    spec.scale.width = 60;
    spec.scale.flags = kCentreH;
    spec.scale.border = 0;
    return knobBlock(spec.knob, {
                                    choice({.id = spec.warpId,
                                            .name = spec.warpName,
                                            .entries = kTimeWarpList,
                                            .initial = "Linear",
                                            .member = spec.warpMember,
                                            .flags = kCentreH,
                                            .border = 0}),
                                    caption({.text = "Scale", .flags = wxLEFT | wxRIGHT | wxALIGN_CENTER_HORIZONTAL}),
                                    spin(spec.scale),
                                });
}

Node choice(const ChoiceSpec& spec) {
    return {.kind = Kind::choice,
            .id = spec.id,
            .flags = spec.flags,
            .border = spec.border,
            .name = spec.name,
            .initial = spec.initial,
            .size = wxSize(spec.width, -1),
            .entries = spec.entries,
            .member = spec.member};
}

Node check(const CheckSpec& spec) {
    return {.kind = Kind::check,
            .id = spec.id,
            .flags = spec.flags,
            .border = spec.border,
            .name = spec.name,
            .label = spec.label,
            .checked = spec.checked,
            .hidden = spec.hidden,
            .member = spec.member};
}

// Lays out up to four knobs, then a column of checks and the input choice at the right. With just
// left and blend given an id, the row has three items: two knob blocks and the column.
Node inputRow(InputRowSpec spec) {
    const auto white = wxColour(255, 255, 255);
    std::vector<Node> knobs;
    // Pointers into the local copy, so the colours set in the loop reach the spec that knobBlock
    // reads while the caller's spec stays unchanged.
    for (KnobSpec* k : {&spec.left, &spec.right, &spec.blend, &spec.direct}) {
        // wxID_ANY marks a knob this row does not have; the rest close up without a gap.
        if (k->id == wxID_ANY) {
            continue;
        }
        k->colour = white;
        k->background = white;
        knobs.push_back(knobBlock(*k));
    }
    std::vector<Node> checks;
    spec.useLeft.flags = wxALL;
    spec.useLeft.border = 5;
    checks.push_back(check(spec.useLeft));
    // The mono check is optional by the same id rule, whereas the useLeft check is added whatever
    // its id.
    if (spec.mono.id != wxID_ANY) {
        spec.mono.flags = wxALL;
        spec.mono.border = 5;
        checks.push_back(check(spec.mono));
    }
    checks.push_back(caption({.text = "Input Selection", .flags = wxLEFT | wxRIGHT | wxTOP, .border = 5}));
    spec.selection.entries = kInputSelectionList;
    // Fills in the default just for a null initial, so a caller can start on another entry; the
    // list itself is replaced in any case.
    if (spec.selection.initial == nullptr) {
        spec.selection.initial = "Digital Input (normal)";
    }
    spec.selection.flags = wxALL | wxALIGN_CENTER_HORIZONTAL;
    spec.selection.border = 5;
    checks.push_back(choice(spec.selection));
    knobs.push_back(column(spec.columnFlags, 5, std::move(checks)));
    return row(spec.flags, spec.border, std::move(knobs));
}

}  // namespace orvel::engineering::layout
