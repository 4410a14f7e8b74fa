#pragma once
// The update check's source of release notes in the program: the cloud
// manager's check.

#include "cloud/ReleaseNoteSource.h"

namespace WebPresetManager {
class Manager;
}

namespace orvel::cloud {

class ManagerReleaseNoteSource final : public ReleaseNoteSource {
public:
    explicit ManagerReleaseNoteSource(WebPresetManager::Manager& manager) : m_manager(manager) {}
    // `done` runs on a task thread of the REST library, once.
    void checkNewRelease(Done done) override;

private:
    WebPresetManager::Manager& m_manager;
};

}  // namespace orvel::cloud
