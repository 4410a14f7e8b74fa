#pragma once
// Two graphs built on the custom graph, keeping its mapping, grid tables,
// points, mouse handling and events and drawing differently:
//
// wxtyCompressorGraph shows the static curve of a compressor or expander
// channel, output over input level in dB: two straight segments joined by a
// rounded knee, from five value pairs per curve (below-threshold start and
// end, knee control point, above-threshold start and end), clipped to the
// plot, with up to two unframed points in the curves' tints and axis titles.
//
// wxtyLfoGraph shows one waveform period: curve 0 on the plain face, with no
// grid, frame, points or second curve (the points still take the mouse).

#include "widgets/wxtyCustomGraph.h"

class wxtyCompressorGraph : public wxtyCustomGraph {
public:
    wxtyCompressorGraph(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos, const wxSize& size,
                        double xMin, double xMax, double yMin, double yMax, long style, int xAxisMode, int yAxisMode,
                        int cornerRadius, int margin);

    // Shows or hides curve 0 with point 0 and curve 1 with point 1; repaints.
    void SetCurvesVisible(bool first, bool second);
    bool IsCurveVisible(int which) const { return which == 0 ? m_firstShown : which == 1 && m_secondShown; }

protected:
    // Move to pair 0, line to pair 1, a quadratic curve through the control
    // pair 2 to pair 3, line to pair 4; nothing with fewer than five pairs.
    void DrawCurve(wxGraphicsContext& gc, const Curve& curve, const wxColour& colour) override;
    void DrawGraph(wxGraphicsContext& gc) override;

private:
    bool m_firstShown = true;
    bool m_secondShown = true;

    wxDECLARE_ABSTRACT_CLASS(wxtyCompressorGraph);
};

class wxtyLfoGraph : public wxtyCustomGraph {
public:
    wxtyLfoGraph(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos, const wxSize& size,
                 double xMin, double xMax, double yMin, double yMax, long style, int xAxisMode, int yAxisMode,
                 int cornerRadius, int margin);

protected:
    // Curve 0 in red on the face, through the custom graph's polyline.
    void DrawGraph(wxGraphicsContext& gc) override;

private:
    wxDECLARE_ABSTRACT_CLASS(wxtyLfoGraph);
};
