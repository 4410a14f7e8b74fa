// The compressor editor's controls from its record.

#include "editors/brovel/TY252_Brovel_Editor.h"

void TY252_Brovel_Editor::RefreshControls() { wxtyKitEditor::RefreshControls(); }
void TY252_Brovel_Editor::ShowHubSceneSettings() { wxtyKitEditor::ShowHubSceneSettings(); }
