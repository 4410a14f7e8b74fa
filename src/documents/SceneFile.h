#pragma once
// Scene files (".scn"): a "vandrimel_scene" element holding "scene_info" with the scene's name,
// hub firmware, notes and location, then one "orvel_preset" element per pedal whose "info" adds
// the pedal's name, firmware, notes, engaged state and MIDI channel to the product id. The
// pedals' parameters travel under their models' preset keys.
//
// Files are outside input: reading is size- and depth-capped and a parse error is a status.
// Writing replaces the file whole or leaves the old one.

#include "documents/HubSceneDocument.h"
#include "documents/PresetXml.h"
#include "formats/XmlTextDocument.h"

#include <wx/string.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace orvel {

inline constexpr const char* kSceneElementName = "vandrimel_scene";
inline constexpr const char* kSceneInfoName = "scene_info";
inline constexpr const char* kSceneFileFilter = "Scene Files (*.scn)|*.scn";

enum class SceneReadStatus {
    ok,
    cannotOpen,  // the file could not be opened or read
    unreadable,  // too large, too deeply nested, not well-formed XML, not decodable text or a
                 // number outside its field
    notScene,    // well-formed, but without a "vandrimel_scene" element
};

class SceneFileDocument {
public:
    // Reads a scene file's text (UTF-8).
    SceneReadStatus read(std::string_view text);

    // Starts a new document: a "vandrimel_scene" element holding an empty "scene_info". Returns
    // the scene element, which HubSceneDocument::writeXml fills.
    rapidxml::xml_node<>* create();

    // The top-level "vandrimel_scene" element, or null.
    rapidxml::xml_node<>* scene() { return firstXmlChild(&m_doc.xml(), kSceneElementName); }
    const rapidxml::xml_node<>* scene() const { return firstXmlChild(&m_doc.xml(), kSceneElementName); }

    rapidxml::xml_document<>& xml() { return m_doc.xml(); }
    // The text of a scene file: no XML declaration, default printing.
    std::string text() const { return m_doc.print(); }

private:
    XmlTextDocument m_doc;
};

// The text of the document's current scene as a scene file (an empty scene element without a
// scene).
std::string sceneFileText(const HubSceneDocument& document);
// Saves the document's current scene; false with a text for the user when it was not saved
// (the old file is then unchanged).
bool writeSceneFile(const std::filesystem::path& path, const HubSceneDocument& document, wxString* error = nullptr);

// Reads a scene file into `scene` (HubSceneDocument::readXml); on any other status than ok
// `scene` is not changed.
SceneReadStatus readSceneFile(const std::filesystem::path& path, HUB_SCENE_DATA& scene);
// Reads a scene file and installs its scene in the document as HubSceneDocument::loadScene keeps
// it (only the pedals of product ids 201-299): no selection, modified (the scene is not on the
// hub yet). On any other status than ok the document is not changed.
SceneReadStatus importSceneFile(HubSceneDocument& document, const std::filesystem::path& path);

}  // namespace orvel
