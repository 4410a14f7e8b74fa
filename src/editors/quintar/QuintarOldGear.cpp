// "Old Gear": the equaliser types, low and high cut, bands and output.

#include "editors/quintar/QuintarSections.h"
#include "editors/quintar/TY253_Quintar_Editor.h"

namespace orvel::quintar {

std::span<const ControlRow> oldGearRows() { return {}; }

void fillOldGear(TY253_Quintar_Editor& editor, wxtyCustomPanel& panel) {
    (void)editor;
    (void)panel;
}

void startOldGear(TY253_Quintar_Editor& editor) { (void)editor; }

}  // namespace orvel::quintar

void TY253_Quintar_Editor::OnFlatClicked(wxCommandEvent& event) { (void)event; }
