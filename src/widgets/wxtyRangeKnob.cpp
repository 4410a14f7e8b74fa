/*
 * Implements a rotary knob whose pointer sets a value and whose surrounding rings show up to two
 * ranges, each with the value mapped into it. A left press decides which part is dragged and which
 * part the arrow keys move; motion and keys then go through the setters, and an event is raised
 * only when a setter reports a change. The setters keep the mapped values and the handle
 * rectangles in step with the bounds, because drawing and hit testing both read them. Painting
 * takes the still parts from a shared cache and draws the pointer, value box and link picture over
 * them.
 */
#include "widgets/wxtyRangeKnob.h"

#include "ui/ResourceImages.h"
#include "widgets/CustomControlEvents.h"
#include "widgets/KnobParts.h"
#include "widgets/PaintCache.h"

#include <wx/dcbuffer.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

// Created in this order during static initialisation.
wxDEFINE_EVENT(wxEVT_RANGE_KNOB_VALUE, wxSpinDoubleEvent);
wxDEFINE_EVENT(wxEVT_RANGE_KNOB_RANGE_START, wxSpinDoubleEvent);
wxDEFINE_EVENT(wxEVT_RANGE_KNOB_RANGE_END, wxSpinDoubleEvent);
wxDEFINE_EVENT(wxEVT_RANGE_KNOB_RANGE2_START, wxSpinDoubleEvent);
wxDEFINE_EVENT(wxEVT_RANGE_KNOB_RANGE2_END, wxSpinDoubleEvent);
wxDEFINE_EVENT(wxEVT_RANGE_KNOB_LINK, wxCommandEvent);

wxIMPLEMENT_ABSTRACT_CLASS(wxtyRangeKnob, wxWindow);

// clang-format off
wxBEGIN_EVENT_TABLE(wxtyRangeKnob, wxWindow)
    EVT_PAINT(wxtyRangeKnob::OnPaint)
    EVT_LEFT_DOWN(wxtyRangeKnob::OnLeftDown)
    EVT_LEFT_UP(wxtyRangeKnob::OnLeftUp)
    EVT_MOTION(wxtyRangeKnob::OnMotion)
    EVT_MOUSE_CAPTURE_LOST(wxtyRangeKnob::OnCaptureLost)
    EVT_KEY_DOWN(wxtyRangeKnob::OnKeyDown)
    EVT_ENTER_WINDOW(wxtyRangeKnob::OnEnter)
    EVT_LEAVE_WINDOW(wxtyRangeKnob::OnLeave)
wxEND_EVENT_TABLE();
// clang-format on

namespace {

const wxColour kBaseRing(192, 192, 192);
const wxColour kDisabledRim(125, 125, 125);
// Each range uses a pair of colours: the band for its whole extent, the mapped colour for the part
// up to the mapped value and for its handles.
const wxColour kBlueBand(0, 0, 255);
const wxColour kBlueMapped(0, 128, 255);
const wxColour kRedBand(175, 16, 16);
const wxColour kRedMapped(255, 16, 16);

constexpr double kRadiansPerDegree = M_PI / 180.0;

// The bitmap carries the scale, so that its logical size, which Render draws it at, is in window
// units: 40 pixels at scale 2 count as 20.
wxBitmap loadLinkImage(const wxString& name, double scale) {
    const std::unique_ptr<wxImage> image = loadResourceImage(name, "png", 0, scale);
    return image->IsOk() ? wxBitmap(*image, -1, scale) : wxBitmap();
}

}  // namespace

