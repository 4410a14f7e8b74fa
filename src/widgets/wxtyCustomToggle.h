#pragma once
// The program's on/off button: a rounded box with a centred label and a green
// inner panel while it is on. Every click flips it and raises
// wxEVT_CUSTOM_TOGGLE_CHANGED (1 on, 0 off).

#include "widgets/GraphicsFontCache.h"

#include <wx/graphics.h>
#include <wx/window.h>

class wxtyCustomToggle : public wxWindow {
public:
    wxtyCustomToggle(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos, const wxSize& size,
                     long style, int cornerRadius);

    // "\r\n" breaks the label into lines. The toolkit's window label is left
    // alone.
    void SetLabel(const wxString& label) override;
    wxString GetLabel() const override { return m_label; }
    // Raises no event.
    void SetValue(bool value);
    bool GetValue() const { return m_value; }
    // The same state again returns true without a repaint.
    bool Enable(bool enable = true) override;

    void Render(wxGraphicsContext& gc);

protected:
    // The label's lines with a little room inside the frame.
    wxSize DoGetBestSize() const override;

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnSkip(wxMouseEvent& event);

    wxString m_label;
    int m_radius;
    bool m_value = false;
    bool m_enabledState = true;

    GraphicsFontCache m_fonts[2];

    wxDECLARE_ABSTRACT_CLASS(wxtyCustomToggle);
    wxDECLARE_EVENT_TABLE();
};
