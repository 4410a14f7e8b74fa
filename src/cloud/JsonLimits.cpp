/*
 * Scans JSON text once without recursion, counting open brackets outside strings, and stops at the
 * first one beyond the limit.
 */
#include "cloud/JsonLimits.h"

namespace orvel::cloud {

bool withinJsonNesting(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) {
                return false;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A stray closing bracket at depth 0 is ignored, since the unsigned count would wrap
            // round.
            --depth;
        }
    }
    return true;
}

}  // namespace orvel::cloud
