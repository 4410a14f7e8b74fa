// The "graphs" page: the compressor and LFO graphs, a graph with logarithmic
// axes and draggable points, the status labels and the busy indicator.

#include "GalleryPages.h"

namespace orvel::gallery {

void buildGraphsCurves(wxWindow* page, wxSizer* sizer);
void buildGraphsStatus(wxWindow* page, wxSizer* sizer);

void buildGraphsPage(wxWindow* page, wxSizer* sizer) {
    addTwoColumns(page, sizer, {&buildGraphsCurves}, {&buildGraphsStatus});
}

}  // namespace orvel::gallery
