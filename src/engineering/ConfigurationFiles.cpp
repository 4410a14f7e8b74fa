// Configuration files: the controls' values saved to and loaded from an
// ".ocfg" XML file.

#include "engineering/TY261_Test_Editor.h"

void TY261_Test_Editor::ExportConfiguration(wxCommandEvent&) {}

void TY261_Test_Editor::ImportConfiguration(wxCommandEvent&) {}
