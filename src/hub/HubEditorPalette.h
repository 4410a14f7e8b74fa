#pragma once
// The hub editor's colours for the light and the dark appearance: the main
// panel, the scene (behind the cells, and a cell's normal highlight), a
// selected cell, and the cells' engaged and bypassed buttons.

#include <wx/colour.h>

struct HubEditorPalette {
    wxColour panel;
    wxColour scene;
    wxColour selected;
    wxColour engaged;
    wxColour bypassed;
    bool dark = false;

    explicit HubEditorPalette(bool darkAppearance = false);
};
