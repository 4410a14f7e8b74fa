#include "editors/lorivan/TY248_Lorivan_Editor.h"

// Being built: the refresh.
void TY248_Lorivan_Editor::RefreshControls() {}
void TY248_Lorivan_Editor::ShowHubSceneSettings() { wxtyKitEditor::ShowHubSceneSettings(); }
void TY248_Lorivan_Editor::UpdateVoice1Monitors() {}
void TY248_Lorivan_Editor::UpdateVoice2Monitors() {}
void TY248_Lorivan_Editor::UpdateOctave1Monitors() {}
void TY248_Lorivan_Editor::UpdateOctave2Monitors() {}
