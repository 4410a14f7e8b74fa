/*
 * Passes each widget's construction arguments on to its toolkit base and adds the extra style bit
 * with a bitwise or, so a style that already holds the bit comes out unchanged; drawing and sizing
 * are left to the bases.
 */
#include "widgets/wxtyStaticBitmap.h"

wxtyStaticBitmap::wxtyStaticBitmap(wxWindow* parent, wxWindowID id, const wxBitmapBundle& bitmap, const wxPoint& pos,
                                   const wxSize& size, long style)
    : wxStaticBitmap(parent, id, bitmap, pos, size, style | kStaticBitmapExtraStyle, "staticBitmap") {}

wxtyStaticBitmap::~wxtyStaticBitmap() = default;

wxtyGenericStaticBitmap::wxtyGenericStaticBitmap(wxWindow* parent, wxWindowID id, const wxBitmapBundle& bitmap,
                                                 const wxPoint& pos, const wxSize& size, long style)
    : wxGenericStaticBitmap(parent, id, bitmap, pos, size, style | kStaticBitmapExtraStyle, "staticBitmap") {}

wxtyGenericStaticBitmap::~wxtyGenericStaticBitmap() = default;
