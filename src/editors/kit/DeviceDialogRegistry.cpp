/*
 * Keeps a map from class name to factory and makes dialogs through it, growing each new one to its
 * content before handing it to the caller.
 */
#include "editors/kit/DeviceDialogRegistry.h"

#include "widgets/ContentFit.h"

#include <wx/dialog.h>

#include <map>
#include <utility>

namespace orvel {

namespace {

std::map<wxString, DeviceDialogFactory>& dialogFactories() {
    // Built on first use, so a registration made during another file's static initialisation finds
    // the map ready.
    static std::map<wxString, DeviceDialogFactory> registered;
    return registered;
}

}  // namespace

void registerDeviceDialogFactory(const wxString& className, DeviceDialogFactory factory) {
    if (factory) {
        dialogFactories()[className] = std::move(factory);
    } else {
        dialogFactories().erase(className);
    }
}

wxDialog* createDeviceDialog(const wxString& className, const DeviceDialogCreation& creation) {
    const auto found = dialogFactories().find(className);
    wxDialog* dialog = found != dialogFactories().end() ? found->second(creation) : nullptr;
    if (dialog != nullptr) {
        orvel::fit::growToContent(*dialog);
    }
    return dialog;
}

}  // namespace orvel
