#include "widgets/wxtyImageButton.h"

#include "widgets/CustomControlEvents.h"

#include <wx/bitmap.h>
#include <wx/dcbuffer.h>

#include <memory>

wxIMPLEMENT_ABSTRACT_CLASS(wxtyImageButton, wxWindow);

// clang-format off
wxBEGIN_EVENT_TABLE(wxtyImageButton, wxWindow)
    EVT_PAINT(wxtyImageButton::OnPaint)
    EVT_LEFT_DOWN(wxtyImageButton::OnLeftDown)
    EVT_LEFT_UP(wxtyImageButton::OnLeftUp)
    EVT_MOTION(wxtyImageButton::OnMotion)
    EVT_LEAVE_WINDOW(wxtyImageButton::OnLeave)
wxEND_EVENT_TABLE();
// clang-format on

namespace {
// Takes `image` into `slot`, deleting what the slot held unless it is the
// same picture handed in again.
void replaceImage(wxImage*& slot, wxImage* image) {
    if (slot != image) {
        delete slot;
        slot = image;
    }
}

}  // namespace

wxtyImageButton::wxtyImageButton(wxWindow* parent, wxWindowID id, const wxBitmap& /*bitmap*/, const wxPoint& pos,
                                 const wxSize& size, long style)
    : wxWindow(parent, id, pos, size, style, "panel") {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
}

wxtyImageButton::~wxtyImageButton() {
    delete m_image;
    delete m_highlightedImage;
    delete m_pressedImage;
    delete m_disabledImage;
}

void wxtyImageButton::SetImage(wxImage* image, bool deleteOld) {
    if (deleteOld) {
        replaceImage(m_image, image);
    } else {
        m_image = image;
    }
    Refresh();
}

void wxtyImageButton::SetHighlightedImage(wxImage* image) {
    replaceImage(m_highlightedImage, image);
    Refresh();
}

void wxtyImageButton::SetPressedImage(wxImage* image) {
    replaceImage(m_pressedImage, image);
    Refresh();
}

void wxtyImageButton::SetDisabledImage(wxImage* image) {
    replaceImage(m_disabledImage, image);
    Refresh();
}

bool wxtyImageButton::Enable(bool enable) {
    // Unchanged, nothing to repaint: refreshes set every control each poll.
    const bool changed = wxWindow::Enable(enable);
    if (changed) {
        Refresh();
    }
    return changed;
}

void wxtyImageButton::Render(wxGraphicsContext& gc) {
    if (m_image == nullptr) {
        return;
    }
    const wxImage* picture = m_image;
    if (!IsEnabled() && m_disabledImage != nullptr) {
        picture = m_disabledImage;
    } else if (m_pressed && m_pressedImage != nullptr) {
        picture = m_pressedImage;
    } else if (m_highlighted && m_highlightedImage != nullptr) {
        picture = m_highlightedImage;
    }

    const wxSize client = GetClientSize();
    gc.SetInterpolationQuality(wxINTERPOLATION_BEST);
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(GetParent()->GetBackgroundColour()));
    gc.DrawRectangle(0, 0, client.x, client.y);

    // Pictures are loaded at the window's content scale, so one picture pixel
    // lands on one screen pixel.
    // A picture whose file was missing is empty: the toolkit would assert on
    // it (a modal dialog in the middle of a paint), so only the ground shows.
    if (!picture->IsOk()) {
        return;
    }
    const double scale = GetContentScaleFactor();
    gc.Scale(1.0 / scale, 1.0 / scale);
    gc.DrawBitmap(wxBitmap(*picture), 0, 0, client.x * scale, client.y * scale);
}

void wxtyImageButton::OnPaint(wxPaintEvent& /*event*/) {
    wxAutoBufferedPaintDC dc(this);
    const std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    if (gc) {
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        Render(*gc);
    }
}

void wxtyImageButton::OnLeftDown(wxMouseEvent& event) {
    m_pressed = true;
    Refresh();
    event.Skip();
}

void wxtyImageButton::OnLeftUp(wxMouseEvent& event) {
    if (m_pressed && IsEnabled()) {
        m_pressed = false;
        Refresh();
        raiseControlEvent(*this, wxEVT_BUTTON);
    }
    event.Skip();
}

void wxtyImageButton::OnMotion(wxMouseEvent& event) {
    const bool inside = GetRect().Contains(event.GetPosition() + GetPosition());
    if (inside != m_highlighted) {
        m_highlighted = inside;
        Refresh();
    }
    event.Skip();
}

void wxtyImageButton::OnLeave(wxMouseEvent& event) {
    m_highlighted = false;
    Refresh();
    event.Skip();
}
