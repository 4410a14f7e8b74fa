#pragma once
// The logged-in user as the cloud service describes it: the user record of
// a login or session check and the user's info object with the profile and
// counters. The JSON value forms of the readers are in SessionJsonValue.h,
// for the cloud client's own .cpp files.
//
// The readers never print: a reply may hold the session token.

#include "cloud/CloudRecords.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The user's info object. Re-reading it updates the same record in place, so
// whoever shares the record sees the new values; the owner of the session
// guards it with its own lock.
struct SessionUserInfo {
    std::string objectId;
    std::string artistLink;
    std::string lastName;
    std::string orvelVersion;
    std::string firstName;
    bool ninja = false;
    std::string description;
    std::string username;
    std::string bandName;
    bool artist = false;
    std::int32_t publishCount = 0;
    // Not in the object: counted by a query of its own.
    std::int32_t uploadedCount = 0;
    // Object ids of the presets the user likes, in the service's order.
    std::vector<std::string> liked_presets;
    // Null until an object with a "photo" has been read.
    std::shared_ptr<WebPresetManager::File> photo;
};

// The user record (the service's _User object). Every field absent from the
// object stays empty, zero or false.
struct SessionUser {
    std::string objectId;
    std::string username;
    std::string email;
    bool emailVerified = false;
    std::int32_t publishCount = 0;
    std::string lastName;
    std::string firstName;
    std::string description;
    std::string bandName;
    bool artist = false;
    // The objectId of the info object the user record points to.
    std::string userInfoObjectId;
    // Null until the info object has been loaded.
    std::shared_ptr<SessionUserInfo> info;
};

namespace orvel::cloud {

// A user record from a JSON object text; null when the text is no JSON
// object, is too large or too deeply nested, or a field has the wrong type.
std::shared_ptr<SessionUser> parseSessionUserText(std::string_view text);

// Updates `into` from an info object text: only the keys present change
// fields. False, with `into` untouched, when the text is unreadable as for
// parseSessionUserText or `into` is null. Call it holding the lock that
// guards the record.
bool parseSessionUserInfoText(std::string_view text, SessionUserInfo* into);

// The "sessionToken" text of a login reply; none when the reply is no JSON
// object or has no text under that key.
std::optional<std::string> sessionTokenOf(std::string_view loginReply);

// The "count" of a count query's reply when it is an integer that fits 32
// bits; none otherwise.
std::optional<std::int32_t> countOf(std::string_view reply);

// Whether the text is a JSON object within the reply limits.
bool isJsonObjectText(std::string_view text);

// The body of a login: the JSON object {"username": ..., "password": ...}
// with both texts escaped as JSON needs.
std::string loginBody(const std::string& username, const std::string& password);

// The objectId of the "user" object of a session check's reply; none when
// there is no "user" (or it carries no objectId text).
std::optional<std::string> sessionMeUserId(std::string_view reply);

}  // namespace orvel::cloud
