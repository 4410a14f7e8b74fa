#pragma once
// Colours and fixed geometry of the device cards in the "Connections" pane.

#include <wx/colour.h>
#include <wx/string.h>

namespace orvel::card {

inline const wxColour kPaneDark(52, 52, 52);
inline const wxColour kPaneLight(89, 89, 89);
inline const wxColour kFill(79, 129, 189);
inline const wxColour kFillHover(100, 150, 210);
inline const wxColour kOutline(56, 93, 138);
inline const wxColour kSelectedOutline(255, 255, 255);
inline const wxColour kPedalFill(58, 102, 156);
inline const wxColour kButtonFill(112, 112, 112);
inline const wxColour kUpdateOutline(255, 255, 0);
inline const wxColour kPedalUpdateDot(255, 150, 0);
inline const wxColour kText(255, 255, 255);

// The device card's buttons, in the order of m_buttonRects / m_buttonRegions.
enum Button { kUpdateButton = 0, kOptionsButton = 1, kEditorButton = 2 };

// Scaled length: the length times the card's scale, cut to an integer.
inline int scaled(double length, double scale) { return static_cast<int>(length * scale); }

// The card's label: the plain name for the first device of a model, "Name 2"
// for the second (instance 1), "Name 3" for the third.
inline wxString deviceLabel(const wxString& name, int instance) {
    return instance < 1 ? name : wxString::Format("%s %d", name, instance + 1);
}

}  // namespace orvel::card
