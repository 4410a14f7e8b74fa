#pragma once
// The program's numeric field: a small self-drawn box showing a number and an
// optional unit. The user changes it by dragging vertically (up increases), by
// the Up and Down keys, or by double-clicking and typing into an inline text
// field; each such change raises wxEVT_CUSTOM_SPIN_CHANGED. Optionally the box
// shows its raw value 0..maximum on a logarithmic scale (frequencies, times).

#include "widgets/CustomControlEvents.h"
#include "widgets/GraphicsFontCache.h"

#include <wx/graphics.h>
#include <wx/textctrl.h>
#include <wx/window.h>

#include <optional>

// A text control that also tells its parent when it loses the focus: the
// focus event goes unchanged to the parent's event handler.
class wxtyFocusableTextCtrl : public wxTextCtrl {
public:
    wxtyFocusableTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                          const wxSize& size, long style, const wxValidator& validator, const wxString& name);

private:
    void OnKillFocus(wxFocusEvent& event);
};

class wxtyCustomSpin : public wxWindow {
public:
    // The window id of the inline text field.
    static constexpr wxWindowID kEntryFieldId = 27099;

    // The value starts at `maximum`. With `logarithmic` the box shows
    // logInterpolate(value's low byte, maximum, displayLow, displayHigh)
    // rounded, and typed entry is off.
    wxtyCustomSpin(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style, double minimum,
                   double maximum, double increment, double displayLow, double displayHigh, const wxString& unit,
                   bool logarithmic);

    // Clamps into [minimum, maximum] (an infinite value becomes the nearer
    // limit); false when that leaves the value as it is (or for NaN),
    // otherwise stores, repaints and returns true. Raises no event.
    bool SetValue(double value);
    double GetValue() const { return m_value; }
    double GetMin() const { return m_min; }
    double GetMax() const { return m_max; }
    // Each moves one end of the range and pulls the value inside; repaints.
    void SetMin(double minimum);
    void SetMax(double maximum);
    // The step of a drag pixel and of an arrow key; also the decimals shown.
    void SetIncrement(double increment);
    // Replaces the unit text drawn after the number (the window's own label
    // is left alone); repaints.
    void SetLabel(const wxString& unit) override;
    // A printf format for the drawn number ("%.2f"), used in place of the
    // increment's decimals; empty restores them. The typed-entry field always
    // starts from the increment's decimals. No repaint.
    void SetFormat(const wxString& format);
    void SetValueFormat(const wxString& format) { SetFormat(format); }

    bool Enable(bool enable = true) override;

    // The text drawn in the box, unit included.
    wxString GetDisplayText() const;
    void Render(wxGraphicsContext& gc);

    // Set by editors whose value must not be typed: a double click then opens
    // no text field. Dragging and the keys still work.
    bool noTextEntry = false;
    // Set by editors for wide ranges (frequencies): one drag pixel then moves
    // the value by ceil(2^log10(value) * increment), larger steps for larger
    // values, instead of by the increment. At a value of 0 or below, where
    // the logarithm has no value, a pixel moves by the increment.
    bool proportionalDragStep = false;

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnChildFocus(wxChildFocusEvent& event);
    void OnEntryEnter(wxCommandEvent& event);
    void OnEntryFocusLost(wxFocusEvent& event);

    double clamped(double value) const;
    double dragStep() const;
    // Stores a changed value, repaints and raises the event; false when unchanged.
    bool changeByUser(double candidate);
    void endDrag();
    void commitEntry();
    wxString incrementText() const;

    bool m_logarithmic;
    double m_displayLow;
    double m_displayHigh;
    // The other controls of this family draw their outer frame with 5.
    int m_cornerRadius = 5;
    bool m_dragging = false;
    double m_value;
    double m_min;
    double m_max;
    wxString m_unit;
    double m_increment;
    wxPoint m_lastMouse;
    wxtyFocusableTextCtrl* m_entry = nullptr;
    wxString m_format;

    GraphicsFontCache m_font;

    wxDECLARE_ABSTRACT_CLASS(wxtyCustomSpin);
    wxDECLARE_EVENT_TABLE();
};

// The decimal separator of the current C locale, which typed numbers may use
// besides the point. Tests set another through the override (nullopt: the
// locale's again) instead of installing system locales.
wxString typedDecimalSeparator();
void setTypedDecimalSeparatorOverride(std::optional<wxString> separator);
