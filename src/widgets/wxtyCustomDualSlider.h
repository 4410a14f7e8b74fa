#pragma once
// A vertical slider with two thumbs on one track and one range, the maximum
// at the top. Thumb 0 (blue) is always there; thumb 1 (amber) shows and can
// be grabbed only while it is switched on with SetLinked(true). Two thumbs
// that overlap are drawn as half discs, thumb 0 the left half and thumb 1 the
// right, so that both stay visible and each can still be grabbed. While a
// thumb is dragged, and for a second after a key, a small box above the track
// shows the value. A press or drag that moves a thumb, and Up or Down moving
// thumb 0, raise wxEVT_CUSTOM_DUAL_SLIDER_CHANGED.

#include "widgets/CustomControlEvents.h"
#include "widgets/GraphicsFontCache.h"

#include <wx/graphics.h>
#include <wx/timer.h>
#include <wx/window.h>

#include <optional>

class wxtyCustomDualSlider : public wxWindow {
public:
    static constexpr int kThumbSize = 15;
    // The one-shot timer that keeps the value box up after a key.
    static constexpr int kValueTimerId = 8001;
    static constexpr int kValueBoxMs = 1000;

    // Both thumbs start at `value` (clamped), the second thumb switched off.
    // The geometry follows the client size at construction. `reserved` has no
    // effect.
    wxtyCustomDualSlider(wxWindow* parent, wxWindowID id, int value, int minimum, int maximum, const wxPoint& pos,
                         const wxSize& size, long style, int reserved);

    // Clamps into the range. The thumb's current value without `force`
    // returns false and changes nothing; otherwise stores, places the thumbs,
    // repaints and returns true. Raises no event. `thumb` is 0 or 1 (any
    // other returns false).
    bool SetValue(int thumb, int value, bool force = false);
    int GetValue(int thumb) const;
    int GetMin() const { return m_min; }
    int GetMax() const { return m_max; }
    // value / (maximum - minimum): the minimum is not subtracted, which the
    // editors' label formulas rely on.
    double GetValueRatio(int thumb) const;
    // Shows or hides thumb 1; its value stays as it is while hidden.
    void SetLinked(bool on);
    bool IsLinked() const { return m_linked; }
    bool Enable(bool enable = true) override;

    void Render(wxGraphicsContext& gc);
    const wxTimer& valueTimer() const { return m_valueTimer; }

    // The geometry for a client size `client`: the slot the thumbs run in,
    // and the square of a thumb at `value`.
    static wxRect trackFor(wxSize client);
    static wxRect thumbSquareFor(wxSize client, int value, int minimum, int maximum);
    // The value under the mouse's `y`, clamped into the range; nothing while
    // the track has no height (a window too small for it).
    static std::optional<int> valueAt(wxSize client, int y, int minimum, int maximum);

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);
    void OnValueTimer(wxTimerEvent& event);

    void placeThumbs();
    void endDrag();
    void drawThumb(wxGraphicsContext& gc, int thumb, const wxColour& fill);

    int m_thumbSize = kThumbSize;
    wxRect m_hit[2];
    wxRect m_square[2];
    wxRect m_track;
    int m_cx = 0;
    bool m_dragging[2] = {false, false};
    bool m_linked = false;
    bool m_merged = false;
    int m_min;
    int m_max;
    int m_values[2];
    wxTimer m_valueTimer;
    // The client size the geometry was made for.
    wxSize m_client;

    GraphicsFontCache m_font;

    wxDECLARE_ABSTRACT_CLASS(wxtyCustomDualSlider);
    wxDECLARE_EVENT_TABLE();
};
