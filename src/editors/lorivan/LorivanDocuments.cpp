#include "editors/lorivan/TY248_Lorivan_Editor.h"

// Being built: preset documents and the reset.
void TY248_Lorivan_Editor::SavePresetXml(rapidxml::xml_document<>& document, rapidxml::xml_node<>* node) {
    (void)document;
    (void)node;
}
void TY248_Lorivan_Editor::LoadPresetXml(rapidxml::xml_node<>* node) { (void)node; }
void TY248_Lorivan_Editor::ResetToDefaults() {}
