#pragma once
// The user's session with the cloud service: the session token, kept
// between runs in the session store; the logged-in user; the listeners told
// when the session changes; and the threads that log in and check the
// session, stopped at exit. Every request that acts for the user takes a
// copy of the token from here.

#include "cloud/HttpClient.h"
#include "cloud/SessionRecords.h"

#include <pplx/pplxtasks.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <semaphore>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace WebPresetManager {
class LoginListener;
class Manager;
}  // namespace WebPresetManager

namespace orvel {
class Clock;
}

class SessionManager;

// One login, from the user's name and password to loginFinished. Owned by
// the login thread.
struct LoginRequest {
    std::string username;  // UTF-8
    std::string password;  // UTF-8; never written anywhere but the request body
    WebPresetManager::Manager* manager = nullptr;
    // Null once its owner has gone (forgetLoginListener); read and changed
    // under the session lock.
    WebPresetManager::LoginListener* listener = nullptr;
    // The attempt in flight, under the session lock; cancelLogin cancels it.
    std::shared_ptr<pplx::cancellation_token_source> attempt;
    std::atomic<bool> cancelled{false};
};

// One session check or logout, handed to the session thread.
struct SessionTask {
    enum Mode { check = 0, logout = 1 };

    WebPresetManager::Manager* manager = nullptr;
    SessionManager* sessionManager = nullptr;
    Mode mode = check;
    // Whether the service accepted the token (check) or the logout (logout).
    std::function<void(bool)> done;
    // No usable answer came: the session is as it was.
    std::function<void()> failed;
};

class SessionManager {
public:
    // Told with the new user, or null, with the session lock held: a listener
    // only queues work and never calls back into the session manager.
    using Listener = std::function<void(SessionUser*)>;

    // The token saved for the service at `baseUrl`, if any, becomes the
    // session's token. It is read when first needed, not here: asking the
    // keyring may take a moment, and the program makes its cloud client on
    // the GUI thread while it starts.
    // Without a manager nothing is sent: every flow ends as if the service
    // could not be reached. `pauseClock` replaces the real pauses between
    // attempts (tests); null waits for real.
    explicit SessionManager(std::string baseUrl, WebPresetManager::Manager* manager = nullptr,
                            orvel::Clock* pauseClock = nullptr);
    // Stops first when stop() has not run.
    ~SessionManager();
    SessionManager(const SessionManager&) = delete;
    SessionManager& operator=(const SessionManager&) = delete;

    // No session callback is made afterwards: the listeners are dropped, a
    // logout waiting for the session to be ready is let go, and the session
    // and login threads are joined, in that order. Runs once.
    void stop();
    // What stop does before it joins: no callback from here on, and every
    // request of the session in flight is cancelled. The manager calls it
    // before it cancels the rest of its requests, so that no flow mistakes
    // that for a lost connection.
    void beginStop();

    // Identifies one registered listener; 0 is never handed out.
    using ListenerId = std::size_t;

    // Returns the id removeListener takes; 0 when the listener was refused
    // (empty, or the manager has stopped).
    ListenerId registerListener(Listener listener);
    // Drops that one listener: no call to it starts after this returns.
    void removeListener(ListenerId id);
    void clearListeners();
    // Logins still running forget `listener`: it is told nothing more, so
    // its owner may go. Called before the listener is destroyed.
    void forgetLoginListener(WebPresetManager::LoginListener* listener);

    // The session store's token for this service, nothing when none is saved.
    std::optional<std::string> readSavedSession();
    // The token becomes the session's and is saved for later runs.
    void saveSession(const std::string& token);
    // The session has no token any more, here and in the store.
    void clearSavedSession();

    // Copies taken under the session lock.
    std::optional<std::string> token();
    std::shared_ptr<SessionUser> user() const;
    bool running() const;
    // A copy of the user's info record, null while there is none.
    std::shared_ptr<const SessionUserInfo> userInfo() const;
    // The ids of the presets the user likes; empty without a user or info.
    std::vector<std::string> likedPresets() const;
    // The user's liked list becomes `ids` (the answer of a like); false, and
    // nothing changes, without a user with an info record.
    bool replaceLikedPresets(std::vector<std::string> ids);

    // Logs in on a thread of its own and tells `listener` once how it went.
    // Returns at once; a login still running is waited for by the new one.
    void login(std::string username, std::string password, WebPresetManager::LoginListener* listener);
    // Ends the saved session on the service: done(status was 200), or
    // failed() when no answer came (the session is kept). Returns at once.
    void logout(std::function<void(bool)> done, std::function<void()> failed);
    // Checks the saved session with the service and, when it lives, loads
    // its user. Without a saved session done(false) runs before this returns.
    void restoreSession(std::function<void(bool)> done, std::function<void()> failed);
    // The running login, if any, ends with loginFinished(false).
    void cancelLogin();

