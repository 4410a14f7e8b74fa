#pragma once
// The program's bitmap widgets, over the toolkit's native and generic static
// bitmaps. Both add kStaticBitmapExtraStyle to the style they are given and
// take the window name "staticBitmap"; nothing else.

#include <wx/generic/statbmpg.h>
#include <wx/statbmp.h>

// Style bit 4, which the thumbnails of the hub cells, drag windows and the
// publish dialog are created with.
inline constexpr long kStaticBitmapExtraStyle = 1L << 4;

class wxtyStaticBitmap : public wxStaticBitmap {
public:
    wxtyStaticBitmap(wxWindow* parent, wxWindowID id, const wxBitmapBundle& bitmap, const wxPoint& pos,
                     const wxSize& size, long style);
    ~wxtyStaticBitmap() override;
};

class wxtyGenericStaticBitmap : public wxGenericStaticBitmap {
public:
    wxtyGenericStaticBitmap(wxWindow* parent, wxWindowID id, const wxBitmapBundle& bitmap, const wxPoint& pos,
                            const wxSize& size, long style);
    ~wxtyGenericStaticBitmap() override;
};