// The base window is default-constructed and made by Create in the body, so the background style
// is set before the native window exists. Both ranges start out spanning minimum to maximum, and
// the radius loses its fraction.
wxtyRangeKnob::wxtyRangeKnob(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                             double minimum, double maximum, double value, double radius)
    : m_knobRadius(static_cast<int>(radius)),
      m_value(value),
      m_min(minimum),
      m_max(maximum),
      m_start(minimum),
      m_end(maximum),
      m_start2(minimum),
      m_end2(maximum),
      m_valueTimer(this, knob::kValueTimerId) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, id, pos, size, style | wxFULL_REPAINT_ON_RESIZE, "");
    const wxRect client = GetClientRect();
    // Both coordinates come from the width, so the centre is that of a square at the top of the
    // client area, and any extra height lies below it. They must be set before placeHandles, which
    // reads them.
    m_cx = client.width / 2;
    m_cy = client.width / 2;
    updateMapped();
    placeHandles();
    Bind(wxEVT_TIMER, &wxtyRangeKnob::OnValueTimer, this, knob::kValueTimerId);
    const double scale = GetContentScaleFactor();
    m_linkOn = loadLinkImage("Brovel/linkOn", scale);
    m_linkOff = loadLinkImage("Brovel/linkOff", scale);
    // The clickable link area is 20 by 8, centred under the knob: with a client area 80 wide and
    // 100 high it starts at 30, 90.
    m_linkRect = wxRect(m_cx - 10, client.y + client.height - 10, 20, 8);
}

// Degrees, counterclockwise from the right. With a sweep of 270 and a range of 0 to 100, 0 lies at
// 225, 50 at 90 (straight up) and 100 at -45. The maximum must differ from the minimum, since
// their difference is the divisor.
double wxtyRangeKnob::angleOf(double x) const { return m_sweep / 2 + 90 - m_sweep * (x - m_min) / (m_max - m_min); }

// The bands span 272 degrees, from -45 to 227; the minimum is not subtracted.
double wxtyRangeKnob::bandAngle(double x) const { return 227 - 272 * x / (m_max - m_min); }

// An 8 by 8 box centred on the ring. With the centre at 40, 40, a radius of 20 and a factor of
// 1.5, a value pointing straight up gives a box at 36, 6. The sine is subtracted because window y
// grows downwards.
wxRect wxtyRangeKnob::handleRect(double x, double ringFactor) const {
    const double radians = angleOf(x) * kRadiansPerDegree;
    const double radius = m_knobRadius * ringFactor;
    return {static_cast<int>(m_cx + radius * std::cos(radians) - 4),
            static_cast<int>(m_cy - radius * std::sin(radians) - 4), 8, 8};
}

// Presses are tested against these stored rectangles and the handles are drawn from them, so they
// have to follow every change of a bound or ring factor.
void wxtyRangeKnob::placeHandles() {
    m_startHandle = handleRect(m_start, m_ringFactor);
    m_endHandle = handleRect(m_end, m_ringFactor);
    m_start2Handle = handleRect(m_start2, m_ring2Factor);
    m_end2Handle = handleRect(m_end2, m_ring2Factor);
}

// The value's share of the span is applied to each range: on a knob from 0 to 100 at value 50, a
// range from 20 to 60 maps to 40.
void wxtyRangeKnob::updateMapped() {
    const double span = m_max - m_min;
    m_mapped = m_start + (m_end - m_start) * m_value / span;
    m_mapped2 = m_start2 + (m_end2 - m_start2) * m_value / span;
}

// Raises no event itself; the drag and key handlers use the result to decide whether to raise one.
bool wxtyRangeKnob::SetValue(double value) {
    const double before = m_value;
    const bool wasOff = m_off;
    if (!knob::applyValue(value, m_min, m_max, m_value, m_off)) {
        // A value that came as text (the page's start values) left the mapped
        // values where the knob was made: setting that value again brings
        // them up to date, so what the band and the editors' readouts show
        // is the value the pointer shows.
        const double mapped = m_mapped;
        const double mapped2 = m_mapped2;
        updateMapped();
        if (m_mapped != mapped || m_mapped2 != mapped2) {
            Refresh();
        }
        return false;
    }
    // Kept from before the update, so that a repaint is requested only if something visible moved.
    const double mapped = m_mapped;
    const double mapped2 = m_mapped2;
    updateMapped();
    // A value beyond the range on a knob at its end shows what it showed.
    if (m_value != before || m_off != wasOff || m_mapped != mapped || m_mapped2 != mapped2) {
        Refresh();
    }
    return true;
}

// Only the stored value changes: nothing is repainted and the mapped values wait for the next
// update. Text that does not parse leaves the value alone.
void wxtyRangeKnob::SetValueFromString(const wxString& text) {
    if (const auto parsed = knob::parseValueText(text)) {
        m_value = *parsed;
    }
}

