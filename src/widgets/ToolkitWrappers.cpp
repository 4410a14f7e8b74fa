/*
 * Makes each control by default-constructing its toolkit base and calling Create from the
 * wrapper's own constructor body. By then the object already has the wrapper's type, so virtual
 * calls made during Create reach the wrapper's overrides; wxtyStaticText depends on this. The
 * choice, the integer spin control, the label and the scrolled window add logic of their own,
 * while the others pass their arguments through unchanged.
 */
#include "widgets/ToolkitWrappers.h"

#include "formats/SaturatingCast.h"

wxtyButton::wxtyButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos, const wxSize& size,
                       long style, const wxValidator& validator, const wxString& name) {
    Create(parent, id, label, pos, size, style, validator, name);
}
wxtyButton::~wxtyButton() = default;

wxtyToggleButton::wxtyToggleButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                                   const wxSize& size, long style, const wxValidator& validator, const wxString& name) {
    Create(parent, id, label, pos, size, style, validator, name);
}
wxtyToggleButton::~wxtyToggleButton() = default;

wxtyChoice::wxtyChoice(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                       const wxArrayString& choices, long style, const wxValidator& validator, const wxString& name) {
    Create(parent, id, pos, size, choices, style, validator, name);
}
wxtyChoice::~wxtyChoice() = default;

// A caller cannot count on GetSelection() returning `n` afterwards: with focus the request is
// dropped, not queued, and a later call has to repeat it. With row 2 shown and no focus, 2 returns
// early and 3 reaches the toolkit.
void wxtyChoice::SetSelection(int n) {
    // HasFocus also counts the inner windows of the toolkit's composite choice.
    if (HasFocus()) {
        return;
    }
    // GTK re-sets the shown row and lays the window out again even for the
    // row it shows: a refresh from an unchanged block must cost nothing.
    if (n == GetSelection()) {
        return;
    }
    wxChoice::SetSelection(n);
}

wxtySlider::wxtySlider(wxWindow* parent, wxWindowID id, int value, int minValue, int maxValue, const wxPoint& pos,
                       const wxSize& size, long style, const wxValidator& validator, const wxString& name) {
    Create(parent, id, value, minValue, maxValue, pos, size, style, validator, name);
}
wxtySlider::~wxtySlider() = default;

// All three numbers are cut the same way, so an initial value within the real bounds stays within
// the whole ones: -2.9, 1.7 and 2.9 become -2, 1 and 2.
wxtySpinCtrl::wxtySpinCtrl(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                           const wxSize& size, long style, double minValue, double maxValue, double initial,
                           const wxString& name) {
    // Saturating, so a NaN or a huge bound cannot make the cut undefined.
    Create(parent, id, value, pos, size, style, orvel::truncToInt(minValue), orvel::truncToInt(maxValue),
           orvel::truncToInt(initial), name);
}
wxtySpinCtrl::~wxtySpinCtrl() = default;

wxtySpinCtrlDouble::wxtySpinCtrlDouble(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                                       const wxSize& size, long style, double minValue, double maxValue, double initial,
                                       double increment, const wxString& name) {
    Create(parent, id, value, pos, size, style, minValue, maxValue, initial, increment, name);
}
wxtySpinCtrlDouble::~wxtySpinCtrlDouble() = default;

wxtyStaticText::wxtyStaticText(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                               const wxSize& size, long style, const wxString& name, const wxColour& foreground) {
    // There is no native label yet, so the colour is only recorded in the window base for Create
    // to apply. The default wxNullColour is not valid and skips this.
    if (foreground.IsOk()) {
        wxWindowBase::SetForegroundColour(foreground);
    }
    // The flag must cover Create and nothing more: left set, later font and colour changes would
    // be stored without restyling the visible label.
    m_creating = true;
    Create(parent, id, label, pos, size, style, name);
    m_creating = false;
}
wxtyStaticText::~wxtyStaticText() = default;

// While it is made only the attribute is kept: the creation styles the label
// with all of them right after it took them from its parent.
bool wxtyStaticText::SetFont(const wxFont& font) {
    // An underlined or struck-through font is the label's markup as well.
    if (m_creating && !font.GetUnderlined() && !font.GetStrikethrough()) {
        return wxWindowBase::SetFont(font);
    }
    // Reached by every call after construction, and during it by fonts whose lines need markup.
    return wxStaticText::SetFont(font);
}

// Colour needs no markup, so unlike SetFont the flag alone decides.
bool wxtyStaticText::SetForegroundColour(const wxColour& colour) {
    return m_creating ? wxWindowBase::SetForegroundColour(colour) : wxStaticText::SetForegroundColour(colour);
}

wxtyTextCtrl::wxtyTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                           const wxSize& size, long style, const wxValidator& validator, const wxString& name) {
    Create(parent, id, value, pos, size, style, validator, name);
}
wxtyTextCtrl::~wxtyTextCtrl() = default;

wxtyPanel::wxtyPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                     const wxString& name) {
    Create(parent, id, pos, size, style, name);
}
wxtyPanel::~wxtyPanel() = default;

wxtyScrolledWindow::wxtyScrolledWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                       long style, const wxString& name) {
    // Must come before Create, which takes the style. One direction given is kept as it is:
    // wxVSCROLL alone stays vertical, while 0 gains both; other style bits are untouched.
    if ((style & (wxHSCROLL | wxVSCROLL)) == 0) {
        style |= wxHSCROLL | wxVSCROLL;
    }
    Create(parent, id, pos, size, style, name);
}
wxtyScrolledWindow::~wxtyScrolledWindow() = default;

// Sizers are not windows and have no Create step, so the base constructor takes the arguments
// directly.
wxtyFlexGridSizer::wxtyFlexGridSizer(int rows, int cols, int vgap, int hgap)
    : wxFlexGridSizer(rows, cols, vgap, hgap) {}
wxtyFlexGridSizer::~wxtyFlexGridSizer() = default;

wxtyBoxSizer::wxtyBoxSizer(int orient) : wxBoxSizer(orient) {}
wxtyBoxSizer::~wxtyBoxSizer() = default;
