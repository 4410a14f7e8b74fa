// The Lo-Fi groups: the formant settings Create makes after the layout, the
// bindings and the handlers.

#include "engineering/TY261_Test_Editor.h"

void TY261_Test_Editor::ApplyFormantSettings() {}

void TY261_Test_Editor::BindLofiControls() {}
