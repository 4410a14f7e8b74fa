#pragma once
// Rows of the layout check for the filter editor's page: each maker gives
// what every window of its kind shares on this page (class, name, size,
// colours, start value, tips), so the page's table lists only what differs
// from window to window.

#include "support/LayoutCheck.h"

#include <wx/colour.h>
#include <wx/defs.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <string>
#include <utility>

namespace orvel::test::lorivanrows {

inline const wxColour kGrey(126, 126, 126);
inline const wxColour kLavender(128, 128, 192);
inline const wxColour kGreen(155, 187, 89);
inline const wxColour kKnobColour(255, 192, 0);
inline const wxColour kWhite(255, 255, 255);
inline const wxColour kControlFill(82, 82, 82);

inline ExpectedWindow panel(int id, const wxString& title, const wxColour& background, bool hasSwitch, bool hasReset,
                            const wxString& toolTip = "") {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyCustomPanel";
    r.parent = "scrolledWindow";
    r.label = title;
    r.toolTip = toolTip;
    r.background = background;
    r.hasSwitch = hasSwitch;
    r.hasResetLink = hasReset;
    return r;
}

// A 60 x 50 knob on 0..254 whose tip is its start text.
inline ExpectedWindow knob(int id, const wxString& parent, const char* start) {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyColorKnob";
    r.parent = parent;
    r.size = wxSize(60, 50);
    r.range = std::pair{0.0, 254.0};
    r.value = std::stod(start);
    r.toolTip = start;
    r.foreground = kKnobColour;
    r.background = kKnobColour;
    return r;
}

// A knob's caption as shown (after its wrap): tip and help text "127"
// whatever the knob's start.
inline ExpectedWindow knobCaption(const wxString& parent, const wxString& shown) {
    ExpectedWindow r;
    r.id = wxID_STATIC;
    r.className = "wxtyStaticText";
    r.name = "staticText";
    r.parent = parent;
    r.toolTip = "127";
    r.helpText = "127";
    r.label = shown;
    r.foreground = kWhite;
    return r;
}

// Any other caption: no tip, no help text.
inline ExpectedWindow caption(const wxString& parent, const wxString& text) {
    ExpectedWindow r;
    r.id = wxID_STATIC;
    r.className = "wxtyStaticText";
    r.name = "staticText";
    r.parent = parent;
    r.toolTip = "";
    r.helpText = "";
    r.label = text;
    r.foreground = kWhite;
    return r;
}

inline ExpectedWindow choice(int id, const wxString& parent, const wxSize& size, const wxString& label = "",
                             int displayMode = 0) {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyCustomChoice";
    r.parent = parent;
    r.size = size;
    r.label = label;
    r.displayMode = displayMode;
    r.foreground = kWhite;
    r.background = kControlFill;
    return r;
}

inline ExpectedWindow toggle(int id, const wxString& parent, const wxSize& size, const wxString& label) {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyCustomToggle";
    r.parent = parent;
    r.size = size;
    r.value = 0;
    r.label = label;
    r.foreground = kWhite;
    r.background = kControlFill;
    return r;
}

inline ExpectedWindow monitor(int id, const wxString& parent) {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyCustomMonitor";
    r.parent = parent;
    r.size = wxSize(50, 110);
    r.label = "Inputs";
    r.foreground = kWhite;
    r.background = kControlFill;
    return r;
}

// Toolkit colours: only what the Parts give.
inline ExpectedWindow spin(int id, const wxString& parent, double maximum, double value) {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtySpinCtrlDouble";
    r.name = "wxSpinCtrlDouble";
    r.parent = parent;
    r.size = wxSize(70, 21);
    r.range = std::pair{0.0, maximum};
    r.value = value;
    return r;
}

}  // namespace orvel::test::lorivanrows
