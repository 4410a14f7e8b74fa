#include "widgets/wxtyImageView.h"

#include "widgets/PaintCache.h"

#include <wx/bitmap.h>
#include <wx/dcbuffer.h>

#include <memory>
#include <string>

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
    m_bitmap = wxBitmap();
    m_graphicsBitmap = wxGraphicsBitmap();
    Refresh();
}

void wxtyImageView::SetBackgroundWindow(wxWindow* window) { m_backgroundWindow = window; }

void wxtyImageView::Render(wxGraphicsContext& target) {
    const auto draw = [&](wxGraphicsContext& gc) {
        const wxSize client = GetClientSize();
        const wxWindow* backgroundWindow = m_backgroundWindow ? m_backgroundWindow.get() : GetParent();
        gc.SetInterpolationQuality(wxINTERPOLATION_BEST);
        gc.SetPen(*wxTRANSPARENT_PEN);
        gc.SetBrush(wxBrush(backgroundWindow->GetBackgroundColour()));
        gc.DrawRectangle(0, 0, client.x, client.y);

        if (m_image == nullptr || !m_image->IsOk()) {
            return;
        }
        // The picture is resampled once per size, in high quality, to the pixels
        // it covers, and then drawn pixel for pixel: stretching it with the best
        // filter on every paint cost more than the rest of a page together.
        const double scale = GetContentScaleFactor();
        const wxSize pixels(static_cast<int>(client.x * scale), static_cast<int>(client.y * scale));
        if (pixels.x <= 0 || pixels.y <= 0) {
            return;
        }
        if (!m_bitmap.IsOk() || m_bitmap.GetSize() != pixels) {
            m_bitmap = wxBitmap(m_image->Scale(pixels.x, pixels.y, wxIMAGE_QUALITY_HIGH));
            m_graphicsBitmap = wxGraphicsBitmap();
        }
        if (!m_bitmap.IsOk()) {
            return;
        }
        if (m_graphicsBitmap.IsNull() || m_graphicsRenderer != gc.GetRenderer()) {
            m_graphicsBitmap = gc.CreateBitmap(m_bitmap);
            m_graphicsRenderer = gc.GetRenderer();
        }
        gc.BeginLayer(1.0);
        gc.Scale(1.0 / scale, 1.0 / scale);
        gc.DrawBitmap(m_graphicsBitmap, 0, 0, pixels.x, pixels.y);
        gc.EndLayer();
    };
    // The ground with the picture is drawn once into the cache and shown from
    // it until the picture, its size or the ground changes: handing the
    // picture to the display on every paint cost most of a page of them.
    const wxSize client = GetClientSize();
    const double scale = GetContentScaleFactor();
    const wxSize pixels(static_cast<int>(client.x * scale), static_cast<int>(client.y * scale));
    const bool picture = m_image != nullptr && m_image->IsOk() && pixels.x > 0 && pixels.y > 0;
    if (picture && (!m_bitmap.IsOk() || m_bitmap.GetSize() != pixels)) {
        m_cache.invalidate();  // a new picture (SetImage drops the bitmap) or a new size
    }
    const wxWindow* backgroundWindow = m_backgroundWindow ? m_backgroundWindow.get() : GetParent();
    const std::string key =
        backgroundWindow->GetBackgroundColour().GetAsString(wxC2S_HTML_SYNTAX).ToStdString() + (picture ? "|p" : "");
    m_cache.render(target, wxRect(client), scale, key, draw, GetClientAreaOrigin() == wxPoint(0, 0));
}

void wxtyImageView::OnPaint(wxPaintEvent& /*event*/) {
    wxAutoBufferedPaintDC dc(this);
    const std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    if (gc) {
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        Render(*gc);
    }
}
