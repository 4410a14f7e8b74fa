#pragma once
// What the session tests share: a session store in memory, a clock that
// records the pauses asked for and lets them pass at once, recorders of what
// the login dialog and the session listeners were told, a collector of the
// diagnostic lines, a scripted service that answers by method and target,
// and a fixture with a manager on all of these.

#include "cloud/CloudDiagnostics.h"
#include "cloud/SessionManager.h"
#include "cloud/SessionStore.h"
#include "cloud/WebPresetManager.h"

#include "ScriptedHttpClient.h"
#include "WaitGuard.h"
#include "base/Clock.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>
#include <pplx/pplxtasks.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace orvel::cloud::test {

inline const std::string kBase = "http://127.0.0.1:9/parse/";
inline const std::string kUserId = "Ab3";
inline const std::string kInfoId = "Inf9";
inline const std::string kUserName = "ana.lima";
// Quotes, an ampersand and a non-ASCII letter: the body must escape them
// and no target may carry them.
inline const std::wstring kPasswordWide = L"p\u00e4ss \"w0rd\"&=?";
inline const std::string kPassword = "p\xc3\xa4ss \"w0rd\"&=?";
inline const std::string kToken = "r:login-token-5f1e9a0c";
inline const std::string kSavedToken = "r:saved-token-77aa31d2";
inline const std::string kPng = std::string("\x89PNG\r\n\x1a\n", 8) + "photo bytes";

// "METHOD target" of the count query of a class for one creator.
inline std::string countQuery(const std::string& className, const std::string& creatorId = kUserId) {
    return "GET classes/" + className + "?where=%7B%22creatorID%22%3A%22" + creatorId + "%22%7D&count=1&limit=0";
}

// "METHOD target" of the loads that follow a login: the user's info record,
// its photo and the user's upload count.
inline const std::string kInfoLoad = "GET classes/userInfoObject/" + kInfoId;
inline const std::string kPhotoLoad = "GET /app/me.png";
inline const std::string kUploadCount = countQuery("userPedal");

// The value of a request's header; "<none>" when the request has no such header.
inline std::string headerOf(const HttpRequest& request, const std::string& name) {
    const std::string* value = request.header(name);
    return value ? *value : "<none>";
}

inline std::string loginReply(const std::string& token = kToken) {
    return R"({"sessionToken":")" + token + R"(","objectId":")" + kUserId + R"(","username":")" + kUserName +
           R"(","userInfoObject":{"__type":"Pointer","className":"userInfoObject","objectId":")" + kInfoId + R"("}})";
}

inline std::string infoReply(const std::string& firstName = "Ana", bool withPhoto = true) {
    std::string reply = R"({"objectId":")" + kInfoId + R"(","firstName":")" + firstName +
                        R"(","bandName":"Lima Trio","publishCount":2)";
    if (withPhoto) {
        reply += R"(,"photo":{"__type":"File","name":"me.png","url":")" + kBase + R"(files/app/me.png"})";
    }
    return reply + "}";
}

inline std::string sessionMeReply(const std::string& token = kSavedToken) {
    return R"({"sessionToken":")" + token + R"(","user":{"__type":"Pointer","className":"_User","objectId":")" +
           kUserId + R"("}})";
}

inline std::string userReply() {
    return R"({"objectId":")" + kUserId + R"(","username":")" + kUserName +
           R"(","userInfoObject":{"__type":"Pointer","className":"userInfoObject","objectId":")" + kInfoId + R"("}})";
}

class MemorySessionStore final : public SessionStore {
public:
    std::optional<std::string> read(const std::string& baseUrl) override {
        std::lock_guard<std::mutex> lock(m_lock);
        const auto found = m_tokens.find(baseUrl);
        return found == m_tokens.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    bool save(const std::string& baseUrl, const std::string& token) override {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_tokens[baseUrl] = token;
        }
        m_changed.notify_all();
        return true;
    }
    void clear(const std::string& baseUrl) override {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_tokens.erase(baseUrl);
        }
        m_changed.notify_all();
    }
    // Waits until the service's token is `token` (none: no token); false
    // when the guard ran out first.
    bool waitFor(const std::string& baseUrl, const std::optional<std::string>& token) {
        std::unique_lock<std::mutex> lock(m_lock);
        return m_changed.wait_for(lock, kGuard, [&] {
            const auto found = m_tokens.find(baseUrl);
            return token ? found != m_tokens.end() && found->second == *token : found == m_tokens.end();
        });
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::map<std::string, std::string> m_tokens;
};

