#include "ui/AppearanceManager.h"

#include <algorithm>

AppearanceManager& AppearanceManager::getInstance() {
    // Built on first use (thread-safe), destroyed at exit.
    static AppearanceManager instance(orvel::makeToolkitSystemAppearance());
    return instance;
}

AppearanceManager::AppearanceManager(std::unique_ptr<orvel::SystemAppearance> system) : m_observer(std::move(system)) {
    if (m_observer) {
        m_darkMode = m_observer->isDark();
        m_observer->subscribe([this](bool dark) { appearanceChanged(dark); });
    }
}

AppearanceManager::~AppearanceManager() = default;

void AppearanceManager::addListener(const void* key, Listener function) {
    if (!function) {
        return;  // nothing could ever be called
    }
    const bool known =
        std::any_of(m_listeners.begin(), m_listeners.end(), [key](const Entry& entry) { return entry.key == key; });
    if (known) {
        return;
    }
    m_listeners.push_back(Entry{key, function, m_nextSerial++});
    function(m_darkMode);
}

void AppearanceManager::removeListener(const void* key) {
    auto found =
        std::find_if(m_listeners.begin(), m_listeners.end(), [key](const Entry& entry) { return entry.key == key; });
    if (found != m_listeners.end()) {
        m_listeners.erase(found);
    }
}

bool AppearanceManager::isRegistered(std::uint64_t serial) const {
    return std::any_of(m_listeners.begin(), m_listeners.end(),
                       [serial](const Entry& entry) { return entry.serial == serial; });
}

void AppearanceManager::appearanceChanged(bool dark) {
    m_darkMode = dark;
    // A listener may add or remove entries (a window it recolours may close
    // another): walk a copy, and skip entries that are gone by their turn.
    const std::vector<Entry> snapshot = m_listeners;
    for (const Entry& entry : snapshot) {
        if (isRegistered(entry.serial)) {
            entry.function(dark);
        }
    }
}
