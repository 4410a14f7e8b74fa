#include "widgets/wxtyCustomDualSlider.h"

#include "widgets/SliderParts.h"

#include <wx/dcbuffer.h>

#include <algorithm>
#include <cmath>
#include <memory>

wxIMPLEMENT_ABSTRACT_CLASS(wxtyCustomDualSlider, wxWindow);

// clang-format off
wxBEGIN_EVENT_TABLE(wxtyCustomDualSlider, wxWindow)
    EVT_PAINT(wxtyCustomDualSlider::OnPaint)
    EVT_LEFT_DOWN(wxtyCustomDualSlider::OnLeftDown)
    EVT_LEFT_UP(wxtyCustomDualSlider::OnLeftUp)
    EVT_MOTION(wxtyCustomDualSlider::OnMotion)
    EVT_MOUSE_CAPTURE_LOST(wxtyCustomDualSlider::OnCaptureLost)
    EVT_KEY_DOWN(wxtyCustomDualSlider::OnKeyDown)
    EVT_LEFT_DCLICK(wxtyCustomDualSlider::OnLeftDoubleClick)
wxEND_EVENT_TABLE();
// clang-format on

namespace {

const wxColour kThumbColours[2] = {wxColour(0, 176, 240), wxColour(255, 192, 0)};
constexpr double kHalfPi = 1.5707963267948966;

}  // namespace

wxtyCustomDualSlider::wxtyCustomDualSlider(wxWindow* parent, wxWindowID id, int value, int minimum, int maximum,
                                           const wxPoint& pos, const wxSize& size, long style, int /*reserved*/)
    : wxWindow(parent, id, pos, size, style | wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE, ""),
      m_min(minimum),
      m_max(maximum),
      m_values{value, value},
      m_valueTimer(this, kValueTimerId) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_client = GetClientSize();
    m_track = trackFor(m_client);
    m_cx = slider::truncated(m_client.x * 0.5);
    SetValue(0, value, true);
    SetValue(1, value, true);
    Bind(wxEVT_TIMER, &wxtyCustomDualSlider::OnValueTimer, this, kValueTimerId);
}

wxRect wxtyCustomDualSlider::trackFor(wxSize client) {
    return wxRect(client.x / 2 - 2, slider::kTrackInset, 4, client.y - 2 * slider::kTrackInset);
}

wxRect wxtyCustomDualSlider::thumbSquareFor(wxSize client, int value, int minimum, int maximum) {
    const int cx = slider::truncated(client.x * 0.5);
    const int height = client.y - 2 * slider::kTrackInset;
    const double r = slider::positionIn(value, minimum, maximum);
    // The bottom pixel of the slot is the minimum; the square sits 5 pixels
    // above the point, as the thumbs have always been drawn.
    return wxRect(slider::truncated(cx - kThumbSize * 0.5),
                  slider::truncated((slider::kTrackInset + height - 1) - height * r - 5), kThumbSize, kThumbSize);
}

std::optional<int> wxtyCustomDualSlider::valueAt(wxSize client, int y, int minimum, int maximum) {
    const int height = client.y - 2 * slider::kTrackInset;
    if (height <= 0) {
        return std::nullopt;
    }
    const double r = 1.0 - static_cast<double>(y - slider::kTrackInset) / height;
    // Clamped as a real, so that a mouse far outside the window cannot make
    // a number no int holds.
    const double v = std::trunc(minimum + (static_cast<double>(maximum) - minimum) * r);
    return static_cast<int>(slider::clampedReal(v, minimum, maximum));
}

bool wxtyCustomDualSlider::SetValue(int thumb, int value, bool force) {
    if (thumb != 0 && thumb != 1) {
        return false;
    }
    const int result = slider::clampedInt(value, m_min, m_max);
    if (result == m_values[thumb] && !force) {
        return false;
    }
    m_values[thumb] = result;
    placeThumbs();
    Refresh();
    return true;
}

int wxtyCustomDualSlider::GetValue(int thumb) const { return thumb == 0 || thumb == 1 ? m_values[thumb] : 0; }

double wxtyCustomDualSlider::GetValueRatio(int thumb) const {
    return GetValue(thumb) / (static_cast<double>(m_max) - m_min);
}

void wxtyCustomDualSlider::SetLinked(bool on) {
    // Every refresh sets it: unchanged, nothing moves or repaints.
    if (on == m_linked) {
        return;
    }
    m_linked = on;
    SetValue(1, m_values[1], true);
}

bool wxtyCustomDualSlider::Enable(bool enable) {
    // Unchanged, nothing to repaint: refreshes set every control each poll.
    const bool changed = wxWindow::Enable(enable);
    if (changed) {
        Refresh();
    }
    return changed;
}

// Both squares, whether they overlap, and where a press grabs each thumb:
// overlapping thumbs are grabbed by their halves, thumb 0 on the left.
void wxtyCustomDualSlider::placeThumbs() {
    for (int thumb = 0; thumb < 2; ++thumb) {
        m_square[thumb] = thumbSquareFor(m_client, m_values[thumb], m_min, m_max);
    }
    m_merged = m_linked && m_square[0].Intersects(m_square[1]);
    const int half = slider::truncated(m_thumbSize * 0.5);
    if (m_merged) {
        m_hit[0] = wxRect(m_square[0].x, m_square[0].y, half, m_thumbSize);
        m_hit[1] = wxRect(slider::truncated(m_square[1].x + m_thumbSize * 0.5), m_square[1].y, half, m_thumbSize);
    } else {
        m_hit[0] = m_square[0];
        m_hit[1] = m_square[1];
    }
}

