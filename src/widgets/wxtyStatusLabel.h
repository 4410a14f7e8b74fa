#pragma once
// A read-out or state lamp: centred lines of text in a rounded box with a
// thin grey edge, filled with the label's own background colour, and a green
// outline while highlighted. The owner sets colours and font through the
// toolkit's own setters. Takes no input and raises no events.

#include "widgets/ContentFit.h"
#include "widgets/GraphicsFontCache.h"

#include <wx/graphics.h>
#include <wx/window.h>

class wxtyStatusLabel : public wxWindow {
public:
    wxtyStatusLabel(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos, const wxSize& size,
                    long style, int cornerRadius = 8);

    // "\r\n" (or either alone) breaks the text into lines; empty lines are
    // dropped. The toolkit's window label is left alone. A text that needs
    // more room than the label has grows it when a sizer places it (and its
    // page is laid out again); a label at a fixed place draws it smaller.
    void SetLabel(const wxString& label) override;
    // The text shown, as SetLabel gave it (line breaks included).
    wxString GetLabel() const override { return m_label; }
    // A lamp that changes its fill keeps a text colour that reads on it in
    // the dark appearance.
    bool SetBackgroundColour(const wxColour& colour) override;
    // Repaints only when the state changes.
    void SetHighlight(bool highlight);
    void SetCornerRadius(int radius);

    void Render(wxGraphicsContext& gc);

protected:
    // The lines with a little room around them; the label's own size while
    // it shows no text.
    wxSize DoGetBestSize() const override;

private:
    void OnPaint(wxPaintEvent& event);

    wxString m_label;
    bool m_highlight = false;
    int m_cornerRadius;

    GraphicsFontCache m_font;
    orvel::fit::FittedFont m_fitted;

    wxDECLARE_ABSTRACT_CLASS(wxtyStatusLabel);
    wxDECLARE_EVENT_TABLE();
};
