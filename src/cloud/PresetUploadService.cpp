#include "cloud/PresetUploadService.h"

#include "cloud/CloudDiagnostics.h"
#include "cloud/CloudRecords.h"
#include "cloud/WebPresetManager.h"

#include <cpprest/json.h>

#include <exception>
#include <optional>
#include <system_error>
#include <typeinfo>
#include <utility>

using orvel::cloud::HttpRequest;
using orvel::cloud::HttpResult;

namespace {

constexpr const char* kOrvelVersion = "0.6.0";
// The one product whose records name the instrument the preset was made for.
constexpr int kInstrumentProduct = 249;
// A diagnostic line holds about 500 bytes; a preset document is longer, so
// the record body is shown up to this length.
constexpr int kShownBodyLength = 440;

// A Parse pointer to an object of `className`.
web::json::value pointerTo(const std::string& className, const std::string& objectId) {
    web::json::value pointer = web::json::value::object(true);
    pointer["__type"] = web::json::value::string("Pointer");
    pointer["className"] = web::json::value::string(className);
    pointer["objectId"] = web::json::value::string(objectId);
    return pointer;
}

// The preset document as the records keep it: on one line, without tabs.
std::string withoutLineFeedsAndTabs(const std::string& text) {
    std::string kept;
    kept.reserve(text.size());
    for (const char c : text) {
        if (c != '\n' && c != '\t') {
            kept += c;
        }
    }
    return kept;
}

// A 201 answer the client could not read: the service may have stored
// something, the client cannot tell what.
void reportUnreadableAnswer() { orvel::cloud::diagnostic("WTF: %s\n", typeid(std::exception).name()); }

bool isKeptFileNameByte(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
           byte == '_' || byte == '-' || byte == '.' || byte == '@' || byte == '~';
}

}  // namespace

PresetUploadService::~PresetUploadService() { stop(); }

void PresetUploadService::publishPresetAsync(WebPresetManager::Preset* preset, std::function<void(bool)> done) {
    bool refused = preset == nullptr;
    if (!refused) {
        auto job = std::make_shared<UploadJob>();
        job->preset = preset;
        job->done = done;
        std::lock_guard<std::mutex> lock(m_mutex);
        refused = m_stopped;
        if (!refused) {
            // The new worker waits for the previous one itself, so jobs still
            // run one after the other while the caller (the GUI thread) goes on.
            auto previous = std::make_shared<std::thread>(std::move(m_workerThread));
            try {
                m_workerThread = std::thread([this, job, previous] {
                    if (previous->joinable()) {
                        previous->join();
                    }
                    presetUploadPerformer(job);
                });
                m_pendingJob = job;
            } catch (const std::system_error&) {
                m_workerThread = std::move(*previous);
                refused = true;
            }
        }
    }
    if (refused && done) {
        done(false);
    }
}

