/*
 * Reduces each colour to a relative luminance, compares two of them as a ratio, and falls back to
 * black or white text where the ratio is too low.
 */
#include "ui/TextContrast.h"

#include <algorithm>
#include <cmath>

namespace orvel {

namespace {

double channel(unsigned char value) {
    const double c = value / 255.0;
    // Undoes the sRGB curve; channel values up to 10 (10 / 255 = 0.0392) take the straight part.
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const wxColour& c) {
    return 0.2126 * channel(c.Red()) + 0.7152 * channel(c.Green()) + 0.0722 * channel(c.Blue());
}

constexpr double kReadable = 3.0;

}  // namespace

double contrastRatio(const wxColour& a, const wxColour& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    // The 0.05 keeps the divisor above zero for black.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

wxColour readableText(const wxColour& preferred, const wxColour& background) {
    if (contrastRatio(preferred, background) >= kReadable) {
        return preferred;
    }
    const wxColour black(0, 0, 0);
    const wxColour white(255, 255, 255);
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}

}  // namespace orvel
