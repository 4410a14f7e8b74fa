#pragma once
// Liking and unliking a published preset: one batch request that moves the
// preset's likes count and changes the user's liked list together. The
// service's answer carries the user's new liked list, which replaces the
// local one. The caller changes the preset's display at once and undoes it
// when the result is false.

#include <pplx/pplxtasks.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace WebPresetManager {

class Manager;
struct Preset;

class LikeService {
public:
    explicit LikeService(Manager& manager) : m_manager(manager), m_life(std::make_shared<Life>()) {}

    // True when the service took both changes. False at once, with nothing
    // sent, without a logged-in user with an info object or for a preset
    // without a plain objectId; false too when no answer came.
    pplx::task<bool> addLike(Preset* preset, int delta);
    pplx::task<bool> removeLike(Preset* preset) { return addLike(preset, -1); }

    // The manager is going: an answer arriving from now on touches nothing of
    // it, and one being handled has finished when this returns.
    void stop();

private:
    // What an answer's handler holds instead of the manager: the manager's
    // session is read and changed only while `alive`, under `lock`.
    struct Life {
        std::mutex lock;
        bool alive = true;
    };

    Manager& m_manager;
    std::shared_ptr<Life> m_life;
};

}  // namespace WebPresetManager

namespace orvel::cloud {

// The batch body of a like (delta > 0) or an unlike. The ids must be plain
// object ids (letters and digits).
std::string likeBatchBody(const std::string& presetId, const std::string& infoObjectId, int delta);

// What a batch answer of status 200 says: ok when every element reports
// success; the liked list when an element carries one and it reads whole.
struct LikeBatchOutcome {
    bool ok = false;
    std::optional<std::vector<std::string>> likedPresets;
};
LikeBatchOutcome readLikeBatchReply(std::string_view body);

}  // namespace orvel::cloud
