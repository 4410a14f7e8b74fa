// Saving and loading the editor's controls as configuration files.

#include "editors/quintar/QuintarSections.h"
#include "editors/quintar/TY253_Quintar_Editor.h"

void TY253_Quintar_Editor::ExportConfiguration(wxCommandEvent& event) { (void)event; }

void TY253_Quintar_Editor::ImportConfiguration(wxCommandEvent& event) { (void)event; }
