#pragma once
// The pictures of the equaliser's band-type choices: line drawings of the
// filter shapes, drawn by the program into 55 x 55 images with a transparent
// ground when they are first asked for. White strokes for the choice's face,
// black for its drop-down menu.

#include <span>

class wxImage;
class wxtyCustomChoice;

namespace orvel::zorb {

inline constexpr int kBandPictureSize = 55;

enum class BandShape {
    peak,       // a bell rising from a flat line
    lowShelf,   // flat on the right, a raised and a lowered branch on the left
    highShelf,  // the mirror image: flat on the left, branches on the right
    lowPass,    // flat, then falling to the right
};

// The shape's picture; the same image (shared data) on every call.
const wxImage& bandShapeImage(BandShape shape, bool white);

// Appends the white pictures of `shapes` to the choice's first picture list
// and the black ones to its second, in the order given.
void addBandShapePictures(wxtyCustomChoice& choice, std::span<const BandShape> shapes);

}  // namespace orvel::zorb
