#include "editors/kit/DeviceDialogRegistry.h"

#include <map>
#include <utility>

namespace orvel {

namespace {

std::map<wxString, DeviceDialogFactory>& factories() {
    static std::map<wxString, DeviceDialogFactory> registered;
    return registered;
}

}  // namespace

void registerDeviceDialogFactory(const wxString& className, DeviceDialogFactory factory) {
    if (factory) {
        factories()[className] = std::move(factory);
    } else {
        factories().erase(className);
    }
}

wxDialog* createDeviceDialog(const wxString& className, const DeviceDialogCreation& creation) {
    const auto found = factories().find(className);
    return found != factories().end() ? found->second(creation) : nullptr;
}

}  // namespace orvel
