// The compressor editor's preset documents.

#include "editors/brovel/TY252_Brovel_Editor.h"

void TY252_Brovel_Editor::LoadPresetXml(rapidxml::xml_node<>* node) { wxtyKitEditor::LoadPresetXml(node); }

void TY252_Brovel_Editor::SavePresetXml(rapidxml::xml_document<>& document, rapidxml::xml_node<>* node) {
    wxtyKitEditor::SavePresetXml(document, node);
}
