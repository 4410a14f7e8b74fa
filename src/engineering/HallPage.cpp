// The hall group's extended page: its rows, its handlers and the base delay
// lengths taken once it is built.

#include "engineering/TY261_Test_Editor.h"

#include <wx/spinctrl.h>

void TY261_Test_Editor::BuildHallPage() {}

void TY261_Test_Editor::OnHallExParam(wxSpinDoubleEvent& /*event*/) {}

void TY261_Test_Editor::OnHallExPhase(wxSpinDoubleEvent& /*event*/) {}

void TY261_Test_Editor::OnHallExChoice(wxCommandEvent& /*event*/) {}
