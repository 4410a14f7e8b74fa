#include "GalleryPages.h"

#include <wx/sizer.h>

namespace orvel::gallery {

void buildSlidersDual(wxWindow* /*page*/, wxSizer* /*sizer*/) {}

}  // namespace orvel::gallery
