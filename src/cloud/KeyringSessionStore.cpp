// The session token in the desktop keyring, through the Secret Service.
// Every call runs on a thread of its own, and the caller waits for it a
// bounded time: a keyring that does not answer (no service, a service that
// hangs) is cancelled, and the call goes to the file instead. After one such
// silence the keyring is not asked again for the rest of the run, so the
// program pays the wait once, not at every request.

#include "cloud/SessionStore.h"

#include <libsecret/secret.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <thread>
#include <utility>

namespace orvel::cloud {

namespace {

const SecretSchema* sessionSchema() {
    static const SecretSchema schema = [] {
        SecretSchema s{};
        s.name = "org.orvel.Desktop.CloudSession";
        s.flags = SECRET_SCHEMA_NONE;
        s.attributes[0].name = "service";
        s.attributes[0].type = SECRET_SCHEMA_ATTRIBUTE_STRING;
        return s;
    }();
    return &schema;
}

constexpr const char* kSessionLabel = "Orvel Desktop cloud session";

// How long a cancelled call may take to notice before it is left behind.
constexpr std::chrono::milliseconds kCancelGrace{500};

enum class Outcome { answered, failed, silent };

template <typename T>
struct Answer {
    Outcome outcome = Outcome::failed;
    T value{};
};

// What a call and the thread waiting for it share; the call's thread keeps
// it alive should the waiting side give up first.
template <typename T>
struct CallState {
    std::mutex mutex;
    std::condition_variable changed;
    bool done = false;
    bool ok = false;
    T value{};
    GCancellable* cancellable = g_cancellable_new();
    ~CallState() { g_object_unref(cancellable); }
};

// Runs `call(cancellable, value&)` (true: the keyring answered) with at most
// `bound` (plus a short grace once cancelled) of waiting.
template <typename T>
Answer<T> boundedCall(std::chrono::milliseconds bound, std::function<bool(GCancellable*, T&)> call) {
    auto state = std::make_shared<CallState<T>>();
    std::thread worker([state, call = std::move(call)] {
        T value{};
        const bool ok = call(state->cancellable, value);
        std::lock_guard lock(state->mutex);
        state->ok = ok;
        state->value = std::move(value);
        state->done = true;
        state->changed.notify_all();
    });
    std::unique_lock lock(state->mutex);
    bool done = state->changed.wait_for(lock, bound, [&] { return state->done; });
    if (!done) {
        g_cancellable_cancel(state->cancellable);
        done = state->changed.wait_for(lock, kCancelGrace, [&] { return state->done; });
    }
    lock.unlock();
    if (!done) {
        worker.detach();
        return {Outcome::silent, {}};
    }
    worker.join();
    Answer<T> answer;
    answer.outcome = state->ok ? Outcome::answered : Outcome::failed;
    answer.value = std::move(state->value);
    return answer;
}

// A Secret Service error says nothing about a token, yet it is not shown:
// the file takes over quietly.
bool succeeded(GError* error) {
    if (error == nullptr) return true;
    g_error_free(error);
    return false;
}

bool sessionBusSet() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    return address != nullptr && *address != '\0';
}

class KeyringSessionStore : public SessionStore {
public:
    explicit KeyringSessionStore(std::chrono::milliseconds bound) : m_bound(bound) {}

    std::optional<std::string> read(const std::string& baseUrl) override {
        auto answer =
            ask<std::optional<std::string>>([baseUrl](GCancellable* cancellable, std::optional<std::string>& token) {
                GError* error = nullptr;
                gchar* secret = secret_password_lookup_sync(sessionSchema(), cancellable, &error, "service",
                                                            baseUrl.c_str(), nullptr);
                if (secret != nullptr) {
                    token = std::string(secret);
                    secret_password_free(secret);
                }
                return succeeded(error);
            });
        if (answer.outcome == Outcome::answered && answer.value) return answer.value;
        // Also when the keyring has none: a token the file took while the
        // keyring was away is still the user's session.
        return m_file.read(baseUrl);
    }

    bool save(const std::string& baseUrl, const std::string& token) override {
        if (!isStorableSession(baseUrl, token)) return false;
        auto answer = ask<bool>([baseUrl, token](GCancellable* cancellable, bool&) {
            GError* error = nullptr;
            secret_password_store_sync(sessionSchema(), SECRET_COLLECTION_DEFAULT, kSessionLabel, token.c_str(),
                                       cancellable, &error, "service", baseUrl.c_str(), nullptr);
            return succeeded(error);
        });
        if (answer.outcome == Outcome::answered) {
            // No second, older copy left in the file.
            m_file.clear(baseUrl);
            return true;
        }
        return m_file.save(baseUrl, token);
    }

    void clear(const std::string& baseUrl) override {
        ask<bool>([baseUrl](GCancellable* cancellable, bool&) {
            GError* error = nullptr;
            secret_password_clear_sync(sessionSchema(), cancellable, &error, "service", baseUrl.c_str(), nullptr);
            return succeeded(error);
        });
        m_file.clear(baseUrl);
    }

    // Whether a Secret Service answers at all (opening a session with it).
    bool answers() {
        auto answer = ask<bool>([](GCancellable* cancellable, bool&) {
            GError* error = nullptr;
            SecretService* service = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, cancellable, &error);
            if (service != nullptr) g_object_unref(service);
            return succeeded(error) && service != nullptr;
        });
        return answer.outcome == Outcome::answered;
    }

private:
    template <typename T>
    Answer<T> ask(std::function<bool(GCancellable*, T&)> call) {
        if (m_silent.load()) return {Outcome::silent, {}};
        std::lock_guard lock(m_mutex);
        Answer<T> answer = boundedCall<T>(m_bound, std::move(call));
        if (answer.outcome == Outcome::silent) m_silent = true;
        return answer;
    }

    std::chrono::milliseconds m_bound;
    std::mutex m_mutex;  // one keyring call at a time
    std::atomic<bool> m_silent{false};
    FileSessionStore m_file;
};

}  // namespace

std::shared_ptr<SessionStore> openKeyringSessionStore(std::chrono::milliseconds bound) {
    // Without a session bus libsecret would try to start one: never.
    if (!sessionBusSet()) return nullptr;
    auto store = std::make_shared<KeyringSessionStore>(bound);
    if (!store->answers()) return nullptr;
    return store;
}

}  // namespace orvel::cloud
