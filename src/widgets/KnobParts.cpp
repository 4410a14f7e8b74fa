/*
 * Holds a knob's value rule, its change report and its drawing steps as free functions that keep
 * no state of their own. The caller owns the value, the off flag and the font cache, and passes
 * them in. The drawing functions leave their pen, brush or font set on the context, so a later
 * step must set what it needs.
 */
#include "widgets/KnobParts.h"

#include "widgets/CustomControlEvents.h"

#include <wx/spinctrl.h>
#include <wx/window.h>

#include <algorithm>
#include <cmath>

namespace knob {

namespace {
constexpr double kRadiansPerDegree = M_PI / 180.0;
}  // namespace

bool applyValue(double requested, double minimum, double maximum, double& value, bool& off) {
    if (requested == value) {
        return false;
    }
    // With maximum 254, a request of 255 is stored as 255, outside the range, so it must bypass
    // the clamp. With maximum 127 the same request stores 127, and repeating it returns true again
    // because 255 still differs from 127.
    if (requested == kOffValue && maximum == kOffMaximum) {
        off = true;
        value = kOffValue;
    } else {
        off = false;
        value = clamp(requested, minimum, maximum);
    }
    return true;
}

std::optional<double> parseValueText(const wxString& text) {
    long parsed = 0;
    // ToLong succeeds only when the whole text is a number, so "12.5" and an empty text give
    // nothing.
    if (!text.ToLong(&parsed, 10)) {
        return std::nullopt;
    }
    return static_cast<double>(parsed);
}

// Should minimum exceed maximum, minimum wins, because it is applied last.
double clamp(double value, double minimum, double maximum) { return std::max(minimum, std::min(maximum, value)); }

void raiseValueEvent(wxWindow& control, wxEventType type, double value) {
    wxSpinDoubleEvent event(type);
    event.SetValue(value);
    raiseControlEvent(control, event);
}

void fillPie(wxGraphicsContext& gc, double x, double y, double side, double startDegrees, double endDegrees) {
    const double radius = side / 2.0;
    const double cx = x + radius;
    const double cy = y + radius;
    wxGraphicsPath path = gc.CreatePath();
    path.MoveToPoint(cx, cy);
    // Screen y runs down: counter-clockwise on screen is decreasing angle.
    path.AddArc(cx, cy, radius, -startDegrees * kRadiansPerDegree, -endDegrees * kRadiansPerDegree, false);
    path.AddLineToPoint(cx, cy);
    gc.FillPath(path);
}

void drawShadedDisc(wxGraphicsContext& gc, double x, double y, double side) {
    // The rim's inner half lies under the shaded fill, which covers the black
    // disc beneath it completely: the rim and the shading are all that shows.
    wxGraphicsPath disc = gc.CreatePath();
    disc.AddEllipse(x, y, side, side);
    gc.SetPen(wxPen(wxColour(40, 40, 40), 2));
    gc.StrokePath(disc);
    gc.SetBrush(gc.CreateLinearGradientBrush(x, y, x + side, y + side, wxColour(245, 245, 245), *wxBLACK));
    gc.FillPath(disc);
}

void drawValueBox(wxGraphicsContext& gc, GraphicsFontCache& fonts, const wxFont& font, double value) {
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(wxColour(128, 128, 128)));
    gc.DrawRoundedRectangle(0, 0, 20, 14, 2);
    // Resizing a copy leaves the caller's font unchanged; the cache compares fonts by value, so an
    // equal copy reuses the graphics font.
    wxFont small = font;
    small.SetPointSize(10);
    gc.SetFont(fonts.get(gc, small, *wxWHITE));
    const wxString text = wxString::Format("%d", static_cast<int>(value));
    double width = 0;
    double height = 0;
    gc.GetTextExtent(text, &width, &height);
    // Centres the text on x = 9: a width of 13 halves to 6 and starts it at 3.
    gc.DrawText(text, 9 - static_cast<int>(width) / 2, 0);
}

void drawPointer(wxGraphicsContext& gc, double cx, double cy, double degrees, double outer, const wxColour& colour,
                 int width) {
    const double radians = degrees * kRadiansPerDegree;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    gc.SetPen(wxPen(colour, width));
    // Sine is subtracted because screen y runs down: 90 degrees draws from (cx, cy - outer) to
    // (cx, cy - 2).
    gc.StrokeLine(cx + outer * c, cy - outer * s, cx + 2 * c, cy - 2 * s);
}

}  // namespace knob
