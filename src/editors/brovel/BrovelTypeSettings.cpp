// The compressor editor's side of the two type dialogs.

#include "editors/brovel/TY252_Brovel_Editor.h"

#include <wx/spinctrl.h>

void TY252_Brovel_Editor::OpenTypeEditor(Compressor compressor) { (void)compressor; }
void TY252_Brovel_Editor::WriteTypeSettingsToDialog(Compressor compressor) { (void)compressor; }
void TY252_Brovel_Editor::OnTypeModeChanged(wxCommandEvent& event) { (void)event; }
void TY252_Brovel_Editor::OnTypeDetectChanged(wxCommandEvent& event) { (void)event; }
void TY252_Brovel_Editor::OnTypeInstantChanged(wxCommandEvent& event) { (void)event; }
void TY252_Brovel_Editor::OnTypeAttackShapingChanged(wxSpinDoubleEvent& event) { (void)event; }
void TY252_Brovel_Editor::OnTypeReleaseShapingChanged(wxSpinDoubleEvent& event) { (void)event; }
void TY252_Brovel_Editor::OnTypeShapingMixChanged(wxSpinDoubleEvent& event) { (void)event; }
