#include "cloud/SessionManager.h"

#include "base/Clock.h"
#include "cloud/CloudDiagnostics.h"
#include "cloud/CloudListeners.h"
#include "cloud/CreatorLoads.h"
#include "cloud/JsonContentType.h"
#include "cloud/SessionStore.h"
#include "cloud/WebPresetManager.h"

#include <iterator>
#include <utility>

namespace {
// At stop every waiter of the session-ready count is let go, however many.
constexpr std::ptrdiff_t kReleasedAtStop = 1 << 16;
}  // namespace

SessionManager::SessionManager(std::string baseUrl, WebPresetManager::Manager* manager, orvel::Clock* pauseClock)
    : m_baseUrl(std::move(baseUrl)), m_manager(manager), m_pauseClock(pauseClock) {}

void SessionManager::loadSavedSession() {
    std::call_once(m_savedSessionRead, [this] {
        std::optional<std::string> saved = readSavedSession();
        std::lock_guard<std::mutex> lock(m_lock);
        m_token = std::move(saved);
    });
}

SessionManager::~SessionManager() { stop(); }

void SessionManager::beginStop() {
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (!m_running) {
            return;
        }
        m_running = false;
        m_listeners.clear();
        if (m_currentLogin) {
            m_currentLogin->cancelled = true;
            if (m_currentLogin->attempt) {
                m_currentLogin->attempt->cancel();
            }
        }
        m_stopCancellation.cancel();
        m_wake.notify_all();
    }
    // Lets go a logout waiting for its session's listeners and every caller
    // of waitForSessionUser, however many wait.
    m_sessionReady.release(kReleasedAtStop);
}

void SessionManager::stop() {
    beginStop();
    std::thread sessionThread;
    std::thread loginThread;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        sessionThread = std::move(m_sessionThread);
        loginThread = std::move(m_loginThread);
    }
    // Each thread has joined the one before it of its kind.
    if (sessionThread.joinable()) {
        sessionThread.join();
    }
    if (loginThread.joinable()) {
        loginThread.join();
    }
}

SessionManager::ListenerId SessionManager::registerListener(Listener listener) {
    orvel::cloud::diagnostic("Register listener\n");
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_running || !listener) {
        return 0;
    }
    const ListenerId id = ++m_lastListenerId;
    m_listeners.emplace_back(id, std::move(listener));
    return id;
}

void SessionManager::removeListener(ListenerId id) {
    std::lock_guard<std::mutex> lock(m_lock);
    std::erase_if(m_listeners, [id](const auto& entry) { return entry.first == id; });
}

void SessionManager::forgetLoginListener(WebPresetManager::LoginListener* listener) {
    // loginFinished is called under the session lock, so once this has
    // taken it no call to the listener is running or can start.
    std::lock_guard<std::mutex> lock(m_lock);
    for (const std::shared_ptr<LoginRequest>& request : m_liveLogins) {
        if (request->listener == listener) {
            request->listener = nullptr;
        }
    }
}

void SessionManager::clearListeners() {
    std::lock_guard<std::mutex> lock(m_lock);
    m_listeners.clear();
}

std::optional<std::string> SessionManager::readSavedSession() {
    if (m_baseUrl.empty()) {
        return std::nullopt;
    }
    return orvel::cloud::sessionStore()->read(m_baseUrl);
}

void SessionManager::saveSession(const std::string& token) {
    loadSavedSession();
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_token = token;
    }
    // The store's work happens outside the lock: a keyring may take its time.
    if (!m_baseUrl.empty()) {
        orvel::cloud::sessionStore()->save(m_baseUrl, token);
    }
}

void SessionManager::clearSavedSession() {
    loadSavedSession();
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_token.reset();
    }
    if (!m_baseUrl.empty()) {
        orvel::cloud::sessionStore()->clear(m_baseUrl);
    }
}

std::optional<std::string> SessionManager::token() {
    loadSavedSession();
    std::lock_guard<std::mutex> lock(m_lock);
    return m_token;
}

