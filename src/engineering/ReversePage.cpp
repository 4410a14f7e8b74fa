// The reverse group's extended page: the settings made before it, its rows,
// its handlers and the spins that start at their tooltip's number.

#include "engineering/TY261_Test_Editor.h"

#include <wx/spinctrl.h>

void TY261_Test_Editor::ApplyReverseSettings() {}

void TY261_Test_Editor::BuildReversePage() {}

void TY261_Test_Editor::ApplyReverseToolTipDefaults() {}

void TY261_Test_Editor::OnReverseExParam(wxSpinDoubleEvent& /*event*/) {}

void TY261_Test_Editor::OnReverseExMixAngle(wxSpinDoubleEvent& /*event*/) {}

void TY261_Test_Editor::OnReverseExTapLength(wxSpinDoubleEvent& /*event*/) {}
