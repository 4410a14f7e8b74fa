// Fetching a preset's file for the editors and the devices, and saving a
// published preset into the user's library.
#include "cloud/WebPresetManager.h"

#include <exception>
#include <memory>
#include <utility>

namespace WebPresetManager {

namespace {

// The file as it is now: a copy of the reference keeps the record alive
// while a worker fetches it, whatever happens to the preset meanwhile.
std::shared_ptr<File> fileOf(const Preset* preset) { return preset != nullptr ? preset->presetFile : nullptr; }

std::optional<std::string> fetchQuietly(orvel::cloud::CacheManager& cache, const std::shared_ptr<File>& file) {
    try {
        return cache.getFile(file.get());
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace

void Manager::loadPresetFileAsync(Preset* preset, bool quiet) {
    if (preset == nullptr) {
        return;
    }
    startThread([this, preset, quiet, file = fileOf(preset)] {
        (void)fetchQuietly(*m_cacheManager, file);
        // Also after a failed fetch: the frame tells the user then (the
        // file has no local path).
        if (!quiet) {
            notifyFileListener(preset, true);
        }
    });
}

void Manager::burnPresetAsync(Preset* preset, std::function<void(std::optional<std::string>)> done) {
    // The caller shows itself busy until done runs, so done runs in every case.
    auto body = [this, file = fileOf(preset), done] {
        const std::optional<std::string> path = fetchQuietly(*m_cacheManager, file);
        if (done) {
            done(path);
        }
    };
    if (!startThread(body) && done) {
        done(std::nullopt);
    }
}

void Manager::savePresetToLibrary(Preset* given, std::function<void(Preset*)> done) {
    const auto finish = [done](Preset* saved) {
        if (done) {
            done(saved);
        }
    };
    std::unique_ptr<Preset> copy = given != nullptr && m_sessionManager->running() ? newUserPreset() : nullptr;
    if (!copy) {
        finish(nullptr);
        return;
    }
    // The creator fields stay the session user's, as newUserPreset set them.
    copy->name = given->name;
    copy->description = given->description;
    copy->effectName = given->effectName;
    copy->effectID = given->effectID;
    copy->productID = given->productID;
    copy->instrumentId = given->instrumentId;
    copy->factory = given->factory;
    copy->orvelVersion = given->orvelVersion;
    copy->previewCode = given->previewCode;
    copy->preset = given->preset;
    copy->mediaLink = given->mediaLink;
    copy->createdAt = given->createdAt;
    copy->presetFile = given->presetFile;
    // A new record of the user's: nobody has liked or featured it yet.
    copy->featured = false;
    copy->likes_count = 0;
    copy->deleting = false;
    copy->unpublishing = false;
    copy->liked = false;
    copy->selected = false;
    copy->objectId.clear();
    copy->userInfoObject = nullptr;
    Preset* const kept = m_registry.keep(std::move(copy));
    uploadPreset(kept).then([finish](pplx::task<Preset*> uploaded) {
        Preset* saved = nullptr;
        try {
            saved = uploaded.get();
        } catch (...) {
            saved = nullptr;
        }
        finish(saved);
    });
}

void Manager::fetchPresetFileDetached(Preset* preset) {
    if (preset == nullptr) {
        return;
    }
    startThread([this, preset] { fetchPresetFile(preset); });
}

void Manager::fetchPresetFile(Preset* preset) {
    // Offline the preset keeps its file reference, so that a later fetch can
    // succeed once the service is back; the listener hears as after a failed
    // fetch either way.
    try {
        if (isCloudReachable()) {
            (void)fetchQuietly(*m_cacheManager, fileOf(preset));
        }
    } catch (...) {
        // The probe failed in its own way: told like a failed fetch.
    }
    notifyFileListener(preset, false);
}

}  // namespace WebPresetManager
