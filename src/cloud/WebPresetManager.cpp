#include "cloud/WebPresetManager.h"

#include "cloud/ReachabilityProbe.h"
#include "cloud/ReleaseNoteReader.h"

#include <wx/string.h>

#include <algorithm>
#include <utility>

namespace WebPresetManager {

using orvel::cloud::HttpFailure;
using orvel::cloud::HttpRequest;
using orvel::cloud::HttpResult;

namespace {

constexpr const char* kApplicationIdHeader = "X-Parse-Application-Id";
constexpr const char* kRestApiKeyHeader = "X-Parse-REST-API-Key";
constexpr const char* kSessionTokenHeader = "X-Parse-Session-Token";
constexpr const char* kReleaseNotesPath = "classes/desktopVersionInfo";

// The headers every request of the service carries.
void addServiceHeaders(const orvel::cloud::ServiceSettings& settings, HttpRequest& request) {
    request.headers.emplace_back(kApplicationIdHeader, settings.applicationId);
    if (!settings.restApiKey.empty()) {
        request.headers.emplace_back(kRestApiKeyHeader, settings.restApiKey);
    }
}

}  // namespace

Manager& Manager::getInstance() {
    // Made on first use, thread-safe; destroyed at process exit, which shuts
    // it down first if the program has not.
    static Manager instance(orvel::cloud::configuredService());
    return instance;
}

Manager::Manager(orvel::cloud::ServiceSettings settings, std::shared_ptr<orvel::cloud::HttpClient> client)
    : Manager(std::move(settings),
              ManagerOptions{std::move(client), {}, {}, nullptr, orvel::cloud::LoadGate::kCapacity}) {}

Manager::Manager(orvel::cloud::ServiceSettings settings, ManagerOptions options)
    : m_settings(std::move(settings)),
      m_client(options.client ? options.client : orvel::cloud::makeServiceHttpClient(m_settings)),
      m_sessionManager(std::make_unique<SessionManager>(m_settings.baseUrl, this, options.retryClock)),
      m_loadGate(options.loadGateCapacity) {
    // The file endpoint: stored files' urls begin with it.
    const std::string fileEndpoint = m_settings.configured() ? m_settings.baseUrl + "files" : std::string();
    std::shared_ptr<orvel::cloud::HttpClient> fileClient = options.fileClient;
    if (!fileClient) {
        fileClient = options.client
                         ? options.client
                         : orvel::cloud::makeServiceHttpClient(orvel::cloud::ServiceSettings{fileEndpoint, {}, {}});
    }
    m_cacheManager = std::make_unique<orvel::cloud::CacheManager>(
        options.cacheFolder.empty() ? orvel::cloud::CacheManager::cacheFolder() : options.cacheFolder, fileEndpoint,
        std::move(fileClient), m_shutdownCancellation.get_token());
    m_cacheManager->start();
    for (int kind = 0; kind < kListCount; ++kind) {
        m_lists[static_cast<std::size_t>(kind)].kind = kind;
    }
    m_likeService = std::make_unique<LikeService>(*this);
    m_uploadService = std::make_unique<PresetUploadService>(*this);
    m_userQueues =
        std::make_unique<orvel::cloud::CreatorLoadQueues>(*this, *m_cacheManager, m_loadGate, options.retryClock);
    m_loader = std::make_unique<ListLoader>(*this, m_loadGate, options.retryClock);
}

Manager::~Manager() {
    // Joinable threads must not outlive the registry, and their bodies use
    // this manager.
    shutdown();
}

void Manager::shutdown() {
    if (m_shutDown.exchange(true)) {
        return;
    }
    // The session's flows learn of the end before their requests are
    // cancelled, so none takes that for a lost connection. Requests in
    // flight end next, so no thread waits out a time-out below.
    m_sessionManager->beginStop();
    m_shutdownCancellation.cancel();
    m_likeService->stop();
    // The session's stop lets go a page reply waiting for a user, so the
    // loader can end.
    m_sessionManager->stop();
    m_loader->stop();
    m_uploadService->stop();
    m_userQueues->stop();
    m_threads.closeAndJoin();
}

bool Manager::isCloudReachable() const {
    const auto endpoint = orvel::cloud::serviceEndpoint(m_settings.baseUrl);
    return endpoint && orvel::cloud::canConnect(endpoint->host, endpoint->port);
}

std::string Manager::urlEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool kept = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                          (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~';
        if (kept) {
            encoded += c;
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0x0F];
        }
    }
    return encoded;
}

