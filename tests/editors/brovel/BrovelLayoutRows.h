/*
 * Builds the expected rows that a layout test compares with real windows. windowRow fills the id,
 * class, parent and size, and the helpers for choices, knobs, readouts, toggles, graphs and meters
 * start from it and add labels, colours, ranges or tips. caption fills its own row, with a label
 * and no window name. A field that no helper sets stays as ExpectedWindow initialises it.
 */
#pragma once
// The palette of the compressor editor's page, and expected-window rows for
// its "Compressor/Expander" panel.

#include "support/LayoutCheck.h"

#include <wx/colour.h>
#include <wx/defs.h>
#include <wx/gdicmn.h>

namespace orvel::test::brovelrows {

inline const wxColour kPanelGrey(126, 126, 126);
inline const wxColour kWhite(255, 255, 255);
inline const wxColour kFill(82, 82, 82);
inline const wxColour kCream(237, 234, 214);
inline const wxColour kYellow(255, 255, 0);
inline const wxColour kGraphFill(48, 48, 48);
inline const wxString kCompPanel = "Compressor/Expander";

// An empty name leaves r.name untouched instead of writing an empty string into it; readout,
// graphRow and meter rely on that.
inline ExpectedWindow windowRow(int id, const char* className, const wxSize& size, const wxString& name = "") {
    ExpectedWindow r;
    r.id = id;
    r.className = className;
    r.parent = kCompPanel;
    r.size = size;
    if (!name.empty()) {
        r.name = name;
    }
    return r;
}

inline ExpectedWindow caption(const wxString& text, const wxSize& size = wxDefaultSize) {
    ExpectedWindow r;
    r.id = wxID_STATIC;
    r.className = "wxtyStaticText";
    r.parent = kCompPanel;
    r.label = text;
    r.foreground = kWhite;
    // wxDefaultSize means that the caller expects no particular size, so it is not copied into the
    // row.
    if (size != wxDefaultSize) {
        r.size = size;
    }
    return r;
}

inline ExpectedWindow choice(int id, const wxSize& size, const wxString& name) {
    ExpectedWindow r = windowRow(id, "wxtyCustomChoice", size, name);
    r.label = "Pitch Detect Input 1";
    r.displayMode = 0;
    r.items = std::vector<wxString>{};
    r.foreground = kWhite;
    r.background = kFill;
    return r;
}

inline ExpectedWindow colourKnob(int id, const char* start, const wxString& name) {
    ExpectedWindow r = windowRow(id, "wxtyColorKnob", {60, 50}, name);
    r.range = {0, 254};
    // Value and tip come from one text: "127" gives the value 127 and the tip "127", so the two
    // cannot drift apart.
    r.value = wxAtof(start);
    r.toolTip = start;
    r.foreground = kCream;
    r.background = kCream;
    return r;
}

// Sets no range or value; a test that cares about those has to read them from the knob itself.
inline ExpectedWindow rangeKnob(int id, const char* start, const wxString& name) {
    ExpectedWindow r = windowRow(id, "wxtyRangeKnob", {75, 70}, name);
    r.toolTip = start;
    r.foreground = kCream;
    r.background = kCream;
    return r;
}

inline ExpectedWindow readout(int id, const wxSize& size, const wxColour& foreground = kWhite) {
    ExpectedWindow r = windowRow(id, "wxtyStatusLabel", size);
    r.label = "";
    r.foreground = foreground;
    r.background = kFill;
    return r;
}

inline ExpectedWindow toggle(int id, const char* label, const wxSize& size, const wxString& name) {
    ExpectedWindow r = windowRow(id, "wxtyCustomToggle", size, name);
    r.label = label;
    r.value = 0;
    r.foreground = kWhite;
    r.background = kFill;
    return r;
}

inline ExpectedWindow graphRow(int id) {
    ExpectedWindow r = windowRow(id, "wxtyCompressorGraph", {175, 175});
    r.foreground = kWhite;
    r.background = kGraphFill;
    return r;
}

inline ExpectedWindow meter(int id) {
    ExpectedWindow r = windowRow(id, "wxtyCustomLevel", {12, 160});
    r.background = kFill;
    return r;
}

}  // namespace orvel::test::brovelrows
