#include "documents/PresetDocument.h"

#include "documents/PresetKeyCodec.h"
#include "documents/PresetKeyTables.h"

#include <string>

namespace orvel {

int presetProductId(const rapidxml::xml_node<>* preset) {
    return readXmlInt(firstXmlChild(firstXmlChild(preset, kPresetInfoName), kPresetProductIdName), 0);
}

void repairLoneDescriptionClose(std::string& text) {
    constexpr std::string_view open = "<description>";
    constexpr std::string_view close = "</description>";
    constexpr std::string_view empty = "<description/>";
    if (text.find(close) == std::string::npos || text.find(open) != std::string::npos) {
        return;
    }
    for (std::size_t at = text.find(close); at != std::string::npos; at = text.find(close, at + empty.size())) {
        text.replace(at, close.size(), empty);
    }
}

PresetReadStatus readPresetFile(const std::filesystem::path& path, PresetDocument& document) {
    std::string text;
    if (readXmlFileText(path, text) != XmlFileStatus::ok) return PresetReadStatus::unreadable;
    repairLoneDescriptionClose(text);
    return document.read(text);
}

PresetReadStatus PresetDocument::read(std::string_view text) {
    if (m_doc.parse(text) != XmlReadStatus::ok) return PresetReadStatus::unreadable;
    if (preset() == nullptr) return PresetReadStatus::notPreset;
    // A model-250 or -251 file carries the full preset, not the hub record.
    const int model = productId();
    const PresetKeyTable* table = model == 250 || model == 251 ? &kSkarvoFullPresetKeys : presetKeyTableForModel(model);
    if (table != nullptr && !presetNumbersFit(*table, preset())) return PresetReadStatus::outOfRange;
    return PresetReadStatus::ok;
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