// The start stops at the end: with an end of 60, a request for 80 gives 60. The comparison comes
// after limiting, so pushing further against the end returns false and the drag handlers raise no
// more events.
bool wxtyRangeKnob::SetRangeStart(double start) {
    start = std::min(knob::clamp(start, m_min, m_max), m_end);
    if (start == m_start) {
        return false;
    }
    m_start = start;
    m_startHandle = handleRect(m_start, m_ringFactor);
    updateMapped();
    Refresh();
    return true;
}

// The mirror of SetRangeStart: the end cannot go below the start.
bool wxtyRangeKnob::SetRangeEnd(double end) {
    end = std::max(knob::clamp(end, m_min, m_max), m_start);
    if (end == m_end) {
        return false;
    }
    m_end = end;
    m_endHandle = handleRect(m_end, m_ringFactor);
    updateMapped();
    Refresh();
    return true;
}

// Sets both bounds in one step, because the single setters limit each against the other's old
// value: going from 10-20 to 50-80, SetRangeStart alone would stop at 20. If the bounds arrive
// crossed the start wins, so 70 and 40 become 70 and 70.
bool wxtyRangeKnob::SetRange(double start, double end) {
    start = knob::clamp(start, m_min, m_max);
    end = std::max(knob::clamp(end, m_min, m_max), start);
    if (start == m_start && end == m_end) {
        return false;
    }
    m_start = start;
    m_end = end;
    m_startHandle = handleRect(m_start, m_ringFactor);
    m_endHandle = handleRect(m_end, m_ringFactor);
    updateMapped();
    Refresh();
    return true;
}

// Unlike the first range's setters, this one and SetRange2End store the bound as given;
// dragVertically limits it before calling. Other callers must pass a bound inside the knob's range
// and in order.
bool wxtyRangeKnob::SetRange2Start(double start) {
    if (start == m_start2) {
        return false;
    }
    m_start2 = start;
    m_start2Handle = handleRect(m_start2, m_ring2Factor);
    updateMapped();
    Refresh();
    return true;
}

bool wxtyRangeKnob::SetRange2End(double end) {
    if (end == m_end2) {
        return false;
    }
    m_end2 = end;
    m_end2Handle = handleRect(m_end2, m_ring2Factor);
    updateMapped();
    Refresh();
    return true;
}

// Raises no event; the link event comes only from a click in OnLeftDown.
void wxtyRangeKnob::SetLinked(bool linked) {
    if (linked != m_linked) {
        m_linked = linked;
        Refresh();
    }
}

void wxtyRangeKnob::ShowRange(bool show) {
    if (show != m_rangeShown) {
        m_rangeShown = show;
        fitRings();
    }
}

void wxtyRangeKnob::ShowRange2(bool show) {
    if (show != m_range2Shown) {
        m_range2Shown = show;
        fitRings();
    }
}

// Two shown ranges take an outer and an inner ring; a single one the middle.
// With none shown the rings stay where they were.
void wxtyRangeKnob::fitRings() {
    // With a knob radius of 20 the two rings reach out to 34 and 27, a single one to 30.
    if (m_rangeShown && m_range2Shown) {
        m_ringFactor = 1.7;
        m_ring2Factor = 1.35;
    } else if (m_rangeShown || m_range2Shown) {
        m_ringFactor = 1.5;
        m_ring2Factor = 1.5;
    }
    // The handles sit on the rings, so new factors move them even though the bounds are the same.
    placeHandles();
    Refresh();
}

void wxtyRangeKnob::SetPointerColor(const wxColour& colour) {
    m_pointerColour = colour;
    Refresh();
}

void wxtyRangeKnob::SetKnobRadius(double radius) {
    m_knobRadius = static_cast<int>(radius);
    Refresh();
}

// The sensitivity is the change in value per pixel of vertical movement: at 0.5, dragging 10
// pixels up adds 5.
void wxtyRangeKnob::SetDragSensitivity(double sensitivity) {
    m_sensitivity = sensitivity;
    Refresh();
}

