// The "velmora-editor" page: the model-260 delay editor laid out in a frame
// without a device, every control at its start value.

#include "GalleryPages.h"
#include "editors/velmora_dravmor/TY260_Velmora_Editor.h"

#include <wx/sizer.h>

namespace orvel::gallery {

void buildVelmoraEditorPage(wxWindow* page, wxSizer* sizer) {
    auto* editor = new TY260_Velmora_Editor();
    editor->Create(page);
    // The content window asks only for a narrow minimum and scrolls; the
    // page shows it whole instead.
    const wxSize whole = editor->GetScrolledWindow()->GetSizer()->CalcMin() + wxSize(20, 20);
    editor->SetMinSize(whole);
    sizer->Add(editor, 1, wxEXPAND | wxALL, 8);
}

}  // namespace orvel::gallery
