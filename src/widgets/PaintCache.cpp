#include "widgets/PaintCache.h"

#include <wx/image.h>

#include <algorithm>
#include <cmath>
#include <memory>

void PaintCache::render(wxGraphicsContext& gc, const wxRect& area, double scale, const std::string& key,
                        const std::function<void(wxGraphicsContext&)>& draw) {
    if (area.width <= 0 || area.height <= 0) {
        return;
    }
    if (scale <= 0) {
        scale = 1;
    }
    if (!m_bitmap.IsOk() || key != m_key || area.GetSize() != m_size || scale != m_scale) {
        const int width = static_cast<int>(std::ceil(area.width * scale));
        const int height = static_cast<int>(std::ceil(area.height * scale));
        wxImage image(width, height);
        image.InitAlpha();
        std::fill_n(image.GetAlpha(), static_cast<std::size_t>(width) * height, 0);
        {
            const std::unique_ptr<wxGraphicsContext> cached(wxGraphicsContext::Create(image));
            if (!cached) {
                // No offscreen drawing here: draw directly, uncached.
                gc.PushState();
                gc.Translate(area.x, area.y);
                draw(gc);
                gc.PopState();
                return;
            }
            cached->SetAntialiasMode(wxANTIALIAS_DEFAULT);
            cached->Scale(scale, scale);
            draw(*cached);
        }  // the image holds the drawing once its context is gone
        m_bitmap = wxBitmap(image, -1, scale);
        m_key = key;
        m_size = area.GetSize();
        m_scale = scale;
        ++m_drawings;
    }
    gc.DrawBitmap(m_bitmap, area.x, area.y, area.width, area.height);
}
