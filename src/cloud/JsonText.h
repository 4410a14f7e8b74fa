#pragma once
// Reading a reply of the service as JSON, within the limits of JsonLimits.h.
// For the cloud client's .cpp files only (the REST library's JSON header is
// costly to compile).

#include <cpprest/json.h>

#include <cstddef>
#include <optional>
#include <string_view>

namespace orvel::cloud {

// The text as a JSON value; none when it is longer than `maxBytes`, nested
// too deeply or no JSON at all.
std::optional<web::json::value> parseJsonText(std::string_view text, std::size_t maxBytes);

// The same, and none unless the value is an object.
std::optional<web::json::value> parseJsonObjectText(std::string_view text, std::size_t maxBytes);

}  // namespace orvel::cloud
