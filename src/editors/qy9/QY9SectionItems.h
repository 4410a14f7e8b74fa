#pragma once
// What the synth page's section builders share: the alignment flags of their
// placements, the wraps, size and placements of the repeated rows, and the
// item that closes a row or column.

#include "editors/kit/PanelSections.h"

#include <wx/defs.h>
#include <wx/gdicmn.h>

namespace orvel::qy9 {

inline constexpr int kCentreH = wxALIGN_CENTER_HORIZONTAL;
inline constexpr int kCentreV = wxALIGN_CENTER_VERTICAL;

// A label not wrapped, or wrapped at the knob's width.
inline constexpr int kNoWrap = -1;
inline constexpr int kKnobWrap = 60;

// The natural size (for a knob, the style's 60 x 50).
inline const wxSize kNatural(wxDefaultCoord, wxDefaultCoord);

inline const builders::Placement kCentred{0, wxALIGN_CENTER_HORIZONTAL | wxALL, 0};
inline const builders::Placement kCentredVertically{0, wxALIGN_CENTER_VERTICAL | wxALL, 0};

// Closes the row or column opened last.
inline builders::PanelItemSpec end() { return {.kind = builders::PanelItem::end}; }

}  // namespace orvel::qy9
