#pragma once
// The records the cloud client hands the interface: a preset of the service,
// a stored file, and the shared record of a preset's creator. The manager's
// registry owns every Preset and CreatorInfo it reads; they live until the
// manager goes (the process-wide one at exit), so rows may keep pointers.

#include <pplx/pplxtasks.h>
#include <wx/datetime.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CreatorInfo;
struct CreatorLoadRequest;

namespace WebPresetManager {

class LoadingTaskListener;
class Manager;

// A file the service stores: a preset file or a picture.
struct File {
    std::string name;       // the service's file name
    std::string url;        // its address
    std::string localPath;  // the cached copy, once the file cache has it
};

struct Preset {
    std::string objectId;
    std::string name;
    bool factory = false;
    int productID = 0;
    std::string creatorName;
    std::string username;
    bool featured = false;
    std::string orvelVersion;
    // The creation day at local midnight; null when the service named none.
    // Copies of a preset share it.
    std::shared_ptr<wxDateTime> createdAt;
    std::string previewCode;
    int effectID = 0;
    std::string description;
    std::string mediaLink;  // typed in the publish form; never sent to the service
    std::string preset;     // the preset document (XML text)
    int likes_count = 0;
    CreatorInfo* userInfoObject = nullptr;  // owned by the registry
    // Copies of a preset share its file.
    std::shared_ptr<File> presetFile;
    std::string effectName;
    bool artist = false;
    std::string creatorID;  // the creator's user objectId
    int instrumentId = -1;
    bool deleting = false;
    bool unpublishing = false;
    bool liked = false;
    bool selected = false;
};

}  // namespace WebPresetManager

// One per userInfoObject id, shared by every preset of that creator.
class CreatorInfo {
public:
    enum LoadState { notLoaded = 0, loading = 1, loaded = 2 };

    std::string objectId;
    // Set by a creator load while loadState is 1; rows read it once it is 2.
    std::shared_ptr<WebPresetManager::File> photo;
    std::atomic<int> loadState{notLoaded};
    // The load in progress (or, after a load without a photo, the one that
    // ended); guarded by `lock`.
    std::shared_ptr<CreatorLoadRequest> pendingRequest;
    std::mutex lock;
};

// A creator load a row started; the rows to tell are guarded by the
// creator's lock.
struct CreatorLoadRequest {
    std::mutex lock;  // the request's own; the cloud client does not use it
    CreatorInfo* creator = nullptr;
    std::vector<WebPresetManager::LoadingTaskListener*> listeners;
    // The request in flight, once sent.
    std::shared_ptr<pplx::cancellation_token_source> cancellation;
    WebPresetManager::Manager* manager = nullptr;
};
