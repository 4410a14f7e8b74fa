#pragma once
// The user's session with the cloud service: the session token, kept
// between runs in the session store; the logged-in user; the listeners told
// when the session changes; and the threads that log in and check the
// session, stopped at exit. Every request that acts for the user takes a
// copy of the token from here.

#include "cloud/SessionRecords.h"

#include <pplx/pplxtasks.h>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <semaphore>
#include <string>
#include <thread>
#include <vector>

class SessionManager {
public:
    // Told with the new user, or null, with the session lock held: a listener
    // only queues work and never calls back into the session manager.
    using Listener = std::function<void(SessionUser*)>;

    // The token saved for the service at `baseUrl`, if any, becomes the
    // session's token. It is read when first needed, not here: asking the
    // keyring may take a moment, and the program makes its cloud client on
    // the GUI thread while it starts.
    explicit SessionManager(std::string baseUrl);
    // Stops first when stop() has not run.
    ~SessionManager();
    SessionManager(const SessionManager&) = delete;
    SessionManager& operator=(const SessionManager&) = delete;

    // No session callback is made afterwards: the listeners are dropped, a
    // logout waiting for the session to be ready is let go, and the session
    // and login threads are joined, in that order. Runs once.
    void stop();

    void registerListener(Listener listener);
    void clearListeners();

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

private:
    // Reads the saved token into the session once, before the token is
    // first read or changed.
    void loadSavedSession();

    const std::string m_baseUrl;
    std::once_flag m_savedSessionRead;
    mutable std::mutex m_lock;  // the session lock
    std::optional<std::string> m_token;
    std::shared_ptr<SessionUser> m_user;
    std::vector<Listener> m_listeners;
    // One for each user-info request: loading the info object, re-reading
    // it, the publish counter, the upload count.
    pplx::cancellation_token_source m_infoLoad;
    pplx::cancellation_token_source m_infoRefresh;
    pplx::cancellation_token_source m_publishCount;
    pplx::cancellation_token_source m_uploadCount;
    bool m_running = true;
    // Counts sessions whose listeners have been told.
    std::counting_semaphore<> m_sessionReady{0};
    std::thread m_loginThread;
    std::thread m_sessionThread;
};
