// "Glitch" with its tape stop, pattern and the "Expression Test" knob.

#include "editors/quintar/QuintarSections.h"
#include "editors/quintar/TY253_Quintar_Editor.h"

namespace orvel::quintar {

std::span<const ControlRow> glitchRows() { return {}; }

void fillGlitch(TY253_Quintar_Editor& editor, wxtyCustomPanel& panel) {
    (void)editor;
    (void)panel;
}

void startGlitch(TY253_Quintar_Editor& editor) { (void)editor; }

}  // namespace orvel::quintar

void TY253_Quintar_Editor::OnGlitchModeChanged(wxCommandEvent& event) { (void)event; }
