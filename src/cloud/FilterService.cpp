/*
 * Turns a filter's product ids and search text into the percent-encoded where argument of a page
 * query, and tells a delegate when the filter changes. Writers set the fields under the lock,
 * release it and call notify, which recomputes the active flag; whereArgument later reads that
 * flag and the fields under the same lock. The JSON is put together as text, so the search text is
 * escaped before it is joined in.
 */
#include "cloud/FilterService.h"

#include "cloud/WebPresetManager.h"

namespace {

// The search text as the content of a JSON string. The text stays a regular
// expression: only what JSON itself requires is escaped, so "\d" reaches the
// service as the regular expression \d.
std::string jsonStringContent(const std::string& text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == '"') {
            escaped += '\\';
            escaped += c;
        } else if (byte < 0x20) {
            escaped += "\\u00";
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 0x0F];
        } else {
            escaped += c;
        }
    }
    return escaped;
}

// One field matched against the text anywhere, without regard to case.
std::string regexMember(const char* field, const std::string& pattern) {
    // The pattern goes in as it is, so it must already be escaped for JSON. Field name with
    // pattern abc gives "name":{"$regex":"(?i)(abc)+"}.
    return std::string("\"") + field + "\":{\"$regex\":\"(?i)(" + pattern + ")+\"}";
}

std::string searchMember(int scope, const std::string& pattern) {
    switch (scope) {
        case FilterService::name:
            return regexMember("name", pattern);
        case FilterService::description:
            return regexMember("description", pattern);
        case FilterService::tags:
            return regexMember("tags", pattern);
        case FilterService::userName:
            return regexMember("username", pattern);
        default:
            // No scope chosen searches all fields, like "all fields" itself.
            return "\"$or\":[{" + regexMember("username", pattern) + "}, {" + regexMember("tags", pattern) + "}, {" +
                   regexMember("description", pattern) + "}, {" + regexMember("name", pattern) + "}]";
    }
}

}  // namespace

FilterService::FilterService() : productIds(std::make_shared<std::vector<int>>()) {}

void FilterService::notify() {
    bool nowActive = false;
    FilterDelegate* told = nullptr;
    {
        std::lock_guard<std::mutex> guard(lock);
        active = (productIds && !productIds->empty()) || !searchText.empty();
        nowActive = active;
        told = delegate;
    }
    // Outside the lock: the delegate may well ask the filter for its state.
    if (told != nullptr) {
        told->filterChanged(nowActive);
    }
}

void FilterService::reset() {
    FilterDelegate* told = nullptr;
    {
        std::lock_guard<std::mutex> guard(lock);
        active = false;
        if (productIds) {
            // Cleared in place, so whoever shares this list sees it emptied too.
            productIds->clear();
        } else {
            productIds = std::make_shared<std::vector<int>>();
        }
        scope = noScope;
        searchText.clear();
        told = delegate;
    }
    if (told != nullptr) {
        told->filterChanged(false);
    }
}

std::string FilterService::buildWhereQuery(const std::string& condition) const {
    std::lock_guard<std::mutex> guard(lock);
    return whereQueryLocked(condition);
}

std::string FilterService::whereArgument(const std::string& condition, bool always) const {
    std::lock_guard<std::mutex> guard(lock);
    // The flag dates from the last notify or reset: fields changed since then may not count until
    // notify runs, unless always is set.
    if (!active && !always) {
        return {};
    }
    return whereQueryLocked(condition);
}

bool FilterService::isActive() const {
    std::lock_guard<std::mutex> guard(lock);
    return active;
}

// Takes no lock itself: the callers hold the mutex, which one thread must not take twice. The
// condition must not be empty, because each filter clause starts with a comma. With
// "factory":true, ids 3 and 7 and no text, the JSON is {"factory":true,"productID":{"$in":[3,7]}}.
std::string FilterService::whereQueryLocked(const std::string& condition) const {
    std::string json = "{" + condition;
    if (productIds && !productIds->empty()) {
        json += ",\"productID\":{\"$in\":[";
        bool first = true;
        for (const int id : *productIds) {
            if (!first) {
                json += ',';
            }
            first = false;
            json += std::to_string(id);
        }
        json += "]}";
    }
    if (!searchText.empty()) {
        json += ',';
        json += searchMember(scope, jsonStringContent(searchText));
    }
    json += '}';
    return "&where=" + WebPresetManager::Manager::urlEncode(json);
}
