#pragma once
// The step sequencer display: 16 vertical bars, one per step, each filled
// amber from the bottom up to its value (0..48) and numbered below. The user
// sets a step by pressing on its bar and dragging (the top of the bar is the
// maximum), or steps the last pressed one with Up and Down; each raises
// wxEVT_CUSTOM_SEQUENCER_CHANGED (int: the step, extra long: its value).
// Steps beyond the sequence length are inactive: drawn grey, not pressable.
// The active steps are always a leading run, so the first inactive step ends
// the sequence for the mouse and grey fills every bar after it.

#include "widgets/PaintCache.h"

#include <wx/font.h>
#include <wx/graphics.h>
#include <wx/window.h>

#include <array>
#include <optional>

class wxtyCustomSequencer : public wxWindow {
public:
    static constexpr int kSteps = 16;
    static constexpr int kMaximum = 48;

    // `label` is kept, not drawn; `reserved` is kept, not used. The bars are
    // laid out for the client size now and do not follow later resizes.
    wxtyCustomSequencer(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos, const wxSize& size,
                        long style, int cornerRadius, int reserved);

    // Step 0..15 (others are ignored); values above the maximum store the
    // maximum. Raise no event.
    void SetStepValue(int step, int value);
    void SetStepActive(int step, bool active);
    // 0 and false for a step outside 0..15.
    int GetStepValue(int step) const;
    bool IsStepActive(int step) const;
    // The step the arrow keys move: the one pressed last, -1 before any press.
    int GetSelectedStep() const { return m_selected; }
    // The bar area of a step (empty outside 0..15).
    wxRect GetStepRect(int step) const;

    // The bar area of each step for a client size: an equal pitch of
    // (width - 3) / 16 from x 5, bars 5 pixels from the top and 25 short of
    // the bottom, where the step numbers go.
    static std::array<wxRect, kSteps> stepRects(wxSize client);
    // The value a mouse at height `y` gives a bar: its top is `maximum`, its
    // bottom 0, outside it the nearer end. Nothing for a bar without height.
    static std::optional<int> valueAt(int y, const wxRect& bar, int maximum);

    void Render(wxGraphicsContext& gc);

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnKeyDown(wxKeyEvent& event);

    // Stores the value the mouse at `y` gives `step`; when it changed,
    // repaints the bar and raises the event.
    void followMouse(int step, int y);
    void changeStep(int step, int value);
    void endDrag();
    void measureNumbers(wxGraphicsContext& gc);

    std::array<int, kSteps> m_values = {24, 12, 43, 10, 0, 9, 18, 44, 32, 31, 16, 48, 38, 34, 32, 24};
    std::array<bool, kSteps> m_active;
    int m_maximum = kMaximum;
    std::array<bool, kSteps> m_pressed{};
    wxString m_label;
    int m_cornerRadius;
    int m_reserved;
    std::array<wxRect, kSteps> m_stepRects;
    int m_selected = -1;

    // The widths of "1" .. "16" in m_measuredFont: measuring text lays it out
    // again, a good part of a paint, so it is done once per font.
    std::array<double, kSteps> m_numberWidths{};
    wxFont m_measuredFont;

    wxDECLARE_ABSTRACT_CLASS(wxtyCustomSequencer);
    wxDECLARE_EVENT_TABLE();
};
