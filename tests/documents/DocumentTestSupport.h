#pragma once
// Building preset elements and reading back what a writer produced.

#include "documents/PresetXml.h"
#include "formats/XmlTextDocument.h"

#include <string>
#include <utility>
#include <vector>

namespace orvel::test {

using Elements = std::vector<std::pair<std::string, std::string>>;

// An "orvel_preset" element with "info" and then the given elements, in order.
inline rapidxml::xml_node<>* makePreset(XmlTextDocument& doc, const Elements& elements = {}) {
    rapidxml::xml_node<>* preset = appendXmlText(doc.xml(), &doc.xml(), "orvel_preset", "");
    appendXmlText(doc.xml(), preset, "info", "");
    for (const auto& [name, text] : elements) appendXmlText(doc.xml(), preset, name, wxString::FromUTF8(text));
    return preset;
}

// The preset element's children after "info", as name and text.
inline Elements keyElements(const rapidxml::xml_node<>* preset) {
    Elements out;
    for (const rapidxml::xml_node<>* child = preset->first_node(); child != nullptr; child = child->next_sibling()) {
        std::string name(child->name(), child->name_size());
        if (name != "info") out.emplace_back(std::move(name), std::string(child->value(), child->value_size()));
    }
    return out;
}

inline std::string textOf(const Elements& elements, const std::string& name) {
    for (const auto& [n, text] : elements)
        if (n == name) return text;
    return "(missing)";
}

}  // namespace orvel::test
