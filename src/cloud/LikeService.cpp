#include "cloud/LikeService.h"

#include "cloud/CloudDiagnostics.h"
#include "cloud/CloudRecords.h"
#include "cloud/CreatorLoads.h"
#include "cloud/JsonText.h"
#include "cloud/WebPresetManager.h"

#include <cpprest/json.h>

#include <memory>
#include <utility>

namespace orvel::cloud {
namespace {

// A batch answer holds the changed fields of two rows; the liked list is the
// longest part, a dozen bytes per preset. Far above any real user's list.
constexpr std::size_t kMaxBatchReply = 4u * 1024 * 1024;

// The text as a JSON string, quotes and escapes included.
std::string jsonString(const std::string& text) { return web::json::value::string(text).serialize(); }

}  // namespace

std::string likeBatchBody(const std::string& presetId, const std::string& infoObjectId, int delta) {
    const std::string preset = jsonString(presetId);
    // The service applies the two changes in this order: the count first,
    // then the user's list, whose new value the answer carries.
    std::string body = "{\"requests\": [";
    body += "{\"method\": \"PUT\",\"path\": " + jsonString("/parse/classes/presetPublished/" + presetId) +
            ",\"body\": {\"likes_count\":{\"__op\":\"Increment\",\"amount\":" + std::to_string(delta) + "}}}";
    body += ",";
    body += "{\"method\": \"PUT\",\"path\": " + jsonString("/parse/classes/userInfoObject/" + infoObjectId) +
            ",\"body\": {\"liked_presets\":{\"__op\":\"" + std::string(delta > 0 ? "AddUnique" : "Remove") +
            "\",\"objects\":[" + preset + "]}}}";
    body += "]}";
    return body;
}

LikeBatchOutcome readLikeBatchReply(std::string_view body) {
    LikeBatchOutcome outcome;
    const std::optional<web::json::value> reply = parseJsonText(body, kMaxBatchReply);
    if (!reply) {
        return outcome;
    }
    outcome.ok = true;
    if (!reply->is_array()) {
        return outcome;
    }
    for (const web::json::value& element : reply->as_array()) {
        if (!element.is_object() || !element.has_field("success")) {
            outcome.ok = false;
            break;
        }
        const web::json::value& success = element.at("success");
        if (!success.is_object() || !success.has_field("liked_presets")) {
            continue;
        }
        const web::json::value& liked = success.at("liked_presets");
        if (!liked.is_array()) {
            outcome.ok = false;
            break;
        }
        // Read aside: a list with a stranger in it is not the user's list.
        std::vector<std::string> ids;
        ids.reserve(liked.size());
        bool whole = true;
        for (const web::json::value& id : liked.as_array()) {
            if (!id.is_string()) {
                whole = false;
                break;
            }
            ids.push_back(id.as_string());
        }
        if (!whole) {
            outcome.ok = false;
            break;
        }
        outcome.likedPresets = std::move(ids);
    }
    return outcome;
}

}  // namespace orvel::cloud

namespace WebPresetManager {

pplx::task<bool> LikeService::addLike(Preset* preset, int delta) {
    SessionManager& session = m_manager.sessionManager();
    const std::shared_ptr<SessionUser> user = session.user();
    // Without a user's info object the list half of the batch would fail on
    // the service after the count half moved; nothing is sent then.
    if (user == nullptr || !orvel::cloud::isPlainObjectId(user->userInfoObjectId) || preset == nullptr ||
        !orvel::cloud::isPlainObjectId(preset->objectId)) {
        return pplx::task_from_result(false);
    }
    orvel::cloud::HttpRequest request = m_manager.makeParseRequest("POST");
    request.target = "batch";
    request.contentType = "text/plain; charset=utf-8";
    request.body = orvel::cloud::likeBatchBody(preset->objectId, user->userInfoObjectId, delta);
    // Ids and operations only: nothing secret.
    orvel::cloud::diagnostic("%s\n", request.body.c_str());
    return m_manager.send(std::move(request)).then([life = m_life, &session, user](orvel::cloud::HttpResult result) {
        // An answer may arrive while the manager shuts down and frees the
        // session on another thread.
        const std::lock_guard<std::mutex> lock(life->lock);
        if (!life->alive) {
            return false;
        }
        if (!result.answered()) {
            orvel::cloud::diagnostic("%s\n", result.failureText.c_str());
            return false;
        }
        orvel::cloud::diagnostic("%s\n%u\n", result.reason.c_str(), result.status);
        if (result.status != 200) {
            return false;
        }
        orvel::cloud::LikeBatchOutcome outcome = orvel::cloud::readLikeBatchReply(result.body);
        // The list is the service's even when a later element failed: the
        // service applied the changes one by one. It belongs to the user who
        // liked; a session that has changed hands since keeps its own list.
        if (outcome.likedPresets && session.user() == user) {
            (void)session.replaceLikedPresets(std::move(*outcome.likedPresets));
        }
        return outcome.ok;
    });
}

void LikeService::stop() {
    const std::lock_guard<std::mutex> lock(m_life->lock);
    m_life->alive = false;
}

}  // namespace WebPresetManager