// Records the pauses asked for and lets them pass at once.
class RecordingClock final : public orvel::Clock {
public:
    time_point now() override {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_now;
    }
    void sleepUntil(time_point deadline) override {
        std::lock_guard<std::mutex> lock(m_lock);
        m_pauses.push_back(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - m_now));
        m_now = std::max(m_now, deadline);
    }
    std::vector<std::chrono::milliseconds> pauses() const {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_pauses;
    }

private:
    mutable std::mutex m_lock;
    time_point m_now{std::chrono::hours(1)};
    std::vector<std::chrono::milliseconds> m_pauses;
};

// Every diagnostic line written while it lives.
class DiagnosticLines {
public:
    DiagnosticLines() {
        installDiagnosticSink([this](const std::string& line) {
            std::lock_guard<std::mutex> lock(m_lock);
            m_lines.push_back(line);
        });
    }
    ~DiagnosticLines() { installDiagnosticSink({}); }
    DiagnosticLines(const DiagnosticLines&) = delete;
    DiagnosticLines& operator=(const DiagnosticLines&) = delete;

    std::vector<std::string> all() const {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_lines;
    }
    std::size_t count(const std::string& line) const {
        std::lock_guard<std::mutex> lock(m_lock);
        return static_cast<std::size_t>(std::count(m_lines.begin(), m_lines.end(), line));
    }
    // The first line that contains `text`; none when no line does.
    std::optional<std::string> lineWith(const std::string& text) const {
        std::lock_guard<std::mutex> lock(m_lock);
        for (const std::string& line : m_lines) {
            if (line.find(text) != std::string::npos) {
                return line;
            }
        }
        return std::nullopt;
    }

private:
    mutable std::mutex m_lock;
    std::vector<std::string> m_lines;
};

// The login dialog. `probe`, when set, runs inside loginFinished, on the
// thread that calls it, to look at the state of that moment.
class RecordingLoginListener final : public WebPresetManager::LoginListener {
public:
    std::function<void(bool)> probe;

    void loginFinished(bool success) override {
        if (probe) {
            probe(success);
        }
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_results.push_back(success);
        }
        m_changed.notify_all();
    }
    // The first result; none when the guard ran out first.
    std::optional<bool> waitResult() {
        std::unique_lock<std::mutex> lock(m_lock);
        if (!m_changed.wait_for(lock, kGuard, [&] { return !m_results.empty(); })) {
            return std::nullopt;
        }
        return m_results.front();
    }
    std::vector<bool> results() const {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_results;
    }

private:
    mutable std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<bool> m_results;
};

// What one session listener was told: the user, or null, and what the
// user's info record held at that moment.
struct ToldSession {
    SessionUser* user = nullptr;
    bool hadInfo = false;
    std::int32_t uploadedCount = -1;
};

// A session listener. Its calls may outlive the object that registered it,
// so the record is shared with the callback.
class SessionListenerLog {
public:
    SessionManager::Listener listener() const {
        return [state = m_state](SessionUser* user) {
            ToldSession told{user, false, -1};
            if (user != nullptr && user->info) {
                told.hadInfo = true;
                told.uploadedCount = user->info->uploadedCount;
            }
            {
                std::lock_guard<std::mutex> lock(state->lock);
                state->told.push_back(told);
            }
            state->changed.notify_all();
        };
    }
    std::vector<ToldSession> told() const {
        std::lock_guard<std::mutex> lock(m_state->lock);
        return m_state->told;
    }
    std::size_t nulls() const {
        const auto all = told();
        return static_cast<std::size_t>(
            std::count_if(all.begin(), all.end(), [](const ToldSession& t) { return t.user == nullptr; }));
    }
    // Waits until a user (not null) has been told; the first such call.
    std::optional<ToldSession> waitUser() {
        std::unique_lock<std::mutex> lock(m_state->lock);
        std::optional<ToldSession> found;
        m_state->changed.wait_for(lock, kGuard, [&] {
            for (const ToldSession& told : m_state->told) {
                if (told.user != nullptr) {
                    found = told;
                    return true;
                }
            }
            return false;
        });
        return found;
    }

private:
    struct State {
        std::mutex lock;
        std::condition_variable changed;
        std::vector<ToldSession> told;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

// The done and failed callbacks of a session check or logout: what was
// called, in order ("done(true)", "done(false)", "failed"), and on which
// thread.
class SessionOutcome {
public:
    std::function<void(bool)> done() const {
        return [state = m_state](bool accepted) { state->add(accepted ? "done(true)" : "done(false)"); };
    }
    std::function<void()> failed() const {
        return [state = m_state] { state->add("failed"); };
    }
    std::vector<std::string> events() const {
        std::lock_guard<std::mutex> lock(m_state->lock);
        return m_state->events;
    }
    std::vector<std::thread::id> threads() const {
        std::lock_guard<std::mutex> lock(m_state->lock);
        return m_state->threads;
    }
    // Waits until `count` calls were made; false when the guard ran out.
    bool waitEvents(std::size_t count) const {
        std::unique_lock<std::mutex> lock(m_state->lock);
        return m_state->changed.wait_for(lock, kGuard, [&] { return m_state->events.size() >= count; });
    }

private:
    struct State {
        std::mutex lock;
        std::condition_variable changed;
        std::vector<std::string> events;
        std::vector<std::thread::id> threads;

