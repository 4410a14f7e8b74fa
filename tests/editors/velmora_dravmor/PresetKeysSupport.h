#pragma once
// What the preset-key tests of both pedals share: blocks varied in every
// byte, and a preset file holding only the elements a case names.

#include "documents/DocumentTestSupport.h"
#include "documents/PresetDocument.h"
#include "documents/PresetXml.h"

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvel::test {

// A block of `size` bytes with no two neighbouring bytes alike and most bits
// varied, different for each seed.
inline std::vector<std::uint8_t> patternBlock(std::size_t size, unsigned seed) {
    std::vector<std::uint8_t> block(size);
    unsigned state = seed * 2654435761u + 12345u;
    for (auto& byte : block) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<std::uint8_t>(state >> 16);
    }
    return block;
}

// A preset file of `model` holding only the given elements.
inline rapidxml::xml_node<>* presetOf(PresetDocument& file, unsigned model, const Elements& elements) {
    rapidxml::xml_node<>* preset = file.create(model);
    for (const auto& [name, text] : elements) {
        appendXmlText(file.xml(), preset, name, wxString::FromUTF8(text));
    }
    return preset;
}

}  // namespace orvel::test
