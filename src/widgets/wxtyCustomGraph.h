#pragma once
// A plot panel: a rounded, bordered area with a framed plot rectangle, linear
// or logarithmic axes with grid lines, ticks and numeric labels, up to two
// curves (red and blue polylines) and round handle points that the user drags
// inside each point's bounds. The graph holds no signal logic: an editor fills
// the curves with value pairs, adds points, converts between values and
// pixels with ValueToX/ValueToY and XToValue/YToValue, and reacts to the point
// events by changing its parameters and recomputing the curves.
//
// The plot rectangle and the tick tables are made once, from the client size
// at construction; they do not follow later size changes.

#include "widgets/GraphicsFontCache.h"

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/graphics.h>
#include <wx/window.h>

#include <utility>
#include <vector>

// int: the point's index; event object: the point record inside the graph
// (a wxtyGraphPoint, not a window). Raised for each left-grabbed point on every
// drag step, after the point moved.
wxDECLARE_EVENT(wxEVT_GRAPH_POINT_MOVED, wxCommandEvent);
// int: the point's index; event object: the point record. A left press on a
// draggable point or a right press on any point grabbed it.
wxDECLARE_EVENT(wxEVT_GRAPH_POINT_PRESSED, wxCommandEvent);
// int: the index of the last grabbed point; event object: the graph. A button
// came up (or the graph lost the mouse) while at least one point was grabbed.
wxDECLARE_EVENT(wxEVT_GRAPH_POINT_RELEASED, wxCommandEvent);
// int: the point's index; extra long: the mouse y; event object: the point
// record. The mouse moved while the point was right-grabbed; the point stays.
// A handler may store the mouse y into the record's altPressY to measure the
// next step from there.
wxDECLARE_EVENT(wxEVT_GRAPH_POINT_ALT_DRAG, wxCommandEvent);

// One handle point of a graph. The editor fills the values, the bounds and
// the draggable flag; AddPoint places it. A wxObject only so that the point
// events can carry the record as their event object.
class wxtyGraphPoint : public wxObject {
public:
    // Each stores the value and the centre pixel and moves the circle and its
    // hit area with it.
    void SetX(double value, double pixel);
    void SetY(double value, double pixel);
    void SetPosition(double x, double y, double px, double py);

    double xValue = 0;
    double yValue = 0;
    // The centre in window pixels.
    double pixelX = 0;
    double pixelY = 0;
    // Top-left corner of the circle.
    double left = 0;
    double top = 0;
    // The centre never leaves this rectangle (window pixels) while dragged.
    wxRect bounds;
    double width = 10;
    double height = 10;
    // The circle's box truncated to whole pixels: presses inside grab it.
    wxRect hitArea;
    // The left button may grab the point (the right button grabs any point).
    bool draggable = false;
    bool pressed = false;
    bool altPressed = false;
    int altPressY = 0;

private:
    void updateHitArea();
};

namespace graph {

enum AxisMode { kLinear = 0, kLogarithmic = 1 };

// Tick kinds: a major grid line with a label, a short minor tick (linear
// axes), a minor grid line (logarithmic axes).
enum TickKind { kLogMinor = 0, kMinorTick = 1, kMajor = 2 };

struct Axis {
    double min;
    double max;
    int mode;  // AxisMode
};

// One grid line, tick or label of an axis. The offset counts from the plot's
// left edge (x) or upwards from its bottom row (y) and may lie beyond the plot.
struct TickEntry {
    wxColour colour;
    int offset;
    int kind;  // TickKind
    double value;
};

// The plot rectangle of a client area at `origin` of `size` with `margin`
// pixels on every side; never of negative size.
wxRect plotRect(wxPoint origin, wxSize size, int margin);

// The pixel distance of `value` from the start of an axis `length` pixels
// long, and back. A logarithmic axis takes values, minimum and maximum below
// 1e-6 (zero and negatives included) as 1e-6 and above 1e8 as 1e8; an axis
// with nothing between its ends maps everything to its start.
double valueToOffset(const Axis& axis, int length, double value);
double offsetToValue(const Axis& axis, int length, double offset);

// The grid and label table of an axis `length` pixels long: a major entry at
// offset 0 for the minimum, then the axis's majors with their minors.
std::vector<TickEntry> buildTicks(const Axis& axis, int length);

}  // namespace graph

