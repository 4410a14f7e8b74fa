#pragma once
// The one process-wide record of whether the program draws its light or its
// dark colours, and the listeners that recolour their windows when the
// desktop's appearance changes. Windows that only need the current state read
// isDarkMode() while they build or paint themselves.
//
// GUI thread only. A listener is keyed by its owner's address; owners remove
// their entry before they are destroyed (removeListener), so no notification
// reaches a dead window.

#include "ui/SystemAppearance.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class AppearanceManager {
public:
    using Listener = std::function<void(bool dark)>;

    // The process-wide instance, built on first use over the toolkit's view
    // of the desktop.
    static AppearanceManager& getInstance();

    // A manager of its own over the given desktop view (tests).
    explicit AppearanceManager(std::unique_ptr<orvel::SystemAppearance> system);
    AppearanceManager(const AppearanceManager&) = delete;
    AppearanceManager& operator=(const AppearanceManager&) = delete;
    ~AppearanceManager();

    bool isDarkMode() const { return m_darkMode; }

    // Appends the listener and calls it at once with the current flag. A key
    // that is already registered keeps its listener: nothing is added or
    // called. An empty function is refused.
    void addListener(const void* key, Listener function);
    // Removes the entry of the key; the others keep their order. An unknown
    // key changes nothing.
    void removeListener(const void* key);

    // The desktop's notification: stores the flag and calls every listener
    // with it, in registration order, whether or not the flag changed. A
    // listener removed meanwhile (by an earlier one) is not called; one added
    // meanwhile was already called by addListener.
    void appearanceChanged(bool dark);

private:
    struct Entry {
        const void* key;
        Listener function;
        std::uint64_t serial;
    };

    bool isRegistered(std::uint64_t serial) const;

    bool m_darkMode = false;
    std::vector<Entry> m_listeners;
    std::unique_ptr<orvel::SystemAppearance> m_observer;
    std::uint64_t m_nextSerial = 0;
};
