#pragma once
// Limits checked before a reply of the service goes to the JSON reader,
// whose recursion follows the nesting of the text.

#include <cstddef>
#include <string_view>

namespace orvel::cloud {

// Deeper than any record of the service; far below what the reader's stack takes.
inline constexpr std::size_t kMaxJsonNesting = 64;

// Whether arrays and objects nest no deeper than the limit (brackets inside
// strings do not count).
bool withinJsonNesting(std::string_view text, std::size_t limit = kMaxJsonNesting);

}  // namespace orvel::cloud
