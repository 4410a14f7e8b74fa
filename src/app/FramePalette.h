#pragma once
// The main frame's colours for one appearance.

#include <wx/colour.h>

struct FramePalette {
    wxColour background;
    wxColour second;
    bool dark = false;

    static FramePalette forAppearance(bool dark) {
        const wxColour colour = dark ? wxColour(30, 29, 32) : wxColour(224, 224, 224);
        return FramePalette{colour, colour, dark};
    }
};
