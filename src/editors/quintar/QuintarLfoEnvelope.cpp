// "LFO", "Envelope" and the envelope's destinations.

#include "editors/quintar/QuintarSections.h"
#include "editors/quintar/TY253_Quintar_Editor.h"

namespace orvel::quintar {

std::span<const ControlRow> lfoEnvelopeRows() { return {}; }

void fillLfo(TY253_Quintar_Editor& editor, wxtyCustomPanel& panel) {
    (void)editor;
    (void)panel;
}

void fillEnvelope(TY253_Quintar_Editor& editor, wxtyCustomPanel& panel) {
    (void)editor;
    (void)panel;
}

void startLfoEnvelope(TY253_Quintar_Editor& editor) { (void)editor; }

}  // namespace orvel::quintar

void TY253_Quintar_Editor::OnEnvelopeMeterTimer(wxTimerEvent& event) { (void)event; }
