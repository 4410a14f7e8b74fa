// The paint cache draws what the drawing would, and draws afresh only when
// its key, size or scale changes.

#include "widgets/PaintCache.h"
#include "widgets/RenderTarget.h"

#include <gtest/gtest.h>
#include <wx/image.h>

#include <string>

namespace {

void drawMarks(wxGraphicsContext& gc) {
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(wxColour(200, 30, 30)));
    gc.DrawRectangle(2, 2, 10, 6);
    gc.SetBrush(wxBrush(wxColour(30, 30, 200)));
    gc.DrawRectangle(20, 4, 6, 6);
}

wxImage throughCache(PaintCache& cache, const std::string& key, double scale = 1) {
    return renderToImage({60, 20}, [&](wxGraphicsContext& gc) {
        gc.SetPen(*wxTRANSPARENT_PEN);
        gc.SetBrush(*wxWHITE_BRUSH);
        gc.DrawRectangle(0, 0, 60, 20);
        cache.render(gc, wxRect(10, 5, 30, 12), scale, key, drawMarks);
    });
}

TEST(PaintCache, DrawsWhatTheDrawingDrawsAtItsPlace) {
    PaintCache cache;
    const wxImage cached = throughCache(cache, "a");
    const wxImage direct = renderToImage({60, 20}, [](wxGraphicsContext& gc) {
        gc.SetPen(*wxTRANSPARENT_PEN);
        gc.SetBrush(*wxWHITE_BRUSH);
        gc.DrawRectangle(0, 0, 60, 20);
        gc.Translate(10, 5);
        drawMarks(gc);
    });
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 60; ++x) {
            ASSERT_EQ(wxColour(cached.GetRed(x, y), cached.GetGreen(x, y), cached.GetBlue(x, y)),
                      wxColour(direct.GetRed(x, y), direct.GetGreen(x, y), direct.GetBlue(x, y)))
                << x << ", " << y;
        }
    }
}

TEST(PaintCache, DrawsAfreshOnlyWhenKeySizeOrScaleChange) {
    PaintCache cache;
    throughCache(cache, "a");
    throughCache(cache, "a");
    EXPECT_EQ(cache.drawings(), 1);
    throughCache(cache, "b");
    EXPECT_EQ(cache.drawings(), 2);
    throughCache(cache, "b", 2);
    EXPECT_EQ(cache.drawings(), 3);
    cache.invalidate();
    throughCache(cache, "b", 2);
    EXPECT_EQ(cache.drawings(), 4);
    // A drawing at twice the scale still lands on the same pixels.
    const wxImage scaled = throughCache(cache, "b", 2);
    EXPECT_EQ(wxColour(scaled.GetRed(15, 9), scaled.GetGreen(15, 9), scaled.GetBlue(15, 9)), wxColour(200, 30, 30));
    EXPECT_EQ(wxColour(scaled.GetRed(5, 9), scaled.GetGreen(5, 9), scaled.GetBlue(5, 9)), *wxWHITE);
}

}  // namespace
