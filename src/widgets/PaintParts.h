#pragma once
// What several self-drawn controls share in their drawing: the amber of a
// level or a step, and the background a control clears its client area to.

#include <wx/brush.h>
#include <wx/colour.h>
#include <wx/graphics.h>
#include <wx/pen.h>
#include <wx/window.h>

namespace paint {

inline const wxColour kAmber(255, 192, 0);

// The client area in the parent's background colour, without an outline.
inline void fillClientArea(const wxWindow& window, wxGraphicsContext& gc) {
    const wxPoint origin = window.GetClientAreaOrigin();
    const wxSize client = window.GetClientSize();
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(window.GetParent()->GetBackgroundColour()));
    gc.DrawRectangle(origin.x, origin.y, client.x, client.y);
}

}  // namespace paint
