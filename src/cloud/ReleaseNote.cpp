#include "cloud/ReleaseNote.h"

#include <algorithm>
#include <iterator>

namespace orvel {

std::vector<WebPresetManager::ReleaseNote> newerReleaseNotes(const std::vector<WebPresetManager::ReleaseNote>& notes,
                                                             double runningVersion) {
    std::vector<WebPresetManager::ReleaseNote> newer;
    // A version that is no number (NaN) compares false and is dropped.
    std::copy_if(notes.begin(), notes.end(), std::back_inserter(newer),
                 [runningVersion](const WebPresetManager::ReleaseNote& note) { return note.version > runningVersion; });
    return newer;
}

}  // namespace orvel
