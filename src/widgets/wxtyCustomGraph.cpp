/*
 * Maps values on two linear or logarithmic axes to pixels and back, and paints a grid, two curves
 * and a set of draggable points with that mapping. The constructor fixes the plot rectangle first
 * and builds both tick lists from its size; painting then only reads them. A button press marks
 * the points under the mouse, motion moves or reports the marked ones, and a release or a lost
 * capture clears the marks. Point events are handled synchronously, so a handler can change the
 * point list while a loop over it is still running.
 */
#include "widgets/wxtyCustomGraph.h"

#include "widgets/ControlFace.h"
#include "widgets/CustomControlEvents.h"

#include <wx/dcbuffer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>

// Created in this order during static initialisation.
wxDEFINE_EVENT(wxEVT_GRAPH_POINT_MOVED, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_GRAPH_POINT_PRESSED, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_GRAPH_POINT_RELEASED, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_GRAPH_POINT_ALT_DRAG, wxCommandEvent);

wxIMPLEMENT_ABSTRACT_CLASS(wxtyCustomGraph, wxWindow);

// clang-format off
wxBEGIN_EVENT_TABLE(wxtyCustomGraph, wxWindow)
    EVT_PAINT(wxtyCustomGraph::OnPaint)
    EVT_LEFT_DOWN(wxtyCustomGraph::OnLeftDown)
    EVT_RIGHT_DOWN(wxtyCustomGraph::OnRightDown)
    EVT_MOTION(wxtyCustomGraph::OnMotion)
    EVT_LEFT_UP(wxtyCustomGraph::OnButtonUp)
    EVT_RIGHT_UP(wxtyCustomGraph::OnButtonUp)
    EVT_MOUSE_CAPTURE_LOST(wxtyCustomGraph::OnCaptureLost)
    EVT_KEY_DOWN(wxtyCustomGraph::OnKeyDown)
    EVT_ENTER_WINDOW(wxtyCustomGraph::OnEnter)
    EVT_LEAVE_WINDOW(wxtyCustomGraph::OnLeave)
wxEND_EVENT_TABLE();
// clang-format on

