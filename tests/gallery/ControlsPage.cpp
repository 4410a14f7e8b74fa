// The "controls" page: the custom choices and toggles, the spin controls,
// the meters, the information icon and the more button.

#include "GalleryPages.h"

namespace orvel::gallery {

void buildControlsChoice(wxWindow* page, wxSizer* sizer);
void buildControlsSpin(wxWindow* page, wxSizer* sizer);
void buildControlsMeters(wxWindow* page, wxSizer* sizer);

void buildControlsPage(wxWindow* page, wxSizer* sizer) {
    addTwoColumns(page, sizer, {&buildControlsChoice, &buildControlsSpin}, {&buildControlsMeters});
}

}  // namespace orvel::gallery