void PresetUploadService::presetUploadPerformer(std::shared_ptr<UploadJob> job) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (job->cancelled) {
            // Cancelled before it began: the caller has given up on it.
            if (m_pendingJob == job) {
                m_pendingJob.reset();
            }
            return;
        }
    }
    const auto ended = [this, &job] {
        std::lock_guard<std::mutex> lock(m_mutex);
        return job->cancelled || m_stopped;
    };
    // One request of the job, cancellable by cancel and stop; none when the
    // job ended before it went out.
    const auto sendForJob = [this, &job](HttpRequest request) -> std::optional<HttpResult> {
        const auto source = std::make_shared<pplx::cancellation_token_source>();
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (job->cancelled || m_stopped) {
                return std::nullopt;
            }
            job->cancellation = source;
        }
        request.cancellation = source->get_token();
        HttpResult result = m_manager.send(std::move(request)).get();
        std::lock_guard<std::mutex> lock(m_mutex);
        job->cancellation.reset();
        return result;
    };
    const auto publish = [&]() -> bool {
        HttpRequest upload = orvel::cloud::makeFileUploadRequest(m_manager, *job->preset);
        if (ended() || !m_manager.isCloudReachable()) {
            return false;
        }
        const std::optional<HttpResult> uploaded = sendForJob(std::move(upload));
        if (!uploaded || !uploaded->answered() || uploaded->status != 201) {
            return false;
        }
        const std::optional<orvel::cloud::UploadedFile> file = orvel::cloud::readUploadedFile(uploaded->body);
        if (!file) {
            reportUnreadableAnswer();
            return false;
        }
        if (ended() || !m_manager.isCloudReachable()) {
            return false;
        }
        const std::optional<HttpResult> created =
            sendForJob(orvel::cloud::makeRecordCreateRequest(m_manager, *job->preset, *file, true));
        if (!created || !created->answered()) {
            return false;
        }
        if (created->status != 201) {
            orvel::cloud::diagnostic("Publish result %u\n%s\n", created->status, created->reason.c_str());
            return false;
        }
        if (!orvel::cloud::readCreatedObject(created->body)) {
            reportUnreadableAnswer();
            return false;
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            job->succeeded = true;
        }
        // The publication stands whatever the counter's refresh gives.
        try {
            (void)m_manager.sessionManager().updateUserPublishedCount().get();
        } catch (...) {
        }
        return true;
    };

    bool succeeded = false;
    try {
        succeeded = publish();
    } catch (const std::exception&) {
        reportUnreadableAnswer();
    } catch (...) {
    }
    std::function<void(bool)> done;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        job->cancellation.reset();
        if (m_pendingJob == job) {
            m_pendingJob.reset();
        }
        done = std::move(job->done);
    }
    // Outside the lock: a callback may cancel or publish again.
    if (done) {
        done(succeeded);
    }
}

pplx::task<WebPresetManager::Preset*> PresetUploadService::uploadPreset(WebPresetManager::Preset* preset) {
    if (preset == nullptr) {
        return pplx::task_from_result<WebPresetManager::Preset*>(nullptr);
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopped) {
            return pplx::task_from_result<WebPresetManager::Preset*>(nullptr);
        }
    }
    return m_manager.runOnThread<WebPresetManager::Preset*>(
        [this, preset]() -> WebPresetManager::Preset* {
            // One source for the whole upload, so a cancel between its two
            // requests ends it too.
            const auto source = std::make_shared<pplx::cancellation_token_source>();
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_taskCancellation = source;
            }
            const auto sendForTask = [this, &source](HttpRequest request) -> std::optional<HttpResult> {
                {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    if (m_stopped || source->get_token().is_canceled()) {
                        return std::nullopt;
                    }
                    // The request that started last is the one cancel ends.
                    m_taskCancellation = source;
                }
                request.cancellation = source->get_token();
                return m_manager.send(std::move(request)).get();
            };
            const auto upload = [&]() -> WebPresetManager::Preset* {
                HttpRequest fileUpload = orvel::cloud::makeFileUploadRequest(m_manager, *preset);
                if (!m_manager.isCloudReachable()) {
                    return nullptr;
                }
                const std::optional<HttpResult> uploaded = sendForTask(std::move(fileUpload));
                if (!uploaded || !uploaded->answered() || uploaded->status != 201) {
                    return nullptr;
                }
                const std::optional<orvel::cloud::UploadedFile> file = orvel::cloud::readUploadedFile(uploaded->body);
                if (!file) {
                    return nullptr;
                }
                const std::optional<HttpResult> created =
                    sendForTask(orvel::cloud::makeRecordCreateRequest(m_manager, *preset, *file, false));
                if (!created || !created->answered() || created->status != 201) {
                    return nullptr;
                }
                const std::optional<orvel::cloud::CreatedObject> record =
                    orvel::cloud::readCreatedObject(created->body);
                if (!record) {
                    return nullptr;
                }
                preset->objectId = record->objectId;
                return preset;
            };
            WebPresetManager::Preset* uploaded = nullptr;
            try {
                uploaded = upload();
            } catch (...) {
                uploaded = nullptr;
            }
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (m_taskCancellation == source) {
                    m_taskCancellation.reset();
                }
            }
            return uploaded;
        },
        nullptr);
}