namespace {

const wxColour kTickColour(90, 90, 90);
const wxColour kRed(255, 30, 30);
const wxColour kBlue(30, 30, 255);
const wxColour kPointIdle(192, 192, 192);

constexpr double kPointSize = 10;

// The decades a logarithmic axis snaps to: 1e-6 ... 1e8.
constexpr int kFirstExponent = -6;
// Entry i holds 10^(i + kFirstExponent), so index 7 is 10. Both constants have to change together
// with the table.
constexpr std::array<double, 15> kDecades = {1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0, 1e1,
                                             1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8};
constexpr int kLastDecade = static_cast<int>(kDecades.size()) - 1;

// Descending steps of a linear axis; the step is the first s with
// s >= (range / majors) >= the entry after it.
constexpr std::array<double, 17> kSteps = {1000, 500, 200, 100, 50,   20,   10,   5, 2,
                                           1,    0.5, 0.2, 0.1, 0.05, 0.02, 0.01, 0};

// Pixel counts that are whole numbers in exact arithmetic can come out a hair
// below; the truncations of the decade width must not lose a pixel to that.
constexpr double kPixelSlack = 1e-9;

// Everything a logarithmic axis outside 1e-6 ... 1e8 would turn into an
// infinity or a NaN is taken to the table's end instead (zero and negative
// values included).
double intoDecades(double v) {
    // Written as a negated comparison so that a NaN, which fails every comparison, also ends up at
    // the low end.
    if (!(v > kDecades.front())) {
        return kDecades.front();
    }
    return std::min(v, kDecades.back());
}

// The table entry at or below `m`.
int lowDecade(double m) {
    int i = 0;
    while (i < kLastDecade && kDecades[i + 1] <= m) {
        ++i;
    }
    return i;
}

// `m` when it is an entry, else the first entry above it.
int highDecade(double m) {
    int i = 0;
    while (i < kLastDecade && kDecades[i] < m) {
        ++i;
    }
    return i;
}

// A logarithmic axis snapped to the decade table.
struct LogScale {
    // For an axis from 20 to 20000, lo is 7 (the entry 10), n is 4 (10 up to 100000), minFraction
    // is log10(20) - 1 = 0.301 and decades is 3.
    double min;
    double max;
    int lo;          // index of the low decade
    int n;           // table decades from the low to the high decade
    double decades;  // decades from the minimum to the maximum (t x n)
    double minFraction;
};

LogScale logScale(const graph::Axis& axis) {
    LogScale s{};
    s.min = intoDecades(axis.min);
    s.max = intoDecades(axis.max);
    s.lo = lowDecade(s.min);
    const int hi = highDecade(s.max);
    s.n = hi - s.lo;
    // The fractions are taken against the snapped decades, so that they stay
    // in [0, 1) below 1 as well, where the remainder of a negative logarithm
    // would be negative: the decades between minimum and maximum then come out
    // right on every axis.
    s.minFraction = s.min == kDecades[s.lo] ? 0.0 : std::log10(s.min) - (s.lo + kFirstExponent);
    const double a = 1 - s.minFraction;
    const double b = s.max == kDecades[hi] ? 1.0 : std::log10(s.max) - (hi + kFirstExponent - 1);
    // The first and last table decades count only by the parts a and b that the axis covers, hence
    // the 2 taken off n. From 20 to 20000 that is 0.301 + 0.699 + 4 - 2 = 3. It also holds within
    // a single decade: 20 to 50 gives 0.699 + 0.699 + 1 - 2 = 0.398, which is log10(50 / 20).
    s.decades = b + a + s.n - 2;
    return s;
}

// An axis with its ends in one decade entry, or with (next to) nothing
// between them, has no width to spread decades over.
bool spansDecades(const LogScale& s) { return s.n >= 1 && s.decades > kPixelSlack; }

// Pixels per decade of the mapping: a whole number, as the grid is laid out.
int decadeWidth(const LogScale& s, int length) {
    if (!spansDecades(s) || length <= 0) {
        return 0;
    }
    const double t = s.decades / s.n;
    // Apart from rounding this is length / decades. For 20 to 20000 over 300 pixels, t is 0.75,
    // the first term is 0.25 * 400 = 100, and (100 + 300) / 4 gives 100 pixels per decade. Over
    // 310 pixels both truncations apply: (103 + 310) / 4 gives 103, so the maximum lands at offset
    // 309.
    return (static_cast<int>((1 - t) * (length / t) + kPixelSlack) + length) / s.n;
}

// The integer part, held to the range of int.
int truncatedInRange(double v) {
    // Converting a NaN or a double outside the range of int is undefined in C++. Such offsets do
    // arise: the step never drops below 0.01, so on a very narrow axis one step can be billions of
    // pixels.
    if (std::isnan(v)) {
        return 0;
    }
    constexpr double kLimit = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(v, -kLimit, kLimit));
}

void addLinearTicks(std::vector<graph::TickEntry>& ticks, const graph::Axis& axis, int length) {
    // Allows one major tick per 25 pixels. For -24 to 24 over 300 pixels that is 12 majors and m =
    // 4, and the table then gives step 5.
    const int majors = length / 25;
    if (!(axis.max > axis.min) || majors < 1) {
        return;
    }
    const double m = (axis.max - axis.min) / majors;
    // Only a range of more than 1000 per major finds no pair in the table and keeps this starting
    // value. When m equals an entry below 1000, the larger neighbour wins because its pair comes
    // first: m = 5 gives step 10.
    double step = m > 1000 ? 1000 : m < 0.01 ? 0.01 : 1;
    for (size_t i = 0; i + 1 < kSteps.size(); ++i) {
        if (kSteps[i] >= m && m >= kSteps[i + 1]) {
            step = kSteps[i];
            break;
        }
    }
    // The first multiple of the step strictly above the minimum: -24 with step 5 gives (-5 + 1) *
    // 5 = -20. A minimum that is itself a multiple is skipped, since buildTicks has already
    // entered it.
    double first = (std::floor(axis.min / step) + 1) * step;
    if (first <= axis.min) {
        first += step;
    }
    // When no multiple lies below the maximum, the ticks are counted from the minimum itself.
    const double offset = first < axis.max ? first - axis.min : 0.0;
    const double p = length / (axis.max - axis.min);
    // The loop runs for the number of majors and not up to the maximum, so entries can lie beyond
    // the plot. From -24 to 24 with 12 majors and step 5, the last value is -20 + 55 = 35.
    // drawGrid clips such lines.
    for (int r = 0; r < majors; ++r) {
        const int pixel = truncatedInRange(p * r * step + p * offset);
        const double value = r * step + axis.min + offset;
        ticks.push_back({kTickColour, pixel, graph::kMajor, value});
        // Minor ticks go backwards from their major, which also fills the stretch between the
        // minimum and the first major.
        for (int j = 1; j <= 4; ++j) {
            ticks.push_back(
                {kTickColour, truncatedInRange(pixel - j * p * step / 5), graph::kMinorTick, value - j * step / 5});
        }
    }
}

