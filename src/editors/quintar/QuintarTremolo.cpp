// "Tremolo" and "Bad Cable".

#include "editors/quintar/QuintarSections.h"
#include "editors/quintar/TY253_Quintar_Editor.h"

namespace orvel::quintar {

std::span<const ControlRow> tremoloRows() { return {}; }

void fillTremolo(TY253_Quintar_Editor& editor, wxtyCustomPanel& panel) {
    (void)editor;
    (void)panel;
}

void fillBadCable(TY253_Quintar_Editor& editor, wxtyCustomPanel& panel) {
    (void)editor;
    (void)panel;
}

void startTremolo(TY253_Quintar_Editor& editor) { (void)editor; }

}  // namespace orvel::quintar
