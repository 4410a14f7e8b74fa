// Placeholder: the documents work.
#include "editors/zorb/TY270_Zorb_Editor.h"

void TY270_Zorb_Editor::LoadPresetXml(rapidxml::xml_node<>* node) { wxtyKitEditor::LoadPresetXml(node); }
void TY270_Zorb_Editor::SavePresetXml(rapidxml::xml_document<>& document, rapidxml::xml_node<>* node) {
    wxtyKitEditor::SavePresetXml(document, node);
}