void addLogTicks(std::vector<graph::TickEntry>& ticks, const graph::Axis& axis, int length) {
    const LogScale s = logScale(axis);
    if (!spansDecades(s)) {
        return;
    }
    const double t = s.decades / s.n;
    // The decade width without the whole-pixel truncation of decadeWidth; each tick offset is cut
    // to a pixel separately.
    const double d = ((1 - t) * (length / t) + length) / s.n;
    // Moves the low table decade left of the plot so that the minimum falls on offset 0. For 20 to
    // 20000 over 300 pixels the shift is 30: the entry 10 goes to -30, 100 to 70, and the minor
    // line for 20 to 0.
    const int shift = truncatedInRange(s.minFraction * d);
    for (int k = 0; k < s.n; ++k) {
        const double decade = kDecades[s.lo + k];
        ticks.push_back({kTickColour, truncatedInRange(d * k - shift), graph::kMajor, decade});
        for (int j = 2; j <= 9; ++j) {
            ticks.push_back(
                {kTickColour, truncatedInRange(d * k - shift + d * std::log10(j)), graph::kLogMinor, j * decade});
        }
    }
}

// Labels show the integer part only, so a major at 0.5 reads "0".
wxString labelText(double value) { return wxString::Format("%d", truncatedInRange(value)); }

}  // namespace

namespace graph {

wxRect plotRect(wxPoint origin, wxSize size, int margin) {
    // A 400 by 300 client area at origin 0,0 with margin 30 gives a plot at 30,30 that is 339 wide
    // and 239 high. A window smaller than its margins gets a size of zero, which the mapping
    // functions accept.
    return {origin.x + margin, origin.y + margin, std::max(0, origin.x + size.x - 2 * margin - 1),
            std::max(0, origin.y + size.y - 2 * margin - 1)};
}

double valueToOffset(const Axis& axis, int length, double value) {
    if (axis.mode == kLogarithmic) {
        const LogScale s = logScale(axis);
        // An axis that spans no decades has width 0 here, so every value maps to offset 0. A value
        // of zero or below is treated as 1e-6. Values outside the axis are not held to the plot
        // and give offsets outside it.
        return decadeWidth(s, length) * (std::log10(intoDecades(value)) - std::log10(s.min));
    }
    if (axis.max == axis.min) {
        return 0;
    }
    return length * (value - axis.min) / (axis.max - axis.min);
}

double offsetToValue(const Axis& axis, int length, double offset) {
    if (axis.mode == kLogarithmic) {
        const LogScale s = logScale(axis);
        if (length <= 0) {
            return s.min;
        }
        // Spreads the range over the full length: for 20 to 20000 over 300 pixels, offset 100
        // gives 20 * 10^(100 / 300 * 3) = 200.
        return s.min * std::pow(10.0, offset / length * std::log10(s.max / s.min));
    }
    if (length <= 0) {
        return axis.min;
    }
    return axis.min + (axis.max - axis.min) * offset / length;
}

std::vector<TickEntry> buildTicks(const Axis& axis, int length) {
    const double minimum = axis.mode == kLogarithmic ? intoDecades(axis.min) : axis.min;
    // The first entry is the axis minimum at offset 0, so the list is never empty, even when the
    // range or the length allows no further ticks.
    std::vector<TickEntry> ticks{{kTickColour, 0, kMajor, minimum}};
    if (axis.mode == kLogarithmic) {
        addLogTicks(ticks, axis, length);
    } else {
        addLinearTicks(ticks, axis, length);
    }
    return ticks;
}

}  // namespace graph

