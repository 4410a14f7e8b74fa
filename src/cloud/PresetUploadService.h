#pragma once
// Puts the user's presets onto the cloud service and changes them there:
// a publication through a worker that serves one job at a time, an upload
// into the user's library, and the update, unpublication and deletion of
// the user's own records. Every upload stores the preset document as a file
// first, then creates the record that points to it.

#include "cloud/HttpClient.h"

#include <pplx/pplxtasks.h>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace WebPresetManager {
class Manager;
struct Preset;
}  // namespace WebPresetManager

// One publication.
struct UploadJob {
    WebPresetManager::Preset* preset = nullptr;  // not owned; alive until done has run
    std::function<void(bool)> done;
    // Of the request in flight; null while none is. Under the service's mutex.
    std::shared_ptr<pplx::cancellation_token_source> cancellation;
    bool cancelled = false;  // under the service's mutex
    bool succeeded = false;
};

// One update of a record.
struct UpdateTask {
    WebPresetManager::Preset* preset = nullptr;
    std::function<void(bool)> done;
    bool succeeded = false;
    bool publish = false;  // the record is published (else in the library)
};

class PresetUploadService {
public:
    explicit PresetUploadService(WebPresetManager::Manager& manager) : m_manager(manager) {}
    // Joins what stop has not.
    ~PresetUploadService();
    PresetUploadService(const PresetUploadService&) = delete;
    PresetUploadService& operator=(const PresetUploadService&) = delete;

    // Publishes the preset on a worker thread and calls done(success) there
    // once. Returns at once; a job still running is waited for by the new
    // worker, not by the caller.
    void publishPresetAsync(WebPresetManager::Preset* preset, std::function<void(bool)> done);
    // Uploads the preset into the user's library: the same preset, its
    // objectId now the new record's, or null on any failure.
    pplx::task<WebPresetManager::Preset*> uploadPreset(WebPresetManager::Preset* preset);
    // Ends the publication and the library upload in flight (false/null).
    void cancel();

    // Rewrites the record's title, description and preview code (and for
    // some products its instrument and product); done(success) once, on a
    // thread of its own. Returns at once.
    void updatePreset(WebPresetManager::Preset* preset, bool publish, std::function<void(bool)> done);
    // Deletes the user's published record (one already gone counts as done)
    // and refreshes the published counter.
    pplx::task<bool> unpublishPreset(WebPresetManager::Preset* preset);
    // Deletes the user's library record.
    pplx::task<bool> deleteUploadedPrest(WebPresetManager::Preset* preset);

    // Joins the worker and update threads (the manager's shutdown, after it
    // cancelled the requests in flight).
    void stop();

private:
    void presetUploadPerformer(std::shared_ptr<UploadJob> job);
    void updateTaskRoutine(UpdateTask* task);

    WebPresetManager::Manager& m_manager;
    std::mutex m_mutex;  // guards the job slot, the jobs' flags and sources, taskCancellation and the threads
    std::shared_ptr<pplx::cancellation_token_source> m_taskCancellation;
    std::shared_ptr<UploadJob> m_pendingJob;
    // Set by stop: from then on every operation ends false (or null) at once.
    bool m_stopped = false;
    std::thread m_updateThread;
    std::thread m_workerThread;
};

namespace orvel::cloud {

// A file the service stored: its name and address.
struct UploadedFile {
    std::string name;
    std::string url;
};

// The target of a preset file's upload: "files/preset_" + the creator's name
// + ".pre", the name with blanks and every byte the service refuses in a file
// name turned into "_".
std::string presetFileTarget(const std::string& creatorName);

HttpRequest makeFileUploadRequest(WebPresetManager::Manager& manager, const WebPresetManager::Preset& preset);
HttpRequest makeRecordCreateRequest(WebPresetManager::Manager& manager, const WebPresetManager::Preset& preset,
                                    const UploadedFile& file, bool published);
// None when no user is logged in or the preset is another user's (or its
// objectId is no plain id).
std::optional<HttpRequest> makeRecordUpdateRequest(WebPresetManager::Manager& manager,
                                                   const WebPresetManager::Preset& preset, bool published);
std::optional<HttpRequest> makeRecordDeleteRequest(WebPresetManager::Manager& manager,
                                                   const WebPresetManager::Preset& preset, bool published);

// Readers of the service's answers to uploads and to the sign-up; none when
// the text is no JSON object within the limits or lacks what is read.
std::optional<UploadedFile> readUploadedFile(std::string_view reply);  // "name", "url"
struct CreatedObject {
    std::string objectId;
    std::string createdAt;  // as the service wrote it; empty when absent
};
std::optional<CreatedObject> readCreatedObject(std::string_view reply);  // "objectId" (and "createdAt")
struct SignupReply {
    std::string objectId;
    std::string sessionToken;
};
std::optional<SignupReply> readSignupReply(std::string_view reply);  // "objectId", "sessionToken"

// The placeholder picture a new account starts with, from the resources.
std::optional<std::string> openPlaceholderImage();

}  // namespace orvel::cloud
