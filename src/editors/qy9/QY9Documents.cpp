#include "editors/qy9/TY249_QY9_Editor.h"

void TY249_QY9_Editor::LoadPresetXml(rapidxml::xml_node<>* node) { wxtyKitEditor::LoadPresetXml(node); }

void TY249_QY9_Editor::SavePresetXml(rapidxml::xml_document<>& document, rapidxml::xml_node<>* node) {
    wxtyKitEditor::SavePresetXml(document, node);
}

void TY249_QY9_Editor::ImportLorivanPreset(rapidxml::xml_node<>* node) { (void)node; }
