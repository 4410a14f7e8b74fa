#pragma once
// The construction pass of the editors built from titled section panels
// (wxtyCustomPanel): a section's panel with its header spacer and content
// row, and its contents as a table of items. An item is a control with its
// label (a knob column), a label, a choice, a toggle, a voice monitor, a
// step sequencer, a status label, a spin control, a button or a spacer, or
// it opens or closes a nested row or column; tables describe the layout as
// it reads, left to right and top to bottom. The program's own drawn widgets
// have kinds too: range knob, compressor graph, level meter, more button,
// custom spin, single slider and flat button.
//
// Texts are the untranslated source texts: labels, knob start texts, tool
// tips and button captions are translated just before use, the captions of
// panels, choices, toggles and monitors are not (they are the program's own
// names). Builders create windows in table order, bind nothing and raise no
// event; each item hands the window it created to its `keep`.

#include "editors/kit/EditorBuilders.h"

#include <wx/colour.h>
#include <wx/gdicmn.h>

#include <functional>
#include <span>

class wxSizer;
class wxWindow;
class wxtyCustomPanel;

namespace orvel::builders {

// The colours a family of sections shares.
struct PanelStyle {
    wxColour knob{255, 192, 0};    // knob face and ring
    wxColour text{255, 255, 255};  // labels and the custom controls' text
    wxColour controlFill{82, 82, 82};
    wxSize knobSize{60, 50};
    double knobMaximum = 254;
    int cornerRadius = 5;
    // Toggle labels through the translation lookup, like captions; false:
    // used as written, like the program's own choice and monitor names.
    bool translateToggleLabels = false;
};

// One section panel: its title (not translated), background, whether its
// header carries the ON/OFF switch and the "Reset To Defaults" link, how it
// sits in the sizer it is added to (proportion 0, border 0) and its tool tip
// ("" for none; translated).
struct SectionSpec {
    int id = 0;
    const char* title = "";
    wxColour background{};
    bool hasSwitch = false;
    bool hasReset = false;
    int flags = wxALL;
    const char* toolTip = "";
};

struct Section {
    wxtyCustomPanel* panel = nullptr;
    wxSizer* content = nullptr;  // the content row inside the panel
};

// The panel (style wxBORDER_NONE | wxTAB_TRAVERSAL | wxFULL_REPAINT_ON_RESIZE)
// added to `into`; a switch turns the panel's controls off and on with it.
// Its vertical sizer holds a 5 x 10 spacer (centred horizontally, border 5)
// and then the content row of `orientation` (centred horizontally, border 5).
Section addSection(wxWindow& parent, wxSizer& into, const SectionSpec& spec, int orientation = wxHORIZONTAL);
// The panel alone, added to `into`; the caller fills its sizer.
wxtyCustomPanel* addSectionPanel(wxWindow& parent, wxSizer& into, const SectionSpec& spec);
// The header spacer addSection opens a panel's sizer with, for a caller that
// fills the sizer itself.
void addSectionHeaderSpacer(wxSizer& panelSizer);

enum class PanelItem : unsigned char {
    knobColumn,   // knob over its label: text, start, wrap, labelTip, labelHelp, size (the knob's; default the style's)
    label,        // a static text: text, size (default: natural), labelStyle, wrap
    choice,       // wxtyCustomChoice: text (its label), size, popupMode
    toggle,       // wxtyCustomToggle: text, size
    monitor,      // wxtyCustomMonitor: text, size
    sequencer,    // wxtyCustomSequencer: text, size
    statusLabel,  // wxtyStatusLabel: text, size
    spin,         // wxtySpinCtrlDouble: start (initial text), minimum, maximum, initial, increment, size
    button,       // wxtyButton: text, size
    spacer,       // size
    colourKnob,   // wxtyColorKnob alone (no label): start, size (default: the style's knob size)
    rangeKnob,    // wxtyRangeKnob (no label): start, size (default: the style's knob size), radius; 0..knobMaximum
    compressorGraph,  // wxtyCompressorGraph: text (its label), size, minimum..maximum on both linear axes,
                      // the style's corner radius, margin
    level,            // wxtyCustomLevel: initial, minimum..maximum, size, windowStyle, orientation, colourOption
    moreButton,       // wxtyMoreButton: size
    customSpin,       // wxtyCustomSpin: minimum, maximum, increment, displayLow..displayHigh, unit, logarithmic, size
    singleSlider,     // wxtyCustomSingleSlider: initial, minimum..maximum, size, windowStyle, orientation,
                      // thumbSize, colourOption
    flatButton,       // wxtyFlatButton: text, size
    beginRow,         // a horizontal box sizer, placed by `place`, taking the items up to its `end`
    beginColumn,      // the same, vertical
    end,
};

struct PanelItemSpec {
    PanelItem kind = PanelItem::spacer;
    int id = wxID_ANY;
    const char* text = "";
    wxSize size = wxDefaultSize;
    Placement place{};
    // Knob: the start value as text ("127", "0"), also its fixed tool tip.
    // Spin: the text shown until its value is first set.
    const char* start = "127";
    // The label's wrap width in pixels, -1: not wrapped. A label of words
    // breaks at its spaces, a word wider than the width on a line of its own.
    int wrap = -1;
    const char* labelTip = "127";  // a knob column's label tip; "" for none
    const char* labelHelp = "";    // a knob column's label help text; "" for none
    long labelStyle = 0;
    int popupMode = 0;
    double minimum = 0;
    double maximum = 0;
    double initial = 0;
    double increment = 1;
    // Receives the created window (the knob of a knob column); may be empty.
    std::function<void(wxWindow*)> keep{};
    // The drawn widgets' own set-up (see PanelItem).
    long windowStyle = 0;
    int orientation = 0;   // level, single slider: 1 vertical, 0 horizontal
    int colourOption = 0;  // level, single slider: the colour scheme argument
    int thumbSize = 15;
    double radius = 0;      // range knob body radius
    int margin = 0;         // compressor graph plot margin
    double displayLow = 1;  // custom spin: the shown scale
    double displayHigh = 100;
    const char* unit = "";
    bool logarithmic = false;
    // Colours instead of the style's (not set: the style's; the drawn widgets
    // that take only one of the two leave the other alone).
    wxColour foreground{};
    wxColour background{};
    // Created hidden: its sizer slot takes no space until shown.
    bool hidden = false;
};

// Builds the items into `sizer`, children of `panel`. A knob column is a
// vertical sizer added with `place` holding the knob and its centred label,
// both centred without border. Unbalanced begin/end items are a table fault:
// missing ends close at the table's end, extra ends are ignored.
void buildPanelItems(wxWindow& panel, wxSizer& sizer, std::span<const PanelItemSpec> items,
                     const PanelStyle& style = {});

// A `keep` that stores the window into a typed pointer.
template <class T>
std::function<void(wxWindow*)> keepAs(T*& target) {
    return [&target](wxWindow* window) { target = static_cast<T*>(window); };
}

}  // namespace orvel::builders
