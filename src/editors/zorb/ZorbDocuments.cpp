// Preset files: the block's 110 keys out, and in again with the whole block
// written to the pedal as the kit writes it.
#include "documents/PresetKeyTables.h"
#include "editors/zorb/TY270_Zorb_Editor.h"

void TY270_Zorb_Editor::LoadPresetXml(rapidxml::xml_node<>* node) {
    if (node == nullptr) {
        return;
    }
    // The whole block comes from the file: the next refresh (the kit's, inside
    // the load) redraws the whole curve.
    m_presetChanged = true;
    // Polling paused meanwhile, the keys read into a copy of the block (the
    // bytes no key names, the spare byte among them, stay), the controls, and
    // the block to the pedal: directly only while it is open, marked edited
    // only once it took every report; behind the hub into the scene slot and,
    // with the port, the pedal's record; offline the block alone.
    wxtyKitEditor::LoadPresetXml(node);
}

void TY270_Zorb_Editor::SavePresetXml(rapidxml::xml_document<>& document, rapidxml::xml_node<>* node) {
    if (node == nullptr) {
        return;
    }
    writeZorbPresetXml(document, node, GetBlock());
}