std::shared_ptr<const SessionUserInfo> SessionManager::userInfo() const {
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_user || !m_user->info) {
        return nullptr;
    }
    return std::make_shared<const SessionUserInfo>(*m_user->info);
}

std::vector<std::string> SessionManager::likedPresets() const {
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_user || !m_user->info) {
        return {};
    }
    return m_user->info->liked_presets;
}

bool SessionManager::replaceLikedPresets(std::vector<std::string> ids) {
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_user || !m_user->info) {
        return false;
    }
    m_user->info->liked_presets = std::move(ids);
    return true;
}

std::shared_ptr<SessionUser> SessionManager::user() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_user;
}

bool SessionManager::running() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_running;
}

// ---------------------------------------------------------------------------
// Requests

namespace {

using orvel::cloud::HttpRequest;
using orvel::cloud::HttpResult;

constexpr const char* kSessionTokenHeader = "X-Parse-Session-Token";
using orvel::cloud::content_type::kJson;

// The "where" argument and the suffix of a query counting the rows the user
// made; the server answers with the number only.
std::string countQuery(const std::string& className, const std::string& userObjectId) {
    const std::string where = "{\"creatorID\":\"" + userObjectId + "\"}";
    return "classes/" + className + "?where=" + WebPresetManager::Manager::urlEncode(where) + "&count=1&limit=0";
}

}  // namespace

pplx::task<HttpResult> SessionManager::send(HttpRequest request, pplx::cancellation_token also) {
    if (m_manager == nullptr) {
        return pplx::task_from_result(
            HttpResult::failed(orvel::cloud::HttpFailure::cannotConnect, "no cloud service is configured"));
    }
    // Stop and the caller's token both end the request; the links are undone
    // when it ends, so the long-lived stop token collects nothing.
    const pplx::cancellation_token stopToken = m_stopCancellation.get_token();
    const pplx::cancellation_token_source either;
    const auto fromStop = stopToken.register_callback([either] { either.cancel(); });
    std::optional<pplx::cancellation_token_registration> fromCaller;
    if (also.is_cancelable()) {
        fromCaller = also.register_callback([either] { either.cancel(); });
    }
    request.cancellation = either.get_token();
    return m_manager->send(std::move(request)).then([stopToken, fromStop, also, fromCaller](HttpResult result) {
        stopToken.deregister_callback(fromStop);
        if (fromCaller) {
            also.deregister_callback(*fromCaller);
        }
        return result;
    });
}

HttpResult SessionManager::sendAndWait(HttpRequest request, pplx::cancellation_token also) {
    return send(std::move(request), std::move(also)).get();
}

bool SessionManager::pause(std::chrono::milliseconds length, const LoginRequest* login) {
    const auto ended = [this, login] { return !m_running || (login != nullptr && login->cancelled.load()); };
    if (m_pauseClock != nullptr) {
        m_pauseClock->sleepFor(length);
        std::lock_guard<std::mutex> lock(m_lock);
        return !ended();
    }
    std::unique_lock<std::mutex> lock(m_lock);
    return !m_wake.wait_for(lock, length, ended);
}

template <typename T>
pplx::task<T> SessionManager::onWorker(std::function<T()> body, T fallback) {
    return m_manager != nullptr ? m_manager->runOnThread<T>(std::move(body), fallback)
                                : pplx::task_from_result(fallback);
}

void SessionManager::callListeners(SessionUser* user) {
    for (const auto& entry : m_listeners) {
        entry.second(user);
    }
}

// ---------------------------------------------------------------------------
// Login

void SessionManager::login(std::string username, std::string password, WebPresetManager::LoginListener* listener) {
    auto request = std::make_shared<LoginRequest>();
    request->username = std::move(username);
    request->password = std::move(password);
    request->manager = m_manager;
    request->listener = listener;
    startLogin(std::move(request));
}

