#pragma once
// Recognises the demonstration clip a user links to a published preset: a
// video link, an audio link or an audio player's embed code, and turns it
// into the embed markup stored as the preset's preview code. Other programs
// show that markup, so only what the three forms accept reaches it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orvel::cloud {

// Longer links are refused before any matching.
inline constexpr std::size_t kMaxMediaLinkLength = 2048;

// The embed markup of a link (UTF-8, trailing blanks already removed by the
// caller), or none when it is none of the accepted forms.
std::optional<std::string> MakeEmbedCode(std::string_view link);

}  // namespace orvel::cloud
