#pragma once
// What the desktop says about light and dark: the current appearance and a
// notification when it changes. The program's own layer sits over the
// toolkit's system settings; tests put a fake in its place.

#include <functional>
#include <memory>

namespace orvel {

class SystemAppearance {
public:
    using ChangeCallback = std::function<void(bool dark)>;

    virtual ~SystemAppearance() = default;

    // True while the desktop shows its dark appearance.
    virtual bool isDark() const = 0;
    // From now on `changed` is called with the dark flag on every appearance
    // notification, on the GUI thread, for as long as this object lives.
    // A later call replaces the callback.
    virtual void subscribe(ChangeCallback changed) = 0;
};

// The toolkit's view: wxSystemSettings::GetAppearance() for the state and the
// system-colour-changed event for changes. The event reaches every window of
// the program; the notifications of one change are passed on once.
std::unique_ptr<SystemAppearance> makeToolkitSystemAppearance();

}  // namespace orvel
