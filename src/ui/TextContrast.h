#pragma once
// How well a text colour reads on a background, and a text colour that reads
// on a background the program does not choose itself (a band colour, a
// colour from a table), for the dark appearance's text.

#include <wx/colour.h>

namespace orvel {

// The contrast ratio of two colours, from 1 (the same) to 21 (black on
// white), by their relative luminance.
double contrastRatio(const wxColour& a, const wxColour& b);

// `preferred` where it reads on `background` (3:1 or more), otherwise black
// or white, whichever reads better.
wxColour readableText(const wxColour& preferred, const wxColour& background);

}  // namespace orvel
