/*
 * Draws and edits a bounded number in a small box, and handles the text field that opens over it
 * for typing. Drags, arrow keys and committed text meet in changeByUser, which clamps, stores,
 * repaints and raises the change event, while SetValue, SetMin and SetMax change the value without
 * raising it. A double click shows the inline field; Enter and focus loss both lead from there to
 * commitEntry, where typedNumber must accept the text before it can become the value. Painting
 * runs from OnPaint through Render to PaintCache, under a key built from what the drawing depends
 * on.
 */
#include "widgets/wxtyCustomSpin.h"

#include "formats/Interpolation.h"
#include "widgets/PaintCache.h"

#include <wx/dcbuffer.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <memory>
#include <string>

wxtyFocusableTextCtrl::wxtyFocusableTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                                             const wxSize& size, long style, const wxValidator& validator,
                                             const wxString& name)
    : wxTextCtrl(parent, id, value, pos, size, style, validator, name) {
    Bind(wxEVT_KILL_FOCUS, &wxtyFocusableTextCtrl::OnKillFocus, this, GetId());
}

// Focus events do not travel up to parents by themselves, so the field hands its own over. The
// event keeps the field's id and event object, by which wxtyCustomSpin tells it from a focus loss
// of its own.
void wxtyFocusableTextCtrl::OnKillFocus(wxFocusEvent& event) {
    if (wxWindow* parent = GetParent()) {
        parent->GetEventHandler()->ProcessEvent(event);
    }
    event.Skip();  // the native control needs its own focus-out as well
}

