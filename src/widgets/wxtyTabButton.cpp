/*
 * Paints a flat tab face and turns a left press followed by a release into a button event. Render
 * describes the look as a text key and passes it to PaintCache with the lambda that draws, so
 * anything new that the lambda reads has to join the key. The label is drawn in a font fitted to
 * the client area, while the best size is worked out from the label and its padding.
 */
#include "widgets/wxtyTabButton.h"

#include "widgets/ContentFit.h"
#include "widgets/CustomControlEvents.h"
#include "widgets/PaintCache.h"

#include <wx/dcbuffer.h>

#include <memory>
#include <string>

wxIMPLEMENT_ABSTRACT_CLASS(wxtyTabButton, wxWindow);

namespace {

// Room between the label and the button's edge.
const wxSize kTabLabelPadding(6, 3);

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(wxtyTabButton, wxWindow)
    EVT_PAINT(wxtyTabButton::OnPaint)
    EVT_LEFT_DOWN(wxtyTabButton::OnLeftDown)
    EVT_LEFT_UP(wxtyTabButton::OnLeftUp)
wxEND_EVENT_TABLE();
// clang-format on

wxtyTabButton::wxtyTabButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                             const wxSize& size, long style)
    : wxWindow(parent, id, pos, size, style | wxFULL_REPAINT_ON_RESIZE, "panel"), m_label(label) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
}

bool wxtyTabButton::Enable(bool enable) {
    // Unchanged, nothing to repaint: refreshes set every control each poll.
    const bool changed = wxWindow::Enable(enable);
    if (changed) {
        Refresh();
    }
    return changed;
}

// Only the sides lose padding: a client area of 100x25 leaves 88x25 for the label, which is passed
// as a single line.
const wxFont& wxtyTabButton::labelFont() {
    const wxSize client = GetClientSize();
    return m_fitted.get(*this, wxArrayString(1, &m_label), wxSize(client.x - 2 * kTabLabelPadding.x, client.y),
                        GetFont());
}

wxSize wxtyTabButton::DoGetBestSize() const {
    const wxSize size = orvel::fit::labelSize(*this, m_label, kTabLabelPadding);
    // A side left at -1 means the label gave no usable size, so the toolkit's own answer is taken.
    return size.IsFullySpecified() ? size : wxWindow::DoGetBestSize();
}

void wxtyTabButton::Render(wxGraphicsContext& target) {
    const auto draw = [&](wxGraphicsContext& gc) {
        const wxSize client = GetClientSize();
        gc.SetPen(*wxTRANSPARENT_PEN);
        gc.SetBrush(wxBrush(GetBackgroundColour()));
        gc.DrawRectangle(0, 0, client.x, client.y);

        gc.SetFont(m_fonts[0].get(gc, labelFont(), GetForegroundColour()));
        double tw = 0;
        double th = 0;
        gc.GetTextExtent(m_label, &tw, &th);
        // With a client area of 100x25 and a text of 40x15 the text starts at x = 50 - 20 = 30 and
        // y = 12 - 7.5 + 1 = 5.5; the integer division cuts half of 25 to 12.
        gc.DrawText(m_label, client.x / 2 - tw * 0.5, client.y / 2 - th * 0.5 + 1);
    };
    // A tab's whole drawing is the same for every tab of one size, look and
    // label: it is drawn once for all of them.
    const auto colour = [](const wxColour& c) { return c.GetAsString(wxC2S_HTML_SYNTAX).ToStdString() + "|"; };
    const wxPoint origin = GetClientAreaOrigin();
    const wxSize client = GetClientSize();
    const auto number = [](int n) { return std::to_string(n) + "|"; };
    const std::string key = "tab-button|" + colour(GetBackgroundColour()) + colour(GetForegroundColour()) +
                            GetFont().GetNativeFontInfoDesc().ToStdString() + "|" + number(origin.x) +
                            number(origin.y) + number(client.x) + number(client.y) + m_label.ToStdString(wxConvUTF8);
    PaintCache::renderShared(target, wxRect(GetClientSize()), GetContentScaleFactor(), key, draw,
                             origin == wxPoint(0, 0));
}

void wxtyTabButton::OnPaint(wxPaintEvent& /*event*/) {
    wxAutoBufferedPaintDC dc(this);
    const std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    if (gc) {
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        Render(*gc);
    }
}

void wxtyTabButton::OnLeftDown(wxMouseEvent& event) {
    m_pressed = true;
    Refresh();
    // Skipping lets the toolkit do its own handling of the press, such as giving the window the
    // focus.
    event.Skip();
}

void wxtyTabButton::OnLeftUp(wxMouseEvent& event) {
    // A release whose press began elsewhere raises nothing.
    if (m_pressed) {
        raiseControlEvent(*this, wxEVT_BUTTON);
    }
    m_pressed = false;
    Refresh();
    event.Skip();
}
