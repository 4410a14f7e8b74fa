// Scene files from disk: any text through the file decoding, the guarded parse and the scene
// reader. A scene the reader accepts must install with consistent counts, and what the writer
// makes of it must read back to itself.

#include "documents/SceneFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::optional<std::string> text =
        orvel::decodeXmlFileText(std::string(reinterpret_cast<const char*>(data), size));
    if (!text) return 0;
    orvel::SceneFileDocument file;
    if (file.read(*text) != orvel::SceneReadStatus::ok) return 0;
    const std::optional<HUB_SCENE_DATA> read = HubSceneDocument::readXml(file.scene());
    if (!read) return 0;
    const HUB_SCENE_DATA& scene = *read;
    check(scene.pedalCount == 0);
    check(scene.location < 128 || scene.location == HUB_SCENE_DATA::kNoLocation);
    for (const HUB_PEDAL_DATA& pedal : scene.pedals) {
        check(pedal.paramCount <= HUB_PEDAL_DATA::kParamCapacity);
        check(pedal.midiChannel <= 15 && pedal.engaged <= 3);
    }

    HubSceneDocument doc;
    doc.setScene(scene);
    const int count = doc.scene()->pedalCount;
    check(count <= 5 && doc.lastPedalIndex() == count - 1);

    // Written once, the scene is settled: writing what was read back gives the same text.
    const std::string written = orvel::sceneFileText(doc);
    orvel::SceneFileDocument again;
    check(again.read(written) == orvel::SceneReadStatus::ok);
    HubSceneDocument reread;
    const std::optional<HUB_SCENE_DATA> rereadScene = HubSceneDocument::readXml(again.scene());
    check(rereadScene.has_value());
    reread.setScene(*rereadScene);
    check(orvel::sceneFileText(reread) == written);

    // Removing pedals down to none keeps the count and the selection in range.
    for (int selected = data[0] % 7 - 1; doc.scene()->pedalCount > 0; selected = 0) {
        doc.setSelectedPedal(selected);
        const int before = doc.scene()->pedalCount;
        if (doc.removeSelectedPedal()) {
            check(doc.scene()->pedalCount == before - 1);
            check(doc.selectedPedal() >= -1 && doc.selectedPedal() <= doc.lastPedalIndex());
        }
    }
    check(!doc.removeSelectedPedal() && doc.lastPedalIndex() == -1);
    return 0;
}
