// A page of 25 community presets from the tests' own instance of the cloud
// service to the browser's listener: the loader's whole path (probe, query,
// answer, reading the presets, liked marks, cache, listener) through the
// real HTTP backend, logged in as a seeded user. It is part of the cloud
// browser's 300 ms budget for showing a page.
//
// Registered only when tools/bench.sh found the service (ORVEL_CLOUD_URL and
// the rest in the environment, as tests/cloud-server/with-service.sh sets
// them).

#include "Budget.h"
#include "CloudService.h"
#include "cloud/SessionStore.h"
#include "cloud/WebPresetManager.h"
#include "support/TempHome.h"

#include <benchmark/benchmark.h>
#include <cpprest/json.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <future>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>

namespace {

using orvel::bench::environment;
using orvel::bench::kServiceGuard;
using orvel::bench::LoginDone;

class PageListener final : public WebPresetManager::LoadingTaskListener {
public:
    void presetListLoaded(WebPresetManager::Manager* manager) override {
        const auto page = manager->currentPagePresets(WebPresetManager::communityList);
        std::lock_guard<std::mutex> lock(m_lock);
        ++m_told;
        m_lastSize = page ? page->size() : 0;
        m_changed.notify_all();
    }
    // Waits for the n-th call; the size of the page it found, or -1.
    long waitFor(int n) {
        std::unique_lock<std::mutex> lock(m_lock);
        if (!m_changed.wait_for(lock, kServiceGuard, [&] { return m_told >= n; })) {
            return -1;
        }
        return static_cast<long>(m_lastSize);
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    int m_told = 0;
    std::size_t m_lastSize = 0;
};

void BM_CloudCommunityPage(benchmark::State& state) {
    orvel::test::ScopedTempHome home;
    orvel::cloud::installSessionStore(std::make_shared<orvel::cloud::FileSessionStore>(home.path() / "sessions"));
    WebPresetManager::ManagerOptions options;
    options.cacheFolder = home.path().string();
    WebPresetManager::Manager manager(
        orvel::cloud::ServiceSettings{environment("ORVEL_CLOUD_URL"), environment("ORVEL_CLOUD_APP_ID"),
                                      environment("ORVEL_CLOUD_REST_KEY")},
        options);

    // The pages are read for a logged-in user, whose liked list marks them.
    std::ifstream seedFile(environment("ORVEL_CLOUD_SEED"));
    std::stringstream seedText;
    seedText << seedFile.rdbuf();
    const web::json::value user = web::json::value::parse(seedText.str()).at("users").at(0);
    LoginDone login;
    manager.sessionManager().login(user.at("username").as_string(), user.at("password").as_string(), &login);
    auto finished = login.finished.get_future();
    if (finished.wait_for(kServiceGuard) != std::future_status::ready || !finished.get() ||
        !manager.sessionManager().waitForSessionUser()) {
        state.SkipWithError("could not log in to the service");
        orvel::cloud::installSessionStore(nullptr);
        return;
    }

    PageListener listener;
    manager.listListener = &listener;
    orvel::bench::WallTimer wall;
    int told = 0;
    for (auto _ : state) {
        manager.resetList(WebPresetManager::communityList, true);
        wall.start();
        manager.loadPage(0, WebPresetManager::communityList);
        const long size = listener.waitFor(++told);
        wall.stop();
        if (size != 25) {
            state.SkipWithError(("the page held " + std::to_string(size) + " presets, not 25").c_str());
            break;
        }
    }
    manager.listListener = nullptr;
    manager.shutdown();
    orvel::cloud::installSessionStore(nullptr);
    const double perPageMs = wall.totalMs() / static_cast<double>(state.iterations());
    state.counters["page_ms"] = perPageMs;
    orvel::bench::holdBudget(state, perPageMs, orvel::bench::kCloudPageBudgetMs, "page_ms");
}

// Registered only against a running service.
const bool kPageRegistered = [] {
    if (!environment("ORVEL_CLOUD_URL").empty()) {
        benchmark::RegisterBenchmark("BM_CloudCommunityPage", BM_CloudCommunityPage)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(40);
    }
    return true;
}();

}  // namespace