void PresetUploadService::cancel() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_pendingJob) {
        m_pendingJob->cancelled = true;
        if (m_pendingJob->cancellation) {
            m_pendingJob->cancellation->cancel();
        }
    }
    if (m_taskCancellation) {
        m_taskCancellation->cancel();
    }
}

void PresetUploadService::stop() {
    std::thread worker;
    std::thread update;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopped = true;
        // The job stays uncancelled: it still ends with done(false).
        if (m_pendingJob && m_pendingJob->cancellation) {
            m_pendingJob->cancellation->cancel();
        }
        if (m_taskCancellation) {
            m_taskCancellation->cancel();
        }
        worker = std::move(m_workerThread);
        update = std::move(m_updateThread);
    }
    // Joined outside the lock: the threads take it on their way out.
    if (worker.joinable()) {
        worker.join();
    }
    if (update.joinable()) {
        update.join();
    }
}

namespace orvel::cloud {

std::string presetFileTarget(const std::string& creatorName) {
    std::string target = "files/preset_";
    for (const char c : creatorName) {
        target += isKeptFileNameByte(static_cast<unsigned char>(c)) ? c : '_';
    }
    return target + ".pre";
}

HttpRequest makeFileUploadRequest(WebPresetManager::Manager& manager, const WebPresetManager::Preset& preset) {
    HttpRequest request = manager.makeParseRequest("POST");
    request.target = presetFileTarget(preset.creatorName);
    request.contentType = "application/xml";
    if (preset.preset.empty()) {
        diagnostic("Preset file string not created\n");
    } else {
        request.body = preset.preset;
    }
    return request;
}

HttpRequest makeRecordCreateRequest(WebPresetManager::Manager& manager, const WebPresetManager::Preset& preset,
                                    const UploadedFile& file, bool published) {
    using web::json::value;
    // Without a user the record is anonymous: no owner, artist flag or profile.
    const std::shared_ptr<SessionUser> user = manager.sessionManager().user();

    value body = value::object(true);
    body["previewCode"] = value::string(preset.previewCode);
    body["effectID"] = value::number(preset.effectID);
    value presetFile = value::object(true);
    presetFile["__type"] = value::string("File");
    presetFile["name"] = value::string(file.name);
    presetFile["url"] = value::string(file.url);
    body["presetFile"] = std::move(presetFile);
    if (user) {
        body["userObject"] = pointerTo("_User", user->objectId);
    }
    body["featured"] = value::boolean(false);
    body["username"] = value::string(preset.username);
    body["presetType"] = value::string("user");
    if (user) {
        body["artist"] = value::boolean(user->artist);
    }
    body["effectName"] = value::string(preset.effectName);
    body["name"] = value::string(preset.name);
    body["productID"] = value::number(preset.productID);
    body["orvelVersion"] = value::string(kOrvelVersion);
    body["description"] = value::string(preset.description);
    if (user) {
        body["userInfoObject"] = pointerTo("userInfoObject", user->userInfoObjectId);
    }
    body["preset"] = value::string(withoutLineFeedsAndTabs(preset.preset));
    body["creatorName"] = value::string(preset.creatorName);
    body["factory"] = value::boolean(preset.factory);
    body["creatorID"] = value::string(preset.creatorID);
    body["likes_count"] = value::number(0);
    if (preset.productID == kInstrumentProduct && preset.instrumentId >= 0) {
        body["instrumentId"] = value::number(preset.instrumentId);
    }

    HttpRequest request = manager.makeParseRequest("POST");
    request.target = published ? "classes/presetPublished" : "classes/userPedal";
    request.contentType = "application/json";
    request.body = body.serialize();
    // Ids and the preset's own texts: nothing secret.
    const bool shortened = request.body.size() > static_cast<std::size_t>(kShownBodyLength);
    diagnostic("%.*s%s\n", kShownBodyLength, request.body.c_str(), shortened ? "..." : "");
    return request;
}

}  // namespace orvel::cloud
