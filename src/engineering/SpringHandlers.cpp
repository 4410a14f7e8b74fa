// The spring group: the bindings and the handlers.

#include "engineering/TY261_Test_Editor.h"

void TY261_Test_Editor::BindSpringControls() {}

void TY261_Test_Editor::OnSpringUseShapes(wxCommandEvent& /*event*/) {}

void TY261_Test_Editor::OnSpringShape(wxCommandEvent& /*event*/) {}
