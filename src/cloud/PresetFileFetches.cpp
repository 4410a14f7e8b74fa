// Placeholder: the preset file fetches and the library save come next.
#include "cloud/WebPresetManager.h"

namespace WebPresetManager {

void Manager::loadPresetFileAsync(Preset*, bool) {}

void Manager::burnPresetAsync(Preset*, std::function<void(std::optional<std::string>)> done) {
    if (done) {
        done(std::nullopt);
    }
}

void Manager::savePresetToLibrary(Preset*, std::function<void(Preset*)> done) {
    if (done) {
        done(nullptr);
    }
}

void Manager::fetchPresetFileDetached(Preset*) {}

void Manager::fetchPresetFile(Preset*) {}

}  // namespace WebPresetManager
