#pragma once
// The one-line text a hub scene cell shows under a pedal's model name: the
// engine or effect the pedal's settings select ("Engine: Tape | Plate"), or its
// configuration. Made only from the product id and the few parameter bytes
// that select engines, through the engine-name tables.

#include "device/HubSceneRecords.h"

#include <wx/string.h>

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace orvel {

class NameTable;

// How a rule turns its bytes into text.
enum class DescriptionForm : std::uint8_t {
    engine,       // "Engine: " + the name of field 0
    enginePair,   // "Engine: " + the names of fields 0 and 1, joined by " | "
    clampedPair,  // as enginePair, a value past the table taken as its last entry
    filterType,   // "Filter: " + the name of field 0
    fixedText,    // the rule's text, no byte read
    compressor,   // field 0 picks one of six configuration texts
    equaliser,    // fields 0-2 (split, left, right) pick the configuration text
};

// One bit field of the parameter bytes, read through the preset key of the same name.
struct DescriptionField {
    std::string_view key;
    std::uint8_t offset = 0;  // parameter byte index
    std::uint8_t firstBit = 0;
    std::uint8_t bitCount = 8;
};

struct DescriptionRule {
    int firstProductId = 0;
    int lastProductId = 0;
    DescriptionForm form = DescriptionForm::fixedText;
    const NameTable* names = nullptr;
    std::array<DescriptionField, 3> fields{};
    std::size_t fieldCount = 0;
    const char* text = "";  // fixedText only
};

// The rules, one per run of product ids; a product id outside them is described by nothing.
std::span<const DescriptionRule> pedalDescriptionRules();

// The description of a scene pedal; empty for a product id without a rule or a
// configuration byte without a text. An engine value outside its table gives
// "Engine: Not Set" (models 244-246 take their last engine instead).
wxString pedalEngineDescription(HUB_PEDAL_DATA pedal);

}  // namespace orvel
