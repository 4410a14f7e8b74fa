#pragma once
// The four preset lists of the cloud browser, each a cache of the pages
// fetched so far, and the one thread that fetches missing pages from the
// service, one request at a time, with the list's order and filter. When a
// page is ready, or a load ends without one, the manager's listListener is
// told and asks currentPagePresets for the page.

#include "cloud/FilterService.h"

#include <pplx/pplxtasks.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <semaphore>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace orvel {
class Clock;
}

namespace orvel::cloud {
class LoadGate;
}

namespace WebPresetManager {

class Manager;
struct Preset;

// The list kinds, in the browser's order.
enum ListKind { communityList = 0, factoryList = 1, myPublishedList = 2, myLibraryList = 3 };
inline constexpr int kListCount = 4;

struct PresetList {
    using Page = std::shared_ptr<const std::vector<Preset*>>;

    // Guards every field: the GUI thread pages and resets while the loader
    // stores pages.
    mutable std::mutex lock;
    // Page number (from 0) to the presets of that page in the service's order.
    std::map<int, Page> pages;
    int kind = communityList;
    int pageCount = 0;  // from the last reply's count
    int currentPage = 0;
    int previousPage = 0;
    int pageSize = 25;
    int totalCount = 0;  // the last reply's count
};

// One page to fetch. The page number travels with it: the user may have
// moved on before the answer comes.
struct ListLoadRequest {
    Manager* manager = nullptr;
    int list = 0;
    int page = 0;
    std::atomic<bool> cancelled{false};
    // Attempts that failed so far; the loader thread's own.
    int failedAttempts = 0;
};

class ListLoader {
public:
    // The thread starts at once; `retryClock` replaces the real pauses
    // between attempts (tests).
    ListLoader(Manager& manager, orvel::cloud::LoadGate& gate, orvel::Clock* retryClock);
    ~ListLoader();
    ListLoader(const ListLoader&) = delete;
    ListLoader& operator=(const ListLoader&) = delete;

    // Queues a page load; 0.
    int enqueue(Manager* manager, int list, int page);
    // Drops every queued load and ends the one in flight; the listener is
    // told without a page.
    void cancelAll();
    // Ends the request in flight, which is sent again: a page the user asks
    // for now waits behind it instead of behind its time-out.
    void cancelInFlight();
    // Ends the thread; the queue stays as it is. Runs once.
    void stop();

    // One filter per list, in list order; the browser and the search panel
    // edit them.
    std::vector<FilterService> filters = std::vector<FilterService>(kListCount);
    // 1: Community and My Library are ordered by likes.
    std::atomic<int> sortByLikes{0};
    // 1: Community and My Library are ordered descending.
    std::atomic<int> sortDescending{1};

    // The query of a page of a list (without the base URL); empty when the
    // list needs a user and none is logged in.
    std::string pageQuery(int list, int page) const;

private:
    enum class Stored { page, unusable, noUser };

    void loaderPerformer();
    bool running();
    // One pass for the front request.
    void serveFront();
    Stored storePage(const ListLoadRequest& request, const std::string& body);
    // The front request is done with, stored or given up.
    void finish(const std::shared_ptr<ListLoadRequest>& request);
    // False when stop or cancelAll ended the pause.
    bool pause(std::chrono::milliseconds length);

    Manager& m_manager;
    orvel::cloud::LoadGate& m_gate;
    orvel::Clock* const m_retryClock;
    std::mutex m_runLock;
    bool m_running = true;
    std::condition_variable m_stopping;
    std::atomic<bool> m_cancelRequested{false};
    std::mutex m_queueLock;
    std::deque<std::shared_ptr<ListLoadRequest>> m_requests;
    std::shared_ptr<pplx::cancellation_token_source> m_activeCancellation;
    std::counting_semaphore<> m_wake{0};
    std::thread m_thread;
};

}  // namespace WebPresetManager

namespace orvel::cloud {

class PresetRegistry;

// A page answer: the number of presets in the whole list and the presets
// of the page that read, through the registry, in the service's order.
struct PresetPageReply {
    int count = 0;
    std::vector<WebPresetManager::Preset*> presets;
};
// None when the text is no JSON object within the limits or lacks the
// "results" array or the integer "count".
std::optional<PresetPageReply> readPresetPage(PresetRegistry& registry, std::string_view body);

}  // namespace orvel::cloud
