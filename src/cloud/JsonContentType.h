#pragma once
// The content type of the service's requests with a JSON body (also what
// they accept back).

namespace orvel::cloud::content_type {

inline constexpr const char* kJson = "application/json";

}  // namespace orvel::cloud::content_type
