// The filter editor's preset documents and its reset to defaults.
//
// A loaded or reset record goes out as a whole by the kit's rule for this
// editor: directly only to an open pedal, whose preset is marked edited once
// it took the record (a refused write marks nothing; the next poll shows what
// the pedal holds); behind the hub into the scene slot that holds a model 248,
// the scene then marked modified, and through the hub to the pedal when its
// port holds one too; offline the record alone. The controls follow the
// record every time.

#include "documents/PresetKeyTables.h"
#include "editors/lorivan/LorivanRecord.h"
#include "editors/lorivan/TY248_Lorivan_Editor.h"

#include <cstdint>
#include <vector>

void TY248_Lorivan_Editor::SavePresetXml(rapidxml::xml_document<>& document, rapidxml::xml_node<>* node) {
    if (node == nullptr) {
        return;
    }
    writeLorivanPresetXml(document, node, GetRecord());
}

void TY248_Lorivan_Editor::LoadPresetXml(rapidxml::xml_node<>* node) {
    if (node == nullptr) {
        return;
    }
    // No poll replaces the record while the document is read into it.
    PollingPause pause(*this);
    std::vector<std::uint8_t> record(GetRecord().begin(), GetRecord().end());
    // Every key's field (a missing or non-numeric element gives 0, a number
    // is cut to its field), the fixed values in the fields the pedal does not
    // use; the bits no key covers stay.
    readLorivanPresetXml(node, record);
    WriteLoadedBlock(record);
}

void TY248_Lorivan_Editor::ResetToDefaults() {
    PollingPause pause(*this);
    std::vector<std::uint8_t> record(GetRecord().begin(), GetRecord().end());
    orvel::lorivan::applyResetDefaults(record);
    // One whole-record write, never parameter by parameter.
    WriteBlock(record);
}
