#include "base/RegularFile.h"

#include <system_error>

namespace orvel {

bool isRegularFile(const std::filesystem::path& path) {
    std::error_code error;
    // The status follows links: a link to a preset file is that file.
    return std::filesystem::is_regular_file(std::filesystem::status(path, error));
}

}  // namespace orvel
