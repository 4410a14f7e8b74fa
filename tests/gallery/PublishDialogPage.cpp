// The publish form as the openers show it: "publish" opens it for the synth
// (instrument row), the guitar pedal (save-for row) and another model side
// by side; "publish-states" opens one waiting for the opener, with "Cancel"
// shown once its own 2 s timer has fired, and one showing the success text.
// The dialogs are windows of their own, so they open above the gallery's
// frame once that is on screen. "publish-states" prints
// "publish-states: ready" when both views are up (tools/screenshot.sh --ready).

#include "GalleryPages.h"
#include "cloud/ui/PublishPresetDialog.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>

#include <cstdio>
#include <memory>

namespace orvel::gallery {

namespace {

PublishPresetDialog* openPublishDialog(wxWindow* page, int product, int column, const char* title) {
    wxWindow* frame = wxGetTopLevelParent(page);
    // Created as the preset list pane creates it, then fitted to the model.
    auto* dialog = new PublishPresetDialog(frame, 10500, "Publish preset", wxDefaultPosition, wxSize(250, 400),
                                           wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    dialog->FitToProduct(product);
    dialog->SetTitle(title);
    dialog->SetPresetTitle("Warm Crunch");
    // Side by side along the top of the screen, the gallery's frame below.
    dialog->Move(10 + column * (dialog->GetSize().GetWidth() + 20), 0);
    frame->Move(10, 520);
    dialog->Show();
    return dialog;
}

void say(const char* line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
}

void openForms(wxWindow* page) {
    openPublishDialog(page, 249, 0, "Model 249");
    openPublishDialog(page, 250, 1, "Model 250");
    openPublishDialog(page, 252, 2, "Model 252");
}

void openStates(wxWindow* page) {
    // Both views are up: the busy one once its Cancel-delay timer has run
    // its handler, the success one once its result has been handled.
    auto pending = std::make_shared<int>(2);
    auto oneUp = [pending] {
        if (--*pending == 0) say("publish-states: ready");
    };

    PublishPresetDialog* busy = openPublishDialog(page, 249, 0, "Busy");
    busy->Bind(
        wxEVT_TIMER,
        [busy, oneUp](wxTimerEvent& event) {
            event.Skip();
            busy->CallAfter(oneUp);
        },
        PublishPresetDialog::ID_CANCEL_TIMER);
    busy->NotifyBusy(true);

    PublishPresetDialog* done = openPublishDialog(page, 249, 1, "Success");
    done->Bind(wxEVT_PUBLISH_RESULT, [done, oneUp](wxCommandEvent& event) {
        event.Skip();
        // The dialog would close itself 2 s later; the picture wants it open.
        done->CallAfter([done, oneUp] {
            done->closeTimer().Stop();
            oneUp();
        });
    });
    done->NotifyBusy(true);
    done->NotifyResult(true);
}

wxSizer* caption(wxWindow* page, const char* text) {
    auto* row = new wxBoxSizer(wxVERTICAL);
    row->Add(new wxStaticText(page, wxID_ANY, text));
    return row;
}

}  // namespace

void buildPublishFormsPage(wxWindow* page, wxSizer* sizer) {
    sizer->Add(labelled(page, "Publish dialog", caption(page, "for model 249, 250 and 252, above")), 0, wxALL, 12);
    page->CallAfter([page] { openForms(page); });
}

void buildPublishStatesPage(wxWindow* page, wxSizer* sizer) {
    sizer->Add(labelled(page, "Publish dialog", caption(page, "waiting with Cancel, and done, above")), 0, wxALL, 12);
    page->CallAfter([page] { openStates(page); });
}

}  // namespace orvel::gallery
