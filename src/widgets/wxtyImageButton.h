#pragma once
// A picture button with separate pictures for the normal, highlighted (mouse
// over), pressed and disabled states, drawn at the screen's full resolution;
// it reports a click as wxEVT_BUTTON (int 0), like a native button. The
// button owns the pictures it holds and deletes them when replaced (except
// the normal picture, see SetImage) and when it is destroyed.

#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/window.h>

class wxtyImageButton : public wxWindow {
public:
    // `bitmap` is not used: the pictures are set afterwards.
    wxtyImageButton(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap, const wxPoint& pos, const wxSize& size,
                    long style);
    ~wxtyImageButton() override;

    // Takes `image` as the normal picture. The previous one is deleted only
    // when `deleteOld` is true; otherwise it stays with whoever else holds it.
    void SetImage(wxImage* image, bool deleteOld);
    // Take the picture of one state, deleting the one held before.
    void SetHighlightedImage(wxImage* image);
    void SetPressedImage(wxImage* image);
    void SetDisabledImage(wxImage* image);

    // Enables or disables the window and repaints.
    bool Enable(bool enable = true) override;

    // Nothing without a normal picture; otherwise the picture of the current
    // state (disabled, pressed, highlighted, normal: the first one set that
    // applies) over the parent's background, stretched over the client area.
    void Render(wxGraphicsContext& gc);

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);

    bool m_highlighted = false;
    bool m_pressed = false;
    wxImage* m_image = nullptr;
    wxImage* m_highlightedImage = nullptr;
    wxImage* m_pressedImage = nullptr;
    wxImage* m_disabledImage = nullptr;

    wxDECLARE_ABSTRACT_CLASS(wxtyImageButton);
    wxDECLARE_EVENT_TABLE();
};
