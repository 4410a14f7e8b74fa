// Placeholder: the connections work binds the handlers.
#include "editors/zorb/TY270_Zorb_Editor.h"

void TY270_Zorb_Editor::ConnectHandlers() {}
