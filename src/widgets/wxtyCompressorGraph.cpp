/*
 * Paints two graphs from the curves, points and value mapping kept by their common base class. For
 * the compressor, DrawGraph fixes the order: face and grid first, then the curves clipped to the
 * plot, then frame, points and axis titles on top. SetCurvesVisible stores two flags and asks for
 * a repaint; the next DrawGraph reads them for a curve and for its point, so the two appear and
 * vanish together. The waveform graph replaces only the painting order and keeps the base's curve
 * drawing.
 */
#include "widgets/wxtyCompressorGraph.h"

#include <array>

wxIMPLEMENT_ABSTRACT_CLASS(wxtyCompressorGraph, wxtyCustomGraph);
wxIMPLEMENT_ABSTRACT_CLASS(wxtyLfoGraph, wxtyCustomGraph);

namespace {

const wxColour kCurveRed(255, 0, 0);
const wxColour kCurveBlue(30, 30, 255);
const wxColour kSinglePoint(192, 192, 192);
const wxColour kFirstPoint(255, 70, 70);
const wxColour kSecondPoint(70, 70, 255);
const wxColour kTitleGrey(127, 127, 127);

constexpr double kAxisTitleTurn = 1.570796326795;

}  // namespace

wxtyCompressorGraph::wxtyCompressorGraph(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                                         const wxSize& size, double xMin, double xMax, double yMin, double yMax,
                                         long style, int xAxisMode, int yAxisMode, int cornerRadius, int margin)
    : wxtyCustomGraph(parent, id, label, pos, size, xMin, xMax, yMin, yMax, style, xAxisMode, yAxisMode, cornerRadius,
                      margin) {}

void wxtyCompressorGraph::SetCurvesVisible(bool first, bool second) {
    // Every refresh sets them: the curves shown already repaint nothing.
    if (first == m_firstShown && second == m_secondShown) {
        return;
    }
    m_firstShown = first;
    m_secondShown = second;
    Refresh();
}

// With the pairs (-60,-60), (-30,-30), (-20,-20), (-10,-18), (0,-16) the control pair (-20,-20) is
// the corner where both straight parts would meet. On linear axes the knee then leaves each part
// along its own direction, so no kink shows. Pairs after the fifth are ignored.
void wxtyCompressorGraph::DrawCurve(wxGraphicsContext& gc, const Curve& curve, const wxColour& colour) {
    if (curve.size() < 5) {
        return;
    }
    std::array<wxPoint2DDouble, 5> p;
    for (size_t i = 0; i < p.size(); ++i) {
        p[i] = {ValueToX(curve[i].first), ValueToY(curve[i].second)};
    }
    wxGraphicsPath path = gc.CreatePath();
    path.MoveToPoint(p[0]);
    path.AddLineToPoint(p[1]);
    path.AddQuadCurveToPoint(p[2].m_x, p[2].m_y, p[3].m_x, p[3].m_y);
    path.AddLineToPoint(p[4]);
    gc.SetPen(wxPen(colour, 2));
    gc.StrokePath(path);
}

void wxtyCompressorGraph::DrawGraph(wxGraphicsContext& gc) {
    drawFace(gc);
    drawGrid(gc);

    const wxRect plot = GetPlotRect();
    gc.PushState();
    gc.Clip(plot.x, plot.y, plot.width, plot.height);
    if (m_firstShown) {
        DrawCurve(gc, curve(0), kCurveRed);
    }
    if (m_secondShown && !curve(1).empty()) {
        DrawCurve(gc, curve(1), kCurveBlue);
    }
    // Lifts the clip, so that the frame and a point lying on the plot's edge are not cut off.
    gc.PopState();
    drawPlotFrame(gc);

    // A channel's point is drawn with its curve; the graph serves two
    // channels at most, so points after the second are never drawn.
    const std::vector<wxtyGraphPoint>& all = points();
    gc.SetPen(*wxTRANSPARENT_PEN);
    for (size_t i = 0; i < all.size() && i < 2; ++i) {
        if (!IsCurveVisible(static_cast<int>(i))) {
            continue;
        }
        // A lone point is grey, since there is no second channel to tell it from; red and blue are
        // used from two points on.
        const wxColour& fill = all.size() == 1 ? kSinglePoint : i == 0 ? kFirstPoint : kSecondPoint;
        gc.SetBrush(wxBrush(fill));
        gc.DrawEllipse(all[i].left, all[i].top, all[i].width, all[i].height);
    }

    const wxSize client = GetClientSize();
    gc.SetFont(fontCache(2).get(gc, GetFont(), kTitleGrey));
    double inputWidth = 0;
    double ignored = 0;
    gc.GetTextExtent("Input", &inputWidth, &ignored);
    gc.SetFont(fontCache(1).get(gc, GetFont().Scaled(1.2f), kTitleGrey));
    // Centred by the width of the word "Input" in the unscaled font, then moved 10 left: a client
    // width of 200 and a word 30 wide give 100 - 15 - 10 = 75.
    gc.DrawText("Input (dB)", client.x / 2 - static_cast<int>(inputWidth) / 2 - 10, 3);
    gc.DrawText("Output (dB)", client.x - 20, client.y / 2 + 35, kAxisTitleTurn);
}

wxtyLfoGraph::wxtyLfoGraph(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                           const wxSize& size, double xMin, double xMax, double yMin, double yMax, long style,
                           int xAxisMode, int yAxisMode, int cornerRadius, int margin)
    : wxtyCustomGraph(parent, id, label, pos, size, xMin, xMax, yMin, yMax, style, xAxisMode, yAxisMode, cornerRadius,
                      margin) {}

void wxtyLfoGraph::DrawGraph(wxGraphicsContext& gc) {
    drawFace(gc);
    DrawCurve(gc, curve(0), kCurveRed);
}
