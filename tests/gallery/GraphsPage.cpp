// The "graphs" page: the compressor and LFO graphs, a graph with logarithmic
// axes and draggable points, the status labels and the busy indicator.

#include "GalleryPages.h"

#include <wx/sizer.h>

namespace orvel::gallery {

void buildGraphsCurves(wxWindow* page, wxSizer* sizer);
void buildGraphsStatus(wxWindow* page, wxSizer* sizer);

// Two columns, so the page fits a 1280 x 800 screen.
void buildGraphsPage(wxWindow* page, wxSizer* sizer) {
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);
    buildGraphsCurves(page, left);
    auto* right = new wxBoxSizer(wxVERTICAL);
    buildGraphsStatus(page, right);
    columns->Add(left, 0, wxRIGHT, 16);
    columns->Add(right);
    sizer->Add(columns);
}

}  // namespace orvel::gallery
