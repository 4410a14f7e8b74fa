// "Compressor".

#include "editors/quintar/QuintarSections.h"
#include "editors/quintar/TY253_Quintar_Editor.h"

namespace orvel::quintar {

std::span<const ControlRow> compressorRows() { return {}; }

void fillCompressor(TY253_Quintar_Editor& editor, wxtyCustomPanel& panel) {
    (void)editor;
    (void)panel;
}

void startCompressor(TY253_Quintar_Editor& editor) { (void)editor; }

}  // namespace orvel::quintar
