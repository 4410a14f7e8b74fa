#include "widgets/ControlFace.h"

#include "widgets/PaintCache.h"
#include "widgets/PaintParts.h"

#include <wx/tokenzr.h>

#include <algorithm>
#include <string>

// The face is the same for every control of one size and colours, and its
// antialiased round frame is dear to draw: it is drawn once into a cache that
// all such controls share.
void drawFramedFace(wxGraphicsContext& gc, const wxWindow& control, int radius) {
    const wxSize size = control.GetSize();
    const wxPoint origin = control.GetClientAreaOrigin();
    const wxSize client = control.GetClientSize();
    const wxColour ground = control.GetParent()->GetBackgroundColour();
    const wxColour face = control.GetBackgroundColour();
    const std::string key = "framed-face|" + std::to_string(radius) + "|" + std::to_string(origin.x) + "," +
                            std::to_string(origin.y) + "|" + std::to_string(client.x) + "x" + std::to_string(client.y) +
                            "|" + ground.GetAsString(wxC2S_HTML_SYNTAX).ToStdString() + "|" +
                            face.GetAsString(wxC2S_HTML_SYNTAX).ToStdString();
    PaintCache::renderShared(
        gc, wxRect(size), control.GetContentScaleFactor(), key,
        [&](wxGraphicsContext& drawn) {
            paint::fillClientArea(control, drawn);
            drawn.SetBrush(wxBrush(kControlFrameGrey));
            drawn.DrawRoundedRectangle(0, 0, size.x, size.y, radius);
            drawn.SetBrush(wxBrush(face));
            drawn.DrawRoundedRectangle(1, 1, size.x - 2, size.y - 2, std::max(0, radius - 1));
        },
        origin == wxPoint(0, 0) && client == size);
    // The pen and brush the face leaves, which the controls draw on with.
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(face));
}

wxArrayString labelLines(const wxString& text) { return wxStringTokenize(text, "\r\n", wxTOKEN_STRTOK); }
