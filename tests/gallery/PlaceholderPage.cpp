// The cloud side of the preset pane while nobody is logged in.

#include "GalleryPages.h"
#include "cloud/ui/Placeholder.h"

#include <wx/sizer.h>

namespace orvel::gallery {

void buildPlaceholderPage(wxWindow* page, wxSizer* sizer) {
    auto* placeholder = new Placeholder(page, 10000, wxDefaultPosition, wxSize(420, 300), wxBORDER_NONE);
    placeholder->SetMinSize(wxSize(420, 300));
    sizer->Add(placeholder, 0, wxALL, 12);
}

}  // namespace orvel::gallery
