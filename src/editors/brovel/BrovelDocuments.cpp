// The compressor editor's preset documents.
//
// A loaded record goes out as a whole by the kit's rule for this editor:
// directly only to an open pedal, whose preset is marked edited once it took
// the record (a refused write marks nothing; the next poll shows what the
// pedal holds); behind the hub into the scene slot that holds a model 252,
// the scene then marked modified, and through the hub to the pedal when its
// port holds one too; offline the record alone. The controls follow the
// record every time.

#include "documents/PresetKeyTables.h"
#include "editors/brovel/TY252_Brovel_Editor.h"

#include <cstdint>
#include <vector>

void TY252_Brovel_Editor::SavePresetXml(rapidxml::xml_document<>& document, rapidxml::xml_node<>* node) {
    if (node == nullptr) {
        return;
    }
    writeBrovelPresetXml(document, node, GetRecord());
}

void TY252_Brovel_Editor::LoadPresetXml(rapidxml::xml_node<>* node) {
    if (node == nullptr) {
        return;
    }
    // No poll replaces the record while the document is read into it.
    PollingPause pause(*this);
    std::vector<std::uint8_t> record(GetRecord().begin(), GetRecord().end());
    // Every key's field (a missing or non-numeric element gives its default,
    // a number is cut to its field); the bytes and bits no key covers stay.
    // A document older than version 4 names no type for either compressor.
    readBrovelPresetXml(node, record);
    // Refreshes the controls, then writes.
    WriteLoadedBlock(record);
}
