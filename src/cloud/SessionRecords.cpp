#include "cloud/SessionRecords.h"

#include "cloud/PresetJsonValue.h"
#include "cloud/RecordObjectText.h"
#include "cloud/SessionJsonValue.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace orvel::cloud {
namespace {

using record_text::parseObjectText;

bool boolOr(const web::json::value& object, const char* key, bool fallback) {
    return object.has_field(key) ? object.at(key).as_bool() : fallback;
}

// The member of an object the service nests (a pointer or a file); anything
// but an object there makes the whole object unreadable.
const web::json::value& nestedObject(const web::json::value& object, const char* key) {
    const web::json::value& nested = object.at(key);
    if (!nested.is_object()) {
        throw web::json::json_exception("not an object");
    }
    return nested;
}

}  // namespace

std::shared_ptr<SessionUser> parseSessionUser(const web::json::value& object) {
    if (!object.is_object()) {
        return nullptr;
    }
    try {
        auto user = std::make_shared<SessionUser>();
        user->objectId = jsonStringOr(object, "objectId", {});
        user->username = jsonStringOr(object, "username", {});
        user->email = jsonStringOr(object, "email", {});
        user->emailVerified = boolOr(object, "emailVerified", false);
        user->publishCount = jsonIntOr(object, "publishCount", 0);
        user->lastName = jsonStringOr(object, "lastName", {});
        user->firstName = jsonStringOr(object, "firstName", {});
        user->description = jsonStringOr(object, "description", {});
        user->bandName = jsonStringOr(object, "bandName", {});
        user->artist = boolOr(object, "artist", false);
        if (object.has_field("userInfoObject")) {
            // A pointer without its id points nowhere: the id stays empty.
            user->userInfoObjectId = jsonStringOr(nestedObject(object, "userInfoObject"), "objectId", {});
        }
        return user;
    } catch (const std::exception&) {
        // A field of the wrong type: a user record half read could name the
        // wrong info object or counters.
        return nullptr;
    }
}

bool parseSessionUserInfo(const web::json::value& object, SessionUserInfo* into) {
    if (into == nullptr || !object.is_object()) {
        return false;
    }
    try {
        // Read into a copy so that a bad field leaves the shared record as it was.
        SessionUserInfo info = *into;
        info.objectId = jsonStringOr(object, "objectId", info.objectId);
        info.artistLink = jsonStringOr(object, "artistLink", info.artistLink);
        info.lastName = jsonStringOr(object, "lastName", info.lastName);
        info.orvelVersion = jsonStringOr(object, "orvelVersion", info.orvelVersion);
        info.firstName = jsonStringOr(object, "firstName", info.firstName);
        info.ninja = boolOr(object, "ninja", info.ninja);
        info.description = jsonStringOr(object, "description", info.description);
        info.username = jsonStringOr(object, "username", info.username);
        info.bandName = jsonStringOr(object, "bandName", info.bandName);
        info.artist = boolOr(object, "artist", info.artist);
        info.publishCount = jsonIntOr(object, "publishCount", info.publishCount);
        if (object.has_field("liked_presets")) {
            info.liked_presets.clear();
            for (const web::json::value& id : object.at("liked_presets").as_array()) {
                info.liked_presets.push_back(id.as_string());
            }
        }
        if (object.has_field("photo")) {
            const web::json::value& photo = nestedObject(object, "photo");
            // A new file rather than an update: the old one may be on its way
            // into the file cache or shown elsewhere.
            auto file = std::make_shared<WebPresetManager::File>();
            file->name = photo.at("name").as_string();
            file->url = photo.at("url").as_string();
            info.photo = std::move(file);
        }
        *into = std::move(info);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::shared_ptr<SessionUser> parseSessionUserText(std::string_view text) {
    try {
        const std::optional<web::json::value> object = parseObjectText(text);
        return object ? parseSessionUser(*object) : nullptr;
    } catch (...) {
        return nullptr;
    }
}

bool parseSessionUserInfoText(std::string_view text, SessionUserInfo* into) {
    if (into == nullptr) {
        return false;
    }
    try {
        const std::optional<web::json::value> object = parseObjectText(text);
        return object && parseSessionUserInfo(*object, into);
    } catch (...) {
        return false;
    }
}

std::optional<std::string> sessionTokenOf(std::string_view loginReply) {
    try {
        const std::optional<web::json::value> object = parseObjectText(loginReply);
        if (!object || !object->has_string_field("sessionToken")) {
            return std::nullopt;
        }
        return object->at("sessionToken").as_string();
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<std::string> sessionMeUserId(std::string_view reply) {
    try {
        const std::optional<web::json::value> object = parseObjectText(reply);
        if (!object || !object->has_object_field("user")) {
            return std::nullopt;
        }
        const web::json::value& user = object->at("user");
        if (!user.has_string_field("objectId")) {
            return std::nullopt;
        }
        return user.at("objectId").as_string();
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<std::int32_t> countOf(std::string_view reply) {
    try {
        const std::optional<web::json::value> object = parseObjectText(reply);
        if (!object || !object->has_number_field("count")) {
            return std::nullopt;
        }
        const web::json::number& count = object->at("count").as_number();
        if (!count.is_int32()) {
            return std::nullopt;
        }
        return count.to_int32();
    } catch (...) {
        return std::nullopt;
    }
}

bool isJsonObjectText(std::string_view text) {
    try {
        return parseObjectText(text).has_value();
    } catch (...) {
        return false;
    }
}

std::string loginBody(const std::string& username, const std::string& password) {
    web::json::value body = web::json::value::object();
    body["username"] = web::json::value::string(username);
    body["password"] = web::json::value::string(password);
    return body.serialize();
}

}  // namespace orvel::cloud
