/*
 * Draws one vertical track with its thumb, and turns mouse and key input into a whole number held
 * between two bounds. Input ends in SetValue, which clamps, stores and places the thumb; the
 * handler that called it then raises the event, so a value set from code stays silent. thumbTop
 * and valueAt are the two directions of one mapping and share kTrackTop. m_trackRect has to be set
 * before SetValue runs, because the thumb is placed from its height.
 */
#include "widgets/wxtyCustomEQ.h"

#include "widgets/CustomControlEvents.h"
#include "widgets/PaintParts.h"
#include "widgets/SliderParts.h"

#include <wx/dcbuffer.h>

#include <algorithm>
#include <cmath>
#include <memory>

wxIMPLEMENT_ABSTRACT_CLASS(wxtyCustomEQ, wxWindow);

// clang-format off
wxBEGIN_EVENT_TABLE(wxtyCustomEQ, wxWindow)
    EVT_PAINT(wxtyCustomEQ::OnPaint)
    EVT_LEFT_DOWN(wxtyCustomEQ::OnLeftDown)
    EVT_LEFT_UP(wxtyCustomEQ::OnLeftUp)
    EVT_MOTION(wxtyCustomEQ::OnMotion)
    EVT_KEY_DOWN(wxtyCustomEQ::OnKeyDown)
    EVT_LEFT_DCLICK(wxtyCustomEQ::OnLeftDoubleClick)
    EVT_MOUSE_CAPTURE_LOST(wxtyCustomEQ::OnCaptureLost)
wxEND_EVENT_TABLE();
// clang-format on

namespace {

constexpr int kTrackTop = 15;
constexpr int kThumbHeight = 10;

}  // namespace

wxtyCustomEQ::wxtyCustomEQ(wxWindow* parent, wxWindowID id, int value, int minimum, int maximum, const wxPoint& pos,
                           const wxSize& size, long style, int cornerRadius)
    : wxWindow(parent, id, pos, size, style | wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE, ""),
      m_cornerRadius(cornerRadius),
      m_defaultValue(value),
      m_minimum(minimum),
      m_maximum(maximum) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    const wxSize client = GetClientSize();
    // The 20 pixels are the 15 above the track and the 5 below it. A window less than 20 pixels
    // high gives a negative height, which valueAt and OnLeftDown both test for.
    m_trackRect = wxRect(client.x / 2 - 2, kTrackTop, 4, client.y - 20);
    // Forced because m_value starts at 0: a start value of 0 would otherwise count as unchanged
    // and leave m_thumbRect empty.
    SetValue(value, true);
}

int wxtyCustomEQ::thumbTop(int value, int minimum, int maximum, int trackHeight) {
    const double ratio = maximum == minimum ? 0.0 : static_cast<double>(value - minimum) / (maximum - minimum);
    // On a track 100 high with the range -12 to 12, value 0 has ratio 0.5 and gives 100 + 15 - 1 -
    // 50 - 5 = 59, which puts the centre line at y 64.
    return static_cast<int>(std::trunc(trackHeight + kTrackTop - 1 - trackHeight * ratio - kThumbHeight / 2));
}

std::optional<int> wxtyCustomEQ::valueAt(int y, int minimum, int maximum, int trackHeight) {
    if (trackHeight <= 0) {
        return std::nullopt;
    }
    // Fractions are cut towards zero: on a track 100 high with the range -12 to 12, y 64 gives a
    // ratio of 0.51, then -12 + 24 * 0.51 = 0.24, and so 0.
    const double v = std::trunc(minimum + static_cast<double>(maximum - minimum) *
                                              (1.0 - static_cast<double>(y - kTrackTop) / trackHeight));
    // Lower bound first, then the upper: defined even for a range given
    // upside down.
    return static_cast<int>(std::min(std::max(v, static_cast<double>(minimum)), static_cast<double>(maximum)));
}

bool wxtyCustomEQ::SetValue(int value, bool force) {
    const int clamped = std::min(std::max(value, m_minimum), m_maximum);
    if (clamped == m_value && !force) {
        return false;
    }
    m_value = clamped;
    m_thumbRect =
        wxRect(5, thumbTop(m_value, m_minimum, m_maximum, m_trackRect.height), GetClientSize().x - 10, kThumbHeight);
    Refresh();
    return true;
}

void wxtyCustomEQ::Render(wxGraphicsContext& gc) {
    const wxSize size = GetSize();

    paint::fillClientArea(*this, gc);
    gc.SetBrush(wxBrush(GetBackgroundColour()));
    gc.DrawRoundedRectangle(0, 0, size.x, size.y, m_cornerRadius);

    gc.SetBrush(wxBrush(slider::kTrack));
    gc.DrawRoundedRectangle(m_trackRect.x, m_trackRect.y, m_trackRect.width, m_trackRect.height, 1);

    gc.SetPen(wxPen(*wxBLACK, 1));
    gc.SetBrush(*wxWHITE_BRUSH);
    gc.DrawRoundedRectangle(m_thumbRect.x, m_thumbRect.y, m_thumbRect.width, m_thumbRect.height, 2);
}

void wxtyCustomEQ::OnPaint(wxPaintEvent& /*event*/) {
    wxAutoBufferedPaintDC dc(this);
    const std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    if (gc) {
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        Render(*gc);
    }
}

void wxtyCustomEQ::followMouse(int y) {
    const std::optional<int> value = valueAt(y, m_minimum, m_maximum, m_trackRect.height);
    if (value && *value != m_value) {
        SetValue(*value);
        raiseControlEvent(*this, wxEVT_CUSTOM_EQ_CHANGED, *value);
    }
}

void wxtyCustomEQ::OnLeftDown(wxMouseEvent& event) {
    SetFocus();
    // The capture keeps motion and the release coming while the mouse is outside the window. It is
    // taken even when the press misses the thumb, so endDrag has to run after every press.
    if (!HasCapture()) {
        CaptureMouse();
    }
    // A window too short for its track takes no press.
    if (m_trackRect.height > 0 && m_thumbRect.Contains(event.GetPosition())) {
        m_dragging = true;
        followMouse(event.GetPosition().y);
    }
    Refresh();
}

void wxtyCustomEQ::OnMotion(wxMouseEvent& event) {
    if (m_dragging) {
        followMouse(event.GetPosition().y);
    }
}

void wxtyCustomEQ::endDrag() {
    m_dragging = false;
    if (HasCapture()) {
        ReleaseMouse();
    }
}

void wxtyCustomEQ::OnLeftUp(wxMouseEvent& /*event*/) { endDrag(); }

// Another window took the mouse (a popup, a dialog): no release will come
// here, so the drag ends now rather than following the next motion.
void wxtyCustomEQ::OnCaptureLost(wxMouseCaptureLostEvent& /*event*/) { endDrag(); }

void wxtyCustomEQ::OnKeyDown(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    // At either end of the range SetValue clamps back to the current value and returns false, so a
    // key held there raises no further events.
    if ((key == WXK_UP && SetValue(m_value + 1)) || (key == WXK_DOWN && SetValue(m_value - 1))) {
        raiseControlEvent(*this, wxEVT_CUSTOM_EQ_CHANGED, 0, m_value);
    }
}

void wxtyCustomEQ::OnLeftDoubleClick(wxMouseEvent& /*event*/) {
    // m_defaultValue is kept as it was given, not clamped; SetValue brings it into the range here.
    if (SetValue(m_defaultValue)) {
        raiseControlEvent(*this, wxEVT_CUSTOM_EQ_CHANGED, 0, m_value);
    }
}