void wxtyRangeKnob::SetMin(double minimum) {
    m_min = minimum;
    if (minimum > m_value) {
        m_value = minimum;
    }
    Refresh();
}

void wxtyRangeKnob::SetMax(double maximum) {
    m_max = maximum;
    if (m_value > maximum) {
        m_value = maximum;
    }
    Refresh();
}

bool wxtyRangeKnob::Enable(bool enable) {
    // Unchanged, nothing to repaint: refreshes set every control each poll.
    const bool changed = wxWindow::Enable(enable);
    if (changed) {
        Refresh();
    }
    return changed;
}

// At most one of these flags is set, since OnLeftDown clears them all before it sets one; a click
// on the link sets none.
bool wxtyRangeKnob::anyDrag() const {
    return m_valueDragging || m_startDrag || m_endDrag || m_start2Drag || m_end2Drag;
}

// The order of the tests settles overlaps: first range's start, second range's start, first end,
// second end, link, and anything else drags the value. Apart from the link, the part hit also
// becomes the target of the arrow keys.
void wxtyRangeKnob::OnLeftDown(wxMouseEvent& event) {
    // Without the focus the arrow keys would not reach OnKeyDown.
    SetFocus();
    const wxPoint at = event.GetPosition();
    m_lastY = at.y;
    m_valueDragging = m_startDrag = m_endDrag = m_start2Drag = m_end2Drag = false;
    // The second range's handles are hit also while that range is hidden.
    if (m_startHandle.Contains(at)) {
        // Two handles on top of each other in the lower half come apart
        // upwards: the end is taken.
        if (m_endHandle.Contains(at) && (m_max - m_min) / 2 > m_mapped) {
            // On a knob from 0 to 100 with both handles at 20, the mapped value is 20, below 50,
            // so the end is taken, which has room to rise. With both at 80 the start is taken,
            // which has room to fall.
            m_endDrag = true;
            m_keyTarget = kEnd;
        } else {
            m_startDrag = true;
            m_keyTarget = kStart;
        }
    } else if (m_start2Handle.Contains(at)) {
        m_start2Drag = true;
        m_keyTarget = kSecondRange;
    } else if (m_endHandle.Contains(at)) {
        m_endDrag = true;
        m_keyTarget = kEnd;
    } else if (m_end2Handle.Contains(at)) {
        m_end2Drag = true;
        m_keyTarget = kSecondRange;
    } else if (m_linkRect.Contains(at)) {
        // A click on the link is complete at the press: it returns before the capture, so no drag
        // begins and the key target stays as it was.
        m_linked = !m_linked;
        Refresh();
        raiseControlEvent(*this, wxEVT_RANGE_KNOB_LINK, m_linked ? 1 : 0);
        event.Skip();
        return;
    } else {
        m_valueDragging = true;
        m_keyTarget = kValue;
    }
    // The capture keeps motion and the release coming while the pointer is outside the window;
    // OnLeftUp gives it back.
    if (!HasCapture()) {
        CaptureMouse();
    }
    Refresh();
    event.Skip();
}

// Moves one bound of the first range to the value the mouse points at from the centre. OnMotion
// calls it only while the start or the end is dragged, so when it is not the start it is the end.
void wxtyRangeKnob::dragByAngle(const wxPoint& mouse) {
    const double dx = mouse.x - m_cx;
    const double dy = mouse.y - m_cy;
    const double distance = std::sqrt(dx * dx + dy * dy);
    if (distance == 0) {
        return;  // no direction at the very centre: this step moves nothing
    }
    // Rounding can push the quotient just past 1, where the arcsine would be NaN; hence the clamp.
    const float arcsine = static_cast<float>(std::asin(std::clamp(dy / distance, -1.0, 1.0)));
    const float a = static_cast<float>(-57.29577 * arcsine);
    // Clockwise from straight down.
    const double theta = dx < 0 ? a + 90.0 : 360.0 - (a + 90.0);
    // Straight left gives theta 90, straight up 180, straight right 270. With a sweep of 270 on a
    // range of 0 to 100 these become about 16.7, 50 and 83.3. Angles below 45 or beyond the sweep
    // are held at the minimum or maximum.
    const double candidate = knob::clamp(m_min + (theta - 45) / m_sweep * (m_max - m_min), m_min, m_max);
    if (m_startDrag) {
        if (SetRangeStart(std::min(candidate, m_end))) {
            // The event is given the knob's value, not the bound that moved.
            knob::raiseValueEvent(*this, wxEVT_RANGE_KNOB_RANGE_START, m_value);
        }
    } else if (SetRangeEnd(std::max(candidate, m_start))) {
        knob::raiseValueEvent(*this, wxEVT_RANGE_KNOB_RANGE_END, m_value);
    }
}