void wxtyGraphPoint::SetX(double value, double pixel) {
    xValue = value;
    pixelX = pixel;
    left = pixel - width / 2;
    updateHitArea();
}

void wxtyGraphPoint::SetY(double value, double pixel) {
    yValue = value;
    pixelY = pixel;
    top = pixel - height / 2;
    updateHitArea();
}

void wxtyGraphPoint::SetPosition(double x, double y, double px, double py) {
    xValue = x;
    yValue = y;
    pixelX = px;
    pixelY = py;
    left = px - width / 2;
    top = py - height / 2;
    updateHitArea();
}

// Has to run after any change to left, top, width or height, because grabAt tests presses against
// this whole-pixel rectangle and not against the drawn ellipse.
void wxtyGraphPoint::updateHitArea() {
    hitArea = wxRect(truncatedInRange(left), truncatedInRange(top), truncatedInRange(width), truncatedInRange(height));
}

wxtyCustomGraph::wxtyCustomGraph(wxWindow* parent, wxWindowID id, const wxString& /*label*/, const wxPoint& pos,
                                 const wxSize& size, double xMin, double xMax, double yMin, double yMax, long style,
                                 int xAxisMode, int yAxisMode, int cornerRadius, int margin)
    : m_radius(cornerRadius),
      m_xMode(xAxisMode),
      m_yMode(yAxisMode),
      m_xMin(xMin),
      m_xMax(xMax),
      m_yMin(yMin),
      m_yMax(yMax) {
    // Two-step creation lets the style be set before the window exists. wxAutoBufferedPaintDC in
    // OnPaint requires wxBG_STYLE_PAINT.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, id, pos, size, style | wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE, "panel");
    // Needs the client size, so it follows Create, and the ticks follow it because their offsets
    // are measured in plot pixels. Calling LayoutPlotArea again does not rebuild the ticks or move
    // points already added.
    LayoutPlotArea(margin);
    m_xTicks = graph::buildTicks(xAxis(), m_plot.width);
    m_yTicks = graph::buildTicks(yAxis(), m_plot.height);
}

void wxtyCustomGraph::LayoutPlotArea(int margin) {
    m_clientOrigin = GetClientAreaOrigin();
    m_clientSize = GetClientSize();
    m_plot = graph::plotRect(m_clientOrigin, m_clientSize, margin);
}

double wxtyCustomGraph::ValueToX(double x) const { return m_plot.x + graph::valueToOffset(xAxis(), m_plot.width, x); }

double wxtyCustomGraph::ValueToY(double y) const {
    // Offsets grow upwards from the minimum while pixel rows grow downwards, so the offset is
    // subtracted here and YToValue reverses it.
    return bottomRow() - graph::valueToOffset(yAxis(), m_plot.height, y);
}

double wxtyCustomGraph::XToValue(double px) const { return graph::offsetToValue(xAxis(), m_plot.width, px - m_plot.x); }

double wxtyCustomGraph::YToValue(double py) const {
    return graph::offsetToValue(yAxis(), m_plot.height, bottomRow() - py);
}

void wxtyCustomGraph::AddPoint(wxtyGraphPoint point) {
    // The size has to be set before SetPosition, which derives the corner and the hit area from
    // it. The size, pixel position and pressed marks of the record passed in are overwritten; its
    // values, bounds and draggable flag are kept.
    point.width = kPointSize;
    point.height = kPointSize;
    point.SetPosition(point.xValue, point.yValue, ValueToX(point.xValue), ValueToY(point.yValue));
    point.pressed = false;
    point.altPressed = false;
    m_points.push_back(point);
}

