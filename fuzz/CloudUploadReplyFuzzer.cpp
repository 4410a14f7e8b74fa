// The cloud service's answers to uploads and to the sign-up on any bytes:
// never a crash, and what reads carries what the program goes on with.

#include "cloud/PresetUploadService.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto file = orvel::cloud::readUploadedFile(text)) {
        if (file->name.empty() || file->url.empty()) {
            std::abort();
        }
    }
    if (const auto created = orvel::cloud::readCreatedObject(text)) {
        if (created->objectId.empty()) {
            std::abort();
        }
    }
    if (const auto signup = orvel::cloud::readSignupReply(text)) {
        if (signup->objectId.empty() || signup->sessionToken.empty()) {
            std::abort();
        }
    }
    return 0;
}