// A positive dy means upwards and raises the bound. Each bound is held inside the knob's range and
// at its partner; for the second range this is the only place that does so, as its setters do not
// limit.
void wxtyRangeKnob::dragVertically(int dy) {
    const double step = dy * m_sensitivity;
    if (m_startDrag) {
        if (SetRangeStart(std::min(knob::clamp(m_start + step, m_min, m_max), m_end))) {
            knob::raiseValueEvent(*this, wxEVT_RANGE_KNOB_RANGE_START, m_value);
        }
    } else if (m_endDrag) {
        if (SetRangeEnd(std::max(knob::clamp(m_end + step, m_min, m_max), m_start))) {
            knob::raiseValueEvent(*this, wxEVT_RANGE_KNOB_RANGE_END, m_value);
        }
    } else if (m_start2Drag) {
        if (SetRange2Start(std::min(knob::clamp(m_start2 + step, m_min, m_max), m_end2))) {
            knob::raiseValueEvent(*this, wxEVT_RANGE_KNOB_RANGE2_START, m_value);
        }
    } else if (m_end2Drag) {
        if (SetRange2End(std::max(knob::clamp(m_end2 + step, m_min, m_max), m_start2))) {
            knob::raiseValueEvent(*this, wxEVT_RANGE_KNOB_RANGE2_END, m_value);
        }
    }
}

void wxtyRangeKnob::OnMotion(wxMouseEvent& event) {
    event.Skip();
    if (m_valueDragging) {
        const int dy = m_lastY - event.GetY();
        // Moving the reference along makes each motion event add only its own step.
        m_lastY = event.GetY();
        // A knob that was off resumes from half its span, 50 on a range of 0 to 100, and this
        // step's movement is added to that.
        if (m_off) {
            m_value = (m_max - m_min) / 2;
            m_off = false;
        }
        if (SetValue(knob::clamp(m_value + dy * m_sensitivity, m_min, m_max))) {
            knob::raiseValueEvent(*this, wxEVT_RANGE_KNOB_VALUE, m_value);
        }
    } else if ((m_startDrag || m_endDrag) && m_angleDrag) {
        // The angle comes from the absolute mouse position, so the last y is not needed here.
        dragByAngle(event.GetPosition());
    } else if (anyDrag()) {
        const int dy = m_lastY - event.GetY();
        m_lastY = event.GetY();
        dragVertically(dy);
    }
}

void wxtyRangeKnob::endDrag() {
    m_valueDragging = m_startDrag = m_endDrag = m_start2Drag = m_end2Drag = false;
    Refresh();
}

void wxtyRangeKnob::OnLeftUp(wxMouseEvent& event) {
    // The flags are read before endDrag clears them; the other way round the capture would never
    // be released here.
    if (anyDrag() && HasCapture()) {
        ReleaseMouse();
    }
    endDrag();
    event.Skip();
}

// Capture taken away by the system ends the drag as a release would. wxWidgets expects a window
// that captures the mouse to handle this event.
void wxtyRangeKnob::OnCaptureLost(wxMouseCaptureLostEvent& /*event*/) {
    if (HasCapture()) {
        ReleaseMouse();
    }
    endDrag();
}

