#include "base/UserFolders.h"

#include <wx/filefn.h>
#include <wx/utils.h>

namespace orvel {

std::filesystem::path userFolder(UserFolder folder) {
    const char* variable = "XDG_DATA_HOME";
    const char* underHome = ".local/share";
    switch (folder) {
        case UserFolder::data:
            break;
        case UserFolder::config:
            variable = "XDG_CONFIG_HOME";
            underHome = ".config";
            break;
        case UserFolder::cache:
            variable = "XDG_CACHE_HOME";
            underHome = ".cache";
            break;
    }
    wxString value;
    if (wxGetEnv(variable, &value) && !value.empty() && wxIsAbsolutePath(value)) {
        return std::filesystem::path(value.utf8_string());
    }
    // The home folder: $HOME, else the account's entry.
    return std::filesystem::path(wxGetHomeDir().utf8_string()) / underHome;
}

}  // namespace orvel
