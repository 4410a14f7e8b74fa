// "Vinyl Noise" and "Noise Gen.".

#include "editors/quintar/QuintarSections.h"
#include "editors/quintar/TY253_Quintar_Editor.h"

namespace orvel::quintar {

std::span<const ControlRow> noiseRows() { return {}; }

void fillVinylNoise(TY253_Quintar_Editor& editor, wxtyCustomPanel& panel) {
    (void)editor;
    (void)panel;
}

void fillNoiseGen(TY253_Quintar_Editor& editor, wxtyCustomPanel& panel) {
    (void)editor;
    (void)panel;
}

void startNoise(TY253_Quintar_Editor& editor) { (void)editor; }

}  // namespace orvel::quintar
