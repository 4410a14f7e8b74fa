#include "cloud/PresetRegistry.h"

#include <utility>

namespace orvel::cloud {

WebPresetManager::Preset* PresetRegistry::find(const std::string& objectId) const {
    const std::lock_guard<std::mutex> guard(m_lock);
    const auto found = m_index.find(objectId);
    return found != m_index.end() ? found->second : nullptr;
}

WebPresetManager::Preset* PresetRegistry::add(std::unique_ptr<WebPresetManager::Preset> preset) {
    if (!preset) {
        return nullptr;
    }
    const std::lock_guard<std::mutex> guard(m_lock);
    // Two threads may read the same object at once; the first to get here
    // wins, and the other's record was never handed out.
    const auto found = m_index.find(preset->objectId);
    if (found != m_index.end()) {
        return found->second;
    }
    WebPresetManager::Preset* const added = preset.get();
    m_presets.push_back(std::move(preset));
    m_index.emplace(added->objectId, added);
    return added;
}

WebPresetManager::Preset* PresetRegistry::keep(std::unique_ptr<WebPresetManager::Preset> preset) {
    if (!preset) {
        return nullptr;
    }
    const std::lock_guard<std::mutex> guard(m_lock);
    m_presets.push_back(std::move(preset));
    return m_presets.back().get();
}

void PresetRegistry::clear() {
    const std::lock_guard<std::mutex> guard(m_lock);
    m_index.clear();
}

std::size_t PresetRegistry::indexed() const {
    const std::lock_guard<std::mutex> guard(m_lock);
    return m_index.size();
}

CreatorInfo* PresetRegistry::creatorInfoFor(const std::string& objectId) {
    const std::lock_guard<std::mutex> guard(m_lock);
    std::unique_ptr<CreatorInfo>& slot = m_creators[objectId];
    if (!slot) {
        slot = std::make_unique<CreatorInfo>();
        slot->objectId = objectId;
    }
    return slot.get();
}

CreatorInfo* PresetRegistry::findCreator(const std::string& objectId) const {
    const std::lock_guard<std::mutex> guard(m_lock);
    const auto found = m_creators.find(objectId);
    return found != m_creators.end() ? found->second.get() : nullptr;
}

}  // namespace orvel::cloud
