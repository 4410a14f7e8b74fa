#include "widgets/wxtyImageView.h"

#include <wx/bitmap.h>
#include <wx/dcbuffer.h>

#include <memory>

wxIMPLEMENT_ABSTRACT_CLASS(wxtyImageView, wxWindow);

// clang-format off
wxBEGIN_EVENT_TABLE(wxtyImageView, wxWindow)
    EVT_PAINT(wxtyImageView::OnPaint)
wxEND_EVENT_TABLE();
// clang-format on

wxtyImageView::wxtyImageView(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : wxWindow(parent, id, pos, size, style, "panel") {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
}

wxtyImageView::~wxtyImageView() { delete m_image; }

void wxtyImageView::SetImage(wxImage* image) {
    if (image != m_image) {
        delete m_image;
        m_image = image;
    }
    Refresh();
}

void wxtyImageView::SetBackgroundWindow(wxWindow* window) { m_backgroundWindow = window; }

void wxtyImageView::Render(wxGraphicsContext& gc) {
    const wxSize client = GetClientSize();
    const wxWindow* backgroundWindow = m_backgroundWindow ? m_backgroundWindow.get() : GetParent();
    gc.SetInterpolationQuality(wxINTERPOLATION_BEST);
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(backgroundWindow->GetBackgroundColour()));
    gc.DrawRectangle(0, 0, client.x, client.y);

    if (m_image == nullptr || !m_image->IsOk()) {
        return;
    }
    const wxBitmap bitmap(*m_image);
    if (!bitmap.IsOk()) {
        return;
    }
    // Stretched to the client area whatever the picture's aspect ratio; one
    // picture pixel per screen pixel when it was made at the content scale.
    const double scale = GetContentScaleFactor();
    gc.BeginLayer(1.0);
    gc.Scale(1.0 / scale, 1.0 / scale);
    gc.DrawBitmap(bitmap, 0, 0, client.x * scale, client.y * scale);
    gc.EndLayer();
}

void wxtyImageView::OnPaint(wxPaintEvent& /*event*/) {
    wxAutoBufferedPaintDC dc(this);
    const std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    if (gc) {
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        Render(*gc);
    }
}
