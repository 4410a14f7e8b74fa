#include "editors/qy9/TY249_QY9_Editor.h"

void TY249_QY9_Editor::RefreshControls() { wxtyKitEditor::RefreshControls(); }

void TY249_QY9_Editor::ShowHubSceneSettings() { wxtyKitEditor::ShowHubSceneSettings(); }
