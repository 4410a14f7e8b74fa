#pragma once
// One picture stretched over the whole client area at the screen's full
// resolution, over the background colour of a chosen window (by default the
// parent) so that it blends into its surroundings. No input, no events.

#include "widgets/PaintCache.h"

#include <wx/bitmap.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/weakref.h>
#include <wx/window.h>

class wxtyImageView : public wxWindow {
public:
    wxtyImageView(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);
    ~wxtyImageView() override;

    // Deletes the picture held and takes `image` (null: none), then repaints.
    void SetImage(wxImage* image);
    // The window whose background colour fills the view; null means the
    // parent. Not owned; a window destroyed meanwhile counts as null. Does
    // not repaint.
    void SetBackgroundWindow(wxWindow* window);

    void Render(wxGraphicsContext& gc);

private:
    void OnPaint(wxPaintEvent& event);

    wxImage* m_image = nullptr;
    // m_image resampled to the client area's pixels, made at the first paint
    // after SetImage or a change of size.
    wxBitmap m_bitmap;
    // The same as the graphics renderer's bitmap, so a paint does not copy it.
    wxGraphicsBitmap m_graphicsBitmap;
    const wxGraphicsRenderer* m_graphicsRenderer = nullptr;
    wxWeakRef<wxWindow> m_backgroundWindow;
    PaintCache m_cache;  // the ground with the picture

    wxDECLARE_ABSTRACT_CLASS(wxtyImageView);
    wxDECLARE_EVENT_TABLE();
};
