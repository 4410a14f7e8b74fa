// The configuration text of the selected program, for the device's build
// tools.

#include "engineering/TY261_Test_Editor.h"

void TY261_Test_Editor::CreateConfigurationText(wxCommandEvent&) {}
