/*
 * Draws two small custom controls and answers a left press on each, one by showing its message
 * through the shared prompter, the other by raising an event for its owner. A paint event builds a
 * buffered device context and a graphics context, then hands over to Render, which draws from the
 * window's current state. The hover handlers change only a flag and ask for a repaint.
 */
#include "widgets/wxtyInfo.h"

#include "base/Prompts.h"
#include "widgets/CustomControlEvents.h"
#include "widgets/InfoIconPng.h"
#include "widgets/PaintParts.h"

#include <wx/dcbuffer.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <memory>

wxIMPLEMENT_ABSTRACT_CLASS(wxtyInfo, wxWindow);
wxIMPLEMENT_ABSTRACT_CLASS(wxtyMoreButton, wxWindow);

// clang-format off
wxBEGIN_EVENT_TABLE(wxtyInfo, wxWindow)
    EVT_PAINT(wxtyInfo::OnPaint)
    EVT_LEFT_DOWN(wxtyInfo::OnLeftDown)
wxEND_EVENT_TABLE();

wxBEGIN_EVENT_TABLE(wxtyMoreButton, wxWindow)
    EVT_PAINT(wxtyMoreButton::OnPaint)
    EVT_LEFT_DOWN(wxtyMoreButton::OnLeftDown)
    EVT_ENTER_WINDOW(wxtyMoreButton::OnEnter)
    EVT_LEAVE_WINDOW(wxtyMoreButton::OnLeave)
wxEND_EVENT_TABLE();
// clang-format on

namespace {

// The PNG handler is registered only when none is present; wxImage owns it from then on. An
// undecodable picture gives an invalid bitmap, which Render tests for.
wxBitmap decodeInfoPicture() {
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) {
        wxImage::AddHandler(new wxPNGHandler);
    }
    wxLogNull quiet;  // a picture that fails to decode is drawn as nothing
    // The stream reads the array in place, and sizeof gives its length in bytes only because it is
    // an array and not a pointer.
    wxMemoryInputStream stream(kInfoIconPng, sizeof kInfoIconPng);
    const wxImage image(stream, wxBITMAP_TYPE_PNG);
    return image.IsOk() ? wxBitmap(image) : wxBitmap();
}

}  // namespace

wxtyInfo::wxtyInfo(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                   const wxString& message)
    : wxWindow(parent, id, pos, size, style | wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE, wxEmptyString),
      m_message(message) {
    // wxAutoBufferedPaintDC in OnPaint requires this background style.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
}

void wxtyInfo::SetMessage(const wxString& message) { m_message = message; }

void wxtyInfo::Render(wxGraphicsContext& gc) {
    const wxSize size = GetSize();
    paint::fillClientArea(*this, gc);
    // Decoding once and keeping the bitmap spares later paints the work; after a failure the
    // bitmap stays invalid and the next paint tries again.
    if (!m_picture.IsOk()) {
        m_picture = decodeInfoPicture();
    }
    if (m_picture.IsOk()) {
        gc.DrawBitmap(m_picture, 0, 0, size.x, size.y);
    }
}

void wxtyInfo::OnPaint(wxPaintEvent& /*event*/) {
    wxAutoBufferedPaintDC dc(this);
    const std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    if (gc) {
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        Render(*gc);
    }
}

void wxtyInfo::OnLeftDown(wxMouseEvent& /*event*/) { orvel::prompter().message(m_message, "Message", wxOK | wxCENTRE); }

wxtyMoreButton::wxtyMoreButton(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : wxWindow(parent, id, pos, size, style | wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE, wxEmptyString) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
}

void wxtyMoreButton::Render(wxGraphicsContext& gc) {
    const wxPoint origin = GetClientAreaOrigin();
    const wxSize client = GetClientSize();
    paint::fillClientArea(*this, gc);

    gc.SetBrush(wxBrush(GetBackgroundColour()));
    gc.DrawRoundedRectangle(origin.x, origin.y, client.x, client.y, 2);
    gc.SetBrush(*wxWHITE_BRUSH);
    // The dots are 2 wide, so one is subtracted to centre them: a client width of 20 gives cx 9,
    // with dots at 5, 9 and 13.
    const int cx = client.x / 2 - 1;
    const int cy = client.y / 2 - 1;
    for (const int x : {cx - 4, cx, cx + 4}) {
        gc.DrawEllipse(x, cy, 2, 2);
    }
    // Drawn last and one pixel inside each edge, the veil lightens the background while the white
    // dots stay white.
    if (m_mouseOver) {
        gc.SetBrush(wxBrush(wxColour(255, 255, 255, 70)));
        gc.DrawRoundedRectangle(origin.x + 1, origin.y + 1, client.x - 2, client.y - 2, 1);
    }
}

void wxtyMoreButton::OnPaint(wxPaintEvent& /*event*/) {
    wxAutoBufferedPaintDC dc(this);
    const std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    if (gc) {
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        Render(*gc);
    }
}

// Every press counts, also one whose release happens elsewhere.
void wxtyMoreButton::OnLeftDown(wxMouseEvent& /*event*/) { raiseControlEvent(*this, wxEVT_MORE_BUTTON_CLICKED); }

void wxtyMoreButton::OnEnter(wxMouseEvent& event) {
    m_mouseOver = true;
    Refresh();
    event.Skip();
}

void wxtyMoreButton::OnLeave(wxMouseEvent& event) {
    m_mouseOver = false;
    Refresh();
    event.Skip();
}
