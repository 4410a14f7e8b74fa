// "Sample Rate".

#include "editors/quintar/QuintarSections.h"
#include "editors/quintar/TY253_Quintar_Editor.h"

namespace orvel::quintar {

void fillSampleRate(TY253_Quintar_Editor& editor, wxtyCustomPanel& panel) {
    (void)editor;
    (void)panel;
}

}  // namespace orvel::quintar
