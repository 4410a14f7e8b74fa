// The tremolo group: the bindings, the preset shapes and the handlers.

#include "engineering/TY261_Test_Editor.h"

void TY261_Test_Editor::BindTremoloControls() {}

void TY261_Test_Editor::OnTremoloUseShapes(wxCommandEvent& /*event*/) {}

void TY261_Test_Editor::OnTremoloShape(wxCommandEvent& /*event*/) {}
