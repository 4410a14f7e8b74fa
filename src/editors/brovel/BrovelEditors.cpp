#include "editors/brovel/BrovelEditors.h"

#include "editors/brovel/TY252_Brovel_Editor.h"
#include "editors/kit/EditorRegistry.h"

namespace orvel {

void registerBrovelEditor() {
    // One class for the pedal connected directly, behind the hub (the device
    // is then the hub) and offline (no device); the frame passes the window
    // id.
    registerEditorFactory("TY252_Brovel_Editor", [](const EditorCreation& creation) -> wxtyEditorBase* {
        return new TY252_Brovel_Editor(creation.parent, creation.id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE,
                                       creation.device);
    });
}

}  // namespace orvel
