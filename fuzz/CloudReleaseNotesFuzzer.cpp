// The release-note reply of the cloud service on any bytes: never a crash,
// and what it accepts is ordered highest version first.

#include "cloud/ReleaseNoteReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    if (const auto notes = orvel::cloud::readReleaseNotes(body)) {
        for (std::size_t i = 1; i < notes->size(); ++i) {
            if ((*notes)[i - 1].version < (*notes)[i].version) {
                std::abort();
            }
        }
    }
    return 0;
}
