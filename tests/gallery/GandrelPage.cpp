// The foot controller's editor as it is laid out, with no device behind it.

#include "GalleryPages.h"
#include "midi/ui/GandrelMain.h"

#include <wx/sizer.h>

namespace orvel::gallery {

void buildGandrelPage(wxWindow* page, wxSizer* sizer) {
    // Created without a device: the layout with nothing read.
    auto* editor = new GandrelMain();
    editor->Create(page, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    // The editor scrolls its content, so on its own it asks for little room:
    // give it as much as a 1280 x 800 screen has.
    editor->SetMinSize(wxSize(1240, 740));
    sizer->Add(editor, 1, wxEXPAND | wxALL, 6);
}

}  // namespace orvel::gallery
