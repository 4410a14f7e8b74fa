#pragma once
// The versions of a list of release notes, in the list's order: enough to
// tell which notes a check kept and in what order.

#include "cloud/ReleaseNote.h"

#include <vector>

namespace orvel::cloud::test {

inline std::vector<double> versionsOf(const std::vector<WebPresetManager::ReleaseNote>& notes) {
    std::vector<double> versions;
    for (const WebPresetManager::ReleaseNote& note : notes) {
        versions.push_back(note.version);
    }
    return versions;
}

}  // namespace orvel::cloud::test
