#include "cloud/ListLoader.h"

#include "base/Clock.h"
#include "cloud/CloudDiagnostics.h"
#include "cloud/CreatorLoads.h"
#include "cloud/JsonText.h"
#include "cloud/PresetJsonValue.h"
#include "cloud/WebPresetManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace orvel::cloud {

namespace {

// A page of 25 presets with their documents stays far below this.
constexpr std::size_t kMaxPageText = 16 * 1024 * 1024;

}  // namespace

std::optional<PresetPageReply> readPresetPage(PresetRegistry& registry, std::string_view body) {
    try {
        const std::optional<web::json::value> object = parseJsonObjectText(body, kMaxPageText);
        if (!object || !object->has_array_field("results") || !object->has_number_field("count")) {
            return std::nullopt;
        }
        const web::json::number& count = object->at("count").as_number();
        if (!count.is_int32() || count.to_int32() < 0) {
            return std::nullopt;
        }
        PresetPageReply page;
        page.count = count.to_int32();
        for (const web::json::value& element : object->at("results").as_array()) {
            // An element that does not read is left out of the page.
            if (WebPresetManager::Preset* const preset = parsePreset(registry, element)) {
                page.presets.push_back(preset);
            }
        }
        return page;
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace orvel::cloud

namespace WebPresetManager {

using orvel::cloud::HttpFailure;
using orvel::cloud::HttpRequest;
using orvel::cloud::HttpResult;

namespace {

constexpr std::size_t kPageAttempts = 3;

// A JSON string of a plain object id (letters and digits need no escaping).
std::string creatorCondition(const std::string& userObjectId) { return "\"creatorID\":\"" + userObjectId + "\""; }

}  // namespace

ListLoader::ListLoader(Manager& manager, orvel::cloud::LoadGate& gate, orvel::Clock* retryClock)
    : m_manager(manager), m_gate(gate), m_retryClock(retryClock) {
    m_thread = std::thread([this] { loaderPerformer(); });
}

ListLoader::~ListLoader() { stop(); }

int ListLoader::enqueue(Manager* manager, int list, int page) {
    auto request = std::make_shared<ListLoadRequest>();
    request->manager = manager;
    request->list = list;
    request->page = page;
    std::lock_guard<std::mutex> lock(m_queueLock);
    const bool wasEmpty = m_requests.empty();
    m_requests.push_back(std::move(request));
    if (wasEmpty) {
        m_wake.release();
    }
    return 0;
}

void ListLoader::cancelAll() {
    {
        std::lock_guard<std::mutex> lock(m_queueLock);
        // With nothing queued there is nothing to drop: a flag left set would
        // drop the next page the user asks for.
        if (m_requests.empty()) {
            return;
        }
        m_cancelRequested = true;
        for (const auto& request : m_requests) {
            request->cancelled = true;
        }
        if (m_activeCancellation) {
            m_activeCancellation->cancel();
        }
    }
    std::lock_guard<std::mutex> lock(m_runLock);
    m_stopping.notify_all();
}

void ListLoader::cancelInFlight() {
    std::lock_guard<std::mutex> lock(m_queueLock);
    if (m_activeCancellation) {
        m_activeCancellation->cancel();
    }
}

void ListLoader::stop() {
    {
        std::lock_guard<std::mutex> lock(m_runLock);
        if (!m_running) {
            return;
        }
        m_running = false;
        m_stopping.notify_all();
    }
    cancelInFlight();
    m_wake.release();
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

bool ListLoader::running() {
    std::lock_guard<std::mutex> lock(m_runLock);
    return m_running;
}

std::string ListLoader::pageQuery(int list, int page) const {
    const PresetList& presets = m_manager.presetList(list);
    int pageSize = 0;
    {
        std::lock_guard<std::mutex> lock(presets.lock);
        pageSize = presets.pageSize;
    }
    std::string query = "classes/";
    query += list == myLibraryList ? "userPedal" : "presetPublished";
    query += "?limit=" + std::to_string(pageSize) + "&skip=" + std::to_string(pageSize * page) + "&count=1&order=";
    if (list == factoryList || list == myPublishedList) {
        query += "-createdAt";
    } else {
        query += sortDescending.load() == 1 ? "-" : "";
        query += sortByLikes.load() == 1 ? "likes_count" : "createdAt";
    }
    const FilterService& filter = filters.at(static_cast<std::size_t>(list));
    switch (list) {
        case communityList:
            query += filter.whereArgument("\"factory\":false", false);
            break;
        case factoryList:
            query += filter.whereArgument("\"factory\":true", true);
            break;
        default: {
            // The user's own lists: without a user there is nothing to ask for.
            const std::shared_ptr<SessionUser> user = m_manager.sessionManager().user();
            if (!user || !orvel::cloud::isPlainObjectId(user->objectId)) {
                return {};
            }
            query += filter.whereArgument(creatorCondition(user->objectId), true);
            break;
        }
    }
    return query;
}

void ListLoader::loaderPerformer() {
    while (running()) {
        bool empty = false;
        {
            std::lock_guard<std::mutex> lock(m_queueLock);
            empty = m_requests.empty();
            if (empty) {
                // A cancel of loads that ended meanwhile drops nothing later.
                m_cancelRequested = false;
            }
        }
        if (empty) {
            m_wake.acquire();
            continue;
        }
        serveFront();
    }
}

void ListLoader::serveFront() {
    // Creator loads of the shown rows go first when too many are unfinished.
    m_gate.drain();
    // The probe may take seconds: it runs before the queue lock is taken, so
    // the GUI thread never waits for it when it queues a page.
    const bool reachable = m_manager.isCloudReachable();
    std::shared_ptr<ListLoadRequest> front;
    bool dropped = false;
    {
        std::lock_guard<std::mutex> lock(m_queueLock);
        if (m_requests.empty()) {
            return;
        }
        if (m_cancelRequested || !reachable) {
            m_requests.clear();
            m_cancelRequested = false;
            dropped = true;
        } else {
            front = m_requests.front();
        }
    }
    if (dropped) {
        // The browser finds no new page and shows its offline or empty state.
        m_manager.notifyListListener();
        return;
    }

    const std::string query = pageQuery(front->list, front->page);
    if (query.empty()) {
        finish(front);
        return;
    }
    HttpRequest request = m_manager.makeServiceRequest("GET");
    request.target = query;
    request.contentType = "application/json";
    const auto source = std::make_shared<pplx::cancellation_token_source>();
    request.cancellation = source->get_token();
    {
        std::lock_guard<std::mutex> lock(m_queueLock);
        m_activeCancellation = source;
    }
    const HttpResult result = m_manager.send(std::move(request)).get();
    {
        std::lock_guard<std::mutex> lock(m_queueLock);
        m_activeCancellation.reset();
    }

    if (!result.answered()) {
        if (result.failure == HttpFailure::timedOut) {
            // The service is too slow for the list to wait: the next pass
            // drops the queue and the browser offers a reload.
            m_cancelRequested = true;
            return;
        }
        if (result.failure == HttpFailure::cancelled) {
            // Cancelled by cancelAll (the next pass drops the queue), by
            // stop, or by a new page asked for: then it is sent again.
            return;
        }
        orvel::cloud::diagnostic("%s\n", result.failureText.c_str());
    } else {
        switch (storePage(*front, result.body)) {
            case Stored::page:
                finish(front);
                return;
            case Stored::noUser:
                return;  // the client is shutting down
            case Stored::unusable:
                orvel::cloud::diagnostic("Page reply unusable (status %u).\n", result.status);
                break;
        }
    }
    ++front->failedAttempts;
    if (static_cast<std::size_t>(front->failedAttempts) >= kPageAttempts) {
        finish(front);
        return;
    }
    pause(orvel::cloud::kCreatorRetryPauses[static_cast<std::size_t>(front->failedAttempts - 1)]);
}

ListLoader::Stored ListLoader::storePage(const ListLoadRequest& request, const std::string& body) {
    std::optional<orvel::cloud::PresetPageReply> reply = orvel::cloud::readPresetPage(m_manager.presetRegistry(), body);
    if (!reply) {
        return Stored::unusable;
    }
    PresetList& list = m_manager.presetList(request.list);
    {
        std::lock_guard<std::mutex> lock(list.lock);
        list.totalCount = reply->count;
        list.pageCount = static_cast<int>(std::ceil(static_cast<double>(reply->count) / list.pageSize));
    }
    // The liked marks need the user; at shutdown none comes.
    if (!m_manager.sessionManager().waitForSessionUser()) {
        return Stored::noUser;
    }
    const std::vector<std::string> liked = m_manager.sessionManager().likedPresets();
    for (Preset* const preset : reply->presets) {
        if (std::find(liked.begin(), liked.end(), preset->objectId) != liked.end()) {
            preset->liked = true;
        }
    }
    std::lock_guard<std::mutex> lock(list.lock);
    // A page already cached stays: the browser may be showing it.
    list.pages.emplace(request.page, std::make_shared<const std::vector<Preset*>>(std::move(reply->presets)));
    return Stored::page;
}

void ListLoader::finish(const std::shared_ptr<ListLoadRequest>& request) {
    {
        std::lock_guard<std::mutex> lock(m_queueLock);
        // cancelAll may have emptied the queue meanwhile.
        if (!m_requests.empty() && m_requests.front() == request) {
            m_requests.pop_front();
        }
    }
    if (running()) {
        m_manager.notifyListListener();
    }
}

bool ListLoader::pause(std::chrono::milliseconds length) {
    if (m_retryClock != nullptr) {
        m_retryClock->sleepFor(length);
        return running() && !m_cancelRequested;
    }
    std::unique_lock<std::mutex> lock(m_runLock);
    return !m_stopping.wait_for(lock, length, [this] { return !m_running || m_cancelRequested.load(); });
}

}  // namespace WebPresetManager