void wxtyCustomGraph::AddPoint(double x, double y, const wxRect& plotRect) {
    wxtyGraphPoint point;
    point.xValue = x;
    point.yValue = y;
    point.bounds = plotRect;
    point.draggable = true;
    AddPoint(point);
}

wxtyGraphPoint* wxtyCustomGraph::GetPoint(int i) {
    // The pointer leads into m_points, so it must not be kept across an AddPoint, which can move
    // the records.
    return i >= 0 && i < GetPointCount() ? &m_points[static_cast<size_t>(i)] : nullptr;
}

wxtyCustomGraph::Curve* wxtyCustomGraph::GetCurve(int which) {
    return which == 0 || which == 1 ? &m_curves[which] : nullptr;
}

bool wxtyCustomGraph::ShowCurve(int which, const Curve& points) {
    Curve* curve = GetCurve(which);
    if (curve == nullptr || *curve == points) {
        return false;
    }
    *curve = points;
    Refresh();
    return true;
}

bool wxtyCustomGraph::ShowPoint(int i, double x, double y) {
    wxtyGraphPoint* point = GetPoint(i);
    if (point == nullptr) {
        return false;
    }
    const double px = ValueToX(x);
    const double py = ValueToY(y);
    // The pixels are compared as well as the values: a drag leaves the point on the mouse's pixel,
    // which can differ from the one the mapping gives for the same value.
    if (point->xValue == x && point->yValue == y && point->pixelX == px && point->pixelY == py) {
        return false;
    }
    point->SetX(x, px);
    point->SetY(y, py);
    Refresh();
    return true;
}

void wxtyCustomGraph::SetCurveFlags(int first, int second) {
    m_curveFlags[0] = first;
    m_curveFlags[1] = second;
}

bool wxtyCustomGraph::Enable(bool enable) {
    // Unchanged, nothing to repaint: refreshes set every control each poll.
    const bool changed = wxWindow::Enable(enable);
    if (changed) {
        Refresh();
    }
    return changed;
}

// Labels of majors beyond the plot reach past the window's edges; on a
// toolkit that does not clip a child's painting they would land on the
// neighbours.
void wxtyCustomGraph::Render(wxGraphicsContext& gc) {
    const wxSize client = GetClientSize();
    gc.PushState();
    gc.Clip(0, 0, client.x, client.y);
    DrawGraph(gc);
    gc.PopState();
}

void wxtyCustomGraph::drawFace(wxGraphicsContext& gc) { drawFramedFace(gc, *this, m_radius); }

void wxtyCustomGraph::drawGrid(wxGraphicsContext& gc) {
    const int bottom = bottomRow();
    // One path per run of entries of one colour (they are all one grey).
    const auto strokeLines = [&](const std::vector<graph::TickEntry>& ticks, auto&& addLine) {
        // The index is shared by both loops. The inner one always takes at least the entry whose
        // colour was just read, so the outer loop moves on and ends.
        size_t i = 0;
        while (i < ticks.size()) {
            const wxColour colour = ticks[i].colour;
            wxGraphicsPath path = gc.CreatePath();
            for (; i < ticks.size() && ticks[i].colour == colour; ++i) {
                addLine(path, ticks[i]);
            }
            gc.SetPen(wxPen(colour, 1));
            gc.StrokePath(path);
        }
    };
    gc.PushState();
    // Major lines run across the whole window and some offsets lie beyond the plot; the clip cuts
    // both. It is lifted before the labels, which are drawn outside the plot.
    gc.Clip(m_plot.x, m_plot.y, m_plot.width, m_plot.height);
    strokeLines(m_xTicks, [&](wxGraphicsPath& path, const graph::TickEntry& e) {
        const double x = m_plot.x + e.offset;
        // Only kMinorTick entries are short marks on the axis. The minor entries of a logarithmic
        // axis have another kind and get full lines like the majors.
        path.MoveToPoint(x, e.kind == graph::kMinorTick ? bottom - 10 : 0);
        path.AddLineToPoint(x, e.kind == graph::kMinorTick ? bottom + 1 : m_clientSize.y);
    });
    strokeLines(m_yTicks, [&](wxGraphicsPath& path, const graph::TickEntry& e) {
        const double y = bottom - e.offset;
        path.MoveToPoint(e.kind == graph::kMinorTick ? m_plot.x : 0, y);
        path.AddLineToPoint(e.kind == graph::kMinorTick ? m_plot.x + 10 : m_clientSize.x, y);
    });
    gc.PopState();

    gc.SetFont(m_fonts[0].get(gc, GetFont().Scaled(0.8333333f), GetForegroundColour()));
    for (const graph::TickEntry& e : m_xTicks) {
        if (e.kind == graph::kMajor) {
            const wxString text = labelText(e.value);
            double w = 0;
            double h = 0;
            gc.GetTextExtent(text, &w, &h);
            gc.DrawText(text, m_plot.x + e.offset - w / 2, bottom + 5);
        }
    }
    for (const graph::TickEntry& e : m_yTicks) {
        // Leaves out majors beyond the y axis range, such as the table decade below a logarithmic
        // minimum. The x labels have no such test and are cut only by the window clip in Render.
        if (e.kind == graph::kMajor && e.value >= m_yMin && e.value <= m_yMax) {
            const wxString text = labelText(e.value);
            double w = 0;
            double h = 0;
            gc.GetTextExtent(text, &w, &h);
            gc.DrawText(text, m_plot.x - 3 - w, bottom - e.offset - h / 2);
        }
    }
}

