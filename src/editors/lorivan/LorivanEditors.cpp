#include "editors/lorivan/LorivanEditors.h"

#include "editors/kit/EditorRegistry.h"
#include "editors/lorivan/TY248_Lorivan_Editor.h"

namespace orvel {

void registerLorivanEditor() {
    // One class for the pedal connected directly, behind the hub (the device
    // is then the hub) and offline (no device); the frame passes the window
    // id.
    registerEditorFactory("TY248_Lorivan_Editor", [](const EditorCreation& creation) -> wxtyEditorBase* {
        return new TY248_Lorivan_Editor(creation.parent, creation.id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE,
                                        creation.device);
    });
}

}  // namespace orvel
