#include "widgets/wxtyCustomSingleSlider.h"

#include "widgets/PaintCache.h"
#include "widgets/SliderParts.h"

#include <wx/dcbuffer.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

wxIMPLEMENT_ABSTRACT_CLASS(wxtyCustomSingleSlider, wxWindow);

// clang-format off
wxBEGIN_EVENT_TABLE(wxtyCustomSingleSlider, wxWindow)
    EVT_PAINT(wxtyCustomSingleSlider::OnPaint)
    EVT_LEFT_DOWN(wxtyCustomSingleSlider::OnLeftDown)
    EVT_LEFT_UP(wxtyCustomSingleSlider::OnLeftUp)
    EVT_MOTION(wxtyCustomSingleSlider::OnMotion)
    EVT_MOUSE_CAPTURE_LOST(wxtyCustomSingleSlider::OnCaptureLost)
    EVT_KEY_DOWN(wxtyCustomSingleSlider::OnKeyDown)
    EVT_LEFT_DCLICK(wxtyCustomSingleSlider::OnLeftDoubleClick)
wxEND_EVENT_TABLE();
// clang-format on

wxtyCustomSingleSlider::wxtyCustomSingleSlider(wxWindow* parent, wxWindowID id, int value, int minimum, int maximum,
                                               const wxPoint& pos, const wxSize& size, long style, int orientation,
                                               int thumbSize, int /*reserved*/)
    : wxWindow(parent, id, pos, size, style | wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE, ""),
      m_startValue(slider::clampedInt(value, minimum, maximum)),
      m_thumbSize(thumbSize),
      m_min(minimum),
      m_max(maximum),
      m_value(m_startValue),
      m_orientation(orientation == kVertical ? kVertical : kHorizontal),
      m_keyTimer(this, kKeyTimerId) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    const wxSize client = GetClientSize();
    m_centre = wxPoint(slider::truncated(client.x * 0.5), slider::truncated(client.y * 0.5));
    m_track = *trackFor(client, m_orientation, m_thumbStyle, m_thumbSize);
    SetValue(value, true);
    Bind(wxEVT_TIMER, &wxtyCustomSingleSlider::OnKeyTimer, this, kKeyTimerId);
}

std::optional<wxRect> wxtyCustomSingleSlider::trackFor(wxSize client, int orientation, int thumbStyle, int thumbSize) {
    if (orientation != kVertical) {
        return wxRect(slider::kTrackInset, client.y / 2 - 2, client.x - 2 * slider::kTrackInset, 4);
    }
    if (thumbStyle == kPlainThumb) {
        return wxRect(client.x / 2 - 2, slider::kTrackInset, 4, client.y - 2 * slider::kTrackInset);
    }
    if (thumbStyle == kScaleThumb) {
        return wxRect(thumbSize / 2 + 4, slider::kTrackInset, 4, client.y - 2 * slider::kTrackInset);
    }
    return std::nullopt;
}

wxRect wxtyCustomSingleSlider::thumbSquareFor(const wxRect& track, int centreY, int orientation, int thumbSize,
                                              int value, int minimum, int maximum) {
    const double r = slider::positionIn(value, minimum, maximum);
    double x = 0;
    double y = 0;
    if (orientation == kVertical) {
        x = track.x + track.width / 2;
        y = (track.y + track.height - 1) - r * track.height;
    } else {
        x = track.x + r * track.width;
        y = centreY;
    }
    return wxRect(slider::truncated(x - thumbSize * 0.5), slider::truncated(y - thumbSize * 0.5), thumbSize, thumbSize);
}

std::optional<int> wxtyCustomSingleSlider::valueAt(const wxRect& track, int orientation, wxPoint position, int minimum,
                                                   int maximum) {
    const bool vertical = orientation == kVertical;
    const int length = vertical ? track.height : track.width;
    if (length <= 0) {
        return std::nullopt;
    }
    const double r = vertical ? 1.0 - static_cast<double>(position.y - track.y) / length
                              : static_cast<double>(position.x - track.x) / length;
    // Clamped as a real, so that a mouse far outside the window cannot make
    // a number no int holds.
    const double v = std::trunc(minimum + (static_cast<double>(maximum) - minimum) * r);
    return static_cast<int>(slider::clampedReal(v, minimum, maximum));
}

bool wxtyCustomSingleSlider::SetValue(int value, bool force) {
    const int result = slider::clampedInt(value, m_min, m_max);
    if (result == m_value && !force) {
        return false;
    }
    m_value = result;
    m_square = thumbSquareFor(m_track, m_centre.y, m_orientation, m_thumbSize, m_value, m_min, m_max);
    Refresh();
    return true;
}

double wxtyCustomSingleSlider::GetValueRatio() const { return m_value / (static_cast<double>(m_max) - m_min); }

void wxtyCustomSingleSlider::SetThumbStyle(int style) {
    m_thumbStyle = style;
    if (const std::optional<wxRect> track = trackFor(GetClientSize(), m_orientation, m_thumbStyle, m_thumbSize)) {
        m_track = *track;
    }
    SetValue(m_value, true);
}

bool wxtyCustomSingleSlider::Enable(bool enable) {
    // Unchanged, nothing to repaint: refreshes set every control each poll.
    const bool changed = wxWindow::Enable(enable);
    if (changed) {
        Refresh();
    }
    return changed;
}

