#pragma once
// The program's one client of the cloud preset service: it holds the
// service settings and the HTTP client every request goes through, starts
// and ends the client's threads, and tells the interface of results through
// the listener interfaces. The interface reaches it through getInstance.

#include "cloud/CacheManager.h"
#include "cloud/CloudListeners.h"
#include "cloud/CloudRecords.h"
#include "cloud/CreatorLoads.h"
#include "cloud/HttpClient.h"
#include "cloud/LikeService.h"
#include "cloud/ListLoader.h"
#include "cloud/LoadGate.h"
#include "cloud/PresetRegistry.h"
#include "cloud/PresetUploadService.h"
#include "cloud/ReleaseNote.h"
#include "cloud/ServiceSettings.h"
#include "cloud/SessionManager.h"
#include "cloud/WorkerThreads.h"

#include <pplx/pplxtasks.h>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvel {
class Clock;
}

namespace WebPresetManager {

// What a test replaces of a manager; the program leaves everything empty.
struct ManagerOptions {
    // Null: the installed factory's client on the base URL.
    std::shared_ptr<orvel::cloud::HttpClient> client;
    // The file cache's client, relative to the file endpoint. Null: `client`
    // when one is given, else the factory's on the file endpoint.
    std::shared_ptr<orvel::cloud::HttpClient> fileClient;
    // Empty: the per-user cache folder.
    std::string cacheFolder;
    // Null: real pauses between the attempts of a creator load or a login.
    orvel::Clock* retryClock = nullptr;
    int loadGateCapacity = orvel::cloud::LoadGate::kCapacity;
};

class Manager {
public:
    // The process-wide manager, made by the first call from the settings of
    // orvel::cloud::configureService and the installed HTTP client factory;
    // it lives until the process ends.
    static Manager& getInstance();

    // A manager of its own on the given service. The process-wide one is
    // made this way too, with empty options.
    Manager(orvel::cloud::ServiceSettings settings, ManagerOptions options);
    explicit Manager(orvel::cloud::ServiceSettings settings, std::shared_ptr<orvel::cloud::HttpClient> client = {});
    ~Manager();
    Manager(const Manager&) = delete;
    Manager& operator=(const Manager&) = delete;

    // Cancels every request in flight, refuses new ones and joins every
    // thread the client started. Runs once; a later call returns at once.
    void shutdown();

    // Whether the service can be reached now: a connection to its host and
    // port opens within two seconds. False without a configured service.
    bool isCloudReachable() const;

    // Percent-encodes everything but ASCII letters, digits and "-._~", as
    // query arguments that carry JSON or user input need.
    static std::string urlEncode(std::string_view text);

    // A request with the service's headers: the application id, the REST key
    // when one is set, and the session token while there is one. The caller
    // sets the target and the body.
    orvel::cloud::HttpRequest makeParseRequest(const std::string& method) const;
    // The same headers without anything of the session, for the requests
    // that never act for a user (page and creator loads, release notes).
    orvel::cloud::HttpRequest makeServiceRequest(const std::string& method) const;

    // Sends a request through the client. After shutdown, or without a
    // configured service, nothing is sent and the answer is a failure;
    // shutdown cancels a request in flight.
    pplx::task<orvel::cloud::HttpResult> send(orvel::cloud::HttpRequest request);

    // Runs `body` on a thread of the client's registry, which shutdown
    // joins; false (and nothing runs) after shutdown.
    bool startThread(std::function<void()> body);
    // Runs `body` on such a thread; the task yields its result, or
    // `fallback` when it threw or no thread could start (after shutdown).
    template <typename T>
    pplx::task<T> runOnThread(std::function<T()> body, T fallback) {
        pplx::task_completion_event<T> done;
        const bool started = startThread([body = std::move(body), done, fallback] {
            T result = fallback;
            try {
                result = body();
            } catch (...) {
                result = fallback;
            }
            done.set(std::move(result));
        });
        if (!started) {
            done.set(fallback);
        }
        return pplx::create_task(done);
    }

    // The program's release notes, highest version first: empty when the
    // service cannot be reached or its answer is unusable. The check runs on
    // a thread of the client, the probe included; the task completes there
    // (the caller's continuation runs on a task thread of the REST library).
    pplx::task<std::vector<ReleaseNote>> checkNewRelease();

    // The registered creator record of a userInfoObject id, made on first use.
    CreatorInfo* creatorInfoFor(const std::string& objectId);
    // Forgets every preset read so far (at log-out); the records stay alive.
    int clearPresetRegistry();
    orvel::cloud::PresetRegistry& presetRegistry() { return m_registry; }

    // Queues a creator load (from a row, holding the creator's lock).
    void loadUser(const std::shared_ptr<CreatorLoadRequest>& request);
    // No row is told of a queued creator load any more.
    void clearUserLoadListeners();

    // The session entry points of the interface; each returns at once (see
    // SessionManager). The texts are converted to UTF-8.
    void login(const std::wstring& username, const std::wstring& password, LoginListener* listener);
    void logout(std::function<void(bool)> done, std::function<void()> failed);
    void restoreSession(std::function<void(bool)> done, std::function<void()> failed);
    void cancelLogin();

