#pragma once
// The program's text face for its own panels and dialogs: "SF Pro Display"
// of the swiss family (the toolkit falls back to the desktop's sans face
// where it is not installed).

#include <wx/font.h>

namespace orvel {

inline wxFont displayFont(int points, int weight = wxFONTWEIGHT_NORMAL) {
    return wxFont(wxFontInfo(points).Family(wxFONTFAMILY_SWISS).FaceName("SF Pro Display").Weight(weight));
}

}  // namespace orvel
