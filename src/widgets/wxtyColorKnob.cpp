#include "widgets/wxtyColorKnob.h"

#include "ui/AppearanceManager.h"
#include "widgets/KnobParts.h"
#include "widgets/PaintCache.h"
#include "widgets/PollingPauseTarget.h"

#include <wx/dcbuffer.h>
#include <wx/statbox.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

wxDEFINE_EVENT(wxEVT_COLOR_KNOB_CHANGED, wxSpinDoubleEvent);

wxIMPLEMENT_ABSTRACT_CLASS(wxtyColorKnob, wxWindow);

// clang-format off
wxBEGIN_EVENT_TABLE(wxtyColorKnob, wxWindow)
    EVT_PAINT(wxtyColorKnob::OnPaint)
    EVT_LEFT_DOWN(wxtyColorKnob::OnLeftDown)
    EVT_LEFT_UP(wxtyColorKnob::OnLeftUp)
    EVT_MOTION(wxtyColorKnob::OnMotion)
    EVT_MOUSE_CAPTURE_LOST(wxtyColorKnob::OnCaptureLost)
    EVT_KEY_DOWN(wxtyColorKnob::OnKeyDown)
wxEND_EVENT_TABLE();
// clang-format on

namespace {

// The ground inside static boxes nested 1, 2 or 3 deep, where the parent's
// own background is not what the box shows.
const wxColour kLightBoxes[] = {wxColour(210, 210, 210), wxColour(190, 190, 190), wxColour(190, 190, 190)};
const wxColour kDarkBoxes[] = {wxColour(56, 56, 56), wxColour(59, 59, 59), wxColour(62, 62, 62)};
const wxColour kOlderBoxes[] = {wxColour(220, 220, 220), wxColour(210, 210, 210), wxColour(210, 210, 210)};

const wxColour kRingGrey(125, 125, 125);
const wxColour kDisabledBand(192, 192, 192);

bool isStaticBox(const wxWindow* window) { return window != nullptr && window->IsKindOf(wxCLASSINFO(wxStaticBox)); }

// The deepest of the first three ancestors that is a static box, 0 for none.
int staticBoxDepth(const wxWindow* knob) {
    int depth = 0;
    const wxWindow* ancestor = knob->GetParent();
    for (int level = 1; level <= 3 && ancestor != nullptr; ++level, ancestor = ancestor->GetParent()) {
        if (isStaticBox(ancestor)) {
            depth = level;
        }
    }
    return depth;
}

}  // namespace

wxtyColorKnob::wxtyColorKnob(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                             double minimum, double maximum, double value)
    : m_value(value), m_min(minimum), m_max(maximum), m_valueTimer(this, knob::kValueTimerId) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, id, pos, size, style | wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE, "");
    const int width = GetClientSize().x;
    m_cx = width / 2;
    m_cy = width / 2;
    Bind(wxEVT_TIMER, &wxtyColorKnob::OnValueTimer, this, knob::kValueTimerId);
    m_os = currentOsVersion();
    m_boxDepth = staticBoxDepth(this);
}

bool wxtyColorKnob::SetValue(double value) {
    const double before = m_value;
    const bool wasOff = m_off;
    if (!knob::applyValue(value, m_min, m_max, m_value, m_off)) {
        return false;
    }
    // A value beyond the range on a knob at its end shows what it showed.
    if (m_value != before || m_off != wasOff) {
        Refresh();
    }
    return true;
}

void wxtyColorKnob::SetValueFromString(const wxString& text) {
    if (const auto parsed = knob::parseValueText(text)) {
        m_value = *parsed;
    }
}

void wxtyColorKnob::SetMax(double maximum) {
    m_max = maximum;
    if (m_value > maximum) {
        m_value = maximum;
    }
    Refresh();
}

void wxtyColorKnob::SetMin(double minimum) {
    m_min = minimum;
    if (minimum > m_value) {
        m_value = minimum;
    }
    Refresh();
}

void wxtyColorKnob::SetCenterMark(bool show) {
    m_centreMark = show;
    Refresh();
}

void wxtyColorKnob::SetKnobStyle(int style) {
    m_bodyStyle = style;
    Refresh();
}

