#include "editors/qy9/TY249_QY9_Editor.h"

void TY249_QY9_Editor::ResetToDefaults() {}