void wxtyCustomGraph::drawPlotFrame(wxGraphicsContext& gc) {
    gc.SetPen(wxPen(kTickColour, 2));
    gc.SetBrush(*wxTRANSPARENT_BRUSH);
    gc.DrawRectangle(m_plot.x, m_plot.y, m_plot.width, m_plot.height);
}

void wxtyCustomGraph::DrawGraph(wxGraphicsContext& gc) {
    drawFace(gc);
    drawGrid(gc);
    // The curve drawn last lies on top where they cross, so a non-zero first flag puts the blue
    // curve over the red one. The frame and then the points are painted over both.
    if (m_curveFlags[0] != 0) {
        DrawCurve(gc, m_curves[0], kRed);
        DrawCurve(gc, m_curves[1], kBlue);
    } else {
        DrawCurve(gc, m_curves[1], kBlue);
        DrawCurve(gc, m_curves[0], kRed);
    }
    drawPlotFrame(gc);
    gc.SetPen(wxPen(*wxBLACK, 1));
    gc.SetBrush(wxBrush(m_hovered ? *wxWHITE : kPointIdle));
    for (const wxtyGraphPoint& point : m_points) {
        gc.DrawEllipse(point.left, point.top, point.width, point.height);
    }
}

void wxtyCustomGraph::DrawCurve(wxGraphicsContext& gc, const Curve& curve, const wxColour& colour) {
    if (curve.empty()) {
        return;
    }
    std::vector<wxPoint2DDouble> pixels;
    pixels.reserve(curve.size());
    for (const auto& [x, y] : curve) {
        // Pixels are worked out from the values at each paint, so a stored curve holds no pixel
        // positions that could go stale.
        pixels.emplace_back(ValueToX(x), ValueToY(y));
    }
    gc.SetPen(wxPen(colour, 2));
    gc.StrokeLines(pixels.size(), pixels.data());
}

void wxtyCustomGraph::OnPaint(wxPaintEvent& /*event*/) {
    wxAutoBufferedPaintDC dc(this);
    const std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    if (gc) {
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        Render(*gc);
    }
}

void wxtyCustomGraph::raisePointEvent(wxEventType type, size_t index, long extra) {
    wxCommandEvent event(type);
    event.SetInt(static_cast<int>(index));
    event.SetExtraLong(extra);
    event.SetId(GetId());
    // The event object is the point record itself, not the control. Its address holds only until
    // m_points grows, so a handler should not store it.
    event.SetEventObject(&m_points[index]);
    event.ResumePropagation(wxEVENT_PROPAGATE_MAX);
    GetEventHandler()->ProcessEvent(event);
}

