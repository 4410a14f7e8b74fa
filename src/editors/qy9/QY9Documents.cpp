// The synth editor's preset documents: its 174 parameter elements, raw field
// values, written from and read into the record; and presets of the filter
// pedal (model 248), which shares the record's layout for what it has.
//
// A loaded or imported record is sent as a whole by the kit's rule for this
// editor: directly only to an open pedal (the preset then marked edited);
// behind the hub into the scene slot that holds the pedal and through the
// hub to it, or, with no such slot, into the pedal's own record. Behind a
// closed hub it goes nowhere but the record, and the user is told.

#include "documents/PresetKeyTables.h"
#include "editors/qy9/TY249_QY9_Editor.h"

#include <cstdint>
#include <vector>

namespace {

constexpr std::size_t kKnob1AssignByte = 114;
constexpr std::size_t kKnob2AssignByte = 115;
// The filter pedal's targets from 48 on are none of the synth's: the two
// knobs fall back to "Filter 1 Frequency" and "Envelope 1 Speed".
constexpr std::uint8_t kFirstForeignTarget = 48;
constexpr std::uint8_t kKnob1Fallback = 29;
constexpr std::uint8_t kKnob2Fallback = 35;

}  // namespace

void TY249_QY9_Editor::SavePresetXml(rapidxml::xml_document<>& document, rapidxml::xml_node<>* node) {
    if (node == nullptr) {
        return;
    }
    writeQY9PresetXml(document, node, GetRecord());
}

void TY249_QY9_Editor::LoadPresetXml(rapidxml::xml_node<>* node) {
    if (node == nullptr) {
        return;
    }
    // No poll reads the pedal into the record while it is being replaced.
    PollingPause pause(*this);
    std::vector<std::uint8_t> record(GetRecord().begin(), GetRecord().end());
    // Every key's field: a missing or non-numeric element gives 0, a number
    // is cut to its field's width; the bits no key covers stay.
    readQY9PresetXml(node, record);
    WritePresetRecord(record);
}

void TY249_QY9_Editor::ImportLorivanPreset(rapidxml::xml_node<>* node) {
    if (node == nullptr) {
        return;
    }
    PollingPause pause(*this);
    std::vector<std::uint8_t> record(GetRecord().begin(), GetRecord().end());
    readLorivanPresetXml(node, record);
    if (record[kKnob1AssignByte] >= kFirstForeignTarget) {
        record[kKnob1AssignByte] = kKnob1Fallback;
    }
    if (record[kKnob2AssignByte] >= kFirstForeignTarget) {
        record[kKnob2AssignByte] = kKnob2Fallback;
    }
    WritePresetRecord(record);
}
