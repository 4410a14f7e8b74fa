// "Knob Assignment": which sound parameter each of the pedal's knobs and modulation controls moves.

#include "editors/quintar/QuintarSections.h"
#include "editors/quintar/TY253_Quintar_Editor.h"

namespace orvel::quintar {

std::span<const ControlRow> knobAssignmentRows() { return {}; }

void fillKnobAssignment(TY253_Quintar_Editor& editor, wxtyCustomPanel& panel) {
    (void)editor;
    (void)panel;
}

void startKnobAssignment(TY253_Quintar_Editor& editor) { (void)editor; }

}  // namespace orvel::quintar
