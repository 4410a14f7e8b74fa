#include "editors/oskaran/OskaranEditors.h"

#include "editors/kit/EditorRegistry.h"
#include "editors/oskaran/TY262_Oskaran_Editor.h"

namespace orvel {

void registerOskaranEditors() {
    // One class for the pedal connected directly, behind the hub (the device
    // is then the hub) and offline (no device); the frame passes the window id.
    registerEditorFactory("TY262_Oskaran_Editor", [](const EditorCreation& creation) -> wxtyEditorBase* {
        return new TY262_Oskaran_Editor(creation.parent, creation.id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE,
                                        creation.device);
    });
}

}  // namespace orvel
