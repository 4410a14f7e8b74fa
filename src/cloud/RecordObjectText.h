#pragma once
// Reading one record object of the service (a preset, a creator, a user
// record or an info object) from its reply. For the cloud client's .cpp
// files only, as JsonText.h.

#include "cloud/JsonText.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace orvel::cloud::record_text {

// One such object is a few kilobytes at most (a preset document is the
// bulk); anything near this is no reply of the service.
inline constexpr std::size_t kMaxObjectText = 1024 * 1024;

inline std::optional<web::json::value> parseObjectText(std::string_view text) {
    return parseJsonObjectText(text, kMaxObjectText);
}

}  // namespace orvel::cloud::record_text