HttpRequest Manager::makeParseRequest(const std::string& method) const {
    HttpRequest request = makeServiceRequest(method);
    if (const auto token = m_sessionManager->token()) {
        request.headers.emplace_back(kSessionTokenHeader, *token);
    }
    return request;
}

HttpRequest Manager::makeServiceRequest(const std::string& method) const {
    HttpRequest request;
    request.method = method;
    addServiceHeaders(m_settings, request);
    return request;
}

void Manager::login(const std::wstring& username, const std::wstring& password, LoginListener* listener) {
    m_sessionManager->login(wxString(username).utf8_string(), wxString(password).utf8_string(), listener);
}

void Manager::logout(std::function<void(bool)> done, std::function<void()> failed) {
    m_sessionManager->logout(std::move(done), std::move(failed));
}

void Manager::restoreSession(std::function<void(bool)> done, std::function<void()> failed) {
    m_sessionManager->restoreSession(std::move(done), std::move(failed));
}

void Manager::cancelLogin() { m_sessionManager->cancelLogin(); }

bool Manager::loadPage(int page, int list) {
    PresetList& presets = presetList(list);
    bool cached = false;
    {
        std::lock_guard<std::mutex> lock(presets.lock);
        presets.previousPage = presets.currentPage;
        presets.currentPage = page;
        cached = presets.pages.count(page) != 0;
    }
    if (cached) {
        notifyListListener();
        return false;
    }
    m_loader->cancelInFlight();
    m_loader->enqueue(this, list, page);
    return true;
}

void Manager::resetList(int list, bool resetPage) {
    PresetList& presets = presetList(list);
    std::lock_guard<std::mutex> lock(presets.lock);
    presets.pages.clear();
    presets.pageCount = 0;
    if (resetPage) {
        presets.currentPage = 0;
    }
}

PresetList::Page Manager::currentPagePresets(int list) {
    PresetList& presets = presetList(list);
    std::lock_guard<std::mutex> lock(presets.lock);
    presets.currentPage = std::max(presets.currentPage, 0);
    const auto found = presets.pages.find(presets.currentPage);
    return found == presets.pages.end() ? nullptr : found->second;
}

void Manager::setSortByLikes(int byLikes, int list) {
    if (m_loader->sortByLikes.exchange(byLikes) == byLikes) {
        return;
    }
    resetList(list, false);
    loadPage(0, list);
}

void Manager::setSortDescending(int descending, int list) {
    if (m_loader->sortDescending.exchange(descending) == descending) {
        return;
    }
    resetList(list, false);
    loadPage(0, list);
}

std::unique_ptr<Preset> Manager::newUserPreset() {
    const std::shared_ptr<SessionUser> user = m_sessionManager->user();
    if (!user) {
        return nullptr;
    }
    auto preset = std::make_unique<Preset>();
    preset->creatorName = user->username;
    preset->username = user->username;
    preset->creatorID = user->objectId;
    preset->artist = user->artist;
    preset->previewCode = "";
    preset->instrumentId = 0;
    return preset;
}

void Manager::publishPresetAsync(Preset* preset, std::function<void(bool)> done) {
    m_uploadService->publishPresetAsync(preset, std::move(done));
}

pplx::task<Preset*> Manager::uploadPreset(Preset* preset) { return m_uploadService->uploadPreset(preset); }

void Manager::cancelUpload() { m_uploadService->cancel(); }

void Manager::updatePreset(Preset* preset, bool publish, std::function<void(bool)> done) {
    m_uploadService->updatePreset(preset, publish, std::move(done));
}

