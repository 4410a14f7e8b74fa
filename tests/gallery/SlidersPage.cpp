// The "sliders" page: the step sequencer, the EQ band sliders, the dual and
// single sliders and the band split display.

#include "GalleryPages.h"

#include <wx/sizer.h>

namespace orvel::gallery {

void buildSlidersSequencer(wxWindow* page, wxSizer* sizer);
void buildSlidersDual(wxWindow* page, wxSizer* sizer);
void buildSlidersBandSplit(wxWindow* page, wxSizer* sizer);

// Two columns, so the page fits a 1280 x 800 screen.
void buildSlidersPage(wxWindow* page, wxSizer* sizer) {
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);
    buildSlidersSequencer(page, left);
    buildSlidersDual(page, left);
    auto* right = new wxBoxSizer(wxVERTICAL);
    buildSlidersBandSplit(page, right);
    columns->Add(left, 0, wxRIGHT, 16);
    columns->Add(right);
    sizer->Add(columns);
}

}  // namespace orvel::gallery
