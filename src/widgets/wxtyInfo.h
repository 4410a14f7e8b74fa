#pragma once
// wxtyInfo is an information icon placed beside a control: a click shows its
// explanatory text in a message box. wxtyMoreButton is a tiny button of three
// dots, lit while the mouse is over it, that raises wxEVT_MORE_BUTTON_CLICKED
// on every press; the editor opens further settings in response.

#include <wx/bitmap.h>
#include <wx/graphics.h>
#include <wx/window.h>

class wxtyInfo : public wxWindow {
public:
    wxtyInfo(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
             const wxString& message);

    // The text of the next click; the icon looks the same.
    void SetMessage(const wxString& message);

    // The icon's picture stretched over the whole window.
    void Render(wxGraphicsContext& gc);

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);

    wxString m_message;
    wxBitmap m_picture;  // decoded on the first paint

    wxDECLARE_ABSTRACT_CLASS(wxtyInfo);
    wxDECLARE_EVENT_TABLE();
};

class wxtyMoreButton : public wxWindow {
public:
    wxtyMoreButton(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);

    // Three white dots on the control's background colour, under a white
    // veil (alpha 70) while the mouse is over the button.
    void Render(wxGraphicsContext& gc);

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnEnter(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);

    bool m_mouseOver = false;

    wxDECLARE_ABSTRACT_CLASS(wxtyMoreButton);
    wxDECLARE_EVENT_TABLE();
};
