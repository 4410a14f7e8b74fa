// The location choice of a panel import as the program's prompt layer shows
// it: the single choice dialog with the import's question and caption over
// the 64 panel names of the programmed controller, padded to their field as
// the panel selector shows them, the erased panel by its placeholder, the
// first selected. It is a window of its own beside the gallery's frame; the
// page prints "panel-import: ready" once it is shown (tools/screenshot.sh
// --ready).

#include "GalleryPages.h"
#include "base/Prompts.h"
#include "midi/ControllerConfigFiles.h"
#include "sim/ControllerMemoryImage.h"

#include <wx/choicdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>

#include <cstdio>
#include <string>

namespace orvel::gallery {

namespace {

wxArrayString panelNames() {
    wxArrayString names;
    for (int n = 0; n < 64; ++n) {
        const std::string name = sim::controller_image::panelName(n);
        if (name.empty()) {
            names.Add(wxString::Format("Panel %d", n));
        } else {
            wxString padded = wxString::FromUTF8(name);
            names.Add(padded.Pad(32 - padded.length()));
        }
    }
    return names;
}

void openPanelImportChoice(wxWindow* frame) {
    const midi::ConfigKindTexts& texts = midi::configKindTexts(midi::ConfigKind::panel);
    auto* dialog = new wxSingleChoiceDialog(frame, texts.destinationMessage, texts.destinationCaption, panelNames(),
                                            nullptr, kSingleChoiceStyle);
    dialog->SetSelection(0);
    const wxRect beside = frame->GetScreenRect();
    dialog->Move(beside.GetRight() + 20, beside.GetTop());
    dialog->Show();
}

}  // namespace

void buildPanelImportPage(wxWindow* page, wxSizer* sizer) {
    sizer->Add(new wxStaticText(page, wxID_ANY,
                                "The location choice of a panel import on the programmed foot controller (right)"),
               0, wxALL, 12);
    page->CallAfter([page] {
        wxWindow* frame = wxGetTopLevelParent(page);
        frame->Move(10, 10);
        openPanelImportChoice(frame);
        std::printf("panel-import: ready\n");
        std::fflush(stdout);
    });
}

}  // namespace orvel::gallery
