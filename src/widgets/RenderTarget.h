#pragma once
// Drawing of the program's own controls into an image, so that a test can
// read back what a control's Render would put on screen.

#include <wx/gdicmn.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include <functional>

// Runs `draw` on a graphics context (antialiasing on) over a fresh bitmap of
// `size` and returns the bitmap's pixels.
wxImage renderToImage(wxSize size, const std::function<void(wxGraphicsContext&)>& draw);