void SessionManager::startLogin(std::shared_ptr<LoginRequest> request) {
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_running || !request) {
        return;
    }
    m_currentLogin = request;
    m_liveLogins.push_back(request);
    // The new thread waits for the one before it, not the caller: the GUI
    // thread never blocks here, and logins still run one after the other.
    m_loginThread = std::thread([this, previous = std::move(m_loginThread), request]() mutable {
        if (previous.joinable()) {
            previous.join();
        }
        loginPerformer(*request);
    });
}

void SessionManager::cancelLogin() {
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_currentLogin) {
        return;
    }
    m_currentLogin->cancelled = true;
    if (m_currentLogin->attempt) {
        m_currentLogin->attempt->cancel();
    }
    m_wake.notify_all();
}

void SessionManager::loginPerformer(LoginRequest& request) {
    bool success = false;
    const std::size_t attempts = std::size(kLoginPauses) + 1;
    for (std::size_t attempt = 0; attempt < attempts; ++attempt) {
        if (request.cancelled) {
            break;
        }
        const auto source = std::make_shared<pplx::cancellation_token_source>();
        {
            std::lock_guard<std::mutex> lock(m_lock);
            if (!m_running) {
                break;
            }
            request.attempt = source;
        }
        // The password goes in the body: a query would leave it in the
        // service's and every proxy's logs.
        HttpRequest login = m_manager != nullptr ? m_manager->makeServiceRequest("POST") : HttpRequest{};
        login.method = "POST";
        login.target = "login";
        login.contentType = kJson;
        login.body = orvel::cloud::loginBody(request.username, request.password);
        const HttpResult result = sendAndWait(std::move(login), source->get_token());
        {
            std::lock_guard<std::mutex> lock(m_lock);
            request.attempt.reset();
        }
        if (!result.answered()) {
            std::lock_guard<std::mutex> lock(m_lock);
            if (!m_running) {
                break;
            }
            if (request.cancelled) {
                continue;
            }
            orvel::cloud::diagnostic("Perform listener on login\n");
            callListeners(nullptr);
        } else {
            orvel::cloud::diagnostic("Response status code %u returned.\n", result.status);
            if (result.status == 400 || result.status == 404) {
                break;  // the name or the password is wrong: asking again changes nothing
            }
            if (result.status == 200) {
                const std::optional<std::string> token = orvel::cloud::sessionTokenOf(result.body);
                std::shared_ptr<SessionUser> user = orvel::cloud::parseSessionUserText(result.body);
                if (token && user) {
                    saveSession(*token);
                    {
                        std::lock_guard<std::mutex> lock(m_lock);
                        m_user = user;
                        ++m_untoldSessions;
                    }
                    startInfoLoad(user, *token, Told::login);
                    success = true;
                    break;
                }
                // A reply without a session cannot be used; it counts as a failed attempt.
            } else {
                orvel::cloud::diagnostic("Login problem %hu", static_cast<unsigned short>(result.status));
            }
        }
        if (attempt + 1 < attempts && !pause(kLoginPauses[attempt], &request)) {
            break;
        }
    }
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_running && request.listener != nullptr) {
        request.listener->loginFinished(success);
    }
    if (m_currentLogin.get() == &request) {
        m_currentLogin.reset();
    }
    std::erase_if(m_liveLogins, [&request](const auto& live) { return live.get() == &request; });
}

void SessionManager::startInfoLoad(const std::shared_ptr<SessionUser>& user, const std::string& sessionToken,
                                   Told told) {
    // Not waited for: the login reports first, the listeners follow once the
    // user's info object and picture are in.
    const bool started = m_manager != nullptr && m_manager->startThread([this, user, sessionToken, told] {
        tellListeners(user, fetchUserInfo(user->objectId, user->userInfoObjectId, sessionToken), told);
    });
    if (!started) {
        tellListeners(user, nullptr, told);
    }
}

// ---------------------------------------------------------------------------
// Session check and logout

