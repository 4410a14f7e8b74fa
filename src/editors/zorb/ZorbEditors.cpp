#include "editors/zorb/ZorbEditors.h"

#include "editors/kit/EditorRegistry.h"
#include "editors/zorb/TY270_Zorb_Editor.h"

namespace orvel {

void registerZorbEditor() {
    // One class for the pedal connected directly, behind the hub and offline.
    // The factory's firmware argument is not needed: the editor reads the
    // firmware from the device object.
    registerEditorFactory("TY270_Zorb_Editor", [](const EditorCreation& creation) -> wxtyEditorBase* {
        return new TY270_Zorb_Editor(creation.parent, creation.id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE,
                                     creation.device);
    });
}

}  // namespace orvel
