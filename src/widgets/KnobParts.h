#pragma once
// What the colour knob and the range knob share: their value rule, the way
// they report a change, and the parts of their drawing that look the same.

#include "widgets/GraphicsFontCache.h"

#include <wx/event.h>
#include <wx/graphics.h>
#include <wx/string.h>

#include <optional>

class wxWindow;

namespace knob {

// The value that means "switched off" on a knob whose maximum is kOffMaximum.
inline constexpr double kOffValue = 255;
inline constexpr double kOffMaximum = 254;
// Id of the one-shot timer that keeps the value box up after a key.
inline constexpr int kValueTimerId = 8001;
inline constexpr int kValueBoxMs = 1000;

// The setters' rule. An unchanged `requested` returns false and touches
// nothing. Otherwise 255 on a knob whose maximum is exactly 254 switches it
// off and stores 255; anything else switches it on and stores `requested`
// clamped into [minimum, maximum]. True whenever `requested` differed from
// the stored value, even when clamping stores the same value again.
bool applyValue(double requested, double minimum, double maximum, double& value, bool& off);

// A base-10 integer, or nothing for any other text.
std::optional<double> parseValueText(const wxString& text);

double clamp(double value, double minimum, double maximum);

// A spin event of `type` carrying `value`, raised from `control` the way the
// program's controls raise theirs.
void raiseValueEvent(wxWindow& control, wxEventType type, double value);

// A filled slice of the circle in the square (x, y, side, side), running
// counter-clockwise from `startDegrees` to `endDegrees` (0 at three o'clock),
// as a device context's elliptic arc is drawn.
void fillPie(wxGraphicsContext& gc, double x, double y, double side, double startDegrees, double endDegrees);

// The body: a black disc with a dark grey rim, shaded from near white at the
// top left to black at the bottom right, in the square (x, y, side, side).
void drawShadedDisc(wxGraphicsContext& gc, double x, double y, double side);

// The grey box at the top left with the truncated value in white.
void drawValueBox(wxGraphicsContext& gc, GraphicsFontCache& fonts, const wxFont& font, double value);

// The pointer: a line at `degrees` from `outer` to 2 pixels from the centre.
void drawPointer(wxGraphicsContext& gc, double cx, double cy, double degrees, double outer, const wxColour& colour,
                 int width);

}  // namespace knob
