// The pitch groups: the bindings, the sequencer steps and the handlers.

#include "engineering/TY261_Test_Editor.h"

void TY261_Test_Editor::BindPitchControls() {}

void TY261_Test_Editor::OnPitchSequencerSlider(wxCommandEvent& /*event*/) {}