    void startLogin(std::shared_ptr<LoginRequest> request);
    void startSessionTask(SessionTask::Mode mode, std::function<void(bool)> done, std::function<void()> failed);

    // The user's info object with its photo in the file cache and the count
    // of the user's uploaded presets; null when it could not be read.
    pplx::task<std::shared_ptr<SessionUserInfo>> loadUserInfo(const std::string& infoObjectId,
                                                              const std::string& sessionToken);
    // The number of the user's presets in the library; 0 when it cannot be
    // counted or no user is logged in.
    pplx::task<int> countUploadedByUser();
    // Re-reads the user's info object and recounts the uploaded presets.
    pplx::task<void> updateUserInfo();
    // Counts the user's published presets and stores the count in the info
    // object; true when the service took it. Nothing is written when the
    // count could not be read.
    pplx::task<bool> updateUserPublishedCount();
    // Waits until the listeners have been told of a session, then returns
    // its user: null when it has ended since, or after stop.
    std::shared_ptr<SessionUser> waitForSessionUser();

    // The pauses between login attempts; the third failure is final.
    static constexpr std::chrono::milliseconds kLoginPauses[] = {std::chrono::milliseconds(500),
                                                                 std::chrono::milliseconds(1000)};
    static constexpr std::chrono::milliseconds kSessionRetryPause{500};

private:
    enum class Told { login, loadedSession };

    void loginPerformer(LoginRequest& request);
    void sessionRenewPerformer(SessionTask& task);
    // Loads the user and its info object and tells the listeners; false when
    // the user could not be read. Runs on the session thread.
    bool loadSessionUser(const std::string& objectId, const std::string& sessionToken);
    // Blocking forms, for the threads of the flows.
    std::shared_ptr<SessionUserInfo> fetchUserInfo(const std::string& userObjectId, const std::string& infoObjectId,
                                                   const std::string& sessionToken);
    int countUploadedBy(const std::string& userObjectId);
    void refreshUserInfo(const std::shared_ptr<SessionUser>& user);
    bool writePublishedCount(const std::shared_ptr<SessionUser>& user);
    // Gives the session's user its info record, tells the listeners and
    // raises the session-ready count.
    // Loads the user's info object on a worker thread, then tells the
    // listeners.
    void startInfoLoad(const std::shared_ptr<SessionUser>& user, const std::string& sessionToken, Told told);
    void tellListeners(const std::shared_ptr<SessionUser>& user, std::shared_ptr<SessionUserInfo> info, Told told);
    // After a logout's answer: takes back the count of the session it ended,
    // waiting while that session's listeners are still to be told.
    void takeSessionReady();
    // Sends on the manager, cancelled by stop and by `also`.
    pplx::task<orvel::cloud::HttpResult> send(orvel::cloud::HttpRequest request,
                                              pplx::cancellation_token also = pplx::cancellation_token::none());
    orvel::cloud::HttpResult sendAndWait(orvel::cloud::HttpRequest request,
                                         pplx::cancellation_token also = pplx::cancellation_token::none());
    // A pause between attempts; false when stop or a cancelled login ended it.
    bool pause(std::chrono::milliseconds length, const LoginRequest* login);
    void callListeners(SessionUser* user);
    template <typename T>
    pplx::task<T> onWorker(std::function<T()> body, T fallback);

    // Reads the saved token into the session once, before the token is
    // first read or changed.
    void loadSavedSession();

    const std::string m_baseUrl;
    WebPresetManager::Manager* const m_manager;
    orvel::Clock* const m_pauseClock;
    std::once_flag m_savedSessionRead;
    mutable std::mutex m_lock;  // the session lock
    std::optional<std::string> m_token;
    std::shared_ptr<SessionUser> m_user;
    std::vector<std::pair<ListenerId, Listener>> m_listeners;
    ListenerId m_lastListenerId = 0;
    // Every login whose thread has not ended yet, under the session lock.
    std::vector<std::shared_ptr<LoginRequest>> m_liveLogins;
    // One for each user-info request: loading the info object, re-reading
    // it, the publish counter, the upload count.
    pplx::cancellation_token_source m_infoLoad;
    pplx::cancellation_token_source m_infoRefresh;
    pplx::cancellation_token_source m_publishCount;
    pplx::cancellation_token_source m_uploadCount;
    bool m_running = true;
    std::shared_ptr<LoginRequest> m_currentLogin;
    // Cancels every request of the session at stop.
    pplx::cancellation_token_source m_stopCancellation;
    // Wakes the pauses between attempts at stop and cancelLogin.
    std::condition_variable m_wake;
    // Sessions whose user is known but whose listeners are still to be told.
    int m_untoldSessions = 0;
    // Counts sessions whose listeners have been told.
    std::counting_semaphore<> m_sessionReady{0};
    std::thread m_loginThread;
    std::thread m_sessionThread;
};