class wxtyCustomGraph : public wxWindow {
public:
    using Curve = std::vector<std::pair<double, double>>;

    // `label` is not used. Axis modes are graph::AxisMode values.
    wxtyCustomGraph(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos, const wxSize& size,
                    double xMin, double xMax, double yMin, double yMax, long style, int xAxisMode, int yAxisMode,
                    int cornerRadius, int margin);

    double ValueToX(double x) const;
    double ValueToY(double y) const;
    double XToValue(double px) const;
    double YToValue(double py) const;

    // Places the point by its values (a 10 x 10 circle around the centre) and
    // appends a copy, idle. No repaint.
    void AddPoint(wxtyGraphPoint point);
    // A draggable point at these values that may be dragged anywhere inside
    // `plotRect`.
    void AddPoint(double x, double y, const wxRect& plotRect);
    // Null for an index outside the points added. The record stays where it is
    // until the next AddPoint.
    wxtyGraphPoint* GetPoint(int i);
    int GetPointCount() const { return static_cast<int>(m_points.size()); }
    // Curve 0 (red) or curve 1 (blue), null for any other number. Editors fill
    // them and repaint the graph themselves.
    Curve* GetCurve(int which);
    // Curve `which` takes `points` and the graph repaints, only when they
    // differ from the curve drawn. Returns whether it changed.
    bool ShowCurve(int which, const Curve& points);
    // Point `i` goes to these values (at the graph's pixels for them) and the
    // graph repaints, only when it moves. Returns whether it moved.
    bool ShowPoint(int i, double x, double y);
    // A non-zero first flag draws curve 1 over curve 0, otherwise curve 0 is
    // on top. No repaint.
    void SetCurveFlags(int first, int second);
    wxRect GetPlotRect() const { return m_plot; }

    bool Enable(bool enable = true) override;

    void Render(wxGraphicsContext& gc);

protected:
    // Strokes one curve in `colour`.
    virtual void DrawCurve(wxGraphicsContext& gc, const Curve& curve, const wxColour& colour);
    virtual void LayoutPlotArea(int margin);
    // Paints the whole graph.
    virtual void DrawGraph(wxGraphicsContext& gc);

    // The parts of the drawing the graphs share: the parent's colour under a
    // grey-rimmed rounded face; the grid, ticks and labels; the plot's frame.
    void drawFace(wxGraphicsContext& gc);
    void drawGrid(wxGraphicsContext& gc);
    void drawPlotFrame(wxGraphicsContext& gc);

    const std::vector<wxtyGraphPoint>& points() const { return m_points; }
    const Curve& curve(int which) const { return m_curves[which]; }
    bool hovered() const { return m_hovered; }
    GraphicsFontCache& fontCache(int which) { return m_fonts[which]; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnButtonUp(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnEnter(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);

    void grabAt(const wxPoint& at, bool alternate);
    void release();
    void raisePointEvent(wxEventType type, size_t index, long extra = 0);

    graph::Axis xAxis() const { return {m_xMin, m_xMax, m_xMode}; }
    graph::Axis yAxis() const { return {m_yMin, m_yMax, m_yMode}; }
    int bottomRow() const { return m_plot.y + m_plot.height - 1; }

    Curve m_curves[2];
    std::vector<wxtyGraphPoint> m_points;
    int m_radius;
    std::vector<graph::TickEntry> m_xTicks;
    std::vector<graph::TickEntry> m_yTicks;
    bool m_hovered = false;
    wxRect m_plot;
    int m_curveFlags[2] = {0, 1};
    int m_xMode;
    int m_yMode;
    // The point the latest press grabbed, -1 when none.
    int m_lastGrabbed = -1;
    double m_xMin;
    double m_xMax;
    double m_yMin;
    double m_yMax;
    wxPoint m_clientOrigin;
    wxSize m_clientSize;

    // 0: the tick labels; 1 and 2 for subclasses.
    GraphicsFontCache m_fonts[3];

    wxDECLARE_ABSTRACT_CLASS(wxtyCustomGraph);
    wxDECLARE_EVENT_TABLE();
};
