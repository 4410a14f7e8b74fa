#include "GalleryPages.h"

#include <wx/sizer.h>

namespace orvel::gallery {

void buildSlidersBandSplit(wxWindow* /*page*/, wxSizer* /*sizer*/) {}

}  // namespace orvel::gallery