void wxtyColorKnob::SetRingStyle(int style) {
    m_ringStyle = style;
    Refresh();
}

void wxtyColorKnob::SetKnurlColor(const wxColour& colour) {
    m_knurlColour = colour;
    Refresh();
}

void wxtyColorKnob::SetPointerColor(const wxColour& colour) {
    m_pointerColour = colour;
    Refresh();
}

void wxtyColorKnob::ShowTicks(bool show) {
    m_ticksShown = show;
    Refresh();
}

void wxtyColorKnob::SetKnobRadius(double radius) {
    m_knobRadius = static_cast<int>(radius);
    Refresh();
}

void wxtyColorKnob::SetDragSensitivity(double sensitivity) {
    m_sensitivity = sensitivity;
    Refresh();
}

bool wxtyColorKnob::Enable(bool enable) {
    // Unchanged, nothing to repaint: refreshes set every control each poll.
    const bool changed = wxWindow::Enable(enable);
    if (changed) {
        Refresh();
    }
    return changed;
}

void wxtyColorKnob::pauseEditor(bool paused) {
    if (PollingPauseTarget* editor = findPollingPauseTarget(this)) {
        editor->SetPollingPaused(paused);
    }
}

void wxtyColorKnob::OnLeftDown(wxMouseEvent& event) {
    SetFocus();
    m_dragging = true;
    m_lastY = event.GetY();
    if (!HasCapture()) {
        CaptureMouse();
    }
    Refresh();
    event.Skip();
    pauseEditor(true);
}

void wxtyColorKnob::OnMotion(wxMouseEvent& event) {
    event.Skip();
    if (!m_dragging) {
        return;
    }
    const int dy = m_lastY - event.GetY();
    m_lastY = event.GetY();
    if (m_off) {
        // The drag switches the parameter on from the middle of the range; a
        // step without vertical movement does only that.
        m_value = (m_max - m_min) / 2;
        m_off = false;
    }
    const double candidate = knob::clamp(m_value + dy * m_sensitivity, m_min, m_max);
    if (SetValue(candidate)) {
        knob::raiseValueEvent(*this, wxEVT_COLOR_KNOB_CHANGED, m_value);
    }
}

void wxtyColorKnob::endDrag() {
    m_dragging = false;
    Refresh();
    pauseEditor(false);
}

void wxtyColorKnob::OnLeftUp(wxMouseEvent& event) {
    if (m_dragging && HasCapture()) {
        ReleaseMouse();
    }
    event.Skip();
    endDrag();
}

// Another window took the mouse (a popup, a dialog): the drag is over, and the
// editor must not stay paused waiting for a release that never comes here.
void wxtyColorKnob::OnCaptureLost(wxMouseCaptureLostEvent& /*event*/) {
    if (HasCapture()) {
        ReleaseMouse();
    }
    endDrag();
}

void wxtyColorKnob::OnKeyDown(wxKeyEvent& event) {
    m_valueTimer.StartOnce(knob::kValueBoxMs);
    bool changed = false;
    if (event.GetKeyCode() == WXK_UP) {
        changed = SetValue(std::min(m_max, m_value + 1));
    } else if (event.GetKeyCode() == WXK_DOWN) {
        changed = SetValue(std::max(m_min, m_value - 1));
    }
    if (changed) {
        knob::raiseValueEvent(*this, wxEVT_COLOR_KNOB_CHANGED, m_value);
    }
}

// The box goes with the expiry. The one-shot timer has stopped by itself by
// now; stopping it here also ends the box for an expiry handed in directly.
void wxtyColorKnob::OnValueTimer(wxTimerEvent& /*event*/) {
    m_valueTimer.Stop();
    Refresh();
}

wxColour wxtyColorKnob::groundColour() const {
    if (m_boxDepth == 0) {
        return GetParent()->GetBackgroundColour();
    }
    const int index = m_boxDepth - 1;
    if (!boxColoursFollowAppearance(m_os)) {
        return kOlderBoxes[index];
    }
    return AppearanceManager::getInstance().isDarkMode() ? kDarkBoxes[index] : kLightBoxes[index];
}

