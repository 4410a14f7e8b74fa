#pragma once
// The engine text and effect number the cloud library keeps with a preset:
// a short text naming the preset's engines or configuration, made from the
// values its document stores under the model's keys and the name tables.

#include <rapidxml.hpp>

#include <optional>
#include <string>

namespace orvel {

struct PresetEffect {
    // UTF-8; empty when the document names nothing the tables know (a key
    // missing, a value that is no whole decimal number or lies outside its
    // table, a configuration without a name).
    std::string name;
    // The number stored with the record; nothing when a key it comes from is
    // missing, so the record keeps the number it has.
    std::optional<int> number;
};

// The effect of an "orvel_preset" element saved from an editor of product
// `productId` (null: no effect at all).
PresetEffect presetEffect(int productId, const rapidxml::xml_node<>* preset);

}  // namespace orvel
