#pragma once
// The gain slider of one graphic-equaliser band: a thin vertical track with a
// white rectangular thumb whose centre line sits at the value's height. The
// user drags the thumb (a press elsewhere moves nothing), steps it with Up
// and Down, or double-clicks to return to the value the slider was created
// with. Each change raises wxEVT_CUSTOM_EQ_CHANGED: by the mouse with the
// value as int; by a key or the double click with int 0 and the value as
// extra long.

#include <wx/graphics.h>
#include <wx/window.h>

#include <optional>

class wxtyCustomEQ : public wxWindow {
public:
    // The track is laid out for the client size now: from y 15 to 5 pixels
    // short of the bottom, 4 wide at the centre; it does not follow resizes.
    wxtyCustomEQ(wxWindow* parent, wxWindowID id, int value, int minimum, int maximum, const wxPoint& pos,
                 const wxSize& size, long style, int cornerRadius);

    // Clamps into [minimum, maximum]; false when that is the value already
    // and `force` is not set. Otherwise stores it, places the thumb, repaints
    // and returns true. Raises no event.
    bool SetValue(int value, bool force = false);
    int GetValue() const { return m_value; }

    wxRect GetTrackRect() const { return m_trackRect; }
    wxRect GetThumbRect() const { return m_thumbRect; }

    // The top of the 10-pixel thumb for a value on a track starting at y 15:
    // its centre line is at the value's height, the minimum at the bottom.
    // An empty range puts every value at the minimum.
    static int thumbTop(int value, int minimum, int maximum, int trackHeight);
    // The value a mouse at height `y` gives, clamped into the range; nothing
    // for a track without height.
    static std::optional<int> valueAt(int y, int minimum, int maximum, int trackHeight);

    void Render(wxGraphicsContext& gc);

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);

    // Moves to the value the mouse at `y` gives and raises the event when it
    // changed.
    void followMouse(int y);
    void endDrag();

    int m_cornerRadius;
    int m_defaultValue;
    wxRect m_thumbRect;
    wxRect m_trackRect;
    bool m_dragging = false;
    int m_minimum;
    int m_maximum;
    int m_value = 0;

    wxDECLARE_ABSTRACT_CLASS(wxtyCustomEQ);
    wxDECLARE_EVENT_TABLE();
};
