#pragma once
// Every preset and creator record the cloud client has read, by the
// service's object id, so that the same service object is always the same
// record. The registry owns the records: forgetting the presets (at log-out)
// drops them from the index only, since rows may still show them; they are
// freed with the registry.

#include "cloud/CloudRecords.h"

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace orvel::cloud {

class PresetRegistry {
public:
    // The registered preset of that id, or null.
    WebPresetManager::Preset* find(const std::string& objectId) const;
    // Registers a new record under its objectId and returns it; when the id
    // is registered meanwhile, the new record is dropped and the registered
    // one returned.
    WebPresetManager::Preset* add(std::unique_ptr<WebPresetManager::Preset> preset);
    // Keeps a record alive with the registry without indexing it (presets
    // the program makes itself, copies).
    WebPresetManager::Preset* keep(std::unique_ptr<WebPresetManager::Preset> preset);
    // Empties the index; the records stay alive.
    void clear();
    std::size_t indexed() const;

    // The creator record of a userInfoObject id, made and registered on first use.
    CreatorInfo* creatorInfoFor(const std::string& objectId);
    CreatorInfo* findCreator(const std::string& objectId) const;

private:
    mutable std::mutex m_lock;
    std::map<std::string, WebPresetManager::Preset*> m_index;
    std::vector<std::unique_ptr<WebPresetManager::Preset>> m_presets;
    std::map<std::string, std::unique_ptr<CreatorInfo>> m_creators;
};

}  // namespace orvel::cloud
