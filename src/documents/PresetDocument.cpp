#include "documents/PresetDocument.h"

namespace orvel {

int presetProductId(const rapidxml::xml_node<>* preset) {
    return readXmlInt(firstXmlChild(firstXmlChild(preset, kPresetInfoName), kPresetProductIdName), 0);
}

PresetReadStatus PresetDocument::read(std::string_view text) {
    if (m_doc.parse(text) != XmlReadStatus::ok) return PresetReadStatus::unreadable;
    return preset() != nullptr ? PresetReadStatus::ok : PresetReadStatus::notPreset;
}

rapidxml::xml_node<>* PresetDocument::create(unsigned productId) {
    m_doc.clear();
    rapidxml::xml_document<>& doc = m_doc.xml();
    rapidxml::xml_node<>* presetElement = doc.allocate_node(rapidxml::node_element, kPresetElementName);
    doc.append_node(presetElement);
    rapidxml::xml_node<>* info = doc.allocate_node(rapidxml::node_element, kPresetInfoName);
    presetElement->append_node(info);
    appendXmlUint(doc, info, kPresetProductIdName, productId);
    return presetElement;
}

}  // namespace orvel
