/*
 * Keeps one atomic pointer for the process and falls back to a silent source while it is null, so
 * callers need no null check.
 */
#include "cloud/ReleaseNoteSource.h"

#include <atomic>

namespace orvel {
namespace {

class SilentSource final : public ReleaseNoteSource {
public:
    // Answers on the calling thread, before returning; an empty `done` is skipped.
    void checkNewRelease(Done done) override {
        if (done) {
            done({});
        }
    }
};

SilentSource& silentSource() {
    static SilentSource source;
    return source;
}

std::atomic<ReleaseNoteSource*>& installed() {
    static std::atomic<ReleaseNoteSource*> source{nullptr};
    return source;
}

}  // namespace

ReleaseNoteSource& releaseNoteSource() {
    ReleaseNoteSource* source = installed().load();
    return source != nullptr ? *source : silentSource();
}

ReleaseNoteSource* installReleaseNoteSource(ReleaseNoteSource* source) { return installed().exchange(source); }

}  // namespace orvel
