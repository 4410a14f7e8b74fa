#pragma once
// A text button with a rounded outline in its foreground colour, tinted while
// the mouse is over it and filled while pressed; it reports a click as
// wxEVT_BUTTON (int 0), like a native button. Disabling it changes neither
// its drawing nor its clicks.

#include "widgets/ContentFit.h"
#include "widgets/GraphicsFontCache.h"

#include <wx/graphics.h>
#include <wx/window.h>

class wxtyFlatButton : public wxWindow {
public:
    wxtyFlatButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos, const wxSize& size,
                   long style);

    // The outline and label in the foreground colour over the parent's
    // background; the face tinted (alpha 80) while highlighted, filled with
    // the label in the parent's background colour while pressed.
    void Render(wxGraphicsContext& gc);

protected:
    // The label with room for the outline around it.
    wxSize DoGetBestSize() const override;

private:
    // The font the label fits at (the window's own when there is room).
    const wxFont& labelFont();
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);

    bool m_highlighted = false;
    bool m_pressed = false;
    wxString m_label;

    GraphicsFontCache m_fonts[2];
    orvel::fit::FittedFont m_fitted;

    wxDECLARE_ABSTRACT_CLASS(wxtyFlatButton);
    wxDECLARE_EVENT_TABLE();
};
