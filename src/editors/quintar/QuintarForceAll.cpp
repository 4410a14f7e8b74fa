// Re-sending the whole editor to the pedal in one fixed order.

#include "editors/quintar/QuintarSections.h"
#include "editors/quintar/TY253_Quintar_Editor.h"

void TY253_Quintar_Editor::OnForceAll(wxCommandEvent& event) { (void)event; }

void TY253_Quintar_Editor::ApplyAllControls() {}
