#pragma once
// The face the custom choice and the custom toggle share: the parent's
// colour under the client area, a grey rounded frame of the window's size,
// the control's own colour one pixel inside it; and their label rules.

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/graphics.h>
#include <wx/window.h>

inline const wxColour kControlFrameGrey(128, 128, 128);
inline const wxColour kControlDisabledText(180, 180, 180);

void drawFramedFace(wxGraphicsContext& gc, const wxWindow& control, int radius);

// A label's lines: "\r\n" (or either alone) separates them, empty lines drop.
wxArrayString labelLines(const wxString& text);
