// The cloud service's session replies (login, session check, user and info
// objects, counts) on any bytes: never a crash, and an info object that
// cannot be read leaves the record it was given as it was.

#include "cloud/SessionRecords.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace {

bool sameInfo(const SessionUserInfo& a, const SessionUserInfo& b) {
    return a.objectId == b.objectId && a.artistLink == b.artistLink && a.lastName == b.lastName &&
           a.orvelVersion == b.orvelVersion && a.firstName == b.firstName && a.ninja == b.ninja &&
           a.description == b.description && a.username == b.username && a.bandName == b.bandName &&
           a.artist == b.artist && a.publishCount == b.publishCount && a.uploadedCount == b.uploadedCount &&
           a.liked_presets == b.liked_presets && a.photo == b.photo;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    if (const std::shared_ptr<SessionUser> user = orvel::cloud::parseSessionUserText(text)) {
        if (user->info != nullptr) {
            std::abort();
        }
    }

    SessionUserInfo info;
    info.objectId = "Inf0";
    info.liked_presets = {"P1", "P2"};
    info.uploadedCount = 3;
    info.photo = std::make_shared<WebPresetManager::File>();
    const SessionUserInfo before = info;
    if (orvel::cloud::parseSessionUserInfoText(text, &info)) {
        // Only the object can change what the program counts itself.
        if (info.uploadedCount != 3) {
            std::abort();
        }
    } else if (!sameInfo(info, before)) {
        std::abort();
    }

    (void)orvel::cloud::sessionTokenOf(text);
    (void)orvel::cloud::sessionMeUserId(text);
    (void)orvel::cloud::countOf(text);
    (void)orvel::cloud::isJsonObjectText(text);
    return 0;
}