    // The preset lists (kinds 0-3; another number throws std::out_of_range),
    // all called on the GUI thread. True when a load was queued; false when
    // the page was in the cache and the list listener has been told.
    bool loadPage(int page, int list);
    void loadFirstPage(int list) { loadPage(0, list); }
    // Forgets the list's pages (the records stay alive).
    void resetList(int list, bool resetPage);
    // The list's current page, null when it is not in the cache.
    PresetList::Page currentPagePresets(int list);
    // A changed order reloads the list from its first page; the same order
    // does nothing.
    void setSortByLikes(int byLikes, int list);
    void setSortDescending(int descending, int list);
    // Drops the page loads in progress; the list listener is told.
    void cancelListLoading();
    PresetList& presetList(int list) { return m_lists.at(static_cast<std::size_t>(list)); }
    ListLoader& loader() { return *m_loader; }

    // A new preset of the logged-in user (creator fields filled, the rest
    // empty) for the caller to fill; null without a user.
    std::unique_ptr<Preset> newUserPreset();
    // Uploads and changes of the user's presets (see PresetUploadService).
    void publishPresetAsync(Preset* preset, std::function<void(bool)> done);
    pplx::task<Preset*> uploadPreset(Preset* preset);
    void cancelUpload();
    void updatePreset(Preset* preset, bool publish, std::function<void(bool)> done);
    pplx::task<bool> unpublishPreset(Preset* preset);
    pplx::task<bool> deleteUploadedPreset(Preset* preset);

    // Fetches the preset's file into the cache in the background; unless
    // quiet, fileListener is told (requested = true), also when it failed.
    void loadPresetFileAsync(Preset* preset, bool quiet);
    // Fetches the preset's file in the background and calls done once with
    // its local path, or none when it could not be fetched.
    void burnPresetAsync(Preset* preset, std::function<void(std::optional<std::string>)> done);
    // Copies a published preset into a new preset of the logged-in user and
    // uploads it into the user's library; done once with the new preset
    // (kept alive by the registry), or null.
    void savePresetToLibrary(Preset* given, std::function<void(Preset*)> done);
    // Fetches the preset's file on a thread of its own when the service can
    // be reached; fileListener is told (requested = false) in every case.
    void fetchPresetFileDetached(Preset* preset);

    // Creates an account and its first profile on a thread of its own;
    // done(success) once. Returns at once.
    void signup(const std::wstring& username, const std::wstring& password, const std::wstring& email,
                std::function<void(bool)> done);
    // The new account's first profile: avatar, info object, join date, link
    // to the user. True when all of it was created. Blocks.
    bool sendUserInfo(const std::string& userObjectId, const std::wstring& username, const std::wstring& email);
    // Uploads the placeholder picture as the account's avatar. Blocks.
    std::optional<orvel::cloud::UploadedFile> uploadDefaultAvatar(const std::string& userObjectId);

    // A like or unlike of a published preset (see LikeService).
    pplx::task<bool> likePreset(Preset* preset) { return m_likeService->addLike(preset, 1); }
    pplx::task<bool> unlikePreset(Preset* preset) { return m_likeService->removeLike(preset); }

    SessionManager& sessionManager() { return *m_sessionManager; }
    orvel::cloud::CacheManager& cacheManager() { return *m_cacheManager; }
    orvel::cloud::LoadGate& loadGate() { return m_loadGate; }

    const orvel::cloud::ServiceSettings& settings() const { return m_settings; }
    // Threads of the registry that are still running.
    std::size_t runningThreads() const { return m_threads.running(); }

    // Told when a page of a list is ready; set by the cloud browser.
    std::atomic<LoadingTaskListener*> listListener{nullptr};
    // Calls listListener, when one is set, holding the lock that the browser
    // takes to unset it.
    void notifyListListener();
    // Replaces listListener once no call to the one before is running; the
    // browser unsets itself this way before it goes.
    void setListListener(LoadingTaskListener* listener);
    // Told when a preset file is in the cache; set by the device preset list.
    std::atomic<LoadingTaskListener*> fileListener{nullptr};
    // Calls fileListener, when one is set, holding the lock that unsetting
    // it takes, so a listener that unsets itself is never called afterwards.
    void notifyFileListener(Preset* preset, bool requested);
    // Unsets fileListener when it is still `listener`, once no call to it is
    // running.
    void unsetFileListener(LoadingTaskListener* listener);

private:
    std::vector<ReleaseNote> fetchReleaseNotes();
    void fetchPresetFile(Preset* preset);

    orvel::cloud::ServiceSettings m_settings;
    orvel::cloud::PresetRegistry m_registry;
    std::shared_ptr<orvel::cloud::HttpClient> m_client;
    // Held while a page reply calls listListener.
    std::mutex m_listListenerLock;
    // Held while a fetched file is reported to fileListener.
    std::mutex m_fileListenerLock;
    std::unique_ptr<SessionManager> m_sessionManager;
    // Fires at shutdown; every request sent is cancelled with it.
    pplx::cancellation_token_source m_shutdownCancellation;
    std::atomic<bool> m_shutDown{false};
    std::unique_ptr<orvel::cloud::CacheManager> m_cacheManager;
    orvel::cloud::LoadGate m_loadGate;
    std::array<PresetList, kListCount> m_lists;
    std::unique_ptr<LikeService> m_likeService;
    std::unique_ptr<PresetUploadService> m_uploadService;
    // Its threads use everything above.
    std::unique_ptr<orvel::cloud::CreatorLoadQueues> m_userQueues;
    std::unique_ptr<ListLoader> m_loader;
    orvel::cloud::WorkerThreads m_threads;
};

}  // namespace WebPresetManager
