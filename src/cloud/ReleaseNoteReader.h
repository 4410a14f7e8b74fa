#pragma once
// Reading the service's answer to the release-note query: the body of a
// "classes/desktopVersionInfo" reply, which may be anything the network
// brought.

#include "cloud/ReleaseNote.h"

#include <optional>
#include <string_view>
#include <vector>

namespace orvel::cloud {

// Larger answers are not read: the service's list of releases is a few
// kilobytes.
inline constexpr std::size_t kMaxReleaseNotesReply = 4u << 20;

// The notes of the reply's "results" array, highest version first (notes
// with the same version in no fixed order). An element without "title",
// "version" or "description" takes an empty text or version 0 for it; an
// element that is no object gives such a note. None when the body is no
// JSON object with a "results" array, a present field has the wrong type,
// or the body is too large or too deeply nested to read.
std::optional<std::vector<WebPresetManager::ReleaseNote>> readReleaseNotes(std::string_view body);

}  // namespace orvel::cloud
