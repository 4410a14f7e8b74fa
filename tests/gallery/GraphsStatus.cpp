#include "GalleryPages.h"

#include <wx/sizer.h>

namespace orvel::gallery {

void buildGraphsStatus(wxWindow* /*page*/, wxSizer* /*sizer*/) {}

}  // namespace orvel::gallery
