#include "documents/SceneFile.h"

#include "base/AtomicFile.h"

#include <optional>
#include <utility>

namespace orvel {

SceneReadStatus SceneFileDocument::read(std::string_view text) {
    if (m_doc.parse(text) != XmlReadStatus::ok) return SceneReadStatus::unreadable;
    return scene() != nullptr ? SceneReadStatus::ok : SceneReadStatus::notScene;
}

rapidxml::xml_node<>* SceneFileDocument::create() {
    m_doc.clear();
    rapidxml::xml_document<>& doc = m_doc.xml();
    rapidxml::xml_node<>* sceneElement = doc.allocate_node(rapidxml::node_element, kSceneElementName);
    doc.append_node(sceneElement);
    sceneElement->append_node(doc.allocate_node(rapidxml::node_element, kSceneInfoName));
    return sceneElement;
}

std::string sceneFileText(const HubSceneDocument& document) {
    SceneFileDocument file;
    document.writeXml(file.xml(), file.create());
    return file.text();
}

bool writeSceneFile(const std::filesystem::path& path, const HubSceneDocument& document, wxString* error) {
    return writeFileAtomically(path, sceneFileText(document), error);
}

SceneReadStatus readSceneFile(const std::filesystem::path& path, HUB_SCENE_DATA& scene) {
    std::string text;
    switch (readXmlFileText(path, text)) {
        case XmlFileStatus::ok:
            break;
        case XmlFileStatus::cannotOpen:
            return SceneReadStatus::cannotOpen;
        case XmlFileStatus::unreadable:
            return SceneReadStatus::unreadable;
    }
    SceneFileDocument file;
    const SceneReadStatus status = file.read(text);
    if (status != SceneReadStatus::ok) return status;
    std::optional<HUB_SCENE_DATA> read = HubSceneDocument::readXml(file.scene());
    if (!read) return SceneReadStatus::unreadable;
    scene = std::move(*read);
    return status;
}

SceneReadStatus importSceneFile(HubSceneDocument& document, const std::filesystem::path& path) {
    HUB_SCENE_DATA scene;
    const SceneReadStatus status = readSceneFile(path, scene);
    if (status != SceneReadStatus::ok) return status;
    // Only the pedals a hub scene can hold are installed, as for a scene loaded from the hub.
    document.setScene(document.loadScene(scene));
    document.setModified(true);
    return status;
}

}  // namespace orvel
