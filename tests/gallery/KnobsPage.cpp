// The "knobs" page: colour knobs in several colours at the minimum, the
// middle and the maximum, switched off and disabled, and inside static boxes;
// range knobs with the whole range, a sub-range, linked, in the red scheme,
// with both ranges, and disabled.

#include "GalleryPages.h"
#include "ui/AppearanceManager.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyRangeKnob.h"

#include <wx/sizer.h>
#include <wx/statbox.h>

#include <functional>

namespace orvel::gallery {

namespace {

// Makes a colour knob from 0 to `maximum`. The caller picks the maximum because the page uses both
// 254 and 255, and a value of 255 lies past the first but inside the second.
wxtyColorKnob* colourKnob(wxWindow* parent, const wxColour& colour, double maximum, double value) {
    auto* knob = new wxtyColorKnob(parent, wxID_ANY, wxDefaultPosition, wxSize(60, 50), wxBORDER_NONE, 0, maximum, 127);
    knob->SetValueFromString("127");
    // Set after the "127" above, so the caller's value is the last one the knob receives.
    knob->SetValue(value);
    knob->SetForegroundColour(colour);
    return knob;
}

// Makes a range knob from 0 to 254 and passes it to `setUp` once its value is set. `setUp` is
// called before this returns and is not kept. It must hold a function, since calling an empty
// std::function throws; a knob with nothing to change passes a lambda with an empty body.
wxtyRangeKnob* rangeKnob(wxWindow* parent, double value, const std::function<void(wxtyRangeKnob&)>& setUp) {
    auto* knob =
        new wxtyRangeKnob(parent, wxID_ANY, wxDefaultPosition, wxSize(75, 70), wxBORDER_NONE, 0, 254, 127, 21.62);
    knob->SetValueFromString("0");
    knob->SetValue(value);
    setUp(*knob);
    return knob;
}

}  // namespace

void buildKnobsPage(wxWindow* page, wxSizer* sizer) {
    const bool dark = AppearanceManager::getInstance().isDarkMode();
    const wxColour colours[] = {wxColour(0, 160, 60), wxColour(230, 120, 0), wxColour(40, 120, 220),
                                wxColour(200, 40, 40)};

    auto* values = new wxBoxSizer(wxHORIZONTAL);
    const double settings[] = {0, 64, 127, 254};
    // Colours and settings are paired by index, so both arrays need at least four entries: i = 2
    // gives the blue knob at 127.
    for (int i = 0; i < 4; ++i) {
        values->Add(colourKnob(page, colours[i], 254, settings[i]), 0, wxRIGHT, 8);
    }
    // One above the maximum of 254, which is how this page asks for the switched-off look.
    values->Add(colourKnob(page, colours[0], 254, 255), 0, wxRIGHT, 8);  // off
    auto* disabled = colourKnob(page, colours[1], 254, 180);
    disabled->Enable(false);
    values->Add(disabled, 0, wxRIGHT, 8);
    sizer->Add(labelled(page, "Colour knobs: 0, 64, 127, 254, off, disabled", values), 0, wxALL, 12);

    auto* boxes = new wxBoxSizer(wxHORIZONTAL);
    auto* outer = new wxStaticBoxSizer(wxHORIZONTAL, page, "Group");
    // The knobs are made as children of the box itself, not of the page, as wxWidgets advises for
    // controls inside a static box.
    wxStaticBox* box = outer->GetStaticBox();
    outer->Add(colourKnob(box, colours[2], 255, 100), 0, wxALL, 4);
    outer->Add(colourKnob(box, colours[3], 255, 200), 0, wxALL, 4);
    boxes->Add(outer);
    sizer->Add(labelled(page, "Colour knobs inside a static box", boxes), 0, wxALL, 12);

    // The editors' range knobs sit on a beige panel in the light appearance.
    auto* ranges = new wxPanel(page, wxID_ANY);
    ranges->SetBackgroundColour(dark ? wxColour(60, 60, 60) : wxColour(237, 234, 214));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(rangeKnob(ranges, 127, [](wxtyRangeKnob&) {}), 0, wxALL, 4);
    // The value 180 lies outside the range 50 .. 150, so the knob is seen with its value beyond
    // the marked part.
    row->Add(rangeKnob(ranges, 180, [](wxtyRangeKnob& k) { k.SetRange(50, 150); }), 0, wxALL, 4);
    row->Add(rangeKnob(ranges, 90,
                       [](wxtyRangeKnob& k) {
                           k.SetRange(30, 220);
                           k.SetLinked(true);
                       }),
             0, wxALL, 4);
    row->Add(rangeKnob(ranges, 200,
                       [](wxtyRangeKnob& k) {
                           k.m_alternateColours = true;
                           k.SetRange(60, 240);
                       }),
             0, wxALL, 4);
    // The second range starts at 100, inside the first one of 20 .. 200, so the two are seen
    // together on one knob.
    row->Add(rangeKnob(ranges, 127,
                       [](wxtyRangeKnob& k) {
                           k.ShowRange2(true);
                           k.SetRange(20, 200);
                           k.SetRange2Start(100);
                       }),
             0, wxALL, 4);
    row->Add(rangeKnob(ranges, 127, [](wxtyRangeKnob& k) { k.Enable(false); }), 0, wxALL, 4);
    // The knobs are children of this panel, so their row has to be the panel's sizer; the page's
    // sizer then places the panel as a whole.
    ranges->SetSizer(row);
    // The caption is added by hand because labelled() takes a sizer and this row is a window. It
    // has no bottom border and the panel no top one, so the two stay close together.
    sizer->Add(
        new wxtyStaticText(page, wxID_ANY, "Range knobs: whole, 50..150, linked, red scheme, two ranges, disabled",
                           wxDefaultPosition, wxDefaultSize, 0, "staticText"),
        0, wxLEFT | wxRIGHT | wxTOP, 12);
    sizer->Add(ranges, 0, wxLEFT | wxRIGHT | wxBOTTOM, 12);
}

}  // namespace orvel::gallery
