#pragma once
// The user's folders as the desktop's folder rules name them: an absolute
// $XDG_DATA_HOME, $XDG_CONFIG_HOME or $XDG_CACHE_HOME, else the usual folder
// under the home folder (a relative value is invalid and ignored). Nothing is
// made here.

#include <filesystem>

namespace orvel {

enum class UserFolder {
    data,    // $XDG_DATA_HOME, else ~/.local/share
    config,  // $XDG_CONFIG_HOME, else ~/.config
    cache,   // $XDG_CACHE_HOME, else ~/.cache
};

std::filesystem::path userFolder(UserFolder folder);

}  // namespace orvel
