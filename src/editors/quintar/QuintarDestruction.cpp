// "Desctruction Mixer": routing mode, ring modulator and the mixer output.

#include "editors/quintar/QuintarSections.h"
#include "editors/quintar/TY253_Quintar_Editor.h"

namespace orvel::quintar {

std::span<const ControlRow> destructionRows() { return {}; }

void fillDestructionRouting(TY253_Quintar_Editor& editor, wxtyCustomPanel& mixer, wxSizer& mixerSizer) {
    (void)editor;
    (void)mixer;
    (void)mixerSizer;
}

void fillRingMod(TY253_Quintar_Editor& editor, wxtyCustomPanel& panel) {
    (void)editor;
    (void)panel;
}

void fillMixerOutput(TY253_Quintar_Editor& editor, wxtyCustomPanel& mixer, wxSizer& nestedRow) {
    (void)editor;
    (void)mixer;
    (void)nestedRow;
}

void startDestruction(TY253_Quintar_Editor& editor) { (void)editor; }

}  // namespace orvel::quintar
