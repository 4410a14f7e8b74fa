// Placeholder: the sign-up comes next.
#include "cloud/WebPresetManager.h"

namespace WebPresetManager {

void Manager::signup(const std::wstring&, const std::wstring&, const std::wstring&, std::function<void(bool)> done) {
    if (done) {
        done(false);
    }
}

bool Manager::sendUserInfo(const std::string&, const std::wstring&, const std::wstring&) { return false; }

std::optional<orvel::cloud::UploadedFile> Manager::uploadDefaultAvatar(const std::string&) { return std::nullopt; }

}  // namespace WebPresetManager

namespace orvel::cloud {

std::optional<std::string> openPlaceholderImage() { return std::nullopt; }

}  // namespace orvel::cloud
