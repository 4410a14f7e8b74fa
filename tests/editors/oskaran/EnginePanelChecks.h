#pragma once
// What the engine panel tests check a panel against: the two engines'
// colours, the rows of a panel's layout table, and how a choice and a
// wrapped caption read.

#include "support/LayoutCheck.h"
#include "widgets/ToolkitWrappers.h"

#include <wx/choice.h>
#include <wx/colour.h>
#include <wx/defs.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <optional>
#include <utility>
#include <vector>

namespace orvel::test {

// Engine A's knobs are yellow-green and engine B's blue; a panel knob sits on
// the blue whichever engine it belongs to.
inline const wxColour kEngineAColour(173, 255, 47);
inline const wxColour kEngineBColour(0, 128, 192);
inline const wxColour kPanelKnobBackground(0, 128, 192);

// The title of the box every engine panel puts its controls in.
inline const wxString kPanelBoxTitle = "Engine Specific Controls";

// A panel knob in the engine's colour, at its start value.
inline ExpectedWindow knobRow(int id, const wxColour& engineColour) {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyColorKnob";
    r.parent = kPanelBoxTitle;
    r.size = wxSize(60, 50);
    r.range = std::pair{0.0, 254.0};
    r.value = 127;
    r.toolTip = "127";
    r.foreground = engineColour;
    r.background = kPanelKnobBackground;
    return r;
}

// A caption in the panel's box; no label for one whose text may wrap.
inline ExpectedWindow captionRow(const std::optional<wxString>& label = std::nullopt) {
    ExpectedWindow r;
    r.id = wxID_STATIC;
    r.className = "wxtyStaticText";
    r.name = "staticText";
    r.parent = kPanelBoxTitle;
    r.label = label;
    return r;
}

// A choice in the panel's box showing its first item.
inline ExpectedWindow choiceRow(int id, const std::vector<wxString>& items) {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyChoice";
    r.name = "choice";
    r.parent = kPanelBoxTitle;
    r.items = items;
    r.selection = items.front();
    return r;
}

// The selected row's text, "" for none.
inline wxString selectedText(const wxChoice& choice) {
    return choice.GetSelection() == wxNOT_FOUND ? wxString() : choice.GetStringSelection();
}

// A label's text with the wrapping undone.
inline wxString unwrapped(const wxtyStaticText& label) {
    wxString text = label.GetLabel();
    text.Replace("\n", " ");
    return text;
}

}  // namespace orvel::test