pplx::task<bool> Manager::unpublishPreset(Preset* preset) { return m_uploadService->unpublishPreset(preset); }

pplx::task<bool> Manager::deleteUploadedPreset(Preset* preset) { return m_uploadService->deleteUploadedPrest(preset); }

void Manager::cancelListLoading() { m_loader->cancelAll(); }

void Manager::notifyListListener() {
    std::lock_guard<std::mutex> lock(m_listListenerLock);
    if (LoadingTaskListener* const listener = listListener.load()) {
        listener->presetListLoaded(this);
    }
}

void Manager::notifyFileListener(Preset* preset, bool requested) {
    std::lock_guard<std::mutex> lock(m_fileListenerLock);
    if (LoadingTaskListener* const listener = fileListener.load()) {
        listener->presetFileLoaded(preset, requested);
    }
}

void Manager::unsetFileListener(LoadingTaskListener* listener) {
    std::lock_guard<std::mutex> lock(m_fileListenerLock);
    fileListener.compare_exchange_strong(listener, nullptr);
}

void Manager::setListListener(LoadingTaskListener* listener) {
    std::lock_guard<std::mutex> lock(m_listListenerLock);
    listListener = listener;
}

CreatorInfo* Manager::creatorInfoFor(const std::string& objectId) { return m_registry.creatorInfoFor(objectId); }

int Manager::clearPresetRegistry() {
    m_registry.clear();
    return 0;
}

void Manager::loadUser(const std::shared_ptr<CreatorLoadRequest>& request) { m_userQueues->loadUser(request); }

void Manager::clearUserLoadListeners() { m_userQueues->clearUserLoadListeners(); }

pplx::task<HttpResult> Manager::send(HttpRequest request) {
    if (m_shutDown.load()) {
        return pplx::task_from_result(HttpResult::failed(HttpFailure::cancelled, "the cloud client has shut down"));
    }
    if (!m_settings.configured()) {
        return pplx::task_from_result(HttpResult::failed(HttpFailure::cannotConnect, "no cloud service is configured"));
    }
    const pplx::cancellation_token shutdownToken = m_shutdownCancellation.get_token();
    if (!request.cancellation.is_cancelable()) {
        request.cancellation = shutdownToken;
        return m_client->send(std::move(request));
    }
    // The caller's token and shutdown both end the request. The links are
    // undone when it ends, so the long-lived shutdown token collects nothing.
    const pplx::cancellation_token callerToken = request.cancellation;
    const pplx::cancellation_token_source either;
    const auto fromCaller = callerToken.register_callback([either] { either.cancel(); });
    const auto fromShutdown = shutdownToken.register_callback([either] { either.cancel(); });
    request.cancellation = either.get_token();
    return m_client->send(std::move(request))
        .then([callerToken, shutdownToken, fromCaller, fromShutdown](HttpResult result) {
            callerToken.deregister_callback(fromCaller);
            shutdownToken.deregister_callback(fromShutdown);
            return result;
        });
}

bool Manager::startThread(std::function<void()> body) { return m_threads.start(std::move(body)); }

pplx::task<std::vector<ReleaseNote>> Manager::checkNewRelease() {
    // The probe may take seconds: it runs on the check's own thread, never on
    // the caller's (the GUI thread).
    return runOnThread<std::vector<ReleaseNote>>(
        [this] { return isCloudReachable() ? fetchReleaseNotes() : std::vector<ReleaseNote>{}; }, {});
}

std::vector<ReleaseNote> Manager::fetchReleaseNotes() {
    // No query at all: the order is made here, and the number of notes is
    // what the service returns by default.
    HttpRequest request = makeServiceRequest("GET");
    request.target = kReleaseNotesPath;
    request.contentType = "application/json";
    const HttpResult result = send(std::move(request)).get();
    // The status is not looked at: an error reply has no "results" array.
    if (!result.answered()) {
        return {};
    }
    auto notes = orvel::cloud::readReleaseNotes(result.body);
    return notes ? std::move(*notes) : std::vector<ReleaseNote>{};
}

}  // namespace WebPresetManager
