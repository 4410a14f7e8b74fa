/*
 * Paints a manager off screen with its own Render, so a test can judge the pane without a visible
 * window. The resulting image is a copy, which the other helpers sample by pane coordinates: one
 * compares a single point with a colour, another counts bright pixels in an area. None of them
 * clips, so points and rectangles must lie inside the rendered size.
 */
#pragma once
// Renders the "Connections" pane into a bitmap and reads pixels back.

#include "device/ui/wxtyUsbManager.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <cstdlib>
#include <ostream>

namespace orvel::testing {

inline wxImage renderPane(wxtyUsbManager& manager, wxSize size = wxSize(240, 300)) {
    wxBitmap bitmap(size, 24);
    {
        // Both contexts must be gone before the bitmap is converted: the memory context holds it
        // selected, and the drawing context may still have output to flush.
        wxMemoryDC memory(bitmap);
        wxGCDC dc(memory);
        manager.Render(dc, size);
    }
    return bitmap.ConvertToImage();
}

struct Rgb {
    int r, g, b;
};

inline Rgb pixel(const wxImage& image, int x, int y) {
    return {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
}

// Within a few steps of each channel: antialiasing may soften edges.
inline ::testing::AssertionResult colourNear(const wxImage& image, int x, int y, const wxColour& expected,
                                             int tolerance = 12) {
    const Rgb p = pixel(image, x, y);
    if (std::abs(p.r - expected.Red()) <= tolerance && std::abs(p.g - expected.Green()) <= tolerance &&
        std::abs(p.b - expected.Blue()) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") is (" << p.r << "," << p.g << "," << p.b
                                         << "), expected (" << int(expected.Red()) << "," << int(expected.Green())
                                         << "," << int(expected.Blue()) << ")";
}

// Pixels of a rectangle that are nearly white (text and icons).
inline int whitePixels(const wxImage& image, const wxRect& rect) {
    int count = 0;
    // wxRect's bottom and right are inclusive, hence <=: a rectangle (20, 58, 120, 18) covers
    // columns 20 to 139 and rows 58 to 75.
    for (int y = rect.GetTop(); y <= rect.GetBottom(); ++y) {
        for (int x = rect.GetLeft(); x <= rect.GetRight(); ++x) {
            const Rgb p = pixel(image, x, y);
            count += p.r > 220 && p.g > 220 && p.b > 220 ? 1 : 0;
        }
    }
    return count;
}

}  // namespace orvel::testing
