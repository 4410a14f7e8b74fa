#include "editors/velmora_dravmor/TY263_Dravmor_Editor.h"

void TY263_Dravmor_Editor::RefreshControls() { wxtyKitEditor::RefreshControls(); }