// "+18dB", "0dB" and "-18dB" right of the track at its top, middle and
// bottom, in the control's font made two steps smaller.
void wxtyCustomSingleSlider::drawScale(wxGraphicsContext& gc) {
    gc.SetFont(m_scaleFont.get(gc, GetFont().Smaller().Smaller(), *wxWHITE));
    double width = 0;
    double th = 0;
    gc.GetTextExtent("000", &width, &th);
    const int right = m_track.x + m_track.width + m_thumbSize / 2;
    gc.DrawText("+18dB", right - 6, m_track.y - th / 2);
    gc.DrawText("0dB", right - 1, m_track.y + m_track.height / 2 - th / 2);
    gc.DrawText("-18dB", right - 6, m_track.y + m_track.height - 1 - th / 2);
}

void wxtyCustomSingleSlider::Render(wxGraphicsContext& gc) {
    const wxSize client = GetClientSize();
    // The ground, the track and the dB scale are the same for every slider
    // of one size and look at any value: they are drawn once for all such
    // sliders, and a paint draws the thumb over them.
    const auto number = [](int n) { return std::to_string(n) + ","; };
    const std::string key = "single-slider|" +
                            GetParent()->GetBackgroundColour().GetAsString(wxC2S_HTML_SYNTAX).ToStdString() + "|" +
                            GetFont().GetNativeFontInfoDesc().ToStdString() + "|" + number(client.x) +
                            number(client.y) + number(m_track.x) + number(m_track.y) + number(m_track.width) +
                            number(m_track.height) + number(m_thumbStyle) + number(m_thumbSize);
    PaintCache::renderShared(
        gc, wxRect(client), GetContentScaleFactor(), key,
        [&](wxGraphicsContext& still) {
            still.SetPen(*wxTRANSPARENT_PEN);
            still.SetBrush(wxBrush(GetParent()->GetBackgroundColour()));
            still.DrawRectangle(0, 0, client.x, client.y);

            still.SetBrush(wxBrush(slider::kTrack));
            still.DrawRoundedRectangle(m_track.x, m_track.y, m_track.width, m_track.height, 1);

            if (m_thumbStyle == kScaleThumb) {
                drawScale(still);
            }
        },
        GetClientAreaOrigin() == wxPoint(0, 0));

    gc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_SOLID));
    gc.SetBrush(wxBrush(IsEnabled() ? GetForegroundColour() : slider::kDisabledThumb));
    gc.DrawEllipse(m_square.x, m_square.y, m_square.width, m_square.height);
}

void wxtyCustomSingleSlider::OnPaint(wxPaintEvent& /*event*/) {
    wxAutoBufferedPaintDC dc(this);
    const std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    if (gc) {
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        Render(*gc);
    }
}

// A press grabs the thumb only on its square; anywhere else it only takes
// the focus and the mouse.
void wxtyCustomSingleSlider::OnLeftDown(wxMouseEvent& event) {
    if (!IsEnabled()) {
        return;
    }
    const std::optional<int> pressed = valueAt(m_track, m_orientation, event.GetPosition(), m_min, m_max);
    if (!pressed) {
        return;  // no track to slide along
    }
    SetFocus();
    if (!HasCapture()) {
        CaptureMouse();
    }
    m_dragging = false;
    if (m_square.Contains(event.GetPosition())) {
        m_dragging = true;
        if (*pressed != m_value) {
            SetValue(*pressed);
            raiseControlEvent(*this, wxEVT_CUSTOM_SINGLE_SLIDER_CHANGED, *pressed);
        }
    }
    Refresh();
}

void wxtyCustomSingleSlider::OnMotion(wxMouseEvent& event) {
    if (!m_dragging) {
        return;
    }
    const std::optional<int> v = valueAt(m_track, m_orientation, event.GetPosition(), m_min, m_max);
    if (v && *v != m_value && SetValue(*v)) {
        raiseControlEvent(*this, wxEVT_CUSTOM_SINGLE_SLIDER_CHANGED, *v);
    }
}

void wxtyCustomSingleSlider::endDrag() {
    m_dragging = false;
    if (HasCapture()) {
        ReleaseMouse();
    }
    Refresh();
}

void wxtyCustomSingleSlider::OnLeftUp(wxMouseEvent& event) {
    endDrag();
    event.Skip();
}

// Another window took the mouse (a popup, a dialog): no release will come
// here, so the drag ends now rather than following the next motion.
void wxtyCustomSingleSlider::OnCaptureLost(wxMouseCaptureLostEvent& /*event*/) { endDrag(); }

// Up and Down step the value in either orientation. No key is passed on, so
// arrow keys never move the focus away from the slider.
void wxtyCustomSingleSlider::OnKeyDown(wxKeyEvent& event) {
    m_keyTimer.StartOnce(kKeyTimerMs);
    bool changed = false;
    if (event.GetKeyCode() == WXK_UP) {
        changed = m_value < m_max && SetValue(m_value + 1);
    } else if (event.GetKeyCode() == WXK_DOWN) {
        changed = m_value > m_min && SetValue(m_value - 1);
    }
    if (changed) {
        raiseControlEvent(*this, wxEVT_CUSTOM_SINGLE_SLIDER_CHANGED, 0, m_value);
    }
}

// Back to the value the slider was created with; a disabled slider ignores
// it as it ignores any press.
void wxtyCustomSingleSlider::OnLeftDoubleClick(wxMouseEvent& /*event*/) {
    if (IsEnabled() && SetValue(m_startValue)) {
        raiseControlEvent(*this, wxEVT_CUSTOM_SINGLE_SLIDER_CHANGED, 0, m_startValue);
    }
}

void wxtyCustomSingleSlider::OnKeyTimer(wxTimerEvent& /*event*/) {
    m_keyTimer.Stop();
    Refresh();
}