void SessionManager::logout(std::function<void(bool)> done, std::function<void()> failed) {
    startSessionTask(SessionTask::logout, std::move(done), std::move(failed));
}

void SessionManager::restoreSession(std::function<void(bool)> done, std::function<void()> failed) {
    startSessionTask(SessionTask::check, std::move(done), std::move(failed));
}

void SessionManager::startSessionTask(SessionTask::Mode mode, std::function<void(bool)> done,
                                      std::function<void()> failed) {
    if (mode == SessionTask::check && !readSavedSession()) {
        if (done) {
            done(false);
        }
        return;
    }
    auto task = std::make_shared<SessionTask>();
    task->manager = m_manager;
    task->sessionManager = this;
    task->mode = mode;
    task->done = std::move(done);
    task->failed = std::move(failed);
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_running) {
        return;
    }
    m_sessionThread = std::thread([this, previous = std::move(m_sessionThread), task]() mutable {
        if (previous.joinable()) {
            previous.join();
        }
        sessionRenewPerformer(*task);
    });
}

void SessionManager::sessionRenewPerformer(SessionTask& task) {
    const std::optional<std::string> saved = readSavedSession();
    if (!saved) {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_running && task.done) {
            task.done(false);
        }
        return;
    }
    const bool loggingOut = task.mode == SessionTask::logout;
    bool replied = false;
    bool userLost = false;
    for (int allowance = 1; allowance > 0 && !replied;) {
        if (!running()) {
            return;
        }
        HttpRequest request =
            m_manager != nullptr ? m_manager->makeServiceRequest(loggingOut ? "POST" : "GET") : HttpRequest{};
        request.method = loggingOut ? "POST" : "GET";
        request.target = loggingOut ? "logout" : "sessions/me";
        request.contentType = kJson;
        request.headers.emplace_back(kSessionTokenHeader, *saved);
        const HttpResult result = sendAndWait(std::move(request));
        if (result.answered()) {
            orvel::cloud::diagnostic("Session status code returned.\n%u\n", result.status);
            // A reply that is no JSON object did not come from the service
            // (a proxy's error page, say): it counts as no reply.
            replied = orvel::cloud::isJsonObjectText(result.body);
        }
        if (replied) {
            if (loggingOut && running()) {
                // Whatever the answer, the token is done with (a refused one
                // is dead already). It is forgotten before done reports, so
                // whoever done tells finds the session over.
                clearSavedSession();
                std::lock_guard<std::mutex> lock(m_lock);
                m_user.reset();
            }
            {
                std::lock_guard<std::mutex> lock(m_lock);
                if (!m_running) {
                    return;
                }
                if (task.done) {
                    task.done(result.status == 200);
                }
            }
            const std::optional<std::string> userId = orvel::cloud::sessionMeUserId(result.body);
            const std::optional<std::string> token = orvel::cloud::sessionTokenOf(result.body);
            if (userId && token) {
                userLost = !loadSessionUser(*userId, *token);
            }
            break;
        }
        {
            std::lock_guard<std::mutex> lock(m_lock);
            if (!m_running) {
                return;
            }
        }
        orvel::cloud::diagnostic("Request failed.\n");
        pause(kSessionRetryPause, nullptr);
        --allowance;
    }
    if (replied && loggingOut) {
        takeSessionReady();
    }
    if ((!replied || userLost) && running() && task.failed) {
        task.failed();
    }
}

bool SessionManager::loadSessionUser(const std::string& objectId, const std::string& sessionToken) {
    if (!orvel::cloud::isPlainObjectId(objectId) || m_manager == nullptr) {
        return false;
    }
    HttpRequest request = m_manager->makeServiceRequest("GET");
    request.target = "classes/_User/" + objectId;
    request.contentType = kJson;
    request.headers.emplace_back(kSessionTokenHeader, sessionToken);
    const HttpResult result = sendAndWait(std::move(request));
    if (!result.answered()) {
        return false;
    }
    orvel::cloud::diagnostic("Response status code %u returned.\n", result.status);
    std::shared_ptr<SessionUser> user =
        result.status == 200 ? orvel::cloud::parseSessionUserText(result.body) : nullptr;
    if (!user) {
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_user = user;
        ++m_untoldSessions;
    }
    tellListeners(user, fetchUserInfo(user->objectId, user->userInfoObjectId, sessionToken), Told::loadedSession);
    return true;
}

