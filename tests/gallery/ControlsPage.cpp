// The "controls" page: the custom choices and toggles, the spin controls,
// the meters, the information icon and the more button.

#include "GalleryPages.h"

#include <wx/sizer.h>

namespace orvel::gallery {

void buildControlsChoice(wxWindow* page, wxSizer* sizer);
void buildControlsSpin(wxWindow* page, wxSizer* sizer);
void buildControlsMeters(wxWindow* page, wxSizer* sizer);

// Two columns, so the page fits a 1280 x 800 screen.
void buildControlsPage(wxWindow* page, wxSizer* sizer) {
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);
    buildControlsChoice(page, left);
    buildControlsSpin(page, left);
    auto* right = new wxBoxSizer(wxVERTICAL);
    buildControlsMeters(page, right);
    columns->Add(left, 0, wxRIGHT, 16);
    columns->Add(right);
    sizer->Add(columns);
}

}  // namespace orvel::gallery
