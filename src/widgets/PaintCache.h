#pragma once
// Keeps what part of a control drew as a bitmap, so that a repaint that
// changes nothing there costs one bitmap draw instead of its text and paths
// (laying out text is the dearest thing a control draws). The control says
// what the drawing depends on as a key; a different key, size or screen
// scale draws afresh. The bitmap is made at the screen's scale, so text stays
// sharp on high-density screens.
//
// Painting to a window, the drawing is kept where the window's paint goes (on
// X11 a pixmap in the display server), so a repaint is a copy there rather
// than the bitmap's pixels sent to the display again on every paint.

#include <wx/bitmap.h>
#include <wx/gdicmn.h>
#include <wx/graphics.h>

#include <functional>
#include <string>

class PaintCache {
public:
    PaintCache() = default;
    PaintCache(const PaintCache&) = delete;
    PaintCache& operator=(const PaintCache&) = delete;
    ~PaintCache();

    // Draws `draw` (in coordinates of `area`'s top-left corner) through the
    // cache into `gc` at `area`. `opaque`: the drawing covers all of `area`
    // with opaque paint first, so that showing it is a plain copy rather than
    // a blend with what is under it.
    void render(wxGraphicsContext& gc, const wxRect& area, double scale, const std::string& key,
                const std::function<void(wxGraphicsContext&)>& draw, bool opaque = false);
    // The next render draws afresh.
    void invalidate();
    // How many times the drawing was made (for tests).
    int drawings() const { return m_drawings; }

    // Like render, through a cache the whole program shares by `key`: for a
    // part that many controls draw alike (a hundred faces of one size and
    // colour are one drawing). The key must hold everything the drawing
    // depends on but the area's size and the scale, which it adds.
    static void renderShared(wxGraphicsContext& gc, const wxRect& area, double scale, const std::string& key,
                             const std::function<void(wxGraphicsContext&)>& draw, bool opaque = false);
    // Whether the caches are used (tests compare with them off, which draws
    // directly).
    static void setEnabled(bool enabled);

private:
    bool renderBySurface(wxGraphicsContext& gc, const wxRect& area, double scale, bool fresh, bool opaque,
                         const std::function<void(wxGraphicsContext&)>& draw);
    void renderByBitmap(wxGraphicsContext& gc, const wxRect& area, double scale, bool fresh,
                        const std::function<void(wxGraphicsContext&)>& draw);
    void dropSurface();

    wxBitmap m_bitmap;
    void* m_surface = nullptr;  // the drawing as a surface like the paint's target
    void* m_device = nullptr;   // the target's device the surface was made for
    int m_surfaceType = -1;     // and the target's kind
    bool m_opaque = false;
    std::string m_key;
    wxSize m_size;
    double m_scale = 0;
    int m_drawings = 0;
};
