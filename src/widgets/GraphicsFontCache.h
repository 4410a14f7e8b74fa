#pragma once
// A control's font as a graphics font, made once and reused by its paints.
// Making a graphics font from a toolkit font asks the display for the
// window's resolution, a round trip to the display server on every paint;
// a control keeps the font it made until its font or colour changes.

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/graphics.h>

class GraphicsFontCache {
public:
    const wxGraphicsFont& get(wxGraphicsContext& gc, const wxFont& font, const wxColour& colour) {
        if (m_made.IsNull() || m_renderer != gc.GetRenderer() || m_font != font || m_colour != colour) {
            m_made = gc.CreateFont(font, colour);
            m_renderer = gc.GetRenderer();
            m_font = font;
            m_colour = colour;
        }
        return m_made;
    }

private:
    wxGraphicsFont m_made;
    const wxGraphicsRenderer* m_renderer = nullptr;
    wxFont m_font;
    wxColour m_colour;
};
