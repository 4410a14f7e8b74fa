// "Time Based Effects".

#include "editors/quintar/QuintarSections.h"
#include "editors/quintar/TY253_Quintar_Editor.h"

namespace orvel::quintar {

std::span<const ControlRow> timeBasedRows() { return {}; }

void fillTimeBased(TY253_Quintar_Editor& editor, wxtyCustomPanel& panel) {
    (void)editor;
    (void)panel;
}

void startTimeBased(TY253_Quintar_Editor& editor) { (void)editor; }

}  // namespace orvel::quintar
