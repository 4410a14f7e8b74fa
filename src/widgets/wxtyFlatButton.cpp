/*
 * Draws a flat outlined button that tints under the pointer and inverts its colours while pressed.
 * The mouse handlers only set m_pressed and m_highlighted and ask for a repaint; Render turns the
 * two flags into the look and makes them part of the PaintCache key. A left release that follows a
 * press raises wxEVT_BUTTON. The label is drawn in a font fitted to the client area.
 */
#include "widgets/wxtyFlatButton.h"

#include "widgets/ContentFit.h"
#include "widgets/CustomControlEvents.h"
#include "widgets/PaintCache.h"

#include <wx/dcbuffer.h>

#include <memory>
#include <string>

wxIMPLEMENT_ABSTRACT_CLASS(wxtyFlatButton, wxWindow);

namespace {

// Room between the label and the button's edge.
const wxSize kFlatLabelPadding(6, 3);

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(wxtyFlatButton, wxWindow)
    EVT_PAINT(wxtyFlatButton::OnPaint)
    EVT_LEFT_DOWN(wxtyFlatButton::OnLeftDown)
    EVT_LEFT_UP(wxtyFlatButton::OnLeftUp)
    EVT_MOTION(wxtyFlatButton::OnMotion)
    EVT_LEAVE_WINDOW(wxtyFlatButton::OnLeave)
wxEND_EVENT_TABLE();
// clang-format on

wxtyFlatButton::wxtyFlatButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                               const wxSize& size, long style)
    : wxWindow(parent, id, pos, size, style | wxFULL_REPAINT_ON_RESIZE, "panel"), m_label(label) {
    // OnPaint uses wxAutoBufferedPaintDC, which requires this background style.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
}

// The padding is taken off both sides, so a client width of 100 leaves 88 for the label; the
// height is passed in full. The label is wrapped in a one-element array because the fitting works
// on lines.
const wxFont& wxtyFlatButton::labelFont() {
    const wxSize client = GetClientSize();
    return m_fitted.get(*this, wxArrayString(1, &m_label), wxSize(client.x - 2 * kFlatLabelPadding.x, client.y),
                        GetFont());
}

// A measured size with either dimension left at the default of -1 is not usable, so the toolkit's
// own best size replaces it.
wxSize wxtyFlatButton::DoGetBestSize() const {
    const wxSize size = orvel::fit::labelSize(*this, m_label, kFlatLabelPadding);
    return size.IsFullySpecified() ? size : wxWindow::DoGetBestSize();
}

void wxtyFlatButton::Render(wxGraphicsContext& target) {
    const auto draw = [&](wxGraphicsContext& gc) {
        const wxSize client = GetClientSize();
        const wxSize size = GetSize();
        const wxColour foreground = GetForegroundColour();
        const wxColour background = GetParent()->GetBackgroundColour();

        // Fills the corners outside the rounded outline with the parent's colour, which also shows
        // through the button when it is not highlighted.
        gc.SetPen(*wxTRANSPARENT_PEN);
        gc.SetBrush(wxBrush(background));
        gc.DrawRectangle(0, 0, client.x, client.y);

        // A pen of width 2 spreads one pixel to each side of its path, so the rectangle is inset
        // by one pixel to keep the outline within the window.
        const wxPen outline(foreground, 2, wxPENSTYLE_SOLID);
        gc.SetPen(outline);
        if (m_highlighted) {
            // An alpha of 80 out of 255 lays the foreground colour over the background at roughly
            // a third of its strength.
            gc.SetBrush(wxBrush(wxColour(foreground.Red(), foreground.Green(), foreground.Blue(), 80)));
        } else {
            gc.SetBrush(*wxTRANSPARENT_BRUSH);
        }
        gc.DrawRoundedRectangle(1, 1, size.x - 2, size.y - 2, 5);

        gc.SetFont(m_fonts[0].get(gc, labelFont(), foreground));
        double tw = 0;
        double th = 0;
        gc.GetTextExtent(m_label, &tw, &th);
        const double x = client.x / 2 - tw * 0.5;
        const double y = client.y / 2 - th * 0.5 - 1;
        gc.DrawText(m_label, x, y);

        // The pressed look is painted over the normal one: a solid foreground fill, then the label
        // again at the same place in the background colour. A second font cache entry serves this
        // colour, so the two do not displace each other.
        if (m_pressed) {
            gc.SetBrush(wxBrush(foreground));
            gc.DrawRoundedRectangle(1, 1, size.x - 2, size.y - 2, 5);
            gc.SetFont(m_fonts[1].get(gc, labelFont(), background));
            gc.DrawText(m_label, x, y);
        }
    };
    // A button's whole drawing is the same for every button of one size, look,
    // state and label: it is drawn once for all of them.
    const auto colour = [](const wxColour& c) { return c.GetAsString(wxC2S_HTML_SYNTAX).ToStdString() + "|"; };
    const wxPoint origin = GetClientAreaOrigin();
    const wxSize client = GetClientSize();
    const auto number = [](int n) { return std::to_string(n) + "|"; };
    // The fitted font needs no entry of its own, since it follows from the base font, the client
    // size and the label, which are all here. The label stands last because it may contain the
    // separator.
    const std::string key = "flat-button|" + colour(GetParent()->GetBackgroundColour()) +
                            colour(GetForegroundColour()) + GetFont().GetNativeFontInfoDesc().ToStdString() + "|" +
                            number(origin.x) + number(origin.y) + number(client.x) + number(client.y) +
                            number(m_highlighted) + number(m_pressed) + m_label.ToStdString(wxConvUTF8);
    PaintCache::renderShared(target, wxRect(GetSize()), GetContentScaleFactor(), key, draw,
                             origin == wxPoint(0, 0) && client == GetSize());
}

// Creating the context can fail, in which case nothing is drawn. It is declared after the DC and
// destroyed before it, so the drawing is finished when the buffer is copied out.
void wxtyFlatButton::OnPaint(wxPaintEvent& /*event*/) {
    wxAutoBufferedPaintDC dc(this);
    const std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    if (gc) {
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        Render(*gc);
    }
}

void wxtyFlatButton::OnLeftDown(wxMouseEvent& event) {
    m_pressed = true;
    Refresh();
    event.Skip();
}

// The flag makes sure that a release whose press began elsewhere, with the pointer then moved onto
// the button, raises nothing.
void wxtyFlatButton::OnLeftUp(wxMouseEvent& event) {
    if (m_pressed) {
        raiseControlEvent(*this, wxEVT_BUTTON);
    }
    m_pressed = false;
    Refresh();
    event.Skip();
}

// GetRect is in the parent's coordinates and the event's position in the button's, so the button's
// position is added: for a button at (10, 20), a pointer at (5, 5) is tested as (15, 25). Motion
// events come in quick succession, so a repaint is requested only when the state changes.
void wxtyFlatButton::OnMotion(wxMouseEvent& event) {
    const bool inside = GetRect().Contains(event.GetPosition() + GetPosition());
    if (inside != m_highlighted) {
        m_highlighted = inside;
        Refresh();
    }
    event.Skip();
}

// Once the pointer has left, no further motion arrives to clear the highlight, so it is cleared
// here.
void wxtyFlatButton::OnLeave(wxMouseEvent& event) {
    m_highlighted = false;
    Refresh();
    event.Skip();
}