void wxtyCustomDualSlider::drawThumb(wxGraphicsContext& gc, int thumb, const wxColour& fill) {
    gc.SetBrush(wxBrush(fill));
    if (!m_merged) {
        const wxRect& square = m_square[thumb];
        gc.DrawEllipse(square.x, square.y, square.width, square.height);
        return;
    }
    // A closed half disc: thumb 0's arc runs from the bottom through the
    // leftmost point to the top, thumb 1's from the top through the rightmost.
    const wxRect& hit = m_hit[thumb];
    const double cy = hit.y + hit.height / 2;
    wxGraphicsPath half = gc.CreatePath();
    if (thumb == 0) {
        half.AddArc(m_cx, cy, hit.width, kHalfPi, -kHalfPi, true);
    } else {
        half.AddArc(m_cx, cy, hit.width, -kHalfPi, kHalfPi, true);
    }
    half.CloseSubpath();
    gc.DrawPath(half);
}

void wxtyCustomDualSlider::Render(wxGraphicsContext& gc) {
    const wxSize client = GetClientSize();
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(GetParent()->GetBackgroundColour()));
    gc.DrawRectangle(0, 0, client.x, client.y);

    gc.SetBrush(wxBrush(slider::kTrack));
    gc.DrawRoundedRectangle(m_track.x, m_track.y, m_track.width, m_track.height, 1);

    gc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_SOLID));
    const bool enabled = IsEnabled();
    drawThumb(gc, 0, enabled ? kThumbColours[0] : slider::kDisabledThumb);
    if (m_linked) {
        drawThumb(gc, 1, enabled ? kThumbColours[1] : slider::kDisabledThumb);
    }

    const bool timerRuns = m_valueTimer.IsRunning();
    if (m_dragging[0] || m_dragging[1] || timerRuns) {
        gc.SetPen(*wxTRANSPARENT_PEN);
        gc.SetBrush(*wxGREY_BRUSH);
        gc.DrawRoundedRectangle(m_cx - 10, 0, 20, 14, 2);
        const int shown = m_dragging[0] || timerRuns ? m_values[0] : m_values[1];
        const wxString text = wxString::Format("%d", shown);
        gc.SetFont(m_font.get(gc, GetFont(), *wxWHITE));
        gc.DrawText(text, m_cx - GetTextExtent(text).x / 2, 0);
    }
}

void wxtyCustomDualSlider::OnPaint(wxPaintEvent& /*event*/) {
    wxAutoBufferedPaintDC dc(this);
    const std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    if (gc) {
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        Render(*gc);
    }
}

void wxtyCustomDualSlider::OnLeftDown(wxMouseEvent& event) {
    if (!IsEnabled()) {
        return;
    }
    const std::optional<int> pressed = valueAt(m_client, event.GetY(), m_min, m_max);
    if (!pressed) {
        return;  // no track to slide along
    }
    SetFocus();
    if (!HasCapture()) {
        CaptureMouse();
    }
    m_dragging[0] = false;
    m_dragging[1] = false;
    int grabbed = -1;
    if (m_hit[0].Contains(event.GetPosition())) {
        grabbed = 0;
    } else if (m_linked && m_hit[1].Contains(event.GetPosition())) {
        grabbed = 1;
    }
    if (grabbed >= 0) {
        m_dragging[grabbed] = true;
        if (*pressed != m_values[grabbed]) {
            SetValue(grabbed, *pressed);
            raiseControlEvent(*this, wxEVT_CUSTOM_DUAL_SLIDER_CHANGED, *pressed);
        }
    }
    Refresh();
}

void wxtyCustomDualSlider::OnMotion(wxMouseEvent& event) {
    const int thumb = m_dragging[0] ? 0 : (m_dragging[1] ? 1 : -1);
    if (thumb < 0) {
        return;
    }
    const std::optional<int> v = valueAt(m_client, event.GetY(), m_min, m_max);
    if (v && *v != m_values[thumb] && SetValue(thumb, *v)) {
        raiseControlEvent(*this, wxEVT_CUSTOM_DUAL_SLIDER_CHANGED, *v);
    }
}

void wxtyCustomDualSlider::endDrag() {
    m_dragging[0] = false;
    m_dragging[1] = false;
    if (HasCapture()) {
        ReleaseMouse();
    }
    Refresh();
}

void wxtyCustomDualSlider::OnLeftUp(wxMouseEvent& event) {
    endDrag();
    event.Skip();
}

// Another window took the mouse (a popup, a dialog): no release will come
// here, so the drag ends now rather than following the next motion.
void wxtyCustomDualSlider::OnCaptureLost(wxMouseCaptureLostEvent& /*event*/) { endDrag(); }

// Every key keeps the value box up; the arrows move thumb 0 only. No key is
// passed on, so arrow keys never move the focus away from the slider.
void wxtyCustomDualSlider::OnKeyDown(wxKeyEvent& event) {
    m_valueTimer.StartOnce(kValueBoxMs);
    Refresh();
    bool changed = false;
    if (event.GetKeyCode() == WXK_UP) {
        changed = m_values[0] < m_max && SetValue(0, m_values[0] + 1);
    } else if (event.GetKeyCode() == WXK_DOWN) {
        changed = m_values[0] > m_min && SetValue(0, m_values[0] - 1);
    }
    if (changed) {
        raiseControlEvent(*this, wxEVT_CUSTOM_DUAL_SLIDER_CHANGED, 0, m_values[0]);
    }
}

// Consumed: a double click moves neither thumb.
void wxtyCustomDualSlider::OnLeftDoubleClick(wxMouseEvent& /*event*/) {}

// The box goes with the expiry. The one-shot timer has stopped by itself by
// now; stopping it here also ends the box for an expiry handed in directly.
void wxtyCustomDualSlider::OnValueTimer(wxTimerEvent& /*event*/) {
    m_valueTimer.Stop();
    Refresh();
}
