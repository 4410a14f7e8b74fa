#pragma once
// Keeps what part of a control drew as a bitmap, so that a repaint that
// changes nothing there costs one bitmap draw instead of its text and paths
// (laying out text is the dearest thing a control draws). The control says
// what the drawing depends on as a key; a different key, size or screen
// scale draws afresh. The bitmap is made at the screen's scale, so text stays
// sharp on high-density screens.

#include <wx/bitmap.h>
#include <wx/gdicmn.h>
#include <wx/graphics.h>

#include <functional>
#include <string>

class PaintCache {
public:
    // Draws `draw` (in coordinates of `area`'s top-left corner) through the
    // cache into `gc` at `area`.
    void render(wxGraphicsContext& gc, const wxRect& area, double scale, const std::string& key,
                const std::function<void(wxGraphicsContext&)>& draw);
    // The next render draws afresh.
    void invalidate() { m_key.clear(), m_bitmap = wxBitmap(); }
    // How many times the drawing was made (for tests).
    int drawings() const { return m_drawings; }

private:
    wxBitmap m_bitmap;
    std::string m_key;
    wxSize m_size;
    double m_scale = 0;
    int m_drawings = 0;
};
