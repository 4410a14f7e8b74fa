// The hall group: the bindings and the handlers.

#include "engineering/TY261_Test_Editor.h"

void TY261_Test_Editor::BindHallControls() {}

void TY261_Test_Editor::OnHallDelayLengths(wxCommandEvent& /*event*/) {}
