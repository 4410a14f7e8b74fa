#pragma once
// A preset document: one "orvel_preset" element whose "info" child names the product and whose
// other children carry the parameter values under the model's keys.

#include "documents/PresetXml.h"
#include "formats/XmlTextDocument.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace orvel {

inline constexpr const char* kPresetElementName = "orvel_preset";
inline constexpr const char* kPresetInfoName = "info";
inline constexpr const char* kPresetProductIdName = "product_id";

enum class PresetReadStatus {
    ok,
    unreadable,  // too large, too deeply nested or not well-formed XML
    notPreset,   // well-formed, but without an "orvel_preset" element
    // A number beyond its field in one of the model's keys: read, it would be cut to the
    // field's bits and reach the pedal as some other value, so the file is refused whole.
    outOfRange,
};

// The model number that a preset element names: "info" / "product_id" as a whole decimal
// number, 0 when either element is missing or the text is not such a number.
int presetProductId(const rapidxml::xml_node<>* preset);

// Some preset files were written with their empty description as a lone closing tag, which no
// parser accepts: when the text holds "</description>" but no "<description>", every such tag
// becomes an empty element.
void repairLoneDescriptionClose(std::string& text);

class PresetDocument;
// Reads a preset file (or a downloaded one) through the capped file reading, repairs its
// description tag and parses it; a file that cannot be opened or read counts as unreadable.
PresetReadStatus readPresetFile(const std::filesystem::path& path, PresetDocument& document);

class PresetDocument {
public:
    // Reads a preset file's or download's text.
    PresetReadStatus read(std::string_view text);

    // Starts a new document: an "orvel_preset" element holding "info" with "product_id" written
    // as "%u". Returns the preset element, to which a key table's writer appends the values.
    rapidxml::xml_node<>* create(unsigned productId);

    // The top-level "orvel_preset" element, or null.
    rapidxml::xml_node<>* preset() { return firstXmlChild(&m_doc.xml(), kPresetElementName); }
    const rapidxml::xml_node<>* preset() const { return firstXmlChild(&m_doc.xml(), kPresetElementName); }
    int productId() const { return presetProductId(preset()); }

    rapidxml::xml_document<>& xml() { return m_doc.xml(); }
    // The text of a preset file: no XML declaration, default printing.
    std::string text() const { return m_doc.print(); }

private:
    XmlTextDocument m_doc;
};

}  // namespace orvel
