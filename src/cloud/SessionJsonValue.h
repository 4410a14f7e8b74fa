#pragma once
// The JSON value forms of the session record readers, for the cloud
// client's .cpp files, tests and fuzz targets only (the REST library's JSON
// header is costly to compile).

#include "cloud/SessionRecords.h"

#include <cpprest/json.h>

#include <memory>

namespace orvel::cloud {

// As parseSessionUserText, for a value already parsed (a login reply or the
// "user" of a session check).
std::shared_ptr<SessionUser> parseSessionUser(const web::json::value& object);

// As parseSessionUserInfoText, for a value already parsed. A new record is
// made by passing a fresh one.
bool parseSessionUserInfo(const web::json::value& object, SessionUserInfo* into);

}  // namespace orvel::cloud
