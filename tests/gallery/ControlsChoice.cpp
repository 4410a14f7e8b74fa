// Custom choices and toggles for the "controls" page: a choice showing its
// label, one with a selection, a two-line one, a disabled one and a picture
// choice; toggles off, on, on but disabled, and with a two-line label.

#include "GalleryPages.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomToggle.h"

#include <wx/sizer.h>

#include <initializer_list>

namespace orvel::gallery {

// ControlsPage.cpp declares this function too and passes its address to addTwoColumns, so a change
// of signature has to be made in both files or the program no longer links.
void buildControlsChoice(wxWindow* page, wxSizer* sizer);

namespace {

// Keeps the order of the items, so an item's place in the braces is the index that a selection
// uses later.
wxArrayString texts(std::initializer_list<const char*> items) {
    wxArrayString result;
    for (const char* item : items) {
        result.Add(item);
    }
    return result;
}

// The rectangle covers the whole 60 by 16 image, so none of the black that a new wxImage starts
// with is left.
wxImage swatch(const wxColour& colour) {
    wxImage image(60, 16);
    image.SetRGB(wxRect(0, 0, 60, 16), colour.Red(), colour.Green(), colour.Blue());
    return image;
}

// The items go in before the selection, because the selection is an index into them. A selection
// of -1 picks none, which is how the first sample comes to show its label.
wxtyCustomChoice* choice(wxWindow* page, const wxString& label, wxSize size, int mode, const wxArrayString& items,
                         int selection) {
    auto* control = new wxtyCustomChoice(page, wxID_ANY, label, wxDefaultPosition, size, 0, 5, mode);
    control->Set(items);
    control->SetSelection(selection);
    return control;
}

wxtyCustomToggle* toggle(wxWindow* page, const wxString& label, wxSize size, bool on, bool enabled) {
    auto* control = new wxtyCustomToggle(page, wxID_ANY, label, wxDefaultPosition, size, 0, 5);
    control->SetValue(on);
    control->Enable(enabled);
    return control;
}

}  // namespace

void buildControlsChoice(wxWindow* page, wxSizer* sizer) {
    const wxArrayString reverbs = texts({"Hall", "Room", "Plate", "Spring"});

    auto* choices = new wxBoxSizer(wxHORIZONTAL);
    choices->Add(choice(page, "Select Preset...", wxSize(120, 22), 0, reverbs, -1), 0, wxRIGHT, 8);
    choices->Add(choice(page, "", wxSize(100, 22), 0, reverbs, 2), 0, wxRIGHT, 8);
    // The line break inside each item makes it two lines, hence a height of 44 where the one-line
    // choices have 22. Selection 1 is "Tape" over "Echo".
    choices->Add(choice(page, "", wxSize(100, 44), 0, texts({"Spring\r\nReverb", "Tape\r\nEcho"}), 1), 0, wxRIGHT, 8);
    auto* disabled = choice(page, "", wxSize(100, 22), 0, reverbs, 0);
    disabled->Enable(false);
    choices->Add(disabled, 0, wxRIGHT, 8);
    auto* pictures = choice(page, "", wxSize(100, 22), 1, texts({"Red", "Green", "Blue"}), 1);
    // The pictures are matched to the items by order alone: red, green, blue, as in the texts
    // above. The selection, 1 for Green, is already set when they arrive.
    for (const wxColour& colour : {wxColour(200, 40, 40), wxColour(0, 160, 60), wxColour(40, 120, 220)}) {
        pictures->AddItemBitmap(swatch(colour));
    }
    choices->Add(pictures);
    sizer->Add(labelled(page, "Custom choices", choices), 0, wxALL, 8);

    auto* toggles = new wxBoxSizer(wxHORIZONTAL);
    toggles->Add(toggle(page, "Boost", wxSize(60, 22), false, true), 0, wxRIGHT, 8);
    toggles->Add(toggle(page, "Boost", wxSize(60, 22), true, true), 0, wxRIGHT, 8);
    toggles->Add(toggle(page, "Boost", wxSize(60, 22), true, false), 0, wxRIGHT, 8);
    toggles->Add(toggle(page, "Pre\r\nPost", wxSize(60, 44), true, true), 0, wxRIGHT, 8);
    toggles->Add(toggle(page, "Tap", wxSize(30, 12), false, true));
    sizer->Add(labelled(page, "Custom toggles", toggles), 0, wxALL, 8);
}

}  // namespace orvel::gallery
