// The step sequencer and the EQ band sliders of the "sliders" page: a
// sequencer on its starting pattern with a ten-step sequence and its first
// steps moved to the ends of the range, and a row of band sliders from the
// bottom of their range to the top. Neither control has a
// look of its own when disabled, so none is shown disabled.

#include "GalleryPages.h"
#include "ui/AppearanceManager.h"
#include "widgets/wxtyCustomEQ.h"
#include "widgets/wxtyCustomSequencer.h"

#include <wx/sizer.h>

namespace orvel::gallery {

// Called by the "sliders" page.
void buildSlidersSequencer(wxWindow* page, wxSizer* sizer);

void buildSlidersSequencer(wxWindow* page, wxSizer* sizer) {
    const bool dark = AppearanceManager::getInstance().isDarkMode();
    const wxColour face = dark ? wxColour(50, 50, 50) : wxColour(70, 70, 70);
    const auto styled = [&](wxWindow* control) {
        control->SetBackgroundColour(face);
        control->SetForegroundColour(*wxWHITE);
        return control;
    };

    auto* sequencer =
        new wxtyCustomSequencer(page, wxID_ANY, "Sequencer", wxDefaultPosition, wxSize(340, 150), 0, 5, 0);
    sequencer->SetStepValue(0, 48);
    sequencer->SetStepValue(1, 0);
    sequencer->SetStepValue(2, 47);
    sequencer->SetStepValue(3, 1);
    for (int step = 10; step < wxtyCustomSequencer::kSteps; ++step) {
        sequencer->SetStepActive(step, false);
    }
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(styled(sequencer));
    sizer->Add(labelled(page, "Step sequencer: ten active steps (11 to 16 grey); steps 1 to 4 at 48, 0, 47, 1", row), 0,
               wxALL, 8);

    auto* bands = new wxBoxSizer(wxHORIZONTAL);
    for (int value : {-90, -45, 0, 30, 60, 90}) {
        bands->Add(styled(new wxtyCustomEQ(page, wxID_ANY, value, -90, 90, wxDefaultPosition, wxSize(50, 100), 0, 2)),
                   0, wxRIGHT, 6);
    }
    sizer->Add(labelled(page, "EQ band sliders, range -90 to 90: -90, -45, 0, 30, 60, 90", bands), 0, wxALL, 8);
}

}  // namespace orvel::gallery
