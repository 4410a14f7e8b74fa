// The cloud service's answer to a like on any bytes: never a crash, the same
// text always reads the same, and a liked list comes only from an answer
// that is a list of elements.

#include "cloud/LikeService.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const orvel::cloud::LikeBatchOutcome outcome = orvel::cloud::readLikeBatchReply(text);
    const orvel::cloud::LikeBatchOutcome again = orvel::cloud::readLikeBatchReply(text);
    if (outcome.ok != again.ok || outcome.likedPresets != again.likedPresets) {
        std::abort();
    }
    if (outcome.likedPresets) {
        const std::size_t first = text.find_first_not_of(" \t\r\n");
        if (first == std::string_view::npos || text[first] != '[') {
            std::abort();
        }
    }
    return 0;
}
