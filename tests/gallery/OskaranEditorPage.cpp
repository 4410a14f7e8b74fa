// The "oskaran-editor" page: the model-262 reverb editor laid out in a frame
// on an emulated 262, engine A on Plate and engine B on Hall L, so both
// engine panels show.

#include "GalleryPages.h"
#include "editors/oskaran/TY262_Oskaran_Editor.h"
#include "widgets/ToolkitWrappers.h"

#include <wx/choice.h>
#include <wx/sizer.h>

namespace orvel::gallery {

void buildOskaranEditorPage(wxWindow* page, wxSizer* sizer) {
    auto* editor = new TY262_Oskaran_Editor();
    editor->Create(page);
    editor->SetDevice(galleryDevice("262"));
    constexpr int kPlate = 4;
    constexpr int kHallL = 1;
    editor->m_engines[0].engine->SetSelection(kPlate);
    editor->CreateEngineControls(kPlate, 0);
    editor->m_engines[1].engine->SetSelection(kHallL);
    editor->CreateEngineControls(kHallL, 1);
    sizer->Add(editor, 1, wxEXPAND | wxALL, 8);
}

}  // namespace orvel::gallery
