#include "widgets/wxtyTabButton.h"

#include "widgets/ContentFit.h"
#include "widgets/CustomControlEvents.h"

#include <wx/dcbuffer.h>

#include <memory>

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

const wxFont& wxtyTabButton::labelFont() {
    const wxSize client = GetClientSize();
    return m_fitted.get(*this, wxArrayString(1, &m_label), wxSize(client.x - 2 * kTabLabelPadding.x, client.y),
                        GetFont());
}

wxSize wxtyTabButton::DoGetBestSize() const {
    const wxSize size = orvel::fit::labelSize(*this, m_label, kTabLabelPadding);
    return size.IsFullySpecified() ? size : wxWindow::DoGetBestSize();
}

void wxtyTabButton::Render(wxGraphicsContext& gc) {
    const wxSize client = GetClientSize();
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(GetBackgroundColour()));
    gc.DrawRectangle(0, 0, client.x, client.y);

    gc.SetFont(m_fonts[0].get(gc, labelFont(), GetForegroundColour()));
    double tw = 0;
    double th = 0;
    gc.GetTextExtent(m_label, &tw, &th);
    gc.DrawText(m_label, client.x / 2 - tw * 0.5, client.y / 2 - th * 0.5 + 1);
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
    event.Skip();
}

void wxtyTabButton::OnLeftUp(wxMouseEvent& event) {
    if (m_pressed) {
        raiseControlEvent(*this, wxEVT_BUTTON);
    }
    m_pressed = false;
    Refresh();
    event.Skip();
}
