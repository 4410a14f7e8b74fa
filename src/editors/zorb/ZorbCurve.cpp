// Placeholder: the response-curve work hands the engine's curves to the graph.
#include "editors/zorb/TY270_Zorb_Editor.h"

void TY270_Zorb_Editor::AddBandHandles() {}
void TY270_Zorb_Editor::UpdateResponseCurve(int, bool) {}
void TY270_Zorb_Editor::ConfigureExtControlRange(int, const AssignableParam&, bool, int, int) {}
