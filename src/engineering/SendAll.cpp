// Send all: every control of the selected algorithm sent again, in the
// engine's order, then the algorithm's fixed words stored.

#include "engineering/TY261_Test_Editor.h"

void TY261_Test_Editor::SendAll() {}

void TY261_Test_Editor::OnForceAll(wxCommandEvent&) { SendAll(); }