// The arrow keys move whatever the last press picked by one whole unit, whatever the drag
// sensitivity. The range cases pass the new bound unlimited because the setters limit it
// themselves.
void wxtyRangeKnob::OnKeyDown(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    const int step = key == WXK_UP ? 1 : key == WXK_DOWN ? -1 : 0;
    switch (m_keyTarget) {
        case kValue:
            // Every key press restarts the one-shot timer, so the value box stays until
            // kValueBoxMs after the last one.
            m_valueTimer.StartOnce(knob::kValueBoxMs);
            if (step != 0 && SetValue(step > 0 ? std::min(m_max, m_value + 1) : std::max(m_min, m_value - 1))) {
                knob::raiseValueEvent(*this, wxEVT_RANGE_KNOB_VALUE, m_value);
            }
            break;
        case kStart:
            if (step != 0 && SetRangeStart(m_start + step)) {
                knob::raiseValueEvent(*this, wxEVT_RANGE_KNOB_RANGE_START, m_value);
            }
            break;
        case kEnd:
            if (step != 0 && SetRangeEnd(m_end + step)) {
                knob::raiseValueEvent(*this, wxEVT_RANGE_KNOB_RANGE_END, m_value);
            }
            break;
        // The second range ends up here: its handles can be dragged but do not answer to keys.
        default:
            break;
    }
}

void wxtyRangeKnob::OnEnter(wxMouseEvent& event) {
    m_hovered = true;
    Refresh();
    event.Skip();
}

void wxtyRangeKnob::OnLeave(wxMouseEvent& event) {
    m_hovered = false;
    Refresh();
    event.Skip();
}

// Render shows the value box while this timer runs, so the repaint after it has stopped removes
// the box.
void wxtyRangeKnob::OnValueTimer(wxTimerEvent& /*event*/) {
    m_valueTimer.Stop();
    Refresh();
}

// The pie square of a ring of `radius` around the centre, truncated.
wxRect wxtyRangeKnob::ringSquare(double radius) const {
    return {static_cast<int>(m_cx - radius), static_cast<int>(m_cy - radius), static_cast<int>(2 * radius),
            static_cast<int>(2 * radius)};
}

// Painted from the bottom up: the band, the mapped part over it, then the handles. Band angles
// fall as values rise, so the end is passed as the first angle: on 0 to 100, a range from 20 to 60
// fills from 63.8 to 172.6 degrees.
void wxtyRangeKnob::drawRange(wxGraphicsContext& gc, const DrawnRange& range) {
    const wxRect square = ringSquare(range.ringFactor * m_knobRadius);
    const double startAngle = bandAngle(range.start);
    gc.SetPen(*wxTRANSPARENT_PEN);
    // An empty range has two equal angles and gets no pie; the same holds for a mapped value that
    // lies at the start.
    if (bandAngle(range.end) != startAngle) {
        gc.SetBrush(wxBrush(range.band));
        knob::fillPie(gc, square.x, square.y, square.width, bandAngle(range.end), startAngle);
    }
    if (bandAngle(range.mapped) != startAngle) {
        gc.SetBrush(wxBrush(range.mappedColour));
        knob::fillPie(gc, square.x, square.y, square.width, bandAngle(range.mapped), startAngle);
    }
    wxGraphicsPath handles = gc.CreatePath();
    for (const wxRect* handle : {&range.startHandle, &range.endHandle}) {
        handles.AddEllipse(handle->x, handle->y, handle->width, handle->height);
    }
    gc.SetPen(range.handleOutline);
    gc.SetBrush(wxBrush(range.mappedColour));
    gc.DrawPath(handles);
}

