// The comb group: the bindings and the handlers.

#include "engineering/CombHandlers.h"

#include "engineering/TY261_Test_Editor.h"

void TY261_Test_Editor::BindCombControls() {}
