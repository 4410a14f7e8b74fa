#include "GalleryPages.h"

#include <wx/sizer.h>

namespace orvel::gallery {

void buildSlidersSequencer(wxWindow* /*page*/, wxSizer* /*sizer*/) {}

}  // namespace orvel::gallery
