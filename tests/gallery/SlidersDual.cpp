// The dual and single sliders for the "sliders" page: dual sliders with the
// thumbs apart, linked on one value (two half discs), with the second thumb
// off, and disabled; single sliders horizontal and vertical, with thumb
// style 1 and its dB scale, and disabled.

#include "GalleryPages.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyCustomDualSlider.h"
#include "widgets/wxtyCustomSingleSlider.h"

#include <wx/panel.h>
#include <wx/sizer.h>

namespace orvel::gallery {

namespace {

const wxColour kThumb(0, 176, 240);
// The editors' dark ground, under the scale's white labels.
const wxColour kEditorGround(60, 60, 60);

// A control above its caption, as one cell of a row.
wxSizer* captioned(wxWindow* page, wxWindow* control, const wxString& caption) {
    auto* cell = new wxBoxSizer(wxVERTICAL);
    cell->Add(control, 0, wxALIGN_CENTER_HORIZONTAL | wxBOTTOM, 4);
    cell->Add(new wxtyStaticText(page, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize, 0, "staticText"), 0,
              wxALIGN_CENTER_HORIZONTAL);
    return cell;
}

wxtyCustomDualSlider* dual(wxWindow* parent, int value0, int value1, bool linked, bool enabled) {
    auto* slider = new wxtyCustomDualSlider(parent, wxID_ANY, value0, 0, 254, wxDefaultPosition, wxSize(30, 120), 8, 2);
    slider->SetValue(1, value1);
    slider->SetLinked(linked);
    slider->Enable(enabled);
    return slider;
}

wxtyCustomSingleSlider* single(wxWindow* parent, int orientation, wxSize size, int value, bool enabled) {
    auto* slider = new wxtyCustomSingleSlider(parent, wxID_ANY, value, 0, 254, wxDefaultPosition, size,
                                              orientation == 1 ? 8 : 4, orientation, 15, 2);
    slider->SetForegroundColour(kThumb);
    slider->Enable(enabled);
    return slider;
}

}  // namespace

void buildSlidersDual(wxWindow* page, wxSizer* sizer) {
    auto* duals = new wxBoxSizer(wxHORIZONTAL);
    duals->Add(captioned(page, dual(page, 190, 60, true, true), "apart"), 0, wxRIGHT, 12);
    duals->Add(captioned(page, dual(page, 127, 127, true, true), "linked, equal"), 0, wxRIGHT, 12);
    duals->Add(captioned(page, dual(page, 90, 200, false, true), "thumb 2 off"), 0, wxRIGHT, 12);
    duals->Add(captioned(page, dual(page, 190, 60, true, false), "disabled"));
    sizer->Add(labelled(page, "Dual sliders", duals), 0, wxALL, 8);

    auto* singles = new wxBoxSizer(wxHORIZONTAL);
    singles->Add(captioned(page, single(page, 0, wxSize(90, 20), 60, true), "horizontal"), 0, wxRIGHT, 12);
    singles->Add(captioned(page, single(page, 1, wxSize(25, 110), 127, true), "vertical"), 0, wxRIGHT, 12);
    auto* ground = new wxPanel(page, wxID_ANY, wxDefaultPosition, wxSize(60, 116));
    ground->SetBackgroundColour(kEditorGround);
    wxtyCustomSingleSlider* scaled = single(ground, 1, wxSize(50, 100), 180, true);
    scaled->SetThumbStyle(1);
    scaled->SetPosition(wxPoint(5, 8));
    singles->Add(captioned(page, ground, "thumb style 1"), 0, wxRIGHT, 12);
    singles->Add(captioned(page, single(page, 0, wxSize(90, 20), 200, false), "disabled"));
    sizer->Add(labelled(page, "Single sliders", singles), 0, wxALL, 8);
}

}  // namespace orvel::gallery
