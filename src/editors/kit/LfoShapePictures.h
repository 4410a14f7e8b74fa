#pragma once
// The pictures of the fourteen LFO shapes that the filter and synth pedals
// share ("Sine", "Pluck", ... "Triangle Fall Skew", in that order), made for
// the program (tools/make-lfo-shape-icons.sh) and carried in it as PNG bytes.

#include <cstddef>
#include <span>

class wxtyCustomChoice;

namespace orvel {

inline constexpr int kLfoShapeCount = 14;

// The PNG of shape `shape` (list order), 80 x 40 RGBA on a transparent
// ground: white strokes for the choice face, black for its drop-down menu.
// Empty for a shape outside the list.
std::span<const unsigned char> lfoShapePng(int shape, bool white);

// Appends the fourteen face pictures to the choice's first picture list and
// the fourteen menu pictures to its second, in list order. A picture that
// does not decode takes its place as an empty one, so the others stay with
// their entries, and that entry shows its text.
void addLfoShapePictures(wxtyCustomChoice& choice);

}  // namespace orvel
