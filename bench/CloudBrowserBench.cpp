// The cloud browser showing a page of the Community list, as the user's
// reload asks for it: from the click to the 25 rows filled with the page's
// presets on screen. Everything between is the real path: the loader's
// request to the tests' own instance of the service, the answer read into
// presets, the queued events and the browser filling its rows on the GUI
// thread. The rows must show within 300 ms every time, so the budget holds
// the worst reload, not the median.
//
// Once, on the first load, it also times how long it takes until every row
// whose preset has a creator record shows that creator's photo (no budget:
// the photos come in after the rows, one creator load each).
//
// Registered only when tools/bench.sh found the service (ORVEL_CLOUD_URL and
// the rest in the environment, as tests/cloud-server/with-service.sh sets
// them).

#include "BenchToolkit.h"
#include "Budget.h"
#include "Clocks.h"
#include "CloudService.h"
#include "cloud/SessionStore.h"
#include "cloud/WebPresetManager.h"
#include "cloud/ui/WebPreset.h"
#include "cloud/ui/webPresetCell.h"
#include "support/TempHome.h"
#include "widgets/ToolkitWrappers.h"

#include <benchmark/benchmark.h>
#include <cpprest/json.h>
#include <wx/evtloop.h>
#include <wx/frame.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using orvel::bench::environment;
using orvel::bench::kServiceGuard;
using orvel::bench::LoginDone;
using orvel::bench::msSince;

// Logs the seed's first user in; false when that did not work within the guard.
bool logInFirstSeededUser(WebPresetManager::Manager& manager) {
    std::ifstream seedFile(environment("ORVEL_CLOUD_SEED"));
    std::stringstream seedText;
    seedText << seedFile.rdbuf();
    web::json::value user;
    try {
        user = web::json::value::parse(seedText.str()).at("users").at(0);
    } catch (const std::exception&) {
        return false;
    }
    LoginDone login;
    auto finished = login.finished.get_future();
    manager.sessionManager().login(user.at("username").as_string(), user.at("password").as_string(), &login);
    if (finished.wait_for(kServiceGuard) != std::future_status::ready) {
        // Ends it with loginFinished(false): the listener must not outlive
        // the login.
        manager.sessionManager().cancelLogin();
        finished.wait();
        return false;
    }
    return finished.get() && manager.sessionManager().waitForSessionUser() != nullptr;
}

// Runs the toolkit's event loop, timers included, until `done` holds; false
// when it still does not after the guard. The loader's events wake the loop
// at once; the short timeout only bounds the time between two checks.
bool runEventsUntil(const std::function<bool()>& done) {
    wxEventLoop loop;
    wxEventLoopActivator active(&loop);
    const Clock::time_point deadline = Clock::now() + kServiceGuard;
    while (!done()) {
        if (Clock::now() >= deadline) {
            return false;
        }
        loop.DispatchTimeout(5);
        wxTheApp->ProcessPendingEvents();
    }
    return true;
}

// The browser has left its loading view and its first rows show the
// presets of the list's current page, in order.
bool showsCurrentPage(WebPreset& browser, WebPresetManager::Manager& manager) {
    if (browser.isLoading() || !browser.listWindow->IsShown()) {
        return false;
    }
    const WebPresetManager::PresetList::Page page = manager.currentPagePresets(browser.currentListIndex());
    if (!page || page->size() < static_cast<std::size_t>(WebPreset::kRows)) {
        return false;
    }
    for (int row = 0; row < WebPreset::kRows; ++row) {
        webPresetCell* cell = browser.cells[static_cast<std::size_t>(row)];
        if (!cell->IsShown() || cell->preset() != (*page)[static_cast<std::size_t>(row)]) {
            return false;
        }
    }
    return true;
}

bool photosShown(const WebPreset& browser) {
    return std::all_of(browser.cells.begin(), browser.cells.end(), [](const webPresetCell* cell) {
        return !cell->IsShown() || cell->preset() == nullptr || cell->preset()->userInfoObject == nullptr ||
               cell->avatarImage() != nullptr;
    });
}

void BM_CloudBrowserPage(benchmark::State& state) {
    if (!orvel::bench::toolkitStarted()) {
        state.SkipWithError("the browser needs a display: run under xvfb-run -a");
        return;
    }
    orvel::test::ScopedTempHome home;
    orvel::cloud::installSessionStore(std::make_shared<orvel::cloud::FileSessionStore>(home.path() / "sessions"));
    WebPresetManager::ManagerOptions options;
    options.cacheFolder = (home.path() / "cache").string() + "/";
    std::filesystem::create_directories(options.cacheFolder);
    WebPresetManager::Manager manager(
        orvel::cloud::ServiceSettings{environment("ORVEL_CLOUD_URL"), environment("ORVEL_CLOUD_APP_ID"),
                                      environment("ORVEL_CLOUD_REST_KEY")},
        options);
    if (!logInFirstSeededUser(manager)) {
        state.SkipWithError("could not log in to the service as the seed's first user");
        manager.shutdown();
        orvel::cloud::installSessionStore(nullptr);
        return;
    }

    auto* frame = new wxFrame(nullptr, wxID_ANY, "Cloud presets", wxDefaultPosition, wxSize(700, 800));
    auto* browser = new WebPreset(frame, 2011, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, &manager);
    frame->Show();
    wxTheApp->ProcessPendingEvents();
    wxYield();  // mapped and painted once

    std::string failure;
    // The first load: fonts, the rows' first presets and the creators'
    // photos, none of them in any cache yet.
    const Clock::time_point firstLoad = Clock::now();
    browser->ReloadPresets();
    double photosMs = 0;
    if (!runEventsUntil([&] { return showsCurrentPage(*browser, manager); })) {
        failure = "the first page of the Community list never filled the browser's 25 rows";
    } else if (!runEventsUntil([&] { return photosShown(*browser); })) {
        failure = "the rows never all showed their creators' photos";
    } else {
        photosMs = msSince(firstLoad);
    }

    std::vector<double> reloads;
    if (failure.empty()) {
        for (auto _ : state) {
            manager.resetList(WebPresetManager::communityList, true);
            const Clock::time_point start = Clock::now();
            browser->ReloadPresets();
            const bool filled = runEventsUntil([&] { return showsCurrentPage(*browser, manager); });
            const double ms = msSince(start);
            if (!filled) {
                failure = "a reload never filled the browser's 25 rows";
                break;
            }
            state.SetIterationTime(ms / 1000.0);
            reloads.push_back(ms);
        }
    }

    frame->Destroy();
    wxTheApp->ProcessIdle();
    manager.shutdown();
    orvel::cloud::installSessionStore(nullptr);
    if (!failure.empty()) {
        state.SkipWithError(failure.c_str());
        return;
    }

    std::sort(reloads.begin(), reloads.end());
    const std::size_t n = reloads.size();
    const double median = n % 2 == 1 ? reloads[n / 2] : (reloads[n / 2 - 1] + reloads[n / 2]) / 2.0;
    const double worst = reloads.back();
    state.counters["median_ms"] = median;
    state.counters["worst_ms"] = worst;
    state.counters["photos_ms"] = photosMs;
    orvel::bench::holdBudget(state, worst, orvel::bench::kCloudPageBudgetMs, "worst_ms");
}

// Registered only against a running service.
const bool kBrowserRegistered = [] {
    if (!environment("ORVEL_CLOUD_URL").empty()) {
        benchmark::RegisterBenchmark("BM_CloudBrowserPage", BM_CloudBrowserPage)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(40);
    }
    return true;
}();

}  // namespace
