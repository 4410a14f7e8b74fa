// Placeholder: the publication worker and the library upload come next.
#include "cloud/PresetUploadService.h"

#include "cloud/WebPresetManager.h"

PresetUploadService::~PresetUploadService() { stop(); }

void PresetUploadService::publishPresetAsync(WebPresetManager::Preset*, std::function<void(bool)> done) {
    if (done) {
        done(false);
    }
}

pplx::task<WebPresetManager::Preset*> PresetUploadService::uploadPreset(WebPresetManager::Preset*) {
    return pplx::task_from_result<WebPresetManager::Preset*>(nullptr);
}

void PresetUploadService::cancel() {}

void PresetUploadService::stop() {}

void PresetUploadService::presetUploadPerformer(std::shared_ptr<UploadJob>) {}

namespace orvel::cloud {

std::string presetFileTarget(const std::string&) { return {}; }

HttpRequest makeFileUploadRequest(WebPresetManager::Manager&, const WebPresetManager::Preset&) { return {}; }

HttpRequest makeRecordCreateRequest(WebPresetManager::Manager&, const WebPresetManager::Preset&, const UploadedFile&,
                                    bool) {
    return {};
}

}  // namespace orvel::cloud
