#include "widgets/ControlFace.h"

#include "widgets/PaintParts.h"

#include <wx/tokenzr.h>

#include <algorithm>

void drawFramedFace(wxGraphicsContext& gc, const wxWindow& control, int radius) {
    const wxSize size = control.GetSize();
    paint::fillClientArea(control, gc);
    gc.SetBrush(wxBrush(kControlFrameGrey));
    gc.DrawRoundedRectangle(0, 0, size.x, size.y, radius);
    gc.SetBrush(wxBrush(control.GetBackgroundColour()));
    gc.DrawRoundedRectangle(1, 1, size.x - 2, size.y - 2, std::max(0, radius - 1));
}

wxArrayString labelLines(const wxString& text) { return wxStringTokenize(text, "\r\n", wxTOKEN_STRTOK); }
