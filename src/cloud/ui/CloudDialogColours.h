#pragma once
// The colours the cloud windows with a loader and a Cancel text share: the
// loader's background and the Cancel text at rest and while pressed.

#include <wx/colour.h>

namespace orvel::cloud_colours {

inline const wxColour kLoaderBackground(216, 216, 216);
inline const wxColour kCancelColour(128, 128, 128);
inline const wxColour kCancelPressedColour(205, 205, 205);

}  // namespace orvel::cloud_colours