void SessionManager::tellListeners(const std::shared_ptr<SessionUser>& user, std::shared_ptr<SessionUserInfo> info,
                                   Told told) {
    // A user whose info object could not be read still gets a record, so
    // that the panels, the page loader and a later logout go on.
    if (!info) {
        info = std::make_shared<SessionUserInfo>();
    }
    {
        std::lock_guard<std::mutex> lock(m_lock);
        --m_untoldSessions;
        user->info = std::move(info);
        if (told == Told::login) {
            if (m_running) {
                orvel::cloud::diagnostic("Perform listener on login\n");
                callListeners(m_user.get());
            }
        } else {
            orvel::cloud::diagnostic("Perform listener on load session\n");
            if (m_running) {
                callListeners(m_user.get());
            }
        }
    }
    m_sessionReady.release();
}

void SessionManager::takeSessionReady() {
    bool untold = false;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        untold = m_untoldSessions > 0;
    }
    if (untold) {
        // The session this logout ends is still being told: the logout is
        // over only once its listeners have heard of it.
        m_sessionReady.acquire();
    } else {
        // Nothing to wait for when no session was told (the check found no
        // user, say): the count is taken if there is one.
        (void)m_sessionReady.try_acquire();
    }
}

// ---------------------------------------------------------------------------
// The user's info object and counters

std::shared_ptr<SessionUserInfo> SessionManager::fetchUserInfo(const std::string& userObjectId,
                                                               const std::string& infoObjectId,
                                                               const std::string& sessionToken) {
    auto info = std::make_shared<SessionUserInfo>();
    // An empty or odd id would change what is asked for: no request then,
    // and an empty record.
    if (orvel::cloud::isPlainObjectId(infoObjectId) && m_manager != nullptr) {
        HttpRequest request = m_manager->makeServiceRequest("GET");
        request.target = "classes/userInfoObject/" + infoObjectId;
        request.contentType = kJson;
        request.headers.emplace_back(kSessionTokenHeader, sessionToken);
        const HttpResult result = sendAndWait(std::move(request), m_infoLoad.get_token());
        if (!result.answered()) {
            orvel::cloud::diagnostic("%s\n", result.failureText.c_str());
            return nullptr;
        }
        orvel::cloud::diagnostic("Response status code %u returned.\n", result.status);
        // A refusal's error object is no info object. The record is nobody
        // else's yet: no lock needed.
        if (result.status != 200 || !orvel::cloud::parseSessionUserInfoText(result.body, info.get())) {
            return nullptr;
        }
        if (info->photo) {
            (void)m_manager->cacheManager().getFile(info->photo.get());
        }
    }
    info->uploadedCount = countUploadedBy(userObjectId);
    return info;
}

pplx::task<std::shared_ptr<SessionUserInfo>> SessionManager::loadUserInfo(const std::string& infoObjectId,
                                                                          const std::string& sessionToken) {
    const std::shared_ptr<SessionUser> current = user();
    const std::string userObjectId = current ? current->objectId : std::string();
    return onWorker<std::shared_ptr<SessionUserInfo>>(
        [this, userObjectId, infoObjectId, sessionToken] {
            return fetchUserInfo(userObjectId, infoObjectId, sessionToken);
        },
        nullptr);
}

int SessionManager::countUploadedBy(const std::string& userObjectId) {
    if (!orvel::cloud::isPlainObjectId(userObjectId) || m_manager == nullptr) {
        return 0;
    }
    HttpRequest request = m_manager->makeParseRequest("GET");
    request.target = countQuery("userPedal", userObjectId);
    const HttpResult result = sendAndWait(std::move(request), m_uploadCount.get_token());
    if (!result.answered()) {
        orvel::cloud::diagnostic("%s\n", result.failureText.c_str());
        return 0;
    }
    if (result.status != 200) {
        return 0;
    }
    return orvel::cloud::countOf(result.body).value_or(0);
}

