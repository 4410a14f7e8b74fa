// The status labels and the busy indicator of the "graphs" page: read-outs
// of one and two lines, plain and highlighted, small square labels as lamps,
// and the spinner running, forward and in reverse as the cloud pages play it,
// beside one stopped.

#include "GalleryPages.h"
#include "base/ResourceFolder.h"
#include "ui/AppearanceManager.h"
#include "widgets/wxtyLoader.h"
#include "widgets/wxtyStatusLabel.h"

#include <wx/clntdata.h>
#include <wx/sizer.h>

namespace orvel::gallery {

namespace {

// The spinner's frames, kept alive by the indicator that shows them.
struct HeldAnimation : wxClientData {
    // Loaded when the holder is constructed, so every indicator has its own copy of the frames and
    // none depends on another's lifetime.
    wxAnimation animation = loadLoaderAnimation(resourcePath("Loader_2.gif"));
};

// Makes one indicator together with the frames it plays. Direction and animation are set before
// the optional start; with `running` false it is left as set up, never started.
wxtyLoader* loader(wxWindow* parent, wxSize size, bool reverse, bool running) {
    auto* made = new wxtyLoader(parent, wxID_ANY, wxDefaultPosition, size, 0);
    auto* held = new HeldAnimation;
    // The window takes ownership of the client object and deletes it when it is itself destroyed,
    // so nothing here frees `held`. The indicator is given the address of the animation inside it,
    // so replacing the client object while the indicator lives would leave that address dangling.
    made->SetClientObject(held);
    made->m_reverse = reverse;
    made->SetAnimation(&held->animation);
    if (running) {
        made->Start();
    }
    return made;
}

}  // namespace

void buildGraphsStatus(wxWindow* page, wxSizer* sizer) {
    const bool dark = AppearanceManager::getInstance().isDarkMode();
    const wxColour face = dark ? wxColour(50, 50, 50) : wxColour(70, 70, 70);
    // Makes a label in the shared face colour and returns it, so a caller can still change it
    // before adding it to a row. The radius is 8 unless given.
    const auto status = [&](const wxString& text, wxSize size, bool highlight, int radius = 8) {
        auto* made = new wxtyStatusLabel(page, wxID_ANY, text, wxDefaultPosition, size, 0, radius);
        made->SetBackgroundColour(face);
        made->SetForegroundColour(*wxWHITE);
        made->SetHighlight(highlight);
        return made;
    };

    // The labels are added in the order in which the caption below names them, so a change to one
    // needs the same change in the other.
    auto* labels = new wxBoxSizer(wxHORIZONTAL);
    labels->Add(status("127", wxSize(50, 22), false), 0, wxRIGHT | wxALIGN_CENTER_VERTICAL, 8);
    labels->Add(status("127", wxSize(50, 22), true), 0, wxRIGHT | wxALIGN_CENTER_VERTICAL, 8);
    labels->Add(status("Tap\r\nTempo", wxSize(60, 40), false), 0, wxRIGHT | wxALIGN_CENTER_VERTICAL, 8);
    labels->Add(status("Tap\r\nTempo", wxSize(60, 40), true), 0, wxRIGHT | wxALIGN_CENTER_VERTICAL, 8);
    // The samples break their lines in two ways, "\r\n" above and "\n\n" here, and this one alone
    // has the smaller radius.
    labels->Add(status("Sync\n\nMIDI", wxSize(60, 40), false, 4), 0, wxRIGHT | wxALIGN_CENTER_VERTICAL, 8);
    sizer->Add(labelled(page, "Status labels: one line, highlighted, two lines, highlighted, radius 4", labels), 0,
               wxALL, 8);

    auto* lamps = new wxBoxSizer(wxHORIZONTAL);
    const wxColour lampColours[] = {wxColour(220, 40, 40), wxColour(40, 180, 60), wxColour(240, 180, 0)};
    for (const wxColour& colour : lampColours) {
        // A lamp is a status label without text. The helper has already set the face colour, so
        // the lamp's own colour must be set after it to take effect.
        auto* lamp = status("", wxSize(20, 20), false);
        lamp->SetBackgroundColour(colour);
        lamps->Add(lamp, 0, wxRIGHT, 8);
    }
    // These last two keep the face colour and differ only in the highlight.
    lamps->Add(status("", wxSize(20, 20), true), 0, wxRIGHT, 8);
    lamps->Add(status("", wxSize(20, 20), false), 0, wxRIGHT, 8);
    sizer->Add(labelled(page, "Lamps 20 x 20: red, green, amber, highlighted, empty", lamps), 0, wxALL, 8);

    auto* loaders = new wxBoxSizer(wxHORIZONTAL);
    loaders->Add(loader(page, wxSize(32, 32), true, true), 0, wxRIGHT | wxALIGN_CENTER_VERTICAL, 8);
    loaders->Add(loader(page, wxSize(48, 48), false, true), 0, wxRIGHT | wxALIGN_CENTER_VERTICAL, 8);
    // Reverse is set here as well, but this one is not started, so only its size and its resting
    // state are to be seen.
    loaders->Add(loader(page, wxSize(24, 24), true, false), 0, wxRIGHT | wxALIGN_CENTER_VERTICAL, 8);
    sizer->Add(labelled(page, "Busy indicators: running in reverse, running forward, stopped", loaders), 0, wxALL, 8);
}

}  // namespace orvel::gallery
