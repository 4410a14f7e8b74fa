#pragma once
// Rows of the layout check for the equaliser editor's page: each maker gives
// what every window of its kind shares on this page (class, parent, colours,
// start state), so the page's table lists only what differs from window to
// window.

#include "support/LayoutCheck.h"

#include <wx/colour.h>
#include <wx/defs.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <utility>

namespace orvel::test::zorbrows {

inline const wxColour kGroupGrey(126, 126, 126);
inline const wxColour kWhite(255, 255, 255);
inline const wxColour kControlFill(82, 82, 82);
inline const wxColour kLabelFill(98, 98, 98);
inline const wxColour kKnobBlue(100, 149, 237);
inline const wxColour kOutputSliderFill(112, 112, 112);
inline const wxColour kGraphFill(48, 48, 48);

inline ExpectedWindow panel(int id, const wxString& title, bool hasSwitch, bool hasReset,
                            const wxString& toolTip = "") {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyCustomPanel";
    r.parent = "scrolledWindow";
    r.label = title;
    r.toolTip = toolTip;
    r.background = kGroupGrey;
    r.hasSwitch = hasSwitch;
    r.hasResetLink = hasReset;
    return r;
}

// A 60 x 50 blue knob at 127 on 0..254, tip "127".
inline ExpectedWindow knob(int id, const wxString& parent) {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyColorKnob";
    r.parent = parent;
    r.size = wxSize(60, 50);
    r.range = std::pair{0.0, 254.0};
    r.value = 127;
    r.toolTip = "127";
    r.foreground = kKnobBlue;
    r.background = kKnobBlue;
    return r;
}

// A caption as shown (after its wrap), with its tip ("" for none).
inline ExpectedWindow caption(const wxString& parent, const wxString& text, const wxString& toolTip = "") {
    ExpectedWindow r;
    r.id = wxID_STATIC;
    r.className = "wxtyStaticText";
    r.name = "staticText";
    r.parent = parent;
    r.label = text;
    r.toolTip = toolTip;
    r.foreground = kWhite;
    return r;
}

// A status label: value text under a knob, band number or "Gain".
inline ExpectedWindow statusLabel(const wxString& parent, const wxString& text, const wxSize& size) {
    ExpectedWindow r;
    r.id = wxID_STATIC;
    r.className = "wxtyStatusLabel";
    r.parent = parent;
    r.size = size;
    r.label = text;
    r.foreground = kWhite;
    r.background = kLabelFill;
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

// No items and no selection: as the page is made.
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

// The program's spin on `minimum`..`maximum` at `value`, drawing `shown`.
inline ExpectedWindow spin(int id, const wxString& parent, const wxSize& size, double minimum, double maximum,
                           double value, const wxString& shown) {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyCustomSpin";
    r.parent = parent;
    r.size = size;
    r.range = std::pair{minimum, maximum};
    r.value = value;
    r.shownText = shown;
    r.foreground = kWhite;
    r.background = kControlFill;
    return r;
}

// A vertical level slider (its range and value are checked apart).
inline ExpectedWindow slider(int id, const wxString& parent, const wxColour& background) {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyCustomEQ";
    r.parent = parent;
    r.size = wxSize(50, 100);
    r.background = background;
    return r;
}

}  // namespace orvel::test::zorbrows
