#pragma once
// Constants several groups of the lo-fi pedal's editor share: the colours of
// their captions and controls, what a choice shows while nothing is
// selected, and the processor's sampling rate the groups' words are worked
// out for.

#include <wx/colour.h>

namespace orvel::quintar {

inline const wxColour kWhite(255, 255, 255);
inline const wxColour kControlFill(82, 82, 82);
inline const wxColour kPaleYellow(255, 255, 128);

inline constexpr const char* kChoiceLabel = "Pitch Detect Input 1";

inline constexpr double kSampleRate = 48000.0;

}  // namespace orvel::quintar