        void add(std::string event) {
            {
                std::lock_guard<std::mutex> guard(lock);
                events.push_back(std::move(event));
                threads.push_back(std::this_thread::get_id());
            }
            changed.notify_all();
        }
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

// A scripted service: each request is answered by the route of its method
// and target ("GET classes/_User/Ab3"); a request without a route gets a
// 404 of the service.
class ServiceRoutes {
public:
    using Reply = ScriptedHttpClient::Reply;
    using Route = std::function<Reply(const HttpRequest&)>;

    void on(const std::string& methodAndTarget, Route route) {
        std::lock_guard<std::mutex> lock(m_state->lock);
        m_state->routes[methodAndTarget] = std::move(route);
    }
    void on(const std::string& methodAndTarget, Reply reply) {
        on(methodAndTarget, [reply](const HttpRequest&) { return reply; });
    }
    // The replies in turn; the last one answers every later request.
    void onEach(const std::string& methodAndTarget, std::vector<Reply> replies) {
        auto next = std::make_shared<std::size_t>(0);
        auto lock = std::make_shared<std::mutex>();
        on(methodAndTarget, [replies = std::move(replies), next, lock](const HttpRequest&) {
            std::lock_guard<std::mutex> guard(*lock);
            const Reply reply = replies.at(std::min(*next, replies.size() - 1));
            ++*next;
            return reply;
        });
    }

    ScriptedHttpClient::Handler handler() const {
        return [state = m_state](const HttpRequest& request) {
            Route route;
            {
                std::lock_guard<std::mutex> lock(state->lock);
                const auto found = state->routes.find(request.method + " " + request.target);
                if (found != state->routes.end()) {
                    route = found->second;
                }
            }
            // Outside the lock: a route may hold its reply back.
            return route ? route(request) : Reply::answer(404, R"({"code":101,"error":"Object not found."})");
        };
    }

private:
    struct State {
        std::mutex lock;
        std::map<std::string, Route> routes;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

// A route whose reply waits until the test lets it go, holding the thread
// that sent the request; tells when its first request came. Letting go
// happens at the latest when the object ends, so a failing test never
// leaves a thread waiting.
class HeldRoute {
public:
    using Reply = ScriptedHttpClient::Reply;

    explicit HeldRoute(Reply reply) : m_state(std::make_shared<State>(std::move(reply))) {}
    ~HeldRoute() { release(); }
    HeldRoute(const HeldRoute&) = delete;
    HeldRoute& operator=(const HeldRoute&) = delete;

