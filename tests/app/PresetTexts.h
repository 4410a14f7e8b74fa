#pragma once
// Preset files of a model as the program writes them, with chosen key values.

#include "documents/PresetDocument.h"
#include "documents/PresetKeyCodec.h"
#include "documents/PresetKeyTables.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace orvel::test {

// The text of a preset of `model` whose keys hold `block`.
inline std::string presetTextHolding(int model, const std::vector<std::uint8_t>& block) {
    PresetDocument document;
    rapidxml::xml_node<>* preset = document.create(static_cast<unsigned>(model));
    writePresetKeys(*presetKeyTableForModel(model), document.xml(), preset, block);
    return document.text();
}

// The same with a block made from `seed`: every byte odd and below 0x40, a
// value no zeroed block holds.
inline std::string presetTextFromSeed(int model, std::uint8_t seed) {
    std::vector<std::uint8_t> block(presetKeyTableForModel(model)->blockSize);
    for (std::size_t i = 0; i < block.size(); ++i) {
        block[i] = static_cast<std::uint8_t>(((i * 7 + seed) & 0x3F) | 0x01);
    }
    return presetTextHolding(model, block);
}

}  // namespace orvel::test