namespace {

std::optional<wxString>& separatorOverride() {
    static std::optional<wxString> separator;
    return separator;
}

// Typed text as a number: the point always, the locale's separator as well.
// Text that is not wholly a finite number gives nothing.
std::optional<double> typedNumber(wxString text) {
    // Only the ends are trimmed; a blank or other stray character inside the text still makes the
    // conversion fail.
    text.Trim(true).Trim(false);
    double number = 0;
    bool read = text.ToCDouble(&number);
    const wxString separator = typedDecimalSeparator();
    // The point form is tried first, so "1.5" reads the same in every locale. With "," as
    // separator, "1,5" fails there, becomes "1.5" and is read as 1.5, while "1.234,5" becomes
    // "1.234.5" and is refused: grouping marks are not supported.
    if (!read && !separator.empty() && separator != ".") {
        wxString pointed = text;
        pointed.Replace(separator, ".");
        read = pointed.ToCDouble(&number);
    }
    if (!read || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

}  // namespace

wxString typedDecimalSeparator() {
    if (separatorOverride()) {
        return *separatorOverride();
    }
    // This is the C library's locale, which stays at "C" with a point until something in the
    // process calls setlocale.
    const std::lconv* conventions = std::localeconv();
    return conventions != nullptr && conventions->decimal_point != nullptr ? wxString(conventions->decimal_point)
                                                                           : wxString(".");
}

void setTypedDecimalSeparatorOverride(std::optional<wxString> separator) { separatorOverride() = std::move(separator); }

wxIMPLEMENT_ABSTRACT_CLASS(wxtyCustomSpin, wxWindow);

// clang-format off
wxBEGIN_EVENT_TABLE(wxtyCustomSpin, wxWindow)
    EVT_PAINT(wxtyCustomSpin::OnPaint)
    EVT_LEFT_DOWN(wxtyCustomSpin::OnLeftDown)
    EVT_LEFT_UP(wxtyCustomSpin::OnLeftUp)
    EVT_MOTION(wxtyCustomSpin::OnMotion)
    EVT_KEY_DOWN(wxtyCustomSpin::OnKeyDown)
    EVT_LEFT_DCLICK(wxtyCustomSpin::OnLeftDoubleClick)
    EVT_KILL_FOCUS(wxtyCustomSpin::OnKillFocus)
    EVT_CHILD_FOCUS(wxtyCustomSpin::OnChildFocus)
    EVT_MOUSE_CAPTURE_LOST(wxtyCustomSpin::OnCaptureLost)
wxEND_EVENT_TABLE();
// clang-format on

wxtyCustomSpin::wxtyCustomSpin(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                               double minimum, double maximum, double increment, double displayLow, double displayHigh,
                               const wxString& unit, bool logarithmic)
    : wxWindow(parent, id, pos, size, style | wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE, ""),
      m_logarithmic(logarithmic),
      m_displayLow(displayLow),
      m_displayHigh(displayHigh),
      m_value(maximum),
      m_min(minimum),
      m_max(maximum),
      m_unit(unit),
      m_increment(increment) {
    // wxAutoBufferedPaintDC in OnPaint needs this style; it also stops the background from being
    // erased before each paint, which would flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
}

// Lower bound first, then the upper: well defined even while a caller has set
// the minimum above the maximum.
double wxtyCustomSpin::clamped(double value) const { return std::min(std::max(value, m_min), m_max); }

// NaN has to be turned away before clamping: its comparisons are all false, so it would come
// through clamped unchanged, differ from m_value and be stored.
bool wxtyCustomSpin::SetValue(double value) {
    if (std::isnan(value)) {
        return false;
    }
    const double result = clamped(value);
    if (result == m_value) {
        return false;
    }
    m_value = result;
    Refresh();
    return true;
}

// Only the moved end is checked here, so a range can be shifted in two calls. From 0..10 with
// value 10, SetMin(20) lifts the value to 20 and a following SetMax(30) leaves it there.
void wxtyCustomSpin::SetMin(double minimum) {
    m_min = minimum;
    if (m_value < m_min) {
        m_value = m_min;
    }
    Refresh();
}

void wxtyCustomSpin::SetMax(double maximum) {
    m_max = maximum;
    if (m_value > m_max) {
        m_value = m_max;
    }
    Refresh();
}

// The repaint is needed although the value stays, because the increment also decides how many
// decimals incrementText shows.
void wxtyCustomSpin::SetIncrement(double increment) {
    m_increment = increment;
    Refresh();
}

void wxtyCustomSpin::SetLabel(const wxString& unit) {
    if (unit == m_unit) {
        return;
    }
    m_unit = unit;
    Refresh();
}

// The format is handed exactly one double in GetDisplayText, so it must contain one floating-point
// conversion and no other.
void wxtyCustomSpin::SetFormat(const wxString& format) { m_format = format; }

bool wxtyCustomSpin::Enable(bool enable) {
    // Unchanged, nothing to repaint: refreshes set every control each poll.
    const bool changed = wxWindow::Enable(enable);
    if (changed) {
        Refresh();
    }
    return changed;
}

// Picks the decimals from the size of the increment: 0.5 gives one, 0.05 two and 0.005 three. From
// an increment of 1 up, the fraction is cut off and not rounded, so 7.9 shows as 7.
wxString wxtyCustomSpin::incrementText() const {
    if (m_increment >= 1) {
        return wxString::Format("%lld", static_cast<long long>(std::trunc(m_value)));
    }
    if (m_increment >= 0.1) {
        return wxString::Format("%.1f", m_value);
    }
    if (m_increment >= 0.01) {
        return wxString::Format("%.2f", m_value);
    }
    return wxString::Format("%.3f", m_value);
}

// The logarithmic form returns early and uses neither m_format nor the plus sign. Otherwise the
// sign goes on before the unit: a value of 3 with increment 1 and unit "dB" gives "+3 dB", and 0
// gives "0 dB".
wxString wxtyCustomSpin::GetDisplayText() const {
    const int steps = static_cast<int>(m_max);
    // A maximum below 1 leaves the taper no steps; the plain number is shown.
    if (m_logarithmic && steps != 0) {
        const int step = static_cast<int>(m_value) & 0xFF;
        const double shown = logInterpolate(step, steps, m_displayLow, m_displayHigh);
        return wxString::Format("%ld ", std::lround(shown)) + m_unit;
    }
    wxString text = m_format.empty() ? incrementText() : wxString::Format(m_format, m_value);
    if (m_unit == "dB" && m_value > 0) {
        text = "+" + text;
    }
    if (!m_unit.empty()) {
        text += " " + m_unit;
    }
    return text;
}

// The lambda holds the actual drawing and reads the live control; the code after it describes the
// same state as a key. Both must be changed together.
void wxtyCustomSpin::Render(wxGraphicsContext& target) {
    const auto draw = [&](wxGraphicsContext& gc) {
        const wxSize size = GetSize();
        const wxSize client = GetClientSize();
        const wxPoint origin = GetClientAreaOrigin();

        // The rounded frame leaves the corners uncovered, so they are first filled with the
        // parent's colour to blend in.
        gc.SetPen(*wxTRANSPARENT_PEN);
        gc.SetBrush(wxBrush(GetParent()->GetBackgroundColour()));
        gc.DrawRectangle(origin.x, origin.y, client.x, client.y);

        // The grey shape fills the whole window and the next one is inset by one pixel on each
        // side, which leaves a grey rim around the black outline.
        gc.SetBrush(*wxGREY_BRUSH);
        gc.DrawRoundedRectangle(0, 0, size.x, size.y, m_cornerRadius);

        gc.SetPen(*wxBLACK_PEN);
        gc.SetBrush(wxBrush(GetBackgroundColour()));
        gc.DrawRoundedRectangle(1, 1, size.x - 2, size.y - 2, 2);

        const wxColour colour = IsEnabled() ? GetForegroundColour() : wxColour(144, 144, 144);
        gc.SetFont(m_font.get(gc, GetFont(), colour));
        const wxString text = GetDisplayText();
        double tw = 0;
        double th = 0;
        gc.GetTextExtent(text, &tw, &th);
        // Halving in whole numbers keeps the text on whole pixels: a client width of 80 and a text
        // width of 31.6 give x = 40 - 15 = 25. The last term lifts the text by one pixel.
        gc.DrawText(text, client.x / 2 - static_cast<int>(tw) / 2, client.y / 2 - static_cast<int>(th) / 2 - 1);
    };
    // A spin's whole drawing is the same for every spin of one size, look and
    // shown value: it is drawn once for all of them and shown again until the
    // value it shows changes.
    const auto colour = [](const wxColour& c) { return c.GetAsString(wxC2S_HTML_SYNTAX).ToStdString() + "|"; };
    const wxPoint origin = GetClientAreaOrigin();
    const wxSize client = GetClientSize();
    const auto number = [](int n) { return std::to_string(n) + "|"; };
    // Whatever the drawing reads must appear in this key, or a spin could be shown an image made
    // for another look or state. Unit, format and value enter through the display text, which
    // comes last because it is free text and could itself contain the "|" that separates the other
    // parts.
    const std::string key = "spin|" + colour(GetParent()->GetBackgroundColour()) + colour(GetBackgroundColour()) +
                            colour(GetForegroundColour()) + GetFont().GetNativeFontInfoDesc().ToStdString() + "|" +
                            number(m_cornerRadius) + number(origin.x) + number(origin.y) + number(client.x) +
                            number(client.y) + number(IsEnabled()) + GetDisplayText().ToStdString(wxConvUTF8);
    // The last argument is true only when the client area covers the whole window, with no border
    // or offset.
    PaintCache::renderShared(target, wxRect(GetSize()), GetContentScaleFactor(), key, draw,
                             origin == wxPoint(0, 0) && client == GetSize());
}

// The paint DC is created even if no graphics context can be had, since a paint handler must
// always create one. The context is declared after it and so is destroyed first, before the buffer
// is copied to the screen.
void wxtyCustomSpin::OnPaint(wxPaintEvent& /*event*/) {
    wxAutoBufferedPaintDC dc(this);
    const std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    if (gc) {
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        Render(*gc);
    }
}

// The value is stored before the event goes out, so a handler that calls GetValue sees the new
// one. A handler may also call SetValue without starting another round, as that raises nothing. At
// a limit the clamped result equals the old value and no event is raised.
bool wxtyCustomSpin::changeByUser(double candidate) {
    const double result = clamped(candidate);
    if (std::isnan(result) || result == m_value) {
        return false;
    }
    m_value = result;
    Refresh();
    wxSpinDoubleEvent event(wxEVT_CUSTOM_SPIN_CHANGED);
    event.SetValue(m_value);
    event.SetInt(0);
    raiseControlEvent(*this, event);
    return true;
}

// With the proportional step, a value of 500 and an increment of 1 give 2^2.699, about 6.5,
// rounded up to 7 per pixel. Rounding up makes the step a whole number, at least 1 for a positive
// increment. A result too large for a double falls back to the increment.
double wxtyCustomSpin::dragStep() const {
    if (!proportionalDragStep || !(m_value > 0)) {
        return m_increment;
    }
    const double step = std::ceil(std::pow(2.0, std::log10(m_value)) * m_increment);
    return std::isfinite(step) ? step : m_increment;
}

// The capture keeps motion events coming while the pointer is outside this small box. Capturing a
// second time would trip a toolkit assertion, hence the test. The focus is taken so that the arrow
// keys work afterwards.
void wxtyCustomSpin::OnLeftDown(wxMouseEvent& event) {
    SetFocus();
    if (!HasCapture()) {
        CaptureMouse();
    }
    m_dragging = true;
    m_lastMouse = event.GetPosition();
    Refresh();
    event.Skip();
}

// Can be called with no drag under way. After a capture loss the window no longer holds the mouse,
// and releasing it then would be an error, so the capture is tested first.
void wxtyCustomSpin::endDrag() {
    m_dragging = false;
    if (HasCapture()) {
        ReleaseMouse();
    }
}

void wxtyCustomSpin::OnLeftUp(wxMouseEvent& event) {
    endDrag();
    event.Skip();
}

// Another window took the mouse (a popup, a dialog): no release will come
// here, so the drag ends now rather than on the next motion.
void wxtyCustomSpin::OnCaptureLost(wxMouseCaptureLostEvent& /*event*/) { endDrag(); }

// Screen y grows downwards, so old minus new makes an upward move positive: from y 50 to 47 with
// an increment of 0.5, the value rises by 1.5. The position is updated on every motion, even at a
// limit, so turning back takes effect at once.
void wxtyCustomSpin::OnMotion(wxMouseEvent& event) {
    if (m_dragging) {
        const int dy = m_lastMouse.y - event.GetPosition().y;
        m_lastMouse = event.GetPosition();
        changeByUser(m_value + dragStep() * dy);
    }
    event.Skip();
}

// The wxWANTS_CHARS style set in the constructor is what lets the arrow keys arrive here instead
// of being used for dialog navigation.
void wxtyCustomSpin::OnKeyDown(wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_UP) {
        changeByUser(m_value + m_increment);
    } else if (event.GetKeyCode() == WXK_DOWN) {
        changeByUser(m_value - m_increment);
    }
    event.Skip();
}

void wxtyCustomSpin::OnLeftDoubleClick(wxMouseEvent& event) {
    endDrag();  // the double click's first press started one
    event.Skip();
    if (m_logarithmic || noTextEntry) {
        return;
    }
    // The field gets the bare number, without unit, plus sign or custom format, because
    // typedNumber refuses text such as "3 dB".
    const wxString text = incrementText();
    // The field is created at the first double click and then only hidden and shown again, so the
    // two handlers are bound once. As a child window it is destroyed along with the spin.
    if (m_entry == nullptr) {
        m_entry = new wxtyFocusableTextCtrl(this, kEntryFieldId, text, wxDefaultPosition, GetSize(),
                                            wxTE_PROCESS_ENTER | wxTE_CENTRE, wxDefaultValidator, "text");
        Bind(wxEVT_TEXT_ENTER, &wxtyCustomSpin::OnEntryEnter, this, kEntryFieldId);
        // This handler is reached because wxtyFocusableTextCtrl passes its focus loss to the
        // parent.
        Bind(wxEVT_KILL_FOCUS, &wxtyCustomSpin::OnEntryFocusLost, this, kEntryFieldId);
    } else {
        // ChangeValue, unlike the control's SetValue, sends no text-changed event.
        m_entry->ChangeValue(text);
    }
    m_entry->Show();
    m_entry->SetFocus();
}

// Enter and the field's focus loss both end here. Hiding the focused field
// makes the toolkit take its focus away (on some platforms before Hide
// returns), and that focus loss arrives here too: the field is hidden by then,
// so one Enter commits once.
void wxtyCustomSpin::commitEntry() {
    if (m_entry == nullptr || !m_entry->IsShown()) {
        return;
    }
    const wxString text = m_entry->GetValue();
    m_entry->Hide();
    // Text that is not a number is dropped and the old value stays; a number outside the range is
    // clamped by changeByUser.
    if (const std::optional<double> number = typedNumber(text)) {
        changeByUser(*number);
    }
}

void wxtyCustomSpin::OnEntryEnter(wxCommandEvent& event) {
    commitEntry();
    event.Skip();  // editors may listen for Enter as well
}

void wxtyCustomSpin::OnEntryFocusLost(wxFocusEvent& event) {
    commitEntry();
    event.Skip();
}

// Opening the field moves the focus from the spin to it, and that loss must not hide it again,
// hence the GetWindow test. The field's own focus loss is passed up to here as well; the event
// object test leaves that one to OnEntryFocusLost.
void wxtyCustomSpin::OnKillFocus(wxFocusEvent& event) {
    if (m_entry != nullptr && m_entry->IsShown() && event.GetWindow() != m_entry && event.GetEventObject() == this) {
        m_entry->Hide();
    }
    event.Skip();
}

void wxtyCustomSpin::OnChildFocus(wxChildFocusEvent& event) { event.Skip(); }
