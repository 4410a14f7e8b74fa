#pragma once
// Where the program's update check gets the release notes of the program
// from. The cloud client provides the source that asks the service; until one
// is installed the check asks nobody and learns of no release.

#include "cloud/ReleaseNote.h"

#include <functional>
#include <vector>

namespace orvel {

class ReleaseNoteSource {
public:
    using Notes = std::vector<WebPresetManager::ReleaseNote>;
    // Runs once with the notes the service announced: empty when it could not
    // be reached. It may run on any thread, before or after checkNewRelease
    // has returned.
    using Done = std::function<void(Notes)>;

    virtual ~ReleaseNoteSource() = default;

    // Starts asking for the release notes and returns without waiting for
    // the answer.
    virtual void checkNewRelease(Done done) = 0;
};

// The process-wide source. Without one installed, a source that answers at
// once with no notes.
ReleaseNoteSource& releaseNoteSource();

// Installs a source (null restores the silent one) and returns the previous
// one. The caller keeps the source alive while it is installed and until its
// answers have run.
ReleaseNoteSource* installReleaseNoteSource(ReleaseNoteSource* source);

}  // namespace orvel
