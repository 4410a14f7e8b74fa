// The numeric fields for the "controls" page: whole numbers with a unit, one
// and two decimals, dB with its sign, a set number format, the logarithmic
// frequency display, one without typed entry, one with the proportional drag
// step, and a disabled one.

#include "GalleryPages.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyCustomSpin.h"

#include <wx/sizer.h>

namespace orvel::gallery {

namespace {

struct SpinSample {
    const char* caption;
    double minimum;
    double maximum;
    double increment;
    double low;
    double high;
    const char* unit;
    bool logarithmic;
    double value;
};

}  // namespace

// Called by the "controls" page.
void buildControlsSpin(wxWindow* page, wxSizer* sizer);

void buildControlsSpin(wxWindow* page, wxSizer* sizer) {
    const SpinSample samples[] = {
        {"Hz", 25, 275, 1, 1, 100, "Hz", false, 120},
        {"one decimal", 430, 450, 0.1, 1, 100, "Hz", false, 440},
        {"two decimals", 0, 10, 0.01, 1, 100, "", false, 2.5},
        {"+dB", -12, 12, 1, 1, 100, "dB", false, 3},
        {"log Hz", 0, 254, 1, 200, 2500, "Hz", true, 127},
        {"format %.2f", 0, 20, 1, 1, 100, "ms", false, 12},
        {"no typing", 0, 254, 1, 1, 100, "", false, 64},
        {"proportional", 20, 20000, 1, 1, 100, "Hz", false, 1000},
        {"disabled", 0, 254, 1, 1, 100, "Hz", false, 80},
    };
    auto* grid = new wxFlexGridSizer(2, 4, 12);
    for (const SpinSample& s : samples) {
        auto* spin = new wxtyCustomSpin(page, wxID_ANY, wxDefaultPosition, wxSize(60, 22), 0, s.minimum, s.maximum,
                                        s.increment, s.low, s.high, s.unit, s.logarithmic);
        spin->SetForegroundColour(*wxWHITE);
        spin->SetBackgroundColour(wxColour(82, 82, 82));
        spin->SetValue(s.value);
        const wxString caption(s.caption);
        if (caption == "format %.2f") {
            spin->SetFormat("%.2f");
        } else if (caption == "no typing") {
            spin->noTextEntry = true;
        } else if (caption == "proportional") {
            spin->proportionalDragStep = true;
        } else if (caption == "disabled") {
            spin->Enable(false);
        }
        grid->Add(spin, 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(new wxtyStaticText(page, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize, 0, "staticText"), 0,
                  wxALIGN_CENTER_VERTICAL);
    }
    sizer->Add(grid, 0, wxALL, 10);
}

}  // namespace orvel::gallery
