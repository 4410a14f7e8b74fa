#pragma once
// The rotary knob of the device editors: a band in the knob's foreground
// colour on a grey ring open at the bottom, a shaded body with a pointer
// (225 degrees at the minimum, -45 at the maximum), five ticks, and while the
// user works it a small box with the value. Dragging up or down turns it one
// step per pixel; Up and Down step it by one. Each change the user makes
// raises wxEVT_COLOR_KNOB_CHANGED; while the button is held the polling of
// the enclosing editor is paused, so a device read never moves the knob under
// the user's hand.
//
// On a knob whose maximum is 254 the value 255 is the "off" state of a
// parameter that can be switched off: the pointer disappears until the user
// turns the knob again.

#include "widgets/GraphicsFontCache.h"
#include "widgets/KnobPlatform.h"

#include <wx/graphics.h>
#include <wx/spinctrl.h>
#include <wx/timer.h>
#include <wx/window.h>

// GetValue: the knob's value after the change.
wxDECLARE_EVENT(wxEVT_COLOR_KNOB_CHANGED, wxSpinDoubleEvent);

class wxtyColorKnob : public wxWindow {
public:
    // The value is stored as given: neither clamped nor taken as the off state.
    wxtyColorKnob(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style, double minimum,
                  double maximum, double value);

    // False when `value` equals the stored value. Otherwise 255 with a maximum
    // of exactly 254 switches the knob off; any other value switches it on and
    // is clamped into the range; repaints and returns true (also when clamping
    // stored the same value again). Raises no event.
    bool SetValue(double value);
    // The stored value, 255 while off.
    double GetValue() const { return m_value; }
    // value / (maximum - minimum): the minimum is not subtracted, which the
    // editors' label formulas rely on.
    double GetValueRatio() const { return m_value / (m_max - m_min); }
    // A base-10 integer becomes the value, unclamped and without a repaint;
    // any other text is ignored.
    void SetValueFromString(const wxString& text);

    double GetMin() const { return m_min; }
    double GetMax() const { return m_max; }
    // Each lowers the value into the new limit when it lies outside; repaints.
    void SetMax(double maximum);
    void SetMin(double minimum);
    // The small triangle at the top centre.
    void SetCenterMark(bool show);
    bool HasCenterMark() const { return m_centreMark; }

    // Body 0 outline, 1 knurled edge, 2 none, 3 shaded disc, 4 knurled edge
    // with a shaded disc. Ring 0 band on a grey ring; 1, 2, 3 a rounded panel
    // in the foreground colour showing its left, no, or right corners.
    void SetKnobStyle(int style);
    void SetRingStyle(int style);
    void SetKnurlColor(const wxColour& colour);
    void SetPointerColor(const wxColour& colour);
    void ShowTicks(bool show);
    void SetKnobRadius(double radius);
    // Value units per pixel of vertical drag.
    void SetDragSensitivity(double sensitivity);

    // Repaints (a disabled knob draws its band light grey), then enables.
    bool Enable(bool enable = true) override;

    void Render(wxGraphicsContext& gc);

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnValueTimer(wxTimerEvent& event);

    void endDrag();
    void pauseEditor(bool paused);
    wxColour groundColour() const;
    void drawRing(wxGraphicsContext& gc, double bodyRadius);
    void drawBody(wxGraphicsContext& gc, double bodyRadius, double pointerDegrees);
    void drawKnurl(wxGraphicsContext& gc, double pointerDegrees);
    void drawTicks(wxGraphicsContext& gc);

    int m_boxDepth = 0;
    int m_pointerWidth = 2;
    int m_sweep = 270;
    int m_knobRadius = 20;
    bool m_ticksShown = true;
    bool m_dragging = false;
    wxColour m_knurlColour = *wxBLACK;
    wxColour m_tickColour{100, 100, 100};
    wxColour m_pointerColour = *wxBLACK;
    int m_lastY = 0;
    double m_tickSpacing = 67.5;
    int m_knurlPoints = 96;
    double m_knurlPhaseStep = 0.7853975;
    double m_sensitivity = 1.0;
    double m_value;
    double m_min;
    double m_max;
    int m_bodyStyle = 3;
    int m_ringStyle = 0;
    wxTimer m_valueTimer;
    bool m_off = false;
    OsVersion m_os;
    bool m_centreMark = false;
    // The centre lies half the width below the top, leaving room above the
    // ring for the value box.
    int m_cx = 0;
    int m_cy = 0;

    GraphicsFontCache m_fonts[1];

    wxDECLARE_ABSTRACT_CLASS(wxtyColorKnob);
    wxDECLARE_EVENT_TABLE();
};
