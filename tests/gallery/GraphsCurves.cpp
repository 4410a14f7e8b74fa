#include "GalleryPages.h"

#include <wx/sizer.h>

namespace orvel::gallery {

void buildGraphsCurves(wxWindow* /*page*/, wxSizer* /*sizer*/) {}

}  // namespace orvel::gallery
