// The laser group: the bindings and the handlers.

#include "engineering/TY261_Test_Editor.h"

void TY261_Test_Editor::BindLaserControls() {}
