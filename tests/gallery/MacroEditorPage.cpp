// The macro editor dialog as the foot controller's macro page opens it: on
// a Continuous Controller message (right of the gallery's frame) and on a
// System Exclusive message (below it). Both are windows of their own; the
// page prints "macro-editor: ready" once they are shown
// (tools/screenshot.sh --ready).

#include "GalleryPages.h"
#include "midi/MidiMacroMessage.h"
#include "midi/ui/Macro_Editor.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>

#include <cstdio>

namespace orvel::gallery {

namespace {

// The dialogs edit these in place for as long as the gallery runs.
midi::MidiMacroMessage& controllerMessage() {
    static midi::MidiMacroMessage message(midi::kControlChange, 1, 7, 100);
    return message;
}

midi::MidiMacroMessage& sysexMessage() {
    static midi::MidiMacroMessage message(midi::kSystemExclusive, {0xF0, 0x00, 0x01, 0x6C, 0xF7});
    return message;
}

Macro_Editor* openMacroEditor(wxWindow* frame, midi::MidiMacroMessage& message, const wxPoint& at) {
    auto* dialog = new Macro_Editor(&message, frame, wxID_ANY, "Macro Editor", wxDefaultPosition, wxSize(400, 300),
                                    wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
    dialog->Move(at);
    dialog->Show();
    return dialog;
}

}  // namespace

void buildMacroEditorPage(wxWindow* page, wxSizer* sizer) {
    sizer->Add(new wxStaticText(page, wxID_ANY,
                                "The macro editor on a Continuous Controller message (right) and on a System "
                                "Exclusive message (below)"),
               0, wxALL, 12);
    page->CallAfter([page] {
        wxWindow* frame = wxGetTopLevelParent(page);
        frame->Move(10, 10);
        const wxRect around = frame->GetScreenRect();
        openMacroEditor(frame, controllerMessage(), wxPoint(around.GetRight() + 20, around.GetTop()));
        openMacroEditor(frame, sysexMessage(), wxPoint(around.GetLeft(), around.GetBottom() + 20));
        std::printf("macro-editor: ready\n");
        std::fflush(stdout);
    });
}

}  // namespace orvel::gallery
