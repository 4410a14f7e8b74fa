// "Master Controls": mix, the three-band tone control and the output level.

#include "editors/quintar/QuintarSections.h"
#include "editors/quintar/TY253_Quintar_Editor.h"

namespace orvel::quintar {

std::span<const ControlRow> masterRows() { return {}; }

void fillMasterControls(TY253_Quintar_Editor& editor, wxtyCustomPanel& panel) {
    (void)editor;
    (void)panel;
}

}  // namespace orvel::quintar
