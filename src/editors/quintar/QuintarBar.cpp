// The configuration bar: routing configuration, file buttons, "Force All", routing, "Dry Out" and "Use User Controls".

#include "editors/quintar/QuintarSections.h"
#include "editors/quintar/TY253_Quintar_Editor.h"

namespace orvel::quintar {

std::span<const ControlRow> barRows() { return {}; }

void buildConfigurationBar(TY253_Quintar_Editor& editor, wxSizer& editorSizer) {
    (void)editor;
    (void)editorSizer;
}

}  // namespace orvel::quintar

void TY253_Quintar_Editor::OnConfigurationChanged(wxCommandEvent& event) { (void)event; }

void TY253_Quintar_Editor::OnInputRoutingChanged(wxCommandEvent& event) { (void)event; }

void TY253_Quintar_Editor::OnOutputRoutingChanged(wxCommandEvent& event) { (void)event; }

void TY253_Quintar_Editor::OnDryOutChanged(wxCommandEvent& event) { (void)event; }
