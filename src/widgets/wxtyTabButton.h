#pragma once
// A text label on a plain coloured rectangle that reports a click as
// wxEVT_BUTTON (int 0), like a native button. Its owner shows the selected
// tab by setting the button's background and foreground colours.

#include "widgets/ContentFit.h"
#include "widgets/GraphicsFontCache.h"

#include <wx/graphics.h>
#include <wx/window.h>

class wxtyTabButton : public wxWindow {
public:
    wxtyTabButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos, const wxSize& size,
                  long style);

    // Enables or disables the window and repaints.
    bool Enable(bool enable = true) override;

    // The face: the background colour over the client area, the label centred
    // in the foreground colour.
    void Render(wxGraphicsContext& gc);

protected:
    // The label with a little room around it.
    wxSize DoGetBestSize() const override;

private:
    // The font the label fits at (the window's own when there is room).
    const wxFont& labelFont();
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);

    bool m_pressed = false;
    wxString m_label;

    GraphicsFontCache m_fonts[1];
    orvel::fit::FittedFont m_fitted;

    wxDECLARE_ABSTRACT_CLASS(wxtyTabButton);
    wxDECLARE_EVENT_TABLE();
};
