#pragma once
// Points HOME and the XDG folders at a fresh temporary folder for the life of
// the object, so a test never reads or writes the user's own configuration.

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace orvel::test {

class ScopedTempHome {
public:
    ScopedTempHome();
    ~ScopedTempHome();
    ScopedTempHome(const ScopedTempHome&) = delete;
    ScopedTempHome& operator=(const ScopedTempHome&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
    std::map<std::string, std::optional<std::string>> m_saved;
};

}  // namespace orvel::test
