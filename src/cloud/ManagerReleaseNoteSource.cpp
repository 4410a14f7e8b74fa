#include "cloud/ManagerReleaseNoteSource.h"

#include "cloud/WebPresetManager.h"

#include <utility>

namespace orvel::cloud {

void ManagerReleaseNoteSource::checkNewRelease(Done done) {
    m_manager.checkNewRelease().then([done = std::move(done)](pplx::task<Notes> check) {
        Notes notes;
        try {
            notes = check.get();
        } catch (...) {
            notes.clear();
        }
        if (done) {
            done(std::move(notes));
        }
    });
}

}  // namespace orvel::cloud
