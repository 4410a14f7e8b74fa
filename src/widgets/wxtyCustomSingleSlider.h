#pragma once
// A horizontal or vertical slider with one thumb, optionally with a
// "+18dB" / "0dB" / "-18dB" scale beside its track. A press on the thumb
// grabs it; a press, a drag, Up or Down, and a double click (which returns
// the slider to the value it was created with) raise
// wxEVT_CUSTOM_SINGLE_SLIDER_CHANGED when they change the value.

#include "widgets/CustomControlEvents.h"
#include "widgets/GraphicsFontCache.h"

#include <wx/graphics.h>
#include <wx/timer.h>
#include <wx/window.h>

#include <optional>

class wxtyCustomSingleSlider : public wxWindow {
public:
    static constexpr int kHorizontal = 0;
    static constexpr int kVertical = 1;
    // Thumb styles: plain, or (on a vertical slider) the track moved to the
    // left with the dB scale drawn to its right.
    static constexpr int kPlainThumb = 0;
    static constexpr int kScaleThumb = 1;
    static constexpr int kKeyTimerId = 8001;
    static constexpr int kKeyTimerMs = 1000;

    // `orientation` 1 is vertical, anything else horizontal. The value is
    // clamped and kept as the start value a double click returns to. The
    // geometry follows the client size at construction. `reserved` has no
    // effect.
    wxtyCustomSingleSlider(wxWindow* parent, wxWindowID id, int value, int minimum, int maximum, const wxPoint& pos,
                           const wxSize& size, long style, int orientation, int thumbSize, int reserved);

    // Clamps into the range. The current value without `force` returns false
    // and changes nothing; otherwise stores, places the thumb, repaints and
    // returns true. Raises no event.
    bool SetValue(int value, bool force = false);
    int GetValue() const { return m_value; }
    int GetMin() const { return m_min; }
    int GetMax() const { return m_max; }
    // value / (maximum - minimum): the minimum is not subtracted, which the
    // editors' label formulas rely on.
    double GetValueRatio() const;
    // Places the track for the style from the current client size.
    void SetThumbStyle(int style);
    int GetThumbStyle() const { return m_thumbStyle; }
    bool Enable(bool enable = true) override;

    void Render(wxGraphicsContext& gc);

    // The slot the thumb runs in, for a client size; a vertical style other
    // than plain or scale gives nothing (the track stays where it was).
    static std::optional<wxRect> trackFor(wxSize client, int orientation, int thumbStyle, int thumbSize);
    // The thumb's square at `value` on `track`; a horizontal thumb is centred
    // on `centreY`.
    static wxRect thumbSquareFor(const wxRect& track, int centreY, int orientation, int thumbSize, int value,
                                 int minimum, int maximum);
    // The value under `position`, clamped into the range; nothing while the
    // track has no length (a window too small for it).
    static std::optional<int> valueAt(const wxRect& track, int orientation, wxPoint position, int minimum, int maximum);

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);
    void OnKeyTimer(wxTimerEvent& event);

    void endDrag();
    void drawScale(wxGraphicsContext& gc);

    int m_startValue;
    int m_thumbSize;
    wxRect m_square;
    wxRect m_track;
    wxPoint m_centre;
    bool m_dragging = false;
    int m_min;
    int m_max;
    int m_value;
    int m_orientation;
    int m_thumbStyle = kPlainThumb;
    wxTimer m_keyTimer;

    GraphicsFontCache m_scaleFont;

    wxDECLARE_ABSTRACT_CLASS(wxtyCustomSingleSlider);
    wxDECLARE_EVENT_TABLE();
};
