#pragma once
// A rotary knob with a sub-range: besides its value it carries a start and an
// end that mark part of its travel as a band on a ring around the body, with a
// round handle at each end. The user turns the value by dragging vertically,
// moves a handle by dragging it around the ring, steps the value or the last
// grabbed handle with the arrow keys, and clicks the link symbol below the
// knob to link or unlink it (what is linked is the editor's business).
//
// The "mapped value" is the value carried into the sub-range, start + (end -
// start) x value / (maximum - minimum); editors show it through
// GetMappedRatio. A second sub-range, hidden unless ShowRange2, is drawn on an
// inner ring in red.
//
// Value model, value box and body are the colour knob's (wxtyColorKnob),
// including the off state 255 on a knob whose maximum is 254. Unlike the
// colour knob it does not pause its editor's polling while dragged.

#include "widgets/GraphicsFontCache.h"

#include <wx/bitmap.h>
#include <wx/graphics.h>
#include <wx/pen.h>
#include <wx/spinctrl.h>
#include <wx/timer.h>
#include <wx/window.h>

// The spin events carry the knob's value (not the moved end); a handler reads
// the new start or end with GetRangeStart or GetRangeEnd.
wxDECLARE_EVENT(wxEVT_RANGE_KNOB_VALUE, wxSpinDoubleEvent);
wxDECLARE_EVENT(wxEVT_RANGE_KNOB_RANGE_START, wxSpinDoubleEvent);
wxDECLARE_EVENT(wxEVT_RANGE_KNOB_RANGE_END, wxSpinDoubleEvent);
wxDECLARE_EVENT(wxEVT_RANGE_KNOB_RANGE2_START, wxSpinDoubleEvent);
wxDECLARE_EVENT(wxEVT_RANGE_KNOB_RANGE2_END, wxSpinDoubleEvent);
// int: the new link state, 1 or 0.
wxDECLARE_EVENT(wxEVT_RANGE_KNOB_LINK, wxCommandEvent);

class wxtyRangeKnob : public wxWindow {
public:
    // Both sub-ranges start as [minimum, maximum]; the body's radius is the
    // whole part of `radius`. The value is stored as given.
    wxtyRangeKnob(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style, double minimum,
                  double maximum, double value, double radius);

    // Draws the first range's band, mapped part and handles in the red
    // scheme instead of the blue one. Set directly by the editor.
    bool m_alternateColours = false;

    // The colour knob's rule (off state, clamping, true whenever the value
    // differed); recomputes both mapped values. Raises no event.
    bool SetValue(double value);
    double GetValue() const { return m_value; }
    double GetMin() const { return m_min; }
    double GetMax() const { return m_max; }
    double GetValueRatio() const { return m_value / (m_max - m_min); }
    double GetMappedRatio() const { return m_mapped / (m_max - m_min); }
    // A base-10 integer becomes the value, unclamped, without recomputing the
    // mapped values and without a repaint; any other text is ignored.
    void SetValueFromString(const wxString& text);

    // Clamped into [minimum, maximum] and to the other end of the range;
    // false when the clamped value is the current one.
    bool SetRangeStart(double start);
    bool SetRangeEnd(double end);
    // Both clamped into [minimum, maximum], the end raised to the start.
    bool SetRange(double start, double end);
    double GetRangeStart() const { return m_start; }
    double GetRangeEnd() const { return m_end; }
    // Stored as given (the drag clamps before it calls them).
    bool SetRange2Start(double start);
    bool SetRange2End(double end);
    double GetRange2Start() const { return m_start2; }
    double GetRange2End() const { return m_end2; }

    void SetLinked(bool linked);
    bool IsLinked() const { return m_linked; }

    // With both ranges shown they take rings of 1.7 and 1.35 times the body
    // radius, with one shown 1.5.
    void ShowRange(bool show);
    void ShowRange2(bool show);

    void SetPointerColor(const wxColour& colour);
    // The handles keep their places until one of them next moves.
    void SetKnobRadius(double radius);
    void SetDragSensitivity(double sensitivity);
    void SetMin(double minimum);
    void SetMax(double maximum);

    bool Enable(bool enable = true) override;

    void Render(wxGraphicsContext& gc);

private:
    enum KeyTarget { kValue = 0, kStart = 1, kEnd = 2, kSecondRange = 3 };

    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnEnter(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnValueTimer(wxTimerEvent& event);

    bool anyDrag() const;
    void endDrag();
    void dragByAngle(const wxPoint& mouse);
    void dragVertically(int dy);
    double angleOf(double x) const;
    double bandAngle(double x) const;
    wxRect handleRect(double x, double ringFactor) const;
    void placeHandles();
    void fitRings();
    void updateMapped();
    struct DrawnRange {
        double ringFactor;
        double start;
        double end;
        double mapped;
        const wxRect& startHandle;
        const wxRect& endHandle;
        const wxColour& band;
        const wxColour& mappedColour;
        wxPen handleOutline;
    };
    wxRect ringSquare(double radius) const;
    void drawRange(wxGraphicsContext& gc, const DrawnRange& range);

    bool m_rangeShown = true;
    bool m_range2Shown = false;
    int m_pointerWidth = 2;
    int m_sweep = 270;
    int m_knobRadius;
    bool m_valueDragging = false;
    wxColour m_pointerColour = *wxBLACK;
    int m_lastY = 0;
    int m_keyTarget = kValue;
    double m_sensitivity = 1.0;
    double m_value;
    double m_min;
    double m_max;
    double m_start;
    double m_end;
    double m_mapped = 0;
    double m_start2;
    double m_end2;
    double m_mapped2 = 0;
    double m_ringFactor = 1.5;
    double m_ring2Factor = 1.5;
    wxTimer m_valueTimer;
    bool m_off = false;
    wxRect m_startHandle;
    wxRect m_endHandle;
    wxRect m_start2Handle;
    wxRect m_end2Handle;
    bool m_startDrag = false;
    bool m_endDrag = false;
    bool m_start2Drag = false;
    bool m_end2Drag = false;
    bool m_linked = false;
    wxBitmap m_linkOn;
    wxBitmap m_linkOff;
    bool m_hovered = false;
    wxRect m_linkRect;
    // The first range's handles follow the mouse around the centre; the
    // second range's always follow vertical movement.
    bool m_angleDrag = true;
    int m_cx = 0;
    int m_cy = 0;

    GraphicsFontCache m_fonts[1];

    wxDECLARE_ABSTRACT_CLASS(wxtyRangeKnob);
    wxDECLARE_EVENT_TABLE();
};
