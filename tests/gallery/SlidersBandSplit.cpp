// The band split displays of the "sliders" page: a new display, split mode
// with no, one, two and four split points, and centre mode with ten octave
// centres and with three wide bands.

#include "GalleryPages.h"
#include "ui/AppearanceManager.h"
#include "widgets/wxtyBandSplitDisplay.h"

#include <wx/sizer.h>

#include <vector>

namespace orvel::gallery {

namespace {

// As the model-250 editor makes it: 530 x 50, created over 20..20000 Hz
// and then set to 20..22000 Hz.
wxtyBandSplitDisplay* display(wxWindow* page, const wxColour& face, double upper) {
    auto* made = new wxtyBandSplitDisplay(page, wxID_ANY, wxDefaultPosition, wxSize(530, 50), 0, 20, 20000);
    made->SetBackgroundColour(face);
    made->SetRange(20, upper);
    return made;
}

}  // namespace

void buildSlidersBandSplit(wxWindow* page, wxSizer* sizer) {
    const bool dark = AppearanceManager::getInstance().isDarkMode();
    const wxColour face = dark ? wxColour(50, 50, 50) : wxColour(70, 70, 70);

    auto* fresh = new wxBoxSizer(wxVERTICAL);
    fresh->Add(display(page, face, 20000));
    sizer->Add(labelled(page, "Band split display as made: ten centres from 98 Hz, 20..20000 Hz", fresh), 0, wxALL, 8);

    auto* split = new wxBoxSizer(wxVERTICAL);
    const std::vector<double> points[] = {{}, {100}, {250, 2500}, {80, 400, 2500, 8000}};
    for (const std::vector<double>& list : points) {
        wxtyBandSplitDisplay* made = display(page, face, 22000);
        made->m_centreMode = false;
        made->SetSplitFrequencies(list);
        split->Add(made, 0, wxBOTTOM, 4);
    }
    sizer->Add(labelled(page, "Split mode, 20..22000 Hz: no split point, 100, 250 and 2500, four points", split), 0,
               wxALL, 8);

    auto* centres = new wxBoxSizer(wxVERTICAL);
    wxtyBandSplitDisplay* octaves = display(page, face, 22000);
    octaves->SetSplitFrequencies({30, 60, 120, 240, 480, 960, 1920, 3840, 7680, 15000});
    centres->Add(octaves, 0, wxBOTTOM, 4);
    wxtyBandSplitDisplay* wide = display(page, face, 22000);
    wide->SetSplitFrequencies({200, 1500, 6000});
    centres->Add(wide, 0, wxBOTTOM, 4);
    sizer->Add(labelled(page, "Centre mode, 20..22000 Hz: ten octave centres 30..15000, three centres 200, 1500, 6000",
                        centres),
               0, wxALL, 8);
}

}  // namespace orvel::gallery
