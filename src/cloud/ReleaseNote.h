#pragma once
// One release of the program as the cloud service announces it, and the
// choice of the announcements that are news to the running program.

#include <string>
#include <vector>

namespace WebPresetManager {

struct ReleaseNote {
    double version = 0.0;
    std::string title;        // UTF-8
    std::string description;  // UTF-8
};

}  // namespace WebPresetManager

namespace orvel {

// The running program's version in the numbering of release notes.
inline constexpr double kProgramReleaseVersion = 0.871;

// The notes of versions strictly above `runningVersion`, in the order
// given; a note of the running version itself is no news.
std::vector<WebPresetManager::ReleaseNote> newerReleaseNotes(const std::vector<WebPresetManager::ReleaseNote>& notes,
                                                             double runningVersion = kProgramReleaseVersion);

}  // namespace orvel
