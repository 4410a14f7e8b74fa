// Changes of the user's own records on the service: rewriting a record's
// texts, withdrawing a published preset and deleting one from the library.
#include "cloud/CloudDiagnostics.h"
#include "cloud/CloudRecords.h"
#include "cloud/CreatorLoads.h"
#include "cloud/PresetUploadService.h"
#include "cloud/WebPresetManager.h"

#include <cpprest/json.h>

#include <memory>
#include <utility>

namespace orvel::cloud {
namespace {

// Only the logged-in user's own records are changed, and only an id that
// cannot alter the request's path is put into it.
bool ownedBySessionUser(WebPresetManager::Manager& manager, const WebPresetManager::Preset& preset) {
    const std::shared_ptr<SessionUser> user = manager.sessionManager().user();
    return user != nullptr && !user->objectId.empty() && user->objectId == preset.creatorID &&
           isPlainObjectId(preset.objectId);
}

std::string recordTarget(const WebPresetManager::Preset& preset, bool published) {
    return std::string("classes/") + (published ? "presetPublished" : "userPedal") + "/" + preset.objectId;
}

// Products whose records carry an instrument or a product number of their
// own, which the edit form may change.
bool sendsInstrument(const WebPresetManager::Preset& preset) {
    return preset.instrumentId != -1 && preset.instrumentId <= 3;
}
bool sendsProduct(const WebPresetManager::Preset& preset) { return preset.productID == 250 || preset.productID == 251; }

}  // namespace

std::optional<HttpRequest> makeRecordUpdateRequest(WebPresetManager::Manager& manager,
                                                   const WebPresetManager::Preset& preset, bool published) {
    if (!ownedBySessionUser(manager, preset)) {
        return std::nullopt;
    }
    // Built by the JSON library so that any text of the user stays a value.
    web::json::value body = web::json::value::object(true);
    body["name"] = web::json::value::string(preset.name);
    body["description"] = web::json::value::string(preset.description);
    body["previewCode"] = web::json::value::string(preset.previewCode);
    if (sendsInstrument(preset)) {
        body["instrumentId"] = web::json::value::number(preset.instrumentId);
    }
    if (sendsProduct(preset)) {
        body["productID"] = web::json::value::number(preset.productID);
    }
    HttpRequest request = manager.makeParseRequest("PUT");
    request.target = recordTarget(preset, published);
    request.contentType = "text/plain; charset=utf-8";
    request.body = body.serialize();
    return request;
}

std::optional<HttpRequest> makeRecordDeleteRequest(WebPresetManager::Manager& manager,
                                                   const WebPresetManager::Preset& preset, bool published) {
    if (!ownedBySessionUser(manager, preset)) {
        return std::nullopt;
    }
    HttpRequest request = manager.makeParseRequest("DELETE");
    request.target = recordTarget(preset, published);
    return request;
}

}  // namespace orvel::cloud

namespace {

using orvel::cloud::HttpRequest;
using orvel::cloud::HttpResult;

}  // namespace

void PresetUploadService::updatePreset(WebPresetManager::Preset* preset, bool publish, std::function<void(bool)> done) {
    // After shutdown nothing starts; the caller hears at once.
    if (preset == nullptr || !m_manager.sessionManager().running()) {
        if (done) {
            done(false);
        }
        return;
    }
    auto task = std::make_unique<UpdateTask>();
    task->preset = preset;
    task->done = std::move(done);
    task->publish = publish;
    // The caller (the GUI thread) never waits: the new thread waits for the
    // previous update itself, so updates still reach the service in order.
    std::lock_guard<std::mutex> lock(m_mutex);
    std::thread previous = std::move(m_updateThread);
    m_updateThread = std::thread([this, previous = std::move(previous), task = std::move(task)]() mutable {
        if (previous.joinable()) {
            previous.join();
        }
        updateTaskRoutine(task.get());
    });
}

void PresetUploadService::updateTaskRoutine(UpdateTask* task) {
    task->succeeded = false;
    try {
        std::optional<HttpRequest> request =
            orvel::cloud::makeRecordUpdateRequest(m_manager, *task->preset, task->publish);
        if (request) {
            const HttpResult result = m_manager.send(std::move(*request)).get();
            if (result.answered()) {
                orvel::cloud::diagnostic("Response status code %u returned.\n", result.status);
                task->succeeded = result.status == 200;
            } else {
                orvel::cloud::diagnostic("%s\n", result.failureText.c_str());
            }
        }
    } catch (const std::exception& error) {
        orvel::cloud::diagnostic("%s\n", error.what());
        task->succeeded = false;
    }
    if (task->done) {
        task->done(task->succeeded);
    }
}

pplx::task<bool> PresetUploadService::unpublishPreset(WebPresetManager::Preset* preset) {
    std::optional<HttpRequest> request =
        preset != nullptr ? orvel::cloud::makeRecordDeleteRequest(m_manager, *preset, true) : std::nullopt;
    if (!request) {
        return pplx::task_from_result(false);
    }
    WebPresetManager::Manager& manager = m_manager;
    return manager.runOnThread<bool>(
        [&manager, request = std::move(*request)]() mutable {
            if (!manager.isCloudReachable()) {
                return false;
            }
            const HttpResult result = manager.send(std::move(request)).get();
            if (!result.answered()) {
                orvel::cloud::diagnostic("%s\n", result.failureText.c_str());
                return false;
            }
            orvel::cloud::diagnostic("Response status code %u returned.\n", result.status);
            // A record the service no longer has is withdrawn all the same.
            if (result.status != 200 && result.status != 404) {
                return false;
            }
            // The counter's own outcome does not change that the record is gone.
            (void)manager.sessionManager().updateUserPublishedCount().get();
            return true;
        },
        false);
}

pplx::task<bool> PresetUploadService::deleteUploadedPrest(WebPresetManager::Preset* preset) {
    std::optional<HttpRequest> request =
        preset != nullptr ? orvel::cloud::makeRecordDeleteRequest(m_manager, *preset, false) : std::nullopt;
    if (!request) {
        return pplx::task_from_result(false);
    }
    WebPresetManager::Manager& manager = m_manager;
    return manager.runOnThread<bool>(
        [&manager, request = std::move(*request)]() mutable {
            const HttpResult result = manager.send(std::move(request)).get();
            if (!result.answered()) {
                orvel::cloud::diagnostic("%s\n", result.failureText.c_str());
                return false;
            }
            orvel::cloud::diagnostic("Response status code %u returned.\n", result.status);
            return result.status == 200;
        },
        false);
}
