// The "sliders" page: the step sequencer, the EQ band sliders, the dual and
// single sliders and the band split display.

#include "GalleryPages.h"

namespace orvel::gallery {

void buildSlidersSequencer(wxWindow* page, wxSizer* sizer);
void buildSlidersDual(wxWindow* page, wxSizer* sizer);
void buildSlidersBandSplit(wxWindow* page, wxSizer* sizer);

void buildSlidersPage(wxWindow* page, wxSizer* sizer) {
    addTwoColumns(page, sizer, {&buildSlidersSequencer, &buildSlidersDual}, {&buildSlidersBandSplit});
}

}  // namespace orvel::gallery
