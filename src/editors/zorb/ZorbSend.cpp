// Placeholder: the sending work.
#include "editors/zorb/TY270_Zorb_Editor.h"

void TY270_Zorb_Editor::SendParameter(int, int) {}