pplx::task<int> SessionManager::countUploadedByUser() {
    const std::shared_ptr<SessionUser> current = user();
    if (!current) {
        return pplx::task_from_result(0);
    }
    return onWorker<int>([this, current] { return countUploadedBy(current->objectId); }, 0);
}

pplx::task<void> SessionManager::updateUserInfo() {
    const std::shared_ptr<SessionUser> current = user();
    if (!current || !orvel::cloud::isPlainObjectId(current->userInfoObjectId)) {
        return pplx::task_from_result();
    }
    return onWorker<bool>(
               [this, current] {
                   refreshUserInfo(current);
                   return true;
               },
               false)
        .then([](bool) {});
}

void SessionManager::refreshUserInfo(const std::shared_ptr<SessionUser>& current) {
    HttpRequest request = m_manager->makeParseRequest("GET");
    request.target = "classes/userInfoObject/" + current->userInfoObjectId;
    // The re-read and the count run at the same time.
    pplx::task<HttpResult> refresh = send(std::move(request), m_infoRefresh.get_token());
    const int uploaded = countUploadedBy(current->objectId);
    const HttpResult result = refresh.get();
    if (!result.answered()) {
        orvel::cloud::diagnostic("%s\n", result.failureText.c_str());
        return;
    }
    std::lock_guard<std::mutex> lock(m_lock);
    if (!current->info) {
        current->info = std::make_shared<SessionUserInfo>();
    }
    if (result.status == 200) {
        (void)orvel::cloud::parseSessionUserInfoText(result.body, current->info.get());
    }
    current->info->uploadedCount = uploaded;
}

pplx::task<bool> SessionManager::updateUserPublishedCount() {
    const std::shared_ptr<SessionUser> current = user();
    if (!current || !orvel::cloud::isPlainObjectId(current->objectId)) {
        return pplx::task_from_result(false);
    }
    return onWorker<bool>([this, current] { return writePublishedCount(current); }, false);
}

bool SessionManager::writePublishedCount(const std::shared_ptr<SessionUser>& current) {
    HttpRequest query = m_manager->makeParseRequest("GET");
    query.target = countQuery("presetPublished", current->objectId);
    const HttpResult counted = sendAndWait(std::move(query), m_publishCount.get_token());
    if (!counted.answered()) {
        orvel::cloud::diagnostic("%s\n", counted.failureText.c_str());
        return false;
    }
    // Without a count read from the service, writing anything would put a
    // wrong number over the right one.
    const std::optional<std::int32_t> count =
        counted.status == 200 ? orvel::cloud::countOf(counted.body) : std::nullopt;
    if (!count || !orvel::cloud::isPlainObjectId(current->userInfoObjectId)) {
        return false;
    }
    HttpRequest write = m_manager->makeParseRequest("PUT");
    write.target = "classes/userInfoObject/" + current->userInfoObjectId;
    write.contentType = "text/plain; charset=utf-8";
    write.body = "{\"publishCount\":" + std::to_string(*count) + "}";
    const HttpResult written = sendAndWait(std::move(write), m_publishCount.get_token());
    if (!written.answered()) {
        orvel::cloud::diagnostic("%s\n", written.failureText.c_str());
        return false;
    }
    orvel::cloud::diagnostic("Response status code %u returned.\n", written.status);
    return written.status == 200;
}

std::shared_ptr<SessionUser> SessionManager::waitForSessionUser() {
    // Taken and given back at once: the gate stays open for the next waiter.
    m_sessionReady.acquire();
    m_sessionReady.release();
    std::lock_guard<std::mutex> lock(m_lock);
    return m_running ? m_user : nullptr;
}
