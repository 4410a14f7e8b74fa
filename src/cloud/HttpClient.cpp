/*
 * Builds HTTP results, looks up request headers and chooses the client that talks to the service.
 * An answer leaves the failure at none, while a failed result keeps status 0, so answered can tell
 * them apart. The installed factory sits in one slot shared by the whole process under its own
 * mutex, and makeServiceHttpClient reads it anew at each call.
 */
#include "cloud/HttpClient.h"

#include "cloud/ServiceSettings.h"

#include <algorithm>
#include <cctype>
#include <mutex>

namespace orvel::cloud {

const char* httpFailureName(HttpFailure failure) {
    switch (failure) {
        case HttpFailure::none:
            return "none";
        case HttpFailure::cannotConnect:
            return "cannotConnect";
        case HttpFailure::timedOut:
            return "timedOut";
        case HttpFailure::cancelled:
            return "cancelled";
        case HttpFailure::other:
            return "other";
    }
    return "unknown";
}

const std::string* HttpRequest::header(const std::string& name) const {
    const auto sameLetters = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    for (const auto& [headerName, value] : headers) {
        // Lengths must match too, so Accept does not find Accept-Language. With duplicate names
        // the first one wins.
        if (std::equal(headerName.begin(), headerName.end(), name.begin(), name.end(), sameLetters)) {
            return &value;
        }
    }
    return nullptr;
}

HttpResult HttpResult::answer(unsigned status, std::string body, std::string reason) {
    HttpResult result;
    result.status = status;
    result.body = std::move(body);
    result.reason = std::move(reason);
    return result;
}

HttpResult HttpResult::failed(HttpFailure failure, std::string text) {
    HttpResult result;
    result.failure = failure;
    result.failureText = std::move(text);
    return result;
}

namespace {

struct FactorySlot {
    std::mutex mutex;
    HttpClientFactory factory;
};

FactorySlot& factorySlot() {
    static FactorySlot slot;
    return slot;
}

}  // namespace

void installHttpClientFactory(HttpClientFactory factory) {
    FactorySlot& slot = factorySlot();
    std::lock_guard lock(slot.mutex);
    // Affects only clients made afterwards; an empty factory brings back the REST library's
    // client.
    slot.factory = std::move(factory);
}

std::shared_ptr<HttpClient> makeServiceHttpClient(const ServiceSettings& settings) {
    HttpClientFactory factory;
    {
        FactorySlot& slot = factorySlot();
        std::lock_guard lock(slot.mutex);
        // A copy, so it stays valid if another thread installs a factory meanwhile.
        factory = slot.factory;
    }
    // The factory runs outside the lock: it may be slow, or install another.
    if (factory) {
        return factory(settings);
    }
    return makeCppRestHttpClient(settings.baseUrl);
}

}  // namespace orvel::cloud
