#pragma once
// The choice entries and knob colours more than one engine group's layout
// tables hold, written out as the panel shows them.

#include <wx/colour.h>
#include <wx/string.h>

#include <vector>

namespace orvel::test::group {

using Items = std::vector<wxString>;

// ---- Choice entries ----------------------------------------------------------

inline const Items kTimeWarps = {"Cubic", "Quadratic", "Linear", "Inv. Quad", "Inv. Cubic"};
inline const Items kInputs = {"Digital Input (normal)", "Analog Input (for cascade)"};
// The fourth entry keeps its trailing blank.
inline const Items kFilterTypes = {"Off-Bypassed", "Low Pass", "High Pass", "Low Shelf ", "High Shelf", "Band Pass"};
inline const Items kFilterTypesWithPeaking = {"Off-Bypassed", "Low Pass",  "High Pass", "Low Shelf ",
                                              "High Shelf",   "Band Pass", "Peaking"};
inline const Items kShapes = {"Opto", "Smooth", "Square", "Attack", "Reverse"};

// ---- Knob colours ------------------------------------------------------------

inline const wxColour kGreen(173, 255, 47);
inline const wxColour kBlue(128, 128, 255);
inline const wxColour kYellow(251, 228, 70);
inline const wxColour kRed(255, 0, 0);
inline const wxColour kWhite(255, 255, 255);

}  // namespace orvel::test::group