void wxtyColorKnob::drawRing(wxGraphicsContext& gc, double bodyRadius) {
    const wxSize client = GetClientSize();
    if (m_ringStyle == 0) {
        // Two pies, 88 degrees open at the bottom: the band in the knob's
        // colour over a slightly larger grey one, the body covering the middle.
        gc.SetPen(*wxTRANSPARENT_PEN);
        const double outer = 1.5 * bodyRadius + 2;
        gc.SetBrush(wxBrush(kRingGrey));
        knob::fillPie(gc, static_cast<int>(m_cx - outer), static_cast<int>(m_cy - outer), static_cast<int>(2 * outer),
                      -45, 227);
        const double inner = 1.5 * bodyRadius;
        gc.SetBrush(wxBrush(IsEnabled() ? GetForegroundColour() : kDisabledBand));
        knob::fillPie(gc, static_cast<int>(m_cx - inner), static_cast<int>(m_cy - inner), static_cast<int>(2 * inner),
                      -45, 227);
        return;
    }
    // A rounded panel in the knob's colour, clipped by the window so that a
    // row of knobs shows one panel with rounded ends; grey while disabled, as
    // the band is, so a knob that takes no input does not look as if it did.
    gc.SetPen(*wxBLACK_PEN);
    gc.SetBrush(wxBrush(IsEnabled() ? GetForegroundColour() : kDisabledBand));
    if (m_ringStyle == 1) {
        gc.DrawRoundedRectangle(0, 0, client.x + 10, client.y, 5);
    } else if (m_ringStyle == 2) {
        gc.DrawRoundedRectangle(-5, 0, client.x + 15, client.y, 5);
    } else if (m_ringStyle == 3) {
        gc.DrawRoundedRectangle(-5, 0, client.x + 5, client.y, 5);
    }
}

void wxtyColorKnob::drawKnurl(wxGraphicsContext& gc, double pointerDegrees) {
    // The ripple of the edge turns with the pointer.
    const double q = m_knobRadius / 16.0;
    const double start = pointerDegrees * M_PI / 180.0;
    wxGraphicsPath path = gc.CreatePath();
    for (int i = 0; i < m_knurlPoints; ++i) {
        const double angle = start + i * 6.28318 / m_knurlPoints;
        const double radius = (m_knobRadius - q) + q * std::cos(i * m_knurlPhaseStep);
        const int x = static_cast<int>(m_cx + radius * std::cos(angle));
        const int y = static_cast<int>(m_cy - radius * std::sin(angle));
        if (i == 0) {
            path.MoveToPoint(x, y);
        } else {
            path.AddLineToPoint(x, y);
        }
    }
    path.CloseSubpath();
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(m_knurlColour));
    gc.FillPath(path, wxWINDING_RULE);
}

void wxtyColorKnob::drawBody(wxGraphicsContext& gc, double bodyRadius, double pointerDegrees) {
    switch (m_bodyStyle) {
        case 0:
            gc.SetPen(*wxBLACK_PEN);
            gc.SetBrush(*wxTRANSPARENT_BRUSH);
            gc.DrawEllipse(static_cast<int>(m_cx - bodyRadius - 0.5), static_cast<int>(m_cy - bodyRadius - 0.5),
                           static_cast<int>(2 * bodyRadius), static_cast<int>(2 * bodyRadius));
            break;
        case 1:
            drawKnurl(gc, pointerDegrees);
            break;
        case 3:
            knob::drawShadedDisc(gc, static_cast<int>(m_cx - bodyRadius), static_cast<int>(m_cy - bodyRadius),
                                 static_cast<int>(2 * bodyRadius));
            break;
        case 4:
            drawKnurl(gc, pointerDegrees);
            gc.SetPen(*wxTRANSPARENT_PEN);
            gc.SetBrush(gc.CreateLinearGradientBrush(m_cx - bodyRadius, m_cy - bodyRadius, m_cx + bodyRadius,
                                                     m_cy + bodyRadius, wxColour(245, 245, 245), *wxBLACK));
            gc.DrawEllipse(m_cx - bodyRadius - 0.5, m_cy - bodyRadius - 0.5, 2 * bodyRadius, 2 * bodyRadius);
            break;
        default:
            break;
    }
}