    ServiceRoutes::Route route() const {
        return [state = m_state](const HttpRequest&) {
            std::unique_lock<std::mutex> lock(state->lock);
            state->asked = true;
            state->changed.notify_all();
            state->changed.wait_for(lock, kGuard, [&] { return state->released; });
            return state->reply;
        };
    }
    bool waitAsked() const {
        std::unique_lock<std::mutex> lock(m_state->lock);
        return m_state->changed.wait_for(lock, kGuard, [&] { return m_state->asked; });
    }
    void release() {
        {
            std::lock_guard<std::mutex> lock(m_state->lock);
            m_state->released = true;
        }
        m_state->changed.notify_all();
    }

private:
    struct State {
        explicit State(Reply r) : reply(std::move(r)) {}
        std::mutex lock;
        std::condition_variable changed;
        Reply reply;
        bool asked = false;
        bool released = false;
    };
    std::shared_ptr<State> m_state;
};

// The value of a task once it has ended; none when the guard ran out first.
template <typename T>
std::optional<T> valueWithin(pplx::task<T> task) {
    auto promise = std::make_shared<std::promise<T>>();
    std::future<T> future = promise->get_future();
    task.then([promise](pplx::task<T> ended) {
        try {
            promise->set_value(ended.get());
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
    });
    if (future.wait_for(kGuard) != std::future_status::ready) {
        return std::nullopt;
    }
    return future.get();
}

inline bool endsWithin(pplx::task<void> task) {
    auto promise = std::make_shared<std::promise<void>>();
    std::future<void> future = promise->get_future();
    task.then([promise](pplx::task<void> ended) {
        try {
            ended.get();
            promise->set_value();
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
    });
    if (future.wait_for(kGuard) != std::future_status::ready) {
        return false;
    }
    future.get();
    return true;
}

// A manager on the scripted service, with a session store in memory, the
// recording clock for its pauses and one session listener registered. The
// service answers the whole of a login and a session check unless a test
// changes a route. At the end no diagnostic line may carry the password or
// a token.
class SessionFixture : public ::testing::Test {
protected:
    using Reply = ScriptedHttpClient::Reply;

    void SetUp() override {
        installSessionStore(store);
        service.on("POST login", Reply::answer(200, loginReply()));
        service.on("GET classes/userInfoObject/" + kInfoId, Reply::answer(200, infoReply()));
        service.on("GET /app/me.png", Reply::answer(200, kPng));
        service.on(countQuery("userPedal"), Reply::answer(200, R"({"count":4})"));
        service.on("GET sessions/me", Reply::answer(200, sessionMeReply()));
        service.on("GET classes/_User/" + kUserId, Reply::answer(200, userReply()));
        service.on("POST logout", Reply::answer(200, "{}"));
        service.on(countQuery("presetPublished"), Reply::answer(200, R"({"count":7})"));
        service.on("PUT classes/userInfoObject/" + kInfoId,
                   Reply::answer(200, R"({"updatedAt":"2024-05-01T10:00:00.000Z"})"));
        http->setHandler(service.handler());
        cacheFolder = (home.path() / "cache").string() + "/";
        std::filesystem::create_directories(cacheFolder);
        makeManager();
    }

    void TearDown() override {
        if (manager) {
            manager->shutdown();
        }
        manager.reset();
        for (const std::string& line : lines.all()) {
            for (const std::string& secret : {kPassword, kToken, kSavedToken}) {
                EXPECT_EQ(line.find(secret), std::string::npos) << "a diagnostic line carries a secret: " << line;
            }
        }
        installSessionStore(nullptr);
    }

    void makeManager() {
        manager = std::make_unique<WebPresetManager::Manager>(
            ServiceSettings{kBase, "app", "rest"},
            WebPresetManager::ManagerOptions{http, http, cacheFolder, &clock, LoadGate::kCapacity});
        manager->sessionManager().registerListener(told.listener());
    }

    SessionManager& session() { return manager->sessionManager(); }

    // "METHOD target" of every request sent so far.
    std::vector<std::string> sent() const {
        std::vector<std::string> all;
        for (const HttpRequest& request : http->requests()) {
            all.push_back(request.method + " " + request.target);
        }
        return all;
    }
    std::size_t sentCount(const std::string& methodAndTarget) const {
        const auto all = sent();
        return static_cast<std::size_t>(std::count(all.begin(), all.end(), methodAndTarget));
    }
    // The first request of that method and target; none when none was sent.
    std::optional<HttpRequest> firstSent(const std::string& methodAndTarget) const {
        for (const HttpRequest& request : http->requests()) {
            if (request.method + " " + request.target == methodAndTarget) {
                return request;
            }
        }
        return std::nullopt;
    }

    // Logs in with the service's standard answers and waits until the
    // listeners were told of the user.
    std::shared_ptr<SessionUser> logInFully() {
        session().login(kUserName, kPassword, &login);
        if (login.waitResult() != true || !told.waitUser()) {
            ADD_FAILURE() << "the login did not finish";
            return nullptr;
        }
        return session().user();
    }

    orvel::test::ScopedTempHome home;
    std::string cacheFolder;
    std::shared_ptr<MemorySessionStore> store = std::make_shared<MemorySessionStore>();
    RecordingClock clock;
    DiagnosticLines lines;
    std::shared_ptr<ScriptedHttpClient> http = std::make_shared<ScriptedHttpClient>();
    ServiceRoutes service;
    RecordingLoginListener login;
    RecordingLoginListener otherLogin;
    SessionListenerLog told;
    // Last: its threads use everything above.
    std::unique_ptr<WebPresetManager::Manager> manager;
};

}  // namespace orvel::cloud::test
