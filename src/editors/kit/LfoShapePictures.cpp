/*
 * Fills a choice's two picture lists, white then black, walking shape indices 0 to 13 both times
 * so that a picture's position equals the index of its entry.
 */
#include "editors/kit/LfoShapePictures.h"

#include "widgets/wxtyCustomChoice.h"

namespace orvel {

void addLfoShapePictures(wxtyCustomChoice& choice) {
    for (int shape = 0; shape < kLfoShapeCount; ++shape) {
        const std::span<const unsigned char> white = lfoShapePng(shape, true);
        choice.AddItemBitmapFromPng(white.data(), white.size());
    }
    for (int shape = 0; shape < kLfoShapeCount; ++shape) {
        const std::span<const unsigned char> black = lfoShapePng(shape, false);
        choice.AddItemBitmap2FromPng(black.data(), black.size());
    }
}

}  // namespace orvel