void wxtyRangeKnob::Render(wxGraphicsContext& gc) {
    const wxSize client = GetClientSize();
    // The ground, the rings with their ranges and handles and the body are
    // the same for every knob of one size and look with the same ranges,
    // whatever its value: they are drawn once for all such knobs, and a paint
    // draws the pointer over them.
    std::string key = "range-knob|" + GetParent()->GetBackgroundColour().GetAsString(wxC2S_HTML_SYNTAX).ToStdString();
    // Whatever the still drawing below reads has to be part of this key, or a knob could be shown
    // a picture made for another state or another knob. to_string writes six decimals, so numbers
    // that agree to that many share a picture.
    for (const double number : {double(client.x),
                                double(client.y),
                                double(IsEnabled()),
                                double(m_knobRadius),
                                double(m_cx),
                                double(m_cy),
                                double(m_sweep),
                                m_min,
                                m_max,
                                m_ringFactor,
                                m_ring2Factor,
                                double(m_rangeShown),
                                double(m_range2Shown),
                                double(m_alternateColours),
                                m_start,
                                m_end,
                                m_mapped,
                                m_start2,
                                m_end2,
                                m_mapped2}) {
        key += "|" + std::to_string(number);
    }
    for (const wxRect* handle : {&m_startHandle, &m_endHandle, &m_start2Handle, &m_end2Handle}) {
        key += "|" + std::to_string(handle->x) + "," + std::to_string(handle->y) + "," + std::to_string(handle->width) +
               "," + std::to_string(handle->height);
    }
    const int r = m_knobRadius;
    PaintCache::renderShared(
        gc, wxRect(client), GetContentScaleFactor(), key,
        [&](wxGraphicsContext& still) {
            still.SetPen(*wxTRANSPARENT_PEN);
            still.SetBrush(wxBrush(GetParent()->GetBackgroundColour()));
            still.DrawRectangle(0, 0, client.x, client.y);

            if (IsEnabled()) {
                const wxRect base = ringSquare(m_ringFactor * m_knobRadius);
                still.SetBrush(wxBrush(kBaseRing));
                knob::fillPie(still, base.x, base.y, base.width, -45, 227);
                if (m_rangeShown) {
                    const wxColour& band = m_alternateColours ? kRedBand : kBlueBand;
                    const wxColour& mapped = m_alternateColours ? kRedMapped : kBlueMapped;
                    drawRange(still, {m_ringFactor, m_start, m_end, m_mapped, m_startHandle, m_endHandle, band, mapped,
                                      wxPen(band, 1)});
                }
                // The second range has to follow the first, as its smaller pie covers the inner
                // part of the larger one. With a radius of 20 and both shown, the first stays
                // visible from 27 to 34 and the second from 20 to 27.
                if (m_range2Shown) {
                    drawRange(still, {m_ring2Factor, m_start2, m_end2, m_mapped2, m_start2Handle, m_end2Handle,
                                      kRedBand, kRedMapped, *wxTRANSPARENT_PEN});
                }
            } else {
                // The colour knob's ring and band, both grey.
                still.SetBrush(wxBrush(kDisabledRim));
                // The rim is 2 wider than the ring painted over it, which leaves a thin darker
                // edge: 32 behind 30 for a radius of 20. Ranges and handles are not drawn while
                // disabled.
                const wxRect rim = ringSquare(1.5 * r + 2);
                knob::fillPie(still, rim.x, rim.y, rim.width, -45, 227);
                still.SetBrush(wxBrush(kBaseRing));
                const wxRect ring = ringSquare(1.5 * r);
                knob::fillPie(still, ring.x, ring.y, ring.width, -45, 227);
            }

            // The body comes last because it covers the middle of the pies, leaving only their
            // outer parts visible as rings.
            knob::drawShadedDisc(still, m_cx - r, m_cy - r, 2 * r);
        },
        GetClientAreaOrigin() == wxPoint(0, 0));

    // From here on the drawing is done at every paint, outside the shared picture, because the
    // pointer, value box and link belong to this knob's momentary state.
    if (!m_off) {
        knob::drawPointer(gc, m_cx, m_cy, angleOf(m_value), r - 3, m_pointerColour, m_pointerWidth);
    }
    if (m_valueDragging || m_valueTimer.IsRunning()) {
        knob::drawValueBox(gc, m_fonts[0], GetFont(), m_value);
    }
    // A linked knob shows its link picture all the time; an unlinked one shows the off picture
    // only while hovered or holding the capture.
    const wxBitmap* link = nullptr;
    if (m_linked) {
        link = &m_linkOn;
    } else if (m_hovered || HasCapture()) {
        link = &m_linkOff;
    }
    if (link != nullptr && link->IsOk()) {
        gc.DrawBitmap(*link, m_linkRect.x, m_linkRect.y, link->GetLogicalWidth(), link->GetLogicalHeight());
    }
}

void wxtyRangeKnob::OnPaint(wxPaintEvent& /*event*/) {
    wxAutoBufferedPaintDC dc(this);
    const std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    if (gc) {
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        Render(*gc);
    }
}
