/*
 * Points the home and XDG folder variables at a new temporary folder for the object's lifetime,
 * then restores them and deletes the folder; the environment is shared by the whole process.
 */
#include "support/TempHome.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace orvel::test {

ScopedTempHome::ScopedTempHome() {
    std::string pattern = (std::filesystem::temp_directory_path() / "orvel-home-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary home folder");
    }
    // mkdtemp has replaced the X characters in place, so pattern now holds the real path.
    m_path = pattern;
    const std::map<std::string, std::filesystem::path> folders = {
        {"HOME", m_path},
        {"XDG_CONFIG_HOME", m_path / ".config"},
        {"XDG_DATA_HOME", m_path / ".local/share"},
        {"XDG_CACHE_HOME", m_path / ".cache"},
        {"XDG_STATE_HOME", m_path / ".local/state"},
    };
    for (const auto& [name, folder] : folders) {
        const char* old = std::getenv(name.c_str());
        // Unset is kept apart from empty, so the destructor can unset it again.
        m_saved[name] = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
        std::filesystem::create_directories(folder);
        setenv(name.c_str(), folder.c_str(), 1);
    }
}

ScopedTempHome::~ScopedTempHome() {
    for (const auto& [name, value] : m_saved) {
        if (value) {
            setenv(name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }
    std::error_code ignored;
    // This overload reports file errors through its argument instead of throwing from the
    // destructor.
    std::filesystem::remove_all(m_path, ignored);
}

}  // namespace orvel::test
