#pragma once
// What the distortion and spring layouts share: the point size of their group
// captions, the alignments they abbreviate, and their shorthand for a
// translated text.

#include <wx/defs.h>
#include <wx/string.h>
#include <wx/translation.h>

namespace orvel::distortion_spring {

inline constexpr int kGroupFontPoints = 12;

inline constexpr int kCentreV = wxALIGN_CENTER_VERTICAL;
inline constexpr int kCentreH = wxALIGN_CENTER_HORIZONTAL;

inline wxString tr(const wxString& text) { return wxGetTranslation(text); }

}  // namespace orvel::distortion_spring
