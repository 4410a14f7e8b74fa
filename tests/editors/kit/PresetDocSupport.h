#pragma once
// A preset document as the frame makes it, for the preset-document tests of a
// kit editor: "orvel_preset" with "info" (the product id) first, elements
// appended in order, and the elements after "info" read back.

#include "documents/PresetXml.h"

#include <rapidxml.hpp>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace orvel::test {

// A document's elements after "info", as name and text, in order.
using PresetElements = std::vector<std::pair<std::string, std::string>>;

// Each editor's tests name their product once:
// `using PresetDoc = orvel::test::PresetDocOf<248>;`.
template <std::uint32_t ProductId>
struct PresetDocOf {
    PresetDocOf() {
        preset = doc.allocate_node(rapidxml::node_element, "orvel_preset");
        doc.append_node(preset);
        rapidxml::xml_node<>* info = appendXmlText(doc, preset, "info", "");
        appendXmlUint(doc, info, "product_id", ProductId);
    }
    PresetDocOf& with(const std::string& name, const std::string& text) {
        appendXmlText(doc, preset, name, text);
        return *this;
    }
    // The children after "info", as name and text.
    PresetElements elements() const {
        PresetElements out;
        for (const rapidxml::xml_node<>* child = preset->first_node(); child != nullptr;
             child = child->next_sibling()) {
            std::string name(child->name(), child->name_size());
            if (name != "info") {
                out.emplace_back(std::move(name), std::string(child->value(), child->value_size()));
            }
        }
        return out;
    }

    rapidxml::xml_document<> doc;
    rapidxml::xml_node<>* preset = nullptr;
};

}  // namespace orvel::test