void wxtyCustomGraph::grabAt(const wxPoint& at, bool alternate) {
    SetFocus();
    if (!HasCapture()) {
        CaptureMouse();
    }
    // By index: a handler may add points, which moves the records.
    for (size_t i = 0; i < m_points.size(); ++i) {
        wxtyGraphPoint& point = m_points[i];
        // There is no break after a hit: overlapping points are all grabbed, each with its own
        // event. The right button also takes points that are not draggable.
        if (!point.hitArea.Contains(at) || !(alternate || point.draggable)) {
            continue;
        }
        if (alternate) {
            point.altPressed = true;
            point.altPressY = at.y;
        } else {
            point.pressed = true;
        }
        // With several points grabbed, the last index stays here, and it is the one that release
        // reports.
        m_lastGrabbed = static_cast<int>(i);
        raisePointEvent(wxEVT_GRAPH_POINT_PRESSED, i);
    }
    Refresh();
}

void wxtyCustomGraph::OnLeftDown(wxMouseEvent& event) { grabAt(event.GetPosition(), false); }

void wxtyCustomGraph::OnRightDown(wxMouseEvent& event) { grabAt(event.GetPosition(), true); }

void wxtyCustomGraph::OnMotion(wxMouseEvent& event) {
    event.Skip();
    const wxPoint at = event.GetPosition();
    bool moved = false;
    for (size_t i = 0; i < m_points.size(); ++i) {
        wxtyGraphPoint& point = m_points[i];
        if (point.pressed) {
            const wxRect& b = point.bounds;
            // Holds the point inside its bounds: with x 30 and width 339 the mouse is limited to
            // 30 to 368. The outer max makes an empty rectangle give its own left edge.
            const int x = std::max(b.x, std::min(at.x, b.x + b.width - 1));
            const int y = std::max(b.y, std::min(at.y, b.y + b.height - 1));
            point.SetPosition(XToValue(x), YToValue(y), x, y);
            moved = true;
            raisePointEvent(wxEVT_GRAPH_POINT_MOVED, i);
        }
        // Looks the record up again by index, because the handler of the move event may have
        // changed the list and left the reference above invalid. An alternate drag does not move
        // the point here; it only reports the mouse's y.
        if (i < m_points.size() && m_points[i].altPressed) {
            raisePointEvent(wxEVT_GRAPH_POINT_ALT_DRAG, i, at.y);
        }
    }
    if (moved) {
        Refresh();
    }
}

void wxtyCustomGraph::release() {
    bool held = false;
    for (wxtyGraphPoint& point : m_points) {
        held = held || point.pressed || point.altPressed;
        point.pressed = false;
        point.altPressed = false;
    }
    // The marks and the index are cleared before the event goes out, so a handler sees no drag in
    // progress and a second release raises nothing.
    const int last = m_lastGrabbed;
    m_lastGrabbed = -1;
    if (held && last >= 0) {
        raiseControlEvent(*this, wxEVT_GRAPH_POINT_RELEASED, last);
    }
}

void wxtyCustomGraph::OnButtonUp(wxMouseEvent& event) {
    // The mouse is freed before the release event, so a handler that opens a dialog does not run
    // under the capture. Either button's release ends both kinds of drag.
    if (HasCapture()) {
        ReleaseMouse();
    }
    release();
    event.Skip();
}

// Another window took the mouse mid-drag: the drag ends as if released, so
// that the editor hears the end of it.
void wxtyCustomGraph::OnCaptureLost(wxMouseCaptureLostEvent& /*event*/) {
    if (HasCapture()) {
        ReleaseMouse();
    }
    release();
}

// Key presses are consumed here: without Skip they are not passed on.
void wxtyCustomGraph::OnKeyDown(wxKeyEvent& /*event*/) {}

void wxtyCustomGraph::OnEnter(wxMouseEvent& event) {
    // The flag belongs to the whole window, so all points turn white together while the mouse is
    // over the graph.
    m_hovered = true;
    Refresh();
    event.Skip();
}

void wxtyCustomGraph::OnLeave(wxMouseEvent& event) {
    m_hovered = false;
    Refresh();
    event.Skip();
}
