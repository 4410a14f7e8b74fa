#include "cloud/SessionManager.h"

#include "cloud/CloudDiagnostics.h"
#include "cloud/SessionStore.h"

#include <utility>

SessionManager::SessionManager(std::string baseUrl) : m_baseUrl(std::move(baseUrl)) {}

void SessionManager::loadSavedSession() {
    std::call_once(m_savedSessionRead, [this] {
        std::optional<std::string> saved = readSavedSession();
        std::lock_guard<std::mutex> lock(m_lock);
        m_token = std::move(saved);
    });
}

SessionManager::~SessionManager() { stop(); }

void SessionManager::stop() {
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (!m_running) {
            return;
        }
        m_running = false;
        m_listeners.clear();
    }
    m_sessionReady.release();
    if (m_sessionThread.joinable()) {
        m_sessionThread.join();
    }
    if (m_loginThread.joinable()) {
        m_loginThread.join();
    }
}

void SessionManager::registerListener(Listener listener) {
    orvel::cloud::diagnostic("Register listener\n");
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_running && listener) {
        m_listeners.push_back(std::move(listener));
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

std::shared_ptr<SessionUser> SessionManager::user() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_user;
}

bool SessionManager::running() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_running;
}
