// Placeholder: updates, unpublications and deletions come next.
#include "cloud/PresetUploadService.h"

#include "cloud/WebPresetManager.h"

void PresetUploadService::updatePreset(WebPresetManager::Preset*, bool, std::function<void(bool)> done) {
    if (done) {
        done(false);
    }
}

void PresetUploadService::updateTaskRoutine(UpdateTask*) {}

pplx::task<bool> PresetUploadService::unpublishPreset(WebPresetManager::Preset*) {
    return pplx::task_from_result(false);
}

pplx::task<bool> PresetUploadService::deleteUploadedPrest(WebPresetManager::Preset*) {
    return pplx::task_from_result(false);
}

namespace orvel::cloud {

std::optional<HttpRequest> makeRecordUpdateRequest(WebPresetManager::Manager&, const WebPresetManager::Preset&, bool) {
    return std::nullopt;
}

std::optional<HttpRequest> makeRecordDeleteRequest(WebPresetManager::Manager&, const WebPresetManager::Preset&, bool) {
    return std::nullopt;
}

}  // namespace orvel::cloud
