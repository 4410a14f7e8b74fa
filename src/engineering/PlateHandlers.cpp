// The plate group: the bindings and the handlers.

#include "engineering/PlateHandlers.h"

#include "engineering/TY261_Test_Editor.h"

void TY261_Test_Editor::BindPlateControls() {}
