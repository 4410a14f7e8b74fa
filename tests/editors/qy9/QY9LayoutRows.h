#pragma once
// Rows of the layout check for the synth editor's sections: each maker gives
// the fields every control of its kind shares on this page (class, parent,
// size, colours, start value, tip), so a section's table lists only what
// differs from control to control.

#include "editors/qy9/QY9Layout.h"
#include "support/LayoutCheck.h"

#include <wx/colour.h>
#include <wx/defs.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <optional>
#include <utility>
#include <vector>

namespace orvel::test::qy9rows {

inline const wxColour kKnobColour(255, 192, 0);
inline const wxColour kTextColour(255, 255, 255);
inline const wxColour kControlFill(82, 82, 82);

// The sections' backgrounds: voices blue, processors and mixes green, the
// rest grey.
inline const wxColour kPanelGrey(126, 126, 126);
inline const wxColour kVoiceBlue(123, 160, 206);
inline const wxColour kProcessorGreen(155, 187, 89);

inline void append(std::vector<ExpectedWindow>& to, const std::vector<ExpectedWindow>& rows) {
    to.insert(to.end(), rows.begin(), rows.end());
}

inline ExpectedWindow sectionPanel(int id, const wxString& title, const wxColour& background, bool hasSwitch,
                                   bool hasReset) {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyCustomPanel";
    r.parent = "scrolledWindow";
    r.label = title;
    r.background = background;
    r.hasSwitch = hasSwitch;
    r.hasResetLink = hasReset;
    return r;
}

// A grey section's panel: none of them has a reset link.
inline ExpectedWindow greySection(qy9::Section section, const wxString& title, bool hasSwitch = false) {
    return sectionPanel(qy9::sectionId(section), title, kPanelGrey, hasSwitch, false);
}

// A choice starts with an empty label (the text shown while nothing is
// selected) unless it is given one.
inline ExpectedWindow choice(int id, const wxString& parent, const wxSize& size, const wxString& label = "") {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyCustomChoice";
    r.parent = parent;
    r.size = size;
    r.label = label;
    r.foreground = kTextColour;
    r.background = kControlFill;
    return r;
}

inline ExpectedWindow toggle(int id, const wxString& parent, const wxSize& size, const wxString& caption) {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyCustomToggle";
    r.parent = parent;
    r.size = size;
    r.value = 0;
    r.label = caption;
    r.foreground = kTextColour;
    r.background = kControlFill;
    return r;
}

inline ExpectedWindow monitor(int id, const wxString& parent) {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyCustomMonitor";
    r.parent = parent;
    r.size = wxSize(50, 110);
    r.foreground = kTextColour;
    r.background = kControlFill;
    return r;
}

// A knob 60 x 50 on 0-254 whose tip is the value it started at.
inline ExpectedWindow knob(int id, const wxString& parent, double start) {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyColorKnob";
    r.parent = parent;
    r.size = wxSize(60, 50);
    r.range = std::pair{0.0, 254.0};
    r.value = start;
    r.toolTip = wxString::Format("%g", start);
    r.foreground = kKnobColour;
    r.background = kKnobColour;
    return r;
}

// A knob's label, tip "127" whatever the knob's start; no text: the text is
// left to a check of its own (a wrapped label).
inline ExpectedWindow knobLabel(const wxString& parent, const std::optional<wxString>& text) {
    ExpectedWindow r;
    r.id = wxID_STATIC;
    r.className = "wxtyStaticText";
    r.name = "staticText";
    r.parent = parent;
    r.toolTip = "127";
    r.label = text;
    r.foreground = kTextColour;
    return r;
}

// Any other label: no tip.
inline ExpectedWindow caption(const wxString& parent, const wxString& text) {
    ExpectedWindow r;
    r.id = wxID_STATIC;
    r.className = "wxtyStaticText";
    r.name = "staticText";
    r.parent = parent;
    r.toolTip = "";
    r.label = text;
    r.foreground = kTextColour;
    return r;
}

}  // namespace orvel::test::qy9rows
