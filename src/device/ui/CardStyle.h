#pragma once
// Colours of the device cards in the "Connections" pane; their geometry is
// the device core's (device/CardGeometry.h).

#include "device/CardGeometry.h"

#include <wx/colour.h>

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

}  // namespace orvel::card