void wxtyColorKnob::drawTicks(wxGraphicsContext& gc) {
    // One path for all ticks: each drawing operation is a round trip when
    // the paint goes to the display server.
    wxGraphicsPath ticks = gc.CreatePath();
    const double outer = m_knobRadius + 6;
    for (int k = 0; k <= m_sweep / m_tickSpacing; ++k) {
        const double degrees = (180 - m_sweep) / 2 + k * m_tickSpacing;
        const double inner = outer - (k % 4 == 0 ? 4 : 2);
        const double c = std::cos(degrees * M_PI / 180.0);
        const double s = std::sin(degrees * M_PI / 180.0);
        ticks.MoveToPoint(m_cx + outer * c, m_cy - outer * s);
        ticks.AddLineToPoint(m_cx + inner * c, m_cy - inner * s);
    }
    gc.SetPen(wxPen(m_tickColour, 2));
    gc.StrokePath(ticks);
}

void wxtyColorKnob::Render(wxGraphicsContext& gc) {
    const wxSize client = GetClientSize();
    const double q = m_knobRadius / 16.0;
    const double bodyRadius = m_knobRadius - 2 * q - 1.5;
    const double pointerDegrees = (m_sweep / 2 + 90) - m_sweep * (m_value - m_min) / (m_max - m_min);

    // The ground, the ring, the body and the ticks are the same for every
    // knob of one look and size, whatever its value (but for a knurled body,
    // which turns with the pointer): they are drawn once for all such knobs,
    // and a paint draws the pointer over them. The ticks lie outside the
    // body, so drawing them before the pointer changes no pixel.
    const bool bodyTurns = m_bodyStyle == 1 || m_bodyStyle == 4;
    const wxColour band = IsEnabled() ? GetForegroundColour() : kDisabledBand;
    std::string key = "colour-knob|" + groundColour().GetAsString(wxC2S_HTML_SYNTAX).ToStdString() + "|" +
                      band.GetAsString(wxC2S_HTML_SYNTAX).ToStdString() + "|" +
                      m_knurlColour.GetAsString(wxC2S_HTML_SYNTAX).ToStdString() + "|" +
                      m_tickColour.GetAsString(wxC2S_HTML_SYNTAX).ToStdString();
    for (const double number :
         {double(client.x), double(client.y), double(m_cx), double(m_cy), double(m_knobRadius), double(m_ringStyle),
          double(m_bodyStyle), double(m_knurlPoints), m_knurlPhaseStep, double(m_sweep), m_tickSpacing,
          double(m_ticksShown), bodyTurns ? pointerDegrees : 0.0}) {
        key += "|" + std::to_string(number);
    }
    PaintCache::renderShared(
        gc, wxRect(client), GetContentScaleFactor(), key,
        [&](wxGraphicsContext& still) {
            still.SetPen(*wxTRANSPARENT_PEN);
            still.SetBrush(wxBrush(groundColour()));
            still.DrawRectangle(0, 0, client.x, client.y);
            drawRing(still, bodyRadius);
            drawBody(still, bodyRadius, pointerDegrees);
            if (m_ticksShown) {
                drawTicks(still);
            }
        },
        GetClientAreaOrigin() == wxPoint(0, 0));

    if (!m_off) {
        knob::drawPointer(gc, m_cx, m_cy, pointerDegrees, bodyRadius - 3, m_pointerColour, m_pointerWidth);
    }
    if (m_dragging || m_valueTimer.IsRunning()) {
        knob::drawValueBox(gc, m_fonts[0], GetFont(), m_value);
    }
    if (m_centreMark) {
        gc.SetPen(wxPen(m_tickColour, 1));
        gc.SetBrush(wxBrush(wxColour(224, 224, 224)));
        const wxPoint2DDouble triangle[] = {
            {m_cx - 4.0, 2.0}, {m_cx + 4.0, 2.0}, {double(m_cx), 8.0}, {m_cx - 4.0, 2.0}};
        gc.DrawLines(4, triangle);
    }
}

void wxtyColorKnob::OnPaint(wxPaintEvent& /*event*/) {
    wxAutoBufferedPaintDC dc(this);
    const std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    if (gc) {
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        Render(*gc);
    }
}
