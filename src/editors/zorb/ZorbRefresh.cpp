// Placeholder: the refresh work.
#include "editors/zorb/TY270_Zorb_Editor.h"

void TY270_Zorb_Editor::RefreshControls() {}
bool TY270_Zorb_Editor::NewFirmware() const { return false; }
void TY270_Zorb_Editor::ShowChannel(int) {}
int TY270_Zorb_Editor::ShownChannel() const { return 0; }
