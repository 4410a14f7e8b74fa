// Placeholder: the graph handle handlers.
#include "editors/zorb/TY270_Zorb_Editor.h"

void TY270_Zorb_Editor::OnGraphPointMoved(wxCommandEvent&) {}
void TY270_Zorb_Editor::OnGraphPointPressed(wxCommandEvent&) {}
void TY270_Zorb_Editor::OnGraphPointReleased(wxCommandEvent&) {}
void TY270_Zorb_Editor::OnGraphPointAltDrag(wxCommandEvent&) {}
