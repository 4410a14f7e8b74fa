// Downloaded picture bytes through the bounded decode the account panel and
// the preset rows use: never a crash, and a picture that decodes is within
// the bounds.

#include "cloud/ui/CappedPicture.h"

#include <wx/init.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static wxInitializer toolkit;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const wxImage image = orvel::cloud::decodeCappedPicture(bytes);
    if (image.IsOk() &&
        (image.GetWidth() > orvel::cloud::kMaxPictureSide || image.GetHeight() > orvel::cloud::kMaxPictureSide)) {
        std::abort();
    }
    return 0;
}
